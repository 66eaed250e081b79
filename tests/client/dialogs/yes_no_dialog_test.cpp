/*
 * Runs the game's dialogs and popups as built from their markup and checks what the player sees
 * and what a tap or key does. The tests act on the store or tap the canvas, step frames, and then
 * read the texts and visibility of named objects. The fixtures follow one order: states, services
 * and type modules are set up first, then the markup is shown, because its components look these
 * up by name or from the group. Showing times and fades run by stepped frames, while end times
 * given as a moment are measured against a test clock.
 */
#include <gmock/gmock.h>

#include "client/common/module.h"
#include "client/dialogs/message_popup.h"
#include "client/dialogs/module.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/screens/back_navigation.h"
#include "client/screens/module.h"
#include "client/shop_screens/module.h"
#include "core/version/build_settings.h"
#include "model/flow/load_operations_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Dialogs {
namespace {

using Model::YesNoNotificationParameters;
using Model::YesNoNotificationParametersChangedEvent;

// Counts how often back was passed to it, in place of a screen that would close.
struct Target final : Model::IBackTraceTarget {
    void Back() override { ++backs; }
    int backs = 0;
};

// The yes-no dialog and the handler of the back key in one scene. The handler asks its question
// through the store, and the dialog shows it from there.
struct YesNoDialog : Testing::UITest {
    YesNoDialog() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // The markup names its components by type, so their modules have to be registered before
        // it is shown.
        TypeRegistry::AddModule("orvane.client.screens", &Screens::RegisterScreenTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
        // The two close messages in the markup refer to these texts by number: 1 is the header, 2
        // and 3 are the buttons, and the description is 4 in the one and 5 in the other. That
        // difference is what tells local play from online play.
        group->Define(MakeRef<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::UILocalizationId{1}, "Leave the game?"},
                                                       {Core::UILocalizationId{2}, "Leave"},
                                                       {Core::UILocalizationId{3}, "Stay"},
                                                       {Core::UILocalizationId{4}, "Your progress is kept."},
                                                       {Core::UILocalizationId{5}, "Nothing is kept."}}));
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>());
        Show(R"(<Object>
                  <Use from="ui/dialogs/yes_no"/>
                  <BackActionHandler backAction="Escape" closeMessage="1 4 2 3 true true false false 0 true true"
                                     localCloseMessage="1 5 2 3 true true false false 0 true true"/>
                </Object>)");
        StepFrame();
    }

    bool IsOpen() { return store->Get<Model::YesNoNotificationState>()->IsActive; }
    // The frame after the dispatch lets the dialog take the new parameters up, so a test can look
    // at it straight away.
    void Ask(YesNoNotificationParameters parameters) {
        store->Dispatch(YesNoNotificationParametersChangedEvent{.Parameters = std::move(parameters)});
        StepFrame();
    }

    std::vector<std::string> calls;
};

// The order matters: the dialog closes, then the plain action runs, then the one that takes the
// toggle's value. The first action asks a new question of its own, which would be wiped out if
// closing came after it.
TEST_F(YesNoDialog, RunsTheActionOfTheButtonAfterClosing) {
    Ask({.HeaderValue = "Sell the sword?",
         .ApplyButtonText = "Sell",
         .CancelButtonText = "Keep",
         .OnApplyClick =
             [this] {
                 // Records whether the question was still open when its action ran. The expected
                 // call is the plain "apply".
                 calls.push_back(IsOpen() ? "apply while open" : "apply");
                 store->Dispatch(YesNoNotificationParametersChangedEvent{
                     .Parameters = {.HeaderValue = "Sold", .ApplyButtonText = "Fine", .IsApplyButtonEnable = true}});
             },
         .OnCancelClick = [this] { calls.push_back("cancel"); },
         .OnBackClick = [this] { calls.push_back("back"); },
         .IsApplyButtonEnable = true,
         .IsCancelButtonEnable = true,
         .ToggleParameters = Model::ToggleParameters{"Do not ask again", false},
         .OnApplyWithToggleValueClick = [this](bool value) { calls.push_back(value ? "toggle on" : "toggle off"); }});
    // Parts that got no content stay hidden: no description was given and no price, so neither has
    // a place in the window.
    EXPECT_TRUE(IsShown("Header"));
    EXPECT_FALSE(IsShown("Description"));
    EXPECT_TRUE(IsShown("ToggleRow"));
    EXPECT_FALSE(IsShown("PricedApply"));
    EXPECT_FALSE(Get<Canvas::Toggle>("Check").IsOn());
    Testing::Picture::Take("client/dialogs/question");

    Testing::Player::Tap(Get<Canvas::Toggle>("Check"));
    Testing::Player::TapText("Sell");
    EXPECT_THAT(calls, testing::ElementsAre("apply", "toggle on"));
    // The question asked from within the action is now on screen. It enables neither cancel nor a
    // toggle, so nothing of the first question's parts may be left over.
    StepFrame();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(TextOf("Header"), "Sold");
    EXPECT_FALSE(IsShown("Cancel"));
    EXPECT_FALSE(IsShown("ToggleRow"));
}

