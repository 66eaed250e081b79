/*
 * Keeps the class, stats and equipment of the local player's unit in step with the stored player.
 * Three components copy stored values on Init and again after state events, write only what
 * differs, and do nothing while there is no unit. Markers defined in the battle group put the
 * start in order: the preset component needs the class marker, and the spawn controller in turn
 * needs the preset and state markers.
 */
#include <algorithm>
#include <optional>

#include "battle/client/player/player_entity.h"
#include "battle/client/player/systems/registration.h"
#include "battle/client/player/systems/stored_player_reader.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/class_utils.h"
#include "rules/stats/stat_levels.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/containers/container_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_presentation_state.h"

namespace Orvane::Battle {

namespace {

using PlayerAuthoringUtils::TryGetPlayerEntity;

// A write makes the parameters be computed anew, and goes out to the other members. True if there was one.
template <class T>
bool SetIfDifferent(Ecs::World& entities, Ecs::Entity player, const T& value) {
    // State events also arrive for changes that do not concern T; comparing first spares the unit
    // a write for those.
    if (entities.Get<T>(player) == value) {
        return false;
    }
    entities.Set(player, value);
    return true;
}

// Keeps the unit's class up to date, and heals it in full when it gains a level.
class PlayerClassAuthoring final : public ObjectComponent {
    void Init() override {
        // Comes first so that UpdateClass finds class and level unchanged; otherwise the start
        // itself could pass for a gained level and heal the unit.
        RememberClass();
        UpdateClass();
        Define<BattleGroup>(PlayerClassInitialized::Instance());
    }

    void OnClassChanged(const StateChanged<State::PlayerClassState>&) { UpdateClass(); }

    void UpdateClass() {
        const std::optional<Ecs::Entity> player = TryGetPlayerEntity(*world);
        // Leaves the remembered class and level as they are, so a level gained without a unit
        // still counts at the next event that finds one.
        if (!player) {
            return;
        }
        Ecs::World& entities = world->Value();
        SetIfDifferent(entities, *player, Rules::ClassUtils::GetActiveClass(*classState, timeProvider->Current()));

        // Another class just sets a new baseline: going from a class at level 5 to one at level 8
        // is no gain of three levels.
        if (selectedClass != classState->CurrentClassId) {
            RememberClass();
        } else if (Rules::ClassUtils::GetCurrentClassLevel(*classState) > classLevel) {
            // Remembered at once, so that one gain heals once. With 5 remembered, level 6 heals; a
            // fall to 4 leaves the 5 in place, and coming back to 5 does not heal.
            RememberClass();
            HealthUtils::CreateHealRequest(entities, HealthUtils::HealRequestComponents(), *player,
                                           entities.Get<MaxHealthParameter>(*player).Value, *player, false,
                                           HealthChangeType::ChangeHealth);
        }
    }

    void RememberClass() {
        selectedClass = classState->CurrentClassId;
        classLevel = Rules::ClassUtils::GetCurrentClassLevel(*classState);
    }

    // The baseline for UpdateClass. RememberClass sets both fields together, as a level can be
    // compared only within the same class.
    Core::ClassId selectedClass;
    int classLevel = 0;

    Need<EcsWorld> world;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::PlayerClassState> classState;

    ORVANE_FIELDS(world, timeProvider, classState)
    ORVANE_HANDLERS(OnClassChanged)
};

// Copies the stats into the unit's buffer. State changes rebuild it at once, preset changes at the
// next frame, so several item events before that frame cost one rebuild.
class PlayerClassStatsAuthoring final : public StoredPlayerReader {
    void Init() override { Rebuild(); }
    void OnClassChanged(const StateChanged<State::PlayerClassState>&) { Rebuild(); }
    void OnStatsChanged(const StateChanged<State::PlayerClassStatsState>&) { Rebuild(); }

    // The store has not applied the event yet.
    void OnPresetChanging(const State::PlayerPresetStateChangedEvent& change) {
        if (change.ContainerEvent.As<State::ItemMovedEvent>() ||
            change.ContainerEvent.As<State::ItemCountChangedEvent>()) {
            // Put off until OnFrame, since reading the store now would give the stats from before
            // the change.
            isDirty = true;
        }
    }

    void OnFrame() override {
        // The flag is cleared before the rebuild, so an event raised meanwhile is kept for the
        // following frame.
        if (std::exchange(isDirty, false)) {
            Rebuild();
        }
    }

    void Rebuild() const {
        const std::optional<Ecs::Entity> player = TryGetPlayerEntity(*world);
        if (!player) {
            return;
        }
        const auto stats = ReadStats();
        // Compared element by element, so the same stats in another order count as a difference
        // and are written again.
        if (!std::ranges::equal(stats.Span(), world->Value().Get<Rules::StatsBufferElement>(*player).Span())) {
            world->Value().Write<Rules::StatsBufferElement>(*player) = stats;
        }
    }

    bool isDirty = false;

    ORVANE_HANDLERS(OnClassChanged, OnStatsChanged, OnPresetChanging)
};

class PlayerPresetAuthoring final : public StoredPlayerReader {
    void Init() override {
        UpdatePresets();
        Define<BattleGroup>(PlayerPresetInitialized::Instance());
    }

    void OnInventoryChanged(const StateChanged<State::PlayerInventoryState>&) { UpdatePresets(); }
    void OnPresentationChanged(const StateChanged<State::PlayerPresentationState>&) { UpdatePresets(); }

    void UpdatePresets() const {
        const std::optional<Ecs::Entity> player = TryGetPlayerEntity(*world);
        if (!player) {
            return;
        }
        Ecs::World& entities = world->Value();
        // New weapons put the main one back in use, as the old index was chosen for the previous
        // set. When the weapons are unchanged, the player's choice stays.
        if (SetIfDifferent(entities, *player, ReadWeapons())) {
            entities.Set(*player, Rules::WeaponPresetIndex::Main);
        }
        SetIfDifferent(entities, *player, ReadArmor());
        SetIfDifferent(entities, *player, ReadBackpack());
        SetIfDifferent(entities, *player, ReadAccessories());
    }

    // Not read here: it holds this component back until PlayerClassAuthoring has brought the class
    // up to date.
    Need<PlayerClassInitialized> classInitialized;

    ORVANE_FIELDS(classInitialized)
    ORVANE_HANDLERS(OnInventoryChanged, OnPresentationChanged)
};

// Does no copying. Its marker tells PlayerSpawnController that the world is there.
class PlayerStateAuthoring final : public ObjectComponent {
    void Init() override { Define<BattleGroup>(PlayerStateInitialized::Instance()); }

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
};

} // namespace

void AddPlayerAuthorings(Module& module) {
    module.Add<PlayerClassAuthoring, PlayerClassStatsAuthoring, PlayerPresetAuthoring, PlayerStateAuthoring>();
}

} // namespace Orvane::Battle
