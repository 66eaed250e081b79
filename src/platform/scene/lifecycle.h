#pragma once

#include "platform/base/signal.h"

namespace Orvane {

// What happens to the application as a whole. Each change goes to the signal first and then to the components.
class Lifecycle {
public:
    static bool HasFocus();
    static bool IsPaused();
    // From the announcement on.
    static bool IsQuitting();

    static Signal<bool>& FocusChanged();
    static Signal<bool>& PauseChanged();
    static Signal<>& Quitting();

    // For whoever owns the window. Losing the focus is not a pause; being sent to the background is.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool isPaused);

    // Announces quitting, then destroys every scene. ProcessState::Reset begins with this.
    static void ShutDown();

private:
    template <class Hook>
    static void TellComponents(Hook hook);
};

} // namespace Orvane
