/*
 * Turns the rarity multipliers and the biomes of the floors into two lists for the progress
 * screen. The milestones depend on configuration alone and are built once in OnDefined; the
 * current values depend on the opened floor and are rebuilt in each state pass while the screen is
 * active. OnDefined has to run first, because the state pass reads the multipliers, biomes and
 * context that it stores. A click ends in OnSelectBonus, which looks the index up in the current
 * values, stores it and runs the state pass again to spread it to the widgets.
 */
#include "client/maze/maze_bonuses_screen.h"

#include <map>
#include <set>

#include "battle/render/units/config/visual_registries.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_utils.h"
#include "platform/base/collections/sort.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/maze/maze_visual_registries.h"
#include "state/maze/maze_progress_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

using Model::MazeBiomBonus;
using Model::MazeProgressBonusParameter;
using Model::MazeRarityChanceBonus;
using Parameters = MazeBonusesProgressRootUIComponent::Parameters;

namespace {

// A linear search that keeps the order of first appearance, on which the stable sort in
// GetMilestones relies.
void AppendDistinct(Parameters& parameters, const MazeProgressBonusParameter& parameter) {
    if (std::ranges::find(parameters, parameter) == parameters.end()) {
        parameters.push_back(parameter);
    }
}

} // namespace

// Returns the rows that apply on the floor, without Common, each with a mark that tells whether
// the rarity was above 0 in an interval that ended before.
std::vector<MazeRarityChanceBonus>
MazeBonusesProgressRootUIComponent::GetMazeRarityChancesBonusForFloorIndex(const Multipliers& multipliers,
                                                                           std::uint16_t floorIndex) {
    std::map<Core::RarityType, bool> wasAboveZero;
    for (const auto& interval : multipliers.Intervals) {
        // The end is exclusive, so an interval from 0 to 10 is over on floor 10 but not on 9. The
        // interval that holds the floor is skipped as well, as its own chance is already in the
        // result.
        if (interval.Interval.ExcludeEndIndex > floorIndex) {
            continue;
        }
        for (const Rules::RarityToChanceMultiplier& row : interval.Value.RarityToChance) {
            bool& seen = wasAboveZero[row.RarityType];
            // Once true it stays true, so a later interval with 0 does not wipe out an earlier
            // chance.
            seen = seen || row.RarityChance > 0;
        }
    }
    std::vector<MazeRarityChanceBonus> result;
    for (const Rules::RarityToChanceMultiplier& row : multipliers.GetByRank(floorIndex).RarityToChance) {
        if (row.RarityType == Core::RarityType::Common) {
            continue;
        }
        // A rarity without a row in the earlier intervals is not in the map and counts as never
        // above 0.
        const auto seen = wasAboveZero.find(row.RarityType);
        result.push_back({.RarityType = row.RarityType,
                          .Chance = row.RarityChance,
                          .WasChanceAboveZero = seen != wasAboveZero.end() && seen->second});
    }
    return result;
}

Parameters MazeBonusesProgressRootUIComponent::GetBiomParameters(const Rules::IMazeLocationsProvider& locations) {
    Parameters result;
    std::set<Core::MazeBiomId> seen;
    for (const Rules::MazeFloorParameters& floor : locations.FloorLocationsData()) {
        for (const Core::MazeBiomId biom : floor.BiomIds) {
            // Only the first floor entry that lists a biome counts. If floor 0 has biome A and
            // floor 10 has A and B, the result is A at 0 and B at 10.
            if (seen.insert(biom).second) {
                result.push_back({.MinFloorIndex = floor.MinFloorIndex, .MazeBonus = MazeBiomBonus{biom}});
            }
        }
    }
    return result;
}

