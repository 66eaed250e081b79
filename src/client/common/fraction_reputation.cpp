/*
 * Shows reputation as badges of emblem and level, for fractions and for restrictions alike, and
 * also previews an equipment upgrade. One template draws both kinds of badge, with small overloads
 * telling it where each state keeps its id and registry. Two containers create such badges: one
 * works out levels from the diaries for a list of fractions, the other takes diary stages and
 * looks up the fraction. Presses in the first container travel from the badge through its state to
 * the container's own OnClick.
 */
#include "client/common/fraction_reputation.h"

#include <string>

#include "core/numbers/numbers_utils.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Client::FractionReputation {

namespace {

// Gives an empty handle when the component's transform is not a RectTransform, since the cast to a
// pointer then yields null.
Handle<Canvas::RectTransform> RectOf(const Component& component) {
    return Handle<Canvas::RectTransform>(dynamic_cast<Canvas::RectTransform*>(&component.GetTransform()));
}

// What each state shows: the id and the registry of its emblem.
Core::FractionId IdOf(const FractionReputationLevelCurrentState& state) {
    return state.FractionId;
}
Core::ReputationRestrictionId IdOf(const ReputationRestrictionLevelCurrentState& state) {
    return state.RestrictionId;
}
// Returns a reference into the state, so it must not be kept beyond the life of that state.
const Ref<Battle::FractionVisualRegistry>& RegistryOf(const FractionReputationLevelCurrentState& state) {
    return state.FractionVisualRegistry;
}
const Ref<Battle::ReputationRestrictionVisualRegistry>&
RegistryOf(const ReputationRestrictionLevelCurrentState& state) {
    return state.RestrictionVisualRegistry;
}

// A badge needs both an id other than 0 and a registry to find its emblem in. Rendering and
// pressing share this test, so a badge that isn't drawn from its state doesn't react to presses
// either.
template <class TState>
bool IsShown(const TState& state) {
    return IdOf(state).Value != 0 && RegistryOf(state);
}

} // namespace

template <class TState>
void ReputationLevelUIComponent<TState>::OnCreate() {
    // A badge inside another button, such as a node's on the global map, has none of its own.
    if (!button) {
        return;
    }
    button->OnClick.Subscribe(this, [this] {
        // Tested at the time of the press, because the state may have changed since the
        // subscription was made.
        if (IsShown(this->currentState)) {
            this->currentState.OnClick(IdOf(this->currentState), RectOf(*this));
        }
    });
}

template <class TState>
void ReputationLevelUIComponent<TState>::OnRender() {
    const TState& state = this->currentState;
    if (!IsShown(state)) {
        return;
    }
    // The registry can be used without a check here, because IsShown has just confirmed it.
    icon->SetReference(RegistryOf(state)->Get(IdOf(state)).ReputationIconReference);
    levelText->SetText(std::to_string(state.Level));
    // When off, the text keeps the colour it was set up with and IsEnoughReputation has no visible
    // effect.
    if (useTextColor) {
        levelText->SetColor(state.IsEnoughReputation ? textColor : notEnoughTextColor);
    }
}

// The template's methods are defined in this file, so each state it is used with needs a line
// here; without one, users of the header would fail to link.
template class ReputationLevelUIComponent<FractionReputationLevelCurrentState>;
template class ReputationLevelUIComponent<ReputationRestrictionLevelCurrentState>;

void FractionReputationsContainerUIComponent::OnCreate() {
    // The component's own list becomes the first content of the state, so the container has
    // fractions to show before an owner sets others.
    InitState().Fractions.AddRange(displayFractions);
}

// The views are left at "not enough": this list shows levels, not what they unlock.
void FractionReputationsContainerUIComponent::OnStateChanges() {
    const int count = currentState.Fractions.Count();
    // Has to come before the loop, which takes one view for each index below count.
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const Core::FractionId fraction = currentState.Fractions[index];
        // Without the diaries or their registry the level is 0, and the badge is still filled.
        const int level =
            currentState.DiariesState && currentState.DiaryRegistry
                ? Rules::GetReputationLevel(*currentState.DiariesState, fraction, *currentState.DiaryRegistry)
                : 0;
        // The callback captures the container, not its OnClick, so each press uses the one in the
        // container's state at that time.
        UpdateComponent(
            views[index],
            {.FractionId = fraction,
             .Level = level,
             .OnClick = {this, [this](Core::FractionId id,
                                      const Handle<Canvas::RectTransform>& rect) { currentState.OnClick(id, rect); }},
             .FractionVisualRegistry = currentState.FractionVisualRegistry});
    }
}

void FractionReputationLevelsContainerUIComponent::OnStateChanges() {
    const int count = currentState.FractionLevels.Count();
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const DiaryProgressPresetParameters& entry = currentState.FractionLevels[index];
        // Looked up by diary, because an entry names a diary and not a fraction. The result stays
        // empty without a provider or when the diary belongs to no fraction.
        const std::optional<Core::FractionId> fraction =
            currentState.DiariesProvider ? currentState.DiariesProvider->TryGetFractionByDiaryId(entry.DiaryId)
                                         : std::nullopt;
        // Edits three fields of the view's state and leaves the others as they are, unlike the
        // container above, which passes a whole state.
        const auto edit = UpdateComponent(views[index]);
        edit->FractionVisualRegistry = currentState.FractionVisualRegistry;
        edit->FractionId = fraction.value_or(Core::FractionId{});
        // Stages count from 0 and levels from 1, so stage 0 shows as 1 and stage 2 as 3.
        edit->Level = entry.StageIndex + 1;
    }
}

void ReputationAvailableRestrictionRootUIComponent::OnStateChanges() {
    bool started = false;
    // One diary with an active stage of 0 or higher is enough. A negative index means no stage is
    // active, and with no diaries at all the result stays false.
    for (const auto& [diary, progress] : currentState.DiariesState->DiaryProgressStates) {
        started = started || progress.ActiveStageIndex >= 0;
    }
    UpdateInternalState()->IsActive = started;
}

void EquipmentUpgradePreviewUIComponent::OnRender() {
    const Rules::EquipmentUpgradeConfig& upgrade = currentState.Upgrade;
    if (currentState.ItemVisualRegistry) {
        const Rules::ItemVisualEntry* entry =
            currentState.ItemVisualRegistry->TryGet(Core::ItemId(upgrade.EquipmentId));
        // An item the registry doesn't know clears the icon, so the one from an earlier upgrade
        // doesn't linger.
        icon->SetReference(entry ? entry->GetByRank(0).Icon : AssetReference());
    }
    // Tier 0 stands for no tier: the toggler is hidden and the text emptied, as Roman numerals
    // have no zero. A tier of 4 shows as IV.
    tierToggler->SetVisible(upgrade.Tier != 0);
    tierText->SetText(upgrade.Tier != 0 ? Core::NumbersUtils::ToRoman(upgrade.Tier) : std::string());
    // Needs both the registry and a background. Unlike the text it makes no exception for tier 0,
    // which is looked up like any other.
    if (currentState.TierVisualRegistry && tierBackground) {
        tierBackground->SetColor(currentState.TierVisualRegistry->GetColorByTier(upgrade.Tier));
    }
}

} // namespace Orvane::Client::FractionReputation
