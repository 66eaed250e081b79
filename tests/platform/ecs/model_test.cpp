/*
 * Drives a real World and a simple map-based Model through the same random operations and fails as
 * soon as their answers differ. Each round makes one change directly and a batch through a command
 * buffer, then updates one randomly picked system, which compares its query with the model and
 * changes more entities from inside. Both sides share one numbering: a serial is an index into the
 * fixture's entities and a key in the model's map. The model's state also decides beforehand which
 * calls should throw, so every accepted operation must reach both sides in the same order.
 */
#include <array>
#include <map>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "sample_components.h"

// Random operations are made on a world and on the plainest possible model of one; all answers must agree.
namespace Orvane::Ecs {
namespace {

using namespace Samples;

struct Pattern {
    struct Term {
        QueryRule Rule;
        int Type;
    };
    std::vector<Term> Terms;
    // The model's clock when the watching system last ran.
    int LastRun = 0;
};

constexpr int TypeCount = 6;
// Types from this index on hide an entity from queries that do not mention them. They also have no
// branch in WithValueType, so operations carrying a value must stay below it.
constexpr int FirstHidingType = 4;
constexpr std::array<ComponentType, TypeCount> Types = {
    ComponentType::Of<Health>(),  ComponentType::Of<Shield>(),       ComponentType::Of<Corpse>(),
    ComponentType::Of<Burning>(), ComponentType::Of<BlueprintTag>(), ComponentType::Of<DisabledTag>()};

// Turns a runtime type index into a static type by handing the action a default value of it. Any
// index from 3 up falls through to Burning, so callers must pass 0 to 3.
template <class Action>
void WithValueType(int type, Action action) {
    type == 0 ? action(Health{}) : type == 1 ? action(Shield{}) : type == 2 ? action(Corpse{}) : action(Burning{});
}

// Draw casts 1 + Below(6) to this enum, so Create must stay first and the other six must follow
// without gaps.
enum class Verb { Create, Destroy, Add, AddDefault, Set, Switch, Remove };

struct Operation {
    Verb Action;
    // The entity, by the order of creation.
    int Subject;
    int Type;
    int Value;
};

class Model {
public:
    struct Component {
        int Value = 0;
        bool IsEnabled = true;
        // Clock value of the last write. The clock is raised before it is stored, so stamps start
        // at 1 and beat a LastRun of 0: a system's first run sees all earlier writes as changes.
        int WrittenAt = 0;
    };
    struct Thing {
        std::array<std::optional<Component>, TypeCount> Components;
        // Set while the entity has been destroyed but lives on because it still has a Corpse or
        // Burning component.
        bool IsDestroyed = false;
    };

    // In playback, a command for a component that a destroyed thing lacks is dropped, while a
    // direct call can still add one. The caller must filter out mistakes first, since Change reads
    // the component on Switch without checking it.
    void Apply(const Operation& operation, bool isPlayback) {
        if (operation.Action == Verb::Create) {
            Things[operation.Subject];
        }
        // Must come before the indexing below, which would otherwise bring an erased entity back.
        if (!Things.contains(operation.Subject)) {
            return;
        }
        Thing& thing = Things[operation.Subject];
        if (operation.Action == Verb::Destroy) {
            Destroy(thing);
        } else if (!isPlayback || !thing.IsDestroyed || thing.Components[operation.Type]) {
            Change(thing.Components[operation.Type], operation);
        }
        // Also runs after a removal, so taking the last of Corpse and Burning away ends a
        // destroyed entity, whatever else was added to it since.
        if (thing.IsDestroyed && !thing.Components[2] && !thing.Components[3]) {
            Things.erase(operation.Subject);
        }
    }

    // Without a since value, Changed terms still require an enabled component but ignore when it
    // was written.
    std::vector<int> Select(const Pattern& pattern, std::optional<int> since) const {
        std::vector<int> selected;
        for (const auto& [serial, thing] : Things) {
            if (Matches(thing, pattern, since)) {
                selected.push_back(serial);
            }
        }
        return selected;
    }

