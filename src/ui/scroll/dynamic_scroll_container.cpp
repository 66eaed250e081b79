/*
 * Shows a long list with only about as many views as fill the viewport. UpdateViews either binds
 * the views in use again or rebuilds them through CreateViews and UpdateViewsPositionsAsync. After
 * that, movements reach OnScroll, which adds views at the end being approached, and
 * FixNewViewsPositionsAsync then corrects their places and lets views go at the other end. Sizes
 * settle only at the end of the frame, so views are placed twice. A rebuild raises rebuildCount,
 * and a wait that began before it gives up.
 */
#include "ui/scroll/dynamic_scroll_container.h"

#include "platform/base/collections/list.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

void DynamicScrollContainerBase::SetUp() {
    const Callback<void(Vector2)> onScrollUpdate{this, &DynamicScrollContainerBase::OnScroll};
    dynamicScroll = MakeRef<DynamicScroll>(*dynamicScrollRect, onScrollUpdate);
    dynamicScrollRect->Resized.Subscribe(this, &DynamicScrollContainerBase::OnResized);
}

float DynamicScrollContainerBase::MinLengthOf(const View& view) const {
    return dynamicScroll->IsVertical() ? view->MinHeight() : view->MinWidth();
}

// The y axis points up, so a view 240 below the corner has y -240 and offset 240. Content scrolled
// up by 240 has offset -240, and StartOf adds the two to 0.
float DynamicScrollContainerBase::OffsetOf(const Canvas::RectTransform& rect) const {
    return dynamicScroll->IsVertical() ? -rect.AnchoredPosition().y : rect.AnchoredPosition().x;
}

Vector2 DynamicScrollContainerBase::PositionAt(float offset) const {
    return dynamicScroll->IsVertical() ? Vector2(0, -offset) : Vector2(offset, 0);
}

void DynamicScrollContainerBase::UpdateViews(int elementsCount, int startIndex, bool forceFocus) {
    // Elements() has to come first, as its first use runs SetUp, which makes dynamicScroll.
    if (Elements().Count() > 0 && !forceFocus && elementsCount >= totalElementsCount &&
        startIndex == previousStartIndex) {
        UpdateActiveViewsData();
        if (Canvas::Change(totalElementsCount, elementsCount)) {
            dynamicScroll->ResetMaxLimit();
            FillLastElements();
        }
        if (!SpansTheContent()) {
            RefitAfterResizeAsync();
        }
        return;
    }
    previousStartIndex = startIndex;
    dynamicScroll->ResetLimits();
    // With a start of 0 an empty list throws as well; a negative start counts as 0 below.
    if (startIndex >= elementsCount) {
        throw ArgumentOutOfRangeException("Invalid index: {0}", startIndex);
    }
    totalElementsCount = elementsCount;
    CreateViews(Max(startIndex, 0));
    UpdateViewsPositionsAsync(Max(startIndex, 0));
}

void DynamicScrollContainerBase::CreateViews(int startIndex) {
    Canvas::Layout::Flush();
    float filled = startIndex == 0 ? dynamicScroll->Padding().Leading()[Axis()] : 0;
    int count = 0;
    // A list with any elements gets at least one view. With a viewport of 500, padding and spacing
    // of 10 and views of at least 100, filled goes 10, 120, 230, 340, 450, 560, which makes five
    // views.
    for (; count < totalElementsCount && (count == 0 || filled < ViewportLength()); ++count) {
        const View view = Elements().GetOrAppend(count);
        UpdateViewSize(view);
        filled += MinLengthOf(view) + dynamicScroll->Spacing();
    }
    Elements().RemoveElementsInRange(count, Elements().Count() - 1);

    // Near the end the views begin earlier, so that none is numbered past the last element: with
    // 20 elements, 6 views and a start of 18, they show 14 to 19.
    int index = Min(startIndex, totalElementsCount - count);
    for (const View& view : Elements().ActiveViews()) {
        view->ViewIndex = index++;
    }
    // Bind reads ViewIndex, so the numbers have to be set before this.
    UpdateActiveViewsData();
}

// A list resized while it was switched off kept the sizes its views had before.
bool DynamicScrollContainerBase::SpansTheContent() {
    const View first = Elements().GetFirstView();
    if (!forceExpand || !first) {
        return true;
    }
    Canvas::Layout::Flush();
    return dynamicScroll->IsVertical() ? first->CurrentWidth() == rootRect->Width()
                                       : first->CurrentHeight() == rootRect->Height();
}

