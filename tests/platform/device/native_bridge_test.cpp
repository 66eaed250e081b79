#include <gmock/gmock.h>

#include "platform/base/process_state.h"
#include "platform/device/native_bridge.h"

namespace Orvane::NativeUtils {
namespace {

TEST(DesktopNativeBridge, KeepsEachNoteWithItsDurationAndHasNoPlayServices) {
    ProcessState::Reset();
    INativeBridge& bridge = Bridge();
    const Ref<Object> activity = bridge.GetPlayerActivity();
    ASSERT_TRUE(activity);
    EXPECT_NE(bridge.IsGooglePlayServicesAvailable(activity), PlayServicesSuccess);

    bridge.ShowToast(activity, "Copied", ToastDuration::Short);
    bridge.ShowToast(activity, "Copied", ToastDuration::Long);
    const std::vector<ShownToast>& shown = DesktopToasts();
    // An assertion that ends the test, since the lines below index both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Message, shown[1].Message);
    EXPECT_EQ(shown[0].Duration, ToastDuration::Short);
    EXPECT_EQ(shown[1].Duration, ToastDuration::Long);
    EXPECT_LT(shown[0].Sequence, shown[1].Sequence);

    // With the two above, 42 toasts are shown, of which at most 16 may remain.
    for (int i = 0; i < 40; ++i) {
        bridge.ShowToast(activity, "more", ToastDuration::Short);
    }
    EXPECT_LE(DesktopToasts().size(), 16u) << "the list does not grow without end";
    ProcessState::Reset();
    EXPECT_TRUE(DesktopToasts().empty());
}

} // namespace
} // namespace Orvane::NativeUtils
