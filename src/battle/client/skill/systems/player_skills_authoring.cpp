/*
 * Carries the selected class skills from the stored class state into the skill buffers of the
 * player's unit. Each state change is compared with the last selection seen, and only a new class,
 * rank or skill list goes further. Dropped skills then leave the unit and new ones join it with a
 * cooldown. While the world is not created, the selection is only remembered.
 */
#include <algorithm>
#include <vector>

#include "battle/client/player/player_entity.h"
#include "battle/client/skill/systems/registration.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "platform/base/collections/list.h"
#include "platform/base/types/registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Battle {

namespace {

// Keeps the class skills of the player's unit those that the player has selected.
class PlayerSkillsAuthoring final : public ObjectComponent {
    void OnChange(const StateChanged<State::PlayerClassState>& change) {
        const Core::ClassId classId = change.State->CurrentClassId;
        const int rank = Rules::ClassUtils::GetClassRank(*change.State, classId);
        std::vector<Core::SkillId> skills = Rules::ClassUtils::GetSelectedSkills(*change.State, classId);
        // Rank counts as well: a new rank with the same skills leaves the skill loops nothing to
        // do, yet SetClassSkills still ends by writing ActiveClass.
        if (classId == selectedClass && rank == selectedClassRank && skills == selectedSkills) {
            return;
        }
        selectedClass = classId;
        selectedClassRank = rank;
        selectedSkills = std::move(skills);
        if (world->IsCreated()) {
            SetClassSkills(world->Value(), playerEntity->Value);
        }
    }

    void SetClassSkills(Ecs::World& entities, Ecs::Entity player) const {
        auto& skills = entities.Write<ActiveSkill>(player);
        // Goes backwards so that a removal shifts only entries already visited: removing index 1
        // of three moves index 2 down, and index 0 comes next.
        for (int index = skills.Count() - 1; index >= 0; --index) {
            // Skills from other sources stay, even when they are not among the selected ones.
            if (skills[index].Source == SkillSource::Class && !Contains(selectedSkills, skills[index].Id)) {
                skills.RemoveAt(index);
                // The blocker masks run parallel to the skills, so the same index must go from
                // both buffers, or later masks would belong to the wrong skills.
                entities.Write<ActiveSkillBlockerMask>(player).RemoveAt(index);
            }
        }

        // A skill that is taken up in a battle starts on its full cooldown.
        const float multiplier = entities.Get<CooldownMultiplierParameter>(player).Value;
        // The search goes by id alone, whatever the source, so a selected skill that the unit
        // already has is not added again and keeps its running cooldown.
        for (const Core::SkillId id : selectedSkills) {
            if (std::ranges::find(skills, id, &ActiveSkill::Id) == skills.end()) {
                const auto cooldown =
                    SkillUtils::CreateCooldown(id, skillRegistry->Get(id), multiplier, entities.Time().Elapsed);
                SkillUtils::AddSkill(entities, player, id, SkillSource::Class);
                entities.Write<SkillCooldown>(player).Add(cooldown);
            }
        }

        // Wakes those who compute the parameters from the class.
        entities.Write<Rules::ActiveClass>(player);
    }

    // The last selection seen. With these defaults the first change is taken as new unless it also
    // has a default class id, rank 0 and no skills.
    Core::ClassId selectedClass;
    int selectedClassRank = 0;
    std::vector<Core::SkillId> selectedSkills;

    Need<EcsWorld> world;
    Need<Rules::SkillRegistry> skillRegistry;
    Need<PlayerClassInitialized> playerClassInitialized;
    Need<PlayerEntity> playerEntity;

    ORVANE_FIELDS(world, skillRegistry, playerClassInitialized, playerEntity)
    ORVANE_HANDLERS(OnChange)
};

} // namespace

void AddPlayerSkillsAuthoring(Module& module) {
    module.Add<PlayerSkillsAuthoring>();
}

} // namespace Orvane::Battle
