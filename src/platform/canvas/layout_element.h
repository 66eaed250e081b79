#pragma once

#include "platform/canvas/element.h"

namespace Orvane::Canvas {

// Says what size its object wants in a layout group, over what its text, image or own size would ask for.
class LayoutElement : public Element {
public:
    // An ignored object is left where it is, and takes no room.
    bool IsIgnored() const { return ignored; }
    void SetIgnored(bool value);

    void SetMin(LayoutAxis axis, float value) { Set(axis == Horizontal ? minWidth : minHeight, value); }
    void SetPreferred(LayoutAxis axis, float value) { Set(axis == Horizontal ? width : height, value); }
    // -1 when none is set.
    float Preferred(LayoutAxis axis) const { return axis == Horizontal ? width : height; }
    void SetFlexible(LayoutAxis axis, float value) { Set(axis == Horizontal ? flexWidth : flexHeight, value); }

    SizeWish Measure(LayoutAxis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void Set(float& field, float value);

    float minWidth = -1;
    float minHeight = -1;
    float width = -1;
    float height = -1;
    float flexWidth = -1;
    float flexHeight = -1;
    bool ignored = false;

    ORVANE_FIELDS(minWidth, minHeight, width, height, flexWidth, flexHeight, ignored)
};

enum class FitMode { None, Min, Preferred };
ORVANE_ENUM(FitMode, None, Min, Preferred)

// Gives its own rectangle the size that its text, image or layout group asks for. It grows away from its pivot.
class SizeFitter : public Element {
public:
    FitMode Mode(LayoutAxis axis) const { return axis == Horizontal ? fitWidth : fitHeight; }
    void SetMode(LayoutAxis axis, FitMode mode);
    bool Fits(LayoutAxis axis) const { return Mode(axis) != FitMode::None; }

    virtual float FittedSize(LayoutAxis axis);

private:
    void TakeRole(Roles& roles) override { roles.Fitter = this; }

    FitMode fitWidth = FitMode::None;
    FitMode fitHeight = FitMode::None;

    ORVANE_FIELDS(fitWidth, fitHeight)
};

} // namespace Orvane::Canvas