    std::map<int, Thing> Things;
    int Clock = 0;

private:
    static void Destroy(Thing& thing) {
        // A second destroy does nothing, so components added after the first one survive it.
        if (!std::exchange(thing.IsDestroyed, true)) {
            thing.Components = {std::nullopt, std::nullopt, thing.Components[2], thing.Components[3]};
        }
    }

    void Change(std::optional<Component>& component, const Operation& operation) {
        if (operation.Action == Verb::Remove) {
            component.reset();
        } else if (operation.Action == Verb::AddDefault && !component) {
            component = {.WrittenAt = ++Clock};
        } else if (operation.Action == Verb::AddDefault) {
            // Adding a default over an existing component keeps its value and enables it. That
            // counts as a write just when it was disabled: an enabled one stamped 7 stays at 7.
            component = {component->Value, true, component->IsEnabled ? component->WrittenAt : ++Clock};
        } else if (operation.Action == Verb::Add) {
            component = {operation.Value, true, ++Clock};
        } else if (operation.Action == Verb::Set) {
            // Unlike Add, Set leaves a disabled component disabled.
            component = {operation.Value, !component || component->IsEnabled, ++Clock};
        } else if (operation.Action == Verb::Switch) {
            component = {component->Value, operation.Value % 2 == 0, ++Clock};
        }
    }

    static bool Matches(const Thing& thing, const Pattern& pattern, std::optional<int> since) {
        // Empty means the pattern has no such term, which passes; false means there were some and
        // none held. Several AnyOf or Changed terms need just one hit: with since at 10 and two
        // Changed components stamped 8 and 12, the thing matches.
        std::optional<bool> anyOf;
        std::optional<bool> changed;
        std::array<bool, TypeCount> isAskedFor{};
        for (const auto [rule, type] : pattern.Terms) {
            const auto& component = thing.Components[type];
            const bool isEnabled = component && component->IsEnabled;
            using enum QueryRule;
            if (((rule == With || rule == Changed) && !isEnabled) || (rule == Without && isEnabled) ||
                (rule == Present && !component) || (rule == Absent && component) ||
                (rule == Disabled && (!component || isEnabled))) {
                return false;
            }
            if (rule == QueryRule::AnyOf) {
                anyOf = anyOf.value_or(false) || isEnabled;
            } else if (rule == QueryRule::Changed && since) {
                changed = changed.value_or(false) || component->WrittenAt > *since;
            }
            // Any rule counts as asking, so an Include term, which tests nothing itself, still
            // lifts the hiding.
            isAskedFor[type] = true;
        }
        const bool isHidden = (thing.Components[4] && !isAskedFor[4]) || (thing.Components[5] && !isAskedFor[5]);
        return !isHidden && anyOf.value_or(true) && changed.value_or(true);
    }
};

class AgainstModel : public testing::TestWithParam<unsigned> {
protected:
    struct Watcher {
        Pattern Wanted;
        System* Owner = nullptr;
        Query<> Real;
    };

    int Below(int limit) { return static_cast<int>(random() % limit); }

    // The system's callback keeps a reference to the watcher, so the watcher must not move and
    // must outlive the updates. Each type gets at most one term, and ordinary types take a rule
    // from the enum values 0 to 6.
    void AddWatcher(Watcher& watcher, int number) {
        QueryFilter filter;
        for (int type = 0; type < TypeCount; ++type) {
            if (Below(type < FirstHidingType ? 2 : 4) == 0) {
                const auto rule = type < FirstHidingType ? static_cast<QueryRule>(Below(7))
                                  : Below(2)             ? QueryRule::Include
                                                         : QueryRule::With;
                watcher.Wanted.Terms.push_back({rule, type});
                filter.Add(rule, Types[type]);
            }
        }
        watcher.Owner = &world.AddSystem(Script(std::to_string(number), [&](System&) { Watch(watcher); }));
        watcher.Real = Query<>(*watcher.Owner, filter);
    }

    // Compares, then changes things from inside the system, which must not wake it.
    void Watch(Watcher& watcher) {
        std::vector<Entity> expected;
        for (const int serial : model.Select(watcher.Wanted, watcher.Wanted.LastRun)) {
            expected.push_back(entities[serial]);
        }
        // The model lists by serial, but the query is expected to yield entities in ascending
        // Entity order.
        std::ranges::sort(expected);
        std::vector<Entity> looped;
        for (const Entity entity : watcher.Real) {
            looped.push_back(entity);
        }
        ASSERT_EQ(looped, expected);
        ASSERT_EQ(watcher.Real.Entities(), expected);
        ASSERT_EQ(watcher.Real.IsEmpty(), expected.empty());
        ASSERT_EQ(watcher.Real.IsEmptyIgnoringChanges(), model.Select(watcher.Wanted, std::nullopt).empty());
        for (int count = Below(6); count > 0; --count) {
            ChangeAtOnce();
        }
        // Taken after the system's own changes, so their stamps are not above it and the next run
        // does not expect them as changes.
        watcher.Wanted.LastRun = model.Clock;
    }

    // A Create also appends the slot in entities that Perform will fill, so every drawn Create has
    // to be performed.
    Operation Draw() {
        const auto action = Below(4) == 0 ? Verb::Create : static_cast<Verb>(1 + Below(6));
        if (action == Verb::Create) {
            entities.emplace_back();
            return {action, static_cast<int>(entities.size()) - 1, 0, 0};
        }
        const int anyType = Below(8) == 0 ? Below(TypeCount) : Below(FirstHidingType);
        // Switch picks type 1 or 3. Add and Set need a value type, while the other verbs reach the
        // hiding types now and then.
        const int type = action == Verb::Switch                       ? 1 + 2 * Below(2)
                         : action == Verb::Add || action == Verb::Set ? Below(FirstHidingType)
                                                                      : anyType;
        const int count = static_cast<int>(entities.size());
        // Picks among the newest 100 entities. With the 101 made at the start, serials 1 to 100
        // are possible and 0, the notebook, is not.
        return {action, count - 1 - Below(std::min(count, 100)), type, Below(100)};
    }

    // A world and a command buffer take the same calls.
    void Perform(auto& target, const Operation& operation) {
        Entity& entity = entities[operation.Subject];
        switch (operation.Action) {
        case Verb::Create:
            entity = target.CreateEntity();
            return;
        case Verb::Destroy:
            return target.DestroyEntity(entity);
        case Verb::AddDefault:
            return target.Add(entity, Types[operation.Type]);
        case Verb::Switch:
            return target.SetEnabled(entity, Types[operation.Type], operation.Value % 2 == 0);
        case Verb::Remove:
            return target.Remove(entity, Types[operation.Type]);
        default:
            WithValueType(operation.Type, [&](auto value) {
                value.Value = operation.Value;
                // The cast to void gives both arms of the conditional the same type.
                operation.Action == Verb::Add ? void(target.Add(entity, value)) : target.Set(entity, value);
            });
        }
    }

    // A direct add, set or switch on a vanished entity must throw, while destroy and remove pass
    // quietly. Playback skips commands for vanished or destroyed entities, leaving one mistake:
    // setting or switching a component that a live entity lacks.
    static bool IsMistake(const Model& state, const Operation& operation, bool isPlayback) {
        const bool needsComponent = operation.Action == Verb::Set || operation.Action == Verb::Switch;
        const auto thing = state.Things.find(operation.Subject);
        if (thing == state.Things.end()) {
            return !isPlayback &&
                   (needsComponent || operation.Action == Verb::Add || operation.Action == Verb::AddDefault);
        }
        return needsComponent && !thing->second.Components[operation.Type] &&
               !(isPlayback && thing->second.IsDestroyed);
    }

    void ChangeAtOnce() {
        const Operation operation = Draw();
        if (IsMistake(model, operation, false)) {
            EXPECT_ANY_THROW(Perform(world, operation));
        } else {
            Perform(world, operation);
            model.Apply(operation, false);
        }
    }

