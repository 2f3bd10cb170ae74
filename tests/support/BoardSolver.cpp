// A breadth-first search over the 181,440 boards one arrangement can reach.
#include "BoardSolver.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <utility>

namespace BoardSolver {

namespace {

constexpr Arrow Arrows[] = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

std::uint32_t code(const Arrangement& a)
{
    std::uint32_t c = 0;
    for (int tile : a)
        c = c * 9 + std::uint32_t(tile - 1);
    return c;
}

}  // namespace

Arrangement after(const Arrangement& board, Arrow arrow)
{
    const int hole = int(std::find(board.begin(), board.end(), 9) - board.begin());
    // Where the moving tile stands, from the hole.
    int dx = 0, dy = 0;
    switch (arrow) {
    case Arrow::Up:
        dy = 1;
        break;
    case Arrow::Down:
        dy = -1;
        break;
    case Arrow::Left:
        dx = 1;
        break;
    case Arrow::Right:
        dx = -1;
        break;
    }
    const int x = hole % 3 + dx, y = hole / 3 + dy;
    if (x < 0 || x > 2 || y < 0 || y > 2)
        return board;
    Arrangement moved = board;
    std::swap(moved[std::size_t(hole)], moved[std::size_t(x + 3 * y)]);
    return moved;
}

std::optional<std::vector<Arrow>> solve(const Arrangement& from, const Arrangement& to)
{
    std::unordered_map<std::uint32_t, std::pair<Arrangement, Arrow>> cameFrom;
    std::queue<Arrangement> open;
    cameFrom.emplace(code(from), std::make_pair(from, Arrow::Up));
    open.push(from);
    while (!open.empty() && !cameFrom.count(code(to))) {
        const Arrangement a = open.front();
        open.pop();
        for (Arrow arrow : Arrows) {
            const Arrangement b = after(a, arrow);
            if (b != a && cameFrom.emplace(code(b), std::make_pair(a, arrow)).second)
                open.push(b);
        }
    }
    if (!cameFrom.count(code(to)))
        return std::nullopt;
    std::vector<Arrow> arrows;
    for (Arrangement a = to; a != from; a = cameFrom[code(a)].first)
        arrows.insert(arrows.begin(), cameFrom[code(a)].second);
    return arrows;
}

}  // namespace BoardSolver
