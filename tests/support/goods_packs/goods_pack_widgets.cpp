/*
 * Sets up small registries, texts and states for goods-pack widgets, and replaces the real reading
 * of packs with contents that a test writes itself. The constructor defines the registries first,
 * then the services built on them, and last the goods-pack provider and context. Between the
 * provider and the test stands one scripted collector per element type, and they share the
 * fixture's `Contents` map. A test fills that map, shows a widget with `Context` and
 * `Snapshots()`, and picks objects out of the result with `At()`.
 */
#include "support/goods_packs/goods_pack_widgets.h"

#include <ranges>

#include "battle/render/hud/module.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/module.h"
#include "client/crafting/module.h"
#include "client/global_map/module.h"
#include "client/global_map/nodes/node_icon_shader.h"
#include "client/goods_packs/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/loadout/module.h"
#include "client/npc_shops/module.h"
#include "configuration/core/core_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/particles/module.h"
#include "platform/base/exception.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "support/built_assets/built_assets.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Testing {
namespace {

using PackContents = std::map<Core::GoodsPackConfigId, std::vector<Rules::GoodsPackElement>>;

// Hands out the scripted elements of its one type.
class ScriptedElements final : public Rules::IGoodsPackElementsCollector {
public:
    // The test outlives its provider.
    ScriptedElements(Rules::GoodsPackElementType type, const PackContents& contents)
        : type(type), contents(&contents) {}

    // Each scripted collector gives the same number, so this value does not set one type before
    // another.
    int Order() const override { return 0; }
    Rules::GoodsPackElementType TargetType() const override { return type; }
    // Looks the pack up at the time of the call, so contents added after the provider was built
    // still count. The result says whether the pack is known, not whether something was added: for
    // a pack that holds two elements of another type, this returns true and leaves `elements` as
    // it was. Matches are appended in the order the test wrote them, after whatever the list
    // already holds.
    bool TryCollectElements(Core::GoodsPackConfigId id, const Rules::GoodsPackFilterParameters&,
                            std::vector<Rules::GoodsPackElement>& elements) const override {
        const auto found = contents->find(id);
        if (found == contents->end()) {
            // False is kept for a pack that has no entry in the map; a pack entered with an empty
            // list still gives true.
            return false;
        }
        for (const Rules::GoodsPackElement& element : found->second) {
            if (element.Type == type) {
                elements.push_back(element);
            }
        }
        return true;
    }
    // Scripted contents depend on no state, so there is no state type to name for a pack.
    std::optional<Type> TryGetTargetStateType(Core::GoodsPackConfigId) const override { return std::nullopt; }

private:
    Rules::GoodsPackElementType type;
    // Points at the fixture's own map and does not own it. A copy here would miss what a test adds
    // later.
    const PackContents* contents;
};

} // namespace

