/*
 * Signs the client in to the test backend and follows chat lines in both directions between it and
 * a second member of the room. What Say writes passes through the loopback relay into the client's
 * ChatState, where Heard and Notices read it; the client's own line leaves through StaticGroup and
 * is collected again on the other member's side. Bans and lost seats start at the backend. The
 * tests wait by stepping frames until the state shows the effect, since nothing arrives within the
 * call that caused it.
 */
#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "model/chat/chat_message.h"
#include "model/chat/chat_state.h"
#include "model/user/user_storage.h"
#include "platform/base/text/unicode.h"
#include "relay/field_id.h"
#include "support/backend/backend_chat.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/relay/loopback_relay.h"

// Each test of this file is a CTest entry of its own: each starts the client, so they run side by side.

namespace Orvane::Client::Chat {
namespace {

using Model::ChatPlayerMessage;

const Core::UserId Mallory{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};
const Core::ChatChannelId Global = Core::IdOf<Core::ChatChannelId>("global");
// Say adds items to this field and the first test collects the client's line from it, so both
// directions share one list.
constexpr Relay::FieldId::Items Lines{1};

// The real client signed in to the test backend, in the global chat with another member of its room.
struct OnlineChat : Testing::ClientStartTest {
    OnlineChat() {
        ServeTheClient(backend);
        StartSignedIn(backend);
        // The channel has to be active first, so that the other member joins a room the client is
        // already in.
        StepWithBackendUntil([] { return IsActive(); });
        other = backend.Get<Testing::BackendChat>().JoinAnotherMember();
    }

    // Null until the chat state exists and holds the global channel. The pointer outlives the
    // local Ref and is good only while the store keeps that state, so callers fetch it afresh
    // instead of storing it.
    static const Model::ChatChannelState* Channel() {
        const Ref<Model::ChatState> chat = Store()->Get<Model::ChatState>();
        return chat ? chat->FindChannel(Global) : nullptr;
    }
    static bool IsActive() { return Channel() && Channel()->IsActive; }
    // Copies the players' lines and skips notices. Channel() is dereferenced unchecked here and in
    // Notices, which relies on the constructor having waited for the channel.
    static std::vector<ChatPlayerMessage> Heard() {
        std::vector<ChatPlayerMessage> lines;
        for (const Model::IChatMessage& message : Channel()->Messages) {
            if (const auto* line = std::get_if<ChatPlayerMessage>(&message)) {
                lines.push_back(*line);
            }
        }
        return lines;
    }
    static std::vector<std::string> Notices() {
        std::vector<std::string> notices;
        for (const Model::IChatMessage& message : Channel()->Messages) {
            // A notice sits in the variant as a Ref, not by value, hence the Ref type here and the
            // double dereference below.
            if (const auto* notice = std::get_if<Ref<const Model::ChatNotificationMessage>>(&message)) {
                notices.push_back((*notice)->Message);
            }
        }
        return notices;
    }
    // What the other member wrote, as its client sends it.
    void Say(ChatPlayerMessage line) {
        other->Writer.AddItem(Relay::NetworkObjectId::CreateRoomObjectId(1), Lines, line);
        Testing::LoopbackRelay::Settle();
    }
    // Frames until the client has shown so many lines, and a few more.
    static void StepUntilHeard(std::size_t count) {
        // Waiting for "at least" lets a surplus line end the wait and then fail the exact count in
        // the test, instead of running on until the wait gives up.
        StepWithBackendUntil([count] { return Heard().size() >= count; });
        // The extra frames give a repeated line time to turn up; without them a count of one would
        // prove little.
        for (int frame = 0; frame < 10; ++frame) {
            Testing::LoopbackRelay::Settle();
            Testing::TestBackend::StepFrame();
        }
    }

