/*
 * Turns stored map state into what a node shows and carries clicks back out.
 * GlobalMapNodeUIComponent looks up its node's state and hands it to the details component, which
 * derives tier, unlock, upgrade, quest and tide facts with the shared context and passes what the
 * icon needs on to it. In these components OnStateChanges computes and feeds the children, and
 * OnRender applies the result to scene objects. A click travels the other way, from the button
 * through the details component to the callback in the node's own state. The tide animator also
 * listens to notifications and selection, so its reveal does not wait for a render.
 */
#include "client/global_map/nodes/node_view.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/scene_helpers.h"
#include "client/global_map/nodes/transitions.h"
#include "client/goods_packs/location_preview_icon.h"
#include "configuration/localization/localization_provider.h"
#include "model/flow/player_location_state_utils.h"
#include "model/global_map/selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/render/properties.h"
#include "platform/render/screen.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/global_map_quest_target_utils.h"
#include "rules/ranks/rank_visual_registry.h"
#include "services/global_map/node_rank_extensions.h"
#include "ui/images/rank_preview.h"

namespace Orvane::Client::GlobalMap {
void GlobalMapNodeButton::SetDisabled(bool value) {
    isDisabled = value;
    OnStateChanged(value ? Canvas::SelectionState::Disabled : Canvas::SelectionState::Normal, true);
}

void GlobalMapNodeButton::OnInstantiated() {
    Button::OnInstantiated();
    OnClick.Subscribe(this, [this] {
        // The base button's click is passed on only if no drag step since the press was long
        // enough to count as a pan.
        if (isOnClickWithoutDragAvailable) {
            onClickWithoutDrag.Emit();
        }
    });
}

void GlobalMapNodeButton::OnPointerDown(Canvas::PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    Button::OnPointerDown(event);
    isOnClickWithoutDragAvailable = true;
}

void GlobalMapNodeButton::OnDrag(Canvas::PointerEvent& event) {
    if (!isOnClickWithoutDragAvailable || event.Button == Canvas::PointerButton::Secondary) {
        return;
    }
    // The limit applies to one event's step and steps are not added up, so a slow drag keeps its
    // click. At 200 dpi and the default limit of 0.05, a step of 12 pixels is 0.06 inches and
    // cancels the click, while one of 8 pixels is 0.04 and does not.
    const float dpi = Render::Screen::Dpi();
    const Vector2 inches = event.Delta / dpi;
    if (std::abs(inches.x) >= maxDragForce || std::abs(inches.y) >= maxDragForce) {
        isOnClickWithoutDragAvailable = false;
    }
}

void GlobalMapNodeButton::OnStateChanged(Canvas::SelectionState state, bool isInstant) {
    // While the button is disabled, each state the base class reports is replaced, so hovering or
    // pressing cannot bring back the normal look.
    Button::OnStateChanged(isDisabled ? Canvas::SelectionState::Disabled : state, isInstant);
}

void GlobalMapNodeAstralTideVFXAnimator::SetTargetNode(Core::GlobalMapNodeId node, bool active) {
    globalMapNodeId = node;
    isActive = active;
    UpdateVisual();
}

void GlobalMapNodeAstralTideVFXAnimator::UpdateVisual() {
    if (root) {
        root->SetActive(isActive);
    }
    // The default effect gives way while a reveal is pending; on a node that is not active it is
    // left as it was.
    if (isActive && defaultVfx) {
        defaultVfx->SetActive(!isAnimation);
    }
}

void GlobalMapNodeAstralTideVFXAnimator::OnNotification(const StateChanged<Model::NotificationState>& change) {
    isAnimation = change.State->ActiveNotification == Rules::NotificationType::AstralTideStarted;
    UpdateVisual();
}

void GlobalMapNodeAstralTideVFXAnimator::OnSelection(const StateChanged<Model::GlobalMapSelectionState>& change) {
    if (!isActive || !isAnimation || change.State->SelectedNodeId != globalMapNodeId) {
        return;
    }
    if (revealTimeline) {
        revealTimeline->Play();
    }
    // Clearing the flag keeps a second selection from replaying the timeline; this handler leaves
    // defaultVfx to the next UpdateVisual.
    isAnimation = false;
}

// Looks up what belongs to the node itself; the parts that follow its rank are left to
// UpdateNodeIcon, which OnStateChanges calls even when the id stays the same.
void GlobalMapNodeIconUIComponent::ReadEntries() {
    const GlobalMapNodeContext& context = *currentState.Context;
    internalState.GlobalMapNodeEntry = &context.NodeRegistry->Get(currentState.NodeId);
    internalState.GlobalMapNodeVisualEntry = &context.NodeVisualRegistry->Get(currentState.NodeId);
    const Rules::NodePreviewType type = internalState.GlobalMapNodeVisualEntry->PreviewType;
    const bool isFractionColoured = type == Rules::NodePreviewType::Home || type == Rules::NodePreviewType::Capital;
    internalState.Color = isFractionColoured
                              ? context.FractionVisualRegistry->Get(internalState.GlobalMapNodeEntry->Fraction).Color
                              : context.TierVisualRegistry->GetColorByTier(currentState.NodeTier);
    if (previewLayout) {
        const float height = GetHeight(type);
        previewLayout->SetPreferred(Canvas::Horizontal, height);
        previewLayout->SetPreferred(Canvas::Vertical, height);
    }
    if (borderMaterial && !borderInstance) {
        // The copy is made once and given to the border images; writing to borderMaterial itself
        // would change everything else that draws with it.
        borderInstance = MakeRef<Render::Material>(*borderMaterial);
        borderInstance->SetFloat(GoodsPacks::NodeIconMaterial::IsOnlyBorderId(), 1);
        for (const Handle<Canvas::Image>& element : targetBorderElements) {
            if (element) {
                element->SetMaterial(borderInstance);
            }
        }
    }
    // The copy outlives a change of node, so the type is written again after each read of the
    // entries.
    if (borderInstance) {
        borderInstance->SetInt(GoodsPacks::NodeIconMaterial::IconTypeId(), static_cast<int>(type));
    }
}

// The first row for the type wins. A type without a row falls back to the layout's own preferred
// height, so previewLayout must be set, which ReadEntries checks before calling.
float GlobalMapNodeIconUIComponent::GetHeight(Rules::NodePreviewType type) const {
    for (const PreviewTypeToHeight& pair : previewToHeight) {
        if (pair.Type == type) {
            return pair.Height;
        }
    }
    return previewLayout->Measure(Canvas::Vertical).Preferred;
}

void GlobalMapNodeIconUIComponent::UpdateNodeIcon() {
    // The location can change with the rank, so it is looked up on each update even for the same
    // node. If it has no visual entry, the node's own icon and illustration are used.
    const Core::LocationId location =
        internalState.GlobalMapNodeEntry->LocationByRank.GetByRank(currentState.NodeState.Rank);
    if (const Rules::LocationVisualEntry* visual = currentState.Context->LocationVisualRegistry->TryGet(location)) {
        internalState.Icon = visual->TabIcon;
        internalState.SmallIllustration = visual->SmallIllustration;
        return;
    }
    internalState.Icon = internalState.GlobalMapNodeVisualEntry->Icon;
    internalState.SmallIllustration = internalState.GlobalMapNodeVisualEntry->SmallIllustration;
}

void GlobalMapNodeIconUIComponent::OnStateChanges() {
    if (currentState.NodeId.Value == 0) {
        return;
    }
    // As in the details: the id is kept once its entries were found.
    if (currentState.NodeId != internalState.GlobalMapNodeId) {
        ReadEntries();
        internalState.GlobalMapNodeId = currentState.NodeId;
    }
    UpdateNodeIcon();
    const State::NodeState& node = currentState.NodeState;
    const bool upgradable = !node.IsLocked && currentState.CanUpgrade;
    // Tier 0 has no Roman numeral, so its disc would stand empty: the tier shows from tier I on.
    const bool showsTier = !node.IsLocked && currentState.NodeTier > 0;
    // For an unlocked node of tier 3 that can be upgraded, IsPreviewNodeIcon is false,
    // IsPreviewTier is true and the background is upgradableColor, while TierColor keeps the
    // node's colour. Once it cannot be upgraded, IsPreviewNodeIcon turns true and the background
    // returns to the node's colour. A locked node has both flags false, whatever its tier.
    UpdateComponent(locationPreviewIcon,
                    {.Type = internalState.GlobalMapNodeVisualEntry->PreviewType,
                     .IsPreviewNodeIcon = !upgradable && !node.IsLocked,
                     .IsPreviewTier = showsTier,
                     .Illustration = node.IsEnabled ? internalState.SmallIllustration : lockedIllustration,
                     .Icon = internalState.Icon,
                     .Tier = currentState.NodeTier,
                     .BackgroundColor = upgradable ? upgradableColor : internalState.Color,
                     .TierColor = internalState.Color,
                     .IsQuestTarget = currentState.IsQuestLocation});
    // Without a restriction the badge component keeps its last state, and OnRender hides it.
    if (const auto& restriction = currentState.ReputationRestriction) {
        const Model::IReputationRestrictionsProvider& restrictions = *currentState.Context->RestrictionsProvider;
        const auto edit = UpdateComponent(reputationRestrictionUIComponent);
        edit->RestrictionId = restriction->RestrictionId;
        edit->Level = restriction->ReputationLevel;
        edit->IsEnoughReputation =
            restrictions.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel);
        edit->RestrictionVisualRegistry = currentState.Context->RestrictionVisualRegistry;
    }
}

