/*
 * Gives a container group what the inventory panel needs and then shows the panel in it. The steps
 * are separate functions, and their order matters: the widget modules and the group's needs come
 * first, `ShowInventory()` last. The needs themselves go from plain registries to objects built
 * out of them. Most registries stay empty, and the rows that exist are small or made from the test
 * player's own items.
 */
#include "support/inventory/inventory_screen.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/common/module.h"
#include "client/dialogs/module.h"
#include "client/inventory/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/shop_screens/module.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localized_strings.h"
#include "core/container/instance_factory.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"
#include "support/built_content/built_content.h"
#include "support/time/test_time.h"
#include "ui/input/screen_input.h"

namespace Orvane::Testing {

namespace {

// Defines a registry without rows, for code that asks the group for the registry but can do
// without an entry in it.
template <class Registry>
void DefineEmpty(GroupComponent& group) {
    group.Define(MakeRef<Registry>());
}

// Creates the object out of the group and puts it back into the same group. What its construction
// takes must therefore be defined before, and a later `Build` can use the result.
template <class T>
void Build(GroupComponent& group) {
    group.Define(CreateInstance<T>(group));
}

// Writes the JSON for a visual registry by hand, with one row per item and the same icon for each.
// Items a and b give {"a": {...}, "b": {...}} in one line, and a registry without items gives {}.
std::string PlainIcons(const Configuration::ItemRegistry& items) {
    std::string visuals = "{";
    for (const auto& row : items.Entries()) {
        // The text starts as a single brace, so a size above 1 means that a row is already there
        // and a comma is due. The doubled braces are how fmt writes a plain one.
        visuals += fmt::format(R"({0}"{1}": {{"VisualParameters": {{"Icon": "icons/items/health_potion"}}}})",
                               visuals.size() > 1 ? "," : "", row.Id);
    }
    return visuals + "}";
}

} // namespace

void AddInventoryScreenModules() {
    TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
    TypeRegistry::AddModule("orvane.client.common", &Client::Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.dialogs", &Client::Dialogs::RegisterDialogTypes);
    TypeRegistry::AddModule("orvane.client.shop_screens", &Client::ShopScreens::RegisterShopScreenTypes);
    TypeRegistry::AddModule("orvane.client.item_widgets", &Client::ItemWidgets::RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.inventory", &Client::Inventory::RegisterInventoryTypes);
}

// Reads `player.Items` right away, so the player's item registry has to exist and hold its rows
// before this call; items added afterwards get no icon.
void DefineInventoryScreenNeeds(GroupComponent& group, const TestPlayer& player, ScreenTexts texts) {
    group.Define(MakeRef<TestTime>());
    group.Define(MakeRef<UI::MobileInput>());
    group.Define(MakeRegistry<Rules::ItemVisualRegistry>(PlainIcons(*player.Items)));
    // Held in a variable because the row for "no element" is added to the registry itself. The
    // visuals below get the same id, so an item without an element is found in both.
    const auto elementals = MakeRef<Rules::ElementalRegistry>();
    elementals->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
    group.Define(elementals);
    const auto elementalVisuals = MakeRef<Battle::ElementalVisualRegistry>();
    elementalVisuals->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
    group.Define(elementalVisuals);
    group.Define(MakeSingletonRegistry<Battle::TierVisualRegistry>(R"({"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8"]})"));
    DefineEmpty<Battle::FractionVisualRegistry>(group);
    DefineEmpty<Rules::ItemStatEnchantRegistry>(group);
    DefineEmpty<Rules::ItemStatsRegistry>(group);
    DefineEmpty<Rules::StatVisualRegistry>(group);
    DefineEmpty<Rules::ItemModifierStatRegistry>(group);
    DefineEmpty<Rules::ItemModifierElementalRegistry>(group);
    DefineEmpty<Rules::ItemModifierParameterRegistry>(group);
    DefineEmpty<Battle::ItemModifierVisualRegistry>(group);
    group.Define(MakeSingletonRegistry<Rules::RankVisualRegistry>(
        R"({"Item": ["icons/glyphs/star", "icons/glyphs/star"], "Colors": ["#f0b84a", "#f0b84a"]})"));
    DefineEmpty<Rules::RarityVisualRegistry>(group);
    DefineEmpty<Configuration::RarityRegistry>(group);
    DefineEmpty<Battle::ClassVisualRegistry>(group);
    DefineEmpty<Battle::RoleVisualRegistry>(group);
    DefineEmpty<Battle::EffectVisualConfigRegistry>(group);
    DefineEmpty<Battle::LeaderboardVisualRegistry>(group);
    DefineEmpty<Rules::ItemSortingRegistry>(group);
    // Uses the names of three weapons and gives the axe another type than the two swords, so both
    // types occur.
    group.Define(MakeRegistry<Rules::WeaponRegistry>(
        R"({"sword": {"Type": "Melee"}, "axe": {"Type": "Range"}, "great_sword": {"Type": "Melee"}})"));
    group.Define(MakeRegistry<Configuration::FractionRegistry>(R"({"0": {}})"));
    // The sheet gets no rows here. It is defined in both cases, and without the sample game's
    // texts the provider below is made from it, so that provider starts with no text from this
    // function.
    const auto sheet = MakeRef<Configuration::UILocalizedStringRegistry>();
    group.Define(sheet);
    group.Define(texts == ScreenTexts::SampleGame
                     ? BuiltEnglishTexts()
                     : MakeRef<Configuration::LocalizationProvider>(*sheet, Configuration::Locale::EN));
    // From here on the objects are built from the group, so a registry that one of them takes has
    // to be defined above this line. The order among them counts as well, since each one joins the
    // group for those after it.
    Build<Rules::RarityProvider>(group);
    Build<Client::ItemWidgets::ItemPreviewRegistries>(group);
    Build<Battle::UnitStatusRegistries>(group);
    Build<Rules::ItemComparer>(group);
    Build<Rules::MoveToContainerService>(group);
}

// Makes a new canvas at each call, so calling it twice on one group gives two panels side by side
// rather than replacing the first.
Handle<SceneObject> ShowInventory(GroupComponent& group) {
    const auto canvas = SceneObject::Create("Canvas", group)->AddComponent<Canvas::UICanvas>();
    // The loaded object is the blueprint, and the panel returned is a copy of it under the canvas,
    // so a test can change the panel without changing the blueprint.
    return Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("ui/inventory/inventory")), canvas);
}

} // namespace Orvane::Testing
