/*
 * Picks the finished season's results that pay a reward, ranks them by a fixed list and cuts them
 * to the limit held in the state. It works on a copy, so the state stays as it was.
 */
#include "state/maze/maze_season_progress_state.h"

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"

namespace Orvane::State::inline MazeSeasonProgressStateExtensions {
namespace {

// The goods packs that seasons give, best first. Any other comes after them all.
constexpr std::array RewardsByPriority{-1756472329, 544060862,   862874810, -794793022,  733668017,
                                       -442216169,  -1427315077, 983172468, -1746178084, 983172499};

// Lower is better: 862874810 gives 2, and an id outside the list gives 10, the array's size.
auto GoodsPackIdToPriority(Core::GoodsPackConfigId reward) {
    return std::ranges::find(RewardsByPriority, reward.Value) - RewardsByPriority.begin();
}

} // namespace

std::vector<std::pair<Core::ClassId, ClassInfo>> GetSortedClassInfo(const MazeSeasonProgressState& state) {
    std::vector<std::pair<Core::ClassId, ClassInfo>> results(state.ClassToInfo.begin(), state.ClassToInfo.end());
    // Must come before the cut, or results without a reward would use up places.
    std::erase_if(results, [](const auto& result) { return result.second.Reward.Value == 0; });
    StableSortBy(results, [](const auto& result) { return GoodsPackIdToPriority(result.second.Reward); });
    // The clamp stops resize from adding blank results: with 2 results, a limit of 5 leaves 2 and
    // a negative one leaves none.
    results.resize(std::clamp(state.MaxRewardPlacePerPlayer, 0, CountOf(results)));
    return results;
}

} // namespace Orvane::State::inline MazeSeasonProgressStateExtensions
