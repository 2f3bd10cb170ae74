// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game on a Wayland desktop, under a headless weston with XWayland: started as a desktop
// session starts it (both displays there, no Qt platform asked for), it takes Qt's Wayland platform
// and is round there, the desktop showing exactly outside its shape (at a desktop scale of 2, the
// 2x shape in device pixels), and it names itself by the desktop id. Through XWayland, weston's window manager ignores
// the X shape and casts its shadow around the square window, over the see-through corners: the
// reason the game does not take that path.
#include "desktop/DesktopIdentity.h"
#include "Layout.h"
#include "pictures/ShapeRegion.h"

#include <QFile>
#include <algorithm>
#include <fstream>
#include <vector>
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Poll.h"
#include "PulseServer.h"
#include "RunFolder.h"
#include "Weston.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous: at scale 2 each look reads a 2048 x 1536 screenshot.
constexpr auto Patience = 60s;

// The stored shape of that scale within the window, in device pixels: what the window shows of it.
QRegion storedShape(int scale)
{
    QFile file(scale == 1 ? TAVLO_ASSETS "/pictures/shape.rgn" : TAVLO_ASSETS "/pictures/2x/shape.rgn");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the stored shape");
    return ShapeRegion::toRegion(ShapeRegion::parse(file.readAll()).value()) &
           QRect(0, 0, Layout::WindowWidth * scale, Layout::WindowHeight * scale);
}

// How far the screen is from showing the shape on the desktop: the window is placed by the
// compositor, so the shape is laid where the screen's non-desktop pixels begin; then every pixel
// that shows the desktop inside the shape or anything else outside it counts.
struct Fit {
    int wrongPixels = 0;
    QRect seen;  // the box of the non-desktop pixels
};

Fit fitShape(const QImage& shot, const QRegion& shape)
{
    // The screenshot is RGB32 (Weston::screenshot): its rows are read directly.
    const auto desktop = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(shot.constScanLine(y))[x] == Weston::Desktop;
    };
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!desktop(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Fit fit;
    if (right < 0)
        return fit;
    fit.seen = QRect(QPoint(left, top), QPoint(right, bottom));
    std::vector<bool> inside(static_cast<std::size_t>(shot.width() * shot.height()), false);
    const QPoint offset = fit.seen.topLeft() - shape.boundingRect().topLeft();
    for (const QRect& placed : shape) {
        const QRect r = placed.translated(offset) & shot.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                inside[static_cast<std::size_t>(y * shot.width() + x)] = true;
    }
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            fit.wrongPixels += inside[static_cast<std::size_t>(y * shot.width() + x)] == desktop(x, y);
    return fit;
}

struct SessionCase {
    const char* name;
    const char* platform;  // QT_QPA_PLATFORM, or none: the game chooses
    int scale;             // the desktop's
    bool round;
};

void PrintTo(const SessionCase& c, std::ostream* os)
{
    *os << c.name;
}

class WaylandWindowTest : public ::testing::TestWithParam<SessionCase> {
protected:
    WaylandWindowTest() : folder_(TAVLO_ASSETS "/data"), weston_(folder_.root(), GetParam().scale) {}

    std::string output() const
    {
        std::ifstream in(folder_.output(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    RunFolder folder_;
    Weston weston_;
};

TEST_P(WaylandWindowTest, RoundOnlyNatively)
{
    const SessionCase c = GetParam();
    std::vector<std::string> env = weston_.session();
    for (const std::string& silent : PulseServer::silentEnvironment(folder_.root()))
        env.push_back(silent);
    // The protocol as the game speaks it, to read the name it gives its window.
    env.push_back("WAYLAND_DEBUG=client");
    if (c.platform)
        env.push_back(std::string("QT_QPA_PLATFORM=") + c.platform);
    ChildProcess tavlo({{TAVLO_PROGRAM, "--no-music"}, folder_.root(), env, folder_.output(), {}});

    // The window is painted a moment after it is shown: look until the screen is as expected or
    // the time is up, then report what was last seen.
    const QRegion shape = storedShape(c.scale);
    int shapeArea = 0;
    for (const QRect& r : shape)
        shapeArea += r.width() * r.height();
    const int corners = Layout::WindowWidth * Layout::WindowHeight * c.scale * c.scale - shapeArea;
    Fit fit;
    QImage shot;
    Poll::until(
        [&] {
            shot = weston_.screenshot();
            fit = fitShape(shot, shape);
            const bool wholeWindow = !fit.seen.isEmpty() && fit.seen.width() >= shape.boundingRect().width();
            return wholeWindow && (c.round ? fit.wrongPixels == 0 : fit.wrongPixels > corners / 2);
        },
        Patience, 200ms);
    ASSERT_FALSE(shot.isNull()) << weston_.log();
    ASSERT_FALSE(fit.seen.isEmpty()) << "no window on the screen\n" << output();
    const std::string saved = (fs::temp_directory_path() / (std::string("tavlo-weston-") + c.name + ".png")).string();
    if (c.round) {
        EXPECT_EQ(fit.wrongPixels, 0) << "not the stored shape on the desktop; screen saved as " << saved;
        EXPECT_EQ(fit.seen.size(), shape.boundingRect().size());
        EXPECT_NE(output().find(std::string("set_app_id(\"") + DesktopIdentity::Id + "\")"), std::string::npos)
            << "the window does not carry the desktop id as its app id";
    } else {
        // Square: at least half of the four corners that the round shape leaves to the desktop do
        // not show it (weston's shadow of the square window falls on them).
        EXPECT_GT(fit.wrongPixels, corners / 2) << "screen saved as " << saved;
    }
    if (HasFailure())
        shot.save(QString::fromStdString(saved));
    EXPECT_TRUE(tavlo.running()) << output();
}

INSTANTIATE_TEST_SUITE_P(Cases, WaylandWindowTest,
                         ::testing::Values(SessionCase{"AsTheDesktopStartsIt", nullptr, 1, true},
                                           SessionCase{"AsTheDesktopStartsItAt2x", nullptr, 2, true},
                                           SessionCase{"ThroughXWayland", "xcb", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
