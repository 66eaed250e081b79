#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/screen_markers/screen_markers_controller.h"
#include "battle/render/hud/team_signals/team_signal_controllers.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/health_change_indicators.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/unit_widgets/unit_widget_battle.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Battle {
namespace {

using Testing::Picture;

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Golem = Relay::NetworkObjectId::CreateRoomObjectId(20);
const Relay::NetworkObjectId Mate = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

// A battle seen from above at an angle, with the widgets of the game over its units.
struct HudPictures : Testing::UnitWidgetBattle {
    HudPictures() : UnitWidgetBattle(Ann) {
        Configure<Rules::TeamSignalsRegistry>(
            R"({"1": {"Icon": "icons/glyphs/flag", "NotificationColor": "#f0b84a"}})");
        StartBattle({0, 7, -9});
    }

    Entity AddUnit(Relay::NetworkObjectId id, const Vector3& position, int team, std::string_view name) {
        return UnitWidgetBattle::AddUnit({.Id = id, .Name = name, .Team = team, .IsPlayer = id != Golem}, position);
    }

    void Hit(Entity unit, float health, float delta) {
        world->Set(unit, HealthParameter{health});
        world->SetAndEnable(unit, HealthChangeRequest{.Delta = delta, .HealthChangeType = HealthChangeType::Damage});
        Step();
        world->SetEnabled<HealthChangeRequest>(unit, false);
    }

    // The widget goes with its unit, as the battle gives it one; `facingTheCamera`, the battle also turns it towards
    // the camera and sizes it as it does.
    Handle<UnitWidgetFootprint> LinkTheWidget(Entity unit, Relay::NetworkObjectId id, const Vector3& position,
                                              bool facingTheCamera = false) {
        Handle<UnitWidgetFootprint> footprint;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UnitInGameRootUIComponent>())) {
            if (found.As<UnitInGameRootUIComponent>()->GetId() == id) {
                footprint = found->Owner().GetComponent<UnitWidgetFootprint>();
            }
        }
        if (!footprint) {
            return footprint;
        }
        const Entity widget = world->CreateEntity();
        world->AddObject(widget, *footprint);
        world->Add(widget, Ref<Transform>(&footprint->GetTransform()));
        if (const auto canvas = footprint->Owner().GetComponentInChildren<Canvas::UICanvas>(true)) {
            world->AddObject(widget, *canvas);
        }
        if (facingTheCamera) {
            world->Add(widget, UnitUITag{});
            world->AddObject(widget, *footprint->Owner().GetComponent<LookAtCameraTransformTarget>());
        }
        world->Add(unit, LocalTransform{.Position = position});
        world->Add(unit, UnitUIReference{widget});
        return footprint;
    }

    // The crowd's bars are spread apart, and turned and sized, as the battle's camera sees them.
    void SeeThroughTheBattlesCamera() {
        const auto view = MakeRef<MainCameraData>();
        view->Transform = &camera->GetTransform();
        world->Add(world->CreateEntity(), view);
    }

    static int RedIn(const Picture& picture, const Rect& area) {
        return picture.Count([](const Color& color) { return color.r > 0.6f && color.g < 0.45f && color.b < 0.4f; },
                             area);
    }

    // Whether a glyph of a number in flight, faint or not, lies on this part of the screen.
    static bool ANumberCrosses(const Rect& area) {
        for (const Handle<Component>& view : Scenes::FindComponents(TypeId<HealthChangeIndicatorView>())) {
            const Handle<Canvas::WorldText> text = view->Owner().FindChild("Text")->GetComponent<Canvas::WorldText>();
            if (!text->IsEnabled()) {
                continue;
            }
            const Canvas::RectTransform* rect = Canvas::RectTransform::Of(text->Owner());
            for (int index = 0; index < text->CharacterCount(); ++index) {
                const Rect glyph = text->CharacterBox(index);
                const Rect onScreen =
                    Rect::FromCorners(rect->LocalToScreen(glyph.Min()), rect->LocalToScreen(glyph.Max()));
                if (onScreen.Overlaps(area)) {
                    return true;
                }
            }
        }
        return false;
    }

    static int GoldIn(const Picture& picture, const Rect& area) {
        return picture.Count([](const Color& color) { return color.r > 0.7f && color.g > 0.5f && color.b < 0.45f; },
                             area);
    }
};

TEST_F(HudPictures, AHitDrainsTheBarOverTheUnit) {
    AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    const Entity golem = AddUnit(Golem, {1.5f, 0, 0}, -1, "Golem");
    Step(3);
    const Vector2 bar(camera->WorldToScreen({1.5f, 2.45f, 0}));
    const Rect area = Rect::FromCorners(bar - Vector2{130, 40}, bar + Vector2{130, 40});

    // A computer-controlled unit at full health shows no bar; the first hit shows it.
    EXPECT_EQ(RedIn(Picture::Take("hud_full_health"), area), 0);
    Hit(golem, 70, 30);
    Step(3);
    const int hurt = RedIn(Picture::Take(), area);
    EXPECT_GT(hurt, 0);

    // The next hit drains the bar: what is lost shows in gold for a moment, then goes.
    Hit(golem, 25, 45);
    StepFor(0.2);
    const Picture hit = Picture::Take("hud_hit");
    EXPECT_GT(GoldIn(hit, area), 200);
    StepFor(1.5);
    const Picture drained = Picture::Take("hud_drained");
    EXPECT_EQ(GoldIn(drained, area), 0);
    EXPECT_LT(RedIn(drained, area), hurt / 2);
}

