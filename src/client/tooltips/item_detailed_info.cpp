/*
 * Fills the detailed view of one item: preview, name, rarity, base attributes, stats, modifiers,
 * element, weapon skill and damage type. ItemDetailedInfoUIComponent does the work in
 * OnStateChanges, where it reads the registries, builds a list of rows for each section, hands the
 * lists to child components and records in its internal state which sections have content. Its
 * OnRender then only sets texts and switches sections on or off by those flags. The container
 * components turn a list into one view per row, and the small row components draw a single entry.
 */
#include "client/tooltips/item_detailed_info.h"

#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/items/item_modifier_texts.h"
#include "client/skills/skill_view.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/consumable_registry.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/items/item_rarities_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_registry.h"

namespace Orvane::Client::Tooltips {

using Battle::ItemInfoAttribute;
using Battle::RelativeStatus;

// Bundles the registries that several ItemParametersUtils calls need, so that they can be passed
// as one argument. OnStateChanges builds it once and uses it for the base attributes, the
// elemental parameters and the cleanses.
ItemBaseRegistries ItemDetailedInfoRegistries::Base() const {
    return {.Armors = *armorRegistry,
            .Weapons = *weaponRegistry,
            .Backpacks = *backpackRegistry,
            .Belts = *beltRegistry,
            .Consumables = *consumableRegistry,
            .EffectChains = *effectChainRegistry,
            .Effects = *effectConfigRegistry,
            .EffectVisuals = *effectVisualRegistry,
            .DamageTypeVisuals = *damageTypeVisualRegistry,
            .ModifierDamageTypes = *itemModifierWeaponDamageTypeRegistry};
}

// Only WORSE and BETTER have colours of their own. Any other status, such as that of a row with
// nothing to compare to, falls back to the default colour.
Color ItemInfoTooltipAttributeUIComponent::GetValueTextColor() const {
    switch (currentState.RelativeToCurrent) {
    case RelativeStatus::WORSE:
        return worseColor;
    case RelativeStatus::BETTER:
        return betterColor;
    default:
        return defaultColor;
    }
}

void ItemInfoTooltipAttributeUIComponent::OnRender() {
    icon->SetReference(currentState.Icon.IsSet() ? currentState.Icon : unknownIcon);
    // The label needs both a component that allows labels and a text that is not empty. When
    // hidden, it keeps its old text, which does no harm because the text is set again before the
    // label is next drawn.
    const bool showsLabel = !disableLabel && !currentState.Label.empty();
    labelText->Owner().SetActive(showsLabel);
    if (showsLabel) {
        labelText->SetText(currentState.Label);
    }
    valueText->SetText(currentState.Text);
    valueText->SetColor(GetValueTextColor());
    // Highlighting changes only the size of the text. Its colour is left to the comparison, so a
    // row can be highlighted and worse at once.
    valueText->SetFontSize(currentState.IsHighlighted ? selectedTextSize : defaultTextSize);
    // At most one of the two markers is on, and both are off for any other status. Both are set on
    // every render because a view can be reused for another row.
    worseRoot->SetActive(currentState.RelativeToCurrent == RelativeStatus::WORSE);
    betterRoot->SetActive(currentState.RelativeToCurrent == RelativeStatus::BETTER);
}

void ItemInfoTooltipAttributesUIComponent::OnStateChanges() {
    const UI::SharedList<ItemInfoAttribute>& attributes = currentState.Attributes;
    GetOrCreateItemViews(attributes.Count());
    // The loop counts views but indexes attributes, so it relies on the call above to make the two
    // counts equal. The other containers here follow the same pattern.
    for (int index = 0; index < views.Count(); ++index) {
        const ItemInfoAttribute& attribute = attributes[index];
        UpdateComponent(views[index], {.Icon = attribute.Icon,
                                       .Label = attribute.Label,
                                       .Text = attribute.Text,
                                       .IsHighlighted = attribute.IsHighlighted,
                                       .RelativeToCurrent = attribute.RelativeToCurrent});
    }
}

void ItemInfoTooltipParameterUIComponent::OnRender() {
    const ItemInfoParameter& parameter = currentState.Parameter;
    const Configuration::ILocalizationProvider& localization = *currentState.LocalizationProvider;
    // Ready text wins over a localization id, for the label and the value separately. A parameter
    // with Value "7" and an empty Label shows 7 beside the localized label, and the id for its
    // value is never looked up.
    categoryLabelText->SetText(parameter.Label.empty() ? localization.GetLocalizedString(parameter.LocalizedLabelId)
                                                       : parameter.Label);
    valueText->SetText(parameter.Value.empty() ? localization.GetLocalizedString(parameter.LocalizedValueId)
                                               : parameter.Value);
    icon->SetReference(parameter.Icon);
}

void ItemInfoTooltipParametersContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Parameters.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Parameter = currentState.Parameters[index],
                                       .LocalizationProvider = currentState.LocalizationProvider});
    }
}

void ItemModifierInfoUIComponent::OnRender() {
    // For an ordinary modifier the colour goes to the icon and the text keeps its own. A unique
    // modifier has no icon here, so its row colours the text instead.
    icon->SetColor(currentState.Color);
    modifierLock->SetActive(currentState.IsLocked);
    labelText->SetText(currentState.Text);
}

void ItemModifiersInfoContainerUIComponent::OnStateChanges() {
    const UI::SharedList<ItemInfoAttribute>& attributes = currentState.Attributes;
    GetOrCreateItemViews(attributes.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const ItemInfoAttribute& attribute = attributes[index];
        UpdateComponent(views[index],
                        {.Color = attribute.Color, .Text = attribute.Text, .IsLocked = attribute.IsLocked});
    }
}

void ItemUniqueModifierInfoUIComponent::OnRender() {
    labelText->SetText(currentState.Text);
    labelText->SetColor(currentState.Color);
}

void ItemUniqueModifiersInfoContainerUIComponent::OnStateChanges() {
    const UI::SharedList<ItemInfoAttribute>& attributes = currentState.Attributes;
    GetOrCreateItemViews(attributes.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Color = attributes[index].Color, .Text = attributes[index].Text});
    }
}

void DamageTypeUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    // A damage type id of 0 means that there is none. The component then hides itself and skips
    // the registry, so 0 needs no entry there.
    edit->IsVisible = currentState.DamageType.Value != 0;
    if (!edit->IsVisible) {
        return;
    }
    const Rules::DamageTypeVisualEntry& visual = currentState.DamageTypeVisualRegistry->Get(currentState.DamageType);
    edit->Icon = visual.Icon;
    edit->Name = currentState.LocalizationProvider->GetLocalizedString(visual.NameId);
}

void DamageTypeUIComponent::OnRender() {
    rootToggler->SetVisible(internalState.IsVisible);
    // While hidden, Icon and Name may still hold the values of an earlier damage type, so they are
    // applied only when visible.
    if (internalState.IsVisible) {
        icon->SetReference(internalState.Icon);
        nameText->SetText(internalState.Name);
    }
}

void ItemInfoCleanEffectUIComponent::OnRender() {
    icon->SetReference(currentState.Icon);
    background->SetColor(currentState.Color);
}

void ItemInfoCleansEffectContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Parameters.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.Icon = currentState.Parameters[index].Icon, .Color = currentState.Parameters[index].Color});
    }
}

void ItemInfoWeaponSkillUIComponent::OnStateChanges() {
    // The children are updated even when the entries are null. Only OnRender of this component
    // stops in that case.
    UpdateComponent(skillView,
                    {.SkillVisualConfig = currentState.SkillVisualEntry, .FractionEntry = currentState.FractionEntry});
    UpdateComponent(damageTypeUIComponent, {.DamageType = currentState.SkillDamageType,
                                            .LocalizationProvider = currentState.LocalizationProvider,
                                            .DamageTypeVisualRegistry = currentState.DamageTypeVisualRegistry});
}

