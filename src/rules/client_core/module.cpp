#include "rules/client_core/module.h"

#include "configuration/registry/registration.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/diary_registries.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/client_core/fast_party_search_registry.h"
#include "rules/client_core/information_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/meta_store_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/notifier_sections_registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/privacy_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/client_core/reward_registries.h"
#include "rules/client_core/splash_screen_registry.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/client_core/tooltip_registry.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"

namespace Orvane::Rules {

void RegisterClientCoreTypes(Module& module) {
    using Configuration::AddRegistry;

    AddRegistry<StartTutorialRegistry>(module, "client.core", "startTutorial", "StartTutorial");
    AddRegistry<StatVisualRegistry>(module, "client.core", "stats", "StatVisual");
    AddRegistry<RarityVisualRegistry>(module, "client.core", "rarities", "RarityVisual");
    AddRegistry<NpcShopPresetRegistry>(module, "client.core", "npcShopPreset", "NpcShopPresetEntry");
    AddRegistry<NpcCustomVisualRegistry>(module, "client.core", "npc", "NpcCustomVisual");
    AddRegistry<NpcShopVisualRegistry>(module, "client.core", "npcShops", "NpcShopVisual");
    AddRegistry<NpcVisualRegistry>(module, "client.core", "npc", "NpcVisual");
    AddRegistry<NpcDialoguePresetRegistry>(module, "client.core", "npcDialoguePreset", "NpcDialoguePresetEntry");
    AddRegistry<NotifierSectionsRegistry>(module, "client.core", "notifier_section", "NotifierSections");
    AddRegistry<RemoveNotifierOnScreenStateRegistry>(module, "client.core", "notifier_section",
                                                     "RemoveNotifierOnScreenState");
    AddRegistry<MulticlassRegistry>(module, "client.core", "multiclass", "MulticlassEntry");
    AddRegistry<MulticlassVisualRegistry>(module, "client.core", "multiclass", "MulticlassVisualEntry");
    AddRegistry<ClassMulticlassPairRegistry>(module, "client.core", "classes", "ClassMulticlassPairEntry");
    AddRegistry<ContainerSlotsConfigRegistry>(module, "client.core", "containers", "ContainerSlotsConfig");
    AddRegistry<FastPartySearchRegistry>(module, "client.core", "fastPartySearch", "FastPartySearch");
    AddRegistry<LocationQuestVisualRegistry>(module, "client.core", "locationQuests", "LocationQuestVisual");
    AddRegistry<LocationVisualRegistry>(module, "client.core", "locations", "LocationVisualEntry");
    AddRegistry<GlobalMapNodeVisualRegistry>(module, "client.core", "globalmap", "GlobalMapNodeVisual");
    AddRegistry<AstralTideVisualRegistry>(module, "client.core", "astralTide", "AstralTideVisualEntry");
    AddRegistry<SituationalSplashScreenRegistry>(module, "client.core", "situationalSplashScreen",
                                                 "SituationalSplashScreenEntry");
    AddRegistry<ItemVisualRegistry>(module, "client.core", "items", "ItemVisual");
    AddRegistry<ItemCategoryVisualRegistry>(module, "client.core", "itemCategories", "ItemCategoryVisual");
    AddRegistry<ItemSubtypeVisualRegistry>(module, "client.core", "itemSubtype", "ItemSubtypeVisual");
    AddRegistry<DamageTypeVisualRegistry>(module, "client.core", "damageTypes", "DamageTypeVisual");
    AddRegistry<ItemInfoVisualRegistry>(module, "client.core", "itemInfo", "ItemInfoVisual");
    AddRegistry<UnitParameterVisualRegistry>(module, "client.core", "unitParameters", "UnitParameterVisual");
    AddRegistry<ItemGoodsPackRegistry>(module, "client.core", "items", "ItemGoodsPack");
    AddRegistry<EnterRewardsRegistry>(module, "client.core", "enterRewards", "EnterRewards");
    AddRegistry<InformationRegistry>(module, "client.core", "information", "InformationEntry");
    AddRegistry<ReputationRestrictionRegistry>(module, "client.core", "reputationRestrictions",
                                               "ReputationRestriction");
    AddRegistry<EquipmentConfigRegistry>(module, "client.core", "equipment", "EquipmentConfig");
    AddRegistry<EquipmentCustomizationVisualRegistry>(module, "client.core", "equipmentCustomization",
                                                      "EquipmentCustomizationVisualEntry");
    AddRegistry<DiaryStageVisualRegistry>(module, "client.core", "diaryStage", "DiaryStageVisualEntry");
    AddRegistry<DiaryUnlockRegistry>(module, "client.core", "diary", "DiaryUnlockEntry");
    AddRegistry<TutorialStepRegistry>(module, "client.core", "tutorial", "TutorialStepEntry");
    AddRegistry<MetaStoreRegistry>(module, "client.core", "metaStore", "MetaStoreEntry");
    AddRegistry<DownloadableContentRegistry>(module, "client.core", "dlc", "DownloadableContentEntry");
    AddRegistry<PrivacyConfigRegistry>(module, "client.core", "privacy", "PrivacyConfigEntry");
    AddRegistry<TooltipRegistry>(module, "client.core", "tooltip", "TooltipEntry");
}

} // namespace Orvane::Rules