    Testing::TestBackend backend;
    Ref<Relay::NetworkClient> other;
};

TEST_F(OnlineChat, AnotherPlayersLineArrivesOnceCutMaskedAndFlatAndTheOwnGoesOutAsWritten) {
    // The message is 2037 bytes long. In it \xC3 opens a two-byte UTF-8 sequence that \x28, a
    // plain "(", cannot continue, so the text is invalid as sent.
    Say({.UserId = Mallory,
         .UserName = "<color=#ff0000>Mallory</color>\nthe great",
         .Message = "you blight <b>everyone</b>\xC3\x28 " + std::string(2048 - 40, 'x')});
    StepUntilHeard(1);
    ASSERT_EQ(Heard().size(), 1u) << "once, however many frames pass";
    const ChatPlayerMessage line = Heard()[0];
    EXPECT_EQ(line.UserId, Mallory);
    // Sixteen characters: the blank of the opening tag is gone from the front, "Mallory" is 7, the
    // closing tag and the line break make 2 blanks, and "the gre" fills the last 7.
    EXPECT_EQ(line.UserName, "Mallory  the gre");
    // The stray byte became U+FFFD, three bytes long, while the "(" after it survived. That makes
    // 26 bytes up to the blank before the first x.
    EXPECT_EQ(line.Message.substr(0, 26), "you ******  everyone \xEF\xBF\xBD( ") << "each tag became a blank";
    // The limit is counted in UTF-16 units, where the replacement character is 1 and not 3.
    EXPECT_LE(Utf16Length(line.Message), 120);
    EXPECT_TRUE(IsValidUtf8(line.Message));

    Model::SendChatMessageEvent send;
    send.PlayerMessage = {.UserName = "Me", .Message = "a <b>blight</b> on you"};
    // The event sent below sets no channel, so Global is made the active one beforehand.
    Store()->Dispatch(Model::ChatActiveChannelChangedEvent{.ChannelId = Global});
    StaticGroup::Instance()->Send(send);
    StepUntilHeard(2);
    EXPECT_EQ(Heard().size(), 2u) << "the own line is shown at once, filtered";
    // Each tag turns into a blank beside the blank or word next to it: "a", two blanks, six stars
    // for the masked word, two blanks, "on you".
    EXPECT_EQ(Heard()[1].Message, "a  ******  on you");
    std::vector<Relay::NetworkCommand<ChatPlayerMessage>> received;
    for (int attempt = 0; attempt < 20 && received.empty(); ++attempt) {
        Testing::LoopbackRelay::Receive(*other).CollectAddedItems(Lines, received);
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Data.Message, "a <b>blight</b> on you") << "what goes out is the text as written";
    // The test left UserId unset, so the id must have been filled in on the way out.
    EXPECT_EQ(received[0].Data.UserId, Find<Model::IUserIdProvider>()->GetUserId());
}

TEST_F(OnlineChat, ABanTakesTheLinesAwayAndALostSeatEmptiesTheChannelUntilItIsBack) {
    Say({.UserId = Mallory, .UserName = "Mallory", .Message = "buy gold"});
    StepUntilHeard(1);
    backend.Get<Testing::BackendChat>().Ban(Mallory, 4);
    // Waits on Heard and not on Messages, because the ban also adds a notice and the channel
    // itself does not become empty.
    StepWithBackendUntil([] { return Heard().empty(); });
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Mallory may not write in the chat for seven days."}));

    backend.Get<Testing::BackendChat>().DropSeat(Find<Model::IUserIdProvider>()->GetUserId());
    // The inactive stretch has to be seen first; otherwise the wait for IsActive below could
    // succeed on the old connection.
    StepWithBackendUntil([] { return !IsActive(); });
    EXPECT_TRUE(Channel()->Messages.empty()) << "a lost connection empties the channel";
    StepWithBackendUntil([] { return IsActive(); });
    EXPECT_TRUE(backend.Get<Testing::BackendChat>().Seats.contains(Find<Model::IUserIdProvider>()->GetUserId()))
        << "a new seat was asked for";
}

} // namespace
} // namespace Orvane::Client::Chat
