#include "ui/screens/back_trace_target.h"

#include "platform/scene/scene_object.h"

namespace Orvane::UI {

// What it needs may come while its object is hidden: then it joins the trace only when the object shows.
void BackTraceTargetWhileShown::Init() {
    if (Owner().IsActiveInHierarchy()) {
        Model::BackTraceTargetExtension::TryRegisterAsBackTraceTarget(this, *store);
    }
}

void BackTraceTargetWhileShown::OnEnabled() {
    if (Inited()) {
        Model::BackTraceTargetExtension::TryRegisterAsBackTraceTarget(this, *store);
    }
}

void BackTraceTargetWhileShown::OnDisabled() {
    if (store) {
        Model::BackTraceTargetExtension::TryUnregisterAsBackTraceTarget(this, *store);
    }
}

} // namespace Orvane::UI
