#include <gtest/gtest.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/battle_hud/battle_screens_fixture.h"
#include "client/battle_hud/hud_root.h"
#include "client/death/death_notification_types.h"
#include "client/death/death_notifications.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/shop_screens/currency_item_container.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/durability/durability_lose_provider.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/rewards/ads_state.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/render/stage.h"
#include "ui/buttons/ui_button_renderer.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::HUD {
namespace {

// An ad kit that is switched on; whether an ad is ready is for the runtime state to say.
struct ScriptedAds final : Model::IAdsProviderService {
    bool IsAdsEnabled() const override { return true; }
    void AdWatchingRequest(Core::AdConfigId, bool) override {}
    void ShowAd(Core::AdConfigId, Callback<void()>, Callback<void(Model::AdFailReason)>) override { ++Shown; }

    int Shown = 0;
};

// The warden falls in the camp, away from the tutorial, with the token of a new player spent: the death screen of a
// battle comes, with rising for gems and, as a second chance, for an ad.
struct DeathScreens : BattleScreens {
    DeathScreens() {
        group->Define(MakeSingletonRegistry<LifeCycle::PlayerResurrectionConfigRegistry>(
            R"({"ResurrectionOfferConfigId": "resurrection"})"));
        group->Define(MakeRegistry<Rules::ShopOfferCurrencyConfigRegistry>(
            R"({"resurrection": {"Currency": {"Id": "gems", "Count": 10}}})"));
        group->Define(MakeSingletonRegistry<Rules::DurabilityConfigRegistry>(R"({"LoseItemCountPercent": 0.5})"));
        group->Define(MakeSingletonRegistry<Rules::AdsSettingsVisualRegistry>(
            R"({"LoadFailedMessageLocalizationId": "ad.failed"})"));
        group->Define(MakeRegistry<Rules::AdsConfigVisualRegistry>(
            R"({"ad_resurrection": {"ActiveTextLocalizationId": "ad.watch",
                                    "UnavailableTextLocalizationId": "ad.none"}})"));
        group->Define(ads);
        Build<Rules::DurabilityLoseProvider>();
        Testing::DefineTexts(*group, {{Core::IdOf<Core::UILocalizationId>("shell.defeat"), "You have fallen"},
                                      {Core::IdOf<Core::UILocalizationId>("death.resurrect"), "Rise here"},
                                      {Core::IdOf<Core::UILocalizationId>("death.resurrect_free"), "Rise for free"},
                                      {Core::IdOf<Core::UILocalizationId>("death.give_up"), "Leave"},
                                      {Core::IdOf<Core::UILocalizationId>("death.losses"), "If you leave, you lose"},
                                      {Core::IdOf<Core::UILocalizationId>("death.watch_ad"), "Watch an ad"},
                                      {Core::IdOf<Core::UILocalizationId>("ad.watch"), "Watch an ad to rise again"},
                                      {Core::IdOf<Core::UILocalizationId>("ad.none"), "No ad right now"},
                                      {Core::IdOf<Core::UILocalizationId>("ad.failed"), "The ad could not be loaded"}});
        store->Dispatch(InitializeState::Of<State::AdsState>(), InitializeState::Of<Model::AdsRuntimeState>(),
                        InitializeState::Of<UI::InfoTooltipState>(),
                        State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 25},
                        State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 140},
                        State::PlayerCurrentLocationChangedEvent{.LocationId = Camp},
                        State::PlayerResurrectionTokensCountChangedEvent{.Delta = -1});
        ShowScreens();
        Show(R"(<Use from="ui/death/death_default"/>)");
    }

    void SetAdProvider(Model::AdProviderState state) {
        store->Dispatch(Model::UpdateAdProviderStateEvent{.State = state});
        StepFrames(2);
    }

    // Each in both shapes of a phone.
    void TakePictures(const std::string& name) {
        for (const auto& [shape, width] : {std::pair("16x9", 1920), std::pair("20x9", 2400)}) {
            SCOPED_TRACE(shape);
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            EXPECT_THAT(Testing::Player::FindTextFaults(canvas->Owner()), testing::IsEmpty());
            Picture::Take(fmt::format("{0}_{1}", name, shape));
        }
    }

    const Color& VeilColor() const { return Get<UI::UIButtonRenderer>("Veil").VisualState().FillColor; }

    static constexpr Core::LocationId Camp = Configuration::LocationConstant::HomeLocationId;
    Ref<ScriptedAds> ads = MakeRef<ScriptedAds>();
};

