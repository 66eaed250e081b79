/*
 * Shows the client's loading screens from the built assets and checks what a player sees while the
 * game starts: progress, the texts of the steps, the offer of support, the connection notice and
 * the dialog of a fatal error. The fixture registers the client's types and sets up the load
 * state; a test then fills the group and the store, shows markup and steps frames before it reads
 * the screen. What is shown comes from two places: objects in the group, such as the builder with
 * its steps and the text table, and states in the store, which dispatched events change. One test
 * needs no screen and reads the blueprints as plain text.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/common/module.h"
#include "client/content_delivery/module.h"
#include "client/dialogs/module.h"
#include "client/loading/client_exception_service.h"
#include "client/loading/module.h"
#include "client/meta_store/module.h"
#include "client/screens/module.h"
#include "client/shop_screens/module.h"
#include "client/support/module.h"
#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_state.h"
#include "core/container/exceptions.h"
#include "core/container/group_builder.h"
#include "core/ids/id_of_name.h"
#include "model/client_info/client_info_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/meta_store/event_queue_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/async/completion_source.h"
#include "platform/base/file.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "state/player/player_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/expected_log.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Loading {
namespace {

using Core::IdOf;
using Core::UILocalizationId;

// A start-up step that is part of the way.
class Step final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    // Finishes as soon as it is awaited, so it cannot stand for a step that is still running; the
    // test that needs one pairs a Step with an open task of its own.
    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override { co_return; }
    // The text table holds this step's wording under "loading.step.localization"; until that text
    // is defined the details line stays empty rather than show this name.
    std::string Name() const override { return "Localization"; }
    float Progress() const override { return Done; }
    float TotalProgressPart() const override { return 1; }

    // Public, so that a test can move the step on while the screen is up. The value tells rounding
    // up from rounding to the nearest: 0.501 is 50.1 percent and is shown as 51, where the nearest
    // would be 50.
    float Done = 0.501f;
};

// Built anew for each test, so the group and the store start without what another test has put
// into them.
struct LoadingScreens : Testing::UITest {
    LoadingScreens() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
        TypeRegistry::AddModule("orvane.client.content_delivery", &ContentDelivery::RegisterContentDeliveryTypes);
        TypeRegistry::AddModule("orvane.client.meta_store", &MetaStore::RegisterMetaStoreClientTypes);
        store->Dispatch(InitializeState::Of<Model::LoadOperationsState>());
    }

    // Kept out of the constructor because the first test looks at the screen before there are any
    // texts. A test that reads a localized text has to call this before that check.
    void DefineTexts() {
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<UILocalizationId>("loading.progress"), "Loading {0}%"},
            {IdOf<UILocalizationId>("loading.step.localization"), "Loading the texts"},
            {IdOf<UILocalizationId>("connection.warning"), "Your progress is slow to reach the realm"},
            {IdOf<UILocalizationId>("connection.blocked"), "Connection lost. Trying again…"},
            {IdOf<UILocalizationId>("shell.quit"), "Quit"},
            {IdOf<UILocalizationId>("mail"), "help@orvane.example"},
            {IdOf<UILocalizationId>("mail.subject"), "Player {4}"}}));
    }
};

TEST_F(LoadingScreens, TheLoadingScreenShowsTheStepsUntilTheGameLogicIsLoaded) {
    const auto build = MakeRef<GroupBuilderState>();
    const auto step = MakeRef<Step>();
    // The array holds the step by its interface, as the builder takes it, while the variable above
    // keeps the concrete type through which the test later changes Done.
    const Ref<IDependencyActivator> steps[]{step};
    build->AddActivators(steps);
    group->Define(build);
    Show(R"(<Use from="ui/loading/loading_screen"/>)");
    StepFrame();
    EXPECT_TRUE(IsShown("Root"));
    EXPECT_EQ(TextOf("progressText"), "Loading 51%");
    EXPECT_EQ(TextOf("detailsText"), "") << "a step shows the player's text for it, never its developer name";
    DefineTexts();
    StepFrame();
    EXPECT_EQ(TextOf("detailsText"), "Loading the texts");
    // Neither support settings nor a known player have been set up in this test, so there is
    // nobody to offer support to.
    EXPECT_FALSE(IsShown("Support"));
    EXPECT_FALSE(IsShown("downloadButtonUIComponent"));
    Testing::Picture::Take("loading_screen");

    // No event tells of this change: the screen reads the progress from the shared step again as
    // frames pass.
    step->Done = 1;
    StepFrame();
    EXPECT_EQ(TextOf("progressText"), "Loading 100%");

    // The end of the load is told by this event and not by the percentage. No activation task is
    // open in this builder, so nothing holds the screen up after it.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    StepFrame();
    EXPECT_FALSE(IsShown("Root"));
}

// A step that still runs once the game logic has loaded keeps the loading screen up, and no note shows over it: the
// note waits, and shows whole once the screen has gone.
TEST_F(LoadingScreens, NoNoteShowsOverTheLoadingScreenWhileAStepStillRuns) {
    TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
    store->Dispatch(InitializeState::Of<Model::PopupState>(), InitializeState::Of<Model::ScreenState>(),
                    InitializeState::Of<Model::NotificationState>());
    const auto build = MakeRef<GroupBuilderState>();
    // Its task stays open until SetResult is called, which lets the test decide when the step
    // ends.
    const CompletionSource<> running;
    // Put straight into the list of running tasks instead of through AddActivators, since the task
    // has to stay open across frames and the one from Step::ActivateAsync would not.
    build->ActivationTasks.push_back({.Task = running.GetTask(), .Activator = MakeRef<Step>()});
    group->Define(build);
    // The loading screen and the note share one parent that fills the canvas, so both are live at
    // once and the note has to hold itself back.
    Show(R"(<Object anchor="Stretch" with="RectTransform">
              <Use from="ui/loading/loading_screen"/>
              <Use from="ui/popups/message_popup"/>
            </Object>)");
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    // Two frames, so that a screen that closes a frame late is caught as well.
    StepFrame();
    StepFrame();
    ASSERT_TRUE(IsShown("Root")) << "the step still running does not keep the loading screen up";

    store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = "Put into your bag"}});
    // A whole second passes, so a note that is merely slow to appear would be seen here.
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Popup")) << "the note shows over the loading screen";

    // The step ends first and then leaves the list. The test put the entry there by hand, so it
    // also takes it out by hand.
    running.SetResult();
    build->ActivationTasks.clear();
    StepFrame();
    StepFrame();
    ASSERT_FALSE(IsShown("Root"));
    EXPECT_TRUE(IsShown("Popup")) << "the note waiting did not show once the loading screen had gone";
    // By now 9.5 seconds have passed since the note was added, but about 8.5 since it could first
    // be seen. Had its time run while it waited, it would be a second shorter on the screen.
    StepSeconds(8.5f);
    EXPECT_TRUE(IsShown("Popup")) << "the note after the loading screen is not shown whole";
}

TEST_F(LoadingScreens, OffersToWriteToSupportOnceThePlayerIsKnown) {
    DefineTexts();
    std::vector<std::string> opened;
    // Links are collected in the list instead of being opened, so the finished mail link can be
    // read below.
    Application::SetLinkOpener([&](const std::string& link) { opened.push_back(link); });
    const auto support = MakeRef<Support::SupportConfigRegistry>();
    support->Add(Core::ConfigId(1),
                 Support::SupportConfigEntry{.SupportEmailId = IdOf<UILocalizationId>("mail"),
                                             .SupportEmailSubjectMaskId = IdOf<UILocalizationId>("mail.subject")});
    // The settings are there before the screen is shown, yet support stays hidden at first:
    // settings alone are not enough without a player to write about.
    group->Define(support);
    Show(R"(<Use from="ui/loading/loading_screen"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("Support"));

    const auto client = MakeRef<Model::ClientInfoState>();
    client->UserId = "5b0f2a4e-8c1d-4f3a-9e27-6d4c3b2a1f00";
    client->DeviceMapKey = "#ab12";
    // The player becomes known while the screen is already up, so the button has to appear through
    // the change of state and not through a new showing.
    store->Dispatch(InitializeState::Of<Configuration::LocalizationState>(), InitializeState::Of<State::PlayerState>(),
                    InitializeState(client, 0));
    StepFrame();
    EXPECT_TRUE(IsShown("Support"));
    Testing::Player::Tap(Named("SupportButton"));
    StepFrame();
    // The tap does not open the mail at once; it raises a yes or no question in the store, and the
    // link follows from the answer.
    const auto& dialog = *store->Get<Model::YesNoNotificationState>();
    ASSERT_TRUE(dialog.IsActive);
    // One more frame lets the screen take note of the open question and hide its button.
    StepFrame();
    EXPECT_FALSE(IsShown("Support")) << "the question is answered first; its buttons cannot be replaced by another";
    // The markup shown here has no dialog in it, so the answer is given by calling what its apply
    // button would call.
    dialog.Parameters.OnApplyClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    // The mask "Player {4}" takes the device key in its fifth slot, as slots count from 0. "#ab12"
    // is put in capitals to give "Player #AB12", then escaped for the link: the space becomes %20
    // and the hash %23, since a bare hash would end the query.
    EXPECT_NE(opened[0].find("subject=Player%20%23AB12"), std::string::npos) << opened[0];
}

// The corner gives one support id, the player's in capitals, and none while the start does not know the player: a
// state read before it is filled in is blank.
TEST_F(LoadingScreens, TheCornerShowsTheSupportIdOnceThePlayerIsKnown) {
    TypeRegistry::AddModule("orvane.client.support", &Support::RegisterSupportTypes);
    // This state exists but is blank, which is a different case from no state at all: the corner
    // must not show a label with nothing behind it.
    store->Dispatch(InitializeState::Of<Model::ClientInfoState>());
    Show(R"(<Use from="ui/loading/client_info"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("User"));
    EXPECT_FALSE(IsShown("Server"));

    const auto client = MakeRef<Model::ClientInfoState>();
    client->ClientVersion = "0.2.1";
    client->UserId = "5B0F2A4E-8C1D-4F3A-9E27-6D4C3B2A1F00";
    // Replaces the blank state as a whole, and the corner already on the screen has to follow.
    store->Dispatch(InitializeState(client, 0));
    StepFrame();
    ASSERT_TRUE(IsShown("User"));
    EXPECT_EQ(TextOf("User"), "Support ID: 5B0F2A4E-8C1D-4F3A-9E27-6D4C3B2A1F00");
}

// The support button wears the side menu's question mark on the screens of loading too: the envelope is the game's
// mail, which a player would look for there.
TEST(SupportButton, IsTheQuestionMarkOnEveryScreen) {
    // Needs no fixture, because the blueprints are read as files and nothing is shown.
    for (const char* screen : {"loading/loading_screen", "loading/stage_transition", "side_menu/side_menu"}) {
        const std::string text = File::Read(fmt::format("content/assets/ui/{0}.blueprint", screen));
        const std::size_t button = text.find(R"(name="SupportButton")");
        ASSERT_NE(button, std::string::npos) << screen;
        // The search starts at the button's name, so the sprite has to be written after the name
        // in the blueprint; a sprite before it would be passed over and a later one taken.
        const std::size_t sprite = text.find(R"(sprite=")", button);
        ASSERT_NE(sprite, std::string::npos) << screen;
        // The opening sprite=" is 8 characters long, so the search for the closing quote starts
        // just behind it. With the attribute at 100, the value starts at 108, its closing quote is
        // at 129, and 129 + 1 - 100 gives the 30 characters compared.
        EXPECT_EQ(text.substr(sprite, text.find('"', sprite + 8) + 1 - sprite), R"(sprite="icons/glyphs/question")")
            << screen;
    }
}

TEST_F(LoadingScreens, AGameWithoutSupportSettingsOffersNoSupport) {
    DefineTexts();
    // The registry is defined but has no entry, which is how a game without support settings
    // looks.
    group->Define(MakeRef<Support::SupportConfigRegistry>());
    store->Dispatch(InitializeState::Of<Configuration::LocalizationState>(), InitializeState::Of<State::PlayerState>(),
                    InitializeState::Of<Model::ClientInfoState>());
    Show(R"(<Use from="ui/loading/loading_screen"/>)");
    StepFrame();
    // Makes sure that the screen itself is up; otherwise the button would be hidden for the wrong
    // reason.
    EXPECT_TRUE(IsShown("Root"));
    EXPECT_FALSE(IsShown("Support"));
}

TEST_F(LoadingScreens, TheFatalDialogOffersOnlyToQuit) {
    TypeRegistry::AddModule("orvane.client.screens", &Screens::RegisterScreenTypes);
    TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
    TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
    DefineTexts();
    store->Dispatch(InitializeState::Of<Configuration::LocalizationState>());
    // The service, the proxy and the dialog stand side by side and meet through the store. The
    // proxy's exitId leads to the text "Quit", which the button is checked for below.
    Show(R"(<Object>
              <Use from="ui/dialogs/yes_no"/>
              <ExceptionDiToStoreProxy exitId="shell.quit"/>
              <ClientExceptionService/>
            </Object>)");
    StepFrame();
    {
        // The error is expected to be logged with the name of the missing type in it. The block
        // keeps this expectation alive across both frames, so a message logged a frame later still
        // counts.
        const Testing::ExpectedLog expected(LogLevel::Error, "ItemRegistry");
        Get<ClientExceptionService>("ClientExceptionService")
            .OnFatalException(
                std::make_exception_ptr(DependencyTreeValidationException("Nothing defines ItemRegistry")));
        StepFrame();
        StepFrame();
    }
    const auto& dialog = store->Get<Model::YesNoNotificationState>()->Parameters;
    // The text table of these tests has no such entry, so the title does not depend on it; only
    // the button's text does.
    EXPECT_EQ(dialog.HeaderValue, "Initialization Failed");
    EXPECT_EQ(dialog.ApplyButtonText, "Quit");
    Testing::Picture::Take("fatal_dialog");
}

TEST_F(LoadingScreens, TheConnectionNoticeWarnsAndThenBlocks) {
    using Notification = Model::EventQueueState::Notification;
    DefineTexts();
    store->Dispatch(InitializeState::Of<Model::EventQueueState>());
    Show(R"(<Use from="ui/loading/connection_lost"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("Notice"));

    store->Dispatch(Model::EventQueueState::NotificationChangedEvent{.Value = Notification::Warning});
    StepFrame();
    EXPECT_TRUE(IsShown("Notice"));
    EXPECT_EQ(TextOf("text"), "Your progress is slow to reach the realm");
    // A copy of the colour, since the text component is the same one that changes colour in the
    // next step.
    const Color warning = Get<Canvas::Text>("text").GetColor();

    store->Dispatch(Model::EventQueueState::NotificationChangedEvent{.Value = Notification::Block});
    StepFrame();
    EXPECT_EQ(TextOf("text"), "Connection lost. Trying again…");
    EXPECT_NE(Get<Canvas::Text>("text").GetColor(), warning);
    Testing::Picture::Take("connection_lost");

    // The notice goes straight from blocking to hidden, without passing through the warning again.
    store->Dispatch(Model::EventQueueState::NotificationChangedEvent{.Value = Notification::None});
    StepFrame();
    EXPECT_FALSE(IsShown("Notice"));
}

} // namespace
} // namespace Orvane::Client::Loading
