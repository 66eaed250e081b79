#pragma once

#include "core/container/activator.h"

namespace Orvane::Core {

class CodecRegistryActivator {
public:
    // Defines a registry of all the relay codecs that have been registered.
    static void Install(DependencyTree& tree);
};

// Tells the clients on one machine apart by the tags in ORVANE_INSTANCE_TAGS, which are separated by commas.
class MultiplayerTagsActivator final : public IDependencyActivator {
public:
    // Defined once AppInstance can be read.
    class Completed final : public Data {};

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Core
