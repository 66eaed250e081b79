#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/screens/back_trace_state.h"

namespace Orvane::UI {

// A part of a screen that stands in the back trace exactly while its object shows, so that the back key reaches it
// before the screen under it. What the key does is the derived class's Back.
class BackTraceTargetWhileShown : public ObjectComponent, public Model::IBackTraceTarget {
protected:
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::UI
