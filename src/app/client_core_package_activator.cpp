/*
 * Fills the dependency tree of the static group with what the client runs on. Install goes through
 * six steps, from the store to the interface, and each step adds to the same tree in one of three
 * ways: it registers a type for the tree to build, hands over an object already made, or calls the
 * Install function of another package. Two components are also added directly to the object that
 * owns the group. The serializers and the multiclass rules have small installers of their own at
 * the end, called from the store step and the client step.
 */
#include "app/client_core_package_activator.h"

#include "app/start_activators.h"
#include "battle/client/bootstrap/client_location_loader.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "client/battle_pass/battle_pass_widgets.h"
#include "client/class_level/module.h"
#include "client/class_rank/class_upgrade_button_registries.h"
#include "client/class_rank/module.h"
#include "client/common/reputation_restrictions_provider.h"
#include "client/common/utilities.h"
#include "client/crafting/player_craft_controller.h"
#include "client/death/respawn.h"
#include "client/dialogs/system_messages.h"
#include "client/diary/diary_activator.h"
#include "client/friends/friend_list_activator.h"
#include "client/global_map/location_panel/location_gear_score.h"
#include "client/global_map/nodes/unlock_controllers.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/goods_packs/goods_pack_context.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/items/item_modifier_texts.h"
#include "client/leaderboards/leaderboard_activator.h"
#include "client/loading/client_exception_service.h"
#include "client/lootboxes/client_lootbox_service.h"
#include "client/lootboxes/lootbox_context.h"
#include "client/match_flow/group_match_making_activator.h"
#include "client/maze/maze_activators.h"
#include "client/multiclass/module.h"
#include "client/npc/module.h"
#include "client/party/party_activators.h"
#include "client/prefs_states/prefs_state_activator.h"
#include "client/recent_players/recent_players_controller.h"
#include "client/shop_offers/module.h"
#include "client/shop_purchase/shop_purchase_service.h"
#include "client/start/content_start_activators.h"
#include "client/start/first_scene_activator.h"
#include "client/start/online_services_activator.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/packages/config_activators.h"
#include "configuration/registry/config_serializer.h"
#include "core/json/json_serializer.h"
#include "core/store/store_init_state_activator.h"
#include "model/flow/scene_loading.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_popup_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/information_state.h"
#include "model/user/session_service.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/durability/durability_lose_provider.h"
#include "rules/durability/durability_service.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "services/astral_tide/astral_tide_activator.h"
#include "services/availability/availability_service_activator.h"
#include "services/global_map/node_data_provider.h"
#include "services/goods_pack_client/client_goods_pack_service.h"
#include "services/lootbox/lootbox_apis.h"
#include "services/meta_store/store_serializer.h"
#include "services/news/system_messages_service.h"
#include "services/player_items/player_items.h"
#include "services/shop_schedule/shop_schedule_service.h"
#include "services/storage_mine/storage_mine_apis.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "ui/core/ui_update_controller.h"
#include "ui/screens/ui_screen_cache.h"
#include "ui/screens/ui_settings_activator.h"

namespace Orvane::App {

// Not a coroutine: the whole installation runs inside the call, and an exception from it leaves
// the call itself rather than the returned task. The cancellation source is not looked at.
Task<> ClientCorePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree);
    return {};
}

// Static, like its steps, so that a tree can be filled without an activator object. A step may
// also be called alone, as each takes nothing but the tree and keeps nothing between calls.
void ClientCorePackageActivator::Install(DependencyTree& tree) {
    InstallStore(tree);
    InstallEngine(tree);
    InstallSceneLoad(tree);
    InstallClient(tree);
    InstallServer(tree);
    InstallUI(tree);
}

// The two serializers go in as finished objects, so they are already in the tree when the
// activator of the saved preferences is registered.
void ClientCorePackageActivator::InstallStore(DependencyTree& tree) {
    SerializationActivator::Install(tree);
    tree.Register<Client::PrefsStates::PrefsStateActivator>();
}

// The first two are types left for the tree to build. The exception service is different: it
// exists as a component as soon as AddComponent returns, and that same component is then
// registered so that others can be given it.
void ClientCorePackageActivator::InstallEngine(DependencyTree& tree) {
    tree.Register<Client::StoreAssetDeliveryActivator>();
    tree.Register<Client::OnlineServicesActivator>();
    // A component of the static group's object, so that it shows failures from the frame.
    tree.Register(tree.TargetGroup().Owner().AddComponent<Client::Loading::ClientExceptionService>());
}