TEST_F(YesNoDialog, ABackButtonWithoutItsActionStaysInPlaceButLooksOffAndDoesNothing) {
    Ask({.HeaderValue = "Signed in elsewhere",
         .ApplyButtonText = "Restart",
         .OnBackClick = [this] { calls.push_back("back"); },
         .IsApplyButtonEnable = true,
         .IsCloseButtonEnable = false,
         .IsBackButtonEnable = false});
    // Long enough for the arrow's change of tint to settle before it is read.
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("BackArea"));
    EXPECT_LT(Get<Canvas::Image>("BackGlyph").CurrentTint().a, 1.f) << "the arrow shows that it does not react";
    Testing::Player::Tap(Named("BackArea"));
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(calls.empty());

    // This question leaves the back button's flag at its default, and the arrow is whole again and
    // works. The calls hold one "back", so the tap on the disabled arrow above left no trace.
    Ask({.HeaderValue = "Leave?", .OnBackClick = [this] { calls.push_back("back"); }});
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Get<Canvas::Image>("BackGlyph").CurrentTint().a, 1.f);
    Testing::Player::Tap(Named("BackArea"));
    EXPECT_THAT(calls, testing::ElementsAre("back"));
}

// A price moves the apply button: though it is enabled, the plain one is hidden and the priced one
// shows 30, with the player's balance beside it.
TEST_F(YesNoDialog, ThePriceTakesThePlaceOfTheApplyButtonAndItsBalanceOpensTheShop) {
    // A fresh currency state holds nothing, so the balance reads 0. That text is what the test
    // taps below.
    store->Dispatch(InitializeState::Of<State::CurrencyState>());
    Ask({.DescriptionValue = "Repair for",
         .ApplyButtonText = "Repair",
         .IsApplyButtonEnable = true,
         .CurrencyItem = Configuration::CurrencyItem{Core::ItemId{7}, 30}});
    EXPECT_FALSE(IsShown("Apply"));
    EXPECT_TRUE(IsShown("PricedApply"));
    EXPECT_TRUE(IsShown("Balance"));
    EXPECT_EQ(TextOf("valueText"), "30");

    Testing::Player::TapText("0");
    // The shop window has to know which item the player is short of, so the id 7 is handed over
    // from the price. The question stays open beneath it.
    EXPECT_EQ(store->Get<Model::ShopPurchaseCurrencyNotificationState>()->RequiredItem.Id, Core::ItemId{7});
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ShopPurchaseCurrency);
    EXPECT_TRUE(IsOpen());
}

