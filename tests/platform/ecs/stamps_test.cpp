/*
 * Each round makes a few random changes, perhaps runs a loop, closes the version with MarkVersion
 * and then lets Compare set the world against the model. Whatever changes the world has to change
 * the model within the same version, or the two drift apart. The versions that MarkVersion returns
 * gather in marks, and Compare asks from some of them what has changed since. The choices come
 * from one generator seeded by the test's parameter, so a seed repeats its choices.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "sample_components.h"

// Loops, single writes and structural changes, some of them in the middle of a loop, over many versions, against a
// plain record of the version in which each component of each entity was last written.
namespace Orvane::Ecs {
namespace {

using namespace Samples;

class AgainstStamps : public testing::TestWithParam<unsigned> {
protected:
    // 0 for an absent component.
    struct Stamps {
        ChangeVersion Health = 0;
        ChangeVersion Shield = 0;
        // A Shield that is switched off keeps its stamp; only the query for changes leaves it out.
        bool IsShieldOn = false;
    };

    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    // Needs a model that is not empty; ChangeOne calls it only from 150 entities on.
    Entity Anyone() {
        auto chosen = model.begin();
        std::advance(chosen, Below(static_cast<int>(model.size())));
        return chosen->first;
    }

    void Made(Entity entity, bool hasHealth, bool hasShield) {
        const ChangeVersion now = world.CurrentVersion();
        model[entity] = {hasHealth ? now : 0, hasShield ? now : 0, hasShield};
    }

    void Create() {
        // The pair comes in both orders, and Health once twice over, which still has to give an
        // entity with one Health.
        static const std::array<Archetype, 5> Kinds = {ArchetypeOf<Health>(), ArchetypeOf<Health, Shield>(),
                                                       ArchetypeOf<Shield, Health>(), ArchetypeOf<Health, Health>(),
                                                       ArchetypeOf<Shield>()};
        const auto& kind = Kinds[Below(Kinds.size())];
        const Entity entity = world.CreateEntity(kind);
        Made(entity, std::ranges::count(kind, ComponentType::Of<Health>()) > 0,
             std::ranges::count(kind, ComponentType::Of<Shield>()) > 0);
    }

    // Anything but a loop, from outside one or from its body.
    void ChangeOne() {
        // Holds the world near 300 entities: below 150 it only creates, up to 299 it creates one
        // time in six, and above 300 it only destroys. A copy made at 300 gives 301, so the next
        // call takes one away.
        if (model.size() < 150 || (model.size() < 300 && Below(6) == 0)) {
            return Below(3) != 0 ? Create() : Made(world.CreateEntityWith(Health{}), true, false);
        }
        const Entity entity = Anyone();
        // A reference into a std::map stays valid when the copy below is inserted; only the erase
        // ends it, and that case returns at once.
        Stamps& stamps = model[entity];
        const ChangeVersion now = world.CurrentVersion();
        switch (model.size() > 300 ? 0 : Below(7)) {
        case 0:
            world.DestroyEntity(entity);
            model.erase(entity);
            return;
        case 1: {
            // The components of a copy count as written now, however old they are in the original,
            // but a Shield that is off stays off in the copy.
            const Entity copy = world.Instantiate(entity);
            model[copy] = {stamps.Health != 0 ? now : 0, stamps.Shield != 0 ? now : 0, stamps.IsShieldOn};
            return;
        }
        case 2:
            world.Add(entity, Health{});
            stamps.Health = now;
            return;
        case 3:
            // Adding a Shield that is there already counts as a write too, and switches it on
            // again.
            world.Add(entity, Shield{});
            stamps = {stamps.Health, now, true};
            return;
        case 4:
            if (Below(2) == 0) {
                world.Remove<Health>(entity);
                stamps.Health = 0;
            } else {
                world.Remove<Shield>(entity);
                stamps = {stamps.Health, 0, false};
            }
            return;
        case 5:
            if (stamps.Health != 0) {
                world.Write<Health>(entity);
                stamps.Health = now;
            }
            return;
        default:
            if (stamps.Shield != 0) {
                // Setting the state that the Shield already has is still expected to count as a
                // write, so the stamp moves either way.
                stamps.IsShieldOn = Below(2) == 0;
                world.SetEnabled<Shield>(entity, stamps.IsShieldOn);
                stamps.Shield = now;
            }
        }
    }

    // Writes some of what it visits. Its body may close the version, loop again or change the world, always after its
    // write: a write in a loop bears the version of the loop's step.
    template <class T>
    void Loop(int depth) {
        Query<Writable<T>, Entity> all(world);
        for (auto [value, entity] : all) {
            if (Below(2) == 0) {
                value.Write();
                (std::is_same_v<T, Health> ? model[entity].Health : model[entity].Shield) = world.CurrentVersion();
            }
            // The change may destroy the very entity being visited, so value is not touched after
            // this.
            if (Below(12) == 0) {
                ChangeOne();
            }
            if (Below(16) == 0) {
                marks.push_back(world.MarkVersion());
            }
            // Depth allows one loop inside another and no more, since the inner one is started
            // with 1.
            if (depth == 0 && Below(200) == 0) {
                Below(2) ? Loop<Health>(1) : Loop<Shield>(1);
            }
        }
    }

    void Compare() {
        // Asks from the beginning, from the mark just made, after which nothing was written, and
        // from the middle. The four added below come from the last forty marks: with 100 marks,
        // from indexes 60 to 99.
        std::vector<ChangeVersion> sinces = {0, marks.back(), marks[marks.size() / 2]};
        for (int count = 0; count < 4; ++count) {
            sinces.push_back(marks[marks.size() - 1 - Below(std::min<int>(marks.size(), 40))]);
        }
        for (const auto& [entity, stamps] : model) {
            ASSERT_EQ(world.Has<Health>(entity), stamps.Health != 0) << entity.ToString();
            ASSERT_EQ(world.Has<Shield>(entity), stamps.Shield != 0) << entity.ToString();
            if (stamps.Health != 0) {
                ASSERT_EQ(world.VersionOf<Health>(entity), stamps.Health) << entity.ToString();
            }
            if (stamps.Shield != 0) {
                ASSERT_EQ(world.VersionOf<Shield>(entity), stamps.Shield) << entity.ToString();
            }
        }
        for (const ChangeVersion since : sinces) {
            std::vector<Entity> health;
            std::vector<Entity> shield;
            for (const auto& [entity, stamps] : model) {
                if (stamps.Health != 0 && IsNewer(stamps.Health, since)) {
                    health.push_back(entity);
                }
                // The map is walked in the order of its entities and the lists are compared
                // element by element, so the queries have to give that order as well.
                if (stamps.IsShieldOn && IsNewer(stamps.Shield, since)) {
                    shield.push_back(entity);
                }
                ASSERT_EQ(world.ChangedSince<Health>(entity, since),
                          stamps.Health != 0 && IsNewer(stamps.Health, since));
            }
            // The same two queries serve the whole test while their version jumps back and forth,
            // so an answer kept from an earlier version would show here.
            changedHealth.SetChangedSince(since);
            changedShield.SetChangedSince(since);
            ASSERT_EQ(changedHealth.Entities(), health) << since;
            ASSERT_EQ(changedShield.Entities(), shield) << since;
        }
    }

    std::mt19937 random{GetParam()};
    World world;
    std::map<Entity, Stamps> model;
    // The 0 at the front keeps the list from ever being empty, which Compare relies on for its
    // indexes.
    std::vector<ChangeVersion> marks{0};
    // Both queries are built from world and so have to be declared after it.
    Query<Changed<Health>> changedHealth{world};
    Query<Changed<Shield>> changedShield{world};
};

TEST_P(AgainstStamps, EveryWriteIsSeenSinceEachVersion) {
    for (int count = 0; count < 200; ++count) {
        Create();
    }
    // An ASSERT in Compare leaves only Compare, so the loop itself has to look for a failure.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        for (int count = Below(4); count > 0; --count) {
            ChangeOne();
        }
        if (Below(3) != 0) {
            Below(2) ? Loop<Health>(0) : Loop<Shield>(0);
        }
        marks.push_back(world.MarkVersion());
        Compare();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AgainstStamps, testing::Values(1, 2, 3, 4));

} // namespace
} // namespace Orvane::Ecs
