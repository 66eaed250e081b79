#include "battle/render/hud/unit_ui/unit_ui_creation.h"

#include <cmath>

#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/systems/declarations.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/server_time_provider.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/own_widget_scale.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/world.h"
#include "services/time/time_provider.h"

namespace Orvane::Battle {

double BattleTimeProvider::ElapsedTime() const {
    return world->IsCreated() ? world->Value().Time().Elapsed : 0;
}

double BattleTimeProvider::ServerTime() const {
    if (!world->IsCreated()) {
        return 0;
    }
    const auto* time = world->Value().Find<ServerTimeProvider>(serverTime);
    return time ? time->Time : 0;
}

void BattleTimeProvider::OnEnabled() {
    registration = Register();
}

void BattleTimeProvider::OnDisabled() {
    registration.Stop();
    if (timeProvider) {
        timeProvider->UnregisterBattleTimeProvider(this);
    }
}

Routine BattleTimeProvider::Register() {
    while (!world->Value().HasSingleton<ServerTimeProvider>()) {
        co_await NextFrame();
    }
    serverTime = world->Value().SingletonEntity<ServerTimeProvider>();
    timeProvider->RegisterBattleTimeProvider(this);
}

namespace {

// Hangs a widget under the unit's root and gives it an entity that goes with the unit.
Entity CreateWidget(EntityManager& entities, Entity unit, const SceneObject& blueprint) {
    const Entity root = entities.Get<RootEntityReference>(unit).Value;
    const Handle<SceneObject> widget = Orvane::Instantiate(blueprint, &entities.Get<Transform>(root));
    const Entity entity = entities.CreateEntityWith(UnitUITag{});
    if (const Handle<UnitInGameRootUIComponent> rootComponent = widget->GetComponent<UnitInGameRootUIComponent>()) {
        entities.AddObject(entity, *rootComponent);
    }
    entities.Add(entity, Ref<Transform>(&widget->GetTransform()));
    if (const Handle<Canvas::UICanvas> canvas = widget->GetComponentInChildren<Canvas::UICanvas>(true)) {
        entities.AddObject(entity, *canvas);
    }
    if (const Handle<LookAtCameraTransformTarget> target =
            widget->GetComponentInChildren<LookAtCameraTransformTarget>(true)) {
        entities.AddObject(entity, *target);
    }
    if (const Handle<UnitWidgetFootprint> footprint = widget->GetComponent<UnitWidgetFootprint>()) {
        entities.AddObject(entity, *footprint);
    }
    entities.SetName(entity, fmt::format("UnitUI:{0}", unit.Index));
    if (entities.Has<UnitUIReference>(unit)) {
        entities.Set(unit, UnitUIReference{entity});
    } else {
        entities.Add(unit, UnitUIReference{entity});
    }
    if (!entities.Has<Ecs::LinkedEntity>(unit)) {
        entities.Add<Ecs::LinkedEntity>(unit);
    }
    entities.Write<Ecs::LinkedEntity>(unit).Add({entity});
    return entity;
}

// The local player's own unit gets a widget of its own; traps and allies none from here.
class CreateUnitUISystem final : public System {
    void OnUpdate() override {
        const auto* ordinary = FindSingleton<UnitUIBlueprint>();
        const auto* own = FindSingleton<PlayerUnitUIBlueprint>();
        if (!ordinary || !own || !ordinary->Value || !own->Value) {
            return;
        }
        for (const Entity request : requests.Entities()) {
            const SpawnRequest spawn = Get<SpawnRequest>(request);
            if (!Exists(spawn.Entity) || !Has<RootEntityReference>(spawn.Entity)) {
                continue;
            }
            const bool isOwn = Has<Self>(request) && Has<Player>(request);
            CreateWidget(*this, spawn.Entity, isOwn ? *own->Value : *ordinary->Value);
        }
    }

    Query<Entity, SpawnRequest, Absent<Core::AllyId, Core::TrapId>> requests{*this, Required};
};

// An ally's widget is the phantom one when its look says so.
class CreateAllyUISystem final : public System {
    void OnUpdate() override {
        const auto* visuals = FindSingleton<AllyVisualRegistry>();
        const auto* ordinary = FindSingleton<UnitUIBlueprint>();
        const auto* phantom = FindSingleton<PhantomUnitUIBlueprint>();
        if (!visuals || !ordinary || !phantom || !ordinary->Value || !phantom->Value) {
            return;
        }
        for (const Entity request : requests.Entities()) {
            const SpawnRequest spawn = Get<SpawnRequest>(request);
            if (!Exists(spawn.Entity) || !Has<RootEntityReference>(spawn.Entity)) {
                continue;
            }
            const AllyVisualEntry& visual = visuals->Get(Get<Core::AllyId>(request));
            const Entity widget =
                CreateWidget(*this, spawn.Entity, visual.PhantomUI ? *phantom->Value : *ordinary->Value);
            // An ally is no unit of a kind with a look, so nothing else moves its widget to its figure's height.
            if (auto* canvas = Find<Canvas::UICanvas>(widget); canvas && visual.WorldSpaceUIOffset) {
                canvas->Owner().GetTransform().SetLocalPosition(*visual.WorldSpaceUIOffset);
            }
        }
    }

