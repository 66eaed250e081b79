#pragma once

#include "battle/render/objects/location_visuals.h"
#include "configuration/localization/localization_provider.h"
#include "model/flow/location_exit_block_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Minimap {

struct LocationTooltipMinimapCurrentState {
    const Rules::QuestEntry* CurrentQuest = nullptr;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::LocationProgressState> LocationProgress;
    Snapshot<Model::LocationExitBlockState> LocationExitBlockState;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
};

// Tells the player under the minimap that a tap on it leaves the location: once the final rewards were taken, or,
// where there are none, once the tracked quest is to be done elsewhere. Never while the way out is shut, when the tap
// only says why.
class LocationTooltipMinimapUIComponent final : public UI::UIComponent<LocationTooltipMinimapCurrentState> {
public:
    bool IsActive() const;
    bool IsQuestLocation(Core::LocationId locationId) const;

private:
    void OnRender() override { tapToExitToggler->SetVisible(IsActive()); }

    Handle<UI::ViewToggler> tapToExitToggler;

    ORVANE_FIELDS(tapToExitToggler)
};

struct MinimapLocationPreviewCurrentState {
    // Whether the load of the location has ended, so that nothing covers the HUD any more.
    bool IsLoaded = false;
    Core::LocationId LocationId;
    std::optional<Model::BattleTicket> BattleTicket;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Rules::LocationVisualRegistry> LocationVisualRegistry;
    Ref<Battle::LocationKindVisualRegistry> LocationKindVisualRegistry;
};

// The name, tier and kind of the location, shown for a few seconds after the player arrives. Its seconds start once the
// load has ended: under the loading screen or the stage transition the player would never see it.
class MinimapLocationPreviewUIComponent final : public UI::UIComponent<MinimapLocationPreviewCurrentState> {
public:
    std::string GetMatchMaking() const;

private:
    void OnRender() override;
    Task<> DisableAfterDelay();

    Handle<UI::ViewToggler> viewToggler;
    float showDuration = 3;
    Handle<UI::ContentImage> illustration;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> matchTypeText;

    ORVANE_FIELDS(viewToggler, showDuration, illustration, nameText, matchTypeText)
};

} // namespace Orvane::Client::Minimap
