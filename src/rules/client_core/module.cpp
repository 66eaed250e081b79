/*
 * Registers the configuration registries of the package "client.core" with a module and gives
 * their entry types one place of description. RegisterClientCoreTypes makes a single
 * PackageRegistries and hands it, registry by registry, the C++ type and two strings. Below the
 * namespace, ORVANE_DESCRIBE_HERE names the entry types again, as the counterpart of the
 * ORVANE_DESCRIBED_ONCE that closes a registry's header. StartTutorialRegistry is the exception:
 * its entry type is described in its own source file. Another registry therefore needs an include,
 * an Add line and a describe line.
 */
#include "rules/client_core/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/diary_registries.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/client_core/fast_party_search_registry.h"
#include "rules/client_core/information_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_task_notification_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/looting_behavior_registry.h"
#include "rules/client_core/meta_store_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/notifier_sections_registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/client_core/privacy_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/client_core/reward_registries.h"
#include "rules/client_core/splash_screen_registry.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/client_core/tooltip_registry.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"

namespace Orvane::Rules {

// The Add lines are independent of each other: none uses a result of an earlier one. They are
// grouped loosely by subject, so a registry that shares its first string with another may stand
// some lines away from it.
void RegisterClientCoreTypes(Module& module) {

    // Binds the module and the package name once, so that the lines below give only what differs
    // between registries. It is a local object and ends with this function.
    const Configuration::PackageRegistries registries(module, "client.core");
    // Both strings are plain text that the compiler cannot check against the type in the angle
    // brackets. They do not follow from the class name by one rule either: some second strings end
    // in Entry, as "NpcShopPresetEntry" does, and others do not, as "StatVisual". Renaming a C++
    // class leaves them as they are.
    registries.Add<StartTutorialRegistry>("startTutorial", "StartTutorial");
    registries.Add<StatVisualRegistry>("stats", "StatVisual");
    registries.Add<RarityVisualRegistry>("rarities", "RarityVisual");
    // Keyed by the preset's own id and not by NpcId, so one character can have several presets,
    // each with its own availability rules. The dialogue presets below work in the same way.
    registries.Add<NpcShopPresetRegistry>("npcShopPreset", "NpcShopPresetEntry");
    // Shares "npc" with NpcVisualRegistry below, and both are keyed by NpcId. The parts of an
    // assembled character thus stay apart from the names and portraits, and a character can have
    // one entry without the other.
    registries.Add<NpcCustomVisualRegistry>("npc", "NpcCustomVisual");
    // This line and the next three share "npcShops" and the key NpcShopId; only the second string
    // tells them apart. One shop is so split into its look, its keeper, its fuse tabs and its item
    // upgrades, and a shop without a fuse screen needs no NpcShopFuse entry.
    registries.Add<NpcShopVisualRegistry>("npcShops", "NpcShopVisual");
    registries.Add<NpcShopRegistry>("npcShops", "NpcShop");
    registries.Add<NpcShopFuseRegistry>("npcShops", "NpcShopFuse");
    registries.Add<NpcItemTypedRankUpgradeRegistry>("npcShops", "NpcItemTypedRankUpgrade");
    registries.Add<NpcVisualRegistry>("npc", "NpcVisual");
    registries.Add<NpcDialoguePresetRegistry>("npcDialoguePreset", "NpcDialoguePresetEntry");
    registries.Add<DialogueRegistry>("dialogue", "Dialogue");
    // The first string is written with an underscore, unlike "npcShops" or "fastPartySearch", and
    // the next line has to repeat the same spelling.
    registries.Add<NotifierSectionsRegistry>("notifier_section", "NotifierSections");
    registries.Add<RemoveNotifierOnScreenStateRegistry>("notifier_section", "RemoveNotifierOnScreenState");
    registries.Add<MulticlassRegistry>("multiclass", "MulticlassEntry");
    registries.Add<MulticlassVisualRegistry>("multiclass", "MulticlassVisualEntry");
    // Stands under "classes" and not under "multiclass" because its key is a ClassId: the entry
    // belongs to the combined class and names the two classes it is made of.
    registries.Add<ClassMulticlassPairRegistry>("classes", "ClassMulticlassPairEntry");
    registries.Add<ContainerSlotsConfigRegistry>("containers", "ContainerSlotsConfig");
    registries.Add<FastPartySearchRegistry>("fastPartySearch", "FastPartySearch");
    registries.Add<LocationQuestVisualRegistry>("locationQuests", "LocationQuestVisual");
    registries.Add<LocationVisualRegistry>("locations", "LocationVisualEntry");
    registries.Add<LocationTaskNotificationRegistry>("locationTaskNotification", "LocationTaskNotification");
    registries.Add<GlobalMapNodeVisualRegistry>("globalmap", "GlobalMapNodeVisual");
    registries.Add<AstralTideVisualRegistry>("astralTide", "AstralTideVisualEntry");
    registries.Add<SituationalSplashScreenRegistry>("situationalSplashScreen", "SituationalSplashScreenEntry");
    registries.Add<ItemVisualRegistry>("items", "ItemVisual");
    registries.Add<ItemCategoryVisualRegistry>("itemCategories", "ItemCategoryVisual");
    registries.Add<ItemSubtypeVisualRegistry>("itemSubtype", "ItemSubtypeVisual");
    registries.Add<DamageTypeVisualRegistry>("damageTypes", "DamageTypeVisual");
    registries.Add<ItemInfoVisualRegistry>("itemInfo", "ItemInfoVisual");
    registries.Add<UnitParameterVisualRegistry>("unitParameters", "UnitParameterVisual");
    // Shares "items" with ItemVisualRegistry above. The pack is looked up by item id in a registry
    // of its own, so an item that opens into nothing simply has no entry here.
    registries.Add<ItemGoodsPackRegistry>("items", "ItemGoodsPack");
    registries.Add<EnterRewardsRegistry>("enterRewards", "EnterRewards");
    registries.Add<InformationRegistry>("information", "InformationEntry");
    registries.Add<ReputationRestrictionRegistry>("reputationRestrictions", "ReputationRestriction");
    registries.Add<EquipmentConfigRegistry>("equipment", "EquipmentConfig");
    registries.Add<EquipmentCustomizationVisualRegistry>("equipmentCustomization", "EquipmentCustomizationVisualEntry");
    registries.Add<DiaryStageVisualRegistry>("diaryStage", "DiaryStageVisualEntry");
    registries.Add<DiaryUnlockRegistry>("diary", "DiaryUnlockEntry");
    registries.Add<TutorialStepRegistry>("tutorial", "TutorialStepEntry");
    // Keyed by the general ConfigId, as are the privacy and looting entries below, because these
    // hold settings of the client and not data of one item, shop or character.
    registries.Add<MetaStoreRegistry>("metaStore", "MetaStoreEntry");
    registries.Add<DownloadableContentRegistry>("dlc", "DownloadableContentEntry");
    registries.Add<PrivacyConfigRegistry>("privacy", "PrivacyConfigEntry");
    registries.Add<TooltipRegistry>("tooltip", "TooltipEntry");
    registries.Add<RecipeCustomVisualRegistry>("recipes", "RecipeCustomVisual");
    registries.Add<PresetSlotVisualRegistry>("presetSlots", "PresetSlotVisual");
    // Neither string matches the class name: the first has an underscore and the spelling
    // "behaviour", the second drops the word Config.
    registries.Add<LootingBehaviorConfigRegistry>("looting_behaviour", "LootingBehavior");
}

} // namespace Orvane::Rules

// The macros stand outside the namespace, hence the full names. This list is not in the order of
// the Add lines, so look for an entry by name when checking that both places have it.
// StartTutorialEntry must not be added here, since start_tutorial_registry.cpp already describes
// it.
ORVANE_DESCRIBE_HERE(Orvane::Rules::ContainerSlotsConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LootingBehaviorConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DiaryStageVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DiaryUnlockRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DownloadableContentRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EquipmentConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EquipmentCustomizationVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::FastPartySearchRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::InformationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DamageTypeVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemCategoryVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemInfoVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemSubtypeVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::AstralTideVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::GlobalMapNodeVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationQuestVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationTaskNotificationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MetaStoreRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassMulticlassPairRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MulticlassRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MulticlassVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NotifierSectionsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RemoveNotifierOnScreenStateRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcCustomVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcItemTypedRankUpgradeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopFuseRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DialogueRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcDialoguePresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::PrivacyConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::PresetSlotVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RarityVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RecipeCustomVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ReputationRestrictionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EnterRewardsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemGoodsPackRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::SituationalSplashScreenRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::StatVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::TooltipRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::TutorialStepRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitParameterVisualRegistry::Entry)
