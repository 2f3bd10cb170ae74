// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The English words are the catalogues' originals: each is marked for the template (po/tavlo.pot)
// with N_, and its TRANSLATORS comment tells the translator where it is drawn and how much room it
// has there.
#include "DrawnWords.h"

#include "MessageCatalogue.h"

// Marks a text for xgettext (keyword N_) and leaves it as it is: the generator looks it up itself.
#define N_(text) text

namespace {

// TRANSLATORS: drawn in red capitals on the yellow new-game button (82 x 28 pixels). Write it in
// capitals. It has 72 pixels of room: about 9 capitals at the full size. The three buttons' words
// are drawn smaller together to fit, down to about 11 capitals, and the build fails on a longer one.
constexpr const char* NewGame = N_("NEW GAME");
// TRANSLATORS: drawn in red capitals on the yellow help button, which shows the instructions.
// Write it in capitals; the same room as "NEW GAME".
constexpr const char* Help = N_("HELP");
// TRANSLATORS: drawn in red capitals on the yellow exit button, which closes the game. Write it in
// capitals; the same room as "NEW GAME".
constexpr const char* Exit = N_("EXIT");
// TRANSLATORS: drawn in golden capitals as the heading over the best (lowest) winning move count, on
// a plate of 83 x 31 pixels. Write it in capitals: about 5 fit at the full size; a longer word is
// drawn smaller, down to about 7 capitals, and the build fails on a longer one.
constexpr const char* Best = N_("BEST");
// TRANSLATORS: drawn in glowing capitals over the winning move count when the board matches the
// target, in a strip of 120 x 30 pixels. Write it in capitals: about 8 fit at the full size; a
// longer word is drawn smaller, down to about 12 capitals, and the build fails on a longer one.
constexpr const char* Victory = N_("VICTORY");
// TRANSLATORS: drawn in white capitals as the heading of the instructions in the help overlay;
// the English heading and text are drawn below the translated ones.
constexpr const char* HowToPlay = N_("HOW TO PLAY");
// TRANSLATORS: the instructions, which the screen reader speaks and the help overlay draws above
// their English text, in lines of 232 pixels. Both must fit above the overlay's close button:
// about 160 letters for this text. The build fails on a longer one, saying by how many pixels.
constexpr const char* HowToPlayText = N_("Click a tile next to the empty space to slide it in. Keep sliding until the "
                                         "board matches the pattern above, in as few moves as possible.");

QString translation(const MessageCatalogue& catalogue, const char* english)
{
    return catalogue.find(english).value_or(QString::fromUtf8(english));
}

}  // namespace

DrawnWords DrawnWords::english()
{
    return translated(MessageCatalogue());
}

DrawnWords DrawnWords::translated(const MessageCatalogue& catalogue)
{
    DrawnWords words{translation(catalogue, NewGame),
                     translation(catalogue, Help),
                     translation(catalogue, Exit),
                     translation(catalogue, Best),
                     translation(catalogue, Victory),
                     {QStringLiteral("JAK HRÁT"), QStringLiteral("Kliknutím na kostičku vedle prázdného místa ji do "
                                                                 "něj posunete. Posouvejte kostičky, dokud deska "
                                                                 "neodpovídá vzoru nahoře. Snažte se o co nejméně "
                                                                 "tahů.")},
                     {QString::fromUtf8(HowToPlay), QString::fromUtf8(HowToPlayText)}};
    const auto heading = catalogue.find(HowToPlay);
    const auto text = catalogue.find(HowToPlayText);
    if (heading && text)
        words.upper = {*heading, *text};
    return words;
}
