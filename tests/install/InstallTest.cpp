// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The installation, from the Debian package or `cmake --install` into a staging folder: exactly the
// expected files, the desktop entry and the AppStream metadata validate, and the installed
// launcher, started from `/` by an unprivileged player under Xvfb, shows the window and keeps that
// player's best score.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <set>
#include <stdlib.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ChildProcess.h"
#include "LocaleEnvironment.h"
#include "Poll.h"
#include "Round.h"
#include "RunFolder.h"
#include "ScoreFile.h"
#include "ScratchFolder.h"
#include "XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto Patience = 60s;

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a program to its end; its exit code, with its output in `output`.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& environment, const fs::path& output)
{
    fs::remove(output);  // the output file is appended to
    ChildProcess child({argv, "/", environment, output, {}});
    return child.waitExit(Patience).value_or(-1);
}

// The installed files, for the whole suite: the root that TAVLO_INSTALLED_ROOT names (the Debian
// package unpacked, as CI's packaging run gives it), or else `cmake --install` of this build into
// a staging folder with /usr as its prefix.
class InstallTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Open to all: an unprivileged player must reach the installed files, as under /usr.
        work_ = new ScratchFolder(ScratchFolder::Bare{});
        if (const char* given = getenv("TAVLO_INSTALLED_ROOT"); given != nullptr && *given != '\0') {
            root_ = new fs::path(given);
            installed_ = fs::is_regular_file(*root_ / "usr/games/tavlo");
            return;
        }
        root_ = new fs::path(work_->path("root"));
        installed_ = run({CMAKE_COMMAND, "--install", TAVLO_BUILD_DIR, "--prefix", "/usr"},
                         ChildProcess::environmentWith({"DESTDIR=" + root_->string()}), scratchFile("install")) == 0;
    }

    static void TearDownTestSuite()
    {
        delete work_;
        delete root_;
    }

    void SetUp() override
    {
        ASSERT_TRUE(installed_) << "no installation in " << *root_ << ": " << readFile(scratchFile("install"));
    }

    static fs::path installed(const std::string& path) { return *root_ / "usr" / path; }

    // A file for a command's output, beside the installed files, never among them.
    static fs::path scratchFile(const std::string& name) { return work_->path(name + ".txt"); }

    static inline ScratchFolder* work_ = nullptr;
    static inline fs::path* root_ = nullptr;
    static inline bool installed_ = false;
};

// A player's home: a fresh folder owned by the player. Run as root, the player is `nobody`.
class Player {
public:
    Player() : home_({})
    {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody == nullptr)
                throw std::runtime_error("no user nobody");
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            for (const auto& entry : fs::recursive_directory_iterator(home_.root()))
                chownOrThrow(entry.path());
            chownOrThrow(home_.root());
        }
    }

    const fs::path& home() const { return home_.root(); }
    fs::path runFolder() const { return home_.root() / ".local/share/tavlo"; }

    // The command, run as the player.
    std::vector<std::string> as(std::vector<std::string> argv) const
    {
        if (geteuid() != 0)
            return argv;
        std::vector<std::string> dropped{"setpriv", "--reuid=" + std::to_string(uid_),
                                         "--regid=" + std::to_string(gid_), "--clear-groups", "--"};
        dropped.insert(dropped.end(), argv.begin(), argv.end());
        return dropped;
    }

    // The player's session on that display; XDG_DATA_HOME left to its default.
    std::vector<std::string> environment(const std::string& display, const std::vector<std::string>& changes = {}) const
    {
        std::vector<std::string> env = home_.environment(display);
        std::vector<std::string> all{"HOME=" + home().string(), "XDG_DATA_HOME="};
        all.insert(all.end(), changes.begin(), changes.end());
        for (const std::string& change : all) {
            const std::string name = change.substr(0, change.find('=') + 1);
            std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
            env.push_back(change);
        }
        return env;
    }

private:
    void chownOrThrow(const fs::path& path) const
    {
        if (lchown(path.c_str(), uid_, gid_) != 0)
            throw std::runtime_error("cannot hand " + path.string() + " to the player");
    }

    RunFolder home_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

TEST_F(InstallTest, PutsExactlyTheExpectedFilesInPlace)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(*root_))
        if (!entry.is_directory())
            found.insert(fs::relative(entry.path(), *root_).string());
    const std::set<std::string> expected{
        "usr/games/tavlo",
        "usr/lib/games/tavlo/tavlo",
        "usr/share/applications/org.tavlo.Tavlo.desktop",
        "usr/share/doc/tavlo/changelog.gz",
        "usr/share/doc/tavlo/copyright",
        "usr/share/games/tavlo/data/data.iso",
        "usr/share/games/tavlo/data/tavl.ogg",
        "usr/share/icons/hicolor/128x128/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/128x128@2/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/16x16@2/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/24x24@2/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/32x32@2/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/64x64@2/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/16x16/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/24x24/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/256x256/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/32x32/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/48x48/apps/org.tavlo.Tavlo.png",
        "usr/share/icons/hicolor/64x64/apps/org.tavlo.Tavlo.png",
        "usr/share/locale/cs/LC_MESSAGES/tavlo.mo",
        "usr/share/locale/de/LC_MESSAGES/tavlo.mo",
        "usr/share/man/cs/man6/tavlo.6.gz",
        "usr/share/man/de/man6/tavlo.6.gz",
        "usr/share/man/man6/tavlo.6.gz",
        "usr/share/metainfo/org.tavlo.Tavlo.metainfo.xml",
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(readFile(installed("share/games/tavlo/data/data.iso")),
              readFile(fs::path(TAVLO_ASSETS) / "data/data.iso"));
    for (const char* program : {"games/tavlo", "lib/games/tavlo/tavlo"})
        EXPECT_EQ(access(installed(program).c_str(), X_OK), 0) << program;
}

// Library look-ups, dlopen's included, search only the system's folders, never the program's own.
TEST_F(InstallTest, InstalledProgramCarriesNoLibrarySearchPath)
{
    const fs::path output = scratchFile("dynamic");
    ASSERT_EQ(run({"readelf", "--dynamic", installed("lib/games/tavlo/tavlo").string()},
                  ChildProcess::environmentWith({"LC_ALL=C"}), output),
              0);
    const std::string dynamic = readFile(output);
    fs::remove(output);
    EXPECT_NE(dynamic.find("(NEEDED)"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("(RPATH)"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("(RUNPATH)"), std::string::npos) << dynamic;
}

TEST_F(InstallTest, DesktopEntryAndMetadataValidate)
{
    const fs::path output = scratchFile("validate");
    const std::vector<std::vector<std::string>> checks{
        {"desktop-file-validate", installed("share/applications/org.tavlo.Tavlo.desktop").string()},
        {"appstreamcli", "validate", "--no-net", installed("share/metainfo/org.tavlo.Tavlo.metainfo.xml").string()},
    };
    for (const auto& check : checks) {
        EXPECT_EQ(run(check, ChildProcess::environmentWith({}), output), 0) << check[0] << ": " << readFile(output);
    }
    fs::remove(output);
}

// The installed game finds the installed catalogues from its own place, and the desktop entry and
// the metadata carry every language.
TEST_F(InstallTest, SpeaksThePlayersLanguageFromTheInstalledCatalogues)
{
    const fs::path output = scratchFile("help");
    const struct {
        const char* lang;
        const char* firstWords;
    } cases[] = {{"C", "Usage: tavlo"}, {"cs_CZ.UTF-8", "Použití: tavlo"}, {"de_DE.UTF-8", "Aufruf: tavlo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const LocaleEnvironment locale(c.lang);
        EXPECT_EQ(run({installed("lib/games/tavlo/tavlo").string(), "--help"},
                      ChildProcess::environmentWith(locale.changes()), output),
                  0);
        EXPECT_EQ(readFile(output).rfind(c.firstWords, 0), 0u) << readFile(output);
    }
    fs::remove(output);
    const std::string entry = readFile(installed("share/applications/org.tavlo.Tavlo.desktop"));
    const std::string metadata = readFile(installed("share/metainfo/org.tavlo.Tavlo.metainfo.xml"));
    for (const char* language : {"cs", "de"}) {
        SCOPED_TRACE(language);
        EXPECT_NE(entry.find("\nComment[" + std::string(language) + "]="), std::string::npos) << entry;
        EXPECT_NE(metadata.find("<summary xml:lang=\"" + std::string(language) + "\">"), std::string::npos);
    }
}

// The Debian copyright file names the licences the sources state (LICENSES/, which reuse lint
// checks against every file), and no other: MIT under Debian's name for it, Expat.
TEST_F(InstallTest, TheCopyrightFileNamesTheLicencesOfTheSources)
{
    const std::string copyright = readFile(installed("share/doc/tavlo/copyright"));
    std::set<std::string> stated;
    for (const auto& entry : fs::directory_iterator(fs::path(TAVLO_SOURCE) / "LICENSES")) {
        const std::string id = entry.path().stem().string();
        stated.insert(id == "MIT" ? "Expat" : id);
    }
    std::set<std::string> named;
    for (std::size_t at = copyright.find("\nLicense: "); at != std::string::npos;
         at = copyright.find("\nLicense: ", at + 1)) {
        const std::size_t from = at + 10;
        named.insert(copyright.substr(from, copyright.find('\n', from) - from));
    }
    EXPECT_FALSE(stated.empty());
    EXPECT_EQ(named, stated) << copyright;
}

// The launcher answers the command line through the game, with no display needed.
TEST_F(InstallTest, LauncherPassesTheCommandLineOn)
{
    const Player player;
    const fs::path output = player.home() / "output.txt";
    struct Case {
        std::string argument;
        int exitCode;
        std::string firstWords;
    };
    const std::vector<Case> cases{
        {"--help", 0, "Usage: tavlo"},
        {"--version", 0, "tavlo 1."},
        {"--no-such-thing", 2, "tavlo: unknown argument '--no-such-thing'"},
    };
    const auto homeNow = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(player.home()))
            if (entry.path() != output)
                names.insert(entry.path().string());
        return names;
    };
    const std::set<std::string> before = homeNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(run(player.as({installed("games/tavlo").string(), c.argument}), player.environment(""), output),
                  c.exitCode);
        EXPECT_EQ(readFile(output).rfind(c.firstWords, 0), 0u) << readFile(output);
        EXPECT_EQ(homeNow(), before) << "nothing is made in the player's home";
    }
}

