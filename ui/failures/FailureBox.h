// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The failure boxes on screen: modal for the application, the stop icon, one OK button, and the
// message shown as plain text, never as markup.
#pragma once
#include <QString>
#include <string>

// Single-byte text as the game keeps it: every byte one character (Latin-1).
QString singleByteText(const std::string& bytes);

// A word longer than this many characters may break anywhere in a box.
inline constexpr qsizetype LongestUnbrokenWord = 60;
inline constexpr QChar ZeroWidthSpace{0x200B};

// The text with a zero-width space between the characters of each word beyond
// LongestUnbrokenWord, where a box may break its line; it looks the same.
QString breakableText(const QString& text);

// Shows the box and returns once OK is pressed; the message's long words break anywhere.
void showFailureBox(const QString& caption, const QString& message);
