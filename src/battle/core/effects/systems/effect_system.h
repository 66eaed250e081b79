#pragma once

#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/units/blockers.h"
#include "battle/core/world/battle_systems.h"

// What a type of effect is made of: a system that applies its ticks and, if they leave something, one that undoes it.
namespace Orvane::Battle {

template <class Tag>
inline constexpr Ecs::ComponentType TagOf = Ecs::ComponentType::Of<Tag>();

struct DueEffect {
    Ecs::Entity Entity;
    const EffectData& Data;
    const EffectSource& Source;
    const EffectTarget& Target;
};

// Acts on each effect of one type whose tick is due.
class EffectApplySystem : public System {
public:
    using DefaultGroup = Systems::EffectTickGroup;

protected:
    explicit EffectApplySystem(Ecs::ComponentType tag);

    virtual void Apply(const DueEffect& effect) = 0;

    void OnUpdate() override;

private:
    Query<Entity, EffectData, EffectSource, EffectTarget, With<EffectTickTag>> due;
};

// What is left of an effect on its husk. It may never have ticked, and its units may be gone.
struct EndedEffect {
    Ecs::Entity Entity;
    const EffectSource& Source;
    const EffectTarget& Target;
    const BlockerMask& Blocks;
};

// Takes a lasting tag off each destroyed effect that has it, so that the husk can go.
class EffectUndoSystem : public System {
public:
    using DefaultGroup = Systems::EffectDestroyGroup;

    explicit EffectUndoSystem(Ecs::ComponentType tag);

protected:
    // For the types that leave more than their tag.
    virtual void Undo(const EndedEffect&) {}

private:
    void OnUpdate() final;

    Ecs::ComponentType tag;
    Query<Entity, EffectSource, EffectTarget, BlockerMask, Without<Core::EffectId>> husks;
};

} // namespace Orvane::Battle
