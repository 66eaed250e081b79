/*
 * Fills the cards that offer ways to open the chest and passes their clicks on. State goes down
 * from a card to its bonus container and on to one view per bonus, while a click on a bonus climbs
 * back through the same levels to the card's owner. The astral tide description is updated by the
 * card as well.
 */
#include "client/final_chest/final_container_open_screen.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::FinalChest {

void FinalContainerRankBonusesTooltipsContainerUIComponent::OnStateChanges() {
    const auto& bonuses = currentState.LocationRankBonuses.Elements();
    GetOrCreateItemViews(static_cast<int>(bonuses.size()));
    for (int index = 0; index < views.Count(); ++index) {
        // The view is bound to this container's own method, which looks up the owner's callback at
        // the time of the click. The index is not checked, so there must be no more views than
        // bonuses.
        UpdateComponent(views[index],
                        {.Bonus = bonuses[static_cast<std::size_t>(index)],
                         .OnBonusClick = {this, &FinalContainerRankBonusesTooltipsContainerUIComponent::OnBonusClick},
                         .Visuals = currentState.Visuals});
    }
}

void FinalContainerRankBonusesTooltipsContainerUIComponent::OnBonusClick(
    const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& line) {
    if (currentState.OnBonusClick) {
        currentState.OnBonusClick(line);
    }
}

void FinalContainerAstralTideDescriptionUIComponent::OnRender() {
    for (const Handle<SceneObject>& target : disableTargets) {
        target->SetActive(!currentState.IsActive);
    }
    for (const Handle<SceneObject>& target : enableTargets) {
        target->SetActive(currentState.IsActive);
    }
}

void FinalContainerOpenPreviewUIComponent::OnCreate() {
    // Subscribed once, at creation. The callback is read from currentState on each click, so a
    // later change of OnClick needs no new subscription, and an empty one makes the click do
    // nothing.
    button->OnClick.Subscribe(this, [this] {
        if (currentState.OnClick) {
            currentState.OnClick();
        }
    });
    bonusesContainer->InitState().OnBonusClick = {
        this, [this](const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& line) {
            if (currentState.OnBonusClick) {
                currentState.OnBonusClick(line);
            }
        }};
}

void FinalContainerOpenPreviewUIComponent::OnStateChanges() {
    // A hidden card leaves its children with their last state; they catch up when a change comes
    // with IsActive set.
    if (!currentState.IsActive) {
        return;
    }
    UpdateComponent(bonusesContainer, {.Revision = currentState.Revision,
                                       .LocationRankBonuses = currentState.LocationRankBonuses,
                                       .LocationRankBonusesProvider = currentState.LocationRankBonusesProvider,
                                       .Visuals = currentState.Visuals});
    UpdateComponent(astralTideDescription, {.IsActive = currentState.IsAstralTideActive});
}

void FinalContainerOpenPreviewUIComponent::OnRender() {
    viewToggler->SetVisible(currentState.IsActive);
    // One test drives both roots, so exactly one is active: with 0 bonuses noBonusesRoot, with 1
    // or more bonusesRoot.
    const bool hasBonuses = !currentState.LocationRankBonuses.Elements().empty();
    bonusesRoot->SetActive(hasBonuses);
    noBonusesRoot->SetActive(!hasBonuses);
}

} // namespace Orvane::Client::FinalChest
