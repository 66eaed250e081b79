/*
 * Draws one hidden reward and the row of them. The container makes a view per reward id and hands
 * each the shared visuals and registry; the view looks up its entry when the state changes and
 * draws from it in OnRender. A click travels back the other way, from the button through the
 * container to the container's owner.
 */
#include "client/global_map/location_panel/hidden_rewards.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "configuration/localization/localization_provider.h"

namespace Orvane::Client::GlobalMap {

void HiddenActivityKeysRewardUIComponent::OnCreate() {
    // Subscribed once, the handler reads currentState at the moment of the click, so a view given
    // another reward reports the new id.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick({currentState.HiddenRewardId, root}); });
}

void HiddenActivityKeysRewardUIComponent::OnStateChanges() {
    const Battle::HiddenRewardVisualEntry& entry =
        currentState.HiddenRewardVisualRegistry->Get(currentState.HiddenRewardId);
    // Only the address of the entry is kept, so the registry must keep the entry in place while
    // the view uses it.
    UpdateInternalState()->HiddenRewardsVisualEntry = &entry;
    ShowBadge(entry.RarityType, entry.Tier, entry.Rank, *currentState.Visuals);
}

void HiddenActivityKeysRewardUIComponent::OnRender() {
    // The entry is null until the first state change has looked it up.
    if (!internalState.HiddenRewardsVisualEntry) {
        return;
    }
    const Battle::HiddenRewardVisualEntry& entry = *internalState.HiddenRewardsVisualEntry;
    icon->SetReference(entry.Icon);
    customLabelText->SetText(currentState.Visuals->LocalizationProvider->GetLocalizedString(entry.CustomLabelId));
}

void HiddenActivityKeysRewardsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.HiddenRewards.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.HiddenRewardId = currentState.HiddenRewards[index],
                         .OnClick = {this, [this](const HiddenRewardInfoArgs& args) { currentState.OnClick(args); }},
                         .Visuals = currentState.Visuals,
                         .HiddenRewardVisualRegistry = currentState.HiddenRewardVisualRegistry});
    }
}

} // namespace Orvane::Client::GlobalMap
