#pragma once

#include "battle/client/locations/activity_points_state.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/loading/stage_transition_widgets.h"
#include "client/party/custom_party_members_state.h"
#include "configuration/localization/localization_provider.h"
#include "model/flow/load_operations_state.h"
#include "rules/classes/class_config_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Loading {

struct StageTransitionProgressCurrentState {
    Snapshot<Model::LoadOperationsState> LoadOperations;
    Snapshot<State::PlayerLocationState> PlayerLocation;
    Snapshot<Battle::ActivityPointsState> ActivityPoints;
    Snapshot<Party::CustomPartyMembersState> PartyMembers;
    Snapshot<Battle::UnitStates> UnitStates;
};

struct StageTransitionProgressInternalState {
    bool IsActive = false;
    // False while the load goes to the global map, which is no stage.
    bool IsEnteringAStage = false;
    Core::GlobalMapNodeId NodeId;
    int StageIndex = 0;
};

// On the stage transition, the stage that the party enters and the members who earned activity in the location
// left. It keeps the last points that the party earned, so that the list still holds them once the change of
// location has cleared the live points. A location of the map is the first stage of its node; one that is not on the
// map, entered from a stage, is that node's next stage. On the way to the global map it names no stage.
class StageTransitionProgressRootUIComponent final
    : public UI::RootUIComponent<StageTransitionProgressCurrentState, StageTransitionProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateStage();
    void UpdatePartyMembers();

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ClassConfigRegistry> classRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<StageTransitionDescriptionUIComponent> stageDescription;
    Handle<StagePartyMembersActivityContainerUIComponent> partyMembers;
    Core::LocationId lastLocation;
    // A copy of the points as the party last had them.
    Ref<Battle::ActivityPointsState> earned = MakeRef<Battle::ActivityPointsState>();
    std::uint64_t earnedRevision = 0;

    ORVANE_FIELDS(globalMapProvider, localizationProvider, fractionVisualRegistry, classRegistry, classVisualRegistry,
                  roleVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, viewToggler, stageDescription,
                  partyMembers)
};

} // namespace Orvane::Client::Loading
