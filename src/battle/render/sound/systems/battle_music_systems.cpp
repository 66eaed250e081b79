/*
 * Keeps one BattleMusicData that says whether the battle theme is on, and copies it into
 * BattleMusicLookup. The first system counts the units that have a target and stores a changed
 * count with a fresh end time; the second turns the theme off once the count is zero and that time
 * has passed. The two must run in this order.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/location_parameters.h"
#include "battle/render/hud/lookup/lookup_update_system.h"
#include "battle/render/sound/battle_music.h"
#include "battle/render/sound/systems/declarations.h"
#include "battle/render/sound/systems/registration.h"
#include "platform/ecs/system_group.h"
#include "rules/battle/location_kind_registry.h"

namespace Orvane::Battle {

namespace {

// Turns the battle theme on when units are after somebody, and keeps it on while their number changes.
class BattleMusicSystem final : public System {
public:
    static constexpr double BattleMusicEndTimePhase = 5.0;

private:
    void OnCreate() override {
        CreateEntityWith(BattleMusicData{});
        Require<LocationParameters, Rules::LocationKindRegistry>();
    }

    void OnStartRunning() override {
        const Core::LocationKindId kind = Singleton<LocationParameters>().LocationKindId;
        locationKindConfig = Singleton<Rules::LocationKindRegistry>().Get(kind);
    }

    void OnUpdate() override {
        const bool anyEnemy = locationKindConfig.SoundParameters.EnableBattleMusicWhenAnyEnemy;
        int count = 0;
        for (const auto [aggro, elite] : units) {
            // A true condition adds 1. With three units after somebody and one of them elite, the
            // count is 3 if the location lets any enemy count, else 1.
            count += aggro.HasTarget && (anyEnemy || elite.IsElite);
        }
        // An unchanged count writes nothing, so the zero that remains after the end does not
        // switch the theme on again.
        if (count == Singleton<BattleMusicData>().AggroUnits) {
            return;
        }
        // A drop to zero also lands here: at 30.0 the theme stays on and EndTime becomes 35.0,
        // which BattleMusicTimeSystem waits for.
        WriteSingleton<BattleMusicData>() = {
            .IsPlaying = true, .AggroUnits = count, .EndTime = ElapsedTime() + BattleMusicEndTimePhase};
    }

    Rules::LocationKindEntry locationKindConfig;
    Query<UnitAggroState, UnitEliteParameter> units{*this};
};

// Ends the battle theme some seconds after the last unit gave up.
class BattleMusicTimeSystem final : public System {
    void OnCreate() override { Require<BattleMusicData>(); }

    void OnUpdate() override {
        const BattleMusicData& music = Singleton<BattleMusicData>();
        if (music.IsPlaying && music.AggroUnits == 0 && ElapsedTime() >= music.EndTime) {
            WriteSingleton<BattleMusicData>().IsPlaying = false;
        }
    }
};

class BattleMusicLookupUpdateSystem final : public StateLookupUpdateSystem<BattleMusicLookup, BattleMusicState> {
public:
    BattleMusicLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), true, {GetComponentUpdater<BattleMusicData>(&Copy)},
                                  Ecs::ComponentType::Of<BattleMusicData>()) {}

private:
    static void Copy(BattleMusicLookup& lookup, const BattleMusicData& music) { lookup.State = music; }
};

} // namespace

void AddBattleMusicSystems(Ecs::SystemRegistry& systems) {
    systems.Add<Ecs::RateLimitedGroup>(1.0).Named("SoundGroup");
    systems.Add<BattleMusicSystem>().In<Systems::SoundGroup>();
    // Run before the count, the end check could switch the theme off just as a new unit takes
    // aggro, and the count would switch it on again.
    systems.Add<BattleMusicTimeSystem>().In<Systems::SoundGroup>().After<BattleMusicSystem>();
    systems.Add<BattleMusicLookupUpdateSystem>().In<PresentationGroup>().First();
}

} // namespace Orvane::Battle
