/*
 * Carries out the entity operations that take several store calls or a type known only at run
 * time, all through Store(), which throws until a store is bound.
 */
#include "platform/ecs/entity_manager.h"

#include "platform/base/exception.h"
#include "platform/ecs/query.h"

namespace Orvane::Ecs {

void EntityManager::DestroyEntities(const QueryBase& query) {
    for (const Entity entity : query.Entities()) {
        DestroyEntity(entity);
    }
}

void EntityManager::SetEntityEnabled(Entity entity, bool enabled) {
    std::vector<Entity> group;
    Store().CollectLinked(entity, group);
    for (const Entity member : group) {
        enabled ? Remove<DisabledTag>(member) : Add<DisabledTag>(member);
    }
}

void EntityManager::SetName(Entity entity, std::string_view name) {
    Add<Detail::EntityName>(entity);
    Write<Detail::EntityName>(entity).Text = name;
}

std::string EntityManager::NameOf(Entity entity) const {
    const auto* name = Find<Detail::EntityName>(entity);
    return name ? name->Text : std::string();
}

void EntityManager::AddObject(Entity entity, Object& object) {
    // The cast gives the address of the whole object, which fits the run-time class that OfObject
    // names.
    Attach(entity, ComponentType::OfObject(object), {&object, dynamic_cast<void*>(&object)});
}

bool EntityManager::ChangedSince(Entity entity, ComponentType type, ChangeVersion since) const {
    return Has(entity, type) && IsNewer(Store().StampOf(entity, type), since);
}

void EntityManager::ThrowUnbound() {
    throw InvalidOperationException("A system has no entities to work on before OnCreate");
}

void EntityManager::Attach(Entity entity, ComponentType type, Detail::AttachedObject object) {
    // The swap leaves the old reference in the parameter, so a replaced object is let go only
    // after the slot holds the new one.
    std::swap(*static_cast<Detail::AttachedObject*>(Store().AddToOverwrite(entity, type)), object);
}

} // namespace Orvane::Ecs
