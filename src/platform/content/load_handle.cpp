#include "platform/content/load_handle.h"

#include "platform/base/exception.h"

namespace Orvane {

void LoadOperation::Release() const {
    if (!IsValid()) {
        return;
    }
    const Ref<Detail::LoadState> released = state;
    released->IsReleased = true;
    released->Result = nullptr;
    std::exchange(released->OnRelease, nullptr)();
    released->Done.TrySetResult();
}

void LoadOperation::ThrowUnlessSucceeded() const {
    if (!IsValid()) {
        throw OperationCanceledException();
    }
    if (state->Error) {
        std::rethrow_exception(state->Error);
    }
}

} // namespace Orvane
