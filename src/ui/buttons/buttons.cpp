/*
 * Gives buttons their click behaviour: parting single from double taps, showing one of two looks,
 * and filling in an icon. The click handler keeps the pointer's time just while the base class
 * handles the click, so that CountClick, which listens to OnClick, can use it. Sprite requests are
 * numbered, and the newest one decides what is shown.
 */
#include "ui/buttons/buttons.h"

#include "core/content/content_extensions.h"
#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void ButtonUtils::SetListener(SceneEvent<>& event, Action action) {
    event.Clear();
    event.Subscribe(std::move(action));
}

void DoubleTapButton::OnPointerClick(Canvas::PointerEvent& event) {
    pointerClickTime = event.Time;
    Button::OnPointerClick(event);
    // A later click that no pointer delivers must find this empty, or it would be timed by the old
    // one.
    pointerClickTime.reset();
}

void DoubleTapButton::CountClick() {
    const double now = pointerClickTime.value_or(Clock::PreciseRealTime());
    // With a delay of 0.2, clicks at 5.00 and 5.15 make a double tap. The time then goes back to
    // NoClick, so a third at 5.25 starts a new pair.
    if (now - lastClickTime <= doubleTapMaxDelay) {
        delayedClick.Stop();
        lastClickTime = NoClick;
        OnDoubleTap.Emit();
        return;
    }
    lastClickTime = now;
    delayedClick = Animation::Tween::Delay(doubleTapMaxDelay).Call({this, [this] { OnDelayedClick.Emit(); }});
    OnSingleClick.Emit();
}

void TwoStateButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void TwoStateButtonUIComponent::OnRender() {
    activeRoot->SetActive(currentState.IsActive);
    inactiveRoot->SetActive(!currentState.IsActive);
}

void ImageTextButton::SetSprite(const Ref<Render::Sprite>& sprite) {
    // A load still under way as request 3 finds 4 here when it ends, and leaves the image alone.
    ++spriteRequest;
    spriteLoad = {};
    image->SetSprite(sprite);
}

// The continuation holds no handle of the load: the load holds the continuation, and one that never ends would keep
// both for good.
void ImageTextButton::SetSprite(const AssetReference& reference) {
    const auto load = Core::ContentExtensions::LoadAssetSafeAsync<Render::Sprite>(reference);
    const std::uint32_t request = ++spriteRequest;
    // Number and handle are both set before the continuation is attached, since it reads them.
    spriteLoad = load;
    load.OnCompleted({this, [this, request] {
                          if (spriteRequest == request) {
                              SetSprite(spriteLoad.Result());
                          }
                      }});
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::DoubleTapButton)
ORVANE_DESCRIBE_HERE(Orvane::UI::HoverArea)
ORVANE_DESCRIBE_HERE(Orvane::UI::TwoStateButtonUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ImageTextButton)