TEST_F(YesNoDialog, TheBackKeyClosesTheLastTargetAndAsksBeforeQuitting) {
    const auto screen = MakeRef<Target>();
    auto dead = MakeRef<Target>();
    // The later registration is asked first. Registering must not keep a target alive, since a
    // screen may be destroyed without signing off.
    Model::BackTraceTargetExtension::RegisterAsBackTraceTarget(screen, *store);
    Model::BackTraceTargetExtension::RegisterAsBackTraceTarget(dead, *store);
    // Drops the last reference, so the newest entry in the trace now leads to nothing. The key has
    // to pass over it and reach the screen below.
    dead = nullptr;

    Testing::Player::HitKey(Input::Key::Escape);
    EXPECT_EQ(screen->backs, 1) << "the destroyed screen is passed over";
    Model::BackTraceTargetExtension::UnregisterAsBackTraceTarget(screen, *store);

    // With no living target left the key asks whether to quit. The open question registers itself,
    // which makes the one entry in the trace.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(TextOf("Header"), "Leave the game?");
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    // The same key now closes the question, and closing is not a yes: no quit is requested and the
    // trace is empty again.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(store->Get<Model::BackTraceState>()->BackTrace.empty());

    // Takes the back key away but not the on-screen button, whose event goes through the group and
    // still opens the question. Quitting itself is asked for by the button that says "Leave".
    store->Dispatch(Model::BackActionAvailableChangedEvent{.Available = false});
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    EXPECT_FALSE(IsOpen()) << "the tutorial holds the back key";
    group->Send(Model::BackActionEvent::Instance());
    StepFrame();
    EXPECT_TRUE(IsOpen()) << "but not the button";
    Testing::Player::TapText("Leave");
    EXPECT_TRUE(Application::IsQuitRequested());
}

// A screen of a feature the game does not have registers no target: back must not leave the player under it, with
// the HUD hidden and the quit question as the only way on.
TEST_F(YesNoDialog, TheBackKeyLeavesAFullScreenThatNothingShowsBeforeAskingToQuit) {
    // The screen is active in the store, but nothing was registered for it. One press returns to
    // no screen without asking, the second screen does the same for the on-screen button, and the
    // press after that opens the question.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);

    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
    group->Send(Model::BackActionEvent::Instance());
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None) << "the on-screen button too";

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    EXPECT_TRUE(IsOpen()) << "over the world view it asks";
}

// Local play keeps nothing from one start to the next, and the question to quit does not promise that it does.
TEST_F(YesNoDialog, TheQuestionToQuitSaysProgressIsKeptOnlyOnline) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, for Set below changes what Get returns
    const Core::BuildSettings before = Core::BuildSettingsUtils::Get();
    // Both values run in one scene, so the handler has to read the setting at the moment it asks
    // and not once at its start. The second press closes the question, which leaves the next round
    // the same beginning.
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "online");
        Core::BuildSettings settings = before;
        settings.LocalPlay = local;
        Core::BuildSettingsUtils::Set(settings);
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrame();
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(TextOf("Description"), local ? "Nothing is kept." : "Your progress is kept.");
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrame();
        EXPECT_FALSE(IsOpen());
    }
    // The settings are shared beyond this fixture, so they are put back for the tests that follow.
    Core::BuildSettingsUtils::Set(before);
}

} // namespace
} // namespace Orvane::Client::Dialogs

namespace Orvane::Client::Dialogs {
namespace {

using Model::MessagePopupPosition;
using Model::PopupMessageAddedEvent;

// The popup that says short notes from a queue in the store. The load is marked as completed,
// because notes wait while one is under way.
struct MessagePopup : Testing::UITest {
    MessagePopup() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.dialogs", &RegisterDialogTypes);
        // Over a loaded scene, as the notes are said in play.
        store->Dispatch(InitializeState::Of<Model::PopupState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::LoadOperationsState>(),
                        Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Show(R"(<Use from="ui/popups/message_popup"/>)");
    }

    // An empty string stands for a hidden popup, so one comparison checks both that a note is
    // shown and which.
    std::string Shown() { return IsShown("Popup") ? TextOf("Message") : ""; }
};

TEST_F(MessagePopup, ShowsEachMessageInTurnForTheWholeFade) {
    // Four notes are sent and three are kept. The second equals the one at the head and is
    // dropped; the third has the same text at another position and counts as a note of its own.
    store->Dispatch(PopupMessageAddedEvent{.Message = {MessagePopupPosition::Top, "Invitation sent"}},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition::Top, "Invitation sent"}},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition::Bot, "Invitation sent"}},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition{7}, "Not enough gold"}});
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 3u) << "the head is not repeated";
    StepFrame();
    EXPECT_EQ(Shown(), "Invitation sent");
    EXPECT_GT(Get<Canvas::RectTransform>("Popup").AnchoredPosition().y, 300);
    // Half of the showing time, then the rest: 4.5 + 4.6 = 9.1 seconds, after which the first note
    // has left the queue. The tests below use 9.2 seconds as the time for a whole showing.
    StepSeconds(4.5f);
    Testing::Picture::Take("client/dialogs/message_popup");
    StepSeconds(4.6f);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 2u);
    // The next note needs frames of its own to come up after the last one has gone.
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Invitation sent");
    EXPECT_LT(Get<Canvas::RectTransform>("Popup").AnchoredPosition().y, -300);
    StepSeconds(9.2f);
    StepFrame();
    EXPECT_EQ(Shown(), "Not enough gold");
    // A position that is none of the known ones falls back to the default place instead of losing
    // the note.
    EXPECT_FLOAT_EQ(Get<Canvas::RectTransform>("Popup").AnchoredPosition().y, 120);
    StepSeconds(9.2f);
    StepFrame();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());
}

