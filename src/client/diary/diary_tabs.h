#pragma once

#include <vector>

#include "client/diary/diary_context.h"
#include "platform/canvas/declarations.h"
#include "state/diaries/diaries_state.h"
#include "state/tracking/tracking_states.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/tabs/tabs.h"

namespace Orvane::Client::Diary {

class DiaryTabUIComponent;

using DiaryClick = Callback<void(Core::DiaryId)>;

struct DiaryTabCurrentState {
    Core::DiaryId SelectedDiaryId;
    Core::DiaryId CurrentDiaryId;
    DiaryClick OnTabClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    Handle<Notifiers::ActiveNotifiersProvider> ActiveNotifiersProvider;
    Ref<DiaryContext> Context;
};

struct DiaryTabInternalState {
    Core::DiaryId DiaryId;
    const Rules::DiaryEntry* DiaryEntry = nullptr;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
};

// The tab of one diary: its fraction's emblem, premium's or the lock's instead, the marks of a new diary and of
// rewards to collect, and whether it is followed. The selected tab and a locked one cannot be pressed.
class DiaryTabUIComponent final : public UI::UIComponent<DiaryTabCurrentState, DiaryTabInternalState> {
public:
    const Handle<Canvas::RectTransform>& RectTransform() const { return rectTransform; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnClick() { currentState.OnTabClick(internalState.DiaryId); }

    Handle<Canvas::RectTransform> rectTransform;
    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<UI::ContentImage> icon;
    Handle<Notifiers::NotifierUIComponent> newNotifierUIComponent;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;
    Core::NotifierSectionId newDiarySectionId;
    Handle<SceneObject> trackingIndicator;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rectTransform, canvasGroup, icon, newNotifierUIComponent, notifierUIComponent, newDiarySectionId,
                  trackingIndicator, button)
};

// A tab as the screen's object binds it to its diary.
struct TabToDiary {
    Core::DiaryId DiaryId;
    Handle<DiaryTabUIComponent> Tab;

    ORVANE_FIELDS(DiaryId, Tab)
};

struct DiaryTabsCurrentState {
    Core::DiaryId SelectedDiaryId;
    DiaryClick OnTabClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    Handle<Notifiers::ActiveNotifiersProvider> ActiveNotifiersProvider;
    Ref<DiaryContext> Context;
};

// One tab per diary, with the highlight on the tab of the selected one.
class DiaryTabsUIComponent final : public UI::UIComponent<DiaryTabsCurrentState> {
    void OnStateChanges() override;
    void OnTabClick(Core::DiaryId diaryId) { currentState.OnTabClick(diaryId); }

    Handle<UI::TabsSelectionUIComponent> tabsSelectionUIComponent;
    std::vector<TabToDiary> tabToDiaries;

    ORVANE_FIELDS(tabsSelectionUIComponent, tabToDiaries)
};

} // namespace Orvane::Client::Diary
