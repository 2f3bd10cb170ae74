// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The harness checked against its own plain-Xlib probe window: finding a window, its place, shape
// and pixels, real input, the window manager's minimise and activate, exit codes, and hiding a
// library from the dynamic loader.
#include <gtest/gtest.h>

#include "Poll.h"
#include "ProbeWindow.h"
#include "ShapeMask.h"
#include "X11Test.h"

namespace {

// Checks the X11 test harness against its own probe program, whose place, size, colour and exit
// codes both sides read from ProbeWindow. Most tests start the probe with startProbe, find its
// window by name with waitForWindow, then check what the harness reports: the window's place, the
// bounding shape of the window and its frame, screenshot pixels, viewability after minimise and
// activate, and exit codes. Input goes through xdo, and the loader test runs the probe under
// startHiding instead.
bool isProbe(const ClientWindow& w)
{
    return w.name == ProbeWindow::Name;
}

// The expected shape is the band right of the cut along the top plus everything below the cut, so
// only the Cut by Cut square at the top-left is missing.
ShapeMask probeShape()
{
    ShapeMask mask(ProbeWindow::Width, ProbeWindow::Height);
    mask.add(ProbeWindow::Cut, 0, ProbeWindow::Width, ProbeWindow::Cut);
    mask.add(0, ProbeWindow::Cut, ProbeWindow::Width, ProbeWindow::Height);
    return mask;
}

class HarnessTest : public X11Test {
protected:
    // Extra arguments follow the probe's path, as in "--dlopen" for the loader test.
    std::unique_ptr<ChildProcess> startProbe(const std::vector<std::string>& arguments = {})
    {
        std::vector<std::string> argv{X11_PROBE};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return start(argv);
    }
};

TEST_F(HarnessTest, FindsTheWindowWithItsPlaceShapeAndPixels)
{
    auto probe = startProbe();
    const auto w = waitForWindow(probe->pid(), isProbe);
    ASSERT_TRUE(w) << report();
    EXPECT_EQ(w->x, ProbeWindow::Left);
    EXPECT_EQ(w->y, ProbeWindow::Top);
    EXPECT_EQ(w->width, ProbeWindow::Width);
    EXPECT_EQ(w->height, ProbeWindow::Height);

    const ShapeMask expected = probeShape();
    ASSERT_TRUE(server().isShaped(w->id));
    // differences returns an empty string when the two masks agree pixel for pixel.
    EXPECT_EQ(ShapeMask::fromRectangles(w->width, w->height, server().boundingShape(w->id)).differences(expected), "");
    // The frame must exist and carry the same shape, so the cut corner also stays open around the
    // frame.
    ASSERT_NE(w->frame, 0u);
    EXPECT_EQ(ShapeMask::fromRectangles(w->width, w->height, server().boundingShape(w->frame)).differences(expected),
              "");

    const Screenshot shot = server().screenshot();
    // At (Cut/2, Cut/2), here (10, 10), the point lies inside the cut square and must show the
    // desktop; the centre shows the probe's red, and 5 pixels past the right edge shows the
    // desktop again.
    EXPECT_EQ(shot.at(w->x + ProbeWindow::Cut / 2, w->y + ProbeWindow::Cut / 2), XServer::Desktop);
    EXPECT_EQ(shot.at(w->x + ProbeWindow::Width / 2, w->y + ProbeWindow::Height / 2), ProbeWindow::Colour);
    EXPECT_EQ(shot.at(w->x + ProbeWindow::Width + 5, w->y), XServer::Desktop);
}

TEST_F(HarnessTest, MinimiseHidesAndActivateBringsBackInPlace)
{
    auto probe = startProbe();
    const auto w = waitForWindow(probe->pid(), isProbe);
    ASSERT_TRUE(w) << report();
    ASSERT_TRUE(xdo().minimize(w->id));
    EXPECT_TRUE(waitForState(w->id, [](const ClientWindow& now) { return !now.viewable; }));
    ASSERT_TRUE(xdo().activate(w->id));
    const auto back = waitForState(w->id, [](const ClientWindow& now) { return now.viewable; });
    ASSERT_TRUE(back);
    // Activation must bring the window back where it stood before minimising.
    EXPECT_EQ(back->x, w->x);
    EXPECT_EQ(back->y, w->y);
}

struct InputCase {
    const char* name;
    int button;  // 0: a key instead
    int expectedExit;
};

// Printed as its name, so the test's description is the same in every build.
void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

class HarnessInputTest : public HarnessTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(HarnessInputTest, RealInputReachesTheWindowAndTheExitCodeComesBack)
{
    auto probe = startProbe();
    const auto w = waitForWindow(probe->pid(), isProbe);
    ASSERT_TRUE(w) << report();
    const int x = w->x + ProbeWindow::Width / 2, y = w->y + ProbeWindow::Height / 2;
    // A button press exits with ButtonBase + button; for the key case the pointer is first moved
    // onto the window.
    if (GetParam().button)
        ASSERT_TRUE(xdo().click(x, y, GetParam().button));
    else
        ASSERT_TRUE(xdo().mouseMove(x, y) && xdo().key("Return"));
    // Expected exit codes: left click 11, right click 13, Return 3.
    EXPECT_EQ(probe->waitExit(Patience), GetParam().expectedExit);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarnessInputTest,
                         ::testing::Values(InputCase{"LeftClick", 1, ProbeWindow::ButtonBase + 1},
                                           InputCase{"RightClick", 3, ProbeWindow::ButtonBase + 3},
                                           InputCase{"Return", 0, ProbeWindow::KeyExit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HarnessTest, ARunningProgramIsReportedAsRunningUntilStopped)
{
    auto probe = startProbe();
    ASSERT_TRUE(waitForWindow(probe->pid(), isProbe)) << report();
    // A nullopt after 200 ms means the probe is still running; after SIGTERM, waitExit reports 128
    // + 15 = 143.
    EXPECT_EQ(probe->waitExit(std::chrono::milliseconds(200)), std::nullopt);
    EXPECT_EQ(probe->stop(SIGTERM), 128 + SIGTERM);
}

TEST_F(HarnessTest, AHiddenLibraryDoesNotLoadWhileOthersStillDo)
{
    // Hiding libvorbisenc must make only that library fail to load (LoadFailed); libvorbisfile
    // still loads, and without hiding libvorbisenc loads too.
    const auto library = libraryFile("libvorbisenc.so.2");
    auto hidden = startHiding({library}, {X11_PROBE, "--dlopen", "libvorbisenc.so.2"});
    EXPECT_EQ(hidden->waitExit(Patience), ProbeWindow::LoadFailed) << report();
    auto other = startHiding({library}, {X11_PROBE, "--dlopen", "libvorbisfile.so.3"});
    EXPECT_EQ(other->waitExit(Patience), 0) << report();
    auto outside = startProbe({"--dlopen", "libvorbisenc.so.2"});
    EXPECT_EQ(outside->waitExit(Patience), 0) << report();
}

}  // namespace
