#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Services {

// The start-up step that loads the player's stored states, and creates those that do not exist yet.
class MetaStoreLoadActivator {
public:
    static void InstallLocal(DependencyTree& tree);
    static void InstallServer(DependencyTree& tree);

private:
    class Local;
    class Server;

    static void InstallCommon(DependencyTree& tree);
};

} // namespace Orvane::Services
