#pragma once

#include <cstdint>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/life/life_cycle.h"
#include "battle/declarations.h"
#include "configuration/core/location_constant.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/relay/records/network_object_id.h"
#include "state/declarations.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

// The fixture holds the battle's states by reference and the camera by handle; the screens' tests include the headers
// of the widgets they press, and battle_screens_fixture.cpp those of all it builds.

namespace Orvane::Render {
class Camera;
} // namespace Orvane::Render

namespace Orvane::Battle {
class PlayerConsumableState;
class PlayerHealthState;
class PlayerSkillsState;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Client::LifeCycle {
class RespawnService;
} // namespace Orvane::Client::LifeCycle

namespace Orvane::Client::HUD {

using Battle::LifeCycleType;
using Testing::AddEntries;
using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;
using Testing::Picture;

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Skeleton = Relay::NetworkObjectId::CreateRoomObjectId(20);
const Relay::NetworkObjectId Golem = Relay::NetworkObjectId::CreateRoomObjectId(21);

// The screens of a battle in the tutorial location, fed by the store as the battle's lookups feed it.
struct BattleScreens : Testing::UITest {
    BattleScreens();
    void DefineStates();

    // What the warden of the sample game carries into the keep: the sword in hand, the bow to swap to, and a belt of
    // two slots with potions in the first.
    static Ref<State::PlayerInventoryState> WardensKit();

    // The warden's two skills, and the third that its second class rank opens.
    static Ref<Battle::PlayerSkillsState> WardensSkills();

    // The potions cool down until this second of the battle.
    void CoolConsumablesUntil(double end);
    // The skill of that slot cools down until this second of the battle.
    void CoolSkillUntil(int index, double end);

    Testing::TestTime& Clock() { return *group->Cast<Testing::TestTime>(); }

    struct UnitSketch {
        const char* Name = "";
        int Level = 1;
        float Health = 100;
        float MaxHealth = 100;
        const char* Unit = "";
        bool IsElite = false;
        LifeCycleType Life = LifeCycleType::Alive;
    };

    void SetUnit(const Relay::NetworkObjectId& id, const UnitSketch& sketch);
    void Target(const Relay::NetworkObjectId& id);
    void Die(Core::LocationId where = Configuration::LocationConstant::TutorialCatacombId);

    void DefineServices();
    void ShowScreens();

    // The bubbles that say why a tap does nothing, over the HUD as the client's canvas of popups holds them.
    void ShowTextPopups();

    // The cards of the quests that the player follows, with the list of the team's signals under them.
    void ShowQuestCards();

    // The courtyard of the keep behind the screens, from where the battle camera sees the warden at the gate, with the
    // skeleton that the target panel names in front of them.
    void ShowKeepCourtyard();

    // The player's figure as the battle assembles it, in the warden's iron and with the sword in hand, turned to the
    // foe; the minimap's player follows it.
    void ShowWarden(const Vector3& at, const Vector3& foe);

    Ref<Battle::UnitStates> units;
    Ref<Battle::PlayerHealthState> health;
    Ref<Battle::PlayerConsumableState> consumables;
    Ref<Battle::PlayerSkillsState> skills;
    Ref<LifeCycle::RespawnService> respawn;
    Handle<Render::Camera> camera;
    Handle<Battle::CameraTarget> player;
    Handle<SceneObject> warden;
    std::int64_t revision = 0;
};

} // namespace Orvane::Client::HUD