// A window over the screen clears what was said before it: the message goes at once, and the next one shows whole.
TEST_F(MessagePopup, AClearedQueueTakesTheShownMessageOffAtOnce) {
    store->Dispatch(PopupMessageAddedEvent{.Message = {MessagePopupPosition::Top, "Raise the item to level 2 first"}},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition::Bot, "Not enough gold"}});
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Raise the item to level 2 first");
    // Sent one second into the first note, with another still waiting. Neither may show
    // afterwards.
    store->Dispatch(Model::PopupMessagesClearedEvent{});
    StepFrame();
    EXPECT_EQ(Shown(), "");
    StepSeconds(9.2f); // the stopped showing takes nothing off the queue
    store->Dispatch(PopupMessageAddedEvent{.Message = {MessagePopupPosition::Top, "Invitation sent"}});
    StepFrame();
    EXPECT_EQ(Shown(), "Invitation sent");
    // The new note is still there after 4.5 seconds and gone after 4.5 + 4.7 = 9.2, so its time is
    // counted from its own start and not from that of the note cleared before it.
    StepSeconds(4.5f);
    EXPECT_EQ(Shown(), "Invitation sent");
    StepSeconds(4.7f);
    StepFrame();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());
}

// A note withdrawn goes at once from the screen, or from its place in the queue; the next shows whole, and the notes
// behind it keep their turn.
TEST_F(MessagePopup, AWithdrawnNoteGoesAndTheNextShowsWhole) {
    // The same value is used to add the note and to withdraw it, so the withdrawal finds it by its
    // content.
    const Model::PopupMessage locked{.Message = "Your favour is too low for this trade"};
    // The locked note is sent again behind the other one, so the withdrawal must also leave no
    // copy of it waiting.
    store->Dispatch(PopupMessageAddedEvent{.Message = locked},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition::Bot, "Not enough gold"}},
                    PopupMessageAddedEvent{.Message = locked});
    StepSeconds(1);
    ASSERT_EQ(Shown(), locked.Message);
    store->Dispatch(Model::PopupMessageWithdrawnEvent{.Message = locked});
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Not enough gold") << "the withdrawn note stayed, or the next did not follow it";
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u) << "the withdrawn note waits behind it";
    // The first note had shown for one second. Had that been counted in, 1 + 8.5 = 9.5 seconds
    // would be past a whole showing and the second note gone already. One more second ends it by
    // its own count.
    StepSeconds(8.5f);
    EXPECT_EQ(Shown(), "Not enough gold") << "the next note did not show for its whole time";
    StepSeconds(1);
    StepFrame();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());
}

} // namespace
} // namespace Orvane::Client::Dialogs

