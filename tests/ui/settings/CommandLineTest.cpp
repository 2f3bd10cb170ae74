// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The command line: what each word asks for, and the program's answer to it, run without a display.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "settings/CommandLine.h"
#include "access/KeyTable.h"
#include "ScoreFile.h"
#include "LocaleEnvironment.h"
#include "ScratchFolder.h"
#include "translations/Translate.h"

namespace {

using Action = CommandLine::Action;

// One command line and what it must yield. noMusic and noSound are the inverse of run().music and
// run().effects. The last field stays empty unless --marks or --no-marks is given.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    bool noMusic;
    bool noSound;
    const char* textStart;           // what the printed text begins with
    std::optional<bool> marks = {};  // none: as the settings file says
};

// Google Test finds this overload through the argument's namespace and uses it to name a failing
// parameter by its case name, not by a byte dump.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineCase : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCase, ReadsWhatEachWordAsksFor)
{
    const LineCase& c = GetParam();
    const CommandLine line = CommandLine::parse(c.arguments);
    EXPECT_EQ(line.action(), c.action);
    EXPECT_EQ(line.run().music, !c.noMusic);
    EXPECT_EQ(line.run().effects, !c.noSound);
    EXPECT_EQ(line.run().marks, c.marks);
    // rfind(prefix, 0) returns 0 only when the text starts with the prefix. An empty prefix
    // matches any text, so for the play cases the emptiness check below does the real work.
    EXPECT_EQ(line.text().rfind(c.textStart, 0), 0u) << line.text();
    // Only a rejected line ends with 2. Help and version succeed with 0, like play.
    EXPECT_EQ(line.exitCode(), c.action == Action::Reject ? 2 : 0);
    // Playing and checking a score file print nothing from the parse; the check answers by its
    // exit code alone, as the later child-process test shows.
    if (c.action == Action::Play || c.action == Action::CheckScoreFile) {
        EXPECT_TRUE(line.text().empty());
    } else {
        // Every printed answer (help, version, rejection) ends in a newline, so the program can
        // write it as it stands.
        EXPECT_EQ(line.text().back(), '\n');
    }
    // The first newline is the last character, so a rejection is exactly one line.
    if (c.action == Action::Reject) {  // one line
        EXPECT_EQ(line.text().find('\n'), line.text().size() - 1);
    }
}

