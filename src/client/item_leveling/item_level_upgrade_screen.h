/*
 * Declares the root component of the level upgrade screen with the two structs that type its base:
 * the snapshots it reads and the internal state it keeps between changes. The base drives it
 * through the creation, state change, render and frame overrides, while taps arrive through the
 * private handlers. The registries and child components it works with are fields, listed again in
 * the macros at the end of the class.
 */
#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct FreeCraftRecipesState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerStorageState;
} // namespace Orvane::State
namespace Orvane::Rules {
struct NpcItemTypedRankUpgradeRegistry;
struct ItemDonationRegistry;
struct ItemLevelDonationPresetRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::ItemLeveling {

// The input side: snapshots of the model and of the player's state. Members share their names with
// their types, so the types stay written with their namespace; a bare `ScreenState` in this struct
// would mean the member.
struct ItemLevelUpgradeCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Snapshot<State::PlayerState> PlayerState;
};

// The values kept apart from the snapshots. A fresh one is inactive and has no ignite slots.
struct ItemLevelUpgradeInternalState {
    bool IsActive = false;
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    Configuration::ItemType SelectedItemType{};
    std::uint16_t MaxIgniteSlots = 0;
    // Levels in here count from 0, as CalculateNewLevelAndExperience fills them: a preset of 20
    // levels gives a `MaxLevel` of 19, which LevelString shows as "Lv.20".
    Model::ItemLevelAndExperienceDelta ItemLevelAndExperienceDelta;
    Core::NpcShopId NpcShopId;
    UI::SharedList<Configuration::ItemType> Sections;
    UI::SharedList<Core::ItemId> CostItems;
    Core::ClassId ClassId;
};

// The level upgrade at a shop: the player's items of a type by tier, the currencies, and the details of the choice.
// It keeps no choice of its own: each tap is a request to the controller.
class ItemLevelUpgradeRootUIComponent final
    : public UI::RootUIComponent<ItemLevelUpgradeCurrentState, ItemLevelUpgradeInternalState>,
      public Model::IBackTraceTarget {
public:
    // Also named in ORVANE_METHODS below, so a rename has to be made in both places.
    void Back() override;

    bool IsBlocked(const Rules::TargetItem& candidate) const;
    Rules::FuseBonusType BonusType(const State::Item& item) const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // While a tutorial step points into the list, it frames the weapon that its tap chooses.
    void OnFrame() override;

    // A TargetItem can carry the slot reference beside the item, so two equal items in different
    // slots can still be told apart.
    void OnSelect(const Rules::TargetItem& item);
    void OnTabClick(Configuration::ItemType type);
    void OnSlotClick(const ItemLevelUpgradeIgniteSlotUIComponent& slot);
    void OnResultSlotClick(const ItemLevelUpgradeResultSlotUIComponent& slot);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnParameterClick(const Ref<UI::ITooltipData>& data, const Canvas::RectTransform& rect);

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemComparer> comparer;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::NpcItemTypedRankUpgradeRegistry> npcItemTypedRankUpgradeRegistry;
    // These four, with `itemRegistry`, are the registries that
    // CalculateItemLevelAndExperienceDelta takes. The leveling and preset registries turn
    // experience into a level; the two donation registries serve to work out what the donors are
    // worth.
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemLevelPresetRegistry> itemLevelPresetRegistry;
    Need<Rules::ItemDonationRegistry> itemDonationRegistry;
    Need<Rules::ItemLevelDonationPresetRegistry> itemLevelDonationPresetRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;
    Need<ItemChangeRegistries> changes;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> contentViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    // Its groups are ItemTypedFuseTierGroup, the element type of `GroupedItems` and the result of
    // the grouping functions in ItemLevelingUtils.
    Handle<ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<ItemLevelUpgradeDetailsUIComponent> upgradeDetails;
    Handle<Canvas::Text> headerText;
    Core::UILocalizationId weaponHeaderId;
    Core::UILocalizationId armorHeaderId;
    Core::UILocalizationId defaultHeaderId;
    Handle<SceneObject> emptyMessageRoot;
    // The list's tutorial target, and the list's own rectangle that it frames while no weapon is there to frame.
    Handle<Tutorial::TutorialInteractionAreaProvider> itemsTutorialArea;
    Handle<Canvas::RectTransform> itemsListArea;

    // The macro repeats the members by name, so renaming one of those listed means changing it
    // here as well.
    ORVANE_FIELDS(playerItems, comparer, localizationProvider, itemRegistry, npcItemTypedRankUpgradeRegistry,
                  itemLevelingRegistry, itemLevelPresetRegistry, itemDonationRegistry, itemLevelDonationPresetRegistry,
                  fractionVisualRegistry, previews, changes, viewToggler, contentViewToggler, currencyContainer,
                  tabsContainer, sourceItems, upgradeDetails, headerText, weaponHeaderId, armorHeaderId,
                  defaultHeaderId, emptyMessageRoot, itemsTutorialArea)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemLeveling
