/*
 * Shows a given number of item views out of a pool. The pool is filled first with views already
 * placed under the root and then with copies of the template, and views not needed are switched
 * off and kept for later.
 */
#include "ui/core/container_ui_component.h"

#include "platform/canvas/layout.h"
#include "platform/content/instantiate.h"

namespace Orvane::UI {

void ContainerUIComponentBase::GetOrCreateItemViews(int maxCapacity, bool reverseOrder) {
    // The capacity starts at -1, so a first call with 0 gets past this and switches the placed
    // views off.
    if (maxCapacity == capacity) {
        return;
    }
    ResizePool(maxCapacity);
    capacity = maxCapacity;
    viewsInUse.clear();
    for (int index = 0; index < maxCapacity; ++index) {
        const Handle<Component> view = At(pool, index);
        view->Owner().SetActive(true);
        // Reversing affects this list alone: pool views 0, 1, 2 are listed as 2, 1, 0.
        viewsInUse.insert(reverseOrder ? viewsInUse.begin() : viewsInUse.end(), view);
    }
}

void ContainerUIComponentBase::ResizePool(int newCapacity) {
    // Adopting happens once, because later the children include views that the pool holds already.
    if (!std::exchange(hasAdopted, true)) {
        AdoptPlacedViews();
    }
    while (CountOf(pool) < newCapacity) {
        pool.push_back(InstantiateItem());
    }
    // With five views and a capacity of 2, views 2 to 4 go off. A negative capacity counts as 0.
    for (int index = Max(newCapacity, 0); index < CountOf(pool); ++index) {
        At(pool, index)->Owner().SetActive(false);
    }
}

void ContainerUIComponentBase::AdoptPlacedViews() {
    for (const Ref<SceneObject>& child : GetRoot().Children()) {
        if (const Handle<Component> view = child->FindComponent(ViewType())) {
            pool.push_back(view);
        }
    }
}

SceneObject& ContainerUIComponentBase::GetRoot() const {
    if (layoutGroup) {
        return layoutGroup->Owner();
    }
    return root ? root->Owner() : Owner();
}

Handle<Component> ContainerUIComponentBase::InstantiateItem() {
    const Handle<Component> view = Instantiate(ViewTemplate(), GetRoot());
    // The template may be a placed view that is switched off.
    view->Owner().SetActive(true);
    return view;
}

void ContainerUIComponentBase::ForceRebuildContainer() {
    Canvas::Layout::Rebuild(layoutRectTransform ? *layoutRectTransform
                                                : *GetRoot().GetComponent<Canvas::RectTransform>());
}

} // namespace Orvane::UI
