/*
 * Plays the tutorial as a player would: it waits for the loading screens, picks a class, confirms
 * the name, walks, strikes and uses what is offered. Everything moves through StepFrame, so the
 * backend and the road record see each frame, and waits are limited in frames and not in real
 * time. The battle is looked up afresh on each call, because it moves between roots while a
 * location loads. World, PlayerUnit and PlayerPosition need a battle that is there, so
 * WaitForTheLocation comes before them.
 */
#include "support/client_start/tutorial_client.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/start/content_start_activators.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"

namespace Orvane::Testing {

void TutorialClient::StepFrame() {
    TestBackend::StepFrame();
    RoadRecord::NoteFrame();
}

void TutorialClient::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        StepFrame();
    }
}

void TutorialClient::StepSeconds(double seconds) {
    // The small allowance absorbs rounding in the summed frame times. With frames of 0.02 seconds,
    // one second is 50 frames, and a sum a hair below 1 would otherwise add a 51st.
    const double end = Clock::PreciseTime() + seconds - 1e-4;
    while (Clock::PreciseTime() < end) {
        StepFrame();
    }
}

void TutorialClient::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is asked once more after the last allowed frame, before giving up. With
    // `maxFrames` at 0 it has to hold at once.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxFrames) {
            throw TimeoutException("Still waiting after {0} frames", maxFrames);
        }
        StepFrame();
    }
}

// The client's battle lives in the location's scene once it is loaded, and under the static group while it loads; the
// roots that survive loads may also hold a backend's own battles, which come after the static group.
Handle<Battle::BattleGroup> TutorialClient::CurrentBattle() {
    // The first battle found wins, so the loaded scenes must be searched before the surviving
    // roots, where a backend's battle may also stand.
    for (const Handle<Scene>& scene : Scenes::Loaded()) {
        for (const Handle<SceneObject>& root : scene->Roots()) {
            if (const Handle<Battle::BattleGroup> battle = root->GetComponentInChildren<Battle::BattleGroup>()) {
                return battle;
            }
        }
    }
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        if (const Handle<Battle::BattleGroup> battle = root->GetComponentInChildren<Battle::BattleGroup>()) {
            return battle;
        }
    }
    return nullptr;
}

bool TutorialClient::InBattle() {
    const Handle<Battle::BattleGroup> battle = CurrentBattle();
    // The battle can exist while it is still loading, so its player entity and the completed load
    // are asked for as well.
    return battle && battle->Cast<Battle::PlayerEntity>() && Find<Model::LoadCompleted>();
}

Ecs::World& TutorialClient::World() {
    return CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
}

Ecs::Entity TutorialClient::PlayerUnit() {
    return CurrentBattle()->Cast<Battle::PlayerEntity>()->Value;
}

Vector3 TutorialClient::PlayerPosition() {
    return World().Get<Ecs::LocalTransform>(PlayerUnit()).Position;
}

void TutorialClient::WaitForTheLoadingScreen() {
    StepUntil(
        [] {
            const Handle<SceneObject> loading =
                Client::StaticUIActivator::CanvasInstance()->FindChild("LoadingScreen/Root");
            // A loading screen that does not exist counts as gone.
            return !loading || !loading->IsActiveInHierarchy();
        },
        6000);
    StepFrames(10);
}

void TutorialClient::WaitForTheLocation() {
    // The battle is awaited first: if the loading screen were not up yet, waiting for it to go
    // would end at once, before the location is there.
    StepUntil(InBattle, 6000);
    WaitForTheLoadingScreen();
}

// Goes on past a root of the right name that lacks the path, and throws only when no root has it.
SceneObject& TutorialClient::InClassSelection(std::string_view path) {
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        if (root->Name() == "ClassSelectionLogic") {
            if (const Handle<SceneObject> found = root->FindChild("ClassSelection/" + std::string(path))) {
                return *found;
            }
        }
    }
    throw InvalidOperationException("No {0} in the class selection", path);
}

// The two messages tell a missing owner from a path that is not found below it.
SceneObject& TutorialClient::Below(SceneObject* owner, std::string_view rootName, std::string_view path) {
    if (owner == nullptr) {
        throw InvalidOperationException("No {0} is in the scene", rootName);
    }
    const Handle<SceneObject> found = owner->FindChild(std::string(path));
    if (!found) {
        throw InvalidOperationException("No {0} in {1}", path, rootName);
    }
    return *found;
}

void TutorialClient::ChooseTheClass(std::string_view preview) {
    Player::Tap(InClassSelection("Previews/Areas/" + std::string(preview)));
    StepFrames(30);
    // By the button rather than its text, so that it reads the same in every language.
    Player::Tap(InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Continue"));
    StepFrames(3);
}

// Types nothing, so the name stays as the window has it.
void TutorialClient::ConfirmTheName() {
    const Handle<SceneObject>& canvas = Client::StaticUIActivator::CanvasInstance();
    const Handle<SceneObject> confirm = canvas ? canvas->FindChild("NameChange/View/Panel/Buttons/Confirm") : nullptr;
    if (!confirm) {
        throw InvalidOperationException("The name window has no confirm button");
    }
    Player::Tap(confirm);
    WaitForTheLocation();
}

void TutorialClient::EnterTheTutorial(std::string_view preview) {
    WaitForTheLoadingScreen();
    ChooseTheClass(preview);
    ConfirmTheName();
}

// Returns at once while the instruction is not on show, which makes it cheap to repeat in every
// step of a walk.
void TutorialClient::StrikeWhenTheTutorialAsks() {
    if (!Player::FindText(FirstStepInstruction)) {
        return;
    }
    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    if (!attack) {
        // Marks the test as failed without throwing, so the caller carries on.
        ADD_FAILURE() << "the tutorial asks to strike, and there is no attack button";
        return;
    }
    // The step's frame comes over the button a few frames after its words show, and goes before they do.
    const auto canStrike = [&] { return Player::CanReach(attack->Owner()); };
    // Ends when the button can be reached or the words have gone, and throws if neither happens
    // within 60 frames. The check after it tells the two apart, as there is nothing left to strike
    // in the second case.
    StepUntil([&] { return canStrike() || !Player::FindText(FirstStepInstruction); }, 60);
    if (!canStrike()) {
        return;
    }
    Player::Tap(*attack);
    StepFrames(2);
}

// Holds the key down until the condition is true. Frames that a strike steps inside the condition
// do not count towards `maxFrames`, and the key stays pressed through them.
void TutorialClient::Walk(Input::Key key, const std::function<bool()>& until, int maxFrames) {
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

// Goes forward first and sideways second. With point.z at 20 and `before` at 3 the first walk ends
// past 17; a player already beyond that takes no step back.
void TutorialClient::WalkBefore(const Vector3& point, float before, float across) {
    Walk(Input::Key::W, [&] { return PlayerPosition().z > point.z - before; });
    // The side is chosen once, from where the first walk ended. The target band is twice `across`
    // wide, so `across` must not be so small that one frame's step can jump over it.
    Walk(point.x < PlayerPosition().x ? Input::Key::A : Input::Key::D,
         [&] { return std::abs(PlayerPosition().x - point.x) < across; });
}

// With several terminals in the world the last one of the query is returned, and with none a
// default entity.
Ecs::Entity TutorialClient::KeepLever() {
    Ecs::Entity lever;
    for (const auto [terminal, id] : Ecs::Query<Ecs::Entity, Core::RoomTerminalId>(World())) {
        lever = terminal;
    }
    return lever;
}

void TutorialClient::UseWhenOffered(std::string_view interaction) {
    // Fetches the state anew each time, because it may not be in the store yet when the wait
    // begins.
    const auto target = [] { return Store()->Get<Battle::InteractionTargetState>(); };
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    ASSERT_TRUE(target() && target()->HasTarget) << interaction << " is not offered";
    // An interaction other than the expected one is recorded as a failure, but the key is still
    // pressed.
    EXPECT_EQ(target()->InteractionId, Core::IdOf<Core::InteractionId>(interaction));
    // Any strike the tutorial is asking for is dealt with before the key is hit.
    StrikeWhenTheTutorialAsks();
    Player::HitKey(Input::Key::F);
}

void TutorialClient::StartInTheKeep(const std::function<void()>& started) {
    Start();
    // Runs after the entry scene has been asked for and before this method steps its first frame,
    // so a test can still prepare state here. An empty function is skipped.
    if (started) {
        started();
    }
    StepUntilFirstScene();
    EnterTheTutorial();
    StepSeconds(1);
}

} // namespace Orvane::Testing