void ItemInfoWeaponSkillUIComponent::OnRender() {
    // Both entries are needed, the visual one for the texts and the other for the cooldown.
    // Without them the old texts stay, so the owner has to hide the component, which it does
    // through HasSkill.
    if (!currentState.SkillEntry || !currentState.SkillVisualEntry) {
        return;
    }
    const Configuration::ILocalizationProvider& localization = *currentState.LocalizationProvider;
    skillName->SetText(localization.GetLocalizedString(currentState.SkillVisualEntry->NameKeyId));
    // Without a fraction the name keeps the colour it had.
    if (currentState.FractionEntry) {
        skillName->SetColor(currentState.FractionEntry->Color);
    }
    skillDescription->SetText(localization.GetLocalizedString(currentState.SkillVisualEntry->DescriptionKeyId));
    const float cooldown = currentState.SkillEntry->SkillParameters.Cooldown;
    // A cooldown of 0 or less hides the whole cooldown block and leaves its text alone. A cooldown
    // of 2.5 shows the block with 2.5 put into cooldownMask.
    cooldownToggler->SetVisible(cooldown > 0);
    if (cooldown > 0) {
        skillCooldown->SetText(FormatText(cooldownMask, cooldown));
    }
}

void ItemInfoElementalParametersUIComponent::OnRender() {
    // The visual entry comes from a TryGet and is null for an item without an element. The texts
    // then stay as they were.
    if (!currentState.ElementalConfig) {
        return;
    }
    const Battle::ElementalVisualEntry& element = *currentState.ElementalConfig;
    elementalIcon->SetReference(element.IconReference);
    elementalText->SetText(currentState.LocalizationProvider->GetLocalizedString(element.NameId));
    // Tinting is a setting of the component. When it is off, icon and text keep the colours they
    // already have.
    if (setElementColor) {
        elementalIcon->SetColor(element.IconColor);
        elementalText->SetColor(element.IconColor);
    }
}

