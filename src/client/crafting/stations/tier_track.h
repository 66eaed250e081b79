/*
 * Holds the view states and components that draw the tiers of a station's upgrade track. Each
 * component takes its data from its parent as one CurrentState struct: the container builds the
 * state of a tier, and the tier builds those of its three parts. Configs travel as plain pointers
 * that may be null, while the registries travel together in one shared EquipmentUpgradeContext.
 * The togglers of the tier view hide the parts that a tier does not bring.
 */
#pragma once

#include <vector>

#include "client/item_widgets/item_preview_state.h"
#include "configuration/core/item_registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
struct FractionVisualRegistry;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
}

namespace Orvane::Client::Crafting {

// The registries that the upgrade screen of a station hands down to its parts.
struct EquipmentUpgradeContext final : Object {
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::ContainerSlotsConfigRegistry> SlotsConfigRegistry;
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    Ref<Rules::EquipmentItemRegistry> EquipmentItemRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // A template: the craft part copies it and puts its own item in, so changes for a single tier
    // do not belong here.
    ItemWidgets::ItemPreviewCurrentState Preview;
};

using TierClick = Callback<void(int, const Handle<Canvas::RectTransform>&)>;

struct EquipmentUpgradeTierCraftCurrentState {
    // Null or without recipes means that the tier brings none, and the preview then keeps its last
    // content.
    const Rules::EquipmentCraftConfig* CraftConfig = nullptr;
    bool Unlocked = false;
    // Tells that the reputation is high enough, whether or not the tier is reached; the reached
    // case is Unlocked.
    bool Available = false;
    Ref<EquipmentUpgradeContext> Context;
};

// The first recipe that a tier brings.
class EquipmentUpgradeTierCraftUIComponent final : public UI::UIComponent<EquipmentUpgradeTierCraftCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::ViewToggler> unlocked;
    Handle<UI::ViewToggler> locked;

    ORVANE_FIELDS(itemPreview, unlocked, locked)
};

struct EquipmentUpgradeTierSlotsCurrentState {
    // 0 stands for no slots config at this tier.
    Core::ContainerSlotsConfigId ContainerSlotsId;
    bool Unlocked = false;
    bool Available = false;
    Ref<EquipmentUpgradeContext> Context;
};

// How many slots the station's container has from a tier on.
class EquipmentUpgradeTierSlotsUIComponent final : public UI::UIComponent<EquipmentUpgradeTierSlotsCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> containerSlotsText;
    Handle<UI::ViewToggler> unlocked;
    Handle<UI::ViewToggler> locked;

    ORVANE_FIELDS(containerSlotsText, unlocked, locked)
};

struct EquipmentUpgradeTierSpeedUpCurrentState {
    const Rules::EquipmentCraftSpeedUpRecipesConfig* SpeedUpRecipesConfig = nullptr;
    Ref<EquipmentUpgradeContext> Context;
};

struct EquipmentUpgradeTierSpeedUpInternalState {
    // The fields below count only while this is true, and the two pointers may be null even then,
    // as they come from TryGet.
    bool IsActive = false;
    State::Item Item;
    const Configuration::ItemEntry* ItemEntry = nullptr;
    const Rules::ItemVisualEntry* ItemVisualEntry = nullptr;
};

// How much faster a tier crafts its first quickened recipe: by the tier of its result, or by its name.
class EquipmentUpgradeTierSpeedUpUIComponent final
    : public UI::UIComponent<EquipmentUpgradeTierSpeedUpCurrentState, EquipmentUpgradeTierSpeedUpInternalState> {
public:
    // The share of the time saved, in whole percent.
    static int SavedPercent(float craftTimeMultiplier);

private:
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> text;
    Core::UILocalizationId textFormatId;
    Core::UILocalizationId nameFormatId;

    ORVANE_FIELDS(text, textFormatId, nameFormatId)
};

struct EquipmentUpgradeTierCurrentState {
    // CurrentTier belongs to the station and Tier to this view: with 2 and 3 here, the view stands
    // for the upgrade that comes next.
    int CurrentTier = 0;
    int Tier = 0;
    bool Unlocked = false;
    bool Available = false;
    // 0 stands for a station without a faction, whose reputation badge is hidden.
    Core::FractionId RequiredFraction;
    const Rules::EquipmentTierConfig* TierConfig = nullptr;
    // Called with the tier of the view and its rectangle, which lets the receiver place a popup
    // beside it.
    TierClick OnClick;
    Ref<EquipmentUpgradeContext> Context;
};

// One tier of the track: reached, within the player's favour or locked, and what it brings.
class EquipmentUpgradeTierUIComponent final : public UI::UIComponent<EquipmentUpgradeTierCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rect;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::CanvasGroup> canvasGroup;
    // The alpha of a tier that is neither reached nor allowed by the reputation; the others are
    // drawn at 1.
    float lockedAlpha = 0.5f;
    // May hold empty handles, which are skipped when the colours are set.
    std::vector<Handle<Canvas::Graphic>> colorableElements;
    Color unlockedColor{0, 1, 0, 1};
    Color defaultColor{1, 1, 1, 1};
    Handle<UI::ViewToggler> upgradedToggler;
    Handle<UI::ViewToggler> lockedToggler;
    Handle<UI::ViewToggler> availableToggler;
    Handle<UI::ViewToggler> nextTierToggler;
    Handle<UI::ViewToggler> reputationToggler;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevel;
    Handle<UI::ViewToggler> recipeToggler;
    Handle<UI::ViewToggler> slotsToggler;
    Handle<UI::ViewToggler> speedUpToggler;
    Handle<EquipmentUpgradeTierCraftUIComponent> craftUIComponent;
    Handle<EquipmentUpgradeTierSlotsUIComponent> slotsUIComponent;
    Handle<EquipmentUpgradeTierSpeedUpUIComponent> speedUpUIComponent;

    ORVANE_FIELDS(button, rect, tierText, canvasGroup, lockedAlpha, colorableElements, unlockedColor, defaultColor,
                  upgradedToggler, lockedToggler, availableToggler, nextTierToggler, reputationToggler, reputationLevel,
                  recipeToggler, slotsToggler, speedUpToggler, craftUIComponent, slotsUIComponent, speedUpUIComponent)
};

struct EquipmentUpgradeTiersContainerCurrentState {
    // Null asks for zero views; otherwise the entry has to outlive the views' use of it, as they
    // keep pointers to its tier configs.
    const Rules::EquipmentItemEntry* CurrentEquipment = nullptr;
    int Tier = 0;
    TierClick OnEquipmentTierClick;
    // Needed for the reputation test of each tier; without it no tiers are shown at all.
    Snapshot<State::DiariesState> DiariesState;
    Ref<EquipmentUpgradeContext> Context;
};

// A view for each tier that an upgrade reaches, from tier 1 on.
class EquipmentUpgradeTiersContainerUIComponent final
    : public UI::ContainerUIComponent<EquipmentUpgradeTiersContainerCurrentState, UI::None,
                                      EquipmentUpgradeTierUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::Crafting
