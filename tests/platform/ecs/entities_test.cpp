/*
 * Checks the storage of entities and components: their lifetime, copying, placement and the
 * queries that loop over them. Small worlds are built, changed directly or through a command
 * buffer, and compared with results worked out by hand or by a simple model beside them. The later
 * tests change the world from inside a loop, or leave the loop early, because the queries promise
 * exact results there too. Several sizes are chosen to cross the borders of blocks or of a
 * buffer's inline room, so smaller numbers would test less.
 */
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/collections/fixed_list.h"
#include "platform/base/exception.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/component_catalog.h"
#include "platform/ecs/local_transform.h"
#include "sample_components.h"

namespace Orvane::Ecs {
namespace {

using namespace Samples;

TEST(Entities, NullAndDestroyedOnesHaveNothing) {
    World world;
    const Entity gone = world.CreateEntity(ArchetypeOf<Health>());
    world.Set(gone, Health{5});
    world.DestroyEntity(gone);
    // Takes over the freed index, so the value 0 shows that nothing of the former 5 is left.
    // Naming a type twice is the same as naming it once.
    const Entity heir = world.CreateEntity(ArchetypeOf<Health, Health>());
    EXPECT_EQ(heir.Index, gone.Index);
    EXPECT_EQ(world.Get<Health>(heir).Value, 0);

    // The null entity, a destroyed one, a negative index and an index beyond those in use. The
    // destroyed one has the same index as heir, so a check of the index alone would take it for
    // alive.
    for (const Entity entity : {Entity(), gone, Entity(-1, 1), Entity(9999, 1)}) {
        EXPECT_FALSE(world.Exists(entity));
        EXPECT_EQ(world.Find<Health>(entity), nullptr);
        EXPECT_FALSE(world.IsEnabled<Health>(entity));
        EXPECT_THROW(world.Get<Health>(entity), ArgumentException);
        EXPECT_THROW(world.Add<Marked>(entity), ArgumentException);
        // Removing and destroying do nothing for such entities, where reading and adding throw.
        // Above all they must not hit heir, which is checked after the loop.
        world.Remove<Health>(entity);
        world.DestroyEntity(entity);
    }
    EXPECT_TRUE(world.Has<Health>(heir));
    EXPECT_THROW(world.Write<Shield>(heir), ArgumentException);
}

// What is added is in effect: one that was there and switched off comes on, directly and from a command buffer.
TEST(Entities, AnAddedComponentIsSwitchedOn) {
    World world;
    const Entity unit = world.CreateEntityWith(Shield{4});
    // The order matters: the second way sets the value to 7, and the third, which brings no value,
    // has to leave it so.
    const auto addAgain = std::to_array<std::function<void()>>({
        [&] { world.Add<Shield>(unit); },
        [&] { world.Add(unit, Shield{7}); },
        [&] {
            CommandBuffer commands;
            commands.Add<Shield>(unit);
            commands.Playback(world);
        },
    });
    for (std::size_t way = 0; way < addAgain.size(); ++way) {
        world.SetEnabled<Shield>(unit, false);
        addAgain[way]();
        EXPECT_TRUE(world.IsEnabled<Shield>(unit)) << way;
    }
    EXPECT_EQ(world.Get<Shield>(unit).Value, 7) << "an add without a value changed the value";
}

TEST(Entities, BufferKeepsOrderAndDeclaredCapacity) {
    World world;
    const Entity unit = world.CreateEntity(ArchetypeOf<Threat>());
    Buffer<Threat>& threats = world.Write<Threat>(unit);
    const Threat& first = threats.Add({.Points = 1});
    threats.Add({.Points = 2});
    EXPECT_EQ(threats.Capacity(), 2);
    EXPECT_TRUE(threats.IsInline());
    // The third element exceeds the declared two, so the elements leave the inline room and the
    // capacity doubles to 4. The insertion at index 2 then puts 3 in front of 4 without growing
    // again.
    threats.Add({.Points = 4});
    threats.Insert(2, {.Points = 3});
    EXPECT_EQ(threats.Capacity(), 4);
    EXPECT_FALSE(threats.IsInline());
    EXPECT_EQ(first.Points, 1) << "the reference survives growth";

    threats.RemoveAt(0);
    std::vector<int> seen;
    for (const Threat& threat : threats) {
        seen.push_back(threat.Points);
        // The buffer holds 2, 3, 4 here. Clearing it at 3 must end the loop, so 4 is never seen.
        if (threat.Points == 3) {
            threats.Clear();
        }
    }
    EXPECT_EQ(seen, (std::vector{2, 3}));
    EXPECT_THROW(threats[0], ArgumentOutOfRangeException);
    EXPECT_THROW(threats.RemoveAt(0), ArgumentOutOfRangeException);

    world.DestroyEntity(unit);
    // A new entity begins with the declared capacity, not with the 4 to which the destroyed one
    // had grown.
    EXPECT_EQ(world.Get<Threat>(world.CreateEntity(ArchetypeOf<Threat>())).Capacity(), 2);
}

// Its buffer keeps its elements on the heap from the first one on.
struct Trail {
    static constexpr auto Traits = BufferOf(2);
    std::array<float, 3> Points{};
};

// Reduces a buffer to one number per element, in order, so that both element types can be compared
// with the same list. The branch is chosen at compile time because each type lacks the member that
// the other one uses.
template <class T>
std::vector<int> FirstsOf(const Buffer<T>& buffer) {
    std::vector<int> firsts;
    for (const T& element : buffer) {
        if constexpr (std::is_same_v<T, Threat>) {
            firsts.push_back(element.Points);
        } else {
            firsts.push_back(static_cast<int>(element.Points[0]));
        }
    }
    return firsts;
}

// Whether the elements lie in the buffer or on the heap, a copy has elements of its own, and so do a component copied
// by a command, an instance and an appended buffer.
template <class T>
void ExpectCopiesOwnTheirElements(auto make) {
    // Fewer elements than the declared capacity of two, exactly as many, and more.
    for (const int count : {1, 2, 5}) {
        World world;
        Buffer<T> source;
        for (int index = 0; index < count; ++index) {
            source.Add(make(index + 1));
        }
        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 1);

        Buffer<T> constructed(source);
        // Starts with five elements of its own, so an assignment that merely overwrote the first
        // ones would leave nines behind.
        Buffer<T> assigned{make(9), make(9), make(9), make(9), make(9)};
        assigned = source;
        const Entity added = world.CreateEntityWith(BlueprintTag{});
        world.Add(added, source);
        const Entity instance = world.Instantiate(added);
        const Entity target = world.CreateEntity();
        const Entity appended = world.CreateEntityWith(Buffer<T>{make(0)});
        {
            CommandBuffer commands;
            // Copies into the buffer kept by the commands, which later has to reach the target
            // without sharing elements with source.
            commands.AddBuffer<T>(target) = source;
            for (const T& element : source) {
                commands.Append(appended, element);
            }
            commands.Playback(world);
        }
        // Changes the originals after the copies are made: a copy that shared its elements would
        // now show a 7 or be empty.
        source.Clear();
        source.Add(make(7));
        world.Write<T>(added).Clear();

        EXPECT_EQ(FirstsOf(constructed), expected) << count;
        EXPECT_EQ(FirstsOf(assigned), expected) << count;
        EXPECT_EQ(FirstsOf(world.Get<T>(instance)), expected) << count;
        EXPECT_EQ(FirstsOf(world.Get<T>(target)), expected) << count;
        // This entity already held the element 0, so the appended ones follow it.
        expected.insert(expected.begin(), 0);
        EXPECT_EQ(FirstsOf(world.Get<T>(appended)), expected) << count;
        EXPECT_EQ(constructed.IsInline(), count <= Buffer<T>::InlineCapacity) << count;
    }
}

TEST(Entities, BufferCopiesHaveElementsOfTheirOwn) {
    // Guards the purpose of the test: if the sizes changed so that both types were stored the same
    // way, one kind of storage would no longer be covered.
    static_assert(Buffer<Threat>::InlineCapacity == 2 && Buffer<Trail>::InlineCapacity == 0);
    ExpectCopiesOwnTheirElements<Threat>([](int value) { return Threat{.Points = value}; });
    ExpectCopiesOwnTheirElements<Trail>([](int value) { return Trail{{static_cast<float>(value)}}; });
}

// Holds entities in the places where a reference can hide: a base class, an array, an optional, a
// fixed list, a vector and the values of a map. Instantiating has to find and replace them in
// each.
struct Tangle : Target {
    Entity Pair[2];
    std::optional<Entity> Maybe;
    FixedList<Target, 2> Few;
    std::vector<Target> Many;
    std::map<int, Entity> Keyed;
    LocalTransform Place;
    std::string Text;
};

TEST(Entities, InstanceOfLinkedBlueprintRefersToItself) {
    World world;
    const Entity outsider = world.CreateEntity();
    const Entity child = world.CreateEntityWith(BlueprintTag{}, Health{2});
    const Entity root = world.CreateEntityWith(BlueprintTag{}, Shield{7}, Corpse{}, Buffer<Threat>{{child, 1}});
    // The list names what is copied together: the root itself and its child. References among
    // these are redirected in the copy, others are left alone.
    world.Add(root, Buffer<LinkedEntity>{{root}, {child}});
    world.Add(root, Tangle{{child}, {outsider, child}, child, {{child}}, {{root}}, {{1, child}}});
    world.SetEnabled<Shield>(root, false);
    world.SetName(root, "Wolf");
    const Query<With<Health>> visible(world);
    // The single Health belongs to a blueprint, which ordinary queries pass over. The same query
    // finds the child's copy below, since a copy is no blueprint.
    EXPECT_TRUE(visible.IsEmpty());
    EXPECT_EQ((Query<With<Health>, IncludeBlueprints>(world).Count()), 1);

    const Entity copy = world.Instantiate(root);
    const Entity childCopy = visible.SingleEntity();
    const Tangle& tangle = world.Get<Tangle>(copy);
    for (const Entity reference : {tangle.Value, tangle.Pair[1], *tangle.Maybe, tangle.Few[0].Value, tangle.Keyed.at(1),
                                   world.Get<Threat>(copy)[0].Enemy, world.Get<LinkedEntity>(copy)[1].Value}) {
        EXPECT_EQ(reference, childCopy);
    }
    // The root's reference to itself has to become one to the copy, while the outsider, who is not
    // linked, remains the same entity.
    EXPECT_EQ(tangle.Many[0].Value, copy);
    EXPECT_EQ(tangle.Pair[0], outsider);
    EXPECT_EQ(world.Get<Shield>(copy).Value, 7);
    // The copy takes over that a component is switched off, but Corpse stays with the original.
    EXPECT_FALSE(world.IsEnabled<Shield>(copy));
    EXPECT_FALSE(world.Has<Corpse>(copy));
    EXPECT_EQ(world.NameOf(copy), "Wolf");

    // Disabling reaches the linked entities: the child's copy disappears from the plain query and
    // is found through DisabledTag.
    world.SetEntityEnabled(copy, false);
    EXPECT_TRUE(visible.IsEmpty());
    EXPECT_EQ((Query<With<Health, DisabledTag>>(world).SingleEntity()), childCopy);

    const Entity grandchild = world.CreateEntity();
    // The links now form a circle, from the copy to the child's copy and back. Destroying has to
    // end all the same, and must also reach the grandchild two links away.
    world.Add(childCopy, Buffer<LinkedEntity>{{grandchild}, {copy}});
    world.DestroyEntity(copy);
    EXPECT_FALSE(world.Exists(childCopy) || world.Exists(grandchild));
    EXPECT_TRUE(world.Exists(child));
}

// Gives the distinct blocks in which the entities lie; the size of the set shows how closely they
// are packed.
std::set<unsigned> BlocksOf(std::span<const Entity> entities) {
    std::set<unsigned> blocks;
    for (const Entity entity : entities) {
        blocks.insert(BlockOf(entity.Index));
    }
    return blocks;
}

// Entities that begin with the same components take their indexes from blocks of their own, whatever is made between
// them: those made with one archetype, directly or by commands, and the copies of originals that have it; bare ones lie
// among the bare. Within its blocks an entity gets the lowest free index, and one freed during a loop waits for its
// end.
TEST(Entities, ThoseMadeAlikeLieTogether) {
    World world;
    const Entity blueprint = world.CreateEntityWith(BlueprintTag{}, Health{3}, Corpse{});
    std::vector<Entity> units;
    std::vector<Entity> actions;
    // The blueprint is listed here because CreateEntityWith begins with a bare entity and adds the
    // components afterwards, so it lies among the bare ones.
    std::vector<Entity> requests{blueprint};
    CommandBuffer commands;
    for (int number = 0; number < 70; ++number) {
        units.push_back(world.Instantiate(blueprint));
        actions.push_back(world.CreateEntity(ArchetypeOf<Shield, Target>()));
        // The same set as in the line before, in another order and with a repeat: it has to count
        // as the same archetype.
        commands.CreateEntity(ArchetypeOf<Target, Shield, Target>());
        requests.push_back(world.CreateEntityWith(Target{}));
    }
    units.push_back(world.CreateEntity(ArchetypeOf<Health>()));
    commands.Playback(world);
    const Query<Entity, With<Shield, Target>> made(world);
    // Deferred entities are of no use after the playback, so the real ones are fetched by query:
    // 70 made directly and 70 by commands.
    actions = made.Entities();

    EXPECT_EQ(actions.size(), 140);
    // With 64 entities to a block, 71 units need two blocks and 140 actions three. The 71 requests
    // and the null entity need two.
    EXPECT_EQ(BlocksOf(units).size(), 2);
    EXPECT_EQ(BlocksOf(actions).size(), 3);
    EXPECT_EQ(BlocksOf(requests).size(), 2) << "the bare ones lie together, after the null entity";
    std::vector<unsigned> all;
    for (const auto& kind : {BlocksOf(units), BlocksOf(actions), BlocksOf(requests)}) {
        all.insert(all.end(), kind.begin(), kind.end());
    }
    EXPECT_EQ(std::set<unsigned>(all.begin(), all.end()).size(), 7) << "no block is shared by two kinds";
    EXPECT_EQ(units[1].Index, units[0].Index + 1);
    EXPECT_EQ(world.TypesOf(units[0]), ArchetypeOf<Health>());
    EXPECT_EQ(world.TypesOf(actions.back()), (ArchetypeOf<Shield, Target>()));

    std::vector<Entity> reborn;
    for (const Entity unit : Query<Entity, With<Health>>(world)) {
        if (unit == units[0]) {
            // The higher index is freed first, so that handing them out in the order of freeing
            // would fail below. During the loop neither may be reused; after it, the lower one
            // comes first.
            world.DestroyEntity(units[66]);
            world.DestroyEntity(units[5]);
            reborn.push_back(world.Instantiate(blueprint));
        }
    }
    reborn.push_back(world.Instantiate(blueprint));
    reborn.push_back(world.Instantiate(blueprint));
    EXPECT_EQ(reborn[0].Index, units.back().Index + 1) << "an index freed in a loop was handed out in it";
    EXPECT_EQ(reborn[1].Index, units[5].Index);
    EXPECT_EQ(reborn[2].Index, units[66].Index);
    EXPECT_FALSE(world.Exists(units[5]));
}

class Registry : public virtual Object {
public:
    using Object::Expire;
    // Expire is made public by the line above, so that a test can end an object that is still
    // attached.
    int Rows = 3;
};

class UnitRegistry final : public Registry {};

TEST(Entities, ObjectsAreAttachedByReference) {
    World world;
    Ref<Registry> registry = MakeRef<UnitRegistry>();
    const Handle<Registry> watch = registry;
    const Entity holder = world.CreateEntity();
    // Given as an object, it is filed under its actual type: found as UnitRegistry, not as its
    // base.
    world.AddObject(holder, *registry);
    EXPECT_EQ(&world.Singleton<UnitRegistry>(), registry.Get());
    EXPECT_FALSE(world.HasSingleton<Registry>());

    // Given as a reference, it is filed under the type of the reference, so the query for Registry
    // finds it now.
    world.Add(holder, registry);
    // From here on the world alone keeps the object alive. The handle watch does not hold it, so
    // it shows when the last owner is gone.
    registry = nullptr;
    for (const Ref<Registry> attached : Query<Registry>(world)) {
        EXPECT_EQ(attached->Rows, 3);
    }
    world.DestroyEntity(holder);
    EXPECT_FALSE(watch);

    const Entity other = world.CreateEntityWith(MakeRef<Registry>());
    // The expired object is still attached but counts as null: Find gives nothing, and Get throws
    // another exception than for a component that is missing.
    world.Get<Registry>(other).Expire();
    EXPECT_EQ(world.Find<Registry>(other), nullptr);
    EXPECT_THROW(world.Get<Registry>(other), NullReferenceException);
}

// Having a Dispose method is what makes the world call it when the component goes; the function
// lets each test decide what happens then.
struct Visual {
    std::function<void()> Release;
    void Dispose() { Release(); }
};

TEST(Entities, DisposableComponentIsDisposedOnceAndMayChangeTheWorld) {
    World world;
    int disposed = 0;
    const Entity first = world.CreateEntity();
    const Entity second = world.CreateEntityWith(Visual{[&] { ++disposed; }});
    // Destroys its own entity again while that is being destroyed, and another one besides. Each
    // may be disposed once: one for first and one for second make 2, and the third follows with
    // the world.
    world.Add(first, Visual{[&] {
                  ++disposed;
                  world.DestroyEntity(first);
                  world.DestroyEntity(second);
              }});
    world.CreateEntityWith(Visual{[&] { ++disposed; }});
    world.DestroyEntity(first);
    EXPECT_EQ(disposed, 2);
    world.Dispose();
    EXPECT_EQ(disposed, 3);
    EXPECT_THROW(world.CreateEntity(), InvalidOperationException);
}

TEST(Entities, SingletonIsExactlyOneVisibleEntity) {
    World world;
    EXPECT_THROW(world.Singleton<Health>(), InvalidOperationException);
    // Blueprints do not count, so the next entity is still the only one. Its value rises from 2 to
    // 3.
    world.CreateEntityWith(Health{1}, BlueprintTag{});
    world.CreateEntityWith(Health{2});
    ++world.WriteSingleton<Health>().Value;
    EXPECT_EQ(world.Singleton<Health>().Value, 3);
    world.CreateEntityWith(Health{4});
    // With two candidates Find gives null, while Singleton throws, just as it does when there is
    // none.
    EXPECT_EQ(world.FindSingleton<Health>(), nullptr);
    EXPECT_THROW(world.Singleton<Health>(), InvalidOperationException);
}

template <int Number>
struct Numbered : Health {};

TEST(Entities, HoldHundredsOfTypesListedAtRunTime) {
    // Serves purely as a key under which the catalog lists types; none of them derives from it.
    struct INumbered {};
    ComponentCatalog catalog;
    [&]<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        catalog.Add<INumbered, Numbered<Numbers>...>();
    }(std::make_integer_sequence<int, 130>());
    // A second list under another key, whose Health must not get into the first.
    catalog.Add<Marked, Health>();