void GlobalMapNodeIconUIComponent::OnRender() {
    // Id 0 means no node: OnStateChanges returns early for it, so the marks are hidden here by the
    // same test.
    const bool isNode = currentState.NodeId.Value != 0;
    const bool isLocked = currentState.NodeState.IsLocked;
    // A restriction of level 0 is met by everyone and asks nothing: its badge would read "0".
    const auto& restriction = currentState.ReputationRestriction;
    reputationToggler->SetVisible(isNode && isLocked && restriction && restriction->ReputationLevel > 0);
    readyToUnlockAnimation->SetVisible(isNode && isLocked && currentState.CanUnlock);
    upgradeMarkerToggler->SetVisible(isNode && !isLocked && currentState.CanUpgrade);
    questMarkerToggler->SetVisible(isNode && currentState.IsQuestLocation);
}

void GlobalMapNodeDetailsUIComponent::OnCreate() {
    // The handler reads currentState when the click comes, so one subscription serves whichever
    // node is shown then.
    button->onClickWithoutDrag.Subscribe(this, [this] { currentState.OnClick(currentState.GlobalMapNodeId); });
}

// A node that is not enabled is ruled out before its opened tier and rank are asked for. The
// seasons are tested at the time that GetModifierReferenceTime works out from the player's
// location state and the clock.
bool GlobalMapNodeDetailsUIComponent::IsAstralTideLocation(std::span<const Core::LocationId> locations) const {
    if (!currentState.NodeState.IsEnabled) {
        return false;
    }
    const GlobalMapNodeContext& context = *currentState.Context;
    const auto [tier, rank] = context.NodeDataProvider->GetOpenedLocationTierAndRank(currentState.GlobalMapNodeId);
    const DateTime time = Model::PlayerLocationStateUtils::GetModifierReferenceTime(*currentState.PlayerLocationState,
                                                                                    *context.TimeProvider);
    return Rules::IsAstralTideTarget(currentState.AstralTideState->Seasons, time, locations, tier, rank);
}

