// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Opening the display. Where none can be opened the platform would abort the process (and leave
// a core dump); the game says so in one line on standard error and ends with exit code 1 instead.
#pragma once
#include <QApplication>
#include <memory>
#include <string>

// The application, connected to its display; does not return when no display can be opened.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

// The line printed then, naming the display the environment asks for.
std::string noDisplayMessage();
