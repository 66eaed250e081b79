/*
 * Fills the small pictures that stand for a location, a map tier, a class and a diary among
 * rewards. Each component works from its currentState alone: it looks up entries by id in the
 * registries passed there and writes the results to its child widgets. The location and the map
 * tier share one icon component, which they fill field by field through UpdateComponent.
 */
#include "client/goods_packs/element_previews.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/goods_packs/location_preview_icon.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "core/numbers/numbers_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_utils.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::GoodsPacks {
namespace {

// Types not named here get the faction's colour and no tier label.
// GoodsPackElementUIComponent::UpdateGlobalMapTier splits the types the other way round, by naming
// Home and Capital, so a new type has to be considered in both places.
bool TierCounts(Rules::NodePreviewType type) {
    using enum Rules::NodePreviewType;
    return type == Default || type == Farm || type == Maze;
}

} // namespace

void LocationPreviewUIComponent::OnStateChanges() {
    // Guards the [0] below. With no location the widgets keep what they last showed.
    if (currentState.LocationIds.IsEmpty()) {
        return;
    }
    const Core::LocationId location = currentState.LocationIds[0];
    const Core::GlobalMapNodeId nodeId =
        currentState.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(location).value_or(Core::GlobalMapNodeId{});
    const Rules::GlobalMapNodeEntry& node = currentState.GlobalMapNodeRegistry->Get(nodeId);
    const Rules::GlobalMapNodeVisualEntry& nodeVisual = currentState.GlobalMapNodeVisualRegistry->Get(nodeId);
    const Rules::LocationVisualEntry& locationVisual = currentState.LocationVisualRegistry->Get(location);
    const Battle::FractionVisualEntry& fraction = currentState.FractionVisualRegistry->Get(node.Fraction);
    const int tier = currentState.ReputationRestrictionsProvider->GetNodeTier(nodeId);
    const bool tierCounts = TierCounts(nodeVisual.PreviewType);
    // For a Farm node of tier 3 this is the colour of tier 3; for a Capital it is the colour of
    // the node's faction, whatever its tier.
    const Color color = tierCounts ? currentState.TierVisualRegistry->GetColorByTier(tier) : fraction.Color;
    {
        const auto icon = UpdateComponent(locationIcon);
        icon->Type = nodeVisual.PreviewType;
        icon->IsPreviewNodeIcon = true;
        icon->IsPreviewTier = false;
        icon->Illustration = nodeVisual.SmallIllustration;
        icon->Icon = locationVisual.TabIcon;
        icon->Tier = tier;
        icon->BackgroundColor = color;
    }
    // When the tier is hidden, its text is left as it was, which doesn't show because the root is
    // inactive.
    tierRoot->SetActive(tierCounts);
    if (tierCounts) {
        tierText->SetText(Core::NumbersUtils::ToRoman(tier));
    }
}

void GlobalMapTierPreviewUIComponent::OnStateChanges() {
    const auto icon = UpdateComponent(locationPreviewIconUIComponent);
    icon->Type = currentState.Type;
    icon->IsPreviewNodeIcon = true;
    icon->Illustration = currentState.Illustration;
    icon->Icon = currentState.Icon;
    icon->Tier = currentState.NextTier;
    icon->BackgroundColor = currentState.BackgroundColor;
}

void GlobalMapTierPreviewUIComponent::OnRender() {
    nextTierText->SetText(Core::NumbersUtils::ToRoman(currentState.NextTier));
    // The current tier is derived, not read from the player's state: a NextTier of 4 gives "IV"
    // here as the next and "III" as the current.
    currentTierText->SetText(Core::NumbersUtils::ToRoman(currentState.NextTier - 1));
}

void ClassSmallPreviewUIComponent::OnRender() {
    const Battle::ClassVisualEntry& visual = currentState.ClassVisualRegistry->Get(currentState.ClassId);
    background->SetReference(visual.BackgroundIllustration);
    // Without a player state the male portrait is used, so the preview can be drawn before that
    // state is there.
    const State::Sex sex = currentState.PlayerState ? currentState.PlayerState->Sex : State::Sex::Male;
    icon->SetReference(visual.Portraits.GetBySex(sex));
    // The null check comes first because IsClassOpened gets the dereferenced state. A missing
    // state counts as not opened.
    const bool isOpened = currentState.PlayerClassState &&
                          Rules::ClassUtils::IsClassOpened(*currentState.PlayerClassState, currentState.ClassId);
    classOpenedIndicator->SetActive(isOpened);
    // An opened class shows the indicator instead of a level, so the level is hidden and its text
    // is not touched.
    if (isOpened) {
        levelRoot->SetActive(false);
        return;
    }
    // Level 0 means that there is no level to show.
    levelRoot->SetActive(currentState.ClassLevel != 0);
    if (currentState.ClassLevel != 0) {
        levelText->SetText(ItemLevelingUtils::LevelString(currentState.ClassLevel));
    }
}

void DiaryOpenedPreviewUIComponent::OnStateChanges() {
    const Core::FractionId fraction =
        currentState.DiariesProvider->TryGetFractionByDiaryId(currentState.DiaryId).value_or(Core::FractionId{});
    icon->SetReference(currentState.FractionVisualRegistry->Get(fraction).ReputationBackgroundWithLogoReference);
}

} // namespace Orvane::Client::GoodsPacks

// Pairs with the ORVANE_DESCRIBED_ONCE lines at the end of the header, one for each component.
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::LocationPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GlobalMapTierPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::ClassSmallPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::DiaryOpenedPreviewUIComponent)