// A mate's bar is green; a foe's is red, and so is the player's own over its head, which takes the foes' colours.
TEST_F(HudPictures, TheBarsTakeTheColoursOfTheUnitsSide) {
    AddUnit(Ann, {-3, 0, 0}, 0, "Ann");
    AddUnit(Mate, {0, 0, 0}, 0, "Mate");
    const Entity golem = AddUnit(Golem, {3, 0, 0}, -1, "Golem");
    Step(3);
    Hit(golem, 70, 30);
    Step(3);
    const Picture picture = Picture::Take();
    const auto isGreen = [](const Color& color) { return color.g > 0.6f && color.r < 0.55f && color.b < 0.45f; };
    for (const auto& [x, isMate] : {std::pair(-3.0f, false), std::pair(0.0f, true), std::pair(3.0f, false)}) {
        SCOPED_TRACE(x);
        const Vector2 bar(camera->WorldToScreen({x, 2.45f, 0}));
        const Rect area = Rect::FromCorners(bar - Vector2{100, 30}, bar + Vector2{100, 30});
        EXPECT_EQ(picture.Count(isGreen, area) > 200, isMate);
        EXPECT_EQ(RedIn(picture, area) > 200, !isMate);
    }
}

// A knocked-down player shows the time left as the filled share of a pie; a knocked-down computer unit shows none.
TEST_F(HudPictures, AKnockedDownPlayerShowsItsCountdown) {
    const Entity ann = AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    const Entity golem = AddUnit(Golem, {1.5f, 0, 0}, -1, "Golem");
    Step(3);
    // Half of the sample game's eight seconds have run out: the pie is filled from twelve to six o'clock.
    const double now = time->CurrentServerTime();
    for (const Entity unit : {ann, golem}) {
        world->Set(unit, LifeCycleState{LifeCycleType::Knockdown});
        world->Add(unit, KnockdownTime{.Start = now - 4, .End = now + 4});
    }
    Step(3);
    const Picture picture = Picture::Take("hud_knockdown");
    const auto isRed = [](const Color& color) { return color.r > 0.8f && color.g < 0.5f && color.b < 0.45f; };
    const Vector2 ring(camera->WorldToScreen({-1.5f, 3.2f, 0}));
    const int left = picture.Count(isRed, Rect::FromCorners(ring - Vector2{70, 70}, ring + Vector2{0, 70}));
    const int right = picture.Count(isRed, Rect::FromCorners(ring - Vector2{0, 70}, ring + Vector2{70, 70}));
    EXPECT_GT(right, 1000);
    EXPECT_LT(left, right / 10);
    const Vector2 golemRing(camera->WorldToScreen({1.5f, 3.2f, 0}));
    EXPECT_EQ(picture.Count(isRed, Rect::FromCorners(golemRing - Vector2{70, 70}, golemRing + Vector2{70, 70})), 0);
}

// Over the player's own unit, which shows no name, the countdown sits down on the bar rather than high over it, where
// it would seem to belong to what stands behind.
TEST_F(HudPictures, APlayersOwnCountdownSitsOnItsBar) {
    const Entity ann = UnitWidgetBattle::AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
    Step(3);
    const double now = time->CurrentServerTime();
    world->Set(ann, LifeCycleState{LifeCycleType::Knockdown});
    world->Add(ann, KnockdownTime{.Start = now - 4, .End = now + 4});
    Step(3);
    const Picture picture = Picture::Take("hud_own_knockdown");
    const auto isRed = [](const Color& color) { return color.r > 0.8f && color.g < 0.5f && color.b < 0.45f; };
    const auto isGreen = [](const Color& color) { return color.g > 0.6f && color.r < 0.55f && color.b < 0.45f; };
    const float x = camera->WorldToScreen({0, 0, 0}).x;
    // The highest row of the bar and the lowest of the ring, in pixels from the bottom.
    const auto rows = [&](const std::function<bool(const Color&)>& matches) {
        std::vector<float> found;
        for (float y = 0; y < 720; ++y) {
            if (picture.Count(matches, Rect::FromCorners({x - 140, y}, {x + 140, y + 1})) > 0) {
                found.push_back(y);
            }
        }
        return found;
    };
    const std::vector<float> bar = rows(isGreen);
    const std::vector<float> ring = rows(isRed);
    ASSERT_FALSE(bar.empty()) << "no bar over the player";
    ASSERT_FALSE(ring.empty()) << "no countdown over the player";
    EXPECT_GT(ring.front(), bar.back()) << "the countdown covers the bar";
    EXPECT_LT(ring.front() - bar.back(), 30)
        << "the countdown floats " << ring.front() - bar.back() << " pixels over the bar";
}

