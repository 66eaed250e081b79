/*
 * Turns changes of the player's aim state into two components in the battle's world, one that
 * follows the aim and one that asks for a cast on release. Each class makes its own entity in
 * Init, and its OnChange writes to that entity after checking that the world and the entity still
 * exist. Both need the player's entity: a change that comes before it is dropped, not kept for
 * later.
 */
#include "client/skills/skill_input_authoring.h"

#include "battle/client/player/player_entity.h"
#include "battle/core/traps/trap_components.h"
#include "client/skills/skill_block_utils.h"
#include "model/battle/player_action_state.h"

namespace Orvane::Client::Skills {

void PlayerSkillAimInputAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    inputEntity = entities.CreateEntity();
    entities.Add(inputEntity, Battle::PlayerSkillAimInput{});
    entities.SetName(inputEntity, "PlayerSkillAimInput");
}

bool PlayerSkillAimInputAuthoring::EnsurePlayerReference(Ecs::EntityManager& entities) {
    // The flag spares the lookup once the reference is known, and the component check keeps a
    // second reference from being added. A false result leaves both untouched, so the next change
    // tries again.
    if (hasPlayerRef || entities.Has<Battle::UnitEntityReference>(inputEntity)) {
        return true;
    }
    const std::optional<Ecs::Entity> player = Battle::PlayerAuthoringUtils::TryGetPlayerEntity(entities);
    if (!player) {
        return false;
    }
    entities.Add(inputEntity, Battle::UnitEntityReference{*player});
    hasPlayerRef = true;
    return true;
}

void PlayerSkillAimInputAuthoring::OnChange(const StateChanged<Battle::SkillAimState>& change) {
    if (!world->IsCreated()) {
        return;
    }
    Ecs::EntityManager& entities = world->EntityManager();
    if (!entities.Exists(inputEntity) || !EnsurePlayerReference(entities)) {
        return;
    }
    const Battle::SkillAimState& aim = *change.State;
    // Copied on a cancel or a release too, so the presentation also learns that the skill is no
    // longer held.
    input = {.SkillId = aim.SelectedSkill,
             .IsPressed = aim.IsPressed,
             .IsCanceled = aim.IsCanceled,
             .IsAiming = aim.IsAiming,
             .Direction = aim.Direction};
    entities.Write<Battle::PlayerSkillAimInput>(inputEntity) = input;
}

// A skill still held when the last battle ended, whose buttons went before they were let go, is let go uncast: a
// battle begins with no skill in hand.
void PlayerSkillCastInputAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    inputEntity = entities.CreateEntity();
    entities.Add(inputEntity, Battle::PlayerSkillCastInput{});
    entities.SetName(inputEntity, "PlayerSkillCastInput");
    const Ref<Battle::SkillAimState> aim = store->Get<Battle::SkillAimState>();
    if (Battle::IsSkillPressed(aim.Get())) {
        Battle::ResetSkillAimState(*aim, *store);
    }
}

void PlayerSkillCastInputAuthoring::OnChange(const StateChanged<Battle::SkillAimState>& change) {
    const Battle::SkillAimState& aim = *change.State;
    // Only a release goes on: IsPressed still true means that the skill is being held, and
    // IsCanceled rules the cast out even with the button up.
    if (aim.IsCanceled || aim.IsPressed || !world->IsCreated()) {
        return;
    }
    Ecs::EntityManager& entities = world->EntityManager();
    if (!entities.Exists(inputEntity) || !Battle::PlayerAuthoringUtils::TryGetPlayerEntity(entities)) {
        return;
    }
    if (playerBlockersState->IsAttackBlocked() ||
        SkillBlockUtils::IsSkillBlocked(*playerSkillsState, aim.SelectedSkill)) {
        return;
    }
    Battle::PlayerSkillCastInput& cast = entities.Write<Battle::PlayerSkillCastInput>(inputEntity);
    // A request that still waits is kept and the new release is dropped, not queued: with skill 1
    // waiting, letting go of skill 2 changes nothing. Nothing in this class clears the flag.
    if (cast.IsActive) {
        return;
    }
    cast = {.IsActive = true, .SkillId = aim.SelectedSkill, .IsAiming = aim.IsAiming, .Direction = aim.Direction};
    store->Dispatch(Model::PlayerActionActivityChangedEvent{.IsActive = true});
}

} // namespace Orvane::Client::Skills
