/*
 * Puts three HUD widgets to the test through what a player would see. Each test builds its widget
 * from markup, hands it data with UpdateComponent and steps frames before it reads the bar, the
 * images or the turned object. The bar and the outline turn durability into whole segments, and
 * the outline picks a colour from them as well. The preview takes its drags straight through its
 * handler interface and turns an object that stands outside the widget.
 */
#include <cmath>

#include "battle/render/hud/module.h"
#include "battle/render/hud/widgets/durability_widgets.h"
#include "battle/render/hud/widgets/preview_widget.h"
#include "state/inventory/preset_slot.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The HUD module is added before a test body runs, so the markup can name its widgets.
struct DurabilityWidgets : Testing::UITest {
    DurabilityWidgets() { TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes); }
};

TEST_F(DurabilityWidgets, ABarCountsWholeSegments) {
    const Handle<DurabilityUIComponent> durability = ShowWidget<DurabilityUIComponent>(R"(
        <DurabilityUIComponent durabilityBar="Bar" size="120 16">
          <SegmentedBar name="Bar" segmentsSpacing="0.05"/>
        </DurabilityUIComponent>)");
    const SegmentedBar& bar = Get<SegmentedBar>("Bar");
    // A started segment counts as whole and the share is held between 0 and 1: 0.5 of four gives
    // two segments and a fill of 0.5, 1.4 fills the bar and -0.1 empties it.
    struct Case {
        float Durability;
        int Segments;
        float Fill;
    };
    // 0.34 of three segments is 1.02, which rounds to two decimals and then up to two.
    for (const Case& test : {Case{0.34f, 3, 2.0f / 3}, Case{1, 3, 1}, Case{1.4f, 5, 1}, Case{0, 3, 0},
                             Case{-0.1f, 4, 0}, Case{0.5f, 4, 0.5f}}) {
        UI::UpdateComponent(
            durability,
            {.MaxDurability = test.Segments, .NormalizedDurability = test.Durability, .Color = Colors::Green});
        StepFrames(1);
        EXPECT_EQ(bar.MaxSegmentsCount(), test.Segments) << test.Durability;
        EXPECT_FLOAT_EQ(bar.Fill(), test.Fill) << test.Durability;
        EXPECT_EQ(bar.GetColor(), Colors::Green);
    }
}