// The flash of a new level over the player's own unit, whose widget keeps its place, slides down out from under a
// panel of the HUD that hangs into it, as the time left in the pass under its button does at 16:9 over the player
// the battle's camera follows, and on past the bar; with the panel gone, it comes back over the bar.
TEST_F(HudPictures, APlayersNewLevelSlidesOutFromUnderAPanelOverIt) {
    camera->GetTransform().SetPosition({0, 13, -9});
    camera->GetTransform().SetRotation(RotationFacing(Vector3{0, -13, 9}));
    UnitWidgetBattle::AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
    Step(3);
    Handle<UnitWidgetFootprint> footprint;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UnitInGameRootUIComponent>())) {
        footprint = found->Owner().GetComponent<UnitWidgetFootprint>();
    }
    ASSERT_TRUE(footprint);
    const Handle<SceneObject> words = footprint->Owner().FindChild("Canvas/LevelUp/Words");
    ASSERT_TRUE(words);
    words->SetActive(true);
    StepFor(0.3);
    const auto wordsBox = [&] { return Canvas::ShownBoxOnScreen(std::array{words}); };
    const Rect resting = wordsBox();
    const Rect bar = ShownBoxOnScreen(*footprint);
    ASSERT_FALSE(resting.IsEmpty());
    ASSERT_FALSE(bar.IsEmpty());
    EXPECT_GE(resting.Y + resting.Height, bar.Y + bar.Height) << "the words do not stand over the bar";

    // A pill whose lower edge comes a quarter of the way down into the words.
    const Handle<SceneObject> pill = Show(fmt::format(
        R"(<Image name="Pill" anchor="BottomLeft" size="{0:.0f} 36" at="{1:.0f} {2:.0f}" with="LabelKeepOut"/>)",
        resting.Width, resting.X, resting.Y + resting.Height * 0.75f));
    const Rect panel = ScreenRectOf("Pill");
    ASSERT_TRUE(panel.Overlaps(resting)) << "the pill does not lie on the words";
    StepFor(0.5);
    const Rect moved = wordsBox();
    ASSERT_FALSE(moved.IsEmpty()) << "the words went out of sight";
    EXPECT_FALSE(moved.Overlaps(panel)) << "the words stay under the pill";
    EXPECT_FALSE(moved.Overlaps(ShownBoxOnScreen(*footprint))) << "the words slid onto the bar";
    EXPECT_GE(moved.Y, 0) << "the words slid off the foot of the screen";

    pill->SetActive(false);
    StepFor(0.5);
    const Rect back = wordsBox();
    EXPECT_NEAR(back.Y, resting.Y, 1) << "the words do not come back over the bar";
}

