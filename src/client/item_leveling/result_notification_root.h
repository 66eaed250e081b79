#pragma once

#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/declarations.h"
#include "rules/screens/notification_type.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemLeveling {

// The part of a ResultNotificationRootUIComponent that does not depend on its states: the window's toggler, the
// timeline that presents the result, and the least time the window shows for.
class ResultNotificationRootUIComponentBase : public UI::RootUIComponentBase {
protected:
    // The notification that opens the window.
    virtual Rules::NotificationType Shown() const = 0;
    static float Now();
    // Whether the window, shown at `startTime`, is within its least time.
    bool IsWithinLeastTime(float startTime) const;
    // Plays the presentation from its start.
    void PlayTimeline() const;
    void ShowWindow(bool isActive) const;
    void Close() const;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Animation::TimelinePlayer> finalLevelTimeline;
    float minDuration = 1.5f;

    ORVANE_FIELDS(viewToggler, finalLevelTimeline, minDuration)
};

// The window that shows what an upgrade made, as the rarity raise, the reroll and the extraction do: open while its
// notification is active, its content written as it opens, its presentation played each time it is shown, and closed
// by its button or the back key only once it has shown for its least time. `TInternalState` has `IsActive` and
// `StartTime`; `TCurrentState` the snapshot `NotificationState`.
template <class TCurrentState, class TInternalState>
class ResultNotificationRootUIComponent
    : public UI::RootUIComponent<TCurrentState, TInternalState, ResultNotificationRootUIComponentBase>,
      public Model::IBackTraceTarget {
public:
    void Back() override {
        if (this->internalState.IsActive && !IsAnimating()) {
            this->Close();
        }
    }
    bool IsAnimating() const { return this->IsWithinLeastTime(this->internalState.StartTime); }

protected:
    // Writes what the open window shows.
    virtual void Fill() = 0;
    virtual void ShowPreview() {
        this->UpdateInternalState()->StartTime = this->Now();
        this->PlayTimeline();
    }

    void OnEnabled() override {
        if (this->internalState.IsActive) {
            ShowPreview();
        }
    }

    void OnStateChanges() override {
        const bool active = this->currentState.NotificationState->ActiveNotification == this->Shown();
        if (active == this->internalState.IsActive) {
            return;
        }
        this->UpdateInternalState()->IsActive = active;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *this->store);
        if (!active) {
            return;
        }
        this->store->Dispatch(Model::PopupMessagesClearedEvent{});
        Fill();
        if (this->IsSwitchedOn()) {
            ShowPreview();
        }
    }

    void OnRender() override { this->ShowWindow(this->internalState.IsActive); }

    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemLeveling
