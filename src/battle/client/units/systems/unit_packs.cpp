#include "battle/client/units/systems/registration.h"
#include "battle/client/units/unit_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/collections/list.h"

namespace Orvane::Battle {

namespace {

class CreateUnitPackBySpawnedUnitSystem final : public System {
    void OnUpdate() override {
        for (const auto [request, packId] : requests) {
            if (packId.Value != 0) {
                Write<AliveUnitInPackBufferElement>(PackOf(packId)).Add({request.Entity});
            }
        }
    }

    Entity PackOf(Core::UnitPackPersistentId wanted) {
        for (const auto [pack, packId] : packs) {
            if (packId == wanted) {
                return pack;
            }
        }
        return CreateEntityWith(wanted, Buffer<AliveUnitInPackBufferElement>());
    }

    Query<SpawnRequest, Core::UnitPackPersistentId> requests{*this};
    Query<Entity, Core::UnitPackPersistentId, With<AliveUnitInPackBufferElement>> packs{*this};
};

class UnitPackUnitDeadSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : justDead) {
            RemoveFromItsPack(unit);
        }
    }

    void RemoveFromItsPack(Entity unit) const {
        for (auto alive : packs) {
            const int index = FindIndex(alive->Span(), [unit](const auto& member) { return member.Entity == unit; });
            if (index >= 0) {
                alive.Write().RemoveAt(index);
                return;
            }
        }
    }

    Query<With<Core::UnitId>, Changed<DeadTag>> justDead{*this};
    Query<Writable<AliveUnitInPackBufferElement>> packs{*this};
};

} // namespace

void AddUnitPackSystems(SystemRegistry& systems) {
    systems.Add<CreateUnitPackBySpawnedUnitSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Before<Systems::FinishSpawnSystem>();
    systems.Add<UnitPackUnitDeadSystem>().After<Systems::LifeCycleTagSystem>();
}

} // namespace Orvane::Battle
