/*
 * Drives the download tooltip through the store and reads back what the screen shows. The fixture
 * registers the types, defines the texts and dispatches the initial states before it shows the
 * markup. The test then sends download and tooltip events and steps frames between them, so that
 * the view can catch up.
 */
#include <gtest/gtest.h>

#include "client/content_delivery/download_tooltip.h"
#include "client/content_delivery/module.h"
#include "core/ids/id_of_name.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::ContentDelivery {
namespace {

using Core::IdOf;
using Core::UILocalizationId;

constexpr std::int64_t Megabyte = 1024 * 1024;

struct DownloadTooltip : Testing::UITest {
    DownloadTooltip() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.content_delivery", &RegisterContentDeliveryTypes);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<UILocalizationId>("download.speed"), "{0:0.#} MB/s"},
            {IdOf<UILocalizationId>("download.progress"), "{0:0.#} of {1:0.#} MB"}}));
        store->Dispatch(InitializeState::Of<Model::DownloadState>(), InitializeState::Of<UI::InfoTooltipState>());
        Show(R"(<Use from="ui/loading/download_info_tooltip"/>)");
        StepFrame();
    }
};

TEST_F(DownloadTooltip, ShowsTheSpeedAndSizeOfTheRunningDownload) {
    EXPECT_FALSE(IsShown("Root"));
    // The total has to come first, because the later progress event carries just a fraction: 0.5
    // of 40 MB gives the "20 of 40 MB" below.
    store->Dispatch(Model::DownloadStartedEvent{.TotalBytes = 40 * Megabyte});
    const auto target = MakeRef<UI::InfoTooltipTarget>(Rect(), Vector3(), UI::InfoTooltipTargetAnchor::Auto);
    store->Dispatch(
        UI::InfoTooltipDataChangedEvent(target, MakeRef<DownloadTooltipData>(store->Get<Model::DownloadState>())));
    StepFrame();
    EXPECT_TRUE(IsShown("Root"));

    StepSeconds(1);
    store->Dispatch(Model::DownloadProgressChangedEvent{.Value = 0.5f});
    StepSeconds(1);
    EXPECT_EQ(TextOf("progressText"), "20 of 40 MB");
    // The speed depends on how time was stepped, so the test asks for some text and not for a
    // number.
    EXPECT_NE(TextOf("speedText"), "");

    store->Dispatch(UI::InfoTooltipClearedEvent());
    StepFrame();
    EXPECT_FALSE(IsShown("Root"));
}

} // namespace
} // namespace Orvane::Client::ContentDelivery
