#pragma once

#include "battle/core/world/blueprint_source.h"

namespace Orvane::Battle {

// What each kind of unit is made of. Other packages append their components at start-up, before the first battle.
class UnitBlueprintComponents final : public IBlueprintSource {
public:
    UnitBlueprintComponents();

    // For every unit, traps included.
    void AppendBase(const Ecs::Archetype& components);
    // For those that move and act.
    void AppendAction(const Ecs::Archetype& components);

    Ecs::Archetype GetPlayerComponents() const;
    Ecs::Archetype GetAllyComponents() const;
    Ecs::Archetype GetUnitComponents() const;
    Ecs::Archetype GetTrapComponents() const;

    // Also makes the UnitBlueprints singleton that names them.
    void CreateBlueprints(Ecs::EntityManager& entities, bool isConnectedToServer) const override;

private:
    Ecs::Archetype baseComponents;
    Ecs::Archetype actionComponents;
};

} // namespace Orvane::Battle