// The player's own line and the flash of a new level stand over the bar in one place. Said together, as the old
// stone's line is with the level that reading it brings, the line rises over the flash where there is room; under a
// row of the HUD that hangs over both, as the camp's top buttons do, the flash slides down out from under it and the
// line down past the flash. Both are read, at 16:9 and 20:9.
TEST_F(HudPictures, ThePlayersLineKeepsOffTheFlashOfANewLevel) {
    camera->GetTransform().SetPosition({0, 13, -9});
    camera->GetTransform().SetRotation(RotationFacing(Vector3{0, -13, 9}));
    const Entity ann = UnitWidgetBattle::AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
    const Handle<UnitWidgetFootprint> footprint = LinkTheWidget(ann, Ann, {0, 0, 0});
    ASSERT_TRUE(footprint);
    Step(3);
    const Handle<SceneObject> words = footprint->Owner().FindChild("Canvas/LevelUp/Words");
    const Handle<SceneObject> line = footprint->Owner().FindChild("Canvas/Message/Bubble/View");
    ASSERT_TRUE(words && line);
    line->FindChild("Text")->GetComponent<Canvas::Text>()->SetLiteral(
        "The stone names the wardens of old. Greywatch will want to hear of it.");
    const auto boxOf = [](const Handle<SceneObject>& part) { return Canvas::ShownBoxOnScreen(std::array{part}); };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFor(0.1);
        words->SetActive(true);
        line->SetActive(true);
        StepFor(0.5);
        const Rect flash = boxOf(words);
        const Rect said = boxOf(line);
        ASSERT_FALSE(flash.IsEmpty() || said.IsEmpty()) << width;
        EXPECT_FALSE(said.Overlaps(flash)) << "the player's line lies on \"Level up!\" at " << width << "x1080";
        EXPECT_LE(said.Y + said.Height, 1080.0f) << "the line leaves the top of the screen at " << width;
        EXPECT_LT(said.Y - (flash.Y + flash.Height), 40.0f)
            << "the line floats far over the flash at " << width << "x1080";
        Picture::Take(fmt::format("hud_own_line_over_the_level_{0}", width));

        // A row as wide as the screen, from a little way into the flash up to the top.
        const float from = flash.Y + flash.Height * 0.5f;
        const Handle<SceneObject> row = Show(fmt::format(
            R"(<Image name="Row{0}" anchor="BottomLeft" size="{0} {1:.0f}" at="0 {2:.0f}" with="LabelKeepOut"/>)",
            width, 1080 - from, from));
        const Rect panel = ScreenRectOf(fmt::format("Row{0}", width));
        ASSERT_TRUE(panel.Overlaps(flash) && panel.Overlaps(said)) << "the row hangs over neither at " << width;
        StepFor(0.5);
        const Rect slidFlash = boxOf(words);
        const Rect slidSaid = boxOf(line);
        ASSERT_FALSE(slidFlash.IsEmpty() || slidSaid.IsEmpty()) << width;
        EXPECT_FALSE(slidSaid.Overlaps(slidFlash))
            << "under the row the player's line lies on \"Level up!\" at " << width << "x1080";
        EXPECT_FALSE(slidFlash.Overlaps(panel)) << "\"Level up!\" stays under the row at " << width;
        EXPECT_FALSE(slidSaid.Overlaps(panel)) << "the line stays under the row at " << width;
        EXPECT_GE(slidSaid.Y, 0) << "the line slid off the foot of the screen at " << width;
        Picture::Take(fmt::format("hud_own_line_under_a_row_{0}", width));

        // Down there the compass's arrow comes under the line, as at the camp's fire: the line goes on past it.
        const Rect arrow{slidSaid.X + slidSaid.Width * 0.6f, slidSaid.Y + slidSaid.Height * 0.25f, 80, 80};
        for (int frame = 0; frame < 30; ++frame) {
            UI::SetShownWayArrow(arrow);
            Step();
        }
        const Rect pastTheArrow = boxOf(line);
        EXPECT_FALSE(pastTheArrow.Overlaps(arrow)) << "the line lies on the compass's arrow at " << width;
        EXPECT_FALSE(pastTheArrow.Overlaps(boxOf(words)))
            << "past the arrow the line lies on \"Level up!\" at " << width;
        EXPECT_FALSE(pastTheArrow.Overlaps(panel)) << "past the arrow the line lies under the row at " << width;
        UI::SetShownWayArrow({});
        row->SetActive(false);
        words->SetActive(false);
        line->SetActive(false);
        StepFor(0.5);
    }
}

TEST_F(HudPictures, SignalsShowOverTheSenderAndAtTheEdgeForAMateOutOfView) {
    AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    AddUnit(Mate, {16, 0, 3}, 0, "Mate");
    Spawn<CameraTarget>(group)->GetTransform().SetPosition({-1.5f, 0, 0});
    Add<ActiveTeamSignalsController>();
    Spawn<ScreenMarkersController>(battle);
    Show(R"(<Use from="ui/hud/screen_markers"/>)");
    Step(3);

    group->Send(SendTeamSignalEvent{.SignalId = Core::TeamSignalId(1)});
    group->Send(NetworkTeamSignalReceivedEvent{.SignalId = Core::TeamSignalId(1), .ObjectId = Mate});
    Step(3);
    const Picture picture = Picture::Take("hud_team_signals");

    // The sender's own widget carries the signal beside its bar; the mate far to the right gets an arrow on the right
    // edge, on the ellipse of the viewport.
    const Vector2 annBar(camera->WorldToScreen({-1.5f, 2.45f, 0}));
    const Rect beside = Rect::FromCorners(annBar - Vector2{220, 60}, annBar + Vector2{-100, 60});
    EXPECT_GT(GoldIn(picture, beside), 300);
    const Rect rightEdge = Rect::FromCorners({1280 - 160, 200}, {1280, 520});
    EXPECT_GT(GoldIn(picture, rightEdge), 300);
    EXPECT_EQ(store->Get<ActiveScreenMarkersState>()->Markers.Count(), 2);
}

