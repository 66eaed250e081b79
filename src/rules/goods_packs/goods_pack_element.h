#pragma once

#include <array>

#include "configuration/core/item_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "state/items/item.h"

namespace Orvane::Rules {

enum class GoodsPackElementType : std::uint16_t {
    Item = 1,
    Experience = 2,
    Recipe = 4,
    Location = 8,
    NpcShop = 16,
    EquipmentUpgrade = 32,
    ClassOpen = 64,
    ClassExperiencePremium = 128,
    BattlePassExperience = 256,
    Customization = 512,
    DiaryOpen = 1024,
    GlobalMapNodeTier = 2048,
    Currency = 4096,
};
ORVANE_FLAGS(GoodsPackElementType, Item, Experience, Recipe, Location, NpcShop, EquipmentUpgrade, ClassOpen,
             ClassExperiencePremium, BattlePassExperience, Customization, DiaryOpen, GlobalMapNodeTier, Currency)

constexpr GoodsPackElementType operator|(GoodsPackElementType first, GoodsPackElementType second) {
    return static_cast<GoodsPackElementType>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool HasFlag(GoodsPackElementType mask, GoodsPackElementType type) {
    return (mask | type) == mask;
}

namespace GoodsPackElementTypeUtils {

inline constexpr GoodsPackElementType AllTypes{0xFFFF};

inline constexpr std::array DefaultOrder = [] {
    using enum GoodsPackElementType;
    return std::array{ClassOpen,
                      DiaryOpen,
                      NpcShop,
                      Location,
                      GlobalMapNodeTier,
                      Recipe,
                      Item,
                      Currency,
                      Customization,
                      Experience,
                      BattlePassExperience,
                      ClassExperiencePremium,
                      EquipmentUpgrade};
}();

} // namespace GoodsPackElementTypeUtils

// One thing of a pack, as a screen shows it. Only the fields of its type have a meaning.
struct GoodsPackElement {
    GoodsPackElementType Type{};
    State::Item Item;
    int Experience = 0;
    Core::RecipeId RecipeId;
    Core::LocationId LocationId;
    Core::NpcShopId NpcShopId;
    int NpcShopTier = 0;
    Rules::EquipmentUpgradeConfig EquipmentUpgradeConfig;
    Core::ClassId OpenedClass;
    std::uint16_t OpenedClassLevel = 0;
    int ClassExperiencePremiumMinutes = 0;
    int BattlePassExperience = 0;
    Core::UnitCustomizationId CustomizationId;
    Core::DiaryId OpenedDiary;
    Core::GlobalMapNodeId GlobalMapNodeId;
    std::uint16_t GlobalMapNodeTier = 0;

    bool operator==(const GoodsPackElement&) const = default;
};

struct GoodsPackFilterParameters {
    GoodsPackElementType Mask = GoodsPackElementTypeUtils::AllTypes;
    bool IsFilterItemTypes = false;
    std::vector<Configuration::ItemType> ItemTypes;
    bool IsSkipArmorRecipe = false;
};

// Lists the content of one kind. The provider finds every class that a module has registered with AddConstructible.
class IGoodsPackElementsCollector : public virtual Object {
public:
    virtual int Order() const = 0;
    virtual GoodsPackElementType TargetType() const = 0;
    // Appends the pack's elements, and tells whether the pack has this kind of content at all.
    virtual bool TryCollectElements(Core::GoodsPackConfigId id, const GoodsPackFilterParameters& parameters,
                                    std::vector<GoodsPackElement>& elements) const = 0;
    // The stored state that the pack's content of this kind changes.
    virtual std::optional<Type> TryGetTargetStateType(Core::GoodsPackConfigId id) const = 0;
};

} // namespace Orvane::Rules
