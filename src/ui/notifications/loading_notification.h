#pragma once

#include "core/store/store.h"
#include "platform/base/closing_scope.h"

namespace Orvane::UI {

// Whether the overlay is shown that tells the player to wait for a service.
struct LoadingNotificationState final : IMutableState {
    bool IsActive = false;
};

struct LoadingNotificationActiveStateChangedEvent : EventSource<LoadingNotificationState> {
    bool Value = false;

    void ApplyTo(LoadingNotificationState& state) const { state.IsActive = Value; }
};

// Shows the overlay until the end of its scope. Scopes are not counted: closing any of them hides it.
class [[nodiscard]] LoadingNotificationScope {
public:
    explicit LoadingNotificationScope(const Ref<IStore>& store);

    static bool IsActive(const Ref<IStore>& store);

    void Dispose() { scope.Close(); }

private:
    ClosingScope<> scope;
};

} // namespace Orvane::UI
