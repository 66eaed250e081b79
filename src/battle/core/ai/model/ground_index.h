#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// Finds what stands near a place without looking at the rest. Points are sorted into strips along x, so a search costs
// one binary search for each occupied strip that it touches. Refilling allocates nothing once the list has grown.
class GroundIndex {
public:
    void Clear() { entries.clear(); }

    void Add(int id, const Vector3& position) {
        if (std::isfinite(position.x) && std::isfinite(position.z)) {
            entries.push_back({StripOf(position.z), position.x, position.z, id});
        }
    }

    // Call this between adding and searching.
    void Sort() { std::sort(entries.begin(), entries.end(), IsBefore); }

    // Visits at least all points that are within `reach` along x and z, in no useful order.
    void ForEachNear(const Vector3& center, float reach, auto visit) const {
        ForEachWithin(center.x - reach, center.x + reach, center.z - reach, center.z + reach, visit);
    }

    // Visits at least all points from `left` to `right` along x and from `back` to `front` along z, in no useful
    // order.
    void ForEachWithin(float left, float right, float back, float front, auto visit) const {
        Walk(left, right, back, front, [&](int id) {
            visit(id);
            return true;
        });
    }

    // Whether `test` holds for any of the points that ForEachNear would visit. It stops at the first that passes.
    bool IsAnyNear(const Vector3& center, float reach, auto test) const {
        bool isFound = false;
        Walk(center.x - reach, center.x + reach, center.z - reach, center.z + reach, [&](int id) {
            isFound = test(id);
            return !isFound;
        });
        return isFound;
    }

private:
    struct Entry {
        float Strip;
        float X;
        float Z;
        int Id;
    };
    using Iterator = std::vector<Entry>::const_iterator;

    static constexpr float StripWidth = 8;
    static constexpr float RoundingAllowance = 0.01f;

    static float StripOf(float z) { return std::floor(z / StripWidth); }
    static bool IsBefore(const Entry& a, const Entry& b) { return a.Strip != b.Strip ? a.Strip < b.Strip : a.X < b.X; }

    // Visits the points of the box for as long as `visit` returns true.
    void Walk(float left, float right, float back, float front, auto visit) const {
        left -= RoundingAllowance;
        right += RoundingAllowance;
        back -= RoundingAllowance;
        front += RoundingAllowance;
        const float lastStrip = StripOf(front);
        auto entry = Seek(entries.begin(), StripOf(back), left);
        while (entry != entries.end() && entry->Strip <= lastStrip) {
            if (entry->X < left) {
                entry = Seek(entry, entry->Strip, left);
            } else if (entry->X > right) {
                entry = Seek(entry, entry->Strip, INFINITY);
            } else if (entry->Z < back || entry->Z > front) {
                ++entry;
            } else if (!visit((entry++)->Id)) {
                return;
            }
        }
    }

    Iterator Seek(Iterator from, float strip, float x) const {
        return std::lower_bound(from, entries.end(), Entry{strip, x, 0, 0}, IsBefore);
    }

    std::vector<Entry> entries;
};

} // namespace Orvane::Battle
