/*
 * Assembles a scene's chat on the object that owns the dependency tree's target group. Install
 * first settles where lines come from, then adds moderation, a controller for each channel, the
 * filters and the line limit. It also registers the two other activators: one defines the filter
 * list, the other links announced bans to the notice controller.
 */
#include "client/chat/chat_activator.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/chat/chat_channel_controllers.h"
#include "client/chat/chat_service_providers.h"
#include "model/chat/chat_moderator_state.h"
#include "platform/scene/scene_object.h"
#include "services/moderation/moderation_installer.h"

namespace Orvane::Client::Chat {

Task<> ChatActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree, *store, connector->IsLocalPlay(),
            {.Global = globalChannelId, .Group = groupChannelId, .Location = locationChannelId});
    return {};
}

void ChatActivator::Install(DependencyTree& tree, IStore& store, bool isLocalPlay, const Channels& channels) {
    SceneObject& owner = tree.TargetGroup().Owner();
    // Either branch adds one provider for each channel, so the channel controllers can ask for an
    // interface and need not know which kind of play this is.
    if (isLocalPlay) {
        owner.AddComponent<StubGlobalChatServiceProvider>();
        owner.AddComponent<StubGroupChatServiceProvider>();
        owner.AddComponent<StubLocationChatServiceProvider>();
        // Nobody moderates in local play; online the moderators service answers.
        store.Dispatch(InitializeState(MakeRef<Model::ChatModeratorState>(), 0));
    } else {
        owner.AddComponent<GlobalChatServiceProvider>();
        owner.AddComponent<GroupChatServiceProvider>();
        owner.AddComponent<LocationChatServiceProvider>();
    }
    Services::InstallChatModerationServices(tree, isLocalPlay);
    tree.Register<ChatBanNotificationController>();
    tree.Register<ServerChatModerationActivator>();
    // The id is set right after the component is added: the controller's events and its test for
    // the selected channel use it, and until then it is a default id.
    owner.AddComponent<GlobalChatChannelController>()->SetChannel(channels.Global);
    owner.AddComponent<GroupChatChannelController>()->SetChannel(channels.Group);
    owner.AddComponent<LocationChatChannelController>()->SetChannel(channels.Location);
    tree.Register<ChatFiltersActivator>();
    owner.AddComponent<ChatMessagesController>();
}

Task<> ChatFiltersActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The length limit is copied into its filter here, so a later change of the configuration does
    // not reach a filter that already exists.
    tree.TargetGroup().Define(ChatFilterList{MakeRef<LengthFilter>(config->GetSingleton().MaxMessageLength),
                                             MakeRef<ProfanityDetectorFilter>(*profanityWords),
                                             MakeRef<RegexFilter>()});
    return {};
}

void ServerChatModerationActivator::Activate() {
    subscription =
        moderation->OnBanNotificationEvent.Subscribe(controller, &ChatBanNotificationController::OnBanNotification);
}

} // namespace Orvane::Client::Chat
