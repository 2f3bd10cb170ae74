// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The catalogue of the player's language.
#include "translations/Catalogue.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <libintl.h>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "translations/CompiledCatalogue.h"

namespace {

// The names gettext tries for one entry of the language list, in its order: the entry is read as
// language_TERRITORY.codeset@modifier, and every part but the language may be left out, the
// codeset also tried normalised ("UTF-8" as "utf8"), the most specific name first.
std::vector<std::string> namesFor(std::string entry)
{
    enum Part { NormalisedCodeset = 1, Codeset = 2, Territory = 4, Modifier = 8 };
    std::string parts[9];
    int present = 0;
    const auto cut = [&](char mark, Part part) {
        if (const auto at = entry.find(mark); at != std::string::npos) {
            parts[part] = entry.substr(at);
            entry.resize(at);
            present |= part;
        }
    };
    cut('@', Modifier);
    cut('.', Codeset);
    cut('_', Territory);
    std::string normalised;
    bool digitsOnly = true;
    for (const char c : parts[Codeset].substr(parts[Codeset].empty() ? 0 : 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            normalised += static_cast<char>(std::tolower(byte));
            digitsOnly = digitsOnly && std::isdigit(byte);
        }
    }
    if (!normalised.empty() && "." + normalised != parts[Codeset]) {
        parts[NormalisedCodeset] = (digitsOnly ? ".iso" : ".") + normalised;
        present |= NormalisedCodeset;
    }
    std::vector<std::string> names;
    for (int take = present; take >= 0; --take) {
        if ((take & ~present) != 0 || (take & (Codeset | NormalisedCodeset)) == (Codeset | NormalisedCodeset))
            continue;
        std::string name = entry;
        for (const Part part : {Territory, Codeset, NormalisedCodeset, Modifier})
            if ((take & part) != 0)
                name += parts[part];
        names.push_back(name);
    }
    return names;
}

// The catalogue file gettext will read for the game's texts under the locale now set, if any.
std::optional<std::filesystem::path> chosenFile(const std::filesystem::path& folder)
{
    const char* locale = std::setlocale(LC_MESSAGES, nullptr);
    if (locale == nullptr || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX")
        return std::nullopt;
    std::string list = locale;
    if (const char* language = std::getenv("LANGUAGE"); language != nullptr && *language != '\0')
        list = language;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(start, end - start);
        if (entry == "C" || entry == "POSIX")
            return std::nullopt;
        if (!entry.empty())
            for (const std::string& name : namesFor(entry)) {
                std::filesystem::path file = folder / name / "LC_MESSAGES" / (std::string(Catalogue::Domain) + ".mo");
                std::error_code error;
                if (std::filesystem::exists(file, error))
                    return file;
            }
        start = end + 1;
    }
    return std::nullopt;
}

// Whether a compiled catalogue is whole. The C library trusts its tables: a damaged file makes
// gettext read outside it (a crash) or answer empty texts.
bool isWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        CompiledCatalogue::parse(data);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

void Catalogue::open(const std::filesystem::path& folder)
{
    std::setlocale(LC_ALL, "");
    // A damaged catalogue leaves the game in English: its domain is then bound where no
    // catalogue can be.
    const std::optional<std::filesystem::path> chosen = chosenFile(folder);
    const bool damaged = chosen && !isWhole(*chosen);
    bindtextdomain(Domain, damaged ? "/dev/null" : folder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
}

std::filesystem::path Catalogue::folderFor(const std::filesystem::path& program)
{
    const std::filesystem::path beside = program.parent_path() / "locale";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error))
        return beside;
    return (program.parent_path() / TAVLO_PROGRAM_TO_LOCALE).lexically_normal();
}

std::filesystem::path Catalogue::folderOfThisProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return TAVLO_INSTALLED_LOCALE;
    return folderFor(program);
}

std::string Catalogue::language()
{
    // The chosen catalogue's header, "" where none was read.
    const std::string_view header = dgettext(Domain, "");
    constexpr std::string_view Field = "Language:";
    for (std::size_t line = 0; line < header.size();) {
        std::size_t end = header.find('\n', line);
        if (end == std::string_view::npos)
            end = header.size();
        if (header.substr(line, Field.size()) == Field) {
            std::string_view value = header.substr(line + Field.size(), end - line - Field.size());
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            while (!value.empty() && value.back() == ' ')
                value.remove_suffix(1);
            return std::string(value);
        }
        line = end + 1;
    }
    return {};
}
