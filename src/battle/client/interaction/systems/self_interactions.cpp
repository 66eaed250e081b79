/*
 * Starts the interactions a player does without an object, and reports when some of them are cut
 * short. Input singletons hold a raised flag until the player is idle; then a system requests the
 * action and lowers the flag. Leaving and changing class share one template for the request and
 * another for the notice, and both run at fixed places in the action step. The PvP switch has a
 * system of its own, because its interaction depends on the current mode.
 */
#include "battle/client/input/player_input.h"
#include "battle/client/interaction/systems/interaction_request.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/client/proxies/di_proxy_system.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/teams/pvp_mode_input.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"
#include "model/flow/flow_events.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

namespace {

// Leaving, changing class and switching PvP are interactions without an object, so that they take time and can be
// interrupted. An input waits for as long as the player is busy.
class SelfInteractionSystem : public System {
protected:
    // Null while it is busy.
    Entity IdlePlayer() const { return idle.FirstEntity(); }

    // The caller must have checked that the player is idle, since nothing here looks for a running
    // action. The writer decides whether the changes land directly or at the end of the
    // simulation.
    void Start(auto& writer, Entity player, Core::InteractionId id) {
        const Rules::InteractionConfigEntry& entry = Singleton<Rules::InteractionConfigRegistry>().Get(id);
        // Drops an aim the player is still holding, so it does not run on into the interaction.
        // With a Force of 0 there is nothing to clear.
        if (Get<TargetIntent>(player).Force > 0) {
            writer.Set(player, TargetIntent{});
        }
        // A single tick leaves the preparation at exactly the entry's PrepareTime.
        RequestInteraction(writer, player, entry, ElapsedTime(), {.Id = id, .TickCount = 1});
    }

private:
    // A request that has not begun counts as busy too, so a second input cannot replace the first
    // before it starts.
    Query<With<PlayerControlTarget, TargetIntent>, Without<ActionData, ActionRequest>> idle{*this};
};

// Starts one interaction when the flag of its input singleton is raised.
template <class Input, bool Input::* Flag>
class FlaggedInteractionSystem final : public SelfInteractionSystem {
public:
    explicit FlaggedInteractionSystem(Core::InteractionId id) : id(id) {}

private:
    // Updates wait for the input singleton, which OnUpdate reads without checking that it exists.
    void OnCreate() override { Require<Input>(); }

    void OnUpdate() override {
        if (Singleton<Input>().*Flag && !IdlePlayer().IsNull()) {
            // Passing the system itself writes the request directly. If leaving and changing class
            // are both flagged in one step, the first to run makes the player busy and the other
            // keeps its flag.
            Start(*this, IdlePlayer(), id);
            // Lowered after a start and not before, so an input given during an attack is still
            // there when the attack ends.
            WriteSingleton<Input>().*Flag = false;
        }
    }

    Core::InteractionId id;
};

class PlayerPVPModeInputInteractActionRequestSystem final : public SelfInteractionSystem {
    void OnCreate() override { Require<PvPModeInput, Rules::InteractionConfigRegistry>(); }

    void OnUpdate() override {
        if (!Singleton<PvPModeInput>().HasClicked || IdlePlayer().IsNull()) {
            return;
        }
        const Entity player = IdlePlayer();
        // The interaction is the opposite of the current mode: a player with PvP on gets
        // DisablePVPId, one with it off EnablePVPId.
        const bool isOn = Get<PvPMode>(player).IsActive;
        Start(Commands(Sync::EndOfSimulation), player,
              isOn ? InteractionUtils::DisablePVPId : InteractionUtils::EnablePVPId);
        // The request above waits in a buffer, and the player looks idle until it is played back.
        // Clearing the click directly keeps one click from asking twice.
        WriteSingleton<PvPModeInput>().HasClicked = false;
    }
};

// Sends the game group a Notice when the player's interaction of this id is interrupted.
template <class Notice>
class InterruptNoticeProxy final : public BaseGameGroupDIProxySystem<InterruptActionRequest> {
public:
    explicit InterruptNoticeProxy(Core::InteractionId id) : id(id) {}

private:
    // An interrupt request does not say which interaction it stops, so the id is taken from the
    // player's parameters. An interrupted attack, or an interaction with another id, yields an
    // empty Value instead of a Notice.
    Value TryConvertToDIData(Entity player, const InterruptActionRequest&) override {
        // The parameters keep their id after the interaction, through any attacks and skills that follow.
        const bool isRunning =
            IsEnabled<InteractActionParameters>(player) && Get<InteractActionParameters>(player).Id == id;
        return isRunning ? Value::Of(Notice{}) : Value();
    }

    Core::InteractionId id;
};

// Adds a requester and its notice proxy around InterruptActionSystem. The proxy runs before it,
// while the request and the parameters can still be read together. The requester runs after it and
// ahead of sending and preparing, so a new request can be taken up in the same step.
template <class Requester, class Notice>
void AddSelfInteraction(SystemRegistry& systems, Core::InteractionId id, const char* requesterName,
                        const char* proxyName) {
    using Step = Systems::ActionFixedStepSystemGroup;
    // Entries of their own, so that placing them by type needs no template keyword.
    Ecs::SystemEntry& requester = systems.Add<Requester>(id);
    requester.Named(requesterName)
        .In<Step>()
        .After<Systems::InterruptActionSystem>()
        .Before<Systems::SendActionRequestSystem>()
        .Before<Systems::ActionPrepareSystem>();
    Ecs::SystemEntry& proxy = systems.Add<InterruptNoticeProxy<Notice>>(id);
    proxy.Named(proxyName)
        .In<Step>()
        .After<Systems::InterruptInteractActionByDamageSystem>()
        .After<Systems::ResurrectInterruptSystem>()
        .Before<Systems::InterruptActionSystem>();
}

} // namespace

void AddSelfInteractionSystems(SystemRegistry& systems) {
    using ExitSystem = FlaggedInteractionSystem<PlayerExitLocationInput, &PlayerExitLocationInput::IsExit>;
    using ClassChangeSystem = FlaggedInteractionSystem<PlayerClassChangeInput, &PlayerClassChangeInput::IsChanged>;
    AddSelfInteraction<ExitSystem, Model::LocationExitInterrupt>(systems, InteractionUtils::ExitLocationId,
                                                                 "PlayerExitRequestInteractActionSystem",
                                                                 "InterruptExitLocationProxy");
    AddSelfInteraction<ClassChangeSystem, Model::ClassChangeInterrupt>(systems, InteractionUtils::ChangeClassId,
                                                                       "PlayerClassChangeRequestInteractActionSystem",
                                                                       "InterruptClassChangeProxy");
    // Added without a notice proxy, so an interrupted PvP switch sends the game group nothing from
    // here.
    systems.Add<PlayerPVPModeInputInteractActionRequestSystem>();
}

} // namespace Orvane::Battle
