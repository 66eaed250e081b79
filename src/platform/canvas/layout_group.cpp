/*
 * Lays out children in a line for one axis at a time. LineGroup::Measure gathers the children's
 * wishes into `slots` and `content`, and Arrange turns both into places. Since the two axes share
 * these fields, Arrange must follow the Measure of the same axis, before the other axis is
 * measured.
 */
#include "platform/canvas/layout_group.h"

#include <algorithm>

#include "platform/canvas/layout.h"
#include "platform/canvas/layout_element.h"

namespace Orvane::Canvas {
namespace {

// One element that asks to be ignored is enough, whatever the others on the object say.
bool IsIgnored(const RectTransform& rect) {
    bool isIgnored = false;
    ForEachElement(rect, [&](Element& element) {
        const auto* wishes = element.LayoutPriority() > 0 ? dynamic_cast<LayoutElement*>(&element) : nullptr;
        isIgnored |= wishes && wishes->IsIgnored();
    });
    return isIgnored;
}

} // namespace

std::span<RectTransform* const> LayoutGroup::CollectChildren() {
    children.clear();
    for (const Ref<SceneObject>& object : Owner().Children()) {
        RectTransform* child = object->IsActiveInHierarchy() ? RectTransform::Of(*object) : nullptr;
        if (child && !IsIgnored(*child)) {
            children.push_back(child);
        }
    }
    return children;
}

// The free room is split by the alignment: with leading padding 10, inner length 100, content 60
// and a share of 0.5, content starts at 10 + 40 * 0.5 = 30. Content that is too long makes the
// difference negative and sticks out by the same shares.
float LayoutGroup::StartOffset(LayoutAxis axis, float contentLength) const {
    return padding.Leading()[axis] + (InnerLength(axis) - contentLength) * LeadingShare(align)[axis];
}

// The layouts of its children were parts of this one, and are now their own.
void LayoutGroup::OnDisabled() {
    Element::OnDisabled();
    for (RectTransform* child : CollectChildren()) {
        Layout::MarkDirty(*child);
    }
}

SizeWish LineGroup::Measure(LayoutAxis axis) {
    const bool isAlong = axis == direction;
    const auto combine = [&](float total, float value) { return isAlong ? total + value : Max(total, value); };
    slots.clear();
    content = {0, 0, 0};
    for (RectTransform* child : CollectChildren()) {
        SizeWish wish = Layout::Wish(*child, axis);
        // A negative Flexible means no wish. Zero minimum and preferred lengths with one flexible
        // part each make such children equally long.
        if (isAlong && equal && wish.Flexible < 0) {
            wish = {0, 0, 1};
        }
        slots.push_back({child, wish});
        // The -1 of a child without a wish is raised to 0, or it would take away from the flexible
        // parts of the others.
        content = {combine(content.Min, wish.Min), combine(content.Preferred, wish.Preferred),
                   combine(content.Flexible, Max(wish.Flexible, 0))};
    }
    // The check for no slots also keeps the unsigned `size() - 1` from wrapping round.
    if (isAlong && !slots.empty()) {
        const float gaps = spacing * static_cast<float>(slots.size() - 1);
        content.Min += gaps;
        content.Preferred += gaps;
    }
    const float edges = Padding().Total()[axis];
    return {content.Min + edges, content.Preferred + edges, content.Flexible > 0 ? content.Flexible : -1};
}

void LineGroup::Arrange(LayoutAxis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineGroup::ArrangeAlong() {
    const float room = InnerLength(direction);
    const float comfort = InverseLerp(content.Min, content.Preferred, room);
    const float spare = content.Flexible > 0 ? Max(room - content.Preferred, 0) : 0;
    // This turns `slots` round in place, so arranging along the line again needs a new Measure
    // first.
    if (reverse) {
        std::ranges::reverse(slots);
    }

    float inset = StartOffset(direction, Lerp(content.Min, content.Preferred, comfort) + spare);
    for (const auto& [child, wish] : slots) {
        const float share = wish.Flexible > 0 ? spare * wish.Flexible / content.Flexible : 0;
        // With a summed minimum of 40, a preferred 100 and room for 70, comfort is 0.5, and a
        // child wishing for 10 to 30 gets 20.
        const float length = Lerp(wish.Min, wish.Preferred, comfort) + share;
        child->Place(direction, inset, length);
        inset += length + spacing;
    }
}

void LineGroup::ArrangeAcross(LayoutAxis axis) {
    const float room = InnerLength(axis);
    for (const auto& [child, wish] : slots) {
        // A Flexible of exactly 0 refuses to be stretched; a negative one leaves it to `stretch`.
        const bool fills = wish.Flexible > 0 || (stretch && wish.Flexible < 0);
        const float length = Max(wish.Min, fills ? room : Min(room, wish.Preferred));
        child->Place(axis, StartOffset(axis, length), length);
    }
}

} // namespace Orvane::Canvas
