/*
 * Declares the interface of a station's upgrade screen as a tree of components: a root, under it a
 * tab bar and a panel, and in the panel the tier track, station details, recipe and price. The
 * root holds the state snapshots and the services, among them the upgrade service. Data goes down
 * through the CurrentState structs, while clicks come back up through the callbacks stored in
 * them, so the panel and tabs need no service for upgrading. InternalState structs hold what a
 * component looks up or remembers for itself, such as registry entries. The root, the panel and
 * the details also have a Ref to the same type of upgrade context.
 */
#pragma once

#include "client/common/common_buttons.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/crafting/stations/tier_track.h"
#include "client/declarations.h"
#include "client/notifiers/notifiers.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
}

namespace Orvane::UI {
class IInfoTooltipTarget;
}

namespace Orvane::Client::Crafting {

// Forward declarations are enough here because the header names these types only as arguments of
// Handle and Need. Code that calls their members has to include the full definitions.
class CraftingRecipeUIComponent;
class EquipmentUpgradeService;

struct EquipmentUpgradeTabsCurrentState {
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<Model::ScreenState> ScreenState;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    int InteractableObjectId = 0;
    bool IsFullyUpgraded = false;
    Rules::ScreenType EquipmentScreen = Rules::ScreenType::None;
    bool UpgradeTabActive = false;
    // Takes the same single bool as the root's OnUpgradeTabSelected, so the tab bar can report a
    // choice without knowing the root.
    Callback<void(bool)> OnUpgradeSelectedChanged;
};

// The two tabs of a station's screens: back to its container or craft screen, and its upgrade.
class EquipmentUpgradeTabsUIComponent final : public UI::UIComponent<EquipmentUpgradeTabsCurrentState> {
public:
    const Handle<Canvas::RectTransform>& Rect() const { return rect; }

private:
    void OnStateChanges() override;

    Handle<Tabs::TabButtonUIComponent> craft;
    Handle<Tabs::TabButtonUIComponent> upgrade;
    Handle<Canvas::RectTransform> rect;
    AssetReference containerIcon;
    AssetReference equipmentIcon;
    AssetReference upgradeIcon;
    AssetReference maxUpgradesIcon;
    // There are more section ids than tabs because the first tab can stand for either a container
    // or a craft screen, and each of those has its own notifier section and icon.
    Core::NotifierSectionId upgradeSectionId;
    Core::NotifierSectionId craftSectionId;
    Core::NotifierSectionId containerSectionId;

    ORVANE_FIELDS(craft, upgrade, rect, containerIcon, equipmentIcon, upgradeIcon, maxUpgradesIcon, upgradeSectionId,
                  craftSectionId, containerSectionId)
};

struct EquipmentUpgradeDetailsCurrentState {
    Core::ItemId EquipmentId;
    int Tier = 0;
    // Kept apart from Tier because the number alone does not say whether another tier follows:
    // tier 3 may be the last for one station and not for another.
    bool NextTierAvailable = false;
    Ref<EquipmentUpgradeContext> Context;
};

struct EquipmentUpgradeDetailsInternalState {
    // A plain pointer, null until it is looked up. It does not keep the parameters alive, so
    // whatever owns them must outlive this state.
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
};

// The station's picture and name, its tier and the next.
class EquipmentUpgradeDetailsUIComponent final
    : public UI::UIComponent<EquipmentUpgradeDetailsCurrentState, EquipmentUpgradeDetailsInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Text> nextTierText;
    Handle<UI::ViewToggler> nextTierToggler;
    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(nameText, tierText, nextTierText, nextTierToggler, icon)
};

using FractionClick = Callback<void(Core::FractionId, const Handle<Canvas::RectTransform>&)>;

struct EquipmentUpgradeCurrentState {
    bool IsActive = false;
    int ContainerId = 0;
    Snapshot<State::EquipmentsState> Equipments;
    // Has no matching snapshot in the root's current state. The root reaches the player's items
    // through its playerItems service instead, so a change of items does not show up as a change
    // in one of its snapshots.
    Rules::EquatablePlayerItems PlayerItems;
    Common::CraftingState CraftState;
    Action OnCraftClick;
    Action OnCurrencyCraftClick;
    RequirementItemClick OnItemClick;
    TierClick OnEquipmentTierClick;
    Action OnInfoClick;
    // Carries the clicked element's rect along with the fraction, matching the root's
    // OnReputationLevelClick, so that the handler can place its popup beside what was clicked.
    FractionClick OnReputationLevelClick;
    Callback<void(const UI::IInfoTooltipTarget&)> OnCurrencyClick;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerState> PlayerState;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<EquipmentUpgradeContext> Context;
};

struct EquipmentUpgradeInternalState {
    const Rules::EquipmentItemEntry* Equipment = nullptr;
    // Can be null when the station has no further tier, so check it before reading a recipe or
    // price. The root keeps a pointer of the same type under the same name, and both have to be
    // refreshed when the station or its tier changes.
    const Rules::EquipmentTierConfig* NextTierConfig = nullptr;
};

