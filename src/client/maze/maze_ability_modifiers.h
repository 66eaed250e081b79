#pragma once

#include <vector>

#include "battle/render/hud/lookup/player/player_states.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/maze_ability_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
struct MazeAbilityModifierVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::UnitParameters {
class UnitParametersProvider;
} // namespace Orvane::Client::UnitParameters

namespace Orvane::Client::Maze {

struct MazeAbilityModifierCurrentState {
    Core::MazeAbilityModifierId AbilityModifierId;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Ref<Rules::MazeAbilityParameterRegistry> MazeAbilityParameterRegistry;
    Ref<Rules::MazeAbilityModifierVisualRegistry> MazeAbilityModifierVisualRegistry;
};

// One line of what an ability card gives: the description of a modifier with its value, as stored, in the modifier's
// number format.
class MazeAbilityModifierUIComponent final : public UI::UIComponent<MazeAbilityModifierCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(labelText)
};

struct MazeSelectAbilityModifierContainerCurrentState {
    Core::MazeAbilityId AbilityId;
    UI::SharedList<Core::MazeAbilityModifierId> Modifiers;
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::MazeAbilityParameterRegistry> MazeAbilityParameterRegistry;
    Ref<Rules::MazeAbilityModifierVisualRegistry> MazeAbilityModifierVisualRegistry;
};

class MazeSelectAbilityModifierContainerUIComponent final
    : public UI::ContainerUIComponent<MazeSelectAbilityModifierContainerCurrentState, UI::None,
                                      MazeAbilityModifierUIComponent> {
    void OnStateChanges() override;
};

struct MazeAbilityModifierDeltaCurrentState {
    Core::MazeAbilityModifierId AbilityModifierId;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
    // The start values of the player's class.
    Rules::BattleParameters ClassStart;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Ref<Rules::MazeAbilityParameterRegistry> MazeAbilityParameterRegistry;
};

// What a modifier would make of the player's parameter that it raises most: its icon and the value it would reach,
// marked when that passes the parameter's cap.
class MazeAbilityModifierDeltaUIComponent final : public UI::UIComponent<MazeAbilityModifierDeltaCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nextValueText;
    Color defaultNextColor{0.94f, 0.96f, 0.98f, 1};
    Color limitedNextColor{0.89f, 0.28f, 0.24f, 1};
    Handle<UI::ViewToggler> limitToggler;

    ORVANE_FIELDS(icon, nextValueText, defaultNextColor, limitedNextColor, limitToggler)
};

struct MazeAbilityModifierDeltasContainerCurrentState {
    Core::MazeAbilityId AbilityId;
    UI::SharedList<Core::MazeAbilityModifierId> Modifiers;
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
    Rules::BattleParameters ClassStart;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::MazeAbilityParameterRegistry> MazeAbilityParameterRegistry;
};

class MazeAbilityModifierDeltasContainerUIComponent final
    : public UI::ContainerUIComponent<MazeAbilityModifierDeltasContainerCurrentState, UI::None,
                                      MazeAbilityModifierDeltaUIComponent> {
    void OnStateChanges() override;
};

// The row of a modifier whose parameter the player has at the greatest full value, the first of equals, and the value
// it would take; false when the player has none of its parameters. A share is of the class's start value, as the battle
// counts the abilities' shares, and not of the base value, which holds the items and stats as well.
struct MazeModifierDelta {
    Rules::UnitParameterType Type{};
    float NextValue = 0;
};
bool TryGetModifierDelta(const std::vector<Rules::MazeParameterModifier>& rows,
                         const Battle::UnitBattleParametersState& parameters, const Rules::BattleParameters& classStart,
                         MazeModifierDelta& delta);

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeAbilityModifierUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityModifierContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeAbilityModifierDeltaUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeAbilityModifierDeltasContainerUIComponent)
