/*
 * Makes the views' store at first use and binds the views in use to their elements.
 */
#include "ui/scroll/recycling_ui_component.h"

#include "platform/base/collections/list.h"

namespace Orvane::UI {

DynamicScrollElements& RecyclingUIComponentBase::Elements() {
    if (!elements) {
        // SetUp must not call Elements(): elements is still empty here, so SetUp would start
        // again.
        SetUp();
        elements.emplace(*rootRect, ViewTemplate());
    }
    return *elements;
}

void RecyclingUIComponentBase::UpdateActiveViewsData() {
    for (int position = 0; position < Elements().Count(); ++position) {
        Bind(*At(Elements().ActiveViews(), position));
    }
}

void RecyclingUIComponentBase::Create() {
    Elements();
    OnCreate();
}

} // namespace Orvane::UI
