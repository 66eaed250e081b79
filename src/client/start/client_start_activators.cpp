/*
 * Queues the activators that bring a starting client from its configuration to its first scene.
 * The first activator registers its steps in one go and awaits nothing. One of them, the
 * server-selected step, then asks the connector whether the privacy check has to run.
 * FirstSceneActivator takes that check's Completed in its constructor, so the choice made here
 * also settles what the first scene depends on.
 */
#include "client/start/client_start_activators.h"

#include "client/meta_store/meta_store_watch_dog.h"
#include "client/privacy/privacy_accept_check.h"
#include "client/start/first_scene_activator.h"
#include "client/start/shader_prewarm_activator.h"
#include "core/container/group_component.h"
#include "model/flow/scene_loader_interfaces.h"
#include "model/user/user_storage.h"
#include "rules/client_core/meta_store_registry.h"
#include "rules/client_core/privacy_config_registry.h"
#include "services/configuration/configuration_loader_activator.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/event_queue.h"
#include "state/classes/player_class_state.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client {

Task<> ClientStartActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Services::ConfigurationLoaderActivator>();
    tree.Register<FirstSceneActivator>();
    tree.Register<ClientStartServerSelectedActivator>();
    tree.Register<ShaderPrewarmActivator>();
    return {};
}

ClientStartServerSelectedActivator::ClientStartServerSelectedActivator(Ref<Services::AnonymousConnector> connector)
    : connector(std::move(connector)) {}

Task<> ClientStartServerSelectedActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        // Local play puts a finished Completed into the tree itself, since this branch queues no
        // check that could supply it and the first scene needs one.
        tree.Register(MakeRef<Privacy::PrivacyAcceptCheckActivator::Completed>());
        return {};
    }
    tree.Register<Privacy::PrivacyAcceptCheckActivator>();
    // A component of the static group's object, so that it watches the queue from the frame.
    tree.Register(tree.TargetGroup().Owner().AddComponent<MetaStore::MetaStoreWatchDog>());
    return {};
}

} // namespace Orvane::Client
