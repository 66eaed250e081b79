// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/client/units/life_events.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/rooms/room.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/skill/skill_vfx_components.h"
#include "client/battle_hud/hud_root.h"
#include "client/dialogs/message_popup.h"
#include "client/dialogs/popups.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_targets.h"
#include "client/scenarios/scenario_objects.h"
#include "client/skills/skill_buttons.h"
#include "client/tutorial/tutorial_overlay.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_input_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/clock.h"
#include "platform/canvas/selectable.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/feed.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/on_screen.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_transfers.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"
#include "state/quests/quests_state.h"
#include "state/scenarios/scenario_objects_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/layout/label_keep_out.h"

// The keep's golem is the tutorial's lesson. A player who walks up to it and holds attack falls, whatever the class;
// one who does what the rooms before taught wins: walks out of the slam's ring while it shows, casts the skills,
// drinks when low, and with a bow or a staff keeps its distance, since the golem walks slower than every class. So
// does a plain player, who sees the ring late, stands in every other slam and drinks whenever it is low.
namespace Orvane::App {
namespace {

// The middle of the golem's hall, between its pillars, and a loop round it, clear of them.
constexpr Vector2 HallMiddle{2, 15};
constexpr std::array<Vector2, 4> Loop{Vector2{-5, 11.5f}, Vector2{10, 11.5f}, Vector2{10, 18.5f}, Vector2{-5, 18.5f}};

// What a player watches for: the slam's reach, with a step to spare, and, with a weapon that strikes from afar, the
// distance it keeps and the one beyond which its blows no longer reach.
constexpr float SlamReach = 3.0f + 1.2f;
constexpr float KeptAway = 4.0f;
constexpr float RunUntil = 7.0f;
constexpr float RangedReach = 8.0f;

struct Fight {
    bool PlayerStands = false;
    bool GolemStands = false;
    double Seconds = 0;
    float PlayerHealth = 0;
    float GolemHealth = 0;
};

// How a player meets the slam and its own health.
struct Style {
    // The seconds of the slam's wind-up that go by before the player sees it.
    double SeesTheSlamAfter = 0;
    // Stands in every other slam, striking on.
    bool MissesEveryOtherSlam = false;
    // Drinks Z below this share of its health.
    float DrinksBelow = 0.4f;
    // Drinks Z again each time it falls below that share, as long as Z holds a potion.
    bool DrinksAgain = false;
    // With a bow or a staff, runs round the hall while the golem is near; else stands and strikes from its reach.
    bool Kites = true;
    // Casts the class's first two skills between blows.
    bool CastsSkills = true;
};

constexpr Style WatchfulPlay{};
// A player who plays as a new player does: attacks, casts the skills and drinks when low, but sees the slam's ring
// half a second late, forgets to step out of every other one, and with a bow or a staff does not kite.
constexpr Style PlainPlay{
    .SeesTheSlamAfter = 0.5, .MissesEveryOtherSlam = true, .DrinksBelow = 0.5f, .DrinksAgain = true, .Kites = false};
// A player new to the game: taps attack and nothing else, neither a skill nor a potion, and only steps out of the
// ring, a moment after it shows.
constexpr Style NewcomerPlay{.SeesTheSlamAfter = 0.3, .DrinksBelow = 0, .Kites = false, .CastsSkills = false};

struct KeepGolem : MapRoad {
    // From the class selection into the keep, and then at the door of the golem's hall as a player comes there: a
    // level up from the keep's chest, which refills its health, and then a share of it lost to the rooms before.
    void MeetTheGolemAs(std::string_view preview, float healthShare) {
        EnterTheKeepAs(preview);
        const std::vector<Ecs::Entity> golems = Units("keep_golem");
        ASSERT_EQ(golems.size(), 1u);
        golem = golems.front();
        // The chest's gift brings a new player its second level, and the level-up heals it in full.
        const Core::ClassId classId = Store()->Get<State::PlayerClassState>()->CurrentClassId;
        Store()->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = classId, .LevelDelta = 1});
        StepSeconds(0.5);
        ASSERT_EQ(Health(PlayerUnit()), MaxHealth(PlayerUnit())) << "the level-up did not refill the player's health";
        const float lost = (1 - healthShare) * Health(PlayerUnit());
        if (lost > 0) {
            World()
                .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
                .Add({.Delta = lost, .HealthChangeType = Battle::HealthChangeType::Damage});
        }
        PutThePlayerAt({2, 0, 9.5f});
        StepSeconds(0.5);
        arrived = Health(PlayerUnit());
    }

    // Fells the courtyard's two skeletons and comes up to the lever past them.
    static void PastTheSkeletonsUpToTheLever(Handle<SceneObject>& press) {
        for (int skeleton = 0; skeleton < 2; ++skeleton) {
            ASSERT_TRUE(FellTheNearestEnemy({"skeleton"})) << "a skeleton stands";
        }
        ComeUpToTheLever(press);
    }

    // Up to the lever that opens the cultists' room, until the interact button offers it.
    static void ComeUpToTheLever(Handle<SceneObject>& press) {
        ASSERT_TRUE(WalkTo({-4, 0, -5.4f}, 12)) << "the player did not reach the lever";
        const Handle<Client::HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        ASSERT_TRUE(hud);
        press = hud->Owner().FindChild("Root/Interaction/View");
        StepUntil([&] { return press->IsActiveInHierarchy(); }, 120);
        ASSERT_TRUE(press->IsActiveInHierarchy()) << "the lever is not offered";
    }

    // Holds the interact button that offers the lever until the lever is pulled, and walks to the middle of the
    // cultists' room beyond it, short of the golem's door.
    static void PullTheLeverIntoTheCultistsRoom(SceneObject& press) {
        Testing::Player::Press(press);
        StepSeconds(3);
        Testing::Player::Release();
        ASSERT_TRUE(WalkTo({1, 0, 5}, 12)) << "the player did not reach the cultists' room";
    }

    // Walks up to the golem and holds attack until one of them falls.
    Fight Careless() {
        const double begun = Now();
        FellTheNearestEnemy({"keep_golem"});
        StepUntil([&] { return IsPlayerDead() || !Stands(golem); }, 3600);
        return Result(begun);
    }

    Fight Watchful(bool isRanged) { return Plays(isRanged, WatchfulPlay); }

    Fight Plain(bool isRanged) { return Plays(isRanged, PlainPlay); }

    Fight Newcomer(bool isRanged) { return Plays(isRanged, NewcomerPlay); }

    // Stands at the golem's side and strikes one blow at a time, so that a slam is seen as it begins, until the golem
    // winds one up; false when none came.
    bool TradeBlowsUntilASlam(double seconds) {
        const double begun = Now();
        while (!IsPlayerDead() && Stands(golem) && !IsSlamming() && Now() - begun < seconds) {
            StrikeWhenTheTutorialAsks();
            if (DistanceToGolem() > 2.2f) {
                Walk(Toward(), 0.1);
                continue;
            }
            StopWalking();
            HitKey(Input::Key::Space);
            StepSeconds(0.1);
        }
        return IsSlamming();
    }

