/*
 * Offers three rolled abilities as cards, reveals them and reports the one taken; a second root
 * plays the same reveal for developers. DealRoll hands a roll and the shared sources to the card
 * container and the animator, the container gives each card its ability, and the card looks up its
 * own texts, images and buffs. A click goes the other way, from card to container to root, which
 * tells the animator and the store. The animator's completion callback links the two halves: until
 * it arrives, IsAnimating is set and the cards cannot be taken.
 */
#include "client/maze/maze_select_ability_screen.h"

#include <algorithm>

#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_abilities_roll_service.h"
#include "model/screens/notification_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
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
    // Two registries are read under the same id: this entry supplies the modifiers, the visual one
    // the name, icon, type and rarity. The type then picks a second icon, and the rarity the
    // background and colours.
    const Rules::MazeAbilityEntry& ability = sources.MazeAbilityRegistry->Get(currentState.AbilityId);
    const Rules::MazeAbilityVisualEntry& visual = sources.MazeAbilityVisualRegistry->Get(currentState.AbilityId);
    const AssetReference& type = sources.MazeAbilitiesRegistry->GetSingleton().GetAbilityTypeIcon(visual.AbilityType);
    const Rules::RarityVisualEntry& look = sources.RarityProvider->GetVisualByTypeOrDefault(visual.Rarity);

    nameText->SetText(sources.LocalizationProvider->GetLocalizedString(visual.FullName));
    abilityIcon->SetReference(visual.IconReference);
    typeIcon->SetReference(type);
    background->SetReference(look.LabyrinthBackground);
    // The two graphic effects may be absent from a card, so each is checked before use.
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
    // The order of the ability's modifiers is kept. With a buff, a debuff and another buff, the
    // list ends up holding the first and the third.
    for (const Core::MazeAbilityModifierId modifier : ability.Modifiers) {
        if (sources.MazeAbilityModifierVisualRegistry->Get(modifier).ModifierKind == Rules::EffectKind::Buff) {
            buffs.push_back(modifier);
        }
    }
    // Both containers below get this same list, so the buffs and the changes they make to the
    // parameters name the same modifiers in the same order.
    buffIds = UI::SharedList<Core::MazeAbilityModifierId>(std::move(buffs));
    UI::UpdateComponent(buffsContainer,
                        {.AbilityId = currentState.AbilityId,
                         .Modifiers = buffIds,
                         .UnitParametersProvider = sources.UnitParametersProvider,
                         .LocalizationProvider = sources.LocalizationProvider,
                         .MazeAbilityParameterRegistry = sources.MazeAbilityParameterRegistry,
                         .MazeAbilityModifierVisualRegistry = sources.MazeAbilityModifierVisualRegistry});
    // Unlike the list of buffs, the deltas also need the player's parameters and the start values
    // of the class, from which the change is worked out.
    UI::UpdateComponent(deltasContainer, {.AbilityId = currentState.AbilityId,
                                          .Modifiers = buffIds,
                                          .UnitParametersProvider = sources.UnitParametersProvider,
                                          .PlayerBattleParametersState = sources.PlayerBattleParametersState,
                                          .ClassStart = sources.ClassStart,
                                          .LocalizationProvider = sources.LocalizationProvider,
                                          .MazeAbilityParameterRegistry = sources.MazeAbilityParameterRegistry});
}

void MazeSelectAbilityContainerUIComponent::OnStateChanges() {
    // The count has to match the roll, because each view's index also picks its ability from
    // RolledAbilities: views 0, 1 and 2 take the three abilities in order.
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
    // The preview's root sets no callback on its container, so there a click ends here.
    if (currentState.OnAbilityClick) {
        currentState.OnAbilityClick(id);
    }
}

void MazeSelectAbilityRootUIComponent::OnCreate() {
    // The callbacks are put into the initial states once. DealRoll changes other fields of the
    // same states and never assigns these two.
    containerUIComponent->InitState().OnAbilityClick = {this, &MazeSelectAbilityRootUIComponent::OnSelectAbilityClick};
    animator->InitState().OnCompleted = {this, [this] { ChangeAnimationState(false); }};
    showParametersButton->OnClick.Subscribe(this, &MazeSelectAbilityRootUIComponent::ShowParameters);
}

