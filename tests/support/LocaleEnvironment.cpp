// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A player's language for a test.
#include "LocaleEnvironment.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "ChildProcess.h"
#include "translations/Catalogue.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Generated[] = {"cs_CZ", "de_DE", "en_US"};
const std::string Unset(1, '\0');

// Made in a folder of its own and renamed into place, so tests that run at once never see half a
// locale, and the first to finish wins.
void generate(const fs::path& folder, const std::string& locale)
{
    const fs::path target = folder / (locale + ".UTF-8");
    if (fs::exists(target / "LC_MESSAGES"))
        return;
    const fs::path making = folder / (".making-" + locale + "-" + std::to_string(getpid()));
    fs::remove_all(making);
    fs::create_directories(making);
    // -c: the sources' small warnings (a missing translit table) do not stop the locale.
    ChildProcess::Options options;
    options.argv = {"localedef", "-c", "-i", locale, "-f", "UTF-8", (making / "locale").string()};
    options.environment = ChildProcess::environmentWith({"LC_ALL=C"});
    ChildProcess localedef(options);
    localedef.waitExit(std::chrono::minutes(2));
    std::error_code error;
    if (fs::exists(making / "locale" / "LC_MESSAGES"))
        fs::rename(making / "locale", target, error);
    fs::remove_all(making, error);
    if (!fs::exists(target / "LC_MESSAGES"))
        throw std::runtime_error("cannot make the locale " + locale + " with localedef (Debian's locales)");
}

}  // namespace

fs::path LocaleEnvironment::locales()
{
    const fs::path folder = TAVLO_TEST_LOCALES;
    fs::create_directories(folder);
    for (const char* locale : Generated)
        generate(folder, locale);
    return folder;
}

LocaleEnvironment::LocaleEnvironment(const std::string& lang, const std::string& language, const fs::path& catalogues)
    : changes_{"LOCPATH=" + locales().string(), "LANG=" + lang, "LANGUAGE=" + language, "LC_ALL=", "LC_MESSAGES="}
{
    for (const std::string& change : changes_) {
        const std::string name = change.substr(0, change.find('='));
        const char* value = std::getenv(name.c_str());
        previous_.emplace_back(name, value != nullptr ? std::string(value) : Unset);
        setenv(name.c_str(), change.substr(name.size() + 1).c_str(), 1);
    }
    Catalogue::open(catalogues.empty() ? fs::path(TAVLO_LOCALE_FOLDER) : catalogues);
}

LocaleEnvironment::~LocaleEnvironment()
{
    for (const auto& [name, value] : previous_) {
        if (value == Unset)
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    Catalogue::open(TAVLO_LOCALE_FOLDER);
}
