// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Tavlo: builds the application and the window, shows it centred and runs the loop.
#include <QApplication>
#include <QScreen>
#include <cstdint>
#include <dlfcn.h>
#include <iostream>
#include <memory>

#include "settings/CommandLine.h"
#include "desktop/DesktopIdentity.h"
#include "desktop/DisplayCheck.h"
#include "failures/FailureBox.h"
#include "failures/FailureText.h"
#include "controls/HintStyle.h"
#include "Round.h"
#include "ScoreFile.h"
#include "settings/SettingsFile.h"
#include "window/GameWindow.h"
#include "desktop/TerminationSignals.h"
#include "desktop/WindowPlacement.h"
#include "translations/Catalogue.h"
#include "translations/QtTranslations.h"
#include "translations/Translate.h"

namespace {

// The window's one construction site: its address, relative to the program's load address, is
// what the start-up box reports as the place of a failure while the window is built.
[[gnu::noinline]] std::unique_ptr<GameWindow> buildWindow(const RunOptions& run)
{
    return std::make_unique<GameWindow>(SettingsFile::standardPath(), run);
}

int showStartupFailure(const std::exception& failure)
{
    const void* site = reinterpret_cast<const void*>(&buildWindow);
    Dl_info info{};
    std::string module = "tavlo";
    std::uint32_t address = 0;
    if (dladdr(site, &info) != 0) {
        if (info.dli_fname != nullptr && *info.dli_fname != '\0') {
            module = info.dli_fname;
            module = module.substr(module.find_last_of('/') + 1);
        }
        address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(site) -
                                             reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    }
    showFailureBox(
        QString::fromStdString(translate("Application Error")),
        QString::fromStdString(startupFailureText(exceptionClassName(failure), module, address, failure.what())));
    return 1;
}

// On a Wayland desktop the window is drawn natively where Qt's Wayland platform is installed: there
// it is round (see-through outside its shape) on every compositor, drawn at the desktop's own
// scale and moved by the compositor. Through XWayland, weston's window manager ignores the X shape
// and frames a square window, and every compositor scales an X window up. X remains the fallback.
void preferNativeWayland()
{
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before the command line, whose help and complaints are in the player's language too.
    Catalogue::open(Catalogue::folderOfThisProgram());
    const CommandLine line = CommandLine::parse(argc, argv);
    if (line.action() == CommandLine::Action::CheckScoreFile) {
        try {
            Round::bestScoreIn(ScoreFile(line.scoreFile()).read());
            return 0;
        } catch (const std::exception&) {
            return 1;
        }
    }
    if (line.action() != CommandLine::Action::Play) {
        (line.action() == CommandLine::Action::Reject ? std::cerr : std::cout) << line.text() << std::flush;
        return line.exitCode();
    }
    preferNativeWayland();
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlo"));
    QtTranslations::install(*app);
    DesktopIdentity::claimForApplication();
    QApplication::setStyle(new HintStyle);

    std::unique_ptr<GameWindow> window;
    try {
        window = buildWindow(line.run());
    } catch (const std::exception& failure) {
        return showStartupFailure(failure);
    }
    DesktopIdentity::claimForWindow(*window);

    const QScreen* screen = QGuiApplication::primaryScreen();
    window->move(WindowPlacement::firstPlace(screen->geometry(), screen->availableGeometry()));
    // A logout, Ctrl+C or kill closes the game as its exit button does, once the handler that is
    // running (a save of the score file, say) has ended; the loops of any open box end with it.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, window.get(), [&window] {
        window->close();
        QCoreApplication::exit(0);
    });
    window->show();
    return QApplication::exec();
}
