/*
 * Declares the components that present a level upgrade and the states they are fed with. The
 * details component at the end is the root: its owner fills one state, and the root deals parts of
 * it out to the slots container, the progress and the parameter details. An item with a default id
 * stands for "nothing chosen" throughout. The chosen target and donors are shared as one snapshot,
 * so the slots, the bars and the messages agree on the same choice. The rank preview stands apart
 * and takes just a rank and its visuals.
 */
#pragma once

#include <optional>

#include "client/declarations.h"
#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/level_parameter_rows.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/item_leveling_registry.h"
#include "state/declarations.h"
#include "ui/declarations.h"
#include "ui/images/rank_preview.h"

namespace Orvane::Client::ItemLeveling {

// Declared ahead because the slot's state names the class in a callback, while the class itself
// needs the finished state for its base.
class ItemLevelUpgradeIgniteSlotUIComponent;

struct ItemLevelUpgradeIgniteSlotCurrentState {
    int Index = 0;
    // The donor lying in this slot, not the item being upgraded; a default id means that the slot
    // is empty.
    State::Item TargetItem;
    Configuration::ItemType SelectedType{};
    // Rates the donor for the markers, and may be unset, in which case no marker shows.
    GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    Callback<void(const ItemLevelUpgradeIgniteSlotUIComponent&)> OnSlotClick;
    Callback<void(int)> OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// One donor slot, with the marker of how well the donor suits the target.
class ItemLevelUpgradeIgniteSlotUIComponent final : public UI::UIComponent<ItemLevelUpgradeIgniteSlotCurrentState> {
public:
    // These three let a click's receiver, which is handed the component, find out which slot it
    // is, where it lies on the screen and what it holds. They read the live state, so an answer
    // can change after the next update.
    int Index() const { return currentState.Index; }
    Canvas::RectTransform& RectTransform() const { return *rootRect; }
    const State::Item& Item() const { return currentState.TargetItem; }

private:
    bool HasItem() const { return currentState.TargetItem.Id != Core::ItemId(); }

    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> activeRoot;
    // Hides the three markers together when there is no bonus; they are switched one by one only
    // when there is one.
    Handle<SceneObject> bonusIndicatorsRoot;
    Handle<SceneObject> positiveIndicator;
    Handle<SceneObject> negativeIndicator;
    Handle<SceneObject> negativeMediumIndicator;
    Handle<Canvas::Button> button;
    Handle<Canvas::Button> clearButton;

    ORVANE_FIELDS(rootRect, itemPreview, activeRoot, bonusIndicatorsRoot, positiveIndicator, negativeIndicator,
                  negativeMediumIndicator, button, clearButton)
};

struct ItemLevelUpgradeIgniteSlotsContainerCurrentState {
    GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    Configuration::ItemType SelectedType{};
    // Sets how many slots are drawn, whatever the number of donors; 0 draws none.
    std::uint16_t MaxIgniteSlots = 0;
    Callback<void(const ItemLevelUpgradeIgniteSlotUIComponent&)> OnSlotClick;
    Callback<void(int)> OnClearClick;
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// As many donor slots as the shop has, the chosen donors first.
class ItemLevelUpgradeIgniteSlotsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemLevelUpgradeIgniteSlotsContainerCurrentState, UI::None,
                                      ItemLevelUpgradeIgniteSlotUIComponent> {
    void OnStateChanges() override;
};

struct ItemLevelUpgradeProgressCurrentState {
    // Feeds both the bars and the texts, with LevelUpResult giving the level reached and the
    // experience within it as a fraction.
    Model::ItemLevelAndExperienceDelta ItemLevelAndExperienceDelta;
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Ref<Rules::ItemLevelingRegistry> ItemLevelingRegistry;
    Ref<Rules::ItemLevelPresetRegistry> ItemLevelPresetRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

struct ItemLevelUpgradeProgressInternalState {
    // Copied from the snapshot on a state change for OnRender to use. It has no value before the
    // first change, which is told apart from a default item but hides the block just the same.
    std::optional<State::Item> TargetItem;
};

// The experience of the target's level now, and of the level that the choice reaches.
class ItemLevelUpgradeProgressUIComponent final
    : public UI::UIComponent<ItemLevelUpgradeProgressCurrentState, ItemLevelUpgradeProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<UI::ProgressUIComponent> currentProgress;
    Handle<UI::ProgressUIComponent> newProgress;
    // {0} is the experience gathered in the level reached, rounded down, and {1} what that level
    // needs: 0.25 of 200 fills in 50 and 200.
    std::string currentExperienceMask = "{0}/{1}";
    // Used only for a gain above 0; otherwise its root is hidden and the text keeps its last
    // value.
    std::string experienceDeltaMask = "+{0}";
    Handle<Canvas::Text> currentExperienceText;
    Handle<SceneObject> experienceDeltaRoot;
    Handle<Canvas::Text> experienceDeltaText;

