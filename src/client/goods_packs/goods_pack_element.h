#pragma once

#include <vector>

#include "client/goods_packs/goods_pack_context.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::NpcShops {
class NpcShopPreviewUIComponent;
} // namespace Orvane::Client::NpcShops

namespace Orvane::Client::FractionReputation {
class EquipmentUpgradePreviewUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::Loadout {
class GoodsPackCustomizationPreviewUIComponent;
} // namespace Orvane::Client::Loadout

namespace Orvane::Client::Crafting {
class RecipePreviewUIComponent;
} // namespace Orvane::Client::Crafting

namespace Orvane::Client::GoodsPacks {

class ClassSmallPreviewUIComponent;
class DiaryOpenedPreviewUIComponent;
class GlobalMapTierPreviewUIComponent;
class GoodsPackElementUIComponent;
class GoodsPacksContainerUIComponent;
class LocationPreviewUIComponent;

using GoodsPackElementClick = Callback<void(const GoodsPackElementUIComponent&)>;

struct GoodsPackElementCurrentState {
    Rules::GoodsPackElement Element;
    GoodsPackElementClick OnClick;
    GoodsPackSnapshots Snapshots;
    Ref<GoodsPackContext> Context;
};

// What the widget showed last, so that a pooled widget given the same item again keeps its slots label.
struct GoodsPackElementInternalState {
    Core::ItemId ItemId;
    Core::RecipeId RecipeId;
    Core::LocationId LocationId;
};

// One thing of a goods pack, whatever its kind: it switches on the one view that draws that kind and hands it the
// element's payload. A tap hands the widget itself on, for the tooltip of what it shows.
class GoodsPackElementUIComponent final
    : public UI::UIComponent<GoodsPackElementCurrentState, GoodsPackElementInternalState>,
      public Tooltips::IGoodsPackElementUIComponent {
public:
    const Canvas::RectTransform& GetRootRect() const override;
    Ref<UI::ITooltipData> TooltipData() const override;

private:
    void OnCreate() override;
    void OnStateChanges() override;

    void UpdateSlotsLabel();
    void UpdateItem();
    void UpdateExperience();
    void UpdateBattlePassExperience();
    void UpdateRecipe();
    void UpdateLocation();
    void UpdateNpcShop();
    void UpdateEquipmentUpgrade();
    void UpdateClass();
    void UpdateCustomization();
    void UpdateDiary();
    void UpdateGlobalMapTier();
    void UpdateFrame();
    bool Is(Rules::GoodsPackElementType type) const { return currentState.Element.Type == type; }

    Handle<Canvas::RectTransform> rootRect;
    Handle<SceneObject> background;
    Handle<SceneObject> border;
    bool isBackgroundAndBorderDisabled = false;
    Handle<Canvas::Button> button;
    Handle<UI::ViewToggler> itemViewToggler;
    Handle<SceneObject> slotsLabelRoot;
    Handle<Canvas::Text> slotsLabelValue;
    Core::UILocalizationId slotMask;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::ViewToggler> experienceViewToggler;
    Handle<Canvas::Text> experienceValueText;
    Handle<UI::ViewToggler> recipeViewToggler;
    Handle<Crafting::RecipePreviewUIComponent> recipePreview;
    Handle<UI::ViewToggler> locationViewToggler;
    Handle<LocationPreviewUIComponent> locationPreview;
    Handle<UI::ViewToggler> npcShopViewToggler;
    Handle<NpcShops::NpcShopPreviewUIComponent> npcShopPreview;
    Handle<UI::ViewToggler> equipmentUpgradeViewToggler;
    Handle<FractionReputation::EquipmentUpgradePreviewUIComponent> equipmentUpgradeUpgradePreview;
    Handle<UI::ViewToggler> classViewToggler;
    Handle<ClassSmallPreviewUIComponent> classPreview;
    Handle<UI::ViewToggler> classExperiencePremiumViewToggler;
    Handle<UI::ViewToggler> battlePassExperienceViewToggler;
    Handle<Canvas::Text> battlePassExperienceValueText;
    Handle<UI::ViewToggler> customizationViewToggler;
    Handle<Loadout::GoodsPackCustomizationPreviewUIComponent> customizationPreview;
    Handle<UI::ViewToggler> diaryViewToggler;
    Handle<DiaryOpenedPreviewUIComponent> diaryPreview;
    Handle<UI::ViewToggler> globalMapTierPreviewToggler;
    Handle<GlobalMapTierPreviewUIComponent> globalMapTierPreview;

    ORVANE_FIELDS(rootRect, background, border, isBackgroundAndBorderDisabled, button, itemViewToggler, slotsLabelRoot,
                  slotsLabelValue, slotMask, itemPreview, experienceViewToggler, experienceValueText, recipeViewToggler,
                  recipePreview, locationViewToggler, locationPreview, npcShopViewToggler, npcShopPreview,
                  equipmentUpgradeViewToggler, equipmentUpgradeUpgradePreview, classViewToggler, classPreview,
                  classExperiencePremiumViewToggler, battlePassExperienceViewToggler, battlePassExperienceValueText,
                  customizationViewToggler, customizationPreview, diaryViewToggler, diaryPreview,
                  globalMapTierPreviewToggler, globalMapTierPreview)
};

using GoodsPacksContainerClick = Callback<void(const GoodsPacksContainerUIComponent&)>;

struct GoodsPacksContainerCurrentState {
    Core::GoodsPackConfigId Id;
    GoodsPackElementClick OnItemClick;
    GoodsPacksContainerClick OnGoodsPackGroupClick;
    GoodsPackSnapshots Snapshots;
    Ref<GoodsPackContext> Context;
    // Kinds of elements left out beside those that the template leaves out, such as the currency of a gift that
    // brought none.
    Rules::GoodsPackElementType LeftOut{};
};

// The elements of one goods pack in a row, of the kinds and item types that the template keeps, capped where the
// template says so with a cell that counts what was left out.
class GoodsPacksContainerUIComponent final
    : public UI::ContainerUIComponent<GoodsPacksContainerCurrentState, UI::None, GoodsPackElementUIComponent> {
public:
    Core::GoodsPackConfigId Id() const { return currentState.Id; }
    Rules::GoodsPackElementType ElementTypes() const { return elementType; }
    const std::vector<Rules::GoodsPackElement>& Elements() const { return elements; }

private:
    void OnStateChanges() override;
    void OnElementClick(const GoodsPackElementUIComponent& element) const;

    Handle<SceneObject> contentRoot;
    bool disableContentRootIfEmpty = false;
    Rules::GoodsPackElementType elementType = Rules::GoodsPackElementTypeUtils::AllTypes;
    bool filterItemTypes = false;
    std::vector<Configuration::ItemType> itemType;
    bool skipArmorRecipes = false;
    bool limitedSlotsCount = false;
    int maxSlotsCount = 6;
    bool useAdditionElementsElement = true;
    Handle<UI::ViewToggler> additionalElementsIndicatorToggler;
    Handle<Canvas::Text> additionalElementsIndicatorValue;
    std::string additionalElementsIndicatorMask = "+{0}";
    std::vector<Rules::GoodsPackElementType> typeOrder;
    bool reverseOrder = false;
    std::vector<Rules::GoodsPackElement> elements;

    ORVANE_FIELDS(contentRoot, disableContentRootIfEmpty, elementType, filterItemTypes, itemType, skipArmorRecipes,
                  limitedSlotsCount, maxSlotsCount, useAdditionElementsElement, additionalElementsIndicatorToggler,
                  additionalElementsIndicatorValue, additionalElementsIndicatorMask, typeOrder, reverseOrder)
};

// The name of an element as the lists of received things show it.
namespace GoodsPackElementUtils {

inline constexpr Core::UILocalizationId ExperienceLocalizationId{-434717667};
inline constexpr Core::UILocalizationId RecipeHeaderMaskLocalizationId{-249377160};
inline constexpr Core::UILocalizationId ClassExperienceLocalizationId{372930857};

// Battle-pass experience, looks and diaries have no name of their own and give the empty text; a type that is none
// of the thirteen throws.
std::string GetName(const Rules::GoodsPackElement& element, const GoodsPackContext& context);

} // namespace GoodsPackElementUtils

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPacksContainerUIComponent)
