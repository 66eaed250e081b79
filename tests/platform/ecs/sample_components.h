/*
 * Gives the entity tests a shared set of small components, which between them cover plain,
 * enableable, cleanup, empty and buffer kinds, and a system whose update is a function that the
 * test hands in.
 */
#pragma once

#include <functional>
#include <ostream>

#include "platform/ecs/world.h"

namespace Orvane::Ecs {

inline void PrintTo(Entity entity, std::ostream* stream) {
    *stream << entity.ToString();
}

} // namespace Orvane::Ecs

namespace Orvane::Ecs::Samples {

struct Health {
    int Value = 0;
};

struct Shield {
    static constexpr auto Traits = Enableable;
    int Value = 0;
};

struct Corpse {
    static constexpr auto Traits = Cleanup;
    int Value = 0;
};

struct Burning {
    static constexpr auto Traits = Enableable | Cleanup;
    int Value = 0;
};

struct Marked {};

struct Target {
    Entity Value;
};

struct Threat {
    static constexpr auto Traits = BufferOf(2) | Enableable | Inline;
    Entity Enemy;
    int Points = 0;
};

// A system whose update is given by the test.
class Scripted final : public System {
public:
    explicit Scripted(std::function<void(System&)> update) : update(std::move(update)) {}

private:
    void OnUpdate() override { update(*this); }

    std::function<void(System&)> update;
};

// The given name goes into the entry, so that a world can hold many scripts and tell them apart
// though they all share one type.
inline SystemEntry Script(std::string_view name, std::function<void(System&)> update) {
    return SystemEntry::Of<Scripted>(std::move(update)).Named(name);
}

} // namespace Orvane::Ecs::Samples