    World world;
    const Entity early = world.CreateEntityWith(Health{1});
    // The entity is made from a list known only at run time and bears 130 types at once. The
    // earlier one has to keep its single type.
    const Entity unit = world.CreateEntity(catalog.Implementing<INumbered>());
    EXPECT_EQ(world.TypesOf(unit), catalog.Implementing<INumbered>());
    EXPECT_EQ(world.TypesOf(early), ArchetypeOf<Health>());

    // The key reaches the derived component through its base type, so a value can be written and
    // filtered for without naming the type again. Reading it back by its own type proves that the
    // right column was hit.
    constexpr auto key = ComponentKey<Health>::Of<Numbered<129>>();
    world.Write(unit, key).Value = 9;
    EXPECT_EQ(world.Get<Numbered<129>>(unit).Value, 9);
    EXPECT_EQ(Query<>(world, QueryFilter().With(key)).SingleEntity(), unit);
    world.DestroyEntity(unit);
    // An entity made after the destroyed one must not inherit any of its 130 types.
    EXPECT_TRUE(world.TypesOf(world.CreateEntity()).empty());
}

struct Named {
    std::string Name;
};

// A column gains its pages in runs of blocks, and once large in runs of a large page: across many of them, what a
// reference points to stays where it was, and every value made is destroyed with the world (the sanitizers see a leak
// or a second destruction). A column made early, with its first page and room for few blocks, takes its first value
// in a block far past those.
TEST(Entities, ValuesStayPutAsAColumnGrowsAcrossRuns) {
    World world;
    const Query<With<Marked>> marked(world);
    std::vector<Entity> entities;
    std::vector<const Named*> places;
    constexpr int Count = 64 * 300;
    for (int index = 0; index < Count; ++index) {
        // The text is too long for the room inside a string, so each value owns memory of its own
        // and a lost or doubled destruction can be noticed.
        entities.push_back(world.CreateEntityWith(Named{fmt::format("an entity with a long name, number {0}", index)}));
        places.push_back(&world.Get<Named>(entities.back()));
        // Entities without a Named are strewn among the others, which leaves gaps in its column.
        if (index % 97 == 0) {
            world.CreateEntityWith(Health{index});
        }
    }
    for (std::size_t index = 0; index < entities.size(); ++index) {
        // Ends the test at the first difference, before the next line reads through a pointer that
        // no longer holds.
        ASSERT_EQ(&world.Get<Named>(entities[index]), places[index]) << index;
        ASSERT_EQ(places[index]->Name, fmt::format("an entity with a long name, number {0}", index));
    }
    int visited = 0;
    for (auto [named, entity] : Query<Writable<Named>, Entity>(world)) {
        named.Write().Name += "!";
        ++visited;
    }
    EXPECT_EQ(visited, Count);
    EXPECT_EQ(world.Get<Named>(entities.back()).Name.back(), '!');

    const Entity last = world.CreateEntityWith(Health{7});
    // The query above has known this type from the start, but this is its first value, more than
    // 19200 entities later.
    world.Add(last, Marked{});
    EXPECT_EQ(world.Get<Health>(last).Value, 7);
    EXPECT_EQ(marked.SingleEntity(), last);
}

