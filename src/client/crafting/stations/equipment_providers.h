#pragma once

#include "battle/render/vfx/markers/target_marker_controller.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "model/items/interactable_object_id_provider.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::State {
struct QuestsState;
}

namespace Orvane::Client::Crafting {

// The group of one crafting station. Its id is the station's container id, by which the stored state knows it.
class EquipmentGroup final : public GroupComponent {};

// A station is used by its container id.
class EquipmentInteractableObjectIdProvider final : public AutoDefineComponent,
                                                    public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return group->GetId(); }

private:
    Need<EquipmentGroup> group;

    ORVANE_FIELDS(group)
};

// The configuration of the station's kind, as the scene names it; none when the configuration lacks it.
class EquipmentConfigProvider final : public AutoDefineComponent {
public:
    Core::EquipmentId EquipmentId() const { return equipmentId; }
    const Rules::EquipmentItemEntry* Config() const { return config; }

private:
    void Init() override;

    Need<Rules::EquipmentItemRegistry> registry;
    Core::EquipmentId equipmentId;
    const Rules::EquipmentItemEntry* config = nullptr;

    ORVANE_FIELDS(registry, equipmentId)
};

// Marks the station to interact with: smaller while it is still broken.
class EquipmentTargetMarkerProvider final : public AutoDefineComponent, public Battle::ITargetMarkerProvider {
public:
    bool IsForcedQuest() const override { return false; }
    bool IsDirty() const override { return isDirty; }
    bool IsDestroyed() const override { return isDestroyed; }
    Transform& MarkerRoot() const override { return GetTransform(); }
    float MarkerSize() const override { return isRepaired ? targetMarkerSize : lockedTargetMarkerSize; }
    void OnMarkerUpdated() override { isDirty = false; }

private:
    void Init() override;
    void OnDestroyed() override;
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&);
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { isDirty = true; }
    bool ReadRepaired() const;

    Need<State::EquipmentsState> equipmentsState;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    float targetMarkerSize = 0.3f;
    float lockedTargetMarkerSize = 0.3f;
    bool isRepaired = false;
    bool isDirty = false;
    bool isDestroyed = false;

    ORVANE_FIELDS(equipmentsState, interactableObjectId, targetMarkerSize, lockedTargetMarkerSize)
    ORVANE_HANDLERS(OnEquipmentsChanged, OnQuestsChanged)
};

} // namespace Orvane::Client::Crafting
