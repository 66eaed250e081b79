/*
 * Declares a scene activator that is set up through its fields: what to open first, and which
 * loaders to wait for.
 */
#pragma once

#include <vector>

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"
#include "ui/screens/load_ui_screens_activator.h"

namespace Orvane::Battle {

// Once the scene's screens are loaded, opens its first screen and notification.
class SetDefaultScreenStateActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    bool AreScreensLoading() const;

    Need<IStore> store;
    // Left at None, this is still dispatched, like any other value.
    Rules::ScreenType defaultScreenType = Rules::ScreenType::None;
    Rules::NotificationType defaultNotification = Rules::NotificationType::None;
    // These are handles, so the activator does not keep the loaders alive; one that is gone no
    // longer counts as loading.
    std::vector<Handle<UI::BaseLoadUIScreensActivator>> screensActivators;

    ORVANE_FIELDS(store, defaultScreenType, defaultNotification, screensActivators)
};

} // namespace Orvane::Battle