    ORVANE_FIELDS(root, currentProgress, newProgress, currentExperienceMask, experienceDeltaMask, currentExperienceText,
                  experienceDeltaRoot, experienceDeltaText)
};

struct ItemLevelUpgradeItemParametersDetailsCurrentState {
    // The item as it is now. The component derives the upgraded one from it and the delta, so the
    // caller must not pass an item that is already raised.
    State::Item Item;
    // Selects the class parameters used in the comparison, so the same item can give other rows
    // for another class.
    Core::ClassId ClassId;
    Model::ItemLevelAndExperienceDelta ItemLevelAndExperienceDelta;
    ParameterClick OnClick;
    // Must be set once there is an item, as it is dereferenced without a check.
    Ref<ItemChangeRegistries> Changes;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// What the next level changes in the target, and what the next milestone does.
class ItemLevelUpgradeItemParametersDetailsUIComponent final
    : public UI::UIComponent<ItemLevelUpgradeItemParametersDetailsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<SceneObject> parameterChangesRoot;
    Handle<ItemLevelUpgradeParameterElementsContainerUIComponent> parameterChanges;
    Handle<SceneObject> statChangesRoot;
    Handle<ItemLevelUpgradeParameterElementsContainerUIComponent> statChanges;
    Handle<SceneObject> milestoneRoot;
    Handle<Canvas::Text> milestoneHeaderText;
    // A text to be localized first and then filled with the milestone's level, so its translations
    // need a place for that level.
    Core::UILocalizationId milestoneHeaderMask;
    Handle<ItemLevelUpgradeParameterElementsContainerUIComponent> milestoneParameters;

    // Raised before use in each pass that has an item, so the first rows carry 1. It must not be
    // reset or reused while the lists live, as they would take new rows for known ones.
    std::int64_t rowsRevision = 0;

    ORVANE_FIELDS(root, parameterChangesRoot, parameterChanges, statChangesRoot, statChanges, milestoneRoot,
                  milestoneHeaderText, milestoneHeaderMask, milestoneParameters)
};

struct ItemLevelUpgradePreviewCurrentState {
    // 0 stands for an item without stars, which shows noStarsRoot in place of currentRankRoot; the
    // next preview then shows rank 1.
    std::uint16_t ItemRank = 0;
    UI::RankPreviewType RankPreviewType = UI::RankPreviewType::Item;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The stars of the level now and of the next one.
class ItemLevelUpgradePreviewUIComponent final : public UI::UIComponent<ItemLevelUpgradePreviewCurrentState> {
    void OnStateChanges() override;

    Handle<SceneObject> noStarsRoot;
    Handle<SceneObject> currentRankRoot;
    Handle<UI::RankPreviewContainerUIComponent> currentRankPreview;
    Handle<UI::RankPreviewContainerUIComponent> nextRankPreview;

    ORVANE_FIELDS(noStarsRoot, currentRankRoot, currentRankPreview, nextRankPreview)
};

struct ItemLevelUpgradeDetailsCurrentState {
    GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    Configuration::ItemType SelectedType{};
    std::uint16_t MaxIgniteSlots = 0;
    Model::ItemLevelAndExperienceDelta ItemLevelAndExperienceDelta;
    Core::ClassId ClassId;
    Callback<void(const ItemLevelUpgradeIgniteSlotUIComponent&)> OnSlotClick;
    ResultSlotClick OnResultSlotClick;
    Callback<void(int)> OnClearClick;
    Action OnUpgradeClick;
    Action OnSourceClearClick;
    ParameterClick OnParameterClick;
    // Must be set before the first update, since HasTarget reads through it without a check.
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Snapshot<State::PlayerState> PlayerState;
    Rules::EquatablePlayerItems PlayerItems;
    Ref<Rules::ItemLevelingRegistry> ItemLevelingRegistry;
    Ref<Rules::ItemLevelPresetRegistry> ItemLevelPresetRegistry;
    // Needed even while no target is chosen: the header's text and the price button's visuals are
    // taken from here.
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
    Ref<ItemChangeRegistries> Changes;
};

struct ItemLevelUpgradeDetailsInternalState {
    // Computed in OnStateChanges and read in OnRender, so that the button, the donor slots and the
    // messages follow one decision.
    bool CanUpgrade = false;
};

// The right of the level upgrade screen: the target before and after, the donor slots, the experience, what changes,
// and the button with the price.
class ItemLevelUpgradeDetailsUIComponent final
    : public UI::UIComponent<ItemLevelUpgradeDetailsCurrentState, ItemLevelUpgradeDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Asks the snapshot directly, so it is right during OnStateChanges as well, before the
    // internal state is updated.
    bool HasTarget() const { return currentState.ItemTypedRankUpgradeState->TargetItemSlot.Item.Id != Core::ItemId(); }

    Handle<Canvas::Text> headerText;
    Core::UILocalizationId weaponHeaderId;
    Core::UILocalizationId armorHeaderId;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    Handle<ItemLevelUpgradeResultUIComponent> result;
    Handle<ItemLevelUpgradeProgressUIComponent> progressUIComponent;
    Handle<ItemLevelUpgradeItemParametersDetailsUIComponent> parametersDetails;
    Handle<SceneObject> igniteSlotsRoot;
    Handle<ItemLevelUpgradeIgniteSlotsContainerUIComponent> igniteSlotsContainer;
    Handle<SceneObject> selectTargetItemMessageRoot;
    Handle<SceneObject> selectIgniteItemsMessageRoot;
    Handle<SceneObject> maxLevelMessageRoot;
    Handle<Canvas::Button> upgradeButton;

    ORVANE_FIELDS(headerText, weaponHeaderId, armorHeaderId, currencyButton, result, progressUIComponent,
                  parametersDetails, igniteSlotsRoot, igniteSlotsContainer, selectTargetItemMessageRoot,
                  selectIgniteItemsMessageRoot, maxLevelMessageRoot, upgradeButton)
};

} // namespace Orvane::Client::ItemLeveling
