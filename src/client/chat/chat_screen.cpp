/*
 * Runs the chat panel: it shows the chat state and turns clicks into events. OnCreate wires the
 * handlers, OnDefined reads the configuration, OnStateChanges works out internalState and feeds
 * the child components, and OnRender switches visibility from those results. Whether the panel is
 * open, which channel is selected and whether the recent players show are kept in the chat state,
 * so a click dispatches an event and the view follows from the changed state.
 */
#include "client/chat/chat_screen.h"

#include <algorithm>

#include "client/chat/chat_utils.h"
#include "client/notifiers/notifiers.h"
#include "client/recent_players/recent_players_tab.h"
#include "client/tooltips/player_card_loader.h"
#include "model/flow/player_location_state_utils.h"
#include "platform/base/collections/sort.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_utils.h"
#include "services/ratings/rating_provider.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client::Chat {

void ChatRootUIComponent::OnCreate() {
    // Without a chat state the panel counts as collapsed, so the click asks to open it.
    openButton->OnClick.Subscribe(
        this, [this] { SetExpanded(!(currentState.ChatState && currentState.ChatState->IsExpanded)); });
    inputUIComponent->InitState().OnMessageSent = {this, &ChatRootUIComponent::SendChatMessage};
    lastMessageView->InitState().OnClick = {
        this, [this](const Canvas::RectTransform&, const Model::IChatMessage&) { SetExpanded(true); }};
    currentTabUIComponent->InitState().OnClick = {this, &ChatRootUIComponent::OnMessageClick};
    tabsContainerUIComponent->InitState().OnTabClick = {this, &ChatRootUIComponent::OnChannelChanged};
    recentPlayersTabButton->OnClick.Subscribe(this, [this] { SetIsRecentPlayersActive(true); });
    recentPlayersContainer->InitState().OnClick = {this, &ChatRootUIComponent::OnRecentPlayerClick};
}

void ChatRootUIComponent::OnDefined() {
    // Both entries are kept as pointers into their registries and passed to the child components
    // on later state changes.
    internalState.ChatVisual = &chatVisualRegistry->GetSingleton();
    internalState.DefaultStyle = &messageStyleRegistry->Get(defaultMessageStyleId);
    CollectAndSortChatChannels();
    const auto channels = internalState.SortedChannels.Elements();
    // A selected channel that the configuration does not offer gives way to the first in sorted
    // order, or to a default id when there are no channels.
    if (currentState.ChatState &&
        std::ranges::find(channels, currentState.ChatState->ActiveChannelId) == channels.end()) {
        OnChannelChanged(channels.empty() ? Core::ChatChannelId() : channels.front());
    }
}

// The panel always starts collapsed.
void ChatRootUIComponent::OnEnabled() {
    SetExpanded(false);
    ScheduleRender();
}

