/*
 * Starts the tutorial client, puts a second player beside the local one and checks how party
 * events change the type and the rim of that second figure. The fixture caches the world and the
 * local unit once the keep has started, and the helpers read both, so EnterTheKeep has to run
 * first. From a unit's entity the helpers follow references to its root, for the type, and to its
 * visual, for the body's material. Party changes go in through the store and are read back from
 * the figure a few frames later.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/party/custom_party_members_state.h"
#include "client/start/content_start_activators.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/location/waiting_components.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

// The real client in the tutorial's keep, where the figures of players take their look from the players' logic:
// how the local player sees each of them.
struct PlayerRelationLooks : Testing::TutorialClient {
    void EnterTheKeep() {
        // The world and the player's unit are taken after the start, since both come from the
        // running client.
        StartInTheKeep();
        world = &World();
        player = PlayerUnit();
    }

    // Another player of the local room beside the local one, dressed as it is.
    Ecs::Entity AddMate(const Core::UserId& user) const {
        const Ecs::Entity mate = world->Instantiate(world->Singleton<UnitBlueprints>().Player);
        world->Add<Self>(mate);
        world->Write<Ecs::LocalTransform>(mate).Position =
            world->Get<Ecs::LocalTransform>(player).Position + Vector3(1.2f, 0, 0.4f);
        // The looks are copied from the local player, so the two figures differ in who they are
        // and not in what they wear.
        world->Set(mate, world->Get<Rules::ActiveClass>(player));
        world->Set(mate, world->Get<Rules::WeaponPreset>(player));
        world->Set(mate, world->Get<Rules::ArmorPreset>(player));
        world->Set(mate, world->Get<Rules::CustomizationPreset>(player));
        world->Set(mate, world->Get<SexParameter>(player));
        world->Add(mate, UserIdComponent{user});
        // The request comes after the components are on the entity, and the second of stepping
        // gives the spawn time to finish: callers read the mate's root and visual references
        // straight after this returns.
        world->CreateEntityWith(SpawnRequest{mate}, Player{});
        StepSeconds(1);
        return mate;
    }

    // The result may be empty when the group provides no type, so the tests assert it before they
    // read the id.
    Ref<IUnitTypeIdProvider> TypeOf(Ecs::Entity unit) const {
        const Ecs::Entity root = world->Get<RootEntityReference>(unit).Value;
        return world->Get<Transform>(root).Owner().GetComponent<UnitGroup>()->Cast<IUnitTypeIdProvider>();
    }

    SceneObject& FigureOf(Ecs::Entity unit) const {
        return world->Get<Transform>(world->Get<UnitVisualReference>(unit).Value).Owner();
    }

    // The merged body's first material: the one its rim is on.
    Ref<Render::Material> BodyOf(Ecs::Entity unit) const {
        return FigureOf(unit).GetComponentInChildren<Render::SkinnedMeshRenderer>()->SharedMaterial();
    }

    Ecs::World* world = nullptr;
    Ecs::Entity player;
};

TEST_F(PlayerRelationLooks, AMateGlowsAsAPartyMemberWhileItIsInTheParty) {
    EnterTheKeep();
    const Ref<IUnitTypeIdProvider> own = TypeOf(player);
    ASSERT_TRUE(own) << "the players' logic gives the figure no type";
    EXPECT_EQ(own->UnitTypeId(), Core::IdOf<Core::UnitTypeId>("self_player"));
    // Each component still waiting becomes a failure of its own, so the report names them all and
    // an empty list passes.
    for (const std::string& waiting : Testing::WaitingComponents(FigureOf(player))) {
        ADD_FAILURE() << waiting;
    }
    EXPECT_FALSE(BodyOf(player)->HasKeyword("_FRESNEL")) << "the local player has no rim";

    const Core::UserId user{Guid::Parse("6f1c2a4e-0b7d-4c55-9a3e-2d8f61b0c7a1")};
    const Ecs::Entity mate = AddMate(user);
    ASSERT_TRUE(TypeOf(mate));
    EXPECT_EQ(TypeOf(mate)->UnitTypeId(), Core::IdOf<Core::UnitTypeId>("other_player"));
    EXPECT_FALSE(BodyOf(mate)->HasKeyword("_FRESNEL"));

    // The event carries the same user id that AddMate wrote on the entity, and that id is what
    // ties the party's news to this figure.
    Store()->Dispatch(Client::Party::CustomPartyMemberStateAddedEvent{.UserId = user});
    StepFrames(3);
    EXPECT_EQ(TypeOf(mate)->UnitTypeId(), Core::IdOf<Core::UnitTypeId>("party_member"));
    // The body is asked for its material again after the event, so the checks read whatever the
    // renderer holds now.
    const Ref<Render::Material> rim = BodyOf(mate);
    EXPECT_TRUE(rim->HasKeyword("_FRESNEL"));
    EXPECT_GT(rim->GetColor("_FresnelColor1").g, 0.8f) << "a party member's rim is green";
    EXPECT_FALSE(BodyOf(player)->HasKeyword("_FRESNEL"));
    // At the size the game shows them, from its own camera.
    Testing::Picture::Take("battle/players/party_member_beside_the_player");
    const Vector3 at = world->Get<Ecs::LocalTransform>(mate).Position;
    const auto camera = Testing::AddCamera(at + Vector3(1.6f, 1.8f, 3.2f), at + Vector3(0, 0.9f, 0), 40);
    StepFrames(2);
    Testing::Picture::Take("battle/players/party_member_rim");
    // The close-up camera goes before the party changes again, so the remaining frames run without
    // it.
    camera->Owner().Destroy();

    Store()->Dispatch(Client::Party::CustomPartyMemberStateRemovedEvent{.UserId = user});
    StepFrames(3);
    EXPECT_EQ(TypeOf(mate)->UnitTypeId(), Core::IdOf<Core::UnitTypeId>("other_player"));
    EXPECT_FALSE(BodyOf(mate)->HasKeyword("_FRESNEL")) << "one who left the party loses the rim";
}

} // namespace
} // namespace Orvane::Battle
