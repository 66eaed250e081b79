/*
 * Plays the reveal of the rolled abilities and then the reaction to the player's choice. While no
 * ability is selected, a state change gives each reel its icons and starts the timeline of the
 * target rarity, whose end is passed on through OnCompleted. Once one is selected, the same state
 * path instead tells each reel the chosen id, and the reel picks its own timeline. A reveal set up
 * while the component is inactive waits for OnEnabled.
 */
#include "client/maze/maze_ability_reveal.h"

#include "platform/animation/timeline_player.h"
#include "rules/maze/maze_visual_registries.h"

namespace Orvane::Client::Maze {

void MazeAbilityAnimatorUIComponent::OnEnabled() {
    internalState.Index = 0;
}

void MazeAbilityAnimatorUIComponent::OnStateChanges() {
    ResetScroll();
}

void MazeAbilityAnimatorUIComponent::UpdateElement(UI::ContentImage& element, UI::ReelElementKind kind) {
    const UI::SharedList<AssetReference>& fill = currentState.FillElements;
    // With no fill icons the element is left as it is, whatever its kind. This also keeps the
    // remainder below from dividing by zero.
    if (fill.Count() == 0) {
        return;
    }
    switch (kind) {
    case UI::ReelElementKind::Rest:
        element.SetReference(currentState.StartElement);
        break;
    case UI::ReelElementKind::Result:
        element.SetReference(currentState.EndElement);
        break;
    case UI::ReelElementKind::Filler:
        element.SetReference(fill[internalState.Index]);
        // Goes round the list from one call to the next: with three icons the fillers show 0, 1,
        // 2, 0.
        internalState.Index = (internalState.Index + 1) % fill.Count();
        break;
    }
}

void MazeAbilityAnimatorUIComponent::SelectedElement(Core::MazeAbilityId id) {
    const Handle<Animation::TimelinePlayer>& timeline =
        id == currentState.AbilityId ? selectedTimeline : notSelectedTimeline;
    // Either timeline may be unset, and the card then does not react.
    if (timeline) {
        // Stopped first so that a timeline still running from an earlier choice starts over.
        timeline->Stop();
        timeline->Play();
    }
}

Animation::TimelinePlayer* MazeSelectAbilityAnimatorUIComponent::GetTimeline() const {
    switch (currentState.TargetRarity) {
    case Core::RarityType::Rare:
        return rareTimeline.Get();
    case Core::RarityType::Epic:
        return epicTimeline.Get();
    case Core::RarityType::Legendary:
        return legendaryTimeline.Get();
    // Common lands here, and so does any rarity without a case of its own. The result is null when
    // the chosen timeline is not set.
    default:
        return commonTimeline.Get();
    }
}

void MazeSelectAbilityAnimatorUIComponent::OnEnabled() {
    // Starts a reveal that was prepared while the component was inactive. It also plays the
    // current timeline again whenever the component is enabled anew.
    if (internalState.CurrentTimeline) {
        internalState.CurrentTimeline->Play();
    }
}

void MazeSelectAbilityAnimatorUIComponent::OnStateChanges() {
    if (!currentState.MazeAbilityVisualRegistry) {
        return;
    }
    // The default id means that nothing is chosen yet, so each state change without a choice sets
    // the reveal up from the start.
    if (currentState.SelectedAbilityId == Core::MazeAbilityId()) {
        InitScrollAnimation();
        return;
    }
    for (const Handle<MazeAbilityAnimatorUIComponent>& animator : animators) {
        animator->SelectedElement(currentState.SelectedAbilityId);
    }
}

void MazeSelectAbilityAnimatorUIComponent::InitScrollAnimation() {
    const Rules::MazeAbilityVisualRegistry& visuals = *currentState.MazeAbilityVisualRegistry;
    // Filled from all the visuals on the first reveal and reused after that, so the reels share
    // one list of icons.
    if (internalState.RollQueue.Count() == 0) {
        std::vector<AssetReference> icons;
        for (const auto& [id, visual] : visuals) {
            icons.push_back(visual.IconReference);
        }
        internalState.RollQueue = UI::SharedList<AssetReference>(std::move(icons));
    }
    // The index is used for the reels and the roll alike, so there must be no more reels than
    // rolled abilities. The first icon is read as well, so the registry must not be empty.
    for (int index = 0; index < CountOf(animators); ++index) {
        const Core::MazeAbilityId ability = currentState.MazeAbilitiesRoll[index];
        UI::UpdateComponent(At(animators, index), {.AbilityId = ability,
                                                   .StartElement = internalState.RollQueue[0],
                                                   .EndElement = visuals.Get(ability).IconReference,
                                                   .FillElements = internalState.RollQueue});
    }
    // The reveal that runs is stopped without telling its end.
    if (internalState.CurrentTimeline) {
        // Must come before Stop, which could otherwise raise Stopped and report the broken-off
        // reveal as completed.
        stopped.Unsubscribe();
        internalState.CurrentTimeline->Stop();
        internalState.CurrentTimeline = {};
    }
    internalState.CurrentTimeline = GetTimeline();
    if (!internalState.CurrentTimeline) {
        return;
    }
    // Subscribed before the timeline plays, so that its end cannot be missed.
    stopped = internalState.CurrentTimeline->Stopped.Subscribe(
        this, &MazeSelectAbilityAnimatorUIComponent::OnCompleteTimeline);
    // If this is skipped, CurrentTimeline stays set and OnEnabled plays it later.
    if (Owner().IsActiveInHierarchy() && IsEnabled()) {
        PlayTimeline();
    }
}

void MazeSelectAbilityAnimatorUIComponent::PlayTimeline() {
    internalState.CurrentTimeline->Play();
}

void MazeSelectAbilityAnimatorUIComponent::OnCompleteTimeline() {
    // The callback is optional, and without one the end of the reveal goes unreported.
    if (currentState.OnCompleted) {
        currentState.OnCompleted();
    }
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeAbilityAnimatorUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeAbilityAnimatorUIComponentPlayableTrack)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectAbilityAnimatorUIComponent)
