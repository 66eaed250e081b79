/*
 * Runs the chat channels of local play from sending a line to the stored ChatState. The fixture
 * sets up configuration, texts and the user, and then installs the chat through ChatActivator.
 * Send selects a channel, sends a message through the group and steps a frame; Texts and IsActive
 * read the result. The tests cover the filters and the message limit, the channels that depend on
 * the party, and the notices that replace the lines of a banned user.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/chat/chat_activator.h"
#include "client/chat/chat_channel_controllers.h"
#include "client/chat/module.h"
#include "core/ids/id_of_name.h"
#include "model/chat/chat_moderator_state.h"
#include "model/chat/chat_state.h"
#include "model/party/custom_party_states.h"
#include "model/user/user_storage.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "services/moderation/moderation_services.h"
#include "support/configuration/texts.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::Chat {
namespace {

using Model::ChatPlayerMessage;

// Self is the user of this client and the sender of the lines. Other serves as a party member and
// as the subject of a ban that has no level.
const Core::UserId Self{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")};
const Core::UserId Other{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};
const Core::ChatChannelId Global = Core::IdOf<Core::ChatChannelId>("global");
const Core::ChatChannelId Party = Core::IdOf<Core::ChatChannelId>("party");
const Core::ChatChannelId Location = Core::IdOf<Core::ChatChannelId>("location");

// The chat of local play as the start scene installs it.
struct LocalChat : Testing::ContainerTest {
    LocalChat() {
        TypeRegistry::AddModule("chat", &RegisterChatTypes);
        // Small limits keep the tests short: a line is cut at 10 units, and the queue limit is 3.
        Configure<Battle::ChatVisualRegistry>(R"({"c": {"MaxMessagesQueue": 3, "MaxMessageLength": 10}})");
        Configure<Battle::ProfanityWordsRegistry>(R"({"w": {"Words": ["blight"]}})");
        Configure<ChatBanNotificationRegistry>(
            R"({"b": {"StyleId": 4, "Level1Id": "ban1", "Level2Id": "ban2", "Level3Id": "ban3", "Level4Id": "ban4", "Level5Id": "ban5"}})");
        // The place {0} is filled with the name of the banned user, taken here from "Me".
        Testing::DefineTexts(*group, {{Core::IdOf<Core::UILocalizationId>("ban1"), "{0} is quiet"},
                                      {Core::IdOf<Core::UILocalizationId>("ban4"), "{0} is quiet for a week"}});
        DefineNew<Services::AnonymousConnector>();
        DefineNew<Model::UserIdProvider>(Self);
        store->Dispatch(InitializeState::Of<Model::CustomPartyState>());
        // The installation comes last, after the registries, texts, user and party state that the
        // chat works with.
        Install([&](DependencyTree& tree) {
            ChatActivator::Install(tree, *store, true, {.Global = Global, .Group = Party, .Location = Location});
        });
        StepFrame();
    }

    // The message names neither a channel nor a user id. It goes to whichever channel is selected,
    // so the selection must be dispatched first, and the id is filled in on the way.
    void Send(Core::ChatChannelId channel, std::string text) {
        store->Dispatch(Model::ChatActiveChannelChangedEvent{.ChannelId = channel});
        Model::SendChatMessageEvent send;
        send.PlayerMessage = {.UserName = "Me", .Message = std::move(text)};
        group->Send(send);
        StepFrame();
    }

    // A line is either a player's message, held directly, or a notice, reached through a
    // reference. An unknown channel gives an empty list, just like one without lines.
    std::vector<std::string> Texts(Core::ChatChannelId channel) {
        std::vector<std::string> texts;
        if (const auto* state = store->Get<Model::ChatState>()->FindChannel(channel)) {
            for (const auto& message : state->Messages) {
                const auto* line = std::get_if<ChatPlayerMessage>(&message);
                texts.push_back(line ? line->Message : std::get<1>(message)->Message);
            }
        }
        return texts;
    }

    // A channel that is not in the state counts as inactive.
    bool IsActive(Core::ChatChannelId channel) {
        const auto* state = store->Get<Model::ChatState>()->FindChannel(channel);
        return state && state->IsActive;
    }
};

TEST_F(LocalChat, TheGlobalChannelShowsOwnLinesFilteredAndKeepsToTheLimit) {
    EXPECT_TRUE(IsActive(Global));
    EXPECT_FALSE(store->Get<Model::ChatModeratorState>()->IsCurrentUserModerator);
    // The first ten units are " blight <b". The word is masked and the leading space trimmed,
    // which leaves "****** <b".
    Send(Global, " blight <b>and</b> more words");
    // Cut to ten units first, so the tag is left unclosed; it stays, and is shown literally.
    EXPECT_EQ(Texts(Global), (std::vector<std::string>{"****** <b"}));
    const auto& line = std::get<ChatPlayerMessage>(store->Get<Model::ChatState>()->FindChannel(Global)->Messages[0]);
    EXPECT_EQ(line.UserId, Self);
    EXPECT_EQ(line.UserName, "Me");
    // With a limit of 3, the masked line and "b", "c" and "d" fit together; "e" then pushes the
    // masked line out.
    for (const char* text : {"b", "c", "d", "e"}) {
        Send(Global, text);
    }
    // The oldest goes before each new one, so one more than the limit stays.
    EXPECT_EQ(Texts(Global), (std::vector<std::string>{"b", "c", "d", "e"}));
}

TEST_F(LocalChat, OnlyTheSelectedChannelSendsAndThePartyChannelsFollowTheParty) {
    EXPECT_FALSE(IsActive(Party));
    EXPECT_FALSE(IsActive(Location));
    // A line sent to an inactive channel is dropped. It must not land in the global channel
    // instead, which the second check makes sure of.
    Send(Party, "nobody hears");
    EXPECT_EQ(Texts(Party), std::vector<std::string>());
    EXPECT_EQ(Texts(Global), std::vector<std::string>());

    // One other member is enough for both channels: Party becomes active, and Location takes the
    // line "here" below.
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Other});
    StepFrame();
    EXPECT_TRUE(IsActive(Party));
    Send(Party, "hello");
    Send(Location, "here");
    EXPECT_EQ(Texts(Party), (std::vector<std::string>{"hello"}));
    EXPECT_EQ(Texts(Location), (std::vector<std::string>{"here"}));

    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Other});
    StepFrame();
    EXPECT_FALSE(IsActive(Party));
    // Losing the party keeps its lines; gaining one again clears them.
    EXPECT_EQ(Texts(Party), (std::vector<std::string>{"hello"}));
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Other});
    StepFrame();
    EXPECT_EQ(Texts(Party), std::vector<std::string>());
}

TEST_F(LocalChat, ABanReplacesTheLinesOfItsUserByTheNoticeOfItsLevel) {
    // The notice takes the place of an existing line, so the user has to write one first.
    Send(Global, "one");
    const auto moderation = group->Cast<Services::IChatModerationService>();
    // Declared before the ban, so that it is in place when the message is logged.
    const Testing::ExpectedLog logged(LogLevel::Info, "OnBanNotificationEvent");
    Await(moderation->BanUserFor7DaysAsync(Self));
    // The list still has one entry, so the line was replaced and not followed by a notice. A ban
    // of 7 days uses the text of "ban4".
    EXPECT_EQ(Texts(Global), (std::vector<std::string>{"Me is quiet for a week"}));
    EXPECT_EQ(std::get<1>(store->Get<Model::ChatState>()->FindChannel(Global)->Messages[0])->StyleId,
              Core::ChatMessageStyleId(4));

    const auto controller = group->Cast<ChatBanNotificationController>();
    const ChatBanNotificationEntry& entry = group->Cast<ChatBanNotificationRegistry>()->GetSingleton();
    // The levels do not map one to one: 4 and 5 share "ban4", and from 6 upwards the text is
    // "ban5".
    for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{
             {1, "ban1"}, {2, "ban2"}, {3, "ban3"}, {4, "ban4"}, {5, "ban4"}, {6, "ban5"}, {9, "ban5"}}) {
        EXPECT_EQ(ChatBanNotificationController::GetMessage(entry, level), Core::IdOf<Core::UILocalizationId>(text));
    }
    EXPECT_THROW(ChatBanNotificationController::GetMessage(entry, 0), ArgumentOutOfRangeException);
    // The revision is noted to show that a notification without a level throws before anything is
    // written to the chat.
    const auto before = store->GetSnapshot<Model::ChatState>().Revision;
    Services::ChatUserBanNotification none;
    none.User = Other;
    EXPECT_THROW(controller->OnBanNotification(none), ArgumentOutOfRangeException);
    EXPECT_EQ(store->GetSnapshot<Model::ChatState>().Revision, before);
}

} // namespace
} // namespace Orvane::Client::Chat