    Query<Entity, SpawnRequest, With<Core::AllyId>> requests{*this, Required};
};

// Keeps each widget over its unit.
class CopyTranslationToUnitUISystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, place, reference] : units) {
            if (std::isnan(place.Position.x)) {
                continue;
            }
            if (Transform* transform = Find<Transform>(reference.Entity)) {
                transform->SetPosition(place.Position);
            }
        }
    }

    Query<Entity, LocalTransform, UnitUIReference, Changed<LocalTransform>> units{*this, Required};
};

// Turns all widgets when the camera turns, and new ones at once, and every frame scales each to look as large as the
// widget over the player's own unit (LooksAsLargeAsTheOwnWidget), which keeps its authored size.
class LookAtCameraSystem final : public System {
public:
    ~LookAtCameraSystem() override {
        if (hasSeenTheOwnWidget) {
            SetOwnWidgetDepth(0);
        }
    }

private:
    void OnUpdate() override {
        MainCameraData* camera = FindSingleton<MainCameraData>();
        if (!camera || !camera->Transform) {
            return;
        }
        const Transform& view = *camera->Transform;
        const Quaternion rotation = RotationFacing(view.Forward(), view.Up());
        const Quaternion difference = rotation - camera->Rotation;
        if (difference.x * difference.x + difference.y * difference.y + difference.z * difference.z +
                difference.w * difference.w >=
            1.1920929e-7f) {
            camera->Rotation = rotation;
            for (const auto [entity, target] : widgets) {
                Turn(*target, rotation);
            }
        }
        for (const auto [unit, reference] : newWidgets) {
            if (const auto* target = Find<LookAtCameraTransformTarget>(reference.Entity)) {
                Turn(*target, rotation);
            }
        }
        Scale(view);
    }

    // While the player's own widget is not seen, as behind the camera or before its unit is spawned, its last depth
    // holds. A widget rests on its unit where a crowd has not lifted it or moved it aside: the spread measures the
    // widget at its rest and works out the move from there. Scaled where it stood, a companion's widget by the player's
    // figure went over the figure one frame and aside the next, and came to rest on it halfway.
    void Scale(const Transform& view) {
        const Vector3 right = view.Right();
        const auto restOf = [&](Entity widget, const Transform& transform) {
            const auto* footprint = Find<UnitWidgetFootprint>(widget);
            const Vector3 moved =
                footprint ? Vector3{0, footprint->Lift, 0} + right * footprint->Across : Vector3{0, 0, 0};
            return transform.Position() - moved;
        };
        // The player's own widget, which no crowd moves, rests where it stands: brought down to the head, measured
        // where the blueprint puts it, it made every other label some 3 % larger than it.
        Entity own{};
        for (const auto [unit, reference] : ownUnits) {
            const auto* target = Find<LookAtCameraTransformTarget>(reference.Entity);
            const Handle<Transform> transform = target ? target->TargetTransform() : nullptr;
            own = reference.Entity;
            if (const float depth = transform ? DepthAlong(view, transform->Position()) : 0;
                depth > 0 && std::isfinite(depth)) {
                SetOwnWidgetDepth(depth);
                hasSeenTheOwnWidget = true;
            }
        }
        for (const auto [entity, target] : widgets) {
            if (const Handle<Transform> transform = target->TargetTransform()) {
                target->Scale(entity == own ? transform->Position() : restOf(entity, *transform), view);
            }
        }
    }

    static void Turn(const LookAtCameraTransformTarget& target, const Quaternion& rotation) {
        if (const Handle<Transform> transform = target.TargetTransform()) {
            transform->SetRotation(rotation);
        }
    }

    Query<Entity, LookAtCameraTransformTarget, With<UnitUITag>> widgets{*this};
    Query<Entity, UnitUIReference, Changed<UnitUIReference>> newWidgets{*this};
    // An ally that this client runs is its own as well, and a player's kind, but no player's own unit.
    Query<Entity, UnitUIReference, With<Self, Player>, Absent<Core::AllyId>> ownUnits{*this};
    bool hasSeenTheOwnWidget = false;
};

} // namespace

void AddUnitUISystems(Ecs::SystemRegistry& systems) {
    systems.Add<CreateUnitUISystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<CreateAllyUISystem>().In<Systems::SpawnSystemGroup>().After<Systems::CreateUnitRootSystem>();
    systems.Add<CopyTranslationToUnitUISystem>().Last();
    systems.Add<LookAtCameraSystem>();
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitUIBlueprintAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerUnitUIBlueprintAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PhantomUnitUIBlueprintAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::BattleTimeProvider)

ORVANE_DESCRIBE_HERE(Orvane::Battle::UIGeneralRegistry::Entry)
