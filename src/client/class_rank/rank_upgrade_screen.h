#pragma once

#include <unordered_map>
#include <vector>

#include "client/class_rank/class_rank_screen_registries.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/collections/ordered_set.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

// The screen on which items are given to a class for its rank: the player's items by tier under type tabs, the picks
// in their slots, the rank bar with what the picks would add, what the next rank brings, and the upgrade button.

namespace Orvane::Model {
class IClassRankUpgradeService;
struct ClassUpgradesState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::State {
struct PlayerClassStatsState;
struct PlayerInventoryState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::Client::ItemLeveling {
class ItemLevelUpgradeIgniteSlotUIComponent;
}

namespace Orvane::Client::Tabs {
class ItemTypeTabsContainerUIComponent;
}

namespace Orvane::Client::ClassRank {

class ClassRankUpgradeParametersContainerUIComponent;
class ClassRankUpgradeProgressUIComponent;
class ClassRankUpgradeUnlockUIComponent;

using IgniteSlotClick = Callback<void(const ItemLeveling::ItemLevelUpgradeIgniteSlotUIComponent&)>;

struct SelectedClassUpgradeItemsCurrentState {
    ItemLeveling::GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    std::uint16_t MaxIgniteSlots = 0;
    IgniteSlotClick OnSlotClick;
    Callback<void(int)> OnClearClick;
    Snapshot<Model::ClassRankUpgradeState> ClassUpgradeState;
    Ref<ClassRankScreenRegistries> Registries;
};

// Exactly so many slots, the picks first in the order picked.
class SelectedClassUpgradeItemsContainerUIComponent final
    : public UI::ContainerUIComponent<SelectedClassUpgradeItemsCurrentState, UI::None,
                                      ItemLeveling::ItemLevelUpgradeIgniteSlotUIComponent> {
    void OnStateChanges() override;
};

struct ClassRankUpgradeDetailsCurrentState {
    ItemLeveling::GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    std::uint16_t MaxIgniteSlots = 0;
    Core::ClassId ClassId;
    bool IsMaxRank = false;
    int ClassRank = 0;
    int ClassLevel = 0;
    int CurrentExperience = 0; // toward the next rank
    int ExperienceDelta = 0;   // of the picks
    IgniteSlotClick OnSlotClick;
    Callback<void(int)> OnClearClick;
    Action OnUpgradeClick;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Model::ClassRankUpgradeState> ClassUpgradeState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassRankScreenRegistries> Registries;
};

// The right of the rank screen: the picks, the bar, what the next rank brings and the upgrade button; at the highest
// rank a view that says so, and the rows of the rank before it stay.
class ClassRankUpgradeDetailsUIComponent final : public UI::UIComponent<ClassRankUpgradeDetailsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<ClassRankUpgradeProgressUIComponent> progressComponent;
    Handle<ClassRankUpgradeParametersContainerUIComponent> parameters;
    Handle<ClassRankUpgradeUnlockUIComponent> unlocksView;
    Handle<SelectedClassUpgradeItemsContainerUIComponent> selectedItemsComponent;
    Handle<Canvas::Button> upgradeButton;

    ORVANE_FIELDS(activeRoot, inactiveRoot, progressComponent, parameters, unlocksView, selectedItemsComponent,
                  upgradeButton)
};

struct ClassRankUpgradeTooltipCurrentState {
    int ClassLevel = 0; // the class's rank
    Ref<ClassRankScreenRegistries> Registries;
};

struct ClassRankUpgradeTooltipInternalState {
    bool HasModifiers = false;
    int NoModifiersTier = 1;
    UI::SharedList<Core::ExperienceModifierId> ExperienceModifierIds; // compared by identity
};

// Which tiers of items count for less at the class's rank, and by how much; or how the rank is raised, when none does.
class ClassRankUpgradeTooltipUIComponent final
    : public UI::UIComponent<ClassRankUpgradeTooltipCurrentState, ClassRankUpgradeTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> instructionsRoot;
    Handle<SceneObject> modifiersRoot;
    Core::UILocalizationId tierInfoStringId;
    Core::UILocalizationId iconsInfoStringId;
    Handle<Canvas::Text> tierInfoText;
    Handle<Canvas::Text> iconsInfoText;

