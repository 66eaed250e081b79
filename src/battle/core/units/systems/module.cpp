/*
 * Builds the scene side of newly spawned units and registers the unit types with their systems.
 * For a spawn request that is not a trap's, CreateUnitRootSystem copies the blueprint object,
 * makes a root entity that refers to it, and ties that root to the unit. It is placed first in the
 * spawn group, so that systems later in the group can already follow RootEntityReference. The user
 * id has its own codec, sender and receiver.
 */
#include "battle/core/units/systems/module.h"

#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/systems/declarations.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {

namespace {

class UnitRootBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitRootBlueprint> {};

// Gives each new unit an object in the scene, which goes when the unit does.
class CreateUnitRootSystem final : public System {
    // OnUpdate reads both singletons without checking for them, so they have to be required here.
    void OnCreate() override { Require<UnitSpawnParent, UnitRootBlueprint>(); }

    void OnUpdate() override {
        for (const auto [requestEntity, request] : requests) {
            const Handle<SceneObject> object =
                Orvane::Instantiate(*Singleton<UnitRootBlueprint>().Value, Singleton<UnitSpawnParent>().Transform);
            const Ref<UnitGroup> group = &*object->GetComponent<UnitGroup>();
            // The root refers to the object's transform and group without creating them. The
            // clean-up component destroys the object together with this entity, so the two end at
            // the same time.
            const Entity root = CreateEntityWith(Ref<Transform>(&object->GetTransform()), group,
                                                 CleanUpTransformComponent{&object->GetTransform()});
            SetName(root, fmt::format("UnitRoot:{0}", request.Entity.Index));
            Set(request.Entity, RootEntityReference{root});
            // This link makes the root go with the unit, and the root's clean-up then takes the
            // scene object. Without it the object would stay in the scene after the unit is gone.
            Write<Ecs::LinkedEntity>(request.Entity).Add({root});

            // The ids are read from the request entity, not from the unit. A request may carry
            // either, both or neither, and a provider is defined just for what is there.
            if (const auto* unitId = Find<Core::UnitId>(requestEntity)) {
                group->Define(MakeRef<UnitIdProvider>(*unitId));
            }
            if (const auto* packId = Find<Core::UnitPackPersistentId>(requestEntity)) {
                group->Define(MakeRef<UnitPackPersistentIdProvider>(*packId));
            }
        }
    }

    // Traps are left out because their reference points to a root of their own.
    Query<Entity, SpawnRequest, Without<Core::TrapId>> requests{*this};
};

class ReceiveUserIdSystem final : public ReceiveSystem<UserIdComponent> {
public:
    ReceiveUserIdSystem() : ReceiveSystem(PlayerTemplate::UserId) {}

private:
    void Set(CommandBuffer& commands, Entity player, const UserIdComponent& user) override {
        commands.Add(player, user);
    }
};

using UserIdComponentCodec = Relay::RecordCodec<UserIdComponent, &UserIdComponent::UserId>;

} // namespace

void RegisterUnitTypes(Module& module) {
    module.Add<UnitGroup, UnitRoot, UnitRootBlueprintAuthoring, UnitNavigation>();
    Relay::RegisterCodecs<UserIdComponentCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.Add<CreateUnitRootSystem>().In<Systems::SpawnSystemGroup>().First();
    // Sender and receiver must name the same PlayerTemplate entry, or the id would not arrive
    // where it is read.
    systems.Add<SendStructureSystem<UserIdComponent>>(PlayerTemplate::UserId).Named("SendUserIdSystem");
    systems.Add<ReceiveUserIdSystem>();
}

} // namespace Orvane::Battle
