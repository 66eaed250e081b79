/*
 * Declares the notification for a party's vote on the next stage, together with the two state
 * structs it works from. The current state holds the snapshots that come in, and the internal
 * state holds what OnStateChanges derives from them for OnRender to draw. The countdown is a tween
 * owned by the component, which stops it when it restarts, hides or is disabled. Most
 * collaborators are only forward-declared, so the source file includes the full headers.
 */
#pragma once

#include <string>

#include "battle/declarations.h"
#include "client/match_making/group_match_making_elements.h"
#include "platform/animation/tween.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Battle {
class UnitStates;
} // namespace Orvane::Battle
namespace Orvane::Model {
struct BattlePartyState;
struct PlayerInGameState;
} // namespace Orvane::Model
namespace Orvane::UI {
class RectProgressBarUIComponent;
} // namespace Orvane::UI
namespace Orvane::Client::MatchFlow {
struct NextStageSwitchState;
} // namespace Orvane::Client::MatchFlow

namespace Orvane::Client::MatchFlow {

// Either snapshot may be empty of a value: no vote means that nothing is shown. PlayerState is not
// read here, only passed on to the progress bar.
struct PartyNextStageNotificationCurrentState {
    Snapshot<NextStageSwitchState> NextStageSwitch;
    Snapshot<State::PlayerState> PlayerState;
};

// The vote is kept here next to the name, colour and members worked out from it, so one render
// draws them all from the same update.
struct PartyNextStageNotificationInternalState {
    std::string InitiatorName;
    Color InitiatorColor{1, 1, 1, 1};
    UI::SharedList<MatchMaking::PartyMember> PartyMembers;
    Snapshot<NextStageSwitchState> NextStageSwitchState;
};

// Shows the party's vote on the next stage to every member: who asked, who has said yes, the time left, and the
// button that says yes.
class PartyNextStageNotificationRootUIComponent final
    : public UI::RootUIComponent<PartyNextStageNotificationCurrentState, PartyNextStageNotificationInternalState> {
public:
    void OnAcceptClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The tick callback is bound to this component, so the tween must not go on while the
    // component is disabled.
    void OnDisabled() override { progressTween.Stop(); }
    void RestartProgress();
    void OnProgressBarAnimationTick(float progress);
    void FindInitiator();
    void BuildPartyMembers();

    // The Need members are used without a null check, while the Optional one below is tested
    // first. The visual and config registries are mostly passed on to the party container.
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Battle::UnitStates> unitStates;
    Need<Model::BattlePartyState> battleParty;
    // The party lists the other players only; this player's own slot is found by its id.
    Optional<Model::PlayerInGameState> playerInGame;
    Handle<UI::ViewToggler> viewToggler;
    Handle<MatchMaking::GroupMatchMakingElementsContainerUIComponent> partyContainer;
    Handle<SceneObject> progressRoot;
    Handle<UI::RectProgressBarUIComponent> progressBar;
    Handle<Canvas::Text> descriptionText;
    // Filled with two arguments: first the colour of the initiator as hex RGB, then the name. It
    // is parsed at run time, so a malformed text fails only when it is rendered.
    std::string descriptionFormat;
    Handle<SceneObject> buttonsRoot;
    Handle<Canvas::Button> acceptButton;
    // Of this and waitText, exactly one is active while the notification is visible.
    Handle<SceneObject> resultText;
    Handle<SceneObject> waitText;

    // Run-time state, so it is not listed in ORVANE_FIELDS below.
    Animation::Tween progressTween;

    ORVANE_FIELDS(classConfigRegistry, classVisualRegistry, fractionVisualRegistry, roleVisualRegistry,
                  leaderboardVisualRegistry, rankVisualRegistry, unitStates, battleParty, playerInGame, viewToggler,
                  partyContainer, progressRoot, progressBar, descriptionText, descriptionFormat, buttonsRoot,
                  acceptButton, resultText, waitText)
    ORVANE_METHODS(OnAcceptClick)
};

} // namespace Orvane::Client::MatchFlow
