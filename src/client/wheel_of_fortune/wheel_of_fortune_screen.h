/*
 * Declares the wheel's root component with the store snapshots it reads, the services it needs and
 * the views it drives. Types that are held only through a Need or a Handle are declared by name.
 * The open result and the ad's visual entry are members by value, so their headers have to be
 * included.
 */
#pragma once

#include <optional>

#include "client/wheel_of_fortune/wheel_of_fortune_animator.h"
#include "model/ads/ads_runtime_state.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/content/asset_reference.h"
#include "rules/rewards/open_results.h"
#include "rules/shop/config/ads_registries.h"
#include "state/rewards/ads_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Canvas {
class Button;
}

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Model {
class IAdsProviderService;
}

namespace Orvane::Rules {
struct LootBoxRegistry;
}

namespace Orvane::Services {
class ClientWheelOfFortuneService;
}

namespace Orvane::UI {
class ViewToggler;
}

namespace Orvane::Client::Common {
class AdsButtonUIComponent;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
}

namespace Orvane::Client::WheelOfFortune {

class WheelOfFortunePreviewUIComponent;

// NotificationState decides whether the wheel is open, and WheelOfFortuneUIState names the lootbox
// it stands for. The two ads states are passed on to the ad button, and the runtime one is also
// used to show the ad.
struct WheelOfFortuneRootCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
    Snapshot<Model::WheelOfFortuneUIState> WheelOfFortuneUIState;
    Snapshot<State::AdsState> AdsState;
};

struct WheelOfFortuneRootInternalState {
    // The open state as of the last pass. OnStateChanges compares it with the store to notice an
    // opening or a closing, and OnRender takes the visibility from it.
    bool IsActive = false;
};

// The wheel of fortune over the shop: a rewarded ad watched to its end pays for one turn, which the backend draws from
// the contents of a lootbox; the strip then runs to the reward, and the items-received popup takes the wheel's place.
class WheelOfFortuneNotificationRootUIComponent final
    : public UI::RootUIComponent<WheelOfFortuneRootCurrentState, WheelOfFortuneRootInternalState>,
      public Model::IBackTraceTarget {
public:
    // Counted in frames, so its length in time follows the frame rate: about 167 ms at 60 frames a
    // second and 333 ms at 30. A gap of 9 frames is ignored, a gap of 10 is accepted.
    static constexpr int DoubleClickFrames = 10;

    // Handles the close button and the background button, and implements the back trace target
    // that is active while the wheel is open.
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void RebuildFillElements();
    void OnShowAdClick();
    void OnAdSuccess();
    // Stores a result only when the service reports no error.
    Task<> GetRewardsAsync();
    void OnCompleted();
    void OnShowItemInfo(const UI::IInfoTooltipTarget& target);

    Need<Model::IAdsProviderService> adsProviderService;
    Need<Services::ClientWheelOfFortuneService> wheelOfFortuneService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::AdsSettingsVisualRegistry> adsSettingsVisualRegistry;
    Need<Rules::LootBoxRegistry> lootBoxRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::AdsConfigVisualRegistry> adsConfigVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;

    // The same id goes to the watching request, the button and the showing of the ad, so all three
    // speak of one ad.
    Core::AdConfigId adConfigId;
    Core::UILocalizationId itemsSentToStorageMessageId;
    Core::UILocalizationId somethingWentWrongMessageId;
    Core::UILocalizationId wheelOfFortuneStorageLabelId;
    AssetReference wheelOfFortuneStorageIcon;
    Handle<UI::ViewToggler> viewToggler;
    Handle<WheelOfFortunePreviewUIComponent> previewComponent;
    Handle<WheelOfFortuneAnimatorUIComponent> animator;
    Handle<Common::AdsButtonUIComponent> showAddButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;

    // Starts one full interval in the past so that a tap at frame 0 is accepted: 0 - (-10) is 10,
    // which is not below the limit.
    int lastClickTime = -DoubleClickFrames;
    // Read once in OnDefined and kept for each showing of the ad.
    Rules::AdsSettingsVisualEntry adsSettingsVisualEntry;
    // Filled from the service's reply until OnCompleted hands it over or an opening or closing
    // drops it. Empty means that no reward is waiting.
    std::optional<Rules::LootBoxOpenResult> result;
    UI::SharedList<State::Item> fillElements;

    // Leaves out the last four members, which the code fills itself while it runs.
    ORVANE_FIELDS(adsProviderService, wheelOfFortuneService, localizationProvider, adsSettingsVisualRegistry,
                  lootBoxRegistry, timeProvider, adsConfigVisualRegistry, itemPreviewRegistries, adConfigId,
                  itemsSentToStorageMessageId, somethingWentWrongMessageId, wheelOfFortuneStorageLabelId,
                  wheelOfFortuneStorageIcon, viewToggler, previewComponent, animator, showAddButton, closeButton,
                  backgroundButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::WheelOfFortune
