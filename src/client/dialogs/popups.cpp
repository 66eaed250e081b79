#include "client/dialogs/popups.h"

#include <optional>

#include "platform/base/exception.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Dialogs {

using Model::TextPopupAnchor;

// x and y are the rectangle's lowest corner, with y upwards.
Vector2 TextPopupSource::GetLocalPosition() const {
    const Rect rect = GetRect().LocalRect();
    const float x = rect.Min().x;
    const float y = rect.Min().y;
    const float width = rect.Size().x;
    const float height = rect.Size().y;
    switch (positionAnchor) {
    case TextPopupAnchor::Top:
        return {x + width / 2, y};
    case TextPopupAnchor::Left:
        return {x, y + height / 2};
    case TextPopupAnchor::Right:
        return {x + width, y + height / 2};
    case TextPopupAnchor::Bottom:
        return {x + width / 2, y + height};
    default:
        return {x + width / 2, y + height / 2};
    }
}

Vector3 TextPopupSource::GetPosition() const {
    const Vector2 local = GetLocalPosition() + offset;
    return Vector3(GetTransform().LocalToWorld() * Vector4(local, 0, 1));
}

namespace TextPopupUtils {

void ShowTextPopup(IStore& store, std::string_view text, const TextPopupSource& source,
                   const Handle<GroupComponent>& group) {
    store.Dispatch(Model::TextPopupChangedEvent{
        .Text = std::string(text), .Position = source.GetPosition(), .Root = group, .Anchor = source.Anchor()});
}

} // namespace TextPopupUtils

void TextPopupUIRootComponent::OnDefined() {
    defaultSiblingIndex = Owner().SiblingIndex();
    if (canvas) {
        defaultOrder = canvas->SortingOrder();
    }
}

// Another screen closes the bubble. The root does not see what its own hooks dispatch, so it hides itself too.
void TextPopupUIRootComponent::OnStateChanges() {
    const bool wasActive = internalState.IsActive;
    const bool isActive = !currentState.TextPopup->Text.empty();
    const Rules::ScreenType screen = currentState.ScreenState->ActiveScreen;
    if (wasActive && isActive && screen != lastScreen) {
        lastScreen = screen;
        UpdateInternalState()->IsActive = false;
        OnAnimationCompleted();
        return;
    }
    UpdateInternalState()->IsActive = isActive;
    lastScreen = screen;
}

void TextPopupUIRootComponent::OnRender() {
    activeSequence.Stop();
    rootGroup->SetAlpha(0);
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Model::TextPopupState& popup = *currentState.TextPopup;
    static constexpr Vector2 Pivots[] = {{0.5f, 1}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}};
    const int anchor = static_cast<int>(popup.Anchor);
    if (anchor < 0 || anchor > 4) {
        throw ArgumentException("Unknown popup anchor {0}", anchor);
    }
    root->SetPivot(Pivots[anchor]);

    if (popup.Root) {
        Owner().SetSiblingIndex(popup.Root->Owner().SiblingIndex() + 1);
    } else {
        Owner().SetSiblingIndex(defaultSiblingIndex);
    }
    DrawOver(popup.Root);
    messageText->SetText(popup.Text);
    if (popup.RequiredRank.IsActive && classRankLockUIComponent) {
        UpdateComponent(classRankLockUIComponent, {.ClassId = popup.RequiredRank.Id,
                                                   .RequiredClassRank = popup.RequiredRank.Rank,
                                                   .ClassVisualRegistry = classVisualRegistry.Lock(),
                                                   .LeaderboardVisualRegistry = leaderboardVisualRegistry.Lock(),
                                                   .RankVisualRegistry = rankVisualRegistry.Lock()});
    }
    if (classRankToggler) {
        classRankToggler->SetVisible(popup.RequiredRank.IsActive);
    }
    root->SetPosition(popup.Position);

    OnAnimationStarted();
    activeSequence = Animation::Tween::Alpha(rootGroup, 1, showDuration, fadeInOutCurve)
                         .Wait(shownTime)
                         .Then(Animation::Tween::Alpha(rootGroup, 0, hideDuration, fadeInOutCurve))
                         .Call({this, &TextPopupUIRootComponent::OnAnimationCompleted});
}

namespace {

// The order among the others of the canvas that a screen is drawn on: the one at or above the object of its group, else
// the lowest of those within it, on which the rest stand, as a battle's group holds its HUD under the windows that open
// over the battle.
std::optional<int> OrderOfScreen(const SceneObject& screen, const Canvas::UICanvas& own) {
    for (Handle<SceneObject> object(const_cast<SceneObject*>(&screen)); object; object = object->Parent()) {
        const Handle<Canvas::UICanvas> drawnOn = object->GetComponent<Canvas::UICanvas>();
        if (drawnOn && &*drawnOn != &own && drawnOn->StandsAlone()) {
            return drawnOn->SortingOrder();
        }
    }
    std::optional<int> lowest;
    for (const Handle<Canvas::UICanvas>& within : screen.GetComponentsInChildren<Canvas::UICanvas>()) {
        if (&*within != &own && within->StandsAlone() && within->Space() == Render::DrawSpace::Screen &&
            (!lowest || within->SortingOrder() < *lowest)) {
            lowest = within->SortingOrder();
        }
    }
    return lowest;
}

} // namespace

// The screens stand on canvases of their own order, so a place among siblings alone would leave the bubble over every
// window: it is drawn just over the canvas of the screen that said it, and a window opened over that screen later
// covers it with the rest of the screen, as the received things do a bubble of the battle's buttons. Said by no screen,
// it stands at its own order, over the windows.
void TextPopupUIRootComponent::DrawOver(const Handle<GroupComponent>& screen) {
    if (!canvas) {
        return;
    }
    const std::optional<int> order = screen ? OrderOfScreen(screen->Owner(), *canvas) : std::nullopt;
    canvas->SetSortingOrder(order ? *order + 1 : defaultOrder);
}

void TextPopupUIRootComponent::OnAnimationCompleted() {
    if (store) {
        store->Dispatch(Model::TextPopupHiddenEvent{});
    }
}

void MessageTimerPopupRootUIComponent::OnStateChanges() {
    const Model::MessageTimerPopupState& popup = *currentState.MessageTimerPopupState;
    const float duration = static_cast<float>((popup.EndTime - timeProvider->Current()).TotalSeconds()) - 0.1f;
    const bool isActive = duration > 0;
    {
        const auto edit = UpdateInternalState();
        edit->Duration = duration;
        edit->IsActive = isActive;
    }
    {
        const auto timer = UpdateComponent(timerComponent);
        timer->EndTime = popup.EndTime;
        timer->IsActive = isActive;
        timer->TimeProvider = timeProvider;
        timer->LocalizationProvider = localizationProvider;
    }
    if (!isActive) {
        return;
    }
    if (viewToggler->IsVisible()) {
        viewToggler->ForceSetVisible(false);
    }
    ScheduleUpdate(duration);
}

void MessageTimerPopupRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    messageText->SetText(currentState.MessageTimerPopupState->Message);
    timerComponent->Owner().SetActive(!currentState.MessageTimerPopupState->IsMessageOnly);
}

} // namespace Orvane::Client::Dialogs
