/*
 * Draws the chat's lines, channel tabs and input field from the state handed down by their owners.
 * State flows downwards: OnStateChanges passes each child its share, and OnRender puts the result
 * on the canvas. Clicks flow upwards through callbacks, from a line to its container, which adds
 * the channel id, then to the tab and its owner. The input alone keeps state that matters between
 * messages, the end of its cooldown, and sends nothing until that has passed.
 */
#include "client/chat/chat_widgets.h"

#include "client/chat/chat_utils.h"
#include "client/notifiers/notifiers.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Chat {
namespace {

constexpr float TabFadeSeconds = 0.1f;

} // namespace

// A notice brings its own style id, while a player's line is looked up with a default-constructed
// one. An id the registry does not know gives defaultStyle, so the result is null only if that is
// null too.
const ChatMessageStyleEntry* StyleOf(const Model::IChatMessage& message, const ChatMessageStyleRegistry& registry,
                                     const ChatMessageStyleEntry* defaultStyle) {
    const auto* notice = std::get_if<Ref<const Model::ChatNotificationMessage>>(&message);
    const Core::ChatMessageStyleId styleId = notice ? (*notice)->StyleId : Core::ChatMessageStyleId();
    const ChatMessageStyleEntry* style = registry.TryGet(styleId);
    return style ? style : defaultStyle;
}

void ChatMessageUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // Read at the time of the click, not of the subscription, so one subscription in OnCreate
        // serves whichever message the view shows by then.
        if (currentState.Message) {
            currentState.OnClick(GetRect(), *currentState.Message);
        }
    });
}

// The formats are the configuration's markup; what a player wrote goes into them only as literal text.
void ChatMessageUIComponent::OnRender() {
    // Both strings are members that outlive a render, and header is built by appending: without
    // the clear, each render would add the name once more.
    main.clear();
    header.clear();
    const ChatMessageStyleEntry* style = currentState.Style;
    if (currentState.Message && style) {
        if (const auto* line = std::get_if<Model::ChatPlayerMessage>(&*currentState.Message)) {
            if (line->IsClassExperiencePremiumActive) {
                header += style->PremiumIndicatorSpace;
            }
            // Without a user id provider the line is drawn as somebody else's.
            const bool isOwn = currentState.UserIdProvider && IsSenderLocalUser(*line, *currentState.UserIdProvider);
            header += FormatText(isOwn ? style->SelfPlayerNameFormat : style->PlayerNameFormat,
                                 Canvas::Literal(line->UserName), std::string());
            classExperiencePremiumIndicator->SetActive(line->IsClassExperiencePremiumActive);
            // The header goes in as markup, since it is already formatted and its name was made
            // literal above. Wrapping it again would show the format's own markup as text.
            main = FormatText(style->MessageFormat, header, Canvas::Literal(line->Message));
        } else {
            const auto& notice = std::get<Ref<const Model::ChatNotificationMessage>>(*currentState.Message);
            classExperiencePremiumIndicator->SetActive(false);
            main = FormatText(style->MessageFormat, header, Canvas::Literal(notice->Message));
        }
    }
    // Also reached without a message or a style. The text is then empty, so a view used again does
    // not keep its former line.
    messageText->SetText(main);
    if (style) {
        messageText->SetColor(style->TextColor);
        background->SetColor(style->BackgroundColor);
    }
}

void ChatMessagesContainerUIComponent::OnStateChanges() {
    // Has to come before the loop, which counts the views but uses the same index for the
    // messages.
    GetOrCreateItemViews(currentState.Messages.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const Model::IChatMessage& message = currentState.Messages[index];
        UpdateComponent(views[index],
                        {.Message = message,
                         .Style = StyleOf(message, *currentState.StyleRegistry, currentState.DefaultStyle),
                         .OnClick = {this, &ChatMessagesContainerUIComponent::OnMessageClick},
                         .UserIdProvider = currentState.UserIdProvider});
    }
}

void ChatMessagesContainerUIComponent::OnMessageClick(const Canvas::RectTransform& rect,
                                                      const Model::IChatMessage& message) {
    currentState.OnClick(rect, currentState.ChannelId, message);
}

void ChatTabUIComponent::OnCreate() {
    // Set once here; OnStateChanges edits the container's other fields and leaves this callback
    // alone. The lambda looks up currentState.OnClick on each click, so a callback replaced later
    // is still the one called.
    messagesMessagesContainer->InitState().OnClick = {
        this, [this](const Canvas::RectTransform& rect, Core::ChatChannelId channelId,
                     const Model::IChatMessage& message) { currentState.OnClick(rect, channelId, message); }};
}

