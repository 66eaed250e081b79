/*
 * Runs matches of one or two members, or of a single world, and checks what depends on who is in
 * them: stage votes, PvP teams, unit toughness and the allies of a lone player. Entering a player
 * starts most of it, since the player count decides both the health multiplier and whether allies
 * come. Results are read from the other member's copies or from its stream of modified data. The
 * configured numbers, such as multipliers, thresholds and cooldowns, are what the expected values
 * are worked out from.
 */
#include "battle/core/allies/ally_components.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/activity_points.h"
#include "battle/core/match/match_template.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/maze/maze_templates.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/location_parameters.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/classes/active_class.h"
#include "rules/items/consumable_registry.h"
#include "rules/units/ally_registry.h"
#include "support/expected_log.h"
#include "support/relay/wire.h"
#include "support/world_content/world_content_test_fixture.h"

// Who is in a match: its players with their teams and votes, and the allies of a lone one.
namespace Orvane::Battle {
namespace {

struct Match : Testing::WorldContentTest {};

TEST_F(Match, AVoteKeepsItsFormOnTheWire) {
    const auto codecs = Relay::CodecRegistryBuilder::Build();
    StageSwitchState state{StageSwitchStep::ShowingResult, 9, 1.5f, 7};
    state.PlayerVotes.Set(0, PlayerVote{3, false});
    state.PlayerVotes.Set(3, PlayerVote{0x1234, true});

    // A slot packs the member id into the low 16 bits and the acceptance above them: 0x1234 plus
    // 0x10000.
    EXPECT_EQ(state.PlayerVotes.Storage[3], 0x11234u);
    // The step comes first and the 9 right after it, so reordering these fields would break the
    // format.
    EXPECT_TRUE(Testing::Encoded(*codecs, state).starts_with("20 " + Testing::Encoded(*codecs, 9)));
    EXPECT_EQ(Testing::Decoded<StageSwitchState>(*codecs, Testing::Encoded(*codecs, state)), state);
    EXPECT_EQ(Testing::Encoded(*codecs, SwitchStageToNextNetworkEvent{}), "");

    // The low 16 bits give member 5, and the next byte, 0x80, is the flag.
    state.PlayerVotes.Storage[1] = 0xFFFFFFFF'FF800005; // any flag but 0 accepts, and the rest means nothing
    EXPECT_EQ(state.FindVote(5), (PlayerVote{5, true}));
    EXPECT_EQ(state.InitiatorMemberId(), 5);
    EXPECT_FALSE(state.FindVote(6));
    state.PlayerCount = 1;
    // With a single player counted, slot 1 no longer names the initiator. The answer is 0, not the
    // member 3 held in slot 0.
    EXPECT_EQ(state.InitiatorMemberId(), 0);

    // There are four slots, 0 to 3.
    EXPECT_THROW(state.PlayerVotes.Get<PlayerVote>(4), ArgumentOutOfRangeException);
    EXPECT_THROW(state.PlayerVotes.Set(-1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(FixedArray4Ulong::Validate<Vector3>(0), NotSupportedException);
}

TEST_F(Match, MovesOnWhenEveryPlayerHasAccepted) {
    Testing::ComputingMember authority = Authority();
    authority.OpenMatch(Location);
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const Entity first = Enter(ann);
    const Entity second = Enter(bob);
    const Relay::Reader& news = ClientOf(bob).Reader;
    // Reads what has newly reached Bob, so it is asked right after the step that brought it.
    const auto votes = [&] { return news.GetModifiedStructures<StageSwitchState>(MatchTemplate::StageSwitchState); };

    SendNetworkEvent(ann, first, SwitchStageNetworkEvent{2});
    StepUntil([&] { return !votes().empty(); });
    EXPECT_EQ(votes()[0].Data.InitiatorMemberId(), ClientOf(ann).MemberId);
    // Bob has a vote from the start, still open; if he were missing, value() would throw here.
    EXPECT_FALSE(votes()[0].Data.FindVote(ClientOf(bob).MemberId).value().HasAccepted);

    // Agreeing uses the same event as proposing, with the same stage.
    SendNetworkEvent(bob, second, SwitchStageNetworkEvent{2});
    StepUntil([&] { return !news.GetModifiedLongs(MatchTemplate::StageId).empty(); });
    EXPECT_EQ(At(news.GetModifiedLongs(MatchTemplate::StageId), 0).Data, 2);
}

TEST_F(Match, APlayerInPvPModeIsATeamOfOneUntilKnockedDown) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const Entity player = Enter(ann);
    Enter(bob);
    const Entity copy = CopyOf(ann, player, bob);

    RequestInteraction(ann, player, InteractionUtils::EnablePVPId, 0.2f);
    // Half of the 0.2 second cast: the mode must not switch on early.
    StepFor(0.1);
    EXPECT_FALSE(ann.Get<PvPMode>(player).IsActive);
    StepFor(0.3);
    EXPECT_TRUE(bob.Get<PvPMode>(copy).IsActive);
    // Using the member id as the team gives each player in this mode a team of their own.
    EXPECT_EQ(bob.Get<TeamParameters>(copy).TeamId, static_cast<int>(ClientOf(ann).MemberId));

    Kill(ann, player);
    Step(4);
    EXPECT_FALSE(bob.Get<PvPMode>(copy).IsActive);
    EXPECT_EQ(bob.Get<TeamParameters>(copy).TeamId, TeamParameters::PlayersPve);
    // The fallen player still counts as present but not as alive.
    EXPECT_EQ(bob.Singleton<PlayersCounter>(), (PlayersCounter{.Count = 2, .AliveCount = 1}));
}

TEST_F(Match, MorePlayersMakeUnitsTougherWithoutChangingTheirShareOfHealth) {
    // An entry holds for its own player count alone: 3 for two players, and nothing for one or
    // three.
    Configure<Rules::LocationKindRegistry>(R"({"2": {"HealthUnitMultiplier": [{"PlayerCount": 2, "Multiplier": 3}]}})");
    Ecs::World& world = Solo();
    world.WriteSingleton<LocationParameters>().LocationKindId = Core::LocationKindId(2);
    Enter(world);
    const Entity unit = SpawnUnit(world);
    world.Set(unit, HealthParameter{250});

    Enter(world);
    // 1000 times 3, and health keeps its quarter: 250 of 1000 becomes 750 of 3000.
    EXPECT_EQ(world.Get<MaxHealthParameter>(unit).Value, 3000);
    EXPECT_EQ(HealthOf(world, unit), 750);

    Enter(world);
    // Three players have no entry, so the maximum returns to 1000. Health is not scaled back; 750
    // still fits.
    EXPECT_EQ(world.Get<MaxHealthParameter>(unit).Value, 1000);
    EXPECT_EQ(HealthOf(world, unit), 750);
}

struct Allies : Testing::WorldContentTest {
    static constexpr Core::AllyId Squire{1};

    Allies() {
        // The two allies differ on purpose. The first has a fixed rank of 2, can be targeted, dies
        // on completion and drinks at 40 percent health; the second leaves all that at its
        // defaults.
        Configure<Rules::AllyConfigRegistry>(R"({
            "1": {"ClassId": 1, "MinClassLevel": 1, "MaxClassLevel": 900, "MinClassRank": 2, "MaxClassRank": 2,
                  "Targetable": true, "DespawnOnCompletion": true,
                  "PresetVariants": [{"WeaponPreset": {"Weapon1": {"Id": 1}}}],
                  "AINameParameters": {"Values": ["Brin", "Cole", "Dara"]},
                  "AllyConsumableParameters": {"UseConsumable": true, "ConsumableId": 5, "HealthThreshold": 0.4}},
            "2": {"ClassId": 1, "PresetVariants": [{}], "AINameParameters": {"Values": ["Wisp"]}}})");
        // Preset 1 offers nobody. In preset 2 the entry for class 9 comes first, so taking the
        // first entry without comparing classes would bring one ally instead of two.
        Configure<Rules::AllyPresetRegistry>(R"({
            "1": {"Variants": []},
            "2": {"Variants": [{"TargetClass": 9, "Variants": [2]}, {"TargetClass": 1, "Variants": [1, 2]}]}})");
        Configure<Rules::ConsumableRegistry>(R"({"5": {"EffectChainId": 7}})");
        Configure<Rules::EffectChainRegistry>(R"({"7": {}})");
        ConfigureSingleton<Rules::BattleConfigRegistry>(R"({"GlobalConsumableCooldown": 2})");
    }

