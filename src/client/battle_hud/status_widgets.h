/*
 * Declares two small status widgets, each drawn from a current state that its owner fills in. The
 * ping widget sets its own images by the pressure on the event queue, while the battery widget
 * leaves the drawing to a progress component. Icons, colours and the flags for hiding are fields
 * listed in ORVANE_FIELDS.
 */
#pragma once

#include "model/meta_store/event_queue_state.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::HUD {

struct PingCurrentState {
    // May be empty, which is drawn as no pressure.
    Snapshot<Model::EventQueueState> EventQueueState;
};

// How far the progress kept on the backend lags behind the client.
class PingUIComponent final : public UI::UIComponent<PingCurrentState> {
    void OnRender() override;

    Color normalPing = Colors::White;
    AssetReference normalPingIcon;
    // Used at MidPressure, one step below the veryHighPing pair, which goes with HighPressure.
    Color highPing = Colors::White;
    AssetReference highPingIcon;
    Color veryHighPing = Colors::White;
    AssetReference veryHighPingIcon;
    Color connectionProblemColor = Colors::White;
    // Also replaces the background's icon while there is no connection.
    AssetReference connectionProblemIcon;
    Handle<UI::ContentImage> background;
    Handle<UI::ContentImage> connectionIcon;
    // Shows or hides the widget; while hidden, the images keep what they last had.
    Handle<UI::ViewToggler> toggler;
    // Hides the widget at any pressure below MidPressure.
    bool disableWhenNormalPing = false;
    // Hides the widget at Ok alone.
    bool disableWhenLocalPlay = false;

    ORVANE_FIELDS(normalPing, normalPingIcon, highPing, highPingIcon, veryHighPing, veryHighPingIcon,
                  connectionProblemColor, connectionProblemIcon, background, connectionIcon, toggler,
                  disableWhenNormalPing, disableWhenLocalPlay)
};

struct BatteryCurrentState {
    // Fraction from 0 to 1, measured against a MaxValue of 1.
    float BatteryLevel = 0;
    Snapshot<State::PlayerState> PlayerState;
};

// The device's battery, sampled when the HUD renders.
class BatteryUIComponent final : public UI::UIComponent<BatteryCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ProgressUIComponent> progressUIComponent;

    ORVANE_FIELDS(progressUIComponent)
};

} // namespace Orvane::Client::HUD

// The same two types stand under ORVANE_DESCRIBE_HERE in the source file; keep both lists in step.
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::PingUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::BatteryUIComponent)
