#pragma once

#include "client/tooltips/tooltip_kinds.h"
#include "model/declarations.h"
#include "state/declarations.h"

namespace Orvane::Rules {
struct ElementalRegistry;
struct GlobalMapNodeVisualRegistry;
struct NpcShopVisualRegistry;
struct RecipeCustomVisualRegistry;
struct RecipeRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Crafting {
class RecipePreviewUIComponent;
} // namespace Orvane::Client::Crafting

namespace Orvane::Client::FractionReputation {
class EquipmentUpgradePreviewUIComponent;
} // namespace Orvane::Client::FractionReputation

namespace Orvane::Client::GoodsPacks {
class ClassSmallPreviewUIComponent;
class LocationPreviewUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::NpcShops {
class NpcShopPreviewUIComponent;
} // namespace Orvane::Client::NpcShops

// The kinds of the info tooltip for what a reward opens or raises: a recipe, a location, an NPC's shop, a piece of
// equipment, a class and a node's tier.
namespace Orvane::Client::Tooltips {

class ItemDetailedInfoRegistries;
class ItemInfoTooltipParametersContainerUIComponent;

// The faction that the shown thing belongs to, its name in its colour beside its tinted emblem, and a tier as a Roman
// numeral that shows only when there is one.
template <class TData, class TCurrent = TooltipKindCurrentState>
class FractionTooltipKindRootUIComponent : public TooltipKindRootUIComponent<TData, TCurrent> {
protected:
    void ShowFraction(Core::FractionId fractionId);
    void ShowTier(int tier);
    std::string Localized(Core::UILocalizationId id) const;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Handle<Canvas::Text> fractionLabel;
    Handle<UI::ContentImage> fractionIcon;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierValue;
};

struct MapTooltipKindCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
};

// The kinds that preview a location of the map as the rewards draw it.
template <class TData>
class MapTooltipKindRootUIComponent : public FractionTooltipKindRootUIComponent<TData, MapTooltipKindCurrentState> {
protected:
    void UpdateLocationPreview(Core::LocationId locationId);

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> globalMapNodeVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Handle<GoodsPacks::LocationPreviewUIComponent> locationPreview;
    Handle<Canvas::Text> headerText;
};

// A location that a reward opens: its name, what it is, the tier and faction of its node.
class LocationInfoTooltipNotificationRootUIComponent final : public MapTooltipKindRootUIComponent<LocationTooltipData> {
    void OnActiveStateChanges(const LocationTooltipData& data) override;
    void OnActiveRender(const LocationTooltipData& data) override;

    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(root, localizationProvider, globalMapProvider, reputationRestrictionsProvider, fractionVisualRegistry,
                  globalMapNodeRegistry, globalMapNodeVisualRegistry, tierVisualRegistry, locationVisualRegistry,
                  locationPreview, headerText, descriptionText, tierRoot, tierValue, fractionLabel, fractionIcon)
};

// The next tier of a node of the map: the location it holds at the player's rank there, and the tier it goes to.
class GlobalMapNodeTierTooltipNotificationRootUIComponent final
    : public MapTooltipKindRootUIComponent<GlobalMapTierData> {
    void OnActiveStateChanges(const GlobalMapTierData& data) override;
    void OnActiveRender(const GlobalMapTierData& data) override;

    ORVANE_FIELDS(root, localizationProvider, globalMapProvider, reputationRestrictionsProvider, fractionVisualRegistry,
                  globalMapNodeRegistry, globalMapNodeVisualRegistry, tierVisualRegistry, locationVisualRegistry,
                  locationPreview, headerText, tierValue, fractionLabel, fractionIcon)
};

// A recipe that a reward teaches: what it makes, named after its custom look when it has one.
class RecipeInfoTooltipNotificationRootUIComponent final
    : public FractionTooltipKindRootUIComponent<RecipeTooltipData> {
    void OnActiveStateChanges(const RecipeTooltipData& data) override;
    void OnActiveRender(const RecipeTooltipData& data) override;

    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::RecipeCustomVisualRegistry> recipeCustomVisualRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::ElementalRegistry> elementalRegistry;
    Need<Battle::ElementalVisualRegistry> elementalVisualRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Handle<Crafting::RecipePreviewUIComponent> recipePreview;
    Handle<Canvas::Text> recipeNameText;
    Handle<Canvas::Text> recipeDescriptionText;
    Core::UILocalizationId recipeHeader;      // takes {0}, the name
    Core::UILocalizationId recipeDescription; // takes {0}, the name

    ORVANE_FIELDS(root, localizationProvider, recipeRegistry, recipeCustomVisualRegistry, itemRegistry,
                  itemVisualRegistry, fractionVisualRegistry, tierVisualRegistry, elementalRegistry,
                  elementalVisualRegistry, itemModifierElementalRegistry, recipePreview, recipeNameText,
                  recipeDescriptionText, recipeHeader, recipeDescription, tierRoot, tierValue, fractionLabel,
                  fractionIcon)
};

// A piece of equipment that a reward raises to a tier: the piece as it is first made, with its parameters.
class EquipmentInfoTooltipNotificationRootUIComponent final
    : public FractionTooltipKindRootUIComponent<EquipmentTooltipData> {
    void OnActiveStateChanges(const EquipmentTooltipData& data) override;
    void OnActiveRender(const EquipmentTooltipData& data) override;

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<ItemDetailedInfoRegistries> detailedInfoRegistries;
    Handle<FractionReputation::EquipmentUpgradePreviewUIComponent> equipmentPreview;
    Handle<ItemInfoTooltipParametersContainerUIComponent> parameters;
    Handle<Canvas::Text> itemName;
    Handle<Canvas::Text> itemDescription;

    ORVANE_FIELDS(root, localizationProvider, itemRegistry, itemVisualRegistry, fractionVisualRegistry,
                  tierVisualRegistry, detailedInfoRegistries, equipmentPreview, parameters, itemName, itemDescription,
                  tierRoot, tierValue, fractionLabel, fractionIcon)
};

// A kind that shows what it is about under its name, in the player's language.
template <class TData, class TCurrent = TooltipKindCurrentState>
class NamedTooltipKindRootUIComponent : public TooltipKindRootUIComponent<TData, TCurrent> {
protected:
    void ShowName(Core::UILocalizationId id);

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<Canvas::Text> nameText;
};

// An NPC's shop that a reward raises to a tier.
class NpcShopInfoTooltipNotificationRootUIComponent final : public NamedTooltipKindRootUIComponent<NpcShopTooltipData> {
    void OnActiveStateChanges(const NpcShopTooltipData& data) override;

    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Handle<NpcShops::NpcShopPreviewUIComponent> npcShopPreview;

    ORVANE_FIELDS(root, localizationProvider, npcShopVisualRegistry, tierVisualRegistry, npcShopPreview, nameText)
};

struct ClassInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerState> PlayerState;
};

// A class that a reward opens: its portrait, its name and what it plays like.
class ClassInfoTooltipNotificationRootUIComponent final
    : public NamedTooltipKindRootUIComponent<ClassTooltipData, ClassInfoTooltipCurrentState> {
    void OnActiveStateChanges(const ClassTooltipData& data) override;
    void OnActiveRender(const ClassTooltipData& data) override;

    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Handle<GoodsPacks::ClassSmallPreviewUIComponent> classSmallPreview;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(root, localizationProvider, classVisualRegistry, classSmallPreview, nameText, descriptionText)
};

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::LocationInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::GlobalMapNodeTierTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::RecipeInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::EquipmentInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::NpcShopInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::ClassInfoTooltipNotificationRootUIComponent)
