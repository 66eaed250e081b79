#pragma once

#include <deque>

#include "client/diary/diary_context.h"
#include "client/diary/diary_emblem_timeline.h"
#include "client/diary/diary_reward_widgets.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/diaries/diary_notification_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/math/color.h"
#include "platform/base/time/date_time.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diary_events.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"
#include "ui/notifications/notification_window.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Animation {
class TimelinePlayer;
}
namespace Orvane::Battle {
struct UIGeneralEntry;
struct UIGeneralRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::Diary {

// Queues the window of a newly opened diary, unless one waits or is open already: that diary is then never announced.
class DiaryUnlockNotificationController final : public ObjectComponent {
    void OnDiaryProgressCreated(const State::DiaryProgressCreatedEvent& created);

    Need<IStore> store;
    Need<Model::UIStateQueueState> uiStateQueueState;

    ORVANE_FIELDS(store, uiStateQueueState)
    ORVANE_HANDLERS(OnDiaryProgressCreated)
};

struct DiaryUnlockPreviewCurrentState {
    AssetReference LockIcon;
    AssetReference UnlockIcon;
    Color Color;
};

// The fraction's emblem turning from locked to open: a timeline that starts a little after the widget comes on.
class DiaryUnlockPreviewUIComponent final
    : public UI::UIComponent<DiaryUnlockPreviewCurrentState, UI::None, DiaryEmblemTimelineBase> {
    void OnRender() override { Paint(currentState.LockIcon, currentState.UnlockIcon, currentState.Color); }
    void UpdateAnimationState() override;
};

struct DiaryUnlockNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::DiaryNotificationState> DiaryNotificationState;
};

struct DiaryUnlockNotificationInternalState {
    bool IsActive = false;
    Core::DiaryId UnlockedDiaryId;
    Color FractionColor;
    Core::UILocalizationId FractionNameKeyId;
};

// Announces a newly opened diary with its fraction's name and emblem. It shows the first of the diaries announced and
// cannot be closed while its timeline plays.
class DiaryUnlockNotificationRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<DiaryUnlockNotificationCurrentState,
                                                   DiaryUnlockNotificationInternalState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateActiveState(bool isActive);
    bool IsPlaying() const;

    Need<DiaryContext> context;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Animation::TimelinePlayer> timeline;
    Handle<DiaryUnlockPreviewUIComponent> preview;
    Handle<Canvas::Text> fractionNameText;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(context, viewToggler, timeline, preview, fractionNameText, closeButton)
    ORVANE_METHODS(Back)
};

struct DiaryStageCompletedNotificationCurrentState {
    Snapshot<Model::DiaryStageCompletedNotificationState> DiaryStageCompletedNotificationState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct DiaryStageCompletedNotificationInternalState {
    bool IsActive = false;
    bool IsAnimating = false;
};

// Celebrates a completed stage: the fraction's new level, the stage's name and its complete reward, while a timeline
// plays. What it shows is written as it opens and stays while it is open.
class DiaryStageCompletedNotificationRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<DiaryStageCompletedNotificationCurrentState,
                                                   DiaryStageCompletedNotificationInternalState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void BuildContent();
    void OnCompleteAnimation();
    void OnElementClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Need<DiaryContext> context;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ContentImage> fractionBackground;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::Text> currentFractionLevelText;
    Handle<Canvas::Text> descriptionText;
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    Handle<GoodsPacks::GoodsPacksContainerUIComponent> rewardsUIComponent;
    Handle<Animation::TimelinePlayer> timeline;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(context, viewToggler, fractionBackground, fractionIcon, currentFractionLevelText, descriptionText,
                  coloredElements, rewardsUIComponent, timeline, closeButton)
    ORVANE_METHODS(Back)
};

struct DiaryQuestChainCompletedNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationsState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::DiaryQuestChainCompletedNotificationState> DiaryQuestChainCompletedNotificationState;
};

struct DiaryQuestChainCompletedNotificationInternalState {
    bool IsActive = false;
    DateTime DisableTime;
    bool IsHiding = false;
};

// The banner of the followed diary: the chain that ended, then the chain that started, each for its time, and then it
// closes itself. It times itself on the game's clock.
class DiaryQuestChainCompletedNotificationRootUIComponent final
    : public UI::RootUIComponent<DiaryQuestChainCompletedNotificationCurrentState,
                                 DiaryQuestChainCompletedNotificationInternalState> {
    // One message of the banner.
    struct NotificationParameters {
        Core::UILocalizationId HeaderId;
        Core::QuestChainId QuestChainId;
    };

    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    bool IsSuitableNotification() const;
    void SetupNotificationQueue();
    void PlayPreview();
    void ChangePreviewState(bool isActive);

    Need<Core::ITimeProvider> timeProvider;
    Need<DiaryContext> context;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> previewRootToggler;
    float hideDuration = 0.3f;
    Handle<Canvas::Graphic> headerBackground;
    Handle<Canvas::Text> headerText;
    Core::UILocalizationId endedHeaderId;
    Core::UILocalizationId startedHeaderId;
    Handle<Canvas::Text> descriptionText;
    std::deque<NotificationParameters> notificationParametersQueue;
    const Battle::UIGeneralEntry* uiGeneralEntry = nullptr;

    ORVANE_FIELDS(timeProvider, context, uiGeneralRegistry, viewToggler, previewRootToggler, hideDuration,
                  headerBackground, headerText, endedHeaderId, startedHeaderId, descriptionText)
};

struct DiaryPremiumActivatedElementCurrentState {
    int Index = 0;
    bool IsActive = false;
    bool IsActivated = false;
    Core::DiaryId DiaryId;
    Ref<DiaryContext> Context;
};

// One diary's emblem in the premium popup: a new premium plays its activation after those before it.
class DiaryPremiumActivatedElementUIComponent final
    : public UI::UIComponent<DiaryPremiumActivatedElementCurrentState, UI::None, DiaryEmblemTimelineBase> {
public:
    DiaryPremiumActivatedElementUIComponent() { startDelay = 0.25f; }

private:
    void OnRender() override;
    void UpdateAnimationState() override;
};

struct DiaryPremiumActivatedElementsCurrentState {
    UI::EquatableList<Core::DiaryId> NewPremiumIds;
    Snapshot<State::DiariesState> DiariesState;
    Ref<DiaryContext> Context;
};

// Every diary's emblem, in the diaries' order.
class DiaryPremiumActivatedElementsContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryPremiumActivatedElementsCurrentState, UI::None,
                                      DiaryPremiumActivatedElementUIComponent> {
    void OnStateChanges() override;
};

struct DiaryPremiumActivatedPopupCurrentState {
    Snapshot<State::DiariesState> DiariesState;
};

// Opens by itself when a diary's premium becomes active, and plays the activation of each new one. Premiums that were
// there when it came up are never announced.
class DiaryPremiumActivatedPopupRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<DiaryPremiumActivatedPopupCurrentState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateActivePremiumIds();
    bool IsRevealing() const;

    Need<DiaryContext> context;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Animation::TimelinePlayer> revealeDirector;
    Handle<DiaryPremiumActivatedElementsContainerUIComponent> previews;
    Handle<Canvas::Button> closeButton;
    OrderedSet<Core::DiaryId> diaryIds;

    ORVANE_FIELDS(context, viewToggler, revealeDirector, previews, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Diary
