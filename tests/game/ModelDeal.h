// The deal written out again from its rule, so tests can predict every cell without trusting the
// code under test. Each draw in [0, 18) stands for colour draw / 2 + 1 (exactly the draw in [0, 9)
// plus one) and falls in the lower or upper half of that colour's share. A free colour is taken
// when the targets that can still complete with it hold the most winnable ones of any free colour's,
// on the upper half of its draw when they hold half as many, and never otherwise; unfair, every
// free colour is taken, as the deal once did.
#pragma once
#include "Arrangement.h"

class ModelDeal {
public:
    ModelDeal(const Arrangement& board, bool fair = true);

    // Offers one draw to the waiting cell; returns whether the cell took its colour.
    bool offer(unsigned draw);
    bool done() const { return cell_ > 9; }
    int cell() const { return cell_; }
    bool free(int colour) const { return free_[colour]; }
    const Arrangement& target() const { return target_; }
    // Draws of a free colour that the cell did not take.
    int refusals() const { return refusals_; }

private:
    int winningCompletions(int colour) const;

    Arrangement board_;
    bool fair_;
    Arrangement target_{};
    bool free_[10] = {false, true, true, true, true, true, true, true, true, true};
    int cell_ = 1;
    Arrangement winning_{};  // winningCompletions of each colour for the waiting cell
    int most_ = 0;
    int refusals_ = 0;
};
