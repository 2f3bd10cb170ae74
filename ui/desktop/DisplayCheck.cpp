// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Opening the display.
#include "desktop/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>

#include "translations/Translate.h"

namespace {

// While the application object is made: a fatal message can only be the platform failing to
// start, and the platform's own warnings would only repeat it, so they are left out.
void platformStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs((noDisplayMessage() + "\n").c_str(), stderr);
        std::_Exit(1);
    }
    if (context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa"))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
}

}  // namespace

std::string noDisplayMessage()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const char* variable = platform.startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QByteArray display = qgetenv(variable);
    if (display.isEmpty()) {
        // TRANSLATORS: %1 is the environment variable that names the display, DISPLAY or WAYLAND_DISPLAY.
        return filled(translate("tavlo: no display could be opened (%1 is not set)"), {variable});
    }
    // TRANSLATORS: %1 is DISPLAY or WAYLAND_DISPLAY, %2 the display it names (":0").
    return filled(translate("tavlo: no display could be opened (%1=%2)"), {variable, display.toStdString()});
}

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(platformStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}
