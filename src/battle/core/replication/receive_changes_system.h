#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "battle/core/replication/receive_system.h"

namespace Orvane::Battle {

// Stores what arrives in a component, and enables that, only when it is news; so systems that watch the component are
// not woken by repeats. An entity that lacks the component is left alone.
template <class TComponent, class TValue = TComponent>
class ReceiveChangesSystem final : public ReceiveSystem<TValue> {
public:
    // An empty result drops the value.
    using Map = std::function<std::optional<TComponent>(const TValue&)>;

    template <class TField>
    explicit ReceiveChangesSystem(TField field, Map map = std::identity())
        : ReceiveSystem<TValue>(field), map(std::move(map)) {}

private:
    void OnUpdate() override {
        overwritten.clear();
        ReceiveSystem<TValue>::OnUpdate();
    }

    void Set(CommandBuffer& commands, Entity entity, const TValue& value) override {
        const std::optional<TComponent> received = map(value);
        const TComponent* current = this->template Find<TComponent>(entity);
        // One batch may hold a change and the change back, which only looks like a repeat.
        if (!received || !current || (*received == *current && std::ranges::count(overwritten, entity) == 0)) {
            return;
        }
        overwritten.push_back(entity);
        commands.Set(entity, *received);
        if constexpr (Ecs::EnableableComponent<TComponent>) {
            commands.SetEnabled<TComponent>(entity, true);
        }
    }

    Map map;
    std::vector<Entity> overwritten;
};

} // namespace Orvane::Battle
