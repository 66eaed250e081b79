/*
 * Declares the pieces of an item's tooltip body: for each section a state struct, the component
 * that shows it and, where a section has several rows, a container for them.
 * ItemDetailedInfoUIComponent stands at the top; it takes the item, the player's state and the
 * registries in one state and holds handles to the section components. Attributes and parameters
 * pass down as lists, and the providers that a row needs travel inside the states, so the
 * components themselves inject nothing. The registries class is the one place with Need fields.
 */
#pragma once

#include "battle/core/parameters/unit_parameters.h"
#include "battle/declarations.h"
#include "battle/render/hud/effects/effect_ui_utils.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "client/tooltips/item_parameters_utils.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Skills {
// A declaration is enough, since this header keeps no more than a Handle to it.
class SkillUIComponent;
}

namespace Orvane::Battle {
// The entries are held here by pointer, which needs no full type; a source file that reads their
// fields must include the definitions.
struct FractionVisualEntry;
struct SkillVisualEntry;
struct SkillVisualRegistry;
struct ElementalVisualEntry;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct SkillEntry;
struct ElementalRegistry;
struct ItemInfoVisualRegistry;
struct ItemVisualParameters;
} // namespace Orvane::Rules

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Tooltips {

// Everything that the detailed information of an item reads, gathered once, so that the tooltip asks for this alone.
class ItemDetailedInfoRegistries final : public Data {
public:
    ItemBaseRegistries Base() const;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previewRegistries;
    Need<IItemModifierVisualInfoProvider> itemModifierVisualInfoProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ItemInfoVisualRegistry> itemInfoVisualRegistry;
    Need<Rules::ConsumableRegistry> consumableRegistry;
    Need<Rules::EffectChainRegistry> effectChainRegistry;
    Need<Rules::EffectConfigRegistry> effectConfigRegistry;
    Need<Battle::EffectVisualConfigRegistry> effectVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<Rules::BackpackRegistry> backpackRegistry;
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Rules::PresetSlotVisualRegistry> presetSlotVisualRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::StatVisualRegistry> statVisualRegistry;
    Need<Rules::ItemParametersRegistry> itemParametersRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Rules::ItemModifierParameterRegistry> itemModifierParameterRegistry;
    Need<Rules::ItemModifierWeaponDamageTypeRegistry> itemModifierWeaponDamageTypeRegistry;
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;
    Need<Rules::DamageTypeVisualRegistry> damageTypeVisualRegistry;
    Need<Rules::ItemRaritiesRegistry> itemRaritiesRegistry;
    Need<Rules::ItemModifierGroupRegistry> itemModifierGroupRegistry;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::ElementalRegistry> elementalRegistry;
    Need<Battle::ElementalVisualRegistry> elementalVisualRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Rules::SkillRegistry> skillRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;

    // Names every field declared above, in the same order. A field added to the class has to be
    // added here as well to keep the two in step.
    ORVANE_FIELDS(localizationProvider, unitParametersProvider, previewRegistries, itemModifierVisualInfoProvider,
                  itemRegistry, itemVisualRegistry, itemInfoVisualRegistry, consumableRegistry, effectChainRegistry,
                  effectConfigRegistry, effectVisualRegistry, weaponRegistry, armorRegistry, backpackRegistry,
                  beltRegistry, presetSlotVisualRegistry, itemStatsRegistry, itemStatEnchantRegistry,
                  statVisualRegistry, itemParametersRegistry, itemModifierStatRegistry, itemModifierParameterRegistry,
                  itemModifierWeaponDamageTypeRegistry, itemModifierVisualRegistry, damageTypeVisualRegistry,
                  itemRaritiesRegistry, itemModifierGroupRegistry, rarityProvider, elementalRegistry,
                  elementalVisualRegistry, itemModifierElementalRegistry, skillRegistry, skillVisualRegistry,
                  fractionVisualRegistry)
};

// Values ready for display: the row has no registry to look anything up in, so whoever fills this
// must resolve the icon and both texts first. Left at its defaults, a row is neither highlighted
// nor better or worse than the worn item.
struct ItemInfoTooltipAttributeCurrentState {
    AssetReference Icon;
    std::string Label;
    std::string Text;
    bool IsHighlighted = false;
    Battle::RelativeStatus RelativeToCurrent = Battle::RelativeStatus::EQUAL;
};

// One row of numbers: its icon, its label and its value, coloured by how it compares with what is worn.
class ItemInfoTooltipAttributeUIComponent final : public UI::UIComponent<ItemInfoTooltipAttributeCurrentState> {
public:
    Color GetValueTextColor() const;

private:
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    bool disableLabel = false;
    Handle<Canvas::Text> valueText;
    // Worse and better have a mark each; an equal value has none.
    Handle<SceneObject> worseRoot;
    Handle<SceneObject> betterRoot;
    Color defaultColor;
    Color betterColor;
    Color worseColor;
    // With these defaults a selected value is 6 larger than a plain one: 34 against 28.
    float defaultTextSize = 28;
    float selectedTextSize = 34;
    AssetReference unknownIcon;

    ORVANE_FIELDS(icon, labelText, disableLabel, valueText, worseRoot, betterRoot, defaultColor, betterColor,
                  worseColor, defaultTextSize, selectedTextSize, unknownIcon)
};

// The rows come as Battle::ItemInfoAttribute, a different type from the state of a row, so the
// container has to translate each attribute into an ItemInfoTooltipAttributeCurrentState.
struct ItemInfoTooltipAttributesCurrentState {
    UI::SharedList<Battle::ItemInfoAttribute> Attributes;
};

// Has no internal state and no fields of its own: the third template argument names the component
// used for a row, and OnStateChanges is the one step added here. ItemDetailedInfoUIComponent uses
// this class three times, for stats, attributes and additional parameters.
class ItemInfoTooltipAttributesUIComponent final
    : public UI::ContainerUIComponent<ItemInfoTooltipAttributesCurrentState, UI::None,
                                      ItemInfoTooltipAttributeUIComponent> {
    void OnStateChanges() override;
};

// The provider comes with the parameter because the row component injects nothing, and a value
// given by id needs it to become text.
struct ItemInfoTooltipParameterCurrentState {
    ItemInfoParameter Parameter;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// A parameter of the item: what it is and its value, by id or by text.
class ItemInfoTooltipParameterUIComponent final : public UI::UIComponent<ItemInfoTooltipParameterCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> categoryLabelText;
    Handle<Canvas::Text> valueText;
    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(categoryLabelText, valueText, icon)
};

// One provider serves the whole list; it stands beside the parameters and not inside each of them.
struct ItemInfoTooltipParametersCurrentState {
    UI::EquatableList<ItemInfoParameter> Parameters;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// An ItemInfoParameter fits into the state of a row as it is, unlike in the attribute containers;
// only the provider has to be added to it.
class ItemInfoTooltipParametersContainerUIComponent final
    : public UI::ContainerUIComponent<ItemInfoTooltipParametersCurrentState, UI::None,
                                      ItemInfoTooltipParameterUIComponent> {
    void OnStateChanges() override;
};

// Text and colour arrive ready made. IsLocked defaults to false, so a modifier shows no lock
// unless it is marked.
struct ItemModifierInfoCurrentState {
    Color Color;
    std::string Text;
    bool IsLocked = false;
};

// A modifier of the item; a lock marks the one that rerolls keep.
class ItemModifierInfoUIComponent final : public UI::UIComponent<ItemModifierInfoCurrentState> {
    void OnRender() override;

    Handle<Canvas::Image> icon;
    Handle<SceneObject> modifierLock;
    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(icon, modifierLock, labelText)
};

// Shared by both modifier containers below. They take the same attribute type and differ in the
// row they build, so the caller decides which modifiers appear as unique by the container it hands
// them to.
struct ItemModifiersInfoCurrentState {
    UI::SharedList<Battle::ItemInfoAttribute> Attributes;
};

class ItemModifiersInfoContainerUIComponent final
    : public UI::ContainerUIComponent<ItemModifiersInfoCurrentState, UI::None, ItemModifierInfoUIComponent> {
    void OnStateChanges() override;
};

// Has no lock flag, unlike ItemModifierInfoCurrentState: the row of a unique modifier has neither
// a lock nor an icon, just its coloured text.
struct ItemUniqueModifierInfoCurrentState {
    Color Color;
    std::string Text;
};

class ItemUniqueModifierInfoUIComponent final : public UI::UIComponent<ItemUniqueModifierInfoCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(labelText)
};

// Takes the same state as ItemModifiersInfoContainerUIComponent but builds rows of text alone, so
// a change to ItemModifiersInfoCurrentState touches both containers.
class ItemUniqueModifiersInfoContainerUIComponent final
    : public UI::ContainerUIComponent<ItemModifiersInfoCurrentState, UI::None, ItemUniqueModifierInfoUIComponent> {
    void OnStateChanges() override;
};

// An id with the two sources needed to turn it into an icon and a name. The tooltip body and the
// weapon skill each hold such a component, so both must hand over all three.
struct DamageTypeCurrentState {
    Core::DamageTypeId DamageType;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::DamageTypeVisualRegistry> DamageTypeVisualRegistry;
};

// What the id resolves to, kept apart from the input so that the lookup can be done on a state
// change and rendering finds ready values. IsVisible starts false, so nothing counts as visible
// before a type has been found.
struct DamageTypeInternalState {
    bool IsVisible = false;
    AssetReference Icon;
    std::string Name;
};

// The kind of damage that a weapon deals; hidden for none.
class DamageTypeUIComponent final : public UI::UIComponent<DamageTypeCurrentState, DamageTypeInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> rootToggler;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;

    ORVANE_FIELDS(rootToggler, icon, nameText)
};