void GlobalMapNodeDetailsUIComponent::UpdateNodeParameters() {
    const GlobalMapNodeContext& context = *currentState.Context;
    const Core::GlobalMapNodeId id = currentState.GlobalMapNodeId;
    // The id is kept only once both look-ups have succeeded: a node without a look fails again on the next update,
    // instead of being taken for one that has it.
    if (internalState.GlobalMapNodeId != id) {
        const Rules::GlobalMapNodeEntry& entry = context.NodeRegistry->Get(id);
        const Rules::GlobalMapNodeVisualEntry& visual = context.NodeVisualRegistry->Get(id);
        internalState.GlobalMapNodeEntry = &entry;
        internalState.GlobalMapNodeVisualEntry = &visual;
        internalState.GlobalMapNodeId = id;
    }
    const Model::IReputationRestrictionsProvider& restrictions = *context.RestrictionsProvider;
    // The tier comes first because CanRaiseNow and the quest test below read it from
    // internalState. These values are worked out again on each update, since reputation, items and
    // quests can change while the node stays the same.
    internalState.NodeTier = restrictions.GetNodeTier(id);
    internalState.ReputationRestriction = restrictions.TryGetRestriction(id);
    const auto& restriction = internalState.ReputationRestriction;
    internalState.CanUnlock =
        currentState.NodeState.IsEnabled &&
        (!restriction || restrictions.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel));
    const std::span<const Core::LocationId> locations = context.GlobalMapProvider->GetLocationIdsByGlobalMapNode(id);
    const Rules::GlobalMapNodeRankEntry* rankEntry = context.NodeRankRegistry->TryGet(id);
    internalState.CanUpgrade = rankEntry && CanRaiseNow(*rankEntry);
    // A null quest stops the chain before it is dereferenced, and a quest whose requirements are
    // not met marks no node.
    const Rules::QuestEntry* quest = currentState.ActiveQuest;
    internalState.IsQuestLocation =
        quest && Rules::QuestValidationUtils::AreQuestRequirementsMet(*currentState.PlayerItems, quest) &&
        Rules::GlobalMapQuestTargetUtils::IsGlobalMapNodeQuestTarget(*quest, locations, id, internalState.NodeTier);
    // The singleton is asked for only when the registry holds exactly one maze; with none or
    // several, the node shows no maze reward.
    const Rules::MazeEntry* maze = context.MazeRegistry->Count() == 1 ? &context.MazeRegistry->GetSingleton() : nullptr;
    internalState.HasMazeSeasonReward =
        maze && maze->GlobalMapNodeId == id && currentState.MazeSeasonProgressState->IsCompleted;
    internalState.IsAstralTideLocation = IsAstralTideLocation(locations);
}

