// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Who moves the window for a finger on the skin: on X the game itself, which the skin does from the
// finger's touches, on Wayland the compositor from Qt's press. The skin follows the finger's
// motions and stays where the last one put it, wherever the end of the touch is reported.
#include <QPointingDevice>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

#include "ScratchFolder.h"
#include "desktop/WindowMove.h"
#include "window/GameWindow.h"

namespace {

constexpr QPoint BareSkin{60, 150};  // fiery skin left of the best-score heading
constexpr QPoint DragBy{80, 60};
constexpr int Steps = 4;

struct PlatformCase {
    const char* platform;  // Qt's platform name
    bool gameMoves;
};

void PrintTo(const PlatformCase& c, std::ostream* os)
{
    *os << c.platform;
}

class FingerMoverTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(FingerMoverTest, OnlyWaylandMovesTheWindowForAFinger)
{
    EXPECT_EQ(WindowMove::gameMovesForFinger(QString::fromLatin1(GetParam().platform)), GetParam().gameMoves);
}

INSTANTIATE_TEST_SUITE_P(Cases, FingerMoverTest,
                         ::testing::Values(PlatformCase{"xcb", true}, PlatformCase{"offscreen", true},
                                           PlatformCase{"wayland", false}, PlatformCase{"wayland-egl", false}),
                         [](const auto& info) {
                             std::string name = info.param.platform;
                             std::erase(name, '-');
                             return name;
                         });

struct LiftCase {
    const char* name;
    QPoint endReportedFurther;  // where the touch's end is reported, from the finger's last motion
};

void PrintTo(const LiftCase& c, std::ostream* os)
{
    *os << c.name;
}

class FingerDragTest : public ::testing::TestWithParam<LiftCase> {};

// Qt's offscreen platform, where the game moves the window, places it at once: the window is
// where the skin put it as soon as each touch has been handed over.
TEST_P(FingerDragTest, TheWindowFollowsEachMotionAndStaysAtTheLast)
{
    const LiftCase c = GetParam();
    const ScratchFolder folder{ScratchFolder::Working{}};
    GameWindow form;
    form.move(100, 80);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint start = form.pos();
    const QPoint pressed = form.mapToGlobal(BareSkin);
    // Made once: Qt keeps every device it is given for the rest of the run.
    static QPointingDevice* const finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    // Each touch at a place on the screen, given in the window's coordinates where it stands now.
    QTest::touchEvent(&form, finger).press(0, form.mapFromGlobal(pressed), &form);
    for (int step = 1; step <= Steps; ++step) {
        const QPoint way = DragBy * step / Steps;
        QTest::touchEvent(&form, finger).move(0, form.mapFromGlobal(pressed + way), &form);
        EXPECT_EQ(form.pos() - start, way) << "step " << step;
    }
    QTest::touchEvent(&form, finger).release(0, form.mapFromGlobal(pressed + DragBy + c.endReportedFurther), &form);
    EXPECT_EQ(form.pos() - start, DragBy);
}

INSTANTIATE_TEST_SUITE_P(Cases, FingerDragTest,
                         ::testing::Values(LiftCase{"EndWhereTheFingerLastMoved", {}},
                                           // XWayland's report: the finger's last place in the window, added to where
                                           // the window stands after the game followed that last step.
                                           LiftCase{"EndReportedOneStepOn", DragBy / Steps}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
