#pragma once

#include "core/declarations.h"
#include "core/ids/ids.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::Client::Tooltips {

// What the tooltip of a location's final chest shows: the bonuses of the preset's final chest list at a tier and rank.
struct LocationFinalContainerTooltipData final : UI::ITooltipData {
    LocationFinalContainerTooltipData(Core::LocationId locationId, Core::LocationBonusPreviewPresetId presetId,
                                      std::uint16_t locationRank, std::uint8_t locationTier)
        : LocationId(locationId),
          LocationBonusPreviewPresetId(presetId),
          LocationRank(locationRank),
          LocationTier(locationTier) {}

    Core::LocationId LocationId;
    Core::LocationBonusPreviewPresetId LocationBonusPreviewPresetId;
    std::uint16_t LocationRank = 0;
    std::uint8_t LocationTier = 0;
};

// A reward that stays hidden until it is won.
struct HiddenRewardTooltipData final : UI::ITooltipData {
    explicit HiddenRewardTooltipData(Core::HiddenRewardId hiddenRewardId) : HiddenRewardId(hiddenRewardId) {}

    Core::HiddenRewardId HiddenRewardId;
};

// Each points the info tooltip at the rectangle, on the side where it has room.
namespace ClientInfoTooltipUtils {

void ShowInfoTooltip(IStore& store, Ref<UI::ITooltipData> data, const Canvas::RectTransform& rect);
void ShowLocationFinalContainerBonusInfo(IStore& store, Ref<LocationFinalContainerTooltipData> data,
                                         const Canvas::RectTransform& rect);
void ShowInfoTooltip(IStore& store, Core::HiddenRewardId hiddenRewardId, const Canvas::RectTransform& rect);

} // namespace ClientInfoTooltipUtils

} // namespace Orvane::Client::Tooltips
