#pragma once

#include <compare>
#include <vector>

#include "platform/base/math/vector.h"

namespace Orvane::Navigation {

// Finds the discs near a point without looking at all of them. It is filled anew for each frame and keeps its memory.
class NeighbourGrid {
public:
    void Clear() { entries.clear(); }
    void Add(int id, const Vector2& center, float radius);
    // Between the last Add and the first Collect.
    void Sort();

    // Appends, once each and in ascending order, the ids of at least all the discs that touch this one.
    void Collect(const Vector2& center, float radius, std::vector<int>& ids) const;

private:
    struct Entry {
        int Row;
        int Column;
        int Id;

        auto operator<=>(const Entry&) const = default;
    };

    std::vector<Entry> entries;
};

} // namespace Orvane::Navigation
