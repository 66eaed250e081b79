#pragma once

#include "battle/client/final_chest/final_container_record.h"
#include "core/container/object_component.h"
#include "model/battle/player_in_game_state.h"

namespace Orvane::Battle {

// The local player's own final chest, defined in the static group while its object lives.
class SelfFinalContainer final : public ObjectComponent {
public:
    // The chest's group, where its views and containers listen.
    GroupComponent& ChestGroup() const { return Group(); }

    // The chest's container id.
    int Value = 0;
    Core::FinalContainerGradeId ContainerGradeId;
    Ecs::Entity Entity;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Need<Model::PlayerInGameState> playerInGameState;
    Need<FinalContainer> container;
    bool isDefined = false;

    ORVANE_FIELDS(playerInGameState, container)
};

} // namespace Orvane::Battle
