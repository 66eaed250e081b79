/*
 * Keeps a tag on the player's unit while it stands in an exit zone, and turns that tag into a
 * LocationExitEvent. The proxy is registered after the system that sets the tag, so it works from
 * the answer of the same update.
 */
#include "battle/locations/scene/location_exit.h"

#include "battle/client/locations/systems/registration.h"
#include "battle/client/proxies/di_proxy_system.h"
#include "battle/core/actions/action_components.h"
#include "model/locations/location_events.h"

namespace Orvane::Battle {
namespace {

// An action that carries the player into a zone counts only once it has ended.
class PlayerLocationExitSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, transform] : idlePlayer) {
            const bool isInside = IsInAnyZone(transform.Position);
            // Written only when the answer differs from the tag, so standing still in a zone
            // causes no repeated change.
            if (isInside != IsEnabled<IsInLocationExitZoneTag>(unit)) {
                SetEnabled<IsInLocationExitZoneTag>(unit, isInside);
            }
        }
    }

    bool IsInAnyZone(const Vector3& position) const {
        for (const LocationExitCollider& zone : zones) {
            if (zone.Bounds.Contains(position)) {
                return true;
            }
        }
        return false;
    }

    Query<LocationExitCollider> zones{*this, Required};
    // Present also matches a unit whose tag is disabled, which the loop must reach to enable it.
    // During an action the unit drops out and its tag keeps the last value.
    Query<Entity, LocalTransform, With<PlayerControlTarget>, Present<IsInLocationExitZoneTag>, Without<ActionData>>
        idlePlayer{*this};
};

class LocationExitZoneProxySystem final : public BaseGameGroupDIProxySystem<IsInLocationExitZoneTag> {
    Value TryConvertToDIData(Entity, const IsInLocationExitZoneTag&) override {
        return Value::Of(Model::LocationExitEvent{});
    }
};

} // namespace

void AddLocationExit(SystemRegistry& systems) {
    systems.Add<PlayerLocationExitSystem>();
    systems.Add<LocationExitZoneProxySystem>().After<PlayerLocationExitSystem>();
}

} // namespace Orvane::Battle