TEST(Queries, LoopVisitsWhatMatchedAtItsStartAndStillDoes) {
    World world;
    std::vector<Entity> units;
    units.reserve(150);
    for (int number = 0; number < 150; ++number) {
        units.push_back(world.CreateEntityWith(Health{number}, Shield{}));
    }
    std::vector<int> visited;
    const Query<Entity, Health, With<Shield>> query(world);
    for (auto [entity, health] : query) {
        // The first turn switches off 1 and destroys 3 to 148. Just 2 and 149 are left to visit,
        // since entities made during the loop do not join it.
        if (health.Value == 0) {
            world.SetEnabled<Shield>(units[1], false);
            for (int number = 3; number < 149; ++number) {
                world.DestroyEntity(units[number]);
            }
        }
        world.DestroyEntity(entity);
        for (int spawned = 0; spawned < 100; ++spawned) {
            world.CreateEntityWith(Health{-1}, Shield{});
        }
        // Read after its entity was destroyed and 100 others were made, so the value has to stay
        // readable until the turn ends.
        visited.push_back(health.Value);
    }
    EXPECT_EQ(visited, (std::vector{0, 2, 149}));
    // Three turns made 100 each. Of the first units, number 1 alone still exists, and its Shield
    // is off.
    EXPECT_EQ(query.Count(), 300);
}

