#pragma once

#include <functional>
#include <string_view>

#include "battle/core/world/battle_group.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/world.h"
#include "platform/input/key.h"
#include "platform/scene/scene.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {

// The real client on the sample game, walked from its entry scene into the tutorial location by touches alone.
class TutorialClient : public ClientStartTest {
public:
    // Between frames, the backends of the process answer what the client asked them, when there are any.
    static void StepFrame();
    static void StepFrames(int count);
    // Frames until this much time has passed on the driven clock.
    static void StepSeconds(double seconds);
    // Throws once the condition still does not hold after so many frames.
    static void StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // The battle of the location the client is in; empty outside one.
    static Handle<Battle::BattleGroup> CurrentBattle();
    // In a battle whose location has loaded and whose player stands.
    static bool InBattle();
    static Ecs::World& World();
    static Ecs::Entity PlayerUnit();
    static Vector3 PlayerPosition();

    static void WaitForTheLoadingScreen();
    // Until a location has loaded with the player in it, and its loading screen has gone.
    static void WaitForTheLocation();
    // The object at this path below the class selection's own object; throws when there is none.
    static SceneObject& InClassSelection(std::string_view path);
    // The object at this path below the object of the first root of this type in the scenes, such as a screen's root
    // component; throws when there is none.
    template <class Root>
    static SceneObject& In(std::string_view path) {
        const Handle<Root> root = Scenes::FindComponent<Root>(true);
        return Below(root ? &root->Owner() : nullptr, TypeId<Root>().Name(), path);
    }
    // On the class selection once it has loaded: takes the class of this figure, and goes on to the name it offers.
    static void ChooseTheClass(std::string_view preview);
    // Takes the offered name, and waits for the tutorial location.
    static void ConfirmTheName();
    // From the class selection into the tutorial, as a new player of the class of this figure.
    static void EnterTheTutorial(std::string_view preview = "Preview1");
    // What the first quest's step says over the keep while an enemy is in reach.
    static constexpr std::string_view FirstStepInstruction =
        "Tap here to strike. The dead walk the keep: clear them out!";
    // While the first step shows, the player does what it asks, for the step covers every other control and its keys:
    // a tap on the attack button.
    static void StrikeWhenTheTutorialAsks();
    // Holds the key until the condition holds, striking whenever the tutorial asks, then lets the figure come to rest.
    static void Walk(Input::Key key, const std::function<bool()>& until, int maxFrames = 900);
    // Up the keep until the player is `before` metres short of the point, then sideways to within `across` of it.
    static void WalkBefore(const Vector3& point, float before, float across);
    // The keep's one terminal: the lever by the keys.
    static Ecs::Entity KeepLever();
    // Waits for the object in reach to be offered for this interaction, and uses it with the interact key.
    static void UseWhenOffered(std::string_view interaction);
    // Starts the client and takes it into the tutorial's keep as a new player of the first class, until a second after
    // the loading screen has gone. `started` runs once the client's static group is there, before its first scene.
    void StartInTheKeep(const std::function<void()>& started = {});

private:
    static SceneObject& Below(SceneObject* owner, std::string_view rootName, std::string_view path);
};

} // namespace Orvane::Testing
