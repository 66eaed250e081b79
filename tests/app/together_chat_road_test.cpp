#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/together_road.h"
#include "client/battle_hud/hud_root.h"
#include "model/chat/chat_message.h"
#include "model/chat/chat_state.h"
#include "model/user/user_storage.h"
#include "platform/base/file.h"
#include "platform/base/text/unicode.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/scene/scene_object.h"
#include "relay/field_id.h"
#include "support/backend/backend_chat.h"
#include "support/canvas/player.h"
#include "support/relay/loopback_relay.h"
#include "support/robustness/client_processes.h"

// Two players in the camp, each the real client in a process of its own, in the global chat of one backend: what one
// writes reaches the other once, cleaned; a stranger's hostile line is shown literally and cut; a ban takes the banned
// player's lines away on both; a lost seat empties the channel until the chat is back.

// Each test of this file is a CTest entry of its own; each takes the room of 3 jobs, for its two clients and itself.

namespace Orvane::App {
namespace {

using Testing::ClientProcess;
using Testing::Player::Tap;
using namespace Together;
namespace ClientProcessChild = Testing::ClientProcessChild;

// Not a player of the game: a member of the chat's room that writes what no client would.
const Core::UserId Stranger{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};
constexpr Relay::FieldId::Items ChatLines{1};

// What the speaker types, and how both clients show it.
constexpr std::string_view Typed = "hello <b>keep</b> blight";
constexpr std::string_view Shown = "hello  keep  ******";
constexpr std::string_view TypedInTheCooldown = "after the pause";
// What the stranger's name becomes: on one line, without its tags, cut to a name's length.
constexpr std::string_view StrangersName = "Mallory  the gre";
const std::string Banned = fmt::format("{0} may not write in the chat for a while.", Leader);

struct ChatClient : TogetherClient {
    static const Model::ChatChannelState* Global() {
        const Ref<Model::ChatState> chat = Store()->Get<Model::ChatState>();
        return chat ? chat->FindChannel(GlobalChannel) : nullptr;
    }

    static bool InTheChat() { return Global() && Global()->IsActive; }

    static Core::UserId Me() { return Find<Model::IUserIdProvider>()->GetUserId(); }

    static std::vector<Model::ChatPlayerMessage> LinesOf(Core::UserId from) {
        std::vector<Model::ChatPlayerMessage> lines;
        for (const Model::IChatMessage& message : Global() ? Global()->Messages : decltype(Global()->Messages){}) {
            const auto* line = std::get_if<Model::ChatPlayerMessage>(&message);
            if (line && line->UserId == from) {
                lines.push_back(*line);
            }
        }
        return lines;
    }

    // How the visible texts read, without the markup that the game put in; those holding `part`.
    static std::vector<std::string> Reading(std::string_view part) {
        std::vector<std::string> found;
        Canvas::RichText read;
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            read.Parse(text->GetText());
            std::string reading = ToUtf8(read.Characters);
            if (reading.find(part) != std::string::npos) {
                found.push_back(std::move(reading));
            }
        }
        return found;
    }

    static void Type(std::string_view line) {
        Tap(OnTheChat("View/Expanded/Input/Row/Field"));
        Testing::Player::Type(line);
        Testing::Player::HitKey(Input::Key::Enter);
        StepFrames(3);
    }

    static std::string InTheField() {
        return OnTheChat("View/Expanded/Input/Row/Field").GetComponent<Canvas::InputField>()->GetText();
    }

    static bool CoolingDown() { return OnTheChat("View/Expanded/Input/Row/Cooldown").IsActiveInHierarchy(); }

    // Collapsed, the chat shows the channel's last line in the row of its button, clear of the followed quests above
    // and of the stick beside the button.
    static void SeeTheLastLineClearOfTheHud() {
        Tap(OnTheChat("View/Open"));
        StepFrames(5);
        ASSERT_FALSE(Store()->Get<Model::ChatState>()->IsExpanded);
        ASSERT_TRUE(OnTheChat("View/Collapsed/Last").IsActiveInHierarchy()) << "the collapsed chat shows no last line";
        const Handle<SceneObject> screens = OnTheChat("View").Parent()->Parent();
        std::vector<Ref<SceneObject>> hud;
        // The column's rows are the cards themselves, each beside the panel that shows and hides it.
        for (const Ref<SceneObject>& row : screens->FindChild("QuestTracking")->Children()) {
            if (row->Name().ends_with("View") && row->IsActiveInHierarchy()) {
                hud.push_back(row);
            }
        }
        EXPECT_FALSE(hud.empty()) << "no quest is followed";
        const Handle<Client::HUD::HUDRootUIComponent> root =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        hud.push_back(root->Owner().FindChild("Root/Joystick/Base").Lock());
        EXPECT_THAT(Testing::Player::FindCoverings(OnTheChat("View/Collapsed").Children(), hud), testing::IsEmpty());
        Look("together_chat_collapsed");
        OpenTheChatOn(GlobalChannel);
    }

