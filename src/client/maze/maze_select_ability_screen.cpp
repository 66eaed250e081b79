#include "client/maze/maze_select_ability_screen.h"

#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_visual_registries.h"
#include "state/classes/player_class_state.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

void MazeSelectAbilityUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &MazeSelectAbilityUIComponent::OnButtonClicked);
}

void MazeSelectAbilityUIComponent::OnButtonClicked() {
    if (currentState.OnAbilityClick) {
        currentState.OnAbilityClick(currentState.AbilityId);
    }
}

void MazeSelectAbilityUIComponent::SetTakeable(bool takeable) {
    if (button) {
        button->SetInteractable(takeable);
    }
}

void MazeSelectAbilityUIComponent::OnStateChanges() {
    const MazeSelectAbilitySources& sources = currentState.Sources;
    const Rules::MazeAbilityEntry& ability = sources.MazeAbilityRegistry->Get(currentState.AbilityId);
    const Rules::MazeAbilityVisualEntry& visual = sources.MazeAbilityVisualRegistry->Get(currentState.AbilityId);
    const AssetReference& type = sources.MazeAbilitiesRegistry->GetSingleton().GetAbilityTypeIcon(visual.AbilityType);
    const Rules::RarityVisualEntry& look = sources.RarityProvider->GetVisualByTypeOrDefault(visual.Rarity);

    nameText->SetText(sources.LocalizationProvider->GetLocalizedString(visual.FullName));
    abilityIcon->SetReference(visual.IconReference);
    typeIcon->SetReference(type);
    background->SetReference(look.LabyrinthBackground);
    if (rarityColoredGradient) {
        rarityColoredGradient->SetGradationColors(look.LabyrinthGradientColor1, look.LabyrinthGradientColor2);
        rarityColoredGradient->SetTransitionColor(look.LabyrinthGlowColor);
    }
    if (transitionVFX) {
        transitionVFX->SetTransitionColor(look.LabyrinthGlowColor);
    }
    for (const Handle<Canvas::Image>& element : coloredElements) {
        element->SetColor(look.LabyrinthGlowColor);
    }

    // Only what the ability gives is listed: its neutral modifiers and debuffs stay off the card.
    std::vector<Core::MazeAbilityModifierId> buffs;
    for (const Core::MazeAbilityModifierId modifier : ability.Modifiers) {
        if (sources.MazeAbilityModifierVisualRegistry->Get(modifier).ModifierKind == Rules::EffectKind::Buff) {
            buffs.push_back(modifier);
        }
    }
    buffIds = UI::SharedList<Core::MazeAbilityModifierId>(std::move(buffs));
    UI::UpdateComponent(buffsContainer,
                        {.AbilityId = currentState.AbilityId,
                         .Modifiers = buffIds,
                         .UnitParametersProvider = sources.UnitParametersProvider,
                         .LocalizationProvider = sources.LocalizationProvider,
                         .MazeAbilityParameterRegistry = sources.MazeAbilityParameterRegistry,
                         .MazeAbilityModifierVisualRegistry = sources.MazeAbilityModifierVisualRegistry});
    UI::UpdateComponent(deltasContainer, {.AbilityId = currentState.AbilityId,
                                          .Modifiers = buffIds,
                                          .UnitParametersProvider = sources.UnitParametersProvider,
                                          .PlayerBattleParametersState = sources.PlayerBattleParametersState,
                                          .ClassStart = sources.ClassStart,
                                          .LocalizationProvider = sources.LocalizationProvider,
                                          .MazeAbilityParameterRegistry = sources.MazeAbilityParameterRegistry});
}

void MazeSelectAbilityContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(3);
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index],
                            {.AbilityId = currentState.RolledAbilities[index],
                             .OnAbilityClick = {this, &MazeSelectAbilityContainerUIComponent::OnAbilityClick},
                             .Sources = currentState.Sources});
    }
}

void MazeSelectAbilityContainerUIComponent::SetTakeable(bool takeable) {
    for (int index = 0; index < views.Count(); ++index) {
        views[index].SetTakeable(takeable);
    }
}

