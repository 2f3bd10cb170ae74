// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game under KDE's window manager on X11, KWin 5.27 as Debian 12's Plasma runs it by default,
// on a private Xvfb with a KWin of its own: KWin matches the window with its desktop entry, by
// which Plasma's task manager groups and pins it.
#include "desktop/DesktopIdentity.h"
#include "Layout.h"

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "KWin.h"
#include "Poll.h"
#include "RunFolder.h"
#include "XServer.h"

namespace {

using namespace std::chrono_literals;

TEST(KWinTest, OnX11KWinMatchesTheWindowWithItsDesktopEntry)
{
    const RunFolder folder(TAVLO_ASSETS "/data");
    const XServer server(false);
    KWin kwin(folder.root() / "kwin", server.name());
    ChildProcess tavlo({{TAVLO_PROGRAM}, folder.root(), folder.environment(server.name()), folder.output(), {}});
    const auto shown = Poll::until(
        [&] {
            return server.findWindow(tavlo.pid(), [](const ClientWindow& w) {
                return w.name == "Tavlo" && w.width == Layout::WindowWidth && w.height == Layout::WindowHeight;
            });
        },
        30s);
    ASSERT_TRUE(shown) << folder.read(folder.output());
    EXPECT_EQ(kwin.desktopFileName("Tavlo"), DesktopIdentity::Id) << kwin.log();
}

}  // namespace