// The upgrade screen's panel: the tier track, the next tier's recipe and price, and the favour it asks.
class EquipmentUpgradeUIComponent final
    : public UI::UIComponent<EquipmentUpgradeCurrentState, EquipmentUpgradeInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> toggler;
    Handle<Canvas::Button> infoButton;
    Handle<EquipmentUpgradeTiersContainerUIComponent> tiersContainerUIComponent;
    Handle<EquipmentUpgradeDetailsUIComponent> upgradeDetailsUIComponent;
    Handle<CraftingRecipeUIComponent> recipeUIComponent;
    Core::UILocalizationId requiredReputationFormatKey;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerUIComponent;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<UI::ViewToggler> reputationToggler;
    // Not listed in ORVANE_FIELDS below, unlike the handles around it, so the component has to
    // fill it itself.
    UI::EquatableList<Core::ItemId> currencyIds;

    ORVANE_FIELDS(toggler, infoButton, tiersContainerUIComponent, upgradeDetailsUIComponent, recipeUIComponent,
                  requiredReputationFormatKey, currencyItemContainerUIComponent, reputationLevelUIComponent,
                  reputationToggler)
};

struct EquipmentUpgradeRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelectionState;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct EquipmentUpgradeRootInternalState {
    bool IsActive = false;
    // Starts as None, which stands for no earlier screen, so code that returns to it has to allow
    // for that value.
    Rules::ScreenType PreviousScreen = Rules::ScreenType::None;
    const Rules::EquipmentItemEntry* EquipmentConfig = nullptr;
    // Null means there is nothing to upgrade to, and IsUpgradeAvailable relies on this. Leaving an
    // old pointer here after the last tier is reached would keep the upgrade on offer.
    const Rules::EquipmentTierConfig* NextTierConfig = nullptr;
    // Its IsCrafting flag closes IsUpgradeAvailable while an upgrade runs, so it must be set
    // before the wait starts and cleared however the wait ends, or the screen would take a second
    // click or none at all.
    Common::CraftingState CraftState;
};

// A station's upgrade screen, and the tab bar of its screens: raises the station to its next tier for the items of
// the tier's recipe or for its price in currency, after a short wait.
class EquipmentUpgradeRootUIComponent final
    : public UI::RootUIComponent<EquipmentUpgradeRootCurrentState, EquipmentUpgradeRootInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Reads the current selection at each call and stores nothing. Two calls on either side of a
    // wait can therefore give different ids, so work that spans a wait should keep the id it began
    // with.
    int ContainerId() const { return currentState.InteractableObjectSelectionState->InteractableObjectId; }
    // Tells only that no upgrade is running and that a next tier exists. It looks at neither
    // items, currency nor reputation, so those need their own checks. With a next tier present and
    // IsCrafting true it gives false, and it gives true again once the flag is cleared, provided
    // that NextTierConfig is still set.
    bool IsUpgradeAvailable() const { return !internalState.CraftState.IsCrafting && internalState.NextTierConfig; }
    void OnUpgradeTabSelected(bool selected);
    void OnRecipeCraftClick();
    void OnCurrencyCraftClick();
    void OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnEquipmentTierClick(int tier, const Handle<Canvas::RectTransform>& rect);
    void OnReputationLevelClick(Core::FractionId fraction, const Handle<Canvas::RectTransform>& rect);
    void ShowTextPopup(std::string text, const Vector3& position, int anchor);
    // Runs past the click that started it, so the selection, the station's tier and the player's
    // means may all have changed by the time it resumes. The flag is passed by value and so stays
    // as it was at the click.
    Task<> UpgradeDelayedAsync(bool isPremium);
    Handle<GroupComponent> ScreenGroup();

    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<EquipmentUpgradeService> upgradeService;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Notifiers::ActiveNotifiersProvider> notifiersProvider;
    Handle<UI::ViewToggler> toggler;
    Handle<EquipmentUpgradeUIComponent> upgradeUIComponent;
    Handle<EquipmentUpgradeTabsUIComponent> tabsUIComponent;
    Handle<Canvas::Button> closeButton;
    float upgradeDelay = 0.5f;
    Core::UILocalizationId notEnoughResourcesId;
    float tiersNotificationOffset = 5;
    Core::UILocalizationId previousTierRequiredId;
    Core::UILocalizationId tierUpgradedId;
    Core::UILocalizationId maxUpgradedId;
    float maxUpgradeNotificationOffset = 10;
    Core::UILocalizationId fractionReputationFormatId;
    float fractionReputationTooltipOffset = 10;
    // Also left out of ORVANE_FIELDS. The panel and details states have a field of this same Ref
    // type, through which the root can hand it down.
    Ref<EquipmentUpgradeContext> context;

    ORVANE_FIELDS(diaryRegistry, fractionVisualRegistry, equipmentItemRegistry, timeProvider, playerItems,
                  upgradeService, recipeRegistry, localizationProvider, itemRegistry, itemVisualRegistry,
                  containerSlotsConfigRegistry, itemPreviewRegistries, notifiersProvider, toggler, upgradeUIComponent,
                  tabsUIComponent, closeButton, upgradeDelay, notEnoughResourcesId, tiersNotificationOffset,
                  previousTierRequiredId, tierUpgradedId, maxUpgradedId, maxUpgradeNotificationOffset,
                  fractionReputationFormatId, fractionReputationTooltipOffset)
};

} // namespace Orvane::Client::Crafting