    // The model advances as commands are recorded, so each is judged against the state playback
    // will have reached by then. Mistaken commands are left out of the buffer.
    void ChangeByPlayback(const Watcher& watcher) {
        CommandBuffer commands;
        std::vector<int> created;
        for (int count = Below(12); count > 0; --count) {
            const Operation operation = Draw();
            if (!IsMistake(model, operation, true)) {
                Perform(commands, operation);
                model.Apply(operation, true);
            }
            if (operation.Action == Verb::Create) {
                created.push_back(operation.Subject);
                // Entities created through the buffer have no final handle yet. Playback resolves
                // the one stored here, and the loop at the end reads it back.
                commands.Append(notebook, Threat{entities[operation.Subject]});
            }
        }
        const Operation wide{Below(2) ? Verb::AddDefault : Verb::Remove, 0, Below(FirstHidingType), 0};
        if (Below(8) == 0) {
            wide.Action == Verb::Remove ? commands.Remove(watcher.Real, Types[wide.Type])
                                        : commands.Add(watcher.Real, Types[wide.Type]);
            // Selected after the recorded commands were applied to the model, so the real query
            // must be evaluated during playback too. The list is complete before the first change,
            // so the changes cannot alter who is chosen.
            for (const int serial : model.Select(watcher.Wanted, watcher.Wanted.LastRun)) {
                model.Apply({wide.Action, serial, wide.Type, 0}, true);
            }
        }
        // Old records would shift the positions: if serials 105 and 107 were created, they must be
        // found at 0 and 1.
        world.Write<Threat>(notebook).Clear();
        commands.Playback(world);
        for (int position = 0; const int serial : created) {
            entities[serial] = world.Get<Threat>(notebook)[position++].Enemy;
        }
    }

    void CompareEverything() {
        for (int serial = 0; serial < static_cast<int>(entities.size()); ++serial) {
            ASSERT_EQ(world.Exists(entities[serial]), model.Things.contains(serial)) << serial;
        }
        for (const auto& [serial, thing] : model.Things) {
            for (int type = 0; type < FirstHidingType; ++type) {
                WithValueType(type, [&]<class T>(T) {
                    const T* real = world.Find<T>(entities[serial]);
                    const auto& expected = thing.Components[type];
                    // Values are drawn from 0 to 99, so -1 can stand for a missing component. A
                    // disabled one must still be found with its value.
                    ASSERT_EQ(real ? real->Value : -1, expected ? expected->Value : -1);
                    ASSERT_EQ(world.IsEnabled<T>(entities[serial]), expected && expected->IsEnabled);
                });
            }
        }
    }

    std::mt19937 random{GetParam()};
    World world;
    Model model;
    std::vector<Entity> entities;
    // Collects what deferred entities became. It is the oldest entity, which operations never reach back to.
    Entity notebook;
};

TEST_P(AgainstModel, QueriesChangesCleanupAndPlaybackAgree) {
    for (int serial = 0; serial <= 100; ++serial) {
        entities.push_back(world.CreateEntity());
        model.Apply({Verb::Create, serial, 0, 0}, false);
    }
    notebook = entities.front();
    world.Add<Threat>(notebook);
    // Updated one at a time at random, so the others fall behind and later have to report changes
    // from many rounds at once.
    std::array<Watcher, 12> watchers;
    for (int number = 0; Watcher & watcher : watchers) {
        AddWatcher(watcher, number++);
    }
    // A failed ASSERT leaves just the function it is in, so the loop checks for failures itself
    // and stops once the two sides have parted.
    for (int round = 0; round < 250 && !HasFailure(); ++round) {
        ChangeAtOnce();
        ChangeByPlayback(watchers[Below(watchers.size())]);
        watchers[Below(watchers.size())].Owner->Update();
        if (round % 10 == 0) {
            CompareEverything();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AgainstModel, testing::Values(1, 2, 3, 4, 5, 6));

} // namespace
} // namespace Orvane::Ecs
