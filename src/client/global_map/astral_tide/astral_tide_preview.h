#pragma once

#include "configuration/localization/localization_provider.h"
#include "model/locations/astral_tide_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_visual_registries.h"
#include "services/global_map/node_data_provider.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

struct AstralTidePreviewElementCurrentState {
    AssetReference Icon;
    std::string Value;
};

// One configured mark of the season: an icon and a text shown as it is written.
class AstralTidePreviewElementUIComponent final : public UI::UIComponent<AstralTidePreviewElementCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(icon, valueText)
};

struct AstralTidePreviewCurrentState {
    Callback<void(Core::InformationId)> OnClick;
    Snapshot<Model::AstralTideState> AstralTide;
    Snapshot<State::PlayerLocationState> PlayerLocation;
    // Whether the season reaches an opened node changes with the nodes' ranks and the player's reputation.
    Snapshot<State::GlobalMapState> GlobalMap;
    Snapshot<State::DiariesState> Diaries;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Services::GlobalMapNodeDataProvider> GlobalMapNodeDataProvider;
    Ref<Rules::AstralTideVisualRegistry> AstralTideVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct AstralTidePreviewInternalState {
    bool IsActive = false;
    Rules::AstralTideParameters AstralTideParameters;
};

// The block of the global map that tells of the running season while it reaches a place the player has opened: its
// description, its marks and the time left.
class AstralTidePreviewUIComponent final
    : public UI::ContainerUIComponent<AstralTidePreviewCurrentState, AstralTidePreviewInternalState,
                                      AstralTidePreviewElementUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(viewToggler, timerUIComponent, labelText, button)
};

} // namespace Orvane::Client::GlobalMap
