/*
 * Adds the share of maze abilities to the base parameters of players whose update was requested,
 * and replicates the ability set. The system walks the whole parameter table for each such player
 * and adds to what BaseValue already holds, so its place among the parameter groups matters.
 */
#include "battle/core/maze/systems/registration.h"
#include "battle/core/parameters/change_observe_system.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/replication/templates.h"
#include "rules/battle/maze_ability_to_parameter_utils.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Battle {
namespace {

using Rules::MazeAbilitySet;

// The last share in a player's base values, after class, items and stats.
class BaseParameterChangeByMazeAbilitySystem final : public System {
    void OnUpdate() override {
        for (const auto [player, active, set] : players) {
            // A class id of 0 means that no class is active, so there are no class parameters to
            // look up. An empty set would add nothing.
            if (active.Id.Value == 0 || CountAbilities(set) == 0) {
                continue;
            }
            // The share is worked out from the parameters of the class, not from the running
            // BaseValue.
            const auto& base = Singleton<Rules::ClassConfigRegistry>().Get(active.Id).BattleParameters;
            const auto& abilities = Singleton<Rules::MazeAbilityRegistry>();
            const auto& modifiers = Singleton<Rules::MazeAbilityParameterRegistry>();
            for (const auto& [type, key] : ParameterTable()) {
                // This accumulates: running it twice without BaseValue being rebuilt in between
                // would count the abilities twice. The request tag in the query limits when it
                // happens.
                Write(player, key).BaseValue += Rules::MazeAbilityToParameterUtils::CalculateAddedByAbilitiesValueJobs(
                    type, base, set, abilities, modifiers);
            }
        }
    }

    Query<Entity, Rules::ActiveClass, MazeAbilitySet, With<Player, UpdateUnitBaseParametersRequestTag>> players{*this};
};

} // namespace

void AddMazeAbilitySystems(SystemRegistry& systems) {
    systems.Add<ChangeObserveSystem<MazeAbilitySet>>().Named("MazeAbilitySetChangeObserveSystem");
    systems.Add<BaseParameterChangeByMazeAbilitySystem>().In<Systems::UpdateParametersByMazeAbilitySystemGroup>();

    // Sender and receiver take the same field, so both ends stay matched if it changes.
    constexpr auto field = PlayerTemplate::LabyrinthAbilitySet;
    systems.Add<SendStructureSystem<MazeAbilitySet>>(field).Named("SendMazeAbilitySetSystem");
    systems.Add<ReceiveComponentSystem<MazeAbilitySet>>(field).Named("ReceiveMazeAbilitySetSystem");
}

} // namespace Orvane::Battle
