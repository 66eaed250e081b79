#pragma once

#include "ui/scroll/dynamic_scroll.h"
#include "ui/scroll/recycling_ui_component.h"

namespace Orvane::UI {

// The part of a DynamicScrollContainerUIComponent that depends neither on its states nor on the class of its views.
class DynamicScrollContainerBase : public RecyclingUIComponentBase {
protected:
    // Shows the list from `startIndex`, which must be one of its elements. With the start of the last call, no fewer
    // elements and no force, it keeps its place and only binds the views again.
    void UpdateViews(int elementsCount, int startIndex = 0, bool forceFocus = false);

    // Empty without any view.
    View GetFirstViewInViewport();
    View GetLastViewInViewport();

    Handle<DynamicScrollRect> dynamicScrollRect;
    Ref<DynamicScroll> dynamicScroll;

private:
    void SetUp() final;

    void CreateViews(int startIndex);
    void UpdateViewSize(const View& view);
    bool SpansTheContent();
    void UpdateViewsPositions(int focus);
    Task<> UpdateViewsPositionsAsync(int focus);
    void UpdateScrollLimits();

    void OnScroll(Vector2 delta);
    void OnResized();
    Task<> RefitAfterResizeAsync();
    void FillLastElements();
    void FillFirstElements();
    View AddView(int index, bool isFirst);
    Task<> FixNewViewsPositionsAsync(int validIndex, bool after, int created);
    void ClearOutOfView(bool after, int created);

    // Lengths and offsets along the list. An offset grows towards its end, from the corner of the content.
    Canvas::LayoutAxis Axis() const { return dynamicScroll->IsVertical() ? Canvas::Vertical : Canvas::Horizontal; }
    float ViewportLength() const { return dynamicScrollRect->Viewport().Size()[Axis()]; }
    float LengthOf(const View& view) const { return view->ViewRect().Size()[Axis()]; }
    float MinLengthOf(const View& view) const;
    float OffsetOf(const Canvas::RectTransform& rect) const;
    Vector2 PositionAt(float offset) const;
    void Place(const View& view, float offset) const { view->ViewRect().SetAnchoredPosition(PositionAt(offset)); }
    // From the start edge of the viewport.
    float StartOf(const View& view) const { return OffsetOf(*rootRect) + OffsetOf(view->ViewRect()); }
    bool IsBeforeViewport(const View& view) const { return StartOf(view) + LengthOf(view) < 0; }
    bool IsAfterViewport(const View& view) const { return StartOf(view) > ViewportLength(); }

    int previousStartIndex = -1;
    // Tells a wait for the end of the frame that the views have been rebuilt since it began.
    int rebuildCount = 0;

    ORVANE_FIELDS(dynamicScrollRect)
};

// A long list of recycled views whose sizes may differ. OnStateChanges calls UpdateViews, and UpdateView fills a view.
// The content's layout group gives the padding and the spacing.
template <class TCurrentState, class TInternalState, class TComponent>
using DynamicScrollContainerUIComponent =
    RecyclingUIComponent<TCurrentState, TInternalState, TComponent, DynamicScrollContainerBase>;

} // namespace Orvane::UI
