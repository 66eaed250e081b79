/*
 * Registers the skill systems and codecs of a battle, and gives configured skills to units as they
 * spawn. The granted skills land in the buffers that the block rules work on. Casting and blocking
 * are added through their own functions, while the replication of the current skill and of a
 * finished cast is set up here. Each of these two components has a sender and a receiver on the
 * same field id, and both need its codec.
 */
#include "battle/core/skills/systems/module.h"

#include "battle/core/actions/systems/declarations.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/skills/systems/registration.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/systems/declarations.h"
#include "relay/codecs/record_codec.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

using SkillActionParametersCodec = Relay::RecordCodec<SkillActionParameters>;
using SkillCastCompleteCodec = Relay::RecordCodec<SkillCastComplete>;

// Opponents and allies have the skills of their configuration. Players get theirs from their class and weapons.
class InitSkillParametersSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            // The unit id is tried first, so an entity with both ids gets only the skills of the
            // unit configuration. One with neither gets nothing here.
            if (const auto* unitId = Find<Core::UnitId>(request.Entity)) {
                Grant(request.Entity, Singleton<Rules::UnitConfigRegistry>().Get(*unitId).AISkillParameters);
            } else if (const auto* allyId = Find<Core::AllyId>(request.Entity)) {
                Grant(request.Entity, Singleton<Rules::AllyConfigRegistry>().Get(*allyId).AISkillParameters);
            }
        }
    }

    void Grant(Entity unit, const Rules::AISkillParameters& configured) {
        for (const Rules::AISkillParameter& skill : configured.SkillParameters) {
            // The source is None because these skills come from neither a class nor a weapon.
            SkillUtils::AddSkill(*this, unit, skill.SkillId, SkillSource::None);
        }
    }

    Query<SpawnRequest> requests{*this};
};

void AddSkillReplicationSystems(SystemRegistry& systems) {
    // A sender matches only enabled components, so this one has to run before the parameters are
    // removed. In the default group, which belongs to presentation, it could miss a request whose
    // prepare phase began and ended within the fixed steps of one frame.
    systems.Add<SendStructureSystem<SkillActionParameters>>(UnitBaseFields::SkillActionParameters)
        .Named("SendSkillActionParametersSystem")
        .In<Systems::ActionFixedStepSystemGroup>()
        .Last()
        .Before<Systems::RemoveSkillActionParametersSystem>();
    systems.Add<ReceiveComponentSystem<SkillActionParameters>>(UnitBaseFields::SkillActionParameters)
        .Named("ReceiveSkillActionParametersSystem");
    // The default group is early enough here: it comes first in presentation, and
    // SkillCastComplete stays enabled until that presentation ends.
    systems.Add<SendStructureSystem<SkillCastComplete>>(UnitBaseFields::SkillCastComplete)
        .Named("SendSkillCastCompleteSystem");
    systems.Add<ReceiveComponentSystem<SkillCastComplete>>(UnitBaseFields::SkillCastComplete)
        .Named("ReceiveSkillCastCompleteSystem");
}

} // namespace

void RegisterSkillTypes(Module&) {
    // Both components travel as structures, so their codecs are registered ahead of the systems
    // that send and receive them.
    Relay::RegisterCodecs<SkillActionParametersCodec, SkillCastCompleteCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.Add<InitSkillParametersSystem>().In<Systems::SpawnSystemGroup>();
    AddSkillCastSystems(systems);
    AddSkillBlockSystems(systems);
    AddSkillReplicationSystems(systems);
}

} // namespace Orvane::Battle
