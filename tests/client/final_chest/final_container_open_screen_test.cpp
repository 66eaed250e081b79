#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/final_chest/self_final_container.h"
#include "client/common/module.h"
#include "client/energy_keys/module.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/final_chest/module.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/module.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/shop_screens/module.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/final_container_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/astral_tide/astral_tide_parameters.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/maze/maze_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/ads_state.h"
#include "state/time/player_time_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/expected_log.h"
#include "support/location_rules/location_rules.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::FinalChest {
namespace {

using Rules::FinalContainerOpenSourceType;
using Rules::ScreenType;

const Core::LocationId Keep(1161706185); // fixed in the content

// Counts the wishes to watch an ad, and watches each at once.
struct WatchedAds final : Model::IAdsProviderService {
    bool IsAdsEnabled() const override { return true; }
    void AdWatchingRequest(Core::AdConfigId, bool subscribed) override { watching += subscribed ? 1 : -1; }
    void ShowAd(Core::AdConfigId, Callback<void()> success, Callback<void(Model::AdFailReason)>) override { success(); }

    int watching = 0;
};

// The final chest's screen of the Sunken Keep, on the sample game's own registries and blueprint.
struct FinalChestScreen : Testing::UITest {
    explicit FinalChestScreen(Core::LocationId place = Keep,
                              std::string_view screen = R"(<Use from="ui/final_chest/final_chest_screen"/>)") {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        for (const auto& [name, registrar] :
             {std::pair{"orvane.client.common", &Common::RegisterCommonTypes},
              std::pair{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
              std::pair{"orvane.client.energy_keys", &EnergyKeys::RegisterEnergyKeysTypes},
              std::pair{"orvane.client.global_map.ranks", &GlobalMap::RegisterGlobalMapRankTypes},
              std::pair{"orvane.client.final_chest", &RegisterFinalChestTypes}}) {
            TypeRegistry::AddModule(name, registrar);
        }
        store->Dispatch(
            InitializeState::Of<Model::ScreenState>(), InitializeState::Of<State::CurrencyState>(),
            InitializeState::Of<State::EnergyState>(), InitializeState::Of<Configuration::LocalizationState>(),
            InitializeState::Of<State::PlayerTimeState>(), InitializeState::Of<State::PlayerLocationState>(),
            InitializeState::Of<State::GlobalMapState>(), InitializeState::Of<State::DiariesState>(),
            InitializeState(ReadyAds()), InitializeState::Of<Model::AstralTideState>(),
            InitializeState::Of<State::AdsState>(), InitializeState::Of<Model::BackTraceState>(),
            InitializeState::Of<Model::PlayerInGameState>(), InitializeState::Of<UI::LoadingNotificationState>(),
            InitializeState::Of<UI::InfoTooltipState>());
        DefineNew<Testing::TestTime>();
        Testing::DefineLocationRuleInputs(*group);
        Install(&Rules::LocationModifierActivator::Install);
        group->Define(MakeRef<Model::CurrentLocationData>(place, 0, 1, DateTime()));
        group->Define(ads);
        Build<Rules::RarityProvider>();
        Build<Rules::GlobalMapProvider>();
        Build<GlobalMap::LocationRankBonusesProvider>();
        const Handle<GroupComponent> chest = Spawn<GroupComponent>(group);
        chest->Define(MakeRef<Battle::FinalContainer>(Core::IdOf<Core::FinalContainerGradeId>("keep_chest"),
                                                      Relay::NetworkObjectId(), Ecs::Entity(), 0));
        chest->Owner().AddComponent<Battle::SelfFinalContainer>();
        energy = Add<Testing::Heard<Model::OpenFinalContainerForEnergyRequest>>();
        currency = Add<Testing::Heard<Model::OpenFinalContainerForCurrencyRequest>>();
        adRequests = Add<Testing::Heard<Model::OpenFinalContainerForAdRequest>>();
        Show(fmt::format(R"(<UICanvas name="Screens" order="20">{0}</UICanvas>)", screen));
        StepFrame();
    }

    static Ref<Model::AdsRuntimeState> ReadyAds() {
        const auto runtime = MakeRef<Model::AdsRuntimeState>();
        runtime->AdProviderState = Model::AdProviderState::Ready;
        return runtime;
    }

    void Open(FinalContainerOpenSourceType sources) {
        Rules::FinalContainerPriceParameters price{
            .OpenSourceTypes = sources,
            .PriceKeyDefault = 2,
            .PriceKeyPremium = 3,
            .PriceCurrencyPremium = {.Id = Core::IdOf<Core::ItemId>("gems"), .Count = 10}};
        group->Define(MakeRef<Model::OpenableFinalContainer>(price));
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::FinalContainerOpen});
        StepFrames(2);
    }

