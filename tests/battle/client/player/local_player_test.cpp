/*
 * Puts a player into a location battle and checks that the unit there matches what the store
 * holds. A test first sets up registries and dispatches state events, then calls Enter, which
 * brings up the battle and the unit that PlayerUnit finds. Later changes arrive as store events or
 * as messages to the group, and stepping the battle carries them into the components that the
 * expectations read. What is configured before Enter is therefore part of how the unit is built,
 * and what comes after it tests how the unit follows.
 */
#include <string>

#include "battle/client/player/player_class_stats_initialize_util.h"
#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_block_flags.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "configuration/core/item_registry.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/battle/spawn_requests.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/consumable_registry.h"
#include "rules/screens/screen_type.h"
#include "rules/stats/stat_levels.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/preset_slot.h"
#include "state/player/player_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {

namespace {

// Writes down the effect chains it hears as words in order, so one string comparison checks both
// their number and their sequence. Whatever is not "invulnerability" is written as "off ", so the
// word means the end of protection only in a test that starts no other chain.
struct ChainCounter final : ObjectComponent {
    void OnChain(const Model::EffectCreatedEvent& effect) {
        Heard += effect.ChainId == Core::IdOf<Core::EffectChainId>("invulnerability") ? "on " : "off ";
    }

    std::string Heard;