TEST_F(HudPictures, AHitsNumberFliesOffTheUnitAndFades) {
    Configure<HealthChangeIndicatorRegistry>(R"({"1": {"Blueprint": "ui/hud/damage_number", "Type": 1,
        "ActiveRelations": [{"Source": 0, "Target": 1, "Color": "#ffe08a"}],
        "StartState": {"Duration": 0.15, "InScaleModificator": 0.5, "OutScaleModificator": 1.3, "InAlpha": 0,
                       "OutAlpha": 1, "FlyMagnitude": 0.4},
        "MidState": {"Duration": 0.5, "InScaleModificator": 1.3, "OutScaleModificator": 1, "FlyMagnitude": 0.3},
        "EndState": {"Duration": 0.3, "OutAlpha": 0, "FlyMagnitude": 0.3}}})");
    const Entity ann = AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    const Entity golem = AddUnit(Golem, {1.5f, 0, 0}, -1, "Golem");
    battle->Define(MakeRef<PlayerEntity>(ann));
    const Handle<UnitHealthChangeIndicatorsController> numbers = Spawn<UnitHealthChangeIndicatorsController>(battle);
    world->CreateEntityWith(HealthChangeIndicatorRequests{});
    StepFor(1.2);

    auto& requests = world->WriteSingleton<HealthChangeIndicatorRequests>().Requests;
    requests.push_back(
        {.Entity = golem,
         .HealthChangeRequest = {.Delta = 37.2f, .HealthChangeType = HealthChangeType::Damage, .Source = ann},
         .TeamParameters = {.TeamId = -1},
         .Health = 100,
         .MaxHealth = 100,
         .Position = {1.5f, 0, 0}});
    Hit(golem, 62.8f, 37.2f);
    StepFor(0.3);
    const Picture flying = Picture::Take("hud_number");
    const Vector2 unit(camera->WorldToScreen({1.5f, 2.6f, 0}));
    const Rect above = Rect::FromCorners(unit - Vector2{200, 0}, unit + Vector2{200, 220});
    const auto isNumber = [](const Color& color) { return color.r > 0.85f && color.g > 0.75f && color.b > 0.4f; };
    EXPECT_GT(flying.Count(isNumber, above), 100);
    EXPECT_TRUE(world->Singleton<HealthChangeIndicatorRequests>().Requests.empty());

    StepFor(1.5);
    EXPECT_EQ(Picture::Take().Count(isNumber, above), 0);
}

// What shows of a change: nothing in the first second of a battle; a heal only as far as it fills the bar; an
// evasion in the plain style of evasions even when it names another; a style by its id; and nothing for a change that
// no row of its style names, or for a heal of a unit at full health.
TEST_F(HudPictures, NumbersShowWhatTheirStyleAndTheSidesAllow) {
    Configure<HealthChangeIndicatorRegistry>(R"({
        "1": {"Blueprint": "ui/hud/damage_number", "Type": 0,
              "ActiveRelations": [{"Source": -1, "Target": -1, "Color": "#6cc24a"}]},
        "2": {"Blueprint": "ui/hud/damage_number", "Type": 8,
              "ActiveRelations": [{"Source": -1, "Target": -1, "Color": "#c3cddb"}]},
        "3": {"Blueprint": "ui/hud/damage_number", "Type": 1,
              "ActiveRelations": [{"Source": 0, "Target": 1, "Color": "#ffe08a"}]},
        "4": {"Blueprint": "ui/hud/damage_number", "Type": 1, "IsCustom": true,
              "ActiveRelations": [{"Source": -1, "Target": -1, "Color": "#ff0000"}]}})");
    const Entity ann = AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    const Entity golem = AddUnit(Golem, {1.5f, 0, 0}, -1, "Golem");
    battle->Define(MakeRef<PlayerEntity>(ann));
    Spawn<UnitHealthChangeIndicatorsController>(battle);
    world->CreateEntityWith(HealthChangeIndicatorRequests{});
    const auto request = [&](Entity target, Entity source, HealthChangeType type, float delta, int custom = 0,
                             float health = 100) {
        world->WriteSingleton<HealthChangeIndicatorRequests>().Requests.push_back(
            {.Entity = target,
             .HealthChangeRequest = {.Delta = delta,
                                     .HealthChangeType = type,
                                     .Source = source,
                                     .CustomIndicatorId = Core::HealthChangeIndicatorId(custom),
                                     .SourceTeamId = source == ann ? 0 : -1},
             .TeamParameters = {.TeamId = target == ann ? 0 : -1},
             .Health = health,
             .MaxHealth = 100,
             .Position = target == ann ? Vector3{-1.5f, 0, 0} : Vector3{1.5f, 0, 0}});
    };
    // The numbers on the screen, by their colour.
    const auto shown = [] {
        std::map<std::string, std::string> numbers;
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            const std::string& value = text->GetText();
            if (!value.empty() && (value[0] == '+' || std::isdigit(static_cast<unsigned char>(value[0])))) {
                numbers[value] = text->GetColor().ToHexRgb();
            }
        }
        return numbers;
    };
    request(golem, ann, HealthChangeType::Damage, 30);
    Step(2);
    EXPECT_TRUE(shown().empty());

    StepFor(1.2);
    request(ann, golem, HealthChangeType::Heal, 50, 0, 80);
    request(ann, golem, HealthChangeType::Heal, 50);
    request(golem, ann, HealthChangeType::Evasion, 5, 4);
    request(golem, ann, HealthChangeType::Damage, 12.2f, 4);
    request(ann, golem, HealthChangeType::Damage, 9);
    Step(2);
    EXPECT_EQ(shown(), (std::map<std::string, std::string>{{"+20", "6CC24A"}, {"5", "C3CDDB"}, {"13", "FF0000"}}));
}

