/*
 * Answers, for each kind of thing that a quest may ask for, whether it suits given quest
 * parameters at this moment. Many checks join the thing's present state, such as dead, opened or
 * repaired, with a match of its id, where an empty list or an unspecified id means any. The state
 * is read anew at each call, so a thing that is used up stops suiting without telling anyone, and
 * the validation provider drops it at its next refresh.
 */
#include "client/quests/quest_targets.h"

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/loot_container_steps.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/npc/npc_spawning.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/location_state_provider.h"
#include "model/quests/quest_objects.h"
#include "platform/scene/transform.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/quest_logic_utils.h"
#include "state/locations/location_state.h"

namespace Orvane::Client::Quests {

// The bones' root is preferred, as it is where the figure stands; the object's own transform
// serves both when there is no provider and when the provider has no root yet.
Vector3 UnitPosition(const Optional<Battle::IUnitBonesProvider>& bones, const Transform& own) {
    const Handle<Transform> root = bones ? bones->Root() : nullptr;
    return root ? root->Position() : own.Position();
}

// Death overrules any match, so a killed unit leaves the valid targets even for a quest that
// accepts every unit.
bool KillUnitQuestTarget::IsSuitableFor(const Rules::KillUnitQuestParameters& parameters) const {
    return !dead && Rules::QuestLogicUtils::IsUnitSuitable(unitIdProvider->UnitId, parameters.Units,
                                                           parameters.UnitTypes, *unitConfigRegistry);
}

bool InteractQuestObjectQuestTarget::IsSuitableFor(const Rules::InteractQuestObjectQuestParameters& parameters) const {
    return !questObjectInteracted && Rules::IsEmptyOrContains(parameters.QuestObjects, questObjectIdProvider->Id);
}

void InteractQuestObjectQuestTarget::SetTargetActive(bool active) {
    // The provider repeats its call with true at every refresh; this check turns the repeats into
    // one message per change. Calls of true, true, false send two messages.
    if (active == isActiveQuestTarget) {
        return;
    }
    isActiveQuestTarget = active;
    Send(Model::QuestObjectCanBeInteracted::WithValue(active));
}

bool KillUnitPackQuestTarget::IsSuitableFor(const Rules::KillUnitPackQuestParameters& parameters) const {
    return !dead && unitPackPersistentIdProvider->UnitPackPersistentId.Value == parameters.UnitPackPersistentId;
}

bool MineQuestTarget::IsSuitableFor(const Rules::MineQuestParameters& parameters) const {
    // The stage that counts as holding the item is asked of the provider, not fixed here, so mines
    // may differ in it.
    return currentInteractionStage->Value() == mineAvailableProvider->StageWithItem() &&
           Rules::IsEmptyOrContains(parameters.Generators, containerGeneratorProvider->GeneratorId());
}

void CollectItemQuestTarget::Init() {
    const Configuration::ItemGenerator* generator =
        generatorConfigRegistry->TryGet(containerGeneratorProvider->GeneratorId());
    // Only the first item of the generator is taken to stand for what lies here. With no generator
    // or an empty one, `itemId` keeps its default, and the target still suits a quest that lists
    // no items.
    if (generator && !generator->Items.empty()) {
        itemId = generator->Items.front().Id;
    }
}

bool CollectItemQuestTarget::IsSuitableFor(const Rules::CollectItemParameters& parameters) const {
    return currentInteractionStage->Value() == mineAvailableProvider->StageWithItem() &&
           Rules::IsEmptyOrContains(parameters.Items, itemId);
}

bool IsContainerOpened(const Model::LocationStateProvider& location, const Model::IInteractableObjectIdProvider& id) {
    // Before the location state exists a container counts as not opened, so the container targets
    // that use this remain suitable.
    return location.State && location.State->OpenedContainers.Contains(id.Value());
}

bool OpenContainerQuestTarget::IsSuitableFor(const Rules::OpenContainerQuestParameters&) const {
    return !IsContainerOpened(*location, *containerId);
}

Vector3 InteractUnitContainerQuestTarget::Position() const {
    // A unit that can move is followed through its navigation; one without it falls back to the
    // place given by the base class.
    return navigation ? navigation->Position() : QuestTargetBase::Position();
}

bool InteractUnitContainerQuestTarget::IsSuitableFor(const Rules::InteractUnitContainerQuestParameters&) const {
    return !IsContainerOpened(*location, *containerId);
}

bool InteractFinalLocationChestQuestTarget::IsSuitableFor(
    const Rules::InteractFinalLocationChestQuestParameters&) const {
    return !IsContainerOpened(*location, *containerId);
}

bool TerminalQuestTarget::IsSuitableFor(const Rules::InteractTerminalQuestParameters& parameters) const {
    return currentInteractionStage->Value() != Model::InteractionStage::Disabled &&
           (parameters.TerminalId == Core::RoomTerminalId() || parameters.TerminalId == *terminalId);
}

// Being a template defined in a source file, this can be instantiated implicitly only by code that
// sees it here; a station target placed in another source file would need an explicit
// instantiation.
template <class TParameters>
Core::EquipmentId StationQuestTargetBase<TParameters>::StationKind() const {
    return equipmentConfigProvider->EquipmentId();
}

template <class TParameters>
bool StationQuestTargetBase<TParameters>::IsRepaired() const {
    return equipmentStateProvider->IsRepaired();
}

bool RepairEquipmentQuestTarget::IsSuitableFor(const Rules::RepairEquipmentQuestParameters& parameters) const {
    return !IsRepaired() && Rules::MatchesOrUnspecified(parameters.EquipmentId, StationKind());
}

// The mirror of the repair check: the station must already be repaired, and the id must match
// exactly, with no value that stands for any station.
bool UpgradeEquipmentQuestTarget::IsSuitableFor(const Rules::UpgradeEquipmentParameters& parameters) const {
    return IsRepaired() && parameters.EquipmentId == StationKind();
}

// The station's tiers up to its own, each recipe of a tier in order, each thing that a recipe makes.
bool CraftFromEquipmentQuestTarget::IsSuitableFor(const Rules::CraftFromEquipmentQuestParameters& parameters) const {
    const Rules::EquipmentItemEntry* config = equipmentConfigProvider->Config();
    if (!IsRepaired() || !config) {
        return false;
    }
    const std::size_t tier = equipmentStateProvider->Tier();
    // Tiers count from 0 and the station's own is included: at tier 1 of three configs, indexes 0
    // and 1 are searched. The size check guards a tier beyond the configured ones.
    for (std::size_t index = 0; index < config->TierConfigs.size() && index <= tier; ++index) {
        for (const Rules::EquipmentCraftRecipeConfig& recipe : config->TierConfigs[index].CraftConfig.CraftRecipes) {
            for (const State::Item& item : recipeRegistry->Get(recipe.RecipeId).ResultItems) {
                // Both filters must accept the same item, and an empty filter accepts any. One
                // such item is enough, so the search stops there.
                if (Rules::IsEmptyOrContains(parameters.Items, item.Id) &&
                    Rules::IsEmptyOrContains(parameters.ItemTypes, itemRegistry->Get(item.Id).Type)) {
                    return true;
                }
            }
        }
    }
    return false;
}

template <class TParameters>
Core::NpcId NpcQuestTargetBase<TParameters>::NpcId() const {
    return npcIdProvider->Id;
}

bool InteractNpcQuestTarget::IsSuitableFor(const Rules::InteractNpcQuestParameters& parameters) const {
    return Rules::MatchesOrUnspecified(parameters.NpcId, NpcId());
}

// Unlike the plain talk check above, an unspecified id does not stand for any character here.
bool ShowDialogQuestTarget::IsSuitableFor(const Rules::ShowDialogueQuestParameters& parameters) const {
    return parameters.NpcId == NpcId();
}

// The items are counted at each call, so the character becomes a target once the player holds
// enough and stops being one when they are spent.
bool SpendItemsQuestTarget::IsSuitableFor(const Rules::SpendItemsQuestParameters& parameters) const {
    return parameters.NpcId == NpcId() && Rules::IsEnoughItems(*playerItems, parameters.ItemsToSpend, 1);
}

} // namespace Orvane::Client::Quests
