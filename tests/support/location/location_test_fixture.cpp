/*
 * Builds a playable battle for tests from the game's own loader, systems and blueprints, with a
 * few hand-written configuration entries. The constructor registers the type folders and then
 * fills one container group in a fixed order: registries, the player's class and states, services,
 * and last the installed packages. Enter loads the Yard out of that group and keeps the result in
 * CurrentBattle; the accessors and the helpers that touch entities read it, so they need an Enter
 * first. Input takes two ways into the battle: attack and equipment go as events to the store,
 * skills and interaction as singletons into the world.
 */
#include "support/location/location_test_fixture.h"

#include <cstdint>
#include <vector>

#include "battle/client/bootstrap/battle_client_package_activator.h"
#include "battle/client/bootstrap/client_location_loader.h"
#include "battle/client/bootstrap/modules.h"
#include "battle/client/locations/systems/module.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/ai/systems/module.h"
#include "battle/core/allies/systems/module.h"
#include "battle/core/arenas/systems/module.h"
#include "battle/core/effects/systems/module.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/health_change.h"
#include "battle/core/match/systems/module.h"
#include "battle/core/maze/systems/module.h"
#include "battle/core/mines/systems/module.h"
#include "battle/core/replication/controllers/module.h"
#include "battle/core/spawning/systems/module.h"
#include "battle/core/teams/systems/module.h"
#include "battle/core/traps/systems/module.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/controllers/module.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "battle/locations/modifiers/systems/module.h"
#include "battle/locations/progress/systems/module.h"
#include "battle/locations/rooms/systems/module.h"
#include "battle/locations/scene/location_loading.h"
#include "battle/locations/setup/module.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/sound/systems/module.h"
#include "client/final_chest/module.h"
#include "client/item_widgets/module.h"
#include "client/location_entry/module.h"
#include "client/location_state/module.h"
#include "client/loot_effects/module.h"
#include "client/minimap/module.h"
#include "client/tutorial/ground_tooltips/module.h"
#include "client/tutorial/location_tutorials/module.h"
#include "client/tutorial/situational/module.h"
#include "configuration/core/item_registry.h"
#include "configuration/core/module.h"
#include "configuration/localization/localization_loader.h"
#include "configuration/registry/config_registry.h"
#include "configuration/registry/config_serializer.h"
#include "configuration/registry/registration.h"
#include "configuration/values/progressive.h"
#include "core/container/dependency_tree.h"
#include "core/container/module.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/player_input_state.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/scene_loading.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "model/user/user_storage.h"
#include "platform/audio/module.h"
#include "platform/base/collections/list.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/navigation/module.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/interrupt_source_flags.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/module.h"
#include "rules/items/armor_set_registry.h"
#include "rules/items/item_config_module.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/locations/modifiers/room_modifiers.h"
#include "rules/locations/module.h"
#include "rules/maze/module.h"
#include "rules/stats/module.h"
#include "rules/units/module.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/time/time_provider.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/containers/container_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_presentation_state.h"
#include "state/player/player_state.h"
#include "support/configuration/memory_loader.h"

namespace Orvane::Testing {

using namespace Battle;

namespace {

// One object answers for both interfaces: the modifier list is empty whatever the attributes are,
// and the rooms come back as they were given.
struct NoLocationModifiers final : Rules::ILocationModifierProvider, Rules::ILocationModifierRoomService {
    Rules::LocationModifierList GetModifiers(const Rules::LocationModifierAttributes&) override { return {}; }

