#pragma once

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/chat/chat_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/chat/chat_state.h"
#include "services/moderation/moderation_services.h"

namespace Orvane::Client::Chat {

// Makes the chat state when the store has none, and keeps every channel within the configured number of lines: each
// added line first pushes out the oldest beyond the limit.
class ChatMessagesController final : public ObjectComponent {
    void Init() override;
    void OnChatStateChanged(const Model::ChatMessageAddedEvent& added);

    Need<IStore> store;
    Need<Battle::ChatVisualRegistry> chatVisualRegistry;
    // Only to tell whether the store has one; the store may replace it, so it is read from there.
    Optional<Model::ChatState> chatState;
    const Battle::ChatVisualEntry* chatVisual = nullptr;

    ORVANE_FIELDS(store, chatVisualRegistry, chatState)
    ORVANE_HANDLERS(OnChatStateChanged)
};

// A chat ban that the backend announces: the banned user's lines give way to a notice of the ban's level.
class ChatBanNotificationController final : public Object {
public:
    ChatBanNotificationController(Ref<IStore> store, Ref<ChatBanNotificationRegistry> registry,
                                  Ref<Configuration::ILocalizationProvider> localizationProvider)
        : store(std::move(store)),
          registry(std::move(registry)),
          localizationProvider(std::move(localizationProvider)) {}

    void OnBanNotification(const Services::ChatUserBanNotification& notification);

    // Throws for a level of 0 or below.
    static Core::UILocalizationId GetMessage(const ChatBanNotificationEntry& entry, int notificationBanLevel);

private:
    Ref<IStore> store;
    Ref<ChatBanNotificationRegistry> registry;
    Ref<Configuration::ILocalizationProvider> localizationProvider;
};

} // namespace Orvane::Client::Chat
