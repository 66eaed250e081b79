#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "model/battle/interactable_object_type.h"

// What other features tell the quests of the client.
namespace Orvane::Model {

// The player opened a container whose opening a quest may count; defined in the static group.
struct ContainerOpenedEvent : SingletonEvent<ContainerOpenedEvent> {
    static ContainerOpenedEvent WithValues(Core::GeneratorId generatorId, InteractableObjectType type) {
        return {.GeneratorId = generatorId, .Type = type};
    }

    Core::GeneratorId GeneratorId;
    InteractableObjectType Type = InteractableObjectType::Undefined;
};

// The blacksmith gave an item an elemental.
struct NpcResultBlacksmithExchangeQuestEvent : SingletonEvent<NpcResultBlacksmithExchangeQuestEvent> {
    static NpcResultBlacksmithExchangeQuestEvent WithValues(Core::NpcShopId npcShopId, Core::ItemId sourceBaseItemId,
                                                            Core::ElementalId targetElemental) {
        return {.NpcShopId = npcShopId, .SourceBaseItemId = sourceBaseItemId, .TargetElemental = targetElemental};
    }

    Core::NpcShopId NpcShopId;
    Core::ItemId SourceBaseItemId;
    Core::ElementalId TargetElemental;
};

// The player handed a SpendItems quest's items over at an NPC; sent into the static group.
struct SpendItemsCompletedEvent : SingletonEvent<SpendItemsCompletedEvent> {
    static SpendItemsCompletedEvent WithValue(Core::QuestId questId) { return {.QuestId = questId}; }

    Core::QuestId QuestId;
};

} // namespace Orvane::Model
