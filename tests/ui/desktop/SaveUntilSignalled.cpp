// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A program for the termination test: saves ever better records into the score file named by its
// argument, one save per turn of the event loop, until a termination signal ends the loop as it
// ends the game's. Its exit code is the loop's.
#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "ScoreFile.h"
#include "desktop/TerminationSignals.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const ScoreFile file(argv[1]);
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [] { QCoreApplication::exit(0); });
    int best = 1000000;
    QTimer saving;
    QObject::connect(&saving, &QTimer::timeout, &app, [&] { file.saveBest({std::to_string(--best), "kept"}); });
    saving.start(0);
    return QCoreApplication::exec();
}
