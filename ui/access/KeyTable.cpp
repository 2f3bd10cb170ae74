// The game's keys.
#include "access/KeyTable.h"

#include <algorithm>
#include <string_view>

namespace {

// In the order a player needs them. A new key is one more row here, and its action's work.
constexpr KeyBinding Keys[] = {
    {"arrow keys",
     "slide the tile on the far side of the hole into it",
     KeyAction::Slide,
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}},
    {"Tab, Shift+Tab",
     "move the focus through the tiles and buttons",
     KeyAction::WalkFocus,
     {Qt::Key_Tab, Qt::ShiftModifier | Qt::Key_Backtab}},
    {"Space, Enter",
     "press the focused tile or button",
     KeyAction::PressFocused,
     {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}},
    {"T", "say the target pattern (for screen readers)", KeyAction::SayTarget, {Qt::Key_T}},
    {"F2, Ctrl+N", "new game", KeyAction::NewGame, {Qt::Key_F2, Qt::ControlModifier | Qt::Key_N}},
    {"F1", "help", KeyAction::Help, {Qt::Key_F1}},
    {"Escape", "close the help, then the victory", KeyAction::CloseOverlay, {Qt::Key_Escape}},
    {"M", "tune on or off (kept for the next start)", KeyAction::Music, {Qt::Key_M}},
    {"S", "sound effects on or off (kept for the next start)", KeyAction::Effects, {Qt::Key_S}},
    {"Ctrl+Q", "exit", KeyAction::Exit, {Qt::ControlModifier | Qt::Key_Q}},
};

// ", " between keys reads as "or" in a sentence.
std::string spoken(std::string_view keys)
{
    std::string text;
    for (std::size_t at = 0;;) {
        const std::size_t comma = keys.find(", ", at);
        text += keys.substr(at, comma - at);
        if (comma == std::string_view::npos)
            return text;
        text += " or ";
        at = comma + 2;
    }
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
    std::size_t width = 0;
    for (const KeyBinding& key : Keys)
        width = std::max(width, std::string_view(key.keys).size());
    std::string text;
    for (const KeyBinding& key : Keys)
        text += "  " + std::string(key.keys) + std::string(width + 2 - std::string_view(key.keys).size(), ' ') +
                key.does + "\n";
    return text;
}

std::string keySentence()
{
    std::string text = "Keys:";
    // Appended piece by piece: " " + spoken(...) would insert at the front of a new string, where
    // GCC 12's optimiser warns of an overlapping copy that cannot happen.
    for (const KeyBinding& key : Keys) {
        text += ' ';
        text += spoken(key.keys);
        text += ' ';
        text += key.does;
        text += ';';
    }
    text.back() = '.';
    return text;
}

std::string keyManual()
{
    std::string text;
    for (const KeyBinding& key : Keys)
        text += ".TP\n.B " + std::string(key.keys) + "\n" + key.does + "\n";
    return text;
}
