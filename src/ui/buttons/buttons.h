#pragma once

#include <optional>

#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/content/asset_reference.h"
#include "ui/core/ui_component.h"

namespace Orvane::UI {

namespace ButtonUtils {

// Makes the action the only listener that code has added.
void SetListener(SceneEvent<>& event, Action action);

} // namespace ButtonUtils

// Tells a double tap from a single one. A first click is reported at once, and again as a delayed click when no second
// one has followed. Clicks are timed by when the player made them rather than by the frame that takes them in, so that
// the long frame of a window that a first click opens cannot part a double tap into two single ones; in such a frame
// the delayed click may come before the double tap that the second click still makes.
class DoubleTapButton : public Canvas::Button {
public:
    DoubleTapButton() { OnClick.Subscribe(this, &DoubleTapButton::CountClick); }

    void OnPointerClick(Canvas::PointerEvent& event) override;

    SceneEvent<> OnSingleClick;
    SceneEvent<> OnDelayedClick;
    SceneEvent<> OnDoubleTap;

private:
    static constexpr double NoClick = -100;

    void CountClick();

    float doubleTapMaxDelay = 0.2f;
    // When the click that a second one would pair with was made; NoClick while there is none.
    double lastClickTime = NoClick;
    // When the click being counted was made, while a pointer delivers it; a shortcut key's click is timed at once.
    std::optional<double> pointerClickTime;
    Animation::Tween delayedClick;

    ORVANE_FIELDS(doubleTapMaxDelay, OnSingleClick, OnDelayedClick, OnDoubleTap)
};

// Tells whether a pointer is over the graphics at and below its object.
class HoverArea final : public Component, public Canvas::IHoverHandler {
public:
    bool IsHoverState() const { return isHoverState; }

    void OnPointerEnter(Canvas::PointerEvent& /*event*/) override { OnHoverStateChanged.Emit(isHoverState = true); }
    void OnPointerExit(Canvas::PointerEvent& /*event*/) override { OnHoverStateChanged.Emit(isHoverState = false); }

    // Not raised when it is switched off.
    SceneEvent<bool> OnHoverStateChanged;

private:
    void OnDisabled() override { isHoverState = false; }

    bool isHoverState = false;

    ORVANE_FIELDS(OnHoverStateChanged)
};

struct TwoStateButtonCurrentState {
    bool IsActive = false;
    Action OnClick;
};

// A button with an active and an inactive look. It can be clicked in both.
class TwoStateButtonUIComponent final : public UIComponent<TwoStateButtonCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;

    ORVANE_FIELDS(button, activeRoot, inactiveRoot)
};

// A button with an icon and a label that code fills in.
class ImageTextButton final : public Canvas::Element {
public:
    void SetListener(Action action) { ButtonUtils::SetListener(button->OnClick, std::move(action)); }
    void SetText(std::string_view value) { text->SetText(value); }
    void SetSprite(const Ref<Render::Sprite>& sprite);
    // When it is loaded, unless another was set meanwhile.
    void SetSprite(const AssetReference& reference);

private:
    Handle<Canvas::Button> button;
    Handle<Canvas::Image> image;
    Handle<Canvas::Text> text;

    LoadHandle<Render::Sprite> spriteLoad;
    std::uint32_t spriteRequest = 0;

    ORVANE_FIELDS(button, image, text)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::DoubleTapButton)
ORVANE_DESCRIBED_ONCE(Orvane::UI::HoverArea)
ORVANE_DESCRIBED_ONCE(Orvane::UI::TwoStateButtonUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ImageTextButton)
