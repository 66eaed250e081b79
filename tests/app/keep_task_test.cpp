// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/units/life_events.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/battle_hud/hud_root.h"
#include "client/npc/plate_clearance.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_validation_provider.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/items/item_received_state.h"
#include "model/locations/location_progress_state.h"
#include "model/quests/quest_target.h"
#include "model/screens/notification_state.h"
#include "platform/animation/animator.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/local_transform.h"
#include "platform/navigation/mesh_query.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/transform.h"
#include "rules/locations/location_registry.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// A new player in the keep sees its task twice: the location's card with its bar, and the card of the first quest of
// the tutorial. Both say it in the same words and count the same kills, until the chest is won.
namespace Orvane::App {
namespace {

struct KeepTask : MapRoad {
    static const Model::LocationOpponentsProgress& Location() {
        return Store()->Get<Model::LocationProgressState>()->Progress;
    }

    static bool NoWindow() {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::None;
    }

    static void LayLow(Ecs::Entity foe) {
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.5);
    }

    static int Quest() {
        const State::QuestState* quest =
            Store()->Get<State::QuestsState>()->Quests.Find(Core::IdOf<Core::QuestId>("clear_the_keep"));
        return quest ? quest->Progress : -1;
    }
};

TEST_F(KeepTask, TheLocationsCardAndTheFirstQuestCountTheSameFiveKills) {
    StartInTheKeep();
    // The window of the location's task opens over the HUD first, and the quest's card comes once it is gone.
    StepUntil([] { return !NoWindow(); }, 300);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::LocationTask);
    StepSeconds(0.5);
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        EXPECT_TRUE(Testing::Player::FindText("Defeat the guardians of this place"))
            << "the task is not told at " << name;
        Testing::Picture::Take(fmt::format("road_keep_task_{0}", name));
    }
    Render::Screen::SetSize(1920, 1080);
    StepUntil(NoWindow, 900);
    StepFrames(2);
    EXPECT_EQ(Location().OpponentsTotal, 5) << "the keep is won by another number of kills than its quest asks for";
    EXPECT_EQ(Location().OpponentsKilled, 0);
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep")) << "the keep's card words its task otherwise";
    EXPECT_TRUE(Testing::Player::FindText("Clear the keep: defeat 5 enemies 0/5"));

    // The first falls to the attack button; the others, which stand in rooms further on, are laid low by the player
    // where they stand.
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
    StepSeconds(0.5);
    EXPECT_EQ(Location().OpponentsKilled, 1);
    EXPECT_EQ(Quest(), 1);
    std::vector<Ecs::Entity> foes = Units("skeleton");
    std::ranges::copy(Units("wolf"), std::back_inserter(foes));
    std::erase_if(foes, [](Ecs::Entity foe) { return std::ranges::count(LivingEnemies(World()), foe) == 0; });
    ASSERT_EQ(foes.size(), 4u);
    for (int kill = 2; kill <= 4; ++kill) {
        SCOPED_TRACE(kill);
        LayLow(foes[kill - 2]);
        EXPECT_EQ(Location().OpponentsKilled, kill);
        EXPECT_EQ(Quest(), kill);
    }
    // The fifth wins the keep and ends the quest, which gives way to the golem's.
    LayLow(foes.back());
    EXPECT_EQ(Location().OpponentsKilled, 5);
    EXPECT_EQ(Store()->Get<State::TutorialState>()->ActiveQuestId, Core::IdOf<Core::QuestId>("slay_the_golem"));
    // What the quest gave is shown at once, and a tap puts it away.
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived)
        << "the quest's rewards arrive unseen";
    const State::ItemList& given = Store()->Get<Model::ItemReceivedNotificationState>()->Items;
    EXPECT_TRUE(std::ranges::any_of(given, [](const State::Item& item) { return item.Count > 0; }));
    StepSeconds(2);
    Testing::Picture::Take("road_keep_quest_rewards");
    TapThroughTheReceivedItems();
    StepUntil([] { return Store()->Get<Model::LocationProgressState>()->CanTakeRewards && NoWindow(); }, 1200);
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("The courtyard is cleared: open the reward chest"));
}