#include "client/dialogs/system_messages.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/content.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Dialogs {
namespace {

// The banner for messages from the server, with the sound switched on and the game's bank loaded,
// because a message has to ring. Its showing time is set to 5 seconds, measured on the test clock.
struct SystemMessageBanner : Testing::UITest {
    SystemMessageBanner() {
        TypeRegistry::AddModule("orvane.client.dialogs", &RegisterDialogTypes);
        group->Define(time);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{}));
        group->Define(
            Testing::MakeSingletonRegistry<Battle::UIGeneralRegistry>(R"({"SystemMessageNotificationDuration": 5})"));
        store->Dispatch(InitializeState::Of<Model::SystemMessagesState>(),
                        InitializeState::Of<Configuration::LocalizationState>());
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.audio", &Audio::RegisterAudioTypes);
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        Render::Screen::SetSize(1920, 1080);
        Show(R"(<Use from="ui/popups/system_message"/>)");
    }
    // The sound setting reaches beyond the fixture, so it is switched off again for the tests that
    // follow.
    ~SystemMessageBanner() override { Audio::SetSoundEnable(false); }

    // Counts the bells sounding at this moment, not those rung so far, so it has to be read soon
    // after a message.
    static int Bells() { return Audio::CountPlaying(Audio::EventReference::Parse("Notice")); }

    // Sends a message in the English locale and steps one frame. The time is given relative to the
    // test clock and stored as Unix seconds; without one the message says nothing of when it
    // happens.
    void Receive(std::string_view title, std::string_view body, std::optional<std::int64_t> inSeconds) {
        Model::SystemPlayerMessage message;
        message.Title.Values.Set(Configuration::Locale::EN, std::string(title));
        message.Message.Values.Set(Configuration::Locale::EN, std::string(body));
        if (inSeconds) {
            message.EventTimeUtc = time->Current().ToUnixSeconds() + *inSeconds;
        }
        store->Dispatch(Model::SystemMessageAddedEvent{.SystemPlayerMessage = message});
        StepFrame();
    }

    // Initialised with the member, so the clock exists before the constructor's body defines it in
    // the group.
    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
};

TEST_F(SystemMessageBanner, ShowEachMessageOnceWithTheMinutesLeft) {
    EXPECT_EQ(Bells(), 0);
    // 125 seconds are a little over two minutes, and a begun minute counts as whole, so the text
    // says 3.
    Receive("Restart", "The servers restart in {0} min.", 125);
    EXPECT_TRUE(IsShown("View"));
    EXPECT_EQ(Bells(), 1) << "a message comes with its bell";
    EXPECT_EQ(TextOf("Description"), "The servers restart in 3 min.");
    Testing::Picture::Take("client/dialogs/system_message");
    // The open brace makes this no valid format. The banner shows the text as it came and must not
    // fail on what a server sent.
    Receive("Restart", "Back at {1}, {oops", std::nullopt);
    EXPECT_EQ(TextOf("Description"), "Back at {1}, {oops") << "a text that is no format is shown as it came";
    // Thirty seconds past the event the count does not fall to zero or below: the text says 1. An
    // empty title leaves the header empty.
    Receive("", "No time {0}", -30);
    EXPECT_EQ(TextOf("Description"), "No time 1") << "no time left still rounds up to the minute that has begun";
    EXPECT_EQ(TextOf("Header"), "");

    // Six seconds are past the 5 of the config, so the banner has to go. The frames let it notice
    // and hide.
    time->Skipped += TimeSpan::FromSeconds(6);
    StepFrame();
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
}

// Doubled braces become single ones when the format is valid. In the last case the one argument
// cannot fill {2}, and then the whole text is left alone, including the {0} that could have been
// filled.
TEST(SystemMessageBody, IsFormattedOnlyWhenItIsAValidFormat) {
    const auto format = &SystemMessagesNotificationRootUIComponent::FormatBody;
    EXPECT_EQ(format("in {0}", "5"), "in 5");
    EXPECT_EQ(format("plain", "5"), "plain");
    EXPECT_EQ(format("{{braces}} {0}", "5"), "{braces} 5");
    EXPECT_EQ(format("broken }", "5"), "broken }");
    EXPECT_EQ(format("{2} and {0}", "5"), "{2} and {0}");
}

} // namespace
} // namespace Orvane::Client::Dialogs

#include "battle/render/hud/module.h"
#include "client/class_progress/module.h"
#include "client/dialogs/popups.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/shown_box.h"

namespace Orvane::Client::Dialogs {
namespace {

// The bubble and the timer popup together, with a slot that a bubble can point at. The note popup
// is not in this scene; the tests that need it show it themselves.
struct Popups : Testing::UITest {
    Popups() {
        TypeRegistry::AddModule("orvane.client.dialogs", &RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        // The one class with a picture is 2, the class that the badge test asks for.
        group->Define(
            Testing::MakeRegistry<Battle::ClassVisualRegistry>(R"({"2": {"IconReference": "icons/glyphs/shield"}})"));
        group->Define(Testing::MakeRegistry<Battle::LeaderboardVisualRegistry>());
        group->Define(Testing::MakeSingletonRegistry<Rules::RankVisualRegistry>(
            R"({"Item": ["icons/glyphs/star"], "Class": ["icons/glyphs/crown"], "Location": ["icons/glyphs/flag"],
                "Colors": ["#a9b0bd", "#4aa8e8", "#b070f8", "#ffa030"]})"));
        group->Define(time);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{}));
        store->Dispatch(InitializeState::Of<Model::TextPopupState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::MessageTimerPopupState>(), InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::LoadOperationsState>(),
                        Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Testing::MountBuiltAssets();
        Show(R"(<Object>
                  <Use from="ui/popups/text_popup"/>
                  <Use from="ui/popups/timer_popup"/>
                  <Image name="Slot" size="100 100" with="TextPopupSource" TextPopupSource.positionAnchor="Center"/>
                </Object>)");
    }

    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
};

// A bubble ends in two steps: the text is first cleared in the store, here within 2.7 seconds, and
// the view hides some frames later. A change of screen takes the same path at once, without
// waiting for the time to run out.
TEST_F(Popups, TheBubbleFadesAwayOrGoesWithTheScreen) {
    TextPopupUtils::ShowTextPopup(*store, "Needs rank 3", Get<TextPopupSource>("Slot"), nullptr);
    StepFrame();
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_EQ(TextOf("Said"), "Needs rank 3");
    StepSeconds(2.7f);
    EXPECT_TRUE(store->Get<Model::TextPopupState>()->Text.empty());
    StepFrame();
    StepFrame();
    EXPECT_FALSE(IsShown("Bubble"));

    TextPopupUtils::ShowTextPopup(*store, "Locked", Get<TextPopupSource>("Slot"), nullptr);
    StepFrame();
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
    StepFrame();
    StepFrame();
    EXPECT_FALSE(IsShown("Bubble"));
    EXPECT_TRUE(store->Get<Model::TextPopupState>()->Text.empty());
}

// A skill pressed by its key has no source, so its bubble stands in the middle of the screen, where the notes are
// said: an empty quick slot pressed in the same moment must not lie on it, and both are read.
TEST_F(Popups, ANoteSaidWithABubbleSlidesPastItAndBothAreRead) {
    // Comes on top of what the fixture shows, so the bubble and the notes share a scene.
    Show(R"(<Use from="ui/popups/message_popup"/>)");
    // The layout follows the shape of the screen, so a wider one of the same height is tried as
    // well.
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{0}x{1}", width, height));
        Render::Screen::SetSize(width, height);
        // The origin of the notes' default place in world space. Putting the bubble exactly there
        // makes the two collide unless the note gives way.
        const Vector3 notesPlace(Get<Canvas::RectTransform>("DefaultPlace").LocalToWorld() * Vector4(0, 0, 0, 1));
        store->Dispatch(Model::TextPopupChangedEvent{.Text = "Not ready yet", .Position = notesPlace});
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {Model::MessagePopupPosition::Default,
                        "This quick slot is empty: drag a potion onto it in the loadout"}});
        StepSeconds(1.0f);
        ASSERT_TRUE(IsShown("Bubble"));
        ASSERT_TRUE(IsShown("Popup"));
        // The bubble keeps out what its card holds; the note may come onto the edge of its card, not onto its words.
        const Rect said = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Named("Said"))});
        const Rect note = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Named("Popup"))});
        EXPECT_FALSE(note.Overlaps(said)) << "the note lies on the bubble's words";
        // The boxes would not overlap either if the note had simply faded out, so it must still be
        // visible.
        EXPECT_GT(Get<Canvas::CanvasGroup>("View").Alpha(), 0.0f) << "the note went instead of moving";
        // Longer than both the bubble and the note last, so the next size starts with a clean
        // screen.
        StepSeconds(10.0f);
        ASSERT_FALSE(IsShown("Bubble"));
        ASSERT_FALSE(IsShown("Popup"));
    }
}

