// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's keys.
#include "access/KeyTable.h"

#include <algorithm>
#include <string_view>

#include "translations/Translate.h"

namespace {

// In the order a player needs them. A new key is one more row here, and its action's work. The
// keys' names are translated as the keyboards of a language label them; the letters are the keys
// themselves.
constexpr KeyBinding Keys[] = {
    // TRANSLATORS: the names of keys, as the keyboard labels them; ", " between two keys of the
    // same action, which stays ", " in every language (a sentence reads it as "or").
    {N_("arrow keys"),
     N_("slide the tile on the far side of the hole into it"),
     KeyAction::Slide,
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}},
    {N_("Tab, Shift+Tab"),
     N_("move the focus through the tiles and buttons"),
     KeyAction::WalkFocus,
     {Qt::Key_Tab, Qt::ShiftModifier | Qt::Key_Backtab}},
    {N_("Space, Enter"),
     N_("press the focused tile or button"),
     KeyAction::PressFocused,
     {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}},
    {"T", N_("say the target pattern (for screen readers)"), KeyAction::SayTarget, {Qt::Key_T}},
    {N_("F2, Ctrl+N"), N_("new game"), KeyAction::NewGame, {Qt::Key_F2, Qt::ControlModifier | Qt::Key_N}},
    {"F1", N_("help"), KeyAction::Help, {Qt::Key_F1}},
    {N_("Escape"), N_("close the help, then the victory"), KeyAction::CloseOverlay, {Qt::Key_Escape}},
    {"M", N_("tune on or off (kept for the next start)"), KeyAction::Music, {Qt::Key_M}},
    {"S", N_("sound effects on or off (kept for the next start)"), KeyAction::Effects, {Qt::Key_S}},
    // TRANSLATORS: the marks are a shape of its own for each colour, on its tiles and preview cells.
    {"C", N_("colour marks on or off (kept for the next start)"), KeyAction::Marks, {Qt::Key_C}},
    {N_("Ctrl+Q"), N_("exit"), KeyAction::Exit, {Qt::ControlModifier | Qt::Key_Q}},
};

// ", " between keys reads as "or" in a sentence.
std::string spoken(std::string_view keys)
{
    // TRANSLATORS: between two keys of one action in a sentence: "F2 or Ctrl+N new game".
    const std::string either = translate(" or ");
    std::string text;
    for (std::size_t at = 0;;) {
        const std::size_t comma = keys.find(", ", at);
        text += keys.substr(at, comma - at);
        if (comma == std::string_view::npos)
            return text;
        text += either;
        at = comma + 2;
    }
}

// Characters, not bytes: the keys' names are UTF-8.
std::size_t width(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::span<const KeyBinding> keyTable()
{
    return Keys;
}

const KeyBinding* bindingOf(QKeyCombination press)
{
    const QKeyCombination plain(press.keyboardModifiers() & ~Qt::KeypadModifier, press.key());
    if (plain.key() == Qt::Key_unknown)
        return nullptr;
    for (const KeyBinding& binding : Keys)
        if (std::find(binding.presses.begin(), binding.presses.end(), plain) != binding.presses.end())
            return &binding;
    return nullptr;
}

std::string keyUsage()
{
    std::size_t widest = 0;
    for (const KeyBinding& key : Keys)
        widest = std::max(widest, width(translate(key.keys)));
    std::string text;
    for (const KeyBinding& key : Keys) {
        const std::string keys = translate(key.keys);
        text += "  " + keys + std::string(widest + 2 - width(keys), ' ') + translate(key.does) + "\n";
    }
    return text;
}

std::string keySentence()
{
    // TRANSLATORS: the start of the window's description for screen readers, before its keys.
    std::string text = translate("Keys:");
    // Appended piece by piece: " " + spoken(...) would insert at the front of a new string, where
    // GCC 12's optimiser warns of an overlapping copy that cannot happen.
    for (const KeyBinding& key : Keys) {
        text += ' ';
        text += spoken(translate(key.keys));
        text += ' ';
        text += translate(key.does);
        text += ';';
    }
    text.back() = '.';
    return text;
}

std::string keyManual()
{
    std::string text;
    for (const KeyBinding& key : Keys)
        text += ".TP\n.B " + translate(key.keys) + "\n" + translate(key.does) + "\n";
    return text;
}