// A loop walks a block a run of neighbours at a time: what the body does to the rest of its run, to later runs of the
// block, and to the entity that it is at, must still count.
TEST(Queries, LoopSeesChangesWithinARunAndAfterIt) {
    World world;
    std::vector<Entity> units;
    std::set<int> matching;
    for (int number = 0; number < 200; ++number) {
        units.push_back(world.CreateEntityWith(Health{number}, Shield{}));
        // Irregular gaps break the blocks into runs of different lengths.
        if (number % 5 == 3 || number % 7 == 0) {
            world.SetEnabled<Shield>(units.back(), false);
        } else {
            matching.insert(number);
        }
    }
    // Each visit switches off the direct neighbour, one a little further on and one that often
    // lies in a later run.
    const auto spoiled = [](int number) { return std::vector{number + 1, number + 4, number + 11}; };
    std::vector<int> expected;
    // Works out the expected visits on a plain set: 1 removes 2, 5 and 12; 3 was off already, so 4
    // follows and removes 5, 8 and 15; then comes 6.
    for (auto next = matching.begin(); next != matching.end(); next = matching.upper_bound(expected.back())) {
        expected.push_back(*next);
        for (const int later : spoiled(*next)) {
            matching.erase(later);
        }
    }

    std::vector<int> visited;
    for (auto [health, shield] : Query<Writable<Health>, Writable<Shield>>(world)) {
        visited.push_back(health->Value);
        for (const int later : spoiled(health->Value)) {
            // Near the end the offsets point beyond the last unit, as 199 + 1 would.
            if (later < static_cast<int>(units.size())) {
                world.SetEnabled<Shield>(units[later], false);
            }
        }
        // The writes go to the entity that the loop is at, though its neighbours have just
        // changed; number 1 must end as 1001.
        health.Write().Value += 1000;
        shield.Write().Value = 1;
    }
    EXPECT_EQ(visited, expected);
    for (const int number : expected) {
        EXPECT_EQ(world.Get<Health>(units[number]).Value, number + 1000);
    }
}

