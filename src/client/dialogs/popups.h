#pragma once

#include "client/class_progress/class_rank_lock.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/tween.h"
#include "platform/base/math/curve.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Dialogs {

// Says where the text popup of an element goes: which side of the element, and which side of the bubble.
class TextPopupSource final : public Canvas::Element {
public:
    Model::TextPopupAnchor Anchor() const { return popupAnchor; }
    // In the element's own rectangle.
    Vector2 GetLocalPosition() const;
    Vector3 GetPosition() const;

private:
    Model::TextPopupAnchor popupAnchor = Model::TextPopupAnchor::Top;
    Model::TextPopupAnchor positionAnchor = Model::TextPopupAnchor::Top;
    Vector2 offset{};

    ORVANE_FIELDS(popupAnchor, positionAnchor, offset)
};

namespace TextPopupUtils {

void ShowTextPopup(IStore& store, std::string_view text, const TextPopupSource& source,
                   const Handle<GroupComponent>& group);

} // namespace TextPopupUtils

struct TextPopupCurrentState {
    Snapshot<Model::TextPopupState> TextPopup;
    Snapshot<Model::ScreenState> ScreenState;
};

struct TextPopupInternalState {
    bool IsActive = false;
};

// The speech bubble: it fades in, stays and fades out, and a change of screen closes it.
class TextPopupUIRootComponent final : public UI::RootUIComponent<TextPopupCurrentState, TextPopupInternalState> {
    void OnCreate() override { viewToggler->ForceSetVisible(false); }
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnAnimationStarted() { rootGroup->SetAlpha(0); }
    void OnAnimationCompleted();
    void DrawOver(const Handle<GroupComponent>& screen);

    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::RectTransform> root;
    Handle<Canvas::Text> messageText;
    float shownTime = 3;
    float showDuration = 3;
    float hideDuration = 3;
    Curve fadeInOutCurve;
    Handle<UI::ViewToggler> classRankToggler;
    Handle<ClassProgress::ClassRankLockUIComponent> classRankLockUIComponent;
    // Its own canvas, which is drawn just over that of the screen that said the bubble.
    Handle<Canvas::UICanvas> canvas;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    int defaultSiblingIndex = 0;
    int defaultOrder = 0;
    Rules::ScreenType lastScreen = Rules::ScreenType::None;
    Animation::Tween activeSequence;

    ORVANE_FIELDS(rootGroup, viewToggler, root, messageText, shownTime, showDuration, hideDuration, fadeInOutCurve,
                  classRankToggler, classRankLockUIComponent, canvas, classVisualRegistry, leaderboardVisualRegistry,
                  rankVisualRegistry)
};

struct MessageTimerPopupCurrentState {
    Snapshot<Model::MessageTimerPopupState> MessageTimerPopupState;
};

struct MessageTimerPopupInternalState {
    bool IsActive = false;
    float Duration = 0;
};

// A message with a countdown, which goes a tenth of a second before its end.
class MessageTimerPopupRootUIComponent final
    : public UI::RootUIComponent<MessageTimerPopupCurrentState, MessageTimerPopupInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> messageText;
    Handle<UI::TimerUIComponent> timerComponent;

    ORVANE_FIELDS(timeProvider, localizationProvider, viewToggler, messageText, timerComponent)
};

} // namespace Orvane::Client::Dialogs
