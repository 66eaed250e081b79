/*
 * Keeps the entities of a world by index, with a column of values for each component type in use
 * and a row of mask bits per entity that tells which columns it has. Entities that start with the
 * same components share blocks, and keep their index when their components change. Removal runs in
 * two steps: Strip, Detach and Free only change the bookkeeping and queue removed values, then
 * FinishRemoval and ReleaseLastPin run Dispose and Reset on them. A freed index is given out again
 * only when no pin is left to wait for.
 */
#include "platform/ecs/entity_store.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/ecs/query_state.h"

namespace Orvane::Ecs {

namespace {

constexpr ComponentType Links = ComponentType::Of<LinkedEntity>();
constexpr ComponentType Blueprints = ComponentType::Of<BlueprintTag>();
constexpr ComponentType SwitchedOff = ComponentType::Of<DisabledTag>();

// Points references among a group of entities at their copies.
class InstanceRemap final : public EntityRemap {
public:
    InstanceRemap(std::span<const Entity> originals, std::span<const Entity> copies)
        : originals(originals), copies(copies) {}

    void Apply(Entity& entity) const override {
        // Entities compare by index and version, so a stale reference to a reused index is left
        // alone. Originals and copies run in parallel: a reference to originals[2] becomes
        // copies[2].
        if (const auto found = std::ranges::find(originals, entity); found != originals.end()) {
            entity = copies[found - originals.begin()];
        }
    }

private:
    std::span<const Entity> originals;
    std::span<const Entity> copies;
};

// Cleanup components are not copied: they record what systems have done for one particular entity.
bool IsCopied(const Column& column) {
    return !column.Info->Traits.IsCleanup && column.Info != &Blueprints.Info();
}

// Compared type by type, as a plain loop: this is asked at every creation.
bool IsSameArchetype(std::span<const ComponentType> archetype, std::span<const ComponentType> other) {
    if (archetype.size() != other.size()) {
        return false;
    }
    for (std::size_t type = 0; type < archetype.size(); ++type) {
        if (&archetype[type].Info() != &other[type].Info()) {
            return false;
        }
    }
    return true;
}

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

} // namespace

EntityStore::EntityStore() {
    AddBlock(0);
    // Index 0 is marked as taken for good, so that TakeIndex never hands out the null entity.
    taken[0] = BitOf(Entity().Index);
}

EntityStore::~EntityStore() = default;

// Visits the columns of an entity in the order of their ordinals. Each mask word is copied into
// rest first, so visit may detach the column that it is given, as Strip does.
template <class Visit>
void EntityStore::ForEachColumnOf(std::int32_t index, Visit visit) const {
    for (std::size_t word = 0; word < maskWords; ++word) {
        for (BlockBits rest = masks[index * maskWords + word]; rest != 0; rest &= rest - 1) {
            visit(*columns[word * BlockSize + std::countr_zero(rest)]);
        }
    }
}

// Runs no code of the component: that waits for FinishRemoval, when the store is consistent again.
[[gnu::always_inline]] inline void EntityStore::Detach(std::int32_t index, Column& column) {
    column.Erase(index);
    MaskWord(index, column) &= ~(BlockBits{1} << column.Ordinal % BlockSize);
    if (column.Info->Traits.IsCleanup) {
        --lives[index].CleanupCount;
    }
    if (column.Info->Dispose) [[unlikely]] {
        toDispose.push_back({&column, index});
    }
    if (column.Info->HoldsResources) [[unlikely]] {
        toReset.push_back({&column, index});
    }
    ++epoch;
}

Entity EntityStore::Create(std::span<const ComponentType> archetype) {
    if (archetype.empty()) {
        return CreateIn(0);
    }
    // Entities of one kind mostly come in runs, and a placement and its columns stay what they are.
    if (!IsSameArchetype(archetype, lastArchetype)) {
        lastPlacement = PlacementOf(archetype);
        lastArchetype.assign(archetype.begin(), archetype.end());
        lastColumns.clear();
        for (const ComponentType type : archetype) {
            // A type may be listed twice.
            if (Column* column = &ColumnOf(type); std::ranges::find(lastColumns, column) == lastColumns.end()) {
                lastColumns.push_back(column);
            }
        }
    }
    const Entity entity = CreateIn(lastPlacement);
    for (Column* column : lastColumns) {
        Attach(entity.Index, *column);
        // The slot can still hold the value of an earlier component, as removal queues only values
        // that hold resources for a reset.
        column->Info->Reset(column->ValueAt(entity.Index));
    }
    return entity;
}

Entity EntityStore::CreateIn(unsigned placement) {
    if (isClosed) {
        throw InvalidOperationException("The world is disposed");
    }
    const std::int32_t index = TakeIndex(placement);
    // The sign tells whether the index is in use. A new block starts at -1, so the first entity at
    // an index gets version 1.
    versions[index] = -versions[index];
    lives[index] = {};
    existing[BlockOf(index)] |= BitOf(index);
    existingChanges.Note(BlockOf(index));
    ++epoch;
    return EntityAt(index);
}

Entity EntityStore::Instantiate(Entity original) {
    if (!Exists(original)) {
        ThrowNonexistent(original);
    }
    originals.clear();
    CollectLinked(original, originals);
    copies.clear();
    // All copies are created before any component is copied, so that a reference to a later member
    // already has a copy to point at.
    for (const Entity member : originals) {
        copies.push_back(CreateIn(PlacementOfCopy(member.Index)));
    }

    const InstanceRemap remap(originals, copies);
    for (std::size_t member = 0; member < originals.size(); ++member) {
        const std::int32_t source = originals[member].Index;
        const std::int32_t target = copies[member].Index;
        ForEachColumnOf(source, [&](Column& column) {
            if (!IsCopied(column)) {
                return;
            }
            Attach(target, column);
            if (!column.IsEnabled(source)) {
                column.Toggle(target);
            }
            column.Info->Copy(column.ValueAt(target), column.ValueAt(source));
            column.Info->Remap(column.ValueAt(target), remap);
        });
    }
    return copies.front();
}

void EntityStore::Destroy(Entity entity) {
    Strip(entity);
    FinishRemoval();
}

// Takes the entity and, depth first, those linked to it out of the bookkeeping. It runs no
// component code, so the caller must follow it with FinishRemoval. An entity without cleanup
// components is freed; one with them stays as a husk that keeps only these.
void EntityStore::Strip(Entity entity) {
    if (!Exists(entity) || lives[entity.Index].IsDestroyed) {
        return;
    }
    // Set before the links are followed, so that a cycle, or a link to the entity itself, ends at
    // the check above.
    lives[entity.Index].IsDestroyed = true;
    // Read off the entity's own mask, which the loops below read anyway.
    if (const Column& links = FindColumn(Links);
        links.Info && (MaskWord(entity.Index, links) & BlockBits{1} << links.Ordinal % BlockSize) != 0) {
        // The buffer can be read throughout, because detaching leaves values in place until
        // FinishRemoval.
        for (const LinkedEntity& link : *static_cast<const Buffer<LinkedEntity>*>(links.ValueAt(entity.Index))) {
            Strip(link.Value);
        }
    }
    if (lives[entity.Index].CleanupCount == 0) {
        Free(entity.Index);
        return;
    }
    ForEachColumnOf(entity.Index, [&](Column& column) {
        if (!column.Info->Traits.IsCleanup) {
            Detach(entity.Index, column);
        }
    });
}

// Detaches every component as Detach does, and then clears the entity's mask and count of cleanup components at once.
void EntityStore::Free(std::int32_t index) {
    for (std::size_t word = 0; word < maskWords; ++word) {
        for (BlockBits rest = std::exchange(masks[index * maskWords + word], 0); rest != 0; rest &= rest - 1) {
            Column& column = *columns[word * BlockSize + std::countr_zero(rest)];
            column.Erase(index);
            if (column.Info->Dispose) [[unlikely]] {
                toDispose.push_back({&column, index});
            }
            if (column.Info->HoldsResources) [[unlikely]] {
                toReset.push_back({&column, index});
            }
        }
    }
    lives[index].CleanupCount = 0;
    std::int32_t& slotVersion = versions[index];
    // Version 5 becomes -6, and CreateIn turns that into 6, so a reference with version 5 no
    // longer matches. After the greatest version the count starts again at 1, which also avoids an
    // overflow.
    slotVersion = slotVersion == std::numeric_limits<std::int32_t>::max() ? -1 : -(slotVersion + 1);
    existing[BlockOf(index)] &= ~BitOf(index);
    existingChanges.Note(BlockOf(index));
    // The taken bit stays set until RecycleIndexes, so the index cannot be reused while a pin is
    // held or a removed value waits in its slot.
    freedIndexes.push_back(index);
    ++epoch;
}

void EntityStore::CollectLinked(Entity entity, std::vector<Entity>& group) const {
    if (!Exists(entity) || std::ranges::find(group, entity) != group.end()) {
        return;
    }
    group.push_back(entity);
    if (const auto* links = static_cast<const Buffer<LinkedEntity>*>(Find(entity, Links))) {
        for (const LinkedEntity& link : *links) {
            if (!IsHusk(link.Value)) {
                CollectLinked(link.Value, group);
            }
        }
    }
}

Archetype EntityStore::TypesOf(Entity entity) const {
    Archetype types;
    if (Exists(entity)) {
        ForEachColumnOf(entity.Index, [&](const Column& column) { types.emplace_back(*column.Info); });
    }
    return types;
}

void* EntityStore::Write(Entity entity, ComponentType type) {
    Column& column = ColumnWith(entity, type);
    column.Stamp(entity.Index, version);
    return column.ValueAt(entity.Index);
}

void* EntityStore::GetObject(Entity entity, ComponentType type) const {
    void* object = static_cast<const Detail::AttachedObject*>(Get(entity, type))->IfAlive();
    if (!object) {
        throw NullReferenceException("The {0} of {1} is unset or destroyed", type.Name(), entity.ToString());
    }
    return object;
}

void EntityStore::SetEnabled(Entity entity, ComponentType type, bool enabled) {
    if (!type.IsEnableable()) {
        throw ArgumentException("{0} is not enableable", type.Name());
    }
    Column& column = ColumnWith(entity, type);
    column.Stamp(entity.Index, version);
    if (column.IsEnabled(entity.Index) != enabled) {
        column.Toggle(entity.Index);
        ++epoch;
    }
}

ChangeVersion EntityStore::StampOf(Entity entity, ComponentType type) const {
    return ColumnWith(entity, type).StampAt(entity.Index);
}

void EntityStore::AddDefault(Entity entity, ComponentType type) {
    if (!Exists(entity)) {
        ThrowNonexistent(entity);
    }
    Column& column = ColumnOf(type);
    if (!column.Has(entity.Index)) {
        Attach(entity.Index, column);
        column.Info->Reset(column.ValueAt(entity.Index));
    } else {
        SwitchOnAdded(entity.Index, column);
    }
}

// An added component is on, as a new one is: one that is there but switched off is switched on.
void EntityStore::SwitchOnAdded(std::int32_t index, Column& column) {
    if (!column.IsEnabled(index)) {
        column.Stamp(index, version);
        column.Toggle(index);
        ++epoch;
    }
}

// Gives the slot for a value that the caller assigns in full at once. A new slot is not reset,
// unlike in AddDefault, so until then it may hold what an earlier component left.
void* EntityStore::AddToOverwriteOtherwise(Entity entity, ComponentType type) {
    if (!Exists(entity)) {
        ThrowNonexistent(entity);
    }
    Column& column = ColumnOf(type);
    if (column.Has(entity.Index)) {
        column.Stamp(entity.Index, version);
        SwitchOnAdded(entity.Index, column);
    } else {
        Attach(entity.Index, column);
    }
    return column.ValueAt(entity.Index);
}

void EntityStore::RemoveOtherwise(std::int32_t index, Column& column) {
    Detach(index, column);
    // Only the last cleanup component of a husk takes the entity with it.
    if (column.Info->Traits.IsCleanup && lives[index].IsDestroyed && lives[index].CleanupCount == 0) {
        Free(index);
    }
    FinishRemoval();
}

// Counts the entities that have the component enabled, leaving out blueprints and disabled
// entities, and remembers the first. The result is kept until the sum of the three revisions
// differs, as a change to either tag can alter the count too.
const EntityStore::Singleton& EntityStore::CountSingleton(ComponentType type) {
    const Column& column = ColumnOf(type);
    const Column& blueprints = FindColumn(Blueprints);
    const Column& switchedOff = FindColumn(SwitchedOff);
    Singleton& singleton = singletons[column.Ordinal];
    const std::uint64_t revision = column.Revision() + blueprints.Revision() + switchedOff.Revision();
    if (singleton.Revision == revision) {
        return singleton;
    }
    singleton = {.Revision = revision};
    for (unsigned block = 0; block < column.BlockCount(); ++block) {
        const BlockBits hidden = blueprints.BlockAt(block).Present | switchedOff.BlockAt(block).Present;
        // With Enabled 0b0110 and hidden 0b0010, holders is 0b0100: one holder, at bit 2 of the
        // block.
        const BlockBits holders = column.BlockAt(block).Enabled & ~hidden;
        if (holders != 0 && singleton.Count == 0) {
            singleton.First = EntityAt(static_cast<std::int32_t>(block * BlockSize + std::countr_zero(holders)));
        }
        singleton.Count += std::popcount(holders);
    }
    return singleton;
}

Entity EntityStore::FindSingleton(ComponentType type) {
    const Singleton& singleton = CountSingleton(type);
    return singleton.Count == 1 ? singleton.First : Entity();
}

Entity EntityStore::GetSingleton(ComponentType type) {
    const Singleton& singleton = CountSingleton(type);
    if (singleton.Count != 1) {
        throw InvalidOperationException("Exactly one entity must have {0}, but {1} do", type.Name(), singleton.Count);
    }
    return singleton.First;
}

ChangeVersion EntityStore::CloseVersion() {
    const ChangeVersion closed = version;
    // Version 0 is kept for before everything, so the counter wraps from 4294967295 to 1. IsNewer
    // still takes 1 as newer, as the unsigned difference is 2.
    version = std::max<ChangeVersion>(version + 1, 1);
    // A loop carries the version with it, and looks at the store again only when the epoch has moved.
    if (idleLoops.size() != loops.size()) {
        ++epoch;
    }
    return closed;
}

// Marks the store as halted and puts the action off until the last pin is gone. When nobody else
// holds a pin, that is at the end of this call.
void EntityStore::HaltThen(std::function<void()> action) {
    const Pin pin(*this);
    isHalted = true;
    ++epoch;
    afterHalt = std::move(action);
}

void EntityStore::Close() {
    const Pin pin(*this);
    // Set first, so that component code run by the removal below cannot create entities: CreateIn
    // throws from here on.
    isClosed = true;
    for (std::size_t index = 1; index < versions.size(); ++index) {
        if (versions[index] > 0) {
            // Free is called directly, so cleanup components leave no husks and the links need not
            // be followed.
            Free(static_cast<std::int32_t>(index));
        }
    }
    FinishRemoval();
}

// The list loops owns the QueryLoops, and idleLoops names those not lent out. A borrowed one must
// come back through ReturnLoop: CloseVersion takes a difference in size as a sign that a loop is
// running.
QueryLoop& EntityStore::BorrowLoop() {
    if (idleLoops.empty()) {
        return *loops.emplace_back(std::make_unique<QueryLoop>(*this));
    }
    QueryLoop& loop = *idleLoops.back();
    idleLoops.pop_back();
    return loop;
}

void EntityStore::ReturnLoop(QueryLoop& loop) {
    idleLoops.push_back(&loop);
}

void EntityStore::ThrowMissing(Entity entity, ComponentType type) const {
    if (!Exists(entity)) {
        throw ArgumentException("{0} does not exist, so it has no {1}", entity.ToString(), type.Name());
    }
    throw ArgumentException("{0} has no {1}", entity.ToString(), type.Name());
}

void EntityStore::ThrowNonexistent(Entity entity) {
    throw ArgumentException("{0} does not exist", entity.ToString());
}

Column& EntityStore::CreateColumn(ComponentType type) {
    // Ids are shared by the whole process and ordinals belong to this store, so columnsById
    // translates between them. Ids that this store has not met point to noColumn.
    const std::uint32_t id = type.Info().AssignId();
    if (id >= columnsById.size()) {
        columnsById.resize(id + 1, &noColumn);
        columnIdCount = id + 1;
    }
    // Every mask word is full, so each entity's row gets one more. Going from one word to two, the
    // word of entity 5 moves from position 5 to 10, and 11 starts at zero.
    if (columns.size() == maskWords * BlockSize) {
        std::vector<BlockBits> wider(versions.size() * (maskWords + 1));
        for (std::size_t index = 0; index < versions.size(); ++index) {
            std::copy_n(&masks[index * maskWords], maskWords, &wider[index * (maskWords + 1)]);
        }
        masks = std::move(wider);
        ++maskWords;
    }
    columns.push_back(std::make_unique<Column>(type.Info(), columns.size(), reservedBlocks));
    singletons.emplace_back();
    columnsById[id] = columns.back().get();
    return *columns.back();
}

unsigned EntityStore::PlacementOf(std::span<const ComponentType> archetype) {
    // All columns must exist before start is sized, because creating one may widen the masks, and
    // its ordinal would then fall past the end of start.
    for (const ComponentType type : archetype) {
        ColumnOf(type);
    }
    start.assign(maskWords, 0);
    for (const ComponentType type : archetype) {
        const unsigned ordinal = FindColumn(type).Ordinal;
        start[ordinal / BlockSize] |= BlockBits{1} << ordinal % BlockSize;
    }
    return PlacementOfStart();
}

unsigned EntityStore::PlacementOfCopy(std::int32_t original) {
    start.assign(maskWords, 0);
    ForEachColumnOf(original, [&](const Column& column) {
        if (IsCopied(column)) {
            start[column.Ordinal / BlockSize] |= BlockBits{1} << column.Ordinal % BlockSize;
        }
    });
    return PlacementOfStart();
}

// The placement of the components in `start`, a new one the first time they come. Placements are numbered in the order
// in which they come, so that the same program makes the same world whatever the hashes.
unsigned EntityStore::PlacementOfStart() {
    // Empty words at the end are dropped, so that a set of components keeps its key after the
    // masks have widened.
    while (!start.empty() && start.back() == 0) {
        start.pop_back();
    }
    if (start.empty()) {
        // Placement 0 is for entities created without components. It is never in placementsByHash,
        // which lets NextOfHash use 0 as the end of a chain.
        return 0;
    }
    std::uint64_t hash = 0;
    for (const BlockBits word : start) {
        hash = Mix(hash + word);
    }
    const auto next = static_cast<unsigned>(placements.size());
    const auto [first, isNew] = placementsByHash.try_emplace(hash, next);
    if (!isNew) {
        // Different sets can share a hash: the words {0, 4} and {4} do, since Mix(0) is 0. So the
        // chain is walked and the components themselves are compared.
        for (unsigned placement = first->second;; placement = placements[placement].NextOfHash) {
            if (placements[placement].Components == start) {
                return placement;
            }
            if (placements[placement].NextOfHash == 0) {
                placements[placement].NextOfHash = next;
                break;
            }
        }
    }
    placements.push_back({.Components = start});
    return next;
}

// The lowest free index of the placement comes first, which keeps its blocks dense and puts entities made in a row in
// that order.
std::int32_t EntityStore::TakeIndex(unsigned placement) {
    Placement& place = placements[placement];
    while (place.FirstOpen < place.Blocks.size() && ~taken[place.Blocks[place.FirstOpen]] == 0) {
        ++place.FirstOpen;
    }
    if (place.FirstOpen == place.Blocks.size()) {
        AddBlock(placement);
    }
    const unsigned block = place.Blocks[place.FirstOpen];
    // With the low bits of taken at 0b1011, the lowest clear bit is 2, so the index is block *
    // BlockSize + 2.
    const auto index = static_cast<std::int32_t>(block * BlockSize + std::countr_one(taken[block]));
    taken[block] |= BitOf(index);
    return index;
}

// Adds a block to the placement and grows the arrays that are kept by index or by block together.
// The block number is the size of taken before the growth, and blockPlaces leads from it back to
// the placement.
void EntityStore::AddBlock(unsigned placement) {
    Placement& place = placements[placement];
    blockPlaces.push_back({placement, static_cast<unsigned>(place.Blocks.size())});
    place.Blocks.push_back(static_cast<unsigned>(taken.size()));
    versions.resize(versions.size() + BlockSize, -1);
    indexCount = static_cast<std::uint32_t>(versions.size());
    lives.resize(versions.size());
    masks.resize(versions.size() * maskWords);
    existing.push_back(0);
    taken.push_back(0);
    if (taken.size() > reservedBlocks) {
        reservedBlocks = std::max(reservedBlocks * 2, static_cast<unsigned>(taken.size()));
        for (const std::unique_ptr<Column>& column : columns) {
            column->ReserveBlocks(reservedBlocks);
        }
    }
}

[[gnu::always_inline]] inline void EntityStore::FinishRemoval() {
    if (toDispose.empty() && toReset.empty()) {
        if (pins == 0 && !freedIndexes.empty()) {
            RecycleIndexes();
        }
        return;
    }
    // The values are disposed of while pinned, so resets and the reuse of indexes wait until the
    // queue of disposals is empty.
    const Pin pin(*this);
    while (!toDispose.empty()) {
        const RemovedValue removed = toDispose.back();
        // Taken off first, because Dispose may come back to the store and queue more.
        toDispose.pop_back();
        Log::Guarded([&] { removed.Owner->Info->Dispose(removed.Owner->ValueAt(removed.Index)); });
    }
}

inline void EntityStore::RecycleIndexes() {
    for (const std::int32_t index : freedIndexes) {
        taken[BlockOf(index)] &= ~BitOf(index);
        const BlockPlace place = blockPlaces[BlockOf(index)];
        std::size_t& firstOpen = placements[place.Placement].FirstOpen;
        // With FirstOpen 3, an index freed in the block at position 1 brings it back to 1, so that
        // TakeIndex looks there first.
        firstOpen = std::min<std::size_t>(firstOpen, place.Position);
    }
    freedIndexes.clear();
}

// The pin is still counted here, because destructors of values and the action may come back to the store.
void EntityStore::ReleaseLastPin() noexcept {
    // Each step may queue more, so both are looked at again every time. A waiting action goes
    // before the resets.
    while (!toReset.empty() || afterHalt) {
        if (afterHalt) {
            isHalted = false;
            ++epoch;
            Log::Guarded(std::exchange(afterHalt, nullptr));
            continue;
        }
        const RemovedValue removed = toReset.back();
        toReset.pop_back();
        // The component may have been added again while the store was pinned; the slot then holds
        // a new value that must stay.
        if (!removed.Owner->Has(removed.Index)) {
            removed.Owner->Info->Reset(removed.Owner->ValueAt(removed.Index));
        }
    }
    RecycleIndexes();
    pins = 0;
    // Comes last, as the store itself may go with the reference.
    ReleaseReference();
}

} // namespace Orvane::Ecs
