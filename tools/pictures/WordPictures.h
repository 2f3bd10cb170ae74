// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The pictures that carry words, drawn from one language's words: the three buttons, the two
// headings and the instructions, under the window's names for them.
#pragma once
#include <QImage>
#include <QString>
#include <map>

struct DrawnWords;
class FontSet;

class WordPictures {
public:
    // "newgame", "help", "exit", "best", "victory" and "instructions" at a scale. Throws
    // std::runtime_error when a word does not fit its picture.
    static std::map<QString, QImage> draw(const FontSet& fonts, const DrawnWords& words, int scale);
};
