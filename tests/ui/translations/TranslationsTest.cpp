// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game in the player's language: which catalogue is read under which locale, the window's names
// and a reader's messages, --help from the program itself, Qt's own words, and English where the
// catalogue is missing or damaged.
#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "LocaleEnvironment.h"
#include "ScratchFolder.h"
#include "access/AccessibleNames.h"
#include "access/KeyTable.h"
#include "settings/CommandLine.h"
#include "settings/Settings.h"
#include "translations/Catalogue.h"
#include "translations/QtTranslations.h"
#include "translations/Translate.h"
#include "window/GameWindow.h"

namespace fs = std::filesystem;

namespace {

struct Chosen {
    const char* lang;
    const char* language;   // LANGUAGE
    const char* catalogue;  // what Catalogue::language() says
    const char* newGame;    // the new-game button's name
};

// gettext's order: LANGUAGE first (a list, the first language with a catalogue wins), then the
// locale; LANGUAGE is ignored under C; English where no catalogue matches.
TEST(Translations, TheLanguageFollowsTheLocaleAsGettextReadsIt)
{
    const Chosen cases[] = {
        {"C", "", "", "New game"},
        {"en_US.UTF-8", "", "", "New game"},
        {"cs_CZ.UTF-8", "", "cs", "Nová hra"},
        {"de_DE.UTF-8", "", "de", "Neues Spiel"},
        {"cs_CZ.UTF-8", "de", "de", "Neues Spiel"},
        {"de_DE.UTF-8", "fr:cs_CZ:de", "cs", "Nová hra"},
        {"en_US.UTF-8", "fr", "", "New game"},
        {"C", "de", "", "New game"},
    };
    for (const Chosen& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " LANGUAGE=" + c.language);
        const LocaleEnvironment locale(c.lang, c.language);
        EXPECT_EQ(Catalogue::language(), c.catalogue);
        EXPECT_EQ(translate("New game"), c.newGame);
    }
}

