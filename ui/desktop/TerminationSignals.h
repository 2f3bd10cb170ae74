// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, `kill`) turned into a request the event loop
// takes like any other event. The signal itself only wakes the loop, so a handler that is running,
// a save of the score file among them, runs to its end before the game closes.
#pragma once
#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One per process: the signals' handlers are the process's own.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    void take();

    int wake_[2] = {-1, -1};  // written by the signal handler, read on the event loop
    QSocketNotifier* notifier_ = nullptr;
};
