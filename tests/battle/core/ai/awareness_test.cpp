/*
 * Checks what units controlled by the AI notice, how many points that is worth, and when they
 * think at all. Units and players are put at measured spots, the world is stepped so that the
 * units look again, and the results are read from the entity that AggressionOf finds or as points
 * through PointsOf, where -1 stands for a target that is not known. The last test needs no world:
 * it holds the index of points on the ground against a plain search through all of them.
 */
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ground_index.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/movement/nav_agent.h"
#include "platform/navigation/mesh.h"
#include "support/ai/ai_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Awareness = Testing::AITest;

TEST_F(Awareness, AUnitSeesInItsConeButNotThroughAWall) {
    const Entity player = SpawnPlayer(world, {0, 0, 1});
    // Units look along +Z when spawned, and the player is at z = 1, so a post at z = 5 has the
    // player at its back. The two posts at the side lie just within and just beyond half the cone:
    // atan(1.9 / 2) is 43.5 degrees, atan(2.1 / 2) is 46.4, and the limit is 45.
    const struct {
        Vector3 Post;
        float Points;
        const char* Why;
    } cases[] = {
        {{0, 0, -1.5f}, 100, "in front"},        {{0, 0, -6}, -1, "behind the wall"},     {{0, 0, 5}, -1, "looks away"},
        {{1.9f, 0, -1}, 100, "at 43.5 degrees"}, {{-2.1f, 0, -1}, -1, "at 46.4 degrees"},
    };
    for (const auto& [post, points, why] : cases) {
        const Entity unit = Spawn(Watcher(), post);
        EXPECT_EQ(PointsOf(unit, player), points) << why;
        EXPECT_EQ(world.Get<UnitAggroState>(unit).HasTarget, points > 0) << why;
    }

    Rules::UnitEntry listener = Watcher();
    // The player is behind this unit, out of its cone, but only about 4.2 away, which is within
    // the hearing range of 5.
    listener.AIPerceptionParameters.HearingRange = 5;
    EXPECT_EQ(PointsOf(Spawn(listener, {3, 0, 4}), player), 100);
    // From the new post the player is about 7.1 away, too far to be heard, and stands behind the
    // wall. Only sight that passes through walls can find it.
    listener.AIPerceptionParameters.IgnoreObstacles = true;
    EXPECT_EQ(PointsOf(Spawn(listener, {1, 0, -6}), player), 100);
}

// The rays of units that stand still answer as before only while the mesh and both ends stay where they were.
TEST_F(Awareness, AWallRaisedOrRemovedBetweenTwoThatStandStillIsSeenAtTheNextLook) {
    const Entity player = SpawnPlayer(world, {20, 0, 5});
    const Entity unit = Spawn(Watcher(), {20, 0, 0});
    const auto sees = [&] { return AggroUtils::IsTargetVisible(world, AggressionOf(unit), player); };
    ASSERT_TRUE(sees());

    // The wall spans x from 17 to 23 at z = 3, right across the line between the two, neither of
    // whom moves.
    const Navigation::Mesh::PieceId wall =
        Navigation::Mesh::Default().Add(Navigation::Barrier::Box(Bounds::FromSize({20, 1, 3}, {6, 2, 0.5f})));
    StepFor(0.3);
    EXPECT_FALSE(sees()) << "behind the new wall";
    Teleport(player, {20.5f, 0, 1.5f});
    EXPECT_TRUE(sees()) << "come round in front of it";
    Teleport(player, {20, 0, 5});
    // Both ends are again where the first clear answer was given. That answer came before the wall
    // and must not be used for this one.
    EXPECT_FALSE(sees()) << "gone back behind it";
    // The default mesh is shared, so the wall must be taken out of it in any case, besides being
    // what this part tests.
    Navigation::Mesh::Default().Remove(wall);
    StepFor(0.3);
    EXPECT_TRUE(sees()) << "the wall is gone";
}

// What a unit's rays answered is let go some seconds after it last looked, and made again when it looks once more.
TEST_F(Awareness, AUnitThatLooksAgainLongAfterSeesAsAtFirst) {
    const Entity player = SpawnPlayer(world, {20, 0, 5});
    const Entity unit = Spawn(Watcher(), {20, 0, 0});
    const auto sees = [&] { return AggroUtils::IsTargetVisible(world, AggressionOf(unit), player); };
    ASSERT_TRUE(sees());

    Teleport(player, {20, 0, 30});
    // Long enough for what the first look found to be dropped, so the last answer has to come from
    // a new ray.
    StepFor(12);
    EXPECT_FALSE(sees()) << "out of sight";
    Teleport(player, {20, 0, 5});
    EXPECT_TRUE(sees()) << "back where it stood";
}

