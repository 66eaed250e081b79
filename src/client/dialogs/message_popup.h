#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "model/flow/load_operations_state.h"
#include "model/flow/loading_screen_state.h"
#include "model/match/battle_exit_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/tween.h"
#include "platform/base/math/curve.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Dialogs {

struct MessagePopupCurrentState {
    Snapshot<Model::PopupState> PopupState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::LoadOperationsState> LoadOperations;
    Snapshot<Model::LoadingScreenState> LoadingScreen;
};

struct MessagePopupInternalState {
    bool IsActive = false;
};

// Shows the queued messages one after another: each fades in, stays, fades out and leaves the queue. A note speaks of
// what was in front of the player when it was said, so it lies over no screen or window opened after it: that takes it
// off, with the notes that waited behind it, and they come back in their order, each shown whole, once the player is
// back where they were said. Notes said as the window opens, or over it, are its own and show over it. The notes of a
// location, shown, waiting or held, go when the player leaves it. While a scene loads, or the loading screen covers
// the client, no note shows: the one on screen goes at once and the queue waits for the load's end. Over the world the
// note keeps off the player, who stands in the middle of the screen where a note's place is: it goes down past the
// player's feet, or up over the bar where the screen ends below, so that the player and the line over its head stay in
// sight.
class MessagePopupRootUIComponent final
    : public UI::RootUIComponent<MessagePopupCurrentState, MessagePopupInternalState> {
public:
    Vector2 GetTargetPosition(Model::MessagePopupPosition position) const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnExitBattle(const Model::ExitBattle&);

    // The screen and the window over it.
    struct Place {
        Rules::ScreenType Screen = Rules::ScreenType::None;
        Rules::NotificationType Window = Rules::NotificationType::None;

        bool operator==(const Place&) const = default;
    };

    bool AWindowOpened() const;
    // Where the note goes from `place` so as to lie clear of the player's own figure and the bar over it while the
    // world is in view.
    Vector2 KeptOffThePlayer(const Vector2& place) const;
    std::size_t NotesSaidBefore() const;
    void HoldNotesSaidBefore();

    Routine Show();
    void OnShowComplete();

    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::Text> messageText;
    float showDuration = 3;
    float revealDuration = 3;
    float hideDuration = 3;
    Curve fadeInOutCurve;
    Handle<Canvas::RectTransform> defaultPosition;
    Handle<Canvas::RectTransform> topPosition;
    Handle<Canvas::RectTransform> botPosition;
    Handle<Canvas::RectTransform> middleLowPosition;

    // The whole length of one showing, fixed when the popup is made.
    float waitShow = 0;
    Routine showing;
    // The message that `showing` shows.
    Model::PopupMessage shown;
    Animation::Tween sequence;
    // What the last update saw.
    std::deque<Model::PopupMessage> queueSeen;
    std::optional<Place> seenAt;
    // The notes that a window opened after them has taken off, and where they were said.
    std::vector<Model::PopupMessage> held;
    Place heldUntil;

    ORVANE_FIELDS(rootGroup, viewToggler, rootRect, messageText, showDuration, revealDuration, hideDuration,
                  fadeInOutCurve, defaultPosition, topPosition, botPosition, middleLowPosition)
    ORVANE_HANDLERS(OnExitBattle)
};

} // namespace Orvane::Client::Dialogs