// The exit's countdown runs at the foot of the screen, where the notes said at the bottom place stand, such as a
// party's note while the player waits to leave: on the popups' canvas as the game has them, neither lies on the other's
// words, and the countdown stays where it is.
TEST_F(Popups, ANoteAtTheFootAndTheExitsCountdownAreBothRead) {
    const Handle<SceneObject> canvas = Show(R"(<UICanvas name="Foot" order="70">
                                                 <Use from="ui/popups/message_popup"/>
                                                 <Use from="ui/popups/timer_popup"/>
                                               </UICanvas>)");
    // The fixture already shows a timer popup of its own, so these two are found by their path
    // below the new canvas and not by name.
    SceneObject& plate = *canvas->FindChild("TimerPopup/TimerView/Plate");
    SceneObject& note = *canvas->FindChild("MessagePopup/View/Popup");
    const auto boxOf = [](SceneObject& object) {
        return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&object)});
    };
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{0}x{1}", width, height));
        Render::Screen::SetSize(width, height);
        store->Dispatch(
            Model::MessageTimerPopupEvent{.Message = "Stay still to leave", .EndTime = time->Current().AddSeconds(30)});
        StepSeconds(0.5f);
        ASSERT_TRUE(plate.IsActiveInHierarchy());
        // Taken before the note is said, as the place that the countdown has to keep. Of the two
        // it is the note that must move.
        const Rect countdown = boxOf(plate);
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {Model::MessagePopupPosition::Bot, "Sable leads the party into Ember Crypt"}});
        StepSeconds(1.2f); // the note has slid to its new place
        ASSERT_TRUE(note.IsActiveInHierarchy());
        const Rect said = boxOf(note);
        EXPECT_FALSE(said.Overlaps(boxOf(plate)))
            << fmt::format("the note at {} {} {}x{} lies on the countdown at {} {} {}x{}", said.X, said.Y, said.Width,
                           said.Height, countdown.X, countdown.Y, countdown.Width, countdown.Height);
        EXPECT_EQ(boxOf(plate), countdown) << "the countdown moved off its place";
        EXPECT_GT(canvas->FindChild("MessagePopup/View")->GetComponent<Canvas::CanvasGroup>()->Alpha(), 0.0f)
            << "the note went instead of moving";
        // An end time of now takes the countdown off, and ten seconds let the note run out before
        // the next size.
        store->Dispatch(Model::MessageTimerPopupEvent{.Message = "Left", .EndTime = time->Current()});
        StepSeconds(10.0f);
        ASSERT_FALSE(plate.IsActiveInHierarchy());
        ASSERT_FALSE(note.IsActiveInHierarchy());
    }
}

// The class and rank come with the bubble's event. The next event brings none, and the badge must
// go with the old text instead of staying on the plain bubble.
TEST_F(Popups, ABubbleThatNeedsAClassRankShowsTheClassAndTheRank) {
    store->Dispatch(Model::TextPopupChangedEvent{
        .Text = "Needs rank 3", .RequiredRank = {.IsActive = true, .Id = Core::ClassId(2), .Rank = 3}});
    StepFrame();
    StepFrame();
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_TRUE(IsShown("Badge"));

    store->Dispatch(Model::TextPopupChangedEvent{.Text = "Locked"});
    StepFrame();
    StepFrame();
    EXPECT_FALSE(IsShown("Badge")) << "a plain bubble has no badge";
}

TEST_F(Popups, TheTimerPopupHidesJustBeforeItsEnd) {
    store->Dispatch(
        Model::MessageTimerPopupEvent{.Message = "Stay in the exit", .EndTime = time->Current().AddSeconds(3)});
    StepFrame();
    EXPECT_TRUE(IsShown("TimerView"));
    EXPECT_TRUE(IsShown("Countdown"));
    // Replaces the running countdown: the new text shows alone, since a message without a
    // countdown hides the number although it too has an end time.
    store->Dispatch(Model::MessageTimerPopupEvent{
        .Message = "Exit interrupted", .IsMessageOnly = true, .EndTime = time->Current().AddSeconds(1)});
    StepFrame();
    EXPECT_EQ(TextOf("Message"), "Exit interrupted");
    EXPECT_FALSE(IsShown("Countdown"));
    // The end is a moment on the test clock, so the clock is moved one second on to reach it. The
    // stepped frames then let the popup hide and fade out.
    time->Skipped += TimeSpan::FromSeconds(1);
    StepSeconds(1.0f);
    StepSeconds(0.3f); // the fade-out
    EXPECT_FALSE(IsShown("TimerView"));

    // With 0.05 seconds left the popup would be hiding as soon as it came, so it does not appear.
    store->Dispatch(Model::MessageTimerPopupEvent{.Message = "Late", .EndTime = time->Current().AddSeconds(0.05)});
    StepFrame();
    EXPECT_FALSE(IsShown("TimerView"));
}