void ClientCorePackageActivator::InstallSceneLoad(DependencyTree& tree) {
    tree.Register<Battle::ClientLocationLoader>();
    // The loader is given a handle to the static group, made from its address, as the respawn
    // service is in InstallClient. The node rank service and the craft controller are passed the
    // group itself.
    tree.Register<Client::FirstLocationLoader>(Handle<GroupComponent>(&tree.TargetGroup()));
    // Made here with no arguments and registered as an object, so those who ask this tree for the
    // current scene share one instance.
    tree.Register(MakeRef<Model::CurrentSceneInstance>());
}

// The longest step, for the services that are neither engine, server nor interface. A line with
// Register and a type leaves the constructor's inputs to the tree, except for those written in the
// parentheses. A line that calls an Install function runs that package's own registrations at
// once.
void ClientCorePackageActivator::InstallClient(DependencyTree& tree) {
    // The argument names a configuration package. This step asks for "client.core" and InstallUI
    // for "ui.core"; "core" and "exchange" are asked for by the activators of those packages.
    // Rules or services that read a new package need such a line too.
    tree.Register<Configuration::LoadConfigsActivator>(std::string("client.core"));
    Services::AvailabilityServiceActivator::Install(tree);
    Services::ClientGoodsPackActivator::Install(tree);
    Client::ShopPurchaseServiceActivator::Install(tree);
    tree.Register<Services::WheelOfFortuneServiceActivator>();
    Services::ShopScheduleServiceActivator::Install(tree);
    Client::ShopOffers::InstallShopOffers(tree);
    // The maze's tower, its floors and its season's end read the leaderboards, and badges the players' ranks.
    tree.Register<Client::Leaderboards::LeaderboardActivator>();
    Client::Maze::MazePackageActivator::Install(tree);
    // Goes through the installer at the end of this file, which adds the shared rules first and
    // then the client's services for them.
    MulticlassActivator::Install(tree);
    tree.Register<Rules::TutorialQuestChainRestrictionProvider>();
    tree.Register<Client::FractionReputation::ReputationRestrictionsProvider>();
    Client::Npc::InstallNpcDialogues(tree);
    Client::Diary::DiaryActivator::Install(tree);
    tree.Register<Rules::ClassRankExperienceService>();
    Client::ClassRank::InstallClassRankServices(tree);
    Client::ClassLevel::InstallClassLevelStates(tree);
    tree.Register<Rules::RarityProvider>();
    tree.Register<Client::ItemWidgets::ItemPreviewRegistries>();
    tree.Register<Client::GoodsPacks::GoodsPackContext>();
    tree.Register<Client::BattlePass::BattlePassWidgets>();
    tree.Register<Client::Lootboxes::LootBoxContext>();
    tree.Register<Battle::UnitStatusRegistries>();
    tree.Register<Client::ClassRank::ClassUpgradeButtonRegistries>();
    tree.Register<Client::Tooltips::ItemDetailedInfoRegistries>();
    tree.Register<Client::ItemModifierProvider>();
    tree.Register<Client::ItemModifierVisualInfoProvider>();
    tree.Register<Client::UnitParameters::UnitParametersProvider>();
    // In the static group, so that a visit counts however the player comes: from the map, from another location or
    // to the next stage.
    tree.Register<Client::GlobalMap::GlobalMapLocationVisitController>();
    // The group is passed by hand because it is the argument of this one registration; the
    // providers around it name no arguments and take what they need from the tree.
    tree.Register<Client::GlobalMap::GlobalMapNodeRankService>(tree.TargetGroup());
    tree.Register<Client::GlobalMap::LocationRankBonusesProvider>();
    tree.Register<Client::GlobalMap::LocationGearScoreProvider>();
    tree.Register<Services::GlobalMapNodeDataProvider>();
    // The activator is a template over the state, so each state that must exist from the start
    // needs a line of its own. More of them follow for the reward windows below, and InstallUI
    // adds those for containers, loot and selection.
    tree.Register<Core::StoreInitStateActivator<Model::GlobalMapLocationRankChangeNotificationState>>();
    tree.Register<Core::StoreInitStateActivator<Model::InformationUIState>>();
    // What the reward windows show, from the start, so that what follows them need not wait for a first choice.
    tree.Register<Core::StoreInitStateActivator<Model::LootBoxUIState>>();
    tree.Register<Core::StoreInitStateActivator<Model::LootBoxUiNotificationState>>();
    tree.Register<Core::StoreInitStateActivator<Model::WheelOfFortuneUIState>>();
    tree.Register<Core::StoreInitStateActivator<Model::AltarDesiresUIState>>();
    tree.Register<Services::PlayerItems>();
    // Like the node rank service, the controller gets the static group as an explicit argument, so
    // it is tied to that group and not to the group of a single scene.
    tree.Register<Client::Crafting::PlayerCraftController>(tree.TargetGroup());
    // Inventory, storage and equipment each have their own update contexts, registered as three
    // separate types. A further kind of container would need its own line here.
    tree.Register<Rules::PlayerInventoryUpdateContexts>();
    tree.Register<Rules::PlayerStorageUpdateContexts>();
    tree.Register<Rules::EquipmentContainerUpdateContexts>();
    tree.Register<Rules::ItemComparer>();
    tree.Register<Rules::MoveToContainerService>();
    tree.Register<Rules::DurabilityService>();
    tree.Register<Rules::DurabilityLoseProvider>();
    tree.Register<TimeProviderActivator>();
    // Defines itself while its object lives: the static group's, so it ticks in every scene.
    tree.TargetGroup().Owner().AddComponent<Client::Common::FrameTickController>();
    tree.Register<Client::LocalizationProviderActivator>();
    tree.Register<TutorialActivator>();
    tree.Register<Client::Dialogs::SystemMessagesNotificationController>();
    // Brings the players met up to date whenever a view of them opens, in whatever scene.
    tree.Register<Client::RecentPlayers::RecentPlayersController>();
    // Registered apart from the maze package installed above, so removing the maze from the client
    // means taking out both this line and that call, along with the includes they need.
    tree.Register<Client::Maze::MazeLocationProviderActivator>();
    tree.Register<Services::AstralTideActivator>();
    // Takes the static group as a handle, in the same way as the loader of the first location.
    tree.Register<Client::LifeCycle::RespawnService>(Handle<GroupComponent>(&tree.TargetGroup()));
    tree.Register<Services::StorageMineServiceActivator>();
    tree.Register<Services::LootBoxServiceActivator>();
    tree.Register<Client::Lootboxes::ClientLootBoxService>();
}

