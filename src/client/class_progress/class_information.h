/*
 * Declares the widgets that present one class: its heading, the button that switches to it, the
 * list of what it asks for while closed, and a fraction's icon. Each component is driven by a
 * CurrentState struct that carries the registries, snapshots and callbacks along with the plain
 * values. The heading and the button also keep an InternalState of their own, apart from what is
 * passed in. The restrictions container names ClassUnlockRestrictionUIComponent as its item type,
 * so its list is made of those items, each with its own description and progress.
 */
#pragma once

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/cooldown_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::ClassProgress {

// Inputs of the heading. Level and rank are zero unless they are set, and the registries travel
// with the state, so the heading is given its sources instead of finding them.
struct UnitClassTitleCurrentState {
    Core::ClassId ClassId;
    int ClassLevel = 0;
    int ClassRank = 0;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

struct UnitClassTitleInternalState {
    Core::ClassId ClassId;
    // Both entries are pointers, not copies, and start out null. Whatever they point to has to
    // outlive this state.
    const Battle::ClassVisualEntry* ClassVisualEntry = nullptr;
    const Battle::RoleVisualEntry* RoleVisualEntry = nullptr;
};

// The heading of the class screens: the class's emblem, its name and its role.
class UnitClassTitleUIComponent final
    : public UI::UIComponent<UnitClassTitleCurrentState, UnitClassTitleInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> classNameText;
    Handle<Canvas::Text> roleText;
    Handle<Battle::UnitClassUIComponent> classIcon;

    ORVANE_FIELDS(classNameText, roleText, classIcon)
};

// Inputs of the button. The four flags are separate, so combinations can be expressed, such as a
// class that is opened while changing to it is blocked.
struct SelectClassButtonCurrentState {
    bool IsCurrentSelectedClass = false;
    bool IsInteraction = false;
    bool IsClassOpened = false;
    bool IsClassChangeBlocked = false;
    Core::InteractionId InteractionId;
    // The running time comes as a cooldown state next to a time provider, not as a finished
    // fraction between 0 and 1.
    Battle::CooldownState InteractionTime;
    Handle<Core::ITimeProvider> TimeProvider;
    Action OnClassChangeClick;
};

struct SelectClassButtonInternalState {
    // Kept out of the inputs because it is the component's own flag. It starts false, so a new
    // button counts as idle.
    bool IsClassChanging = false;
};

// Switches to the class shown. While the switch runs, its timer drains over the button and a tap does nothing.
class SelectClassButtonUIComponent final
    : public UI::UIComponent<SelectClassButtonCurrentState, SelectClassButtonInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<SceneObject> timerProgressRoot;
    Handle<UI::BaseCooldownUIComponent> cooldownUIComponent;
    Handle<SceneObject> blockRoot;

    ORVANE_FIELDS(button, timerProgressRoot, cooldownUIComponent, blockRoot)
};

struct ClassUnlockRestrictionCurrentState {
    std::string Description;
    // Progress is passed as two whole numbers, not as a ratio. Both default to zero, so a maximum
    // of zero is a state that a division of the two has to allow for.
    int CurrentProgress = 0;
    int MaxProgress = 0;
    Snapshot<State::PlayerState> PlayerState;
};

// One thing a closed class asks for, and how far the player has come.
class ClassUnlockRestrictionUIComponent final : public UI::UIComponent<ClassUnlockRestrictionCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ProgressUIComponent> progressBar;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(progressBar, descriptionText)
};

// Inputs for a list that mixes two kinds of requirement. Reputation has its restrictions provider
// and visual registry, while quests have their state, their registries and the registry that ties
// them to classes.
struct ClassUnlockRestrictionsContainerCurrentState {
    Core::ClassId ClassId;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ClassQuestsRestrictionRegistry> ClassQuestsRestrictionRegistry;
    Ref<Rules::QuestRegistry> QuestRegistry;
    Ref<Rules::QuestVisualRegistry> QuestVisualRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> RestrictionVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// What a closed class asks for: the reputation first, then its quests in order.
class ClassUnlockRestrictionsContainerUIComponent final
    : public UI::ContainerUIComponent<ClassUnlockRestrictionsContainerCurrentState, UI::None,
                                      ClassUnlockRestrictionUIComponent> {
    void OnStateChanges() override;

    // An id of a localized text and not the text itself. It belongs to the component's fields, so
    // it is the same for whichever class the state names.
    Core::UILocalizationId reputationRequiredId;

    ORVANE_FIELDS(reputationRequiredId)
};

struct FractionIconCurrentState {
    // Null when no fraction is given. The state does not own the entry, which must outlive it.
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
};

// A fraction's icon on a glow of its colour.
class FractionIconUIComponent final : public UI::UIComponent<FractionIconCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::Image> glowImage;

    ORVANE_FIELDS(fractionIcon, glowImage)
};

} // namespace Orvane::Client::ClassProgress
