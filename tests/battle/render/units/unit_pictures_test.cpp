/*
 * Draws enemies off screen and checks both the pictures and the animation states behind them. The
 * base fixture configures one look under id 1, and its helpers follow a unit to its visual entity
 * to read the animator, send blows or take a picture. Derived fixtures swap in another look and
 * keep the helpers. The tests spawn an enemy, step half a second, then drive it and take pictures
 * on the way. The parameterised tests at the end measure pixels, to judge where the health bar
 * hangs and whether a figure could be mistaken for it.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "battle/client/units/damaged_event.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/animation/animator.h"
#include "platform/base/file.h"
#include "platform/base/json/json_value.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "rules/battle/battle_config_registry.h"
#include "support/drawn_location/drawn_location_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

// An enemy of the sample game in the yard, drawn off screen.
struct UnitPictures : Testing::DrawnLocationTest {
    // A derived fixture passes its own JSON here. It must keep the key "1", the id these tests
    // read the look back by.
    explicit UnitPictures(
        std::string_view visual = R"({"1": {"Visual": "battle/units/skeleton", "AttackAnimationVariants": [
            {"Type": "Type1", "AnimationPacks": {"Male": {"AttackClipRef": "clips/upright#Slash"}}}]}})") {
        // The dead lie for a while before their bodies go out of sight, as in the sample game.
        auto& config = Configure<Rules::BattleConfigRegistry>();
        // The entry is a copy, so changing it does nothing until Replace puts it back whole. With
        // 4 seconds set, the death pictures, taken 1.5 seconds after the kill, still find a body.
        Rules::BattleConfigEntry entry = config.GetSingleton();
        entry.RespawnParameters.UnitDisableVisualTime = 4;
        config.Replace(Core::ConfigId(1), Value::Of(entry));
        Configure<UnitVisualRegistry>(std::string(visual));
    }

    // The animator sits on the visual entity and not on the unit, so this works only once the look
    // has been attached. The tests step half a second after spawning before they ask.
    Animation::Animator& AnimatorOf(Entity unit) const {
        return World().Get<Animation::Animator>(World().Get<UnitVisualReference>(unit).Value);
    }

    // The damage is fixed at 10, so two blows from the same place differ in their type alone.
    void Hit(Entity unit, const Vector3& from, HealthChangeType type) const {
        const Entity visual = World().Get<UnitVisualReference>(unit).Value;
        World().Get<UnitVisualGroupReference>(visual).Value->Send(
            DamagedEvent{.Delta = -10, .Source = from, .HealthChangeType = type});
    }

    // The intent is written again before each step and no longer after the last one, so the drive
    // lasts for the given number of frames.
    void Run(Entity unit, int frames) const {
        for (int frame = 0; frame < frames; ++frame) {
            World().Set(unit, MoveIntent{.Direction = {0, 1}, .Force = 1});
            Step();
        }
    }

    // Fails when next to nothing is drawn around the unit.
    void TakePicture(const std::string& name, Entity unit, const Vector3& from = {2.5f, 2, 3.5f},
                     float height = 0.8f) const {
        // Moves the aim without changing the angle of view. The camera looks at 0.8 above this
        // point, which comes to height above the unit: with height 0.5 the point drops by 0.3, and
        // 0.8 - 0.3 = 0.5.
        const Vector3 at = PositionOf(unit) + Vector3(0, height - 0.8f, 0);
        const auto camera = Testing::AddCamera(at + from, at + Vector3(0, 0.8f, 0), 40);
        // The new camera needs a frame to draw before there is a picture to take.
        Step();
        const Testing::Picture picture = Testing::Picture::Take("battle/units/" + name);
        const Vector2 point = camera->WorldToScreen(at + Vector3(0, 0.8f, 0));
        // A pixel near the corner stands for the background, so the figure must not reach that
        // far.
        const Color background = picture.At({2, 2});
        const auto isDrawn = [&](const Color& color) { return !Testing::AreNear(color, background); };
        // The square is 80 by 80 around the point aimed at, 6400 pixels, so 400 is a sixteenth of
        // it.
        EXPECT_GT(picture.Count(isDrawn, Rect::FromCorners(point - 40.0f, point + 40.0f)), 400) << name;
        // Left in place, this camera would still be there when the next picture is taken.
        camera->Owner().Destroy();
    }
};

TEST_F(UnitPictures, AnEnemyStandsAttacksAndDies) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    TakePicture("skeleton_stands", enemy);

    World().SetAndEnable(enemy, AttackActionParameters{});
    World().SetAndEnable(enemy, ActionRequest{.Action = PlayerActions::Attack,
                                              .PrepareDuration = 0.4f,
                                              .CastDuration = 0.2f,
                                              .EndDuration = 0.4f});
    // Waiting for the state, not for a fixed time, makes the 0.4 seconds that follow count from
    // the moment the attack animation has begun.
    StepUntil([&] {
        return AnimatorOf(enemy).CurrentState(AnimatorOf(enemy).FindLayer("UpperBody")).Tag ==
               Animation::NameId("Combat");
    });
    StepFor(0.4);
    TakePicture("skeleton_attacks", enemy);

    Run(enemy, 30);
    // Without an argument CurrentState reads the animator's default layer, while the attack above
    // was looked for in a named one.
    EXPECT_EQ(AnimatorOf(enemy).CurrentState().Name, Animation::NameId("Run"));
    TakePicture("skeleton_runs", enemy);

    Kill(enemy);
    StepFor(1.5);
    EXPECT_EQ(AnimatorOf(enemy).GetBool("DeadState"), true);
    TakePicture("skeleton_dies", enemy);
}

// A blow flinches the figure back, a critical one further.
TEST_F(UnitPictures, AnEnemyFlinchesFromBlows) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    // The blows come along z and this camera stands off along x, so a flinch moves across the
    // picture and not towards the viewer.
    const Vector3 side{3.5f, 1.4f, 0};
    TakePicture("skeleton_before_a_blow", enemy, side);
    Hit(enemy, PositionOf(enemy) - Vector3(0, 0, 3), HealthChangeType::Damage);
    // The wait is short because the flinch must still be the current state when it is checked and
    // drawn.
    StepFor(0.08);
    EXPECT_EQ(AnimatorOf(enemy).CurrentState(AnimatorOf(enemy).FindLayer("HeadChestBody")).Name,
              Animation::NameId("Flinch"));
    TakePicture("skeleton_flinches", enemy, side);
    StepFor(0.5);
    Hit(enemy, PositionOf(enemy) - Vector3(0, 0, 3), HealthChangeType::CriticalDamage);
    StepFor(0.08);
    TakePicture("skeleton_flinches_critical", enemy, side);
}

// Puts a wolf under the same id, so spawning and the helpers work unchanged.
struct BeastPictures : UnitPictures {
    BeastPictures()
        : UnitPictures(R"({"1": {"Visual": "battle/units/wolf", "AttackAnimationVariants": [
            {"Type": "Type1", "AnimationPacks": {"Male": {"AttackClipRef": "clips/beast#Bite"}}}]}})") {}
};

TEST_F(BeastPictures, AWolfRunsBitesAndDies) {
    Enter();
    const Entity wolf = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    EXPECT_EQ(AnimatorOf(wolf).CurrentState().Name, Animation::NameId("Idle"));
    TakePicture("wolf_stands", wolf, {2.5f, 2, 3.5f}, 0.5f);

    Run(wolf, 40);
    EXPECT_EQ(AnimatorOf(wolf).CurrentState().Name, Animation::NameId("Run"));
    const Vector3 side{3, 1.2f, 0.5f};
    TakePicture("wolf_runs", wolf, side, 0.5f);
    StepFor(1);

    World().SetAndEnable(wolf, AttackActionParameters{});
    World().SetAndEnable(
        wolf, ActionRequest{
                  .Action = PlayerActions::Attack, .PrepareDuration = 0.4f, .CastDuration = 0.2f, .EndDuration = 0.4f});
    StepUntil([&] {
        // The wolf bites with its whole body, so its Combat state is sought in FullBody, where the
        // skeleton's was in UpperBody.
        return AnimatorOf(wolf).CurrentState(AnimatorOf(wolf).FindLayer("FullBody")).Tag == Animation::NameId("Combat");
    });
    StepFor(0.35);
    TakePicture("wolf_bites", wolf, side, 0.5f);
    StepFor(1);

    Kill(wolf);
    StepFor(1.5);
    EXPECT_TRUE(AnimatorOf(wolf).GetBool("DeadState"));
    const auto life = AnimatorOf(wolf).CurrentState(AnimatorOf(wolf).FindLayer("Life")).Name;
    // One of three death states may have been chosen, and the test accepts whichever it was.
    EXPECT_TRUE(life == Animation::NameId("DeadSide") || life == Animation::NameId("DeadOtherSide") ||
                life == Animation::NameId("DeadCollapsed"));
    // The aim drops to 0.3 because the body now lies on the ground.
    TakePicture("wolf_dies", wolf, side, 0.3f);
}

// The elite of the sample game, with the rim of light and the mark of its type.
struct ElitePictures : UnitPictures {
    // The two registries have separate keys: the first "1" is a unit id, the second a unit type
    // id.
    ElitePictures() : UnitPictures(R"({"1": {"Visual": "battle/units/golem"}})") {
        Configure<UnitTypeVisualRegistry>(R"({"1": {"Marker": "battle/markers/elite_marker", "FresnelSettings": {
            "IsEnabled": true, "Type": "RimLight", "Strength": 1.4, "BaseColorStrength": 1, "OuterColor": "#b07cff",
            "InnerColor": "#000", "RimLightOffset": 0.15, "RimLightYDirectionMultiplier": 1,
            "RimLightZDirectionMultiplier": 0.4}}})");
    }
};

TEST_F(ElitePictures, AnEliteGlowsAtItsRimAndStandsOnItsMark) {
    Enter();
    const Entity golem = SpawnEnemy({0, 0, 3.5f});
    StepFor(0.5);
    const auto& visual = World().Get<Orvane::Transform>(World().Get<UnitVisualReference>(golem).Value);
    const auto body = visual.GetComponentInChildren<Render::SkinnedMeshRenderer>();
    // Stops the test here when there is no body, since the next line dereferences it.
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->SharedMaterial()->HasKeyword("_RIMLIGHT_FRESNEL"));
    EXPECT_TRUE(visual.Owner().FindChild("EliteMarker"));
    TakePicture("golem_elite", golem, {4, 2.5f, 4}, 1.3f);
}

// Each enemy of the sample game with the look the game gives it: its figure and where its widget hangs.
struct EnemyWidgetHeights : UnitPictures, testing::WithParamInterface<const char*> {
    // LookOf runs before the base is built, so it has to be static and may use nothing of the
    // fixture. GetParam() is static in googletest as well.
    EnemyWidgetHeights() : UnitPictures(LookOf(GetParam())) {}

    static std::string LookOf(std::string_view kind) {
        const JsonValue looks =
            JsonValue::Parse(File::Read("content/configuration/units/unit_visuals.json"), JsonComments::Skip);
        const JsonValue& look = looks.At(kind).At("UnitVisual");
        // The doubled brace is how fmt writes a single one. The entry is left open so that an
        // offset can follow; the return closes it and the object around it, giving {"1":
        // {"Visual": "..."}}.
        std::string entry = fmt::format(R"({{"Visual": "{0}")", look.At("Visual").AsString());
        if (const JsonValue* offset = look.Find("WorldSpaceUIOffset")) {
            // The numbers are carried over as text, so they are not rounded on the way. A look
            // without an offset leaves the field out and gets the registry's default.
            entry +=
                fmt::format(R"(, "WorldSpaceUIOffset": {{"x": {0}, "y": {1}, "z": {2}}})", offset->At("x").NumberText(),
                            offset->At("y").NumberText(), offset->At("z").NumberText());
        }
        return R"({"1": )" + entry + "}}";
    }

    // The enemy turned about its middle, seen as the battle's camera sees it, and drawn.
    Handle<Render::Camera> TurnedInTheBattlesView(Entity enemy, float turn) {
        // Reads the whole transform and writes it back, so that only the rotation changes. The
        // camera returned is the caller's to destroy, before the next turn adds another.
        LocalTransform place = World().Get<LocalTransform>(enemy);
        place.Rotation = RotationAround(Axis::Up, turn);
        World().Set(enemy, place);
        const Vector3 at = PositionOf(enemy);
        // 13 up and 9 back put the camera about 15.8 away, looking down at some 55 degrees.
        const auto camera = Testing::AddCamera(at + Vector3(0, 13, -9), at, 40);
        Step();
        return camera;
    }
};

// In the battle's view, at 16:9 and at 20:9, the bar over an enemy clears its head and weapon whichever way it faces,
// and hangs just over the tallest of them rather than high above, where it would seem to belong to what stands behind.
TEST_P(EnemyWidgetHeights, HangJustOverTheHead) {
    // The widget's canvas is 110 units high at 0.01 m each, and faces the camera; its bar lies along its bottom edge.
    constexpr float halfHeight = 0.5f * 110 * 0.01f;
    // Read from the registry the constructor filled, so the test measures with the offset of the
    // very look it draws.
    const Vector3 offset = Configure<UnitVisualRegistry>().Get(Core::UnitId(1)).WorldSpaceUIOffset;
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    for (const Vector2Int& size : {Vector2Int(640, 360), Vector2Int(800, 360)}) {
        Render::Screen::SetSize(size.x, size.y);
        // In pixels, from the bar's bottom edge down to the top of the figure.
        float closest = 1000;
        // The smallest gap is kept per screen width, over the turns. With gaps of 7, 14 and 9 the
        // upper limit is held against 7, so a pose that stoops does not fail it.
        for (const float turn : {0.0f, 90.0f, 180.0f}) {
            const auto camera = TurnedInTheBattlesView(enemy, turn);
            const Vector3 at = PositionOf(enemy);
            const std::string name = fmt::format("{0}_{1}_{2}", GetParam(), turn, size.x);
            const Testing::Picture picture = Testing::Picture::Take("battle/units/widget_over_" + name);
            // Half of 110 units at 0.01 m is 0.55 m. The canvas faces the camera, so its lower
            // edge lies that far down the camera's own up axis, not the world's.
            const Vector3 barBottom = camera->WorldToScreen(at + offset - halfHeight * camera->GetTransform().Up());
            const Vector3 feet = camera->WorldToScreen(at);
            const Color background = picture.At({2, 2});
            const auto isDrawn = [&](const Color& color) { return !Testing::AreNear(color, background); };
            // A strip one pixel high and 160 wide, centred on the feet, so a weapon held out to
            // the side counts too.
            const auto row = [&](float y) { return Rect::FromCorners({feet.x - 80, y - 1}, {feet.x + 80, y}); };
            // Screen y grows upwards and the search goes down. It starts 60 pixels above the bar's
            // edge so that a figure reaching over the bar is found: a top 5 pixels above the edge
            // gives a gap of -5 and fails. With nothing drawn it ends at the feet.
            float top = barBottom.y + 60;
            while (top > feet.y && picture.Count(isDrawn, row(top)) == 0) {
                top -= 1;
            }
            EXPECT_GE(barBottom.y - top, 2) << name << ": the figure reaches the bar";
            closest = std::min(closest, barBottom.y - top);
            camera->Owner().Destroy();
        }
        // Ten pixels of a picture 360 high are about a third of a metre here.
        EXPECT_LE(closest, 10) << GetParam() << " at " << size.x << " wide: the bar floats " << closest
                               << " pixels over the head";
    }
}

// Unhurt, an enemy shows no bar, so nothing of its own figure may read as one: from the battle's view, at either width
// and whichever way it faces, no row of it is green, the bar's colour, across more than a fifth of its width.
TEST_P(EnemyWidgetHeights, AnUnhurtOneWearsNoBandOfTheBarsGreen) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 2.5f});
    StepFor(0.5);
    // Green must lead both red and blue by more than 0.08: (0.3, 0.4, 0.3) counts, (0.3, 0.35,
    // 0.3) does not.
    const auto isGreen = [](const Color& color) { return color.g > color.r + 0.08f && color.g > color.b + 0.08f; };
    for (const Vector2Int& size : {Vector2Int(640, 360), Vector2Int(800, 360)}) {
        Render::Screen::SetSize(size.x, size.y);
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const auto camera = TurnedInTheBattlesView(enemy, turn);
            const Testing::Picture picture =
                Testing::Picture::Take(fmt::format("battle/units/unhurt_{0}_{1}_{2}", GetParam(), turn, size.x));
            const Color background = picture.At({2, 2});
            // Both are maxima over the whole picture and may come from different rows.
            int widest = 0;
            int longestGreen = 0;
            for (int y = 0; y < size.y; ++y) {
                // These starting values make an empty row harmless: at 640 wide it gives -1 - 640
                // + 1 = -640, which never beats widest.
                int first = size.x;
                int last = -1;
                int green = 0;
                for (int x = 0; x < size.x; ++x) {
                    const Color color = picture.At({static_cast<float>(x), static_cast<float>(y)});
                    if (!Testing::AreNear(color, background)) {
                        first = std::min(first, x);
                        last = x;
                    }
                    // Counts neighbouring green pixels and starts again at the first that is not,
                    // so scattered specks do not add up to a band. Background pixels are counted
                    // as well, so the background must not be green itself.
                    green = isGreen(color) ? green + 1 : 0;
                    longestGreen = std::max(longestGreen, green);
                }
                widest = std::max(widest, last - first + 1);
            }
            // Without this, an undrawn figure would pass the next check as 0 <= 0.
            EXPECT_GT(widest, 10) << GetParam() << " is not drawn";
            // Multiplying avoids the rounding of an integer division. A figure 60 wide may have 12
            // green pixels in a row (60 <= 60) but not 13 (65 > 60).
            EXPECT_LE(longestGreen * 5, widest) << fmt::format(
                "{0} turned {1} at {2} wide: a band of green {3} px across a figure {4} px wide reads as its bar",
                GetParam(), turn, size.x, longestGreen, widest);
            camera->Owner().Destroy();
        }
    }
}

// The names are keys of unit_visuals.json, and LookOf looks them up as they are spelt here. They
// also go into the picture names, which keeps the four apart.
INSTANTIATE_TEST_SUITE_P(SampleGame, EnemyWidgetHeights, testing::Values("skeleton", "cultist", "golem", "wolf"));

} // namespace
} // namespace Orvane::Battle
