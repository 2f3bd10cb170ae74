// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The catalogue of the player's language: which one gettext reads, and where the game's catalogues
// lie. The language follows the desktop's as gettext reads it: LANGUAGE (a list, first match wins,
// ignored under the C locale), then LC_ALL, LC_MESSAGES, LANG; where no catalogue matches, or the
// one that matches is missing or damaged, the game speaks English.
#pragma once
#include <filesystem>
#include <string>

class Catalogue {
public:
    // The text domain: <folder>/<language>/LC_MESSAGES/tavlo.mo.
    static constexpr const char* Domain = "tavlo";

    // Takes the locale from the environment and reads the game's texts from the catalogues in
    // `folder`. Called once before any text is shown; again only by tests that change the locale.
    static void open(const std::filesystem::path& folder);

    // Where the catalogues of the program at `program` lie: "locale" beside it where there is one
    // (the build's run folder), else the installed folder, found from the program's own place as
    // the launcher finds the data, so a staged or moved installation finds its own.
    static std::filesystem::path folderFor(const std::filesystem::path& program);
    // folderFor() of this very program.
    static std::filesystem::path folderOfThisProgram();

    // The language of the catalogue gettext chose, as its header names it ("cs", "de"); "" for
    // English, where no catalogue is read. The pictures' words follow it, and Qt's own texts.
    static std::string language();
};
