#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/ecs/column.h"

namespace Orvane::Ecs {

class QueryLoop;

// The entities and components of one world, untyped. Game code uses it through an EntityManager.
class EntityStore final : public Object {
public:
    // Held around code that may have references into the store: an update, a loop, a playback. While one exists, freed
    // indexes are not handed out again, removed values keep their contents, and a disposal waits.
    class Pin {
    public:
        explicit Pin(EntityStore& store) : store(store) {
            if (store.pins++ == 0) {
                store.RetainReference();
            }
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() {
            if (store.pins > 1) {
                --store.pins;
            } else {
                store.ReleaseLastPin();
            }
        }

    private:
        EntityStore& store;
    };

    EntityStore();
    ~EntityStore() override;

    // An entity made with an archetype lies among those made with the same components, a copy among the copies of
    // originals like its own, and one made bare among the other bare ones (see Placement).
    Entity Create(std::span<const ComponentType> archetype = {});
    Entity Instantiate(Entity original);
    void Destroy(Entity entity);

    bool Exists(Entity entity) const {
        return static_cast<std::uint32_t>(entity.Index) < indexCount && versions[entity.Index] == entity.Version;
    }
    bool IsHusk(Entity entity) const { return Exists(entity) && lives[entity.Index].IsDestroyed; }
    Entity EntityAt(std::int32_t index) const { return {index, versions[index]}; }
    // The entity followed by its linked entities, theirs included.
    void CollectLinked(Entity entity, std::vector<Entity>& group) const;
    Archetype TypesOf(Entity entity) const;

    bool Has(Entity entity, ComponentType type) const { return Exists(entity) && FindColumn(type).Has(entity.Index); }
    bool IsEnabled(Entity entity, ComponentType type) const {
        return Exists(entity) && FindColumn(type).IsEnabled(entity.Index);
    }
    void* Find(Entity entity, ComponentType type) const {
        return Has(entity, type) ? FindColumn(type).ValueAt(entity.Index) : nullptr;
    }
    void* Get(Entity entity, ComponentType type) const { return ColumnWith(entity, type).ValueAt(entity.Index); }
    // Find and Get for a type whose size is known where they are compiled: the typed look-ups of game code, which
    // spare the reading of the size and a second look at the column's block. The column's block is read before the
    // entity is checked, so that what is read of the store and the column comes before any branch, and a loop of
    // look-ups reads it once.
    template <std::size_t Size>
    void* FindSized(Entity entity, ComponentType type) const {
        const Column::Block stored = FindColumn(type).BlockAt(BlockOf(entity.Index));
        return Exists(entity) && (stored.Present & BitOf(entity.Index)) != 0 ? stored.Value(SlotOf(entity.Index), Size)
                                                                             : nullptr;
    }
    template <std::size_t Size>
    void* GetSized(Entity entity, ComponentType type) const {
        const Column::Block stored = FindColumn(type).BlockAt(BlockOf(entity.Index));
        if (!Exists(entity) || (stored.Present & BitOf(entity.Index)) == 0) [[unlikely]] {
            ThrowMissing(entity, type);
        }
        return stored.Value(SlotOf(entity.Index), Size);
    }
    void* Write(Entity entity, ComponentType type);
    void* GetObject(Entity entity, ComponentType type) const;
    void SetEnabled(Entity entity, ComponentType type, bool enabled);
    ChangeVersion StampOf(Entity entity, ComponentType type) const;

    // Adds the component with its default value, unless the entity has it. Either way it ends up switched on.
    void AddDefault(Entity entity, ComponentType type);
    // Adds the component if need be, switched on, and returns its value, which the caller must overwrite. What is
    // done most, adding a component that the entity lacks to a block whose page is there, is done where it is called.
    [[gnu::always_inline]] void* AddToOverwrite(Entity entity, ComponentType type) {
        Column& column = FindColumn(type);
        const Column::Block stored = column.BlockAt(BlockOf(entity.Index));
        if (!Exists(entity) || !stored.Values || (stored.Present & BitOf(entity.Index)) != 0) [[unlikely]] {
            return AddToOverwriteOtherwise(entity, type);
        }
        Attach(entity.Index, column);
        return stored.Value(SlotOf(entity.Index), column.Info->Size);
    }
    // The same for removing a component that has no code to run, from an entity that is not a husk, while nothing
    // waits for the end of a removal.
    [[gnu::always_inline]] void Remove(Entity entity, ComponentType type) {
        Column& column = FindColumn(type);
        const Column::Block stored = column.BlockAt(BlockOf(entity.Index));
        if (!Exists(entity) || (stored.Present & BitOf(entity.Index)) == 0) {
            return;
        }
        const ComponentInfo& info = *column.Info;
        if (info.Traits.IsCleanup || info.Dispose || info.HoldsResources || !toDispose.empty() ||
            (pins == 0 && (!freedIndexes.empty() || !toReset.empty()))) [[unlikely]] {
            return RemoveOtherwise(entity.Index, column);
        }
        column.Erase(entity.Index);
        MaskWord(entity.Index, column) &= ~(BlockBits{1} << column.Ordinal % BlockSize);
        ++epoch;
    }

    // The one visible entity that has the component; null when there are none or several.
    Entity FindSingleton(ComponentType type);
    Entity GetSingleton(ComponentType type);

    ChangeVersion Version() const { return version; }
    // Ends the current version and returns it: whatever is written from now on is newer.
    ChangeVersion CloseVersion();

    // Loops stop at their next step; `action` runs as soon as nothing is pinned, and may use the store again.
    void HaltThen(std::function<void()> action);
    bool IsHalted() const { return isHalted; }
    // Ends every entity, husks too, and refuses new ones.
    void Close();

