#pragma once

#include <vector>

#include "platform/base/collections/object_pool.h"
#include "platform/canvas/canvas_group.h"

namespace Orvane::UI {

// Added to the component of a view that a long list recycles. It needs nothing more, unless the view's size follows
// its content: then it says how small it can get, so that enough views are made to fill the viewport.
class IDynamicScrollObject : public virtual Object {
public:
    Canvas::RectTransform& ViewRect() const;
    // That of its object, which gets one if it has none.
    Canvas::CanvasGroup& ViewGroup() const;

    virtual float MinHeight() const { return CurrentHeight(); }
    virtual float MinWidth() const { return CurrentWidth(); }
    float CurrentHeight() const { return ViewRect().Height(); }
    float CurrentWidth() const { return ViewRect().Width(); }
    void SetCurrentHeight(float value) const { ViewRect().SetSize(Canvas::Vertical, value); }
    void SetCurrentWidth(float value) const { ViewRect().SetSize(Canvas::Horizontal, value); }

    // The element that it shows.
    int ViewIndex = 0;

private:
    mutable Handle<Canvas::RectTransform> viewRect;
};

// The views of a long list: those in use, in their order, and a pool of the rest, which are hidden but stay active.
// All hang at the upper left corner of the content.
class DynamicScrollElements {
public:
    using View = Handle<IDynamicScrollObject>;

    // The views of the template's class that are under the root already go to the pool.
    DynamicScrollElements(Canvas::RectTransform& root, Component& viewTemplate);

    const std::vector<View>& ActiveViews() const { return activeViews; }
    int Count() const { return static_cast<int>(activeViews.size()); }
    // Empty without any.
    View GetFirstView() const { return activeViews.empty() ? nullptr : activeViews.front(); }
    View GetLastView() const { return activeViews.empty() ? nullptr : activeViews.back(); }
    // The view at a position of the list; one is appended when the list ends before it.
    View GetOrAppend(int position);

    View CreateElementWithIndex(int index, bool setFirst);
    void RemoveView(View view);
    // By positions in the list, both included.
    void RemoveElementsInRange(int first, int last);

private:
    static constexpr int MaxPoolSize = 300;

    std::vector<View> activeViews;
    ObjectPool<View> pool;
};

} // namespace Orvane::UI
