/*
 * Turns the state of the selected location into the upper block of the location panel. When the
 * state changes, the header looks up the entries of the node, location, visuals and fraction,
 * caches pointers to them and feeds its child blocks; its render step then draws from that cache.
 * The hub and battle blocks are both fed on each change, and each hides its own root when the
 * location is not of its kind, so just one of them shows. Taps travel the other way: from a
 * resource item to the battle block, then to the header and its OnItemClick. Those callbacks are
 * bound once on creation, and later updates leave them out.
 */
#include "client/global_map/location_panel/location_info_header.h"

#include <utility>

#include "battle/render/objects/location_visuals.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/location_panel/battle_warnings.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/npc_shops/repair_energy_bar.h"
#include "core/numbers/numbers_utils.h"
#include "model/flow/player_location_state_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/exception.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/global_map/location_info_visual_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"

namespace Orvane::Client::GlobalMap {
namespace {

// Turns a missing tier into an exception that names the location and the tier, so callers get a
// reference and need no null check. The reference points at data reached through the visual entry
// and is not a copy.
const Rules::TierToDescription& DescriptionOf(const Rules::LocationVisualEntry& visual, Core::LocationId location,
                                              std::uint8_t tier) {
    const Rules::TierToDescription* description = visual.GetDescriptionByTier(tier);
    if (!description) {
        throw KeyNotFoundException("Location {} has no description for tier {}", location.Value, tier);
    }
    return *description;
}

// The tier of the location's smith: by reputation, or by the tutorial where that gives more.
int BlacksmithTier(const LocationPanelContext& context, Core::LocationId location,
                   const State::TutorialState& tutorial) {
    const Rules::LocationVisualEntry& visual = context.LocationVisualRegistry->Get(location);
    // Callers read a result above 0 as a smith who is available. At 0 the list of shop levels
    // stays empty and the repair energy bar is hidden.
    return Rules::NpcShopTierUtils::GetNpcShopTier(visual.BlacksmithNpcId, tutorial,
                                                   *context.ReputationRestrictionsProvider,
                                                   *context.TutorialRestrictionProvider);
}

} // namespace

void GlobalMapHubNpcLevelUIComponent::OnRender() {
    // The state starts with a null entry, so a render before the container has filled this view
    // must leave the icon and text alone.
    if (!currentState.NpcShopEntry) {
        return;
    }
    icon->SetReference(currentState.NpcShopEntry->Icon);
    tierValueText->SetText(std::to_string(currentState.Level));
}

// Shows one view for each previewed shop, or switches its own object off when there is nothing to
// show.
void GlobalMapHubNpcLevelsContainerUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationVisualEntry& visual = context.LocationVisualRegistry->Get(currentState.LocationId);
    // Leaves before the tier is worked out; existing item views keep their old content, which goes
    // unseen because the whole object is off.
    if (visual.PreviewNPCs.empty()) {
        Owner().SetActive(false);
        return;
    }
    const int tier = BlacksmithTier(context, currentState.LocationId, *currentState.TutorialState);
    // All or nothing: with three previewed shops, tier 2 gives three views that all read 2, and
    // tier 0 gives an empty list. The smith's tier stands for every shop, so no shop gets a level
    // of its own.
    const std::vector<Core::NpcShopId> shown = tier > 0 ? visual.PreviewNPCs : std::vector<Core::NpcShopId>();
    // Passes the condition both ways, so a container switched off by an earlier location is
    // switched on again when there are shops to show.
    Owner().SetActive(!shown.empty());
    // Has to come before the loop, which runs over the views but indexes the list of shops with
    // the same number; more views than shops would read past the list.
    GetOrCreateItemViews(CountOf(shown));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.NpcShopEntry = &context.NpcShopVisualRegistry->Get(At(shown, index)), .Level = tier});
    }
}

void GlobalMapHubLocationInfoUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationEntry& location = context.LocationRegistry->Get(currentState.LocationId);
    // The battle block tests the exact opposite, which is what keeps the two blocks from showing
    // together. Change both conditions as a pair.
    const bool isHub = Rules::IsHome(location) || Rules::IsCapital(location);
    root->SetVisible(isHub);
    // For other locations the children are not updated; they keep their last state beneath the
    // hidden root.
    if (!isHub) {
        return;
    }
    const Rules::LocationVisualEntry& visual = context.LocationVisualRegistry->Get(currentState.LocationId);
    const int tier = BlacksmithTier(context, currentState.LocationId, *currentState.TutorialState);
    // Follows the smith's tier, whereas the root of the shop levels below follows only whether the
    // location previews any shops.
    repairEnergyRoot->SetVisible(tier > 0);
    npcRoot->SetVisible(!visual.PreviewNPCs.empty());
    UpdateComponent(npcLevelsContainerUIComponent, {.LocationId = currentState.LocationId,
                                                    .DiariesState = currentState.DiariesState,
                                                    .TutorialState = currentState.TutorialState,
                                                    .Context = currentState.Context});
    // Worked out for the moment of this update from the saved repairs, the smith's id and tier.
    // The bar is given the time provider too, next to this computed value.
    const Rules::RepairEnergyData energy =
        Rules::RepairUtils::GetRepairEnergyData(*currentState.NpcRepairsState, *context.NpcShopRepairRegistry,
                                                visual.BlacksmithNpcId, tier, currentState.TimeProvider->Current());
    UpdateComponent(npcRepairEnergyBar, {.RepairEnergyData = energy,
                                         .PlayerTimeState = currentState.PlayerTimeState,
                                         .TimeProvider = currentState.TimeProvider,
                                         .LocalizationProvider = context.LocalizationProvider,
                                         .PlayerState = currentState.PlayerState});
}

// Binds the two taps once, since creation happens before any location is known.
void GlobalMapBattleLocationInfoUIComponent::OnCreate() {
    // Reads the flag at the moment of the tap, so one tap unfolds the resources and the next folds
    // them.
    resourcesButton->OnClick.Subscribe(this, [this] { SetResourcesActive(!internalState.IsResourcesActive); });
    // The lambda looks up currentState.OnItemClick when the tap comes, so a callback that is set
    // after creation is still the one called. The update of resources in OnStateChanges does not
    // name OnClick, which makes this the only place that sets it.
    resources->InitState().OnClick = {this, [this](Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> item) {
                                          currentState.OnItemClick(std::move(item));
                                      }};
}

void GlobalMapBattleLocationInfoUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationEntry& location = context.LocationRegistry->Get(currentState.LocationId);
    // Everything that is neither a home nor a capital counts as a battle location here.
    const bool isBattle = !Rules::IsHome(location) && !Rules::IsCapital(location);
    root->SetVisible(isBattle);
    if (!isBattle) {
        return;
    }
    const Battle::LocationKindVisualEntry& kind = context.LocationKindVisualRegistry->Get(location.LocationKind);
    modeIcon->SetReference(kind.Icon);
    modeNameText->SetText(context.LocalizationProvider->GetLocalizedString(kind.NameId));

    const Rules::GlobalMapNodeData& node = currentState.GlobalMapNodeData;
    // Both the resource list and the bonus preset for the warnings come from this one description,
    // so they match the node's current tier. A tier without a description throws here, before
    // either child is updated.
    const Rules::TierToDescription& description = DescriptionOf(
        context.LocationVisualRegistry->Get(currentState.LocationId), currentState.LocationId, node.CurrentTier);
    std::vector<State::Item> items;
    items.reserve(description.PreviewResources.size());
    for (const Core::ItemId item : description.PreviewResources) {
        // The description lists bare ids while the preview takes whole items, so each id is
        // wrapped as a single item with durability 1; these numbers are not amounts that drop.
        items.push_back(State::Item{.Id = item, .Count = 1, .Durability = 1});
    }
    // The vector is moved into the shared list, so items must not be read after this call.
    UpdateComponent(resources, {.Items = UI::SharedList<State::Item>(std::move(items)),
                                .Preview = context.ItemPreviewRegistries->Preview()});
    UpdateComponent(warnings, {.LocationId = currentState.LocationId,
                               .LocationTier = node.CurrentTier,
                               .LocationRank = node.SelectedRank,
                               .LocationBonusPreviewPresetId = description.BonusesPreviewPresetId,
                               .PlayerItems = currentState.PlayerItems,
                               .Context = currentState.Context});
}

