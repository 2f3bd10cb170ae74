// Slot arithmetic, the shuffle model, the parity rule and the breadth-first solver for tests.
#include "Arrangement.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "Round.h"

namespace {

// Slots count left to right, top to bottom, at 1 + 88 pixels per column and row. Slot 6 is column
// 2, row 1, so left 177 and top 89; any other position gives 0.
int slotOfPosition(TilePosition p)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (p.Left == 1 + 88 * ((slot - 1) % 3) && p.Top == 1 + 88 * ((slot - 1) / 3))
            return slot;
    return 0;
}

int slotOfTile(const Arrangement& a, int tile)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (a[slot] == tile)
            return slot;
    throw std::logic_error("tile missing from the arrangement");
}

int row(int slot)
{
    return (slot - 1) / 3;
}
int column(int slot)
{
    return (slot - 1) % 3;
}

// Packs slots 1 to 9 as decimal digits, so the home arrangement gives 123456789. Each value is one
// digit, so distinct arrangements get distinct keys.
std::uint64_t key(const Arrangement& a)
{
    std::uint64_t k = 0;
    for (int slot = 1; slot <= 9; ++slot)
        k = k * 10 + static_cast<std::uint64_t>(a[slot]);
    return k;
}

}  // namespace

// Indexed by slot, giving the tile there, with index 0 left at 0. Throws when a tile is off the
// grid or two tiles share a slot.
Arrangement arrangementOf(const Board& board)
{
    Arrangement a{};
    for (int tile = 1; tile <= 9; ++tile) {
        const int slot = slotOfPosition(board.tile(tile));
        if (slot == 0 || a[slot] != 0)
            throw std::logic_error("a tile is off the grid or shares a slot");
        a[slot] = tile;
    }
    return a;
}

// Each cell gets the colour number whose TileColour equals the preview fill. With no match the
// cell stays 0; with several matches the highest number wins.
Arrangement targetOf(const Round& round)
{
    Arrangement a{};
    for (int cell = 1; cell <= 9; ++cell)
        for (int colour = 1; colour <= 9; ++colour)
            if (round.previewFill(cell) == TileColour[colour])
                a[cell] = colour;
    return a;
}

Arrangement homeArrangement()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// Inverse of arrangementOf: writes each slot's grid position to the tile standing in it.
void placeTiles(Board& board, const Arrangement& slots)
{
    for (int slot = 1; slot <= 9; ++slot) {
        board.setLeft(slots[slot], 1 + 88 * column(slot));
        board.setTop(slots[slot], 1 + 88 * row(slot));
    }
}

// Tile 9 is the hole, and draw must be 0 to 3 to index the step tables. The hole is found again
// for each tile in number order, so one sweep can move several tiles. For example, with the hole
// in slot 1, tile 3 in slot 2 and tile 5 in slot 3, draw 1 moves 3 then 5. Had slot 3 held tile 2,
// it would stay, because its turn is already past.
void modelSweep(Arrangement& slots, unsigned draw)
{
    // Where a tile must stand, seen from the hole, to slide in the drawn direction.
    static constexpr int rowStep[] = {0, 0, 1, -1};
    static constexpr int columnStep[] = {-1, 1, 0, 0};
    for (int tile = 1; tile <= 8; ++tile) {
        const int hole = slotOfTile(slots, 9);
        const int r = row(hole) + rowStep[draw];
        const int c = column(hole) + columnStep[draw];
        if (r < 0 || r > 2 || c < 0 || c > 2)
            continue;
        const int from = 3 * r + c + 1;
        if (slots[from] == tile) {
            slots[hole] = tile;
            slots[from] = 9;
        }
    }
}

bool reachableByParity(const Arrangement& from, const Arrangement& to)
{
    // Parity of the permutation that takes each tile from its slot in `from` to its slot in `to`.
    std::array<int, 10> destination{};
    // Maps each slot to where its tile sits in `to`. Each cycle of length L then counts L - 1
    // transpositions.
    for (int slot = 1; slot <= 9; ++slot)
        destination[slot] = slotOfTile(to, from[slot]);
    std::array<bool, 10> seen{};
    int transpositions = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        int length = 0;
        for (int s = slot; !seen[s]; s = destination[s]) {
            seen[s] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    const int a = slotOfTile(from, 9);
    const int b = slotOfTile(to, 9);
    const int distance = std::abs(row(a) - row(b)) + std::abs(column(a) - column(b));
    // Reachable exactly when the permutation's parity matches the parity of the hole's taxicab
    // distance. Swapping tiles 1 and 2 from home gives one transposition at distance 0, so the
    // result is false.
    return transpositions % 2 == distance % 2;
}

namespace {

// Each arrangement one click away, with the tile clicked.
std::vector<std::pair<Arrangement, int>> oneClickAway(const Arrangement& a)
{
    std::vector<std::pair<Arrangement, int>> next;
    // Only slots one step from the hole qualify, giving 2 to 4 results.
    const int hole = slotOfTile(a, 9);
    for (int neighbour = 1; neighbour <= 9; ++neighbour) {
        if (std::abs(row(neighbour) - row(hole)) + std::abs(column(neighbour) - column(hole)) != 1)
            continue;
        Arrangement b = a;
        b[hole] = a[neighbour];
        b[neighbour] = 9;
        next.emplace_back(b, a[neighbour]);
    }
    return next;
}

}  // namespace

// Depth-first with an explicit stack; the set holds every arrangement reachable from `from`,
// including itself.
std::set<Arrangement> reachableBySearch(const Arrangement& from)
{
    std::set<Arrangement> seen{from};
    std::vector<Arrangement> frontier{from};
    while (!frontier.empty()) {
        const Arrangement a = frontier.back();
        frontier.pop_back();
        for (const auto& [b, tile] : oneClickAway(a))
            if (seen.insert(b).second)
                frontier.push_back(b);
    }
    return seen;
}

std::optional<std::vector<int>> shortestClicks(const Arrangement& from, const Arrangement& to)
{
    // For each arrangement reached: the one it came from and the tile clicked to get there.
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, int>> cameFrom;
    std::vector<Arrangement> frontier{from};
    // from's {0, 0} entry is never followed, because the rebuild stops on reaching key(from).
    cameFrom[key(from)] = {0, 0};
    const std::uint64_t goal = key(to);
    // Breadth-first, one level at a time. emplace keeps each arrangement's first record, which
    // lies on a shortest path, and the search stops after the level that records the goal.
    while (!frontier.empty() && !cameFrom.count(goal)) {
        std::vector<Arrangement> next;
        for (const Arrangement& a : frontier) {
            for (const auto& [b, tile] : oneClickAway(a))
                if (cameFrom.emplace(key(b), std::make_pair(key(a), tile)).second)
                    next.push_back(b);
        }
        frontier = std::move(next);
    }
    // An unreachable goal empties the frontier without being recorded.
    if (!cameFrom.count(goal))
        return std::nullopt;
    std::vector<int> clicks;
    // Walks back from the goal, prepending each tile so the clicks read first to last. When from
    // equals to, the list is empty.
    for (std::uint64_t k = goal; k != key(from); k = cameFrom[k].first)
        clicks.insert(clicks.begin(), cameFrom[k].second);
    return clicks;
}
