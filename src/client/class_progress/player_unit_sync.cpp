/*
 * Copies a changed name or sex from its event into a parameter of the player's entity in the
 * battle world. Both handlers look the entity up anew for each event and drop the change when
 * there is none, so nothing waits here for an entity that appears later.
 */
#include "client/class_progress/player_unit_sync.h"

#include "battle/client/player/player_entity.h"
#include "battle/core/parameters/plain_parameters.h"

namespace Orvane::Client::ClassProgress {

void NameChangeAuthoring::OnNameChange(const NameChange::PlayerNameChangedEvent& event) {
    const std::optional<Ecs::Entity> player = Battle::PlayerAuthoringUtils::TryGetPlayerEntity(*world);
    if (!player) {
        return;
    }
    world->EntityManager().Write<Battle::NameParameter>(*player) = {.Value = FixedString128Bytes(event.Name)};
}

void SexChangeAuthoring::OnSexChange(const State::SexChangedEvent& event) {
    const std::optional<Ecs::Entity> player = Battle::PlayerAuthoringUtils::TryGetPlayerEntity(*world);
    if (!player) {
        return;
    }
    world->EntityManager().Write<Battle::SexParameter>(*player) = {.Value = event.Sex};
}

} // namespace Orvane::Client::ClassProgress
