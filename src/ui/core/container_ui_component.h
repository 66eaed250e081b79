#pragma once

#include "platform/canvas/layout_group.h"
#include "ui/core/ui_component.h"
#include "ui/core/view_list.h"

namespace Orvane::UI {

// The part of a ContainerUIComponent that depends neither on its states nor on the class of its views.
class ContainerUIComponentBase : public UIComponentBase {
public:
    // Switches so many views on and the rest off. With the count of the last call it does nothing, whatever the order.
    void GetOrCreateItemViews(int maxCapacity, bool reverseOrder = false);
    // The first call adopts the views that are under the root already. The pool never shrinks.
    void ResizePool(int newCapacity);

protected:
    // The parent of the views: the layout group, else `root`, else the container's own object.
    SceneObject& GetRoot() const;
    Handle<Component> InstantiateItem();
    // Lays out `layoutRectTransform`, or else the root, at once.
    void ForceRebuildContainer();

    const std::vector<Handle<Component>>& ViewsInUse() const { return viewsInUse; }

    Handle<Canvas::LayoutGroup> layoutGroup;
    Handle<Canvas::RectTransform> layoutRectTransform;
    Handle<Canvas::RectTransform> root;

private:
    virtual Type ViewType() const = 0;
    virtual const Component& ViewTemplate() const = 0;

    void AdoptPlacedViews();

    std::vector<Handle<Component>> viewsInUse;
    std::vector<Handle<Component>> pool;
    int capacity = -1;
    bool hasAdopted = false;

    ORVANE_FIELDS(layoutGroup, layoutRectTransform, root)
};

// Shows a varying number of views made from one template, which is a blueprint or one of the views placed under it.
// OnStateChanges calls GetOrCreateItemViews and then updates each of `views`.
template <class TCurrentState, class TInternalState, class TComponent, class TBase = ContainerUIComponentBase>
class ContainerUIComponent : public UIComponent<TCurrentState, TInternalState, TBase> {
protected:
    ViewList<TComponent> views{this->ViewsInUse()};
    Handle<TComponent> template_;

private:
    Type ViewType() const final { return TypeId<TComponent>(); }
    const Component& ViewTemplate() const final { return *template_; }

    ORVANE_FIELDS(template_)
};

} // namespace Orvane::UI