// A catalogue glibc would read past its end (a crash) or answer with empty texts, and one that
// is not there, leave the game in English.
TEST(Translations, AMissingOrDamagedCatalogueLeavesEnglish)
{
    std::ifstream in(fs::path(TAVLO_LOCALE_FOLDER) / "cs/LC_MESSAGES/tavlo.mo", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(whole.size(), 1000u);
    const auto wordAt = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(whole[at])) | std::uint32_t(std::uint8_t(whole[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(whole[at + 2])) << 16 | std::uint32_t(std::uint8_t(whole[at + 3])) << 24;
    };
    std::string farText = whole;
    const std::size_t originals = wordAt(12);
    farText[originals + 15] = '\x7f';  // the high byte of the second text's place: beyond the file
    std::string badHash = whole;
    badHash[wordAt(24) + 3] = '\x7f';  // the high byte of a hash entry: it names no text
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // none: no catalogue
    } cases[] = {
        {"none", std::nullopt},
        {"empty", ""},
        {"the header alone", whole.substr(0, 28)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut short by a byte", whole.substr(0, whole.size() - 1)},
        {"a text beyond the end", farText},
        {"a hash entry naming no text", badHash},
        {"not a catalogue", std::string(2000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder(ScratchFolder::Bare{});
        if (c.bytes) {
            fs::create_directories(folder.root() / "cs/LC_MESSAGES");
            std::ofstream(folder.root() / "cs/LC_MESSAGES/tavlo.mo", std::ios::binary) << *c.bytes;
        }
        const LocaleEnvironment locale("cs_CZ.UTF-8", "", folder.root());
        EXPECT_EQ(Catalogue::language(), "");
        EXPECT_EQ(translate("New game"), "New game");
        EXPECT_EQ(AccessibleNames::victoryMessage(3, 2), QStringLiteral("Victory in 3 moves. Best score: 2."));
    }
    // The same file whole is read: the check above refused the damage, not the folder.
    const ScratchFolder folder(ScratchFolder::Bare{});
    fs::create_directories(folder.root() / "cs/LC_MESSAGES");
    std::ofstream(folder.root() / "cs/LC_MESSAGES/tavlo.mo", std::ios::binary) << whole;
    const LocaleEnvironment locale("cs_CZ.UTF-8", "", folder.root());
    EXPECT_EQ(Catalogue::language(), "cs");
}

struct Spoken {
    const char* lang;
    QString newGame, help, tile, slide, victory1, victory3, victory5, sound, marks;
};

// What a screen reader reads and says, in each language: the buttons' and a tile's names on the
// window itself, a slide and the victory (with the plural forms of the number of moves).
TEST(Translations, TheWindowsNamesAndTheReadersMessagesAreInTheLanguage)
{
    const Spoken cases[] = {
        {"C", "New game", "Help", "teal tile, row 1 column 1", "red tile, row 3 column 2. Moves: 4",
         "Victory in 1 moves. Best score: 1.", "Victory in 3 moves. Best score: 2.",
         "Victory in 5 moves. Best score: 5.", "Tune on, effects off.", "Marks on."},
        {"cs_CZ.UTF-8", "Nová hra", "Nápověda", "modrá kostička, řada 1 sloupec 1",
         "červená kostička, řada 3 sloupec 2. Počet tahů: 4", "Vítězství za 1 tah. Nejlepší výsledek: 1.",
         "Vítězství za 3 tahy. Nejlepší výsledek: 2.", "Vítězství za 5 tahů. Nejlepší výsledek: 5.",
         "Hudba zapnuta, efekty vypnuty.", "Značky zapnuty."},
        {"de_DE.UTF-8", "Neues Spiel", "Hilfe", "blaues Plättchen, Zeile 1 Spalte 1",
         "rotes Plättchen, Zeile 3 Spalte 2. Züge: 4", "Sieg in 1 Zug. Bestes Ergebnis: 1.",
         "Sieg in 3 Zügen. Bestes Ergebnis: 2.", "Sieg in 5 Zügen. Bestes Ergebnis: 5.", "Musik an, Effekte aus.",
         "Symbole an."},
    };
    for (const Spoken& c : cases) {
        SCOPED_TRACE(c.lang);
        const LocaleEnvironment locale(c.lang);
        const ScratchFolder folder{ScratchFolder::Working{}};
        GameWindow form;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        ASSERT_NE(window, nullptr);
        QStringList names;
        for (int i = 0; i < window->childCount(); ++i)
            names << window->child(i)->text(QAccessible::Name);
        EXPECT_TRUE(names.contains(c.newGame)) << names.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(names.contains(c.help)) << names.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(AccessibleNames::tileName(1, 1), c.tile);
        EXPECT_EQ(AccessibleNames::slideMessage(2, 8, 4), c.slide);
        EXPECT_EQ(AccessibleNames::victoryMessage(1, 1), c.victory1);
        EXPECT_EQ(AccessibleNames::victoryMessage(3, 2), c.victory3);
        EXPECT_EQ(AccessibleNames::victoryMessage(5, 5), c.victory5);
        Settings heard;
        heard.music = true;
        heard.effects = false;
        EXPECT_EQ(AccessibleNames::soundMessage(heard), c.sound);
        EXPECT_EQ(AccessibleNames::marksMessage(true), c.marks);
        EXPECT_EQ(window->text(QAccessible::Description).toStdString(), keySentence());
    }
}

// The program answers --help in the player's language before any window, as the command line
// composes it here under the same locale; LANGUAGE wins over a Czech LANG.
TEST(Translations, TheProgramsHelpIsInTheLanguage)
{
    const struct {
        const char* lang;
        const char* language;
        const char* start;
        const char* arrows;  // the arrow keys' name in the key table
    } cases[] = {
        {"C", "", "Usage: tavlo [OPTION]...\n", "  arrow keys "},
        {"en_US.UTF-8", "", "Usage: tavlo [OPTION]...\n", "  arrow keys "},
        {"cs_CZ.UTF-8", "", "Použití: tavlo [VOLBA]...\n", "  šipky "},
        {"de_DE.UTF-8", "", "Aufruf: tavlo [OPTION]...\n", "  Pfeiltasten "},
        {"cs_CZ.UTF-8", "de", "Aufruf: tavlo [OPTION]...\n", "  Pfeiltasten "},
    };
    const ScratchFolder folder(ScratchFolder::Bare{});
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " LANGUAGE=" + c.language);
        const LocaleEnvironment locale(c.lang, c.language);
        const fs::path output = folder.root() / ("help" + std::to_string(++run) + ".txt");
        ChildProcess::Options options;
        options.argv = {TAVLO_PROGRAM, "--help"};
        options.environment = ChildProcess::environmentWith(locale.changes());
        options.outputFile = output;
        ChildProcess program(options);
        EXPECT_EQ(program.waitExit(std::chrono::seconds(30)), 0);
        std::ifstream in(output);
        const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(printed, CommandLine::parse({"--help"}).text());
        EXPECT_EQ(printed.rfind(c.start, 0), 0u) << printed;
        EXPECT_NE(printed.find(c.arrows), std::string::npos) << printed;
    }
}

// Qt's own words (a box's buttons) come from Qt's catalogue of the same language.
TEST(Translations, QtsOwnWordsFollowTheGamesLanguage)
{
    const struct {
        const char* lang;
        const char* cancel;
    } cases[] = {{"C", "Cancel"}, {"cs_CZ.UTF-8", "Zrušit"}, {"de_DE.UTF-8", "Abbrechen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const LocaleEnvironment locale(c.lang);
        const std::unique_ptr<QTranslator> translator(QtTranslations::install(*QCoreApplication::instance()));
        EXPECT_EQ(translator != nullptr, Catalogue::language() != "");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
    }
}

}  // namespace
