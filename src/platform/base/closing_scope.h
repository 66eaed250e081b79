#pragma once

#include <optional>

#include "platform/base/callback.h"
#include "platform/base/log.h"

namespace Orvane {

// Runs an action once when a scope ends, also during unwinding. The action may dispatch events and so may throw: from
// the destructor that is logged, from Close it reaches the caller.
//
//     ClosingScope loading([&] { store->Dispatch(LoadingFinished()); });
//
// `ClosingScope<>` holds an Action, for scopes that are returned or kept in a field.
template <class Function = Action>
class [[nodiscard]] ClosingScope {
public:
    ClosingScope() = default;
    explicit ClosingScope(Function onClose) : onClose(std::move(onClose)) {}
    ClosingScope(ClosingScope&& other) noexcept { TakeFrom(other); }
    ClosingScope& operator=(ClosingScope&& other) noexcept {
        if (this != &other) {
            CloseQuietly();
            TakeFrom(other);
        }
        return *this;
    }
    ~ClosingScope() { CloseQuietly(); }

    bool IsOpen() const { return onClose.has_value(); }

    void Close() {
        if (onClose) {
            Function closing = std::move(*onClose);
            onClose.reset();
            closing();
        }
    }

    // Ends the scope without running the action.
    void Dismiss() { onClose.reset(); }

private:
    void CloseQuietly() noexcept {
        Log::Guarded([this] { Close(); });
    }

    void TakeFrom(ClosingScope& other) {
        if (other.onClose) {
            onClose.emplace(std::move(*other.onClose));
            other.onClose.reset();
        }
    }

    std::optional<Function> onClose;
};

} // namespace Orvane