    static void SeeTheBanOf(Core::UserId banned) {
        StepUntilTheOther([&] { return LinesOf(banned).empty() && !Notices(GlobalChannel).empty(); },
                          "the banned player's lines to give way to the ban's notice");
        EXPECT_EQ(Notices(GlobalChannel), std::vector<std::string>{Banned});
        EXPECT_EQ(Reading(Banned).size(), 1u) << "the notice is not shown";
        EXPECT_TRUE(Reading(std::string(Shown)).empty()) << "the banned player's line is still shown";
        Look(fmt::format("together_chat_ban_{0}", ClientProcessChild::Name()));
    }
};

// The speaker: writes a line with tags and a listed word, and at once another, which the cooldown holds back until its
// second has passed; then is banned.
TEST_F(ChatClient, DISABLED_Speaker) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Leader));
    StepUntilTheOther(InTheChat, "a seat in the global chat");
    WaitForTheGo("listening");
    OpenTheChatOn(GlobalChannel);
    Type(Typed);
    ASSERT_EQ(LinesOf(Me()).size(), 1u) << "the own line is not shown at once";
    EXPECT_EQ(LinesOf(Me()).front().Message, Shown);
    EXPECT_TRUE(CoolingDown()) << "no cooldown after a line";
    EXPECT_EQ(OnTheChat("View/Expanded/Input/Row/Cooldown/Timer/Left").GetComponent<Canvas::Text>()->GetText(), "1s.")
        << "the pause's one second reads 0";

    Type(TypedInTheCooldown);
    EXPECT_EQ(LinesOf(Me()).size(), 1u) << "a line went out in the cooldown";
    EXPECT_EQ(InTheField(), TypedInTheCooldown) << "the held line left the field";
    Look("together_chat_cooldown");
    StepSeconds(1.2);
    EXPECT_FALSE(CoolingDown());
    Tap(OnTheChat("View/Expanded/Input/Row/Send"));
    StepFrames(3);
    ASSERT_EQ(LinesOf(Me()).size(), 2u) << "the held line did not go out after the cooldown";
    EXPECT_EQ(InTheField(), "");
    ClientProcessChild::Reached("said both");

    SeeTheBanOf(Me());
    ClientProcessChild::Reached("saw the own ban");
}

// The listener: hears both lines once, cleaned, and the stranger's literally and cut; sees the speaker's lines give way
// to the ban's notice; loses its seat, and hears the stranger again once the chat is back.
TEST_F(ChatClient, DISABLED_Listener) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Follower));
    StepUntilTheOther(InTheChat, "a seat in the global chat");
    OpenTheChatOn(GlobalChannel);
    ClientProcessChild::Reached("listening");
    const Core::UserId speaker = Friend();

    StepUntilTheOther([&] { return LinesOf(speaker).size() == 2; }, "both of the speaker's lines");
    StepSeconds(1);
    const std::vector<Model::ChatPlayerMessage> heard = LinesOf(speaker);
    ASSERT_EQ(heard.size(), 2u) << "once each, however many frames pass";
    EXPECT_EQ(heard[0].Message, Shown);
    EXPECT_EQ(heard[0].UserName, Leader);
    EXPECT_EQ(heard[1].Message, TypedInTheCooldown);
    EXPECT_EQ(Reading(std::string(Shown)).size(), 1u) << "the line is not shown, or shown twice";
    EXPECT_TRUE(Reading("<b>").empty());
    Look("together_chat_heard");
    ASSERT_NO_FATAL_FAILURE(SeeTheLastLineClearOfTheHud());
    ClientProcessChild::Reached("heard both");

    StepUntilTheOther([] { return !LinesOf(Stranger).empty(); }, "the stranger's line");
    StepFrames(10);
    ASSERT_EQ(LinesOf(Stranger).size(), 1u);
    const Model::ChatPlayerMessage strange = LinesOf(Stranger).front();
    EXPECT_EQ(strange.UserName, StrangersName);
    EXPECT_TRUE(strange.Message.starts_with("you ******  everyone \xEF\xBF\xBD( <i am here")) << strange.Message;
    EXPECT_LE(Utf16Length(strange.Message), 120);
    EXPECT_TRUE(IsValidUtf8(strange.Message));
    const std::vector<std::string> shown = Reading(StrangersName);
    ASSERT_EQ(shown.size(), 1u) << "the stranger's line is not shown";
    EXPECT_NE(shown.front().find("<i am here"), std::string::npos) << "an open tag is not shown as written";
    EXPECT_EQ(shown.front().find('\n'), std::string::npos);
    Look("together_chat_stranger");
    ClientProcessChild::Reached("heard the stranger");

    SeeTheBanOf(speaker);
    ClientProcessChild::Reached("saw the ban");

    StepUntilTheOther([] { return !InTheChat(); }, "the global chat to go with the lost seat");
    EXPECT_TRUE(Global()->Messages.empty()) << "a lost seat leaves the channel's lines";
    StepUntilTheOther(InTheChat, "a new seat in the global chat");
    ClientProcessChild::Reached("back in the chat");
    StepUntilTheOther(
        [] {
            const auto lines = LinesOf(Stranger);
            return std::ranges::count_if(lines, [](const auto& line) { return line.Message == "back again"; }) > 0;
        },
        "the stranger's line on the new seat");
    StepFrames(10);
    const auto again = LinesOf(Stranger);
    EXPECT_EQ(std::ranges::count_if(again, [](const auto& line) { return line.Message == "back again"; }), 1);
    Look("together_chat_back");
    ClientProcessChild::Reached("heard the stranger again");
}

