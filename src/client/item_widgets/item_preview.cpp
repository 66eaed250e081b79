/*
 * Draws an item's icon and the decorations around it, such as background, count, durability,
 * level, rank and stats. The main preview passes its whole state to the decorations, and each of
 * them looks up the item's entries through CacheItemEntries into its own internal state. For a
 * decoration, the base class decides in OnRender whether the root shows: there must be an item,
 * the component must not be disabled, and IsActive must agree. Only then does OnRenderInternal
 * run, so those methods can read the item and the cached entries.
 */
#include "client/item_widgets/item_preview.h"

#include "client/item_leveling/item_level_text.h"
#include "client/tooltips/item_parameters_utils.h"
#include "core/numbers/numbers_utils.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/items_utils.h"

namespace Orvane::Client::ItemWidgets {

using Configuration::ItemType;

// Needs an item in the state, and the registries it reads. The visual entries are cached as
// pointers into their registries, which therefore have to outlive the cache.
void CacheItemEntries(const ItemPreviewCurrentState& state, ItemPreviewInternalState& cache) {
    const State::Item& item = *state.Item;
    if (item.Id != cache.ItemId) {
        cache.ItemId = item.Id;
        cache.ItemEntry = state.ItemRegistry->Get(item.Id);
        cache.ItemVisualEntry = &state.ItemVisualRegistry->Get(item.Id);
    }
    // Worked out even when the id is unchanged, because the elemental comes from the item's
    // modifiers and two items with one id can differ in it.
    const Core::ElementalId elemental =
        Rules::ItemModifierUtils::GetElementalId(item, *state.ItemModifierElementalRegistry);
    // The pointer test matters on the first pass: the item's elemental may equal the cache's
    // initial value before anything has been looked up.
    if (elemental == cache.ElementalId && cache.ElementalVisualEntry) {
        return;
    }
    cache.ElementalId = elemental;
    cache.ElementalVisualEntry = &state.ElementalVisualRegistry->Get(elemental);
    cache.ElementalType = state.ElementalRegistry->Get(elemental).ElementalType;
}

void ItemPreviewUIComponent::OnStateChanges() {
    // Comes before the empty check so that decorations also hear that the item is gone and can
    // hide their roots.
    for (const Handle<BaseItemPreviewDetailsUIComponent>& decoration : decorationComponents) {
        UpdateComponent(decoration, currentState);
    }
    if (State::IsEmpty(currentState.Item)) {
        return;
    }
    ItemPreviewInternalState cache = internalState;
    CacheItemEntries(currentState, cache);
    *UpdateInternalState() = cache;
}

void ItemPreviewUIComponent::OnRender() {
    // The icon keeps its last picture when the item is empty; the second test covers the time
    // before a first item has been cached.
    if (State::IsEmpty(currentState.Item) || !internalState.ItemVisualEntry) {
        return;
    }
    icon->SetReference(internalState.ItemVisualEntry->GetByRank(currentState.Item->Rank).Icon);
}

// True for real rarity, where the entry allows it and the item's value isn't 0, and for a rarity
// that the visual entry merely pretends, unless that is Common. The tier background uses it to
// step aside.
bool BaseItemPreviewDetailsUIComponent::IsRarityPreviewItem() const {
    const bool isRare = internalState.ItemEntry.IsRarity && currentState.Item->Rarity != 0;
    const Rules::ItemVisualEntry* visual = internalState.ItemVisualEntry;
    const bool isFakeRare =
        visual && visual->VisualParameters.IsFakeRarity && visual->VisualParameters.Rarity != Core::RarityType::Common;
    return isRare || isFakeRare;
}

void BaseItemPreviewDetailsUIComponent::OnStateChanges() {
    ItemPreviewInternalState cache = internalState;
    // The rank visuals are taken only from a registry with exactly one entry, and kept once found.
    // Until then jewelry falls back to the tier colour in its background.
    if (!cache.RankVisualEntry && currentState.RankVisualRegistry && currentState.RankVisualRegistry->Count() == 1) {
        cache.RankVisualEntry = &currentState.RankVisualRegistry->GetSingleton();
    }
    // With no item, an id of 0 or the component disabled, the cached entries are left as they
    // were, since CacheItemEntries must not look up an empty id.
    if (currentState.Item && !disableComponent && currentState.Item->Id.Value != 0) {
        CacheItemEntries(currentState, cache);
    }
    *UpdateInternalState() = cache;
}

void BaseItemPreviewDetailsUIComponent::OnRender() {
    // IsActive stands last because several of its versions read the item, which the first test has
    // to confirm.
    const bool isActive = currentState.Item && !disableComponent && IsActive();
    root->SetActive(isActive);
    if (isActive) {
        OnRenderInternal();
    }
}

bool ItemPreviewBackgroundUIComponent::IsActive() const {
    if (IsRarityPreviewItem()) {
        return false;
    }
    // Tier 0 still gets a background, unlike the level text, which starts at tier 1. Jewelry gets
    // one whatever its tier.
    return internalState.ItemEntry.Tier >= 0 || Rules::IsJewelry(internalState.ItemEntry);
}

void ItemPreviewBackgroundUIComponent::OnRenderInternal() {
    if (Rules::IsJewelry(internalState.ItemEntry) && internalState.RankVisualEntry) {
        tierBackground->SetColor(
            UI::RankUtils::GetRankColor(*internalState.RankVisualEntry, Item().Rank, UI::RankPreviewType::Jewelry));
        return;
    }
    tierBackground->SetColor(currentState.TierVisualRegistry->GetColorByTier(internalState.ItemEntry.Tier));
}

bool ItemPreviewCountUIComponent::IsActive() const {
    // An item that can't stack shows no "1" unless forceCount is set, while one with a stack size
    // of 20 shows its count even at 1. A count of 0 is never shown.
    return Item().Count != 0 && (internalState.ItemEntry.StackSize > 1 || forceCount);
}

void ItemPreviewCountUIComponent::OnRenderInternal() {
    countText->SetText(std::to_string(Item().Count));
}

void ItemPreviewDurabilityUIComponent::OnRenderInternal() {
    if (!currentState.Item) {
        brokenRootToggler->SetVisible(false);
        return;
    }
    const Configuration::ItemEntry& entry = internalState.ItemEntry;
    const bool isBroken = Rules::ItemDurabilityUtils::IsBroken(Item(), entry);
    brokenRootToggler->SetVisible(isBroken);
    // A broken item gets a full bar in brokenColor: at its real share the bar could be too short
    // for the colour to be seen.
    UpdateComponent(durabilityBar, {.ItemType = entry.Type,
                                    .MaxDurability = entry.MaxDurability,
                                    .NormalizedDurability =
                                        isBroken ? 1 : Rules::ItemDurabilityUtils::CalculateDurability(Item(), entry),
                                    .Color = isBroken ? brokenColor : baseColor});
}

void ItemPreviewElementalBackgroundUIComponent::OnRenderInternal() {
    elementalIcon->SetReference(internalState.ElementalVisualEntry->BackgroundReference);
}

bool ItemPreviewLevelUIComponent::IsActive() const {
    return internalState.ItemEntry.Tier >= 1 && Rules::IsLevelItem(internalState.ItemEntry);
}

void ItemPreviewLevelUIComponent::OnRenderInternal() {
    levelText->SetText(ItemLevelingUtils::LevelString(Item(), builder));
}

bool ItemPreviewRankUIComponent::IsActive() const {
    return Rules::IsJewelry(internalState.ItemEntry);
}

void ItemPreviewRankUIComponent::OnRenderInternal() {
    UpdateComponent(rankContainer, {.Rank = Item().Rank,
                                    .RankPreviewType = UI::RankPreviewType::Jewelry,
                                    .RankVisualRegistry = currentState.RankVisualRegistry});
}

void ItemPreviewRarityBackgroundUIComponent::OnRenderInternal() {
    const Rules::ItemVisualParameters& visual = internalState.ItemVisualEntry->VisualParameters;
    // A pretended rarity wins over the item's own value, so an item with Rarity 2 still takes the
    // colour its visual entry names.
    const Core::RarityType rarity = visual.IsFakeRarity ? visual.Rarity : static_cast<Core::RarityType>(Item().Rarity);
    rarityBackground->SetColor(currentState.RarityProvider->GetVisualByTypeOrDefault(rarity).BackgroundColor);
}

void ItemStatsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Icons.Count());
    // Icons are indexed by the number of views, so the call above has to leave no more views than
    // there are icons.
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Icon = currentState.Icons[index]});
    }
}