// The cards of the roll, with the player's parameters as they are now, and the start of its reveal.
template <class Root>
void DealRoll(Root& root, const Model::MazeAbilitiesRoll& roll, Core::RarityType rarity) {
    // Works for either root, as long as it has the fields named here and is a friend of this
    // function. Without a class state, or when TryGet finds no entry for the current class, entry
    // is null and ClassStart becomes a default BattleParameters.
    const Ref<State::PlayerClassState> classes = root.store->template Get<State::PlayerClassState>();
    const Rules::ClassEntry* entry = classes ? root.classConfigRegistry->TryGet(classes->CurrentClassId) : nullptr;
    {
        // The edit lives in its own scope, so the container's edit has ended before the animator's
        // begins.
        const auto edit = UI::UpdateComponent(root.containerUIComponent);
        edit->RolledAbilities = roll;
        edit->Rarity = rarity;
        edit->Sources = {.UnitParametersProvider = root.unitParametersProvider,
                         .RarityProvider = root.rarityProvider,
                         .MazeAbilitiesRegistry = root.mazeAbilitiesRegistry,
                         .MazeAbilityRegistry = root.mazeAbilityRegistry,
                         .MazeAbilityVisualRegistry = root.mazeAbilityVisualRegistry,
                         .MazeAbilityParameterRegistry = root.mazeAbilityParameterRegistry,
                         .MazeAbilityModifierVisualRegistry = root.mazeAbilityModifierVisualRegistry,
                         .LocalizationProvider = root.localizationProvider,
                         .PlayerBattleParametersState =
                             root.store->template GetSnapshot<Battle::PlayerBattleParametersState>(),
                         .ClassStart = entry ? entry->BattleParameters : Rules::BattleParameters{}};
    }
    const auto edit = UI::UpdateComponent(root.animator);
    // Clears the choice of the roll before, which would otherwise still be set while the new cards
    // are revealed.
    edit->SelectedAbilityId = {};
    edit->MazeAbilitiesRoll = roll;
    edit->TargetRarity = rarity;
    edit->MazeAbilityVisualRegistry = root.mazeAbilityVisualRegistry;
}

void MazeSelectAbilityRootUIComponent::OnStateChanges() {
    const Model::MazeAbilityState& abilities = *currentState.MazeAbilityState;
    // Both conditions must hold: the choice's screen is active and there is an ability to take.
    // Losing either one closes the choice.
    const bool isOffered =
        currentState.ScreenState->ActiveScreen == Rules::ScreenType::MazeSelectAbility && abilities.CanTakeAbility;
    // Work is done only when the offer begins or ends. With IsActive and isOffered both true, a
    // further state change returns here, so the cards on show are not dealt again.
    if (internalState.IsActive == isOffered) {
        return;
    }
    // The roll is dealt first, since SetTakeable inside ChangeAnimationState reaches the views
    // that exist at that time. IsSelected is cleared as well, or the taking of an earlier card
    // would block this one.
    if (isOffered && !internalState.IsAnimating) {
        DealRoll(*this, abilities.RolledAbilities, abilities.RolledRarity);
        ChangeAnimationState(true);
        ChangeSelectedState(false);
    }
    // IsActive is the one internal field that OnRender reads, and it goes through
    // UpdateInternalState; IsAnimating and IsSelected are written directly.
    UpdateInternalState()->IsActive = isOffered;
}

void MazeSelectAbilityRootUIComponent::OnRender() {
    // Input and visibility follow the same flag, so a hidden choice neither reacts to the pointer
    // nor blocks it.
    rootCanvasGroup->SetInteractable(internalState.IsActive);
    rootCanvasGroup->SetBlocksPointer(internalState.IsActive);
    viewToggler->SetVisible(internalState.IsActive);
}

void MazeSelectAbilityRootUIComponent::OnDisabled() {
    // A reveal cut short here must not leave IsAnimating set, since OnStateChanges would then skip
    // dealing the next offer and clicks would be refused.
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
    // Set before the dispatches, so that a second click arriving during them is turned away by the
    // check above.
    ChangeSelectedState(true);
    UI::UpdateComponent(animator)->SelectedAbilityId = abilityId;
    // The ability is reported before the screen is closed, so whatever reacts to the closing comes
    // after the selection.
    store->Dispatch(Model::MazeAbilitySelected{.Ability = abilityId});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

// Over the choice, which stays open since only the window changes.
void MazeSelectAbilityRootUIComponent::ShowParameters() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerInfo});
}

void MazeSelectAbilityAnimationPreviewRootUIComponent::OnCreate() {
    animator->InitState().OnCompleted = {this, [this] {
                                             internalState.IsAnimating = false;
                                             containerUIComponent->SetTakeable(true);
                                         }};
}

