// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The score file: line splitting, integer conversion, reading, and the all-or-nothing save.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "FailureOf.h"
#include "ForkedRun.h"
#include "ScoreFile.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// This is the whole message that toInteger fails with, so the tests compare full messages.
std::string notAnInteger(const std::string& line)
{
    return "'" + line + "' is not a valid integer value";
}

}  // namespace

// The cases show that CR, LF and CR LF each end a line. A break at the very end adds no empty
// line, and the first NUL ends the content. A byte-order mark and other bytes stay in the line as
// they are.
TEST(ScoreFile, SplitsLinesAtCrLfAndCrLfEndingAtNul)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // For example, "a\r\r\nb": the CR ends "a", the CR LF ends an empty line, and "b" is the last
    // line.
    const Case cases[] = {
        {"", {}},
        {"0", {"0"}},
        {"42\r\n", {"42"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\0abc"s, {}},  // a NUL first: no line at all
        {"12\0\r\nxyz"s, {"12"}},
        {"x\n\0\n"s, {"x"}},
        {"\xEF\xBB\xBF"
         "7\n",
         {"\xEF\xBB\xBF"
          "7"}},
        {" a\tb \n\xff\x80", {" a\tb ", "\xff\x80"}},
    };
    // The bytes are printed through Googletest so that a failing case shows its NUL and high
    // bytes.
    for (const Case& c : cases)
        EXPECT_EQ(ScoreFile::splitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

// Decimal lines may have leading spaces and a sign. Hexadecimal lines take a $, x, X, 0x or 0X
// prefix and up to 32 significant bits, read as a signed value: $FFFFFFFF is -1 and $80000000 is
// INT_MIN. Leading zeros beyond eight digits are allowed, as 0x0000000000ff gives 255.
TEST(ScoreFile, ConvertsDecimalAndHexadecimalLines)
{
    const std::pair<std::string, std::int32_t> valid[] = {
        {"0", 0},
        {"  42", 42},
        {"+17", 17},
        {"-5", -5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"+2147483647", INT_MAX},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"  $a", 10},
        {"$FFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"0x0000000000ff", 255},
    };
    for (const auto& [line, value] : valid)
        EXPECT_EQ(ScoreFile::toInteger(line), value) << '"' << line << '"';

    // A line is rejected for trailing spaces, a leading tab, a decimal outside the 32-bit range, a
    // sign before a hexadecimal prefix, or more than 32 hexadecimal bits ($100000000). It is also
    // rejected when the only thing wrong is a byte-order mark in front.
    const std::string invalid[] = {
        "",
        " ",
        "42 ",
        "\t42",
        "abc",
        "2147483648",
        "-2147483649",
        "99999999999999999999999",
        "+",
        "-",
        "$",
        "x",
        "0x",
        "-$1F",
        "+0x1F",
        "$-1",
        "$100000000",
        "1e3",
        "0x1G",
        "12a",
        "- 5",
        "0b1",
        "\xEF\xBB\xBF"
        "7",
        "4\xff",
    };
    // Each invalid line is quoted back in the failure message as it stands.
    for (const std::string& line : invalid)
        EXPECT_EQ(failureOf([&] { ScoreFile::toInteger(line); }), notAnInteger(line)) << '"' << line << '"';
}

// A missing file, a folder in its place and an unreadable file all give the same message.
TEST(ScoreFile, ReadsTheLinesOrSaysItCannotOpenTheFile)
{
    ScratchFolder folder;
    const ScoreFile scoreFile{folder.scorePath()};
    const std::string cannotOpen = "Cannot open file " + folder.scorePath();
    EXPECT_EQ(failureOf([&] { scoreFile.read(); }), cannotOpen) << "missing";

    fs::create_directory(folder.scorePath());
    EXPECT_EQ(failureOf([&] { scoreFile.read(); }), cannotOpen) << "a folder";
    fs::remove(folder.scorePath());

    // The NUL ends the content, so "gone" is never read, and "\n\r" gives the empty third line.
    folder.writeScore("  31\nsecond\n\rfourth\0gone"s);
    EXPECT_EQ(scoreFile.read().lines, (std::vector<std::string>{"  31", "second", "", "fourth"}));

    // The read runs as an ordinary user in a child process, because a privileged user could read
    // the file despite its mode.
    fs::permissions(folder.scorePath(), fs::perms::none);
    EXPECT_EQ(runInChild(asOrdinaryUser(),
                         [&] {
                             scoreFile.read();
                             return std::string("read");
                         }),
              cannotOpen)
        << "no read permission";
}

TEST(ScoreFile, SavesEveryLineWithCrLfReplacingTheWholeFile)
{
    ScratchFolder folder;
    const ScoreFile scoreFile{folder.scorePath()};
    // Line 1 is no score, so the save writes its own lines as they are.
    folder.writeScore(std::string(500, 'z'));
    // Mode 0640 is set here and checked after the save, so a replaced file must take over the
    // former file's permissions.
    fs::permissions(folder.scorePath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    scoreFile.saveBest({"12", "", "free text \xff", "last"});
    EXPECT_EQ(folder.readScore(), "12\r\n\r\nfree text \xff\r\nlast\r\n");
    EXPECT_EQ(fs::status(folder.scorePath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "the file keeps its permissions";
    // The data folder holds only the score file, so a save must not leave a second entry there.
    EXPECT_EQ(folder.dataEntries(), 1) << "no temporary file is left";

    fs::remove(folder.scorePath());
    scoreFile.saveBest({"7"});
    EXPECT_EQ(folder.readScore(), "7\r\n") << "a missing file is created";
}

// Each case makes the save fail in its own way. The former bytes must remain exactly, with no
// extra entry in the folder.
TEST(ScoreFile, AFailedSaveLeavesTheFormerContentAndNoTemporaryFile)
{
    // A better score, saved with the file's own long second line.
    const std::string former = "25\r\n" + std::string(4000, 'k') + "\r\n";
    const auto save = [](const ScratchFolder& folder) {
        ScoreFile(folder.scorePath()).saveBest({"3"});
        return std::string("saved");
    };
    struct Case {
        const char* what;
        std::function<void(const ScratchFolder&)> prepare;
        ChildLimits limits;
        // folder.withPath substitutes the score file's path for %s.
        std::string message;  // %s: the score file's path
    };
    const Case cases[] = {
        {"read-only file",
         [](const ScratchFolder& f) {
             fs::permissions(f.scorePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         asOrdinaryUser(), "Cannot create file %s"},
        {"read-only folder and file",
         [](const ScratchFolder& f) {
             fs::permissions(f.scorePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             // The folder is set to 0505 and the file is read-only, so neither a new file beside
             // it nor a rewrite in place is possible.
             fs::permissions(f.dataFolder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                                 fs::perms::others_exec);
         },
         asOrdinaryUser(), "Cannot create file %s"},
        {"write cut short", [](const ScratchFolder&) {}, withFileSizeLimit(100), "Stream write error"},
        {"no byte written", [](const ScratchFolder&) {}, withFileSizeLimit(0), "Stream write error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        folder.writeScore(former);
        // Every case starts from mode 0777, so the prepare step alone decides the restrictions.
        fs::permissions(folder.scorePath(), fs::perms::all);
        c.prepare(folder);
        EXPECT_EQ(runInChild(c.limits, [&] { return save(folder); }), folder.withPath(c.message));
        EXPECT_EQ(folder.readScore(), former);
        EXPECT_EQ(folder.dataEntries(), 1);
    }
    // An ordinary user with a roomy 1000000-byte limit saves fine, which shows that the failures
    // above come from each case's own setting.
    ChildLimits both = asOrdinaryUser();
    both.fileSizeLimit = 1000000;
    EXPECT_EQ(runInChild(both,
                         [&] {
                             ScratchFolder folder;
                             folder.writeScore(former);
                             return save(folder);
                         }),
              "saved")
        << "the same limits leave an ordinary save working";
}

// The bare scratch folder has no data folder, and the save must not create one. With a folder
// where the file should be, the folder is left standing as the only entry.
TEST(ScoreFile, SaveSaysItCannotCreateTheFileWithoutItsFolderOrOverAFolder)
{
    {
        ScratchFolder folder{ScratchFolder::Bare{}};
        EXPECT_EQ(failureOf([&] { ScoreFile(folder.scorePath()).saveBest({"1"}); }),
                  "Cannot create file " + folder.scorePath());
        EXPECT_FALSE(fs::exists(folder.dataFolder()));
    }
    ScratchFolder folder;
    fs::create_directory(folder.scorePath());
    EXPECT_EQ(failureOf([&] { ScoreFile(folder.scorePath()).saveBest({"1"}); }),
              "Cannot create file " + folder.scorePath());
    EXPECT_TRUE(fs::is_directory(folder.scorePath()));
    EXPECT_EQ(folder.dataEntries(), 1);
}

// Mode 0505 on the folder stops a new file from being made, while the file itself is writable. The
// save rewrites the file in place, keeping its inode and its own second line "shared" over the
// given "mine".
TEST(ScoreFile, AFolderThatTakesNoNewFileHasAWritableFileRewrittenInPlace)
{
    ScratchFolder folder;
    folder.writeScore("25\r\nshared\r\n");
    fs::permissions(folder.scorePath(), fs::perms::all);
    fs::permissions(folder.dataFolder(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    struct stat before {};
    ASSERT_EQ(::stat(folder.scorePath().c_str(), &before), 0);
    EXPECT_EQ(runInChild(asOrdinaryUser(),
                         [&] {
                             const ScoreFile::Saved saved = ScoreFile(folder.scorePath()).saveBest({"7", "mine"});
                             return saved.written ? std::string("written") : std::string("kept");
                         }),
              "written");
    EXPECT_EQ(folder.readScore(), "7\r\nshared\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(folder.scorePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, rewritten";
    EXPECT_EQ(folder.dataEntries(), 1);
}

TEST(ScoreFile, SaveBestWritesOnlyOverAWorseRecordKeepingTheFilesOwnLaterLines)
{
    const std::vector<std::string> lines = {"50", "mine"};
    struct Case {
        const char* what;
        std::optional<std::string> file;  // none: missing
        bool written;
        std::vector<std::string> after;  // the file's lines and the ones returned
    };
    const Case cases[] = {
        {"worse record", "100\r\ntheirs\n\nlast", true, {"50", "theirs", "", "last"}},
        {"worse record in hexadecimal", "  $64", true, {"50"}},
        {"better record", "19\r\ntheirs\r\n", false, {"19", "theirs"}},
        {"equal record", "50\ntheirs", false, {"50", "theirs"}},
        {"a record of 0", "0", false, {"0"}},
        {"missing file", std::nullopt, true, lines},
        {"empty file", "", true, lines},
        {"NUL first",
         std::string("\0"
                     "12",
                     3),
         true, lines},
        {"invalid line 1", "abc\r\ntheirs\r\n", true, lines},
        {"beyond the size limit", std::string(ScoreFile::SizeLimit, '1') + "\r\n", true, lines},
    };
    // Written cases are compared with joinLines of the expected lines, and kept cases with the
    // exact former bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (c.file)
            folder.writeScore(*c.file);
        const ScoreFile::Saved saved = ScoreFile(folder.scorePath()).saveBest(lines);
        EXPECT_EQ(saved.written, c.written);
        EXPECT_EQ(saved.lines, c.after);
        if (c.written)
            EXPECT_EQ(folder.readScore(), ScoreFile::joinLines(c.after));
        else
            EXPECT_EQ(folder.readScore(), *c.file) << "untouched, byte for byte";
        EXPECT_EQ(folder.dataEntries(), 1);
    }
}

namespace {

// A descriptor closed when the scope is left, unless closed (and set to -1) before.
struct ClosedOnExit {
    // fd is held by reference, so setting it to -1 after an early close stops the destructor from
    // closing it a second time.
    int& fd;
    ~ClosedOnExit()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Whether every writer of the pipe's read end `fd` has closed its end.
bool writersClosed(int fd)
{
    // A zero timeout makes this a check without waiting. POLLHUP is set only once no process holds
    // the write end open.
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLHUP) != 0;
}

}  // namespace

// Two copies of the game, run by an ordinary player, saving their records at once, over and over,
// each a little better than its last: the file only ever gets better, every read finds a whole
// file, and the best of all is what stays. The copies go on saving until the reader here has seen
// the record get better several times, so the reads run while they save however busy the machine
// is. Also in a folder that can be written but not listed, which cannot be opened to be locked.
TEST(ScoreFile, TwoProcessesRacingSavesNeverLoseTheBetterScoreNorLeaveAPartialFile)
{
    // Modes 0777 and 0333 are used; in 0333 the folder can be written and entered but not listed.
    for (const fs::perms folderMode :
         {fs::perms::all, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                              fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec}) {
        SCOPED_TRACE(folderMode == fs::perms::all ? "folder 0777" : "folder 0333");
        ScratchFolder folder;
        folder.writeScore("100000\r\nstart\r\n");
        fs::permissions(folder.scorePath(), fs::perms::all);
        fs::permissions(folder.dataFolder(), folderMode);
        // Each copy saves at least 150 times, and then goes on until the reader closes `going`.
        constexpr int Saves = 150;        // by each copy at least
        constexpr int Improvements = 10;  // seen here before the copies may stop
        // The reader closes `going` to let the copies stop; each sends its last record on `lasts`.
        int going[2], lasts[2];
        ASSERT_EQ(pipe(going), 0);
        ASSERT_EQ(pipe(lasts), 0);
        // Each copy first closes its inherited write end of `going`; otherwise it would be a
        // writer itself and writersClosed could never turn true. A return of 2 means it could not
        // drop to an ordinary user, and 1 means a save or the final write failed.
        const auto saver = [&folder, &going, &lasts](int first, const std::string& name) {
            return [&folder, &going, &lasts, first, name] {
                close(going[1]);
                if (!becomeOrdinaryUser())
                    return 2;
                try {
                    const ScoreFile file(folder.scorePath());
                    int saves = 0;
                    // Copy A saves 99999, 99997, and so on; copy B saves 99998, 99996, and so on.
                    // One uses odd records and the other even, so the two never save the same
                    // record.
                    while (saves < Saves || !writersClosed(going[0]))
                        file.saveBest({std::to_string(first - 2 * saves++), name});
                    // This is the record of the final save; for example, copy A stopping after 150
                    // saves last sent 99999 - 2 × 149 = 99701.
                    const std::int32_t last = first - 2 * (saves - 1);
                    return write(lasts[1], &last, sizeof last) == sizeof last ? 0 : 1;
                } catch (const std::exception&) {
                    return 1;
                }
            };
        };
        ChildProcess a(saver(99999, "copy A"));
        ChildProcess b(saver(99998, "copy B"));
        // After these closes only the copies hold the write end of `lasts`, so the reader's single
        // read later gets exactly their two records.
        close(going[0]);
        close(lasts[1]);
        // If an ASSERT returns early, this closes `going`, so the copies stop instead of saving on
        // without end.
        const ClosedOnExit stop{going[1]};  // so the copies never save on after a failed check
        const ClosedOnExit answers{lasts[0]};

        const ScoreFile file(folder.scorePath());
        std::int32_t last = 100000;
        int reads = 0, improvements = 0;
        bool endedA = false, endedB = false;
        // Ended is checked before each read, so the last read happens after both copies have
        // stopped.
        while (!endedA || !endedB) {
            endedA = endedA || !a.running();
            endedB = endedB || !b.running();
            const std::vector<std::string> lines = file.read().lines;
            // Two lines every time means no read ever found an empty or half-written file.
            ASSERT_EQ(lines.size(), 2u) << "read " << reads;
            const std::int32_t record = ScoreFile::toInteger(lines[0]);
            ASSERT_LE(record, last) << "the record got worse at read " << reads;
            ASSERT_TRUE(lines[1] == "start" || lines[1] == "copy A" || lines[1] == "copy B") << lines[1];
            // A read counts as an improvement only when its record is lower than the previous
            // read's.
            improvements += record < last;
            // `going` is closed once, and set to -1 so the ClosedOnExit guard does not close it
            // again.
            if (improvements == Improvements && going[1] >= 0) {
                close(going[1]);
                going[1] = -1;
            }
            last = record;
            ++reads;
        }
        // Both copies have already ended, so the wait needs no time.
        EXPECT_EQ(a.waitExit(std::chrono::seconds(0)), 0);
        EXPECT_EQ(b.waitExit(std::chrono::seconds(0)), 0);
        EXPECT_GE(improvements, Improvements) << "the reads ran while the copies saved";
        std::int32_t sent[2] = {0, 0};
        // The two records can arrive in either order, so the best is taken as the smaller one.
        ASSERT_EQ(read(lasts[0], sent, sizeof sent), ssize_t(sizeof sent));
        // A written save keeps the file's own later lines, so "start" is still the second line
        // after all the saves.
        EXPECT_EQ(folder.readScore(), std::to_string(std::min(sent[0], sent[1])) + "\r\nstart\r\n")
            << "the best of all, with the file's own later line";
        EXPECT_EQ(folder.dataEntries(), 1);
    }
}

namespace {

// Runs a save by an ordinary player in a child that is stopped at each entry to and exit from a
// system call, and killed at stop number `killAt`. Whether the save ran to its end before that.
bool saveKilledAtStop(const ScratchFolder& folder, const std::vector<std::string>& lines, int killAt)
{
    // The child drops to an ordinary user, asks to be traced and stops itself, so the tracer can
    // set its options before the save's first system call.
    ChildProcess saver([&] {
        if (!becomeOrdinaryUser() || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            return 2;
        raise(SIGSTOP);
        try {
            ScoreFile(folder.scorePath()).saveBest(lines);
        } catch (const std::exception&) {
            return 1;
        }
        return 0;
    });
    const pid_t child = saver.pid();  // waited for here, stop by stop, as its tracer
    int status = 0;
    waitpid(child, &status, 0);
    // TRACESYSGOOD marks system-call stops as SIGTRAP|0x80, setting them apart from real signals.
    // EXITKILL kills the child if the tracer ends first.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int stops = 0;
    int signal = 0;
    for (;;) {
        // The child resumes until the next system-call entry or exit, and any signal from an
        // earlier signal stop is passed on.
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        // If the child ends before stop `killAt`, the whole save ran, and its exit status must be
        // 0.
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save itself failed";
            return true;
        }
        // Signal stops are not counted; their signal is delivered on the next resume.
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        // Stops 1 and 2 are the entry to and exit from the first system call, and so on.
        if (signal == 0 && ++stops == killAt) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
    }
}

}  // namespace

// Killed after any of the save's system calls, the file holds its former lines or the new ones,
// never an empty or a mixed file, and the next save leaves no temporary file behind. A folder that
// takes new files gets the new file beside the old and renamed over it; a folder that takes no new
// file has the file rewritten in place.
TEST(ScoreFile, ASaveKilledAtAnyPointLeavesTheFormerFileOrTheNewOne)
{
    // "in place, longer" starts from "abc", an invalid record, so the given lines are written
    // whole and the file grows.
    struct Case {
        const char* what;
        bool folderTakesNewFiles;
        std::string before;
        std::vector<std::string> saved;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"renamed over", true, "100000\r\n", {"99999"}, {"99999"}},
        {"in place, shorter", false, "100\r\nshared line\r\n", {"7", "mine"}, {"7", "shared line"}},
        {"in place, as long", false, "25\r\nshared\r\n", {"19", "mine"}, {"19", "shared"}},
        {"in place, longer", false, "abc\n", {"7", "mine"}, {"7", "mine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = ScoreFile::splitLines(c.before);
        int killAt = 1;
        // killAt rises by one per run, each run on a fresh folder, until a run finishes without
        // being killed.
        for (bool finished = false; !finished; ++killAt) {
            ScratchFolder folder;
            folder.writeScore(c.before);
            fs::permissions(folder.scorePath(), fs::perms::all);
            if (!c.folderTakesNewFiles)
                fs::permissions(folder.dataFolder(), fs::perms::owner_read | fs::perms::owner_exec |
                                                         fs::perms::others_read | fs::perms::others_exec);
            finished = saveKilledAtStop(folder, c.saved, killAt);
            // After a kill, the file must read as the former lines or the new ones, never empty or
            // mixed.
            const std::vector<std::string> lines = ScoreFile(folder.scorePath()).read().lines;
            if (finished)
                EXPECT_EQ(lines, c.after) << "the save ran to its end";
            else
                ASSERT_TRUE(lines == before || lines == c.after)
                    << "killed at stop " << killAt << ": " << folder.readScore().size() << " bytes";
            // 1 is lower than every record here, so this save must write, and in writing it must
            // clear any temporary file the killed save left behind.
            ASSERT_TRUE(ScoreFile(folder.scorePath()).saveBest({"1"}).written) << "after stop " << killAt;
            ASSERT_EQ(folder.dataEntries(), 1) << "a temporary file left after stop " << killAt;
            // 1000 stops is a bound that ends the loop if a save never finishes.
            ASSERT_LT(killAt, 1000) << "the save never ended";
        }
        // More than 20 stops shows that the kills reached many points of the save.
        EXPECT_GT(killAt, 20) << "a save makes many system calls";
    }
}

// The file is read only up to SizeLimit bytes. `whole` is false when the file is larger, and the
// lines within the limit are still returned.
TEST(ScoreFile, AFileBeyondTheSizeLimitIsNotReadButGivesTheLinesWithinIt)
{
    ScratchFolder folder;
    struct Case {
        const char* what;
        std::string start;  // the first bytes; zeros follow up to `size`
        std::uint64_t size;
        bool whole;
        std::vector<std::string> lines;
    };
    std::string manyLines;
    // The loop stops at the first length beyond SizeLimit. The expected SizeLimit / 4 lines show
    // that a "100" group that the limit cuts is left out.
    for (std::size_t i = 0; manyLines.size() <= ScoreFile::SizeLimit; ++i)
        manyLines += "100\r";
    const Case cases[] = {
        {"at the limit",
         std::string(ScoreFile::SizeLimit - 2, '7') + "\r\n",
         ScoreFile::SizeLimit,
         true,
         {std::string(ScoreFile::SizeLimit - 2, '7')}},
        {"one byte beyond",
         std::string(ScoreFile::SizeLimit - 2, '7') + "\r\n",
         ScoreFile::SizeLimit + 1,
         false,
         {std::string(ScoreFile::SizeLimit - 2, '7')}},
        {"many lines, one cut by the limit", manyLines, manyLines.size(), false,
         std::vector<std::string>(ScoreFile::SizeLimit / 4, "100")},
        {"a gigabyte", "100\r\nrest", std::uint64_t{1} << 30, false, {"100", "rest"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeScore(c.start);
        // resize_file pads with zero bytes up to the size, so even the gigabyte case is cheap to
        // create.
        fs::resize_file(folder.scorePath(), c.size);
        const auto began = std::chrono::steady_clock::now();
        const ScoreFile::Contents contents = ScoreFile(folder.scorePath()).read();
        // Far beyond the few milliseconds a read takes; reading a gigabyte would take longer.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        EXPECT_EQ(contents.whole, c.whole);
        EXPECT_EQ(contents.lines, c.lines);
    }
}

// A rejected line is quoted up to QuotedLineLimit characters, with "..." added only when something
// was cut.
TEST(ScoreFile, ALongInvalidFirstLineIsQuotedShortenedWithAnEllipsis)
{
    const std::size_t limit = ScoreFile::QuotedLineLimit;
    const std::pair<std::string, std::string> cases[] = {
        {std::string(limit, 'x'), std::string(limit, 'x')},
        {std::string(limit + 1, 'x'), std::string(limit, 'x') + "..."},
        {"12" + std::string(10000000, ' '), "12" + std::string(limit - 2, ' ') + "..."},
    };
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    for (const auto& c : cases) {
        const std::string& line = c.first;
        const std::string& quoted = c.second;
        const auto began = std::chrono::steady_clock::now();
        // The ten-million-character line must still fail quickly, so the quoting cannot copy the
        // whole line.
        EXPECT_EQ(failureOf([&] { ScoreFile::toInteger(line); }), notAnInteger(quoted)) << line.size() << " characters";
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5))
            << "generous; it takes milliseconds";
    }
}

// The link is followed for both reading and saving, it remains a link afterwards, and no temporary
// file is left beside the real file.
TEST(ScoreFile, ASymbolicLinkIsReadAndSavedThroughAndStaysALink)
{
    ScratchFolder folder;
    fs::create_directory(folder.root() / "shared");
    const fs::path real = folder.root() / "shared" / "scores.txt";
    struct Case {
        const char* what;
        std::function<void()> link;
    };
    const Case cases[] = {
        {"relative link", [&] { fs::create_symlink("../shared/scores.txt", folder.scorePath()); }},
        {"absolute link", [&] { fs::create_symlink(real, folder.scorePath()); }},
        {"a link to a link",
         [&] {
             fs::create_symlink(real, folder.dataFolder() / "middle");
             fs::create_symlink("middle", folder.scorePath());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's link and "middle" are removed first; removing an entry that is not
        // there raises no error.
        fs::remove(folder.scorePath());
        fs::remove(folder.dataFolder() / "middle");
        std::ofstream(real, std::ios::binary | std::ios::trunc) << "100\r\ntheirs\r\n";
        c.link();
        const ScoreFile file(folder.scorePath());
        EXPECT_EQ(file.read().lines, (std::vector<std::string>{"100", "theirs"}));
        EXPECT_TRUE(file.saveBest({"42", "mine"}).written);
        EXPECT_TRUE(fs::is_symlink(folder.scorePath()));
        EXPECT_EQ(folder.readScore(), "42\r\ntheirs\r\n") << "read through the link";
        std::ifstream in(real, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "42\r\ntheirs\r\n");
        // The shared folder must hold only scores.txt after the save.
        EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1)
            << "no temporary file beside the file";
    }
}
