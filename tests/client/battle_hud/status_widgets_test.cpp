/*
 * Builds the connection and battery widgets from inline markup, feeds each a state by hand and
 * checks what ends up on the canvas. The fixture readies the content, the types and the queue
 * state that the tests lean on. For the connection indicator, a pressure goes through the store
 * into the widget, and the test then reads whether its toggled child is active and how its icon is
 * tinted. The battery test skips the store and hands its level straight to the widget.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/battle_hud/module.h"
#include "client/battle_hud/status_widgets.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/image.h"
#include "platform/content/catalog.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::HUD {
namespace {

using Pressure = Model::EventQueueState::Pressure;

// These equal the hex colours in ShowPing's markup, #00ff00 being {0, 1, 0, 1}, so a change to one
// needs the same change in the other.
const Color Good{0, 1, 0, 1};
const Color High{1, 1, 0, 1};
const Color VeryHigh{1, 0, 1, 1};
const Color Lost{1, 0, 0, 1};

struct StatusWidgets : Testing::UITest {
    StatusWidgets() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.client.battle_hud", &RegisterBattleHudTypes);
        // Press changes this state and reads it back, so it has to be in the store before the
        // first call.
        store->Dispatch(InitializeState::Of<Model::EventQueueState>());
    }

    // A connection indicator with these flags, whose colours tell the pressures apart.
    Handle<PingUIComponent> ShowPing(bool disableWhenNormalPing, bool disableWhenLocalPlay) {
        // The flags are formatted as the words true and false. The toggler starts inactive, so a
        // row that expects the indicator shown passes only if something switches it on.
        return ShowWidget<PingUIComponent>(fmt::format(
            R"(<PingUIComponent name="Ping" size="56 56" toggler="Shown" background="Shown/Back" connectionIcon="Shown/Icon"
                disableWhenNormalPing="{0}" disableWhenLocalPlay="{1}" normalPing="#00ff00" highPing="#ffff00"
                veryHighPing="#ff00ff" connectionProblemColor="#ff0000">
              <VisualObjectToggler name="Shown" anchor="Stretch" active="false">
                <ContentImage name="Back"/>
                <ContentImage name="Icon"/>
              </VisualObjectToggler>
            </PingUIComponent>)",
            disableWhenNormalPing, disableWhenLocalPlay));
    }

    void Press(const Handle<PingUIComponent>& ping, Pressure pressure) {
        store->Dispatch(Model::EventQueueState::PressureChangedEvent{.Value = pressure});
        // The snapshot is taken after the dispatch; one taken before it would still hold the
        // previous pressure.
        UpdateComponent(ping, {.EventQueueState = store->GetSnapshot<Model::EventQueueState>()});
        StepFrames(2);
    }
};

// Either flag hides the indicator while the queue keeps up: the first below a middling lag, the second only when there
// is no lag at all. A shown indicator takes the colour of its pressure; a low one counts as normal.
TEST_F(StatusWidgets, TheConnectionIndicatorShowsAsItsFlagsAndThePressureSay) {
    struct Case {
        bool DisableWhenNormal;
        bool DisableWhenLocal;
        Pressure Pressure;
        bool IsShown;
        // Rows that expect a hidden indicator leave this at {}, as the colour is compared only
        // when IsShown is true.
        Color Color;
    };
    const Case cases[] = {
        {false, false, Pressure::Ok, true, Good},           {false, false, Pressure::LowPressure, true, Good},
        {false, false, Pressure::MidPressure, true, High},  {false, false, Pressure::HighPressure, true, VeryHigh},
        {false, false, Pressure::NoConnection, true, Lost}, {true, false, Pressure::LowPressure, false, {}},
        {true, false, Pressure::MidPressure, true, High},   {false, true, Pressure::Ok, false, {}},
        {false, true, Pressure::LowPressure, true, Good},
    };
    for (const Case& row : cases) {
        // The checks don't stop the loop, so this label tells which row failed.
        const std::string what =
            fmt::format("{0} {1} {2}", row.DisableWhenNormal, row.DisableWhenLocal, EnumToString(row.Pressure));
        const Handle<PingUIComponent> ping = ShowPing(row.DisableWhenNormal, row.DisableWhenLocal);
        Press(ping, row.Pressure);
        const Handle<SceneObject> shown = ping->Owner().FindChild("Shown");
        EXPECT_EQ(shown->IsActiveInHierarchy(), row.IsShown) << what;
        if (row.IsShown) {
            EXPECT_EQ(shown->FindChild("Icon")->GetComponent<UI::ContentImage>()->GetColor(), row.Color) << what;
        }
        // The next row builds a widget with the same names, so this one is removed first.
        ping->Owner().Destroy();
        StepFrame();
    }
}

// The markup links the widget to Bar and Bar to Fill by name, so a level of 0.25 should arrive as
// a fill amount of 0.25.
TEST_F(StatusWidgets, TheBatteryBarIsAsFullAsTheBattery) {
    const auto battery = ShowWidget<BatteryUIComponent>(R"(<BatteryUIComponent size="64 56" progressUIComponent="Bar">
        <ImageFillProgressBarUIComponent name="Bar" fill="Fill" anchor="Stretch">
          <Image name="Fill" anchor="Stretch" fill="Rightward"/>
        </ImageFillProgressBarUIComponent>
      </BatteryUIComponent>)");
    UpdateComponent(battery, {.BatteryLevel = 0.25f});
    StepFrames(2);
    EXPECT_FLOAT_EQ(Get<Canvas::Image>("Fill").FillAmount(), 0.25f);
}

} // namespace
} // namespace Orvane::Client::HUD
