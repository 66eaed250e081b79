#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/together_road.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/location_state/location_container_group.h"
#include "client/loot_effects/legendary_mine.h"
#include "core/ids/id_of_name.h"
#include "platform/animation/animator.h"
#include "platform/base/file.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "state/inventory/player_inventory_state.h"
#include "support/backend/backend_farm_room.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_shared_rooms.h"
#include "support/backend/hand_play.h"
#include "support/canvas/player.h"
#include "support/robustness/client_processes.h"
#include "support/scene/scene_test_fixture.h"

// Two players, each the real client in a process of its own, farm the pines in the one room that the backend's member
// computes: what one gathers there the other sees gathered.

// Each test of this file is a CTest entry of its own; each takes the room of 3 jobs, for its two clients and itself.

namespace Orvane::App {
namespace {

using Client::LootEffects::LegendaryMineVisualController;
using Testing::ClientProcess;
namespace ClientProcessChild = Testing::ClientProcessChild;
using Testing::Player::Tap;
using namespace Together;

constexpr std::string_view Miner = "Wulfric";
constexpr std::string_view Onlooker = "Osgar";
constexpr std::string_view Fallen = "Leofric";
constexpr std::string_view Mourner = "Sigrid";

int CrystalsIn(const State::PlayerInventoryState& inventory) {
    const Core::ItemId crystal = Core::IdOf<Core::ItemId>("crystal");
    int count = 0;
    for (const State::Slot& slot : inventory.Pockets.Items) {
        count += slot && slot->Id == crystal ? static_cast<int>(slot->Count) : 0;
    }
    return count;
}

// One of the two farmers of the pines.
struct PinesFarmer : TogetherClient {
    // From the camp by the map's panel into the pines, until the other player stands there too and the minimap counts
    // both.
    static void ComeIntoThePinesWithTheOther() {
        GoFromTheCampToTheMap("together_pines");
        OpenThePanelOf("whispering_pines");
        ASSERT_NO_FATAL_FAILURE(EnterFromThePanel("whispering_pines"));
        ClientProcessChild::Reached("entered the pines");
        // The task's tip waits for the bar, which waits for the first news of the room's member: that comes on the
        // backend's clock, which a fast client outruns by many frames.
        StepUntilTheOther([] { return CampTutorials::IsActive("pines_goal"); });
        TapAwayTheTutorialStep("pines_goal");
        EXPECT_NE(PlayersCounted(), "0") << "the count under the map leaves out the player who stands there";
        StepUntilTheOther([] { return OtherPlayers().size() == 1; });
        ClientProcessChild::Reached("sees the other");
        // The count under the map follows the players of the farm within its five seconds.
        for (int second = 0; second < 8 && PlayersCounted() != "2"; ++second) {
            StepSeconds(1);
        }
        EXPECT_EQ(PlayersCounted(), "2") << "the count under the map is not the two players of the farm: "
                                         << PlayersInTheBattle();
        ClientProcessChild::Reached(fmt::format("counted {0}", PlayersCounted()));
    }

    static std::vector<Handle<LegendaryMineVisualController>> Veins() {
        std::vector<Handle<LegendaryMineVisualController>> veins;
        for (const auto& found : Scenes::FindComponents(TypeId<LegendaryMineVisualController>())) {
            veins.push_back(found.As<LegendaryMineVisualController>());
        }
        return veins;
    }

    static int IdOf(const LegendaryMineVisualController& vein) {
        return vein.Owner().GetComponentInParents<Client::LocationState::LocationContainerGroup>(true)->GetId();
    }

    static bool IsSpent(const LegendaryMineVisualController& vein) {
        const auto stage = vein.Owner().GetComponentInParents<Battle::IInteractionStageProvider>(true);
        return stage && stage->Value() == Model::InteractionStage::Disabled;
    }