    // A season now that reaches the keep at the tier and rank of this visit, which the player entered now.
    void StartATide() {
        Rules::AstralTideLocationParameters keep{.LocationId = Keep};
        keep.Tiers.Set(0);
        keep.Ranks.Set(1);
        const DateTime now = group->Cast<Core::ITimeProvider>()->Current();
        const auto entered = MakeRef<State::PlayerLocationState>();
        entered->CurrentLocationId = Keep;
        entered->LocationChangeTime = now;
        store->Dispatch(InitializeState(entered));
        Rules::AstralTideSeasons seasons;
        seasons.CurrentParameters = {.Index = 1,
                                     .Start = now - TimeSpan::FromDays(1),
                                     .End = now + TimeSpan::FromDays(1),
                                     .LocationsParameters = {keep}};
        store->Dispatch(Model::AstralTideStateChangedEvent{.Seasons = seasons});
        StepFrames(2);
    }

    bool IsOptionShown(std::string_view option) const { return Named(option).Child(0).IsActiveInHierarchy(); }
    SceneObject& Inside(std::string_view option, std::string_view path) const {
        const Handle<SceneObject> found = Named(option).FindChild(path);
        if (!found) {
            throw InvalidOperationException("{0} has no {1}", option, path);
        }
        return *found;
    }
    std::string PriceOf(std::string_view option) const {
        return Inside(option, "Panel/Open/Price/Count").GetComponent<Canvas::Text>()->GetText();
    }

    Ref<WatchedAds> ads = MakeRef<WatchedAds>();
    Handle<Testing::Heard<Model::OpenFinalContainerForEnergyRequest>> energy;
    Handle<Testing::Heard<Model::OpenFinalContainerForCurrencyRequest>> currency;
    Handle<Testing::Heard<Model::OpenFinalContainerForAdRequest>> adRequests;
};

// Every line the log gets while it lives, at any level.
class HeardLog final : private LogSink {
public:
    HeardLog() : outer(Log::SetSink(this)) {}
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;
    ~HeardLog() { Log::SetSink(outer); }

    bool Contains(std::string_view fragment) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

private:
    void Write(LogLevel level, std::string_view text) override {
        lines.emplace_back(text);
        if (outer) {
            outer->Write(level, text);
        }
    }

    std::vector<std::string> lines;
    LogSink* outer;
};

// The depths of Ember Crypt, the raid's second stage: it lies on no node of the map, but the stage before it does.
struct FinalChestScreenOfAStage : FinalChestScreen {
    FinalChestScreenOfAStage() : FinalChestScreen(Core::IdOf<Core::LocationId>("ember_crypt_depths")) {}
};

// Its chest is the party's: it offers the ways its price offers as any chest does, and the log stays quiet, since the
// raid's node holds the depths too.
TEST_F(FinalChestScreenOfAStage, OffersTheWaysToOpenAndFindsItsRaidsNode) {
    const HeardLog log;
    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    EXPECT_TRUE(IsOptionShown("KeysOption"));
    EXPECT_TRUE(IsOptionShown("GemsOption"));
    EXPECT_TRUE(IsOptionShown("AdOption"));
    Testing::Player::Tap(Inside("KeysOption", "Panel/Open"));
    StepFrame();
    EXPECT_EQ(energy->Events.size(), 1u) << "the keys' way sent no request";
    EXPECT_FALSE(log.Contains("Could not find")) << "the depths were taken for a place on no node";
}

