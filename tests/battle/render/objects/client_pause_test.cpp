#include <gtest/gtest.h>

#include "battle/core/replication/replica.h"
#include "battle/core/replication/templates.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/objects/client_pause_vfx_controller.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "relay/network_client.h"
#include "support/container/container_test_fixture.h"
#include "support/relay/loopback_relay.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Battle {
namespace {

using Testing::PlayingEffects;

// Ann's client on a real relay shows the pause of Bob, her mate, whose client comes and goes. Only Bob's character has
// a figure, so whatever pause plays is on him.
struct ClientPause : Testing::ContainerTest {
    ClientPause() {
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes);
        Catalog::Get().AddFile("test/pause.blueprint", R"(<Object name="Pause" with="VFXEffect"/>)");
        Catalog::Get().AddFile("test/client_pause.blueprint",
                               R"(<ClientPauseVFXController name="ClientPause" pauseEffect="@test/pause"/>)");
        group->Define(MakeRef<EcsWorld>(world));
        group->Define(ann);
        Receive();

        bobsPlayer = world->CreateEntityWith(
            Player{}, UnitTag{},
            Replica{bob->NewObjectBuilder(Template::Ids::Player, Testing::LoopbackRelay::AllGroups).Build()});
        bobsFigure = SceneObject::Create("BobsFigure");
        const Ecs::Entity visual = world->CreateEntity();
        world->Add(visual, Ref<Orvane::Transform>(&bobsFigure->GetTransform()));
        world->Add(bobsPlayer, UnitVisualReference{visual});
        // Somebody else's character that has no figure yet.
        world->CreateEntityWith(
            Player{}, UnitTag{},
            Replica{cat->NewObjectBuilder(Template::Ids::Player, Testing::LoopbackRelay::AllGroups).Build()});
        Receive();

        Instantiate(*Content::Load<SceneObject>("test/client_pause"), group);
        StepFrames(1);
    }

    ~ClientPause() override {
        for (const Ref<Relay::NetworkClient>& client : {ann, bob, cat}) {
            client->Dispose();
        }
        world->Dispose();
    }

    // Ann's client takes in what has arrived; the controller reads it in the next frame.
    void Receive() const {
        Testing::LoopbackRelay::Receive(*ann);
        StepFrames(1);
    }

    Testing::LoopbackRelay relay;
    Ref<Relay::NetworkClient> ann = relay.Join();
    Ref<Relay::NetworkClient> bob = relay.Join();
    Ref<Relay::NetworkClient> cat = relay.Join();
    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    Ecs::Entity bobsPlayer;
    Handle<SceneObject> bobsFigure;
};

TEST_F(ClientPause, AMateWhoStepsAwayShowsThePauseOnceUntilHeComesBackAndItFades) {
    ASSERT_TRUE(PlayingEffects().empty()) << "members that joined are no pause";

    bob->DetachFromRoom();
    Receive();
    ASSERT_EQ(PlayingEffects().size(), 1u) << "Bob's figure shows no pause";
    const Handle<VFXEffect> pause = PlayingEffects().front();

    // Told again, as when the notice stays for more frames, it stays one effect.
    StepFrames(3);
    EXPECT_EQ(PlayingEffects().size(), 1u);

    bob->AttachToRoom();
    Receive();
    StepSeconds(0.5);
    EXPECT_TRUE(pause->IsPlaying()) << "it fades over a second";
    StepSeconds(0.7);
    EXPECT_TRUE(PlayingEffects().empty()) << "Bob is back, his pause is not gone";

    // A second time away shows it anew.
    bob->DetachFromRoom();
    Receive();
    EXPECT_EQ(PlayingEffects().size(), 1u);
}

TEST_F(ClientPause, APausedMateWhoseCharacterGoesLosesThePauseAndOneWithoutFigureGetsNone) {
    cat->DetachFromRoom();
    Receive();
    EXPECT_TRUE(PlayingEffects().empty()) << "a character without a figure has nowhere to show it";

    bob->DetachFromRoom();
    Receive();
    ASSERT_EQ(PlayingEffects().size(), 1u);
    // Bob leaves the battle; his character's object goes for everybody.
    bob->Dispose();
    Receive();
    StepSeconds(1.2);
    EXPECT_TRUE(PlayingEffects().empty()) << "the pause outlived the character";
    bob = relay.Join();
}

TEST_F(ClientPause, APauseThatWentBackToThePoolIsNotTakenFromItsNextHolder) {
    bob->DetachFromRoom();
    Receive();
    ASSERT_EQ(PlayingEffects().size(), 1u);
    const Handle<VFXEffect> pause = PlayingEffects().front();

    // The pause goes back to the pool, as all effects do when a scene closes, and the same copy is handed out at once
    // for something else.
    pause->Destroy();
    const Handle<VFXEffect> other =
        VFXUtility::CreateVFX(Ref<SceneObject>(&Content::Load<VFXEffect>("test/pause")->Owner()), {});
    ASSERT_EQ(other.Get(), pause.Get()) << "the pool should hand out the copy it took back";

    bob->AttachToRoom();
    Receive();
    StepSeconds(1.2);
    EXPECT_TRUE(other->IsPlaying()) << "Bob's return ended an effect that is no longer his";

    // Away again, he gets a pause of his own.
    const std::size_t before = PlayingEffects().size();
    bob->DetachFromRoom();
    Receive();
    EXPECT_EQ(PlayingEffects().size(), before + 1);
}

} // namespace
} // namespace Orvane::Battle