// The box of a rectangle on the screen: of the words alone for a text, which stand in the middle of theirs.
Rect OnTheScreen(const SceneObject& object) {
    const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(object);
    Rect box = rect.LocalRect();
    if (const Handle<Canvas::Text> text = object.GetComponent<Canvas::Text>()) {
        const Vector2 words(std::min(text->PreferredWidth(), box.Width), std::min(text->PreferredHeight(), box.Height));
        box = Rect::FromCorners(box.Center() - 0.5f * words, box.Center() + 0.5f * words);
    }
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector2& corner : {box.Min(), box.Max(), Vector2(box.X, box.Max().y), Vector2(box.Max().x, box.Y)}) {
        const Vector2 point = rect.LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.Max().x && b.X < a.Max().x && a.Y < b.Max().y && b.Y < a.Max().y;
}

// The first quest's hint lies on the ground before the nearest foe, on the player's side of it. Wherever the HUD's
// panels would cover it, the minimap's or the player's own, whose plate lets the ground show through, it stays away,
// at either width; on the way up to the foe from the start it lies in the open.
TEST_F(KeepTask, TheHintOnTheGroundNeverLiesUnderTheHUDsPanels) {
    StartInTheKeep();
    StepUntil(NoWindow, 900);
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const std::vector<std::pair<std::string, const SceneObject*>> panels = {
        {"the minimap", hud->Owner().FindChild("Root/Minimap").Get()},
        {"the player's panel", hud->Owner().FindChild("Root/Status").Get()}};
    const Vector3 start = PlayerPosition();
    const auto place = [&](const Vector3& at) {
        PutThePlayerAt(at);
        StepSeconds(0.5);
    };
    const auto expectClear = [&](const std::string& where) {
        const Handle<Canvas::Text> hint = Testing::Player::FindText("Strike it down!");
        if (!hint) {
            return false;
        }
        for (const auto& [panel, object] : panels) {
            EXPECT_FALSE(Overlap(OnTheScreen(hint->Owner()), OnTheScreen(*object)))
                << "the hint lies under " << panel << " " << where;
        }
        return true;
    };
    const std::array<std::pair<int, std::string_view>, 2> widths{std::pair{1920, "16x9"}, std::pair{2400, "20x9"}};
    for (const auto& [width, name] : widths) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.2);
        expectClear(fmt::format("at the start at {0}", name));
    }
    // On the way up from the start the hint lies in the open, and wherever it shows it is clear of the panels. The
    // foe keeps its post until the player comes into its sight, two steps before the last.
    std::vector<Ecs::Entity> foes = Units("skeleton");
    std::ranges::copy(Units("wolf"), std::back_inserter(foes));
    ASSERT_FALSE(foes.empty());
    const auto distance = [&](Ecs::Entity foe) {
        return glm::length(World().Get<Ecs::LocalTransform>(foe).Position - start);
    };
    const Ecs::Entity nearest = *std::ranges::min_element(foes, std::less{}, distance);
    const Vector3 foe = World().Get<Ecs::LocalTransform>(nearest).Position;
    std::array<int, 2> shown{};
    for (const float away : {10.0f, 9.0f, 8.0f, 7.0f}) {
        place(Vector3(start.x, 0, foe.z - away));
        for (std::size_t size = 0; size < widths.size(); ++size) {
            const auto& [width, name] = widths[size];
            Render::Screen::SetSize(width, 1080);
            StepSeconds(0.2);
            if (expectClear(fmt::format("{0} steps from the foe at {1}", away, name))) {
                ++shown[size];
                Testing::Picture::Take(fmt::format("road_keep_hint_{0}_{1}", name, shown[size]));
            }
        }
    }
    for (std::size_t size = 0; size < widths.size(); ++size) {
        EXPECT_GT(shown[size], 0) << "the hint never showed on the way to the foe at " << widths[size].second;
    }
    Render::Screen::SetSize(1920, 1080);
}

