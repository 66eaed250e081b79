#pragma once

#include "configuration/declarations.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/declarations.h"
#include "ui/notifications/notification_window.h"

namespace Orvane::State {
struct PlayerClassExperiencePremiumEndTimeChangedEvent;
struct PlayerTimeState;
} // namespace Orvane::State

namespace Orvane::UI {
class TimerUIComponent;
}

namespace Orvane::Client::ClassLevel {

// Announces the class experience premium whenever its end is set, once the player is free of screens and windows.
class ClassExperiencePremiumController final : public ObjectComponent {
    void OnAdded(const State::PlayerClassExperiencePremiumEndTimeChangedEvent& changed);

    Need<IStore> store;

    ORVANE_FIELDS(store)
    ORVANE_HANDLERS(OnAdded)
};

struct ClassExperiencePremiumCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
};

// The window that announces the class experience premium and counts down what is left of it. It stays open when the
// premium ends, until the player closes it.
class ClassExperiencePremiumRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<ClassExperiencePremiumCurrentState> {
public:
    // The close button and the back action, while the window shows.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(timeProvider, localizationProvider, viewToggler, timerUIComponent, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ClassLevel