namespace {

// Whether the game starts a round from these score-file bytes: its own read and conversion.
bool gameTakes(const fs::path& score)
{
    try {
        Round::bestScoreIn(ScoreFile(score.string()).read());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

// A score file the game would refuse at every new game is kept aside under a dated name and the
// pristine one put in its place, with one line saying so; one the game takes is never touched.
// The launcher asks the installed game; its answer agrees with a new game's on a table of first
// lines and on the fuzz seeds.
TEST_F(InstallTest, LauncherKeepsADamagedScoreFileAsideAndPutsAPristineOneInItsPlace)
{
    const Player player;
    const fs::path output = player.home() / "output.txt";
    const fs::path data = player.runFolder() / "data";
    const auto launch = [&] {
        return run(player.as({installed("games/tavlo").string()}), player.environment(""), output);
    };
    launch();  // makes the run folder, owned by the player
    ASSERT_TRUE(fs::exists(data / "data.iso")) << readFile(output);
    const std::string pristine = readFile(installed("share/games/tavlo/data/data.iso"));

    std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"NUL first", std::string("\0"
                                  "17\r\n",
                                  5)},
        {"CR LF only", "\r\n"},
        {"not a number", "abc\r\n"},
        {"valid", "17\r\nmine\r\n"},
        {"spaces then a number", "   42"},
        {"a trailing space", "42 \r\n"},
        {"a tab first", "\t42\r\n"},
        {"leading zeros", "0000000002147483647\n"},
        {"largest", "2147483647"},
        {"one too large", "2147483648"},
        {"smallest", "-2147483648"},
        {"one too small", "-2147483649"},
        {"plus", "+5"},
        {"two signs", "+-5"},
        {"a lone sign", "-"},
        {"hexadecimal", "$FFFFFFFF\r\n"},
        {"hexadecimal with zeros", "0x0000000000ab"},
        {"hexadecimal too large", "x100000000"},
        {"a lone prefix", "0X"},
        {"a sign before a prefix", "-$5"},
        {"a zero", "0"},
        {"within the size limit", "7\r\n" + std::string(ScoreFile::SizeLimit - 3, 'x')},
        {"beyond the size limit", "7\r\n" + std::string(ScoreFile::SizeLimit - 2, 'x')},
    };
    for (const auto& seed : fs::directory_iterator(fs::path(TAVLO_SOURCE) / "tests/game/fuzz/corpus"))
        cases.emplace_back("seed " + seed.path().filename().string(), readFile(seed.path()));

    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("data.iso.damaged-"))
                fs::remove(entry.path());
        std::ofstream(data / "data.iso", std::ios::binary | std::ios::trunc) << bytes;
        const bool takes = gameTakes(data / "data.iso");
        launch();
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("data.iso.damaged-"))
                kept.push_back(entry.path());
        const std::string said = readFile(output);
        if (takes) {
            EXPECT_EQ(readFile(data / "data.iso"), bytes) << "never touched";
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(said.find("score file"), std::string::npos) << said;
        } else {
            EXPECT_EQ(readFile(data / "data.iso"), pristine);
            ASSERT_EQ(kept.size(), 1u) << said;
            EXPECT_EQ(readFile(kept[0]), bytes);
            EXPECT_EQ(said.substr(0, said.find('\n') + 1), "tavlo: the score file could not be read; kept it as " +
                                                               kept[0].string() +
                                                               " and put a fresh one in its place\n");
        }
    }
}