void MazeSelectAbilityAnimationPreviewRootUIComponent::StartStopPreview() {
    // Only the flag flips here. OnFrame does the rest, and on a stop it puts away the stage still
    // on show.
    internalState.IsPreviewActive = !internalState.IsPreviewActive;
}

void MazeSelectAbilityAnimationPreviewRootUIComponent::OnFrame() {
    MazeSelectAbilityAnimationPreviewRootInternalState& state = internalState;
    if (!state.IsPreviewActive) {
        // Stopping goes through Select even in the middle of a reveal. Select clears IsActive, so
        // this happens once and later frames do nothing.
        if (state.IsActive) {
            Select();
        }
        return;
    }
    // This holds back only the pause between stages, since NextStage moves in Select alone. If a
    // card is taken at 10.0, NextStage is 12.0 and the frames before that return here.
    if (Clock::Time() < state.NextStage) {
        return;
    }
    if (!state.IsActive) {
        ShowStage();
    } else if (!state.IsAnimating) {
        // There is no pause after the reveal: the card is taken on the first frame that finds
        // IsAnimating cleared by the animator's callback.
        Select();
    }
}

namespace {

Core::RarityType NextRarity(Core::RarityType rarity) {
    // The four rarities form a ring, so four steps from any of them lead back to it; ShowStage
    // relies on this for its limit. A new rarity needs a case here and a higher limit there.
    switch (rarity) {
    case Core::RarityType::Common:
        return Core::RarityType::Rare;
    case Core::RarityType::Rare:
        return Core::RarityType::Epic;
    case Core::RarityType::Epic:
        return Core::RarityType::Legendary;
    case Core::RarityType::Legendary:
        return Core::RarityType::Common;
    }
    throw InvalidOperationException("The preview has no rarity after {0}", static_cast<int>(rarity));
}

bool IsRolled(const Rules::MazeAbilitiesEntry& table, Core::RarityType rarity) {
    return std::ranges::any_of(table.RarityToAbilities, [rarity](const Rules::LabyrinthRarityToAbility& row) {
        // A row with an empty list does not count, though another row of the same rarity still
        // can.
        return row.Rarity == rarity && !row.Abilities.empty();
    });
}

} // namespace

// The next rarity's roll, revealed as the choice after an arena reveals it. A rarity that the table rolls nothing of
// is passed over, since the game never shows it.
void MazeSelectAbilityAnimationPreviewRootUIComponent::ShowStage() {
    MazeSelectAbilityAnimationPreviewRootInternalState& state = internalState;
    const Rules::MazeAbilitiesEntry& table = mazeAbilitiesRegistry->GetSingleton();
    // If the table fills Epic alone and the current rarity is Common, two steps lead through Rare
    // to Epic. With nothing filled, the fourth step returns to the start and the loop ends.
    for (int passed = 0; passed < 4 && !IsRolled(table, state.CurrentRarity); ++passed) {
        state.CurrentRarity = NextRarity(state.CurrentRarity);
    }
    if (!IsRolled(table, state.CurrentRarity)) {
        Log::Warning("The reveal's preview stops: the maze's table rolls no abilities");
        // Switching the preview off keeps the warning from being logged again on each frame.
        state.IsPreviewActive = false;
        return;
    }
    // The roll is kept in the state because Select later needs its second ability.
    state.AbilitiesRoll = mazeAbilitiesRollService->GetAbilitiesByRarity(state.CurrentRarity, {});
    state.IsActive = true;
    state.IsAnimating = true;
    DealRoll(*this, state.AbilitiesRoll, state.CurrentRarity);
    containerUIComponent->SetTakeable(false);
    // Moved on only after the deal, which still needs the rarity being shown.
    state.CurrentRarity = NextRarity(state.CurrentRarity);
    viewToggler->SetVisible(true);
}

// The middle card, taken; the next rarity comes two seconds later.
void MazeSelectAbilityAnimationPreviewRootUIComponent::Select() {
    MazeSelectAbilityAnimationPreviewRootInternalState& state = internalState;
    // Only the animator is told. Nothing is dispatched to the store, so the preview leaves the
    // player's abilities as they are.
    UI::UpdateComponent(animator)->SelectedAbilityId = state.AbilitiesRoll.Second;
    state.IsActive = false;
    state.NextStage = Clock::Time() + 2;
    viewToggler->SetVisible(false);
}

} // namespace Orvane::Client::Maze

// These four types are the ones that the header lists under ORVANE_DESCRIBED_ONCE. Keep the two
// lists in step, outside the namespace and with full names.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityAnimationPreviewRootUIComponent)
