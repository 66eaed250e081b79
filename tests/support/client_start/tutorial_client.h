#pragma once

#include <functional>
#include <string_view>

#include "battle/core/world/battle_group.h"
#include "platform/ecs/world.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {

// The real client on the sample game, walked from its entry scene into the tutorial location by touches alone.
class TutorialClient : public ClientStartTest {
public:
    // Between frames, the backends of the process answer what the client asked them, when there are any.
    static void StepFrame();
    static void StepFrames(int count);
    // Throws once the condition still does not hold after so many frames.
    static void StepUntil(const std::function<bool()>& condition, int maxFrames);

    // The battle of the location the client is in; empty outside one.
    static Handle<Battle::BattleGroup> CurrentBattle();
    // In a battle whose location has loaded and whose player stands.
    static bool InBattle();
    static Ecs::World& World();
    static Ecs::Entity PlayerUnit();

    static void WaitForTheLoadingScreen();
    // The object at this path below the class selection's own object; throws when there is none.
    static SceneObject& InClassSelection(std::string_view path);
    // From the class selection into the tutorial, as a new player of the class of this figure.
    static void EnterTheTutorial(std::string_view preview = "Preview1");
};

} // namespace Orvane::Testing
