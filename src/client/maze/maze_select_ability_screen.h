#pragma once

#include <vector>

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/maze/maze_ability_modifiers.h"
#include "client/maze/maze_ability_reveal.h"
#include "configuration/declarations.h"
#include "model/maze/maze_ability_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/callback.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/development_commands.h"
#include "rules/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
class IMazeAbilitiesRollService;
} // namespace Orvane::Model

namespace Orvane::Rules {
class RarityProvider;
struct MazeAbilitiesRegistry;
struct MazeAbilityRegistry;
struct MazeAbilityVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Canvas {
class GraphicEffect;
class Graphic;
} // namespace Orvane::Canvas

namespace Orvane::Client::Maze {

using MazeAbilityClick = Callback<void(Core::MazeAbilityId)>;

// What every card of the choice draws with.
struct MazeSelectAbilitySources {
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Rules::MazeAbilitiesRegistry> MazeAbilitiesRegistry;
    Ref<Rules::MazeAbilityRegistry> MazeAbilityRegistry;
    Ref<Rules::MazeAbilityVisualRegistry> MazeAbilityVisualRegistry;
    Ref<Rules::MazeAbilityParameterRegistry> MazeAbilityParameterRegistry;
    Ref<Rules::MazeAbilityModifierVisualRegistry> MazeAbilityModifierVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // As the parameters were when the choice opened.
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
    // The start values of the player's class, of which the abilities' shares are.
    Rules::BattleParameters ClassStart;

    bool operator==(const MazeSelectAbilitySources&) const = default;
};

// Deals a roll to the cards of a root of the choice and starts its reveal.
template <class Root>
void DealRoll(Root& root, const Model::MazeAbilitiesRoll& roll, Core::RarityType rarity);

struct MazeSelectAbilityCurrentState {
    Core::MazeAbilityId AbilityId;
    MazeAbilityClick OnAbilityClick;
    MazeSelectAbilitySources Sources;
};

// One card of the choice: the ability's name, icon and type in the colours of its rarity, the buffs it brings with
// what each would make of the player's parameters, and the button that takes it.
class MazeSelectAbilityUIComponent final : public UI::UIComponent<MazeSelectAbilityCurrentState> {
public:
    // The Take button is shown switched off while the reels spin, since a tap then takes nothing.
    void SetTakeable(bool takeable);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnButtonClicked();

    Handle<UI::ContentImage> background;
    Handle<UI::ContentImage> typeIcon;
    Handle<UI::ContentImage> abilityIcon;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::GraphicEffect> rarityColoredGradient;
    Handle<Canvas::GraphicEffect> transitionVFX;
    std::vector<Handle<Canvas::Image>> coloredElements;
    Handle<MazeSelectAbilityModifierContainerUIComponent> buffsContainer;
    Handle<MazeAbilityModifierDeltasContainerUIComponent> deltasContainer;
    Handle<Canvas::Button> button;
    UI::SharedList<Core::MazeAbilityModifierId> buffIds;

