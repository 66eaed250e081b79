/*
 * Drives two minimap widgets. The first weighs the exit block, the location's rewards and the
 * current quest to decide whether the exit tip is shown. The second fills in a preview of a
 * location on each render and starts a timed task that hides it again. Both look the location up
 * on the global map, and a missing provider is treated there like a location without a node.
 */
#include "client/minimap/minimap_hints.h"

#include <fmt/format.h>

#include "core/numbers/numbers_utils.h"
#include "model/flow/player_location_state_utils.h"
#include "model/global_map/global_map_node_utils.h"
#include "platform/base/async/waits.h"
#include "rules/quests/quest_validation_utils.h"

namespace Orvane::Client::Minimap {

bool LocationTooltipMinimapUIComponent::IsActive() const {
    if (currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked()) {
        return false;
    }
    const Core::LocationId location = Model::GetCurrentLocation(currentState.PlayerLocationState);
    // Where there are rewards, they alone decide: the quest is not looked at, and missing progress
    // counts as not yet taken.
    if (currentState.LocationRegistry && Rules::HasRewards(*currentState.LocationRegistry, location)) {
        return currentState.LocationProgress && currentState.LocationProgress->IsRewardsInteracted;
    }
    return currentState.CurrentQuest && !IsQuestLocation(location);
}

bool LocationTooltipMinimapUIComponent::IsQuestLocation(Core::LocationId locationId) const {
    Rules::LocationRestriction restriction;
    // The order matters, as IsEmpty() reads the restriction that the call before it fills in. A
    // quest without a location restriction gives false here, so IsActive() can show the tip for it
    // anywhere.
    if (!currentState.CurrentQuest ||
        !Rules::QuestValidationUtils::IsLocationRestrictedQuest(*currentState.CurrentQuest, restriction) ||
        restriction.IsEmpty()) {
        return false;
    }
    const auto node = currentState.GlobalMapProvider
                          ? currentState.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(locationId)
                          : std::nullopt;
    // A location without a node cannot be checked by tier, so it counts as a quest location and
    // the tip stays hidden.
    if (!node) {
        return true;
    }
    const int tier = currentState.ReputationRestrictionsProvider
                         ? currentState.ReputationRestrictionsProvider->GetNodeTier(*node)
                         : 0;
    return Rules::QuestValidationUtils::IsLocationValidForQuest(restriction, locationId, tier);
}

std::string MinimapLocationPreviewUIComponent::GetMatchMaking() const {
    // Goes from the location to its kind and on to the localized name; an id missing from either
    // registry gives an empty text.
    const Rules::LocationEntry* location = currentState.LocationRegistry->TryGet(currentState.LocationId);
    const Battle::LocationKindVisualEntry* kind =
        location ? currentState.LocationKindVisualRegistry->TryGet(location->LocationKind) : nullptr;
    return kind ? currentState.LocalizationProvider->GetLocalizedString(kind->NameId) : std::string();
}

void MinimapLocationPreviewUIComponent::OnRender() {
    const auto node = currentState.GlobalMapProvider
                          ? currentState.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(currentState.LocationId)
                          : std::nullopt;
    // Returns before DisableAfterDelay(), so a render that has nothing to show yet starts no wait.
    if (!node || !currentState.IsLoaded) {
        viewToggler->SetVisible(false);
        return;
    }
    viewToggler->SetVisible(true);
    const Rules::LocationVisualEntry* visual = currentState.LocationVisualRegistry->TryGet(currentState.LocationId);
    const bool hasIllustration = visual && visual->SmallIllustration.IsSet();
    // Set in both directions, because the widget may have shown a picture on an earlier render.
    illustration->Owner().SetActive(hasIllustration);
    if (hasIllustration) {
        illustration->SetReference(visual->SmallIllustration);
    }
    const std::string name = visual ? currentState.LocalizationProvider->GetLocalizedString(visual->NameId) : "";
    // The map provider is known to be set here, since the node was found through it.
    const int tier = Model::GlobalMapNodeUtils::GetNodeTier(*currentState.GlobalMapProvider, currentState.LocationId,
                                                            *currentState.ReputationRestrictionsProvider);
    // A name of "Harbor" with tier 3 reads "Harbor III".
    nameText->SetText(fmt::format("{0} {1}", name, Core::NumbersUtils::ToRoman(tier)));
    matchTypeText->SetText(GetMatchMaking());
    DisableAfterDelay();
}

// Each render waits on its own; the first wait to end hides the preview.
Task<> MinimapLocationPreviewUIComponent::DisableAfterDelay() {
    co_await Delay(showDuration);
    // The component may be gone by the time the wait ends, so this is checked before the toggler
    // is touched.
    if (IsAlive() && viewToggler) {
        viewToggler->SetVisible(false);
    }
}

} // namespace Orvane::Client::Minimap
