#pragma once

#include "core/container/object_component.h"

namespace Orvane::inline Tessark {

// Defines another component in the nearest TGroup each time it is switched on, and never undefines it.
template <class TGroup>
class ComponentProxy : public ObjectComponent {
public:
    Handle<ObjectComponent> Target;

protected:
    void OnEnabled() override { Define<TGroup>(Target); }

private:
    ORVANE_FIELDS((Target, "target"))
};

} // namespace Orvane::inline Tessark
