#pragma once

#include "platform/base/types/described_once.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::UI {

enum class RankPreviewType { Class = 0, Item = 1, Jewelry = 2, Location = 3 };
ORVANE_ENUM(RankPreviewType, Class, Item, Jewelry, Location)

struct RankPreview {
    int Count = 0;
    AssetReference Sprite;
};

// Ranks come in groups that share a star and a colour. Those beyond the last group keep its look.
namespace RankUtils {

inline constexpr int SingleIterationsCount = 3;

int GetRankByType(int rank, RankPreviewType type);
const std::vector<AssetReference>& GetStars(const Rules::RankVisualEntry& entry, RankPreviewType type);
RankPreview GetRankPreview(const Rules::RankVisualEntry& entry, int rank, RankPreviewType rankPreviewType);
Color GetRankColor(const Rules::RankVisualEntry& entry, int rank, RankPreviewType rankPreviewType);

} // namespace RankUtils

struct RankPreviewContainerCurrentState {
    int Rank = 0;
    UI::RankPreviewType RankPreviewType = UI::RankPreviewType::Class;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// A rank as up to three stars.
class RankPreviewContainerUIComponent final
    : public ContainerUIComponent<RankPreviewContainerCurrentState, None, ContentImage> {
    void OnStateChanges() override;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::RankPreviewContainerUIComponent)
