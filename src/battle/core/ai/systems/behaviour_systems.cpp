#include "battle/core/ai/systems/behaviour_systems.h"

#include <algorithm>
#include <array>

#include "battle/core/movement/movement_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/navigation_utils.h"

namespace Orvane::Battle {

Entity AIPlanner::CreateAction(Entity planner, const AIActionKind& kind) {
    CommandBuffer& commands = GroupCommands();
    const AIUnitReference owner = Get<AIUnitReference>(planner);
    const Entity action = AISpawnUtils::CreateAIAction(kind.Components, commands, kind.Priority, kind.ScoreModifier);
    commands.Set(action, owner);
    // Formatted in place: planners make actions in every update, and only the name's own copy is kept.
    std::array<char, 64> name;
    const auto written = fmt::format_to_n(name.data(), name.size(), "{0}:{1}", kind.Name, owner.Unit.Index);
    commands.SetName(action, std::string_view(name.data(), std::min(written.size, name.size())));
    commands.Append(planner, AIActionReference{action});
    return action;
}

bool AIPlanner::IsPlanned(const Buffer<AIActionReference>& actions, Entity target) const {
    return std::ranges::any_of(actions.Span(), [&](const AIActionReference& action) {
        const auto* planned = Find<AIActionTarget>(action.Entity);
        return planned && planned->Entity == target;
    });
}

void AIPlanner::Survey(const Buffer<AIActionReference>& actions, const Buffer<AggressionBufferElement>& enemies) {
    surveyedEnemies = &enemies;
    targets.clear();
    enemyAt.clear();
    // Cleared in place, and grown only for a list longer than any before: an assignment would be a call of its own.
    const auto enemyCount = static_cast<std::size_t>(enemies.Count());
    if (aimedAt.size() < enemyCount) {
        aimedAt.resize(enemyCount);
    }
    std::fill_n(aimedAt.begin(), enemyCount, 0);
    // The actions were made in the order of the enemies, which keep theirs, so the search for the next action's target
    // starts after the last one found. An enemy is in the list once at most.
    int next = 0;
    for (const AIActionReference& action : actions.Span()) {
        const auto* planned = Find<AIActionTarget>(action.Entity);
        const Entity target = planned ? planned->Entity : Entity();
        const int enemy = planned ? AggroUtils::FindIndexFrom(enemies, target, next) : -1;
        if (enemy >= 0) {
            aimedAt[enemy] = 1;
            next = enemy + 1;
        }
        targets.push_back(target);
        enemyAt.push_back(enemy);
    }
}

void AIUpdater::Finish(Entity action) {
    SetEnabled<AIExecutingActionTag>(action, false);
    ++Write<AIActionExecuteCount>(action).Finished;
}

Vector3 RandomHeading(XorshiftRandom& random) {
    const float angle = random.NextFloat() * 2 * Pi;
    return {std::cos(angle), 0, std::sin(angle)};
}

Vector3 WalkEndOr(const EntityManager& entities, const Vector3& from, const Vector3& direction, float range,
                  const Vector3& fallback) {
    const Vector3& offset = entities.Singleton<NavMeshOffset>().Value;
    return SpawnUtils::PointOr(NavigationUtils::GetPointOnRay(Navigation::MeshQuery(), from, direction, range, offset),
                               fallback);
}

} // namespace Orvane::Battle
