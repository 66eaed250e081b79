/*
 * Sorts positions instead of elements, bottom-up: runs of 1, 2, 4 and so on are merged in pairs
 * from one buffer into the other, which then swap roles.
 */
#include "platform/base/collections/sort.h"

#include <numeric>

namespace Orvane::Detail {

std::vector<std::size_t> SortPlaces(std::size_t count, PlaceComparer comesBefore, void* context) {
    std::vector<std::size_t> places(count);
    std::vector<std::size_t> merged(count);
    std::iota(places.begin(), places.end(), std::size_t{0});

    const auto merge = [&](std::size_t start, std::size_t middle, std::size_t end) {
        std::size_t left = start;
        std::size_t right = middle;
        for (std::size_t target = start; target < end; ++target) {
            // A tie takes the left run, which keeps the sort stable. Bounds are checked apart from
            // the comparer, so a contradictory one cannot push either index out of its run.
            const bool takeRight = left == middle || (right < end && comesBefore(context, places[right], places[left]));
            merged[target] = places[takeRight ? right++ : left++];
        }
    };
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            merge(start, std::min(start + width, count), std::min(start + 2 * width, count));
        }
        places.swap(merged);
    }
    return places;
}

} // namespace Orvane::Detail
