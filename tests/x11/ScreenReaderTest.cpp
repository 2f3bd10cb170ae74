// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A whole round played by keys as a screen reader hears it: the game on a private X server and
// accessibility bus, a small AT-SPI listener recording what a reader receives (tests/x11/
// reader-listener.py), and the arrows sent through the X server. Each slide, the dealt target
// (again on T), the marks switched by C, the help on F1, the victory with its count and the best
// score, and the focus must reach the listener.
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "AccessibilityBus.h"
#include "BoardSolver.h"
#include "Poll.h"
#include "X11Test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using BoardSolver::Arrow;

const fs::path DataFolder = TAVLO_ASSETS "/data";
const char* const Listener = TAVLO_X11_TESTS "/reader-listener.py";
const char* const Colours[] = {"", "teal", "red", "green", "yellow", "purple", "aqua", "peach", "grey", "black"};
constexpr int BestOfTheDataFile = 60;

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(separator, at)) != std::string::npos; at = next + separator.size())
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

int colourNumber(const std::string& name)
{
    for (int k = 1; k <= 9; ++k)
        if (name == Colours[k])
            return k;
    return 0;
}

std::string place(int slot)
{
    return "row " + std::to_string((slot - 1) / 3 + 1) + " column " + std::to_string((slot - 1) % 3 + 1);
}

// "Target: row 1: red, teal, green; row 2: ...; row 3: ..." as tile numbers by slot.
std::optional<Arrangement> targetOf(const std::string& message)
{
    const std::string prefix = "Target: ";
    if (message.rfind(prefix, 0) != 0)
        return std::nullopt;
    Arrangement target{};
    std::size_t slot = 1;
    for (const std::string& row : split(message.substr(prefix.size()), "; "))
        for (const std::string& colour : split(row.substr(row.find(": ") + 2), ", "))
            if (slot <= 9)
                target[slot++] = colourNumber(colour);
    if (slot != 10 || std::count(target.begin() + 1, target.end(), 0) != 0)
        return std::nullopt;
    return target;
}

// The tiles' names ("red tile, row 2 column 3", "hole, row 3 column 3") as tile numbers by slot.
std::optional<Arrangement> boardOf(const std::string& names)
{
    Arrangement board{};
    for (const std::string& name : split(names, "|")) {
        const bool hole = name.rfind("hole, ", 0) == 0;
        const int tile = hole ? 9 : colourNumber(name.substr(0, name.find(" tile, ")));
        for (int slot = 1; slot <= 9; ++slot)
            if (name.size() >= place(slot).size() &&
                name.compare(name.size() - place(slot).size(), std::string::npos, place(slot)) == 0)
                board[std::size_t(slot)] = tile;
    }
    if (std::count(board.begin() + 1, board.end(), 0) != 0)
        return std::nullopt;
    return board;
}

const char* keyName(Arrow arrow)
{
    switch (arrow) {
    case Arrow::Up:
        return "Up";
    case Arrow::Down:
        return "Down";
    case Arrow::Left:
        return "Left";
    case Arrow::Right:
        return "Right";
    }
    return "";
}

class ScreenReaderTest : public X11Test {
protected:
    ScreenReaderTest()
        : X11Test(DataFolder),
          bus_(folder().root(), folder().environment(server().name()), AccessibilityBus::Reader::On)
    {
    }

    void SetUp() override
    {
        listener_ = std::make_unique<ChildProcess>(ChildProcess::Options{
            {"/usr/bin/python3", Listener}, folder().root(), bus_.environment(), heardFile(), {}});
        ASSERT_TRUE(Poll::until([&] { return seen("listening").has_value(); }, Patience)) << heard();
        game_ = std::make_unique<ChildProcess>(ChildProcess::Options{
            {TAVLO_PROGRAM, "--no-music", "--no-sound"}, folder().root(), bus_.environment(), folder().output(), {}});
        const auto window = waitForWindow(game_->pid(), [](const ClientWindow& w) { return w.name == "Tavlo"; });
        ASSERT_TRUE(window) << report();
        ASSERT_TRUE(xdo().activate(window->id));
    }

    fs::path heardFile() { return folder().root() / "heard.txt"; }
    std::string heard() { return folder().read(heardFile()); }
    std::vector<std::vector<std::string>> lines()
    {
        std::vector<std::vector<std::string>> parsed;
        // Only whole lines: the listener may be writing the next one.
        std::string text = heard();
        text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            parsed.push_back(split(line, "\t"));
        return parsed;
    }

