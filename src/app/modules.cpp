/*
 * Fills the type registry with the game's modules, each a dotted name paired with the address of
 * the function that registers a folder's types. Run in main.cpp calls RegisterModules once, before
 * it mounts the catalog and loads the entry scene. The calls go from platform and core through
 * configuration, state, rules, model and services to the interface, the battle and the client, and
 * end with the installers of the app itself. Some layers also have plain functions called in
 * between, for codecs or for modules they add themselves. The last step checks the placements of
 * the battle systems, so it has to stay behind every registration.
 */
#include "app/modules.h"

#include "app/client_core_package_activator.h"
#include "app/core_package_activator.h"
#include "app/feature_service_activators.h"
#include "app/scene_group_activators.h"
#include "app/start_activators.h"
#include "battle/client/bootstrap/modules.h"
#include "battle/client/locations/systems/module.h"
#include "battle/core/actions/systems/module.h"
#include "battle/core/ai/systems/module.h"
#include "battle/core/allies/systems/module.h"
#include "battle/core/arenas/systems/module.h"
#include "battle/core/attacks/systems/module.h"
#include "battle/core/damage/systems/module.h"
#include "battle/core/effects/systems/module.h"
#include "battle/core/equipment/systems/module.h"
#include "battle/core/healing/systems/module.h"
#include "battle/core/interaction/systems/module.h"
#include "battle/core/life/systems/module.h"
#include "battle/core/match/systems/module.h"
#include "battle/core/maze/systems/module.h"
#include "battle/core/mines/systems/module.h"
#include "battle/core/movement/systems/module.h"
#include "battle/core/package/module.h"
#include "battle/core/parameters/systems/module.h"
#include "battle/core/replication/controllers/module.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/skills/systems/module.h"
#include "battle/core/spawning/systems/module.h"
#include "battle/core/teams/systems/module.h"
#include "battle/core/traps/systems/module.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/weapons/systems/module.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/controllers/module.h"
#include "battle/core/world/systems/module.h"
#include "battle/locations/modifiers/systems/module.h"
#include "battle/locations/package/battle_locations_package_activator.h"
#include "battle/locations/progress/systems/module.h"
#include "battle/locations/rooms/systems/module.h"
#include "battle/locations/setup/module.h"
#include "battle/render/benchmarks/module.h"
#include "battle/render/hud/module.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/presentation/systems/module.h"
#include "battle/render/sound/systems/module.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "client/accessory_disassembly/module.h"
#include "client/altar/module.h"
#include "client/analytics/module.h"
#include "client/battle_hud/module.h"
#include "client/battle_pass/module.h"
#include "client/chat/module.h"
#include "client/class_change/module.h"
#include "client/class_hub/module.h"
#include "client/class_level/module.h"
#include "client/class_progress/module.h"
#include "client/class_rank/module.h"
#include "client/class_selection/module.h"
#include "client/class_skill_change/module.h"
#include "client/class_unlock/module.h"
#include "client/common/module.h"
#include "client/container_screens/module.h"
#include "client/content_delivery/module.h"
#include "client/crafting/module.h"
#include "client/death/module.h"
#include "client/development/module.h"
#include "client/dialogs/module.h"
#include "client/diary/module.h"
#include "client/energy_keys/module.h"
#include "client/enter_rewards/module.h"
#include "client/final_chest/module.h"
#include "client/friends/module.h"
#include "client/gifts/module.h"
#include "client/global_map/astral_tide/module.h"
#include "client/global_map/location_panel/module.h"
#include "client/global_map/module.h"
#include "client/global_map/ranks/module.h"
#include "client/goods_packs/module.h"
#include "client/inventory/module.h"
#include "client/item_leveling/module.h"
#include "client/item_rarity_extraction/module.h"
#include "client/item_rarity_upgrade/module.h"
#include "client/item_reroll/module.h"
#include "client/item_tier_upgrade/module.h"
#include "client/item_widgets/module.h"
#include "client/items/module.h"
#include "client/items_received/module.h"
#include "client/leaderboards/module.h"
#include "client/loading/module.h"
#include "client/loadout/module.h"
#include "client/location_entry/module.h"
#include "client/location_results/module.h"
#include "client/location_state/module.h"
#include "client/loot_effects/module.h"
#include "client/loot_popup/module.h"
#include "client/lootboxes/module.h"
#include "client/match_flow/module.h"
#include "client/match_making/module.h"
#include "client/maze/module.h"
#include "client/meta_store/module.h"
#include "client/minimap/module.h"
#include "client/moderation/module.h"
#include "client/multiclass/module.h"
#include "client/name_change/module.h"
#include "client/notifiers/module.h"
#include "client/npc/module.h"
#include "client/npc_dialogue/module.h"
#include "client/npc_shops/module.h"
#include "client/party/module.h"
#include "client/prefs_states/module.h"
#include "client/privacy/module.h"
#include "client/quest_objects/module.h"
#include "client/quest_progress/module.h"
#include "client/quest_zones/module.h"
#include "client/quests/module.h"
#include "client/rate_us/module.h"
#include "client/recent_players/module.h"
#include "client/recipe_fuse/module.h"
#include "client/reconnect/module.h"
#include "client/scenarios/module.h"
#include "client/screens/module.h"
#include "client/settings/module.h"
#include "client/shop_offers/module.h"
#include "client/shop_purchase/module.h"
#include "client/shop_screens/module.h"
#include "client/side_menu/module.h"
#include "client/skills/module.h"
#include "client/special_offers/module.h"
#include "client/start/module.h"
#include "client/storage/module.h"
#include "client/support/module.h"
#include "client/test_presets/module.h"
#include "client/tooltips/module.h"
#include "client/tutorial/ground_tooltips/module.h"
#include "client/tutorial/location_tutorials/module.h"
#include "client/tutorial/module.h"
#include "client/tutorial/situational/module.h"
#include "client/unit_parameters/module.h"
#include "client/wheel_of_fortune/module.h"
#include "configuration/core/module.h"
#include "configuration/localization/module.h"
#include "configuration/values/progressive.h"
#include "core/container/module.h"
#include "core/content/module.h"
#include "core/endpoints/module.h"
#include "core/network/core_codecs.h"
#include "model/chat/chat_message_codec.h"
#include "model/crafting/module.h"
#include "model/flow/scene_loading.h"
#include "model/global_map/module.h"
#include "model/user/module.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/audio/module.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/navigation/module.h"
#include "platform/render/module.h"
#include "rules/availability/module.h"
#include "rules/battle/module.h"
#include "rules/battle_pass/module.h"
#include "rules/class_rank/module.h"
#include "rules/classes/module.h"
#include "rules/client_core/module.h"
#include "rules/diaries/module.h"
#include "rules/exchange/config/module.h"
#include "rules/global_map/module.h"
#include "rules/goods_packs/collectors/module.h"
#include "rules/goods_packs/components/module.h"
#include "rules/goods_packs/config/module.h"
#include "rules/inventory/module.h"
#include "rules/items/item_config_module.h"
#include "rules/locations/module.h"
#include "rules/maze/module.h"
#include "rules/party/module.h"
#include "rules/quests/module.h"
#include "rules/scenarios/module.h"
#include "rules/settings/module.h"
#include "rules/shop/config/module.h"
#include "rules/stats/module.h"
#include "rules/units/module.h"
#include "services/ads/module.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/availability/module.h"
#include "services/battle_pass/battle_pass_activators.h"
#include "services/battle_pass/module.h"
#include "services/entrance/module.h"
#include "services/meta_store/module.h"
#include "services/moderation/module.h"
#include "services/news/module.h"
#include "services/party/module.h"
#include "services/shop/module.h"
#include "services/time/module.h"
#include "state/items/item_codecs.h"
#include "state/modules.h"
#include "ui/module.h"