    Fight Plays(bool isRanged, const Style& play) {
        const double begun = Now();
        double slamSeen = -1;
        int slams = 0;
        double drunk = -10;
        while (!IsPlayerDead() && Stands(golem) && Now() - begun < 180) {
            StrikeWhenTheTutorialAsks();
            // A potion is drunk on the run as well as standing.
            if (Health(PlayerUnit()) < play.DrinksBelow * MaxHealth(PlayerUnit()) && Now() - drunk > 2 &&
                (play.DrinksAgain || !hasDrunk)) {
                // Z heals; X, the class's second potion, a ward or swiftness, goes after it the first time.
                const State::Slot z =
                    State::GetPresetSlot(*Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
                drinks += z && !State::IsEmpty(*z) ? 1 : 0;
                HitKey(Input::Key::Z);
                drunk = Now();
                if (!hasDrunk) {
                    StepSeconds(0.5);
                    HitKey(Input::Key::X);
                }
                hasDrunk = true;
            }
            const float distance = DistanceToGolem();
            if (!IsSlamming()) {
                slamSeen = -1;
            } else if (slamSeen < 0) {
                slamSeen = Now();
                ++slams;
            }
            // The wind-up shows its warning, a disc that spreads over the slam's reach, beside its ring.
            isWarned = isWarned || (IsSlamming() && World().Has<Battle::SkillPrepareRangeReference>(golem) &&
                                    World().Has<Battle::SkillPrepareCastProgressMarkerReference>(golem));
            const bool dodges = slamSeen >= 0 && Now() - slamSeen >= play.SeesTheSlamAfter &&
                                !(play.MissesEveryOtherSlam && slams % 2 == 0);
            if (dodges && distance < SlamReach) {
                Walk(Away(), 0.1);
                continue;
            }
            if (isRanged && play.Kites && (distance < KeptAway || (isRunning && distance < RunUntil))) {
                Walk(AlongTheLoop(), 0.1);
                continue;
            }
            isRunning = false;
            if (distance > (isRanged ? RangedReach : 2.2f)) {
                Walk(Toward(), 0.1);
                continue;
            }
            StopWalking();
            if (play.CastsSkills) {
                HitKey(Input::Key::Digit1);
                HitKey(Input::Key::Digit2);
            }
            Strike();
        }
        StopWalking();
        return Result(begun);
    }

    static float Health(Ecs::Entity unit) { return World().Get<Battle::HealthParameter>(unit).Value; }

    static float MaxHealth(Ecs::Entity unit) { return World().Get<Battle::MaxHealthParameter>(unit).Value; }

    static Vector3 PositionOf(Ecs::Entity unit) { return World().Get<Ecs::LocalTransform>(unit).Position; }

    static double Now() { return Clock::PreciseTime(); }

    bool Stands(Ecs::Entity unit) const { return std::ranges::count(LivingEnemies(World()), unit) > 0; }

    float DistanceToGolem() const {
        const Vector3 offset = PositionOf(golem) - PlayerPosition();
        return std::hypot(offset.x, offset.z);
    }

    // The slam winds up as a skill of the golem's, its only one: a blow is an attack.
    bool IsSlamming() const {
        return World().IsEnabled<Battle::ActionData>(golem) &&
               World().Get<Battle::ActionData>(golem).Action == Battle::PlayerActions::Skill;
    }

    Vector2 Toward() const {
        const Vector3 offset = PositionOf(golem) - PlayerPosition();
        return {offset.x, offset.z};
    }

    // The way a player kites: away from the golem while it is close, else round it, turning toward the open middle
    // of the hall; of sixteen ways the nearest to that which the floor lets the player walk two metres along, for a
    // wall, a pillar or a brazier is where a kite is caught.
    Vector2 Away() const {
        const Vector3 from = PlayerPosition();
        const Vector3 at = PositionOf(golem);
        const Vector2 fromGolem = Normalized({from.x - at.x, from.z - at.z});
        const Vector2 toMiddle{HallMiddle.x - from.x, HallMiddle.y - from.z};
        Vector2 round{-fromGolem.y, fromGolem.x};
        if (Dot(round, toMiddle) < 0) {
            round = -round;
        }
        const float closeness = std::clamp((KeptAway + 1 - DistanceToGolem()) / 3, 0.0f, 1.0f);
        const float offMiddle = std::min(std::hypot(toMiddle.x, toMiddle.y) / 6, 1.0f);
        const Vector2 wanted =
            Normalized(fromGolem * (0.3f + closeness) + round + Normalized(toMiddle) * offMiddle * 0.8f);
        const Vector3 offset = World().Singleton<Battle::NavMeshOffset>().Value;
        Vector2 best = wanted;
        float bestScore = -2;
        for (int way = 0; way < 16; ++way) {
            const float angle = static_cast<float>(way) * 3.14159265f / 8;
            const Vector2 direction{std::cos(angle), std::sin(angle)};
            const Vector3 to = from + Vector3{direction.x, 0, direction.y} * 2.0f;
            if (Battle::NavigationUtils::Raycast(offset, from, to).has_value()) {
                continue;
            }
            // Not into the golem's reach either.
            const float score = Dot(direction, wanted) - (std::hypot(to.x - at.x, to.z - at.z) < 2.6f ? 2.0f : 0.0f);
            if (score > bestScore) {
                bestScore = score;
                best = direction;
            }
        }
        return best;
    }

    // A bow or a staff runs round the hall, from corner to corner, the golem cutting across behind: to the next
    // corner along the way that leads further from it.
    Vector2 AlongTheLoop() {
        const Vector3 from = PlayerPosition();
        const Vector3 at = PositionOf(golem);
        const auto gap = [&](const Vector2& corner) { return std::hypot(corner.x - at.x, corner.y - at.z); };
        const auto near = [&](const Vector2& corner) {
            return std::hypot(corner.x - from.x, corner.y - from.z) < 1.2f;
        };
        if (!isRunning) {
            isRunning = true;
            std::size_t nearest = 0;
            for (std::size_t corner = 0; corner < Loop.size(); ++corner) {
                if (std::hypot(Loop[corner].x - from.x, Loop[corner].y - from.z) <
                    std::hypot(Loop[nearest].x - from.x, Loop[nearest].y - from.z)) {
                    nearest = corner;
                }
            }
            const std::size_t ahead = (nearest + 1) % Loop.size();
            const std::size_t behind = (nearest + Loop.size() - 1) % Loop.size();
            loopStep = gap(Loop[ahead]) >= gap(Loop[behind]) ? 1 : Loop.size() - 1;
            corner = near(Loop[nearest]) ? (nearest + loopStep) % Loop.size() : nearest;
        }
        if (near(Loop[corner])) {
            corner = (corner + loopStep) % Loop.size();
        }
        return {Loop[corner].x - from.x, Loop[corner].y - from.z};
    }

    static Vector2 Normalized(const Vector2& vector) {
        const float length = std::hypot(vector.x, vector.y);
        return length > 1e-4f ? vector / length : Vector2{0, 1};
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

    // A finger stays on the stick from one step to the next, as a player's does, and turns it.
    void Walk(const Vector2& direction, double seconds) {
        if (IsPlayerDead()) {
            return;
        }
        const Handle<Battle::VirtualJoystick> stick =
            CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
        const Vector2 center = Testing::Player::Spot(*stick).Point;
        const float length = std::hypot(direction.x, direction.y);
        if (!isWalking) {
            Testing::Player::Press(center);
            isWalking = true;
        }
        Testing::Player::Move(center + direction / std::max(length, 1e-3f) * 120.0f);
        StepSeconds(seconds);
    }

    void StopWalking() {
        if (isWalking) {
            Testing::Player::Release();
            isWalking = false;
        }
    }

    // One blow: attack held until the player's attack has begun and ended.
    void Strike() const {
        Input::Feed::PressKey(Input::Key::Space);
        StepSeconds(0.1);
        Input::Feed::ReleaseKey(Input::Key::Space);
        StepUntil([] { return !World().IsEnabled<Battle::ActionData>(PlayerUnit()); }, 120);
    }

    static void HitKey(Input::Key key) {
        Input::Feed::PressKey(key);
        StepFrames(2);
        Input::Feed::ReleaseKey(key);
        StepFrames(1);
    }

    Fight Result(double begun) const {
        return {.PlayerStands = !IsPlayerDead(),
                .GolemStands = Stands(golem),
                .Seconds = Now() - begun,
                .PlayerHealth = Health(PlayerUnit()),
                .GolemHealth = Health(golem)};
    }

    void Report(std::string_view how, const Fight& fight) const {
        std::cout << fmt::format(
            "{0}: from {1:.0f}, after {2:.1f} s the player at {3:.0f}, the golem at {4:.0f}, {5} drunk from Z\n", how,
            arrived, fight.Seconds, fight.PlayerHealth, fight.GolemHealth, drinks);
    }

    Ecs::Entity golem;
    float arrived = 0;
    bool hasDrunk = false;
    bool isWarned = false;
    int drinks = 0;
    bool isWalking = false;
    bool isRunning = false;
    std::size_t corner = 0;
    std::size_t loopStep = 1;
};

struct ClassCase {
    std::string_view Preview;
    bool IsRanged;
};

constexpr ClassCase Warden{"Preview1", false};
constexpr ClassCase Ranger{"Preview2", true};
constexpr ClassCase Mystic{"Preview3", true};

// Careless, it falls even unhurt, with all the health it started with; watchful with three quarters of it, what the
// rooms before leave a player who fought them with care, it still wins.
void FallsIfCareless(KeepGolem& test, const ClassCase& of) {
    test.MeetTheGolemAs(of.Preview, 1.0f);
    const Fight fight = test.Careless();
    test.Report("careless", fight);
    EXPECT_FALSE(fight.PlayerStands) << "a player who only holds attack beat the golem";
    EXPECT_TRUE(fight.GolemStands);
    // It loses a fight that it fought: its blows did land.
    EXPECT_LT(fight.GolemHealth, KeepGolem::MaxHealth(test.golem)) << "the careless player struck the golem no blow";
}

void WinsIfWatchful(KeepGolem& test, const ClassCase& of) {
    test.MeetTheGolemAs(of.Preview, 0.75f);
    const Fight fight = test.Watchful(of.IsRanged);
    test.Report("watchful", fight);
    EXPECT_TRUE(fight.PlayerStands) << "a player who does what the keep taught fell to the golem";
    EXPECT_FALSE(fight.GolemStands);
    EXPECT_TRUE(test.isWarned) << "the slam wound up with no ring and no spreading warning";
}

// A plain player comes with three quarters of its health too, and with the heals the keep gave on the way, under Z
// beside the one it started with: the first quest's two and the gift's three, less one drunk in the cultists' room. It
// sees the slam late, stands in every other one, and drinks whenever it is below half, and it wins.
void WinsIfPlain(KeepGolem& test, const ClassCase& of) {
    test.MeetTheGolemAs(of.Preview, 0.75f);
    Rules::RouteToInventoryOrStorage(*test.Find<Rules::IPlayerItems>(),
                                     {State::Item{.Id = Core::IdOf<Core::ItemId>("health_potion"), .Count = 3}}, 0, "",
                                     "");
    KeepGolem::StepFrames(2);
    const State::Slot z =
        State::GetPresetSlot(*test.Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
    ASSERT_TRUE(z && !State::IsEmpty(*z) && z->Id == Core::IdOf<Core::ItemId>("health_potion") && z->Count == 4)
        << "the keep's heals are not under Z";
    const Fight fight = test.Plain(of.IsRanged);
    test.Report("plain", fight);
    EXPECT_TRUE(fight.PlayerStands) << "a player who plays as a new player does fell to the golem";
    EXPECT_FALSE(fight.GolemStands);
}

// A newcomer comes as the plain player does, with three quarters of its health, and wins its first fight by attack
// alone, so long as it walks out of the ring.
void WinsAsANewcomer(KeepGolem& test, const ClassCase& of) {
    test.MeetTheGolemAs(of.Preview, 0.75f);
    const Fight fight = test.Newcomer(of.IsRanged);
    test.Report("newcomer", fight);
    EXPECT_TRUE(fight.PlayerStands) << "a newcomer who taps attack and steps out of the ring fell to the golem";
    EXPECT_FALSE(fight.GolemStands);
}

// The rooms before the hall are out of the golem's sight from wherever it waits: it roams its guard's reach round the
// place where it stands, and a player anywhere in the cultists' crypt is out of the reach of its eyes and of the
// player's own choice of a target, or behind a wall.
TEST_F(KeepGolem, NoSpotOfTheCryptIsInSightOfWhereTheGolemWaits) {
    StartInTheKeep();
    const std::vector<Ecs::Entity> golems = Units("keep_golem");
    ASSERT_EQ(golems.size(), 1u);
    std::optional<Battle::RoamingSettings> guard;
    Vector3 home;
    for (const auto [settings, initial, unit] :
         Battle::Query<Battle::RoamingSettings, Battle::InitialPosition, Battle::AIUnitReference,
                       Battle::With<Battle::AIRoamingPlannerTag>, Ecs::IncludeDisabledEntities>(World())) {
        if (unit.Unit == golems.front()) {
            guard = settings;
            home = initial.Value;
        }
    }
    ASSERT_TRUE(guard) << "the golem does not roam";
    const Vector3 offset = World().Singleton<Battle::NavMeshOffset>().Value;
    // The player's targeting reaches further than the golem's eyes.
    constexpr float Sight = 9;
    std::vector<Vector3> waits{home};
    for (int way = 0; way < 32; ++way) {
        const float angle = static_cast<float>(way) * 3.14159265f / 16;
        waits.push_back(Battle::NavigationUtils::GetPointOnRay(
            Navigation::MeshQuery(), home, {std::cos(angle), 0, std::sin(angle)}, guard->Range, offset));
    }
    int seen = 0;
    for (float x = -11.5f; x <= 11.5f; x += 0.5f) {
        for (float z = -1.5f; z <= 8; z += 0.5f) {
            const auto spot = Battle::NavigationUtils::SamplePosition(offset, {x, 0, z}, 0.05f);
            if (!spot) {
                continue;
            }
            for (const Vector3& from : waits) {
                const float distance = std::hypot(spot->x - from.x, spot->z - from.z);
                if (distance < Sight && !Battle::NavigationUtils::Raycast(offset, from, *spot).has_value()) {
                    if (++seen <= 5) {
                        ADD_FAILURE() << fmt::format(
                            "from ({0:.1f}, {1:.1f}) the golem sees ({2:.1f}, {3:.1f}), {4:.1f} m away", from.x, from.z,
                            spot->x, spot->z, distance);
                    }
                    break;
                }
            }
        }
    }
    EXPECT_EQ(seen, 0) << "spots of the crypt in the golem's sight";
}

// The keep is fought room by room: while the player fights the cultists beyond the lever, the golem stays in its hall
// and has noticed no one, so a careful player never meets the three at once.
TEST_F(KeepGolem, TheGolemKeepsToItsHallWhileTheRoomsBeforeAreFought) {
    EnterTheKeepAs(Warden.Preview);
    const std::vector<Ecs::Entity> golems = Units("keep_golem");
    ASSERT_EQ(golems.size(), 1u);
    golem = golems.front();
    const auto inItsHall = [&] {
        return PositionOf(golem).z > 9.5f && !World().Get<Battle::UnitAggroState>(golem).HasTarget;
    };
    for (int skeleton = 0; skeleton < 2; ++skeleton) {
        EXPECT_TRUE(FellTheNearestEnemy({"skeleton"})) << "a skeleton stands";
        EXPECT_TRUE(inItsHall()) << "the golem left its hall during the skeletons' fight";
    }
    Handle<SceneObject> press;
    ASSERT_NO_FATAL_FAILURE(ComeUpToTheLever(press));
    // The cultists are met in the middle of their room, where a careful player who steps back from their blows
    // stands; attack is held there a while, as they come.
    ASSERT_NO_FATAL_FAILURE(PullTheLeverIntoTheCultistsRoom(*press));
    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    ASSERT_TRUE(attack);
    Testing::Player::Press(*attack);
    bool hasLeft = false;
    for (int frame = 0; frame < 600 && !IsPlayerDead() && Standing({"cultist"}) > 0; ++frame) {
        StepFrame();
        hasLeft = hasLeft || !inItsHall();
    }
    Testing::Player::Release();
    EXPECT_FALSE(hasLeft) << "the golem noticed the player in the cultists' room";
    while (Standing({"cultist"}) > 0 && !IsPlayerDead()) {
        EXPECT_TRUE(FellTheNearestEnemy({"cultist"})) << "a cultist stands";
        EXPECT_TRUE(inItsHall()) << "the golem joined the cultists' fight";
    }
    EXPECT_FALSE(IsPlayerDead());
    EXPECT_TRUE(inItsHall());

    // The quest targets of the units stand where the units walk, so that the compass and the map lead to them: the
    // golem's stands by the golem, not where the units came in.
    bool isLedTo = false;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Quests::KillUnitQuestTarget>())) {
        const Vector3 at = dynamic_cast<const Model::IQuestTarget&>(*found).Position();
        isLedTo = isLedTo || std::hypot(at.x - PositionOf(golem).x, at.z - PositionOf(golem).z) < 1.0f;
    }
    EXPECT_TRUE(isLedTo) << fmt::format("no quest target stands by the golem at {0}", PositionOf(golem));
}

// The cultists felled together lie, each as its fall left it, with no bar over either: the one felled a frame after
// the other is not told to rise by its mate's fall.
TEST_F(KeepGolem, TheCultistsFelledAFrameApartBothLie) {
    EnterTheKeepAs(Warden.Preview);
    Handle<SceneObject> press;
    ASSERT_NO_FATAL_FAILURE(PastTheSkeletonsUpToTheLever(press));
    ASSERT_NO_FATAL_FAILURE(PullTheLeverIntoTheCultistsRoom(*press));
    StepSeconds(1);
    const std::vector<Ecs::Entity> cultists = Units("cultist");
    ASSERT_EQ(cultists.size(), 2u);
    for (const Ecs::Entity cultist : cultists) {
        World().Write<Battle::HealthChangeRequestElement>(cultist).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepFrame();
    }
    StepSeconds(1.5);
    for (const Ecs::Entity cultist : cultists) {
        GroupComponent* body = Battle::FindUnitGroup(World(), cultist);
        ASSERT_TRUE(body && body->Cast<Battle::Dead>()) << "a felled cultist is not dead in its group";
        const Ref<Battle::IUnitBonesProvider> bones = body->Cast<Battle::IUnitBonesProvider>();
        ASSERT_TRUE(bones && bones->Head() && bones->Root());
        const float head = bones->Head()->Position().y - bones->Root()->Position().y;
        EXPECT_LT(head, 0.6f) << "a felled cultist stands, its head " << head << " m up";
    }
}

// The lever's key pulls it, even pressed in the middle of a blow.
TEST_F(KeepGolem, TheLeversKeyPullsIt) {
    EnterTheKeepAs(Warden.Preview);
    Handle<SceneObject> press;
    ASSERT_NO_FATAL_FAILURE(PastTheSkeletonsUpToTheLever(press));
    // A swing at the air as the player comes up, and F while its blow still lands: the press waits for the blow, as
    // it waits for the attack button, and is not used up by it. The stroke is a quick one, let go within its frame.
    Input::Feed::PressKey(Input::Key::Space);
    StepUntil([] { return World().IsEnabled<Battle::ActionCastState>(PlayerUnit()); }, 120);
    Input::Feed::ReleaseKey(Input::Key::Space);
    ASSERT_TRUE(World().IsEnabled<Battle::ActionCastState>(PlayerUnit())) << "no blow was struck";
    Input::Feed::PressKey(Input::Key::F);
    Input::Feed::ReleaseKey(Input::Key::F);
    StepSeconds(3);
    // The crypt opens; the button may stay for the body of the gate's skeleton, which fell beside the lever.
    const auto cryptLocked = [] {
        for (const Ecs::Entity room : Battle::Query<Battle::With<Battle::Room>>(World()).Entities()) {
            if (World().Get<Battle::Room>(room).Id == 2) {
                return World().Get<Battle::IsLocked>(room).Value;
            }
        }
        ADD_FAILURE() << "the keep has no crypt";
        return true;
    };
    EXPECT_FALSE(cryptLocked()) << "F left the lever as it was";
}

TEST_F(KeepGolem, ACarelessWardenFalls) {
    FallsIfCareless(*this, Warden);
}

TEST_F(KeepGolem, AWatchfulWardenWins) {
    WinsIfWatchful(*this, Warden);
}

TEST_F(KeepGolem, APlainWardenWins) {
    WinsIfPlain(*this, Warden);
}

TEST_F(KeepGolem, ANewcomerWardenWins) {
    WinsAsANewcomer(*this, Warden);
}

TEST_F(KeepGolem, ACarelessRangerFalls) {
    FallsIfCareless(*this, Ranger);
}

TEST_F(KeepGolem, AWatchfulRangerWins) {
    WinsIfWatchful(*this, Ranger);
}

TEST_F(KeepGolem, APlainRangerWins) {
    WinsIfPlain(*this, Ranger);
}

TEST_F(KeepGolem, ANewcomerRangerWins) {
    WinsAsANewcomer(*this, Ranger);
}

TEST_F(KeepGolem, ACarelessMysticFalls) {
    FallsIfCareless(*this, Mystic);
}

TEST_F(KeepGolem, AWatchfulMysticWins) {
    WinsIfWatchful(*this, Mystic);
}

TEST_F(KeepGolem, APlainMysticWins) {
    WinsIfPlain(*this, Mystic);
}

TEST_F(KeepGolem, ANewcomerMysticWins) {
    WinsAsANewcomer(*this, Mystic);
}

// The golem's body is as wide as its figure. A player who holds attack presses against it, and the two bodies part
// at the sum of their radii; the golem's fists, swung in its blows, its slam and its stride after a player who steps
// out of the ring, stay inside its own body, so they never come down over the player's figure and hide it.
TEST_F(KeepGolem, TheGolemsFigureKeepsWithinItsBody) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    const auto radiusOf = [](Ecs::Entity unit) {
        return World().Get<Battle::NavObjectParameters>(World().Get<Battle::NavMeshAgentReference>(unit).Entity).Radius;
    };
    const float body = radiusOf(golem);
    const float apart = body + radiusOf(PlayerUnit());
    const auto* visual = World().Find<Battle::UnitVisualReference>(golem);
    const auto* shown = visual ? World().Find<Battle::UnitRendererController>(visual->Value) : nullptr;
    ASSERT_TRUE(shown && shown->Animator) << "the golem has no figure";
    const SceneObject& figure = shown->Animator->Owner();
    // How far from its middle the figure reaches over the floor, its ground marker left out.
    const auto reach = [&] {
        const Vector3 at = PositionOf(golem);
        float farthest = 0;
        for (const Handle<Component>& part : figure.FindComponents(TypeId<Render::Renderer>(), SearchIn::Children)) {
            const Bounds bounds = part.As<Render::Renderer>()->WorldBounds();
            if (bounds.Max().y > 0.2f) {
                farthest = std::max({farthest, std::abs(bounds.Max().x - at.x), std::abs(bounds.Min().x - at.x),
                                     std::abs(bounds.Max().z - at.z), std::abs(bounds.Min().z - at.z)});
            }
        }
        return farthest;
    };
    float widest = 0;
    float closest = 100;
    bool hasSlammed = false;
    int blows = 0;
    bool wasStriking = false;
    // It holds attack, and steps out of each slam's ring, so that the golem walks after it too.
    const double begun = Now();
    while (!IsPlayerDead() && Stands(golem) && Now() - begun < 20) {
        if (IsSlamming() && DistanceToGolem() < SlamReach) {
            Input::Feed::ReleaseKey(Input::Key::Space);
            Walk(Away(), 1.0 / 60);
        } else if (DistanceToGolem() > 4) {
            Walk(Toward(), 1.0 / 60);
        } else {
            StopWalking();
            Input::Feed::PressKey(Input::Key::Space);
            StepFrame();
        }
        const bool isStriking = World().IsEnabled<Battle::ActionData>(golem);
        blows += isStriking && !wasStriking ? 1 : 0;
        wasStriking = isStriking;
        hasSlammed = hasSlammed || IsSlamming();
        widest = std::max(widest, reach());
        closest = std::min(closest, DistanceToGolem());
    }
    Input::Feed::ReleaseKey(Input::Key::Space);
    StopWalking();
    EXPECT_TRUE(hasSlammed && blows >= 4) << blows << " blows, the slam among them: " << hasSlammed;
    EXPECT_LT(closest, apart + 0.15f) << "the player never came up against the golem";
    EXPECT_GT(closest, apart - 0.05f) << "the bodies overlapped";
    EXPECT_LE(widest, body) << fmt::format("the golem's figure reaches {0:.2f} m from its middle, its body {1:.2f}",
                                           widest, body);
}

