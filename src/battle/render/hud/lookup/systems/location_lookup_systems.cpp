/*
 * Copies facts about the current location, such as maze floor times, stage and modifiers, from
 * battle components into HUD lookups. Each system merely lists its updaters; the base class finds
 * the changed entities, calls the copy functions and passes the result to the store state. The
 * base raises the revision once per updater pass, and most copy functions here raise it as well,
 * so a single change can move it by 2. That does no harm, because the authoring that reads it
 * tests for a difference and not for a step of one.
 */
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/lookup_update_system.h"
#include "battle/render/hud/lookup/systems/lookup_systems.h"

namespace Orvane::Battle {

namespace {

// Names the entering component for the constructors below. Without it the base class would demand
// a BattleObjectId of every entity it visits.
template <class T>
Ecs::ComponentType TypeOfComponent() {
    return Ecs::ComponentType::Of<T>();
}

// Keeps the component in a member of the lookup, as a new revision.
template <auto Member, class TLookup, class TComponent>
void Keep(TLookup& lookup, const TComponent& value) {
    lookup.Revision += 1;
    lookup.*Member = value;
}

class KillsToSpawnOpponentsProgressLookupUpdateSystem final
    : public StateLookupUpdateSystem<KillsToSpawnOpponentsProgressLookup, KillsToSpawnOpponentsProgressState> {
public:
    // The true makes the query accept the component while it is disabled, so progress is copied in
    // that state too.
    KillsToSpawnOpponentsProgressLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), true, {GetComponentUpdater<KillsToSpawnOpponentsProgress>(&Copy)},
                                  TypeOfComponent<KillsToSpawnOpponentsProgress>()) {}

private:
    static void Copy(KillsToSpawnOpponentsProgressLookup& lookup, const KillsToSpawnOpponentsProgress& progress) {
        lookup.Revision += 1;
        // Being visited means that the component exists. Nothing runs here when it goes away, so
        // this system never sets the flag back to false.
        lookup.IsActive = true;
        lookup.Progress = progress;
    }
};

// None of the five updaters is optional, so an entity lacking one of these components has none of
// them copied. A changed pause alone moves the revision by 2; a changed start time, as the
// entering component, makes all five copy again and moves it by 10.
class MazeFloorTimerLookupUpdateSystem final
    : public StateLookupUpdateSystem<MazeFloorTimerLookup, MazeFloorTimerState> {
public:
    MazeFloorTimerLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter(), false,
              {GetComponentUpdater<MazeFloorStartTime>(&Keep<&MazeFloorTimerLookup::StartTime>),
               GetComponentUpdater<MazeFloorPauseDuration>(&Keep<&MazeFloorTimerLookup::TotalPauseDuration>),
               GetComponentUpdater<MazeFloorPenaltyDuration>(&Keep<&MazeFloorTimerLookup::PenaltyDuration>),
               GetComponentUpdater<MazeFloorTimerPause>(&Keep<&MazeFloorTimerLookup::Pause>),
               GetComponentUpdater<MazeFloorResurrectionsCount>(&Keep<&MazeFloorTimerLookup::ResurrectionsCount>)},
              TypeOfComponent<MazeFloorStartTime>()) {}
};

class MazeFloorStageLookupUpdateSystem final
    : public StateLookupUpdateSystem<MazeFloorStageLookup, MazeFloorCurrentStageState> {
public:
    MazeFloorStageLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false,
                                  {GetComponentUpdater<MazeFloorStage>(&Keep<&MazeFloorStageLookup::Stage>),
                                   GetComponentUpdater<CompletedArenasCount>(&Completed)},
                                  TypeOfComponent<MazeFloorStage>()) {}

private:
    // Keep stores a component whole; this one exists because the lookup holds the bare number.
    static void Completed(MazeFloorStageLookup& lookup, const CompletedArenasCount& completed) {
        lookup.Revision += 1;
        lookup.CompletedArenasCount = completed.Value;
    }
};

// The modifiers in force, as the location entity lists them.
class LocationModifierEffectsLookupUpdateSystem final
    : public StateLookupUpdateSystem<LocationModifierEffectsLookup, LocationModifierEffectsState> {
public:
    LocationModifierEffectsLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false, {GetBufferUpdater<Core::LocationModifierId>(&Copy)},
                                  TypeOfComponent<Core::LocationModifierId>()) {}

private:
    static void Copy(LocationModifierEffectsLookup& lookup, const Buffer<Core::LocationModifierId>& modifiers) {
        // The buffer is the full list, so the old ids go first; otherwise ended modifiers would
        // stay and the others would be doubled.
        lookup.LocationModifierIds.clear();
        // The lookup's list has a fixed capacity. Modifiers beyond it are dropped in buffer order.
        for (int index = 0; index < modifiers.Count() && !lookup.LocationModifierIds.full(); ++index) {
            lookup.LocationModifierIds.push_back(modifiers[index]);
        }
    }
};

} // namespace

// All four ask to be first in the group. Their order among themselves doesn't matter, since each
// writes a lookup of its own.
void AddLocationLookupSystems(SystemRegistry& systems) {
    systems.Add<KillsToSpawnOpponentsProgressLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<MazeFloorTimerLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<MazeFloorStageLookupUpdateSystem>().In<PresentationGroup>().First();
    systems.Add<LocationModifierEffectsLookupUpdateSystem>().In<PresentationGroup>().First();
}

} // namespace Orvane::Battle