TEST(Queries, ChangesCanBeWatchedFromOutside) {
    World world;
    const Entity quiet = world.CreateEntityWith(Shield{1});
    const Entity written = world.CreateEntityWith(Shield{2});
    world.SetEnabled<Shield>(written, false);
    // Present also matches a Shield that is switched off, as that of written is. Without a mark
    // set, both count as changed.
    Query<Changed<Shield>, Present<Shield>> changed(world);
    EXPECT_EQ(changed.Count(), 2);

    const ChangeVersion mark = world.MarkVersion();
    changed.SetChangedSince(mark);
    // The two ways of asking differ: no entity has changed since the mark, yet two still match
    // apart from that.
    EXPECT_TRUE(changed.IsEmpty());
    EXPECT_FALSE(changed.IsEmptyIgnoringChanges());
    for (const auto shield : Query<Writable<Shield>, Present<Shield>>(world)) {
        // Looping with write access and reading through it is no change; calling Write is. So
        // quiet keeps its old version.
        if (shield->Value == 2) {
            shield.Write();
        }
    }
    EXPECT_EQ(changed.SingleEntity(), written);
    EXPECT_FALSE(world.ChangedSince<Shield>(quiet, mark));
    EXPECT_GT(world.VersionOf<Shield>(written), mark);
}