// The slam's warning is its promise: a player who stands and trades blows with the golem, sees the ring only after
// 0.7 s of its wind-up and then walks out of it as a player does, away and round toward the open hall, is outside
// when it lands and takes nothing. The warden walks the slowest of the classes, and it casts nothing, for its
// charge would break the wind-up off.
TEST_F(KeepGolem, ASlamSeenLateIsStillWalkedOutOf) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    int slams = 0;
    int landed = 0;
    for (int tries = 0; slams < 3 && tries < 8 && TradeBlowsUntilASlam(40); ++tries) {
        // Only a slam that begins with the player at the golem's side is the lesson's; one begun as it walks back
        // in is walked out of all the same.
        const bool isClose = DistanceToGolem() < 2.5f;
        slams += isClose ? 1 : 0;
        const double seen = Now();
        const float before = Health(PlayerUnit());
        while (IsSlamming() && Now() - seen < 0.7) {
            StepFrame();
        }
        while (IsSlamming() && Now() - seen < 3) {
            Walk(Away(), 1.0 / 60);
        }
        StopWalking();
        if (isClose && Health(PlayerUnit()) < before) {
            ++landed;
            ADD_FAILURE() << fmt::format("slam {0} landed with the player {1:.2f} m from the golem", slams,
                                         DistanceToGolem());
        }
    }
    EXPECT_EQ(slams, 3) << "the golem slammed fewer times than the test waits for";
    EXPECT_EQ(landed, 0);
}

