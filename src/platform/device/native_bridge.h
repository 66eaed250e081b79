#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"

// What the client asks of the phone's own system beyond what the engine wraps: the activity that the game runs in,
// a short system note over everything, and whether the store's play services are usable. A port gives its own
// bridge; the desktop one shows notes in the game's own canvas and has no play services.
namespace Orvane::NativeUtils {

enum class ToastDuration { Short, Long };

// The status code of the play services check that means they are usable.
inline constexpr int PlayServicesSuccess = 0;
inline constexpr int PlayServicesMissing = 1;

class INativeBridge : public virtual Object {
public:
    // Throws when the platform cannot say.
    virtual Ref<Object> GetPlayerActivity() = 0;
    virtual void ShowToast(const Ref<Object>& activity, std::string_view message, ToastDuration duration) = 0;
    virtual int IsGooglePlayServicesAvailable(const Ref<Object>& activity) = 0;
};

INativeBridge& Bridge();
// For a port, or a test. Process-wide: a reset gives the desktop bridge back.
void SetBridge(Ref<INativeBridge> bridge);

// The notes that the desktop bridge was asked to show, oldest first, for the canvas that draws them.
struct ShownToast {
    std::string Message;
    ToastDuration Duration = ToastDuration::Short;
    // Counts every note of the process, so that a reader knows which ones it has seen.
    int Sequence = 0;
};

const std::vector<ShownToast>& DesktopToasts();

// How long a note stays, as phones show them.
inline constexpr float ShortToastSeconds = 2.0f;
inline constexpr float LongToastSeconds = 3.5f;

} // namespace Orvane::NativeUtils