    // The index of the first line from `from` on whose first field is `kind` and, when given,
    // whose second field the condition accepts.
    std::optional<std::size_t> seen(const std::string& kind, std::size_t from = 0,
                                    const std::function<bool(const std::string&)>& accept = {})
    {
        const auto all = lines();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i][0] == kind && (!accept || (all[i].size() > 1 && accept(all[i][1]))))
                return i;
        return std::nullopt;
    }
    // Waits for such a line; its fields, empty when none came in time.
    std::vector<std::string> await(const std::string& kind, std::size_t& from,
                                   const std::function<bool(const std::string&)>& accept = {})
    {
        const auto at = Poll::until([&] { return seen(kind, from, accept); }, 2 * Patience);
        if (!at)
            return {};
        from = *at + 1;
        return lines()[*at];
    }
    static std::function<bool(const std::string&)> is(const std::string& message)
    {
        return [message](const std::string& s) { return s == message; };
    }

    AccessibilityBus bus_;
    std::unique_ptr<ChildProcess> listener_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(ScreenReaderTest, AWholeRoundPlayedByKeysIsHeardSlideBySlide)
{
    std::size_t next = 0;
    // The deal's end is announced with the target; a target the board cannot reach is dealt
    // again with F2 (about one in two).
    std::optional<Arrangement> board, target;
    std::optional<std::vector<Arrow>> arrows;
    std::string targetMessage;
    for (int deal = 0; deal < 20 && !arrows; ++deal) {
        if (deal > 0) {
            ASSERT_TRUE(xdo().key("F2"));
        }
        const auto dealt =
            await("notification", next, [](const std::string& s) { return s.rfind("Target: ", 0) == 0; });
        ASSERT_FALSE(dealt.empty()) << heard() << report();
        targetMessage = dealt[1];
        const auto tiles = await("board", next);
        ASSERT_FALSE(tiles.empty()) << heard();
        board = boardOf(tiles.size() > 1 ? tiles[1] : "");
        target = targetOf(targetMessage);
        ASSERT_TRUE(board && target) << heard();
        arrows = BoardSolver::solve(*board, *target);
    }
    ASSERT_TRUE(arrows) << "no reachable target in 20 deals";
    ASSERT_FALSE(arrows->empty());

    // The counters are read-only texts: no value to set, nothing to press. The listener tells
    // them once, after the first notification, maybe still now.
    for (const char* name : {"Moves", "Best score", "Winning moves"}) {
        std::size_t from = 0;
        const auto fields = await("counter", from, is(name));
        ASSERT_EQ(fields.size(), 5u) << heard();
        EXPECT_EQ(fields[3], "") << name;
        EXPECT_EQ(fields[4], "no value") << name;
    }

    // T says the target again.
    ASSERT_TRUE(xdo().key("t"));
    EXPECT_FALSE(await("notification", next, is(targetMessage)).empty()) << heard();
    // C shows the marks and takes them away again, and says so each time.
    for (const char* message : {"Marks on.", "Marks off."}) {
        ASSERT_TRUE(xdo().key("c"));
        EXPECT_FALSE(await("notification", next, is(message)).empty()) << heard();
    }
    // F1 reads the help, also when it is shown already.
    const auto isHelp = [](const std::string& s) {
        return s.rfind("How to play. Click a tile next to the empty space", 0) == 0;
    };
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(xdo().key("F1"));
        EXPECT_FALSE(await("notification", next, isHelp).empty()) << "F1 press " << press << "\n" << heard();
    }
    ASSERT_TRUE(xdo().key("Escape"));

    // Each slide: the tile that moved, where it stands, and the count. A key is sent only once the
    // last slide was heard. The last slide's news may give way to the victory's at once.
    for (std::size_t i = 0; i < arrows->size(); ++i) {
        const int hole = int(std::find(board->begin() + 1, board->end(), HoleTile) - board->begin());
        const int mover = BoardSolver::slidTile(*board, (*arrows)[i]);
        board = BoardSolver::after(*board, (*arrows)[i]);
        ASSERT_TRUE(xdo().key(keyName((*arrows)[i])));
        if (i + 1 == arrows->size())
            break;
        const std::string message =
            std::string(Colours[mover]) + " tile, " + place(hole) + ". Moves: " + std::to_string(i + 1);
        ASSERT_FALSE(await("notification", next, is(message)).empty()) << "slide " << i + 1 << "\n" << heard();
    }
    const int moves = int(arrows->size());
    const std::string victory = "Victory in " + std::to_string(moves) +
                                " moves. Best score: " + std::to_string(std::min(moves, BestOfTheDataFile)) + ".";
    EXPECT_FALSE(await("notification", next, is(victory)).empty()) << heard();

    // Tab: the reader hears the control that takes the focus, by a name of its own.
    ASSERT_TRUE(xdo().key("Tab"));
    const auto focus = await("focus", next, is("push button"));
    ASSERT_EQ(focus.size(), 3u) << heard();
    EXPECT_EQ(focus[2], "New game");
}

}  // namespace
