/*
 * Checks which units TargetingUtil picks for an effect by shape, limit, exclusion and team. Found
 * runs FillTargetList over the fixture's units and returns their entity indices, so a test adds
 * units and compares numbers. A unit's number is its place in the list, which is why clearing
 * units starts again at 0. The last test skips the list and asks CheckRelation about pairs of
 * sides.
 */
#include <set>

#include <gtest/gtest.h>

#include "battle/core/skills/targeting_util.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectTargeting, Rules::SkillAoeType, Rules::SkillTarget;
using Numbers = std::vector<int>;

// The source is on the players' team at the origin, and aims along +x. Units go by the order in which they were added.
struct Targeting : testing::Test {
    static Ecs::Entity Unit(int number) { return {number, 1}; }

    // The reference points into the vector, and the next call may invalidate it, so callers alter
    // a unit within the same statement.
    EffectTargetUnit& AddEnemy(const Vector3& position, float radius = 0) {
        return units.emplace_back(
            EffectTargetUnit{Unit(CountOf(units)), position, radius, {TeamParameters::DefaultEnemy}});
    }

    Numbers Found(const EffectTargeting& targeting) {
        // The source is 99 and is not among the units, so 99 appears in a result just when the
        // source itself was chosen.
        TargetingUtil::TargetList list;
        TargetingUtil::FillTargetList({.Entity = Unit(99)}, {.Entity = aimed}, targeting, {}, direction, random, units,
                                      list);
        Numbers numbers;
        for (const EntityWithDistance& target : list) {
            numbers.push_back(target.Entity.Index);
        }
        return numbers;
    }

    std::vector<EffectTargetUnit> units;
    Ecs::Entity aimed;
    Vector3 direction = Axis::Right;
    // A fixed starting state makes the random choices repeat from run to run.
    XorshiftRandom random = XorshiftRandom::FromIndex(1);
};

TEST_F(Targeting, ShapesHoldWhatTheyShould) {
    // The unit's radius extends the reach: 3 + 1 = 4, so 3.9 is inside and 4.1 outside, and height
    // counts like any other direction.
    const EffectTargeting circle{.AoeType = SkillAoeType::Circle, .MaxDistance = 3};
    // The centre moves 5 along the aim, so the circle covers 4 to 6 on x and the origin lies
    // outside.
    const EffectTargeting shifted{.AoeType = SkillAoeType::Circle, .MaxDistance = 1, .Offset = 5};
    // Here the radius shortens the reach: 3.9 + 1 fits into 5 and 4.5 + 1 does not. The width of
    // 90 means 45 to each side, between the 44 and 46 degrees tried below.
    const EffectTargeting cone{.AoeType = SkillAoeType::Cone, .MaxDistance = 5, .AngleWidth = 90};
    // A width of 2 gives 1 to each side, and a radius of 0.5 moves the edge to 1.5, in height too.
    // Corners are round: from (10, 1), offsets of 0.3 and 0.3 are 0.42 away and touch, but 0.4 and
    // 0.4 are 0.57 away and do not.
    const EffectTargeting rectangle{.AoeType = SkillAoeType::Rectangle, .MaxDistance = 10, .AngleWidth = 2};
    // The height of 9 exceeds the cone's reach of 5, yet the unit at 44 degrees must be found, so
    // the cone ignores height.
    const auto offAxis = [](float degrees) { return RotationAround(Axis::Up, degrees) * Vector3(2, 9, 0); };
    const struct {
        const EffectTargeting& Shape;
        float Radius;
        Vector3 Inside;
        Vector3 Outside;
    } cases[] = {
        {circle, 1, {0, 0, 3.9f}, {0, 4.1f, 0}},
        {shifted, 0, {5.9f, 0, 0}, {}},
        {cone, 1, {3.9f, 0, 0}, {4.5f, 0, 0}},
        {cone, 1, offAxis(44), offAxis(-46)},
        {cone, 1, {}, {-0.1f, 0, 0}},
        {rectangle, 0.5f, {5, 0, 1.4f}, {5, 0, 1.6f}},
        {rectangle, 0.5f, {-0.4f, 0, 0}, {-0.6f, 0, 0}},
        {rectangle, 0.5f, {10.3f, 0, -1.3f}, {10.4f, 0, -1.4f}},
        {rectangle, 0.5f, {5, 1.4f, 0}, {5, 1.6f, 0}},
    };
    for (const auto& [shape, radius, inside, outside] : cases) {
        units.clear();
        // Being blocked as a target does not protect a unit from an area. Numbers{0} below is a
        // list holding the number 0, the inside unit.
        AddEnemy(inside, radius).IsTargetBlocked = true;
        AddEnemy(outside, radius);
        EXPECT_EQ(Found(shape), Numbers{0}) << fmt::format("{} {}", inside, outside);
    }
}

TEST_F(Targeting, AConeHoldsWhatIsDeadAheadAndNeverWhatIsStraightBehind) {
    // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where an arc
    // cosine is undefined. Trying every whole degree makes such headings likely to occur.
    for (int degrees = 0; degrees < 360; ++degrees) {
        direction = RotationAround(Axis::Up, static_cast<float>(degrees)) * Axis::Forward;
        units.clear();
        AddEnemy(direction * 3.0f, 0.5f);
        AddEnemy(direction * -3.0f, 0.5f);
        EXPECT_EQ(Found({.AoeType = SkillAoeType::Cone, .MaxDistance = 5, .AngleWidth = 10}), Numbers{0}) << degrees;
    }
}

TEST_F(Targeting, TheLimitKeepsTheNearestOrRandomOnes) {
    for (const float x : {4.0f, 1.0f, 3.0f, 0.0f, 2.0f}) {
        AddEnemy({x, 0, 0});
    }
    EffectTargeting targeting{.AoeType = SkillAoeType::Cone, .MaxDistance = 9, .AngleWidth = 90};
    const XorshiftRandom start = random;
    // Without a limit the units stay in the order of the list. A limit of 3 sorts by distance: x =
    // 0, 1, 2 are the units 3, 1, 4.
    EXPECT_EQ(Found(targeting), (Numbers{0, 1, 2, 3, 4}));
    targeting.MinTargets = targeting.MaxTargets = 3;
    EXPECT_EQ(Found(targeting), (Numbers{3, 1, 4}));
    // With equal limits and no shuffling there is nothing to draw, so the random state must stay
    // untouched.
    EXPECT_EQ(random, start);

    // The count is now drawn from 1 to 3, and shuffling lets any of the five units come first.
    targeting.MinTargets = 1;
    targeting.ShuffleTargets = true;
    std::set<int> counts;
    std::set<int> firsts;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Numbers found = Found(targeting);
        counts.insert(CountOf(found));
        firsts.insert(FirstOf(found));
    }
    EXPECT_EQ(counts, (std::set{1, 2, 3}));
    EXPECT_EQ(firsts.size(), 5);
}

TEST_F(Targeting, ExclusionsAndTheAimedUnit) {
    AddEnemy({}).Team.IsTrap = true;
    AddEnemy({}).IsTargetBlocked = true;
    AddEnemy({}).Team = {TeamParameters::PlayersPve, /*IsAlly=*/true};
    // Unit 1 is the blocked one. ExcludeTarget removes it from the circle because it is aimed at,
    // and the ally, unit 2, is no enemy, so the trap remains.
    aimed = Unit(1);
    EXPECT_EQ(Found({.AoeType = SkillAoeType::Circle, .ExcludeTarget = true}), Numbers{0});
    EXPECT_EQ(Found({.AoeType = SkillAoeType::Circle, .ExcludeTraps = true}), Numbers{1});
    EXPECT_EQ(Found({.TargetType = SkillTarget::Ally, .AoeType = SkillAoeType::Circle}), Numbers{2});
    EXPECT_EQ(Found({.TargetType = SkillTarget::TargetPosition, .AoeType = SkillAoeType::Circle}), Numbers{});
    // ExcludeSource has no effect on an effect that targets the source itself.
    EXPECT_EQ(Found({.TargetType = SkillTarget::Self, .ExcludeSource = true}), Numbers{99});

    // Without an area the aimed unit is the sole candidate. The blocked unit 1 is refused, while
    // the ally and the source are accepted until their exclusion is set.
    EXPECT_EQ(Found({}), Numbers{});
    aimed = Unit(2);
    EXPECT_EQ(Found({}), Numbers{2});
    EXPECT_EQ(Found({.ExcludeAllies = true}), Numbers{});
    aimed = Unit(99);
    EXPECT_EQ(Found({}), Numbers{99});
    EXPECT_EQ(Found({.ExcludeSource = true}), Numbers{});
    aimed = {};
    EXPECT_EQ(Found({}), Numbers{});
}

TEST_F(Targeting, PlayersInAndOutOfPvPLeaveEachOtherAlone) {
    struct Side {
        int Team;
        bool IsPvP;
    };
    const Side peaceful{0, false};
    const Side duellist{7, true};
    const Side monster{-1, false};
    // Shares team 0 with the peaceful side but has PvP on. The relation is not symmetric: as a
    // target it is no ally, while as a source it still counts the peaceful one as an ally.
    const Side justSwitched{0, true};
    const struct {
        Side Source;
        Side Target;
        bool IsEnemy;
        bool IsAlly;
    } cases[] = {
        {peaceful, peaceful, false, true},     {peaceful, monster, true, false},
        {peaceful, duellist, false, false},    {duellist, peaceful, false, false},
        {duellist, {8, true}, true, false},    {duellist, monster, true, false},
        {monster, duellist, true, false},      {peaceful, justSwitched, false, false},
        {justSwitched, peaceful, false, true},
    };
    for (const auto& [source, target, isEnemy, isAlly] : cases) {
        const auto is = [&](SkillTarget kind) {
            return TargetingUtil::CheckRelation(source.Team, source.IsPvP, target.Team, target.IsPvP, kind);
        };
        EXPECT_EQ(std::pair(is(SkillTarget::Enemy), is(SkillTarget::Ally)), std::pair(isEnemy, isAlly))
            << source.Team << " " << target.Team;
    }
}

} // namespace
} // namespace Orvane::Battle