    ORVANE_FIELDS(instructionsRoot, modifiersRoot, tierInfoStringId, iconsInfoStringId, tierInfoText, iconsInfoText)
};

// A tab of the rank screen: the type it is known by, and the types of item it lists.
struct ClassRankUpgradeTabParameters {
    Configuration::ItemType TargeType = Configuration::ItemType::None;
    std::vector<Configuration::ItemType> SuitableTypes;

    ORVANE_FIELDS(TargeType, SuitableTypes)
};

struct ClassRankUpgradeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<Model::ClassRankUpgradeState> ClassRankUpgradeState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerState> PlayerState;
};

struct ClassRankUpgradeInternalState {
    UI::EquatableList<Rules::TargetItem> SuitableItems;
    Configuration::ItemType GroupSelectedTabType = Configuration::ItemType::None;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
    // Made from the tabs' settings at creation: the first tab, which opening the screen shows, and all of them.
    Configuration::ItemType DefaultTab = Configuration::ItemType::None;
    UI::Uncompared<OrderedSet<Configuration::ItemType>> AvailableTabs;
    bool IsActive = false;
    bool IsMaxRank = false;
    Configuration::ItemType SelectedTabType = Configuration::ItemType::None;
    const ClassRankUpgradeTabParameters* TabParameter = nullptr;
    Core::ClassId ClassId;
    const Rules::ClassEntry* ClassEntry = nullptr;
    int ClassRank = 0;
    int ClassLevel = 0;
    int ClassExperience = 0;
    int CurrentDonationExperience = 0;
    int ExperienceToNextRank = 0;
    UI::Uncompared<std::vector<Configuration::ItemType>> TabsOrder;
    UI::Uncompared<OrderedMap<Configuration::ItemType, ClassRankUpgradeTabParameters>> TypeToParameters;
};

// The rank screen of the class that the class screens show. Opening or leaving it empties the picks and goes back to
// the first tab; once the picks cover the next rank, a tap on an item only says so.
class ClassRankUpgradeRootUIComponent final
    : public UI::RootUIComponent<ClassRankUpgradeCurrentState, ClassRankUpgradeInternalState> {
private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    bool IsBlocked(const Rules::TargetItem& item) const;
    Rules::FuseBonusType GetFuseItemBonusType(const State::Item& item) const;
    void OnSourceClick(const Rules::TargetItem& target);
    void OnTabClick(Configuration::ItemType type);
    void OnSlotClick(const ItemLeveling::ItemLevelUpgradeIgniteSlotUIComponent& slot);
    void OnClearClick(int index);
    void OnUpgradeClick();

    Need<Model::IClassRankUpgradeService> service;
    Need<Rules::IPlayerItems> playerItems;
    Need<ClassRankScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Tabs::ItemTypeTabsContainerUIComponent> tabsContainer;
    Handle<ItemLeveling::ItemTypedFuseTierGroupsContainerUIComponent> sourceItems;
    Handle<SceneObject> emptyMessageRoot;
    std::vector<ClassRankUpgradeTabParameters> tabsParameters;
    Handle<ClassRankUpgradeDetailsUIComponent> upgradeDetails;
    Handle<ClassRankUpgradeTooltipUIComponent> tooltip;
    Core::UILocalizationId maxExperienceWasReachedId;

    ORVANE_FIELDS(service, playerItems, registries, viewToggler, tabsContainer, sourceItems, emptyMessageRoot,
                  tabsParameters, upgradeDetails, tooltip, maxExperienceWasReachedId)
};

} // namespace Orvane::Client::ClassRank