// Numbers that rise from one unit at once stand in rows 0.65 apart, four rows high, and within a row are set
// apart by chance: those of the player's own blows from the offset of the player's damage, whose lowest row alone
// spreads up and down; every other one sideways from the default offset, never to its positive side, by up to twice
// the spread.
TEST_F(HudPictures, NumbersFromOneUnitAtOnceStandInRowsAndSpreadByTheirKind) {
    Configure<HealthChangeIndicatorRegistry>(R"({
        "1": {"Blueprint": "ui/hud/damage_number", "Type": 0, "ActiveRelations": [{"Color": "#6cc24a"}],
              "StartState": {"FlyMagnitude": 0}, "MidState": {"FlyMagnitude": 0}, "EndState": {"FlyMagnitude": 0}},
        "2": {"Blueprint": "ui/hud/damage_number", "Type": 1, "ActiveRelations": [{"Color": "#e2483e"}],
              "StartState": {"FlyMagnitude": 0}, "MidState": {"FlyMagnitude": 0}, "EndState": {"FlyMagnitude": 0}}})");
    const Entity ann = AddUnit(Ann, {-1.5f, 0, 0}, 0, "Ann");
    const Entity golem = AddUnit(Golem, {1.5f, 0, 0}, -1, "Golem");
    battle->Define(MakeRef<PlayerEntity>(ann));
    Spawn<UnitHealthChangeIndicatorsController>(battle);
    world->CreateEntityWith(HealthChangeIndicatorRequests{});
    StepFor(1.2);
    const auto request = [&](Entity target, Entity source, HealthChangeType type, const Vector3& at) {
        world->WriteSingleton<HealthChangeIndicatorRequests>().Requests.push_back(
            {.Entity = target,
             .HealthChangeRequest = {.Delta = 10, .HealthChangeType = type, .Source = source},
             .Health = 50,
             .MaxHealth = 100,
             .Position = at});
    };
    // Where each number in flight stands against the unit, in the plane of the numbers, lowest first; the numbers of
    // the first unit have gone when the second is struck.
    const auto offsets = [](const Vector3& unit) {
        std::vector<Vector3> found;
        for (const Handle<Component>& view : Scenes::FindComponents(TypeId<HealthChangeIndicatorView>())) {
            const Transform& root = view->GetTransform();
            // A view in its pool keeps its text switched off.
            const Handle<Canvas::WorldText> text = view->Owner().FindChild("Text")->GetComponent<Canvas::WorldText>();
            if (text->IsEnabled()) {
                found.push_back(Inverse(root.Rotation()) * (root.Position() - unit));
            }
        }
        std::ranges::sort(found, [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
        return found;
    };
    const Vector3 annAt{-1.5f, 0, 0};
    for (int pair = 0; pair < 2; ++pair) {
        request(ann, golem, HealthChangeType::Heal, annAt);
        request(ann, golem, HealthChangeType::Damage, annAt);
    }
    Step();
    const std::vector<Vector3> taken = offsets(annAt);
    ASSERT_EQ(taken.size(), 4u);
    for (std::size_t row = 0; row < taken.size(); ++row) {
        EXPECT_NEAR(taken[row].y, 2.2f + 0.65f * static_cast<float>(row), 1e-3f);
        EXPECT_GE(taken[row].x, -0.6f - 1e-3f);
        EXPECT_LE(taken[row].x, 1e-3f);
    }

    StepFor(1.5);
    const Vector3 golemAt{1.5f, 0, 0};
    for (int blow = 0; blow < 4; ++blow) {
        request(golem, ann, HealthChangeType::Damage, golemAt);
    }
    Step();
    const std::vector<Vector3> struck = offsets(golemAt);
    ASSERT_EQ(struck.size(), 4u);
    EXPECT_GE(struck.front().y, 2.2f - 0.6f - 1e-3f);
    EXPECT_LE(struck.front().y, 2.2f + 1e-3f);
    for (std::size_t row = 0; row < struck.size(); ++row) {
        EXPECT_NEAR(struck[row].x, 0.6f, 1e-3f);
        if (row > 0) {
            EXPECT_NEAR(struck[row].y, 2.2f + 0.65f * static_cast<float>(row), 1e-3f);
        }
    }
    StepFor(0.1);
    Picture::Take("hud_numbers_in_rows");
}

// A skeleton that presses onto the player: its blows on the player and the player's on it rise over both bars, not
// across either, in every frame of their flight, so that the player reads both healths through a fight. Nor do they
// cross the words of a new level on the player's bar, which a blow's number lay over after the keep's golem.
TEST_F(HudPictures, NumbersRiseOverTheBarsOfAFightNotAcrossThem) {
    Configure<HealthChangeIndicatorRegistry>(R"({"1": {"Blueprint": "ui/hud/damage_number", "Type": 1,
        "ActiveRelations": [{"Source": 0, "Target": -1, "Color": "#ffe08a"}, {"Source": -1, "Target": 0, "Color": "#e2483e"}],
        "StartState": {"Duration": 0.12, "InScaleModificator": 0.5, "OutScaleModificator": 1.3, "InAlpha": 0, "OutAlpha": 1,
                       "MinFlyDirectionX": -0.4, "MaxFlyDirectionX": 0.4, "FlyMagnitude": 0.4},
        "MidState": {"Duration": 0.6, "InScaleModificator": 1.3, "OutScaleModificator": 1, "FlyMagnitude": 0.25},
        "EndState": {"Duration": 0.2, "OutAlpha": 0, "FlyMagnitude": 0.25}}})");
    // Seen as the battle's camera sees the player: from above and behind, 13 m up and 9 m back.
    camera->GetTransform().SetPosition({0, 13, -9});
    camera->GetTransform().SetRotation(RotationFacing(Vector3{0, -13, 9}));
    const Entity ann = UnitWidgetBattle::AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
    // The skeleton stands just behind the player, so that its bar rises over the player's.
    const Vector3 skeletonAt{-0.6f, 0, 0.7f};
    const Entity skeleton = AddUnit(Golem, skeletonAt, -1, "Skeleton");
    const Handle<UnitWidgetFootprint> footprint = LinkTheWidget(ann, Ann, {0, 0, 0});
    const Handle<UnitWidgetFootprint> skeletonsFootprint = LinkTheWidget(skeleton, Golem, skeletonAt);
    ASSERT_TRUE(footprint && skeletonsFootprint);
    SeeThroughTheBattlesCamera();
    battle->Define(MakeRef<PlayerEntity>(ann));
    Spawn<UnitHealthChangeIndicatorsController>(battle);
    world->CreateEntityWith(HealthChangeIndicatorRequests{});
    // Hurt, the skeleton shows its bar, which rises over the player's as the two crowd.
    Hit(skeleton, 70, 30);
    StepFor(1.2);

    ASSERT_FALSE(ShownBoxOnScreen(*footprint).IsEmpty());
    ASSERT_FALSE(ShownBoxOnScreen(*skeletonsFootprint).IsEmpty());
    const Handle<SceneObject> levelUp = footprint->Owner().FindChild("Canvas/LevelUp/Words");
    ASSERT_TRUE(levelUp);
    levelUp->SetActive(true);
    StepFor(0.02);
    const Rect levelUpBox = Canvas::ShownBoxOnScreen(std::array{levelUp});
    ASSERT_FALSE(levelUpBox.IsEmpty());
    const auto crosses = [](const Rect& bar) { return ANumberCrosses(bar); };
    // A blow each way every fifth of a second, as a fight goes, each number watched across its flight.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 4 == 0 && frame < 40) {
            auto& requests = world->WriteSingleton<HealthChangeIndicatorRequests>().Requests;
            requests.push_back({.Entity = ann,
                                .HealthChangeRequest = {.Delta = 16,
                                                        .HealthChangeType = HealthChangeType::Damage,
                                                        .Source = skeleton,
                                                        .SourceTeamId = -1},
                                .Health = 100,
                                .MaxHealth = 100,
                                .Position = {0, 0, 0}});
            requests.push_back(
                {.Entity = skeleton,
                 .HealthChangeRequest = {.Delta = 64, .HealthChangeType = HealthChangeType::Damage, .Source = ann},
                 .TeamParameters = {.TeamId = -1},
                 .Health = 100,
                 .MaxHealth = 100,
                 .Position = skeletonAt});
        }
        StepFor(0.02);
        EXPECT_FALSE(crosses(ShownBoxOnScreen(*footprint)))
            << "a number crosses the player's bar " << frame << " frames in";
        EXPECT_FALSE(crosses(ShownBoxOnScreen(*skeletonsFootprint)))
            << "a number crosses the skeleton's bar " << frame << " frames in";
        EXPECT_FALSE(crosses(levelUpBox)) << "a number crosses \"Level up!\" " << frame << " frames in";
    }
    Picture::Take("hud_numbers_over_the_bars");
}