// Whichever way a unit looks, it notices what stands at the far edges of its cone, and nothing just beyond them.
TEST_F(Awareness, AUnitTurnedAnyWaySeesToTheEdgesOfItsCone) {
    const Entity unit = Spawn(Watcher(), {20, 0, 20});
    const Entity inside = SpawnPlayer(world, {35, 0, 5});
    const Entity outside = SpawnPlayer(world, {5, 0, 5});
    // Reads the list of noticed targets itself, not points, so what a sight is worth plays no
    // part.
    const auto isNoticed = [&](Entity player) {
        const auto& noticed = world.Get<PerceptedTargetBufferElement>(AggressionOf(unit));
        return std::ranges::any_of(noticed, [&](const auto& element) { return element.Entity == player; });
    };
    // Besides the quarter turns there are slanted ones and 359, where the cone reaches across the
    // jump from 360 to 0.
    for (const float heading : {0.0f, 30.0f, 45.0f, 90.0f, 135.0f, 180.0f, 200.0f, 270.0f, 315.0f, 359.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](float degrees, float distance) {
                return Vector3(20, 0, 20) +
                       RotationAround(Axis::Up, heading + side * degrees) * Axis::Forward * distance;
            };
            // One degree on either side of half the cone, 45, at the same distance, so the angle
            // alone decides. A side of -1 mirrors both to the left edge.
            Teleport(inside, at(44, 9.8f));
            Teleport(outside, at(46, 9.8f));
            world.Write<Ecs::LocalTransform>(unit).Rotation = RotationAround(Axis::Up, heading);
            // Gives the unit time for another look after the move and the turn.
            StepFor(0.2);
            EXPECT_TRUE(isNoticed(inside)) << heading << " " << side;
            EXPECT_FALSE(isNoticed(outside)) << heading << " " << side;
        }
    }
}

// Turned, tilted and with cones from narrow to wider than half of all around, a unit notices just what its sight
// reaches: near the edges of its cone at nearly its whole range, and just beyond them.
TEST_F(Awareness, AUnitNoticesWhatItsConeHoldsHoweverItIsTurned) {
    const Vector3 post(20, 0, 20);
    const Entity unit = Spawn(Watcher(), post);
    std::array<Entity, 3> players;
    // Placed 30 away to begin with; every trial moves them before anything is checked.
    for (Entity& player : players) {
        player = SpawnPlayer(world, post + Vector3(0, 0, 30));
    }
    const Entity aggression = AggressionOf(unit);
    // Read from the unit's settings, so the spots below still lie near the edge if the watcher's
    // range changes.
    const float rangeSq = world.Get<PerceptionSettings>(aggression).VisionRangeSq;
    const float range = std::sqrt(rangeSq);
    // A fixed index gives the same trials on every run, so a failing trial number can be looked at
    // again.
    XorshiftRandom random = XorshiftRandom::FromIndex(3);
    for (int trial = 0; trial < 40; ++trial) {
        const float cone = std::array{10.0f, 90.0f, 150.0f, 178.0f, 200.0f, 359.0f}[trial % 6];
        // The angle is that of the whole cone, so half of it lies on each side of the way the unit
        // looks.
        world.Write<PerceptionSettings>(aggression).VisionAngle = cone;
        const float heading = random.NextFloat(0, 360);
        const float pitch = std::array{0.0f, 20.0f, -35.0f, 90.0f}[trial % 4];
        const auto around = [&](float degrees, float distance) {
            return post + RotationAround(Axis::Up, heading + degrees) * Axis::Forward * distance;
        };
        const float half = cone / 2;
        // For a cone of 90 these are 44.7 degrees to one side, just inside, and 45.3 to the other,
        // just outside. The third spot is anywhere around, up to a fifth beyond the range, and so
        // may fail by distance too.
        const std::array<Vector3, 3> spots{around(half - 0.3f, range - 0.05f), around(-half - 0.3f, range - 0.05f),
                                           around(random.NextFloat(-180, 180), random.NextFloat(0, range * 1.2f))};
        for (std::size_t player = 0; player < players.size(); ++player) {
            NavMeshAgentExtensions::SetPosition(world, world.Get<NavMeshAgentReference>(players[player]), spots[player],
                                                {});
        }
        // The tilt is applied first and the heading after it, so the unit looks up or down in the
        // direction it faces.
        world.Write<Ecs::LocalTransform>(unit).Rotation =
            RotationAround(Axis::Up, heading) * RotationAround(Axis::Right, pitch);
        StepFor(0.2);

        const Ecs::LocalTransform& observer = world.Get<Ecs::LocalTransform>(unit);
        const auto& noticed = world.Get<PerceptedTargetBufferElement>(aggression);
        for (const Entity player : players) {
            // Worked out from where the player and the unit really stand after the steps, not from
            // the wished spots.
            const Vector3 way = world.Get<Ecs::LocalTransform>(player).Position - observer.Position;
            // The angle is taken in space, so a tilt narrows what is seen on the ground. In trial
            // 3 the pitch is 90 and the cone 178: a level target is 90 degrees off, more than 89,
            // and stays unseen. In trial 11 the cone is 359, and a level target within range is
            // seen.
            const bool isSeen = LengthSq(way) < rangeSq && AngleBetween(observer.Forward(), Normalize(way)) < half;
            EXPECT_EQ(std::ranges::any_of(noticed, [&](const auto& element) { return element.Entity == player; }),
                      isSeen)
                << "trial " << trial << ", cone " << cone << ", heading " << heading << ", pitch " << pitch << ", way "
                << way.x << " " << way.y << " " << way.z;
        }
    }
}