// A chest in a place that no node holds, nor any stage that leads to it, is a fault of the content: the log says so,
// and the ways to open stay as they were.
struct FinalChestScreenInTheCamp : FinalChestScreen {
    FinalChestScreenInTheCamp() : FinalChestScreen(Core::IdOf<Core::LocationId>("lantern_camp")) {}
};

TEST_F(FinalChestScreenInTheCamp, SaysInTheLogThatNoNodeHoldsThePlace) {
    const Testing::ExpectedLog error(LogLevel::Error, "Could not find GlobalMapNodeId(0) for LocationId(");
    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    EXPECT_FALSE(IsOptionShown("KeysOption"));
}

TEST_F(FinalChestScreen, ShowsTheWaysThatThePriceOffersWithBothPrices) {
    EXPECT_FALSE(IsShown("Screen")) << "hidden until its screen is chosen";
    Open(static_cast<FinalContainerOpenSourceType>(1 | 8));
    ASSERT_TRUE(IsShown("Screen"));
    EXPECT_EQ(ads->watching, 1);
    EXPECT_TRUE(IsOptionShown("KeysOption"));
    EXPECT_FALSE(IsOptionShown("GemsOption"));
    EXPECT_TRUE(IsOptionShown("AdOption"));
    EXPECT_EQ(PriceOf("KeysOption"), "2");
    EXPECT_EQ(PriceOf("GemsOption"), "10") << "the gems' price shows though gems are not offered";
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    Testing::Player::Tap(Named("Close"));
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    EXPECT_FALSE(IsShown("Screen"));
    EXPECT_EQ(ads->watching, 0);
}

// Every tap restarts the wait, so taps a few frames apart are one request however long they go on.
TEST_F(FinalChestScreen, TapsWithinTenFramesOfTheLastAreDropped) {
    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    Testing::Player::Tap(Inside("KeysOption", "Panel/Open"));
    StepFrames(3);
    Testing::Player::Tap(Inside("KeysOption", "Panel/Open"));
    StepFrames(5);
    Testing::Player::Tap(Inside("GemsOption", "Panel/Open"));
    EXPECT_EQ(energy->Events.size(), 1u);
    EXPECT_FALSE(energy->Events[0].IsPremium);
    EXPECT_TRUE(currency->Events.empty());

    StepFrames(10);
    Testing::Player::Tap(Inside("GemsOption", "Panel/Open"));
    EXPECT_EQ(currency->Events.size(), 1u);
    StepFrames(10);
    Testing::Player::Tap(Inside("AdOption", "Panel/Open"));
    StepFrames(2);
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());
    EXPECT_EQ(adRequests->Events.size(), 1u) << "a solo location needs no connection check";
}

// The ad's button says what it does while an ad can be watched, and spins in its place while one loads.
// The marks of the bonuses that the chest's reward carries are named beside their glyphs: the keep's chest carries the
// weapons' bonus and not the tickets'.
TEST_F(FinalChestScreen, TheBonusMarksSayWhatTheyMark) {
    Open(static_cast<FinalContainerOpenSourceType>(1 | 8));
    const SceneObject& weapon = *Named("Marks").FindChild("Weapon");
    ASSERT_TRUE(weapon.IsActiveInHierarchy()) << "the weapons' mark is hidden";
    const Handle<SceneObject> label = weapon.FindChild("Label");
    ASSERT_TRUE(label && label->IsActiveInHierarchy()) << "the weapons' mark has no name";
    EXPECT_EQ(label->GetComponent<Canvas::Text>()->GetText(), "Weapon bonus");
    EXPECT_FALSE(Named("Marks").FindChild("Ticket")->IsActiveInHierarchy());
}

TEST_F(FinalChestScreen, TheAdButtonSaysWhatItDoesAndSpinsWhileAnAdLoads) {
    Open(static_cast<FinalContainerOpenSourceType>(1 | 8));
    const SceneObject& label = Inside("AdOption", "Panel/Open/Label");
    const SceneObject& loading = Inside("AdOption", "Panel/Open/Loading");
    EXPECT_TRUE(label.IsActiveInHierarchy()) << "the ad's button is blank";
    EXPECT_EQ(label.GetComponent<Canvas::Text>()->GetText(), "Watch an ad to open");
    EXPECT_FALSE(loading.IsActiveInHierarchy());

    store->Dispatch(Model::UpdateAdProviderStateEvent{.State = Model::AdProviderState::Loading});
    StepFrames(2);
    EXPECT_FALSE(label.IsActiveInHierarchy());
    EXPECT_TRUE(loading.IsActiveInHierarchy()) << "no spinner while the ad loads";

    store->Dispatch(Model::UpdateAdProviderStateEvent{.State = Model::AdProviderState::Ready});
    StepFrames(2);
    EXPECT_TRUE(label.IsActiveInHierarchy());
    EXPECT_FALSE(loading.IsActiveInHierarchy());
}

// Each card says of what its bonus brings more, whole, at either width: the keep at rank 1 brings twice its bones for
// keys, three times that for gems and twice that for an ad.
TEST_F(FinalChestScreen, EachCardSaysWhatItsBonusBringsMoreOf) {
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
        for (const auto [option, shown] :
             {std::pair{"KeysOption", "+200% bones"}, std::pair{"GemsOption", "+600% bones"},
              std::pair{"AdOption", "+400% bones"}}) {
            const Handle<SceneObject> line = Inside(option, "Panel/Bonuses/Lines").Child(0).FindChild("Default/Value");
            ASSERT_TRUE(line) << option;
            EXPECT_EQ(line->GetComponent<Canvas::Text>()->GetText(), shown) << option;
        }
        EXPECT_EQ(Testing::Player::FindTextFaults(Named("Options")), std::vector<std::string>());
        Testing::Picture::Take(fmt::format("final_chest_bonuses_{0}", width));
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
        StepFrames(2);
        group->Undefine(group->Cast<Model::OpenableFinalContainer>());
    }
}

// A bonus line tapped tells of that bonus at the worth its card shows: the gems' card, richer, at three times the
// keys'.
TEST_F(FinalChestScreen, ABonusLineTappedTellsOfItsBonusAtItsCardsWorth) {
    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    std::vector<float> told;
    for (const std::string_view option : {"KeysOption", "GemsOption"}) {
        Testing::Player::Tap(Inside(option, "Panel/Bonuses/Lines").Child(0));
        StepFrames(2);
        const auto* data = dynamic_cast<const Tooltips::LocationRankBonusTooltipData*>(
            &*store->Get<UI::InfoTooltipState>()->TooltipData);
        ASSERT_TRUE(data) << option << " told of no location bonus";
        EXPECT_EQ(data->BonusId, Core::IdOf<Core::LocationBonusId>("more_bones")) << option;
        told.push_back(data->Value);
    }
    EXPECT_FLOAT_EQ(told[1], told[0] * 3) << "the gems' card told of the keys' worth";
}

