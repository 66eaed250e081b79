/*
 * Turns one goods pack element into a localized name for lists of received things. GetName
 * switches on the element's type, and that type decides which payload field is read and which
 * registry of the context is asked for a text id. The two helpers resolve item names, so an item,
 * a recipe's result and an upgraded piece of equipment all take their names from the item visuals.
 */
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/goods_packs/goods_pack_element.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Client::GoodsPacks::GoodsPackElementUtils {
namespace {

// The rank matters as well as the id: GetByRank picks the visual, so one item can carry different
// names at different ranks.
std::string ItemName(const GoodsPackContext& context, Core::ItemId item, std::uint16_t rank) {
    return context.LocalizationProvider->GetLocalizedString(
        context.ItemVisualRegistry->Get(item).GetByRank(rank).NameStringId);
}

// Names a recipe after its first result only, put into the header mask. With a mask "Recipe: {0}"
// and a first result named "Sword", this gives "Recipe: Sword".
std::string RecipeName(const GoodsPackContext& context, Core::RecipeId recipeId) {
    const Rules::RecipeEntry& recipe = context.RecipeRegistry->Get(recipeId);
    const State::Item& result = At(recipe.ResultItems, 0);
    return FormatText(context.LocalizationProvider->GetLocalizedString(RecipeHeaderMaskLocalizationId),
                      ItemName(context, result.Id, result.Rank));
}

} // namespace

std::string GetName(const Rules::GoodsPackElement& element, const GoodsPackContext& context) {
    using enum Rules::GoodsPackElementType;
    const Configuration::ILocalizationProvider& texts = *context.LocalizationProvider;
    switch (element.Type) {
    case Item:
    case Currency:
        return ItemName(context, element.Item.Id, element.Item.Rank);
    case Experience:
        return texts.GetLocalizedString(ExperienceLocalizationId);
    case Recipe:
        return RecipeName(context, element.RecipeId);
    case Location:
        return texts.GetLocalizedString(context.LocationVisualRegistry->Get(element.LocationId).NameId);
    case NpcShop:
        return texts.GetLocalizedString(context.NpcShopVisualRegistry->Get(element.NpcShopId).NameStringId);
    // The upgrade config's equipment id is converted to an item id, and the name is that of rank
    // 0.
    case EquipmentUpgrade:
        return ItemName(context, Core::ItemId(element.EquipmentUpgradeConfig.EquipmentId), 0);
    case ClassOpen:
        return texts.GetLocalizedString(context.ClassVisualRegistry->Get(element.OpenedClass).NameKeyId);
    case ClassExperiencePremium:
        return texts.GetLocalizedString(ClassExperienceLocalizationId);
    case GlobalMapNodeTier:
        return texts.GetLocalizedString(Core::UILocalizationId{});
    // TryGet may find no visual, and the name is then empty, so callers must cope with an empty
    // text here.
    case Customization: {
        const Battle::UnitCustomizationVisualEntry* visual =
            context.UnitCustomizationVisualRegistry->TryGet(element.CustomizationId);
        return visual ? texts.GetLocalizedString(visual->NameStringId) : std::string();
    }
    case BattlePassExperience:
    case DiaryOpen:
        // The lists of received things show these by their pictures alone.
        return {};
    }
    // The switch has no default, so a value matching no case, such as a combination of type flags,
    // ends up here.
    throw ArgumentOutOfRangeException("Type: {0}", static_cast<int>(element.Type));
}

} // namespace Orvane::Client::GoodsPacks::GoodsPackElementUtils
