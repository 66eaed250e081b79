#pragma once

#include "platform/canvas/grid_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/scroll_view.h"
#include "ui/scroll/recycling_ui_component.h"

namespace Orvane::UI {

// Where in the viewport an element is brought: the first word is for a vertical scroll, the second for a horizontal
// one.
enum class ScrollFocusPosition { Up_Right = 0, Center = 1, Down_Left = 2 };
ORVANE_ENUM(ScrollFocusPosition, Up_Right, Center, Down_Left)

// The part of a DynamicGridScrollContainerUIComponent that depends neither on its states nor on the class of its views.
class DynamicGridScrollContainerBase : public RecyclingUIComponentBase {
public:
    // Both pass over an index that is no element.
    void ScrollToIndex(int index);
    Task<> ScrollToIndexAsync(int index, float duration);

protected:
    // With `forceFocus` it scrolls to `startIndex`. While it is switched off it only notes what is asked.
    void UpdateViews(int elementsCount, int startIndex = 0, bool forceFocus = false);
    // Scrolls to the start index if that is still to be done.
    void FocusOnIndex();
    // The first and the last element of the lines that the viewport shows, partly shown ones included; the last is
    // at most the last element. {0, -1} without elements.
    std::pair<int, int> GetVisibleElementIndices() const;

    void OnSwitchedOn() override;

    Handle<Canvas::ScrollView> scrollRect;

private:
    void SetUp() final;

    Canvas::LayoutAxis Axis() const {
        return scrollRect->Scrolls(Canvas::Vertical) ? Canvas::Vertical : Canvas::Horizontal;
    }
    void UpdateLayoutParameters();
    // The upper left and the lower right cell of the block that needs views. The latter may be past the last element.
    std::pair<int, int> GetVisibleItemsIndices() const;
    // From the upper left corner of the content, rightwards and downwards.
    Vector2 InsetOf(int index) const;
    Vector2 GetScrollParameters(int index) const;

    void OnScroll(const Vector2& normalizedPosition);
    void UpdateContent();
    void ShowElement(int index);
    Task<> UpdateContentAsync();

    // It is switched off, and only read.
    Handle<Canvas::GridGroup> gridLayout;
    // Gets the size of the whole grid; without one, the content itself does.
    Handle<Canvas::LayoutElement> contentLayoutElement;
    ScrollFocusPosition focusPosition = ScrollFocusPosition::Up_Right;

    int rowsCount = 0;
    int columnsCount = 1;
    Vector2 layoutSize{};
    int startViewIndex = 0;
    int endViewIndex = -1;
    // The element that is still to be scrolled to.
    std::optional<int> pendingFocus;
    bool forceUpdateContent = false;

    ORVANE_FIELDS(scrollRect, gridLayout, contentLayoutElement, focusPosition)
};

// A long grid of recycled views in equal cells, row by row, in an ordinary scroll view. OnStateChanges calls
// UpdateViews, and UpdateView fills a view.
template <class TCurrentState, class TInternalState, class TComponent>
using DynamicGridScrollContainerUIComponent =
    RecyclingUIComponent<TCurrentState, TInternalState, TComponent, DynamicGridScrollContainerBase>;

} // namespace Orvane::UI