struct ItemInfoCleanEffectCurrentState {
    AssetReference Icon;
    Color Color;
};

// An effect that a consumable cleanses: its icon on a tinted ground.
class ItemInfoCleanEffectUIComponent final : public UI::UIComponent<ItemInfoCleanEffectCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> background;

    ORVANE_FIELDS(icon, background)
};

// The cleansed effects arrive in the general attribute list; a row has room for just the icon and
// the colour of each.
struct ItemInfoCleansEffectCurrentState {
    UI::SharedList<Battle::ItemInfoAttribute> Parameters;
};

class ItemInfoCleansEffectContainerUIComponent final
    : public UI::ContainerUIComponent<ItemInfoCleansEffectCurrentState, UI::None, ItemInfoCleanEffectUIComponent> {
    void OnStateChanges() override;
};

struct ItemInfoElementalParametersCurrentState {
    // Not owned: the entry has to outlive this state. It stays null for an item without an
    // element.
    const Battle::ElementalVisualEntry* ElementalConfig = nullptr;
    UI::SharedList<Battle::LocalizedParameter> Parameters;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The element of an item: its icon and name.
class ItemInfoElementalParametersUIComponent final : public UI::UIComponent<ItemInfoElementalParametersCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> elementalIcon;
    Handle<Canvas::Text> elementalText;
    bool setElementColor = false;