// Once the keep is won its chest comes to stand beside the player, while the compass at the player's feet leads on to
// the golem. Where the chest stands between the camera and the arrow, the arrow is still seen. Where the chest stands
// under the HUD's buttons, its plate waits unseen rather than stand far from it by something else (it stood 290 to
// 700 px off), and it comes back by the chest once the chest is out in the open. At 16:9 and 20:9.
TEST_F(KeepTask, TheChestBesideThePlayerHidesNotTheCompassAndItsPlateStaysByIt) {
    StartInTheKeep();
    StepUntil([] { return !NoWindow(); }, 300);
    StepUntil(NoWindow, 900);
    FightInTheKeepAndHoldItsGolem();
    ASSERT_NO_FATAL_FAILURE(FinishTheKeepsFirstTrial());
    StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 900);
    const Ref<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
    ASSERT_TRUE(chest) << "no chest stands once the keep is won";
    StepUntil(NoWindow, 900);
    // The chest as it stands, shut.
    SceneObject& model = *chest->ChestGroup().Owner().FindChild("Shut");
    const Handle<Client::Quests::QuestTargetCompass> compass =
        Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
    ASSERT_TRUE(compass);
    const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
    const auto place = [&](const Vector3& where) {
        PutThePlayerAt(where);
        StepSeconds(0.5);
    };
    const auto across = [] { return AlongPlane(Render::Camera::Main()->GetTransform().Right(), Axis::Up); };
    const auto away = [] {
        return glm::normalize(AlongPlane(Render::Camera::Main()->GetTransform().Forward(), Axis::Up));
    };

    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        SCOPED_TRACE(name);
        Render::Screen::SetSize(width, 1080);
        // The player steps round the chest until it stands between the camera and the arrow.
        bool behind = false;
        for (int step = 0; step < 96 && !behind; ++step) {
            // Twelve places on each ring, each ring a quarter of a metre further out.
            const int ring = step / 12;
            const float turn = static_cast<float>(step % 12) * 0.5236f;
            const float out = 0.7f + 0.25f * static_cast<float>(ring);
            place(at + out * (std::cos(turn) * away() + std::sin(turn) * glm::normalize(across())));
            if (!compass->IsShown()) {
                continue;
            }
            const Vector3 arrow = compass->Owner().FindChild("Arrow")->GetTransform().Position();
            const Vector3 eye = Render::Camera::Main()->GetTransform().Position();
            const Vector2 seen(Render::Camera::Main()->WorldToScreen(arrow));
            // Well within the chest's outline, not at its edge.
            const Rect box = DrawnOnTheScreen(model, TypeId<Render::MeshRenderer>());
            const Rect inner{box.X + 0.15f * box.Width, box.Y + 0.15f * box.Height, 0.7f * box.Width,
                             0.7f * box.Height};
            behind = inner.Contains(seen) && Distance(eye, at) + 0.3f < Distance(eye, arrow);
        }
        ASSERT_TRUE(behind) << "the player found no place where the chest stands before the compass's arrow";
        const Vector2 seen(
            Render::Camera::Main()->WorldToScreen(compass->Owner().FindChild("Arrow")->GetTransform().Position()));
        const Rect round{seen.x - 30, seen.y - 30, 60, 60};
        compass->SetShown(false);
        const Testing::Picture bare = Testing::Picture::Take();
        compass->SetShown(true);
        const Testing::Picture with =
            Testing::Picture::Take(fmt::format("road_keep_compass_behind_the_chest_{0}", name));
        const int shown = with.CountDifferences(bare, round);
        EXPECT_GT(shown, 200) << "the chest hides the compass's arrow: " << shown << " pixels of it are seen";

        // The player walks off up and to the left until the chest stands under the buttons at the foot of the screen.
        const Handle<Client::Npc::NpcPlateClearance> clearance =
            chest->ChestGroup().Owner().GetComponentInChildren<Client::Npc::NpcPlateClearance>(true);
        ASSERT_TRUE(clearance);
        const auto plateSeen = [&] {
            return std::ranges::any_of(clearance->Parts(), [](const Handle<SceneObject>& part) {
                return part && Testing::Player::IsSeen(*part);
            });
        };
        const auto moved = [&] {
            const Vector2 by = Canvas::ShownBoxOnScreen(clearance->Parts()).Center() - clearance->RestingBox().Center();
            return std::max(std::abs(by.x), std::abs(by.y));
        };
        const float farthest = 0.2f * static_cast<float>(Render::Screen::Size().y);
        int waited = 0;
        int nearer = 0;
        for (float left = 3; left <= 9; left += 1.5f) {
            for (float up = -1; up <= 6; up += 1.5f) {
                place(at - left * glm::normalize(across()) + up * away());
                if (!plateSeen()) {
                    if (++waited == 1) {
                        Testing::Picture::Take(fmt::format("road_keep_chest_under_the_buttons_{0}", name));
                    }
                    continue;
                }
                EXPECT_LE(moved(), farthest) << "the chest's plate stands " << moved() << " px from where it rests, "
                                             << left << " m left and " << up << " m up";
                // Authored 64 canvas units tall, at a hundredth of a metre to a unit, it looks no larger than that
                // beside the player's own bar.
                nearer += ExpectNoLargerThanBesideThePlayersBar(
                    clearance->Parts().front()->GetTransform().Position(),
                    Canvas::ShownBoxOnScreen(clearance->Parts()).Height, 0.64f,
                    fmt::format("the chest's plate {0} m left and {1} m up", left, up));
            }
        }
        EXPECT_GT(waited, 0) << "the chest never stood where its plate had no place by it";
        EXPECT_GT(nearer, 0) << "the chest's plate never stood nearer the camera than the player's bar";
        place(at + 1.2f * away());
        EXPECT_TRUE(plateSeen()) << "the plate does not come back by the chest in the open";
        Testing::Picture::Take(fmt::format("road_keep_chest_in_the_open_{0}", name));
        EXPECT_LE(moved(), farthest);
    }
    Render::Screen::SetSize(1920, 1080);
}