// A note said while the golem winds up a slam, as that a quick slot is empty when the player reaches for a potion,
// stood at its place 57% down the screen, right over the slam's ring, for the nine seconds it lasts: the player read
// it and could not see where the slam would land. At 16:9 and 20:9, in every frame of a slam's wind-up while the note
// is seen, it lies off the slam's whole reach on the screen.
TEST_F(KeepGolem, ANoteSaidAsTheGolemWindsUpLeavesTheSlamInSight) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> popup =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>();
    ASSERT_TRUE(popup);
    const Handle<SceneObject> note = popup->Owner().FindChild("View/Popup");
    ASSERT_TRUE(note);
    int looked = 0;
    // One note lasts over two slams: the second is looked at on the wider screen.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        ASSERT_TRUE(TradeBlowsUntilASlam(40)) << "the golem did not slam at " << width;
        if (width == 1920) {
            Store()->Dispatch(Model::PopupMessageAddedEvent{
                .Message = {.Position = Model::MessagePopupPosition::Default,
                            .Message = "This quick slot is empty: drag a potion onto it in the loadout"}});
        }
        while (IsSlamming()) {
            Walk(Away(), 1.0 / 60);
            const std::optional<Rect> reach = Render::BoundsOnScreen(
                *Render::Camera::Main(), Bounds{PositionOf(golem), Vector3(SlamReach - 1.2f, 0.1f, SlamReach - 1.2f)});
            if (!reach || !Testing::Player::IsSeen(*note)) {
                continue;
            }
            if (++looked % 40 == 1) {
                Testing::Picture::Take(fmt::format("keep_golem_note_over_the_slam_{0}_{1}", width, looked));
            }
            const Rect shown = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{note});
            EXPECT_FALSE(shown.Overlaps(*reach)) << fmt::format(
                "the note ({0}, {1}, {2} x {3}) lies over the slam's reach ({4}, {5}, {6} x {7}) at {8}", shown.X,
                shown.Y, shown.Width, shown.Height, reach->X, reach->Y, reach->Width, reach->Height, width);
        }
        StopWalking();
    }
    Render::Screen::SetSize(1920, 1080);
    EXPECT_GT(looked, 30) << "the note was too seldom seen while the golem wound up";
}

// Nor is a wall a trap. The hall is deeper than the slam is wide: a player driven to its east wall, or into either of
// its corners there, with the golem at its side, sees the ring as a newcomer does and walks out of it along the wall,
// inside the wind-up. In a corner the golem's body shuts the way along the nearer wall, and the way out runs past its
// flank along the other. The warden walks the slowest of the classes.
TEST_F(KeepGolem, ASlamAtTheEastWallIsWalkedOutOfAlongIt) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    const Vector3 offset = World().Singleton<Battle::NavMeshOffset>().Value;
    const auto wallFrom = [&](const Vector3& from, const Vector3& to) {
        const std::optional<Vector3> wall = Battle::NavigationUtils::Raycast(offset, from, to);
        EXPECT_TRUE(wall) << fmt::format("no wall between {0} and {1}", from, to);
        return wall.value_or(to);
    };
    const float east = wallFrom({8, 0, HallMiddle.y}, {30, 0, HallMiddle.y}).x - 0.4f;
    const float north = wallFrom({east, 0, HallMiddle.y}, {east, 0, 30}).z - 0.4f;
    const float south = wallFrom({east, 0, HallMiddle.y}, {east, 0, 0}).z + 0.4f;
    struct Cornered {
        const char* Where;
        Vector2 Player;
        Vector2 Golem;
        Vector2 Way;
    };
    const std::array<Cornered, 3> spots{{
        {"at the middle of the east wall", {east, HallMiddle.y}, {east - 2.2f, HallMiddle.y}, {0, 1}},
        {"in the north-east corner", {east, north}, {east - 1.9f, north - 1.0f}, {0, -1}},
        {"in the south-east corner", {east, south}, {east - 1.9f, south + 1.0f}, {0, 1}},
    }};
    for (const Cornered& spot : spots) {
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = MaxHealth(PlayerUnit()), .HealthChangeType = Battle::HealthChangeType::Heal});
        PutThePlayerAt({spot.Player.x, 0, spot.Player.y});
        Battle::NavMeshAgentExtensions::SetPosition(World(), World().Get<Battle::NavMeshAgentReference>(golem),
                                                    {spot.Golem.x, 0, spot.Golem.y}, {});
        StepSeconds(0.3);
        ASSERT_TRUE(TradeBlowsUntilASlam(30)) << "the golem did not slam " << spot.Where;
        // The slam begins with the player still at the wall and inside its ring.
        EXPECT_GT(PlayerPosition().x, east - 0.5f) << spot.Where;
        EXPECT_LT(DistanceToGolem(), 3.0f) << spot.Where;
        const float before = Health(PlayerUnit());
        const double seen = Now();
        while (IsSlamming() && Now() - seen < NewcomerPlay.SeesTheSlamAfter) {
            StepFrame();
        }
        while (IsSlamming() && Now() - seen < 3) {
            Walk(spot.Way, 1.0 / 60);
        }
        StopWalking();
        StepSeconds(0.3);
        EXPECT_EQ(Health(PlayerUnit()), before) << fmt::format(
            "the slam begun {0} landed with the player {1:.2f} m from the golem", spot.Where, DistanceToGolem());
    }
}

// A mystic in the thick of the fight stands at the golem's side, holds attack, by its key or with a finger on the
// button, taps the skills and presses Z when low: each press of Z that the shared cooldown lets through drinks,
// whatever the hands are doing, and the potion goes down with it. It comes to the golem low, walks out of each slam's
// ring with attack still held, for a slam fells a player this low, and takes the wear of a long fight as one blow
// once each drink's cooldown is past: it is low at every press, whatever the golem's numbers.
void DrinksWhileAttackIsHeld(KeepGolem& test, bool byFinger) {
    test.MeetTheGolemAs(Mystic.Preview, 0.45f);
    Rules::RouteToInventoryOrStorage(*test.Find<Rules::IPlayerItems>(),
                                     {State::Item{.Id = Core::IdOf<Core::ItemId>("health_potion"), .Count = 3}}, 0, "",
                                     "");
    KeepGolem::StepFrames(2);
    const auto potions = [&test] {
        const State::Slot z =
            State::GetPresetSlot(*test.Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
        return z && !State::IsEmpty(*z) ? static_cast<int>(z->Count) : 0;
    };
    ASSERT_EQ(potions(), 4) << "the keep's heals are not under Z";
    while (test.DistanceToGolem() > 2.2f) {
        test.Walk(test.Toward(), 0.1);
    }
    test.StopWalking();
    // Held from the first press, with no tap before it for the tutorial's strike, whose step may still be showing.
    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        KeepGolem::CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    ASSERT_TRUE(attack);
    constexpr int AttackFinger = 2;
    if (byFinger) {
        Testing::Player::Press(*attack, AttackFinger);
    } else {
        Input::Feed::PressKey(Input::Key::Space);
    }
    int presses = 0;
    int drunk = 0;
    int casting = 0;
    const double begun = KeepGolem::Now();
    // It walks by the keys, for the strike's step, which a held attack does not end, keeps the stick from the fingers.
    std::array<bool, 4> walking{};
    const auto walk = [&walking](const Vector2& direction) {
        using Input::Key;
        const float length = std::hypot(direction.x, direction.y);
        const std::array<std::pair<Key, bool>, 4> keys{{{Key::D, direction.x > 0.38f * length},
                                                        {Key::A, direction.x < -0.38f * length},
                                                        {Key::W, direction.y > 0.38f * length},
                                                        {Key::S, direction.y < -0.38f * length}}};
        for (std::size_t way = 0; way < keys.size(); ++way) {
            const auto [key, wanted] = keys[way];
            if (wanted != walking[way]) {
                wanted ? Input::Feed::PressKey(key) : Input::Feed::ReleaseKey(key);
                walking[way] = wanted;
            }
        }
    };
    while (!KeepGolem::IsPlayerDead() && test.Stands(test.golem) && potions() > 0 && KeepGolem::Now() - begun < 120) {
        if (test.IsSlamming() && test.DistanceToGolem() < SlamReach) {
            walk(test.Away());
            KeepGolem::StepSeconds(0.1);
            continue;
        }
        if (test.DistanceToGolem() > 2.2f) {
            walk(test.Toward());
            KeepGolem::StepSeconds(0.1);
            continue;
        }
        walk({});
        KeepGolem::HitKey(Input::Key::Digit1);
        KeepGolem::HitKey(Input::Key::Digit2);
        const float health = KeepGolem::Health(KeepGolem::PlayerUnit());
        if (health >= 0.5f * KeepGolem::MaxHealth(KeepGolem::PlayerUnit())) {
            KeepGolem::StepSeconds(0.1);
            continue;
        }
        const int before = potions();
        EXPECT_TRUE(test.Store()->Get<Model::BattlePlayerInputState>()->IsAttackPressed) << "attack is not held";
        const bool isCasting = KeepGolem::World().IsEnabled<Battle::ActionData>(KeepGolem::PlayerUnit());
        KeepGolem::HitKey(Input::Key::Z);
        ++presses;
        casting += isCasting ? 1 : 0;
        KeepGolem::StepSeconds(0.3);
        if (potions() != before - 1) {
            ADD_FAILURE() << fmt::format("press {0} of Z at {1:.0f} health left Z at {2}", presses, health, potions());
            continue;
        }
        ++drunk;
        EXPECT_GT(KeepGolem::Health(KeepGolem::PlayerUnit()), health) << "a potion went down and healed nothing";
        // Past the shared cooldown of this drink, the next press must drink too.
        KeepGolem::StepSeconds(1.0);
        const float low = 0.4f * KeepGolem::MaxHealth(KeepGolem::PlayerUnit());
        const float now = KeepGolem::Health(KeepGolem::PlayerUnit());
        if (now > low) {
            KeepGolem::World()
                .Write<Battle::HealthChangeRequestElement>(KeepGolem::PlayerUnit())
                .Add({.Delta = now - low, .HealthChangeType = Battle::HealthChangeType::Damage});
        }
    }
    walk({});
    if (byFinger) {
        Testing::Player::Release(AttackFinger);
    } else {
        Input::Feed::ReleaseKey(Input::Key::Space);
    }
    std::cout << fmt::format(
        "after {0:.1f} s: {1} presses of Z, {2} in an action of the player's, {3} drunk, {4} left; the player at {5:.0f}\n",
        KeepGolem::Now() - begun, presses, casting, drunk, potions(), KeepGolem::Health(KeepGolem::PlayerUnit()));
    EXPECT_GE(drunk, 3) << "the fight never brought the player low enough to drink often";
    EXPECT_GE(casting, 1) << "no press of Z came while the player's blow or skill ran";
}

TEST_F(KeepGolem, ZDrinksWhileAttackIsHeldByItsKeyAndSkillsAreCast) {
    DrinksWhileAttackIsHeld(*this, false);
}

TEST_F(KeepGolem, ZDrinksWhileAttackIsHeldByAFingerAndSkillsAreCast) {
    DrinksWhileAttackIsHeld(*this, true);
}

// The slam that lands stuns for half a second, and a player presses Z at once: the drink is not lost to the stun.
TEST_F(KeepGolem, ZDrinksInTheSlamsStun) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    const auto potions = [] {
        const State::Slot z =
            State::GetPresetSlot(*Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
        return z && !State::IsEmpty(*z) ? static_cast<int>(z->Count) : 0;
    };
    ASSERT_GE(potions(), 1);
    ASSERT_TRUE(TradeBlowsUntilASlam(60)) << "the golem did not slam";
    const float before = Health(PlayerUnit());
    StepUntil([&] { return Health(PlayerUnit()) < before - 150 || IsPlayerDead(); }, 300);
    ASSERT_FALSE(IsPlayerDead());
    const int held = potions();
    const float struck = Health(PlayerUnit());
    HitKey(Input::Key::Z);
    StepSeconds(0.3);
    EXPECT_EQ(potions(), held - 1) << "Z in the slam's stun drank nothing";
    StepSeconds(0.5);
    EXPECT_GT(Health(PlayerUnit()), struck) << "Z in the slam's stun healed nothing";
}

// A player who casts and drinks at once: Z tapped in the very frame that lets go of a skill's key, or while that key is
// still down, or with both taps inside one frame, drinks each time, whichever skill was cast.
TEST_F(KeepGolem, ZStraightAfterASkillKeyDrinks) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    PutThePlayerAt({2, 0, 16.5f});
    const auto potions = [] {
        const State::Slot z =
            State::GetPresetSlot(*Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
        return z && !State::IsEmpty(*z) ? static_cast<int>(z->Count) : 0;
    };
    using Input::Key;
    namespace Feed = Input::Feed;
    const std::pair<std::string_view, std::function<void(Key)>> ways[] = {
        {"Z tapped as the skill's key goes up",
         [](Key skill) {
             Feed::PressKey(skill);
             StepFrames(2);
             Feed::ReleaseKey(skill);
             Feed::PressKey(Key::Z);
             Feed::ReleaseKey(Key::Z);
         }},
        {"Z pressed while the skill's key is down",
         [](Key skill) {
             Feed::PressKey(skill);
             StepFrames(2);
             Feed::PressKey(Key::Z);
             StepFrames(2);
             Feed::ReleaseKey(skill);
             StepFrame();
             Feed::ReleaseKey(Key::Z);
         }},
        {"both tapped in one frame",
         [](Key skill) {
             Feed::PressKey(skill);
             Feed::ReleaseKey(skill);
             Feed::PressKey(Key::Z);
             Feed::ReleaseKey(Key::Z);
         }},
    };
    for (const Key skill : {Key::Digit1, Key::Digit2, Key::Digit3}) {
        for (const auto& [way, play] : ways) {
            if (potions() < 2) {
                Rules::RouteToInventoryOrStorage(
                    *Find<Rules::IPlayerItems>(),
                    {State::Item{.Id = Core::IdOf<Core::ItemId>("health_potion"), .Count = 3}}, 0, "", "");
            }
            // Past the last drink's shared cooldown, and low enough that the drink shows. The golem in reach brings
            // the step that asks for the first blow, which takes the keys of every other button until it is struck.
            StepSeconds(1.5);
            StrikeWhenTheTutorialAsks();
            const float low = 0.4f * MaxHealth(PlayerUnit());
            if (Health(PlayerUnit()) > low) {
                World()
                    .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
                    .Add({.Delta = Health(PlayerUnit()) - low, .HealthChangeType = Battle::HealthChangeType::Damage});
                StepFrames(3);
            }
            ASSERT_FALSE(IsPlayerDead());
            const int held = potions();
            const float before = Health(PlayerUnit());
            play(skill);
            StepSeconds(0.3);
            const std::string what =
                fmt::format("{0}, skill key {1}", way, static_cast<int>(skill) - static_cast<int>(Key::Digit1) + 1);
            EXPECT_EQ(potions(), held - 1) << what << ": no potion went down";
            EXPECT_GT(Health(PlayerUnit()), before) << what << ": nothing was drunk";
        }
    }
}

// The warden's charge stuns, and a stunned unit casts nothing: a charge into the golem as its slam winds up breaks the
// slam off before it lands.
TEST_F(KeepGolem, AChargeIntoTheWindUpBreaksTheSlamOff) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    ASSERT_TRUE(TradeBlowsUntilASlam(60)) << "the golem did not slam";
    const float before = Health(PlayerUnit());
    HitKey(Input::Key::Digit2);
    bool isCast = false;
    const double seen = Now();
    while (IsSlamming() && Now() - seen < 3) {
        isCast = isCast || World().IsEnabled<Battle::ActionCastState>(golem);
        StepFrame();
    }
    EXPECT_FALSE(isCast) << "the slam landed through the charge's stun";
    EXPECT_LT(Now() - seen, 1.5) << "the wind-up ran its full length";
    EXPECT_EQ(Health(PlayerUnit()), before);
}

// A place chosen in the window of the way out in the middle of the player's own blow, beside a foe: the way out waits
// for the blow and counts down, and a blow that breaks it off is said, long enough to be read. No tap is lost without
// a word.
TEST_F(KeepGolem, AWayOutChosenInAFightSaysWhyItWasBrokenOff) {
    EnterTheKeepAs(Warden.Preview);
    WalkUpToTheKeepsFirstFoe();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        keep->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    Input::Feed::PressKey(Input::Key::Space);
    StepFrames(2);
    Input::Feed::ReleaseKey(Input::Key::Space);
    for (int frame = 0; frame < 60 && !World().IsEnabled<Battle::ActionData>(PlayerUnit()); ++frame) {
        StepFrame();
    }
    ASSERT_TRUE(World().IsEnabled<Battle::ActionData>(PlayerUnit())) << "no blow was struck";
    Testing::Player::Tap(*hud->Owner().FindChild("Root/Minimap"));
    StepFrames(10);
    ASSERT_TRUE(bool(Testing::Player::FindText("Leave now?"))) << "leaving the keep's rewards behind is not asked";
    Testing::Player::TapText("Leave");
    StepFrames(10);
    ASSERT_TRUE(bool(Testing::Player::FindText("Where to?")));
    Testing::Player::TapText("Lantern Camp");
    StepFrames(3);
    EXPECT_TRUE(Testing::Player::FindText("Stay still to leave")) << "the way out is not counted down";
    // The foe's blow, as soon as the way out has begun, unless one of its own came first.
    const auto leaving = [] {
        return World().IsEnabled<Battle::InteractActionParameters>(PlayerUnit()) &&
               World().Get<Battle::InteractActionParameters>(PlayerUnit()).Id ==
                   Battle::InteractionUtils::ExitLocationId;
    };
    const auto told = [] { return bool(Testing::Player::FindText("You were stopped on your way out")); };
    bool struck = false;
    double toldAt = -1;
    for (int frame = 0; frame < 600 && keep; ++frame) {
        if (!struck && leaving()) {
            World()
                .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
                .Add({.Delta = 20,
                      .HealthChangeType = Battle::HealthChangeType::Damage,
                      .InterruptAction = true,
                      .Source = Units("skeleton").front()});
            struck = true;
        }
        StepFrame();
        if (told()) {
            toldAt = toldAt < 0 ? Now() : toldAt;
        } else if (toldAt >= 0) {
            break;
        }
    }
    ASSERT_TRUE(keep) << "the way out was not broken off";
    ASSERT_GE(toldAt, 0) << "the way out was broken off, and nothing said why";
    EXPECT_GE(Now() - toldAt, 1.5) << "the player was told why for too short a while to read it";
}

} // namespace
} // namespace Orvane::App

namespace Orvane::App {
namespace {

// With the skeletons and the wolves down, the keep's first quest is done and the golem's is tracked while the lever
// is still unpulled: the golem waits beyond the shut crypt. The arrow pointed at it through the wall, due north and so
// under the player's figure, and nothing showed a new player the lever; it leads to the lever now.
TEST_F(KeepGolem, BeforeTheLeverTheGolemsQuestLeadsToTheLever) {
    EnterTheKeepAs(Warden.Preview);
    for (const std::string_view kind : {"skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
            StepSeconds(0.5);
        }
    }
    const auto golemsQuest = Core::IdOf<Core::QuestId>("slay_the_golem");
    StepUntil([&] { return Store()->Get<State::QuestsState>()->Quests.Find(golemsQuest) != nullptr; }, 600);
    ASSERT_TRUE(Store()->Get<State::QuestsState>()->Quests.Find(golemsQuest)) << "the golem's quest did not start";
    // The first quest's rewards are shown as it completes, over the joystick: put away, as a player taps them away.
    TapThroughTheReceivedItems();
    const Handle<Client::Quests::QuestTargetController> controller =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetController>();
    ASSERT_TRUE(controller && controller->Compass()) << "the player has no quest compass";
    constexpr Vector3 Lever{-4, 0, -7};
    for (const Vector3& at : {Vector3{8, 0, -12}, Vector3{0, 0, -16}, Vector3{-12, 0, -12}}) {
        PutThePlayerAt(at);
        StepSeconds(1.5);
        ASSERT_TRUE(controller->Compass()->IsShown()) << fmt::format("no arrow at {0}", at);
        const Vector3 facing = controller->Compass()->GetTransform().Forward();
        const Vector2 toLever = glm::normalize(Vector2{Lever.x - at.x, Lever.z - at.z});
        EXPECT_GT(glm::dot(glm::normalize(Vector2{facing.x, facing.z}), toLever), std::cos(glm::radians(30.0f)))
            << fmt::format("at {0} the arrow faces {1}, not the lever", at, facing);
    }
    LookAtBothSizes("keep_arrow_to_the_lever");
    // Where the arrow stops, the interact button that offers the lever is pointed out with what it does; pressing it
    // pulls the lever and ends the step.
    Handle<SceneObject> press;
    ASSERT_NO_FATAL_FAILURE(ComeUpToTheLever(press));
    constexpr std::string_view PullTheLever = "Tap here to pull the lever: it opens the way to the golem.";
    StepUntil([&] { return bool(Testing::Player::FindText(PullTheLever)); }, 120);
    ASSERT_TRUE(Testing::Player::FindText(PullTheLever)) << "nothing tells the player what to do at the lever";
    LookAtBothSizes("keep_lever_step");
    // The step's box points at the button and leaves the lever that it pulls in sight: at 20:9 it lay on the lever.
    const Ref<Battle::InteractionTargetState> offered = Store()->Get<Battle::InteractionTargetState>();
    ASSERT_TRUE(offered && offered->HasTarget && offered->TargetGroup) << "the lever is not offered";
    const Handle<Client::Tutorial::TutorialStepUIComponent> step =
        Scenes::FindComponent<Client::Tutorial::TutorialStepUIComponent>(true);
    ASSERT_TRUE(step);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        const Rect box = Canvas::ShownBoxOnScreen(std::array{step->Owner().FindChild("Shown/Description/Box")});
        const Handle<SceneObject> up = offered->TargetGroup->Owner().FindChild("Up");
        ASSERT_TRUE(up) << "the offered thing is no lever";
        const Rect lever = DrawnOnTheScreen(*up, TypeId<Render::Renderer>());
        ASSERT_FALSE(box.IsEmpty() || lever.IsEmpty()) << "the step's box or the lever is not seen at " << width;
        EXPECT_FALSE(box.Overlaps(lever))
            << "the lever's step box (" << box.X << ", " << box.Y << ", " << box.Width << " x " << box.Height
            << ") lies on the lever (" << lever.X << ", " << lever.Y << ", " << lever.Width << " x " << lever.Height
            << ") at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::Tap(*press->FindChild("Press"));
    const auto pulled = [] {
        return !Model::TutorialUtils::HasActiveStep(*Store()->Get<Model::ActiveTutorialStepsState>(),
                                                    Core::IdOf<Core::TutorialStepId>("pull_lever"));
    };
    StepUntil(pulled, 120);
    EXPECT_TRUE(pulled()) << "pressing the interact button left the lever's step";
    EXPECT_FALSE(Testing::Player::FindText(PullTheLever)) << "the lever's words stay after it is pulled";
}

} // namespace
} // namespace Orvane::App

namespace Orvane::App {
namespace {

// Each key that a button of the battle screen shows lies on what can be seen of its button, a round one's inside its
// disc: a window over the button hides the key with it.
void ExpectEachKeyOnItsButton(const SceneObject& screens, int width) {
    int keys = 0;
    for (const Handle<Canvas::Text>& text : screens.GetComponentsInChildren<Canvas::Text>()) {
        const SceneObject& key = text->Owner();
        if (key.Name() != "Key" || text->GetText().empty() || !Testing::Player::IsSeen(key)) {
            continue;
        }
        ++keys;
        const Handle<SceneObject> press = key.Parent()->FindChild("Press");
        const SceneObject& button = press ? *press : *key.Parent();
        const Rect shape = Testing::Player::ScreenRectOf(button);
        const Rect ink = Testing::Player::ScreenInkOf(*text);
        const bool isRound = button.GetComponentInParents<Client::ItemWidgets::InteractionUIComponent>() ||
                             button.GetComponentInParents<Client::Skills::SkillButtonUIComponent>();
        const Vector2 middle = shape.Center();
        const float radius = std::min(shape.Width, shape.Height) / 2;
        for (const Vector2& corner :
             {ink.Min(), ink.Max(), Vector2{ink.X, ink.Y + ink.Height}, Vector2{ink.X + ink.Width, ink.Y}}) {
            const bool inside = isRound ? glm::distance(corner, middle) <= radius : shape.Contains(corner);
            EXPECT_TRUE(inside) << fmt::format("the key {0} stands off its button at {1}", text->GetText(), width);
        }
    }
    EXPECT_GT(keys, 5) << "too few keys seen at " << width;
}

// Beside the lever, where the interact button shows, the way out is chosen from the minimap and counted down: under
// the window of where to go no key stands apart from its button, and the countdown's plate keeps off every control
// of the battle screen, the interact button too, at both widths.
TEST_F(KeepGolem, BesideTheLeverTheWayOutsCountdownKeepsOffTheButtonsAndEachKeyToItsButton) {
    EnterTheKeepAs(Warden.Preview);
    // No blow of the skeletons on the way breaks the countdown off.
    Handle<SceneObject> press;
    ASSERT_NO_FATAL_FAILURE(PastTheSkeletonsUpToTheLever(press));
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Testing::Player::Tap(*hud->Owner().FindChild("Root/Minimap"));
    StepFrames(10);
    ASSERT_TRUE(bool(Testing::Player::FindText("Leave now?")));
    Testing::Player::TapText("Leave");
    StepFrames(10);
    ASSERT_TRUE(bool(Testing::Player::FindText("Where to?")));
    const SceneObject& screens = CurrentBattle()->Owner();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        ExpectEachKeyOnItsButton(screens, width);
        Testing::Picture::Take(fmt::format("keep_where_to_by_the_lever_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::TapText("Lantern Camp");
    StepFrames(3);
    ASSERT_TRUE(Testing::Player::FindText("Stay still to leave")) << "the way out is not counted down";
    std::vector<Ref<SceneObject>> controls;
    for (const Handle<Canvas::Selectable>& control : screens.GetComponentsInChildren<Canvas::Selectable>()) {
        controls.emplace_back(&control->Owner());
    }
    for (const Handle<UI::LabelKeepOut>& panel : screens.GetComponentsInChildren<UI::LabelKeepOut>()) {
        controls.emplace_back(&panel->Owner());
    }
    const Ref<SceneObject> plate(&In<Client::Dialogs::MessageTimerPopupRootUIComponent>("TimerView/Plate"));
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        ASSERT_TRUE(Testing::Player::FindText("Stay still to leave")) << "the countdown ended at " << width;
        EXPECT_TRUE(Testing::Player::IsSeen(*press)) << "the lever is not offered during the countdown at " << width;
        EXPECT_THAT(Testing::Player::FindCoverings(std::span(&plate, 1), controls), testing::IsEmpty()) << width;
        ExpectEachKeyOnItsButton(screens, width);
        Testing::Picture::Take(fmt::format("keep_countdown_by_the_lever_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

} // namespace
} // namespace Orvane::App

namespace Orvane::App {
namespace {

// The golem's fire lights its hall: the two braziers burn while it stands, and once it has fallen and its quest is
// done they flicker and go out to embers. The hall's look is stored as quenched, so that a hall built again from the
// stored state, as the next visit builds it, comes up dark.
TEST_F(KeepGolem, TheHallsFiresBurnWhileTheGolemStandsAndGoOutAsItFalls) {
    EnterTheKeepAs(Warden.Preview);
    const auto fires = [] { return Scenes::FindComponent<Client::Scenarios::ScenarioObjectGroup>(); };
    ASSERT_TRUE(fires()) << "the keep's hall has no fires that a scenario switches";
    const auto lit = [](const Client::Scenarios::ScenarioObjectGroup& hall) {
        const bool flames = hall.Owner().FindChild("Fires/Flames")->IsActiveInHierarchy();
        const bool embers = hall.Owner().FindChild("Embers/Coals")->IsActiveInHierarchy();
        EXPECT_NE(flames, embers) << "the braziers show flames and embers at once, or neither";
        return flames;
    };
    EXPECT_TRUE(lit(*fires())) << "the hall is dark before the golem has fallen";
    const auto layLow = [](Ecs::Entity foe) {
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.5);
    };
    for (const std::string_view kind : {"skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            layLow(foe);
        }
    }
    const auto golemsQuest = Core::IdOf<Core::QuestId>("slay_the_golem");
    StepUntil([&] { return Store()->Get<State::QuestsState>()->Quests.Find(golemsQuest) != nullptr; }, 600);
    EXPECT_TRUE(lit(*fires())) << "the hall went dark as the golem's quest began";
    // Beside the hall's western brazier, which is then in sight at either width.
    PutThePlayerAt({-2, 0, 13});
    StepSeconds(0.5);
    LookAtBothSizes("keep_hall_fires_burning");

    layLow(Units("keep_golem").front());
    StepUntil(
        [] {
            return State::IsStepComplete(*Store()->Get<State::TutorialState>(), State::TutorialStep::CatacombCompleted);
        },
        600);
    ASSERT_TRUE(State::IsStepComplete(*Store()->Get<State::TutorialState>(), State::TutorialStep::CatacombCompleted))
        << "the golem's quest did not end";
    // They flicker on the way out.
    bool flickered = false;
    for (int frame = 0; frame < 30; ++frame) {
        StepSeconds(0.05);
        flickered = flickered || lit(*fires());
    }
    StepSeconds(1);
    EXPECT_TRUE(flickered) << "the fires went out without a flicker";
    EXPECT_FALSE(lit(*fires())) << "the hall's fires burn on after the golem has fallen";
    EXPECT_EQ(State::GetObjectVisualTypeOrDefault(*Store()->Get<State::ScenarioObjectsState>(), fires()->GetId()),
              State::ScenarioObjectVisualType::Visual1)
        << "the hall's quenched look is not stored";
    LookAtBothSizes("keep_hall_fires_out");

    // The hall as the next visit builds it, from what is stored: the fires taken away and built anew.
    const Handle<SceneObject> logic = fires()->Owner().Parent();
    fires()->Owner().Destroy();
    StepFrames(2);
    ASSERT_FALSE(fires());
    const Handle<SceneObject> again =
        Instantiate(*Content::Load<SceneObject>("battle/tutorial/keep_hall_fires"), SceneParent(*logic));
    StepSeconds(1);
    const Handle<Client::Scenarios::ScenarioObjectGroup> built =
        again->GetComponent<Client::Scenarios::ScenarioObjectGroup>();
    ASSERT_TRUE(built);
    EXPECT_FALSE(lit(*built)) << "the hall's fires burn again at the next visit";
}

// The fires are what tell a player that the golem's fall quenched the hall, so both braziers are whole on the screen at
// 16:9 and 20:9 from the hall's door, and with their middles clear of the buttons and panels where the golem notices
// the player and where it is struck.
TEST_F(KeepGolem, BothOfTheHallsBraziersAreInSightWhereTheFightIsFought) {
    EnterTheKeepAs(Warden.Preview);
    const Handle<Client::Scenarios::ScenarioObjectGroup> hall =
        Scenes::FindComponent<Client::Scenarios::ScenarioObjectGroup>();
    ASSERT_TRUE(hall) << "the keep's hall has no fires that a scenario switches";
    const SceneObject& flames = *hall->Owner().FindChild("Fires/Flames");
    ASSERT_EQ(flames.ChildCount(), 2);
    // The panels of the battle's screen, its buttons among them: a brazier whose middle lies under one is not seen.
    std::vector<Rect> hud;
    const auto laidOver = [&](const Rect& drawn) {
        return std::ranges::any_of(hud, [&](const Rect& control) { return control.Contains(drawn.Center()); });
    };
    // At both widths: each brazier whole on the screen, and where the golem is fought its middle clear of the panels.
    const auto lookFrom = [&](std::string_view where, std::string_view picture, bool isFought) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            hud.clear();
            for (const Handle<UI::LabelKeepOut>& panel :
                 CurrentBattle()->Owner().GetComponentsInChildren<UI::LabelKeepOut>()) {
                if (Testing::Player::IsSeen(panel->Owner())) {
                    hud.push_back(Testing::Player::ScreenRectOf(panel->Owner()));
                }
            }
            for (const Ref<SceneObject>& brazier : flames.Children()) {
                const Rect box = DrawnOnTheScreen(*brazier, TypeId<Render::MeshRenderer>());
                const std::string said = fmt::format("the brazier at x {0} {1} at {2}, drawn over {3}..{4}, {5}..{6}",
                                                     brazier->GetTransform().Position().x, where, width, box.Min().x,
                                                     box.Max().x, box.Min().y, box.Max().y);
                EXPECT_FALSE(box.IsEmpty()) << "its flames draw nothing: " << said;
                EXPECT_TRUE(box.Min().x >= 0 && box.Min().y >= 0 && box.Max().x <= static_cast<float>(width) &&
                            box.Max().y <= 1080)
                    << "not whole on the screen: " << said;
                EXPECT_TRUE(!isFought || !laidOver(box)) << "its middle under a button or a panel: " << said;
            }
            Testing::Picture::Take(fmt::format("keep_hall_braziers_{0}_{1}", picture, width));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    };
    const auto standAt = [](const Vector3& place) {
        PutThePlayerAt(place);
        StepSeconds(1);
    };
    golem = Units("keep_golem").front();
    const Vector3 waits = PositionOf(golem);
    standAt({2, 0, 9.5f});
    lookFrom("at the hall's door", "door", false);
    // In through the door until the golem notices the player: there the fight begins.
    for (int step = 0; step < 80 && !World().Get<Battle::UnitAggroState>(golem).HasTarget; ++step) {
        Walk(Toward(), 0.1);
    }
    StopWalking();
    ASSERT_TRUE(World().Get<Battle::UnitAggroState>(golem).HasTarget) << "the golem never noticed the player";
    // The camera comes to rest over the player, who waits there for the golem.
    StepSeconds(1);
    lookFrom(fmt::format("where the golem notices the player, at z {0}", PlayerPosition().z), "noticed", true);
    // And where a player who walks up to it strikes it, before the spot where it waited.
    standAt(waits - Vector3(0, 0, 2));
    lookFrom("before where the golem waited", "golem", true);
}

} // namespace
} // namespace Orvane::App

namespace Orvane::App {
namespace {

// Hurt, the golem shows its bar, which stands over the top of its figure as drawn, at 16:9 and 20:9, whether the golem
// stands before the warden, nearer the camera, or beyond: nearer, it rises clear of the warden's bar as well. Beyond
// and beside the warden, where the bar rising over the warden's would come under the HUD's buttons and panels, a panel
// brings it down no lower than where it rests over the figure: from there it moves aside from under the panel, or is
// hidden until it has a place. Brought on down, it lay some 80 px down the golem's body.
TEST_F(KeepGolem, TheHurtGolemsBarStandsOverItsFigure) {
    MeetTheGolemAs(Warden.Preview, 1.0f);
    const auto* visual = World().Find<Battle::UnitVisualReference>(golem);
    const auto* shown = visual ? World().Find<Battle::UnitRendererController>(visual->Value) : nullptr;
    ASSERT_TRUE(shown && shown->Animator) << "the golem has no figure";
    const SceneObject& figure = shown->Animator->Owner();
    const auto* widget = World().Find<Battle::UnitUIReference>(golem);
    const auto* footprint = widget ? World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
    ASSERT_TRUE(footprint) << "the golem has no widget";
    World().Write<Battle::HealthChangeRequestElement>(golem).Add(
        {.Delta = 300, .HealthChangeType = Battle::HealthChangeType::Damage});
    std::vector<Rect> panels;
    // Where the golem stands, from the warden in the middle of its hall.
    for (const Vector3& by : {Vector3(0, 0, 3), Vector3(0, 0, -1.5f), Vector3(-3, 0, 1.5f), Vector3(-4, 0, 1.5f)}) {
        const bool beside = by.x != 0;
        PutThePlayerAt({HallMiddle.x, 0, HallMiddle.y});
        Battle::NavMeshAgentExtensions::SetPosition(World(), World().Get<Battle::NavMeshAgentReference>(golem),
                                                    Vector3(HallMiddle.x, 0, HallMiddle.y) + by, {});
        StepSeconds(0.3);
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepSeconds(1);
            const Rect body = DrawnOnTheScreen(figure, TypeId<Render::Renderer>());
            const Rect bar = Battle::ShownBoxOnScreen(*footprint);
            const Rect own = Battle::ShownOwnUnitBarBox();
            const std::string at = fmt::format(
                "the golem {0} m across and {1} m beyond the warden at {2}x1080: its figure up to {3:.0f}, its bar "
                "{4:.0f}..{5:.0f} lifted {6:.2f} m, the warden's {7:.0f}..{8:.0f}",
                by.x, by.z, width, body.Max().y, bar.Min().y, bar.Max().y, footprint->Lift, own.Min().y, own.Max().y);
            ASSERT_FALSE(body.IsEmpty()) << at;
            if (footprint->IsCrowdedOut()) {
                EXPECT_TRUE(beside) << "the bar is hidden with room over the figure: " << at;
                continue;
            }
            ASSERT_FALSE(bar.IsEmpty()) << at;
            EXPECT_FALSE(bar.Overlaps(own)) << "the bar lies on the warden's: " << at;
            panels.clear();
            UI::LabelKeepOut::ShownRects(panels);
            EXPECT_TRUE(std::ranges::none_of(panels, [&](const Rect& panel) { return bar.Overlaps(panel); }))
                << "the bar lies under a panel: " << at;
            if (beside) {
                // Beside the warden the golem's figure as drawn reaches over the place where the look rests its bar.
                EXPECT_GE(footprint->Lift, 0.0f) << "a panel brought the bar down into the figure: " << at;
                continue;
            }
            EXPECT_GE(bar.Min().y, body.Max().y) << "the bar lies on the figure: " << at;
            EXPECT_LE(bar.Min().y, body.Max().y + 120) << "the bar floats far over the figure: " << at;
        }
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
