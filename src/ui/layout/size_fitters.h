#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/layout_element.h"

namespace Orvane::UI {

// Asks for the size that another rectangle prefers, up to a maximum: a list that grows until it has to scroll.
class AdaptablePreferred final : public Canvas::LayoutElement {
public:
    Canvas::SizeWish Measure(Canvas::LayoutAxis axis) override;

private:
    void OnLateFrame() override;
    // True when it has changed.
    bool FollowContent(Canvas::LayoutAxis axis);

    Handle<Canvas::RectTransform> contentToGrowWith;
    bool usePreferredHeight = false;
    float preferredHeightMax = 0;
    bool usePreferredWidth = false;
    float preferredWidthMax = 0;

    Vector2 preferred{-1, -1};

    ORVANE_FIELDS(contentToGrowWith, usePreferredHeight, preferredHeightMax, usePreferredWidth, preferredWidthMax)
};

// A size fitter that goes no lower than a minimum.
class ContentSizeFitterWithMin final : public Canvas::SizeFitter {
public:
    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    void SetMinSize(float width, float height);

    float FittedSize(Canvas::LayoutAxis axis) override;

private:
    float minWidth = -1;
    float minHeight = -1;

    ORVANE_FIELDS(minWidth, minHeight)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::AdaptablePreferred)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ContentSizeFitterWithMin)