struct TogetherChatRoad : TogetherBackend {
    // What the stranger writes, as a member of the chat's room that the backend let in.
    void StrangerSays(const std::string& name, const std::string& line) {
        if (!stranger) {
            stranger = backend.Get<Testing::BackendChat>().JoinAnotherMember();
        }
        stranger->Writer.AddItem(Relay::NetworkObjectId::CreateRoomObjectId(1), ChatLines,
                                 Model::ChatPlayerMessage{.UserId = Stranger, .UserName = name, .Message = line});
        Testing::LoopbackRelay::Receive(*stranger);
    }

    Ref<Relay::NetworkClient> stranger;
};

TEST_F(TogetherChatRoad, ALineIsHeardOnceAndCleanedAndABanAndALostSeatShowOnBoth) {
    const Path folder = device / "clients";
    ClientProcess speaker(std::string(Leader), "ChatClient.DISABLED_Speaker", backend, folder);
    ClientProcess listener(std::string(Follower), "ChatClient.DISABLED_Listener", backend, folder);
    const std::array clients = {&speaker, &listener};
    auto& chat = backend.Get<Testing::BackendChat>();
    std::vector<std::string> done;
    const auto once = [&](bool when, std::string_view step, const std::function<void()>& act) {
        if (when && std::ranges::count(done, step) == 0) {
            done.emplace_back(step);
            act();
        }
    };
    auto lastUpdate = std::chrono::steady_clock::now();
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        once(speaker.HasReached("stopped") && listener.HasReached("stopped"), "seeded", [&] {
            const Core::UserId one = UserOf(speaker).value();
            const Core::UserId two = UserOf(listener).value();
            Seed(one, {two});
            Seed(two, {one});
            File::Write(SeededMarker(folder, speaker.Name()), "");
            File::Write(SeededMarker(folder, listener.Name()), "");
        });
        once(listener.HasReached("listening"), "listening", [&] { File::Write(GoMarker(folder, "listening"), ""); });
        once(listener.HasReached("heard both"), "stranger", [&] {
            StrangerSays("<color=#ff0000>Mallory</color>\nthe great",
                         "you blight <b>everyone</b>\xC3\x28 <i am here " + std::string(2048 - 48, 'x'));
        });
        once(listener.HasReached("heard the stranger") && speaker.HasReached("said both"), "ban",
             [&] { chat.Ban(UserOf(speaker).value(), 1); });
        once(listener.HasReached("saw the ban"), "drop", [&] { chat.DropSeat(UserOf(listener).value()); });
        once(listener.HasReached("back in the chat"), "again", [&] { StrangerSays("Mallory", "back again"); });
        // The stranger's client stays in its room only as long as it is updated.
        if (stranger && std::chrono::steady_clock::now() - lastUpdate > std::chrono::seconds(1)) {
            Testing::LoopbackRelay::Receive(*stranger);
            lastUpdate = std::chrono::steady_clock::now();
        }
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(client->Passed()) << client->Log();
    }
    EXPECT_TRUE(speaker.HasReached("said both"));
    EXPECT_TRUE(speaker.HasReached("saw the own ban"));
    for (const std::string_view step :
         {"heard both", "heard the stranger", "saw the ban", "back in the chat", "heard the stranger again"}) {
        EXPECT_TRUE(listener.HasReached(step)) << step;
    }
    EXPECT_TRUE(chat.Seats.contains(UserOf(listener).value())) << "the listener did not ask for a new seat";
}

} // namespace
} // namespace Orvane::App
