#pragma once

#include <utility>

namespace Orvane {

// The order of a reset: scenes go while everything they use is still there, then waiting tasks, then the rest.
enum class ResetStage { Scenes, Tasks, Values };

// Everything process-wide lives here, so that one call returns the process to how it started. Main thread only.
class ProcessState {
public:
    // The one T of the process, made on first use and destroyed by Reset, latest first.
    template <class T>
    static T& Get() {
        if (!instance<T>) {
            instance<T> = new T();
            AtReset([] { delete std::exchange(instance<T>, nullptr); });
        }
        return *instance<T>;
    }

    // Runs `action` at the next reset, once.
    static void AtReset(void (*action)(), ResetStage stage = ResetStage::Values);

    // Called when the client shuts down and around every test. Whatever it revives on its way is reset too.
    static void Reset();

private:
    template <class T>
    static inline T* instance = nullptr;
};

} // namespace Orvane
