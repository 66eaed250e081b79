/*
 * Declares what unit widgets are created from, the link between the battle's clock and the
 * client's, and the general UI settings. The systems added by AddUnitUISystems find the blueprints
 * as singletons, instantiate one per spawned unit and mark the widget's entity with UnitUITag.
 * BattleTimeProvider works apart from them: once enabled it waits for the server time to appear in
 * the world, then registers itself with the client's time provider.
 */
#pragma once

#include "battle/core/world/ecs_world.h"
#include "battle/core/world/visual_blueprint_authoring.h"
#include "configuration/registry/config_registry.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/routine.h"
#include "services/time/time_provider.h"

namespace Orvane::Battle {

// The entity of a unit's widget, with the widget's root, transform, canvas and look-at target attached.
struct UnitUITag {};

// The widgets of ordinary units, of the local player's own unit, and of phantom allies.
struct UnitUIBlueprint : IVisualObjectReference {};
// The blueprints are separate types with no members of their own, so that each can be found as its
// own singleton. Ordinary units get no widget until this one and UnitUIBlueprint both hold a
// value.
struct PlayerUnitUIBlueprint : IVisualObjectReference {};
struct PhantomUnitUIBlueprint : IVisualObjectReference {};

class UnitUIBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitUIBlueprint> {};
class PlayerUnitUIBlueprintAuthoring final : public VisualBlueprintAuthoring<PlayerUnitUIBlueprint> {};
class PhantomUnitUIBlueprintAuthoring final : public VisualBlueprintAuthoring<PhantomUnitUIBlueprint> {};

// Gives the client's clock the battle's time while there is a battle.
class BattleTimeProvider final : public ObjectComponent, public Core::IBattleTimeProvider {
public:
    double ElapsedTime() const override;
    // Gives 0 while the world is not created or the stored entity has no ServerTimeProvider.
    double ServerTime() const override;

private:
    void OnEnabled() override;
    // Stops the routine before unregistering, so that a wait still in progress cannot register the
    // provider after it was disabled.
    void OnDisabled() override;
    // Checks once a frame for the ServerTimeProvider singleton and stores its entity before
    // registering, so that ServerTime can answer from the first call.
    Routine Register();

    Need<Services::TimeProvider> timeProvider;
    Need<EcsWorld> world;
    Ecs::Entity serverTime;
    Routine registration;

    ORVANE_FIELDS(timeProvider, world)
};

// The screens' general settings: one entry of the section "ui".
struct UIGeneralEntry {
    float LongTapDelay = 0.33f;
    int HealthSeparator = 0;
    int FriendsLimit = 100;
    int FriendInvitesLimit = 50;
    int RecentPlayersLimit = 20;
    float RecentLocationPlayersUpdateDelay = 60;
    int MinClassLevelToReport = 0;
    int OfflineTimeLimit = 0;
    float GlobalMapCameraBoundsLeftOffset = 0;
    float GlobalMapCameraBoundsTopOffset = 0;
    float GlobalMapCameraBoundsRightOffset = 0;
    float GlobalMapCameraBoundsBottomOffset = 0;
    float QuestItemNotificationDuration = 3;
    float QuestChainNotificationDuration = 3;
    float SystemMessageNotificationDuration = 3;

    ORVANE_FIELDS(LongTapDelay, HealthSeparator, FriendsLimit, FriendInvitesLimit, RecentPlayersLimit,
                  RecentLocationPlayersUpdateDelay, MinClassLevelToReport, OfflineTimeLimit,
                  GlobalMapCameraBoundsLeftOffset, GlobalMapCameraBoundsTopOffset, GlobalMapCameraBoundsRightOffset,
                  GlobalMapCameraBoundsBottomOffset, QuestItemNotificationDuration, QuestChainNotificationDuration,
                  SystemMessageNotificationDuration)
};

struct UIGeneralRegistry final : Configuration::ConfigRegistry<Core::ParameterId, UIGeneralEntry> {};

void AddUnitUISystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitUIBlueprintAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerUnitUIBlueprintAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PhantomUnitUIBlueprintAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::BattleTimeProvider)

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UIGeneralRegistry::Entry)
