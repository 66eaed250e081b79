/*
 * Drives the moderator's panel and the report panel by taps and typing, with services that record
 * what they are asked. Opening a panel makes its notification the active one in the store, and the
 * panel then calls the services found in the group. The tests read the outcome from the recorded
 * calls, the active notification and the queue of popups. A tap only starts the work, so frames
 * are stepped before anything is checked.
 */
#include <gtest/gtest.h>

#include "client/moderation/moderation_states.h"
#include "client/moderation/player_card_actions.h"
#include "core/ids/id_of_name.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/render/screen.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Moderation {
namespace {

using Rules::NotificationType;

const Core::UserId Rude{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};

// One object serves both interfaces so that bans and renames land in a single list, which keeps
// the order between them.
struct HeardModeration final : Services::IChatModerationService, Services::IModerationRenameService {
    Task<> BanUserAsync(Core::UserId user) override {
        Calls.push_back("ban " + user.Guid.ToString());
        co_return;
    }
    Task<> BanUserFor7DaysAsync(Core::UserId user) override {
        Calls.push_back("ban7 " + user.Guid.ToString());
        co_return;
    }
    Task<> ForceRenameAsync(Core::UserId user) override {
        Calls.push_back("rename " + user.Guid.ToString());
        co_return;
    }
    std::vector<std::string> Calls;
};

struct HeardReports final : Services::IUserReportsService {
    // The check before opening and the sending give the same Answer, so a test that wants them to
    // differ has to change it in between or go round the check.
    Task<Services::UserReportStatus> CanSubmitReportAsync(Core::UserId) override { co_return Answer; }
    Task<Services::UserReportStatus> SubmitReportAsync(Core::UserId user, std::string comment) override {
        // Records the report before answering, so a refused one is found in Sent as well.
        Sent.emplace_back(user, std::move(comment));
        co_return Answer;
    }
    Services::UserReportStatus Answer = Services::UserReportStatus::Allow;
    std::vector<std::pair<Core::UserId, std::string>> Sent;
};

// The moderator's panel and the report panel of the sample game over an empty screen.
struct ModerationPanels : Testing::UITest {
    ModerationPanels() {
        // The layout and the pictures taken depend on the screen's size, so it is fixed before the
        // windows are built.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        DefineNew<Testing::TestTime>();
        moderation = MakeRef<HeardModeration>();
        // The same object is defined once under each interface, because the two services are asked
        // for separately.
        group->Define(Ref<Services::IChatModerationService>(moderation));
        group->Define(Ref<Services::IModerationRenameService>(moderation));
        reports = MakeRef<HeardReports>();
        group->Define(Ref<Services::IUserReportsService>(reports));
        // The states are in the store before the windows are shown, as the panels depend on them
        // from the start.
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<Model::PopupState>(), InitializeState::Of<UI::LoadingNotificationState>(),
                        InitializeState::Of<ModerationNotificationState>(),
                        InitializeState::Of<ReportUserNotificationState>());
        Show(R"(<UICanvas name="Windows" order="60"><Use from="ui/moderation/moderation"/>)"
             R"(<Use from="ui/moderation/report_user"/></UICanvas>)");
        StepFrame();
    }

    Ref<Tooltips::PlayerTooltipData> Target() const {
        auto data = MakeRef<Tooltips::PlayerTooltipData>();
        data->UserId = Rude;
        data->PlayerState = MakeRef<State::PlayerState>();
        data->PlayerState->Name = "<b>Rude</b>";
        data->PlayerClassState = MakeRef<State::PlayerClassState>();
        return data;
    }
    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Lists the messages in the order of the queue, so the last one is the newest. Earlier ones
    // stay in the list, which is why later checks look only at the back.
    std::vector<std::string> Popups() const {
        std::vector<std::string> shown;
        for (const auto& popup : store->Get<Model::PopupState>()->MessagesQueue) {
            shown.push_back(popup.Message);
        }
        return shown;
    }
    // Flips the toggle and does not set it: a second call for the same row turns it off again. The
    // row must hold at least one toggle.
    void Switch(std::string_view row) {
        Testing::Player::Tap(Named(row).GetComponentsInChildren<Canvas::Toggle>(true).front());
        StepFrame();
    }
    bool CanApply() { return Get<Canvas::Button>("Apply").IsInteractable(); }

    Ref<HeardModeration> moderation;
    Ref<HeardReports> reports;
};

