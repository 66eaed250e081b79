#pragma once

#include <string>

#include "battle/render/units/config/visual_registries.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "configuration/localization/localization_provider.h"
#include "model/npcs/dialogue_options.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/math/color.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::FractionReputation {
class ReputationRestrictionLevelUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::NpcDialogue {

struct NPCDialogueTextCurrentState {
    // The whole line.
    std::string Text;
    // Which of its pages, from 0.
    int PageIndex = 0;
    bool ShouldAnimate = false;
    Callback<void(bool)> OnAnimationStateChange;
    Action OnTextAppearence;
};

struct NPCDialogueTextInternalState {
    bool IsAnimating = false;
};

// One page of a line, typed out a few characters at a time. Any change of its state shows the page whole at once;
// the next render types it out again when asked to. Switched off while it types, it shows the page whole, and types it
// out again once it is switched on.
class NPCDialogueTextUIComponent final
    : public UI::UIComponent<NPCDialogueTextCurrentState, NPCDialogueTextInternalState> {
public:
    void SetIsAnimating(bool value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    Routine TextAppearRoutine();

    float minSymbolsPerTick = 1;
    float maxSymbolsPerTick = 3;
    float tickPeriodSeconds = 0.03f;
    Handle<Canvas::Text> messageText;
    Routine appearing;
    // Switched off while typing: typed out again when switched on.
    bool wasCutShort = false;

    ORVANE_FIELDS(minSymbolsPerTick, maxSymbolsPerTick, tickPeriodSeconds, messageText)
};

struct DialogueOptionCurrentState {
    Ref<const Model::DialogueOption> DialogueOption;
    Callback<void(const Ref<const Model::DialogueOption>&)> OnSelectClick;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::NpcShopVisualRegistry> NpcShopVisualRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
};

struct DialogueOptionInternalState {
    bool IsEnoughReputation = false;
};

// One answer: its icon and label, greyed out with the level it needs while the player lacks the renown.
class DialogueOptionUIComponent final
    : public UI::UIComponent<DialogueOptionCurrentState, DialogueOptionInternalState> {
public:
    static constexpr float XOffsetWithIcon = 30.0f;

    void OnSelectButtonClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateTutorialProvider();

    Handle<Canvas::Image> background;
    Color defaultColor{1, 1, 1, 1};
    Color customColor{1, 1, 1, 1};
    Handle<Canvas::Text> shopNameText;
    Handle<UI::ContentImage> shopIcon;
    Color defaultIconColor{1, 1, 1, 1};
    Color customIconColor{1, 1, 1, 1};
    Handle<FractionReputation::ReputationRestrictionLevelUIComponent> reputationRestrictionUIComponent;
    Handle<Canvas::Button> selectButton;
    // Lets a step of the tutorial point at the answer of one shop.
    Handle<Tutorial::TutorialInteractionAreaProvider> tutorialProvider;

    ORVANE_FIELDS(background, defaultColor, customColor, shopNameText, shopIcon, defaultIconColor, customIconColor,
                  reputationRestrictionUIComponent, selectButton, tutorialProvider)
};

struct DialogueOptionsContainerCurrentState {
    Callback<void(const Ref<const Model::DialogueOption>&)> OnSelectClick;
    Snapshot<Model::NPCDialogueState> NPCDialogueState;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Rules::NpcShopVisualRegistry> NpcShopVisualRegistry;
    Ref<Rules::ReputationRestrictionRegistry> ReputationRestrictionRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
};

// The answers of the open dialogue, one view each, in their order.
class DialogueOptionsContainerUIComponent final
    : public UI::ContainerUIComponent<DialogueOptionsContainerCurrentState, UI::None, DialogueOptionUIComponent> {
public:
    void UpdateComponent(DialogueOptionUIComponent& view, const Ref<const Model::DialogueOption>& option);

private:
    void OnStateChanges() override;
};

} // namespace Orvane::Client::NpcDialogue