    static Ecs::World& WithPresets(Ecs::World& world) {
        world.CreateEntityWith(Buffer<Core::AllyPresetId>{Core::AllyPresetId(1), Core::AllyPresetId(2)});
        return world;
    }

    // At a tier past the last preset.
    static Entity EnterAt(Ecs::World& world, const Vector3& position) {
        return Enter(world, [&](Entity player) {
            world.Set(player, LocationAutoBalance{.LocationTier = 5});
            world.Set(player, LocalTransform{position});
        });
    }

    static std::vector<Entity> AlliesIn(Ecs::World& world) { return All<UnitTag, Core::AllyId>(world); }
};

TEST_F(Allies, JoinALonePlayerLookAlikeEverywhereAndLeaveWhenAnotherComes) {
    Ecs::World& world = WithPresets(Authority().World());
    Ecs::World& ann = Member();
    EnterAt(ann, {8, 0, 8});
    // Allies arrive after a delay: none at 1.3 seconds, both at 1.8.
    StepFor(1.3);
    EXPECT_TRUE(AlliesIn(world).empty());
    StepFor(0.5);

    const std::vector<Entity> allies = AlliesIn(world);
    ASSERT_EQ(allies.size(), 2u);
    for (const Entity ally : allies) {
        const Entity copy = CopyOf(world, ally, ann);
        const bool isSquire = world.Get<Core::AllyId>(ally) == Squire;
        // They appear around the player, roughly 2 to 4 away.
        EXPECT_NEAR(Distance(PositionOf(world, ally), Vector3(8, 0, 8)), 3, 1.05);
        EXPECT_EQ(world.Get<Rules::ActiveClass>(ally).Rank, isSquire ? 2 : 0);
        EXPECT_EQ(ann.Get<Rules::ActiveClass>(copy), world.Get<Rules::ActiveClass>(ally));
        // The name is one of several, so the copy must be told which, not choose again.
        EXPECT_EQ(ann.Get<NameParameter>(copy), world.Get<NameParameter>(ally));
        EXPECT_EQ(HealthOf(ann, copy), 1000);
        EXPECT_TRUE(ann.Get<TeamParameters>(copy).IsAlly);
        // The ally not marked as targetable cannot be damaged.
        EXPECT_EQ(ann.IsEnabled<DamageBlocker>(copy), !isSquire);
    }
    // Allies do not count as players; otherwise they would end the very condition that brought
    // them.
    EXPECT_EQ(ann.Singleton<PlayersCounter>().Count, 1);

    EnterAt(Member(), {});
    Step(6);
    // Only demands a single dead unit, so the other ally must not carry DeadTag.
    EXPECT_EQ(world.Get<Core::AllyId>(Only<DeadTag>(world)), Squire);
    EXPECT_EQ(Count<AlliesDespawnRequest>(world), 0);
}

TEST_F(Allies, ThatAreOnTheirWayNeverArriveOnceASecondPlayerHas) {
    Ecs::World& world = WithPresets(Solo());
    EnterAt(world, {});
    EXPECT_EQ(Count<AllySpawnRequest>(world), 2);
    EnterAt(world, {});
    // Longer than the arrival delay, so a request that had survived would have produced its ally
    // by now.
    StepFor(2);
    EXPECT_EQ(Count<AllySpawnRequest>(world), 0);
    EXPECT_TRUE(AlliesIn(world).empty());
}

TEST_F(Allies, AreMissedAloudForAClassThatHasNone) {
    const Testing::ExpectedLog missed(LogLevel::Error, "Could not find allies for ClassId(1)");
    // Enter without a tier leads to preset 1, which has no variants.
    Enter(WithPresets(Solo()));
}

TEST_F(Allies, AppearOnAPlayerWhoIsOffTheMeshAndDrinkWhenHurt) {
    Ecs::World& world = WithPresets(Solo());
    EnterAt(world, {70, 0, 70});
    StepFor(1.7);
    const Entity squire = Only<AllyConsumableSettings>(world);
    // Closer than the usual 3, because there is no mesh around this point to place the ally on.
    EXPECT_LT(Distance(PositionOf(world, squire), Vector3(70, 0, 70)), 1);

    // 410 of 1000 is above the threshold of 0.4 and 400 is exactly on it, so the bound is
    // inclusive.
    world.Set(squire, HealthParameter{410});
    Step(2);
    EXPECT_EQ(ChainsIn(world).size(), 0u);
    world.Set(squire, HealthParameter{400});
    // The chain does not heal, so the squire stays hurt and drinks again as soon as the 2 second
    // cooldown allows: one chain after 1.9 seconds, two after 2.1.
    StepFor(1.9);
    EXPECT_EQ(ChainIdsIn(world), std::vector{7});
    StepFor(0.2);
    EXPECT_EQ(ChainsIn(world).size(), 2u);
}

} // namespace

} // namespace Orvane::Battle
