/*
 * Pins the bytes of combat events and replicated components, then lets two members, each with a
 * world of their own, share a fight. Each member owns one unit and holds a copy of the other's.
 * The owner of the attacker computes a hit, the owner of the unit that is hit or healed applies
 * the change, and the new health shows in both worlds. The tests act in one world, step, and
 * compare the two.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/damage/damage_network_event.h"
#include "battle/core/healing/heal_network_event.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/templates.h"
#include "battle/core/skills/skill_utils.h"
#include "rules/battle/weapon_registry.h"
#include "support/combat/combat_test_fixture.h"
#include "support/relay/wire.h"

namespace Orvane::Battle {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct CombatCodecs : Testing::CombatTest {
    template <class T>
    void ExpectWire(const T& value, std::string_view hex) {
        EXPECT_EQ(Testing::Encoded(*codecs, value), hex);
        // The way back is compared as bytes too, so T needs no equality operator.
        EXPECT_EQ(Testing::Encoded(*codecs, Testing::Decoded<T>(*codecs, hex)), hex);
    }

    const Ref<Relay::CodecRegistry> codecs = Relay::CodecRegistryBuilder::Build();
};

TEST_F(CombatCodecs, WriteTheAgreedBytes) {
    const auto target = Relay::NetworkObjectId::CreateRoomObjectId(9);
    const auto source = Relay::NetworkObjectId::CreateMemberObjectId(3, 5, 2);
    // Neighbouring fields get different values, so that two swapped fields show. 258 needs two
    // bytes and comes out as 00 00 01 02, high byte first.
    ExpectWire(DamageNetworkEvent{target, source, 1, 2, 0.5f, HealthChangeType::Evasion, 3, 4, true,
                                  Core::HealthChangeIndicatorId(6), Core::SkillId(258), -2, false},
               "09 01 05 00 03 02 3F 80 00 00 40 00 00 00 3F 00 00 00 08 00 00 00 03 40 80 00 00 01 00 00 00 06 "
               "00 00 01 02 C0 00 00 00 00");
    ExpectWire(HealNetworkEvent{source, 1, HealthChangeType::ResurrectHeal, true}, "05 00 03 02 3F 80 00 00 07 01");
    ExpectWire(UnitAggroState{true}, "01");
    ExpectWire(SkillActionParameters{Core::SkillId(258)}, "00 00 01 02");
    ExpectWire(SkillCastComplete{Core::SkillId(-1)}, "FF FF FF FF");
    EXPECT_EQ(DamageNetworkEvent::EventId, Relay::FieldId::Event{3001});
    EXPECT_EQ(HealNetworkEvent::EventId, Relay::FieldId::Event{3003});
}

// Ann plays the hero, and Bob's client simulates the monster.
struct SharedCombat : Testing::CombatTest {
    // Runs after the initialisers of the members below, so the worlds and units exist by now. Each
    // call names the owner's world and unit first, then the copy's.
    SharedCombat() {
        Mirror(ann, hero.Own, bob, hero.Copy);
        Mirror(bob, monster.Own, ann, monster.Copy);
    }

    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit hero{SpawnPlayer(ann), SpawnPlayer(bob)};
    const SharedUnit monster{SpawnUnit(bob), SpawnUnit(ann)};
};

TEST_F(SharedCombat, AHitIsComputedOnceAndSeenByBoth) {
    ann.Write<WeaponParameters>(hero.Own)[0].TickCount = 3;
    Step(2);
    SetParameter<CriticalChanceParameter>(ann, hero.Own, 1);
    // Bob's idea of these has no part in a hit that Ann computes.
    SetParameter<AttackDamageMultiplierParameter>(bob, hero.Copy, 5);
    SetParameter<EvasionParameter>(bob, monster.Own, 1);

    Attack(ann, hero.Own, monster.Copy, Rules::SeriesAttackType::Type2);
    Step(4);
    EXPECT_TRUE(bob.IsEnabled<AttackActionParameters>(hero.Copy) && bob.IsEnabled<ActionPrepareState>(hero.Copy));
    EXPECT_EQ(bob.Get<AttackActionParameters>(hero.Copy).SeriesAttackType, Rules::SeriesAttackType::Type2);

    StepFor(0.6);
    // The three ticks add up to one hit: 200 for a Type2 times 1.5 for the critical is 300. Bob's
    // factor of 5 would have killed the monster, and his evasion would have halved the damage.
    EXPECT_EQ(HealthOf(ann, monster.Copy), 700);
    EXPECT_EQ(HealthOf(bob, monster.Own), 700);
    // A cast by Bob's copy would compute the hit a second time.
    EXPECT_FALSE(bob.IsEnabled<AttackCastRequest>(hero.Copy));
}

TEST_F(SharedCombat, AHealIsAnnouncedByTheOwnerOfTheHealed) {
    const auto heal = [](Ecs::World& world, Entity unit) {
        world.Set(unit, HealthParameter{500});
        HealthUtils::CreateHealRequest(world, HealthUtils::HealRequestComponents(), unit, 30, unit, false,
                                       HealthChangeType::Heal);
    };
    // Both members ask for the same heal of 30 on top of 500. The owner's request alone counts;
    // with Bob's as well, the result would be 560.
    heal(ann, hero.Own);
    heal(bob, hero.Copy);
    Step(5);
    EXPECT_EQ(HealthOf(ann, hero.Own), 530);
    EXPECT_EQ(HealthOf(bob, hero.Copy), 530);
}

TEST_F(SharedCombat, UnsoundEventsAreDropped) {
    const Relay::NetworkObjectId heroId = ObjectIdOf(ann, hero.Own);
    const Relay::NetworkObjectId stranger = Relay::NetworkObjectId::CreateRoomObjectId(77);
    const DamageNetworkEvent sound{.Target = ObjectIdOf(ann, monster.Copy),
                                   .Source = heroId,
                                   .Value = 127,
                                   .DamageType = HealthChangeType::Damage,
                                   .TickCount = 127};
    // The first event stays sound, with 127 as the highest tick count that passes. Each of the
    // others has one field spoilt, and 128 is the first count past the limit.
    std::vector events(6, sound);
    events[1].TickCount = std::numeric_limits<int>::max();
    events[2].Value = Infinity;
    events[3].Duration = NaN;
    events[4].Source = stranger;
    events[5].TickCount = 128;
    for (const DamageNetworkEvent& event : events) {
        SendNetworkEvent(ann, monster.Copy, event);
    }
    SendNetworkEvent(ann, monster.Copy, HealNetworkEvent{heroId, NaN});
    SendNetworkEvent(ann, monster.Copy, HealNetworkEvent{stranger, 10});
    Step(2);
    // One request for each tick of the sound event. A tick is worth 127 / 127 = 1, so 1000 falls
    // to 873 once they are worked off, for which 130 steps are enough.
    EXPECT_EQ(bob.Get<HealthChangeRequestElement>(monster.Own).Count(), 127);
    Step(130);
    EXPECT_EQ(HealthOf(bob, monster.Own), 873);
}

TEST_F(SharedCombat, ASkillIsShownButNotCastAgain) {
    const Core::SkillId id(1);
    const auto& skills =
        Configure<Rules::SkillRegistry>(R"({"1": {"SkillParameters": {"Cooldown": 5, "PrepareTime": 0.1}}})");
    SkillUtils::CreateSkillRequest(ann.Commands(Sync::EndOfSimulation), hero.Own, skills.Get(id), {.Id = id});
    Step(5);
    EXPECT_TRUE(bob.IsEnabled<SkillActionParameters>(hero.Copy));
    EXPECT_EQ(bob.Get<SkillCastComplete>(hero.Copy).Id, Core::SkillId());
    StepFor(0.2);
    // The id is the trace of a finished cast: it stays in the component after that has been
    // disabled again, as the next check shows.
    EXPECT_EQ(bob.Get<SkillCastComplete>(hero.Copy).Id, id);
    EXPECT_FALSE(bob.IsEnabled<SkillCastComplete>(hero.Copy) || bob.IsEnabled<SkillActionParameters>(hero.Copy));
    EXPECT_EQ(ann.Get<SkillCooldown>(hero.Own).Count(), 1);
    EXPECT_EQ(bob.Get<SkillCooldown>(hero.Copy).Count(), 0);
}

TEST_F(SharedCombat, WeaponsLevelAndAggressionFollow) {
    Configure<Rules::WeaponRegistry>(R"({"2": {"Type": "Range", "Damage": {"DefaultValue": {"BaseValue": 7}}}})");
    // Weapon 404 is not in the registry, yet it keeps its place: Bob sees 100 for it in slot 0 and
    // 7 for weapon 2 in slot 1.
    Equip(ann, hero.Own,
          {{.Id = Core::WeaponId(404), .ElementalId = Core::ElementalId(404)}, {.Id = Core::WeaponId(2)}});
    ann.Set(hero.Own, Rules::WeaponPresetIndex::Secondary);
    ann.Set(hero.Own, LevelParameter{12});
    bob.Set(monster.Own, UnitAggroState{true});
    Step(3);
    EXPECT_EQ(bob.Get<WeaponParameters>(hero.Copy)[0].Damage, 100);
    EXPECT_EQ(bob.Get<WeaponParameters>(hero.Copy)[1].Damage, 7);
    EXPECT_EQ(bob.Get<LevelParameter>(hero.Copy).Value, 12);
    EXPECT_TRUE(ann.Get<UnitAggroState>(monster.Copy).HasTarget);

    // Goes straight to the client, past Ann's world. With two weapons equipped, index 2 has
    // nothing behind it, and Bob keeps the index he had.
    ClientOf(ann).Writer.SetStructure(ObjectIdOf(ann, hero.Own), PlayerTemplate::WeaponPresetIndex,
                                      Rules::WeaponPresetIndex{2});
    Step(3);
    EXPECT_EQ(bob.Get<Rules::WeaponPresetIndex>(hero.Copy), Rules::WeaponPresetIndex::Secondary);
}

} // namespace
} // namespace Orvane::Battle