    // For queries.
    Column& ColumnOf(ComponentType type) {
        Column& column = FindColumn(type);
        return column.Info ? column : CreateColumn(type);
    }
    const std::vector<BlockBits>& ExistingBits() const { return existing; }
    const BlockLog& ExistingChanges() const { return existingChanges; }
    // Moves with every change to which entities exist, what they have and what is enabled.
    const std::uint64_t& Epoch() const { return epoch; }
    QueryLoop& BorrowLoop();
    void ReturnLoop(QueryLoop& loop);

private:
    // Apart from the versions, which every look-up reads, so that those of many entities share a line.
    struct Life {
        std::uint16_t CleanupCount = 0;
        bool IsDestroyed = false;
    };

    struct RemovedValue {
        Column* Owner;
        std::int32_t Index;
    };

    struct Singleton {
        std::uint64_t Revision = 0;
        int Count = 0;
        Entity First;
    };

    // The blocks from which the entities that begin with one set of components take their indexes, so that entities
    // that systems walk together share their pages and the lines of their words, however many others are made between
    // them. The first placement is that of the entities that are made bare.
    struct Placement {
        // A bit for each column, as in masks, without the words of zeros at the end.
        std::vector<BlockBits> Components;
        // Its blocks, in the order of their indexes. None of those before FirstOpen has a free index.
        std::vector<unsigned> Blocks;
        std::size_t FirstOpen = 0;
        // The next placement whose components have the same hash; 0 for none.
        unsigned NextOfHash = 0;
    };

    struct BlockPlace {
        unsigned Placement;
        // Where the block is among those of its placement.
        unsigned Position;
    };

    Column& FindColumn(ComponentType type) const {
        const std::uint32_t id = type.Info().Id;
        return *columnsById[id < columnIdCount ? id : 0];
    }
    Column& ColumnWith(Entity entity, ComponentType type) const {
        if (!Has(entity, type)) {
            ThrowMissing(entity, type);
        }
        return FindColumn(type);
    }
    [[noreturn]] void ThrowMissing(Entity entity, ComponentType type) const;
    [[noreturn]] static void ThrowNonexistent(Entity entity);

    Column& CreateColumn(ComponentType type);
    Entity CreateIn(unsigned placement);
    unsigned PlacementOf(std::span<const ComponentType> archetype);
    unsigned PlacementOfCopy(std::int32_t original);
    unsigned PlacementOfStart();
    std::int32_t TakeIndex(unsigned placement);
    void AddBlock(unsigned placement);
    [[gnu::always_inline]] BlockBits& MaskWord(std::int32_t index, const Column& column) {
        return masks[index * maskWords + column.Ordinal / BlockSize];
    }
    void* AddToOverwriteOtherwise(Entity entity, ComponentType type);
    void RemoveOtherwise(std::int32_t index, Column& column);
    template <class Visit>
    void ForEachColumnOf(std::int32_t index, Visit visit) const;
    [[gnu::always_inline]] void Attach(std::int32_t index, Column& column) {
        column.Insert(index);
        column.Stamp(index, version);
        MaskWord(index, column) |= BlockBits{1} << column.Ordinal % BlockSize;
        if (column.Info->Traits.IsCleanup) {
            ++lives[index].CleanupCount;
        }
        ++epoch;
    }
    void SwitchOnAdded(std::int32_t index, Column& column);
    void Detach(std::int32_t index, Column& column);
    void Strip(Entity entity);
    void Free(std::int32_t index);
    const Singleton& CountSingleton(ComponentType type);

    void FinishRemoval();
    void RecycleIndexes();
    void ReleaseLastPin() noexcept;

    std::uint64_t epoch = 1;
    ChangeVersion version = 1;
    int pins = 0;
    bool isHalted = false;
    bool isClosed = false;

    // By index. A version is negated while its index is free, so that no entity equals it.
    std::vector<std::int32_t> versions;
    // The sizes of versions and columnsById, kept apart for the look-ups, which need them most.
    std::uint32_t indexCount = 0;
    std::uint32_t columnIdCount = 1;
    std::vector<Life> lives;
    std::vector<BlockBits> existing;
    BlockLog existingChanges;
    // The existing indexes, those that wait to be recycled, and 0.
    std::vector<BlockBits> taken;
    std::vector<Placement> placements{1};
    std::vector<BlockPlace> blockPlaces;
    // The first placement of each hash of components.
    std::unordered_map<std::uint64_t, unsigned> placementsByHash;
    // The components that a new entity begins with, while its placement is looked up.
    std::vector<BlockBits> start;
    // The last archetype that an entity was made with, its placement and its columns.
    Archetype lastArchetype;
    unsigned lastPlacement = 0;
    std::vector<Column*> lastColumns;

    // Every column's table has room for this many blocks, so that a column takes its first value in a block without
    // growing it; it grows with the store's own tables.
    unsigned reservedBlocks = 16;
    Column noColumn;
    std::vector<Column*> columnsById{&noColumn};
    std::vector<std::unique_ptr<Column>> columns;
    std::vector<Singleton> singletons;
    // For each entity, maskWords words with a bit for each column that it is in.
    std::vector<BlockBits> masks;
    std::size_t maskWords = 1;

    std::vector<std::int32_t> freedIndexes;
    std::vector<RemovedValue> toDispose;
    std::vector<RemovedValue> toReset;
    std::function<void()> afterHalt;

    std::vector<Entity> originals;
    std::vector<Entity> copies;
    std::vector<std::unique_ptr<QueryLoop>> loops;
    std::vector<QueryLoop*> idleLoops;
};

} // namespace Orvane::Ecs