// A screen or window opened after a note takes it off, with the notes said before it, and gives them back in their
// order once it is closed; a note said as the window opens, or over it, is its own and shows whole over it.
TEST_F(MessagePopup, AWindowOpenedAfterANoteHoldsItUntilItCloses) {
    const auto queued = [&] { return store->Get<Model::PopupState>()->MessagesQueue.size(); };
    store->Dispatch(PopupMessageAddedEvent{.Message = {.Message = "Put into your bag"}},
                    PopupMessageAddedEvent{.Message = {MessagePopupPosition::Bot, "Not enough gold"}});
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Put into your bag");
    // The screen and its note arrive in one dispatch, and the note belongs to the screen. The two
    // older notes are taken out of the queue and held, which leaves a length of 1.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassChange},
                    PopupMessageAddedEvent{.Message = {.Message = "Choose a class"}});
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Choose a class") << "a note said before the screen opened still lies over it";
    EXPECT_EQ(queued(), 1u);
    // The screen's own note runs out. The queue is empty then, but the held notes still have to
    // wait for the screen to close.
    StepSeconds(9.2f);
    StepFrame();
    EXPECT_EQ(Shown(), "") << "a held note came back over the screen";
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Put into your bag") << "the held notes did not come back when the screen closed";
    // Both held notes are back in the queue, in their old order.
    EXPECT_EQ(queued(), 2u);

    // A window counts like a screen: the note on display goes at once. The one said over the open
    // window then belongs to it and shows its whole time.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "") << "a note said before the window opened still lies over it";
    store->Dispatch(PopupMessageAddedEvent{.Message = {.Message = "Invitation sent"}});
    StepSeconds(8.5f);
    EXPECT_EQ(Shown(), "Invitation sent") << "a note said over an open window did not show whole";
    // The window closes while its note has a little time left. That note ends first, at 8.5 + 1 =
    // 9.5 seconds, and then the held ones follow in their order.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    StepSeconds(1);
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Put into your bag");
    StepSeconds(9.2f);
    StepFrame();
    StepFrame();
    EXPECT_EQ(Shown(), "Not enough gold");
}

// A load covers the screen that a note spoke of: the note on screen goes when the load begins, and the queue waits
// under the loading screen; a note still queued at the load's end shows then, whole.
TEST_F(MessagePopup, NoNoteShowsWhileALoadIsUnderWay) {
    // The two frames let the popup react to the change before the test looks.
    const auto loaded = [&](bool isLoaded) {
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = isLoaded});
        StepFrame();
        StepFrame();
    };
    store->Dispatch(PopupMessageAddedEvent{.Message = {.Message = "Put into your bag"}});
    StepSeconds(1);
    ASSERT_EQ(Shown(), "Put into your bag");
    loaded(false);
    EXPECT_EQ(Shown(), "") << "the note shows over the load";
    // Longer than a whole showing. The note is still in the queue, so its time does not run while
    // the load covers it.
    StepSeconds(12);
    EXPECT_EQ(Shown(), "") << "the note shows over the load";
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u) << "the note ran out under the load";
    loaded(true);
    EXPECT_EQ(Shown(), "Put into your bag") << "the note waiting did not show once the load had ended";
    // The second shown before the load is not counted: 1 + 8.5 = 9.5 seconds would be past a whole
    // showing, and the note is still there.
    StepSeconds(8.5f);
    EXPECT_EQ(Shown(), "Put into your bag") << "the note after the load is not shown whole";
}

} // namespace
} // namespace Orvane::Client::Dialogs