void DynamicScrollContainerBase::UpdateViewSize(const View& view) {
    if (forceExpand) {
        dynamicScroll->IsVertical() ? view->SetCurrentWidth(rootRect->Width())
                                    : view->SetCurrentHeight(rootRect->Height());
    }
}

// The views are placed now, so that this frame shows them right, and again when every layout has had its turn.
Task<> DynamicScrollContainerBase::UpdateViewsPositionsAsync(int focus) {
    const int rebuild = ++rebuildCount;
    const Vector2 viewportSize = dynamicScrollRect->Viewport().Size();
    UpdateViewsPositions(focus);
    co_await EndOfFrame();
    // The component may be gone by now, or a newer call may have rebuilt the views, whose focus
    // this one would undo.
    if (!IsAlive() || rebuild != rebuildCount) {
        co_return;
    }
    if (viewportSize != dynamicScrollRect->Viewport().Size()) {
        CreateViews(focus);
    }
    UpdateViewsPositions(focus);
}

void DynamicScrollContainerBase::UpdateViewsPositions(int focus) {
    Canvas::Layout::Flush();
    float offset = 0;
    float focusOffset = 0;
    for (const View& view : Elements().ActiveViews()) {
        // Only element 0 has the padding before it. With padding 20, spacing 10 and views of 100,
        // elements 0 to 2 start at 20, 130 and 240, while a first view showing element 14 starts
        // at 10.
        offset += view->ViewIndex > 0 ? dynamicScroll->Spacing() : dynamicScroll->Padding().Leading()[Axis()];
        Place(view, offset);
        if (view->ViewIndex == focus) {
            focusOffset = offset;
        }
        offset += LengthOf(view);
    }
    // The old limits belong to the former places. The new ones are learned before the focus is
    // set, because it has to stay within them.
    dynamicScroll->ResetLimits();
    dynamicScroll->ResetContent();
    UpdateScrollLimits();
    // A focus offset of 240 asks for content at y 240, or x -240 in a horizontal list, which
    // brings that view to the start of the viewport.
    dynamicScroll->FocusOnPosition(-PositionAt(focusOffset));
}

void DynamicScrollContainerBase::UpdateScrollLimits() {
    dynamicScroll->UpdateScrollLimits(Elements().GetFirstView().Get(), Elements().GetLastView().Get(),
                                      totalElementsCount);
}

// Views that stretch across the content take its new width or height once the layouts have settled; the first in use
// keeps its place, and the others follow it.
void DynamicScrollContainerBase::OnResized() {
    if (forceExpand && Elements().Count() > 0) {
        RefitAfterResizeAsync();
    }
}

Task<> DynamicScrollContainerBase::RefitAfterResizeAsync() {
    // The count is read but not raised, so other waits go on; a rebuild in the meantime sizes and
    // places the views itself.
    const int rebuild = rebuildCount;
    co_await EndOfFrame();
    if (!IsAlive() || rebuild != rebuildCount || Elements().Count() == 0) {
        co_return;
    }
    for (const View& view : Elements().ActiveViews()) {
        UpdateViewSize(view);
    }
    Canvas::Layout::Flush();
    const std::vector<View>& views = Elements().ActiveViews();
    for (std::size_t position = 1; position < views.size(); ++position) {
        const View& placed = views[position - 1];
        Place(views[position], OffsetOf(placed->ViewRect()) + LengthOf(placed) + dynamicScroll->Spacing());
    }
    UpdateScrollLimits();
    FillLastElements();
}

void DynamicScrollContainerBase::OnScroll(Vector2 delta) {
    if (delta[Axis()] == 0 || Elements().Count() == 0) {
        return;
    }
    const bool isTowardsEnd = dynamicScroll->IsVertical() ? delta.y > 0 : delta.x < 0;
    isTowardsEnd ? FillLastElements() : FillFirstElements();
    onScroll();
}

