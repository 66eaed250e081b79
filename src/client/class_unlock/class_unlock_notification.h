/*
 * Announces newly opened classes with a root component and two animators, one for classes that
 * combine no others and one for multiclasses. The root holds handles to both animators and needs
 * five shared services, the same five types that the multiclass animator's state carries, while
 * the default animator takes two of them. Both animator states have a class, a Reveal number and
 * an OnCompleted callback, through which an animator can report back to whoever filled the state.
 * Each animator keeps its own timeline and a subscription beside it.
 */
#pragma once

#include <vector>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "model/class_selection/class_change_state.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/signal.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/graphic_effect.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::UI {
// Handles to the portrait are all this header needs, so the name is enough and its full header
// stays out.
class ContentPortraitPreviewUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::ClassUnlock {

// Reveal counts the pages shown, so that a class shown twice in a row is a new state and plays again.
struct ClassUnlockDefaultAnimatorCurrentState {
    Core::ClassId ClassId;
    int Reveal = 0;
    // The way back to whoever filled the state; the animator itself has no handle to the root.
    Action OnCompleted;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ClassMulticlassPairRegistry> ClassMulticlassPairRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// The reveal of a class that combines no others: its portrait, and the timeline that shows it.
class ClassUnlockDefaultAnimatorUIComponent final : public UI::UIComponent<ClassUnlockDefaultAnimatorCurrentState> {
    void OnStateChanges() override;
    void OnTimelineStopped();

    Handle<UI::ContentPortraitPreviewUIComponent> portrait;
    Handle<Animation::TimelinePlayer> timeline;
    // Held as a member, so it lives as long as the component. It is left out of ORVANE_FIELDS,
    // which lists just the two handles.
    ScopedSubscription stopped;

    ORVANE_FIELDS(portrait, timeline)
};

// Has the fields of the default animator's state and three more: localization, class configs and
// fraction visuals.
struct ClassUnlockMulticlassAnimatorCurrentState {
    Core::ClassId ClassId;
    int Reveal = 0;
    Action OnCompleted;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ClassMulticlassPairRegistry> ClassMulticlassPairRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

struct ClassUnlockMulticlassAnimatorInternalState {
    // Null until a pair is set. It is a plain pointer that owns nothing, so the entry it points to
    // must outlive its use here.
    const Rules::ClassMulticlassPairEntry* ClassMulticlassPairEntry = nullptr;
};

// The reveal of a multiclass: the two classes it unites, one after the other, each in its fraction's colour. The
// timeline calls OnChangeClassPreview for the second.
class ClassUnlockMulticlassAnimatorUIComponent final
    : public UI::UIComponent<ClassUnlockMulticlassAnimatorCurrentState, ClassUnlockMulticlassAnimatorInternalState> {
public:
    // Public and named in ORVANE_METHODS, unlike the other methods of this class. If it is
    // renamed, the name in that list has to follow.
    void OnChangeClassPreview();

private:
    void OnStateChanges() override;
    void OnTimelineStopped();
    // Takes the class as an argument, so one method can serve both halves of the reveal.
    void ShowClass(Core::ClassId classId);

    Handle<UI::ContentPortraitPreviewUIComponent> portrait;
    Handle<Canvas::Text> classNameText;
    Handle<Canvas::GraphicEffect> portraitEffect;
    Handle<Animation::ParticleSystem> particles;
    Handle<Animation::TimelinePlayer> timeline;
    ScopedSubscription stopped;

    ORVANE_FIELDS(portrait, classNameText, portraitEffect, particles, timeline)
    ORVANE_METHODS(OnChangeClassPreview)
};

// What the root watches, as snapshots. The services it works with are not part of this state; they
// are the Need members of the component.
struct ClassUnlockNotificationCurrentState {
    Snapshot<Model::ClassUnlockNotificationState> ClassUnlockNotificationState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerState> PlayerState;
};

struct ClassUnlockNotificationInternalState {
    // Two separate flags, both false at first: being active and being animated are tracked apart,
    // so a page can be up without a reveal running.
    bool IsActive = false;
    bool IsAnimated = false;
    UI::SharedList<Rules::ClassUnlockParameters> ClassIds;
    // Zero-based, so the default stands for the first page.
    int PageIndex = 0;
    Core::ClassId CurrentClassId;
    // Empty until a locale has been recorded, which keeps "none yet" apart from every real locale.
    std::optional<Configuration::Locale> Locale;
    // Counts up from 0 and has the type of the animators' Reveal, where a new number is what makes
    // a repeated class a new state.
    int Reveals = 0;
};

// Announces newly opened classes, a page each: the class's name and portrait as it is revealed, then a tap to go on.
// Taps wait while a page is revealed.
class ClassUnlockNotificationRootUIComponent final
    : public UI::RootUIComponent<ClassUnlockNotificationCurrentState, ClassUnlockNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Public because it answers the IBackTraceTarget interface; the lifecycle overrides below stay
    // private and are reached through the base class.
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    // The locale is passed in, and force is a separate argument, so a caller can ask for the texts
    // whether or not the locale differs.
    void UpdateRepeatedTexts(Configuration::Locale locale, bool force);
    void ShowCurrentPage();
    void ResetIdle();
    void OnCompleteMain();

    // These five are listed in ORVANE_FIELDS together with the scene handles; a new dependency
    // belongs in both places.
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Animation::TimelinePlayer> idleDirector;
    Handle<UI::ViewToggler> tapToContinue;
    Handle<UI::ContentPortraitPreviewUIComponent> classPortrait;
    Core::UILocalizationId classOpenedId;
    // A vector, since the number of labels is left to the setup of the component; classNameText
    // below is a single one.
    std::vector<Handle<Canvas::Text>> newClassTexts;
    Handle<Canvas::Text> classNameText;
    Handle<ClassUnlockDefaultAnimatorUIComponent> defaultAnimator;
    Handle<ClassUnlockMulticlassAnimatorUIComponent> multiclassAnimator;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(classVisualRegistry, localizationProvider, classMulticlassPairRegistry, classConfigRegistry,
                  fractionVisualRegistry, viewToggler, idleDirector, tapToContinue, classPortrait, classOpenedId,
                  newClassTexts, classNameText, defaultAnimator, multiclassAnimator, closeButton)
};

} // namespace Orvane::Client::ClassUnlock

// These stand outside the namespace and so use full names, one line for each of the three
// component classes above.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassUnlock::ClassUnlockDefaultAnimatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassUnlock::ClassUnlockMulticlassAnimatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassUnlock::ClassUnlockNotificationRootUIComponent)
