// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The three buttons share one caption size, so that they read as a set in every language.
#include "WordPictures.h"

#include "ButtonPainter.h"
#include "DrawnWords.h"
#include "LettersPainter.h"

std::map<QString, QImage> WordPictures::draw(const FontSet& fonts, const DrawnWords& words, int scale)
{
    const ButtonPainter buttons(fonts);
    const int captionSize = buttons.captionSize({words.newGame, words.help, words.exit});
    const LettersPainter letters(fonts);
    return {{QStringLiteral("newgame"), buttons.button(words.newGame, captionSize, false, scale)},
            {QStringLiteral("help"), buttons.button(words.help, captionSize, false, scale)},
            {QStringLiteral("exit"), buttons.button(words.exit, captionSize, true, scale)},
            {QStringLiteral("best"), letters.best(words.best, scale)},
            {QStringLiteral("victory"), letters.victory(words.victory, scale)},
            {QStringLiteral("instructions"), letters.instructions(words.upper, words.lower, scale)}};
}