// The cases fix the priority: any unknown word rejects, even after --help; --help wins over
// --version and --check-score-file; the last of --marks and --no-marks wins; Qt's own -platform
// and a bare file name are both rejected. The lambda uses each case's name as the test name, so
// names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineCase,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Play, false, false, ""},
        LineCase{"NoMusic", {"--no-music"}, Action::Play, true, false, ""},
        LineCase{"NoSound", {"--no-sound"}, Action::Play, false, true, ""},
        LineCase{"Both", {"--no-sound", "--no-music"}, Action::Play, true, true, ""},
        LineCase{"Marks", {"--marks"}, Action::Play, false, false, "", true},
        LineCase{"NoMarks", {"--no-marks", "--no-music"}, Action::Play, true, false, "", false},
        LineCase{"TheLastMarksWins", {"--no-marks", "--marks", "--no-marks"}, Action::Play, false, false, "", false},
        LineCase{"Help", {"--help"}, Action::Help, false, false, "Usage: tavlo"},
        LineCase{"Version", {"--version"}, Action::Version, false, false, "tavlo "},
        LineCase{"HelpBeforeVersion", {"--help", "--version"}, Action::Help, false, false, "Usage: tavlo"},
        LineCase{"Unknown", {"--bogus"}, Action::Reject, false, false, "tavlo: unknown argument '--bogus'"},
        LineCase{"UnknownAfterHelp", {"--help", "-x"}, Action::Reject, false, false, "tavlo: unknown argument '-x'"},
        LineCase{"QtsOwnOption",
                 {"-platform", "offscreen"},
                 Action::Reject,
                 false,
                 false,
                 "tavlo: unknown argument '-platform'"},
        LineCase{"Empty", {""}, Action::Reject, false, false, "tavlo: unknown argument ''"},
        LineCase{
            "AFileName", {"data/data.iso"}, Action::Reject, false, false, "tavlo: unknown argument 'data/data.iso'"},
        LineCase{"CheckScoreFile", {"--check-score-file", "data/data.iso"}, Action::CheckScoreFile, false, false, ""},
        LineCase{"CheckAfterHelp", {"--help", "--check-score-file", "x"}, Action::Help, false, false, "Usage: tavlo"},
        LineCase{"CheckWithoutAFile",
                 {"--check-score-file"},
                 Action::Reject,
                 false,
                 false,
                 "tavlo: option '--check-score-file' needs a file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TheHelpListsEveryOptionAndTheVersionIsThreeNumbers)
{
    const std::string help = CommandLine::parse({"--help"}).text();
    for (const char* option :
         {"--no-music", "--no-sound", "--marks", "--no-marks", "--check-score-file", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The anchors demand the whole text be one version line, e.g. "tavlo 1.4.0\n" matches while
    // "tavlo 1.4\n" or "tavlo v1.4.0\n" do not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tavlo \\d+\\.\\d+\\.\\d+\n$"))
                    .match(QString::fromStdString(CommandLine::parse({"--version"}).text()))
                    .hasMatch());
}

// exitCode stays -1 when no exit code came within the wait.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The game itself, with no display and no platform chosen unless `display` names one: what it
// prints and how it ends.
ProgramRun runProgram(const std::vector<std::string>& arguments, const std::string& display = {})
{
    const ScratchFolder folder{ScratchFolder::Bare{}};
    std::vector<std::string> environment;
    // The child inherits the test's environment minus every variable that could name a display or
    // Qt platform, so a run from a desktop session behaves like one on a headless machine.
    for (const std::string& entry : ChildProcess::environmentWith({})) {
        // The name is the text before the first '='. An entry without one is kept or dropped by
        // its whole text.
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_SESSION_TYPE")
            environment.push_back(entry);
    }
    // Only DISPLAY is set back, never QT_QPA_PLATFORM, so the program picks its platform itself.
    if (!display.empty())
        environment.push_back("DISPLAY=" + display);
    // TAVLO_PROGRAM comes from the build and becomes argv[0]; the words follow it in order.
    std::vector<std::string> argv{TAVLO_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Standard output and standard error go to separate files in the scratch folder, so each can
    // be compared on its own.
    ChildProcess program({argv, {}, environment, folder.path("out"), {}, folder.path("err")});
    // A child still running after 30 seconds counts as exit code -1 and fails any expected code.
    const int exitCode = program.waitExit(std::chrono::seconds(30)).value_or(-1);
    // A file that cannot be opened reads as empty, so "printed nothing" and "file never made" look
    // the same.
    const auto read = [&](const char* name) {
        QFile file(QString::fromStdString(folder.path(name).string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    return {exitCode, read("out"), read("err")};
}

TEST(CommandLine, TheProgramAnswersWithoutAWindow)
{
    const ProgramRun help = runProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The program's output must equal the in-process parse byte for byte, which holds only if both
    // compose help from the same code.
    EXPECT_EQ(help.out, QByteArray::fromStdString(CommandLine::parse({"--help"}).text()));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = runProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray::fromStdString(CommandLine::parse({"--version"}).text()));

    const ProgramRun unknown = runProgram({"--no-music", "--frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    // The program adds "(try 'tavlo --help')" to the parse's rejection line and sends it to
    // standard error. The earlier --no-music does not save the line.
    EXPECT_EQ(unknown.err, QByteArray("tavlo: unknown argument '--frobnicate' (try 'tavlo --help')\n"));
}

// The launcher's question: whether a round can start from a score file, answered by the exit code
// alone, with nothing printed and no display.
TEST(CommandLine, TheProgramChecksAScoreFileWithoutAWindow)
{
    const ScratchFolder folder;
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
        int exitCode;
    } cases[] = {
        {"a score", "17\r\nmine\r\n", 0},
        {"a hexadecimal score", "$FFFFFFFF", 0},
        {"not a number", "abc\r\n", 1},
        {"empty", "", 1},
        {"beyond the size limit", "7\r\n" + std::string(ScoreFile::SizeLimit - 2, 'x'), 1},
        {"no file", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing first keeps one case's file from leaking into the next; removing an absent file
        // only returns false.
        std::filesystem::remove(folder.scorePath());
        if (c.bytes)
            folder.writeScore(*c.bytes);
        const ProgramRun run = runProgram({"--check-score-file", folder.scorePath()});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// Where the platform would abort (exit code 134, a core dump), one line and exit code 1. The
// display ":4711" has no server: its socket would be /tmp/.X11-unix/X4711.
TEST(CommandLine, WithoutADisplayTheProgramSaysSoInOneLine)
{
    const struct {
        std::string display;
        QByteArray line;
    } cases[] = {
        {"", "tavlo: no display could be opened (DISPLAY is not set)\n"},
        {":4711", "tavlo: no display could be opened (DISPLAY=:4711)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        // --no-music is a playing word, so the program goes on to open a window instead of
        // answering from the command line.
        const ProgramRun run = runProgram({"--no-music"}, c.display);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.line);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

}  // namespace

namespace {

// One table of keys: --help, the window's description and the manual page each list every key
// with what it does, in every language, the pages as the build wrote them.
TEST(KeyTableTest, UsageDescriptionAndManualPageListEveryKey)
{
    const struct {
        const char* lang;
        const char* page;       // beside the English one
        const char* keys;       // the page's heading of the keys
        const char* either;     // in the description: two keys of one action
        const char* targetKey;  // in the description: the T key
    } cases[] = {
        {"C", "tavlo.6", "KEYS", "F2 or Ctrl+N new game;", " T say the target pattern"},
        {"cs_CZ.UTF-8", "cs/tavlo.6", "KLÁVESY", "F2 nebo Ctrl+N nová hra;", " T přečíst cílový vzor"},
        {"de_DE.UTF-8", "de/tavlo.6", "TASTEN", "F2 oder Strg+N neues Spiel;", " T das Zielmuster ansagen"},
    };
    // A floor on the rows keeps the loop below from passing on an empty table.
    ASSERT_GE(keyTable().size(), 10u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // The locale holds for this pass only, so usage, sentence and translate all speak the
        // case's language.
        const LocaleEnvironment locale(c.lang);
        const std::string usage = CommandLine::parse({"--help"}).text();
        const std::string sentence = keySentence();
        const std::filesystem::path pagePath = std::filesystem::path(TAVLO_MANUAL_PAGES) / c.page;
        std::ifstream in(pagePath);
        ASSERT_TRUE(in) << pagePath;
        const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The keys section must be a roff heading line, e.g. ".SH KEYS".
        ASSERT_NE(page.find(".SH " + std::string(c.keys) + "\n"), std::string::npos) << page;
        for (const KeyBinding& key : keyTable()) {
            SCOPED_TRACE(key.keys);
            const std::string keys = translate(key.keys);
            const std::string does = translate(key.does);
            // In --help each key line starts with two spaces and the key names, and the row's
            // description ends that line.
            EXPECT_NE(usage.find("  " + keys + " "), std::string::npos);
            EXPECT_NE(usage.find(does + "\n"), std::string::npos);
            // In the page, each key is a bold line followed directly by its description line.
            EXPECT_NE(page.find(".B " + keys + "\n" + does + "\n"), std::string::npos);
            EXPECT_NE(sentence.find(does), std::string::npos);
        }
        // Two keys of one action are joined in the description, e.g. "F2 or Ctrl+N new game;".
        EXPECT_NE(sentence.find(c.either), std::string::npos) << sentence;
        EXPECT_NE(sentence.find(c.targetKey), std::string::npos) << sentence;
    }
}

// The keyboard's bindings come from the same rows: each press finds its own row, also from the
// keypad, and no press is bound twice.
TEST(KeyTableTest, EveryPressFindsItsOwnRow)
{
    for (const KeyBinding& key : keyTable()) {
        SCOPED_TRACE(key.keys);
        int presses = 0;
        for (QKeyCombination press : key.presses) {
            if (press.key() == Qt::Key_unknown)
                continue;
            ++presses;
            // The address is compared, so the lookup must return the table's own row, not an equal
            // copy.
            EXPECT_EQ(bindingOf(press), &key);
            // The same press with KeypadModifier added must find the same row, so keypad keys work
            // like the main ones.
            EXPECT_EQ(bindingOf(QKeyCombination(press.keyboardModifiers() | Qt::KeypadModifier, press.key())), &key);
        }
        EXPECT_GT(presses, 0);
    }
    // A modifier the row does not list makes a press unbound, as Shift+F2 and Ctrl+M show.
    EXPECT_EQ(bindingOf(Qt::Key_unknown), nullptr);
    EXPECT_EQ(bindingOf(Qt::ShiftModifier | Qt::Key_F2), nullptr);
    EXPECT_EQ(bindingOf(Qt::ControlModifier | Qt::Key_M), nullptr);
}

}  // namespace
