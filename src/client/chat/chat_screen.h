/*
 * Ties the main view's chat together in one root component that holds the services, child widgets
 * and togglers it works with. Shared game state comes in through the snapshots of
 * ChatRootCurrentState, while what the chat works out or remembers for itself sits in
 * ChatRootInternalState. Channel changes, sent text, clicked lines and clicked recent players each
 * have a handler of their own. Services are held as needs and widgets as handles, and both are
 * named again in the field list that closes the class.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/chat/chat_registries.h"
#include "client/chat/chat_widgets.h"
#include "configuration/localization/localization_state.h"
#include "model/chat/chat_state.h"
#include "model/party/custom_party_states.h"
#include "model/screens/screen_state.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/input/screen_input.h"

namespace Orvane::State {
class IMetaStoreService;
}

namespace Orvane::Services {
class RatingProvider;
}

namespace Orvane::Client::RecentPlayers {
class RecentPlayersTabDynamicScrollContainerUIComponent;
}

namespace Orvane::Client::Chat {

struct ChatRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ChatState> ChatState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Battle::RecentPlayersState> RecentPlayersState;
};

struct ChatRootInternalState {
    bool IsActive = false;
    bool DisableOnSend = false;
    // Holds a message of its own rather than a pointer into a channel: a player's line by value, a
    // notice through its Ref. It stays readable after the channel's list changes, and is empty
    // while no message is held.
    std::optional<Model::IChatMessage> LastMessage;
    const Battle::ChatVisualEntry* ChatVisual = nullptr;
    // StyleOf falls back on an entry of this kind when a line's own style id is not in the
    // registry. If the fallback is null too, ChatMessageUIComponent draws an empty text and leaves
    // its colours as they were.
    const ChatMessageStyleEntry* DefaultStyle = nullptr;
    const Rules::LocationEntry* Location = nullptr;
    UI::SharedList<Core::ChatChannelId> SortedChannels;
};

// The chat on the main view, while no full screen is open. Collapsed it shows the selected channel's last line and an
// open button with a red dot; open, the channels' tabs, the recent players' tab, the lines and the input. Clicking
// another player's line opens that player's card.
class ChatRootUIComponent final : public UI::RootUIComponent<ChatRootCurrentState, ChatRootInternalState> {
public:
    static constexpr std::string_view PlayerInfoSource = "chat";

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnEnabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    void OnChannelChanged(Core::ChatChannelId id);
    void SetExpanded(bool expanded);
    void SetIsRecentPlayersActive(bool isActive);
    void SendChatMessage(const std::string& message);
    // A clicked line reports just its rectangle and message; ChatMessagesContainerUIComponent adds
    // the channel id on the way up. The parameters match the callback that ChatTabUIComponent
    // calls.
    void OnMessageClick(const Canvas::RectTransform& rect, Core::ChatChannelId channelId,
                        const Model::IChatMessage& playerMessage);
    // A coroutine can go on after its caller has returned, so a plain reference to the rectangle
    // could dangle across a wait. Hence the Ref and the id by value, where the ordinary click
    // handlers take const references.
    Task<> OnPlayerClickAsync(Core::UserId userId, Ref<Canvas::RectTransform> rect);
    void OnRecentPlayerClick(Core::UserId userId, const Canvas::RectTransform& rect);
    // The tabs container does not sort: tab 0 shows element 0 of the list it is given, tab 1
    // element 1. The order has to be settled before the list gets there.
    void CollectAndSortChatChannels();
    static void ChangeViewTogglesState(const std::vector<Handle<UI::ViewToggler>>& togglers, bool visible);

    // The chat widgets read their services from the state handed to them: the input its time
    // provider, the lines their user id provider and style registry. The needs for those services
    // are therefore declared here, at the root.
    Need<UI::IScreenInput> screenInput;
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<Battle::ChatVisualRegistry> chatVisualRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<ChatChannelVisualRegistry> channelVisualRegistry;
    Need<ChatMessageStyleRegistry> messageStyleRegistry;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::RatingProvider> ratingProvider;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Handle<UI::ViewToggler> rootViewToggler;
    Handle<Canvas::RectTransform> viewRect;
    Handle<UI::ViewToggler> expandedChatToggler;
    Handle<UI::ViewToggler> inactiveChatToggler;
    Handle<ChatInputUIComponent> inputUIComponent;
    Handle<ChatChannelsTabContainerUIComponent> tabsContainerUIComponent;
    Handle<Canvas::Button> recentPlayersTabButton;
    Handle<SceneObject> recentPlayersTabActiveRoot;
    Handle<RecentPlayers::RecentPlayersTabDynamicScrollContainerUIComponent> recentPlayersContainer;
    Handle<ChatTabUIComponent> currentTabUIComponent;
    Core::ChatMessageStyleId defaultMessageStyleId;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;
    std::vector<Handle<UI::ViewToggler>> activateOnDisableChat;
    std::vector<Handle<UI::ViewToggler>> disableOnDisableChat;
    Handle<UI::ViewToggler> lastMessageViewToggler;
    Handle<ChatMessageUIComponent> lastMessageView;
    Handle<Canvas::Button> openButton;
    Handle<UI::ViewToggler> activeButtonToggler;

    ORVANE_FIELDS(screenInput, timeProvider, userIdProvider, chatVisualRegistry, locationRegistry,
                  channelVisualRegistry, messageStyleRegistry, metaStoreService, localizationProvider, ratingProvider,
                  classVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, rootViewToggler, viewRect,
                  expandedChatToggler, inactiveChatToggler, inputUIComponent, tabsContainerUIComponent,
                  recentPlayersTabButton, recentPlayersTabActiveRoot, recentPlayersContainer, currentTabUIComponent,
                  defaultMessageStyleId, notifierUIComponent, activateOnDisableChat, disableOnDisableChat,
                  lastMessageViewToggler, lastMessageView, openButton, activeButtonToggler)
};

} // namespace Orvane::Client::Chat

ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatRootUIComponent)