// A rise against the best multiplier so far is a milestone; a fall is none, and leaves the best as it was.
Parameters MazeBonusesProgressRootUIComponent::GetRarityDeltaParameters(const Multipliers& multipliers) {
    Parameters result;
    std::map<Core::RarityType, float> best;
    for (const auto& interval : multipliers.Intervals) {
        const int start = interval.Interval.IncludeStartIndex;
        for (const MazeRarityChanceBonus& bonus :
             GetMazeRarityChancesBonusForFloorIndex(multipliers, static_cast<std::uint16_t>(start))) {
            // A rarity not met before starts from a best of 0, so its first positive chance counts
            // in full. Chances of 0, 0.5, 0.25 and 0.75 over four intervals give milestones of 0.5
            // at the second and 0.25 at the fourth. The milestone carries the rise, not the total.
            const float increase = bonus.Chance - best[bonus.RarityType];
            if (increase > 0) {
                result.push_back(
                    {.MinFloorIndex = start,
                     .MazeBonus = MazeRarityChanceBonus{.RarityType = bonus.RarityType, .Chance = increase}});
                best[bonus.RarityType] = bonus.Chance;
            }
        }
    }
    return result;
}

// Keeps one milestone for each floor, in ascending order, as MazeProgressUIComponent::Progress
// needs to divide by the distance between them. Biomes are put in first and the sort is stable, so
// a biome wins over a rarity on the same floor: a biome at 10 with rarities at 10 and 20 leaves
// the biome at 10 and the rarity at 20.
Parameters MazeBonusesProgressRootUIComponent::GetMilestones(const Parameters& bioms, const Parameters& rarities) {
    Parameters all;
    for (const Parameters* list : {&bioms, &rarities}) {
        for (const MazeProgressBonusParameter& parameter : *list) {
            AppendDistinct(all, parameter);
        }
    }
    StableSortBy(all, [](const MazeProgressBonusParameter& parameter) { return parameter.MinFloorIndex; });
    Parameters milestones;
    for (const MazeProgressBonusParameter& parameter : all) {
        // Comparing with the last one kept is enough, because equal floors are neighbours after
        // the sort.
        if (milestones.empty() || milestones.back().MinFloorIndex != parameter.MinFloorIndex) {
            milestones.push_back(parameter);
        }
    }
    return milestones;
}

// A rarity that has never been above 0 up to the player's floor is not open at all.
Parameters MazeBonusesProgressRootUIComponent::GetCurrentValues(const Multipliers& multipliers, const Parameters& bioms,
                                                                int openedFloor) {
    Parameters result;
    for (const MazeRarityChanceBonus& bonus :
         GetMazeRarityChancesBonusForFloorIndex(multipliers, static_cast<std::uint16_t>(openedFloor))) {
        // A rarity that has fallen back to 0 still counts as open. It gets the opened floor itself
        // as its minimum, which passes the cell's test for an opened bonus.
        const bool isOpen = bonus.Chance != 0 || bonus.WasChanceAboveZero;
        AppendDistinct(result,
                       {.MinFloorIndex = isOpen ? openedFloor : MazeProgressBonusParameter::Never, .MazeBonus = bonus});
    }
    // Biomes keep the floor where they first appear, so those still ahead are listed too and drawn
    // closed.
    for (const MazeProgressBonusParameter& biom : bioms) {
        AppendDistinct(result, biom);
    }
    return result;
}

void MazeBonusesProgressRootUIComponent::OnDefined() {
    // The multipliers double as the mark that the setup is done, so a repeated call builds nothing
    // again.
    if (rarityDropMultipliersByFloor) {
        return;
    }
    rarityDropMultipliersByFloor = mazeAbilitiesRegistry->GetSingleton().RarityDropMultipliersByFloor;
    biomParameters = GetBiomParameters(*mazeLocationsProvider);
    const Parameters milestones =
        GetMilestones(biomParameters, GetRarityDeltaParameters(*rarityDropMultipliersByFloor));
    // The list is sorted, so the last milestone has the highest floor. back() requires at least
    // one milestone in the configuration.
    maxBonusFloorIndex = milestones.back().MinFloorIndex;
    deltaParameters = UI::SharedList<MazeProgressBonusParameter>(milestones);
    // One context serves both grids and the enlarged bonus.
    context = MakeRef<MazeBonusesContext>();
    context->LocalizationProvider = localizationProvider;
    context->NotifiersProvider = activeNotifiersProvider;
    context->RarityProvider = rarityProvider;
    context->MazeBiomVisualRegistry = mazeBiomVisualRegistry;
    context->LocationModifierVisualRegistry = locationModifierVisualRegistry;
}