// At the keep's gate the compass points up the screen, to the keep's foes, and its arrow lies two metres out, where the
// player's own bar stands just over the head: the bar rises clear of the arrow, which a newcomer would lose under it.
// At 16:9 and 20:9.
TEST_F(KeepTask, AtTheGateTheCompassPointingUpTheScreenLiesClearOfThePlayersBar) {
    StartInTheKeep();
    StepUntil([] { return !NoWindow(); }, 300);
    StepUntil(NoWindow, 900);
    const Handle<Client::Quests::QuestTargetCompass> compass =
        Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
    ASSERT_TRUE(compass && compass->IsShown()) << "no compass shows at the keep's gate";
    const Handle<SceneObject> arrow = compass->Owner().FindChild("Arrow");
    ASSERT_TRUE(arrow);
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        SCOPED_TRACE(name);
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        const Rect drawn = DrawnOnTheScreen(*arrow, TypeId<Render::MeshRenderer>());
        const Vector2 feet(Render::Camera::Main()->WorldToScreen(PlayerPosition()));
        ASSERT_FALSE(drawn.IsEmpty());
        // Up the screen: well above the feet, and less far to either side than up.
        const Vector2 towards = drawn.Center() - feet;
        ASSERT_GT(towards.y, 2 * std::abs(towards.x)) << "the arrow does not point up the screen";
        const Rect bar = Battle::ShownOwnUnitBarBox();
        ASSERT_FALSE(bar.IsEmpty()) << "the player's bar is not shown";
        EXPECT_FALSE(bar.Overlaps(drawn)) << "the arrow (" << drawn.X << ", " << drawn.Y << ", " << drawn.Width << " x "
                                          << drawn.Height << ") lies under the player's bar (" << bar.X << ", " << bar.Y
                                          << ", " << bar.Width << " x " << bar.Height << ")";
        Testing::Picture::Take(fmt::format("road_keep_compass_clear_of_the_bar_{0}", name));
    }
    Render::Screen::SetSize(1920, 1080);
}

// The compass points at the nearest foe of the first quest. Standing down the screen from the player, a foe has its
// name and bar where the arrow lies two metres out, and they hid the arrow that points at it. The player stands at
// places up the screen from the nearest foe, beyond where the compass hides, the foe held where it stands and hurt,
// at 16:9 and 20:9; wherever the arrow is seen, no foe's name and bar lies on it.
TEST_F(KeepTask, TheFoesBarsKeepOffTheCompasssArrowThatPointsAtThem) {
    StartInTheKeep();
    StepUntil([] { return !NoWindow(); }, 300);
    StepUntil(NoWindow, 900);
    std::vector<Ecs::Entity> foes = Units("skeleton");
    std::ranges::copy(Units("wolf"), std::back_inserter(foes));
    ASSERT_FALSE(foes.empty());
    // A foe shows its bar once it is hurt.
    for (const Ecs::Entity foe : foes) {
        Battle::BlockerUtils::AddBlocker<Battle::MoveBlocker, Battle::AttackBlocker, Battle::SkillBlocker>(World(), foe,
                                                                                                           1u);
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
    }
    const Vector3 start = PlayerPosition();
    const auto distance = [&](Ecs::Entity foe) {
        return glm::length(World().Get<Ecs::LocalTransform>(foe).Position - start);
    };
    const Ecs::Entity nearest = *std::ranges::min_element(foes, std::less{}, distance);
    const Vector3 at = World().Get<Ecs::LocalTransform>(nearest).Position;
    int looked = 0;
    const int shown = LookAtTheCompassFromRound(
        at, {-2.0f, 2.0f, 1.0f}, {4.5f, 7.0f, 0.5f}, [&](const Rect& drawn, const StoodAt& stood) {
            for (const Ecs::Entity foe : foes) {
                const auto* widget = World().Find<Battle::UnitUIReference>(foe);
                const auto* footprint = widget ? World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
                const Rect bar =
                    footprint && !footprint->IsCrowdedOut() ? Battle::ShownBoxOnScreen(*footprint) : Rect{};
                if (bar.IsEmpty()) {
                    continue;
                }
                looked += foe == nearest ? 1 : 0;
                EXPECT_FALSE(bar.Overlaps(drawn))
                    << "a foe's bar (" << bar.X << ", " << bar.Y << ", " << bar.Width << " x " << bar.Height
                    << ") lies on the compass's arrow (" << drawn.X << ", " << drawn.Y << ", " << drawn.Width << " x "
                    << drawn.Height << "), the player " << stood.Across << " m across and " << stood.Along
                    << " m up from the nearest foe at " << stood.Width;
            }
        });
    EXPECT_GT(looked, 20) << "the nearest foe's bar and the compass were seen together " << looked
                          << " times, the compass " << shown << " times";
}

// While the crypt's gate is shut its golem cannot be reached, and the compass leads to the lever that opens the gate. A
// player who comes out of the wolves' den walks down past the pillar before its doorway: the arrow keeps to the way
// from where the player is, round whichever side of the pillar that now is, and never back up into the empty den.
TEST_F(KeepTask, OutOfTheDenTheCompassLeadsRoundThePillarToTheGatesLever) {
    StartInTheKeep();
    StepUntil([] { return !NoWindow(); }, 300);
    StepUntil(NoWindow, 900);
    FightInTheKeepAndHoldItsGolem();
    ASSERT_NO_FATAL_FAILURE(FinishTheKeepsFirstTrial());
    StepUntil(NoWindow, 900);
    const Handle<Client::Quests::QuestTargetCompass> compass =
        Scenes::FindComponent<Client::Quests::QuestTargetCompass>();
    const Handle<Client::Quests::QuestTargetValidationProvider> provider =
        Scenes::FindComponent<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(compass && provider);
    ASSERT_EQ(provider->UsableTerminals().size(), 1u) << "the lever of the crypt's gate is not there to be pulled";
    const Vector3 lever = provider->UsableTerminals().front()->Position();
    // The way a player can go from where the arrow stands: its next corner, or the one after it once that is in sight.
    const auto wayOn = [&] {
        const Vector3 from = compass->GetTransform().Position();
        const Navigation::MeshQuery ground;
        const Navigation::Path way = ground.FindPath(from, lever);
        EXPECT_EQ(way.Status, Navigation::PathStatus::Complete) << "the lever cannot be reached";
        if (way.Corners.size() < 2) {
            return Vector3{};
        }
        Vector3 next = way.Corners[1];
        if (way.Corners.size() > 2) {
            const std::optional<Navigation::RayHit> sight = ground.Raycast(from, way.Corners[2]);
            if (sight && !sight->IsBlocked) {
                next = way.Corners[2];
            }
        }
        return Normalize(AlongPlane(next - from, Axis::Up));
    };

    PutThePlayerAt({17, 0, 2});
    StepSeconds(0.5);
    const Handle<Battle::VirtualJoystick> stick =
        CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
    ASSERT_TRUE(stick);
    const Vector2 centre = Testing::Player::Spot(*stick).Point;
    // Out through the doorway and down the pillar's east side to below it, standing a moment at each place.
    for (const Vector3& stop :
         {Vector3(17, 0, -3), Vector3(16.3f, 0, -6.2f), Vector3(15.9f, 0, -7.6f), Vector3(15.9f, 0, -8.6f)}) {
        Testing::Player::Press(centre);
        for (int step = 0; step < 40; ++step) {
            const Vector3 offset = stop - PlayerPosition();
            const Vector2 flat(offset.x, offset.z);
            if (glm::length(flat) < 0.3f) {
                break;
            }
            Testing::Player::Move(centre + flat / glm::length(flat) * 120.0f);
            StepSeconds(0.1);
        }
        Testing::Player::Release();
        StepSeconds(0.4);
        ASSERT_TRUE(compass->IsShown());
        const Vector3 at = PlayerPosition();
        const Vector3 facing = compass->GetTransform().Forward();
        EXPECT_LT(AngleBetween(facing, wayOn()), 15.0f)
            << fmt::format("at {0:.1f}, {1:.1f} the arrow points {2:.2f}, {3:.2f}, not the way on to the lever {4:.2f}",
                           at.x, at.z, facing.x, facing.z, wayOn());
        if (stop.z == -7.6f) {
            for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
                Render::Screen::SetSize(width, 1080);
                StepFrames(1);
                Testing::Picture::Take(fmt::format("road_keep_compass_below_the_dens_pillar_{0}", name));
            }
            Render::Screen::SetSize(1920, 1080);
        }
    }
}