// A loop notes what it wrote in a block when it leaves the block: also when it is left by a break or an exception.
TEST(Queries, ALoopLeftEarlyKeepsItsWrites) {
    World world;
    for (int number = 0; number < 100; ++number) {
        world.CreateEntityWith(Health{number});
    }
    Query<Writable<Health>> all(world);
    Query<Changed<Health>> changed(world);
    const auto changedValues = [&] {
        std::vector<int> values;
        for (const Entity entity : changed.Entities()) {
            values.push_back(world.Get<Health>(entity).Value);
        }
        return values;
    };
    // Writes to two entities and leaves at the second. With 64 entities to a block, 3 lies in the
    // first block and 70 in the next, so both a finished block and an abandoned one are covered.
    const auto writeUntil = [&](int first, int last) {
        for (auto health : all) {
            if (health->Value == first || health->Value == last) {
                health.Write();
            }
            if (health->Value == last) {
                return;
            }
        }
    };

    changed.SetChangedSince(world.MarkVersion());
    writeUntil(3, 70);
    EXPECT_EQ(changedValues(), (std::vector{3, 70}));

    // A new mark hides the writes of the first part, so the values 3 and 70 must not appear again.
    changed.SetChangedSince(world.MarkVersion());
    EXPECT_THROW(
        for (auto health : all) {
            if (health->Value == 5 || health->Value == 90) {
                health.Write();
            }
            if (health->Value == 90) {
                throw std::runtime_error("left");
            }
        },
        std::runtime_error);
    EXPECT_EQ(changedValues(), (std::vector{5, 90}));
}

