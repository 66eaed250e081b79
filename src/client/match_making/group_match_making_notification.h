#pragma once

#include "model/match/group_match_making_state.h"
#include "platform/canvas/button.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchMaking {

namespace GroupMatchmakingUtils {

// Also during the seconds in which a formed group is shown.
inline bool IsSearchActive(const Model::GroupMatchMakingState& state) {
    return state.Stage != Model::PartyFindStageType::None;
}

inline bool IsSearchActive(const Snapshot<Model::GroupMatchMakingState>& state) {
    return state && IsSearchActive(*state);
}

} // namespace GroupMatchmakingUtils

struct GroupMatchMakingNotificationCurrentState {
    Snapshot<Model::GroupMatchMakingState> FindPartyState;
};

struct GroupMatchMakingNotificationInternalState {
    bool IsActive = false;
};

// Tells that a group is searched for, with the button that gives the search up, and then that the location starts.
class GroupMatchMakingNotificationRootUIComponent final
    : public UI::RootUIComponent<GroupMatchMakingNotificationCurrentState, GroupMatchMakingNotificationInternalState> {
public:
    void OnCancelClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> searchRoot;
    Handle<SceneObject> startingLocationRoot;
    Handle<SceneObject> buttonsRoot;
    Handle<Canvas::Button> cancelButton;

    ORVANE_FIELDS(viewToggler, searchRoot, startingLocationRoot, buttonsRoot, cancelButton)
    ORVANE_METHODS(OnCancelClick)
};

} // namespace Orvane::Client::MatchMaking
