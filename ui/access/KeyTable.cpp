// The game's keys.
#include "access/KeyTable.h"

#include <algorithm>
#include <string_view>

namespace {

// In the order a player needs them.
constexpr KeyBinding Keys[] = {
    {"arrow keys", "slide the tile on the far side of the hole into it"},
    {"Tab, Shift+Tab", "move the focus through the tiles and buttons"},
    {"Space, Enter", "press the focused tile or button"},
    {"T", "say the target pattern (for screen readers)"},
    {"F2, Ctrl+N", "new game"},
    {"F1", "help"},
    {"Escape", "close the help, then the victory"},
    {"M", "tune on or off (kept for the next start)"},
    {"S", "sound effects on or off (kept for the next start)"},
    {"Ctrl+Q", "exit"},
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
