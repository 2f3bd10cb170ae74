// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A player's language for a test: the locale and the variables gettext reads, set in this process
// for the helper's life (the game's catalogues opened again under them) and handed to programs the
// test starts. The locales are made once, without root, from the system's locale sources
// (localedef, Debian's `locales`) into a folder of the build that LOCPATH names; so a test needs no
// locale installed on the machine.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class LocaleEnvironment {
public:
    // `lang` is LANG, e.g. "cs_CZ.UTF-8", with LC_ALL and LC_MESSAGES emptied; `language` is
    // LANGUAGE, a list such as "de:cs" ("" leaves it empty); `catalogues` the folder of the game's
    // catalogues, empty for the build's.
    explicit LocaleEnvironment(const std::string& lang, const std::string& language = "",
                               const std::filesystem::path& catalogues = {});
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    // Puts the variables back as they were and opens the build's catalogues again under them.
    ~LocaleEnvironment();

    // "NAME=value" for a program started under this locale (ChildProcess::environmentWith).
    const std::vector<std::string>& changes() const { return changes_; }

    // The folder of the generated locales: cs_CZ.UTF-8, de_DE.UTF-8 and en_US.UTF-8. Throws
    // std::runtime_error when they cannot be made.
    static std::filesystem::path locales();

private:
    std::vector<std::string> changes_;
    std::vector<std::pair<std::string, std::string>> previous_;  // name, value; "\0" for unset
};