// Loops and single writes over many versions, so that a block's tags are used again while some of its entities still
// bear them: whoever looks, since any version, must see each entity's last write.
TEST(Queries, EveryWriteIsSeenSinceAnyVersion) {
    World world;
    std::vector<Entity> entities;
    entities.reserve(150);
    for (int index = 0; index < 150; ++index) {
        entities.push_back(world.CreateEntityWith(Health{index}));
    }
    // The model: for each entity the last round in which it was written. Later writes replace
    // earlier ones, as they do for versions.
    std::map<Entity, int> writtenIn;
    std::vector<ChangeVersion> marks;
    Query<Writable<Health>, Entity> all(world);
    Query<Changed<Health>> changed(world);
    for (int round = 0; round < 60; ++round) {
        // Taken before the writes of the round, so a write in round r counts as newer than
        // marks[r] and those before it.
        marks.push_back(world.MarkVersion());
        // The step runs from 1 to 7, so the share written differs: in round 0 each entity, in
        // round 2 with step 3 the values 1, 4, 7 and so on.
        const int step = 1 + round % 7;
        for (auto [health, entity] : all) {
            if ((health->Value + round) % step == 0) {
                health.Write();
                writtenIn[entity] = round;
            }
        }
        if (round % 3 == 0) {
            // A single write outside the loop, to a place that jumps about: round 6 gives 6 * 37 %
            // 150 = 72.
            const Entity single = entities[static_cast<std::size_t>(round) * 37 % entities.size()];
            world.Write<Health>(single);
            writtenIn[single] = round;
        }
        // Looks back to the newest mark, to some a few rounds old, to one halfway and to the very
        // first. Early rounds lack some of these, and the negative ones are skipped.
        for (const int since : {round, round - 1, round - 14, round - 15, round - 16, round / 2, 0}) {
            if (since < 0) {
                continue;
            }
            std::vector<Entity> expected;
            for (const Entity entity : entities) {
                const auto written = writtenIn.find(entity);
                const bool isNewer = written != writtenIn.end() && written->second >= since;
                EXPECT_EQ(world.ChangedSince<Health>(entity, marks[since]), isNewer) << round << " " << since;
                if (isNewer) {
                    expected.push_back(entity);
                }
            }
            // The same question put to the query: it has to give the same entities as the single
            // checks, in the order in which they were made.
            changed.SetChangedSince(marks[since]);
            EXPECT_EQ(changed.Entities(), expected) << round << " " << since;
        }
    }
}

} // namespace
} // namespace Orvane::Ecs