// The keys and numbers in the rows below refer to each other across registries, so renaming an
// item, node, location or text id means changing it in each place that uses it.
GoodsPackWidgetTest::GoodsPackWidgetTest() {
    MountBuiltAssets();
    Client::GlobalMap::DefineNodeIconShader();
    TypeRegistry::AddModule("orvane.client.global_map", &Client::GlobalMap::RegisterGlobalMapTypes);
    TypeRegistry::AddModule("orvane.platform.animation.particles", &Animation::RegisterParticleTypes);
    TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
    TypeRegistry::AddModule("orvane.client.common", &Client::Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.loadout", &Client::Loadout::RegisterLoadoutTypes);
    TypeRegistry::AddModule("orvane.client.crafting", &Client::Crafting::RegisterCraftingTypes);
    TypeRegistry::AddModule("orvane.client.npc_shops", &Client::NpcShops::RegisterNpcShopTypes);
    TypeRegistry::AddModule("orvane.client.item_widgets", &Client::ItemWidgets::RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.goods_packs", &Client::GoodsPacks::RegisterGoodsPackTypes);

    // These are the four states that `Snapshots()` reads; a state added there has to be
    // initialized here too.
    store->Dispatch(InitializeState::Of<State::PlayerClassState>(), InitializeState::Of<State::DiariesState>(),
                    InitializeState::Of<State::GlobalMapState>(), InitializeState::Of<State::PlayerState>());

    // Ids 1 to 8 are the ones that the visual registries below name in `NameStringId`, `NameId`
    // and `NameKeyId`: the sword's `NameStringId` of 1 leads to "Iron sword". The slots text is
    // keyed by an id made from its name instead, and its {0} is a place for an argument: filled
    // with 12, it reads "12 slots".
    group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::UILocalizationId(1), "Iron sword"},
        {Core::UILocalizationId(2), "Gold"},
        {Core::UILocalizationId(3), "Bread"},
        {Core::UILocalizationId(4), "The Sunken Keep"},
        {Core::UILocalizationId(5), "The wardens' forge"},
        {Core::UILocalizationId(6), "Warden"},
        {Core::UILocalizationId(7), "Iron helmet"},
        {Core::UILocalizationId(8), "Warden's hood"},
        {Core::IdOf<Core::UILocalizationId>("goods_packs.slots"), "{0} slots"},
        {Core::UILocalizationId(-434717667), "Experience"},
        {Core::UILocalizationId(-249377160), "Recipe: {0}"},
        {Core::UILocalizationId(372930857), "Double class experience"}}));
    Configure<Configuration::ItemRegistry>(R"({"sword": {"Type": "Weapon"}, "gold": {"Type": "Currency"},
        "pack": {"Type": "Backpack"}, "belt": {"Type": "Belt"}, "bread": {"Type": "Resource", "StackSize": 20},
        "helmet": {"Type": "Equipment"}})");
    // The backpack and the belt share an icon and have no `NameStringId`, so no text of the table
    // above belongs to them.
    Configure<Rules::ItemVisualRegistry>(R"({
        "sword": {"VisualParameters": {"Icon": "icons/items/iron_sword", "NameStringId": 1}},
        "gold": {"VisualParameters": {"Icon": "icons/items/gold", "NameStringId": 2}},
        "bread": {"VisualParameters": {"Icon": "icons/items/bread", "NameStringId": 3}},
        "pack": {"VisualParameters": {"Icon": "icons/items/backpack"}},
        "belt": {"VisualParameters": {"Icon": "icons/items/backpack"}},
        "helmet": {"VisualParameters": {"Icon": "icons/items/iron_helm", "NameStringId": 7}}})");
    Configure<Rules::BackpackRegistry>(R"({"pack": {"Capacity": 12}})");
    Configure<Rules::BeltRegistry>(R"({"belt": {"Capacity": 4}})");
    // The row for "no element" is added by its constant, once to the rules and once to the
    // visuals. Both are needed for an item without an element to be found in either registry.
    Configure<Rules::ElementalRegistry>().Add(Rules::ItemModifierUtils::ElementalIdNone, {});
    Configure<Battle::ElementalVisualRegistry>().Add(Rules::ItemModifierUtils::ElementalIdNone, {});
    // The key "0" stands beside the wardens with just a color, so it has no reputation background
    // to show.
    Configure<Battle::FractionVisualRegistry>(R"({"0": {"Color": "#808080"},
        "wardens": {"Color": "#4aa8e8", "ReputationBackgroundWithLogoReference": "icons/markers/quest"}})");
    group->Define(MakeSingletonRegistry<Battle::TierVisualRegistry>(
        R"({"Colors": ["#a9b0bd", "#6cc24a", "#e2483e", "#c080ff"]})"));
    Configure<Rules::ItemStatEnchantRegistry>();
    Configure<Rules::ItemStatsRegistry>();
    Configure<Rules::StatVisualRegistry>();
    Configure<Rules::ItemModifierStatRegistry>();
    Configure<Rules::ItemModifierElementalRegistry>();
    Configure<Rules::ItemModifierParameterRegistry>();
    Configure<Battle::ItemModifierVisualRegistry>();
    group->Define(MakeSingletonRegistry<Rules::RankVisualRegistry>(
        R"({"Item": ["icons/glyphs/star", "icons/glyphs/star"], "Colors": ["#f0b84a", "#f0b84a"]})"));
    Configure<Rules::RarityVisualRegistry>(R"({"common": {"BackgroundColor": "#35324d"},
        "legendary": {"BackgroundColor": "#4d321d", "GlowColor": "#ffa03080"}})");
    Configure<Configuration::RarityRegistry>(R"({"common": {"RarityType": "Common"},
        "legendary": {"RarityType": "Legendary"}})");
    // Comes after the item, modifier and rarity registries, so that what these objects take from
    // the group is already defined.
    Build<Rules::RarityProvider>();
    Build<Client::ItemWidgets::ItemPreviewRegistries>();

    // The clock is kept in a member as well as in the group, so a test holds the same clock that
    // the built services get.
    Time = DefineNew<TestTime>();
    DefineNew<OpenReputation>(std::uint8_t{2});
    Configure<Rules::DiaryRegistry>(R"({"wardens_diary": {"FractionId": "wardens"}})");
    Configure<Rules::DiaryStageRegistry>();
    Configure<Rules::QuestChainRegistry>();
    Build<Rules::DiariesProvider>();
    // Each node names its location through `DefaultValue` alone, with no entry for a single rank.
    // The keep can be followed through the registries below: "keep" leads to "sunken_keep", whose
    // `NameId` of 4 is the text "The Sunken Keep".
    Configure<Rules::GlobalMapNodeRegistry>(R"({
        "0": {},
        "keep": {"Fraction": "wardens", "LocationByRank": {"DefaultValue": "sunken_keep"}},
        "camp": {"Fraction": "wardens", "LocationByRank": {"DefaultValue": "lantern_camp"}}})");
    group->Define(MakeSingletonRegistry<Rules::MazeRegistry>());
    Configure<Rules::MazeBiomLocationsRegistry>();
    Build<Rules::GlobalMapProvider>();
    // The keys repeat those of the node registry above. The two preview types differ, which gives
    // tests one node of each kind.
    Configure<Rules::GlobalMapNodeVisualRegistry>(R"({
        "keep": {"PreviewType": "Default", "SmallIllustration": "icons/markers/quest"},
        "camp": {"PreviewType": "Home", "SmallIllustration": "icons/markers/quest"}})");
    // Both locations use text 4, so their names cannot tell a keep from a camp in a test; their
    // tab icons can.
    Configure<Rules::LocationVisualRegistry>(R"({
        "sunken_keep": {"NameId": 4, "TabIcon": "icons/glyphs/shield"},
        "lantern_camp": {"NameId": 4, "TabIcon": "icons/glyphs/home"}})");
    Configure<Rules::NpcShopVisualRegistry>(R"({"forge": {"Icon": "icons/glyphs/hammer", "NameStringId": 5}})");
    // The recipe gives two pieces of bread, so its count differs from a plain single item.
    Configure<Rules::RecipeRegistry>(R"({"1": {"ResultItems": [{"Id": "bread", "Count": 2}]}})");
    Configure<Rules::RecipeCustomVisualRegistry>();
    Configure<Battle::ClassVisualRegistry>(R"({"warden": {"NameKeyId": 6,
        "Portraits": {"Sprite": "icons/classes/warden"}, "BackgroundIllustration": "icons/markers/quest"}})");
    Configure<Battle::UnitCustomizationVisualRegistry>(
        R"({"hood": {"Icon": "icons/glyphs/person", "NameStringId": 8}})");

    std::vector<Ref<Rules::IGoodsPackElementsCollector>> collectors;
    // Makes one collector for each type in the default order. An element whose type is not in that
    // order has no collector here and would not reach the provider, even if a test put it into
    // `Contents`.
    for (const Rules::GoodsPackElementType type : Rules::GoodsPackElementTypeUtils::DefaultOrder) {
        collectors.push_back(MakeRef<ScriptedElements>(type, Contents));
    }
    DefineNew<Rules::GoodsPackProvider>(nullptr, collectors);
    // Built last, when the registries, the states and the provider that it can draw on are in
    // place.
    Context = Build<Client::GoodsPacks::GoodsPackContext>();
}

