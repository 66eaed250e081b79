/*
 * Registers the rating service that suits the session, the stub for local play and the gRPC one
 * otherwise, then the provider that reads through their common interface.
 */
#include "services/ratings/rating_services_activator.h"

#include "services/ratings/rating_provider.h"
#include "services/ratings/rating_service_grpc.h"
#include "services/ratings/stub_rating_service.h"

namespace Orvane::Services {

Task<> RatingServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<StubRatingService>();
    } else {
        tree.Register<RatingServiceGrpcImpl>();
    }
    tree.Register<RatingProvider>();
    return {};
}

} // namespace Orvane::Services
