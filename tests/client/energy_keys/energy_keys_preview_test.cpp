/*
 * Shows the built energy keys widget on a test canvas and checks its count, its timer, its layout
 * and its click. The key count is worked out from the stored keys, the last restore time and the
 * test clock, so stepping time is enough to bring a new key. A test puts its state into the store,
 * calls ShowPreview, then reads the texts and screen rectangles by element name.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "client/common/module.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/energy_keys/module.h"
#include "configuration/localization/localization_provider.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::EnergyKeys {
namespace {

struct EnergyKeysPreview : Testing::UITest {
    EnergyKeysPreview() {
        // The assets are mounted before the widget is shown, because ShowPreview loads it from its
        // built layout by path.
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.energy_keys", &RegisterEnergyKeysTypes);
        store->Dispatch(InitializeState::Of<State::EnergyState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<State::PlayerTimeState>());
    }

    // The component gets its states from the store here, so a test dispatches its events before
    // the call. The frame at the end lets the widget fill its texts and take its layout before
    // anything is measured.
    Handle<EnergyKeysPreviewUIComponent> ShowPreview() {
        const auto preview =
            ShowWidget<EnergyKeysPreviewUIComponent>(R"(<Use from="ui/global_map/energy_keys_preview"/>)");
        UpdateComponent(preview, {.OnClick = [this](const Handle<Canvas::RectTransform>& rect) { clicked = rect; },
                                  .EnergyState = store->GetSnapshot<State::EnergyState>(),
                                  .ScreenState = store->GetSnapshot<Model::ScreenState>(),
                                  .PlayerTimeState = store->GetSnapshot<State::PlayerTimeState>(),
                                  .EnergyKeysRegistry = keys,
                                  .TimeProvider = Handle<Core::ITimeProvider>(time),
                                  .LocalizationProvider = MakeRef<Configuration::LocalizationProvider>(
                                      Configuration::LocalizationProvider::Table{})});
        StepFrame();
        return preview;
    }

    // The widget reads this same clock, so the time a test steps is the time it counts with.
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    // A key takes 6 seconds and 5 is the most, numbers small enough for a test to step through a
    // whole wait.
    Ref<Rules::EnergyKeysRegistry> keys =
        Testing::MakeSingletonRegistry<Rules::EnergyKeysRegistry>(R"({"MaxKeys": 5, "SecondsToRestoreKey": 6})");
    Handle<Canvas::RectTransform> clicked;
};

TEST_F(EnergyKeysPreview, CountsDownToTheNextKeyAndRecountsWhenItComes) {
    // In 15 seconds two keys of 6 seconds come back and 3 seconds are left over: 2 + 2 gives 4 of
    // 5, and the next key is 3 seconds away.
    store->Dispatch(State::EnergyKeysChangedEvent{.Delta = 2},
                    State::EnergyLastRestoreTimeChangedEvent{.Value = time->Current() - TimeSpan::FromSeconds(15)});
    const auto preview = ShowPreview();
    EXPECT_EQ(TextOf("Keys"), "4/5");
    EXPECT_TRUE(IsShown("NextKey"));
    EXPECT_EQ(TextOf("NextKeyText").empty(), false);
    const Rect pill = Testing::Player::ScreenRectOf(preview->Owner());
    for (const std::string_view line : {"Keys", "NextKeyText"}) {
        // Ink is compared, not the text's rectangle, since letters can reach beyond a rectangle
        // that itself fits. Only the top and bottom edges are checked.
        const Rect ink = Testing::Player::ScreenInkOf(Get<Canvas::Text>(line));
        EXPECT_TRUE(ink.Min().y >= pill.Min().y && ink.Max().y <= pill.Max().y) << line << " leaves its pill";
    }

    // Just past the 3 seconds that were left. Nothing is dispatched here, so the new count must
    // come from the widget's own timed update.
    StepSeconds(3.2);
    EXPECT_EQ(TextOf("Keys"), "5/5") << "the update that the widget asked for came with the key";
    EXPECT_FALSE(IsShown("NextKey"));

    Testing::Player::Tap(*preview);
    ASSERT_TRUE(clicked);
    // Compares addresses: the click must hand over the widget's own rectangle, not another one of
    // equal size.
    EXPECT_EQ(&*clicked, &preview->GetRect());
}

TEST_F(EnergyKeysPreview, FullKeysShowNoTimer) {
    // A new state has been filling since the first date.
    const auto preview = ShowPreview();
    // The time since the first date is worth far more than 5 keys, so this also shows that the
    // count stops at the maximum.
    EXPECT_EQ(TextOf("Keys"), "5/5");
    EXPECT_FALSE(IsShown("NextKey"));
    // Alone, the count stands in the middle of its pill, beside the key, not at its top over an empty line.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrame();
        const Rect pill = Testing::Player::ScreenRectOf(preview->Owner());
        const Rect count = Testing::Player::ScreenInkOf(Get<Canvas::Text>("Keys"));
        EXPECT_NEAR(count.Center().y, pill.Center().y, 3) << "the count stands off the middle of its pill at " << width;
    }
}

} // namespace
} // namespace Orvane::Client::EnergyKeys