// On a full disk the pristine score file is not copied at all, rather than cut short; once there
// is room again, the next start copies it whole.
TEST_F(InstallTest, LauncherCopiesThePristineScoreFileWholeOrNotAtAll)
{
    const Player player;
    const fs::path disk = player.home() / "disk";
    fs::create_directory(disk);
    if (::mount("tavlo-test", disk.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    struct Unmount {
        const fs::path& at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    }
    const fs::path output = player.home() / "output.txt";
    const auto launch = [&] {
        return run(player.as({installed("games/tavlo").string()}),
                   player.environment("", {"XDG_DATA_HOME=" + disk.string()}), output);
    };
    const fs::path score = disk / "tavlo/data/data.iso";
    EXPECT_EQ(launch(), 1);
    EXPECT_EQ(readFile(output), "tavlo: cannot use the run folder " + (disk / "tavlo").string() + "\n");
    EXPECT_FALSE(fs::exists(score)) << fs::file_size(score) << " bytes";
    EXPECT_EQ(std::distance(fs::directory_iterator(disk / "tavlo/data"), {}), 0) << "nothing left behind";

    fs::remove(disk / "filler");
    launch();
    EXPECT_EQ(readFile(score), readFile(installed("share/games/tavlo/data/data.iso")));
}

TEST_F(InstallTest, RunFolderThatCannotBeMadeIsNamedAndExitsWithOne)
{
    const Player player;
    const fs::path blocked = player.home() / "not-a-folder";
    std::ofstream(blocked) << "a file where the data folder should be\n";
    const fs::path output = player.home() / "output.txt";
    const std::string folder = (blocked / "tavlo").string();
    // In the player's language too, through gettext's shell tool where it is installed.
    const struct {
        const char* lang;
        std::string line;
    } cases[] = {{"C", "tavlo: cannot use the run folder " + folder + "\n"},
                 {"cs_CZ.UTF-8", "tavlo: nelze použít herní složku " + folder + "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        std::vector<std::string> changes = LocaleEnvironment(c.lang).changes();
        changes.push_back("XDG_DATA_HOME=" + blocked.string());
        EXPECT_EQ(run(player.as({installed("games/tavlo").string()}), player.environment("", changes), output), 1);
        EXPECT_EQ(readFile(output), c.line);
    }
}

TEST_F(InstallTest, LauncherShowsTheWindowAndKeepsThePlayersBestScore)
{
    const XServer x;
    const Player player;
    const fs::path score = player.runFolder() / "data/data.iso";
    const auto play = [&] {
        ChildProcess game({player.as({installed("games/tavlo").string(), "--no-music"}),
                           "/",
                           player.environment(x.name()),
                           player.home() / "output.txt",
                           {}});
        const auto window = Poll::until(
            [&] { return x.findWindow(game.pid(), [](const ClientWindow& w) { return w.name == "Tavlo"; }); },
            Patience);
        game.stop(SIGTERM);
        return window.has_value();
    };

    ASSERT_TRUE(play()) << readFile(player.home() / "output.txt");
    EXPECT_EQ(readFile(score), readFile(fs::path(TAVLO_ASSETS) / "data/data.iso"));
    EXPECT_TRUE(fs::exists(player.runFolder() / "data/tavl.ogg"));
    struct stat owner {};
    ASSERT_EQ(stat(score.c_str(), &owner), 0);
    EXPECT_EQ(owner.st_uid, geteuid() == 0 ? getpwnam("nobody")->pw_uid : geteuid());

    // A better score the player has made is kept when the game starts again.
    std::ofstream(score, std::ios::binary | std::ios::trunc) << "17\r\n";
    ASSERT_TRUE(play()) << readFile(player.home() / "output.txt");
    EXPECT_EQ(readFile(score), "17\r\n");
}

}  // namespace
