#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "client/shop_screens/shop_root.h"
#include "core/ids/id_of_name.h"
#include "harness/figures.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/base/types/value.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene/scene.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/tutorial/tutorial_state.h"
#include "support/client_start/tutorial_client.h"

namespace Orvane {
namespace {

using Benchmarks::CountAllocations;
using Benchmarks::ReportFigure;
using SteadyClock = std::chrono::steady_clock;

constexpr int Offers = 200;
// One pass across the whole shop, as a fling of a few seconds would take it.
constexpr int PassFrames = 240;

struct ShopClient final : Testing::TutorialClient {
    void TestBody() override {}
};

// The sample game's crate offered 200 times over, in the first section, so that the shop is one long row of cards.
void StockTheShop() {
    const auto copyOf = [](const auto& registry, Core::ShopOfferConfigId from, Core::ShopOfferConfigId to) {
        if (const auto* entry = registry->TryGet(from)) {
            registry->Add(to, *entry);
        }
    };
    const Core::ShopOfferConfigId crate = Core::IdOf<Core::ShopOfferConfigId>("potion_crate");
    std::vector<Core::ShopOfferConfigId> offers;
    for (int index = 0; index < Offers; ++index) {
        const auto offer = Core::IdOf<Core::ShopOfferConfigId>(fmt::format("bench_crate_{0}", index));
        copyOf(ShopClient::Find<Rules::ShopOfferConfigRegistry>(), crate, offer);
        copyOf(ShopClient::Find<Rules::ShopOfferCurrencyConfigRegistry>(), crate, offer);
        copyOf(ShopClient::Find<Rules::ShopOfferGoodsPackConfigRegistry>(), crate, offer);
        copyOf(ShopClient::Find<Rules::ShopOfferVisualRegistry>(), crate, offer);
        offers.push_back(offer);
    }
    const Ref<Rules::ShopSectionsRegistry> sections = ShopClient::Find<Rules::ShopSectionsRegistry>();
    const auto first = Core::IdOf<Core::ConfigId>("supplies");
    Rules::ShopSectionEntry stocked = sections->Get(first);
    stocked.Offers = std::move(offers);
    sections->Replace(first, Value::Of(std::move(stocked)));
}

// Looked up once: a search of the scenes would count in the frames.
Canvas::ScrollView& FindShopScroll() {
    const Handle<Client::ShopScreens::ShopRootUIComponent> shop =
        Scenes::FindComponent<Client::ShopScreens::ShopRootUIComponent>(true);
    if (!shop) {
        throw InvalidOperationException("The shop is not in the scene");
    }
    const Handle<Canvas::ScrollView> scroll =
        shop->Owner().FindChild("View/Panel/Scroll")->GetComponent<Canvas::ScrollView>();
    if (!scroll) {
        throw InvalidOperationException("The shop has no scroll");
    }
    return *scroll;
}

// One pass of the scroll from one end of the shop to the other, a step in each frame; the time of each frame is added
// to `frames`, whose room is made beforehand so that the pass itself allocates nothing.
void Pass(Canvas::ScrollView& scroll, bool forth, std::vector<double>& frames) {
    for (int frame = 1; frame <= PassFrames; ++frame) {
        const float share = static_cast<float>(frame) / PassFrames;
        scroll.SetNormalizedPosition(Canvas::Horizontal, forth ? share : 1 - share);
        const auto start = SteadyClock::now();
        ShopClient::StepFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    }
}

// The shop of the keep with 200 offers in a row: the median frame while the scroll sweeps across all of them, there
// and back, and the heap allocations of such a frame once every card has been seen.
void UIShopScroll(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShopClient client;
        client.StartInTheKeep();
        const Ref<IStore> store = ShopClient::Store();
        store->Dispatch(State::TutorialCompletedEvent{});
        ShopClient::StepSeconds(8);
        StockTheShop();
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
        ShopClient::StepSeconds(1);
        Canvas::ScrollView& scroll = FindShopScroll();
        std::vector<double> frames;
        frames.reserve(2 * static_cast<std::size_t>(PassFrames));
        Pass(scroll, true, frames);
        Pass(scroll, false, frames);
        frames.clear();
        Pass(scroll, true, frames);
        Pass(scroll, false, frames);
        std::ranges::nth_element(frames, frames.begin() + PassFrames);
        ReportFigure("ui.shop_scroll_frame_ms", frames[PassFrames]);
        frames.clear();
        const double allocations = static_cast<double>(CountAllocations([&] {
            Pass(scroll, true, frames);
            Pass(scroll, false, frames);
        }));
        const double still = static_cast<double>(CountAllocations([] { ShopClient::StepFrames(2 * PassFrames); }));
        ReportFigure("ui.shop_scroll_allocations", (allocations - still) / (2 * PassFrames));
        ReportFigure("ui.shop_still_frame_allocations", still / (2 * PassFrames));
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        ShopClient::StepFrames(3);
    }
}

BENCHMARK(UIShopScroll)->Iterations(1);

} // namespace
} // namespace Orvane