// Holds what deals with other players and the session: match making, news, parties and the data of
// other users. Unlike the exchange package, this step makes no choice between local and online
// play; it registers the same things in either case.
void ClientCorePackageActivator::InstallServer(DependencyTree& tree) {
    tree.Register<Client::MatchFlow::GroupMatchMakingActivator>();
    // The session service is built at this point with no constructor arguments, so nothing from
    // the tree reaches it through its constructor.
    tree.Register(MakeRef<Model::SessionServiceImpl>());
    tree.Register<Services::NewsActivator>();
    Client::Party::CustomPartyActivator::Install(tree);
    tree.Register<Client::Friends::AnotherUsersDataServiceActivator>();
}

// Asks for the interface's configuration, then adds the update controller, the screen cache and
// the first states. The cache is an object made here, so that screens share one; the controller is
// a type that the tree builds.
void ClientCorePackageActivator::InstallUI(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>(std::string("ui.core"));
    tree.Register<UIStatesActivator>();
    tree.Register<UI::UIUpdateController>();
    tree.Register(MakeRef<UI::UIScreenCache>());
    tree.Register<Core::StoreInitStateActivator<Model::ActiveUIContainerState>>();
    tree.Register<Core::StoreInitStateActivator<Model::LootPopupState>>();
    tree.Register<Core::StoreInitStateActivator<Model::InteractableObjectSelectionState>>();
    UI::UISettingsActivator::Install(tree);
}

// The configuration serializer's options are derived from the core options, so a change to the
// core options reaches the configuration as well. The store serializer makes its options by itself
// and is not given the core ones; a converter needed by both has to be present in both sets.
void SerializationActivator::Install(DependencyTree& tree) {
    const JsonOptions coreOptions = Core::CoreSerializerOptions::CreateOptions();
    tree.Register(MakeRef<Configuration::ConfigSerializer>(
        Configuration::ConfigurationSerializerOptions::CreateOptions(coreOptions)));
    tree.Register(MakeRef<Services::StoreSerializer>(Services::StoreSerializer::CreateOptions()));
}

// Called from InstallClient. The rules service is registered before the client services of the
// same feature.
void MulticlassActivator::Install(DependencyTree& tree) {
    tree.Register<Rules::MulticlassService>();
    Client::Multiclass::InstallMulticlassServices(tree);
}

} // namespace Orvane::App
