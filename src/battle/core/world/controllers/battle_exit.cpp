#include "battle/core/world/controllers/battle_exit.h"

#include "core/container/group_component.h"

namespace Orvane::Battle {

void BattleExitOrchestrator::Exit() {
    if (IsAttachedToGroup()) {
        Send(Model::ExitBattle{});
    }
}

void BattleExitOrchestrator::OnExitBattle(const Model::ExitBattle&) {
    if (!hasQuit) {
        SendSteps(true);
        hasQuit = true;
    }
}

// The match goes on in the next stage, on the same seat: when this battle is switched off later, with the scene that
// the next stage replaces, there is nothing left to leave.
void BattleExitOrchestrator::OnExitStage(const Model::ExitStage&) {
    SendSteps(false);
    hasQuit = true;
}

void BattleExitOrchestrator::SendSteps(bool disconnects) {
    Send(Model::BeforeBattleExit{});
    Send(Model::FinishNetworkCycle{});
    Send(Model::DeleteNetworkObjects{});
    if (disconnects) {
        // Whoever lets the seat of the match go lives above the battle, in the static group; sent into the
        // outermost group, it reaches the battle's own listeners too.
        GroupComponent* top = &Group();
        for (top->ResolveParentGroup(); top->ParentGroup(); top->ResolveParentGroup()) {
            top = top->ParentGroup();
        }
        top->Send(Model::DisconnectFromBattle{});
    }
    Send(Model::DisposeEcsWorld{});
    Send(Model::CleanStatic{});
}

void DisposeWorldOnBattleExit::OnDisposeRequest(const Model::DisposeEcsWorld&) {
    if (const Ref<EcsWorld> held = world; held && held->IsCreated()) {
        held->Value().Dispose();
        Undefine(held);
    }
}

} // namespace Orvane::Battle
