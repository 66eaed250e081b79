/*
 * Holds the texts that senders and sinks share, in three trees: names of events, keys of
 * parameters, and values. A sender gives a group and an id to the builder, adds further keys, and
 * sends; the sinks test for the application and tutor groups and otherwise pass the texts on. Each
 * constant is an inline constexpr view of a literal, so there is one object per name however many
 * sources include it, and the text lasts as long as the program. Renaming a constant leaves the
 * wire as it is, while editing its text makes a new event, key or value for the receivers.
 */
#pragma once

#include <string_view>

// The words of analytics events. They are wire values: every sink of the build receives these texts as they stand,
// blanks and misspellings included.
namespace Orvane::Client::Analytics {

// Event names: a group of events, with the product's prefix. The event within the group is the parameter "event_id".
namespace AnalyticsEvents {

namespace EventGroups {
// AnalyticsEventBuilder::Create takes the group first and the id second. Both are string views, so
// the compiler does not notice when they are swapped.
inline constexpr std::string_view LoadingStart = "orvane_loading_start";
inline constexpr std::string_view StartEvents = "orvane_start_events";
inline constexpr std::string_view LoadingLocation = "orvane_loading_location";
// ProductAnalytics compares the event's name with this text. Each event of the group, whatever its
// id, makes that sink look at the number of completed tutorial steps; the same id sent under
// another group would not.
inline constexpr std::string_view Tutor = "orvane_tutor";
inline constexpr std::string_view Item = "orvane_item";
inline constexpr std::string_view Matchmaking = "orvane_matchmaking";
// This text is also the beginning of Location0, Location2, LocationInfo and FinalContainer.
// Compare whole names: a test for the prefix "orvane_location" would take in all five groups.
inline constexpr std::string_view Location = "orvane_location";
inline constexpr std::string_view Location0 = "orvane_location_0";
inline constexpr std::string_view Location2 = "orvane_location_2";
inline constexpr std::string_view LocationInfo = "orvane_location_info";
inline constexpr std::string_view Class = "orvane_class";
// Without its prefix this is the id Class::ClassLevelUp, "class_levelup". The two go to different
// places in an event, the name and the "event_id" parameter.
inline constexpr std::string_view ClassLevelUp = "orvane_class_levelup";
inline constexpr std::string_view Stats = "orvane_stats";
inline constexpr std::string_view Battle = "orvane_battle";
// The blank is part of the name. The id StealthDamage outside this namespace is "stealth_damage",
// so the group's text cannot be built by putting the prefix before the id.
inline constexpr std::string_view StealthDamage = "orvane_stealth _damage";
// The one group that AttributionAnalytics lets through to its kit. An event moved out of this
// group no longer reaches that kit, and one moved into it does, with no change to the sink.
inline constexpr std::string_view Application = "orvane_application";
inline constexpr std::string_view Diaries = "orvane_diaries";
inline constexpr std::string_view Shop = "orvane_shop";
inline constexpr std::string_view Build = "orvane_build";
inline constexpr std::string_view Respawn = "orvane_respawn";
inline constexpr std::string_view NpcDialogue = "orvane_npc_dialogue";
// Constant and text use different words here, as they do for ItemRepair, "orvane_item_break_fix",
// and Maze, "orvane_labyrinth". To trace a received name back to the code, search for the text.
inline constexpr std::string_view RateUs = "orvane_store_rate";
inline constexpr std::string_view HardCurrencySpend = "orvane_hard_currency_spend";
inline constexpr std::string_view Pvp = "orvane_pvp";
inline constexpr std::string_view Knockdown = "orvane_knockdown";
inline constexpr std::string_view EnterRewards = "orvane_enter_rewards";
inline constexpr std::string_view CustomGroup = "orvane_custom_group";
// CurrencyReceived and CurrencySpend are groups, and their texts end in those of the ids in the
// Currency namespace: "orvane_currency_spend" is a name, "currency_spend" an id. HardCurrencySpend
// is a group apart, with its own set of ids.
inline constexpr std::string_view CurrencyReceived = "orvane_currency_received";
inline constexpr std::string_view CurrencySpend = "orvane_currency_spend";
inline constexpr std::string_view Jewelry = "orvane_jewelry";
// The constant speaks of a location and the text of content. The id in ContentProgress has both
// words: "location_content_progress".
inline constexpr std::string_view LocationProgress = "orvane_content_progress";
inline constexpr std::string_view Economics = "orvane_economics";
// From here to ItemRepair each text begins with that of the group Item, "orvane_item". They are
// still separate groups, which a comparison of whole names keeps apart.
inline constexpr std::string_view ItemLevelUpgrade = "orvane_item_levelup";
inline constexpr std::string_view ItemTierUpgrade = "orvane_item_tier_upgrade";
inline constexpr std::string_view ItemExtraction = "orvane_item_extraction";
inline constexpr std::string_view ItemRecycling = "orvane_item_recycling";
inline constexpr std::string_view ItemRarityUpgrade = "orvane_item_rarity_upgrade";
inline constexpr std::string_view ItemReroll = "orvane_item_reroll";
inline constexpr std::string_view ItemRepair = "orvane_item_break_fix";
inline constexpr std::string_view UIOpened = "orvane_ui_opened";
inline constexpr std::string_view FinalContainer = "orvane_location_final_box";
// The code says Sex where the wire says gender: in this group, in the id "gender_change" and in
// the key "gender".
inline constexpr std::string_view Sex = "orvane_character_gender";
inline constexpr std::string_view BattlePass = "orvane_battlepass";
inline constexpr std::string_view Performance = "orvane_performance";
inline constexpr std::string_view Quest = "orvane_quest";
inline constexpr std::string_view LootBox = "orvane_lootbox";
inline constexpr std::string_view Friends = "orvane_friends";
inline constexpr std::string_view LegendaryItems = "orvane_legendary";
inline constexpr std::string_view AltarDesires = "orvane_desire_altar";
inline constexpr std::string_view Maze = "orvane_labyrinth";
inline constexpr std::string_view Multiclass = "orvane_multiclass";
// MobileAnalytics ignores SendEvent, so events of this group do not reach its kit. That kit hears
// of ads through SendAdRevenueEvent, under the name "ad_impression".
inline constexpr std::string_view Ads = "orvane_rewarded_video";
} // namespace EventGroups

// AttributionAnalytics chooses by group and not by id, so sending this id under a group other than
// Application does not bring it to that kit.
inline constexpr std::string_view UserRegistered = "af_complete_registration";
inline constexpr std::string_view UserLogin = "af_login";
inline constexpr std::string_view ApplicationQuit = "application_quit";
inline constexpr std::string_view StartNameSelected = "start_name_selected";
inline constexpr std::string_view StageCompleted = "stage_completed";
inline constexpr std::string_view LocationCompleted = "location_completed";
inline constexpr std::string_view SoloUnlocked = "solo_unlocked";
inline constexpr std::string_view Died = "died";
inline constexpr std::string_view EnteredDead = "entered_dead";
// The same text as Pvp::Killing. The ids cannot tell the two apart, so the group has to.
inline constexpr std::string_view Killing = "killing";
inline constexpr std::string_view StealthDamage = "stealth_damage";

namespace Performance {
// The constant names a moment, but the id on the wire is plain "performance" and does not show it.
inline constexpr std::string_view OnLocationExit = "performance";
} // namespace Performance

namespace Loading {
// The numbers belong to the texts. They count from 0 here and from 1 for the locations below.
// Renumbering to fit in a step would give earlier and later events the same id for different
// steps, so a new step needs a new text.
inline constexpr std::string_view Start0 = "loading_start_0";
inline constexpr std::string_view Start1 = "loading_start_1";
inline constexpr std::string_view Start2 = "loading_start_2";
inline constexpr std::string_view Start3 = "loading_start_3";
inline constexpr std::string_view Start4 = "loading_start_4";
inline constexpr std::string_view Location1 = "loading_location_1";
inline constexpr std::string_view Location2 = "loading_location_2";
inline constexpr std::string_view Location3 = "loading_location_3";
} // namespace Loading

namespace NpcDialogue {
inline constexpr std::string_view Shown = "npc_dialogue_shown";
inline constexpr std::string_view Closed = "npc_dialogue_window_closed";
inline constexpr std::string_view SelectNpcShop = "npc_dialogue_select_npc_shop";
} // namespace NpcDialogue

namespace Tutor {
// ProductAnalytics does not read these ids. Each of the three sets off its check of completed
// steps when sent under the Tutor group, and two in a row with an unchanged count record one step
// at most.
inline constexpr std::string_view StepCompleted = "tutor_step_completed";
inline constexpr std::string_view StartFlowCompleted = "start_flow_completed";
inline constexpr std::string_view QuestCompleted = "tutor_quest_completed";
} // namespace Tutor

namespace Quests {
// Both texts of this namespace occur again in BattlePass under the same constant names. Counting
// by "event_id" alone would add the two kinds of quest together; the event's name separates them.
inline constexpr std::string_view QuestCompleted = "quest_completed";
inline constexpr std::string_view QuestRewardCollected = "quest_reward_collected";
} // namespace Quests

namespace Diaries {
inline constexpr std::string_view DiaryProgressChanged = "diary_progress_changed";
// The two reward ids carry no word of diaries, so it takes the group's name to place them.
inline constexpr std::string_view ChainRewardTaken = "chain_reward_taken";
inline constexpr std::string_view StageRewardTaken = "stage_reward_taken";
inline constexpr std::string_view DiaryPremiumActivated = "diary_premium_activated";
inline constexpr std::string_view DiaryTrackingChanged = "diary_tracking_changed";
} // namespace Diaries

namespace ExitToGlobalMapRequested {
// Also the beginning of the forced variant below. A search by prefix for the default id would
// count both.
inline constexpr std::string_view Default = "exit_to_global_map";
inline constexpr std::string_view Force = "exit_to_global_map_force";
} // namespace ExitToGlobalMapRequested

namespace LocationInfo {
inline constexpr std::string_view Selected = "location_info_selected";
} // namespace LocationInfo

namespace GameTypeSelected {
inline constexpr std::string_view Default = "game_type_selected";
// Extends the default text, so the two are told apart only by comparing to the end.
inline constexpr std::string_view Retry = "game_type_selected_retry";
} // namespace GameTypeSelected

namespace GroupSearch {
inline constexpr std::string_view Completed = "group_search_completed";
// Written with two l's, whereas the Stat and CustomGroup texts have "canceled". A search for one
// spelling misses the other.
inline constexpr std::string_view Cancelled = "group_search_cancelled";
inline constexpr std::string_view Failed = "group_search_failed";
} // namespace GroupSearch

namespace Class {
// Ends in the whole text of Default, so a search for "class_selected" anywhere in the id finds
// both.
inline constexpr std::string_view Start = "start_class_selected";
inline constexpr std::string_view Default = "class_selected";
inline constexpr std::string_view ClassItemDonated = "class_item_donated";
inline constexpr std::string_view ClassRankUpgrade = "class_rank_upgrade";
inline constexpr std::string_view ClassLevelUp = "class_levelup";
} // namespace Class

namespace Stat {
inline constexpr std::string_view LevelUpResult = "stat_upgrade_result";
inline constexpr std::string_view LevelUpDelta = "stat_upgrade_delta";
inline constexpr std::string_view ResetButtonClicked = "stat_reset_button_clicked";
inline constexpr std::string_view ResetCanceled = "stat_reset_canceled";
// Confirmed and completed are separate ids, which lets a reset that was confirmed but never
// finished show up as the first without the second.
inline constexpr std::string_view ResetConfirmed = "stat_reset_confirmed";
inline constexpr std::string_view ResetCompleted = "stat_reset_completed";
} // namespace Stat

namespace Shop {
inline constexpr std::string_view ShopSmallOpened = "shop_small_opened";
inline constexpr std::string_view ShopFullOpened = "shop_full_opened";
inline constexpr std::string_view ShopOfferOpened = "shop_offer_opened";
// The ids for started, failed and completed say how far a purchase came, not which purchase it
// was. Parameters such as "shop_offer_id" or "transaction_id" have to tie them together.
inline constexpr std::string_view ShopPurchaseStarted = "shop_purchase_started";
inline constexpr std::string_view ShopPurchaseFailed = "shop_purchase_failed";
inline constexpr std::string_view ShopPurchaseCompleted = "shop_purchase_completed";
inline constexpr std::string_view CurrencyPurchaseOpened = "currency_purchase_opened";
// The plural sits on another word in the text: "special_offers_preview_opened".
inline constexpr std::string_view SpecialOfferPreviewsOpened = "special_offers_preview_opened";
inline constexpr std::string_view ShopOfferIdMissing = "shop_offer_id_missing";
} // namespace Shop

namespace Death {
inline constexpr std::string_view RestartNotificationShowed = "restart_death_notification_showed";
inline constexpr std::string_view MainNotificationShowed = "main_death_notification_showed";
// The receivers know this id letter for letter as it stands. After an edit, earlier and later
// events would count as two different ids.
inline constexpr std::string_view SecondChanceNotificationShowed = "secon_chance_death_notification_showed";
// The two stage ids say "maze", while the ids in the Maze namespace say "labyrinth". A search for
// either word alone leaves out the others.
inline constexpr std::string_view FirstStageMazeNotificationShowed = "first_stage_maze_death_notification_showed";
inline constexpr std::string_view SecondStageMazeNotificationShowed = "second_stage_maze_death_notification_showed";
inline constexpr std::string_view RespawnDeclined = "respawn_declined";
inline constexpr std::string_view RespawnApplied = "respawn_applied";
} // namespace Death

namespace Knockdown {
// The constant says translation and the wire says "transition_to_state"; the text is what
// receivers match.
inline constexpr std::string_view TranslationToState = "transition_to_state";
inline constexpr std::string_view AttemptToRaise = "attempt_to_raise";
inline constexpr std::string_view SuccessfulReviving = "successful_reviving";
} // namespace Knockdown

namespace Build {
inline constexpr std::string_view BuildUpgrade = "build_upgrade";
inline constexpr std::string_view BuildRepair = "build_repair";
} // namespace Build

namespace HardCurrencySpend {
inline constexpr std::string_view PurchaseRemainingResources = "purchase_remaining_resources";
// The words stand the other way round in the text, "acceleration_craft", so it does not share the
// "craft" beginning of the two ids below.
inline constexpr std::string_view CraftAcceleration = "acceleration_craft";
inline constexpr std::string_view CraftArmor = "craft_armor_for_gold";
inline constexpr std::string_view CraftWeapon = "craft_weapon_for_gold";
// Maze::PaidRespawn is a different id, "labyrinth_paid_respawn", that ends in this one. Match the
// whole text to keep them apart.
inline constexpr std::string_view PaidRespawn = "paid_respawn";
// A namespace further down has the same name. In front of "::" the compiler looks for namespaces
// and types and passes over variables, so FinalContainerOpen::OpenUI still finds that namespace
// from in here.
inline constexpr std::string_view FinalContainerOpen = "location_box_reward_taken";
inline constexpr std::string_view NameChanged = "change_nickname";
inline constexpr std::string_view AltarDesires = "desire_altar";
inline constexpr std::string_view MulticlassSlotOpened = "multiclass_slot_opened";
} // namespace HardCurrencySpend

namespace FinalContainerOpen {
inline constexpr std::string_view OpenUI = "box_ui_opened";
// Three ids divide the same reward by what was given for it: keys, an ad or coupons. All three
// have "taked" on the wire, where the Diaries ids have "taken".
inline constexpr std::string_view RewardTakenForKeys = "reward_taked_for_keys";
inline constexpr std::string_view RewardTakenForAd = "reward_taked_for_ad";
inline constexpr std::string_view RewardTakenForCoupons = "reward_taked_for_coupons";
inline constexpr std::string_view FinalContainerSpawned = "final_box_spawned";
} // namespace FinalContainerOpen

namespace Item {
inline constexpr std::string_view ItemUsed = "item_used";
// A struct in the enclosing Analytics namespace is called ItemDeleted too; features send it into
// the group for the analytics controllers. Keep the Item:: qualifier here so that the id and the
// struct are not confused.
inline constexpr std::string_view ItemDeleted = "item_deleted";
// "gathered", like "crafted" and "mined" below, does not mention items, so it needs the group's
// name beside it to be understood.
inline constexpr std::string_view Gathered = "gathered";
inline constexpr std::string_view WeaponBreakdown = "weapon_breakdown";
inline constexpr std::string_view Crafted = "crafted";
inline constexpr std::string_view Mined = "mined";
inline constexpr std::string_view TraderItemSpent = "trader_item_spent";
inline constexpr std::string_view TraderItemGot = "trader_item_got";
} // namespace Item

namespace ItemRankUpgrade {
// The constant speaks of rank and the text of level. Three namespaces call their constant Upgrade,
// so the qualifier in front is what selects level, tier or rarity.
inline constexpr std::string_view Upgrade = "item_levelup";
} // namespace ItemRankUpgrade

namespace ItemTierUpgrade {
inline constexpr std::string_view Upgrade = "item_upgrade_tier";
} // namespace ItemTierUpgrade

namespace ItemExtraction {
inline constexpr std::string_view Extraction = "item_extraction";
} // namespace ItemExtraction

namespace ItemRarityUpgrade {
inline constexpr std::string_view Upgrade = "item_upgrade_rarity";
} // namespace ItemRarityUpgrade

namespace ItemReroll {
inline constexpr std::string_view Reroll = "item_reroll_modifier";
} // namespace ItemReroll

namespace RemainingItems {
inline constexpr std::string_view RemainingItemsList = "remaining_items_list";
} // namespace RemainingItems

namespace RateUs {
inline constexpr std::string_view RateShowed = "rate_notification_showed";
inline constexpr std::string_view RateCanceled = "rate_notification_closed";
// Lacks the beginning "rate_notification" that the two ids above share; a filter on that beginning
// leaves this one out.
inline constexpr std::string_view RateCompleted = "rate_app";
} // namespace RateUs

namespace Pvp {
inline constexpr std::string_view Activated = "activated";
inline constexpr std::string_view Deactivated = "deactivated";
inline constexpr std::string_view Killing = "killing";
} // namespace Pvp

namespace EnterRewards {
inline constexpr std::string_view NotificationShowed = "enter_rewards_notification_showed";
inline constexpr std::string_view ScreenShowed = "enter_rewards_screen_showed";
// Singular "enter_reward", while the group and the two ids above have "enter_rewards".
inline constexpr std::string_view RewardCollected = "enter_reward_collected";
} // namespace EnterRewards

namespace Currency {
inline constexpr std::string_view Received = "currency_received";
inline constexpr std::string_view Spend = "currency_spend";
} // namespace Currency

namespace Jewelry {
inline constexpr std::string_view Fuse = "fuse";
} // namespace Jewelry

namespace Economics {
inline constexpr std::string_view TransitionToNextTier = "transition_to_next_tier";
} // namespace Economics

namespace Sex {
inline constexpr std::string_view SexChange = "gender_change";
} // namespace Sex

namespace LegendaryItems {
inline constexpr std::string_view LegendaryItemReceived = "legendary_item_received";
} // namespace LegendaryItems

namespace CustomGroup {
inline constexpr std::string_view SendInvite = "invite_to_group";
inline constexpr std::string_view ReceiveInvite = "received_invitation_to_group";
// From here to the end of the namespace the texts start with "click". They speak of a press, not
// of what came of it.
inline constexpr std::string_view AcceptInvite = "click_accept";
// Also the beginning of the cancel id below, so compare to the end.
inline constexpr std::string_view LeaveGroup = "click_group_leaving";
inline constexpr std::string_view LeaveGroupCancel = "click_group_leaving_canceled";
inline constexpr std::string_view CancelInvite = "click_canceled_ivitation";
inline constexpr std::string_view CancelLocationRequest = "click_canceled_travel_to_location";
inline constexpr std::string_view CancelExitLocation = "click_location_exit_canceled";
} // namespace CustomGroup

namespace ContentProgress {
inline constexpr std::string_view LocationProgress = "location_content_progress";
} // namespace ContentProgress

namespace Location2 {
inline constexpr std::string_view ExitLocation = "exit_location";
inline constexpr std::string_view LocationRankUpgrade = "location_rank_upgrade";
} // namespace Location2

namespace ItemBreakGroup {
inline constexpr std::string_view ItemFix = "item_fix";
inline constexpr std::string_view ItemBreak = "item_break";
} // namespace ItemBreakGroup

namespace UIOpened {
// The ending "_ui_opened" does not mark this namespace alone: "box_ui_opened", "lootbox_ui_opened"
// and "altar_ui_opened" have it and are defined elsewhere.
inline constexpr std::string_view ItemLevelUpUIOpened = "item_levelup_ui_opened";
inline constexpr std::string_view EquipFixUIOpened = "equip_fix_ui_opened";
inline constexpr std::string_view RarityExtractionUIOpened = "rarity_extraction_ui_opened";
inline constexpr std::string_view RarityUpgradedUIOpened = "rarity_upgrade_ui_opened";
inline constexpr std::string_view RerollModificatorUIOpened = "reroll_modifier_ui_opened";
inline constexpr std::string_view ItemTierUpgradeUIOpened = "item_tier_upgrade_ui_opened";
} // namespace UIOpened

namespace BattlePass {
inline constexpr std::string_view LevelChanged = "level_changed";
inline constexpr std::string_view PremiumPurchased = "premium_purchased";
inline constexpr std::string_view CollectedRewardByIndex = "collected_reward_by_index";
inline constexpr std::string_view CollectedAllOpenedRewards = "collected_all_opened_rewards";
// The click and the collection are two ids, so presses can be counted apart from
// "collected_all_opened_rewards".
inline constexpr std::string_view OnTakeAllClickRewards = "take_all_rewards_clicked";
inline constexpr std::string_view QuestCompleted = "quest_completed";
inline constexpr std::string_view QuestRewardCollected = "quest_reward_collected";
} // namespace BattlePass

namespace LootBox {
inline constexpr std::string_view LootBoxOpened = "lootbox_opened";
inline constexpr std::string_view LootBoxUIOpened = "lootbox_ui_opened";
} // namespace LootBox

namespace Friends {
inline constexpr std::string_view RequestSent = "request_sent";
inline constexpr std::string_view FriendListState = "friend_list_state";
} // namespace Friends

namespace Multiclass {
inline constexpr std::string_view UnlockMulticlass = "unlock_multiclass";
inline constexpr std::string_view MulticlassChangeSkills = "multiclass_change_skills";
} // namespace Multiclass

namespace AltarDesires {
inline constexpr std::string_view AltarUIOpened = "altar_ui_opened";
// The text says entity where the constant says target item. The next one, "item_drop", has no word
// of the altar at all and can be recognised only with its group.
inline constexpr std::string_view AltarTargetItemChanged = "altar_entity_change";
inline constexpr std::string_view AltarUsed = "item_drop";
} // namespace AltarDesires

namespace Maze {
inline constexpr std::string_view MazeEnter = "labyrinth_enter";
// The floor ids leave out the word "labyrinth" that the entry and respawn ids carry.
inline constexpr std::string_view FloorEnter = "floor_enter";
inline constexpr std::string_view FloorExit = "floor_exit";
inline constexpr std::string_view FloorRewardCollected = "floor_reward_collected";
inline constexpr std::string_view PaidRespawn = "labyrinth_paid_respawn";
inline constexpr std::string_view Respawn = "labyrinth_respawn";
} // namespace Maze

namespace AdsEvents {
inline constexpr std::string_view AdInitiated = "initiated";
inline constexpr std::string_view AdFinished = "finished";
// A failed ad is "unavailable" on the wire. The cause has a key of its own, Ads::AdFailReason.
inline constexpr std::string_view AdFailed = "unavailable";
} // namespace AdsEvents

} // namespace AnalyticsEvents

// Parameter keys.
namespace AnalyticsParameters {

// Taken by the id of the event within its group. A custom parameter with this text would address
// the same entry of the map.
inline constexpr std::string_view EventId = "event_id";
inline constexpr std::string_view UserClass = "user_class";
inline constexpr std::string_view UserSex = "gender";
// Differs from "class_level", "item_level" and "bp_level", which can stand beside it in one event.
// The level-up events of SelfAnalytics and StubAnalytics use none of these but the literal
// "level".
inline constexpr std::string_view Level = "af_level";
inline constexpr std::string_view LocationId = "location_id";
inline constexpr std::string_view LocationRank = "location_rank";
inline constexpr std::string_view Duration = "duration";
inline constexpr std::string_view EntityId = "entity_id";
inline constexpr std::string_view EntityTier = "entity_tier";
inline constexpr std::string_view EntityRank = "entity_rank";
inline constexpr std::string_view Count = "count";
inline constexpr std::string_view ItemLevel = "item_level";
inline constexpr std::string_view Rarity = "rarity";
inline constexpr std::string_view Durability = "durability";
inline constexpr std::string_view GameType = "game_type";
inline constexpr std::string_view GroupSearchTime = "group_search_time";
inline constexpr std::string_view PlayerMaxLocationTier = "player_max_location_tier";
// Plain data to the sinks. The tutorial progress that ProductAnalytics records comes from the
// count in TutorialState, not from this parameter.
inline constexpr std::string_view TutorialStepId = "tutorial_step_id";
inline constexpr std::string_view QuestId = "quest_id";
inline constexpr std::string_view QuestType = "quest_type";
inline constexpr std::string_view MemberCount = "member_count";
inline constexpr std::string_view ActivityPointsDefense = "activity_points_defense";
inline constexpr std::string_view ActivityPointsOffense = "activity_points_offense";
inline constexpr std::string_view ActivityPointsSupport = "activity_points_support";
inline constexpr std::string_view RewardsLevel = "rewards_level";
inline constexpr std::string_view DeathCause = "death_cause";
// The five DeathCause texts from here on name causes rather than fields of an event, although they
// stand among the keys.
inline constexpr std::string_view DeathCauseHealth = "health";
inline constexpr std::string_view DeathCauseHunger = "hunger";
inline constexpr std::string_view DeathCauseThirst = "thirst";
inline constexpr std::string_view DeathCauseImmunity = "immunity";
inline constexpr std::string_view DeathCauseUnknown = "unknown";
// The seven keys from here to "belt" have no prefix, so short words such as "body" and "head" are
// taken in an event that carries equipment.
inline constexpr std::string_view Weapon = "weapon";
inline constexpr std::string_view Body = "body";
inline constexpr std::string_view Pants = "pants";
inline constexpr std::string_view Boots = "boots";
inline constexpr std::string_view Head = "head";
inline constexpr std::string_view Backpack = "backpack";
inline constexpr std::string_view Belt = "belt";
inline constexpr std::string_view PlayerState = "player_state";
inline constexpr std::string_view UnitId = "unit_id";
inline constexpr std::string_view MatchId = "match_id";
inline constexpr std::string_view AllyCount = "ally_count";
inline constexpr std::string_view RecipeId = "recipe_id";
inline constexpr std::string_view NpcShopId = "npc_shop_id";
inline constexpr std::string_view AltarId = "altar_id";
inline constexpr std::string_view ClassLevel = "class_level";
inline constexpr std::string_view TargetClassId = "target_class_id";
// The same text as ItemLevelUpgrade::ExpDelta. Both address one entry of the map, so an event
// cannot carry two separate amounts through them.
inline constexpr std::string_view ExperienceDelta = "exp_delta";
inline constexpr std::string_view ShopOfferId = "shop_offer_id";
inline constexpr std::string_view Source = "source";
// Stats defines this key and "currency_value" again with equal texts, and either constant gives
// the same entry. If one text were edited, the other would have to follow to keep them so.
inline constexpr std::string_view CurrencyId = "currency_id";
inline constexpr std::string_view OfferStoreId = "offer_store_id";
inline constexpr std::string_view CurrencyName = "currency_name";
inline constexpr std::string_view GrossRevenue = "gross_rev";
inline constexpr std::string_view PurchaseFailReason = "purchase_fail_reason";
inline constexpr std::string_view CurrencyValue = "currency_value";
inline constexpr std::string_view RemainingCurrency = "remaining_currency";
inline constexpr std::string_view RespawnForFree = "respawn_for_free";
inline constexpr std::string_view RespawnViewState = "respawn_view_state";
// A mask packs several yes-or-no facts into the bits of one number: 5, binary 101, means bits 0
// and 2 are set. It is not a count; the next key is.
inline constexpr std::string_view RespawnBrokenPresetItemsMask = "respawn_broken_preset_items_mask";
inline constexpr std::string_view RespawnLostSlotsCount = "respawn_lost_slots_count";
inline constexpr std::string_view BuildLevel = "build_level";
inline constexpr std::string_view DialogueId = "dialogue_id";
inline constexpr std::string_view FractionId = "fraction_id";
inline constexpr std::string_view ReputationLevel = "reputation_level";
inline constexpr std::string_view PreviousQuest = "prev_quest_id";
inline constexpr std::string_view NextQuest = "next_quest_id";
inline constexpr std::string_view ChapterId = "chapter_id";
inline constexpr std::string_view RateBorder = "rate_border";
inline constexpr std::string_view Rate = "rate";
inline constexpr std::string_view Test = "test";
inline constexpr std::string_view Reason = "reason";
inline constexpr std::string_view RewardDay = "reward_day";
inline constexpr std::string_view ConfigVersion = "config_version";
inline constexpr std::string_view Damage = "damage";
inline constexpr std::string_view EconomyTier = "economy_tier";
inline constexpr std::string_view GameInGroup = "game_in_group";
inline constexpr std::string_view TransactionId = "transaction_id";
inline constexpr std::string_view Cluster = "cluster";
inline constexpr std::string_view Time = "time";
inline constexpr std::string_view AppVersion = "app_version";
// Written without an underscore on the wire, unlike "session_id" or "match_id".
inline constexpr std::string_view UserID = "userid";
inline constexpr std::string_view SessionId = "session_id";

namespace SourceScreen {
// CraftSource holds "hud" as well. Since the texts are equal, the value by itself does not show
// which set it was taken from.
inline constexpr std::string_view HUD = "hud";
inline constexpr std::string_view SideMenu = "side_menu";
inline constexpr std::string_view Tracking = "tracking";
} // namespace SourceScreen

namespace CraftSource {
// The blanks are part of this value and of CurrencySet below. Turning them into underscores to
// match the keys would make new values.
inline constexpr std::string_view Currency = "hard currency";
inline constexpr std::string_view Resources = "resources";
inline constexpr std::string_view HUD = "hud";
inline constexpr std::string_view CurrencySet = "set for hard currency";
} // namespace CraftSource

namespace ItemExtraction {
inline constexpr std::string_view Successful = "successful";
inline constexpr std::string_view Category = "category";
} // namespace ItemExtraction

namespace Ads {
// MobileAnalytics sends the network's name under AdSource and the amount under AdRevenueValue.
// This key and AdRevenue, "network" and "revenue", are not in its "ad_impression" event.
inline constexpr std::string_view AdNetworkName = "network";
inline constexpr std::string_view AdPlacement = "placement";
inline constexpr std::string_view AdRevenue = "revenue";
inline constexpr std::string_view AdFailReason = "fail_reason";
inline constexpr std::string_view AdPlatform = "ad_platform";
// SelfAnalytics and StubAnalytics write "ad_source", "ad_unit_name", "ad_format" and "value" as
// literals. An edit to these constants would change the mobile kit's event alone, so the literals
// have to be changed along with them.
inline constexpr std::string_view AdSource = "ad_source";
inline constexpr std::string_view AdUnitName = "ad_unit_name";
inline constexpr std::string_view AdFormat = "ad_format";
inline constexpr std::string_view AdRevenueValue = "value";
// MobileAnalytics fills this with its fixed "USD". The ad revenue events of the self and stub
// sinks carry the amount without a currency.
inline constexpr std::string_view AdCurrency = "currency";
} // namespace Ads

namespace Stats {
inline constexpr std::string_view CurrencyId = "currency_id";
inline constexpr std::string_view CurrencyValue = "currency_value";
inline constexpr std::string_view StatPoints = "stat_points";
// Six keys for six stats, because a parameter's value is a single flag, number or text and cannot
// hold a list.
inline constexpr std::string_view VitValue = "vit_value";
inline constexpr std::string_view StrValue = "str_value";
inline constexpr std::string_view DexValue = "dex_value";
inline constexpr std::string_view IntValue = "int_value";
inline constexpr std::string_view AgiValue = "agi_value";
inline constexpr std::string_view LukValue = "luk_value";
} // namespace Stats

namespace ItemLevelUpgrade {
inline constexpr std::string_view StartItemLevel = "start_item_level";
inline constexpr std::string_view ResultItemLevel = "result_item_level";
inline constexpr std::string_view ItemLevelDelta = "level_delta";
inline constexpr std::string_view ExpDelta = "exp_delta";
// A flag set as a bool stays a bool in the product kit, while SelfAnalytics turns it into text.
inline constexpr std::string_view IsFullDurability = "is_full_durability";
inline constexpr std::string_view IsMaxLevel = "is_max_level";
inline constexpr std::string_view IsEquipped = "is_equipped";
} // namespace ItemLevelUpgrade

namespace ItemTierUpgrade {
inline constexpr std::string_view SourceId = "source_item_id";
inline constexpr std::string_view SourceTier = "source_item_tier";
inline constexpr std::string_view ResultId = "result_item_id";
inline constexpr std::string_view ResultTier = "result_item_tier";
inline constexpr std::string_view ResultRarity = "result_item_rarity";
// The constants say item price and the texts "core_price", for the id and the count alike.
inline constexpr std::string_view ItemPriceId = "core_price_id";
inline constexpr std::string_view ItemPriceCount = "core_price_count";
} // namespace ItemTierUpgrade

namespace LocationProgress {
inline constexpr std::string_view EventTrigger = "event_trigger";
// The text does not tell the scale. A sender that went from 0.5 to 50 for one half would change
// the meaning with no sign of it on the wire.
inline constexpr std::string_view UnitPercent = "unit_percent";
inline constexpr std::string_view BossCount = "boss_count";
inline constexpr std::string_view MinePercent = "mine_percent";
} // namespace LocationProgress

namespace LocationInfo {
inline constexpr std::string_view LocationChainId = "chain_id";
// A key apart from "location_id", so one event can name the selected location and another one
// together.
inline constexpr std::string_view SelectedLocationId = "selected_location_id";
} // namespace LocationInfo

namespace GlobalMapNode {
// The blank at the end is part of the key. Where whole texts are compared, "global_map_node_id"
// without it is a different key. The rank's key below has no such blank.
inline constexpr std::string_view GlobalMapNodeId = "global_map_node_id ";
inline constexpr std::string_view GlobalMapNodeRank = "global_map_node_rank";
} // namespace GlobalMapNode

namespace FinalContainer {
inline constexpr std::string_view KeysCount = "keys_count";
inline constexpr std::string_view KeysCost = "keys_cost";
inline constexpr std::string_view OpenedType = "opened_type";
} // namespace FinalContainer

namespace BattlePass {
// The first five keys start with "bp_", which keeps "bp_level" from meeting "af_level" or
// "class_level". The later ones have no such prefix, and "quest_id" and "quest_type" equal the
// general keys.
inline constexpr std::string_view Id = "bp_id";
inline constexpr std::string_view SeasonId = "bp_season_id";
inline constexpr std::string_view Level = "bp_level";
inline constexpr std::string_view Day = "bp_day";
inline constexpr std::string_view HasPremium = "bp_has_premium";
inline constexpr std::string_view PurchaseSource = "premium_purchase_source";
inline constexpr std::string_view RewardIndex = "reward_index";
// Differs from "bp_has_premium" above and from the diaries' "has_premium" and "reward_is_premium".
// Taking one for another compiles, as all are string views, but files the fact under the wrong
// key.
inline constexpr std::string_view IsPremium = "is_premium";
inline constexpr std::string_view ShowNotification = "show_notification";
inline constexpr std::string_view QuestId = "quest_id";
inline constexpr std::string_view QuestType = "quest_type";
} // namespace BattlePass

namespace ItemModifier {
// Previous and current have separate keys because a key holds one value per event, and a change
// has two sides to report.
inline constexpr std::string_view PrevModifierId = "prev_modifier_id";
inline constexpr std::string_view PrevModifierValue = "prev_modifier_value";
inline constexpr std::string_view CurrentModifierId = "current_modifier_id";
inline constexpr std::string_view CurrentModifierValue = "current_modifier_value";
inline constexpr std::string_view PlayerLeftOldModifier = "player_left_old_modifier";
} // namespace ItemModifier

namespace Performance {
// The texts of this namespace name no unit for times or memory sizes. A change of unit in the
// sender would mix two scales under one key.
inline constexpr std::string_view AverageFrameTime = "average_frame_time";
// Receivers match this spelling as it stands; the constant's name can change freely, the text
// cannot.
inline constexpr std::string_view FrameTimeError = "standard_devation_frame_time";
inline constexpr std::string_view HugeFrameCount = "huge_frame_count";
inline constexpr std::string_view GraphicsGameQuality = "graphics_game_quality";
inline constexpr std::string_view GraphicsDeviceName = "graphics_device_name";
inline constexpr std::string_view GraphicsDeviceVersion = "graphics_device_version";
inline constexpr std::string_view GraphicsMemorySize = "graphics_memory_size";
inline constexpr std::string_view SystemMemorySize = "system_memory_size";
inline constexpr std::string_view ScreenWidth = "screen_width";
inline constexpr std::string_view ScreenHeight = "screen_height";
inline constexpr std::string_view MaxAllocatedMemory = "max_allocated_memory";
inline constexpr std::string_view MaxReservedMemory = "max_reserved_memory";
} // namespace Performance

namespace Diaries {
inline constexpr std::string_view DiaryId = "diary_id";
inline constexpr std::string_view HasPremium = "has_premium";
inline constexpr std::string_view StageIndex = "stage_index";
inline constexpr std::string_view QuestChainIndex = "quest_chain_index";
inline constexpr std::string_view QuestIndex = "quest_index";
// Equal to the general QuestId and to BattlePass::QuestId, so a report on "quest_id" needs the
// event's name to know which kind of quest is meant.
inline constexpr std::string_view QuestId = "quest_id";
inline constexpr std::string_view RewardIsPremium = "reward_is_premium";
inline constexpr std::string_view RewardId = "reward_id";
// Separate from "stage_index" above, so an event can give the stage of a reward beside another
// stage. The chain has the same pair of keys.
inline constexpr std::string_view RewardStageIndex = "reward_stage_index";
inline constexpr std::string_view RewardChainIndex = "reward_chain_index";
} // namespace Diaries

namespace LootBox {
inline constexpr std::string_view LootBoxId = "lootbox_id";
inline constexpr std::string_view LootBoxCount = "lootbox_count";
} // namespace LootBox

namespace Friends {
inline constexpr std::string_view FriendsCount = "friends_count";
inline constexpr std::string_view IncomingRequestsCount = "incoming_requests_count";
inline constexpr std::string_view OutgoingRequestsCount = "outgoing_requests_count";
} // namespace Friends

namespace Maze {
inline constexpr std::string_view FloorNumber = "floor_number";
inline constexpr std::string_view TimerValue = "timer_value";
inline constexpr std::string_view ArenasCount = "arenas_count";
inline constexpr std::string_view RoomsCount = "rooms_count";
// The capital F belongs to the key. Comparison heeds case, so "floor_leaderboard_value" would be a
// different one; the other keys here begin in lower case.
inline constexpr std::string_view FloorLeaderboardValue = "Floor_leaderboard_value";
inline constexpr std::string_view LabyrinthLeaderboardValue = "labyrinth_leaderboard_value";
} // namespace Maze

namespace Multiclass {
// One key for each skill, since a value cannot be a list. The numbers in the texts count from 1.
inline constexpr std::string_view Skill1 = "skill_id_1";
inline constexpr std::string_view Skill2 = "skill_id_2";
inline constexpr std::string_view Skill3 = "skill_id_3";
} // namespace Multiclass

namespace Registration {
inline constexpr std::string_view Installer = "installer";
// The fallback for a country is "Unknown" with a capital, and the one for an installer is
// "unknown". A test that heeds case has to use the matching constant from AnalyticsValues.
inline constexpr std::string_view CountryCode = "country_code";
inline constexpr std::string_view Platform = "platform";
inline constexpr std::string_view Language = "language";
inline constexpr std::string_view InGameId = "ingame_id";
inline constexpr std::string_view DeviceId = "device_id";
} // namespace Registration

} // namespace AnalyticsParameters

// Parameter values.
namespace AnalyticsValues {

inline constexpr std::string_view Solo = "solo";
inline constexpr std::string_view Group = "group";
// A third value beside "solo" and "group", so a test for "not solo" takes in both of the others.
inline constexpr std::string_view FastParty = "fast_party";
// The data centre of a loading event that came before the choice of one.
inline constexpr std::string_view NotSelected = "not_selected";
// An installer that is not among the known stores.
inline constexpr std::string_view UnknownInstaller = "unknown";
// A registration whose geo look-up gave no answer.
inline constexpr std::string_view UnknownCountry = "Unknown";

namespace AltarDesires {
// Three texts for the altar are in use: this value "desires_altar", the spending id "desire_altar"
// and the group "orvane_desire_altar". None can stand in for another.
inline constexpr std::string_view Source = "desires_altar";
inline constexpr std::string_view Lootbox = "lootbox";
// LegendarySource::StorageMine has the same constant name but the text "storageMine".
inline constexpr std::string_view StorageMine = "box";
inline constexpr std::string_view LootboxUI = "lootbox_ui";
inline constexpr std::string_view AltarInteractableObject = "altar_interactable_object";
} // namespace AltarDesires

namespace LocationProgress {
inline constexpr std::string_view BossKill = "boss_kill";
inline constexpr std::string_view Finish = "finish";
} // namespace LocationProgress

namespace LegendarySource {
// Differs from AltarDesires::Lootbox, "lootbox", by the capital B alone. Taken from the wrong
// namespace, it would send a value that a case-sensitive receiver counts separately.
inline constexpr std::string_view LootBox = "lootBox";
inline constexpr std::string_view StorageMine = "storageMine";
inline constexpr std::string_view UpgradeRarity = "upgradeRarity";
} // namespace LegendarySource

} // namespace AnalyticsValues

} // namespace Orvane::Client::Analytics