// The up-arrow says, as the panel's dot does, that the rank can be raised now: it can rise, and its price is held.
bool GlobalMapNodeDetailsUIComponent::CanRaiseNow(const Rules::GlobalMapNodeRankEntry& rankEntry) const {
    const GlobalMapNodeContext& context = *currentState.Context;
    const State::NodeState& node = currentState.NodeState;
    const std::uint8_t tier = internalState.NodeTier;
    // The rank must be able to rise before its price matters. Where IsFree holds for the location
    // screen the price is skipped, so the node is marked even when the items are not held.
    if (!Services::CanUpgradeRank(rankEntry, node, *currentState.DiariesState, *context.DiaryRegistry, tier)) {
        return false;
    }
    Rules::IPlayerItems& items = *currentState.PlayerItems;
    return items.IsFree(Rules::ScreenType::LocationInfo) ||
           Services::CanPayRankUpgrade(rankEntry, tier, node.Rank, items);
}

void GlobalMapNodeDetailsUIComponent::OnStateChanges() {
    const Core::GlobalMapNodeId id = currentState.GlobalMapNodeId;
    if (id.Value != 0) {
        UpdateNodeParameters();
    }
    // The icon is updated even for id 0, which lets it hide its marks; the pointer below is not,
    // as it needs the visual entry.
    UpdateComponent(locationNode, {.NodeId = id,
                                   .NodeTier = internalState.NodeTier,
                                   .NodeState = currentState.NodeState,
                                   .CanUnlock = internalState.CanUnlock,
                                   .CanUpgrade = internalState.CanUpgrade,
                                   .IsQuestLocation = internalState.IsQuestLocation,
                                   .ReputationRestriction = internalState.ReputationRestriction,
                                   .DiariesState = currentState.DiariesState,
                                   .Context = currentState.Context});
    if (id.Value != 0) {
        const Rules::NodePreviewType type = internalState.GlobalMapNodeVisualEntry->PreviewType;
        UpdateComponent(pointer,
                        {.IsCapital = type == Rules::NodePreviewType::Home || type == Rules::NodePreviewType::Capital,
                         .GlobalMapNodeId = id,
                         .NodeState = currentState.NodeState,
                         .CanUnlock = internalState.CanUnlock});
    }
    // Rank 0 has no stars: their last state stays in place and OnRender switches rankRoot off.
    if (currentState.NodeState.Rank != 0) {
        UpdateComponent(rankStars, {.Rank = currentState.NodeState.Rank,
                                    .RankPreviewType = UI::RankPreviewType::Location,
                                    .RankVisualRegistry = currentState.Context->RankVisualRegistry});
    }
}

