#pragma once

#include "core/ids/typed_id.h"
#include "platform/ecs/component.h"

// Every numeric id of the game. Any of them can be put on an entity; core/network says which have a relay codec.
namespace Orvane::Core {

#define ORVANE_AS_ITEM                                                                                                 \
    constexpr explicit operator ItemId() const {                                                                       \
        return ItemId(Value);                                                                                          \
    }
#define ORVANE_AS_BUFFER static constexpr auto Traits = Ecs::BufferOf();

// Of no particular kind.
ORVANE_ID(ConfigId);         // an entry of a registry that has no id of its own, usually its only one
ORVANE_ID(UILocalizationId); // a localized text
ORVANE_ID(AvailabilityId);   // a rule that decides whether something is offered; 0 is an ordinary id
ORVANE_ID(ParameterId);

// Items.
ORVANE_ID(ItemId); // a kind of item; 0 is no item
ORVANE_ID(ItemCategoryId);
ORVANE_ID(ItemSubtypeId);
ORVANE_ID(ItemInfoId);
ORVANE_ID(ItemLevelPresetId);
ORVANE_ID(ItemLevelDonationPresetId);
ORVANE_ID(ItemModifierId);
ORVANE_ID(ItemModifierGroupId);
ORVANE_ID(RarityId);
ORVANE_ID(ArmorSetId); // four pieces of armour
ORVANE_ID(ConsumableId);
ORVANE_ID(ContainerSlotsConfigId); // the slot layout of a container
ORVANE_ID(PresetSlotId);
ORVANE_ID(TestPresetId);
ORVANE_ID(RecipeId);
ORVANE_ID(GeneratorId); // a loot generator
ORVANE_ID(GeneratorGroupId);
ORVANE_ID(EquipmentCustomizationId);
ORVANE_ID(HiddenRewardId);

// Items seen through their kind. Each carries the number of its item, and `ItemId(weaponId)` converts it.
ORVANE_ID(EquipmentId, ORVANE_AS_ITEM);
ORVANE_ID(WeaponId, ORVANE_AS_ITEM);
ORVANE_ID(ArmorId, ORVANE_AS_ITEM);
ORVANE_ID(BackpackId, ORVANE_AS_ITEM);
ORVANE_ID(ToolId, ORVANE_AS_ITEM);
ORVANE_ID(BeltId, ORVANE_AS_ITEM constexpr explicit BeltId(ItemId item) : TypedId(item.Value){});

// Characters.
ORVANE_ID(ClassId);
ORVANE_ID(ClassLevelId); // a table of level experience
ORVANE_ID(ClassTalentId);
ORVANE_ID(RoleId); // the role of a class
ORVANE_ID(StatId);
ORVANE_ID(SkillId);
ORVANE_ID(ExperienceModifierId);
ORVANE_ID(UnitCustomizationId);
ORVANE_ID(FractionId); // a faction
ORVANE_ID(ReputationRestrictionId);

// Battle.
ORVANE_ID(UnitId); // a unit template
ORVANE_ID(UnitTypeId);
ORVANE_ID(UnitParameterId);
ORVANE_ID(UnitSpawnerGroupId);
ORVANE_ID(UnitAIRoamingConfigId);
ORVANE_ID(AllyId);
ORVANE_ID(AllyPresetId, ORVANE_AS_BUFFER);
ORVANE_ID(TrapId);
ORVANE_ID(MineId);
ORVANE_ID(InteractionId);
ORVANE_ID(DamageTypeId);
ORVANE_ID(ElementalId);
ORVANE_ID(EffectId);
ORVANE_ID(EffectChainId);
ORVANE_ID(EffectEmitterId);
ORVANE_ID(TeamSignalId);
ORVANE_ID(HealthChangeIndicatorId); // a kind of floating number
ORVANE_ID(LootVFXConfigId);
ORVANE_ID(MatchMakingConfigId);
ORVANE_PLAIN_ID(UnitPackId, std::int32_t); // units that spawn and fight together; 0 is none
ORVANE_PLAIN_ID(UnitPackPersistentId, std::int32_t);
ORVANE_PLAIN_ID(InstanceId, std::uint16_t); // a placed or spawned object within its location

// Locations.
ORVANE_ID(LocationId);
ORVANE_ID(LocationKindId);
ORVANE_ID(LocationQuestId);
ORVANE_ID(LocationBonusId);
ORVANE_ID(LocationBonusPreviewPresetId);
ORVANE_ID(LocationModifierId, ORVANE_AS_BUFFER);
ORVANE_ID(LocationModifierGroupId);
ORVANE_ID(LocationsLootTypeId);
ORVANE_ID(BiomId);
ORVANE_ID(RoomTerminalId);
ORVANE_ID(FinalContainerGradeId);
ORVANE_ID(EnergyConfigId);
ORVANE_ID(EnergyConfigGroupId);
ORVANE_ID(MinimapIconId);
ORVANE_ID(GlobalMapNodeId);
ORVANE_ID(GlobalMapLocationInfoId);
ORVANE_ID(MazeBiomId);
ORVANE_ID(MazeAbilityId);
ORVANE_ID(MazeAbilityModifierId);

// Non-player characters and quests.
ORVANE_ID(NpcId);
ORVANE_ID(NpcShopId);
ORVANE_ID(NpcShopPresetId);
ORVANE_ID(NpcDialoguePresetId);
ORVANE_ID(DialogueId);
ORVANE_ID(QuestId);
ORVANE_ID(QuestChainId);
ORVANE_ID(QuestItemId);
ORVANE_ID(QuestObjectId);
ORVANE_ID(ScenarioId);
ORVANE_ID(TutorialStepId); // 0 is no step
ORVANE_ID(DiaryId);
ORVANE_ID(DiaryStageId);
ORVANE_ID(BattlePassId); // 0 is no pass

// Shop and rewards.
ORVANE_ID(GoodsPackConfigId);
ORVANE_ID(ShopOfferConfigId);
ORVANE_ID(ShopSpecialOfferId);
ORVANE_ID(ShopLabelConfigId);
ORVANE_ID(ShopOfferViewConfigId);
ORVANE_ID(ShopOfferNotificationViewConfigId);
ORVANE_ID(LootBoxId);
ORVANE_ID(LootBoxGroupId); // lootboxes that share cost and pity counters
ORVANE_ID(LootBoxPackId);  // lootboxes that are shown together
ORVANE_ID(AltarId);
ORVANE_ID(AdConfigId); // a rewarded-ad placement; 0 is none

// Screens.
ORVANE_ID(InformationId);
ORVANE_ID(TooltipId);
ORVANE_ID(NotifierSectionId);
ORVANE_ID(ChatChannelId);
ORVANE_ID(ChatMessageStyleId);

#undef ORVANE_AS_ITEM
#undef ORVANE_AS_BUFFER

} // namespace Orvane::Core
