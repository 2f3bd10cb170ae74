// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The controls on their own: clicks, labels, rounded shapes and bevelled panels.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/BevelPanel.h"
#include "Layout.h"
#include "controls/RoundedShape.h"
#include "controls/TextLabel.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Installs the counter as the widget's event filter, so each event sent to the widget passes
    // through eventFilter first; count starts at zero.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets every event, paint included, go on to the widget, so counting never
    // changes what the widget draws.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Draws a widget alone on a magenta ground, so what it leaves undrawn shows.
QImage drawn(QWidget& w)
{
    // RGB32 has no alpha, so the magenta stays opaque wherever the widget paints nothing;
    // DrawChildren without DrawWindowBackground skips the background fill, so any undrawn pixel
    // shows.
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(Control, ClicksOnALeftReleaseOverThePressedControlOnly)
{
    QWidget window;
    window.resize(100, 100);
    Control control(&window);
    control.setGeometry(10, 10, 30, 30);
    QSignalSpy clicks(&control, &Control::clicked);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&control, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    // Released outside the control: no click.
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(5, 5));
    // (50, 5) lies beyond the control's 30-pixel width, so this release falls outside it.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(clicks.count(), 1);
    // A release without a press on it: no click.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(TextLabel, RepaintsOnlyWhenTheTextChanges)
{
    QWidget window;
    window.resize(Layout::WindowWidth, Layout::WindowHeight);
    TextLabel label(&window, Layout::Moves, Layout::CounterPixelSize, QStringLiteral("0"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the paints that showing the window causes pass before the counter is installed, so only
    // later repaints are counted.
    QTest::qWait(50);
    PaintCounter paints(&label);
    // The caption is already "0", so setting it again must schedule no paint.
    label.setCaption(QStringLiteral("0"));
    QTest::qWait(50);  // longer than a frame: a pending repaint would have happened
    EXPECT_EQ(paints.count, 0);
    label.setCaption(QStringLiteral("12"));
    // Polls in 10 ms steps for up to a second, stopping at the first counted paint.
    for (int waited = 0; waited < 1000 && paints.count == 0; waited += 10)
        QTest::qWait(10);
    EXPECT_GE(paints.count, 1);
    EXPECT_EQ(label.caption(), QStringLiteral("12"));
    EXPECT_EQ(label.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.font().pixelSize(), Layout::CounterPixelSize);
    // font() holds only the font that was asked for; QFontInfo checks that the system really
    // resolved that family.
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
}

TEST(TextLabel, DrawsWhiteTextCentredAtTheTopWithoutBackground)
{
    TextLabel label(nullptr, QRect(0, 0, 71, 23), Layout::CounterPixelSize, QStringLiteral("8"));
    const QImage image = drawn(label);
    // Starting beyond the image's edges means any white pixel narrows the bounds; right stays -1
    // when no white pixel is found.
    int left = image.width(), right = -1, top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
    ASSERT_GE(right, 0) << "no white ink";
    // The 71-pixel box runs from 0 to 70, so centred ink has its midpoint near 35.
    EXPECT_NEAR((left + right) / 2.0, 35.0, 2.0);
    EXPECT_LT(top, 6);
    // Both far corners stay magenta, showing the label fills no background.
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixel(70, 22), QColor(Qt::magenta).rgb());
}

TEST(RoundedShape, DrawsPreviewCellsAndTheCounterFrame)
{
    RoundedShape cell(nullptr, Layout::previewCell(1), RoundedShape::Kind::RoundRect, QColor(255, 255, 255), Qt::black);
    EXPECT_EQ(cell.outlineRect(), QRect(0, 0, 25, 25));
    EXPECT_EQ(cell.cornerEllipse(), 6);
    // The fill is changed after construction, so the centre pixel shows the new colour, not the
    // white it was made with.
    cell.setFill(QColor(0x39, 0x9D, 0xB7));
    QImage image = drawn(cell);
    EXPECT_EQ(image.pixel(12, 12), qRgb(0x39, 0x9D, 0xB7));
    EXPECT_EQ(image.pixel(0, 12), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(24, 12), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(12, 24), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::magenta).rgb());  // outside the rounded corner

    RoundedShape frame(nullptr, Layout::CounterFrame, RoundedShape::Kind::RoundSquare, Qt::black,
                       QColor(0xC0, 0xC0, 0xC0));
    // The outline starts at column 1, so column 0 and column 71 stay magenta while columns 1 and
    // 70 carry the grey outline.
    EXPECT_EQ(frame.outlineRect(), QRect(1, 0, 70, 70));
    EXPECT_EQ(frame.cornerEllipse(), 17);
    image = drawn(frame);
    EXPECT_EQ(image.pixel(1, 35), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixel(70, 35), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixel(0, 35), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixel(71, 35), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixel(35, 35), qRgb(0, 0, 0));
    // Row 69 is the outline's last row (0 + 70 - 1).
    EXPECT_EQ(image.pixel(35, 69), qRgb(0xC0, 0xC0, 0xC0));
}

TEST(BevelPanel, RaisedOutsideLoweredInsideInTheSystemColours)
{
    BevelPanel overlay(nullptr, Layout::VictoryOverlay, BevelPanel::Frame::RaisedLowered);
    const QRgb light = overlay.palette().color(QPalette::Light).rgb();
    const QRgb dark = overlay.palette().color(QPalette::Dark).rgb();
    // Were the two palette colours equal, the cases could not tell raised edges from lowered ones.
    ASSERT_NE(light, dark);
    const QImage image = drawn(overlay);
    // The cases treat 264 as the overlay's last column and row: the outer ring there is dark, the
    // ring inside it at 263 light.
    const int r = 264;
    const struct {
        QPoint at;
        QRgb colour;
    } cases[] = {{{0, 0}, light},         {{0, 100}, light},
                 {{100, 0}, light},       {{r, 100}, dark},
                 {{100, r}, dark},        {{r, 0}, dark},
                 {{0, r}, dark},          {{1, 1}, dark},
                 {{1, 100}, dark},        {{100, 1}, dark},
                 {{r - 1, 100}, light},   {{100, r - 1}, light},
                 {{2, 2}, qRgb(0, 0, 0)}, {{132, 132}, qRgb(0, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(image.pixel(c.at), c.colour) << c.at.x() << "," << c.at.y();

    // With no frame, even the corner pixel carries the black fill instead of a bevel edge.
    BevelPanel board(nullptr, Layout::Board, BevelPanel::Frame::None);
    EXPECT_EQ(drawn(board).pixel(0, 0), qRgb(0, 0, 0));
}

}  // namespace
