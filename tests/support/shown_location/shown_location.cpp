#include "support/shown_location/shown_location.h"

#include "app/modules.h"
#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/presentation/battle_render_package_activator.h"
#include "battle/render/sound/sound_startup.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/party/custom_party_members_state.h"
#include "client/start/content_start_activators.h"
#include "configuration/localization/localization_state.h"
#include "configuration/registry/config_data.h"
#include "configuration/registry/config_serializer.h"
#include "model/flow/load_operations_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/scene/scene_object.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/settings/settings_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::Testing {

ShownLocationTest::ShownLocationTest(std::initializer_list<RegisterFunction> moreFolders)
    : LocationTest(moreFolders, Presentation::Client) {
    // Each folder once: those that the fixtures below have registered already keep their place.
    App::RegisterModules();
    DefineEmptyRegistries(Presentation::Client);
    MountBuiltAssets();
    store->Dispatch(InitializeState::Of<Configuration::LocalizationState>());
    Install([](DependencyTree& tree) {
        Battle::BattleRenderPackageActivator::Install(tree);
        // The music's state, from the sound package of the client's entry scene; its registries are defined above.
        tree.Register<Battle::SoundLookupStateActivator>();
        // The texts, in the player's language, as the client's core package has them.
        tree.Register<Client::LocalizationProviderActivator>();
    });
    // As the sample game has it: units rise out of its burst.
    Configure<Battle::SpawnVisualRegistry>(R"({"1": {"DefaultSpawnEffect": "vfx/spawn_burst"}})");
    // The party, by which the players' logic tells how their figures look to the local player.
    store->Dispatch(InitializeState::Of<Client::Party::CustomPartyMembersState>());
    // What the client's shell has from its start and the battle's screens and controllers read: the frame of the
    // screens, what is on them, the settings, the load, the exit's bars and the skill held. The tutorial and the quests
    // are the shell's own, and stay out.
    Add<UI::UIUpdateController>();
    for (const InitializeState& state :
         {InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
          InitializeState::Of<State::SettingsState>(), InitializeState::Of<Model::LoadOperationsState>(),
          InitializeState::Of<Model::LocationExitBlockState>(), InitializeState::Of<Battle::SkillAimState>()}) {
        store->Dispatch(state);
    }
    // What the widget over a unit reads: the looks (the yard's Walker has no role) and the chat bubble's timing.
    Configure<Battle::RoleVisualRegistry>(R"({"0": {}})");
    ConfigureSingleton<Battle::ChatVisualRegistry>();
    Configure<Battle::ClassVisualRegistry>(R"({"2": {}})");
    ConfigureSingleton<Rules::RankVisualRegistry>(
        R"({"Item": ["icons/glyphs/star"], "Class": ["icons/glyphs/crown"], "Location": ["icons/glyphs/flag"],
        "Colors": ["#a9b0bd"]})");

    // The camera, which in the client comes with its game group.
    const Handle<SceneObject> camera = SceneObject::Create("MainCamera", group->Owner());
    camera->AddComponent<Render::Camera>();
    camera->AddComponent<Render::CameraDirector>();
    camera->AddComponent<Battle::MainCamera>();
}

void ShownLocationTest::PushStick(const Vector2& push) {
    if (push == Vector2{}) {
        if (isStickHeld) {
            Player::Release();
            isStickHeld = false;
        }
        return;
    }
    if (!isStickHeld) {
        const Handle<Battle::VirtualJoystick> stick =
            CurrentBattle->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
        if (!stick) {
            throw std::runtime_error("The battle shows no stick");
        }
        stickCentre = Player::Spot(*stick).Point;
        Player::Press(stickCentre);
        isStickHeld = true;
    }
    // The knob reaches the rim of its base, whose radius is this many pixels.
    constexpr float reach = 120;
    Player::Move(stickCentre + push * reach);
}

} // namespace Orvane::Testing
