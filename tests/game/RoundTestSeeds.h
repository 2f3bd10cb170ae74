// Clock readings chosen by tests, and the search for rounds whose dealt target can be reached.
#pragma once
#include <cstdint>

#include "Arrangement.h"
#include "ModelDeal.h"
#include "ModelLcg.h"

// The board after a shuffle from `from` seeded with `ms`, and the target its deal gives, both
// worked out with the model generator; the draws go on in `draws`.
struct ModelRound {
    Arrangement board;
    Arrangement target;
    int dealTicks = 0;
    int refusals = 0;  // draws of a free colour that the deal did not take
};

// `fair` false: the deal as it once was, taking every free colour.
inline ModelRound modelRound(Arrangement from, std::uint32_t ms, bool fair = true)
{
    ModelLcg draws{ms};
    for (int tick = 0; tick < 150; ++tick)
        modelSweep(from, draws.next(4));
    ModelDeal deal(from, fair);
    ModelRound r{from, {}, 0, 0};
    for (; !deal.done(); ++r.dealTicks)
        while (!deal.done() && deal.offer(draws.next(18))) {
        }
    r.target = deal.target();
    r.refusals = deal.refusals();
    return r;
}

// The first clock reading from `ms` on whose round, started from `from`, can be won, and whose
// target differs from the shuffled board (so it takes at least one move).
inline std::uint32_t winnableSeed(const Arrangement& from, std::uint32_t ms)
{
    for (;; ++ms) {
        const ModelRound r = modelRound(from, ms);
        if (r.board != r.target && reachableByParity(r.board, r.target))
            return ms;
    }
}