TEST_F(DurabilityWidgets, AnOutlineTakesTheColourOfEachWornPiece) {
    const Ref<Configuration::ItemRegistry> items = DefineNew<Configuration::ItemRegistry>();
    Testing::AddEntries(*items, R"({
        "10": {"Type": "Armor", "MaxDurability": 4, "IsDurable": true},
        "11": {"Type": "Armor", "MaxDurability": 4, "IsDurable": true}})");
    // The widget gets the address of this table, so it has to live through the last frame of the
    // test.
    DurabilityVisualConfig colours;
    // The expected colours fit keys that are upper bounds: the body's 3 of 4 segments is 0.75 and
    // yellow, full boots reach 1 and green, and an empty slot's 0 falls under 0.25 and red.
    colours.DurabilityToColor = {{0.25f, Colors::Red}, {0.75f, Colors::Yellow}, {1, Colors::Green}};
    const Ref<State::PlayerInventoryState> inventory = MakeRef<State::PlayerInventoryState>();
    State::SlotList& preset = inventory->Preset.Items;
    // The list needs its slots before the two writes below index into it. Head is never filled,
    // which makes it the empty case.
    preset.resize(16);
    preset[static_cast<std::size_t>(State::PresetSlot::Body)] = State::Item{.Id = Core::ItemId(10), .Durability = 0.6f};
    preset[static_cast<std::size_t>(State::PresetSlot::Boots)] = State::Item{.Id = Core::ItemId(11), .Durability = 1};
    // The inventory goes into the store first, because the update below takes its snapshot from
    // there.
    store->Dispatch(InitializeState(inventory));

    const Handle<PresetDurabilityUIComponent> outline = ShowWidget<PresetDurabilityUIComponent>(R"(
        <PresetDurabilityUIComponent menDurabilitySet.Root="Men" menDurabilitySet.HeadImage="Men/Head"
            menDurabilitySet.BodyImage="Men/Body" menDurabilitySet.LegsImage="Men/Legs"
            menDurabilitySet.BootsImage="Men/Boots" womenDurabilitySet.Root="Women">
          <Object name="Men"><Image name="Head"/><Image name="Body"/><Image name="Legs"/><Image name="Boots"/></Object>
          <Object name="Women"/>
        </PresetDurabilityUIComponent>)");
    UI::UpdateComponent(outline, {.Sex = State::Sex::Male,
                                  .DurabilityVisualConfig = &colours,
                                  .PlayerInventoryState = store->GetSnapshot<State::PlayerInventoryState>(),
                                  .ItemRegistry = items});
    StepFrames(1);
    EXPECT_TRUE(IsShown("Men"));
    EXPECT_FALSE(IsShown("Women"));
    // An empty slot counts as worn out; 0.6 of four segments shows three of them.
    EXPECT_EQ(Get<Canvas::Image>("Head").GetColor(), Colors::Red);
    EXPECT_EQ(Get<Canvas::Image>("Body").GetColor(), Colors::Yellow);
    EXPECT_EQ(Get<Canvas::Image>("Boots").GetColor(), Colors::Green);

    // Only the sex changes here; the inventory, registry and colours given above stay as they
    // were.
    UI::UpdateComponent(outline)->Sex = State::Sex::Female;
    StepFrames(1);
    EXPECT_FALSE(IsShown("Men"));
    EXPECT_TRUE(IsShown("Women"));
}

TEST_F(DurabilityWidgets, APreviewTurnsWithTheFingerCoastsAndThenTurnsByItself) {
    const Handle<SceneObject> stage = SceneObject::Create("Stage");
    const Handle<PreviewUIComponent> preview = ShowWidget<PreviewUIComponent>(R"(
        <PreviewUIComponent size="400 400" inertiaTime="0.5" isAutoScroll="true" autoscrollSpeed="1"
            autoscrollDelay="1"/>)");
    UI::UpdateComponent(preview, {.IsActive = true, .RootRect = &stage->GetTransform()});
    StepFrames(1);
    Canvas::IDragHandler& drag = *preview;
    const auto yaw = [&] { return ToEuler(stage->GetTransform().LocalRotation()).y; };
    const Vector2 centre = preview->GetRect().LocalToScreen({0, 0});

    // A drag with the other button turns nothing.
    Canvas::PointerEvent secondary{.Button = Canvas::PointerButton::Secondary, .Position = centre};
    drag.OnBeginDrag(secondary);
    secondary.Position.x += 100;
    drag.OnDrag(secondary);
    EXPECT_NEAR(yaw(), 0, 1e-3);

    Canvas::PointerEvent finger{.Position = centre};
    drag.OnBeginDrag(finger);
    finger.Position.x += 100;
    drag.OnDrag(finger);
    const float dragged = yaw();
    EXPECT_GT(std::fabs(dragged), 1);
    drag.OnEndDrag(finger);
    StepFrames(1);
    const float coasting = yaw();
    EXPECT_NE(coasting, dragged);
    // Once it has stopped it waits a second before it turns by itself.
    StepSeconds(0.6);
    const float stopped = yaw();
    // The coast lasts 0.5 seconds, so it is over by the 0.6 just stepped. This brings the time
    // since release to about 1.1 but since the stop to only 0.6, still inside the delay of 1. The
    // next 0.6 makes it about 1.2 and the turning begins, which shows that the delay runs from the
    // stop and not from the release.
    StepSeconds(0.5);
    EXPECT_NEAR(yaw(), stopped, 1e-3);
    StepSeconds(0.6);
    EXPECT_GT(std::fabs(yaw() - stopped), 1);
}

} // namespace
} // namespace Orvane::Battle
