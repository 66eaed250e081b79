#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "model/flow/location_exit_operation.h"
#include "model/match/location_requests.h"

namespace Orvane::Client::MatchFlow {

// The steps of leaving the location that its features have registered, kept by descending priority. It is defined in
// the game group, so that the steps end with the location.
class LocationExitService final : public AutoDefineComponentInGroup<GameGroup> {
public:
    // Steps of equal priority keep the order in which they came. Each registers once, when it starts.
    void RegisterOperation(Ref<Model::ILocationExitOperation> operation);
    // A step that throws ends the run; the exception goes on to the caller.
    void ExecuteOperations();

    std::size_t OperationCount() const { return operations.size(); }

private:
    void OnExitStarted(const Model::ExitFromLocationStartedEvent&) { ExecuteOperations(); }

    std::vector<Ref<Model::ILocationExitOperation>> operations;

    ORVANE_HANDLERS(OnExitStarted)
};

} // namespace Orvane::Client::MatchFlow