bool ItemPreviewStatUIComponent::IsActive() const {
    // A created item is judged by the modifiers it carries. Any other item has none to show yet,
    // so it counts when its id has configured stats or enchants.
    if (currentState.IsCreatedItem) {
        return currentState.ItemModifierStatRegistry &&
               Rules::ItemModifierUtils::HasModifiers(Item(), *currentState.ItemModifierStatRegistry);
    }
    return (currentState.ItemStatsRegistry && currentState.ItemStatsRegistry->TryGet(Item().Id)) ||
           (currentState.ItemStatEnchantRegistry && currentState.ItemStatEnchantRegistry->TryGet(Item().Id));
}

// Each render hands the container a list of its own, so that it sees a change even when the rows cannot be built
// and only the unknown icon remains. An owner that passes no stat visuals or texts gets that icon too.
void ItemPreviewStatUIComponent::OnRenderInternal() {
    std::vector<AssetReference> icons{unknownIcon};
    std::vector<Battle::ItemInfoAttribute> rows;
    const ItemPreviewCurrentState& state = currentState;
    // The call dereferences all five registries, so their null tests must stay in front of it.
    if (state.StatVisualRegistry && state.ItemStatsRegistry && state.ItemStatEnchantRegistry &&
        state.ItemModifierStatRegistry && state.LocalizationProvider &&
        Tooltips::ItemParametersUtils::TryGetStatsInfoAttributes(
            Item(), *state.StatVisualRegistry, *state.ItemStatsRegistry, *state.ItemStatEnchantRegistry,
            *state.ItemModifierStatRegistry, *state.LocalizationProvider, rows)) {
        // The unknown icon gives way only once the rows have been built; a success without rows
        // leaves the list empty.
        icons.clear();
        for (const Battle::ItemInfoAttribute& row : rows) {
            icons.push_back(row.Icon);
        }
    }
    statIcons = UI::SharedList<AssetReference>(std::move(icons));
    UpdateComponent(statsContainer, {.Icons = statIcons});
}

void ItemPreviewTierUIComponent::OnRenderInternal() {
    // Tier 4 reads "IV".
    tierText->SetText(Core::NumbersUtils::ToRoman(internalState.ItemEntry.Tier));
}

void ItemPreviewTypeUIComponent::OnRenderInternal() {
    switch (internalState.ItemEntry.Type) {
    case ItemType::Resource:
        typeIcon->SetReference(resourceIcon);
        break;
    case ItemType::Weapon:
        typeIcon->SetReference(weaponIcon);
        break;
    case ItemType::Armor:
        typeIcon->SetReference(armorIcon);
        break;
    case ItemType::Backpack:
        typeIcon->SetReference(backpackIcon);
        break;
    case ItemType::Belt:
        typeIcon->SetReference(beltIcon);
        break;
    default:
        // Types without an icon of their own end up here, including any added to ItemType later.
        typeIcon->SetReference(defaultIcon);
        break;
    }
}

} // namespace Orvane::Client::ItemWidgets
