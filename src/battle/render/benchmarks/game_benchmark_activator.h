#pragma once

#include "core/container/activator.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {
class LocationGroup;
}

namespace Orvane::Battle::Benchmarks {

// Brings the look of the location whose logic the benchmark scene holds: its scene is loaded beside the benchmark's
// and made the active one.
class GameBenchmarkActivator final : public SceneDependencyActivator {
public:
    static constexpr float LogicWaitSeconds = 30;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    // The location's logic among the scene's roots, or directly below one (the loader puts it below the game group).
    static Handle<LocationGroup> FindDisabledLocationGroup();

private:
    Need<Rules::LocationRegistry> locationRegistry;

    ORVANE_FIELDS(locationRegistry)
};

} // namespace Orvane::Battle::Benchmarks
