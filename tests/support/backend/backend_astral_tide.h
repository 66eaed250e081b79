#pragma once

#include <optional>

#include "core/container/dependency_tree.h"
#include "rules/locations/astral_tide/astral_tide_schedule.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The astral tide's seasons. At first: one that has ended, and the current one, which runs until 2100, at no place.
// Once it follows a configuration: the two seasons that its schedule names at the time of each call, as the
// live-operations backend sends them.
class BackendAstralTide final {
public:
    explicit BackendAstralTide(TestBackend& backend);

    void Follow(const Rules::AstralTideRegistry& registry);

    // The seasons that it tells at that time, for the backend's own rules. Before it follows a configuration, none
    // reaches any place, as with the seasons that it tells then.
    Rules::AstralTideSeasons SeasonsAt(const DateTime& time) const;

    // For a rule of the backend that reads the location's modifiers: them, with those of the seasons it tells now.
    void InstallLocationModifiers(DependencyTree& tree) const;

private:
    std::optional<Rules::AstralTideSchedule> schedule;
};

} // namespace Orvane::Testing
