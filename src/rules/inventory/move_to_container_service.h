#pragma once

#include "platform/base/collections/ordered_set.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/items/player_containers.h"

namespace Orvane::Rules {

// The buttons of the container screens that move many items at once. Locked items stay, and so does what does not fit.
// The target may be AllEquipment: each station then gets what those before it have not taken. A source that is a kit,
// or no single container, throws ArgumentOutOfRangeException.
class MoveToContainerService final : public virtual Object {
public:
    using MoveType = std::pair<State::ContainerMoveType, State::ContainerMoveDenyReasonType>;

    MoveToContainerService(Ref<Configuration::ItemRegistry> itemRegistry, Ref<IPlayerContainers> playerItems,
                           Ref<EquipmentContainerUpdateContexts> equipment);

    // Each first tops up the target's stacks, which is all that the last one does. The second moves what the target
    // holds by id or subtype, the third by id; neither takes gear that has a rarity to an empty slot.
    void MoveAll(State::ContainerReference source, State::ContainerReference target);
    void MoveSimilarToContainers(State::ContainerReference source, State::ContainerReference target);
    void MoveSameToContainers(State::ContainerReference source, State::ContainerReference target);
    void FillSameToFullStackToContainers(State::ContainerReference source, State::ContainerReference target);

    // The move that a screen should offer, or why there is none.
    MoveType GetMoveTypeToContainer(State::ContainerReference source, State::ContainerReference target,
                                    bool considerSubTypes);
    bool CanStackItems(State::ContainerReference source, State::ContainerReference target);

private:
    // A target, and what it held before anything was moved.
    struct ContainerData {
        Ref<State::IStoreContainerUpdateContext> Context;
        OrderedSet<Core::ItemSubtypeId> ItemSubTypes;
        OrderedSet<Core::ItemId> ItemIds;
    };

    using SlotFilter = bool (MoveToContainerService::*)(const State::Slot&, const ContainerData&) const;

    void Move(State::ContainerReference source, State::ContainerReference target,
              std::initializer_list<SlotFilter> fillingPasses);
    void ProcessContainerItems(State::IContainerUpdateContext& source, const std::vector<ContainerData>& targets,
                               bool fillEmptySlots, SlotFilter isSlotSuitable) const;
    Ref<State::IStoreContainerUpdateContext> GetSourceContainer(State::ContainerReference source) const;
    std::vector<ContainerData> BuildContainersData(State::ContainerReference target) const;

    bool HasSimilarItems(const State::SlotList& slots, const ContainerData& target) const;
    bool HasSameItems(const State::SlotList& slots, const ContainerData& target) const;
    bool IsSlotMovable(const State::Slot& slot, const ContainerData& target) const;
    bool IsSuitableItem(const State::Slot& slot, const ContainerData& target) const;
    bool IsSuitableForAddSameItems(const State::Slot& slot, const ContainerData& target) const;
    bool IsSuitableForSubType(const State::Slot& slot, const ContainerData& target) const;

    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<IPlayerContainers> playerItems;
    Ref<EquipmentContainerUpdateContexts> equipment;
};

} // namespace Orvane::Rules