// A fallen skeleton lies in the courtyard for as long as its body stays, also when its figure is shown again after it
// was put out of sight: the animator starts over then and has forgotten the fall.
TEST_F(KeepTask, AFallenSkeletonLiesWhereItFellWhenItsBodyIsShownAgain) {
    StartInTheKeep();
    StepUntil([] { return !NoWindow(); }, 300);
    StepUntil(NoWindow, 900);
    FightInTheKeepAndHoldItsGolem();
    StepSeconds(1.5);
    Handle<Battle::UnitGroup> body;
    for (const Handle<Battle::UnitGroup>& unit :
         CurrentBattle()->Owner().GetComponentsInChildren<Battle::UnitGroup>(true)) {
        if (unit->Cast<Battle::Dead>()) {
            body = unit;
        }
    }
    ASSERT_TRUE(body) << "the first foe left no body";
    const Ref<Battle::IUnitBonesProvider> bones = body->Cast<Battle::IUnitBonesProvider>();
    ASSERT_TRUE(bones && bones->Head() && bones->Root());
    const auto headHeight = [&] { return bones->Head()->Position().y - bones->Root()->Position().y; };
    EXPECT_LT(headHeight(), 0.6f) << "the body does not lie when it has fallen";
    const Handle<Animation::Animator> figure = body->Owner().GetComponentInChildren<Animation::Animator>(true);
    ASSERT_TRUE(figure);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        figure->Owner().SetActive(false);
        StepFrames(2);
        figure->Owner().SetActive(true);
        StepSeconds(0.5);
        EXPECT_LT(headHeight(), 0.6f) << "the body stands up again, its head " << headHeight() << " m up";
    }
    const Vector3 at = bones->Root()->Position();
    PutThePlayerAt(at + Vector3(1.5f, 0, 1.5f));
    StepSeconds(0.5);
    Testing::Picture::Take("road_keep_fallen_skeleton_shown_again");
}

