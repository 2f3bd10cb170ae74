// Who moves the window for a press on the skin: the window system's move, or on X, for a press that
// Qt made from a finger on a touch screen, the game itself. The rule on Qt's own devices, and a
// real touch on the window arriving at the skin as the press the rule looks for.
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "ScratchFolder.h"
#include "desktop/SkinControl.h"
#include "window/GameWindow.h"
#include "desktop/WindowMove.h"

namespace {

using Mover = WindowMove::Mover;
using Kind = QInputDevice::DeviceType;

constexpr QPoint BareSkin{60, 150};  // fiery skin left of the best-score heading

// Qt's test touch devices, made once: Qt keeps every device it is given for the rest of the run.
QPointingDevice* touchDevice(Kind kind)
{
    static QPointingDevice* const touchScreen = QTest::createTouchDevice(Kind::TouchScreen);
    static QPointingDevice* const touchPad = QTest::createTouchDevice(Kind::TouchPad);
    return kind == Kind::TouchScreen ? touchScreen : touchPad;
}

const QPointingDevice* deviceOf(Kind kind)
{
    return kind == Kind::Mouse ? QPointingDevice::primaryPointingDevice() : touchDevice(kind);
}

struct MoverCase {
    const char* name;
    const char* platform;  // Qt's platform name
    Kind device;
    Qt::MouseEventSource source;
    Mover expected;
};

void PrintTo(const MoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoverChoiceTest : public ::testing::TestWithParam<MoverCase> {};

TEST_P(MoverChoiceTest, OnlyAFingerOnXIsMovedByTheGame)
{
    const MoverCase c = GetParam();
    const QPointF at(BareSkin);
    const QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                            c.source, deviceOf(c.device));
    EXPECT_EQ(WindowMove::moverFor(QString::fromLatin1(c.platform), press), c.expected);
}

constexpr auto Mouse = Kind::Mouse;
constexpr auto TouchScreen = Kind::TouchScreen;
constexpr auto TouchPad = Kind::TouchPad;
constexpr auto Real = Qt::MouseEventNotSynthesized;
constexpr auto ByQt = Qt::MouseEventSynthesizedByQt;
constexpr auto BySystem = Qt::MouseEventSynthesizedBySystem;

INSTANTIATE_TEST_SUITE_P(
    Cases, MoverChoiceTest,
    ::testing::Values(MoverCase{"MouseOnX", "xcb", Mouse, Real, Mover::WindowSystem},
                      MoverCase{"FingerOnX", "xcb", TouchScreen, ByQt, Mover::Game},
                      MoverCase{"FingerOnXMadeByThePlatform", "xcb", TouchScreen, BySystem, Mover::Game},
                      // A touch pad drives the X pointer, whose button the window manager sees held.
                      MoverCase{"TouchPadOnX", "xcb", TouchPad, Real, Mover::WindowSystem},
                      MoverCase{"MouseOnWayland", "wayland", Mouse, Real, Mover::WindowSystem},
                      MoverCase{"FingerOnWayland", "wayland", TouchScreen, ByQt, Mover::WindowSystem},
                      MoverCase{"FingerOnWaylandMadeByThePlatform", "wayland", TouchScreen, BySystem,
                                Mover::WindowSystem}),
    [](const auto& info) { return std::string(info.param.name); });

// Watches the skin's first press and says whom the rule would choose for it on X and on Wayland.
// Qt hands a widget the second press of a double click as a double click, which the skin takes as
// a press; a press soon after the last test's, at the same place, is one.
class PressWatch : public QObject {
public:
    std::optional<Mover> onX, onWayland;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && !onX) {
            const auto& press = static_cast<const QMouseEvent&>(*event);
            onX = WindowMove::moverFor(u"xcb", press);
            onWayland = WindowMove::moverFor(u"wayland", press);
        }
        return false;
    }
};

struct TouchCase {
    const char* name;
    bool finger;  // else the mouse
    Mover onX;
};

void PrintTo(const TouchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SkinPressTest : public ::testing::TestWithParam<TouchCase> {};

// The press the skin receives is what Qt makes of a finger or the mouse, not one built by hand.
TEST_P(SkinPressTest, ReachesTheSkinAsThePressTheRuleLooksFor)
{
    const TouchCase c = GetParam();
    const ScratchFolder folder{ScratchFolder::Working{}};
    GameWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* skin = form.findChild<SkinControl*>();
    ASSERT_NE(skin, nullptr);
    PressWatch watch;
    skin->installEventFilter(&watch);
    if (c.finger) {
        QPointingDevice* finger = touchDevice(Kind::TouchScreen);
        QTest::touchEvent(&form, finger).press(0, BareSkin, &form);
        QTest::touchEvent(&form, finger).release(0, BareSkin, &form);
    } else {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, BareSkin);
    }
    ASSERT_TRUE(watch.onX) << "no press reached the skin";
    EXPECT_EQ(*watch.onX, c.onX);
    EXPECT_EQ(*watch.onWayland, Mover::WindowSystem);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinPressTest,
                         ::testing::Values(TouchCase{"Finger", true, Mover::Game},
                                           TouchCase{"Mouse", false, Mover::WindowSystem}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
