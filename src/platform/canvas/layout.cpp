/*
 * Keeps a queue of layout roots that need rebuilding and works through it in Flush. MarkDirty
 * climbs from a changed rectangle to the topmost group above it and queues that root once. Flush
 * takes the roots in rounds, outer ones first, and RunPasses goes down each tree for widths and
 * then for heights. Groups and fitters learn through Wish and ContentWish what their children and
 * contents ask for.
 */
#include "platform/canvas/layout.h"

#include <algorithm>
#include <limits>

#include "platform/base/closing_scope.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/layout_group.h"

namespace Orvane::Canvas::Layout {
namespace {

// Layouts that keep making each other dirty go on in the next frame.
constexpr int MaxRounds = 16;

// The root is held by a handle, since its object may be destroyed before its turn comes; Flush
// then skips it.
struct Pending {
    Handle<RectTransform> Root;
    int Depth = 0;
};

// Dirty collects marks at any time, also during a flush. InHand is the sorted copy that a round
// walks through, and Current is the root whose passes are running.
struct Queue {
    std::vector<Pending> Dirty;
    std::vector<Pending> InHand;
    const RectTransform* Current = nullptr;
    bool IsFlushing = false;
};

bool HasGroup(const RectTransform* rect) {
    return rect && SwitchedOn(rect->GetRoles().Layout);
}

bool HasLayout(const RectTransform& rect) {
    return HasGroup(&rect) || SwitchedOn(rect.GetRoles().Fitter);
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

void ForEachActiveChild(const RectTransform& rect, auto visit) {
    // Life and child count are checked anew at each step, because a visit can change the
    // hierarchy.
    for (int index = 0; rect.IsAlive() && index < rect.Owner().ChildCount(); ++index) {
        RectTransform* child = RectTransform::Of(rect.Owner().Child(index));
        if (child && child->Owner().IsActiveInHierarchy()) {
            visit(*child);
        }
    }
}

// Goes down for as long as there are groups; what lies below anything else is a layout of its own.
void RunPass(RectTransform& rect, LayoutAxis axis) {
    // The fitter goes first, so that the group arranges its children in the size that has just
    // been fitted.
    if (SizeFitter* fitter = SwitchedOn(rect.GetRoles().Fitter); fitter && fitter->Fits(axis)) {
        rect.FitSize(axis, fitter->FittedSize(axis));
    }
    if (LayoutGroup* group = SwitchedOn(rect.GetRoles().Layout)) {
        group->Measure(axis);
        group->Arrange(axis);
        ForEachActiveChild(rect, [axis](RectTransform& child) { RunPass(child, axis); });
    }
}

void RunPasses(RectTransform& root) {
    auto& queue = ProcessState::Get<Queue>();
    // Rebuild can start passes inside other passes, so the outer root is remembered and put back.
    const RectTransform* outer = std::exchange(queue.Current, &root);
    Log::Guarded([&] {
        // The whole tree gets its widths before any height is measured, since a height can depend
        // on the width, as with wrapped text.
        RunPass(root, Horizontal);
        RunPass(root, Vertical);
    });
    queue.Current = outer;
}

void MarkTree(RectTransform& rect) {
    MarkDirty(rect);
    ForEachActiveChild(rect, MarkTree);
}

// The strongest of the wishes for one of the three values.
struct Ballot {
    float Value = -1;
    int Priority = std::numeric_limits<int>::min();

    void Cast(float value, int priority) {
        // A negative value is no wish. The higher priority wins, and between equals the larger
        // value: 60 at priority 1 beats 100 at priority 0.
        if (value >= 0 && std::pair(priority, value) > std::pair(Priority, Value)) {
            Value = value;
            Priority = priority;
        }
    }
};

bool IsOverruled(const RectTransform& rect, LayoutAxis axis) {
    bool isOverruled = false;
    ForEachElement(rect, [&](Element& element) {
        // Only elements above priority 0 are measured; any wish of theirs overrules the
        // rectangle's own size.
        const SizeWish wish = element.LayoutPriority() > 0 ? element.Measure(axis) : SizeWish();
        isOverruled |= wish.Min >= 0 || wish.Preferred >= 0 || wish.Flexible >= 0;
    });
    return isOverruled;
}

} // namespace

void MarkDirty(RectTransform& rect) {
    if (!rect.Owner().IsActiveInHierarchy()) {
        return;
    }
    RectTransform* root = &rect;
    while (HasGroup(root->ParentRect())) {
        root = root->ParentRect();
    }
    auto& queue = ProcessState::Get<Queue>();
    // A root does not queue itself by what its own passes change, which would repeat it in every
    // round.
    if (root != queue.Current && HasLayout(*root) &&
        std::ranges::none_of(queue.Dirty, [&](const Pending& pending) { return pending.Root == root; })) {
        queue.Dirty.push_back({root, DepthOf(root->Owner())});
    }
}

void Flush() {
    if (IsRebuilding()) {
        return;
    }
    auto& queue = ProcessState::Get<Queue>();
    queue.IsFlushing = true;
    const ClosingScope finish([&] { queue.IsFlushing = false; });
    for (int round = 0; round < MaxRounds && !queue.Dirty.empty(); ++round) {
        queue.InHand.assign(queue.Dirty.begin(), queue.Dirty.end());
        std::ranges::sort(queue.InHand, {}, &Pending::Depth);
        for (const Pending& pending : queue.InHand) {
            // Erased before the passes run, so that a mark made by another root afterwards stays
            // for the next round.
            std::erase_if(queue.Dirty, [&](const Pending& other) { return other.Root == pending.Root; });
            if (pending.Root) {
                RunPasses(*pending.Root);
            }
        }
    }
}

void Rebuild(RectTransform& rect) {
    MarkTree(rect);
    // Flush would return at once during a rebuild, so the passes are then run directly.
    IsRebuilding() ? RunPasses(rect) : Flush();
}

bool IsRebuilding() {
    return ProcessState::Get<Queue>().IsFlushing;
}

SizeWish ContentWish(const RectTransform& rect, LayoutAxis axis) {
    Ballot min;
    Ballot preferred;
    Ballot flexible;
    ForEachElement(rect, [&](Element& element) {
        const SizeWish wish = element.Measure(axis);
        min.Cast(wish.Min, element.LayoutPriority());
        preferred.Cast(wish.Preferred, element.LayoutPriority());
        flexible.Cast(wish.Flexible, element.LayoutPriority());
    });
    // A preferred size that is given outright also holds against what the content needs.
    const bool capsMin = preferred.Priority > min.Priority;
    const float least = Max(capsMin ? Min(min.Value, preferred.Value) : min.Value, 0);
    return {least, Max(least, preferred.Value), flexible.Value};
}

SizeWish Wish(const RectTransform& rect, LayoutAxis axis) {
    if (SizeFitter* fitter = SwitchedOn(rect.GetRoles().Fitter); fitter && fitter->Fits(axis)) {
        const float size = fitter->FittedSize(axis);
        // No flexible share, so the wish does not ask for spare room beyond the fitted size.
        return {size, size, 0};
    }
    // A size that no layout controls is taken as it stands, unless an element of higher priority
    // asks for something else.
    if (!rect.IsSizedByLayout(axis) && !IsOverruled(rect, axis)) {
        return {rect.Size()[axis], rect.Size()[axis], 0};
    }
    return ContentWish(rect, axis);
}

} // namespace Orvane::Canvas::Layout
