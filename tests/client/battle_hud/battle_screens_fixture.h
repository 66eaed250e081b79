#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/battle_hud/hud_root.h"
#include "client/minimap/minimap_icons_ui.h"
#include "configuration/core/location_constant.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "state/classes/player_class_state.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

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

    // The courtyard of the keep behind the screens, from where the battle camera sees the warden at the gate, with the
    // skeleton that the target panel names in front of them.
    void ShowKeepCourtyard();

    // The player's figure as the battle assembles it, in the warden's iron and with the sword in hand, turned to the
    // foe; the minimap's player follows it.
    void ShowWarden(const Vector3& at, const Vector3& foe);

    Ref<Battle::UnitStates> units;
    Ref<Battle::PlayerHealthState> health;
    Ref<Battle::PlayerConsumableState> consumables;
    Ref<LifeCycle::RespawnService> respawn;
    Handle<Render::Camera> camera;
    Handle<Battle::CameraTarget> player;
    Handle<SceneObject> warden;
    std::int64_t revision = 0;
};

} // namespace Orvane::Client::HUD
