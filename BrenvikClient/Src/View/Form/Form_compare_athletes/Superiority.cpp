/*
 * Scores two athletes race by race over the comparison cells, and picks which pair a superiority
 * board shows after a new choice of two athletes.
 */
#include "View/Form/Form_compare_athletes/Superiority.h"

#include <BrenvikLib/Ids.h>

namespace
{

constexpr int did_not_start = BrenvikLib::Status_rank::dns;

// Adds one to the score of the athlete with the smaller value when both are set and differ.
void score_smaller(const boost::optional<int>& first, const boost::optional<int>& second,
                   std::array<int, 2>& scores)
{
    if (!first || !second || *first == *second)
        return;
    // Index 0 scores when the first value is smaller, so lower ranks, fewer misses and lower speed
    // ranks win.
    ++scores[*first < *second ? 0 : 1];
}

} // namespace

Superiority count_superiority(const Compare_cells& cells, int first, int second)
{
    Superiority superiority;
    for (const std::vector<Compare_cell>& race : cells)
    {
        // at throws std::out_of_range when an index lies outside a race's cells.
        const Compare_cell& a = race.at(first);
        const Compare_cell& b = race.at(second);
        if (!a.race_rank || !b.race_rank || *a.race_rank == did_not_start || *b.race_rank == did_not_start)
            continue;
        score_smaller(a.race_rank, b.race_rank, superiority.by_rank);
        score_smaller(a.misses, b.misses, superiority.by_shooting);
        score_smaller(a.speed_rank, b.speed_rank, superiority.by_speed);
    }
    return superiority;
}

boost::optional<Board_pair> choose_pair(const Board_pair& current, int a, int b, const QString& key_a,
                                        const QString& key_b)
{
    if ((a == current.first && b == current.second) || (a == current.second && b == current.first))
        return boost::none;
    Board_pair pair = current;
    // Example: current {2, 5}, a = 5, b = 8: a is the second athlete, so 8 replaces 2 and the pair
    // becomes {8, 5}.
    if (a == current.first)
        pair.second = b;
    else if (b == current.first)
        pair.second = a;
    else if (a == current.second)
        pair.first = b;
    else if (b == current.second)
        pair.first = a;
    else if (key_a < key_b)
        pair = Board_pair{a, b};
    else
        pair = Board_pair{b, a};
    return pair;
}
