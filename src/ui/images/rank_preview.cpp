/*
 * Turns a rank into a number of stars, their sprite and a colour. The rank is shifted by its type,
 * then divided by threes into a group and a place within it, and the container component gives
 * that many images the group's sprite.
 */
#include "ui/images/rank_preview.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

namespace {

// Ranks 1 to 3 fall in group 0 and 4 to 6 in group 1. The list needs at least one entry.
template <class T>
const T& OfGroup(const std::vector<T>& groups, int shiftedRank) {
    return At(groups, Clamp((shiftedRank - 1) / RankUtils::SingleIterationsCount, 0, CountOf(groups) - 1));
}

} // namespace

int RankUtils::GetRankByType(int rank, RankPreviewType type) {
    return rank + (type == RankPreviewType::Jewelry) - (type == RankPreviewType::Class);
}

const std::vector<AssetReference>& RankUtils::GetStars(const Rules::RankVisualEntry& entry, RankPreviewType type) {
    if (type == RankPreviewType::Location) {
        return entry.Location;
    }
    return type == RankPreviewType::Class ? entry.Class : entry.Item;
}

RankPreview RankUtils::GetRankPreview(const Rules::RankVisualEntry& entry, int rank, RankPreviewType rankPreviewType) {
    const int shifted = Max(GetRankByType(rank, rankPreviewType), 0);
    // Rank 4 gives one star and rank 6 three. A shifted rank of 0, as Class has at rank 1, gives
    // none: -1 % 3 + 1 is 0.
    return {(shifted - 1) % SingleIterationsCount + 1, OfGroup(GetStars(entry, rankPreviewType), shifted)};
}

Color RankUtils::GetRankColor(const Rules::RankVisualEntry& entry, int rank, RankPreviewType rankPreviewType) {
    return OfGroup(entry.Colors, GetRankByType(rank, rankPreviewType));
}

void RankPreviewContainerUIComponent::OnStateChanges() {
    const RankPreview preview = RankUtils::GetRankPreview(currentState.RankVisualRegistry->GetSingleton(),
                                                          currentState.Rank, currentState.RankPreviewType);
    GetOrCreateItemViews(preview.Count);
    for (ContentImage& star : views) {
        star.SetReference(preview.Sprite);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::RankPreviewContainerUIComponent)
