// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window's identity on the desktop: the id of the installed desktop entry, on every window
// system, so that docks and task switchers match the window with its menu entry, show its icon and
// group it with its launcher. Wayland takes it as the app id; X as the class of WM_CLASS, which the
// entry's StartupWMClass repeats, and as the entry's id in _KDE_NET_WM_DESKTOP_FILE (KDE's) and
// _GTK_APPLICATION_ID (GNOME's).
#pragma once

class QWidget;

class DesktopIdentity {
public:
    static constexpr char Id[] = "org.tavlo.Tavlo";

    // Before the first window is created: Qt's Wayland platform sends the desktop file name as
    // the window's app id.
    static void claimForApplication();
    // On X, once the window exists and before it is shown, so a window manager reads them when it
    // first manages the window. Qt names the class after the application, whose name stays the
    // game's title (screen readers say it); so the class is written here, after the instance name
    // Qt chose.
    static void claimForWindow(QWidget& window);
};
