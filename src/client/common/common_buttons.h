/*
 * Declares the buttons that several screens share: a price with the amount held, an ad with its
 * cooldown, and moving and sorting items. Each takes a CurrentState filled by its owner, with the
 * callback for a press in OnClick. Those that derive values keep them in an InternalState, so the
 * owner never has to fill these. The handles and style values are listed in ORVANE_FIELDS and
 * belong to the component, not to its state.
 */
#pragma once

#include <optional>

#include "configuration/core/currency_item.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "platform/base/math/color.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/shop/config/ads_registries.h"
#include "state/containers/container_reference.h"
#include "state/rewards/ads_state.h"
#include "ui/buttons/ui_button_animator.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/text/time_utils.h"

namespace Orvane::Client::Common {

struct CurrencyButtonWithAvailableCountCurrentState {
    // Empty means there is nothing to show, and both the cost and the free root are hidden.
    std::optional<Configuration::ItemPrice> Price;
    // Chooses between the two roots, and makes the count read as fully held whatever
    // AvailableCount says.
    bool IsFree = false;
    std::uint32_t AvailableCount = 0;
    // Stops presses but leaves the colour of the count alone, which depends on the amounts only.
    bool IsDisable = false;
    Action OnClick;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

struct CurrencyButtonWithAvailableCountInternalState {
    // Eight hex digits made from the component's colours in OnCreate, ready for the colour tag in
    // countFormat.
    std::string EnoughColorHtml;
    std::string NotEnoughColorHtml;
};

// A price with what the player holds of it: "3/5", the 3 in the colour of too little.
class CurrencyButtonWithAvailableCountUIComponent final
    : public UI::UIComponent<CurrencyButtonWithAvailableCountCurrentState,
                             CurrencyButtonWithAvailableCountInternalState> {
    void OnCreate() override;
    void OnRender() override;

    // This root and freeRoot are never shown together: IsFree picks one, and a missing price hides
    // both.
    Handle<SceneObject> costRoot;
    Handle<UI::ContentImage> currencyIcon;
    Handle<Canvas::Text> valueText;
    // {0} is the colour, {1} the amount shown and {2} the price. With 3 of 5 in the default red it
    // becomes "<color=#FF0000FF>3</color>/5", so the tag colours the first number and leaves the
    // price in the text's own colour.
    std::string countFormat = "<color=#{0}>{1}</color>/{2}";
    Color enoughColor{1, 1, 1, 1};
    Color notEnoughColor{1, 0, 0, 1};
    Handle<SceneObject> freeRoot;
    Handle<UI::ContentImage> freeCurrencyIcon;
    Handle<Canvas::Text> freeValueText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(costRoot, currencyIcon, valueText, countFormat, enoughColor, notEnoughColor, freeRoot,
                  freeCurrencyIcon, freeValueText, button)
};

struct AdsButtonCurrentState {
    bool IsActive = false;
    // Used as the key both for the visual entry and for the placement in AdsRuntimeState.
    Core::AdConfigId AdConfigId;
    Action OnClick;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // The clock of the countdown; without it OnFrame leaves the text as it is.
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Model::IAdsProviderService> AdsProviderService;
    Ref<Rules::AdsConfigVisualRegistry> AdsConfigVisualRegistry;
};

// Derived from the current state in OnStateChanges, except CooldownTime, which OnFrame keeps.
struct AdsButtonInternalState {
    bool IsActive = false;
    // The whole seconds last written to the text, never below 0. OnFrame compares with it to write
    // only when the number changes.
    int CooldownTime = 0;
    bool IsTimerActive = false;
    Model::AdPlacementState AdPlacementState = Model::AdPlacementState::Available;
    Core::AdConfigId AdConfigId;
    // Kept from the last change of AdConfigId; it holds the ids of the active and the unavailable
    // text.
    Rules::AdsConfigVisualEntry AdsConfigVisualEntry;
    // A point in time rather than a duration, so the seconds left can be worked out on any frame.
    DateTime CooldownEndTime;
};

// Watch an ad: shows whether one can be watched now, and how long until the next.
class AdsButtonUIComponent final : public UI::UIComponent<AdsButtonCurrentState, AdsButtonInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    Handle<SceneObject> rootObject;
    Handle<SceneObject> defaultRoot;
    // Takes the place of defaultRoot while the ad provider is loading; the two are switched
    // together.
    Handle<SceneObject> loadingRoot;
    Handle<Canvas::Text> activeText;
    Handle<Canvas::Button> button;
    UI::TimeFormat format = UI::TimeFormat::ShortLabel_Dot_DaysHoursMinutesSeconds;
    // Optional: rendering checks it, and without it the two presets below have no effect.
    Handle<UI::UIButtonAnimator> buttonAnimator;
    Ref<UI::UIButtonStylePreset> activePreset;
    Ref<UI::UIButtonStylePreset> inactivePreset;

    ORVANE_FIELDS(rootObject, defaultRoot, loadingRoot, activeText, button, format, buttonAnimator, activePreset,
                  inactivePreset)
};

struct MoveItemsButtonCurrentState {
    // None, the default, leaves the button uninteractable until an owner sets a type.
    State::ContainerMoveType MoveType = State::ContainerMoveType::None;
    Action OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Moves all items, the stackable ones, or those like the selected.
class MoveItemsButtonUIComponent final : public UI::UIComponent<MoveItemsButtonCurrentState> {
public:
    // Whether a press moves only what tops up the stacks of the other side, leaving the rest where it is.
    bool OnlyTopsUp() const;

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    // Optional: a button without an icon shows its label alone.
    Handle<Canvas::Image> icon;
    Ref<Render::Sprite> moveAllIcon;
    // Also the label for None, as the fallback of the three.
    Core::UILocalizationId moveAllId;
    Ref<Render::Sprite> moveStackableIcon;
    Core::UILocalizationId moveId;
    Core::UILocalizationId moveSameId;
    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(button, icon, moveAllIcon, moveAllId, moveStackableIcon, moveId, moveSameId, labelText)
};

struct SortItemsButtonCurrentState {
    // Any two states compare as equal, since the callback is the only field and nothing drawn
    // depends on it.
    bool Equals(const SortItemsButtonCurrentState&) const { return true; }

    Action OnClick;
};

class SortItemsButtonUIComponent final : public UI::UIComponent<SortItemsButtonCurrentState> {
    void OnCreate() override;

    Handle<Canvas::Button> button;

    ORVANE_FIELDS(button)
};

// Where a timed craft stands, for the states of crafting screens.
struct CraftingState {
    bool IsCrafting = false;
    DateTime StartCraftTime;
    DateTime EndCraftTime;

    // Compares all three fields, so a craft restarted with new times differs from the one before
    // even though IsCrafting stays true.
    bool operator==(const CraftingState&) const = default;
};

} // namespace Orvane::Client::Common