// Walks the path one name at a time, and each name found becomes the start for the next.
// "Row/Icon" looks for a Row anywhere below the root, then for an Icon anywhere below that Row.
// There is no way back: the first match is kept, so if two objects are called Row and just the
// second has an Icon, the call throws. An empty path has no parts and gives the root itself.
SceneObject& GoodsPackWidgetTest::At(const SceneObject& root, std::string_view path) {
    const SceneObject* current = &root;
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name(part.begin(), part.end());
        const SceneObject* found = nullptr;
        for (const Handle<Transform>& each : current->GetComponentsInChildren<Transform>(true)) {
            // The object itself is left out, so a name has to match something below it: "Row/Row"
            // needs a second Row inside the first.
            if (&each->Owner() != current && each->Owner().Name() == name) {
                found = &each->Owner();
                break;
            }
        }
        if (!found) {
            // The message gives the whole path, not the part that failed, so the missing name may
            // be any one of its parts.
            throw KeyNotFoundException("No object {0} below {1}", path, root.Name());
        }
        current = found;
    }
    // The walk goes through const pointers so that a const root can be passed in; the cast lets a
    // test click or change what it found.
    return const_cast<SceneObject&>(*current);
}

// Reads the store anew at each call, so a test that dispatches an event should ask again to pass
// on the new state.
Client::GoodsPacks::GoodsPackSnapshots GoodsPackWidgetTest::Snapshots() const {
    return {.PlayerClassState = store->GetSnapshot<State::PlayerClassState>(),
            .DiariesState = store->GetSnapshot<State::DiariesState>(),
            .GlobalMapState = store->GetSnapshot<State::GlobalMapState>(),
            .PlayerState = store->GetSnapshot<State::PlayerState>()};
}

} // namespace Orvane::Testing