    // Whether its crystals have sunk away or are sinking.
    static bool HasSunk(const LegendaryMineVisualController& vein) {
        const Handle<SceneObject> model = vein.Owner().FindChild("Model");
        const Handle<Animation::Animator> animator = model ? model->GetComponent<Animation::Animator>() : nullptr;
        if (!animator) {
            return false;
        }
        const Animation::NameId state = animator->CurrentState().Name;
        return state == Animation::NameId("Sink") || state == Animation::NameId("Gone");
    }
};

// The miner walks by the stick to the nearest crystal vein of the room and gathers it by the interact button.
TEST_F(PinesFarmer, DISABLED_Miner) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Miner));
    ASSERT_NO_FATAL_FAILURE(ComeIntoThePinesWithTheOther());
    StepUntilTheOther([] { return !Veins().empty(); });
    Handle<LegendaryMineVisualController> vein;
    float nearest = 0;
    for (const Handle<LegendaryMineVisualController>& each : Veins()) {
        const Vector3 offset = each->Owner().GetTransform().Position() - PlayerPosition();
        if (!vein || Dot(offset, offset) < nearest) {
            vein = each;
            nearest = Dot(offset, offset);
        }
    }
    const int id = IdOf(*vein);
    ASSERT_TRUE(WalkTo(vein->Owner().GetTransform().Position() - Vector3(0, 0, 1.2f), 20))
        << "the stick did not bring the player to the vein";
    const auto target = [] { return Store()->Get<Battle::InteractionTargetState>(); };
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    const Handle<SceneObject> press =
        Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>()->Owner().FindChild("View/Press");
    StepUntil([&] { return press->IsActiveInHierarchy(); }, 120);
    const int held = CrystalsIn(*Store()->Get<State::PlayerInventoryState>());
    Tap(*press);
    // The room's member spends the vein on the backend's clock, which a fast client outruns by many frames.
    StepUntilTheOther([&] { return IsSpent(*vein); });
    StepUntilTheOther([&] { return HasSunk(*vein); });
    ClientProcessChild::Reached(fmt::format("gathered {0}", id));
    const int holds = CrystalsIn(*Store()->Get<State::PlayerInventoryState>());
    ClientProcessChild::Reached(fmt::format("crystals {0}", holds - held));
    ClientProcessChild::Reached(fmt::format("holds {0}", holds));
    Look("together_pines_gathered");
    // Stays in the room until the other has seen it.
    WaitForTheGo("seen");
}

// The onlooker stands in the room while the other gathers a vein, and sees that vein spent and sinking.
TEST_F(PinesFarmer, DISABLED_Onlooker) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Onlooker));
    ASSERT_NO_FATAL_FAILURE(ComeIntoThePinesWithTheOther());
    StepUntilTheOther([] { return !Veins().empty(); });
    Handle<LegendaryMineVisualController> spent;
    StepUntilTheOther([&] {
        for (const Handle<LegendaryMineVisualController>& vein : Veins()) {
            if (IsSpent(*vein)) {
                spent = vein;
            }
        }
        return static_cast<bool>(spent);
    });
    StepUntilTheOther([&] { return HasSunk(*spent); }, "the spent vein to sink, on the room's clock");
    ClientProcessChild::Reached(fmt::format("saw {0} gathered", IdOf(*spent)));
    Look("together_pines_seen_gathered");
}

// The one who falls in the pines: brought down where it stands, it lies there knocked down and then dead, and waits on
// its death screen without choosing, until the other has seen where it lies.
TEST_F(PinesFarmer, DISABLED_Fallen) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Fallen));
    ASSERT_NO_FATAL_FAILURE(ComeIntoThePinesWithTheOther());
    // The blow that the pines' foes would deal in time, dealt at once.
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    StepUntilTheOther(IsPlayerDead, "the player's death, once the knockdown has run out");
    ClientProcessChild::Reached("fell");
    WaitForTheGo("seen");
}

// The mourner stands in the pines while the other falls, and long after the death still sees the body lie where it
// fell, drawn where the unit is; the player has not left, and may rise there.
TEST_F(PinesFarmer, DISABLED_Mourner) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Mourner));
    ASSERT_NO_FATAL_FAILURE(ComeIntoThePinesWithTheOther());
    const Ecs::Entity fallen = OtherPlayers().front();
    const auto dead = [&] {
        const auto* life = World().Find<Battle::LifeCycleState>(fallen);
        return life && life->Value == Battle::LifeCycleType::Dead;
    };
    StepUntilTheOther(dead, "the other player's death");
    ClientProcessChild::Reached("saw the fall");
    StepSeconds(12);
    const auto* visual = World().Find<Battle::UnitVisualReference>(fallen);
    const auto* group = visual ? World().Find<Battle::UnitVisualGroupReference>(visual->Value) : nullptr;
    ASSERT_TRUE(group && group->Value) << "the fallen has no figure";
    const Vector3 lies = World().Get<Ecs::LocalTransform>(fallen).Position;
    const Handle<Render::SkinnedMeshRenderer> body =
        group->Value->Owner().GetComponentInChildren<Render::SkinnedMeshRenderer>();
    const bool bodyDrawn = body && body->IsEnabled() && body->Owner().IsActiveInHierarchy();
    EXPECT_TRUE(bodyDrawn) << "the body of the fallen is gone from the pines";
    std::size_t sunk = 0;
    for (const Handle<Render::Renderer>& renderer : group->Value->Owner().GetComponentsInChildren<Render::Renderer>()) {
        if (renderer->IsEnabled() && renderer->WorldBounds().Center.y < lies.y - 1) {
            ADD_FAILURE() << renderer->Owner().Path() << " has sunk to " << renderer->WorldBounds().Center.y;
            ++sunk;
        }
    }
    ClientProcessChild::Reached(fmt::format("sees the body {0}", bodyDrawn && sunk == 0 ? "lie" : "gone"));
    Look("together_pines_fallen_lies");
}

