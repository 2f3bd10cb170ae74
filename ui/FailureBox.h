// The failure boxes on screen: modal for the application, the stop icon, one OK button, and the
// message shown as plain text, never as markup.
#pragma once
#include <QString>
#include <string>

// Single-byte text as the game keeps it: every byte one character (Latin-1).
QString singleByteText(const std::string& bytes);

// Shows the box and returns once OK is pressed.
void showFailureBox(const QString& caption, const std::string& message);