TEST_F(Awareness, OnlyTheFirstFourAreNoticedAndLaterSightsAreWorthLess) {
    const Entity first = SpawnPlayer(world, {0, 0, 8});
    const Entity unit = Spawn(Watcher(), {});
    std::vector<float> points{PointsOf(unit, first)};
    // Players come one at a time, with a look in between, so the order in which they are noticed
    // is certain.
    for (const float x : {2.0f, -2.0f, 1.0f, -1.0f}) {
        const Entity player = SpawnPlayer(world, {x, 0, 6});
        StepFor(0.2);
        points.push_back(PointsOf(unit, player));
    }
    // The second to be noticed is worth 100 / 2, the third 100 / 3, the fourth 100 / 4. The fifth
    // stands as near as the others but finds no place.
    EXPECT_EQ(points, (std::vector<float>{100, 50, 100.0f / 3, 25, -1}));
}

TEST_F(Awareness, AHitCallsThePackAndTheLeadChangesOnlyByHalfAgain) {
    const Entity ann = SpawnPlayer(world, {10, 0, 0});
    const Entity bob = SpawnPlayer(world, {11, 0, 0});
    // The last argument is the pack: the victim and its mate share 7, the stranger next to them
    // has 8. The players stand behind all three, so the points come from the hits and not from
    // sight.
    const Entity victim = Spawn(Watcher(), {10, 0, 3}, 7);
    const Entity mate = Spawn(Watcher(), {12, 0, 3}, 7);
    const Entity stranger = Spawn(Watcher(), {14, 0, 3}, 8);

    Hurt(ann, victim, 40);
    Step();
    EXPECT_EQ(PointsOf(mate, ann), 40);
    EXPECT_EQ(PointsOf(stranger, ann), -1);
    StepFor(0.2);
    // The call to the pack is an entity of its own and must be gone once it has been answered.
    EXPECT_TRUE(Query<With<UnitPackAggroRequest>>(world).IsEmpty());

    const AIAggressionLimits& limits = world.Get<AIAggressionLimits>(AggressionOf(victim));
    // Ann leads with 40, so the lead passes at more than 60. Bob's 60 just reaches that and
    // changes nothing; the 2 added below make 62, and he takes over.
    Hurt(bob, victim, 60);
    StepFor(0.2);
    EXPECT_EQ(limits.Leader, ann);
    // The pack was called for Ann's hit, but Bob's does not reach the mate.
    EXPECT_EQ(PointsOf(mate, bob), -1);
    Hurt(bob, victim, 2);
    StepFor(0.2);
    EXPECT_EQ(limits.Leader, bob);
    EXPECT_EQ(limits.UpperLimit, 92);
}