    ORVANE_FIELDS(elementalIcon, elementalText, setElementColor)
};

// The three entries are raw pointers that this state does not own, so what they point to must stay
// alive as long as the state is in use. Each starts as null.
struct ItemInfoWeaponSkillCurrentState {
    const Rules::SkillEntry* SkillEntry = nullptr;
    const Battle::SkillVisualEntry* SkillVisualEntry = nullptr;
    const Battle::FractionVisualEntry* FractionEntry = nullptr;
    // This id and the two references after it are exactly the fields of DamageTypeCurrentState, as
    // the nested damageTypeUIComponent needs them.
    Core::DamageTypeId SkillDamageType;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::DamageTypeVisualRegistry> DamageTypeVisualRegistry;
};

// The skill that a weapon gives: its icon in the fraction's colours, its name, what it does, its damage type and, when
// it has one, its cooldown.
class ItemInfoWeaponSkillUIComponent final : public UI::UIComponent<ItemInfoWeaponSkillCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Skills::SkillUIComponent> skillView;
    Handle<Canvas::Text> skillName;
    Handle<Canvas::Text> skillDescription;
    Handle<UI::ViewToggler> cooldownToggler;
    Handle<Canvas::Text> skillCooldown;
    // A mask in the .NET notation with at most one decimal: 8 reads as 8 and 2.5 as 2.5.
    std::string cooldownMask = "{0:0.#}";
    Handle<DamageTypeUIComponent> damageTypeUIComponent;

    ORVANE_FIELDS(skillView, skillName, skillDescription, cooldownToggler, skillCooldown, cooldownMask,
                  damageTypeUIComponent)
};

