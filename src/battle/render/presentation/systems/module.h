#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class EntityManager;
class Entity;
class SystemRegistry;
} // namespace Orvane::Ecs

namespace Orvane::Battle {

struct InterruptAnimation;

// What shows a battle: its package, its warm-up, and the proxies that carry the battle to the presentation.
void RegisterBattlePresentationTypes(Module& module);

// What it is made of, one file each.
void AddActionProxySystems(Ecs::SystemRegistry& systems);
void AddLifeProxySystems(Ecs::SystemRegistry& systems);
void AddStoreProxies(Module& module, Ecs::SystemRegistry& systems);

// The weapons that the unit holds when its action is broken off.
InterruptAnimation InterruptAnimationOf(const Ecs::EntityManager& entities, Ecs::Entity unit);

} // namespace Orvane::Battle