// While the astral tide reaches the keep at its tier and rank, each card tells of it, and the gems' card, whose draw
// the tide changes, carries twice the keys' bonus instead of three times; the others are as they were.
TEST_F(FinalChestScreen, DuringTheTideEachCardSaysSoAndTheGemsCardCarriesTwiceTheKeys) {
    const auto valueOf = [&](std::string_view option) {
        return Inside(option, "Panel/Bonuses/Lines")
            .Child(0)
            .FindChild("Default/Value")
            ->GetComponent<Canvas::Text>()
            ->GetText();
    };
    const auto told = [&](std::string_view option) {
        return Inside(option, "Panel/Tide/TideText").IsActiveInHierarchy();
    };

    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        EXPECT_FALSE(told(option)) << option << " tells of a tide before it came";
    }
    const std::string keys = valueOf("KeysOption");
    const std::string ad = valueOf("AdOption");
    StartATide();
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        EXPECT_TRUE(told(option)) << option << " does not tell of the tide";
    }
    EXPECT_EQ(valueOf("KeysOption"), keys);
    EXPECT_EQ(valueOf("AdOption"), ad);
    EXPECT_EQ(valueOf("GemsOption"), ad) << "during the tide the gems carry twice the keys' bonus, as the ad does";
}

// The keep's chest with a bonus that the tide shows in place of the bones.
struct FinalChestScreenWithATidePair : FinalChestScreen {
    FinalChestScreenWithATidePair()
        : FinalChestScreen(Keep, R"(<Use from="ui/final_chest/final_chest_screen"><set.astralTideBonusesChangeList>
              <item CurrenBonusId="more_bones" AstralTideBonusId="more_crystals"/></set.astralTideBonusesChangeList></Use>)") {
    }
};

// During the tide every card lists the bonus shown in place of the bones, at the worth the bones had there.
TEST_F(FinalChestScreenWithATidePair, DuringTheTideEachCardListsTheBonusShownInPlaceOfAnother) {
    Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
    const auto line = [&](std::string_view option) -> const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& {
        return *Inside(option, "Panel/Bonuses/Lines")
                    .Child(0)
                    .GetComponent<GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent>();
    };
    std::vector<float> worth;
    for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        EXPECT_EQ(line(option).Bonus().BonusId, Core::IdOf<Core::LocationBonusId>("more_bones")) << option;
        worth.push_back(line(option).Bonus().Value);
    }
    StartATide();
    const std::vector<float> factors{1, 2.0f / 3, 1};
    for (std::size_t at = 0; const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
        EXPECT_EQ(line(option).Bonus().BonusId, Core::IdOf<Core::LocationBonusId>("more_crystals")) << option;
        EXPECT_FLOAT_EQ(line(option).Bonus().Value, worth[at] * factors[at]) << option;
        ++at;
    }
}

// From its second tier the keep's tithe adds no bones, so no way to open its chest carries a bonus there: each card
// shows the chest in the bonuses' place, not a blank middle, at either width; with bonuses, only they are shown.
TEST_F(FinalChestScreen, ACardWithoutBonusesShowsTheChestInTheirPlace) {
    for (const auto [tier, hasBonuses] : {std::pair{0, true}, std::pair{1, false}}) {
        for (const int width : {1920, 2400}) {
            SCOPED_TRACE(fmt::format("tier {0} at {1}", tier, width));
            Render::Screen::SetSize(width, 1080);
            group->Undefine(group->Cast<Model::CurrentLocationData>());
            group->Define(MakeRef<Model::CurrentLocationData>(Keep, static_cast<std::uint8_t>(tier), 0, DateTime()));
            Open(static_cast<FinalContainerOpenSourceType>(1 | 4 | 8));
            for (const std::string_view option : {"KeysOption", "GemsOption", "AdOption"}) {
                ASSERT_TRUE(IsOptionShown(option));
                EXPECT_EQ(Inside(option, "Panel/Bonuses").IsActiveInHierarchy(), hasBonuses) << option;
                EXPECT_EQ(Inside(option, "Panel/Chest").IsActiveInHierarchy(), !hasBonuses) << option;
            }
            Testing::Picture::Take(fmt::format("final_chest_tier_{0}_{1}", tier, width));
            store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
            StepFrames(2);
            group->Undefine(group->Cast<Model::OpenableFinalContainer>());
        }
    }
}

} // namespace
} // namespace Orvane::Client::FinalChest
