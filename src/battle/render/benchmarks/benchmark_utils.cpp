#include "battle/render/benchmarks/benchmark_utils.h"

#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/async/frame_awaitable.h"

namespace Orvane::Battle::Benchmarks::BenchmarkUtils {

Task<> WaitForLoadAsync() {
    const Ref<IStore> store = StaticGroup::Instance()->Cast<IStore>();
    // The store changes the state in place, so the one read here follows the loading.
    const Ref<Model::LoadOperationsState> operations = store->Get<Model::LoadOperationsState>();
    return FrameAwaitable::WaitWhile([operations] { return !operations->IsGameLogicLoaded; });
}

} // namespace Orvane::Battle::Benchmarks::BenchmarkUtils
