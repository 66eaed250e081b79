#pragma once

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/chat/chat_filters.h"
#include "client/chat/chat_messages_controller.h"
#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::Chat {

// The three channels with their providers, online or local, the filters, the line limit and the chat's moderation.
// The channel ids are the keys of the section "chatChannel".
class ChatActivator final : public SceneDependencyActivator {
public:
    struct Channels {
        Core::ChatChannelId Global;
        Core::ChatChannelId Group;
        Core::ChatChannelId Location;
    };

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    // Into the tree's group and onto its object.
    static void Install(DependencyTree& tree, IStore& store, bool isLocalPlay, const Channels& channels);

private:
    Need<Services::AnonymousConnector> connector;
    Need<IStore> store;
    Core::ChatChannelId groupChannelId;
    Core::ChatChannelId globalChannelId;
    Core::ChatChannelId locationChannelId;

    ORVANE_FIELDS(connector, store, groupChannelId, globalChannelId, locationChannelId)
};

// Defines the filters of every line, in their order: the cut, the mask, then the flattening.
class ChatFiltersActivator final : public IDependencyActivator {
public:
    ChatFiltersActivator(Ref<Battle::ChatVisualRegistry> config, Ref<Battle::ProfanityWordsRegistry> profanityWords)
        : config(std::move(config)), profanityWords(std::move(profanityWords)) {}

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Battle::ChatVisualRegistry> config;
    Ref<Battle::ProfanityWordsRegistry> profanityWords;
};

// Hands every ban that the moderation service announces to the chat.
class ServerChatModerationActivator final : public IUpdateDependencyActivator {
public:
    ServerChatModerationActivator(Ref<Services::IChatModerationService> moderation,
                                  Ref<ChatBanNotificationController> controller)
        : moderation(std::move(moderation)), controller(std::move(controller)) {}

    void Activate() override;

private:
    Ref<Services::IChatModerationService> moderation;
    Ref<ChatBanNotificationController> controller;
    Subscription subscription;
};

} // namespace Orvane::Client::Chat
