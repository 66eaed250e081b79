/*
 * Builds the setting that location tests share: the systems and rules of locations, a current
 * location with its data, and helpers that load logic and bring in a player. A test first sets its
 * registries, then calls LoadLogic, which instantiates the group in the battle of one world and
 * lets spawning begin there. FinishLoading and the entering of players come after that.
 */
#include "battle/locations/location_world_test_fixture.h"

#include "battle/client/locations/systems/module.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/spawning/spawn_allowed.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/modifiers/systems/module.h"
#include "battle/locations/progress/systems/module.h"
#include "battle/locations/rooms/systems/module.h"
#include "battle/locations/scene/location_exit.h"
#include "battle/locations/setup/module.h"
#include "configuration/values/progressive.h"
#include "model/locations/current_location_id.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/navigation/module.h"
#include "platform/render/module.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "support/location_rules/location_rules.h"

namespace Orvane::Testing {

using namespace Battle;

LocationWorldTest::LocationWorldTest()
    : WorldContentTest({&Navigation::RegisterNavigationTypes, &Render::RegisterRenderTypes, &RegisterLocationSetupTypes,
                        &RegisterRoomTypes, &RegisterLocationProgressTypes, &RegisterLocationModifierTypes,
                        &RegisterClientLocationTypes}) {
    Configuration::RegisterProgressionCodecs();
    // Both registries start without entries of the test's own; a test that needs some calls
    // Configure again before it loads the logic.
    Configure<Rules::LocationRegistry>();
    Configure<Rules::UnitSpawnerGroupRegistry>();
    DefineLocationRuleInputs(*group);
    Install(&Rules::LocationModifierActivator::Install);
    DefineNew<Model::CurrentLocationId>(Location);
    // The reference is kept so that a derived fixture can still change the data, such as the tier,
    // before the logic is loaded.
    locationData = DefineNew<Model::CurrentLocationData>(Location, 0, 0, DateTime());
}

Handle<SceneObject> LocationWorldTest::LoadLogic(Ecs::World& world, std::string_view markup) {
    // A RoomAuthoring is put in ahead of the given markup, so tests pass only what they add to it.
    Catalog::Get().AddFile("cave/logic.blueprint",
                           fmt::format("<LocationGroup><RoomAuthoring/>{}</LocationGroup>", markup));
    BattleGroup& battle = world.Singleton<BattleGroup>();
    const Handle<SceneObject> logic = Instantiate(*Content::Load<SceneObject>("cave/logic"), battle);
    // SpawnAllowed comes last, when the group's objects already stand in the battle, so no
    // spawning is let through before they exist.
    battle.Define(MakeRef<SpawnAllowed>());
    return logic;
}

Ecs::Entity LocationWorldTest::EnterAsLocalPlayer(Ecs::World& world, std::uint16_t rank) {
    return Enter(world, [&](Ecs::Entity player) {
        world.Add<PlayerControlTarget>(player);
        world.Add<UserIdComponent>(player);
        world.Add(player, LocationAutoBalance{.LocationRank = rank});
        // The tag is added and at once disabled: the player has the component but starts outside
        // the exit zone.
        world.Add<IsInLocationExitZoneTag>(player);
        world.SetEnabled<IsInLocationExitZoneTag>(player, false);
    });
}

void LocationWorldTest::Teleport(Ecs::World& world, Ecs::Entity unit, const Vector3& position) {
    // The move goes through the navigation agent and not through the transform alone, and the
    // steps after it let the systems take up the new place before the test reads anything.
    NavMeshAgentExtensions::SetPosition(world, world.Get<NavMeshAgentReference>(unit), position, {});
    Step(3);
}

} // namespace Orvane::Testing
