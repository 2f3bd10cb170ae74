// Counting winnable completions by brute force for the deal model.
#include "ModelDeal.h"

#include <algorithm>
#include <vector>

ModelDeal::ModelDeal(const Arrangement& board, bool fair) : board_(board), fair_(fair) {}

// Puts `colour` in the waiting cell, then tries every order of the other free colours in the cells
// after it and counts the targets that pass the parity rule from `board_`. The free colours left
// number 9 - cell_, exactly the cells after it, so the copy always ends at cell 9. On the last
// cell `rest` is empty and the loop runs once.
int ModelDeal::winningCompletions(int colour) const
{
    std::vector<int> rest;
    for (int c = 1; c <= 9; ++c)
        if (free_[c] && c != colour)
            rest.push_back(c);
    Arrangement target = target_;
    target[cell_] = colour;
    int winning = 0;
    do {
        std::copy(rest.begin(), rest.end(), target.begin() + cell_ + 1);
        winning += reachableByParity(board_, target) ? 1 : 0;
    } while (std::next_permutation(rest.begin(), rest.end()));
    return winning;
}

bool ModelDeal::offer(unsigned draw)
{
    // Each colour owns two neighbouring draws: 0 and 1 give colour 1, 16 and 17 give colour 9.
    const int colour = static_cast<int>(draw / 2) + 1;
    if (!free_[colour])
        return false;
    if (fair_) {
        // A zero `most_` means the counts are stale for this cell. They are computed once per cell
        // and reused for its later offers, because every take resets `most_`.
        if (most_ == 0) {
            for (int c = 1; c <= 9; ++c)
                winning_[c] = free_[c] ? winningCompletions(c) : 0;
            most_ = *std::max_element(winning_.begin() + 1, winning_.end());
        }
        const bool upperHalf = draw % 2 != 0;
        // With `most_` 12, a colour with 12 is always taken, and one with 6 only on an odd draw.
        // Any other count is refused.
        if (winning_[colour] != most_ && !(2 * winning_[colour] == most_ && upperHalf)) {
            ++refusals_;
            return false;
        }
    }
    target_[cell_++] = colour;
    free_[colour] = false;
    most_ = 0;
    return true;
}