// All the input of the tooltip body. ItemInfoTooltipNotificationRootUIComponent fills it each time
// its own state changes while an item is shown.
struct ItemDetailedInfoCurrentState {
    State::Item Item;
    // True for an item that lies in the preset, which is the worn equipment; comparing it would
    // measure the item against itself.
    bool IsPreset = false;
    bool IsItemCreated = false;
    // The player's own attack speed: a change of it derives the rows again, which read the weapon's own speed.
    Battle::AttackSpeedParameter PlayerAttackSpeedParameter;
    // Null when there is neither a battle unit with a class nor a class chosen on the map, or when
    // the id has no entry in the registry.
    const Rules::ClassEntry* ClassEntry = nullptr;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<ItemDetailedInfoRegistries> Registries;
};

// The flags start false, so a section counts as empty until something is found for it.
struct ItemDetailedInfoInternalState {
    bool HasParameters = false;
    bool HasStats = false;
    bool HasAdditionalParameters = false;
    bool HasModifiers = false;
    bool HasUniqueModifiers = false;
    bool HasElement = false;
    bool HasAttributes = false;
    bool HasCleansEffect = false;
    bool HasSkill = false;
    // The entry is a copy, while the visual parameters are a pointer into data held elsewhere and
    // may be null.
    Configuration::ItemEntry ItemEntry;
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
};

// The body of an item's tooltip: its name, rarity and picture, its base values, stats, parameters and modifiers, each
// compared with the item worn in its slot unless it is the worn one.
class ItemDetailedInfoUIComponent final
    : public UI::UIComponent<ItemDetailedInfoCurrentState, ItemDetailedInfoInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> itemName;
    Handle<Canvas::Text> itemDescription;
    Handle<Canvas::Text> rarityLabel;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> rarityRoot;
    Handle<SceneObject> parametersRoot;
    Handle<SceneObject> statsRoot;
    Handle<SceneObject> additionalParametersRoot;
    Handle<SceneObject> uniqueModifiersRoot;
    Handle<SceneObject> modifiersRoot;
    Handle<SceneObject> elementalParametersRoot;
    Handle<ItemInfoElementalParametersUIComponent> elementalParameters;
    Handle<ItemInfoCleansEffectContainerUIComponent> cleansEffectContainer;
    Handle<ItemInfoWeaponSkillUIComponent> skillComponent;
    Handle<DamageTypeUIComponent> damageTypeUIComponent;
    Handle<ItemInfoTooltipParametersContainerUIComponent> parameters;
    // This and the next two are of one type, and the list each is given is all that sets them
    // apart. Swapping two of them still compiles but shows the rows in the wrong section.
    Handle<ItemInfoTooltipAttributesUIComponent> stats;
    Handle<ItemInfoTooltipAttributesUIComponent> attributesUIComponent;
    Handle<ItemInfoTooltipAttributesUIComponent> additionalParametersUIComponent;
    Handle<ItemUniqueModifiersInfoContainerUIComponent> uniqueModifiersUIComponent;
    Handle<ItemModifiersInfoContainerUIComponent> modifiersUIComponent;
    Handle<UI::ViewToggler> brokenItemToggler;

    // The one field not named in ORVANE_FIELDS below: it holds rows of data, not a handle to an
    // object of the view.
    UI::EquatableList<ItemInfoParameter> parameterRows;

    // The order differs from that of the declarations, so compare by name when a field is added or
    // taken away.
    ORVANE_FIELDS(itemName, itemDescription, rarityLabel, itemPreview, rarityRoot, parametersRoot, statsRoot,
                  additionalParametersRoot, uniqueModifiersRoot, modifiersRoot, damageTypeUIComponent, parameters,
                  stats, attributesUIComponent, additionalParametersUIComponent, uniqueModifiersUIComponent,
                  modifiersUIComponent, brokenItemToggler, elementalParametersRoot, elementalParameters,
                  cleansEffectContainer, skillComponent)
};

} // namespace Orvane::Client::Tooltips

// Stands outside the namespace and so gives full names. Of the types above, the registries, the
// tooltip body and the weapon skill are listed.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::ItemDetailedInfoRegistries)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::ItemDetailedInfoUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::ItemInfoWeaponSkillUIComponent)
