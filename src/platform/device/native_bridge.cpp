/*
 * Supplies the INativeBridge that the rest of the program calls, with a desktop one in place until
 * SetBridge puts in another. The desktop bridge has no system toasts, so it logs each message and
 * adds it to a list that DesktopToasts shows. That list lives in ProcessState apart from the
 * bridge, so changing the bridge does not clear it.
 */
#include "platform/device/native_bridge.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::NativeUtils {
namespace {

// The window stands in for the activity.
class DesktopActivity final : public Object {};

struct DesktopToastList {
    // Enough for the canvas to catch up after a long frame; older ones are gone from the screen anyway.
    static constexpr std::size_t Capacity = 16;

    std::vector<ShownToast> Toasts;
    // Keeps counting when old toasts are dropped, so a reader can tell new ones though the size
    // stays at 16.
    int LastSequence = 0;
};

class DesktopNativeBridge final : public INativeBridge {
public:
    Ref<Object> GetPlayerActivity() override { return activity; }

    void ShowToast(const Ref<Object>&, std::string_view message, ToastDuration duration) override {
        DesktopToastList& list = ProcessState::Get<DesktopToastList>();
        // Room is made before adding: the 17th toast pushes out number 1 and leaves 2 to 17.
        if (list.Toasts.size() >= DesktopToastList::Capacity) {
            list.Toasts.erase(list.Toasts.begin());
        }
        list.Toasts.push_back({std::string(message), duration, ++list.LastSequence});
        Log::Info("Toast ({0}): {1}", duration == ToastDuration::Long ? "long" : "short", message);
    }

    int IsGooglePlayServicesAvailable(const Ref<Object>&) override { return PlayServicesMissing; }

private:
    // Made once with the bridge, so each call of GetPlayerActivity gives the same object.
    Ref<Object> activity = MakeRef<DesktopActivity>();
};

struct CurrentBridge {
    Ref<INativeBridge> Value = MakeRef<DesktopNativeBridge>();
};

} // namespace

// Do not keep the reference across SetBridge, which may release the bridge behind it.
INativeBridge& Bridge() {
    return *ProcessState::Get<CurrentBridge>().Value;
}

// The bridge must not be null, as Bridge dereferences it without a check.
void SetBridge(Ref<INativeBridge> bridge) {
    ProcessState::Get<CurrentBridge>().Value = std::move(bridge);
}

const std::vector<ShownToast>& DesktopToasts() {
    return ProcessState::Get<DesktopToastList>().Toasts;
}

} // namespace Orvane::NativeUtils