    // The rooms are taken by value, so returning the parameter moves the list out instead of
    // copying it again.
    std::vector<Rules::RoomConfig> ModifyRoomConfig(std::vector<Rules::RoomConfig> rooms,
                                                    const Rules::LocationModifierAttributes&) override {
        return rooms;
    }
};

// The fold over the comma operator dispatches one InitializeState for each type, from left to
// right: CreateStates<A, B>(store) dispatches A, then B. An empty list of types dispatches
// nothing.
template <class... States>
void CreateStates(IStore& store) {
    (store.Dispatch(InitializeState::Of<States>()), ...);
}

} // namespace

// The base class registers the fixed list of folders before the body runs; moreFolders follow in
// the body. YardEntry is a plain member with one spawner of default values, and nothing reads it
// before Enter, so a derived test can still change it in its own constructor or in the test body.
LocationTest::LocationTest(std::initializer_list<RegisterFunction> moreFolders, Presentation presentation)
    : CombatTest({&RegisterContainerTypes, &Navigation::RegisterNavigationTypes,
                  &Configuration::RegisterCoreConfigurationTypes, &Rules::RegisterStatRuleTypes,
                  &Rules::RegisterItemConfigTypes, &Rules::RegisterUnitRuleTypes, &Rules::RegisterLocationRuleTypes,
                  &Rules::RegisterMazeRuleTypes, &Rules::RegisterClientCoreTypes, &RegisterWorldControllerTypes,
                  &RegisterRelayControllerTypes, &RegisterUnitTypes, &RegisterEffectTypes, &RegisterAITypes,
                  &RegisterSpawningTypes, &RegisterMatchTypes, &RegisterTeamTypes, &RegisterTrapTypes,
                  &RegisterMineTypes, &RegisterRoomTypes, &RegisterLocationSetupTypes, &RegisterLocationProgressTypes,
                  &RegisterLocationModifierTypes, &RegisterClientLocationTypes, &Client::RegisterLocationEntryTypes,
                  // The minimap's references stand on the units' visuals, and with the container id on boxes; so
                  // do the targets of the tutorial's ground hints, and the mark of its first fight. The tutorial's
                  // triggers and the camp's tutorials stand in the logic of some locations.
                  &Client::Minimap::RegisterMinimapTypes, &Client::Tutorial::RegisterGroundTooltipTypes,
                  &Client::Tutorial::RegisterLocationTutorialTypes, &Client::Tutorial::RegisterSituationalTutorialTypes,
                  &Client::LocationState::RegisterLocationStateTypes,
                  // The glows of loot objects, and the price that a terminal or a vault shows over it where the
                  // battle is drawn.
                  &Client::LootEffects::RegisterLootEffectTypes, &Client::ItemWidgets::RegisterItemWidgetTypes,
                  // The plate over a final chest.
                  &Client::FinalChest::RegisterFinalChestTypes, &Services::RegisterAstralTideTypes, &RegisterAllyTypes,
                  &RegisterArenaTypes, &RegisterMazeBattleTypes, &RegisterBattleObjectTypes, &Audio::RegisterAudioTypes,
                  &RegisterSoundTypes}),
      YardEntry{.Name = "Yard",
                .SceneReference = "locations/yard",
                .LogicReference = "locations/yard_logic",
                .LocationKind = Core::LocationKindId(1),
                .PlayerSpawners = {{}}} {
    // With the client's presentation Stick stays null and the group gets no TestStick, because the
    // client's own stick then supplies the move intent. Such a test must not write to Stick.
    if (presentation == Presentation::None) {
        Stick = DefineNew<TestStick>();
    }
    Configuration::RegisterProgressionCodecs();
    RegisterPlayerControlModules();
    // The number of modules known so far goes into the name, so folders added one after another
    // get different names. This loop has to run before DefineRegistries, which searches the
    // registered types.
    for (const RegisterFunction folder : moreFolders) {
        TypeRegistry::AddModule(fmt::format("orvane.battle.{}", TypeRegistry::Modules().size()), folder);
    }
    Catalog::Get().Mount("content/assets");
    Catalog::Get().Mount("tests/support/location/content");
    // The order of these three calls matters. ConfigurePlayer reads the Sword out of the weapon
    // registry and adds to others, so the registries come first; DefineServices installs the
    // packages and builds the loader, so it comes last.
    DefineRegistries(presentation);
    ConfigurePlayer();
    DefineServices(presentation);
}

// Those of the packages that the fixture's own activators load are left to them: a registry defined twice is no
// registry to those who need one.
void LocationTest::DefineEmptyRegistries(Presentation presentation) {
    // Only the list differs between the presentations: a registry declared for battle.render is
    // defined empty under None and left out under Client, while one of battle.client is left out
    // under both.
    std::vector<std::string_view> loadedPackages = {"battle.client"};
    if (presentation == Presentation::Client) {
        loadedPackages.push_back("battle.render");
    }
    for (const Type registry : TypeRegistry::Implementations(TypeId<Configuration::IConfigRegistry>())) {
        // This is null for a registry that carries no declaration. Such a registry matches no
        // loaded package and is therefore defined here like the rest.
        const auto* declaration = registry.Attached<Configuration::RegistryDeclaration>();
        // The first check keeps a registry that the group already holds, together with its
        // entries, so a derived test that registers more types can call this method again and add
        // just what is new.
        if (!group->Cast(registry) && !(declaration && Contains(loadedPackages, declaration->Package))) {
            group->Define(registry.Create());
        }
    }
}

void LocationTest::DefineRegistries(Presentation presentation) {
    // The empty registries come first, so that the Configure calls from here on find the rest of
    // the rules in place.
    DefineEmptyRegistries(presentation);
    // One entry serves all the interactions below. A player 3 m away can target the object (3 is
    // within 4) but cannot use it yet (3 is beyond 1.5). Moving or starting another action while
    // it prepares interrupts it.
    const Rules::InteractionConfigEntry use{.TargetingDistance = 4,
                                            .InteractionDistance = 1.5f,
                                            .InterruptSources = Rules::InterruptSourceFlags::Move |
                                                                Rules::InterruptSourceFlags::NewAction,
                                            .ActionTimeParameters = {.PrepareTime = 0.3f, .CastTime = 0.1f}};
    // Use belongs to the tests; the other ids are those that the battle's own code asks for by
    // name, and they need an entry here because the registry starts without them.
    for (const Core::InteractionId id :
         {Use, Core::IdOf<Core::InteractionId>("search_body"), InteractionUtils::ExitLocationId,
          InteractionUtils::ChangeClassId, InteractionUtils::EnablePVPId, InteractionUtils::DisablePVPId}) {
        Configure<Rules::InteractionConfigRegistry>().Add(id, use);
    }
}

// Gives the player a class, a skill, a weapon and the states that describe them. The JSON keys
// have to match the constants of the header: "2" is Walker and "1" is Blast. A change on one side
// alone leaves the player's class or skill without its configuration.
void LocationTest::ConfigurePlayer() {
    Configure<Rules::ClassConfigRegistry>(
        R"({"2": {"BattleParameters": {"Health": 1000, "AttackSpeed": 1, "MoveSpeed": 5,
        "RotationSpeed": 720, "AttackDamageMultiplier": 1, "DamageResist": 1, "FrontResist": 1,
        "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1}}})");
    Configure<Rules::SkillRegistry>(R"({"1": {"IsAimable": true, "AoeType": "Circle", "TargetType": "TargetPosition",
        "UsableWithWeapon": 7, "SkillParameters": {"Cooldown": 2, "MinOffset": 1, "MaxOffset": 4, "PrepareTime": 0.4,
        "CastTime": 0.1}}})");
    auto& weapons = Configure<Rules::WeaponRegistry>();
    // Bare hands fight with the Sword's values. The explicit WeaponEntry makes a copy before Add
    // changes the registry that the values come from. The Sword has to be registered by now.
    weapons.Add(Rules::WeaponIdUtils::EmptyHandsWeaponId, Rules::WeaponEntry(weapons.Get(Sword)));
    Configure<Rules::ArmorSetRegistry>().Add(Rules::ArmorSetUtility::NakedSetId, {});
    Configure<Configuration::ItemRegistry>(R"({"1": {"Type": "Weapon"}})");

    // This state is filled before it is dispatched, unlike the ones below, because the class and
    // its selected skill have to be set from the start.
    const auto classes = MakeRef<State::PlayerClassState>();
    classes->CurrentClassId = Walker;
    classes->ClassToSelectedSkills[Walker] = {Blast};
    store->Dispatch(InitializeState(classes));
    CreateStates<State::PlayerState, State::PlayerInventoryState, State::PlayerClassStatsState,
                 State::PlayerPresentationState, State::CustomizationState, State::PlayerLocationState,
                 Model::PlayerInGameState, Model::LocationProgressState>(*store);
    // Wear dispatches an event about the preset, so it has to wait until the inventory state has
    // been created above.
    Wear(State::PresetSlot::Weapon, Sword.Value);
}