    ORVANE_FIELDS(background, typeIcon, abilityIcon, nameText, rarityColoredGradient, transitionVFX, coloredElements,
                  buffsContainer, deltasContainer, button)
};

struct MazeSelectAbilityContainerCurrentState {
    Core::RarityType Rarity{}; // carried, not drawn: each card takes the rarity of its own ability
    Model::MazeAbilitiesRoll RolledAbilities;
    MazeAbilityClick OnAbilityClick;
    MazeSelectAbilitySources Sources;
};

// The three cards of a roll.
class MazeSelectAbilityContainerUIComponent final
    : public UI::ContainerUIComponent<MazeSelectAbilityContainerCurrentState, UI::None, MazeSelectAbilityUIComponent> {
public:
    void SetTakeable(bool takeable);

private:
    void OnStateChanges() override;
    void OnAbilityClick(Core::MazeAbilityId id);
};

struct MazeSelectAbilityRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::MazeAbilityState> MazeAbilityState;
};

struct MazeSelectAbilityRootInternalState {
    bool IsActive = false;
    bool IsAnimating = false;
    bool IsSelected = false;
};

// The choice of an ability after an arena: three rolled cards are revealed, one is taken, and the screen closes. The
// player's parameters may be looked at before the choice, over it.
class MazeSelectAbilityRootUIComponent final
    : public UI::RootUIComponent<MazeSelectAbilityRootCurrentState, MazeSelectAbilityRootInternalState> {
public:
    void OnSelectAbilityClick(Core::MazeAbilityId abilityId);
    void ShowParameters();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override;
    void ChangeAnimationState(bool isAnimating);
    void ChangeSelectedState(bool isSelected) { internalState.IsSelected = isSelected; }
    template <class Root>
    friend void DealRoll(Root& root, const Model::MazeAbilitiesRoll& roll, Core::RarityType rarity);

    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::MazeAbilitiesRegistry> mazeAbilitiesRegistry;
    Need<Rules::MazeAbilityRegistry> mazeAbilityRegistry;
    Need<Rules::MazeAbilityVisualRegistry> mazeAbilityVisualRegistry;
    Need<Rules::MazeAbilityParameterRegistry> mazeAbilityParameterRegistry;
    Need<Rules::MazeAbilityModifierVisualRegistry> mazeAbilityModifierVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::CanvasGroup> rootCanvasGroup;
    Handle<MazeSelectAbilityContainerUIComponent> containerUIComponent;
    Handle<MazeSelectAbilityAnimatorUIComponent> animator;
    Handle<Canvas::Button> showParametersButton;

    ORVANE_FIELDS(unitParametersProvider, rarityProvider, mazeAbilitiesRegistry, mazeAbilityRegistry,
                  mazeAbilityVisualRegistry, mazeAbilityParameterRegistry, mazeAbilityModifierVisualRegistry,
                  localizationProvider, classConfigRegistry, viewToggler, rootCanvasGroup, containerUIComponent,
                  animator, showParametersButton)
};

struct MazeSelectAbilityAnimationPreviewRootInternalState {
    bool IsPreviewActive = false;
    float NextStage = 0; // game time
    Core::RarityType CurrentRarity = Core::RarityType::Common;
    Model::MazeAbilitiesRoll AbilitiesRoll;
    bool IsActive = false;
    bool IsAnimating = false;
};

// For developers: plays the reveal of the choice for each rarity in turn, Common to Legendary and round again, takes
// the middle card once the reels stop and shows the next rarity two seconds later. The development command
// StartStopPreview starts and stops it; the cards take nothing.
class MazeSelectAbilityAnimationPreviewRootUIComponent final
    : public UI::RootUIComponent<UI::None, MazeSelectAbilityAnimationPreviewRootInternalState> {
public:
    void StartStopPreview();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowStage();
    void Select();
    template <class Root>
    friend void DealRoll(Root& root, const Model::MazeAbilitiesRoll& roll, Core::RarityType rarity);

    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;
    Need<Model::IMazeAbilitiesRollService> mazeAbilitiesRollService;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::MazeAbilityRegistry> mazeAbilityRegistry;
    Need<Rules::MazeAbilitiesRegistry> mazeAbilitiesRegistry;
    Need<Rules::MazeAbilityVisualRegistry> mazeAbilityVisualRegistry;
    Need<Rules::MazeAbilityParameterRegistry> mazeAbilityParameterRegistry;
    Need<Rules::MazeAbilityModifierVisualRegistry> mazeAbilityModifierVisualRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<MazeSelectAbilityContainerUIComponent> containerUIComponent;
    Handle<MazeSelectAbilityAnimatorUIComponent> animator;

    ORVANE_FIELDS(unitParametersProvider, mazeAbilitiesRollService, rarityProvider, localizationProvider,
                  mazeAbilityRegistry, mazeAbilitiesRegistry, mazeAbilityVisualRegistry, mazeAbilityParameterRegistry,
                  mazeAbilityModifierVisualRegistry, classConfigRegistry, viewToggler, containerUIComponent, animator)
    ORVANE_METHODS((StartStopPreview, DevelopmentCommand))
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityAnimationPreviewRootUIComponent)
