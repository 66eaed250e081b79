/*
 * Puts what the final chest holds on the results lines while its box screen is open.
 * OnStateChanges notes when that screen opens or closes, and the lines are filled at once or, if
 * the box view is not visible yet, from a later OnFrame. ReadLines collects the slots, the
 * generator and the cards, MakeResultLines pairs them, and Show passes them to the line components
 * and restarts the spin. IsActive means the box screen is open, IsShown that the lines were filled
 * for this opening.
 */
#include "client/location_results/location_results_screen.h"

#include "rules/items/loot_generation.h"
#include "rules/screens/screen_type.h"
#include "state/locations/location_state.h"
#include "ui/core/ui_component_core.h"

namespace Orvane::Client::LocationResults {

// An empty slot takes neither a line nor a card, since the card is chosen by the lines made so
// far. With cards 7 and 9, the slots A, empty, B, C give A with 7, B with 9 and C with 7 again.
// Rewards beyond maxLines are dropped.
std::vector<LocationResultLine> MakeResultLines(const State::SlotList& rewards, Core::GeneratorId generator,
                                                const std::vector<Core::HiddenRewardId>& hiddenRewards,
                                                std::size_t maxLines) {
    std::vector<LocationResultLine> lines;
    for (const State::Slot& slot : rewards) {
        if (!slot || lines.size() == maxLines) {
            continue;
        }
        const Core::HiddenRewardId hidden =
            hiddenRewards.empty() ? Core::HiddenRewardId() : hiddenRewards[lines.size() % hiddenRewards.size()];
        lines.push_back({.GeneratorId = generator, .HiddenRewardId = hidden, .RewardItem = *slot});
    }
    return lines;
}

bool LocationResultsRootUIComponent::IsOnTheChest() const {
    // ReadLines dereferences selfFinalContainer without a check, and relies on this test having
    // passed before IsActive was set.
    return selfFinalContainer && currentState.ScreenState->ActiveScreen == Rules::ScreenType::BoxContainer &&
           currentState.Selection->InteractableObjectId == selfFinalContainer->Value;
}

void LocationResultsRootUIComponent::OnStateChanges() {
    const bool active = IsOnTheChest();
    // Other changes while the box stays open stop here, so the lines are not refilled and the
    // reels do not start over.
    if (active == internalState.IsActive) {
        return;
    }
    {
        // The block ends this edit before ShowOverTheBox opens its own. IsShown is lowered on
        // opening and on closing, so each opening fills the lines anew.
        const auto edit = UpdateInternalState();
        edit->IsActive = active;
        edit->IsShown = false;
    }
    if (active) {
        ShowOverTheBox();
    }
}

void LocationResultsRootUIComponent::OnFrame() {
    // The box view's visibility is not part of currentState, so it is polled on each frame until
    // the lines are shown.
    if (internalState.IsActive && !internalState.IsShown) {
        ShowOverTheBox();
    }
}

void LocationResultsRootUIComponent::ShowOverTheBox() {
    if (over && !over->IsVisible()) {
        return;
    }
    UpdateInternalState()->IsShown = true;
    Show(ReadLines());
}

std::vector<LocationResultLine> LocationResultsRootUIComponent::ReadLines() const {
    const State::ContainerState* chest = locationStateProvider->State
                                             ? locationStateProvider->State->Containers.Find(selfFinalContainer->Value)
                                             : nullptr;
    const Rules::LocationEntry* location = locationRegistry->TryGet(locationDataProvider->Id);
    const Rules::LocationVisualEntry* visual = locationVisualRegistry->TryGet(locationDataProvider->Id);
    // Without the chest or the location there are no lines. A missing visual entry costs only the
    // cards.
    if (!chest || !location) {
        return {};
    }
    const Configuration::GeneratorGroupEntry* group =
        generatorGroupRegistry->TryGet(location->FinalRewardConfig.GeneratorGroupId);
    const Core::GeneratorId generator =
        group ? Rules::GetGeneratorForTier(*group, locationDataProvider->Tier) : Core::GeneratorId();
    const Rules::TierToDescription* description =
        visual ? visual->GetDescriptionByTier(locationDataProvider->Tier) : nullptr;
    return MakeResultLines(chest->Items, generator,
                           description ? description->PreviewFinalRewards : std::vector<Core::HiddenRewardId>{},
                           lines.size());
}

// A line whose generator or card the configuration lacks still stops on its reward: it spins through nothing else.
void LocationResultsRootUIComponent::Show(const std::vector<LocationResultLine>& shown) {
    const ItemWidgets::ItemPreviewCurrentState previews = itemPreviewRegistries->Preview();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool used = index < shown.size();
        lines[index]->Owner().SetActive(used);
        if (!used) {
            continue;
        }
        const LocationResultLine& line = shown[index];
        // Both ids must be known, or both are sent as zero. The line component looks up a nonzero
        // id with a Get that throws, so one unknown card also drops a known generator.
        const bool known = generatorConfigRegistry->TryGet(line.GeneratorId) &&
                           hiddenRewardVisualRegistry->TryGet(line.HiddenRewardId);
        UI::UpdateComponent(lines[index], {.GeneratorId = known ? line.GeneratorId : Core::GeneratorId(),
                                           .HiddenRewardId = known ? line.HiddenRewardId : Core::HiddenRewardId(),
                                           .RewardItem = line.RewardItem,
                                           .HiddenRewardVisualRegistry = hiddenRewardVisualRegistry.Get(),
                                           .GeneratorsRegistry = generatorConfigRegistry.Get(),
                                           .Previews = previews});
    }
    // Restarted last, after the lines have received their new state.
    if (spin && !shown.empty()) {
        spin->Restart();
    }
}

} // namespace Orvane::Client::LocationResults
