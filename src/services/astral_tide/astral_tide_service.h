#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "platform/base/async/task.h"
#include "rules/locations/astral_tide/astral_tide_parameters.h"

namespace Orvane::Services {

class ClusterConnector;

class IAstralTideService : public virtual Object {
public:
    virtual Task<Rules::AstralTideSeasons> GetAstralTideParametersAsync() = 0;
};

// Fails on a reply that lacks a season, or whose times are no dates.
class GrpcAstralTideService final : public IAstralTideService {
public:
    explicit GrpcAstralTideService(Ref<ClusterConnector> connector);
    ~GrpcAstralTideService() override;

    Task<Rules::AstralTideSeasons> GetAstralTideParametersAsync() override;

private:
    Ref<ClusterConnector> clusterConnector;
};

// Answers with the seasons that the store has already; in local play, those of the schedule at the start.
class EmbeddedAstralTideService final : public IAstralTideService {
public:
    Task<Rules::AstralTideSeasons> GetAstralTideParametersAsync() override;

private:
    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::Services
