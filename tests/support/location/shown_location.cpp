/*
 * Sets up a battle that is drawn as well as simulated, and reports components that were left
 * without their dependencies. The constructor builds on the finished LocationTest and adds the
 * presentation's types, assets, package, party state and camera, after which a test enters the
 * location as usual. The two WaitingComponents functions share one recursive walk over scene
 * objects; they change nothing, so a test can call them at any moment.
 */
#include "support/location/shown_location.h"

#include <fmt/format.h>

#include "battle/locations/scene/location_loading.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "battle/render/presentation/battle_render_package_activator.h"
#include "battle/render/presentation/systems/module.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "client/party/custom_party_members_state.h"
#include "client/party/module.h"
#include "client/settings/module.h"
#include "core/container/data_injector.h"
#include "core/container/object_component.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/audio/module.h"
#include "platform/canvas/module.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/module.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "support/built_assets/built_assets.h"
#include "ui/module.h"

namespace Orvane::Testing {

namespace {

// Adds its findings for the object first, then those of its children. An inactive object ends the
// walk for its whole branch, because nothing below it is active in the hierarchy either.
void CollectWaiting(const SceneObject& object, std::vector<std::string>& waiting) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (const Ref<Component>& component : object.Components()) {
        // Plain components have nothing injected, so the cast gives null and they are passed over,
        // as are those already initialised.
        const auto* injected = dynamic_cast<const ObjectComponent*>(component.Get());
        if (!injected || injected->Inited()) {
            continue;
        }
        std::string lacks;
        for (const FieldSetter& field : DataInjectorRegistry::GetInjector(*injected).GetInjectedTypes()) {
            // Only needed fields that are still null count; a missing optional one does not hold a
            // component back.
            if (field.Behavior == BehaviorType::Need && !field.Get(*injected).Get()) {
                lacks += (lacks.empty() ? "" : ", ") + field.DataType.Name();
            }
        }
        // If each needed field is filled and the component is still not initialised, the text says
        // that it lacks a group. With A and B missing it reads "lacks A, B".
        waiting.push_back(fmt::format("{0} on {1} (lacks {2})", ClassOf(*injected).Name(), object.Name(),
                                      lacks.empty() ? "a group" : lacks));
    }
    for (const Handle<SceneObject>& child : object.ChildrenSnapshot()) {
        CollectWaiting(*child, waiting);
    }
}

} // namespace

std::vector<std::string> WaitingComponents() {
    std::vector<std::string> waiting;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        CollectWaiting(*root, waiting);
    }
    return waiting;
}

std::vector<std::string> WaitingComponents(const SceneObject& root) {
    std::vector<std::string> waiting;
    CollectWaiting(root, waiting);
    return waiting;
}

// The base runs with its default, Presentation::None, so Stick exists here too and tests move the
// player with it.
ShownLocationTest::ShownLocationTest(std::initializer_list<RegisterFunction> moreFolders) : LocationTest(moreFolders) {
    // The types have to be registered before the package is installed and the camera's components
    // are created below.
    for (const RegisterFunction folder :
         {&Render::RegisterRenderTypes, &Canvas::RegisterCanvasTypes, &Animation::RegisterAnimationTypes,
          &Animation::RegisterParticleTypes, &Audio::RegisterAudioTypes, &UI::RegisterUITypes,
          &Battle::RegisterVFXTypes, &Battle::RegisterUnitVisualTypes, &Battle::RegisterBattlePresentationTypes,
          &Battle::RegisterHudTypes, &Client::Party::RegisterPartyTypes,
          // The player's own sounds stand among the battle's interface sounds.
          &Client::Settings::RegisterSettingsTypes}) {
        TypeRegistry::AddModule(fmt::format("orvane.battle.render.{}", TypeRegistry::Modules().size()), folder);
    }
    MountBuiltAssets();
    group->Undefine(group->Cast<Battle::BattleGroupReference>());
    DefineNew<Battle::BattleGroupReference>("battle/client_battle_group");
    Install(&Battle::BattleRenderPackageActivator::Install);
    // As the sample game has it: units rise out of its burst.
    Configure<Battle::SpawnVisualRegistry>(R"({"1": {"DefaultSpawnEffect": "vfx/spawn_burst"}})");
    // The party, by which the players' logic tells how their figures look to the local player.
    store->Dispatch(InitializeState::Of<Client::Party::CustomPartyMembersState>());

    // The camera, which in the client comes with its game group.
    const Handle<SceneObject> camera = SceneObject::Create("MainCamera", group->Owner());
    // MainCamera is added last, so the Camera and the CameraDirector are already on the object by
    // then.
    camera->AddComponent<Render::Camera>();
    camera->AddComponent<Render::CameraDirector>();
    camera->AddComponent<Battle::MainCamera>();
}

} // namespace Orvane::Testing