void LocationTest::DefineServices(Presentation presentation) {
    group->Define(Add<Services::TimeProvider>());
    DefineNew<Model::UserIdProvider>(Core::UserId());
    // What the yard remembers stays in the client, as in a location that is not played alone.
    const auto runtime = MakeRef<Model::RuntimeLocationState>();
    // The provider gets a pointer to the Location inside runtime, with runtime itself as the
    // second argument, since the local variable ends with this method while the provider stays in
    // the group.
    DefineNew<Model::LocationStateProvider>()->State =
        Ref<const State::LocationState>(&runtime->Location, runtime.Get());
    DefineNew<Model::CurrentLocationData>(Yard, 1, 1, DateTime());
    DefineNew<NoLocationModifiers>();
    Build<Rules::LocationModifierOpponentLevelAppendixProvider>();
    // The ticket names the location as YardEntry does; keep the two names equal when one of them
    // changes.
    group->Define(Model::BattleTicket{.IsLocalSolo = true, .LocationName = "Yard"});

    DefineNew<GameGroupReference>("battle/game_group");
    // The loader reads them once, when it is built below.
    DefineNew<BattleGroupReference>(presentation == Presentation::Client ? "battle/client_battle_group"
                                                                         : "battle/battle_group");
    DefineNew<Model::CurrentSceneInstance>();
    DefineNew<Model::StubDownloadController>();
    DefineNew<MemoryLoader>();
    DefineNew<Configuration::ConfigSerializer>(Configuration::ConfigurationSerializerOptions::CreateOptions());
    // What the installed types need from the group has to be defined above this call.
    // ClientLocationLoader is registered here so that Enter can find it as ILocationLoader.
    Install([](DependencyTree& tree) {
        BattleClientPackageActivator::Install(tree);
        tree.Register<EcsWorldInitializer>();
        tree.Register<ClientLocationLoader>();
    });
}