// On a wide screen, as the battle's camera sees the player, a mate at the foot of the screen and off to its side, near
// the camera, carries a plate of one size with the player's in the middle: larger by the perspective, a foe's plate
// there lay over the quick slots and skills.
TEST_F(HudPictures, APlateAtTheFootOfAWideScreenIsAsLargeAsThePlayersInTheMiddle) {
    Render::Screen::SetSize(2400, 1080);
    camera->GetTransform().SetPosition({0, 13, -9});
    camera->GetTransform().SetRotation(RotationFacing(Vector3{0, -13, 9}));
    const Entity ann = UnitWidgetBattle::AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
    world->Add<Self>(ann);
    // The mate's feet stand just over the foot of the screen, a sixth of its width in from the left.
    Vector3 mateAt{0, 0, 0};
    while (mateAt.z > -8 && camera->WorldToScreen(mateAt).y > 60) {
        mateAt.z -= 0.05f;
    }
    while (mateAt.x > -20 && camera->WorldToScreen(mateAt).x > 400) {
        mateAt.x -= 0.05f;
    }
    const Entity mate = UnitWidgetBattle::AddUnit({.Id = Mate, .Name = "Mate"}, mateAt);
    const Handle<UnitWidgetFootprint> own = LinkTheWidget(ann, Ann, {0, 0, 0}, true);
    const Handle<UnitWidgetFootprint> mates = LinkTheWidget(mate, Mate, mateAt, true);
    ASSERT_TRUE(own && mates);
    SeeThroughTheBattlesCamera();
    battle->Define(MakeRef<PlayerEntity>(ann));
    StepFor(0.5);

    const auto barOf = [](const UnitWidgetFootprint& footprint) {
        return Canvas::ShownBoxOnScreen(std::array{footprint.Owner().FindChild("Canvas/Status/Health/Bar")});
    };
    const Rect owns = barOf(*own);
    const Rect matesBar = barOf(*mates);
    ASSERT_FALSE(owns.IsEmpty() || matesBar.IsEmpty());
    EXPECT_LT(matesBar.X + matesBar.Width, 1200) << "the mate's bar is not off to the side";
    EXPECT_LT(matesBar.Y, owns.Y - 300) << "the mate's bar is not low on the screen";
    EXPECT_NEAR(matesBar.Height, owns.Height, 3);
    EXPECT_NEAR(matesBar.Width, owns.Width, 3);
    // The player's own plate keeps the size its widget gives it.
    EXPECT_EQ(own->Owner().FindChild("Canvas")->GetTransform().LocalScale(), Vector3(0.01f));
    Picture::Take("hud_plates_of_one_size_2400");
}