// The test's own process is the backend, and computes the farm's room as its server does.
struct PinesTogetherRoad : TogetherBackend {
    PinesTogetherRoad() { farms.ComputesTheRooms = true; }

    // Serves the two farmers until both have ended, seeded once both have stopped in the keep, and lets the first go
    // on once the second has said `seen`. Each passed, and counted the two of them under the map.
    void ServeTheFarmers(ClientProcess& first, ClientProcess& second, std::string_view seen) {
        const std::array clients = {&first, &second};
        const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
            StepTheRoom();
            if (Testing::Said(second, seen)) {
                GiveTheGo(folder, "seen");
            }
            SeedOnceAllStopped(folder, clients, false);
        });
        EXPECT_TRUE(ended) << "the clients did not end in time";
        for (ClientProcess* client : clients) {
            EXPECT_TRUE(client->Passed()) << client->Log();
            EXPECT_TRUE(client->HasReached("counted 2")) << client->Name();
        }
    }

    Testing::BackendFarmRooms& farms = backend.Get<Testing::BackendFarmRooms>();
    const Path folder = device / "clients";
};

TEST_F(PinesTogetherRoad, AVeinThatOneGathersInTheComputedPinesIsSpentForTheOtherAndItsCrystalsAreStored) {
    ClientProcess miner(std::string(Miner), "PinesFarmer.DISABLED_Miner", backend, folder);
    ClientProcess onlooker(std::string(Onlooker), "PinesFarmer.DISABLED_Onlooker", backend, folder);
    ServeTheFarmers(miner, onlooker, "saw");

    const Core::LocationId pines = Core::IdOf<Core::LocationId>("whispering_pines");
    ASSERT_EQ(farms.Entries.size(), 2u) << "the two did not enter through the farm rooms";
    EXPECT_EQ(farms.Entries[0].Seat.RoomId, farms.Entries[1].Seat.RoomId) << "the two farm in two rooms";
    const Testing::FarmRoomMember* member = farms.MemberOf(pines.Value);
    ASSERT_TRUE(member && member->IsFilled()) << "nobody computed the pines' room";

    const std::optional<std::string> gathered = Testing::Said(miner, "gathered");
    ASSERT_TRUE(gathered) << "the miner gathered nothing";
    EXPECT_EQ(Testing::Said(onlooker, "saw"), fmt::format("{0} gathered", *gathered))
        << "the onlooker did not see the miner's vein gathered";
    const std::optional<std::string> crystals = Testing::Said(miner, "crystals");
    ASSERT_TRUE(crystals);
    const int given = std::stoi(*crystals);
    EXPECT_GE(given, 2) << "the vein gave no crystals";
    EXPECT_LE(given, 3) << "the vein gave more crystals than its generator holds";
    const Core::UserId user = UserOf(miner).value();
    EXPECT_EQ(
        std::to_string(CrystalsIn(*backend.Get<Testing::BackendMetaStore>().Get<State::PlayerInventoryState>(user))),
        Testing::Said(miner, "holds"))
        << "the backend does not hold the crystals that the miner's pockets do";
}

TEST_F(PinesTogetherRoad, APlayerWhoFallsInThePinesLiesWhereItFellForTheOther) {
    ClientProcess fallen(std::string(Fallen), "PinesFarmer.DISABLED_Fallen", backend, folder);
    ClientProcess mourner(std::string(Mourner), "PinesFarmer.DISABLED_Mourner", backend, folder);
    ServeTheFarmers(fallen, mourner, "sees the body");
    EXPECT_TRUE(fallen.HasReached("fell"));
    EXPECT_TRUE(mourner.HasReached("saw the fall"));
    EXPECT_EQ(Testing::Said(mourner, "sees the body"), "lie");
}

// Not run by the suite: serves windows started by hand that farm the pines together, in the room that this process
// computes. A player who has chosen a class and a name and closed the window comes back in the camp past the tutorial,
// with the pines open on the map.
TEST_F(PinesTogetherRoad, DISABLED_ServesTheComputedPinesForHandPlay) {
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json",
        [&](Core::UserId user, const std::vector<Core::UserId>&) { Seed(user, {}); },
        [&](const std::vector<Core::UserId>&) { StepTheRoom(); });
}

} // namespace
} // namespace Orvane::App
