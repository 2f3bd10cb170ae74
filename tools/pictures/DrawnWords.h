// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The words drawn into pictures, in English or in a language of the game's catalogues: the three
// buttons' captions, the two headings and the instructions.
#pragma once
#include <QString>

class MessageCatalogue;

struct DrawnWords {
    // One block of the instructions: a heading in capitals over a paragraph.
    struct Instructions {
        QString heading;
        QString text;
    };

    QString newGame;
    QString help;
    QString exit;
    QString best;
    QString victory;
    // The instructions show two blocks, one over the other, the lower always in English.
    Instructions upper;
    Instructions lower;

    // The words of the English pictures, as committed under assets/: the upper block of their
    // instructions is the game's own Czech.
    static DrawnWords english();
    // The words in the catalogue's language. A word the catalogue lacks stays English, as gettext
    // leaves it; so do the instructions' upper block (the Czech) unless both its heading and its text
    // are translated.
    static DrawnWords translated(const MessageCatalogue& catalogue);
};