TEST_F(Awareness, AnAllyTakesUpItsPlayersFightAndWorksItOff) {
    const Entity player = SpawnPlayer(world, {10, 0, 0});
    const Entity unit = Spawn(Watcher(), {10, 0, 3});
    Rules::AllyEntry helper;
    helper.AIChaseParameters.MaxChaseDistance = 10;
    helper.AIAssistParameters = {.AssistAttack = true, .AssistCoef = 0.5f, .DecayAggression = true};
    const Entity ally = SpawnAlly(helper, {12, 0, 0});

    // Half of the player's 20 is taken up by the ally, which gives 10. The 10 it then deals itself
    // are taken off again and leave 0.
    Hurt(player, unit, 20);
    EXPECT_EQ(PointsOf(ally, unit), 10);
    Hurt(ally, unit, 10);
    EXPECT_EQ(PointsOf(ally, unit), 0);
}

TEST_F(Awareness, AUnitThinksOnlyNearAPlayerAndLeavesNothingBehind) {
    const Query<With<AIActionScore>> actions(world);
    // In a straight line the player is about 21 away, yet the unit thinks, while 15.1 along one
    // axis below is too far. The distance is thus judged along each axis, with the limit between
    // 14.9 and 15.1.
    const Entity player = SpawnPlayer(world, {14.9f, 0, 14.9f});
    const Entity unit = Spawn(Watcher(), {});
    EXPECT_EQ(world.Get<AIModule>(unit).Count(), 2);
    // The actions are entities apart from the unit, so they have to be cleared when it stops
    // thinking and when it dies.
    EXPECT_EQ(actions.Count(), 2);

    Teleport(player, {15.1f, 0, 0});
    EXPECT_FALSE(world.IsEnabled<AIEnable>(unit));
    EXPECT_EQ(actions.Count(), 0);
    Teleport(player, {14, 0, 0});
    Step(10);
    EXPECT_EQ(DoingOf(unit), "AIIdleAction");

    world.Add<DestroyTombstone>(unit);
    StepFor(0.2);
    EXPECT_EQ(actions.Count(), 0);
    // Disabled entities are included, since a leftover that is merely switched off would otherwise
    // go unseen.
    EXPECT_TRUE((Query<With<AIActionReference>, Ecs::IncludeDisabledEntities>(world).IsEmpty()));
}

TEST(GroundIndex, FindsWhatAFullSearchFinds) {
    XorshiftRandom random = XorshiftRandom::FromIndex(1);
    std::vector<Vector3> points;
    GroundIndex index;
    for (int id = 0; id < 300; ++id) {
        points.push_back({random.NextFloat(-50, 50), 0, random.NextFloat(-50, 50)});
        index.Add(id, points.back());
    }
    // The points have to be sorted after the last one is added and before the first search.
    index.Sort();
    // A reach of 0 still finds the point at the centre itself, and an endless one must find them
    // all.
    for (const float reach : {0.0f, 3.0f, 20.0f, Infinity}) {
        for (const Vector3& center : points) {
            const auto isNear = [&](const Vector3& point) { return Distance(point, center) <= reach; };
            int found = 0;
            // The index may also hand over points that lie beyond the reach, so the test sorts
            // those out. What it checks is that a near point is neither missed nor handed over
            // twice.
            index.ForEachNear(center, reach, [&](int id) { found += isNear(points[id]); });
            ASSERT_EQ(found, std::ranges::count_if(points, isNear));

            // A box on one side, as far as the reach one way and a fifth of it the other.
            const auto isInBox = [&](const Vector3& point) {
                return point.x >= center.x - reach / 5 && point.x <= center.x + reach && point.z >= center.z - reach &&
                       point.z <= center.z + reach / 5;
            };
            found = 0;
            index.ForEachWithin(center.x - reach / 5, center.x + reach, center.z - reach, center.z + reach / 5,
                                [&](int id) { found += isInBox(points[id]); });
            ASSERT_EQ(found, std::ranges::count_if(points, isInBox));

            // Asked only whether there is one, it says so as soon as it meets one.
            const auto isFarOut = [&](const Vector3& point) { return isNear(point) && Distance(point, center) > 2; };
            int passed = 0;
            // The centre is itself a point of the index, so the test accepts only points more than
            // 2 away; otherwise the first one met could settle it. The count of 1 shows that the
            // search stops at the first yes. With a reach of 0 nothing fits, and both answer and
            // count stay empty.
            const bool isAny = index.IsAnyNear(center, reach, [&](int id) {
                passed += isFarOut(points[id]);
                return isFarOut(points[id]);
            });
            ASSERT_EQ(isAny, std::ranges::any_of(points, isFarOut));
            ASSERT_EQ(passed, isAny ? 1 : 0);
        }
    }
}

} // namespace
} // namespace Orvane::Battle
