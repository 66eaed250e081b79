/*
 * Waits until the listed screen loaders are done, registers UIScreensLoaded and then dispatches
 * the default screen and notification, so neither is opened while a listed loader is still at
 * work.
 */
#include "battle/render/presentation/set_default_screen_state_activator.h"

#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/async/frame_awaitable.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Battle {

bool SetDefaultScreenStateActivator::AreScreensLoading() const {
    // Empty handles are skipped, and an empty list means no wait at all.
    for (const Handle<UI::BaseLoadUIScreensActivator>& activator : screensActivators) {
        if (activator && activator->Progress() < 1.0f) {
            return true;
        }
    }
    return false;
}

Task<> SetDefaultScreenStateActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Ref<DependencyTree> building = &tree;
    // Locked before the wait and held across it, so the dispatches below still have their store.
    const Ref<IStore> screens = store.Lock();
    if (AreScreensLoading()) {
        const Ref<SetDefaultScreenStateActivator> self = this;
        co_await FrameAwaitable::WaitWhile([self] { return self->AreScreensLoading(); });
    }
    building->Register(MakeRef<UI::UIScreensLoaded>());
    screens->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = defaultScreenType});
    screens->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = defaultNotification});
}

} // namespace Orvane::Battle
