// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's keys, written once: each key's presses, what it does and its words. The keyboard's
// bindings, the usage of --help, the window's description for screen readers and the manual page
// are all read from this table.
#pragma once
#include <QKeyCombination>
#include <array>
#include <span>
#include <string>

// What a key does.
enum class KeyAction {
    Slide,         // an arrow: the tile on the far side of the hole slides into it
    WalkFocus,     // Tab, Shift+Tab: through Qt's focus chain, which the window hands to KeyboardPlay
    PressFocused,  // presses the focused tile or button
    SayTarget,     // the window tells a screen reader the target pattern
    NewGame,       // presses the new-game button
    Help,          // presses the help button
    CloseOverlay,  // presses the close button of the topmost overlay
    Music,         // the window switches the tune
    Effects,       // the window switches the sound effects
    Marks,         // the window shows or hides the colours' marks
    Exit,          // presses the exit button
};

// The words in English; the texts below give them in the player's language (translate()).
struct KeyBinding {
    const char* keys;  // the words: "F2, Ctrl+N"
    const char* does;  // "new game"
    KeyAction action;
    // The presses bound to the action; the unused ones are Qt::Key_unknown.
    std::array<QKeyCombination, 4> presses;
};

std::span<const KeyBinding> keyTable();

// The binding of a press (keypad keys count as the others), or none.
const KeyBinding* bindingOf(QKeyCombination press);

// "  F2, Ctrl+N     new game\n" for each key, aligned, for the usage text.
std::string keyUsage();
// "Keys: F2 or Ctrl+N new game; F1 help; ..." on one line, for the window's description.
std::string keySentence();
// A .TP paragraph for each key, for the manual page.
std::string keyManual();