// The fold is the one thing drawn from internal state; all other content is set when the state
// changes.
void GlobalMapBattleLocationInfoUIComponent::OnRender() {
    resourcesRoot->SetVisible(internalState.IsResourcesActive);
}

void GlobalMapBattleLocationInfoUIComponent::OnLateFrame() {
    // The order matters: a folded list needs no input check, and ScreenInput may be null, so it is
    // tested before it is dereferenced.
    if (internalState.IsResourcesActive && currentState.ScreenInput &&
        UI::ScreenInputUtils::IsPressedInRect(*currentState.ScreenInput, *resourcesRect, false)) {
        SetResourcesActive(false);
    }
}

// Folds the list when the block is disabled, so it does not come back unfolded later.
void GlobalMapBattleLocationInfoUIComponent::OnDisabled() {
    SetResourcesActive(false);
}

void GlobalMapBattleLocationInfoUIComponent::SetResourcesActive(bool isActive) {
    // Opens an edit of the internal state only for a real change. Disabling a block whose list is
    // already folded therefore touches nothing.
    if (internalState.IsResourcesActive != isActive) {
        UpdateInternalState()->IsResourcesActive = isActive;
    }
}

void GlobalMapLocationInfoHeaderUIComponent::OnCreate() {
    // Passes taps on from the battle block by way of the header's current callback, read at the
    // moment of the tap.
    battleInfo->InitState().OnItemClick = {this, [this](Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> item) {
                                               currentState.OnItemClick(std::move(item));
                                           }};
}

// Resolves the entries once and caches them for OnRender, then hands each child its share of the
// state.
void GlobalMapLocationInfoHeaderUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::GlobalMapNodeEntry& node = context.GlobalMapNodeRegistry->Get(currentState.GlobalMapNodeId);
    const Rules::LocationEntry& location = context.LocationRegistry->Get(currentState.LocationId);
    const Rules::LocationVisualEntry& visual = context.LocationVisualRegistry->Get(currentState.LocationId);
    const bool isHome = Rules::IsHome(location);
    const bool isCapital = Rules::IsCapital(location);
    {
        // The edit object lives only within these braces, so it is gone before the children are
        // updated.
        const auto edit = UpdateInternalState();
        edit->IsHomeOrCapitalChain = isHome || isCapital;
        edit->IsCapitalChain = isCapital;
        edit->IsHomeChain = isHome;
        // The internal state keeps addresses of registry entries and not copies, so the entries
        // must stay in place while the panel uses them.
        edit->GlobalMapNodeEntry = &node;
        edit->FractionVisualEntry = context.FractionVisualRegistry->TryGet(node.Fraction); // a home may have none
        edit->LocationVisualEntry = &visual;
    }
    // Fed for battle locations too: the hub block needs the new location id to find out that it
    // has to hide.
    UpdateComponent(hubInfo, {.LocationId = currentState.LocationId,
                              .DiariesState = currentState.DiariesState,
                              .NpcRepairsState = currentState.NpcRepairsState,
                              .TutorialState = currentState.TutorialState,
                              .PlayerTimeState = currentState.PlayerTimeState,
                              .LocalizationState = currentState.LocalizationState,
                              .PlayerState = currentState.PlayerState,
                              .TimeProvider = currentState.TimeProvider,
                              .Context = currentState.Context});
    {
        // Edits field by field in place of passing a whole state. OnItemClick is deliberately
        // absent from the fields, as it was bound in OnCreate.
        const auto edit = UpdateComponent(battleInfo);
        edit->LocationId = currentState.LocationId;
        edit->GlobalMapNodeData = currentState.GlobalMapNodeData;
        edit->PlayerItems = currentState.PlayerItems;
        edit->ScreenInput = currentState.ScreenInput;
        edit->Context = currentState.Context;
    }
    // Also updated for homes and capitals, where OnRender hides the root around it.
    UpdateComponent(rankBonuses, {.LocationId = currentState.LocationId,
                                  .GlobalMapNodeData = currentState.GlobalMapNodeData,
                                  .PlayerLocationState = currentState.PlayerLocationState,
                                  .LocalizationProvider = context.LocalizationProvider,
                                  .ExperienceMultiplierProvider = context.ExperienceMultiplierProvider,
                                  .OpponentLevelAppendixProvider = context.OpponentLevelAppendixProvider,
                                  .TimeProvider = currentState.TimeProvider});
    // Rank 0 means no rank to show, so the stars are not updated. Going from rank 3 to 0 leaves
    // the stars fed with 3, and OnRender switches their object off.
    if (currentState.GlobalMapNodeData.SelectedRank != 0) {
        UpdateComponent(rankStars, {.Rank = currentState.GlobalMapNodeData.SelectedRank,
                                    .RankPreviewType = UI::RankPreviewType::Location,
                                    .RankVisualRegistry = context.BonusVisuals->RankVisualRegistry});
    }
}

