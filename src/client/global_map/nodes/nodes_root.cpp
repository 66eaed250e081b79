/*
 * Connects the map's node components to the store in both directions. OnDefined collects the
 * nodes, fills the context they share and publishes them as GlobalMapNodesState; OnStateChanges
 * then hands every node the current snapshots and a click handler. A click comes back through
 * SelectLocation, which selects the node and then either opens its screen, unlocks it or explains
 * what is still missing. Changes leave as events to the store, while the nodes learn of them
 * through the next state change.
 */
#include "client/global_map/nodes/nodes_root.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "configuration/localization/localization_provider.h"
#include "model/diaries/diary_ui_state.h"
#include "model/popups/popup_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/screen_state.h"
#include "platform/base/text/format.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/global_map/global_map_extensions.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_restriction_registries.h"
#include "rules/maze/maze_registry.h"
#include "rules/ranks/rank_visual_registry.h"

namespace Orvane::Client::GlobalMap {

// The context and the node list are guarded separately, so a repeated call rebuilds neither and
// the nodes keep the context they were given.
void GlobalMapNodesRootUIComponent::OnDefined() {
    if (!context) {
        context = MakeRef<GlobalMapNodeContext>();
        context->LocalizationProvider = localizationProvider;
        context->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        context->GlobalMapProvider = globalMapProvider;
        context->NodeDataProvider = nodeDataProvider;
        context->RestrictionsProvider = restrictionsProvider;
        context->NodeRegistry = nodeRegistry;
        context->NodeVisualRegistry = nodeVisualRegistry;
        context->DiaryRegistry = diaryRegistry;
        context->RankVisualRegistry = rankVisualRegistry;
        context->NodeRankRegistry = nodeRankRegistry;
        context->FractionVisualRegistry = fractionVisualRegistry;
        context->TierVisualRegistry = tierVisualRegistry;
        context->LocationVisualRegistry = locationVisualRegistry;
        context->RestrictionVisualRegistry = restrictionVisualRegistry;
        context->MazeRegistry = mazeRegistry;
    }
    if (nodesState) {
        return;
    }
    // This is the one place where the list is filled; a node added under the owner later would be
    // neither updated nor published.
    nodes = Owner().GetComponentsInChildren<GlobalMapNodeUIComponent>();
    auto state = MakeRef<GlobalMapNodesState>();
    for (const Handle<GlobalMapNodeUIComponent>& node : nodes) {
        state->Nodes.Add(node->SpawnPointId(), node);
    }
    nodesState = state;
    // The context exists before the nodes are collected, so its link to them is set last, before
    // the state is published.
    context->Nodes = state;
    Define(nodesState);
}

void GlobalMapNodesRootUIComponent::OnStateChanges() {
    // Runs ahead of the update below, so that nodes unknown to the store are reported whatever the
    // nodes are then shown.
    ShowNodeStates();
    const Core::QuestId tracked =
        Model::QuestTrackingUtils::GetCurrentTrackingQuest(*currentState.QuestTrackingRuntimeState);
    // Looked up once for all nodes; null when the registry has no quest for the tracked id.
    activeQuest = questRegistry->TryGet(tracked);
    for (const Handle<GlobalMapNodeUIComponent>& node : nodes) {
        // Every node gets the same values: the selected id is passed as it is, and nothing here
        // tells a node that it is the selected one.
        const auto edit = UpdateComponent(node);
        edit->SelectedNodeId = currentState.GlobalMapSelectionState->SelectedNodeId;
        edit->ActiveQuest = activeQuest;
        edit->OnClick = {this, &GlobalMapNodesRootUIComponent::SelectLocation};
        edit->GlobalMapState = currentState.GlobalMapState;
        edit->DiariesState = currentState.DiariesState;
        edit->AstralTideState = currentState.AstralTideState;
        edit->PlayerLocationState = currentState.PlayerLocationState;
        edit->MazeSeasonProgressState = currentState.MazeSeasonProgressState;
        edit->PlayerItems = playerItems;
        edit->Context = context;
    }
}

// Reports all nodes that have no state yet in one event. Nothing is sent when none is missing:
// this runs on every state change, and a needless event could set off another round.
void GlobalMapNodesRootUIComponent::ShowNodeStates() {
    missingNodeStates.clear();
    for (const Handle<GlobalMapNodeUIComponent>& node : nodes) {
        if (!currentState.GlobalMapState->NodeStates.Contains(node->SpawnPointId())) {
            missingNodeStates.push_back(node->SpawnPointId());
        }
    }
    if (!missingNodeStates.empty()) {
        store->Dispatch(State::NodeStatesShownEvent{.NodeIds = missingNodeStates});
    }
}

// A node is open when the whole tutorial is done, when no entry restricts it, or when the step
// named by its entry is complete.
bool GlobalMapNodesRootUIComponent::IsTutorialGateOpen(Core::GlobalMapNodeId node) const {
    const State::TutorialState& tutorial = *currentState.TutorialState;
    if (tutorial.IsTutorialCompleted) {
        return true;
    }
    const Rules::GlobalMapNodeTutorialRestrictionEntry* entry = tutorialRestrictionRegistry->TryGet(node);
    return !entry || State::IsStepComplete(tutorial, entry->UnlockStep);
}

// Selection comes before all the checks, so a gated or locked node still becomes the selected one.
// The checks then run in a fixed order: tutorial gate, lock, reputation. For a locked node past
// its gate that asks for reputation level 3, a player at level 2 gets the notice, while one who
// has enough unlocks it.
void GlobalMapNodesRootUIComponent::SelectLocation(Core::GlobalMapNodeId node) {
    if (node.Value == 0) {
        return;
    }
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = node});
    if (!IsTutorialGateOpen(node)) {
        const std::string& message = localizationProvider->GetLocalizedString(completeQuestLocalizationId);
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default, .Message = message}});
        return;
    }
    // Read from the store and not from currentState, which may be older than the selection event
    // just sent.
    const State::NodeState& nodeState = store->Get<State::GlobalMapState>()->NodeStates.At(node);
    if (!nodeState.IsLocked) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = nodeVisualRegistry->Get(node).OpenScreen});
        return;
    }
    const std::optional<Rules::ReputationRestriction> restriction = restrictionsProvider->TryGetRestriction(node);
    // A locked node without a restriction unlocks at once; the test for it must come first,
    // because the second half reads the restriction.
    if (!restriction ||
        restrictionsProvider->IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
        Unlock(node);
        // The tap that unlocks does not open the screen as well; that takes another tap, once the
        // node's state is no longer locked.
        return;
    }
    ShowRestrictionNotice(*restriction);
}

