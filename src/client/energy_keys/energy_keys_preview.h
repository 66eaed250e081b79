/*
 * Declares the key counter's view and the two states it works between. The owner fills the current
 * state, the component turns it into the internal state, and rendering reads only the latter. The
 * scene objects it draws on are handles listed in ORVANE_FIELDS.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/locations/final_container_registries.h"
#include "state/energy/energy_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/ui_component.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::EnergyKeys {

struct EnergyKeysPreviewCurrentState {
    // Receives the component's own rect, so that the owner can tell where the click came from.
    Callback<void(const Handle<Canvas::RectTransform>&)> OnClick;
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<Model::ScreenState> ScreenState;
    // Only its Revision is used, passed on to the timer.
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Ref<Rules::EnergyKeysRegistry> EnergyKeysRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Results of the last full update; the defaults give 0 of 0 with no timer until then.
struct EnergyKeysPreviewInternalState {
    int CurrentKeys = 0;
    int MaxKeys = 0;
    bool IsTimerActive = false;
    DateTime NextUpdateTime;
};

// The keys held over the most that can be held, with the time to the next key while they are not full.
class EnergyKeysPreviewUIComponent final
    : public UI::UIComponent<EnergyKeysPreviewCurrentState, EnergyKeysPreviewInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::Text> keysText;
    Handle<SceneObject> timerRoot;
    Handle<UI::TimerUIComponent> timerToNextKey;
    Handle<Canvas::Button> button;
    // With 3 keys of 5 the default gives "3/5".
    std::string keysFormat = "{0}/{1}"; // the keys held, and the most

    ORVANE_FIELDS(rootRect, keysText, timerRoot, timerToNextKey, button, keysFormat)
};

} // namespace Orvane::Client::EnergyKeys
