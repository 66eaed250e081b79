#pragma once

#include "client/global_map/location_panel/location_panel_context.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

struct BattleWarningsCurrentState {
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    Core::LocationBonusPreviewPresetId LocationBonusPreviewPresetId;
    // By reference: a change of the items alone keeps the warning of the location.
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<LocationPanelContext> Context;
};

// One line under a location's mode: that no paid container can be opened, or else how the player's gear compares with
// what the location recommends.
class GlobalMapBattleWarningsUIComponent final : public UI::UIComponent<BattleWarningsCurrentState> {
public:
    struct Warning {
        AssetReference Icon;
        std::string Message;
        Color MessageColor;
    };

    std::optional<Warning> TryGetPaidContainersWarning() const;
    std::optional<Warning> TryGetGearScoreWarning() const;

private:
    void OnStateChanges() override;

    Handle<UI::ViewToggler> root;
    Handle<Canvas::Text> messageText;
    Handle<UI::ContentImage> messageIcon;
    Color defaultColor{1, 1, 1, 1};

    ORVANE_FIELDS(root, messageText, messageIcon, defaultColor)
};

} // namespace Orvane::Client::GlobalMap