void GlobalMapNodeDetailsUIComponent::OnRender() {
    const Core::GlobalMapNodeId id = currentState.GlobalMapNodeId;
    button->Owner().SetActive(id.Value != 0);
    // A node whose entries could not be read shows its button and nothing else.
    if (id.Value == 0 || internalState.GlobalMapNodeId != id) {
        return;
    }
    button->SetDisabled(!currentState.NodeState.IsEnabled);
    nameText->SetText(
        currentState.Context->LocalizationProvider->GetLocalizedString(internalState.GlobalMapNodeVisualEntry->NameId));
    // The rank's flags stand lowest on the node, where the clouds of its fog let go first: they come out with the
    // rest of the node once its fog has lifted, and not through the gaps of a fog still over it.
    rankRoot->SetActive(currentState.NodeState.Rank != 0 && currentState.NodeState.IsFogDisabled);
    const bool isQuest = internalState.IsQuestLocation || internalState.HasMazeSeasonReward;
    questIndicator->SetActive(isQuest);
    questVfx->SetActive(isQuest);
    astralTideVFXAnimator->SetTargetNode(id, internalState.IsAstralTideLocation);
}

void GlobalMapNodeUIComponent::SetLayerForCanvas(int layerId) {
    canvas->SetSortingOrder(layerId);
}

void GlobalMapNodeUIComponent::OnCreate() {
    // The relay is set once and reads currentState.OnClick at the click, so a callback replaced
    // later by the owner is the one called.
    view->InitState().OnClick = {this, [this](Core::GlobalMapNodeId id) { currentState.OnClick(id); }};
}

void GlobalMapNodeUIComponent::OnStateChanges() {
    // A node without a stored state shows as the empty state; a click reads it the same way.
    const State::NodeState nodeState = currentState.GlobalMapState->NodeStates.GetOrDefault(nodeId);
    // The fields are set one by one so that the OnClick given in OnCreate stays. A field added to
    // the details state has to be filled here too, or the details component never sees it.
    const auto edit = UpdateComponent(view);
    edit->GlobalMapNodeId = nodeId;
    edit->ActiveQuest = currentState.ActiveQuest;
    edit->NodeState = nodeState;
    edit->GlobalMapState = currentState.GlobalMapState;
    edit->DiariesState = currentState.DiariesState;
    edit->AstralTideState = currentState.AstralTideState;
    edit->PlayerLocationState = currentState.PlayerLocationState;
    edit->MazeSeasonProgressState = currentState.MazeSeasonProgressState;
    edit->PlayerItems = currentState.PlayerItems;
    edit->Context = currentState.Context;
    if (roads) {
        UpdateComponent(roads, {.SpawnPointId = nodeId,
                                .Nodes = currentState.Context->Nodes,
                                .GlobalMapNodeRegistry = currentState.Context->NodeRegistry});
    }
}

void GlobalMapNodeUIComponent::OnRender() {
    // shownSelected starts empty, which equals neither true nor false, so the first render always
    // sets the sorting order. After that a node going from unselected to selected moves once from
    // 0 to 1, and renders with the same selection leave the canvas alone.
    internalState.LastSelected = currentState.SelectedNodeId == nodeId;
    if (shownSelected == internalState.LastSelected) {
        return;
    }
    shownSelected = internalState.LastSelected;
    SetLayerForCanvas(internalState.LastSelected ? ForegroundLayer : DefaultLayer);
}

} // namespace Orvane::Client::GlobalMap