// A newcomer who follows the first quest walks from the start straight at the foe that it points to, the skeleton at
// the crypt's gate. The hint stands by that foe: at the start, where no foe is near, it is not seen over the player,
// and once the foe comes into view it lies beside it, in the open between the HUD's panels, until the foe comes into
// reach and its ring takes over.
void MeetTheHintOnTheWayToTheFirstFoe(KeepTask& road, int width, std::string_view name) {
    using Road = KeepTask;
    road.StartInTheKeep();
    Render::Screen::SetSize(width, 1080);
    Road::StepUntil(Road::NoWindow, 900);
    Road::StepSeconds(0.5);
    std::vector<Ecs::Entity> foes = Road::Units("skeleton");
    ASSERT_FALSE(foes.empty());
    const Vector3 start = Road::PlayerPosition();
    const auto distance = [&](Ecs::Entity foe) {
        return glm::length(Road::World().Get<Ecs::LocalTransform>(foe).Position - start);
    };
    const Ecs::Entity foe = *std::ranges::min_element(foes, std::less{}, distance);
    EXPECT_GT(distance(foe), 9.5f) << "the first foe stands in reach of the start, where its ring hides the hint";
    const std::vector<Ref<SceneObject>> panels = Road::HUDParts();
    // Whether the hint is seen; where it is, it must stand by its foe, whole on the screen and clear of the panels.
    const auto seenByItsFoe = [&](std::string_view where) {
        const Handle<Canvas::Text> hint = Testing::Player::FindText("Strike it down!");
        if (!hint || !Testing::Player::IsSeen(hint->Owner())) {
            return false;
        }
        const Vector3 at = hint->Owner().GetTransform().Position();
        const Vector3 by = Road::World().Get<Ecs::LocalTransform>(foe).Position;
        EXPECT_LT(glm::length(Vector2(at.x - by.x, at.z - by.z)), 2.5f)
            << "the hint stands away from its foe " << where << " at " << name << ": at " << at.x << ", " << at.z
            << ", the foe at " << by.x << ", " << by.z << ", the player at " << Road::PlayerPosition().x << ", "
            << Road::PlayerPosition().z;
        const Rect words = OnTheScreen(hint->Owner());
        EXPECT_TRUE(words.X >= 0 && words.Y >= 0 && words.Max().x <= width && words.Max().y <= 1080)
            << "the hint is cut by the edge of the screen " << where << " at " << name;
        for (const Ref<SceneObject>& panel : panels) {
            if (panel->IsActiveInHierarchy() && Overlap(words, OnTheScreen(*panel))) {
                ADD_FAILURE() << "the hint lies under " << panel->Path() << " " << where << " at " << name;
            }
        }
        return true;
    };
    seenByItsFoe("at the start");
    Testing::Picture::Take(fmt::format("road_keep_hint_at_the_start_{0}", name));
    // The player comes in anywhere in the spawn's zone; from its far side, the farthest from the foe, the walk starts.
    const Rules::PlayerSpawnerConfig& zone = Road::Find<Rules::LocationRegistry>()
                                                 ->Get(Configuration::LocationConstant::TutorialCatacombId)
                                                 .PlayerSpawners.at(0);
    const float foeZ = Road::World().Get<Ecs::LocalTransform>(foe).Position.z;
    const float farSide = zone.Position.z + (foeZ > zone.Position.z ? -0.5f : 0.5f) * zone.Size.y;
    for (const float across : {-0.5f, 0.5f, 0.0f}) {
        const Vector3 at(zone.Position.x + across * zone.Size.x, start.y, farSide);
        Road::PutThePlayerAt(at);
        Road::StepSeconds(0.5);
        seenByItsFoe(fmt::format("from {0}, {1}", at.x, at.z));
    }
    Testing::Picture::Take(fmt::format("road_keep_hint_from_the_far_side_{0}", name));
    const Handle<Battle::VirtualJoystick> stick =
        Road::CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
    ASSERT_TRUE(stick);
    const Vector2 centre = Testing::Player::Spot(*stick).Point;
    Testing::Player::Press(centre);
    int seenOnTheWay = 0;
    bool inReach = false;
    for (int step = 0; step < 40 && !inReach; ++step) {
        const Vector3 offset = Road::World().Get<Ecs::LocalTransform>(foe).Position - Road::PlayerPosition();
        const Vector2 flat(offset.x, offset.z);
        Testing::Player::Move(centre + flat / glm::length(flat) * 120.0f);
        Road::StepSeconds(0.1);
        const Battle::AttackTarget& target = Road::World().Get<Battle::AttackTarget>(Road::PlayerUnit());
        inReach = target.HasTarget && target.Value == foe;
        if (!inReach && seenByItsFoe(fmt::format("{0} m from the foe", glm::length(flat)))) {
            if (seenOnTheWay == 0) {
                Testing::Picture::Take(fmt::format("road_keep_hint_by_the_foe_{0}", name));
            }
            ++seenOnTheWay;
        }
    }
    Testing::Player::Release();
    EXPECT_TRUE(inReach) << "the walk never brought the foe into reach";
    EXPECT_GE(seenOnTheWay, 1) << "the hint was never seen by the foe on the way at " << name;
    // Once the foe is the target its ring marks it, and the hint is gone.
    Road::StepSeconds(0.3);
    EXPECT_FALSE(Testing::Player::FindText("Strike it down!")) << "the hint stays beside the marked foe at " << name;
    Render::Screen::SetSize(1920, 1080);
}

TEST_F(KeepTask, TheHintIsMetOnTheWayToTheFirstFoeAt16x9) {
    MeetTheHintOnTheWayToTheFirstFoe(*this, 1920, "16x9");
}

TEST_F(KeepTask, TheHintIsMetOnTheWayToTheFirstFoeAt20x9) {
    MeetTheHintOnTheWayToTheFirstFoe(*this, 2400, "20x9");
}

} // namespace
} // namespace Orvane::App