namespace {

// The item worn in the slot where this one would go, when there is one.
std::optional<State::Item> WornCounterpart(const State::Item& item, const Configuration::ItemEntry& entry,
                                           const State::PlayerInventoryState& inventory,
                                           const Rules::ArmorRegistry& armors) {
    // Items that do not fit any preset slot have no counterpart, so nothing is compared for them.
    const std::optional<State::PresetSlot> slot =
        Rules::InventoryUtils::TryGetSuitablePresetSlotId(item.Id, entry, armors);
    if (!slot) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(*slot);
    const State::SlotList& preset = inventory.Preset.Items;
    // The slot number is used directly as an index into the preset. The preset may be shorter than
    // the slot numbers, so index 3 in a list of 3 counts as empty, as do an unset slot and an item
    // with id 0. The length has to be tested first, because the other tests read the element.
    if (index >= preset.size() || !preset[index] || preset[index]->Id.Value == 0) {
        return std::nullopt;
    }
    return preset[index];
}

bool HoldsModifierOf(const State::Item& item, const Rules::IItemModifierRegistry& registry) {
    // An id of 0 marks an empty modifier place and is skipped, not taken as the end. With ids 0
    // and 7 in the first two places, the 7 is still checked against the registry.
    for (int index = 0; index < State::MaxModifiers; ++index) {
        const Core::ItemModifierId id = item.Modifiers[index].Id;
        if (id.Value != 0 && registry.ContainsKey(id)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Rebuilds every section from scratch for the current item. Sections without content still pass an
// empty list to their component, so no rows of the previous item remain.
void ItemDetailedInfoUIComponent::OnStateChanges() {
    const ItemDetailedInfoRegistries& registries = *currentState.Registries;
    const Configuration::ILocalizationProvider& localization = *registries.localizationProvider;
    const State::Item& item = currentState.Item;
    const Configuration::ItemEntry& entry = registries.itemRegistry->Get(item.Id);
    const Rules::ItemVisualEntry& visual = registries.itemVisualRegistry->Get(item.Id);
    const Rules::ItemInfoVisualEntry& infoVisuals = registries.itemInfoVisualRegistry->GetSingleton();
    const ItemBaseRegistries base = registries.Base();
    // A preset item is shown on its own, without being measured against what the player wears.
    const bool compares = !currentState.IsPreset;

    // Starts from the preview state that the registries supply and changes only the item and the
    // created flag.
    ItemWidgets::ItemPreviewCurrentState preview = registries.previewRegistries->Preview();
    preview.Item = item;
    preview.IsCreatedItem = currentState.IsItemCreated;
    UpdateComponent(itemPreview, preview);

    std::optional<State::Item> worn;
    const Configuration::ItemEntry* wornEntry = nullptr;
    if (compares) {
        worn = WornCounterpart(item, entry, *currentState.PlayerInventoryState, *registries.armorRegistry);
        // Stays null when nothing is worn in the slot or the worn item has no entry. In the second
        // case worn is still set, so the two must be tested separately.
        wornEntry = worn ? registries.itemRegistry->TryGet(worn->Id) : nullptr;
    }

    std::vector<ItemInfoAttribute> attributes = ItemParametersUtils::GetBaseParametersInfoAttributes(
        item, entry, infoVisuals, *registries.unitParametersProvider, base, localization, compares, worn, wornEntry);

    std::vector<ItemInfoAttribute> statRows;
    // Both branches append to statRows through a reference. The second passes no worn item, which
    // is what leaves the comparison out for a preset.
    if (compares) {
        ItemParametersUtils::TryGetStatsInfoAttributes(
            item, *registries.statVisualRegistry, *registries.itemStatsRegistry, *registries.itemStatEnchantRegistry,
            *registries.itemModifierStatRegistry, localization, statRows, worn);
    } else {
        ItemParametersUtils::TryGetStatsInfoAttributes(
            item, *registries.statVisualRegistry, *registries.itemStatsRegistry, *registries.itemStatEnchantRegistry,
            *registries.itemModifierStatRegistry, localization, statRows);
    }

    std::vector<ItemInfoAttribute> additional;
    // These rows depend on the battle parameters of a class. Without a class entry the list stays
    // empty and OnRender hides the section.
    if (currentState.ClassEntry) {
        const Rules::BattleParameters& battle = currentState.ClassEntry->BattleParameters;
        additional =
            compares
                ? ItemParametersUtils::GetAdditionalParametersInfoAttributes(item, *registries.unitParametersProvider,
                                                                             battle, localization,
                                                                             *registries.itemParametersRegistry, worn)
                : ItemParametersUtils::GetAdditionalParametersInfoAttributes(item, *registries.unitParametersProvider,
                                                                             battle, localization,
                                                                             *registries.itemParametersRegistry);
    }

    std::vector<ItemInfoAttribute> unique;
    std::vector<ItemInfoAttribute> other;
    // An item that was created, or that already holds a parameter modifier, shows the modifiers it
    // has. Any other item goes through the random modifier collection, which works from the rarity
    // and modifier group registries. Both ways sort the rows into unique and other.
    if (currentState.IsItemCreated || HoldsModifierOf(item, *registries.itemModifierParameterRegistry)) {
        ItemParametersUtils::CollectItemModifierInfoAttributes(item, *registries.itemModifierVisualInfoProvider,
                                                               localization, *registries.itemModifierVisualRegistry,
                                                               unique, other);
    } else {
        ItemParametersUtils::CollectRandomItemModifierInfoAttributes(
            item, *registries.itemModifierVisualInfoProvider, localization, *registries.itemRaritiesRegistry,
            *registries.itemModifierGroupRegistry, unique, other);
    }

    // Asks the stat registry, not the parameter registry used above, so the two answers can
    // differ. An item that was not created and whose only modifier is known to the stat registry
    // alone takes the random branch above, yet has ignoresRandomStats set here.
    const bool ignoresRandomStats =
        currentState.IsItemCreated || HoldsModifierOf(item, *registries.itemModifierStatRegistry);
    // parameterRows is a member, not a local list, and its data is replaced on each change. This
    // has to come before HasParameters is read from it below.
    parameterRows.SetData(ItemParametersUtils::CollectParameters(
        item, entry, infoVisuals, *registries.armorRegistry, *registries.presetSlotVisualRegistry,
        *registries.itemStatEnchantRegistry, localization, ignoresRandomStats));

    const Core::ElementalId elementId =
        Rules::ItemModifierUtils::GetElementalId(item, *registries.itemModifierElementalRegistry);
    // The lookup may find nothing, which is the normal case for an item without an element. The
    // pointer is therefore tested before use.
    const Rules::ElementalConfig* element = registries.elementalRegistry->TryGet(elementId);
    std::vector<ItemInfoAttribute> cleanses = ItemParametersUtils::CollectCleansEffectParameters(item, entry, base);
    UpdateComponent(elementalParameters, {.ElementalConfig = registries.elementalVisualRegistry->TryGet(elementId),
                                          .Parameters = ItemParametersUtils::CollectElementalParameters(
                                              item, entry, infoVisuals, base, localization),
                                          .LocalizationProvider = registries.localizationProvider.Lock()});

    // Weapons are registered under the same number as their item, so the item id converts
    // directly. An item that is not a weapon gives null and so a default SkillId, which the test
    // below treats as no skill.
    const Rules::WeaponEntry* weapon = registries.weaponRegistry->TryGet(Core::WeaponId(item.Id.Value));
    const Core::SkillId skillId = weapon ? weapon->GetByRankAndRarity(item.Rank, item.Rarity).SkillId : Core::SkillId();
    // Without a skill the component is not updated and keeps its last state. HasSkill is false
    // then, and OnRender switches the component off.
    if (skillId.Value != 0) {
        const Rules::SkillEntry& skill = registries.skillRegistry->Get(skillId);
        // The skill, visual and fraction entries are passed as pointers into the registries, so
        // those entries must stay in place for as long as the component keeps this state.
        UpdateComponent(skillComponent, {.SkillEntry = &skill,
                                         .SkillVisualEntry = &registries.skillVisualRegistry->Get(skillId),
                                         .FractionEntry = &registries.fractionVisualRegistry->Get(entry.Fraction),
                                         .SkillDamageType = Rules::ItemModifierUtils::GetWeaponSkillDamageTypeOrDefault(
                                             item, *registries.itemModifierWeaponDamageTypeRegistry, skill.DamageType),
                                         .LocalizationProvider = registries.localizationProvider.Lock(),
                                         .DamageTypeVisualRegistry = registries.damageTypeVisualRegistry.Lock()});
    }

    // The flags are taken from the lists before the lists are moved into the child components.
    // After a move a vector's content is unspecified, so a flag read later could hide a section
    // that has rows.
    const auto edit = UpdateInternalState();
    edit->HasSkill = skillId.Value != 0;
    // An element counts only if its entry exists and its type is not None, so an entry of type
    // None leaves the section hidden.
    edit->HasElement = element && element->ElementalType != Rules::ElementalType::None;
    edit->HasCleansEffect = !cleanses.empty();
    UpdateComponent(cleansEffectContainer, {.Parameters = std::move(cleanses)});
    edit->ItemEntry = entry;
    // A pointer to the visual data for the item's rank. OnRender uses it without a null test, so
    // this method must have run before the first render.
    edit->ItemVisualParameters = &visual.GetByRank(item.Rank);
    edit->HasAttributes = !attributes.empty();
    edit->HasStats = !statRows.empty();
    edit->HasParameters = !parameterRows.IsEmpty();
    edit->HasAdditionalParameters = !additional.empty();
    edit->HasModifiers = !other.empty();
    edit->HasUniqueModifiers = !unique.empty();

    UpdateComponent(attributesUIComponent, {.Attributes = std::move(attributes)});
    UpdateComponent(stats, {.Attributes = std::move(statRows)});
    UpdateComponent(additionalParametersUIComponent, {.Attributes = std::move(additional)});
    UpdateComponent(uniqueModifiersUIComponent, {.Attributes = std::move(unique)});
    UpdateComponent(modifiersUIComponent, {.Attributes = std::move(other)});
    // The member list is passed on without a move, so parameterRows keeps its data.
    UpdateComponent(parameters,
                    {.Parameters = parameterRows, .LocalizationProvider = registries.localizationProvider.Lock()});

    // Keeps its default value for anything but a weapon, and DamageTypeUIComponent hides itself
    // for id 0. The update is made in both cases, so that switching from a weapon to another item
    // clears the old damage type.
    Core::DamageTypeId damageType;
    if (entry.Type == Configuration::ItemType::Weapon) {
        const Rules::WeaponEntry& weapon = registries.weaponRegistry->Get(Core::WeaponId(item.Id.Value));
        // A modifier on the item can replace the damage type of the weapon. The type from the
        // weapon entry is only the fallback.
        damageType = Rules::ItemModifierUtils::GetWeaponDamageTypeOrDefault(
            item, *registries.itemModifierWeaponDamageTypeRegistry, weapon.DamageType);
    }
    UpdateComponent(damageTypeUIComponent, {.DamageType = damageType,
                                            .LocalizationProvider = registries.localizationProvider.Lock(),
                                            .DamageTypeVisualRegistry = registries.damageTypeVisualRegistry.Lock()});
}

void ItemDetailedInfoUIComponent::OnRender() {
    const ItemDetailedInfoRegistries& registries = *currentState.Registries;
    const Configuration::ILocalizationProvider& localization = *registries.localizationProvider;
    const Rules::ItemVisualParameters& visual = *internalState.ItemVisualParameters;
    itemName->SetText(localization.GetLocalizedString(visual.NameStringId));
    itemDescription->SetText(localization.GetLocalizedString(visual.DescriptionStringId));

    // Rarity is shown when the item kind has one or when the visual data asks for a fake one.
    const bool showsRarity = visual.IsFakeRarity || internalState.ItemEntry.IsRarity;
    rarityRoot->SetActive(showsRarity);
    if (showsRarity) {
        // The fake rarity takes precedence over the real one. An item whose visual data has
        // IsFakeRarity set shows visual.Rarity, whatever number stands in Item.Rarity. Only
        // without it is the item's own number cast to the enum.
        const Core::RarityType rarity =
            visual.IsFakeRarity ? visual.Rarity : static_cast<Core::RarityType>(currentState.Item.Rarity);
        const Rules::RarityVisualEntry& rarityVisual = registries.rarityProvider->GetVisualByTypeOrDefault(rarity);
        rarityLabel->SetText(localization.GetLocalizedString(rarityVisual.NameId));
        rarityLabel->SetColor(rarityVisual.Color);
    }

    // Each section is switched by the flag recorded in OnStateChanges. All of them are set on
    // every render, off as well as on, because the same component can show one item after another.
    attributesUIComponent->Owner().SetActive(internalState.HasAttributes);
    parametersRoot->SetActive(internalState.HasParameters);
    additionalParametersRoot->SetActive(internalState.HasAdditionalParameters);
    modifiersRoot->SetActive(internalState.HasModifiers);
    uniqueModifiersRoot->SetActive(internalState.HasUniqueModifiers);
    statsRoot->SetActive(internalState.HasStats);
    elementalParametersRoot->SetActive(internalState.HasElement);
    cleansEffectContainer->Owner().SetActive(internalState.HasCleansEffect);
    skillComponent->Owner().SetActive(internalState.HasSkill);
    // Worked out here from the current item and its stored entry, so it has no flag in the
    // internal state.
    brokenItemToggler->SetVisible(Rules::ItemDurabilityUtils::IsBroken(currentState.Item, internalState.ItemEntry));
}

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::ItemDetailedInfoRegistries)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::ItemDetailedInfoUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::ItemInfoWeaponSkillUIComponent)
