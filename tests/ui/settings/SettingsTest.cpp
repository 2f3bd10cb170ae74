// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The settings: the file's reading and writing, the M, S and C keys, and the choice kept for the
// next start while the command line's choice lasts one run.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "BoxCatcher.h"
#include "ScratchFolder.h"
#include "settings/SettingsFile.h"
#include "window/GameWindow.h"

namespace {

struct FileCase {
    const char* name;
    std::optional<QByteArray> bytes;  // none: no file
    bool music;
    bool effects;
    bool marks;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsFileRead : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingsFileRead, ReadsWhatItUnderstandsAndKeepsEveryOtherSwitchAsByDefault)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/settings");
    if (GetParam().bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*GetParam().bytes);
    }
    const Settings read = SettingsFile(path).load();
    EXPECT_EQ(read.music, GetParam().music);
    EXPECT_EQ(read.effects, GetParam().effects);
    EXPECT_EQ(read.marks, GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileRead,
    ::testing::Values(FileCase{"Missing", std::nullopt, true, true, false},
                      FileCase{"Empty", QByteArray(), true, true, false},
                      FileCase{"BothOff", QByteArray("music=off\neffects=off\n"), false, false, false},
                      FileCase{"MusicOff", QByteArray("# comment\n music = off \r\n"), false, true, false},
                      FileCase{"EffectsOffNoNewline", QByteArray("effects=off"), true, false, false},
                      FileCase{"MarksOn", QByteArray("music=on\neffects=on\nmarks=on\n"), true, true, true},
                      FileCase{"Garbage", QByteArray("\x00\xFF<xml>\n=\nmusic\n", 16), true, true, false},
                      FileCase{"UnknownValue", QByteArray("music=maybe\neffects=0\nmarks=yes\n"), true, true, false},
                      // A damaged line means the default, whatever a line before it said.
                      FileCase{"DamagedMarksLine", QByteArray("marks=on\nmarks=o\xFFn\n"), true, true, false},
                      FileCase{"TooLarge", QByteArray("marks=on\n") + QByteArray(8192, '#'), true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, SavesWholeIntoAFolderItMakesAndReadsItBack)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const SettingsFile file(QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo/settings"));
    for (const Settings s : {Settings{false, true, true}, Settings{true, false, false}, Settings{true, true, true}}) {
        ASSERT_TRUE(file.save(s));
        EXPECT_EQ(file.load().music, s.music);
        EXPECT_EQ(file.load().effects, s.effects);
        EXPECT_EQ(file.load().marks, s.marks);
    }
    // Nothing beside it: the replacement leaves no temporary file.
    EXPECT_EQ(QDir(QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo"))
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings")});
    // A folder that cannot be made: the save fails, nothing else happens.
    EXPECT_FALSE(SettingsFile(QStringLiteral("/proc/tavlo/settings")).save(Settings{}));
}

TEST(SettingsFile, StandsInTheDesktopsSettingsFolder)
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/tavlo-config-home");
    EXPECT_EQ(SettingsFile::standardPath(), QStringLiteral("/tmp/tavlo-config-home/tavlo/settings"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::standardPath(), QDir::homePath() + QStringLiteral("/.config/tavlo/settings"));
    if (!previous.isEmpty())
        qputenv("XDG_CONFIG_HOME", previous);
}

// Shows the window where it is not yet shown, then presses the keys as the window system
// delivers them.
void press(GameWindow& form, std::initializer_list<Qt::Key> keys)
{
    if (!form.isVisible()) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    for (Qt::Key key : keys)
        QTest::keyClick(form.windowHandle(), key);
}

TEST(Switches, MAndSSwitchTheSoundAndTheChoiceSurvivesARestart)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo/settings");
    {
        GameWindow form(path);
        EXPECT_TRUE(form.settings().music);
        EXPECT_TRUE(form.settings().effects);
        press(form, {Qt::Key_M});
        EXPECT_FALSE(form.settings().music);
        press(form, {Qt::Key_S, Qt::Key_S, Qt::Key_S});
        EXPECT_FALSE(form.settings().effects);
    }
    {
        BoxCatcher boxes;
        GameWindow form(path);
        EXPECT_FALSE(form.settings().music);
        EXPECT_FALSE(form.settings().effects);
        press(form, {Qt::Key_M});
        EXPECT_TRUE(form.settings().music);
        EXPECT_TRUE(boxes.seen().empty());
    }
    EXPECT_TRUE(SettingsFile(path).load().music);
    EXPECT_FALSE(SettingsFile(path).load().effects);

    // The command line turns a sound off for its run only; a key still switches it, and what is
    // kept is what the keys chose.
    {
        GameWindow form(path, RunOptions{false, true, {}});
        EXPECT_FALSE(form.settings().music);
        EXPECT_FALSE(form.settings().effects);
    }
    EXPECT_TRUE(SettingsFile(path).load().music);
    {
        GameWindow form(path, RunOptions{true, false, {}});
        press(form, {Qt::Key_M});  // music off, effects still as the command line said
        EXPECT_FALSE(form.settings().music);
        EXPECT_FALSE(form.settings().effects);
    }
    EXPECT_FALSE(SettingsFile(path).load().music);
    EXPECT_FALSE(SettingsFile(path).load().effects);
}

// C turns the marks on or off and the choice is kept; --marks and --no-marks last one run.
TEST(Switches, CSwitchesTheMarksAndTheChoiceSurvivesARestart)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo/settings");
    {
        GameWindow form(path);
        EXPECT_FALSE(form.settings().marks);
        press(form, {Qt::Key_C});
        EXPECT_TRUE(form.settings().marks);
    }
    EXPECT_TRUE(SettingsFile(path).load().marks);
    {
        GameWindow form(path);
        EXPECT_TRUE(form.settings().marks);
    }
    {
        GameWindow form(path, RunOptions{true, true, false});
        EXPECT_FALSE(form.settings().marks);
    }
    EXPECT_TRUE(SettingsFile(path).load().marks);
    {
        GameWindow form(path, RunOptions{true, true, true});
        press(form, {Qt::Key_C});
        EXPECT_FALSE(form.settings().marks);
    }
    EXPECT_FALSE(SettingsFile(path).load().marks);
    GameWindow form(path);
    EXPECT_FALSE(form.settings().marks);
}

TEST(Switches, ADamagedSettingsFileMeansTheSoundOnTheMarksOffAndNoBox)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/settings");
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
    BoxCatcher boxes;
    GameWindow form(path);
    EXPECT_TRUE(form.settings().music);
    EXPECT_TRUE(form.settings().effects);
    EXPECT_FALSE(form.settings().marks);
    press(form, {Qt::Key_S, Qt::Key_C});  // cannot be kept: the run still switches
    EXPECT_FALSE(form.settings().effects);
    EXPECT_TRUE(form.settings().marks);
    QTest::qWait(20);
    EXPECT_TRUE(boxes.seen().empty());
}

}  // namespace