void MazeBonusesProgressRootUIComponent::OnCreate() {
    // Set once here; the state pass edits the other fields and does not touch OnClick. The grid of
    // milestones is given no click handler.
    currentMilestonesContainer->InitState().OnClick = {this, &MazeBonusesProgressRootUIComponent::OnSelectBonus};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MazeBonusesProgressRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::MazeProgress;
    // Entering and leaving both drop the selection, so the screen opens with nothing picked. The
    // render is scheduled before the early return below, since the view also has to be hidden on
    // leaving.
    if (isActive != internalState.IsActive) {
        internalState.IsActive = isActive;
        internalState.SelectedIndex = -1;
        ScheduleRender();
    }
    if (!isActive) {
        return;
    }
    const int opened = currentState.MazeProgressState->OpenedFloorIndex;
    // The same list goes to the enlarged bonus and to the grid of current values, so one
    // SelectedIndex means the same bonus in both. Giving them different lists would break the
    // pick.
    currentParameters = UI::SharedList<MazeProgressBonusParameter>(
        GetCurrentValues(*rarityDropMultipliersByFloor, biomParameters, opened));
    UI::UpdateComponent(selectedBonus, {.SelectedIndex = internalState.SelectedIndex,
                                        .CurrentParameters = currentParameters,
                                        .MazeProgressState = currentState.MazeProgressState,
                                        .ActiveNotifiersState = currentState.ActiveNotifiersState,
                                        .Context = context});
    {
        const auto edit = UI::UpdateComponent(deltaMilestonesContainer);
        // Asks the milestones to move to the next one ahead. The grid of current values is not
        // asked to.
        edit->ForceFocus = true;
        edit->MazeProgressBonusParameters = deltaParameters;
        edit->ShowNotifications = false;
        edit->MazeProgressState = currentState.MazeProgressState;
        edit->ScreenState = currentState.ScreenState;
        edit->ActiveNotifiersState = currentState.ActiveNotifiersState;
        edit->Context = context;
    }
    {
        const auto edit = UI::UpdateComponent(currentMilestonesContainer);
        edit->SelectedIndex = internalState.SelectedIndex;
        edit->MazeProgressBonusParameters = currentParameters;
        edit->ShowNotifications = true;
        edit->MazeProgressState = currentState.MazeProgressState;
        edit->ScreenState = currentState.ScreenState;
        edit->ActiveNotifiersState = currentState.ActiveNotifiersState;
        edit->Context = context;
    }
    UI::UpdateComponent(progressUIComponent, {.MaxBonusFloorIndex = maxBonusFloorIndex,
                                              .DeltaParameters = deltaParameters,
                                              .MazeProgressState = currentState.MazeProgressState,
                                              .PlayerState = currentState.PlayerState,
                                              .LocalizationProvider = localizationProvider});
}

void MazeBonusesProgressRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// Picking a bonus clears its red dot.
void MazeBonusesProgressRootUIComponent::OnSelectBonus(int index) {
    const MazeProgressBonusParameter& parameter = currentParameters[index];
    const std::int64_t attribute = Model::MazeUtils::GetBonusLongId(parameter.MazeBonus);
    // An event is sent only for a notifier that is lit, so picking the same bonus again adds no
    // further one. The reference into currentParameters is not used after this point, as a state
    // pass replaces that list.
    if (activeNotifiersProvider->IsNotifierActive(Model::MazeUtils::MazeNotifierSectionId, attribute)) {
        store->Dispatch(State::NotifierRemovedEvent::Of(Model::MazeUtils::MazeNotifierSectionId, attribute));
    }
    internalState.SelectedIndex = index;
    // The widgets receive the index only in the state pass, so storing it would not be enough to
    // show the pick.
    HandleStateChange();
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBonusesProgressRootUIComponent)
