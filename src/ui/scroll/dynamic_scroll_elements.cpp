/*
 * Lends out the views of a long list and takes them back without destroying them at each change. A
 * view comes from the pool, is numbered and joins activeViews at either end, so that the vector
 * keeps the order of the list; on removal it leaves the vector first and is then released, which
 * hides it.
 */
#include "ui/scroll/dynamic_scroll_elements.h"

#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"

namespace Orvane::UI {

namespace {

using View = DynamicScrollElements::View;

View HangAtCorner(const Handle<Component>& component) {
    const View view = component.As<IDynamicScrollObject>();
    // The size is read before the anchors and pivot change and set again after them. With both at
    // the upper left corner, a view's anchored position is that of its own start edge.
    const Vector2 size = view->ViewRect().Size();
    view->ViewRect().SetAnchors(Canvas::Anchors::At(0, 1));
    view->ViewRect().SetPivot({0, 1});
    view->ViewRect().SetSize(size);
    component->Owner().SetActive(true);
    return view;
}

void SetShown(const View& view, bool isShown) {
    Canvas::CanvasGroup& group = view->ViewGroup();
    group.SetAlpha(isShown ? 1 : 0);
    group.SetInteractable(isShown);
    // A hidden view stays active where it last lay, so it must let the pointer through to the
    // views shown there.
    group.SetBlocksPointer(isShown);
}

} // namespace

Canvas::RectTransform& IDynamicScrollObject::ViewRect() const {
    if (!viewRect) {
        viewRect = dynamic_cast<const Component&>(*this).GetComponent<Canvas::RectTransform>();
    }
    return *viewRect;
}

Canvas::CanvasGroup& IDynamicScrollObject::ViewGroup() const {
    const Handle<Canvas::CanvasGroup> group = ViewRect().GetRoles().Group;
    return group ? *group : *ViewRect().Owner().AddComponent<Canvas::CanvasGroup>();
}

DynamicScrollElements::DynamicScrollElements(Canvas::RectTransform& root, Component& viewTemplate)
    : pool({.Create = [parent = Handle<Component>(&root),
                       original =
                           Handle<Component>(&viewTemplate)] { return HangAtCorner(Instantiate(*original, parent)); },
            .OnGet = [](View& view) { SetShown(view, true); },
            .OnRelease = [](View& view) { SetShown(view, false); },
            .MaxIdle = MaxPoolSize}) {
    for (const auto& placed : root.FindComponents(viewTemplate.GetType(), SearchIn::Children, true)) {
        activeViews.push_back(HangAtCorner(placed));
    }
    // Views found under the root pass through activeViews only to be released, which hides them
    // and makes them available for reuse.
    RemoveElementsInRange(0, Count() - 1);
}

View DynamicScrollElements::GetOrAppend(int position) {
    // The 0 is only a placeholder: CreateViews numbers the views once it knows how many there are.
    return position < Count() ? At(activeViews, position) : CreateElementWithIndex(0, false);
}

View DynamicScrollElements::CreateElementWithIndex(int index, bool setFirst) {
    const View view = pool.Get();
    view->ViewIndex = index;
    activeViews.insert(setFirst ? activeViews.begin() : activeViews.end(), view);
    return view;
}

void DynamicScrollElements::RemoveView(View view) {
    // A view that is not in use is ignored, so none is released twice.
    if (RemoveFirst(activeViews, view)) {
        pool.Release(view);
    }
}

void DynamicScrollElements::RemoveElementsInRange(int first, int last) {
    // Going backwards keeps the remaining positions valid. A last below first, as in 0 to -1 for
    // an empty list, removes nothing.
    for (int position = last; position >= first; --position) {
        RemoveView(At(activeViews, position));
    }
}

} // namespace Orvane::UI
