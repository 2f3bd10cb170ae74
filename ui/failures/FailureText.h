// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The texts of the two failure boxes, as pure functions.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

// The failure box of a handler: the message, with "." added when it is not empty and its last
// byte sorts above "." as an unsigned byte.
std::string failureText(const std::string& message);
// failureText() as the box shows it, in UTF-8: where the message is one of the game's own ("Cannot
// open file %s"), in the player's language; what it quotes (a path, a line) read as single-byte text.
std::string shownFailureText(const std::string& message);

// The start-up box: "Exception <class name> in module <module's file name> at <address>.", a line
// break, then the message and "." when the message is not empty and does not end in "."; the
// address is written as 8 upper-case hexadecimal digits (printf's %08X). In UTF-8, the words in
// the player's language, the message too where it is one of the game's own (shownFailureText).
std::string startupFailureText(const std::string& className, const std::string& module, std::uint32_t address,
                               const std::string& message);

// The dynamic class name of a failure, demangled, without its namespaces.
std::string exceptionClassName(const std::exception& failure);
