#include "ui/notifications/loading_notification.h"

#include "platform/scene/lifecycle.h"

namespace Orvane::UI {

LoadingNotificationScope::LoadingNotificationScope(const Ref<IStore>& store)
    : scope(Action([store] {
          // The tasks that hold a scope at shutdown are destroyed after everything that would listen.
          if (!Lifecycle::IsQuitting()) {
              store->Dispatch(LoadingNotificationActiveStateChangedEvent{.Value = false});
          }
      })) {
    store->Dispatch(LoadingNotificationActiveStateChangedEvent{.Value = true});
}

bool LoadingNotificationScope::IsActive(const Ref<IStore>& store) {
    return store->Get<LoadingNotificationState>()->IsActive;
}

} // namespace Orvane::UI
