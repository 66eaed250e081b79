#pragma once

#include <span>
#include <vector>

#include "platform/canvas/alignment.h"
#include "platform/canvas/element.h"

namespace Orvane::Canvas {

// Places the children of its object. For each axis a rebuild calls Measure, then Arrange; a subclass overrides both
// and moves a child with RectTransform::Place.
class LayoutGroup : public Element {
public:
    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { Set(padding, value); }
    Alignment ChildAlignment() const { return align; }
    void SetChildAlignment(Alignment value) { Set(align, value); }

    virtual void Arrange(LayoutAxis axis) = 0;

protected:
    // The active children that do not ask to be ignored. The span is good until the next call.
    std::span<RectTransform* const> CollectChildren();
    // The inset at which content of this length starts, for the padding and the alignment.
    float StartOffset(LayoutAxis axis, float contentLength) const;
    // The room inside the padding.
    float InnerLength(LayoutAxis axis) const { return GetRect().Size()[axis] - padding.Total()[axis]; }

    template <class T>
    void Set(T& field, const T& value) {
        if (Change(field, value)) {
            MarkLayoutDirty();
        }
    }

    void OnDisabled() override;

private:
    void TakeRole(Roles& roles) override { roles.Layout = this; }

    Insets padding;
    Alignment align = Alignment::TopLeft;
    std::vector<RectTransform*> children;

    ORVANE_FIELDS(padding, align)
};

// Children one after another. Each gets its preferred length, less when there is too little room, and flexible ones
// share what is left. A child that has a size of its own keeps it.
class LineGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Set(spacing, value); }

    SizeWish Measure(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;

protected:
    explicit LineGroup(LayoutAxis direction) : direction(direction) {}

private:
    struct Slot {
        RectTransform* Child;
        SizeWish Wish;
    };

    void ArrangeAlong();
    void ArrangeAcross(LayoutAxis axis);

    float spacing = 0;
    // Children without a wish of their own fill the group across the line,
    bool stretch = true;
    // and share its whole length equally.
    bool equal = false;
    bool reverse = false;

    LayoutAxis direction;
    std::vector<Slot> slots;
    SizeWish content;

    ORVANE_FIELDS(spacing, stretch, equal, reverse)
};

class HorizontalGroup : public LineGroup {
public:
    HorizontalGroup() : LineGroup(Horizontal) {}
};

class VerticalGroup : public LineGroup {
public:
    VerticalGroup() : LineGroup(Vertical) {}
};

} // namespace Orvane::Canvas
