#pragma once

#include <optional>

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/client_core/splash_screen_registry.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Loading {

struct SituationalSplashScreenCurrentState {
    Snapshot<State::PlayerTimeState> PlayerTime;
};

struct SituationalSplashScreenInternalState {
    bool IsActive = false;
    bool IsInited = false;
    const std::vector<Rules::SituationalSplashScreenParameters>* SplashScreens = nullptr;
    const Rules::SituationalSplashScreenParameters* CurrentSplashScreen = nullptr;
};

// A picture for the days of an event, shown behind the loading screen. It fades in once its sprite has loaded.
class SituationalSplashScreenRootUIComponent final
    : public UI::RootUIComponent<SituationalSplashScreenCurrentState, SituationalSplashScreenInternalState> {
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void ApplyVisibility();

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::SituationalSplashScreenRegistry> situationalSplashScreenRegistry;
    Handle<SceneObject> root;
    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<UI::ContentImage> background;
    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(timeProvider, localizationProvider, situationalSplashScreenRegistry, root, rootGroup, background,
                  labelText)
};

struct LoadingNotificationCurrentState {
    Snapshot<UI::LoadingNotificationState> LoadingNotification;
};

// A small spinner while some operation holds a loading scope.
class LoadingNotificationRootUIComponent final : public UI::RootUIComponent<LoadingNotificationCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<SceneObject> root;

    ORVANE_FIELDS(root)
};

// Widens its rectangle over the first seconds of the start.
class StartAnimation final : public Component {
    void OnInstantiated() override;
};

} // namespace Orvane::Client::Loading
