// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The failure box shows the score file's bytes as single-byte plain text, and the hidden list
// keeps them the same way.
#include <QListWidget>
#include <gtest/gtest.h>

#include "BoxCatcher.h"
#include "ScoreFile.h"
#include "ScratchFolder.h"
#include "window/GameWindow.h"

namespace {

struct FirstLineCase {
    const char* name;
    QByteArray firstLine;
    QString shown;  // the first line as the box and the list show it
};

void PrintTo(const FirstLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailureBoxText : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FailureBoxText, ShowsTheFirstLineAsItsBytesNeverAsMarkup)
{
    const FirstLineCase& c = GetParam();
    ScratchFolder folder(ScratchFolder::Working{(c.firstLine + "\r\n60\r\n").toStdString()});
    BoxCatcher boxes;
    GameWindow form;
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, QLatin1Char('\'') + c.shown + QStringLiteral("' is not a valid integer value."));
    EXPECT_EQ(boxes.seen()[0].format, Qt::PlainText);
    auto* scoreList = form.findChild<QListWidget*>();
    ASSERT_NE(scoreList, nullptr);
    ASSERT_EQ(scoreList->count(), 2);
    EXPECT_EQ(scoreList->item(0)->text(), c.shown);
    EXPECT_EQ(scoreList->item(1)->text(), QStringLiteral("60"));
}

// A megabyte of first line: the game's message quotes its start, and the box shows that whole
// message within the screen, the closing "..." and quote included.
TEST(FailureBox, AHugeFirstLineGivesABoxThatFitsTheScreenWithItsWholeText)
{
    ScratchFolder folder(ScratchFolder::Working{std::string(ScoreFile::SizeLimit - 2, 'x') + "\r\n"});
    BoxCatcher boxes;
    GameWindow form;
    ASSERT_EQ(boxes.seen().size(), 1u);
    const SeenBox& box = boxes.seen()[0];
    EXPECT_EQ(box.text, QStringLiteral("'") + QString(ScoreFile::QuotedLineLimit, QLatin1Char('x')) +
                            QStringLiteral("...' is not a valid integer value."));
    EXPECT_TRUE(box.fitsScreen);
    EXPECT_TRUE(box.textWhole);
}

INSTANTIATE_TEST_SUITE_P(
    FirstLines, FailureBoxText,
    ::testing::Values(FirstLineCase{"Picture", "<img src=\"/usr/share/pixmaps/debian-logo.png\">",
                                    QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\">")},
                      FirstLineCase{"Heading", "<h1>big</h1>", QStringLiteral("<h1>big</h1>")},
                      FirstLineCase{"Entity", "&lt;b&gt;", QStringLiteral("&lt;b&gt;")},
                      // Every byte one character: Latin-1, also where the bytes would be valid UTF-8.
                      FirstLineCase{"Latin1", "\xE9t\xE9", QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
                      FirstLineCase{"Utf8Bytes", "\xC3\xA1", QString::fromUtf8("\xC3\x83\xC2\xA1")},
                      FirstLineCase{"HighBytes", "\x80\xFF", QString::fromUtf8("\xC2\x80\xC3\xBF")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
