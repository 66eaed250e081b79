#pragma once

#include "core/container/activator.h"
#include "core/container/destroy_token_source.h"
#include "core/container/injected.h"

namespace Orvane::Services {
struct AnonymousConnector;
}

namespace Orvane::Client::Diary {

// The diaries' services of the static group, with the embedded backend in local play and the online one otherwise.
class DiaryActivator final : public IDependencyActivator {
public:
    // The rewards service, the diaries provider, the progress and tracking services, and this.
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Services::AnonymousConnector> anonymousConnector;
    Need<IDIDestroyTokenSource> diCts;

    ORVANE_FIELDS(anonymousConnector, diCts)
};

} // namespace Orvane::Client::Diary
