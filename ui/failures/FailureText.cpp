// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Failure texts.
#include "failures/FailureText.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "translations/Translate.h"

namespace {

// The words of the box are UTF-8, the message single-byte text as the game keeps it.
std::string utf8FromSingleByte(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// The game's own failure messages, in English as the score file and the sound raise them; a box
// shows them in the player's language, with the file, line or library they name as it is.
constexpr const char* OwnMessages[] = {
    // TRANSLATORS: a failure box's message; %1 is a file's path.
    N_("Cannot open file %1"),
    // TRANSLATORS: a failure box's message; %1 is a file's path.
    N_("Cannot create file %1"),
    N_("Stream write error"),
    // TRANSLATORS: a failure box's message; %1 is the score file's first line, which is no number.
    N_("'%1' is not a valid integer value"),
    N_("Wave is invalid"),
    // TRANSLATORS: a failure box's message; %1 is a sound library's file name.
    N_("%1 is not loaded"),
    // TRANSLATORS: a failure box's message; %1 is a sound library's name.
    N_("%1 library could not be loaded."),
};

std::string inPlayersLanguage(const std::string& message)
{
    for (const char* own : OwnMessages) {
        const std::string_view pattern(own);
        const std::size_t at = pattern.find("%1");
        if (at == std::string_view::npos) {
            if (message == pattern)
                return translate(own);
            continue;
        }
        const std::string_view before = pattern.substr(0, at), after = pattern.substr(at + 2);
        if (message.size() >= before.size() + after.size() && message.starts_with(before) && message.ends_with(after))
            return filled(
                translate(own),
                {utf8FromSingleByte(message.substr(before.size(), message.size() - before.size() - after.size()))});
    }
    return utf8FromSingleByte(message);
}

}  // namespace

std::string shownFailureText(const std::string& message)
{
    // The stop failureText() adds, after the message in the player's language.
    return inPlayersLanguage(message) + failureText(message).substr(message.size());
}

std::string failureText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

std::string startupFailureText(const std::string& className, const std::string& module, std::uint32_t address,
                               const std::string& message)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(address));
    const bool stop = !message.empty() && message.back() != '.';
    // TRANSLATORS: the start-up failure box: %1 is the failure's kind (a C++ class name), %2 the
    // program's file name, %3 an address in it.
    return filled(translate("Exception %1 in module %2 at %3."), {className, module, hex}) + "\n" +
           inPlayersLanguage(message) + (stop ? "." : "");
}

std::string exceptionClassName(const std::exception& failure)
{
    const char* mangled = typeid(failure).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop the namespaces: everything up to the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}
