#pragma once

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "model/items/interactable_object_id_provider.h"

namespace Orvane::Client::LocationState {

// The group of a chest, a mine, a unit's remains or the final chest of a location. Its id is the container's id, by
// which the container controllers find the container's slots.
class LocationContainerGroup final : public GroupComponent {};

// Tells a box or a unit's remains by the id of its container group.
class BoxInteractableObjectIdProvider final : public AutoDefineComponent, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return group->GetId(); }

private:
    Need<LocationContainerGroup> group;

    ORVANE_FIELDS(group)
};

} // namespace Orvane::Client::LocationState
