/*
 * Makes the chat known to the engine in two ways: at run time RegisterChatTypes adds the
 * controllers, service providers, widgets and configuration registries to a module, and the macros
 * at the end of the file place the type descriptions in this translation unit. A new widget has to
 * appear in both places.
 */
#include "client/chat/module.h"

#include "client/chat/chat_activator.h"
#include "client/chat/chat_channel_controllers.h"
#include "client/chat/chat_reactions.h"
#include "client/chat/chat_registries.h"
#include "client/chat/chat_screen.h"
#include "client/chat/chat_service_providers.h"
#include "client/recent_players/recent_players_tab.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "services/ratings/rating_provider.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client::Chat {

void RegisterChatTypes(Module& module) {
    // The stub providers are added beside the others with no condition, so the choice between them
    // is not made here.
    module.Add<ChatActivator, ChatMessagesController, GlobalChatChannelController, GroupChatChannelController,
               LocationChatChannelController, GlobalChatServiceProvider, GroupChatServiceProvider,
               LocationChatServiceProvider, StubGlobalChatServiceProvider, StubGroupChatServiceProvider,
               StubLocationChatServiceProvider, ChatNotifiersController, NewChatMessagesController,
               ChatSoundController>();
    module.Add<ChatRootUIComponent, ChatInputUIComponent, ChatTabUIComponent, ChatChannelsTabContainerUIComponent,
               ChatChannelButtonUIComponent, ChatMessagesContainerUIComponent, ChatMessageUIComponent>();
    // The three registries below share this package name. The strings are not checked by the
    // compiler, so renaming one here means renaming it in the configuration too.
    const Configuration::PackageRegistries registries(module, "client.core");
    registries.Add<ChatChannelVisualRegistry>("chatChannel", "ChatChannelVisual");
    registries.Add<ChatMessageStyleRegistry>("chatMessageStyles", "ChatMessageStyle");
    registries.Add<ChatBanNotificationRegistry>("chatBanNotification", "ChatBanNotification");
}

} // namespace Orvane::Client::Chat

// These stand outside the namespace, hence the full names. Besides the widgets, the entry type of
// each registry added above is listed.
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatInputUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatTabUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatChannelsTabContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatChannelButtonUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatMessagesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatMessageUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatChannelVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatMessageStyleRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Chat::ChatBanNotificationRegistry::Entry)
