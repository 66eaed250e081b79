#pragma once

#include <optional>
#include <vector>

#include "battle/declarations.h"
#include "client/maze/maze_bonus_widgets.h"
#include "configuration/declarations.h"
#include "configuration/values/interval_value.h"
#include "model/maze/maze_bonus.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "rules/maze/maze_abilities_registry.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
class IMazeLocationsProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::Maze {

struct MazeBonusesProgressCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::MazeProgressState> MazeProgressState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::PlayerState> PlayerState;
};

struct MazeBonusesProgressInternalState {
    bool IsActive = false;
    int SelectedIndex = -1;
};

// What opening deeper floors brings: the milestones along the whole maze, each the first floor of a new biome or of a
// higher multiplier of a rarity's abilities; the values at the player's floor, the one picked told at length; and how
// far it is to the next milestone.
class MazeBonusesProgressRootUIComponent final
    : public UI::RootUIComponent<MazeBonusesProgressCurrentState, MazeBonusesProgressInternalState> {
public:
    using Parameters = std::vector<Model::MazeProgressBonusParameter>;
    using Multipliers = Configuration::IntervalValue<Rules::RarityDropMultipliers>;

    // The rarities above the common one at a floor, each with whether it was above 0 below that floor.
    static std::vector<Model::MazeRarityChanceBonus>
    GetMazeRarityChancesBonusForFloorIndex(const Multipliers& multipliers, std::uint16_t floorIndex);
    // One milestone a floor: a new biome before a rise of a rarity, and of these the first.
    static Parameters GetMilestones(const Parameters& bioms, const Parameters& rarities);
    static Parameters GetBiomParameters(const Rules::IMazeLocationsProvider& locations);
    static Parameters GetRarityDeltaParameters(const Multipliers& multipliers);
    static Parameters GetCurrentValues(const Multipliers& multipliers, const Parameters& bioms, int openedFloor);

    void OnSelectBonus(int index);

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Rules::IMazeLocationsProvider> mazeLocationsProvider;
    Need<Rules::MazeAbilitiesRegistry> mazeAbilitiesRegistry;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::MazeBiomVisualRegistry> mazeBiomVisualRegistry;
    Need<Battle::LocationModifierVisualRegistry> locationModifierVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<MazeBonusSelectedPreviewUIComponent> selectedBonus;
    Handle<MazeBonusesContainerUIComponent> currentMilestonesContainer;
    Handle<MazeBonusesContainerUIComponent> deltaMilestonesContainer;
    Handle<MazeProgressUIComponent> progressUIComponent;

    // Found once, when what they come from is there.
    std::optional<Multipliers> rarityDropMultipliersByFloor;
    Parameters biomParameters;
    UI::SharedList<Model::MazeProgressBonusParameter> deltaParameters;
    UI::SharedList<Model::MazeProgressBonusParameter> currentParameters;
    int maxBonusFloorIndex = 0;
    Ref<MazeBonusesContext> context;

    ORVANE_FIELDS(mazeLocationsProvider, mazeAbilitiesRegistry, activeNotifiersProvider, localizationProvider,
                  rarityProvider, mazeBiomVisualRegistry, locationModifierVisualRegistry, viewToggler, selectedBonus,
                  currentMilestonesContainer, deltaMilestonesContainer, progressUIComponent)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBonusesProgressRootUIComponent)
