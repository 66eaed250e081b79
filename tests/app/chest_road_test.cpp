#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/ads_by_backend.h"
#include "app/map_road.h"
#include "battle/client/final_chest/final_container_components.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/interaction/interaction_cost_steps.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/progress/location_progress.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_rank/rank_upgrade_amount.h"
#include "client/class_rank/rank_upgrade_screen.h"
#include "client/container_screens/location_container_root.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_screen.h"
#include "client/diary/diary_stage_elements.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/final_chest/final_container_open_controller.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/quick_slots.h"
#include "client/items_received/items_received_popup.h"
#include "client/location_results/location_results_screen.h"
#include "client/match_flow/location_transitions.h"
#include "client/skills/skill_buttons.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/final_container_events.h"
#include "model/locations/location_state_provider.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_transfers.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_updates.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/location_rewards_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/analytics/sent_analytics.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_classes.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_final_container.h"
#include "support/backend/backend_global_map.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/backend_storage_mine.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Testing::Player::Tap;

const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

// A class of the class selection, by its figure, and the name its pictures are taken under: the warden fights at arm's
// length, the mystic from afar, each with its own skills and first pockets.
struct ClassCase {
    std::string_view Preview;
    std::string_view Pictures;
    bool FightsFromAfar = false;
};

constexpr ClassCase Warden{"Preview1", "chest_road", false};
constexpr ClassCase Ranger{"Preview2", "chest_road_ranger", true};
constexpr ClassCase Mystic{"Preview3", "chest_road_mystic", true};
// The warden of the cleared keep, whose chest's pictures are its own.
constexpr ClassCase Keep{"Preview1", "chest_road_keep", false};

// A player who clears the Hollow Crypt room by room, as its map leads: the hall, the ossuary with the chest that
// holds the shrine's key, the keyhole, and the shrine with its golem; then the final chest of the crypt.
struct ChestRoad : MapRoad {
    static void Through(std::initializer_list<Vector3> points) {
        for (const Vector3& point : points) {
            ASSERT_TRUE(WalkTo(point)) << "the player did not get to " << point.x << ", " << point.z;
        }
    }

    static float HealthShare() {
        const Ecs::Entity player = PlayerUnit();
        return World().Get<Battle::HealthParameter>(player).Value /
               World().Get<Battle::MaxHealthParameter>(player).Value;
    }

    // A tap on the belt's first potion when the player is hurt and still has one.
    static void DrinkWhenHurt() {
        if (IsPlayerDead() || HealthShare() > (fightsFromAfar ? 0.6f : 0.45f)) {
            return;
        }
        const auto quickSlots =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
        ASSERT_TRUE(quickSlots);
        Tap(*quickSlots->Owner().FindChild("Slot1"));
        StepFrames(2);
    }

    // A walk that begins where the last step reached the shrine's way out: its question covers the stick, so the
    // player stays first.
    static bool WalkTo(const Vector3& target, double seconds = 12) {
        StayWhenAskedToLeave();
        return MapRoad::WalkTo(target, seconds);
    }

    // A fight that leads past the shrine's way out asks whether to leave: the player stays. One that stood still in
    // it long enough to be asked where to go closes that window.
    static void StayWhenAskedToLeave() {
        if (Testing::Player::FindText("Leave now?") || Testing::Player::FindText("The chest is still closed")) {
            Testing::Player::TapText("Stay");
            StepFrames(5);
        }
        if (Testing::Player::FindText("Where to?")) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(5);
        }
    }

    // The first two skills, tapped as they come off their cooldowns.
    static void CastSkills() {
        if (IsPlayerDead()) {
            return;
        }
        const auto skills = CurrentBattle()->Owner().GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
        if (!skills) {
            return;
        }
        for (const char* skill : {"Skill1", "Skill2"}) {
            // A step taken by the last cast may have reached the way out, whose question covers the buttons.
            StayWhenAskedToLeave();
            Tap(*skills->Owner().FindChild(skill));
            StepFrames(2);
        }
    }

    // The nearest foe of these kinds walked up to and fought with the attack button held, a potion drunk when hurt
    // and the skills cast as they come; false when the player fell.
    static std::vector<Ecs::Entity> LivingFoes(std::initializer_list<std::string_view> kinds) {
        std::vector<Ecs::Entity> foes;
        for (const std::string_view kind : kinds) {
            for (const Ecs::Entity unit : Units(kind)) {
                if (std::ranges::count(LivingEnemies(World()), unit) > 0) {
                    foes.push_back(unit);
                }
            }
        }
        return foes;
    }

    static float DistanceTo(Ecs::Entity unit) {
        return glm::length(World().Get<Ecs::LocalTransform>(unit).Position - PlayerPosition());
    }

    // A class that fights from afar steps back from a foe that has come close, as its player would: round the foes
    // toward the open middle of the room, of sixteen ways the one with the most floor ahead, for a wall, a pillar or a
    // corner is where a kite is caught, and none that ends within a foe's reach.
    static Vector3 WayOut(const std::vector<Ecs::Entity>& foes, const Vector3& from) {
        Vector2 away{0, 0};
        for (const Ecs::Entity foe : foes) {
            const Vector3 offset = from - World().Get<Ecs::LocalTransform>(foe).Position;
            const float distance = std::max(std::hypot(offset.x, offset.z), 0.1f);
            away += Vector2{offset.x, offset.z} / (distance * distance);
        }
        away /= std::max(std::hypot(away.x, away.y), 1e-4f);
        const Vector2 middle = RoomMiddle(from);
        Vector2 toMiddle{middle.x - from.x, middle.y - from.z};
        const float offMiddle = std::min(std::hypot(toMiddle.x, toMiddle.y) / 6, 1.0f);
        toMiddle /= std::max(std::hypot(toMiddle.x, toMiddle.y), 1e-4f);
        Vector2 round{-away.y, away.x};
        if (Dot(round, toMiddle) < 0) {
            round = -round;
        }
        const Vector3 offset = World().Singleton<Battle::NavMeshOffset>().Value;
        Vector3 best = from;
        float bestScore = -10;
        for (int way = 0; way < 16; ++way) {
            const float angle = static_cast<float>(way) * 3.14159265f / 8;
            const Vector2 direction{std::cos(angle), std::sin(angle)};
            const Vector3 far = from + Vector3{direction.x, 0, direction.y} * FreeAhead;
            const std::optional<Vector3> blocked = Battle::NavigationUtils::Raycast(offset, from, far);
            const float free = blocked ? std::hypot(blocked->x - from.x, blocked->z - from.z) : FreeAhead;
            if (free < StepBack) {
                continue;
            }
            const Vector3 to = from + Vector3{direction.x, 0, direction.y} * StepBack;
            float score = 0.6f * Dot(direction, away) + Dot(direction, round) +
                          0.8f * offMiddle * Dot(direction, toMiddle) + free / FreeAhead;
            for (const Ecs::Entity foe : foes) {
                const Vector3 at = World().Get<Ecs::LocalTransform>(foe).Position;
                score -= std::hypot(to.x - at.x, to.z - at.z) < Reach(foe) ? 3.0f : 0.0f;
            }
            if (score > bestScore) {
                bestScore = score;
                best = to;
            }
        }
        return best;
    }

    // The middle of the crypt's room that the point lies in: the shrine beyond the gate, the ossuary beyond the
    // western threshold, or else the hall.
    static Vector2 RoomMiddle(const Vector3& point) {
        if (point.z > 5) {
            return {3, 10};
        }
        return point.x < -13 ? Vector2{-17, -8} : Vector2{0, -6};
    }

    // How near a foe's blows reach, with a step to spare: the golem's arm is long.
    static float Reach(Ecs::Entity foe) {
        const std::vector<Ecs::Entity> golems = Units("golem");
        const std::vector<Ecs::Entity> keepGolems = Units("keep_golem");
        return std::ranges::count(golems, foe) + std::ranges::count(keepGolems, foe) > 0 ? 5.5f : KeptAway;
    }

    static float Dot(const Vector2& first, const Vector2& second) { return first.x * second.x + first.y * second.y; }

    // A class that fights from afar runs clear of a foe that has come within its reach, with a finger kept on the
    // stick as a player's is, turned each moment toward the way out, until the foe is a few steps behind.
    static void KeepAway(std::initializer_list<std::string_view> kinds) {
        if (!fightsFromAfar) {
            return;
        }
        const auto isClose = [&](float spare) {
            const std::vector<Ecs::Entity> near = LivingFoes(kinds);
            return std::ranges::any_of(near,
                                       [&](const Ecs::Entity foe) { return DistanceTo(foe) < Reach(foe) + spare; });
        };
        if (!isClose(0)) {
            return;
        }
        StayWhenAskedToLeave();
        const auto stick = CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
        const Vector2 center = Testing::Player::Spot(*stick).Point;
        Testing::Player::Press(center);
        for (double ran = 0; ran < 3 && !IsPlayerDead() && isClose(2); ran += 0.1) {
            const Vector3 way = WayOut(LivingFoes(kinds), PlayerPosition()) - PlayerPosition();
            const float length = std::max(std::hypot(way.x, way.z), 1e-3f);
            Testing::Player::Move(center + Vector2{way.x, way.z} / length * 120.0f);
            StepSeconds(0.1);
        }
        Testing::Player::Release();
        StepFrames(2);
        StayWhenAskedToLeave();
        DrinkWhenHurt();
    }

    // The nearest foe of these kinds walked up to, into arm's reach or, for a class that fights from afar, within its
    // shot, and fought with the attack button held, a potion drunk when hurt and the skills cast as they come. What
    // went wrong, if anything: the player fell, or stood still out of the foe's reach, rounds on end, without touching
    // it, which no further round would change.
    [[nodiscard]] static std::optional<std::string> FightTheNearest(std::initializer_list<std::string_view> kinds) {
        const std::size_t before = Standing(kinds);
        const std::vector<Ecs::Entity> foes = LivingFoes(kinds);
        if (foes.empty()) {
            return std::nullopt;
        }
        const Ecs::Entity nearest = *std::ranges::min_element(foes, {}, DistanceTo);
        const float reach = fightsFromAfar ? ShotReach : 1.5f;
        FightNote note = StartNote(nearest);
        WalkUpTo(nearest, reach, 6);
        const auto attack =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
        float health = HealthOf(nearest);
        int round = 0;
        int stuck = 0;
        Vector3 stoodAt = PlayerPosition();
        for (; round < 60 && Standing(kinds) == before && !IsPlayerDead(); ++round) {
            const bool isStuck = DistanceTo(nearest) > reach + 1 && HealthOf(nearest) >= health &&
                                 glm::length(PlayerPosition() - stoodAt) < 0.5f && !AnyWithin(kinds, reach + 1);
            stuck = isStuck ? stuck + 1 : 0;
            stoodAt = PlayerPosition();
            if (stuck == StuckRounds) {
                break;
            }
            NoteRound(note, nearest, reach);
            // A foe that ran out of a shot's reach, or that the last shots did not touch, stands behind something:
            // the player goes up closer.
            if (fightsFromAfar && round > 0 && (DistanceTo(nearest) > reach + 1 || HealthOf(nearest) >= health)) {
                WalkUpTo(nearest, std::max(reach - 3, 1.5f), 1.5);
            }
            // A foe that fights from afar steps back out of arm's reach after its shots: with no other foe in reach to
            // strike meanwhile, the player goes after it.
            if (!fightsFromAfar && round > 0 && DistanceTo(nearest) > reach + 1 && !AnyWithin(kinds, reach + 1)) {
                WalkUpTo(nearest, reach, 1.5);
            }
            health = HealthOf(nearest);
            KeepAway(kinds);
            // A run may lead past the shrine's way out, which asks whether to leave.
            StayWhenAskedToLeave();
            Testing::Player::Press(*attack);
            const double pressed = Clock::PreciseTime();
            StepFrames(30);
            note.Held += Clock::PreciseTime() - pressed;
            Testing::Player::Release();
            StayWhenAskedToLeave();
            DrinkWhenHurt();
            CastSkills();
        }
        EndNote(note, nearest, round);
        if (IsPlayerDead()) {
            return "the player fell";
        }
        if (stuck == StuckRounds) {
            return fmt::format("the player at {0} could not reach the {1} at {2}, {3:.1f} m away", At(PlayerPosition()),
                               KindOf(nearest), At(World().Get<Ecs::LocalTransform>(nearest).Position),
                               DistanceTo(nearest));
        }
        return std::nullopt;
    }

    static bool AnyWithin(std::initializer_list<std::string_view> kinds, float distance) {
        const std::vector<Ecs::Entity> foes = LivingFoes(kinds);
        return std::ranges::any_of(foes, [&](const Ecs::Entity foe) { return DistanceTo(foe) <= distance; });
    }

    // What one fight did: where its foe stood and went, what its AI ran, whom the player's strikes sought, and how much
    // of the game's time passed; a road that ends with a foe still up, or fallen, shows them all.
    struct FightNote {
        std::string Text;
        double Began = 0;
        std::chrono::steady_clock::time_point BeganOnTheWall;
        std::map<std::string, int> Actions;
        std::map<std::string, int> Targets;
        // The game's seconds for which the attack was held, of the rounds' 0.5 s each.
        double Held = 0;
        // Rounds that began with the foe out of the player's reach.
        int Away = 0;
        float Nearest = 1e9f;
        float Farthest = 0;
    };
    inline static std::vector<std::string> fightLog;

    static std::string At(const Vector3& point) { return fmt::format("({0:.1f}, {1:.1f})", point.x, point.z); }

    // The behaviour that the unit's AI runs now.
    static std::string ActionOf(Ecs::Entity unit) {
        const auto* current = World().Find<Battle::AICurrentAction>(unit);
        if (!current || current->Entity.IsNull() || !World().Exists(current->Entity)) {
            return "none";
        }
        const Ecs::Entity action = current->Entity;
        if (World().Has<Battle::AttackAIActionTag>(action)) {
            return "attack";
        }
        if (World().Has<Battle::SkillAIActionTag>(action)) {
            return "skill";
        }
        if (World().Has<Battle::ChaseSettings>(action)) {
            return "chase";
        }
        if (World().Has<Battle::FleeSettings>(action)) {
            return "flee";
        }
        if (World().Has<Battle::RoamingSettings>(action)) {
            return "roam";
        }
        if (World().Has<Battle::FollowSettings>(action)) {
            return "follow";
        }
        if (World().Has<Battle::IdleAIActionTag>(action)) {
            return "idle";
        }
        return "other";
    }

    static std::string KindOf(Ecs::Entity unit) {
        for (const std::string_view kind : {"skeleton", "cultist", "golem"}) {
            if (std::ranges::count(Units(kind), unit) > 0) {
                return std::string(kind);
            }
        }
        return "foe";
    }

    static FightNote StartNote(Ecs::Entity foe) {
        FightNote note;
        note.Began = Clock::PreciseTime();
        note.BeganOnTheWall = std::chrono::steady_clock::now();
        note.Text =
            fmt::format("fight {0}: {1} {2} at {3}, health {4:.0f}, {5:.1f} m from the player at {6} "
                        "(health {7:.0f}%)",
                        fightLog.size() + 1, KindOf(foe), foe.Index, At(World().Get<Ecs::LocalTransform>(foe).Position),
                        HealthOf(foe), DistanceTo(foe), At(PlayerPosition()), HealthShare() * 100);
        return note;
    }

    static void NoteRound(FightNote& note, Ecs::Entity foe, float reach) {
        note.Away += DistanceTo(foe) > reach + 1 ? 1 : 0;
        ++note.Actions[ActionOf(foe)];
        const auto* target = World().Find<Battle::AttackTarget>(PlayerUnit());
        if (!target || !target->HasTarget) {
            ++note.Targets["nobody"];
        } else if (target->Value == foe) {
            ++note.Targets["it"];
        } else {
            ++note.Targets[fmt::format("{0} {1}", KindOf(target->Value), target->Value.Index)];
        }
        note.Nearest = std::min(note.Nearest, DistanceTo(foe));
        note.Farthest = std::max(note.Farthest, DistanceTo(foe));
    }

    static void EndNote(FightNote& note, Ecs::Entity foe, int rounds) {
        const auto counts = [](const std::map<std::string, int>& of) {
            std::string text;
            for (const auto& [what, count] : of) {
                text += fmt::format(" {0} {1}", what, count);
            }
            return text;
        };
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - note.BeganOnTheWall).count();
        note.Text +=
            fmt::format("; {0} rounds, {1} begun out of reach, in {2:.1f} s of the game ({3:.1f} s held, {4:.1f} s "
                        "on the wall)",
                        rounds, note.Away, Clock::PreciseTime() - note.Began, note.Held, wall);
        note.Text += fmt::format(
            ": health {0:.0f}, at {1}, {2:.1f} to {3:.1f} m away, its AI{4}, the player's target{5}; "
            "the player at {6}{7}",
            HealthOf(foe), At(World().Get<Ecs::LocalTransform>(foe).Position), note.Nearest, note.Farthest,
            counts(note.Actions), counts(note.Targets), At(PlayerPosition()), IsPlayerDead() ? ", fallen" : "");
        // Kept in the output of a road that is stopped from outside, too.
        fmt::print("{0}\n", note.Text);
        std::fflush(stdout);
        fightLog.push_back(std::move(note.Text));
    }

    static std::string FightLog() { return fmt::format("{0}", fmt::join(fightLog, "\n")); }

    // Steps until the condition holds, for at most so many frames; whether it holds.
    static bool WaitFor(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            StepFrame();
        }
        return condition();
    }

    static float HealthOf(Ecs::Entity unit) { return World().Get<Battle::HealthParameter>(unit).Value; }

    // Which of the crypt's rooms the point lies in: 0 the hall, 1 the shrine beyond the gate, 2 the ossuary beyond the
    // western threshold.
    static int RoomOf(const Vector3& point) {
        if (point.z > 5) {
            return 1;
        }
        return point.x < -13 ? 2 : 0;
    }

    // A foe behind a wall is reached as a player goes round it: by the middle of the room, through its doorway.
    static void GoRoundTo(const Vector3& at) {
        const Vector3 offset = World().Singleton<Battle::NavMeshOffset>().Value;
        if (!Battle::NavigationUtils::Raycast(offset, PlayerPosition(), at)) {
            return;
        }
        const auto middle = [](const Vector3& point) {
            const Vector2 flat = RoomMiddle(point);
            return Vector3{flat.x, 0, flat.y};
        };
        // The way out of the shrine or the ossuary, from the inside to the hall's side. The ossuary's threshold lies
        // deep in its wall: from its inner side the hall north of it is out of sight. The way in needs only the inner
        // side, which the hall sees.
        const auto wayOut = [](int room) {
            return room == 1 ? std::vector<Vector3>{{1, 0, 4}} : std::vector<Vector3>{{-14, 0, -12}, {-10, 0, -12}};
        };
        std::vector<Vector3> way{middle(PlayerPosition())};
        const int from = RoomOf(PlayerPosition());
        const int to = RoomOf(at);
        // The hall lies between the other two.
        if (from != 0 && to != from) {
            const std::vector<Vector3> out = wayOut(from);
            way.insert(way.end(), out.begin(), out.end());
        }
        if (to != 0 && to != from) {
            way.push_back(wayOut(to).front());
        }
        for (const Vector3& point : way) {
            WalkTo(point, 4);
            if (!Battle::NavigationUtils::Raycast(offset, PlayerPosition(), at)) {
                return;
            }
        }
    }

    // Straight at the unit until the player stands within `reach` of it, round what stands between.
    static void WalkUpTo(Ecs::Entity unit, float reach, double seconds) {
        GoRoundTo(World().Get<Ecs::LocalTransform>(unit).Position);
        const Vector3 from = PlayerPosition();
        const Vector3 at = World().Get<Ecs::LocalTransform>(unit).Position;
        const float distance = std::max(DistanceTo(unit), 0.1f);
        WalkTo(from + (at - from) * std::max(0.0f, (distance - reach) / distance), seconds);
    }

    // Set by the class of the road.
    inline static bool fightsFromAfar = false;
    static constexpr float ShotReach = 6;
    static constexpr float KeptAway = 4;
    static constexpr float StepBack = 3;
    static constexpr float FreeAhead = 6;
    // Rounds in a row that leave the player where it stood, out of reach of a foe it has not touched.
    static constexpr int StuckRounds = 4;

    // Every foe of these kinds that stands, fought one after another: a fight can end with its foe still up, so one foe
    // may take several.
    static void FellAll(std::initializer_list<std::string_view> kinds) {
        for (int attempt = 0; attempt < 24 && Standing(kinds) > 0; ++attempt) {
            const std::optional<std::string> failed = FightTheNearest(kinds);
            ASSERT_FALSE(failed) << *failed << " in the crypt, after:\n" << FightLog();
        }
        ASSERT_EQ(Standing(kinds), 0u) << "foes still stand, after:\n" << FightLog();
    }

    static void TapTheInteractButton() {
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        ASSERT_TRUE(interact) << "there is no interact button";
        Tap(*interact->Owner().FindChild("View/Press"));
    }

    static Ref<Battle::InteractionTargetState> Target() { return Store()->Get<Battle::InteractionTargetState>(); }

    // The button offers the remains of a foe that lie against the final chest, as close as the targeting takes two
    // objects to lie together.
    bool IsABodyAgainstTheChestTargeted() const {
        if (!Target() || !Target()->HasTarget || !Target()->TargetGroup ||
            Target()->InteractionId != Core::IdOf<Core::InteractionId>("search_body")) {
            return false;
        }
        const Vector3 body = Target()->TargetGroup->Owner().GetTransform().Position();
        const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
        return glm::length(Vector3{body.x - at.x, 0, body.z - at.z}) < 1.5f;
    }

    // What the button offers, for a failure that says it is not what was meant.
    static std::string DescribeTarget() {
        if (!Target() || !Target()->HasTarget || !Target()->TargetGroup) {
            return "nothing";
        }
        const Vector3 place = Target()->TargetGroup->Owner().GetTransform().Position();
        return fmt::format("interaction {0} at ({1:.1f}, {2:.1f}), the player at ({3:.1f}, {4:.1f})",
                           Target()->InteractionId.Value, place.x, place.z, PlayerPosition().x, PlayerPosition().z);
    }

    // The target is a way on into another location, such as the shrine's arch up into the pines.
    static bool IsAWayOnTargeted() {
        if (!Target() || !Target()->HasTarget || !Target()->TargetGroup) {
            return false;
        }
        const SceneObject& target = Target()->TargetGroup->Owner();
        return target.GetComponentInParents<Client::MatchFlow::LocationTransitionControllerBase>(true) ||
               target.GetComponentInChildren<Client::MatchFlow::LocationTransitionControllerBase>(true);
    }

    // The interact button, once it offers the object nearest the player, and what it opens.
    static void Use() {
        StepUntil([] { return Target() && Target()->HasTarget; }, 300);
        ASSERT_TRUE(Target() && Target()->HasTarget) << "nothing to use here";
        TapTheInteractButton();
        for (int frame = 0; frame < 600 && ActiveScreen() == Rules::ScreenType::None; ++frame) {
            StepFrame();
        }
        StepFrames(5);
    }

    static Handle<Client::ContainerScreens::BoxContainerRootUIComponent> BoxScreen() {
        return CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::BoxContainerRootUIComponent>();
    }

    // The take-all button of the box or the remains that is open, until it is empty and its screen closes.
    static void TakeAll() {
        const Rules::ScreenType screen = ActiveScreen();
        Handle<Client::ContainerScreens::LocationContainerRootUIComponent> root;
        if (screen == Rules::ScreenType::BoxContainer) {
            root = BoxScreen();
        } else if (screen == Rules::ScreenType::UnitContainer) {
            root = CurrentBattle()
                       ->Owner()
                       .GetComponentInChildren<Client::ContainerScreens::UnitContainerRootUIComponent>();
        }
        ASSERT_TRUE(root) << "neither a box nor remains are open";
        for (int tap = 0; tap < 3 && ActiveScreen() == screen; ++tap) {
            Tap(*root->Owner().FindChild("View/Panel/Bar/TakeAll"));
            StepFrames(5);
        }
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the container's screen stayed open";
    }

    // The interact button on what stands nearby; the remains of a foe that lie nearer are searched on the way, as a
    // class that fights from afar leaves them about the room.
    static void UsePastTheRemains() {
        for (int tries = 0; tries < 4; ++tries) {
            ASSERT_NO_FATAL_FAILURE(Use());
            if (ActiveScreen() != Rules::ScreenType::UnitContainer) {
                return;
            }
            ASSERT_NO_FATAL_FAILURE(TakeAll());
        }
    }

    // The text of the popup on screen, if one is.
    static std::string PopupText() {
        const std::vector<std::string> shown = Popups();
        return shown.empty() ? std::string() : shown.front();
    }

    // The count of its price's item that the cost view over the object shows, held against asked; "hidden" without
    // one.
    static std::string CostShownOver(const SceneObject& object) {
        const Handle<SceneObject> count = object.FindChild("Cost/Cost/Canvas/View/Count");
        if (!count || !count->IsActiveInHierarchy()) {
            return "hidden";
        }
        return std::string(count->GetComponent<Canvas::Text>()->GetText());
    }

    static bool IsTheKeyholeTargeted() {
        return Target() && Target()->HasTarget && Target()->TargetGroup &&
               Target()->TargetGroup->Owner().GetComponent<Battle::InteractionCostAvailableProvider>();
    }

    // Before its key is found, the keyhole refuses: it says what it asks for once, and however often it is tried
    // says so again only once two seconds have passed. Remains that lie nearer are searched first.
    static void TryTheKeyholeWithoutItsKey() {
        for (int tries = 0; tries < 4 && !IsTheKeyholeTargeted(); ++tries) {
            if (WaitFor(IsTheKeyholeTargeted, 60) || !WaitFor([] { return Target() && Target()->HasTarget; }, 240)) {
                break;
            }
            ASSERT_NO_FATAL_FAILURE(Use());
            if (ActiveScreen() == Rules::ScreenType::UnitContainer) {
                ASSERT_NO_FATAL_FAILURE(TakeAll());
            }
        }
        ASSERT_TRUE(IsTheKeyholeTargeted()) << "the keyhole is not offered";
        ASSERT_EQ(Held("key"), 0);
        const auto said = [] { return Store()->GetSnapshot<Model::PopupState>().Revision; };
        const std::uint64_t before = said();
        for (int tap = 0; tap < 4; ++tap) {
            TapTheInteractButton();
            StepSeconds(0.4);
        }
        EXPECT_EQ(said() - before, 1u) << "four tries within two seconds, and not one word";
        EXPECT_EQ(PopupText(), "You need 1 Iron key");
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
        StepSeconds(0.6);
        TapTheInteractButton();
        StepSeconds(0.4);
        EXPECT_EQ(said() - before, 2u) << "tried again after two seconds, the keyhole said nothing";
        Testing::Picture::Take("chest_road_keyhole_refused");
    }

    static int TotalKeys() {
        return Client::EnergyKeys::EnergyKeysUtils::GetTotalKeys(*Store()->Get<State::EnergyState>(),
                                                                 Find<Core::ITimeProvider>()->Current(),
                                                                 *Find<Rules::EnergyKeysRegistry>());
    }

    // How many of this item the player carries.
    static int Held(std::string_view item) { return static_cast<int>(Carried(item)); }

    // What the chest holds, slot by slot.
    static std::vector<State::Item> ChestItems(int container) {
        std::vector<State::Item> items;
        const Ref<Model::LocationStateProvider> location = Find<Model::LocationStateProvider>();
        if (const State::ContainerState* chest = location->State->Containers.Find(container)) {
            for (const State::Slot& slot : chest->Items) {
                if (slot) {
                    items.push_back(*slot);
                }
            }
        }
        return items;
    }

    static std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>>
    ShownReels(const Client::LocationResults::LocationResultsRootUIComponent& results) {
        std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>> reels;
        for (const Ref<SceneObject>& line : results.Owner().FindChild("View/Lines")->Children()) {
            if (line->IsActiveInHierarchy()) {
                reels.push_back(
                    line->FindChild("Reel")->GetComponent<Client::LocationResults::LocationResultScrollUIComponent>());
            }
        }
        return reels;
    }

    // Every frame from the first, while the reels spin, no cell shows beyond its reel: the edge of the slot on either
    // side of each reel, which nothing covers once the reels have stopped, keeps the colours it has then.
    void ExpectTheReelsToSpinInsideTheirSlots(const Client::LocationResults::LocationResultsRootUIComponent& results,
                                              const std::string& spinning) {
        const auto reels = ShownReels(results);
        ASSERT_FALSE(reels.empty());
        const auto stopped = [&] {
            return std::ranges::all_of(
                reels, [](const auto& reel) { return reel->CurrentScrollState() == UI::SlotMachineScrollState::End; });
        };
        std::vector<std::vector<Color>> frames;
        for (int frame = 0; frame < 300 && !stopped(); ++frame) {
            frames.push_back(ReelEdges(reels, Testing::Picture::Take(frame == 5 ? spinning : std::string())));
            StepFrames(1);
        }
        ASSERT_TRUE(stopped()) << "the reels spin on";
        StepSeconds(0.5);
        const std::vector<Color> still = ReelEdges(reels, Testing::Picture::Take());
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            ASSERT_EQ(frames[frame].size(), still.size());
            const auto spilt =
                std::ranges::count_if(std::views::iota(std::size_t{0}, still.size()),
                                      [&](std::size_t at) { return !Testing::AreNear(frames[frame][at], still[at]); });
            EXPECT_EQ(spilt, 0) << "in frame " << frame << " of the spin, a cell shows beyond its reel";
        }
    }

    // The colours just outside each reel's rectangle, on its left and right, as the picture shows them.
    static std::vector<Color>
    ReelEdges(const std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>>& reels,
              const Testing::Picture& shown) {
        std::vector<Color> edges;
        for (const auto& reel : reels) {
            const Rect box = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&reel->Owner())});
            for (float y = box.Y + box.Height * 0.2f; y < box.Y + box.Height * 0.8f; y += 2) {
                for (const float x : {box.X - 1.5f, box.X + box.Width + 1.5f}) {
                    edges.push_back(shown.At({x, y}));
                }
            }
        }
        return edges;
    }

    // Whether the reel's middle, where it stops, shows this item.
    static bool Stopped(const Client::LocationResults::LocationResultScrollUIComponent& reel, const State::Item& item) {
        const auto window = reel.Owner().GetComponent<Canvas::RectTransform>()->WorldCorners();
        const auto [low, high] = std::minmax({window[0].x, window[1].x, window[2].x, window[3].x});
        for (const Ref<SceneObject>& cell : reel.Owner().FindChild("Strip")->Children()) {
            const auto element = cell->GetComponent<Client::LocationResults::LocationResultScrollElementUIComponent>();
            const auto place = element->RootRect().WorldCorners();
            const float middle = (place[0].x + place[2].x) / 2;
            if (middle > low && middle < high && element->Item() && element->Item()->Id == item.Id &&
                element->Item()->Count == item.Count) {
                return true;
            }
        }
        return false;
    }

    static bool Collected(Core::LocationId location) {
        return Store()->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards.Contains(location);
    }

    void EnterTheCryptAndClearItsHall(const ClassCase& of);
    // From the map into the crypt, by its panel, and the three of its hall felled.
    static void EnterTheCryptFromTheMapAndClearItsHall(const ClassCase& of);
    // Up to the crypt's final chest, its screen open.
    void ClearTheCryptUpToItsFinalChest(const ClassCase& of);
    // The same from its cleared hall on.
    void ClearTheCryptFromItsHallUpToItsFinalChest(const ClassCase& of);
    void OpenTheChestForKeys(const ClassCase& of);
    void OpenTheChestForGems(const ClassCase& of);
    void OpenTheChestOfTheClearedPlace(std::string_view node, Core::LocationId place);
    // The keep's first trial finished by a new warden, the golem still standing, and its final chest walked up to and
    // used: the chest offers to open.
    void UseTheKeepsChestOnTheFirstVisit();
    // The chest walked up to is offered and used: its screen opens.
    void UseTheOfferedChest();
    static void ExpectNoEmptyCard(const std::string& pictures);

    // The crypt's final chest, once it stands.
    Ref<Battle::SelfFinalContainer> chest;
    // The backend the player is signed in to, if any.
    Testing::TestBackend* signedInTo = nullptr;

    static std::string Picture(const ClassCase& of, std::string_view name) {
        return fmt::format("{0}_{1}", of.Pictures, name);
    }

    // A second open of the opened chest, as its screen's keys button sends it: a tap can send none, since the screen
    // closes on the chest's box and the loading notification holds every tap while an open is under way. The chest
    // says that it has been opened, and neither keys nor its rewards change.
    void TryToOpenItAgain(const std::string& pictureName) const {
        const int keys = TotalKeys();
        const std::vector<State::Item> rewards = ChestItems(chest->Value);
        const Rules::ScreenType previous = ActiveScreen();
        const auto controller = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenController>();
        ASSERT_TRUE(controller);
        controller->Send(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
        StepFrames(5);
        const auto dialog = Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>();
        ASSERT_TRUE(dialog && dialog->Owner().FindChild("View")->IsActiveInHierarchy()) << "the second try is not told";
        EXPECT_TRUE(Testing::Player::FindText("This chest has already been opened."));
        LookAtBothSizes(pictureName);
        Tap(*dialog->Owner().FindChild("View/Panel/Buttons/Apply"));
        StepFrames(5);
        EXPECT_FALSE(dialog->Owner().FindChild("View")->IsActiveInHierarchy()) << "the word stays on the screen";
        EXPECT_EQ(ActiveScreen(), previous);
        EXPECT_EQ(TotalKeys(), keys) << "the second try took a key";
        EXPECT_EQ(ChestItems(chest->Value), rewards) << "the second try changed the chest";
        if (signedInTo != nullptr) {
            EXPECT_EQ(signedInTo->Get<Testing::BackendFinalContainer>().Opens.size(), 1u) << "it was opened again";
        }
    }

    // The plate over the chest is read where the player stands to use it: it lies clear of the player's own bar, on a
    // common screen and on a wide one.
    void ExpectThePlateClearOfTheOwnBar() const {
        const Handle<SceneObject> plate = chest->ChestGroup().Owner().FindChild("Plate/Canvas");
        ASSERT_TRUE(plate && plate->IsActiveInHierarchy()) << "the chest's plate is not shown";
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect box = Canvas::ShownBoxOnScreen(std::array{plate});
            const Rect bar = Battle::ShownOwnUnitWidgetBox();
            EXPECT_FALSE(box.IsEmpty()) << "the plate is not on the screen at " << width;
            EXPECT_FALSE(box.Overlaps(bar)) << "the chest's plate lies under the player's own bar at " << width;
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }

    void ExpectTheChestSpent() const {
        StepSeconds(1);
        const auto stage = chest->ChestGroup().Owner().GetComponent<Battle::FinalContainerInteractionStageProvider>();
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->Value(), Model::InteractionStage::Disabled) << "the emptied chest is not spent";
        EXPECT_FALSE(chest->ChestGroup().Owner().FindChild("Plate/Canvas")->IsActiveInHierarchy())
            << "the spent chest's plate is still shown";
        EXPECT_TRUE(chest->ChestGroup().Owner().FindChild("Spent")->IsActiveInHierarchy())
            << "the spent chest no longer stands open";
        // Spent, it is no longer offered: neither its ring nor the interact button, and F opens nothing.
        EXPECT_FALSE(Target() && Target()->HasTarget && Target()->TargetGroup &&
                     &*Target()->TargetGroup == &chest->ChestGroup())
            << "the spent chest is still offered";
    }
};

// A new player of the class, from the keep by the map into the Hollow Crypt, and the three of its hall felled.
void ChestRoad::EnterTheCryptAndClearItsHall(const ClassCase& of) {
    fightsFromAfar = of.FightsFromAfar;
    if (signedInTo != nullptr) {
        StartSignedIn(*signedInTo);
        EnterTheTutorial(of.Preview);
        StepSeconds(1);
        ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    } else {
        EnterTheKeepAs(of.Preview);
    }
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    EnterTheCryptFromTheMapAndClearItsHall(of);
}

void ChestRoad::EnterTheCryptFromTheMapAndClearItsHall(const ClassCase& of) {
    const auto picture = [&](std::string_view name) { return Picture(of, name); };
    fightsFromAfar = of.FightsFromAfar;
    OpenThePanelOf("hollow_crypt");
    // The load is covered by the crypt's stage transition, which names the stage entered.
    TapEnter();
    ExpectTheTransitionToName("Stage I");
    // The load is over before a second size could be drawn; the screen's own test draws both.
    Testing::Picture::Take(picture("stage_transition"));
    WaitForTheLocation();
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "hollow_crypt");

    // The hall's three stand between the stairs and the keyhole; a blow may fell two of them at once.
    const std::size_t standing = Standing({"skeleton", "cultist"});
    for (int fight = 0; fight < 6 && standing - Standing({"skeleton", "cultist"}) < 3; ++fight) {
        const std::optional<std::string> failed = FightTheNearest({"skeleton", "cultist"});
        ASSERT_FALSE(failed) << *failed << " in the crypt's hall, after:\n" << FightLog();
    }
    Testing::Picture::Take(picture("hall_cleared"));
}

// A new player of the class clears the crypt: the hall's three, the keyhole tried before its key is found, the
// ossuary's two, whose chest holds the shrine's key, the keyhole that opens the shrine, and the shrine's cultists and
// golem. Once the last falls, the crypt's final chest stands by the player and opens its screen, and the crypt's reward
// is stored as met.
void ChestRoad::ClearTheCryptUpToItsFinalChest(const ClassCase& of) {
    ASSERT_NO_FATAL_FAILURE(EnterTheCryptAndClearItsHall(of));
    ClearTheCryptFromItsHallUpToItsFinalChest(of);
}

void ChestRoad::ClearTheCryptFromItsHallUpToItsFinalChest(const ClassCase& of) {
    const auto picture = [&](std::string_view name) { return Picture(of, name); };
    // The keyhole stands by the hall's western wall, before the way to the ossuary.
    ASSERT_NO_FATAL_FAILURE(Through({{-6, 0, -12}, {-4, 0, -9.4f}}));
    ASSERT_NO_FATAL_FAILURE(TryTheKeyholeWithoutItsKey());
    // Over the keyhole the key it asks for, none of one held.
    const Handle<SceneObject> keyhole(&Target()->TargetGroup->Owner());
    EXPECT_EQ(CostShownOver(*keyhole), "0/1") << "the keyhole does not show what it asks for";
    // Over the threshold to the west lies the ossuary, where two skeletons guard the chest with the key.
    ASSERT_NO_FATAL_FAILURE(Through({{-6, 0, -12}, {-12, 0, -12}, {-14.5f, 0, -12}}));
    ASSERT_NO_FATAL_FAILURE(FellAll({"skeleton", "cultist"}));
    ASSERT_NO_FATAL_FAILURE(Through({{-18, 0, -11}, {-18, 0, -13.6f}, {-16.2f, 0, -13.6f}}));
    ASSERT_NO_FATAL_FAILURE(UsePastTheRemains());
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the ossuary's chest opens no box";
    Testing::Picture::Take(picture("key_chest"));
    ASSERT_NO_FATAL_FAILURE(TakeAll());
    ASSERT_GE(Held("key"), 1) << "the ossuary's chest held no key";

    // The key turns in the keyhole, and the shrine's gate opens on its cultists and its golem.
    ASSERT_NO_FATAL_FAILURE(Through({{-12, 0, -12}, {-6, 0, -12}, {-4, 0, -9.4f}}));
    EXPECT_EQ(CostShownOver(*keyhole), "1/1") << "the keyhole does not count the key found";
    Testing::Picture::Take(picture("keyhole_with_key"));
    ASSERT_NO_FATAL_FAILURE(UsePastTheRemains());
    StepSeconds(2);
    EXPECT_EQ(Held("key"), 0) << "the keyhole took no key";
    EXPECT_EQ(CostShownOver(*keyhole), "hidden") << "the used keyhole still shows its price";
    ASSERT_NO_FATAL_FAILURE(Through({{1, 0, 0}, {1, 0, 3}, {1, 0, 6}}));
    ASSERT_NO_FATAL_FAILURE(FellAll({"skeleton", "cultist", "golem"}));

    // The last of the crypt's own foes fallen, its final chest comes to stand beside the player, who may have ended the
    // fight by the shrine's way out: asked to leave, the player stays. A skeleton woken by the hall's tombs is not one
    // of them: the chest may stand where the player felled the shrine's last foe, rooms away from the player who has
    // gone back since to fell the woken one, and is walked up to round the rooms' walls.
    for (int frame = 0; frame < 900 && !Find<Battle::SelfFinalContainer>(); ++frame) {
        StayWhenAskedToLeave();
        StepFrame();
    }
    chest = Find<Battle::SelfFinalContainer>();
    ASSERT_TRUE(chest) << "no final chest stands once the crypt is cleared";
    // The chest is gone up to from the shrine's middle, away from the way out in its far wall, which would ask again.
    const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
    const Vector3 fromMiddle = Vector3{3, 0, 10} - at;
    const Vector3 front =
        glm::length(fromMiddle) > 0.5f ? glm::normalize(fromMiddle) : glm::normalize(PlayerPosition() - at);
    GoRoundTo(at + front * 1.2f);
    WalkTo(at + front * 1.2f, 6);
    StayWhenAskedToLeave();
    // A plate over the chest names its owner.
    const Handle<SceneObject> plate = chest->ChestGroup().Owner().FindChild("Plate/Canvas");
    ASSERT_TRUE(plate) << "the chest has no plate";
    EXPECT_TRUE(plate->IsActiveInHierarchy()) << "the chest's plate is not shown";
    EXPECT_EQ(plate->FindChild("Name")->GetComponent<Canvas::Text>()->GetText(),
              Store()->Get<State::PlayerState>()->Name)
        << "the plate does not name the chest's owner";
    LookAtBothSizes(picture("final_chest_plate"));
    ExpectTheLabelsClearAtBothSizes();
    ASSERT_NO_FATAL_FAILURE(ExpectThePlateClearOfTheOwnBar());
    // Remains that lie nearer than the chest are searched first. What opens nothing there, such as remains whose loot
    // is still on its way from the backend, the player steps past, to one side of the chest's front and then the other.
    // A fight can end by the shrine's arch up into the pines, which is then offered before the chest: it would leave
    // the crypt and its chest behind, so it is never used, and the player walks round to the chest's side away from it.
    const auto isTheChestTargeted = [&] {
        return Target() && Target()->TargetGroup && &*Target()->TargetGroup == &chest->ChestGroup();
    };
    // What the button offered in each try, for a failure.
    std::string offered;
    for (int tries = 0; tries < 6 && !WaitFor(isTheChestTargeted, 60); ++tries) {
        ASSERT_TRUE(WaitFor([] { return Target() && Target()->HasTarget; }, 240)) << "the chest is not offered";
        offered += fmt::format("; try {0}: {1}", tries + 1, DescribeTarget());
        if (IsAWayOnTargeted()) {
            const Vector3 away = at - Target()->TargetGroup->Owner().GetTransform().Position();
            WalkTo(at + (glm::length(away) > 0.5f ? glm::normalize(away) : front) * 1.2f, 6);
            StayWhenAskedToLeave();
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Use());
        const Rules::ScreenType opened = ActiveScreen();
        if (opened == Rules::ScreenType::UnitContainer || opened == Rules::ScreenType::BoxContainer) {
            ASSERT_NO_FATAL_FAILURE(TakeAll());
            continue;
        }
        if (opened != Rules::ScreenType::None) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(5);
        }
        const float turn = tries % 2 == 0 ? 0.9f : -0.9f;
        const Vector3 aside{front.x * std::cos(turn) - front.z * std::sin(turn), 0,
                            front.x * std::sin(turn) + front.z * std::cos(turn)};
        WalkTo(at + aside * 1.1f, 4);
        StayWhenAskedToLeave();
    }
    ASSERT_TRUE(isTheChestTargeted()) << "the chest is not offered: " << DescribeTarget() << offered
                                      << "; the chest stands at " << At(at) << ", where the first walk to it was "
                                      << At(at + front * 1.2f) << ", "
                                      << fmt::format("{0:.1f}", glm::length(PlayerPosition() - at))
                                      << " m from the player";
    // Closed, it is opened: its button shows a key.
    EXPECT_EQ(Target()->InteractionId, Core::IdOf<Core::InteractionId>("open_chest"));
    ASSERT_NO_FATAL_FAILURE(Use());
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
    StepFrames(2);
    // Each way to open lists the crypt's gold bonus of its draw, local and signed in alike.
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        SceneObject& bonuses = *screen->Owner().FindChild(fmt::format("Screen/Options/{0}/Panel/Bonuses", option));
        EXPECT_TRUE(bonuses.IsActiveInHierarchy()) << option << " lists no bonus";
    }
    LookAtBothSizes(picture("final_chest"));
    EXPECT_TRUE(Collected(Crypt)) << "the crypt's reward is not stored as met";
}

// One key of the five a player holds opens it; its rewards lie in the chest's box.
void ChestRoad::OpenTheChestForKeys(const ClassCase& of) {
    const auto picture = [&](std::string_view name) { return Picture(of, name); };
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    const int keys = TotalKeys();
    // On a wide screen, where the reels were seen to spill over one another.
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Tap(*screen->Owner().FindChild("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; }, 300);
    EXPECT_EQ(TotalKeys(), keys - 1) << "the chest took no key";

    // Over the foot of the box, a reel for each reward spins from the card that the crypt's panel promised and stops
    // on what came, one after another.
    // They come with the box, which waits for the icons of what it holds: never before it, over what lies behind.
    const auto results = Scenes::FindComponent<Client::LocationResults::LocationResultsRootUIComponent>();
    ASSERT_TRUE(results);
    const auto shown = [](const SceneObject& screen) { return screen.FindChild("View")->IsActiveInHierarchy(); };
    for (int frame = 0; frame < 120 && !shown(BoxScreen()->Owner()); ++frame) {
        EXPECT_FALSE(shown(results->Owner())) << "the results show before their box";
        StepFrame();
    }
    ASSERT_TRUE(shown(BoxScreen()->Owner())) << "the chest's box does not show";
    EXPECT_TRUE(shown(results->Owner())) << "no results over the chest's box";
    ExpectTheReelsToSpinInsideTheirSlots(*results, picture("results_spinning"));
    Render::Screen::SetSize(1920, 1080);
    StepSeconds(3);
    // Opened, its lid has swung open, turned back by some 105 degrees, and the open chest stands in the shut one's
    // place.
    const SceneObject& chestObject = chest->ChestGroup().Owner();
    const auto lidTurn = [&](std::string_view model) {
        const Handle<SceneObject> lid = chestObject.FindChild(fmt::format("{0}/Model/Lid", model));
        return lid ? 2 * std::acos(std::min(1.0f, std::abs(lid->GetTransform().LocalRotation().w))) : 0.0f;
    };
    EXPECT_GT(lidTurn("Shut"), 1.5f) << "the opened chest's lid did not swing";
    EXPECT_GT(lidTurn("Open"), 1.5f) << "the open chest's lid stands shut";
    EXPECT_FALSE(chestObject.FindChild("Shut")->IsActiveInHierarchy()) << "the shut chest stays";
    EXPECT_TRUE(chestObject.FindChild("Open")->IsActiveInHierarchy()) << "the open chest does not show";
    // Opened, what is left in it is taken: its button shows a bag.
    const auto object = chest->ChestGroup().Cast<Battle::InteractableObjectEntity>();
    ASSERT_TRUE(object);
    EXPECT_EQ(World().Get<Core::InteractionId>(object->Entity), Core::IdOf<Core::InteractionId>("take_rewards"));
    // The player has not stepped away, and the button follows the chest into its second stage all the same, unless a
    // foe's remains lie against the chest nearer the player: those gave way to the shut chest and come first once it
    // is open, as the button's targeting says. Whether the last foe fell there, and whether its remains could be
    // searched yet (signed in, their loot comes from the backend), is the fight's.
    if (!IsABodyAgainstTheChestTargeted()) {
        ASSERT_TRUE(Target() && Target()->HasTarget && &*Target()->TargetGroup == &chest->ChestGroup())
            << "the chest is no longer offered: " << DescribeTarget();
        EXPECT_EQ(Target()->InteractionId, Core::IdOf<Core::InteractionId>("take_rewards"))
            << "the button kept the key";
    }
    const std::vector<State::Item> rewards = ChestItems(chest->Value);
    ASSERT_FALSE(rewards.empty());
    const std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>> reels = ShownReels(*results);
    ASSERT_EQ(reels.size(), std::min<std::size_t>(rewards.size(), 5));
    for (std::size_t line = 0; line < reels.size(); ++line) {
        EXPECT_EQ(reels[line]->CurrentScrollState(), UI::SlotMachineScrollState::End) << "reel " << line << " spins on";
        EXPECT_TRUE(Stopped(*reels[line], rewards[line])) << "reel " << line << " stopped on another item";
    }
    LookAtBothSizes(picture("rewards"));
    ASSERT_NO_FATAL_FAILURE(TryToOpenItAgain(picture("already_opened")));
    const int owned = OwnedItems();
    ASSERT_NO_FATAL_FAILURE(TakeAll());
    EXPECT_GT(OwnedItems(), owned) << "the chest gave nothing";

    // Its rewards taken, the chest is spent.
    ASSERT_NO_FATAL_FAILURE(ExpectTheChestSpent());
    Testing::Picture::Take(picture("taken"));
}

// Gems, which a player buys in the shop, buy the better draw: the chest opens empty, its rewards go into a new element
// of the storage, what came is shown with the storage's word, and the chest's screen closes.
void ChestRoad::OpenTheChestForGems(const ClassCase& of) {
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    const Core::ItemId gems = Core::IdOf<Core::ItemId>("gems");
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = 25});
    StepFrames(2);
    const int held = Owned("gems");
    const int keys = TotalKeys();
    const std::size_t elements = Store()->Get<State::PlayerStorageState>()->Elements.Count();
    Tap(*screen->Owner().FindChild("Screen/Options/GemsOption/Panel/Open"));
    const auto received = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived;
    };
    ASSERT_TRUE(WaitFor(received, 300)) << "what the gems bought is not shown";
    StepSeconds(1);
    EXPECT_EQ(Owned("gems"), held - 10) << "the chest's price in gems";
    EXPECT_EQ(TotalKeys(), keys) << "a chest bought for gems took a key";
    EXPECT_EQ(Store()->Get<State::PlayerStorageState>()->Elements.Count(), elements + 1)
        << "the rewards did not land in the storage";
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest's screen stayed open";
    EXPECT_TRUE(ChestItems(chest->Value).empty()) << "a chest bought for gems holds the rewards";
    LookAtBothSizes(Picture(of, "sent_to_storage"));
    // What came is tapped through; the storage's word follows once it closes.
    for (int page = 0; page < 10 && received(); ++page) {
        StepSeconds(1);
        const auto shown = Scenes::FindComponent<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>();
        // Below the list of what came, which a long draw stretches over the middle.
        if (shown && shown->Owner().FindChild("View/Tap")->IsActiveInHierarchy()) {
            Tap(Testing::Player::Spot(960, 1000));
        }
        StepFrames(3);
    }
    EXPECT_FALSE(received()) << "what the gems bought stays on the screen";
    EXPECT_TRUE(WaitFor([] { return PopupText() == "The rewards were sent to your storage"; }, 120))
        << "the storage's word is not shown";
    LookAtBothSizes(Picture(of, "storage_word"));
    ASSERT_NO_FATAL_FAILURE(ExpectTheChestSpent());
}

TEST_F(ChestRoad, AWardenClearsTheCryptAndOpensItsFinalChestForKeys) {
    ClearTheCryptUpToItsFinalChest(Warden);
    if (!HasFatalFailure()) {
        OpenTheChestForKeys(Warden);
    }
}

TEST_F(ChestRoad, ARangerClearsTheCryptAndOpensItsFinalChestForKeys) {
    ClearTheCryptUpToItsFinalChest(Ranger);
    if (!HasFatalFailure()) {
        OpenTheChestForKeys(Ranger);
    }
}

// The tombs on the hall's west side wake a skeleton at the side of the player who comes near them. One woken on the way
// to the ossuary stands still among them, out of sight of the ossuary: the player who has felled the ossuary's two goes
// back through its threshold into the hall to fight it.
TEST_F(ChestRoad, ASkeletonWokenByTheHallsTombsIsFoughtFromTheOssuary) {
    ASSERT_NO_FATAL_FAILURE(EnterTheCryptAndClearItsHall(Warden));
    const std::size_t skeletons = Units("skeleton").size();
    ASSERT_TRUE(WalkTo({-8, 0, -6})) << "the player did not reach the tombs of the crypt's hall";
    StepUntil([&] { return Units("skeleton").size() > skeletons; }, 120);
    ASSERT_NO_FATAL_FAILURE(Through({{-6, 0, -12}, {-12, 0, -12}, {-14.5f, 0, -12}}));
    ASSERT_NO_FATAL_FAILURE(FellAll({"skeleton", "cultist"}));
}

TEST_F(ChestRoad, AMysticClearsTheCryptAndBuysItsFinalChestForGems) {
    ClearTheCryptUpToItsFinalChest(Mystic);
    if (!HasFatalFailure()) {
        OpenTheChestForGems(Mystic);
    }
}

// A player who comes back to a place whose foes all fell on the last visit finds its final chest standing at once,
// and opens its screen; the ways to open it at the place's first rank.
void ChestRoad::UseTheOfferedChest() {
    ASSERT_TRUE(WaitFor(
        [&] { return Target() && Target()->TargetGroup && &*Target()->TargetGroup == &chest->ChestGroup(); }, 300))
        << "the chest is not offered";
    ASSERT_NO_FATAL_FAILURE(Use());
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
    StepFrames(2);
}

void ChestRoad::UseTheKeepsChestOnTheFirstVisit() {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndHoldItsGolem();
    FinishTheKeepsFirstTrial();
    ASSERT_FALSE(HasFatalFailure());
    StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 900);
    chest = Find<Battle::SelfFinalContainer>();
    ASSERT_TRUE(chest) << "no final chest stands in the won keep";
    const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
    WalkTo(at + glm::normalize(PlayerPosition() - at) * 1.2f, 6);
    ASSERT_NO_FATAL_FAILURE(UseTheOfferedChest());
}

void ChestRoad::OpenTheChestOfTheClearedPlace(std::string_view node, Core::LocationId place) {
    ComeOntoTheMapPastTheKeepsTrial();
    ASSERT_FALSE(HasFatalFailure());
    OpenThePanelOf(node);
    Store()->Dispatch(FoesAllFelledIn(*Find<Rules::LocationRegistry>(), place));
    EnterFromThePanel(node);
    ASSERT_EQ(Scenes::Active().Name(), node);
    ArriveInTheLocation();
    for (int frame = 0; frame < 900 && !Find<Battle::SelfFinalContainer>(); ++frame) {
        StepFrame();
    }
    // A word of the elder's that the place's end brings is read to its end.
    for (int page = 0; page < 6 && Testing::Player::FindText("Skip"); ++page) {
        Testing::Player::TapText("Skip");
        StepSeconds(0.5);
    }
    chest = Find<Battle::SelfFinalContainer>();
    ASSERT_TRUE(chest) << "no final chest stands in the cleared place";
    const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
    WalkTo(at + glm::normalize(PlayerPosition() - at) * 1.2f, 6);
    ASSERT_NO_FATAL_FAILURE(ExpectThePlateClearOfTheOwnBar());
    LookAtBothSizes(fmt::format("chest_road_cleared_{0}_plate", node));
    ExpectTheLabelsClearAtBothSizes();
    ASSERT_NO_FATAL_FAILURE(UseTheOfferedChest());
}

// Every way to open that the chest's screen offers shows what its reward carries, or the chest itself where the place's
// rank carries no bonus: never a card with a blank middle.
void ChestRoad::ExpectNoEmptyCard(const std::string& pictures) {
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    int shown = 0;
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        const SceneObject& panel = *screen->Owner().FindChild(fmt::format("Screen/Options/{0}/Panel", option));
        if (!panel.IsActiveInHierarchy()) {
            continue;
        }
        ++shown;
        const Handle<SceneObject> picture = panel.FindChild("Chest");
        EXPECT_TRUE(panel.FindChild("Bonuses")->IsActiveInHierarchy() || (picture && picture->IsActiveInHierarchy()))
            << option << " stands with a blank middle";
        // A bonus's worth is written on its own slot, as on the map's panel, not far below it.
        for (const Ref<SceneObject>& line : panel.FindChild("Bonuses/Lines")->Children()) {
            if (!line->IsActiveInHierarchy()) {
                continue;
            }
            const auto slot =
                line->FindChild("Default/Background")->GetComponent<Canvas::RectTransform>()->WorldCorners();
            const auto value = line->FindChild("Default/Value")->GetComponent<Canvas::RectTransform>()->WorldCorners();
            const auto [low, high] = std::minmax({slot[0].y, slot[1].y, slot[2].y, slot[3].y});
            const float middle = (value[0].y + value[2].y) / 2;
            EXPECT_TRUE(middle > low && middle < high)
                << option << ": a bonus's worth lies " << low - middle << " below its slot";
        }
    }
    EXPECT_GT(shown, 0) << "the chest offers no way to open it";
    LookAtBothSizes(pictures);
}

TEST_F(ChestRoad, BackInTheClearedKeepItsChestShowsNoEmptyCard) {
    ASSERT_NO_FATAL_FAILURE(OpenTheChestOfTheClearedPlace("sunken_keep", Core::LocationId(1161706185)));
    ExpectNoEmptyCard("chest_road_keep_final_chest");
}

// The gems that buy the keep's chest while its golem stands, and those of the elder's gift that follows once its
// rewards are collected, are logged as a currency spent, with what is left, and a currency received, each value of the
// kind it is sent as. More gems come in by the shop's way before the purchase, which is no spend and tells nothing.
TEST_F(ChestRoad, TheGiftsGemsAndTheGemsSpentOnTheKeepsChestAreLogged) {
    const Testing::SentAnalytics logged;
    ASSERT_NO_FATAL_FAILURE(UseTheKeepsChestOnTheFirstVisit());
    // The id's value, as the events carry it.
    const auto gems = static_cast<std::int32_t>(Core::IdOf<Core::ItemId>("gems").Value);
    const auto ofCurrency = [&](std::string_view eventId, std::int32_t currency) {
        std::vector<Testing::SentAnalytics::Event> found;
        for (const Testing::SentAnalytics::Event& event : logged.Of(fmt::format("orvane_{0}", eventId), eventId)) {
            const Model::AnalyticsValue* id = event.Parameters.Find("currency_id");
            if (id && Model::AnalyticsValueText(*id) == std::to_string(currency)) {
                found.push_back(event);
            }
        }
        return found;
    };
    EXPECT_TRUE(ofCurrency("currency_spend", gems).empty()) << "gems were spent before the chest";
    EXPECT_TRUE(ofCurrency("currency_received", gems).empty()) << "the gift came before the chest";
    const int held = Owned("gems") + 25;
    ASSERT_NO_FATAL_FAILURE(OpenTheChestForGems(Keep));
    const std::vector<Testing::SentAnalytics::Event> spent = ofCurrency("currency_spend", gems);
    ASSERT_EQ(spent.size(), 1u) << "the chest's gems are not logged once";
    Testing::ExpectTheFields(
        spent[0],
        {{"currency_value", std::int64_t{10}}, {"remaining_currency", std::int64_t{held - 10}}, {"currency_id", gems}});

    // Its rewards collected, the chest brings the elder's gift.
    StepUntil([&] { return !ofCurrency("currency_received", gems).empty(); }, 600);
    const std::vector<Testing::SentAnalytics::Event> received = ofCurrency("currency_received", gems);
    ASSERT_EQ(received.size(), 1u) << "the gift's gems are not logged once";
    Testing::ExpectTheFields(
        received[0], {{"currency_id", gems}, {"currency_value", std::int64_t{20}}, {"source", std::string("Gift")}});
}

TEST_F(ChestRoad, BackInTheClearedCryptItsChestShowsNoEmptyCard) {
    ASSERT_NO_FATAL_FAILURE(OpenTheChestOfTheClearedPlace("hollow_crypt", Crypt));
    ExpectNoEmptyCard("chest_road_crypt_final_chest_first_rank");
}

// With full pockets nothing is lost: the remains of a foe keep what finds no room, their take-all greyed, and the
// hall's vein refuses to be mined and says why, once for the tries of two seconds.
TEST_F(ChestRoad, WithFullPocketsTheRemainsKeepTheirLootAndTheVeinRefuses) {
    ASSERT_NO_FATAL_FAILURE(EnterTheCryptAndClearItsHall(Warden));
    // What a player who has picked up much carries: every stack of potions topped up, in the pockets and in the
    // loadout's, which Take all fills first (how many the fights left is chance), and a sword in every free slot.
    {
        Rules::IPlayerItems& items = *Find<Rules::IPlayerItems>();
        for (const Ref<State::IStoreContainerUpdateContext>& container :
             {Rules::GetPresetContainer(items), Rules::GetPocketsContainer(items)}) {
            State::AddItem(*container, Testing::ItemOf("health_potion", 999), false);
            container->Dispatch();
        }
        const Ref<State::IStoreContainerUpdateContext> pockets = Rules::GetPocketsContainer(items);
        State::AddItems(*pockets, State::ItemList(State::CountEmptySlots(*pockets), Testing::ItemOf("iron_sword", 1)),
                        true);
        pockets->Dispatch();
    }
    StepFrames(2);
    const int owned = OwnedItems();

    // The remains of one of the three that carried something.
    for (const Ecs::Entity fallen : Units("skeleton")) {
        const Vector3 at = World().Get<Ecs::LocalTransform>(fallen).Position;
        if (std::ranges::count(LivingEnemies(World()), fallen) > 0 || at.x < -13) {
            continue;
        }
        WalkUpTo(fallen, 1, 6);
        if (WaitFor([] { return Target() && Target()->HasTarget; }, 120)) {
            ASSERT_NO_FATAL_FAILURE(Use());
        }
        if (ActiveScreen() != Rules::ScreenType::None) {
            break;
        }
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::UnitContainer) << "no remains open";
    const int remains = Store()->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId;
    const std::vector<State::Item> carried = ChestItems(remains);
    ASSERT_FALSE(carried.empty());
    const auto screen =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::UnitContainerRootUIComponent>();
    ASSERT_TRUE(screen);
    SceneObject& takeAll = *screen->Owner().FindChild("View/Panel/Bar/TakeAll");
    EXPECT_FALSE(takeAll.GetComponentInChildren<Canvas::Button>()->IsInteractable()) << "take all with no room";
    Tap(takeAll);
    StepFrames(5);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::UnitContainer) << "the remains closed on what they still hold";
    EXPECT_EQ(ChestItems(remains), carried) << "the remains lost what found no room";
    EXPECT_EQ(OwnedItems(), owned);
    LookAtBothSizes("chest_road_full_pockets_remains");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The vein stands past the eastern pillars, north of the vault.
    ASSERT_NO_FATAL_FAILURE(Through({{4, 0, -12.5f}, {10, 0, -12.5f}, {11, 0, -11}, {11, 0, -8.2f}}));
    const auto isTheVeinTargeted = [] {
        return Target() && Target()->HasTarget &&
               Target()->InteractionId == Core::IdOf<Core::InteractionId>("mine_ore");
    };
    ASSERT_TRUE(WaitFor(isTheVeinTargeted, 300)) << "the vein is not offered";
    const std::uint64_t said = Store()->GetSnapshot<Model::PopupState>().Revision;
    for (int tap = 0; tap < 3; ++tap) {
        TapTheInteractButton();
        StepSeconds(0.5);
    }
    EXPECT_EQ(Store()->GetSnapshot<Model::PopupState>().Revision - said, 1u) << "three tries, and not one word";
    EXPECT_EQ(PopupText(), "Your pockets are full");
    EXPECT_EQ(Held("iron_ore"), 0) << "ore was mined into full pockets";
    EXPECT_EQ(OwnedItems(), owned);
    LookAtBothSizes("chest_road_full_pockets_vein");
}

// A warden who has seen the market keeps the wardens' vigil, the second stage of their diary: the gate of the Hollow
// Crypt unlocked with the ossuary's key, the crypt cleared and its final chest opened with keys; then the Sunken Keep's
// rank raised on the map; the tomes that the crypt's chain gives raise the warden to rank 2 and rank 3, and the
// experience that the ranks' chain gives to level 5.
struct VigilRoad : ChestRoad {
    static constexpr ClassCase Vigil{"Preview1", "chest_road_vigil", false};

    static Rules::NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static bool HasQuest(std::string_view quest) {
        return Store()->Get<State::QuestsState>()->Quests.Contains(Core::IdOf<Core::QuestId>(quest));
    }
    static int Progress(std::string_view quest) {
        const State::QuestState* state =
            Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>(quest));
        return state ? state->Progress : -1;
    }
    static bool Done(std::string_view quest) {
        return Wardens().CompletedQuestIds.Contains(Core::IdOf<Core::QuestId>(quest));
    }
    static const State::DiaryProgress& Wardens() {
        return Store()->Get<State::DiariesState>()->DiaryProgressStates.At(Core::IdOf<Core::DiaryId>("wardens_diary"));
    }
    static int WardensLevel() {
        const auto classes = Store()->Get<State::PlayerClassState>();
        return Rules::ClassUtils::GetClassLevel(*classes, classes->CurrentClassId);
    }
    static int WardensRank() {
        const auto classes = Store()->Get<State::PlayerClassState>();
        return Rules::ClassUtils::GetClassRank(*classes, classes->CurrentClassId);
    }

    // Every window that comes on its own, such as a character's word on arrival or an opened diary's announcement, put
    // away until none is left.
    static void PutAwayWhatComes() {
        for (int round = 0; round < 20; ++round) {
            StepSeconds(1);
            if (ActiveScreen() == Rules::ScreenType::BattlePassPreview) {
                PutAwayTheSeasonsPreview();
            } else if (Active() == Rules::NotificationType::DiaryUnlockNotification) {
                CloseTheDiaryAnnouncement();
            } else if (Active() == Rules::NotificationType::EnterRewards) {
                StepSeconds(0.5);
                Testing::Player::TapText("Collect");
                TapThroughTheReceivedItems();
            } else if (Active() == Rules::NotificationType::ItemReceived) {
                TapThroughTheReceivedItems();
            } else if (ActiveScreen() == Rules::ScreenType::NpcDialogue) {
                LeaveTheDialogue();
            } else if (Active() == Rules::NotificationType::None && ActiveScreen() == Rules::ScreenType::None) {
                return;
            }
        }
        ADD_FAILURE() << "a window stays open: notification " << static_cast<int>(Active()) << ", screen "
                      << static_cast<int>(ActiveScreen());
    }

    static void OpenTheDiary() {
        Tap(In<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::Diary; }, 60);
        StepSeconds(0.5);
    }

    static void CloseTheDiary() {
        Tap(In<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
        StepFrames(3);
    }

    // The Collect of the diary's row of the chain whose title reads so.
    static void CollectTheChain(std::string_view title) {
        Handle<SceneObject> collect;
        for (const auto& chain : In<Client::Diary::DiaryRootUIComponent>("Screen/List/Viewport/Content")
                                     .GetComponentsInChildren<Client::Diary::DiaryQuestChainUIComponent>()) {
            const Handle<SceneObject> label = chain->Owner().FindChild("Label/Text");
            if (chain->Owner().IsActiveInHierarchy() && label->GetComponent<Canvas::Text>()->GetText() == title) {
                collect = chain->Owner().FindChild("Collect");
            }
        }
        ASSERT_TRUE(collect && collect->IsActiveInHierarchy()) << "the chain " << title << " offers nothing to collect";
        ASSERT_TRUE(collect->GetComponent<Canvas::Button>()->IsInteractable()) << "the chain " << title << " is shut";
        Tap(*collect);
        TapThroughTheReceivedItems();
    }

    // In the camp at the tutorial's end, the elder, the trader and the smith spoken with, and the first stage's
    // rewards taken in the diary: the vigil begins.
    static void PlayTheFirstStage() {
        TalkTo("camp_elder");
        StepUntil([] { return HasQuest("greet_the_trader"); }, 300);
        TalkTo("camp_trader");
        StepUntil([] { return HasQuest("visit_the_smith"); }, 600);
        PutAwayWhatComes();
        TalkTo("camp_smith");
        StepUntil([] { return Wardens().ActiveChainIndex == 2; }, 300);
        PutAwayWhatComes();
        OpenTheDiary();
        Tap(In<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
        StepUntil([] { return Active() == Rules::NotificationType::DiaryStageCompletedNew; }, 300);
        ASSERT_EQ(Active(), Rules::NotificationType::DiaryStageCompletedNew) << "the first stage is not completed";
        StepSeconds(1.5);
        Tap(In<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
        TapThroughTheReceivedItems();
        ASSERT_EQ(Wardens().ActiveStageIndex, 1) << "the vigil does not begin";
        CloseTheDiary();
        PutAwayWhatComes();
    }

    // On the rank tab of the class screens, opened from the HUD, the tomes are tapped, the amount that reaches the
    // next rank given and the rank raised; the new rank's window and the class screens are closed again.
    static void GiveTheTomesForTheNextRank() {
        Tap(In<Client::HUD::HUDRootUIComponent>("Root/ClassButton"));
        StepFrames(20);
        Testing::Player::TapText("Rank");
        StepFrames(20);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassRankUpgrade) << "the rank tab opens no rank screen";
        TapAwayTheTutorialStep("rank_items");
        TapAwayTheTutorialStep("rank_progress");
        Handle<SceneObject> tomes;
        for (const auto& element :
             Scenes::FindComponent<Client::ClassRank::ClassRankUpgradeRootUIComponent>()
                 ->Owner()
                 .GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
            if (element->Owner().IsActiveInHierarchy() &&
                element->TargetItem().Item.Id == Core::IdOf<Core::ItemId>("tome")) {
                tomes = &element->Owner();
            }
        }
        ASSERT_TRUE(tomes) << "the rank screen offers no tomes";
        Tap(*tomes);
        StepFrames(10);
        ASSERT_EQ(Active(), Rules::NotificationType::ClassRankUpgradeSelection) << "the tomes ask no amount";
        Tap(In<Client::ClassRank::ClassRankUpgradeSelectionNotificationRootUIComponent>("View/Dialog/Apply"));
        StepFrames(10);
        Tap(In<Client::ClassRank::ClassRankUpgradeRootUIComponent>("View/Details/Active/Upgrade"));
        StepUntil([] { return Active() == Rules::NotificationType::ClassRankChanged; }, 60);
        ASSERT_EQ(Active(), Rules::NotificationType::ClassRankChanged) << "no new rank";
        StepSeconds(2);
        for (int press = 0;
             press < 6 && (Active() != Rules::NotificationType::None || ActiveScreen() != Rules::ScreenType::None);
             ++press) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
        }
        PutAwayWhatComes();
    }

    // The road of the vigil, from the keep to the stage's rewards; signed in when there is a backend to sign in to.
    void KeepTheVigil();
};

void VigilRoad::KeepTheVigil() {
    if (signedInTo != nullptr) {
        StartSignedIn(*signedInTo);
        EnterTheTutorial(Vigil.Preview);
        StepSeconds(1);
        ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    } else {
        EnterTheKeepAs(Vigil.Preview);
    }
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    // The way on led to the market and home: the tutorial is over and the diaries open.
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    Store()->Dispatch(State::TutorialCompletedEvent{});
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    PutAwayWhatComes();
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    PutAwayWhatComes();
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstStage());
    ASSERT_TRUE(HasQuest("crypt_gate")) << "the vigil does not begin at the crypt's gate";
    EXPECT_EQ(Progress("crypt_gate"), 0);

    // The gate is unlocked by the key turned in its keyhole, not by a try without it; the crypt cleared, the chest is
    // next.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    ASSERT_NO_FATAL_FAILURE(EnterTheCryptFromTheMapAndClearItsHall(Vigil));
    ASSERT_NO_FATAL_FAILURE(ClearTheCryptFromItsHallUpToItsFinalChest(Vigil));
    EXPECT_TRUE(Done("crypt_gate")) << "the gate unlocked counts nothing";
    EXPECT_TRUE(Done("walk_the_crypt")) << "the cleared crypt counts nothing";
    ASSERT_TRUE(HasQuest("crypt_final_chest")) << "the chest is not asked for";
    EXPECT_EQ(Progress("crypt_final_chest"), 0);
    ASSERT_NO_FATAL_FAILURE(OpenTheChestForKeys(Vigil));
    StepFrames(3);
    EXPECT_TRUE(Done("crypt_final_chest")) << "the chest opened with keys counts nothing";
    EXPECT_EQ(Wardens().ActiveChainIndex, 1) << "the crypt's chain does not end with its chest";
    ASSERT_TRUE(HasQuest("keep_rank")) << "the keep's rank is not asked for";
    EXPECT_EQ(Progress("keep_rank"), 0);

    // On the map, the keep's rank raised for its price.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    PutAwayWhatComes();
    OpenThePanelOf("sunken_keep");
    ASSERT_EQ(StateOf("sunken_keep").Rank, 0);
    const int gold = Owned("gold");
    Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
    StepFrames(2);
    ASSERT_EQ(Active(), Rules::NotificationType::LocationRankUpgrade);
    Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeRootUIComponent>(
        "UpgradeView/Panel/Footer/Buttons/RaiseRank"));
    WaitForTheCall();
    ASSERT_EQ(Active(), Rules::NotificationType::LocationRankChanged);
    StepSeconds(1.5);
    Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close"));
    StepFrames(2);
    EXPECT_EQ(Owned("gold"), gold - 20) << "the keep's rank costs 20 gold";
    EXPECT_TRUE(Done("keep_rank")) << "the raised rank counts nothing";
    ASSERT_TRUE(HasQuest("wardens_first_rank")) << "the ranks are not asked for";
    EXPECT_EQ(Progress("wardens_first_rank"), 0);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    PutAwayWhatComes();

    // Home, the finished chain's tomes taken in the diary raise the warden twice: to rank 2, and two ranks over its
    // classes at rank 3. The ranks' chain then brings level 5, and the stage is done and pays.
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    PutAwayWhatComes();
    OpenTheDiary();
    const std::uint32_t tomes = Carried("tome");
    ASSERT_NO_FATAL_FAILURE(CollectTheChain("Beneath the chapel"));
    EXPECT_EQ(Carried("tome"), tomes + 7) << "the chain's tomes are not given";
    LookAtBothSizes("chest_road_vigil_diary");
    CloseTheDiary();
    PutAwayWhatComes();
    ASSERT_EQ(WardensRank(), 1);
    ASSERT_NO_FATAL_FAILURE(GiveTheTomesForTheNextRank());
    EXPECT_EQ(WardensRank(), 2);
    EXPECT_TRUE(Done("wardens_first_rank")) << "rank 2 counts nothing";
    ASSERT_TRUE(HasQuest("wardens_ranks_gained"));
    EXPECT_EQ(Progress("wardens_ranks_gained"), 1) << "the rank over the classes is not counted";
    ASSERT_NO_FATAL_FAILURE(GiveTheTomesForTheNextRank());
    EXPECT_EQ(WardensRank(), 3);
    EXPECT_TRUE(Done("wardens_ranks_gained")) << "rank 3 counts nothing";
    ASSERT_TRUE(HasQuest("wardens_level")) << "the class's level is not asked for";
    ASSERT_LT(WardensLevel(), 5);
    EXPECT_EQ(Progress("wardens_level"), 0);
    OpenTheDiary();
    ASSERT_NO_FATAL_FAILURE(CollectTheChain("Rank among the wardens"));
    EXPECT_GE(WardensLevel(), 5) << "the chain's experience is not given";
    StepUntil([] { return Done("wardens_level"); }, 600);
    EXPECT_TRUE(Done("wardens_level")) << "level 5 counts nothing";
    CloseTheDiary();
    PutAwayWhatComes();

    OpenTheDiary();
    const int owned = OwnedItems();
    Tap(In<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
    StepUntil([] { return Active() == Rules::NotificationType::DiaryStageCompletedNew; }, 300);
    ASSERT_EQ(Active(), Rules::NotificationType::DiaryStageCompletedNew) << "the vigil is not completed";
    StepSeconds(1.5);
    Tap(In<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
    TapThroughTheReceivedItems();
    EXPECT_GT(OwnedItems(), owned) << "the vigil pays nothing";
    EXPECT_EQ(Wardens().ActiveStageIndex, 2);
}

TEST_F(VigilRoad, AWardenKeepsTheWardensVigilFromTheCryptsGateToRankThree) {
    KeepTheVigil();
}

// The same signed in: the backend opens the chest, raises the keep and pays the diary's chains and stage.
struct SignedInVigilRoad : VigilRoad {
    SignedInVigilRoad() {
        ServeTheClient(backend);
        signedInTo = &backend;
        backend.Get<Testing::BackendShop>();
        backend.Get<Testing::BackendBattlePass>();
        backend.Get<Testing::BackendDiaries>();
        backend.Get<Testing::BackendGlobalMap>();
        backend.Get<Testing::BackendClasses>();
    }

    Testing::TestBackend backend;
};

TEST_F(SignedInVigilRoad, AWardenKeepsTheWardensVigilOnTheBackend) {
    KeepTheVigil();
}

// Signed in, the crypt's ore vault is the backend's: it rolls what the vault gives, and the client pays the 3 iron ore
// that it is told and keeps the rewards. Before the player has the ore, the crypt's panel warns of the vault's price.
struct SignedInChestRoad : ChestRoad {
    SignedInChestRoad() { ServeTheClient(backend); }

    Testing::TestBackend backend;
};

// Signed in, with the ads turned on by the backend's configuration, a watched ad opens the crypt's final chest: the
// backend opens it once by the rules, its rewards lie in the chest's box, and no key is taken. A second try is told
// that the chest has been opened, and the backend opens nothing more.
TEST_F(SignedInChestRoad, AWardenClearsTheCryptAndOpensItsFinalChestForAnAd) {
    const Ref<Testing::AdsStandIn> ads = MakeRef<Testing::AdsStandIn>();
    ASSERT_TRUE(TurnTheAdsOnByTheBackend(backend, ads)) << "no package holds the ads' settings";
    signedInTo = &backend;
    ASSERT_NO_FATAL_FAILURE(ClearTheCryptUpToItsFinalChest(Warden));
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Testing::Player::FindText("No ad right now")) << "the ads are not on";
    const int keys = TotalKeys();
    Tap(*screen->Owner().FindChild("Screen/Options/AdOption/Panel/Open"));
    ASSERT_TRUE(WaitFor([&] { return !ads->Shown.empty(); }, 300)) << "no ad was shown";
    StepUntil([&] { return backend.Get<Testing::BackendFinalContainer>().Opens.size() == 1; }, 600);
    ASSERT_TRUE(WaitFor([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; }, 300))
        << "the ad's opening shows no box";
    StepFrames(5);
    EXPECT_EQ(backend.Get<Testing::BackendFinalContainer>().Opens.size(), 1u) << "the chest was opened twice";
    EXPECT_EQ(ads->Shown.size(), 1u) << "more than one ad was shown";
    EXPECT_EQ(TotalKeys(), keys) << "a chest opened for an ad took a key";
    const std::vector<State::Item> rewards = ChestItems(chest->Value);
    ASSERT_FALSE(rewards.empty()) << "the ad's chest holds nothing";
    LookAtBothSizes("chest_road_ad_rewards");
    ASSERT_NO_FATAL_FAILURE(TryToOpenItAgain("chest_road_ad_already_opened"));
    const int owned = OwnedItems();
    ASSERT_NO_FATAL_FAILURE(TakeAll());
    EXPECT_GT(OwnedItems(), owned) << "the chest gave nothing";
    ASSERT_NO_FATAL_FAILURE(ExpectTheChestSpent());
}

// Signed in, gems buy the better draw from the backend, which takes the price and stores the rewards in a new storage
// element in the one change: the client takes that element from the backend and adds none of its own, so the rewards
// lie in the storage once, on both sides.
TEST_F(SignedInChestRoad, AWardenClearsTheCryptAndBuysItsFinalChestForGems) {
    signedInTo = &backend;
    ASSERT_NO_FATAL_FAILURE(ClearTheCryptUpToItsFinalChest(Warden));
    ASSERT_NO_FATAL_FAILURE(OpenTheChestForGems(Warden));
    const std::vector<Rules::OpenResult>& opens = backend.Get<Testing::BackendFinalContainer>().Opens;
    ASSERT_EQ(opens.size(), 1u);
    const Ref<State::PlayerStorageState> kept = backend.Get<Testing::BackendMetaStore>().Get<State::PlayerStorageState>(
        Find<Model::UserStorage>()->CurrentUserAuthResult.UserId);
    ASSERT_TRUE(kept);
    const Ref<State::PlayerStorageState> shown = Store()->Get<State::PlayerStorageState>();
    EXPECT_EQ(kept->Elements.Count(), shown->Elements.Count()) << "the client added an element of its own";
    for (const auto& [id, element] : kept->Elements) {
        const State::PlayerStorageElement* same = shown->Elements.Find(id);
        EXPECT_TRUE(same && same->Items == element.Items) << "the client's storage is not the backend's";
    }
    std::map<Core::ItemId, std::int64_t> stored;
    for (const auto& [id, element] : kept->Elements) {
        for (const State::Slot& slot : element.Items) {
            if (slot) {
                stored[slot->Id] += slot->Count;
            }
        }
    }
    for (const State::Item& item : opens.front().Rewards) {
        EXPECT_GE(stored[item.Id], item.Count) << "a reward is not in the storage";
    }
}

TEST_F(SignedInChestRoad, AWardenOpensTheCryptsOreVaultForItsOre) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    OpenThePanelOf("hollow_crypt");
    if (Held("iron_ore") < 3) {
        EXPECT_TRUE(Testing::Player::FindText("You have too little iron ore to open the vault."))
            << "the panel does not warn of the vault's price";
    }
    EXPECT_FALSE(Testing::Player::FindText("You have too few gems to open the coffer."));
    LookAtBothSizes("chest_road_panel_vault_price");
    EnterFromThePanel("hollow_crypt");

    // The iron ore that the vault costs, as a find the backend grants.
    const Core::UserId user = backend.Get<Testing::BackendUsers>().Registered.front();
    {
        Testing::BackendOperation player(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(player.Items(), {{.Id = Core::IdOf<Core::ItemId>("iron_ore"), .Count = 3}}, 0,
                                         "", "");
        player.Commit();
    }
    StepUntil([] { return Held("iron_ore") >= 3; }, 300);
    const int ore = Held("iron_ore");
    ASSERT_GE(ore, 3) << "the ore never reached the client";

    for (int foe = 0; foe < 3; ++foe) {
        const std::optional<std::string> failed = FightTheNearest({"skeleton", "cultist"});
        ASSERT_FALSE(failed) << *failed << ", after:\n" << FightLog();
    }
    ASSERT_NO_FATAL_FAILURE(Through({{4, 0, -14}, {8.8f, 0, -14}}));
    // Over the vault its price, and how much of it the player holds.
    ASSERT_TRUE(Target() && Target()->TargetGroup) << "the vault is not offered";
    const Handle<SceneObject> vault(&Target()->TargetGroup->Owner());
    EXPECT_EQ(CostShownOver(*vault), fmt::format("{0}/3", ore)) << "the vault does not show its price";
    const int owned = OwnedItems();
    ASSERT_NO_FATAL_FAILURE(Use());
    StepUntil([&] { return !backend.Get<Testing::BackendStorageMine>().Opens.empty(); }, 600);
    StepSeconds(2);
    ASSERT_EQ(backend.Get<Testing::BackendStorageMine>().Opens.size(), 1u) << "the vault was not opened";
    EXPECT_EQ(Held("iron_ore"), ore - 3) << "the vault was not paid for";
    EXPECT_GT(OwnedItems(), owned - 3) << "the vault gave nothing";
    LookAtBothSizes("chest_road_ore_vault_signed_in");
    StepSeconds(1);
    const Ref<IClientSideStore> client = Find<IClientSideStore>();
    ASSERT_TRUE(client);
    EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(backend.Get<Testing::BackendMetaStore>(), user)),
              Testing::ToString(Testing::HoldingsOf(*client)))
        << "the backend did not learn what the vault gave and took";
}

// Not run by the suite: serves windows started by hand for the crypt signed in. A player who has chosen a class and a
// name and closed the window comes back past the tutorial, in the camp, with gems for the chest's better draw and
// potions for the crypt's golem.
TEST_F(SignedInChestRoad, DISABLED_ServesTheCryptForHandPlay) {
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        backend.Get<Testing::BackendMetaStore>().Change(player, Testing::ThroughTheTutorialInTheCamp(),
                                                        Testing::BackendMetaStore::Notice::Withheld);
        backend.Get<Testing::BackendMetaStore>().Change(
            player, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 30}},
            Testing::BackendMetaStore::Notice::Withheld);
        Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), player);
        Rules::RouteToInventoryOrStorage(
            supplies.Items(), {State::Item{.Id = Core::IdOf<Core::ItemId>("health_potion"), .Count = 10}}, 0, "", "");
        supplies.Commit();
    });
}

// Not run by the suite: serves windows started by hand for the crypt's final chest at its ranks. A player who has
// chosen a class and a name and closed the window comes back past the tutorial, in the camp, with the crypt open on the
// map at its first rank and its foes felled, as one finds it who has cleared it; with the gold and bones that raise it
// into the astral tide, the gold of its entry and gems for the chest's better draw. The order "keys N SECONDS" in the
// file "orders" beside the settings leaves every player made with N keys and the next one coming in SECONDS, so that
// the keys can be seen to run out and come back.
TEST_F(SignedInChestRoad, DISABLED_ServesTheClearedCryptAtItsRanksForHandPlay) {
    const Path orders = device / "orders";
    const auto carryOut = [&](const std::vector<Core::UserId>& made) {
        const std::optional<std::string> written = Testing::TakeOrders(orders);
        if (!written) {
            return;
        }
        std::istringstream lines(*written);
        std::string order;
        int keys = 0;
        int seconds = 0;
        while (lines >> order >> keys >> seconds) {
            if (order != "keys" || keys < 0 || seconds <= 0 || seconds > 1800) {
                std::fprintf(stdout, "no order reads %s %d %d\n", order.c_str(), keys, seconds);
                continue;
            }
            Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
            for (Core::UserId player : made) {
                const Ref<State::EnergyState> energy = meta.Get<State::EnergyState>(player);
                // A key takes 1800 s: the interval already run is what is left of it.
                meta.Change(player, {State::EnergyKeysChangedEvent{.Delta = keys - (energy ? energy->Keys : 0)},
                                     State::EnergyLastRestoreTimeChangedEvent{
                                         .Value = DateTime::UtcNow() - TimeSpan::FromSeconds(1800 - seconds)}});
            }
            std::fprintf(stdout, "keys %d, the next in %d s: done\n", keys, seconds);
        }
        std::fflush(stdout);
    };
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json",
        [&](Core::UserId player, const auto&) {
            Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
            meta.Change(player, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);
            const Core::LocationId crypt = Core::IdOf<Core::LocationId>("hollow_crypt");
            StoreEvents seeded{State::NodeInitEvent{.NodeId = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt"),
                                                    .StartRank = 1,
                                                    .IsEnabled = true,
                                                    .IsFogDisabled = true},
                               State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 200},
                               State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 30}};
            for (StoreEvent& event :
                 FoesAllFelledIn(*backend.Get<Testing::BackendRules>().Get<Rules::LocationRegistry>(), crypt)) {
                seeded.push_back(std::move(event));
            }
            meta.Change(player, seeded, Testing::BackendMetaStore::Notice::Withheld);
            Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), player);
            Rules::RouteToInventoryOrStorage(
                supplies.Items(), {State::Item{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 3}}, 0, "", "");
            supplies.Commit();
        },
        carryOut);
}

} // namespace
} // namespace Orvane::App
