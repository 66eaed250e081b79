#pragma once

#include <optional>
#include <vector>

#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/currency_item.h"
#include "configuration/core/item_registry.h"
#include "platform/animation/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}
namespace Orvane::Client::Crafting {
class RecipeRequirementItemUIComponent;
}
namespace Orvane::Client::NpcShops {
class PriceButton;
}

namespace Orvane::Client::ItemLeveling {

class ItemLevelUpgradeResultSlotUIComponent;

// What the previews of the rarity and the tier upgrade show alike: the chosen item in the source slot, the essence
// that its upgrade asks, the result in its slot, the button with the recipe's price, the tint of the result's rarity
// and the three areas that light up. Each preview says what its result is and what its hint reads.
class UpgradePreviewParts {
protected:
    using SlotClick = Callback<void(const ItemLevelUpgradeResultSlotUIComponent&)>;
    using RecipeClick = Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)>;

    // The clicks go to the callbacks of the preview's state, read when the click comes.
    struct Clicks {
        const SlotClick& OnSourceClick;
        const Action& OnClearClick;
        const SlotClick& OnResultClick;
        const RecipeClick& OnRecipeClick;
        const Action& OnUpgradeClick;
    };

    struct Shown {
        bool HasItem = false;
        const std::optional<State::Item>& SelectedItem;
        const std::optional<State::Item>& Result;
        Configuration::ItemType SelectedType{};
        Core::ItemId Essence;
        std::uint32_t AvailableAmount = 0;
        std::uint32_t RequiredAmount = 0;
        Configuration::CurrencyItem Currency;
        bool IsButtonActive = false;
        const Ref<ItemWidgets::ItemPreviewRegistries>& Previews;
    };

    void WireClicks(const Object& owner, const Clicks& clicks);
    // Whether the upgrade can go: an item is chosen and enough essence is held.
    bool ShowParts(const Shown& shown);
    // The same from a preview's state and its recipe, which name these fields alike.
    template <class TState, class TRecipe>
    bool ShowParts(const TState& state, const TRecipe& recipe, const std::optional<State::Item>& result,
                   bool isButtonActive) {
        return ShowParts(Shown{.HasItem = state.HasItem,
                               .SelectedItem = state.SelectedItem,
                               .Result = result,
                               .SelectedType = state.SelectedType,
                               .Essence = recipe.Essence.Id,
                               .AvailableAmount = state.AvailableAmount,
                               .RequiredAmount = state.RequiredAmount,
                               .Currency = recipe.Currency,
                               .IsButtonActive = isButtonActive,
                               .Previews = state.Previews});
    }
    void ShowTintAndAreas(bool hasItem, const std::optional<State::Item>& result,
                          const ItemWidgets::ItemPreviewRegistries& previews);

    Handle<ItemLevelUpgradeResultSlotUIComponent> sourceSlot;
    Handle<ItemLevelUpgradeResultSlotUIComponent> resultSlot;
    Handle<UI::ViewToggler> sourceSlotActiveRoot;
    Handle<UI::ViewToggler> recipeSlotActiveRoot;
    Handle<UI::ViewToggler> resultSlotActiveRoot;
    Handle<Crafting::RecipeRequirementItemUIComponent> requiredEssenceSlot;
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    Color defaultColor;
    Handle<Animation::ClipPlayer> animation;
    Handle<Canvas::Text> toolTipText;
    Handle<NpcShops::PriceButton> upgradeButton;
    Core::UILocalizationId selectItemTooltipId;
};

} // namespace Orvane::Client::ItemLeveling
