#pragma once

#include "core/container/activator.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_data.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "services/astral_tide/astral_tide_service.h"

namespace Orvane::Services {

// Defines the IAstralTideService and, once that has answered, the AstralTideProvider, whose seasons it keeps in the
// store.
class AstralTideActivator final : public IDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

// Asks for the seasons again when a location has been loaded. If that fails, the known ones stay.
class AstralTideProviderUpdater final : public ObjectComponent {
    void Init() override { RefreshAsync(); }
    Task<> RefreshAsync();

    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<IAstralTideService> astralTideService;
    Need<Rules::AstralTideProvider> astralTideProvider;

    ORVANE_FIELDS(locationDataProvider, astralTideService, astralTideProvider)
};

void RegisterAstralTideTypes(Module& module);

} // namespace Orvane::Services
