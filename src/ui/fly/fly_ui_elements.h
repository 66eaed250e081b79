#pragma once

#include "core/container/object_component.h"
#include "platform/base/collections/object_pool.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "ui/images/content_image.h"

namespace Orvane::UI {

// Send it to have an icon fly from one element to another.
struct FlyUIElementRequest : SingletonEvent<FlyUIElementRequest> {
    static FlyUIElementRequest WithValue(Handle<Canvas::RectTransform> startRect,
                                         Handle<Canvas::RectTransform> targetRect, AssetReference icon,
                                         float duration) {
        return {{}, std::move(startRect), std::move(targetRect), std::move(icon), duration};
    }

    Handle<Canvas::RectTransform> StartRect;
    Handle<Canvas::RectTransform> TargetRect;
    AssetReference Icon;
    float Duration = 0;
};

// One flying icon.
class FlyUIElement final : public Canvas::Element {
public:
    // Its own unless another is set.
    Canvas::RectTransform& GetRectTransform() const { return rootRect ? *rootRect : GetRect(); }
    void UpdateElement(const AssetReference& sprite) { icon->SetReference(sprite); }

private:
    Handle<Canvas::RectTransform> rootRect;
    Handle<ContentImage> icon;

    ORVANE_FIELDS(rootRect, icon)
};

// One flight, in the space of the controller's rectangle.
struct FlyElementProgress {
    Vector2 StartPosition{};
    Vector2 TargetPosition{};
    float Duration = 0;
    Vector2 MidPosition{};
    Handle<FlyUIElement> View;
    float Progress = 0;
};

// Flies pooled icons along curves that bend at random to either side.
class FlyUIElementsController final : public ObjectComponent {
    static constexpr int MaxPoolSize = 300;

    void Init() override;
    void OnLateFrame() override;
    void OnRequest(const FlyUIElementRequest& request);
    Vector2 PositionOf(const Canvas::RectTransform& rect) const;
    void Advance(FlyElementProgress& flight) const;

    Handle<Canvas::RectTransform> rootRect;
    // From the share of the time to the share of the way, and to the scale.
    Curve flyCurve = Curve::Eased();
    Curve sizeCurve = Curve::Constant(1);
    // How far the control point may lie beside the straight way, and how far along it; both as shares of its length.
    float midPointMultiplier = 0.5f;
    float magnitudeMultiplier = 0.5f;
    Handle<FlyUIElement> template_;

    std::vector<FlyElementProgress> activeElements;
    ObjectPool<Handle<FlyUIElement>> pool;

    ORVANE_FIELDS(rootRect, flyCurve, sizeCurve, midPointMultiplier, magnitudeMultiplier, template_)
    ORVANE_HANDLERS(OnRequest)
};

// Sends bursts of requests, for tuning the controller's curves.
class TestFlyElement final : public ObjectComponent {
    void OnFrame() override;

    Handle<Canvas::RectTransform> pos1;
    Handle<Canvas::RectTransform> pos2;
    float duration = 1;
    float delay = 1;
    int burst = 2;
    float additionalLength = 0.15f;
    std::vector<AssetReference> icons;
    bool isActive = false;
    float nextTime = 0;

    ORVANE_FIELDS(pos1, pos2, duration, delay, burst, additionalLength, icons, isActive)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::FlyUIElement)
ORVANE_DESCRIBED_ONCE(Orvane::UI::FlyUIElementsController)
ORVANE_DESCRIBED_ONCE(Orvane::UI::TestFlyElement)