// New views are placed by a guess, since their own layouts have yet to size them.
void DynamicScrollContainerBase::FillLastElements() {
    View last = Elements().GetLastView();
    // One view's length is kept ready past the viewport: with a viewport of 500 and a last view of
    // 100, nothing is added once that view starts at 600.
    if (StartOf(last) >= ViewportLength() + LengthOf(last)) {
        return;
    }
    const int validIndex = last->ViewIndex;
    while (last->ViewIndex + 1 < totalElementsCount) {
        const float previousOffset = OffsetOf(last->ViewRect());
        last = AddView(last->ViewIndex + 1, false);
        // The new view's minimum stands in for the length of the view before it.
        Place(last, previousOffset + MinLengthOf(last) + dynamicScroll->Spacing());
        if (StartOf(last) >= ViewportLength() + MinLengthOf(last)) {
            break;
        }
    }
    // This runs even when no view was added, since it also updates the limits.
    FixNewViewsPositionsAsync(validIndex, true, last->ViewIndex - validIndex);
}

void DynamicScrollContainerBase::FillFirstElements() {
    const auto leavesRoom = [&](const View& view) {
        // A vertical list waits until its first view starts inside the viewport, a horizontal one
        // adds earlier: at a length of 100, a start of -60 leaves room only horizontally.
        return StartOf(view) > (dynamicScroll->IsVertical() ? 0 : -LengthOf(view));
    };
    View first = Elements().GetFirstView();
    if (!leavesRoom(first)) {
        return;
    }
    const int validIndex = first->ViewIndex;
    while (first->ViewIndex > 0 && leavesRoom(first)) {
        const float offset = OffsetOf(first->ViewRect()) - LengthOf(first) - dynamicScroll->Spacing();
        first = AddView(first->ViewIndex - 1, true);
        Place(first, offset);
    }
    FixNewViewsPositionsAsync(validIndex, false, validIndex - first->ViewIndex);
}

DynamicScrollElements::View DynamicScrollContainerBase::AddView(int index, bool isFirst) {
    const View view = Elements().CreateElementWithIndex(index, isFirst);
    UpdateViewSize(view);
    Bind(*view);
    SceneObject& object = view->ViewRect().Owner();
    isFirst ? object.MoveToFirstSibling() : object.MoveToLastSibling();
    return view;
}

Task<> DynamicScrollContainerBase::FixNewViewsPositionsAsync(int validIndex, bool after, int created) {
    const int rebuild = rebuildCount;
    co_await EndOfFrame();
    if (!IsAlive() || rebuild != rebuildCount) {
        co_return;
    }
    const std::vector<View>& views = Elements().ActiveViews();
    // The anchor may have left the list during the wait; then no view is moved.
    const int anchor = FindIndex(views, [&](const View& view) { return view->ViewIndex == validIndex; });
    const int step = after ? 1 : -1;
    for (int position = anchor + step; anchor >= 0 && IsIndexInRange(position, views.size()); position += step) {
        const View& view = At(views, position);
        const View& placed = At(views, position - step);
        // A later view has to clear the length of the placed one, an earlier view its own: before
        // a view at 300, one of 80 with spacing 10 goes to 210.
        const float distance = LengthOf(after ? placed : view) + dynamicScroll->Spacing();
        Place(view, OffsetOf(placed->ViewRect()) + (after ? distance : -distance));
    }
    UpdateScrollLimits();
    ClearOutOfView(after, created);
}

// Only as many leave at the far end as cannot be the new ones.
void DynamicScrollContainerBase::ClearOutOfView(bool after, int created) {
    if (created < 1) {
        return;
    }
    DynamicScrollElements& list = Elements();
    // Of 8 views with 2 new at the end, at most 6 leave from the start; with 2 new at the start,
    // at most 2 leave from the end. One view stays, because the next ones are placed from it.
    for (int left = after ? list.Count() - created : created; left > 0 && list.Count() > 1; --left) {
        const View view = after ? list.GetFirstView() : list.GetLastView();
        if (after ? !IsBeforeViewport(view) : !IsAfterViewport(view)) {
            return;
        }
        list.RemoveView(view);
    }
}

DynamicScrollElements::View DynamicScrollContainerBase::GetFirstViewInViewport() {
    const View* found = FindFirst(Elements().ActiveViews(), [&](const View& view) { return !IsBeforeViewport(view); });
    return found ? *found : Elements().GetFirstView();
}

DynamicScrollElements::View DynamicScrollContainerBase::GetLastViewInViewport() {
    const std::vector<View>& views = Elements().ActiveViews();
    const auto found =
        std::find_if(views.rbegin(), views.rend(), [&](const View& view) { return !IsAfterViewport(view); });
    // When all views lie past the viewport, the last one is returned.
    return found != views.rend() ? *found : Elements().GetLastView();
}

} // namespace Orvane::UI
