// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A finger dragging the game's window by its skin under Xvfb and openbox. The window follows the
// finger step by step, exactly, and stays where the finger's last motion put it: also when the end
// of the touch is reported elsewhere, as XWayland reports it once the window has moved, and when
// the X server reports the pointer's button held meanwhile, as its emulation of a pointer for a
// touch does: then a window manager's move would start and follow no finger. The touches are Qt's own,
// given to the window by tests/x11/finger.cpp; the X server and openbox place the window.
#include "Layout.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <gtest/gtest.h>

#include "X11Test.h"

namespace {

// Places in the window, in its own coordinates.
struct Spot {
    int x, y;
};
constexpr Spot BareSkin{60, 150};  // fiery skin left of the best-score heading
constexpr Spot DragBy{80, 60};
constexpr int Steps = 4;
constexpr Spot DesktopCorner{5, 5};  // on the screen, beside the centred window

struct TouchCase {
    const char* name;
    // Where the end of the touch is reported, from the finger's last motion.
    Spot endReportedFurther;
    bool buttonHeld;  // the X server reports the pointer's left button held
};

void PrintTo(const TouchCase& c, std::ostream* os)
{
    *os << c.name;
}

class TouchDragTest : public X11Test, public ::testing::WithParamInterface<TouchCase> {
protected:
    TouchDragTest() : X11Test(TAVLO_ASSETS "/data")
    {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0)
            throw std::runtime_error("no socket pair for the finger");
    }
    ~TouchDragTest() override
    {
        close(sockets_[0]);
        close(sockets_[1]);
    }

    std::unique_ptr<ChildProcess> startFinger()
    {
        return std::make_unique<ChildProcess>(ChildProcess::Options{{TAVLO_X11_FINGER, std::to_string(sockets_[1])},
                                                                    folder().root(),
                                                                    folder().environment(server().name()),
                                                                    folder().output(),
                                                                    sockets_[1]});
    }

    // Touches the screen at (x, y) and waits until Qt has delivered the touch.
    void touch(const char* action, int x, int y)
    {
        const std::string line = std::string(action) + ' ' + std::to_string(x) + ' ' + std::to_string(y) + '\n';
        ASSERT_EQ(write(sockets_[0], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        char answer[5] = {};
        std::size_t got = 0;
        while (got < sizeof answer) {
            const ssize_t n = read(sockets_[0], answer + got, sizeof answer - got);
            ASSERT_GT(n, 0) << "the finger program went away\n" << report();
            got += static_cast<std::size_t>(n);
        }
        ASSERT_EQ(std::string(answer, sizeof answer), "done\n");
    }

    // The window's place once it stands at (x, y), or where it stands when the time is up.
    std::optional<ClientWindow> waitUntilAt(Window id, int x, int y)
    {
        const auto at = waitForState(id, [&](const ClientWindow& now) { return now.x == x && now.y == y; });
        return at ? at : server().window(id);
    }

private:
    int sockets_[2] = {-1, -1};
};

TEST_P(TouchDragTest, TheWindowFollowsTheFingerAndStaysWhereItIsLifted)
{
    const TouchCase c = GetParam();
    auto finger = startFinger();
    const auto w = waitForWindow(finger->pid(), [](const ClientWindow& w) {
        return w.name == "Tavlo" && w.width == Layout::WindowWidth && w.height == Layout::WindowHeight;
    });
    ASSERT_TRUE(w) << report();
    ASSERT_TRUE(server().pingClient(w->id, Patience));
    if (c.buttonHeld) {
        ASSERT_TRUE(xdo().mouseMove(DesktopCorner.x, DesktopCorner.y));
        ASSERT_TRUE(xdo().mouseDown(1));
    }

    const int x0 = w->x + BareSkin.x, y0 = w->y + BareSkin.y;
    touch("press", x0, y0);
    for (int step = 1; step <= Steps; ++step) {
        touch("move", x0 + DragBy.x * step / Steps, y0 + DragBy.y * step / Steps);
        const auto now = waitUntilAt(w->id, w->x + DragBy.x * step / Steps, w->y + DragBy.y * step / Steps);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->x - w->x, DragBy.x * step / Steps) << "step " << step;
        EXPECT_EQ(now->y - w->y, DragBy.y * step / Steps) << "step " << step;
    }
    touch("release", x0 + DragBy.x + c.endReportedFurther.x, y0 + DragBy.y + c.endReportedFurther.y);
    // Everything the game asked of openbox has been done: the window stands where it will stay.
    ASSERT_TRUE(server().pingClient(w->id, Patience));
    ASSERT_TRUE(server().syncWindowManager(Patience));
    if (c.buttonHeld) {
        ASSERT_TRUE(xdo().mouseUp(1));
        ASSERT_TRUE(server().syncWindowManager(Patience));
    }
    const auto dropped = server().window(w->id);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->x - w->x, DragBy.x);
    EXPECT_EQ(dropped->y - w->y, DragBy.y);
    EXPECT_TRUE(finger->running()) << programOutput();
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchDragTest,
                         ::testing::Values(TouchCase{"LiftedWhereLastMoved", {0, 0}, false},
                                           TouchCase{
                                               "EndReportedOneStepOn", {DragBy.x / Steps, DragBy.y / Steps}, false},
                                           TouchCase{"WhileTheServerHoldsTheButton", {0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