// A foe far up the screen, under the target panel at its top: the player's blows on it, which rise, stay under the
// panel in every frame of their flight, at 16:9 and 20:9, rather than pass beneath it, where a "64" was cut at the top.
TEST_F(HudPictures, NumbersRisingToTheTopStayUnderTheTargetPanel) {
    Configure<HealthChangeIndicatorRegistry>(R"({"1": {"Blueprint": "ui/hud/damage_number", "Type": 1,
        "ActiveRelations": [{"Source": 0, "Target": -1, "Color": "#ffe08a"}],
        "StartState": {"Duration": 0.12, "InScaleModificator": 0.5, "OutScaleModificator": 1.3, "InAlpha": 0, "OutAlpha": 1,
                       "MinFlyDirectionX": -0.4, "MaxFlyDirectionX": 0.4, "FlyMagnitude": 0.4},
        "MidState": {"Duration": 0.6, "InScaleModificator": 1.3, "OutScaleModificator": 1, "FlyMagnitude": 0.25},
        "EndState": {"Duration": 0.2, "OutAlpha": 0, "FlyMagnitude": 0.25}}})");
    const Entity ann = AddUnit(Ann, {0, 0, 0}, 0, "Ann");
    battle->Define(MakeRef<PlayerEntity>(ann));
    Spawn<UnitHealthChangeIndicatorsController>(battle);
    world->CreateEntityWith(HealthChangeIndicatorRequests{});
    Show(R"(<Image name="TargetPanel" anchor="Top" size="900 150" at="0 -12" with="PriceKeepOut"/>)");
    Render::Screen::SetSize(1920, 1080);
    StepFor(0.1);
    // Far enough up the nave that its numbers, at their start, stand just under the panel.
    float far = 0;
    while (far < 40 && camera->WorldToScreen({0, 2.2f, far}).y < ScreenRectOf("TargetPanel").Y - 60) {
        far += 0.25f;
    }
    const Vector3 foeAt{0, 0, far};
    const Entity foe = AddUnit(Golem, foeAt, -1, "Skeleton");
    StepFor(1.2);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFor(0.1);
        const Rect panel = ScreenRectOf("TargetPanel");
        ASSERT_FALSE(panel.IsEmpty());
        int frames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % 4 == 0 && frame < 40) {
                world->WriteSingleton<HealthChangeIndicatorRequests>().Requests.push_back(
                    {.Entity = foe,
                     .HealthChangeRequest = {.Delta = 64, .HealthChangeType = HealthChangeType::Damage, .Source = ann},
                     .TeamParameters = {.TeamId = -1},
                     .Health = 100,
                     .MaxHealth = 100,
                     .Position = foeAt});
            }
            StepFor(0.02);
            frames += ANumberCrosses(Rect::FromCorners({0, 0}, {static_cast<float>(width), 1080})) ? 1 : 0;
            EXPECT_FALSE(ANumberCrosses(panel))
                << "a number passes under the target panel at " << width << "x1080, " << frame << " frames in";
        }
        EXPECT_GT(frames, 30) << "the numbers are not on the screen at " << width << "x1080";
        Picture::Take(fmt::format("hud_numbers_under_the_target_panel_{0}", width));
        StepFor(1.5);
    }
}

} // namespace
} // namespace Orvane::Battle