// Makes no checks of its own: the gate and the reputation are tested in SelectLocation, so another
// caller has to test them first.
void GlobalMapNodesRootUIComponent::Unlock(Core::GlobalMapNodeId node) {
    store->Dispatch(
        Rules::GlobalMapExtensions::GetUnlockEvents(*nodeRegistry, *store->Get<State::GlobalMapState>(), node));
}

void GlobalMapNodesRootUIComponent::ShowRestrictionNotice(const Rules::ReputationRestriction& restriction) {
    const Rules::ReputationRestrictionEntry& config = reputationRestrictionRegistry->Get(restriction.RestrictionId);
    // Chosen by the number of fractions in the config, not by the names listed below, which may be
    // fewer.
    const Model::YesNoNotificationLocalizationParameters& message =
        config.Fractions.size() < 2 ? lockedMessage : lockedMessageAnyFraction;
    names.clear();
    for (const Core::FractionId fraction : config.Fractions) {
        const Battle::FractionVisualEntry* visual = fractionVisualRegistry->TryGet(fraction);
        if (!visual) {
            continue;
        }
        // Tests the text and not the position in the list, so a skipped first fraction leaves no
        // comma at the front.
        if (!names.empty()) {
            names += ", ";
        }
        names += FormatText("<#{0}>«{1}»</color>", visual->Color.ToHexRgb(),
                            localizationProvider->GetLocalizedString(visual->NameKeyId));
    }
    // The button is pressed after this method has returned, so the handler holds its own copy of
    // the fractions.
    Model::YesNoNotificationParameters parameters = message.GetParameters(
        *localizationProvider,
        {.OnApplyClick = {this, [this, fractions = config.Fractions] { OnApplyClick(fractions); }}});
    // Replaces the description set by GetParameters, because the names have to be formatted into
    // the localized text.
    parameters.DescriptionValue = FormatText(localizationProvider->GetLocalizedString(message.DescriptionId), names);
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = std::move(parameters)});
}

// The diaries are where the missing reputation is earned: they open on the furthest diary of the fractions asked for,
// which the player is then asked to follow.
void GlobalMapNodesRootUIComponent::OnApplyClick(std::vector<Core::FractionId> fractionIds) {
    const Core::DiaryId diary =
        diariesProvider->SelectDiaryWithMaxProgress(fractionIds, *store->Get<State::DiariesState>());
    // A zero id means that no diary was found; the diary screen below opens all the same, just
    // without a new selection.
    if (diary.Value != 0) {
        store->Dispatch(Model::DiarySelectedDiaryIdChangedEvent{.DiaryId = diary});
        Rules::DiaryUtils::AskChangeDiaryTracking(*diariesTrackingService, *store, diary);
    }
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
}

} // namespace Orvane::Client::GlobalMap
