#include "client/match_flow/location_exit_service.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Client::MatchFlow {

void LocationExitService::RegisterOperation(Ref<Model::ILocationExitOperation> operation) {
    operations.push_back(std::move(operation));
    StableSort(operations, [](const Ref<Model::ILocationExitOperation>& a,
                              const Ref<Model::ILocationExitOperation>& b) { return a->Priority() > b->Priority(); });
}

void LocationExitService::ExecuteOperations() {
    // A step may register another while the exit runs; the run goes over the steps that were there when it began.
    const std::vector<Ref<Model::ILocationExitOperation>> steps = operations;
    for (const Ref<Model::ILocationExitOperation>& step : steps) {
        step->ExecuteLocationExit();
        if (step->Interrupt()) {
            return;
        }
    }
}

} // namespace Orvane::Client::MatchFlow
