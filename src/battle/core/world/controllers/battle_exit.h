#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/match/battle_exit_events.h"

namespace Orvane::Battle {

// Sends the steps of leaving a battle, in their order. It also leaves when it is switched off, or the application
// quits.
class BattleExitOrchestrator final : public ObjectComponent {
    void OnDisabled() override { Exit(); }
    void OnQuitting() override { Exit(); }
    void Exit();

    void OnExitBattle(const Model::ExitBattle&);
    void OnExitStage(const Model::ExitStage&);
    void SendSteps(bool disconnects);

    bool hasQuit = false;

    ORVANE_HANDLERS((OnExitBattle, OnDefined | HandleIfDisabled), OnExitStage)
};

class DisposeWorldOnBattleExit final : public ObjectComponent {
    void OnDisposeRequest(const Model::DisposeEcsWorld&);

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnDisposeRequest)
};

} // namespace Orvane::Battle
