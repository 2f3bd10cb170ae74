// The sound settings: the file's reading and writing, the M and S keys, and the choice kept for
// the next start while the command line's choice lasts one run.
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
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsFileRead : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingsFileRead, ReadsWhatItUnderstandsAndKeepsEveryOtherSwitchOn)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/settings");
    if (GetParam().bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*GetParam().bytes);
    }
    const SoundSettings read = SettingsFile(path).load();
    EXPECT_EQ(read.music, GetParam().music);
    EXPECT_EQ(read.effects, GetParam().effects);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileRead,
    ::testing::Values(FileCase{"Missing", std::nullopt, true, true}, FileCase{"Empty", QByteArray(), true, true},
                      FileCase{"BothOff", QByteArray("music=off\neffects=off\n"), false, false},
                      FileCase{"MusicOff", QByteArray("# comment\n music = off \r\n"), false, true},
                      FileCase{"EffectsOffNoNewline", QByteArray("effects=off"), true, false},
                      FileCase{"Garbage", QByteArray("\x00\xFF<xml>\n=\nmusic\n", 16), true, true},
                      FileCase{"UnknownValue", QByteArray("music=maybe\neffects=0\n"), true, true},
                      FileCase{"TooLarge", QByteArray("music=off\n") + QByteArray(8192, '#'), true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, SavesWholeIntoAFolderItMakesAndReadsItBack)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const SettingsFile file(QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo/settings"));
    for (const SoundSettings s : {SoundSettings{false, true}, SoundSettings{true, false}, SoundSettings{true, true}}) {
        ASSERT_TRUE(file.save(s));
        EXPECT_EQ(file.load().music, s.music);
        EXPECT_EQ(file.load().effects, s.effects);
    }
    // Nothing beside it: the replacement leaves no temporary file.
    EXPECT_EQ(QDir(QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo"))
                  .entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings")});
    // A folder that cannot be made: the save fails, nothing else happens.
    EXPECT_FALSE(SettingsFile(QStringLiteral("/proc/tavlo/settings")).save(SoundSettings{}));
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

TEST(SoundSwitches, MAndSSwitchTheSoundAndTheChoiceSurvivesARestart)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/config/tavlo/settings");
    {
        GameWindow form(path);
        EXPECT_TRUE(form.heard().music);
        EXPECT_TRUE(form.heard().effects);
        press(form, {Qt::Key_M});
        EXPECT_FALSE(form.heard().music);
        press(form, {Qt::Key_S, Qt::Key_S, Qt::Key_S});
        EXPECT_FALSE(form.heard().effects);
    }
    {
        BoxCatcher boxes;
        GameWindow form(path);
        EXPECT_FALSE(form.heard().music);
        EXPECT_FALSE(form.heard().effects);
        press(form, {Qt::Key_M});
        EXPECT_TRUE(form.heard().music);
        EXPECT_TRUE(boxes.seen().empty());
    }
    EXPECT_TRUE(SettingsFile(path).load().music);
    EXPECT_FALSE(SettingsFile(path).load().effects);

    // The command line turns a sound off for its run only; a key still switches it, and what is
    // kept is what the keys chose.
    {
        GameWindow form(path, SoundSettings{false, true});
        EXPECT_FALSE(form.heard().music);
        EXPECT_FALSE(form.heard().effects);
    }
    EXPECT_TRUE(SettingsFile(path).load().music);
    {
        GameWindow form(path, SoundSettings{true, false});
        press(form, {Qt::Key_M});  // music off, effects still as the command line said
        EXPECT_FALSE(form.heard().music);
        EXPECT_FALSE(form.heard().effects);
    }
    EXPECT_FALSE(SettingsFile(path).load().music);
    EXPECT_FALSE(SettingsFile(path).load().effects);
}

TEST(SoundSwitches, ADamagedSettingsFileMeansBothOnAndNoBox)
{
    ScratchFolder folder{ScratchFolder::Working{}};
    const QString path = QString::fromStdString(folder.root().string()) + QStringLiteral("/settings");
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
    BoxCatcher boxes;
    GameWindow form(path);
    EXPECT_TRUE(form.heard().music);
    EXPECT_TRUE(form.heard().effects);
    press(form, {Qt::Key_S});  // cannot be kept: the run still switches
    EXPECT_FALSE(form.heard().effects);
    QTest::qWait(20);
    EXPECT_TRUE(boxes.seen().empty());
}

}  // namespace
