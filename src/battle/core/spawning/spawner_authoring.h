/*
 * Declares the scene components that describe where units, players, mines, traps and terminals are
 * placed. They are built in layers: a place and turn, then a number within the location, then
 * membership of a pack, and the concrete classes add their own values and a ToConfig that gathers
 * it all. The two interfaces let numbers and packs be assigned without knowing the concrete class.
 * Private fields are listed in ORVANE_FIELDS, so a new one belongs there too.
 */
#pragma once

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "platform/scene/component.h"
#include "rules/battle/spawner_configs.h"

// What a location's scene is marked up with. Its configuration is made of their ToConfig results.
namespace Orvane::Battle {

// A mark whose place and turn go into a record.
class PlacementAuthoring : public Component {
protected:
    Vector3 Position() const;

    // In degrees, from 0 up to 360.
    float EulerY() const;
};

// A spawner that has a number within its location.
class ISpawnerConfigAuthoring : public virtual Object {
public:
    // Has to be unique within the location: the final phase of the kill trigger remembers the
    // numbers it has spawned, and would skip a second spawner with the same one.
    virtual Core::InstanceId InstanceId() const = 0;
    virtual void SetInstanceId(Core::InstanceId id) = 0;
};

// A spawner that belongs to a pack.
class IUnitPackSpawner : public virtual Object {
public:
    virtual Core::UnitPackId UnitPackId() const = 0;
    virtual void SetUnitPackId(Core::UnitPackId id) = 0;
    virtual Core::UnitPackPersistentId UnitPackPersistentId() const = 0;
    virtual void SetUnitPackPersistentId(Core::UnitPackPersistentId id) = 0;
};

// The accessors are final, so no spawner further down can keep its number elsewhere.
class NumberedSpawnerAuthoring : public PlacementAuthoring, public ISpawnerConfigAuthoring {
public:
    Core::InstanceId InstanceId() const final { return instanceId; }
    void SetInstanceId(Core::InstanceId id) final { instanceId = id; }

private:
    Core::InstanceId instanceId;

    ORVANE_FIELDS(instanceId)
};

// Both pack ids travel together from here to the record and on to the spawn request.
class PackSpawnerAuthoring : public NumberedSpawnerAuthoring, public IUnitPackSpawner {
public:
    Core::UnitPackId UnitPackId() const final { return unitPackId; }
    void SetUnitPackId(Core::UnitPackId id) final { unitPackId = id; }
    Core::UnitPackPersistentId UnitPackPersistentId() const final { return unitPackPersistentId; }
    void SetUnitPackPersistentId(Core::UnitPackPersistentId id) final { unitPackPersistentId = id; }

private:
    Core::UnitPackId unitPackId;
    Core::UnitPackPersistentId unitPackPersistentId;

    ORVANE_FIELDS(unitPackId, unitPackPersistentId)
};

class UnitSpawnerConfigAuthoring final : public PackSpawnerAuthoring {
public:
    Core::UnitId UnitId() const { return unitId; }
    Core::UnitSpawnerGroupId UnitSpawnerGroupId() const { return unitSpawnerGroupId; }
    Rules::UnitSpawnerConfig ToConfig() const;

private:
    Core::UnitId unitId;
    Core::UnitSpawnerGroupId unitSpawnerGroupId;
    Core::UnitAIRoamingConfigId roamingConfigId;
    // Zero means that the unit does not come back by time. A value above zero is also ignored when
    // isRespawnOnKillTriggerTarget is set.
    float cooldown = 0;
    float radius = 0;
    // Counts unless it is switched off, whereas SpawnParameters starts from false.
    bool includeInLocationProgress = true;
    // Holds the unit back until the kill trigger completes;
    // SpawnUnitsOnKillsToSpawnTriggerCompleteSystem then spawns it if its room is not locked.
    bool isRespawnOnKillTriggerTarget = false;

    ORVANE_FIELDS(unitId, unitSpawnerGroupId, roamingConfigId, cooldown, radius, includeInLocationProgress,
                  isRespawnOnKillTriggerTarget)
};

// A unit that every member spawns for itself.
class LocalUnitSpawnerConfigAuthoring final : public NumberedSpawnerAuthoring {
public:
    Core::UnitId UnitId() const { return unitId; }
    Rules::UnitSpawnerConfig ToConfig() const;

private:
    Core::UnitId unitId;
    float cooldown = 0;
    float radius = 0;
    bool isRespawnOnKillTriggerTarget = false;

    ORVANE_FIELDS(unitId, cooldown, radius, isRespawnOnKillTriggerTarget)
};

// Needs no fields of its own, since its record consists of the number, the pack and the place.
class SpawnPointAuthoring final : public PackSpawnerAuthoring {
public:
    Rules::SpawnPointConfig ToConfig() const;
};

// Has a number but no pack, so it derives from the layer below PackSpawnerAuthoring.
class MineSpawnerConfigAuthoring final : public NumberedSpawnerAuthoring {
public:
    Rules::MineSpawnerConfig ToConfig() const;

private:
    Core::MineId mineId;
    float cooldown = 0;
    bool isPrivateLoot = false;

    ORVANE_FIELDS(mineId, cooldown, isPrivateLoot)
};

// Has no number within the location; its record is the trap's id with a place and a turn.
class TrapSpawnerConfigAuthoring final : public PlacementAuthoring {
public:
    Rules::TrapSpawnerConfig ToConfig() const { return {trapId, Position(), EulerY()}; }

private:
    Core::TrapId trapId;

    ORVANE_FIELDS(trapId)
};

// Not numbered either. Its record takes the place first and the id last, the reverse of the
// trap's.
class RoomTerminalConfigAuthoring final : public PlacementAuthoring {
public:
    Rules::RoomTerminalConfig ToConfig() const { return {Position(), EulerY(), terminalId}; }

private:
    Core::RoomTerminalId terminalId;

    ORVANE_FIELDS(terminalId)
};

// The extent of a zone in which players appear; see SpawnZone.
class Spawner final : public AutoDefineComponent {
public:
    const Vector3& Size() const { return size; }

private:
    Vector3 size;

    ORVANE_FIELDS(size)
};

class SpawnerGroup final : public GroupComponent {};

} // namespace Orvane::Battle
