// Opening the display.
#include "desktop/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>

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
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "=" + a temporary.
    std::string message = std::string("tavlo: no display could be opened (") + variable;
    if (display.isEmpty()) {
        message += " is not set)";
    } else {
        message += '=';
        message += display.toStdString();
        message += ')';
    }
    return message;
}

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(platformStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}
