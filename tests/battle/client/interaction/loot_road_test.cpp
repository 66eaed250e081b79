#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interaction_steps.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/mines/mine_components.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/loot_popup/unit_loot_indicators.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/items/loot_popup_state.h"
#include "model/locations/location_state_provider.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/ecs/world.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"

// Each test of this file is a CTest entry of its own: it starts the client into the keep.

namespace Orvane::Battle {
namespace {

// The real client in the tutorial's keep, played by keys and the interact key as a player plays it.
struct LootRoad : Testing::TutorialClient {
    // The tutorial's first step covers the keys while an enemy is in reach: the player strikes when it asks.
    static void Walk(Input::Key key, const std::function<bool()>& until, int maxFrames = 900) {
        StrikeWhenTheTutorialAsks();
        Input::Feed::PressKey(key);
        StepUntil(
            [&] {
                StrikeWhenTheTutorialAsks();
                return until();
            },
            maxFrames);
        Input::Feed::ReleaseKey(key);
        StepFrames(5);
    }

    // Up the keep until the player is `before` metres short of the point, then sideways to within `across` of it.
    static void WalkBefore(const Vector3& point, float before, float across) {
        Walk(Input::Key::W, [&] { return PlayerPosition().z > point.z - before; });
        Walk(point.x < PlayerPosition().x ? Input::Key::A : Input::Key::D,
             [&] { return std::abs(PlayerPosition().x - point.x) < across; });
    }

    static Ecs::Entity MineOf(std::string_view name) {
        const Core::MineId id = Core::IdOf<Core::MineId>(name);
        Ecs::Entity found;
        for (const auto [mine, mineId] : Ecs::Query<Ecs::Entity, Core::MineId>(World())) {
            if (mineId == id) {
                found = mine;
            }
        }
        return found;
    }

    static Ecs::Entity Lever() {
        Ecs::Entity lever;
        for (const auto [terminal, id] : Ecs::Query<Ecs::Entity, Core::RoomTerminalId>(World())) {
            lever = terminal;
        }
        return lever;
    }

    // Waits for the object to be offered, and uses it.
    static void Use(std::string_view interaction) {
        const auto target = [] { return Store()->Get<InteractionTargetState>(); };
        StepUntil([&] { return target() && target()->HasTarget; }, 300);
        ASSERT_TRUE(target() && target()->HasTarget) << interaction << " is not offered";
        EXPECT_EQ(target()->InteractionId, Core::IdOf<Core::InteractionId>(interaction));
        StrikeWhenTheTutorialAsks();
        Testing::Player::HitKey(Input::Key::F);
    }

    static int ClassExperience() {
        const Ref<State::PlayerClassProgressState> progress = Store()->Get<State::PlayerClassProgressState>();
        const Core::ClassId current = Store()->Get<State::PlayerClassState>()->CurrentClassId;
        const int* experience = progress ? progress->ClassLevelExperiences.Find(current) : nullptr;
        return experience ? *experience : 0;
    }

    // The texts of the loot indicators that are in flight.
    static std::vector<std::string> Flying() {
        std::vector<std::string> shown;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::LootPopup::UnitLootIndicatorUIComponent>())) {
            if (!found->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const auto texts = found->Owner().GetComponentsInChildren<Canvas::Text>();
            if (texts.size() >= 2) {
                shown.push_back(texts[0]->GetText() + " " + texts[1]->GetText());
            }
        }
        return shown;
    }
};

TEST_F(LootRoad, TheLeverIsThrownAndTheVeinBehindItIsMinedIntoThePocketsWithExperience) {
    StartInTheKeep();
    Ecs::World& world = World();

    // The lever by the keys: its handle is thrown when it is pulled.
    const Ecs::Entity lever = Lever();
    ASSERT_TRUE(world.Exists(lever));
    const Vector3 leverAt = world.Get<Ecs::LocalTransform>(lever).Position;
    WalkBefore(leverAt, 1.6f, 0.6f);
    Handle<Transform> handle;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<StagedInteractionStepsController>())) {
        if (const Handle<SceneObject> grip = found->Owner().FindChild("Lever/Handle")) {
            handle = &grip->GetTransform();
        }
    }
    ASSERT_TRUE(handle) << "the lever has no handle";
    const Quaternion before = handle->LocalRotation();
    Use("pull_lever");
    const Ecs::Entity leverObject = world.Get<InteractableObjectReference>(lever).Value;
    StepUntil([&] { return world.Get<InteractableObjectStage>(leverObject).Stage == InteractionStage::Disabled; }, 600);
    StepSeconds(1);
    EXPECT_GT(std::abs(glm::dot(before, handle->LocalRotation()) - 1), 0.001f) << "the lever's handle did not move";

    // Through the opened gate to the crypt's vein: three strokes of the pick, and its ore goes into the pockets.
    const Ecs::Entity vein = MineOf("iron_vein");
    ASSERT_TRUE(world.Exists(vein));
    const Vector3 veinAt = world.Get<Ecs::LocalTransform>(vein).Position;
    Walk(veinAt.x < PlayerPosition().x ? Input::Key::A : Input::Key::D,
         [&] { return std::abs(PlayerPosition().x - veinAt.x) < 0.4f; });
    WalkBefore(veinAt, 1.4f, 0.5f);
    const int experience = ClassExperience();
    std::vector<std::string> seen;
    Use("mine_ore");
    StepUntil(
        [&] {
            for (const std::string& text : Flying()) {
                seen.push_back(text);
            }
            return !seen.empty();
        },
        900);
    ASSERT_FALSE(seen.empty()) << "nothing mined floated up";
    EXPECT_EQ(seen.front().front(), '+') << seen.front();
    EXPECT_NE(seen.front().find('('), std::string::npos) << seen.front();
    EXPECT_GT(ClassExperience(), experience) << "mining gave the class no experience";
    EXPECT_TRUE(Store()->Get<Model::LootPopupState>()->LootMessageQueue.empty());

    // The vein is spent: it is offered no more and its ore has sunk away.
    const Ecs::Entity veinObject = world.Get<InteractableObjectReference>(vein).Value;
    StepUntil([&] { return world.Get<InteractableObjectStage>(veinObject).Stage == InteractionStage::Disabled; }, 300);
    EXPECT_EQ(world.Get<InteractableObjectStage>(veinObject).Stage, InteractionStage::Disabled);
    StepSeconds(2);
    EXPECT_TRUE(Flying().empty()) << "an indicator is still in flight";
}

} // namespace
} // namespace Orvane::Battle
