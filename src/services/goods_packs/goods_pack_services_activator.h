#pragma once

#include "core/container/activator.h"
#include "core/container/destroy_token_source.h"

namespace Orvane::Services {

struct AnonymousConnector;

// Chooses between the embedded and the online goods-pack services. Those of the diaries are installed with the diaries.
class GoodsPackServicesActivator final : public IDependencyActivator {
public:
    // The unpacking service, and this.
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;
    Need<IDIDestroyTokenSource> destroyTokenSource;

    ORVANE_FIELDS(connector, destroyTokenSource)
};

} // namespace Orvane::Services