// Both stages, pictured at both shapes. The ad's button looks as ready as the ad is: while none can be watched it is
// dimmed, yet a tap still says why; once one is ready the button is bright and a tap shows it.
TEST_F(DeathScreens, TheDeathScreenOfABattleShowsBothStagesAndItsAdLooksAsReadyAsItIs) {
    SetAdProvider(Model::AdProviderState::LoadFailed);
    Die(Camp);
    StepSeconds(2.5);
    ASSERT_TRUE(Testing::Player::FindText("You have fallen"));
    EXPECT_TRUE(Testing::Player::FindText("Rise here"));
    EXPECT_TRUE(Testing::Player::FindText("If you leave, you lose"));
    TakePictures("death_default");

    Testing::Player::TapText("Leave");
    StepFrames(12);
    ASSERT_TRUE(Testing::Player::FindText("No ad right now")) << "no second chance";
    EXPECT_GT(VeilColor().a, 0.4f) << "the button of a missing ad looks tappable";
    EXPECT_TRUE(Get<Canvas::Button>("Ad").IsInteractable()) << "a tap must still say why";
    TakePictures("death_second_chance");
    Testing::Player::TapText("No ad right now");
    StepFrames(2);
    const auto& messages = store->Get<Model::PopupState>()->MessagesQueue;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Message, "The ad could not be loaded");
    EXPECT_EQ(ads->Shown, 0);

    SetAdProvider(Model::AdProviderState::Ready);
    EXPECT_TRUE(Testing::Player::FindText("Watch an ad to rise again"));
    EXPECT_EQ(VeilColor().a, 0) << "a ready ad looks dimmed";
    StepFrames(12);
    Testing::Player::TapText("Watch an ad to rise again");
    StepFrames(2);
    EXPECT_EQ(ads->Shown, 1);
}

// A note said while the player falls, such as the empty quick slot tapped in the last blow, keeps off the words and
// buttons of the death window that follows, the tutorial's and a battle's alike, at both shapes of the screen: it
// slides past the window, or goes while no place is left but on it.
TEST_F(DeathScreens, ANoteSaidAsThePlayerFallsKeepsOffTheDeathWindow) {
    Show(R"(<UICanvas name="Notes" order="70"><Use from="ui/popups/message_popup"/></UICanvas>)");
    const SceneObject& view = *Named("Notes").FindChild("MessagePopup/View");
    const Ref<SceneObject> note = view.FindChild("Popup").Lock();
    for (const auto& [where, window] : {std::pair(Configuration::LocationConstant::TutorialCatacombId, "DeathTutorial"),
                                        std::pair(Camp, "DeathDefault")}) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = where});
        const SceneObject& notice = *Named(window).FindChild("Notice");
        for (const int width : {1920, 2400}) {
            SCOPED_TRACE(fmt::format("{} at {}", window, width));
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            store->Dispatch(Model::PopupMessageAddedEvent{
                .Message = {Model::MessagePopupPosition::Default,
                            "This quick slot is empty: drag a potion onto it in the loadout"}});
            StepSeconds(0.5);
            Die(where);
            StepSeconds(2.5); // the window's words have come, and the note is still read
            ASSERT_TRUE(notice.IsActiveInHierarchy());
            ASSERT_TRUE(note->IsActiveInHierarchy());
            if (view.GetComponent<Canvas::CanvasGroup>()->Alpha() > 0.0f) {
                EXPECT_FALSE(Testing::Player::ScreenRectOf(*note).Overlaps(Testing::Player::ScreenRectOf(notice)))
                    << "the note lies on the death window";
            }
            Picture::Take(fmt::format("death_note_{}_{}", window, width));
            store->Dispatch(
                State::LifeStatusChangedEvent{.Status = State::LifeStatus::Alive, .DeathLocationId = where});
            StepSeconds(10);
            ASSERT_FALSE(notice.IsActiveInHierarchy());
        }
    }
}

// A tap on a currency under the death screen points its tooltip at that currency, not at the whole row.
TEST_F(DeathScreens, TheTooltipOfACurrencyPointsAtIt) {
    Render::Screen::SetSize(1920, 1080);
    Die(Camp);
    StepSeconds(2.5);
    const auto views = Named("DeathFrame").GetComponentsInChildren<ShopScreens::CurrencyItemUIComponent>();
    ASSERT_EQ(views.size(), 2u);
    for (const Handle<ShopScreens::CurrencyItemUIComponent>& view : views) {
        SCOPED_TRACE(view->GetItem().Id.Value);
        Testing::Player::Tap(view->Owner());
        StepFrames(2);
        const UI::InfoTooltipState& tooltip = *store->Get<UI::InfoTooltipState>();
        ASSERT_TRUE(tooltip.Target);
        EXPECT_EQ(tooltip.Target->Position, view->GetRectTransform().Position());
        EXPECT_EQ(tooltip.Target->Rect, view->GetRectTransform().LocalRect());
    }
    EXPECT_NE(views[0]->GetRectTransform().Position(), views[1]->GetRectTransform().Position());
}

} // namespace
} // namespace Orvane::Client::HUD
