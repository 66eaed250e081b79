/*
 * Shows the picture of a current event, the small loading spinner and the widening rectangle of
 * the start. For the picture, a change of state picks the entry by date, rendering asks for its
 * sprite, and the end of that load makes it visible.
 */
#include "client/loading/splash_screens.h"

#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Loading {
namespace {

constexpr float StartAnimationWidth = 1200;
constexpr float StartAnimationSeconds = 8;

} // namespace

void SituationalSplashScreenRootUIComponent::OnCreate() {
    root->SetActive(internalState.IsActive);
    // Transparent until the sprite is there, so no empty frame shows.
    rootGroup->SetAlpha(0);
    background->OnLoadCompletedEvent = {this, &SituationalSplashScreenRootUIComponent::ApplyVisibility};
    if (internalState.IsActive) {
        ApplyVisibility();
    }
}

// Also runs when a load completes, which can be after the event has ended, so it reads IsActive
// instead of just showing the group.
void SituationalSplashScreenRootUIComponent::ApplyVisibility() {
    rootGroup->SetAlpha(internalState.IsActive ? 1 : 0);
}

void SituationalSplashScreenRootUIComponent::OnDefined() {
    // A pointer into the registry's own list, not a copy: it is good only while the registry keeps
    // that list in place.
    internalState.SplashScreens = &situationalSplashScreenRegistry->GetSingleton().SplashScreens;
}

void SituationalSplashScreenRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->IsInited = true;
    if (!edit->SplashScreens) {
        return;
    }
    const DateTime now = timeProvider->Current();
    for (const auto& splash : *edit->SplashScreens) {
        // Both ends count, and the first match in the list wins. With spans of days 1 to 5 and 4
        // to 8, day 4 takes the first.
        if (splash.StartDate <= now && now <= splash.EndDate) {
            edit->CurrentSplashScreen = &splash;
            edit->IsActive = true;
            return;
        }
    }
    // CurrentSplashScreen keeps its old value here, so it may be read only while IsActive is true.
    edit->IsActive = false;
}

void SituationalSplashScreenRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        rootGroup->SetAlpha(0);
        return;
    }
    const AssetReference& picture = internalState.CurrentSplashScreen->Background;
    if (background->Reference() == picture && !background->IsLoading()) {
        ApplyVisibility();
    } else {
        // The picture shows once its sprite has come: ApplyVisibility runs then.
        rootGroup->SetAlpha(0);
        background->SetReference(picture);
    }
    labelText->SetText(localizationProvider->GetLocalizedString(internalState.CurrentSplashScreen->LabelId));
}

void LoadingNotificationRootUIComponent::OnCreate() {
    root->SetActive(false);
}

void LoadingNotificationRootUIComponent::OnRender() {
    root->SetActive(currentState.LoadingNotification && currentState.LoadingNotification->IsActive);
}

void StartAnimation::OnInstantiated() {
    const auto rect = Owner().GetComponent<Canvas::RectTransform>();
    const Vector2 start = rect->SizeDelta();
    // Only the width moves; the height stays as it was at the start. From a width of 300, the
    // cubic ease has reached 1087.5 after 4 of the 8 seconds.
    Animation::Tween::Value(start.x, StartAnimationWidth, StartAnimationSeconds,
                            {this, [rect, height = start.y](float width) { rect->SetSizeDelta({width, height}); }},
                            Animation::Ease::OutCubic);
}

} // namespace Orvane::Client::Loading