void MazeSelectAbilityContainerUIComponent::OnAbilityClick(Core::MazeAbilityId id) {
    if (currentState.OnAbilityClick) {
        currentState.OnAbilityClick(id);
    }
}

void MazeSelectAbilityRootUIComponent::OnCreate() {
    containerUIComponent->InitState().OnAbilityClick = {this, &MazeSelectAbilityRootUIComponent::OnSelectAbilityClick};
    animator->InitState().OnCompleted = {this, [this] { ChangeAnimationState(false); }};
    showParametersButton->OnClick.Subscribe(this, &MazeSelectAbilityRootUIComponent::ShowParameters);
}

MazeSelectAbilitySources MazeSelectAbilityRootUIComponent::Sources() const {
    const Ref<State::PlayerClassState> classes = store->Get<State::PlayerClassState>();
    const Rules::ClassEntry* entry = classes ? classConfigRegistry->TryGet(classes->CurrentClassId) : nullptr;
    return {.UnitParametersProvider = unitParametersProvider,
            .RarityProvider = rarityProvider,
            .MazeAbilitiesRegistry = mazeAbilitiesRegistry,
            .MazeAbilityRegistry = mazeAbilityRegistry,
            .MazeAbilityVisualRegistry = mazeAbilityVisualRegistry,
            .MazeAbilityParameterRegistry = mazeAbilityParameterRegistry,
            .MazeAbilityModifierVisualRegistry = mazeAbilityModifierVisualRegistry,
            .LocalizationProvider = localizationProvider,
            .PlayerBattleParametersState = store->GetSnapshot<Battle::PlayerBattleParametersState>(),
            .ClassStart = entry ? entry->BattleParameters : Rules::BattleParameters{}};
}

void MazeSelectAbilityRootUIComponent::OnStateChanges() {
    const Model::MazeAbilityState& abilities = *currentState.MazeAbilityState;
    const bool isOffered =
        currentState.ScreenState->ActiveScreen == Rules::ScreenType::MazeSelectAbility && abilities.CanTakeAbility;
    if (internalState.IsActive == isOffered) {
        return;
    }
    if (isOffered && !internalState.IsAnimating) {
        {
            const auto edit = UI::UpdateComponent(containerUIComponent);
            edit->RolledAbilities = abilities.RolledAbilities;
            edit->Rarity = abilities.RolledRarity;
            edit->Sources = Sources();
        }
        {
            const auto edit = UI::UpdateComponent(animator);
            edit->SelectedAbilityId = {};
            edit->MazeAbilitiesRoll = abilities.RolledAbilities;
            edit->TargetRarity = abilities.RolledRarity;
            edit->MazeAbilityVisualRegistry = mazeAbilityVisualRegistry;
        }
        ChangeAnimationState(true);
        ChangeSelectedState(false);
    }
    UpdateInternalState()->IsActive = isOffered;
}

void MazeSelectAbilityRootUIComponent::OnRender() {
    rootCanvasGroup->SetInteractable(internalState.IsActive);
    rootCanvasGroup->SetBlocksPointer(internalState.IsActive);
    viewToggler->SetVisible(internalState.IsActive);
}

void MazeSelectAbilityRootUIComponent::OnDisabled() {
    ChangeAnimationState(false);
    ChangeSelectedState(false);
}

// The cards are taken from only once the reveal is over, and their buttons say so.
void MazeSelectAbilityRootUIComponent::ChangeAnimationState(bool isAnimating) {
    internalState.IsAnimating = isAnimating;
    containerUIComponent->SetTakeable(!isAnimating);
}

// Taken once, and only once the reveal is over.
void MazeSelectAbilityRootUIComponent::OnSelectAbilityClick(Core::MazeAbilityId abilityId) {
    if (internalState.IsAnimating || internalState.IsSelected) {
        return;
    }
    ChangeSelectedState(true);
    UI::UpdateComponent(animator)->SelectedAbilityId = abilityId;
    store->Dispatch(Model::MazeAbilitySelected{.Ability = abilityId});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

// Over the choice, which stays open since only the window changes.
void MazeSelectAbilityRootUIComponent::ShowParameters() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerInfo});
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityRootUIComponent)