void ChatRootUIComponent::OnStateChanges() {
    // The chat is active only while no other screen is open; a missing screen state counts as
    // inactive.
    internalState.IsActive =
        currentState.ScreenState && currentState.ScreenState->ActiveScreen == Rules::ScreenType::None;
    // While the chat is inactive the children keep their last values, and OnRender hides the root.
    if (!internalState.IsActive || !currentState.ChatState) {
        return;
    }
    const Model::ChatState& chat = *currentState.ChatState;
    // Null without a location state or when the registry has no entry for the location; the test
    // for home below then fails.
    internalState.Location = currentState.PlayerLocationState
                                 ? locationRegistry->TryGet(Model::GetCurrentLocation(currentState.PlayerLocationState))
                                 : nullptr;
    const bool isOnMap = currentState.PlayerLocationState && currentState.PlayerLocationState->IsGlobalMapActive;
    // Decides whether sending closes the panel. On the global map or at home it stays open; in
    // another or an unknown location it closes.
    internalState.DisableOnSend = !isOnMap && !(internalState.Location && Rules::IsHome(*internalState.Location));
    // While the recent players tab is open a default id replaces the active channel, so the tab
    // bar, the last line and the input do not follow the channel behind that tab.
    const Core::ChatChannelId selected = chat.IsRecentPlayersTabActive ? Core::ChatChannelId() : chat.ActiveChannelId;
    const Model::ChatChannelState* channel = chat.FindChannel(selected);
    // Reset first, so that an emptied or missing channel does not leave the previous line in the
    // collapsed view.
    internalState.LastMessage.reset();
    if (channel && !channel->Messages.empty()) {
        internalState.LastMessage = channel->Messages.back();
    }

    UpdateComponent(tabsContainerUIComponent, {.Channels = internalState.SortedChannels,
                                               .SelectedChannel = selected,
                                               .VisualRegistry = channelVisualRegistry,
                                               .ChatState = currentState.ChatState});
    UpdateComponent(currentTabUIComponent, {.IsActive = !chat.IsRecentPlayersTabActive,
                                            .ChannelId = selected,
                                            .DefaultStyle = internalState.DefaultStyle,
                                            .ChatState = currentState.ChatState,
                                            .LocalizationProvider = localizationProvider,
                                            .ChannelVisualRegistry = channelVisualRegistry,
                                            .ChatMessageStyleRegistry = messageStyleRegistry,
                                            .UserIdProvider = userIdProvider});
    // The input is active only for a channel that is present in the state and marked active.
    UpdateComponent(inputUIComponent, {.ChatVisual = internalState.ChatVisual,
                                       .IsActive = channel && channel->IsActive,
                                       .TimeProvider = timeProvider,
                                       .LocalizationProvider = localizationProvider});
    UpdateComponent(lastMessageView,
                    {.Message = internalState.LastMessage,
                     .Style = internalState.LastMessage ? StyleOf(*internalState.LastMessage, *messageStyleRegistry,
                                                                  internalState.DefaultStyle)
                                                        : internalState.DefaultStyle,
                     .UserIdProvider = userIdProvider});
    UpdateComponent(recentPlayersContainer, {.IsActive = chat.IsRecentPlayersTabActive,
                                             .RecentPlayersState = currentState.RecentPlayersState,
                                             .TimeProvider = timeProvider,
                                             .ClassVisualRegistry = classVisualRegistry,
                                             .LeaderboardVisualRegistry = leaderboardVisualRegistry,
                                             .RankVisualRegistry = rankVisualRegistry});
    // Looks through every channel in the state, so an unviewed one lights the notifier even when
    // its tab is not selected.
    const bool anyUnseen =
        std::ranges::any_of(chat.Channels, [](const auto& entry) { return !Model::IsViewed(entry.second); });
    UpdateComponent(notifierUIComponent)->IsActive = anyUnseen;
}

void ChatRootUIComponent::OnRender() {
    rootViewToggler->SetVisible(internalState.IsActive);
    // Without a chat state there is no expanded flag to read, and the toggles below keep their
    // last position.
    if (!internalState.IsActive || !currentState.ChatState) {
        return;
    }
    const bool expanded = currentState.ChatState->IsExpanded;
    const bool recent = currentState.ChatState->IsRecentPlayersTabActive;
    expandedChatToggler->SetVisible(expanded);
    inactiveChatToggler->SetVisible(!expanded);
    // Locked only while its own tab is on view; in a collapsed panel the button stays usable even
    // if that tab is still the chosen one.
    recentPlayersTabButton->SetInteractable(!(expanded && recent));
    recentPlayersTabActiveRoot->SetActive(expanded && recent);
    // The input, and the note that a channel cannot be used, belong to the channels' tabs.
    inputUIComponent->Owner().SetActive(!recent);
    activeButtonToggler->SetVisible(expanded);
    // The two lists are opposites: the first shows while the panel is collapsed, the second while
    // it is open.
    ChangeViewTogglesState(activateOnDisableChat, !expanded);
    ChangeViewTogglesState(disableOnDisableChat, expanded);
    // The preview needs a line, so it stays hidden for an empty channel even when the panel is
    // collapsed.
    lastMessageViewToggler->SetVisible(!expanded && internalState.LastMessage.has_value());
}

// The open button stands beside the panel and closes it by its own click: a press on it is no press outside, or the
// press would close the panel and the click open it again.
void ChatRootUIComponent::OnLateFrame() {
    // The state is tested first, so the input is examined only while the panel is open.
    if (!internalState.IsActive || !currentState.ChatState || !currentState.ChatState->IsExpanded ||
        !UI::ScreenInputUtils::IsPressedOutsideWindow(*screenInput, *viewRect)) {
        return;
    }
    // If the button has no rectangle there is nothing to exempt, and a press outside the panel
    // closes it.
    const Canvas::RectTransform* button = Canvas::RectTransform::Of(openButton->Owner());
    if (button && !UI::ScreenInputUtils::IsPressedOutsideWindow(*screenInput, *button)) {
        return;
    }
    SetExpanded(false);
}