    ORVANE_HANDLERS(OnChain)
};

struct LocalPlayer : Testing::LocationTest {
    // The edit goes straight into the stored state, which announces nothing by itself, so the
    // event is dispatched by hand afterwards. Its class id is read after the edit, so an edit that
    // switched the class would be announced with the new one. The ten steps let the battle take
    // the change over before the caller looks.
    template <class Edit>
    void ChangeClass(Edit edit) {
        edit(*store->Get<State::PlayerClassState>());
        store->Dispatch(
            State::PlayerClassChangedEvent{.ClassId = store->Get<State::PlayerClassState>()->CurrentClassId});
        Step(10);
    }
};

TEST_F(LocalPlayer, IsBuiltFromTheStoredPlayer) {
    Configure<Configuration::ItemRegistry>(R"({"5": {}})");
    Wear(State::PresetSlot::Ring1, 5);
    store->Dispatch(State::NameChangedEvent{.Name = "Ann"},
                    State::LifeStatusChangedEvent{.Status = State::LifeStatus::Knockdown});
    // All of the state is in the store by now, so the values below are those the unit was built
    // with and not later updates.
    Enter();
    EXPECT_EQ(World().Get<NameParameter>(PlayerUnit()).Value, FixedString128Bytes("Ann"));
    EXPECT_EQ(World().Get<Rules::WeaponPreset>(PlayerUnit()).Weapon1.Id, Sword);
    EXPECT_EQ(World().Get<Rules::AccessoryPreset>(PlayerUnit()).Ring1.Id.Value, 5);
    EXPECT_EQ(World().Get<ActiveSkill>(PlayerUnit()).Count(), 1);
    // A stored knockdown is not resumed in the battle: the unit starts out dead.
    EXPECT_EQ(World().Get<LifeCycleState>(PlayerUnit()).Value, LifeCycleType::Dead);
}

// One who left dead comes back dead, and a paid rise raises it like one who fell here: alive, with all its health.
TEST_F(LocalPlayer, OneWhoCameBackDeadRisesForAPaidResurrection) {
    store->Dispatch(State::LifeStatusChangedEvent{.Status = State::LifeStatus::Knockdown});
    Enter();
    const Entity unit = PlayerUnit();
    Step(10);
    ASSERT_EQ(World().Get<LifeCycleState>(unit).Value, LifeCycleType::Dead);
    ASSERT_EQ(HealthOf(World(), unit), 0);
    World().SetAndEnable(unit, ResurrectRequest{.Target = unit, .IsPaid = true});
    Step(10);
    EXPECT_EQ(World().Get<LifeCycleState>(unit).Value, LifeCycleType::Alive);
    // A dead unit may be marked by either tag, and one left behind would keep it counted as dead
    // although its life cycle says alive.
    EXPECT_FALSE(World().Has<DeadTag>(unit) || World().Has<SpawnedDeadTag>(unit));
    EXPECT_EQ(HealthOf(World(), unit), World().Get<MaxHealthParameter>(unit).Value);
    // Without this the comparison above would also hold for a unit whose maximum health is 0.
    EXPECT_GT(HealthOf(World(), unit), 0);
}

TEST_F(LocalPlayer, AUnitThatIsThereAlreadyIsTakenOver) {
    Enter();
    const Entity unit = PlayerUnit();
    // The unit stays in the world but loses what ties it to the player: the control target and the
    // entity defined in the game group. The spawn controller added below then starts as if for the
    // first time and has to find this unit instead of making a second one.
    World().Remove<PlayerControlTarget>(unit);
    CurrentBattle->Cast<GameGroup>()->Undefine(CurrentBattle->Cast<PlayerEntity>());
    // Health of 10 marks the unit. If it were built anew or healed on being taken over, the last
    // expectation would read another value.
    World().Write<HealthParameter>(unit).Value = 10;
    CurrentBattle->Owner().AddComponent(TypeRegistry::Find("PlayerSpawnController"));
    Step(5);
    EXPECT_EQ((Query<With<UnitTag, Player>>(World()).SingleEntity()), unit);
    EXPECT_EQ(World().SingletonEntity<PlayerControlTarget>(), unit);
    EXPECT_EQ(HealthOf(World(), unit), 10);
}

TEST_F(LocalPlayer, FollowsItsLevelSkillsAndWeapons) {
    Configure<Rules::SkillRegistry>(R"({"2": {"SkillParameters": {"Cooldown": 30}}})");
    Enter();
    // Lowered so that the two changes below can be told apart: new skills leave the 10 as it is,
    // while a new level fills the health up to 1000.
    World().Write<HealthParameter>(PlayerUnit()).Value = 10;
    ChangeClass([](State::PlayerClassState& state) { state.ClassToSelectedSkills[Walker] = {Core::SkillId(2)}; });
    EXPECT_EQ(HealthOf(World(), PlayerUnit()), 10);
    const auto& skills = World().Get<ActiveSkill>(PlayerUnit());
    ASSERT_EQ(skills.Count(), 1);
    EXPECT_EQ(skills[0].Id.Value, 2);
    // A skill picked during the battle starts out blocked by its cooldown, so changing skills does
    // not give one that is ready at once.
    EXPECT_TRUE(SkillBlockFlagsUtils::IsSet(skills[0].BlockMask, SkillBlockFlags::Cooldown));

    ChangeClass([](State::PlayerClassState& state) { state.ClassLevels[Walker] = 3; });
    EXPECT_EQ(HealthOf(World(), PlayerUnit()), 1000);
    EXPECT_EQ(World().Get<Rules::ActiveClass>(PlayerUnit()).Level, 3);

    group->Send(Model::WeaponSwapEvent{});
    EXPECT_EQ(World().Get<Rules::WeaponPresetIndex>(PlayerUnit()), Rules::WeaponPresetIndex::Secondary);
    // The swap has made the second weapon the active one. Putting a weapon into that slot turns
    // the unit back to its main one.
    Wear(State::PresetSlot::Weapon2, Sword.Value);
    EXPECT_EQ(World().Get<Rules::WeaponPresetIndex>(PlayerUnit()), Rules::WeaponPresetIndex::Main);
}

TEST_F(LocalPlayer, FollowsItsStatsAndIsGrantedTheStartLevelsOnce) {
    const Core::StatId vitality = Rules::StatRegistryUtility::VitStatId;
    Configure<Rules::StatRegistry>().Add(vitality, {});
    // A copy of the configured entry, so the start levels set on it stay out of the registry the
    // battle reads. They reach the unit only through the second registry that is handed to the
    // call below.
    Rules::ClassEntry walker = Configure<Rules::ClassConfigRegistry>().Get(Walker);
    walker.StartStatLevels = {{.StatId = vitality, .Level = 3}};
    const auto classes = MakeRef<Rules::ClassConfigRegistry>();
    classes->Add(Walker, walker);
    Enter();
    const auto level = [&] { return World().Get<Rules::StatsBufferElement>(PlayerUnit())[0].Level; };
    const int before = level();
    // The second call must change nothing: the level reads before + 3 both times, not before + 6.
    for (int call = 0; call < 2; ++call) {
        PlayerClassStatsInitializeUtil::InitializeStartStatLevels(
            Walker, *store, *store->Get<State::PlayerClassStatsState>(), *classes);
        EXPECT_EQ(level(), before + 3);
    }
}

TEST_F(LocalPlayer, ConsumablesShareACooldown) {
    Configure<Rules::ConsumableRegistry>(R"({"7": {"EffectChainId": 1}})");
    Configure<Rules::EffectChainRegistry>(R"({"1": {}})");
    ConfigureSingleton<Rules::BattleConfigRegistry>(R"({"GlobalConsumableCooldown": 1})");
    Enter();
    // Tells whether using the item started a chain, then lets 0.6 seconds pass, in which the chain
    // has to end so that the next call does not count it again.
    const auto startsChain = [&](int itemId) {
        store->Dispatch(Model::ItemUsedEvent{.Id = Core::ItemId(itemId)});
        Step();
        const bool hasStarted = !ChainsIn(World()).empty();
        StepFor(0.6);
        return hasStarted;
    };
    // Item 8 is not in the registry, so it starts neither a chain nor the cooldown. Item 7 starts
    // both; 0.6 seconds later the cooldown of 1 second refuses it, and at 1.2 seconds it works
    // again. The refused use must not start the cooldown over, or the last one would fail too.
    EXPECT_FALSE(startsChain(8));
    EXPECT_TRUE(startsChain(7));
    EXPECT_FALSE(startsChain(7));
    EXPECT_TRUE(startsChain(7));
}

TEST_F(LocalPlayer, IsInvulnerableAfterItsSpawnAndDuringADialogue) {
    for (const char* chain : {"invulnerability", "invulnerability_end"}) {
        Configure<Rules::EffectChainRegistry>().Add(Core::IdOf<Core::EffectChainId>(chain), {});
    }
    store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>(), InitializeState::Of<Model::ScreenState>(),
                    InitializeState::Of<Model::NotificationState>(), InitializeState::Of<State::TutorialState>(),
                    InitializeState::Of<Model::ActiveTutorialStepsState>());
    Enter();
    // Made after Enter, so a chain created while the player was entering is not in its record.
    const auto chains = Spawn<ChainCounter>(CurrentBattle);
    const auto show = [&](Rules::ScreenType screen, double seconds) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepFor(seconds);
        // Emptying the record on return makes the next answer cover only its own stretch of time.
        return std::exchange(chains->Heard, "");
    };
    using enum Rules::ScreenType;
    // The protection given at the spawn lasts past 5.4 seconds and ends before 6.4. After a
    // dialogue closes it stays for a while: 0.5 seconds bring no "off", and a dialogue opened in
    // that time cancels the end, as the 2 seconds that follow hear only "on". Another screen
    // counts as no dialogue, so the shop brings the "off" within 1.1 seconds.
    EXPECT_EQ(show(None, 5.4), "");
    EXPECT_EQ(show(None, 1), "off ");
    EXPECT_EQ(show(NpcDialogue, 0.1), "on ");
    EXPECT_EQ(show(None, 0.5), "");
    EXPECT_EQ(show(NpcDialogue, 2), "on ");
    EXPECT_EQ(show(Shop, 1.1), "off ");
}

TEST_F(LocalPlayer, AUnitThatGoesBeforeItsLogicIsMadeLeavesNoCopy) {
    Enter();
    // Counted once the player is in, so a root left over from the enemy would show as a surplus at
    // the end.
    const std::size_t roots = Scenes::Roots().size();
    const Query<With<UnitTag>, Without<Player>> enemies(World());
    group->Send(Model::SpawnUnitRequest{.UnitId = Dummy});
    Step();
    EXPECT_LE(Length(PositionOf(enemies.SingleEntity())), 5);
    // One step after the request the enemy's entity exists, and it goes before the further steps
    // could finish what belongs to it.
    World().DestroyEntity(enemies.SingleEntity());
    Step(5);
    EXPECT_EQ(Scenes::Roots().size(), roots);
}

TEST_F(LocalPlayer, ItsLogicClearsTheGroupOfWhatNoLongerHolds) {
    Enter();
    // The group hangs on the unit's root entity, not on the unit itself, hence the way through the
    // reference.
    UnitGroup& unit = World().Get<UnitGroup>(World().Get<RootEntityReference>(PlayerUnit()).Value);
    unit.Define(MakeRef<Knockdown>());
    // Dying ends a knockdown, so defining this one has to take the other out of the group. The
    // message below does the same to this one.
    unit.Define(MakeRef<Dead>());
    EXPECT_FALSE(unit.Cast<Knockdown>());
    unit.Send(Resurrect{});
    EXPECT_FALSE(unit.Cast<Dead>());
}

} // namespace

} // namespace Orvane::Battle