void GlobalMapLocationInfoHeaderUIComponent::OnRender() {
    if (!internalState.LocationVisualEntry) {
        return; // not fed yet
    }
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationVisualEntry& visual = *internalState.LocationVisualEntry;
    // A location without a theme of its own keeps the panel's.
    const Rules::GlobalMapLocationInfoVisualEntry* theme =
        context.GlobalMapLocationInfoVisualRegistry->TryGet(visual.LocationInfoTemplateId);
    if (theme) {
        background->SetReference(theme->Background);
    }
    illustration->SetReference(visual.Illustration);
    nameText->SetText(context.LocalizationProvider->GetLocalizedString(visual.NameId));

    const Rules::GlobalMapNodeData& node = currentState.GlobalMapNodeData;
    // Tiers are shown as Roman numerals: tier 4 reads IV. A capital hides the tier altogether,
    // while a home keeps it.
    tierText->SetText(Core::NumbersUtils::ToRoman(node.CurrentTier));
    tierText->Owner().SetActive(!internalState.IsCapitalChain);
    // The same test as in OnStateChanges, so the stars are visible only when they were fed with
    // the current rank.
    rankStars->Owner().SetActive(node.SelectedRank != 0);
    rankBonusesRoot->SetVisible(!internalState.IsHomeOrCapitalChain);
    const Battle::FractionVisualEntry* fraction = internalState.FractionVisualEntry;
    // The home test comes first, so a home shows its tab icon even if it has a fraction. Other
    // locations take the fraction's icon, and without a fraction entry an empty reference is set,
    // which replaces the icon of the location shown before.
    biomIcon->SetReference(internalState.IsHomeChain ? visual.TabIcon
                           : fraction                ? fraction->IconReference
                                                     : AssetReference());
    for (const Handle<Canvas::Graphic>& element : coloredElements) {
        if (theme) {
            element->SetColor(theme->MainColor);
        }
    }

    // The tide is judged at a reference time derived from the player's location state and the
    // clock, not simply at the current time.
    const DateTime time = Model::PlayerLocationStateUtils::GetModifierReferenceTime(*currentState.PlayerLocationState,
                                                                                    *currentState.TimeProvider);
    // Tier and rank are part of the question, so selecting another rank of the same location can
    // change the answer.
    const bool isTarget = Rules::IsAstralTideTarget(currentState.AstralTideState->Seasons, time,
                                                    currentState.LocationId, node.CurrentTier, node.SelectedRank);
    for (const Handle<SceneObject>& astralTideRoot : astralTideRoots) {
        // Set both ways, so the mark disappears again when the selection moves to a location that
        // is no target.
        astralTideRoot->SetActive(isTarget);
    }
}

} // namespace Orvane::Client::GlobalMap
