#pragma once

#include "core/container/object_component.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {

// Inside a TGroup, keeps its scene object active while a TData is defined, or while none is.
template <class TGroup, class TData>
class ObjectActivationController : public ObjectComponent {
public:
    bool Inverted = false;

protected:
    void Init() override { UpdateStatus(); }

private:
    void UpdateOnChange(const TData&) { UpdateStatus(); }
    void UpdateStatus() { Owner().SetActive(static_cast<bool>(data) != Inverted); }

    Need<TGroup> group;
    Optional<TData> data;

    ORVANE_FIELDS(group, data, (Inverted, "inverted"))
    ORVANE_HANDLERS((UpdateOnChange, OnDefined | OnUndefined | HandleIfDisabled))
};

} // namespace Orvane::inline Tessark
