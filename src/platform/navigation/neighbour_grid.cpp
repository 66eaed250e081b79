/*
 * Finds nearby discs through a sorted list of grid cells. Add writes an entry for each cell that
 * the square round a disc covers, and Collect finds the run of columns in each row by binary
 * search. That search needs the order which Sort makes.
 */
#include "platform/navigation/neighbour_grid.h"

#include <algorithm>

namespace Orvane::Navigation {

namespace {

constexpr float CellSize = 2;
constexpr float MaxRadius = 32;

struct Cells {
    Cells(const Vector2& center, float radius) {
        // Around 3, a radius of 2 spans 1 to 5, which is cells 0 to 2.
        const float reach = Clamp(radius, 0.0f, MaxRadius);
        First = glm::floor((center - reach) / CellSize);
        Last = glm::floor((center + reach) / CellSize);
    }

    Vector2Int First;
    Vector2Int Last;
};

} // namespace

void NeighbourGrid::Add(int id, const Vector2& center, float radius) {
    const Cells cells(center, radius);
    for (int row = cells.First.y; row <= cells.Last.y; ++row) {
        for (int column = cells.First.x; column <= cells.Last.x; ++column) {
            entries.push_back({row, column, id});
        }
    }
}

void NeighbourGrid::Sort() {
    std::ranges::sort(entries);
}

void NeighbourGrid::Collect(const Vector2& center, float radius, std::vector<int>& ids) const {
    const auto start = static_cast<std::ptrdiff_t>(ids.size());
    const Cells cells(center, radius);
    for (int row = cells.First.y; row <= cells.Last.y; ++row) {
        // Id 0 puts the probe ahead of the first cell's entries, provided that no id is negative.
        auto entry = std::ranges::lower_bound(entries, Entry{row, cells.First.x, 0});
        for (; entry != entries.end() && entry->Row == row && entry->Column <= cells.Last.x; ++entry) {
            ids.push_back(entry->Id);
        }
    }
    // Only the part appended here is sorted, which brings the repeats of a disc in several cells
    // together for removal.
    std::sort(ids.begin() + start, ids.end());
    ids.erase(std::unique(ids.begin() + start, ids.end()), ids.end());
}

} // namespace Orvane::Navigation
