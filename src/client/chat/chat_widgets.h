/*
 * Declares the widgets of a chat window: the lines of a channel, the tab around them, the row of
 * channel buttons and the input line. State flows down: the tab takes the chat snapshot and the
 * registries and holds a container, whose items are the single lines. Clicks flow back up through
 * callbacks, and the container's callback carries the channel id that a line does not know. What
 * an owner supplies sits in the CurrentState structs; the tab and the input also keep an internal
 * state of their own.
 */
#pragma once

#include <optional>
#include <string>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/chat/chat_registries.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/chat/chat_state.h"
#include "model/user/user_storage.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Chat {

using ChatLineClick = Callback<void(const Canvas::RectTransform&, Core::ChatChannelId, const Model::IChatMessage&)>;
using ChatMessageClick = Callback<void(const Canvas::RectTransform&, const Model::IChatMessage&)>;

// The style of a line: a notice's own when the registry has it, else the default one.
const ChatMessageStyleEntry* StyleOf(const Model::IChatMessage& message, const ChatMessageStyleRegistry& registry,
                                     const ChatMessageStyleEntry* defaultStyle);

struct ChatMessageCurrentState {
    // Empty in a default state, so code that reads the line has to check that there is one.
    std::optional<Model::IChatMessage> Message;
    // A plain pointer that owns nothing: the entry has to outlive the state, and null means that
    // no style was given.
    const ChatMessageStyleEntry* Style = nullptr;
    ChatMessageClick OnClick;
    Ref<Model::IUserIdProvider> UserIdProvider;
};

// One line: the sender's name in the style's format and the text, both as literal text, or a notice.
class ChatMessageUIComponent final : public UI::UIComponent<ChatMessageCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<SceneObject> classExperiencePremiumIndicator;
    Handle<Canvas::Text> messageText;
    Handle<Canvas::Image> background;
    Handle<Canvas::Button> button;
    std::string main;
    std::string header;

    ORVANE_FIELDS(classExperiencePremiumIndicator, messageText, background, button)
};

struct ChatMessagesContainerCurrentState {
    Core::ChatChannelId ChannelId;
    UI::EquatableList<Model::IChatMessage> Messages;
    // Goes together with StyleRegistry: StyleOf takes both, and falls back on this entry when the
    // registry has nothing for a notice.
    const ChatMessageStyleEntry* DefaultStyle = nullptr;
    ChatLineClick OnClick;
    Ref<ChatMessageStyleRegistry> StyleRegistry;
    Ref<Model::IUserIdProvider> UserIdProvider;
};

// OnMessageClick has the shape of ChatMessageClick, the callback of a single line. ChannelId from
// the state is the argument it lacks for ChatLineClick.
class ChatMessagesContainerUIComponent final
    : public UI::ContainerUIComponent<ChatMessagesContainerCurrentState, UI::None, ChatMessageUIComponent> {
    void OnStateChanges() override;
    void OnMessageClick(const Canvas::RectTransform& rect, const Model::IChatMessage& message);
};

struct ChatTabCurrentState {
    bool IsActive = false;
    Core::ChatChannelId ChannelId;
    const ChatMessageStyleEntry* DefaultStyle = nullptr;
    ChatLineClick OnClick;
    Snapshot<Model::ChatState> ChatState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<ChatChannelVisualRegistry> ChannelVisualRegistry;
    Ref<ChatMessageStyleRegistry> ChatMessageStyleRegistry;
    Ref<Model::IUserIdProvider> UserIdProvider;
};

// Kept apart from the current state because the owner supplies the registry and not the entry. It
// is null until a lookup has filled it.
struct ChatTabInternalState {
    const ChatChannelVisualEntry* VisualEntry = nullptr;
};

// The selected channel: its title and its lines.
class ChatTabUIComponent final : public UI::UIComponent<ChatTabCurrentState, ChatTabInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<Canvas::Text> headerText;
    Handle<ChatMessagesContainerUIComponent> messagesMessagesContainer;

    ORVANE_FIELDS(root, headerText, messagesMessagesContainer)
};

struct ChatChannelButtonCurrentState {
    Core::ChatChannelId Id;
    // Comes ready made: the button has no registry in its state, so the container, which has one,
    // must supply the entry. Null by default.
    const ChatChannelVisualEntry* VisualEntry = nullptr;
    bool HasNotifier = false;
    bool IsSelected = false;
    Callback<void(Core::ChatChannelId)> OnClick;
};

// A channel's tab: its icon, bright while selected, and a red dot while it has lines unseen.
class ChatChannelButtonUIComponent final : public UI::UIComponent<ChatChannelButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    // Alpha runs from 0 to 1, so the default leaves an icon that is not selected at a little under
    // half opacity.
    float disabledAlpha = 0.45f;
    Handle<UI::ViewToggler> selectedToggler;
    Handle<Canvas::Button> button;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;

    ORVANE_FIELDS(icon, disabledAlpha, selectedToggler, button, notifierUIComponent)
};

struct ChatChannelsTabContainerCurrentState {
    UI::SharedList<Core::ChatChannelId> Channels;
    Core::ChatChannelId SelectedChannel;
    Callback<void(Core::ChatChannelId)> OnTabClick;
    Ref<ChatChannelVisualRegistry> VisualRegistry;
    Snapshot<Model::ChatState> ChatState;
};

// With UI::None as its internal state the row has no selection of its own. The selected channel
// comes in as state and a click goes out through OnTabClick, so the owner has to pass the new
// SelectedChannel back for the highlight to move.
class ChatChannelsTabContainerUIComponent final
    : public UI::ContainerUIComponent<ChatChannelsTabContainerCurrentState, UI::None, ChatChannelButtonUIComponent> {
    void OnStateChanges() override;
    void OnTabButtonClick(Core::ChatChannelId id);
};

struct ChatInputCurrentState {
    const Battle::ChatVisualEntry* ChatVisual = nullptr;
    bool IsActive = false;
    Callback<void(const std::string&)> OnMessageSent;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The defaults mean no pause, so a new input line starts ready for its first message.
struct ChatInputInternalState {
    bool IsCooldown = false;
    DateTime CooldownEndTime;
};

// The line to write in, and the pause after each send.
class ChatInputUIComponent final : public UI::UIComponent<ChatInputCurrentState, ChatInputInternalState> {
public:
    // Can be called from outside with text that did not come from inputField. IsCooldown lets such
    // a caller ask about the pause first.
    void SendChatMessage(const std::string& text);
    bool IsCooldown() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // A pause runs out by the clock, without new state from the owner, so the widget needs a hook
    // that runs by frame.
    void OnLateFrame() override;

    Handle<UI::ViewToggler> inputToggler;
    Handle<Canvas::InputField> inputField;
    Handle<UI::ViewToggler> cooldownToggler;
    Handle<UI::TimerUIComponent> timerComponent;
    Handle<Canvas::Button> sendButton;

    ORVANE_FIELDS(inputToggler, inputField, cooldownToggler, timerComponent, sendButton)
};

} // namespace Orvane::Client::Chat

// Each of these lines has its ORVANE_DESCRIBE_HERE partner in module.cpp. A widget added here
// needs both.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatMessageUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatMessagesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatTabUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatChannelButtonUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatChannelsTabContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatInputUIComponent)