namespace Orvane::App {
namespace {

// The installers that scenes name.
void RegisterInstallerTypes(Module& module) {
    // These installers come from the app's own headers. ModerationActivator and
    // ExchangePackageActivator declare no constructor and list their members in ORVANE_FIELDS, so
    // they can be made first and filled afterwards. BattlePassUpdateActivator and
    // ExchangeServicesActivator, from the same header, take their dependencies through a
    // constructor and are not in this list.
    module.Add<CorePackageActivator, ClientCorePackageActivator, SceneLoaderActivator, GameGroupActivator,
               GlobalMapGameGroupActivator, ClassSelectionGameGroupActivator, LoadCompletedMark, ModerationActivator,
               ExchangePackageActivator>();
    // This type belongs to the Services namespace, yet here it is filed under "orvane.app" with
    // the other installers. A collector that picks modules starting with "orvane.services" does
    // not meet it through this call.
    module.Add<Services::BattlePassPackageActivator>();
}

} // namespace

// One line for each folder, layer by layer. Collectors list their classes in this order, and pick modules by the start
// of their names.
void RegisterModules() {
    // A new folder needs two things here: the include of its header and a call in the block of its
    // layer. The place of the call decides where its classes come in a collector's list, and the
    // name decides which collectors see it, so neither can be changed as mere tidying.
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
    TypeRegistry::AddModule("orvane.platform.navigation", &Navigation::RegisterNavigationTypes);
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    // The longer name starts with the whole of the one before it, so a collector asking for
    // "orvane.platform.animation" gets both modules, this one second. The two functions share the
    // Animation namespace, and only their names keep them apart.
    TypeRegistry::AddModule("orvane.platform.animation.particles", &Animation::RegisterParticleTypes);
    TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
    // The function lies directly in Orvane, with no layer in front, and is found from Orvane::App
    // because that namespace encloses this one. The other two core modules are in Orvane::Core.
    TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
    TypeRegistry::AddModule("orvane.core.content", &Core::RegisterContentTypes);
    TypeRegistry::AddModule("orvane.core.endpoints", &Core::RegisterEndpointTypes);
    // Called directly, not handed over as an address, so it runs at this point of the sequence. No
    // module name goes with it here, which means that a collector's choice of names has no bearing
    // on the call.
    Core::RegisterCoreCodecs();
    Configuration::RegisterProgressionCodecs();
    TypeRegistry::AddModule("orvane.configuration.core", &Configuration::RegisterCoreConfigurationTypes);
    TypeRegistry::AddModule("orvane.configuration.localization", &Configuration::RegisterLocalizationTypes);
    // Like the codecs of the core and of the configuration, these are registered by a direct call,
    // ahead of the rules, the services and the client.
    State::RegisterItemCodecs();
    // State has a function of its own for its modules, so their names do not appear in this list.
    // Whatever it adds comes after the configuration and before the rules; to change the order
    // inside the layer, go to that function and not to this one.
    State::RegisterStateModules();
    TypeRegistry::AddModule("orvane.rules.battle", &Rules::RegisterBattleRuleTypes);
    TypeRegistry::AddModule("orvane.rules.quests", &Rules::RegisterQuestRuleTypes);
    // The name starts with "orvane.scenarios", although the function is in Rules and the call
    // stands among the rules. A collector for "orvane.rules" therefore passes it over, while one
    // for "orvane.scenarios" finds it together with "orvane.scenarios.client", registered much
    // later, and lists this one first.
    TypeRegistry::AddModule("orvane.scenarios.rules", &Rules::RegisterScenarioRuleTypes);
    TypeRegistry::AddModule("orvane.rules.availability", &Rules::RegisterAvailabilityRuleTypes);
    TypeRegistry::AddModule("orvane.rules.diaries", &Rules::RegisterDiaryRuleTypes);
    TypeRegistry::AddModule("orvane.rules.classes", &Rules::RegisterClassRuleTypes);
    TypeRegistry::AddModule("orvane.rules.stats", &Rules::RegisterStatRuleTypes);
    // The name ends in "config", as those of exchange, goods packs and shop do below. There is no
    // call here for a plain "orvane.rules.items", so the shorter text works only as a beginning to
    // pick by, not as the name of a module in this list.
    TypeRegistry::AddModule("orvane.rules.items.config", &Rules::RegisterItemConfigTypes);
    TypeRegistry::AddModule("orvane.rules.client_core", &Rules::RegisterClientCoreTypes);
    TypeRegistry::AddModule("orvane.rules.inventory", &Rules::RegisterInventoryRuleTypes);
    TypeRegistry::AddModule("orvane.rules.exchange.config", &Rules::RegisterExchangeConfigTypes);
    TypeRegistry::AddModule("orvane.rules.locations", &Rules::RegisterLocationRuleTypes);
    TypeRegistry::AddModule("orvane.rules.maze", &Rules::RegisterMazeRuleTypes);
    TypeRegistry::AddModule("orvane.rules.party", &Rules::RegisterPartyRuleTypes);
    TypeRegistry::AddModule("orvane.rules.global_map", &Rules::RegisterGlobalMapRuleTypes);
    // The goods packs are split into three modules, with no parent of their own. Picking by
    // "orvane.rules.goods_packs" gives the configuration first, then the components, then the
    // collectors; a collector that needs just one of them has to ask for the full name.
    TypeRegistry::AddModule("orvane.rules.goods_packs.config", &Rules::RegisterGoodsPackConfigTypes);
    TypeRegistry::AddModule("orvane.rules.goods_packs.components", &Rules::RegisterGoodsPackComponentTypes);
    TypeRegistry::AddModule("orvane.rules.goods_packs.collectors", &Rules::RegisterGoodsPackCollectorTypes);
    // The battle pass has a module in three layers: this one, "orvane.services.battle_pass" and
    // "orvane.client.battle_pass". The layer comes first in the name, so no single beginning
    // narrower than "orvane." selects all three, and in such a list the rules come before the
    // service and the service before the client.
    TypeRegistry::AddModule("orvane.rules.battle_pass", &Rules::RegisterBattlePassRuleTypes);
    TypeRegistry::AddModule("orvane.rules.class_rank", &Rules::RegisterClassRankRuleTypes);
    TypeRegistry::AddModule("orvane.rules.shop.config", &Rules::RegisterShopConfigTypes);
    TypeRegistry::AddModule("orvane.rules.settings", &Rules::RegisterSettingsRuleTypes);
    TypeRegistry::AddModule("orvane.rules.units", &Rules::RegisterUnitRuleTypes);
    TypeRegistry::AddModule("orvane.model.user", &Model::RegisterUserTypes);
    TypeRegistry::AddModule("orvane.model.global_map", &Model::RegisterGlobalMapModelTypes);
    TypeRegistry::AddModule("orvane.model.crafting", &Model::RegisterCraftingModelTypes);
    // Chat has codecs in the model but no model module in this list. Its types in the client are
    // registered separately, under "orvane.client.chat".
    Model::RegisterChatCodecs();
    // Availability also has a module among the rules. The functions carry the layer in their
    // names, RegisterAvailabilityRuleTypes and RegisterAvailabilityServiceTypes, which helps to
    // tell them apart: both are passed in the same way, so the compiler would not notice if the
    // two were exchanged.
    TypeRegistry::AddModule("orvane.services.availability", &Services::RegisterAvailabilityServiceTypes);
    TypeRegistry::AddModule("orvane.services.entrance", &Services::RegisterEntranceTypes);
    TypeRegistry::AddModule("orvane.services.meta_store", &Services::RegisterMetaStoreServiceTypes);
    TypeRegistry::AddModule("orvane.services.shop", &Services::RegisterShopServiceTypes);
    TypeRegistry::AddModule("orvane.services.battle_pass", &Services::RegisterBattlePassServiceTypes);
    TypeRegistry::AddModule("orvane.services.ads", &Services::RegisterAdsServiceTypes);
    // The include for this folder is astral_tide_activator.h, where most other services have a
    // module.h. The map screen of the same feature is a separate module,
    // "orvane.client.global_map.astral_tide".
    TypeRegistry::AddModule("orvane.services.astral_tide", &Services::RegisterAstralTideTypes);
    TypeRegistry::AddModule("orvane.services.time", &Services::RegisterTimeServiceTypes);
    TypeRegistry::AddModule("orvane.services.party", &Services::RegisterPartyServiceTypes);
    TypeRegistry::AddModule("orvane.services.moderation", &Services::RegisterModerationTypes);
    TypeRegistry::AddModule("orvane.services.news", &Services::RegisterNewsTypes);
    TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
    // The names of the battle modules are shorter than their folders: battle/core/world/systems
    // becomes "orvane.battle.world", without "core" and "systems". Search by the folder's middle
    // part when looking for the call that belongs to it.
    TypeRegistry::AddModule("orvane.battle.world", &Battle::RegisterWorldTypes);
    TypeRegistry::AddModule("orvane.battle.replication", &Battle::RegisterReplicationTypes);
    TypeRegistry::AddModule("orvane.battle.package", &Battle::RegisterBattleCorePackageTypes);
    // The controllers of world and replication are modules apart from the systems, and they come
    // after the package module. A collector for "orvane.battle.world" still gets the world's types
    // and its controllers, in that order, since what stands between them does not match the name.
    TypeRegistry::AddModule("orvane.battle.world.controllers", &Battle::RegisterWorldControllerTypes);
    // The function speaks of relays and the module of replication. Collectors go by the module's
    // name, so this one is picked together with "orvane.battle.replication".
    TypeRegistry::AddModule("orvane.battle.replication.controllers", &Battle::RegisterRelayControllerTypes);
    TypeRegistry::AddModule("orvane.battle.equipment", &Battle::RegisterEquipmentTypes);
    TypeRegistry::AddModule("orvane.battle.units", &Battle::RegisterUnitTypes);
    TypeRegistry::AddModule("orvane.battle.parameters", &Battle::RegisterParameterTypes);
    TypeRegistry::AddModule("orvane.battle.actions", &Battle::RegisterActionTypes);
    TypeRegistry::AddModule("orvane.battle.life", &Battle::RegisterLifeTypes);
    TypeRegistry::AddModule("orvane.battle.interaction", &Battle::RegisterInteractionTypes);
    TypeRegistry::AddModule("orvane.battle.movement", &Battle::RegisterMovementTypes);
    TypeRegistry::AddModule("orvane.battle.weapons", &Battle::RegisterWeaponTypes);
    TypeRegistry::AddModule("orvane.battle.attacks", &Battle::RegisterAttackTypes);
    TypeRegistry::AddModule("orvane.battle.skills", &Battle::RegisterSkillTypes);
    TypeRegistry::AddModule("orvane.battle.damage", &Battle::RegisterDamageTypes);
    TypeRegistry::AddModule("orvane.battle.healing", &Battle::RegisterHealingTypes);
    TypeRegistry::AddModule("orvane.battle.effects", &Battle::RegisterEffectTypes);
    // This is the first module under "orvane.battle.render", well ahead of the others, which begin
    // after the locations. A collector for that beginning lists vfx, units, presentation, objects,
    // benchmarks and hud, in this order; moving the call down to its relatives would change that
    // list.
    TypeRegistry::AddModule("orvane.battle.render.vfx", &Battle::RegisterVFXTypes);
    TypeRegistry::AddModule("orvane.battle.ai", &Battle::RegisterAITypes);
    TypeRegistry::AddModule("orvane.battle.spawning", &Battle::RegisterSpawningTypes);
    TypeRegistry::AddModule("orvane.battle.match", &Battle::RegisterMatchTypes);
    TypeRegistry::AddModule("orvane.battle.teams", &Battle::RegisterTeamTypes);
    TypeRegistry::AddModule("orvane.battle.allies", &Battle::RegisterAllyTypes);
    TypeRegistry::AddModule("orvane.battle.traps", &Battle::RegisterTrapTypes);
    TypeRegistry::AddModule("orvane.battle.mines", &Battle::RegisterMineTypes);
    TypeRegistry::AddModule("orvane.battle.arenas", &Battle::RegisterArenaTypes);
    // Three modules end in "maze", one each for the rules, the battle and the client. Their
    // functions are RegisterMazeRuleTypes, RegisterMazeBattleTypes and RegisterMazeClientTypes, so
    // the word before "Types" tells which layer is meant.
    TypeRegistry::AddModule("orvane.battle.maze", &Battle::RegisterMazeBattleTypes);
    // From here to the modifiers come the folders under battle/locations, which keep "locations"
    // in their names. They can be picked as one group by "orvane.battle.locations", and the
    // package module then leads the list.
    TypeRegistry::AddModule("orvane.battle.locations.package", &Battle::RegisterBattleLocationsPackageTypes);
    TypeRegistry::AddModule("orvane.battle.locations.setup", &Battle::RegisterLocationSetupTypes);
    TypeRegistry::AddModule("orvane.battle.locations.rooms", &Battle::RegisterRoomTypes);
    TypeRegistry::AddModule("orvane.battle.locations.progress", &Battle::RegisterLocationProgressTypes);
    TypeRegistry::AddModule("orvane.battle.locations.modifiers", &Battle::RegisterLocationModifierTypes);
    // Although "client" is part of the name, it starts with "orvane.battle". Collectors for the
    // battle find it, those for "orvane.client" do not, and neither do those for
    // "orvane.battle.locations", because "client" stands before "locations".
    TypeRegistry::AddModule("orvane.battle.client.locations", &Battle::RegisterClientLocationTypes);
    TypeRegistry::AddModule("orvane.battle.render.units", &Battle::RegisterUnitVisualTypes);
    TypeRegistry::AddModule("orvane.battle.render.presentation", &Battle::RegisterBattlePresentationTypes);
    TypeRegistry::AddModule("orvane.battle.render.objects", &Battle::RegisterBattleObjectTypes);
    // The sound folder lies under battle/render and the function is in Battle, but the name is
    // just "orvane.sound". Picking by "orvane.battle" or "orvane.battle.render" leaves these types
    // out; they have to be asked for by their own name.
    TypeRegistry::AddModule("orvane.sound", &Battle::RegisterSoundTypes);
    // No build flag surrounds this call, so the benchmark scenes are registered on each start, as
    // are the development and test preset modules further down.
    TypeRegistry::AddModule("orvane.battle.render.benchmarks", &Battle::Benchmarks::RegisterBenchmarkSceneTypes);
    // Another direct call that stands for modules named elsewhere. It has to remain above the
    // check at the end, so that any battle systems it brings are known when the placements are
    // compared.
    Battle::RegisterPlayerControlModules();
    TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
    // Two functions are called RegisterItemWidgetTypes: this one directly in Client, and one in
    // Client::ItemWidgets for "orvane.client.item_widgets" near the end. Dropping or adding the
    // inner namespace would still compile, but would register one folder twice and the other not
    // at all.
    TypeRegistry::AddModule("orvane.client.items", &Client::RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.minimap", &Client::Minimap::RegisterMinimapTypes);
    // The namespace does not always follow the folder. Here the folder is death and the namespace
    // LifeCycle; likewise item_rarity_extraction uses RarityExtraction and special_offers uses
    // Shop. The module names do follow the folders, so they are the better thing to search for.
    TypeRegistry::AddModule("orvane.client.death", &Client::LifeCycle::RegisterDeathTypes);
    TypeRegistry::AddModule("orvane.client.battle_hud", &Client::HUD::RegisterBattleHudTypes);
    TypeRegistry::AddModule("orvane.client.party", &Client::Party::RegisterPartyTypes);
    TypeRegistry::AddModule("orvane.client.friends", &Client::Friends::RegisterFriendTypes);
    TypeRegistry::AddModule("orvane.client.leaderboards", &Client::Leaderboards::RegisterLeaderboardTypes);
    TypeRegistry::AddModule("orvane.client.recent_players", &Client::RecentPlayers::RegisterRecentPlayerTypes);
    TypeRegistry::AddModule("orvane.client.class_rank", &Client::ClassRank::RegisterClassRankTypes);
    TypeRegistry::AddModule("orvane.client.item_leveling", &Client::ItemLeveling::RegisterItemLevelingTypes);
    TypeRegistry::AddModule("orvane.client.item_tier_upgrade", &Client::ItemTierUpgrade::RegisterItemTierUpgradeTypes);
    TypeRegistry::AddModule("orvane.client.item_rarity_upgrade",
                            &Client::ItemRarityUpgrade::RegisterItemRarityUpgradeTypes);
    TypeRegistry::AddModule("orvane.client.item_reroll", &Client::ItemReroll::RegisterItemRerollTypes);
    TypeRegistry::AddModule("orvane.client.item_rarity_extraction",
                            &Client::RarityExtraction::RegisterRarityExtractionTypes);
    TypeRegistry::AddModule("orvane.client.accessory_disassembly",
                            &Client::AccessoryDisassembly::RegisterAccessoryDisassemblyTypes);
    TypeRegistry::AddModule("orvane.client.recipe_fuse", &Client::RecipeFuse::RegisterRecipeFuseTypes);
    TypeRegistry::AddModule("orvane.client.special_offers", &Client::Shop::RegisterSpecialOfferTypes);
    // This function, like those for shop_purchase and start below, lies directly in Client. The
    // others around it have a namespace for their feature.
    TypeRegistry::AddModule("orvane.client.location_entry", &Client::RegisterLocationEntryTypes);
    TypeRegistry::AddModule("orvane.client.screens", &Client::Screens::RegisterScreenTypes);
    TypeRegistry::AddModule("orvane.client.common", &Client::Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.goods_packs", &Client::GoodsPacks::RegisterGoodsPackTypes);
    TypeRegistry::AddModule("orvane.client.gifts", &Client::Gifts::RegisterGiftTypes);
    TypeRegistry::AddModule("orvane.client.lootboxes", &Client::Lootboxes::RegisterLootBoxTypes);
    // As plain text, "orvane.client.items" is also the start of this name, though the two modules
    // are unrelated folders. Keep this in mind when choosing a beginning to pick by, or a name for
    // a new module: the underscore does not mark a child the way a dot does.
    TypeRegistry::AddModule("orvane.client.items_received", &Client::ItemsReceived::RegisterItemsReceivedTypes);
    TypeRegistry::AddModule("orvane.client.shop_offers", &Client::ShopOffers::RegisterShopOfferTypes);
    TypeRegistry::AddModule("orvane.client.shop_purchase", &Client::RegisterShopPurchaseTypes);
    TypeRegistry::AddModule("orvane.client.shop_screens", &Client::ShopScreens::RegisterShopScreenTypes);
    TypeRegistry::AddModule("orvane.client.dialogs", &Client::Dialogs::RegisterDialogTypes);
    TypeRegistry::AddModule("orvane.client.settings", &Client::Settings::RegisterSettingsTypes);
    TypeRegistry::AddModule("orvane.client.notifiers", &Client::Notifiers::RegisterNotifierTypes);
    TypeRegistry::AddModule("orvane.client.analytics", &Client::Analytics::RegisterAnalyticsTypes);
    TypeRegistry::AddModule("orvane.client.support", &Client::Support::RegisterSupportTypes);
    TypeRegistry::AddModule("orvane.client.chat", &Client::Chat::RegisterChatTypes);
    TypeRegistry::AddModule("orvane.client.moderation", &Client::Moderation::RegisterModerationClientTypes);
    TypeRegistry::AddModule("orvane.client.rate_us", &Client::RateUs::RegisterRateUsTypes);
    TypeRegistry::AddModule("orvane.client.loading", &Client::Loading::RegisterLoadingTypes);
    TypeRegistry::AddModule("orvane.client.content_delivery", &Client::ContentDelivery::RegisterContentDeliveryTypes);
    TypeRegistry::AddModule("orvane.client.meta_store", &Client::MetaStore::RegisterMetaStoreClientTypes);
    TypeRegistry::AddModule("orvane.client.privacy", &Client::Privacy::RegisterPrivacyTypes);
    TypeRegistry::AddModule("orvane.client.reconnect", &Client::Reconnect::RegisterReconnectTypes);
    TypeRegistry::AddModule("orvane.client.match_flow", &Client::MatchFlow::RegisterMatchFlowTypes);
    TypeRegistry::AddModule("orvane.client.location_state", &Client::LocationState::RegisterLocationStateTypes);
    TypeRegistry::AddModule("orvane.client.loot_popup", &Client::LootPopup::RegisterLootPopupTypes);
    TypeRegistry::AddModule("orvane.client.location_results", &Client::LocationResults::RegisterLocationResultsTypes);
    TypeRegistry::AddModule("orvane.client.match_making", &Client::MatchMaking::RegisterMatchMakingTypes);
    TypeRegistry::AddModule("orvane.client.maze", &Client::Maze::RegisterMazeClientTypes);
    TypeRegistry::AddModule("orvane.client.side_menu", &Client::SideMenu::RegisterSideMenuTypes);
    TypeRegistry::AddModule("orvane.client.prefs_states", &Client::PrefsStates::RegisterPrefsStateTypes);
    // The quest modules are neighbours and not parent and children: "orvane.client.quest_progress"
    // does not start with "orvane.client.quests". Picking by the latter gives this module alone.
    // The fourth of them, quest_zones, follows only after the tutorials and scenarios.
    TypeRegistry::AddModule("orvane.client.quests", &Client::Quests::RegisterQuestTypes);
    TypeRegistry::AddModule("orvane.client.quest_progress", &Client::QuestProgress::RegisterQuestProgressTypes);
    TypeRegistry::AddModule("orvane.client.quest_objects", &Client::QuestObjects::RegisterQuestObjectTypes);
    // Here the dots do mark children. "orvane.client.tutorial" selects this module and the three
    // after it, with the general tutorial types first, then the ground tooltips, the location
    // tutorials and the situational ones. All four functions share one namespace.
    TypeRegistry::AddModule("orvane.client.tutorial", &Client::Tutorial::RegisterTutorialTypes);
    TypeRegistry::AddModule("orvane.client.tutorial.ground_tooltips", &Client::Tutorial::RegisterGroundTooltipTypes);
    TypeRegistry::AddModule("orvane.client.tutorial.location_tutorials",
                            &Client::Tutorial::RegisterLocationTutorialTypes);
    TypeRegistry::AddModule("orvane.client.tutorial.situational", &Client::Tutorial::RegisterSituationalTutorialTypes);
    // The counterpart of "orvane.scenarios.rules". Its name puts the feature before the layer, so
    // a collector for "orvane.client" skips it even though the folder is client/scenarios.
    TypeRegistry::AddModule("orvane.scenarios.client", &Client::Scenarios::RegisterScenarioTypes);
    TypeRegistry::AddModule("orvane.client.quest_zones", &Client::QuestZones::RegisterQuestZoneTypes);
    TypeRegistry::AddModule("orvane.client.battle_pass", &Client::BattlePass::RegisterBattlePassTypes);
    TypeRegistry::AddModule("orvane.client.diary", &Client::Diary::RegisterDiaryTypes);
    TypeRegistry::AddModule("orvane.client.start", &Client::RegisterStartTypes);
    // The class screens are registered one folder at a time, and no module is called plainly
    // "orvane.client.class". The class rank belongs to the same family by name but was added much
    // earlier, so it leads in a list that includes them all.
    TypeRegistry::AddModule("orvane.client.class_selection", &Client::ClassSelection::RegisterClassSelectionTypes);
    TypeRegistry::AddModule("orvane.client.class_progress", &Client::ClassProgress::RegisterClassProgressTypes);
    TypeRegistry::AddModule("orvane.client.class_hub", &Client::ClassHub::RegisterClassHubTypes);
    TypeRegistry::AddModule("orvane.client.class_change", &Client::ClassChange::RegisterClassChangeTypes);
    TypeRegistry::AddModule("orvane.client.class_unlock", &Client::ClassUnlock::RegisterClassUnlockTypes);
    TypeRegistry::AddModule("orvane.client.class_level", &Client::ClassLevel::RegisterClassLevelTypes);
    TypeRegistry::AddModule("orvane.client.multiclass", &Client::Multiclass::RegisterMulticlassTypes);
    TypeRegistry::AddModule("orvane.client.unit_parameters", &Client::UnitParameters::RegisterUnitParameterTypes);
    TypeRegistry::AddModule("orvane.client.class_skill_change",
                            &Client::ClassSkillChange::RegisterClassSkillChangeTypes);
    TypeRegistry::AddModule("orvane.client.name_change", &Client::NameChange::RegisterNameChangeTypes);
    TypeRegistry::AddModule("orvane.client.loadout", &Client::Loadout::RegisterLoadoutTypes);
    TypeRegistry::AddModule("orvane.client.crafting", &Client::Crafting::RegisterCraftingTypes);
    TypeRegistry::AddModule("orvane.client.tooltips", &Client::Tooltips::RegisterTooltipTypes);
    // The parent comes before its children ranks, astral_tide and location_panel, so picking by
    // its name lists the map's own types first. The model and the rules have a global_map module
    // each as well, under their own layers.
    TypeRegistry::AddModule("orvane.client.global_map", &Client::GlobalMap::RegisterGlobalMapTypes);
    TypeRegistry::AddModule("orvane.client.global_map.ranks", &Client::GlobalMap::RegisterGlobalMapRankTypes);
    TypeRegistry::AddModule("orvane.client.global_map.astral_tide",
                            &Client::GlobalMap::RegisterGlobalMapAstralTideTypes);
    TypeRegistry::AddModule("orvane.client.global_map.location_panel", &Client::GlobalMap::RegisterLocationPanelTypes);
    // The modules npc_dialogue and npc_shops begin with the same letters but are folders of their
    // own, and the development module stands between them and this one in the order.
    TypeRegistry::AddModule("orvane.client.npc", &Client::Npc::RegisterNpcTypes);
    TypeRegistry::AddModule("orvane.client.development", &Client::Development::RegisterDevelopmentTypes);
    TypeRegistry::AddModule("orvane.client.npc_dialogue", &Client::NpcDialogue::RegisterNpcDialogueTypes);
    TypeRegistry::AddModule("orvane.client.npc_shops", &Client::NpcShops::RegisterNpcShopTypes);
    TypeRegistry::AddModule("orvane.client.energy_keys", &Client::EnergyKeys::RegisterEnergyKeysTypes);
    TypeRegistry::AddModule("orvane.client.final_chest", &Client::FinalChest::RegisterFinalChestTypes);
    TypeRegistry::AddModule("orvane.client.enter_rewards", &Client::EnterRewards::RegisterEnterRewardsTypes);
    TypeRegistry::AddModule("orvane.client.wheel_of_fortune", &Client::WheelOfFortune::RegisterWheelOfFortuneTypes);
    TypeRegistry::AddModule("orvane.client.altar", &Client::Altar::RegisterAltarTypes);
    TypeRegistry::AddModule("orvane.client.container_screens", &Client::ContainerScreens::RegisterContainerScreenTypes);
    TypeRegistry::AddModule("orvane.client.loot_effects", &Client::LootEffects::RegisterLootEffectTypes);
    TypeRegistry::AddModule("orvane.client.skills", &Client::Skills::RegisterSkillTypes);
    TypeRegistry::AddModule("orvane.client.item_widgets", &Client::ItemWidgets::RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.inventory", &Client::Inventory::RegisterInventoryTypes);
    TypeRegistry::AddModule("orvane.client.test_presets", &Client::TestPresets::RegisterTestPresetTypes);
    TypeRegistry::AddModule("orvane.client.storage", &Client::Storage::RegisterStorageTypes);
    // The function is in the unnamed namespace above, so it can be handed over only from within
    // this source file. Coming last, the installers end any list that spans several layers.
    TypeRegistry::AddModule("orvane.app", &RegisterInstallerTypes);

    // Every battle system is registered now, so a group or neighbour that none is has a misspelt name.
    Battle::BattleSystems().CheckPlacements();
}

} // namespace Orvane::App
