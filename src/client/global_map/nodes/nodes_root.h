/*
 * Declares the root component of the map's nodes together with the slice of the store it follows.
 * Snapshots arrive in GlobalMapNodesRootCurrentState and are passed down to the nodes, with the
 * registries and providers they share travelling in one GlobalMapNodeContext. Taps return through
 * SelectLocation, and the answer to a reputation notice through OnApplyClick.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/nodes/node_context.h"
#include "configuration/localization/localization_provider.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/global_map/selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "rules/global_map/node_restriction_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::GlobalMap {

// Named here only inside handles and references, so the full definitions are included by the
// source file alone.
class GlobalMapNodeUIComponent;
class GlobalMapNodesState;

// Most of these snapshots are copied to every node as they are. The quest tracking state is first
// reduced to the active quest, and the tutorial state is read only for the tutorial gate.
struct GlobalMapNodesRootCurrentState {
    Snapshot<Model::GlobalMapSelectionState> GlobalMapSelectionState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTrackingRuntimeState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
};

// The nodes of the map: it follows the store for them, and turns a tap on a node into its selection, its unlocking or
// the opening of its screen.
class GlobalMapNodesRootUIComponent final : public UI::RootUIComponent<GlobalMapNodesRootCurrentState> {
public:
    void SelectLocation(Core::GlobalMapNodeId node);
    void Unlock(Core::GlobalMapNodeId node);
    // Runs when the player accepts the reputation notice, with the fractions that notice listed as
    // able to meet the restriction.
    void OnApplyClick(std::vector<Core::FractionId> fractionIds);

private:
    // Has to run before OnStateChanges, which walks the nodes and hands out the context that are
    // both set up here.
    void OnDefined() override;
    void OnStateChanges() override;
    void ShowNodeStates();
    bool IsTutorialGateOpen(Core::GlobalMapNodeId node) const;
    void ShowRestrictionNotice(const Rules::ReputationRestriction& restriction);

    // Given to each node directly on every update, not through the context.
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::GlobalMapNodeRegistry> nodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> nodeVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::GlobalMapNodeTutorialRestrictionRegistry> tutorialRestrictionRegistry;
    Need<Rules::ReputationRestrictionRegistry> reputationRestrictionRegistry;
    // From here to mazeRegistry the registries are not read by this class, only passed on in the
    // context.
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::GlobalMapNodeRankRegistry> nodeRankRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> restrictionVisualRegistry;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::DiariesProvider> diariesProvider;
    Need<Rules::IDiariesTrackingService> diariesTrackingService;
    // This provider and the two after it also serve only to fill the context.
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Rules::IGlobalMapNodeDataProvider> nodeDataProvider;
    // Used when the restriction's config names at most one fraction; with two or more,
    // lockedMessageAnyFraction takes its place.
    Model::YesNoNotificationLocalizationParameters lockedMessage;
    Model::YesNoNotificationLocalizationParameters lockedMessageAnyFraction;
    // The text of the popup shown for a node whose tutorial step is not complete yet.
    Core::UILocalizationId completeQuestLocalizationId;

    // Not owned: it points to the registry's entry, is looked up again on every state change, and
    // is null when no quest matches.
    const Rules::QuestEntry* activeQuest = nullptr;
    // The same nodes as in nodesState, kept as a plain list for the walk on each state change.
    std::vector<Handle<GlobalMapNodeUIComponent>> nodes;
    // Null until OnDefined; its being set is also what stops a second build, as with nodesState.
    Ref<GlobalMapNodeContext> context;
    Ref<GlobalMapNodesState> nodesState;
    // Working text for the notice, like missingNodeStates for the report: each is cleared before
    // use and carries nothing from one call to the next.
    std::string names;
    std::vector<Core::GlobalMapNodeId> missingNodeStates;

    // Lists the dependencies and the configured messages; the fields built at run time are left
    // out.
    ORVANE_FIELDS(playerItems, restrictionsProvider, nodeRegistry, nodeVisualRegistry, fractionVisualRegistry,
                  questRegistry, tutorialRestrictionRegistry, reputationRestrictionRegistry, diaryRegistry,
                  rankVisualRegistry, nodeRankRegistry, tierVisualRegistry, locationVisualRegistry,
                  restrictionVisualRegistry, mazeRegistry, localizationProvider, diariesProvider,
                  diariesTrackingService, timeProvider, globalMapProvider, nodeDataProvider, lockedMessage,
                  lockedMessageAnyFraction, completeQuestLocalizationId)
    ORVANE_METHODS(SelectLocation)
};

} // namespace Orvane::Client::GlobalMap