void LocationTest::Enter() {
    auto& locations = Configure<Rules::LocationRegistry>();
    // The entry is added once. A later Enter leaves the registered one alone, while the loader is
    // handed YardEntry as it then is, so change YardEntry before the first Enter to keep both the
    // same.
    if (!locations.TryGet(Yard)) {
        locations.Add(Yard, YardEntry);
    }
    CurrentBattle = Await(group->Cast<ILocationLoader>()->LoadLocationAsync(Yard, YardEntry));
    // The load can finish before the player's unit exists, so this steps the battle until the
    // group offers a PlayerEntity. PlayerUnit relies on that.
    StepUntil([this] { return static_cast<bool>(CurrentBattle->Cast<PlayerEntity>()); });
    // A little more time lets the newly spawned player settle before the test acts.
    StepFor(0.3);
}

// Sends the request and returns without a step, and CurrentBattle keeps its value. A test that
// looks at the outcome has to step on by itself.
void LocationTest::Leave() {
    group->Send(Model::ExitBattle{});
}

// The result of the cast is used unchecked, here and in PlayerUnit, so both need a loaded battle.
Ecs::World& LocationTest::World() const {
    return CurrentBattle->Cast<EcsWorld>()->Value();
}

Entity LocationTest::PlayerUnit() const {
    return CurrentBattle->Cast<PlayerEntity>()->Value;
}

// The battle group sits on an object below the logic, hence the step from its owner up to the
// parent.
SceneObject& LocationTest::Logic() const {
    return *CurrentBattle->Owner().Parent();
}

Vector3 LocationTest::PositionOf(Entity entity) const {
    return World().Get<LocalTransform>(entity).Position;
}

// Finds the new unit by comparing the units before and after the request, since sending it returns
// no entity. With the player and A there before, and the player, A and B after, B is left and
// returned. If several units appear in that time, the first one in the query's order is returned.
Entity LocationTest::SpawnEnemy(const Vector3& position, Core::UnitId unitId) const {
    const Query<With<UnitTag>> units(World());
    const std::vector<Entity> earlier = units.Entities();
    group->Send(Model::SpawnUnitRequest{.UnitId = unitId, .Position = position});
    // This is a fixed wait, not a wait for the unit: the spawn has to be done within these 0.3 s,
    // or nothing is left to return.
    StepFor(0.3);
    std::vector<Entity> spawned = units.Entities();
    std::erase_if(spawned, [&](Entity unit) { return Contains(earlier, unit); });
    return FirstOf(spawned);
}

// Asks for damage through the unit's own buffer of health changes, so the death runs through the
// battle's systems. Delta is positive, as the type says that it is damage; 1,000,000 is a thousand
// times the Walker's health of 1000. The steps give the systems time to handle it.
void LocationTest::Kill(Entity unit) const {
    World().Write<HealthChangeRequestElement>(unit).Add({.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage});
    Step(5);
}

// Dispatches just the preset's side of a move: the item appears in the slot, and no other
// container gives it up.
void LocationTest::Wear(State::PresetSlot slot, int itemId) const {
    const State::ItemMovedEvent move{.SlotId = static_cast<std::uint16_t>(slot),
                                     .Item = {.Id = Core::ItemId(itemId), .Count = 1, .Durability = 1}};
    store->Dispatch(State::PlayerPresetStateChangedEvent{.ContainerEvent = move});
}

// Reports a change of the button, so a test that passes true has to pass false later to let go.
void LocationTest::HoldAttack(bool isPressed) const {
    store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = isPressed});
}

// No step runs between the two events, so the battle meets press and release together at its next
// step.
void LocationTest::TapAttack() const {
    HoldAttack(true);
    HoldAttack(false);
}

// The flag tells a cast without an aim from one aimed at (0, 0), since both carry a zero vector.
// The cast takes effect only when the test steps on.
void LocationTest::CastSkill(Core::SkillId skill, const std::optional<Vector2>& aim) const {
    Give(PlayerSkillCastInput{true, skill, aim.has_value(), aim.value_or(Vector2())});
}

// Like CastSkill, this writes the input into the world and takes no step.
void LocationTest::PressInteract() const {
    Give(PlayerInteractInput{true});
}

} // namespace Orvane::Testing
