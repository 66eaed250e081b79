#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/process_state.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// The components of one kind that are switched on, in the order they came on, for the whole process: what keeps a
// label or a notice clear reads its panels from here every frame, with no search of the scenes. A component comes in
// as it is switched on and leaves as it is switched off; one destroyed meanwhile is dropped by Live.
template <class T>
class EnabledList {
public:
    static void Add(T* component) {
        std::vector<Handle<T>>& enabled = All();
        if (std::ranges::find(enabled, Handle<T>(component)) == enabled.end()) {
            enabled.emplace_back(component);
        }
    }

    static void Remove(T* component) { std::erase(All(), Handle<T>(component)); }

    // Those switched on now, each alive.
    static const std::vector<Handle<T>>& Live() {
        std::erase_if(All(), [](const Handle<T>& component) { return !component; });
        return All();
    }

private:
    struct Held {
        std::vector<Handle<T>> Enabled;
    };

    static std::vector<Handle<T>>& All() { return ProcessState::Get<Held>().Enabled; }
};

// A component that stands in the EnabledList of its kind while it is switched on.
template <class Self>
class ListedWhileOn : public Component {
protected:
    void OnEnabled() override { EnabledList<Self>::Add(static_cast<Self*>(this)); }
    void OnDisabled() override { EnabledList<Self>::Remove(static_cast<Self*>(this)); }
};

} // namespace Orvane::UI
