// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Every word is drawn as large as its picture allows, no larger than the English, and a word too
// long even at the smallest size stops the build, naming it.
#include <QImage>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "ButtonPainter.h"
#include "DrawnWords.h"
#include "FontSet.h"
#include "LettersPainter.h"
#include "MessageCatalogue.h"

namespace {

enum class Fit { Full, Smaller, Refused };

struct Case {
    const char* place;
    const char* word;
    Fit fit;
};

// The English words, the languages' and longer ones. A single letter fits at the full size.
const Case Cases[] = {
    {"button", "NEW GAME", Fit::Full},
    {"button", "HELP", Fit::Full},
    {"button", "EXIT", Fit::Full},
    {"button", "NÁPOVĚDA", Fit::Full},
    {"button", "NEUES SPIEL", Fit::Smaller},
    {"button", "EIN NEUES SPIEL", Fit::Refused},
    {"best", "BEST", Fit::Full},
    {"best", "NEJLEPŠÍ", Fit::Smaller},
    {"best", "REKORD", Fit::Smaller},
    {"best", "HÖCHSTPUNKTZAHL", Fit::Refused},
    {"victory", "VICTORY", Fit::Full},
    {"victory", "VÍTĚZSTVÍ", Fit::Full},
    {"victory", "GEWONNEN", Fit::Smaller},
    {"victory", "HERZLICHEN GLÜCKWUNSCH", Fit::Refused},
};

class Lettering : public ::testing::Test {
protected:
    int size(const std::string& place, const QString& word) const
    {
        if (place == "button")
            return buttons.captionSize({word});
        return place == "best" ? letters.bestSize(word) : letters.victorySize(word);
    }
    QImage draw(const std::string& place, const QString& word, int captionSize) const
    {
        if (place == "button")
            return buttons.button(word, captionSize, false);
        return place == "best" ? letters.best(word) : letters.victory(word);
    }

    const FontSet fonts;
    const ButtonPainter buttons{fonts};
    const LettersPainter letters{fonts};
};

bool isLettering(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

TEST_F(Lettering, EveryWordFitsAtTheLargestSizeItCanOrIsRefused)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.word);
        const QString word = QString::fromUtf8(c.word);
        const int full = size(c.place, QStringLiteral("I"));
        if (c.fit == Fit::Refused) {
            try {
                size(c.place, word);
                ADD_FAILURE() << "fits";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(c.word), std::string::npos) << e.what();
            }
            EXPECT_THROW(draw(c.place, word, full), std::runtime_error);
            continue;
        }
        const int fitted = size(c.place, word);
        if (c.fit == Fit::Full)
            EXPECT_EQ(fitted, full);
        else
            EXPECT_LT(fitted, full);
        const QImage image = draw(c.place, word, fitted);
        if (c.place != std::string("button"))
            continue;
        // One size larger does not fit; at its size the red letters keep off the button's ends.
        if (fitted < full) {
            EXPECT_THROW(buttons.button(word, fitted + 1, false), std::runtime_error);
        }
        constexpr int Margin = 5;
        for (int y = 0; y < image.height(); ++y)
            for (int x : {0, 1, 2, 3, 4, image.width() - Margin, image.width() - 2, image.width() - 1})
                EXPECT_FALSE(isLettering(image.pixel(x, y))) << x << "," << y;
    }
}

// The three buttons read as a set: a long word draws its neighbours smaller with it.
TEST_F(Lettering, TheButtonsShareTheSizeOfTheirLongestWord)
{
    const int alone = buttons.captionSize({QStringLiteral("HILFE")});
    const int together = buttons.captionSize({QStringLiteral("NEUES SPIEL"), QStringLiteral("HILFE")});
    EXPECT_EQ(together, buttons.captionSize({QStringLiteral("NEUES SPIEL")}));
    EXPECT_LT(together, alone);
}

// The instructions fit above the close button or stop the build, saying by how much they do not.
TEST_F(Lettering, InstructionsThatRunIntoTheCloseButtonAreRefused)
{
    const DrawnWords english = DrawnWords::english();
    EXPECT_NO_THROW(letters.instructions(english.upper, english.lower));
    const DrawnWords::Instructions twice{english.lower.heading, english.lower.text + " " + english.lower.text};
    try {
        letters.instructions(twice, english.lower);
        ADD_FAILURE() << "fits";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("pixels into the close button"), std::string::npos) << e.what();
    }
}

// A catalogue's words replace the English ones; a word it lacks stays English, and the instructions'
// upper block stays the Czech unless both its heading and its text are translated.
TEST_F(Lettering, ALanguageDrawsItsCataloguesWordsAndEnglishWhereItHasNone)
{
    const DrawnWords english = DrawnWords::english();
    EXPECT_EQ(english.newGame, QStringLiteral("NEW GAME"));
    EXPECT_EQ(english.upper.heading, QStringLiteral("JAK HRÁT"));
    EXPECT_EQ(english.lower.heading, QStringLiteral("HOW TO PLAY"));
    const DrawnWords partly =
        DrawnWords::translated(MessageCatalogue::read(QStringLiteral(TAVLO_SAMPLE_CATALOGUES "/sample-little.mo")));
    EXPECT_EQ(partly.newGame, QStringLiteral("NOVÁ HRA"));
    EXPECT_EQ(partly.help, QStringLiteral("HELP"));
    EXPECT_EQ(partly.best, QStringLiteral("BEST"));
    EXPECT_EQ(partly.upper.heading, english.upper.heading);
    EXPECT_EQ(partly.upper.text, english.upper.text);
    EXPECT_EQ(partly.lower.text, english.lower.text);
}

}  // namespace
