#pragma once

#include <vector>

#include "platform/base/collections/list.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// Views of one class, out of a list that is kept without their class. A bad index or a destroyed view throws.
template <class TComponent>
class ViewList {
public:
    struct Iterator {
        const ViewList* List;
        int Index;

        TComponent& operator*() const { return (*List)[Index]; }
        void operator++() { ++Index; }
        bool operator==(std::default_sentinel_t) const { return Index >= List->Count(); }
    };

    explicit ViewList(const std::vector<Handle<Component>>& views) : views(views) {}

    int Count() const { return CountOf(views); }
    TComponent& operator[](int index) const { return static_cast<TComponent&>(*At(views, index)); }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<Handle<Component>>& views;
};

} // namespace Orvane::UI