TEST_F(ModerationPanels, TheModeratorAppliesOneBanTheLongerOneAndThenTheRename) {
    PlayerCardActions::OpenModerationPanel(*store, Target());
    StepFrame();
    ASSERT_EQ(Active(), NotificationType::ModerationNotification);
    EXPECT_TRUE(IsShown("Moderation"));
    EXPECT_FALSE(CanApply()) << "nothing chosen yet";
    Switch("Ban");
    EXPECT_TRUE(CanApply());
    Switch("Ban");
    EXPECT_FALSE(CanApply());
    // Ban is on again when BanWeek is chosen, yet the calls below hold "ban7" and no plain "ban":
    // the two choices give one request. The rename is independent of them and goes out after the
    // ban.
    Switch("Ban");
    Switch("BanWeek");
    Switch("Rename");
    Testing::Picture::Take("client/moderation/panel");
    Testing::Player::Tap(Named("Apply"));
    StepFrames(2);
    EXPECT_EQ(moderation->Calls,
              (std::vector<std::string>{"ban7 " + Rude.Guid.ToString(), "rename " + Rude.Guid.ToString()}));
    EXPECT_EQ(Active(), NotificationType::None);

    PlayerCardActions::OpenModerationPanel(*store, Target());
    StepFrame();
    EXPECT_FALSE(CanApply()) << "the toggles start off at each opening";
    // The overlay is put up only after the panel is open. Applying must then send nothing and
    // leave the panel where it is; the list still holds the two calls from the first round, so a
    // third would show.
    store->Dispatch(UI::LoadingNotificationActiveStateChangedEvent{.Value = true});
    Switch("Ban");
    Testing::Player::Tap(Named("Apply"));
    StepFrames(2);
    EXPECT_EQ(moderation->Calls.size(), 2u) << "nothing is asked while the overlay is up";
    EXPECT_EQ(Active(), NotificationType::ModerationNotification);
}

// The level check is made outside TryOpenReportPanelAsync, which receives only its yes or no.
bool Available(const Battle::UIGeneralRegistry& ui, const Ref<State::PlayerClassState>& classes) {
    return PlayerCardActions::IsReportAvailable(ui.GetSingleton(), classes.Get());
}

TEST_F(ModerationPanels, AReportIsSentAsTypedAndItsAnswerShown) {
    const auto ui = group->Cast<Battle::UIGeneralRegistry>();
    const auto localization = group->Cast<Configuration::ILocalizationProvider>();
    const PlayerCardActions::ReportTexts texts{
        .ReportMinLevelNotReachedId = Core::IdOf<Core::UILocalizationId>("report.min_level"),
        .PlayerReportCannotReportByTimeId = Core::IdOf<Core::UILocalizationId>("report.too_soon"),
        .PlayerReportSomethingWentWrongId = Core::IdOf<Core::UILocalizationId>("report.failed")};
    auto beginner = MakeRef<State::PlayerClassState>();
    beginner->ClassLevels.Add(Core::ClassId(1), 1);
    // The service would answer Allow here, so the refusal can come from the level alone.
    Await(PlayerCardActions::TryOpenReportPanelAsync(store, reports, ui, Available(*ui, beginner), Rude, localization,
                                                     texts));
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"A class of level 3 may report players."}));

    auto seasoned = MakeRef<State::PlayerClassState>();
    // The class at level 1 does not stand in the way: the one at 4 passes the level of 3 that the
    // refusal above names.
    seasoned->ClassLevels.Add(Core::ClassId(1), 1);
    seasoned->ClassLevels.Add(Core::ClassId(2), 4);
    // The level now suffices, so this refusal is the service's, and it has a text of its own.
    reports->Answer = Services::UserReportStatus::DenyPair24H;
    Await(PlayerCardActions::TryOpenReportPanelAsync(store, reports, ui, Available(*ui, seasoned), Rude, localization,
                                                     texts));
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Popups().back(), "You have reported enough for now; try again later.");
    reports->Answer = Services::UserReportStatus::Allow;
    Await(PlayerCardActions::TryOpenReportPanelAsync(store, reports, ui, Available(*ui, seasoned), Rude, localization,
                                                     texts));
    ASSERT_EQ(Active(), NotificationType::ReportUserNotification);
    StepFrame();
    EXPECT_TRUE(IsShown("ReportUser"));
    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    Testing::Player::Tap(Named("Comment"));
    // The tags must reach the service unchanged, neither stripped nor escaped.
    Testing::Player::Type("spam <b>everywhere</b>");
    Testing::Picture::Take("client/moderation/report");
    Testing::Player::Tap(Named("Send"));
    StepFrames(2);
    ASSERT_EQ(reports->Sent.size(), 1u);
    EXPECT_EQ(reports->Sent[0].first, Rude);
    EXPECT_EQ(reports->Sent[0].second, "spam <b>everywhere</b>");
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Popups().back(), "Thank you: the report was sent.");

    // With this answer TryOpenReportPanelAsync would not get as far as the panel, so the
    // notification is activated directly. The refusal then comes from the sending itself, and the
    // popup shows the general failure text.
    reports->Answer = Services::UserReportStatus::DenyTotal7D;
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ReportUserNotification});
    StepFrame();
    EXPECT_EQ(Get<Canvas::InputField>("Comment").GetText(), "") << "the comment is emptied at each opening";
    Testing::Player::Tap(Named("Send"));
    StepFrames(2);
    EXPECT_EQ(reports->Sent.back().second, "") << "an empty comment is sent too";
    EXPECT_EQ(Popups().back(), "Something went wrong; the report was not sent.");
}

} // namespace
} // namespace Orvane::Client::Moderation
