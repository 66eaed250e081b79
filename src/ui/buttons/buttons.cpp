#include "ui/buttons/buttons.h"

#include "core/content/content_extensions.h"

namespace Orvane::UI {

void ButtonUtils::SetListener(SceneEvent<>& event, Action action) {
    event.Clear();
    event.Subscribe(std::move(action));
}

void DoubleTapButton::CountClick() {
    if (delayedClick.IsRunning()) {
        delayedClick.Stop();
        OnDoubleTap.Emit();
        return;
    }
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
    spriteLoad = {};
    image->SetSprite(sprite);
}

void ImageTextButton::SetSprite(const AssetReference& reference) {
    const auto load = Core::ContentExtensions::LoadAssetSafeAsync<Render::Sprite>(reference);
    spriteLoad = load;
    load.OnCompleted({this, [this, load] {
                          if (spriteLoad == load) {
                              SetSprite(load.Result());
                          }
                      }});
}

} // namespace Orvane::UI
