// The game's keys, written once: the usage of --help, the window's description for screen
// readers and the manual page are all made from this table.
#pragma once
#include <span>
#include <string>

struct KeyBinding {
    const char* keys;  // "F2, Ctrl+N"
    const char* does;  // "new game"
};

std::span<const KeyBinding> keyTable();

// "  F2, Ctrl+N     new game\n" for each key, aligned, for the usage text.
std::string keyUsage();
// "Keys: F2 or Ctrl+N new game; F1 help; ..." on one line, for the window's description.
std::string keySentence();
// A .TP paragraph for each key, for the manual page.
std::string keyManual();
