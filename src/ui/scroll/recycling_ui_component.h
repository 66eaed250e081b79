#pragma once

#include <span>

#include "ui/core/ui_component.h"
#include "ui/scroll/dynamic_scroll_elements.h"

namespace Orvane::UI {

// What the long list and the long grid share: only the elements near the viewport have a view.
class RecyclingUIComponentBase : public UIComponentBase {
protected:
    using View = DynamicScrollElements::View;

    // Made when the component is created, or at first use if that comes before.
    DynamicScrollElements& Elements();
    // Binds every view in use again.
    void UpdateActiveViewsData();
    // In the order of the list; none before the first update.
    std::span<const View> ActiveViews() const {
        return elements ? std::span<const View>(elements->ActiveViews()) : std::span<const View>();
    }

    // Takes over the scroll view. It runs once, before there is any view.
    virtual void SetUp() = 0;
    virtual void Bind(IDynamicScrollObject& view) = 0;
    void Create() override;

    // The content of the scroll view.
    Handle<Canvas::RectTransform> rootRect;
    // Stretches the views across the content.
    bool forceExpand = false;
    // Runs after each movement.
    Action onScroll;
    int totalElementsCount = 0;

private:
    virtual Component& ViewTemplate() const = 0;

    std::optional<DynamicScrollElements> elements;

    ORVANE_FIELDS(rootRect, forceExpand)
};

// Gives such a base its states and the class of its views.
template <class TCurrentState, class TInternalState, class TComponent, class TBase>
class RecyclingUIComponent : public UIComponent<TCurrentState, TInternalState, TBase> {
protected:
    // Fills a view with one element of the data.
    virtual void UpdateView(int index, TComponent& view) = 0;

    Handle<TComponent> template_;

private:
    void Bind(IDynamicScrollObject& view) final { UpdateView(view.ViewIndex, static_cast<TComponent&>(view)); }
    Component& ViewTemplate() const final { return *template_; }

    ORVANE_FIELDS(template_)
};

} // namespace Orvane::UI