void ChatRootUIComponent::OnChannelChanged(Core::ChatChannelId id) {
    store->Dispatch(Model::ChatActiveChannelChangedEvent{.ChannelId = id});
    // The recent players tab has a flag of its own; unless it is cleared here, the chosen
    // channel's lines would stay inactive behind it.
    SetIsRecentPlayersActive(false);
}

void ChatRootUIComponent::SetExpanded(bool expanded) {
    store->Dispatch(Model::ChatExpandedChangedEvent{.Expanded = expanded});
}

void ChatRootUIComponent::SetIsRecentPlayersActive(bool isActive) {
    store->Dispatch(Model::ChatIsRecentPlayersChangedEvent{.IsActive = isActive});
}

// What goes out is the text as written, with the player's stored name; the controller of the selected channel adds
// the sender's id and unit.
void ChatRootUIComponent::SendChatMessage(const std::string& message) {
    // Judged at the moment of sending; without a class state the line goes out as not premium.
    const bool premium = currentState.PlayerClassState && Rules::ClassUtils::IsExperiencePremiumActive(
                                                              *currentState.PlayerClassState, timeProvider->Current());
    Model::SendChatMessageEvent send;
    send.PlayerMessage = {.UserName = currentState.PlayerState ? currentState.PlayerState->Name : std::string(),
                          .Message = message,
                          .IsClassExperiencePremiumActive = premium};
    Send<StaticGroup>(send);
    // Uses the value worked out at the last state change. The line is sent first, and then the
    // panel closes.
    if (internalState.DisableOnSend) {
        SetExpanded(false);
    }
}

void ChatRootUIComponent::OnMessageClick(const Canvas::RectTransform& rect, Core::ChatChannelId,
                                         const Model::IChatMessage& playerMessage) {
    // A message that is not a player's line has no sender to show, and the player's own lines open
    // no card.
    const auto* line = std::get_if<Model::ChatPlayerMessage>(&playerMessage);
    if (line && !IsSenderLocalUser(*line, *userIdProvider)) {
        // The rectangle arrives as a const reference, while the task holds a Ref to a non-const
        // one, hence the cast. The click handler does not wait for the task.
        OnPlayerClickAsync(line->UserId, Ref<Canvas::RectTransform>(const_cast<Canvas::RectTransform*>(&rect)));
    }
}

void ChatRootUIComponent::OnRecentPlayerClick(Core::UserId userId, const Canvas::RectTransform& rect) {
    OnPlayerClickAsync(userId, Ref<Canvas::RectTransform>(const_cast<Canvas::RectTransform*>(&rect)));
}

// The row that was clicked may be pooled again before the player's states arrive; the card opens at its rectangle all
// the same, which this task keeps.
Task<> ChatRootUIComponent::OnPlayerClickAsync(Core::UserId userId, Ref<Canvas::RectTransform> rect) {
    // A default id names no player, so nothing is loaded and no card opens.
    if (userId == Core::UserId()) {
        Log::Warning("Cannot load player for default userId");
        co_return;
    }
    CancellationTokenSource quitting;
    // The id and the Ref are parameters by value, so they live in the coroutine across this wait;
    // references could dangle once the click handler has returned.
    co_await Tooltips::ShowPlayerCardAsync(store.Lock(), metaStoreService.Lock(), ratingProvider.Lock(), userId, *rect,
                                           std::string(PlayerInfoSource), quitting.Token());
}

// Works on copied pairs of id and order, so the registry itself is not rearranged.
void ChatRootUIComponent::CollectAndSortChatChannels() {
    std::vector<std::pair<Core::ChatChannelId, std::uint8_t>> entries;
    for (const auto& [id, entry] : *channelVisualRegistry) {
        entries.emplace_back(id, entry.SortingOrder);
    }
    // Higher orders come first, and equal ones keep the registry's sequence. With orders 1, 3 and
    // 3 for A, B and C the tabs read B, C, A.
    StableSort(entries, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Core::ChatChannelId> ids;
    ids.reserve(entries.size());
    for (const auto& [id, order] : entries) {
        ids.push_back(id);
    }
    internalState.SortedChannels = UI::SharedList<Core::ChatChannelId>(std::move(ids));
}

void ChatRootUIComponent::ChangeViewTogglesState(const std::vector<Handle<UI::ViewToggler>>& togglers, bool visible) {
    for (const auto& toggler : togglers) {
        // An empty handle is skipped, and the rest of the list still switches.
        if (toggler) {
            toggler->SetVisible(visible);
        }
    }
}

} // namespace Orvane::Client::Chat
