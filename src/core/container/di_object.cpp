#include "core/container/di_object.h"

#include "core/container/data_injector.h"
#include "core/container/group_component.h"

namespace Orvane::inline Tessark {

void InjectedObject::SetParentGroup(GroupComponent* group) {
    attachedGroup = group;
}

void InjectedObject::UpdateActiveStatus() {
    if (!inited && IsAttachedToGroup() &&
        DataInjectorRegistry::GetInjector(*this).IsInjectedTypesMatchRequirements(*this)) {
        inited = true;
        DataInjector::ExecuteInit(*this);
    }
}

} // namespace Orvane::inline Tessark
