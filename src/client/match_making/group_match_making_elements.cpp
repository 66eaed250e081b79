/*
 * Fills the party slots from a member list and shows each as a class or as a search. The container
 * passes one member to each slot view, and the slot forwards class data to its class widget.
 */
#include "client/match_making/group_match_making_elements.h"

namespace Orvane::Client::MatchMaking {

void GroupMatchMakingElementUIComponent::OnStateChanges() {
    // Id 0 means no class. The class widget keeps its former data, which does not show because
    // OnRender hides it.
    if (currentState.ClassData.Id.Value == 0) {
        return;
    }
    const auto edit = UpdateComponent(classUIComponent);
    edit->ClassId = currentState.ClassData.Id;
    edit->ClassRank = currentState.ClassData.Rank;
    edit->ClassLevel = currentState.ClassData.Level;
    edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
    edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
    edit->RankVisualRegistry = currentState.RankVisualRegistry;
}

void GroupMatchMakingElementUIComponent::OnRender() {
    const bool hasClass = currentState.ClassData.Id.Value != 0;
    classViewToggler->SetVisible(hasClass);
    searchViewToggler->SetVisible(!hasClass);
    acceptedRoot->SetActive(currentState.IsAccepted);
}

void GroupMatchMakingElementsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.MaxPartySize);
    for (int index = 0; index < views.Count(); ++index) {
        // With four views and two members, indexes 2 and 3 get a default member, which has not
        // accepted.
        const PartyMember member =
            index < currentState.PartyMembers.Count() ? currentState.PartyMembers[index] : PartyMember{};
        UpdateComponent(views[index], {.IsAccepted = member.HasAccepted,
                                       .ClassData = member.Class,
                                       .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                       .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                       .RankVisualRegistry = currentState.RankVisualRegistry});
    }
}

} // namespace Orvane::Client::MatchMaking