void ChatTabUIComponent::OnStateChanges() {
    internalState.VisualEntry = currentState.ChannelVisualRegistry->TryGet(currentState.ChannelId);
    const auto edit = UpdateComponent(messagesMessagesContainer);
    edit->ChannelId = currentState.ChannelId;
    edit->DefaultStyle = currentState.DefaultStyle;
    edit->StyleRegistry = currentState.ChatMessageStyleRegistry;
    edit->UserIdProvider = currentState.UserIdProvider;
    const Model::ChatChannelState* channel =
        currentState.ChatState ? currentState.ChatState->FindChannel(currentState.ChannelId) : nullptr;
    if (channel) {
        edit->Messages.SetData({channel->Messages.begin(), channel->Messages.end()}, channel->Revision);
    } else {
        // A channel missing from the state empties the list, or the lines of the channel shown
        // before would stay under the new id.
        edit->Messages.Clear();
    }
}

void ChatTabUIComponent::OnRender() {
    root->SetActive(currentState.IsActive);
    if (internalState.VisualEntry) {
        headerText->SetText(currentState.LocalizationProvider->GetLocalizedString(internalState.VisualEntry->HeaderId));
    }
}

void ChatChannelButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.Id); });
}

void ChatChannelButtonUIComponent::OnStateChanges() {
    UpdateComponent(notifierUIComponent)->IsActive = currentState.HasNotifier;
}

void ChatChannelButtonUIComponent::OnRender() {
    icon->FadeAlpha(currentState.IsSelected ? 1.0f : disabledAlpha, TabFadeSeconds);
    if (currentState.VisualEntry) {
        icon->SetReference(currentState.VisualEntry->Icon);
    }
    selectedToggler->SetVisible(currentState.IsSelected);
}

void ChatChannelsTabContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Channels.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const Core::ChatChannelId id = currentState.Channels.Elements()[static_cast<std::size_t>(index)];
        const Model::ChatChannelState* channel =
            currentState.ChatState ? currentState.ChatState->FindChannel(id) : nullptr;
        // The entry's address is taken straight from Get, with no null to test for as after TryGet
        // in ChatTabUIComponent, so each listed channel needs an entry in the registry. A channel
        // not yet in the chat state gets no notifier.
        UpdateComponent(views[index], {.Id = id,
                                       .VisualEntry = &currentState.VisualRegistry->Get(id),
                                       .HasNotifier = channel && !Model::IsViewed(*channel),
                                       .IsSelected = id == currentState.SelectedChannel,
                                       .OnClick = {this, &ChatChannelsTabContainerUIComponent::OnTabButtonClick}});
    }
}

void ChatChannelsTabContainerUIComponent::OnTabButtonClick(Core::ChatChannelId id) {
    currentState.OnTabClick(id);
}

void ChatInputUIComponent::OnCreate() {
    sendButton->OnClick.Subscribe(this, [this] { SendChatMessage(inputField->GetText()); });
    inputField->OnSubmit.Subscribe(this, [this](const std::string& text) { SendChatMessage(text); });
}

bool ChatInputUIComponent::IsCooldown() const {
    // The end itself is outside the cooldown: a message is accepted again at exactly
    // CooldownEndTime.
    return currentState.TimeProvider && currentState.TimeProvider->Current() < internalState.CooldownEndTime;
}

void ChatInputUIComponent::OnStateChanges() {
    internalState.IsCooldown = IsCooldown();
    UpdateComponent(timerComponent, {.IsActive = internalState.IsCooldown,
                                     .TimeProvider = currentState.TimeProvider,
                                     .EndTime = internalState.CooldownEndTime,
                                     .LocalizationProvider = currentState.LocalizationProvider});
}

void ChatInputUIComponent::OnRender() {
    cooldownToggler->SetVisible(internalState.IsCooldown);
    inputToggler->SetVisible(currentState.IsActive);
    // The limit is set on the field only when it differs. SendChatMessage does not check the
    // length itself.
    if (currentState.ChatVisual && inputField->CharacterLimit() != currentState.ChatVisual->MaxMessageLength) {
        inputField->SetCharacterLimit(currentState.ChatVisual->MaxMessageLength);
    }
}

void ChatInputUIComponent::OnLateFrame() {
    // The stored flag is what was last drawn, the method asks the clock. They differ in this way
    // only when the cooldown has just run out, so the widget updates once and not on every frame.
    if (internalState.IsCooldown && !IsCooldown()) {
        UpdateInternalState()->IsCooldown = false;
    }
}

// A text of blanks is sent too: the filters empty it on display.
void ChatInputUIComponent::SendChatMessage(const std::string& text) {
    // A refused text stays in the field, because the return comes before it is cleared.
    if (IsCooldown() || text.empty() || !currentState.ChatVisual) {
        return;
    }
    // The argument may refer to the field's own text, so a copy is sent that no change to the
    // field can touch.
    const std::string sent = text;
    currentState.OnMessageSent(sent);
    inputField->SetText("");
    // With a delay of 3 seconds, a message sent at 10:00:00 blocks further ones until 10:00:03.
    internalState.CooldownEndTime =
        currentState.TimeProvider->Current() + TimeSpan::FromSeconds(currentState.ChatVisual->ReapeatMessageDelay);
    // The end time was written straight into internalState, so the refresh is done by hand: this
    // call sets the cooldown flag and passes the timer its new end, and the next one has the
    // result drawn.
    OnStateChanges();
    ScheduleRender();
}

} // namespace Orvane::Client::Chat
