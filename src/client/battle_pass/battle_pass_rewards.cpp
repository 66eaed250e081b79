/*
 * Turns goods packs of a battle pass into reward views, for one reward, one level's row, the list
 * of what premium would add, and a season's showcase. The containers work alike: they resolve
 * config ids through BattlePassWidgets, gather the elements, ask for that many item views and
 * update each by index. A level's row splits its rewards into free, premium or a single bonus
 * container and adds level and kind to the clicks it forwards. Whether a reward is collected,
 * locked or ready is worked out from BattlePassState in the row and only displayed further down.
 */
#include "client/battle_pass/battle_pass_rewards.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "configuration/localization/localization_provider.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

namespace Visuals = Rules::BattlePassVisualRegistryExtensions;

namespace {

// Gives null for a pass without a visual entry, so each use has to allow for that.
const Rules::BattlePassVisualEntry* VisualOf(const BattlePassWidgets& widgets, Core::BattlePassId id) {
    return widgets.Visuals->TryGet(id);
}

// Accepts a null entry, in which case nothing is highlighted. Both indices count from zero.
bool IsHighlighting(const Rules::BattlePassVisualEntry* entry, bool isPremium, int levelIndex, int rewardIndex) {
    return entry && Visuals::IsHighlightingReward(*entry, isPremium, levelIndex, rewardIndex);
}

} // namespace

void BattlePassRewardUIComponent::OnStateChanges() {
    UI::UpdateComponent(element, {.Element = currentState.Element,
                                  .OnClick = currentState.OnClick,
                                  .Snapshots = currentState.Snapshots,
                                  .Context = currentState.Context});
}

void BattlePassRewardUIComponent::OnRender() {
    // The canvas group and the four markers are optional, so a layout may leave any of them unset.
    // The element itself is used without such a check.
    if (canvasGroup) {
        canvasGroup->SetAlpha(currentState.IsActive ? 1.0f : inactiveAlpha);
    }
    const auto show = [](const Handle<SceneObject>& marker, bool isShown) {
        if (marker) {
            marker->SetActive(isShown);
        }
    };
    show(lockMarker, currentState.IsLocked);
    show(checkMarker, currentState.IsCollected);
    show(readyMarker, currentState.IsReadyToCollect);
    show(highlightingMarker, currentState.IsHighlighting);
}

void BattlePassRewardsContainerUIComponent::OnCreate() {
    // A container without a group button still reports clicks on its single elements.
    if (button) {
        button->OnClick.Subscribe(this, &BattlePassRewardsContainerUIComponent::OnGroupClick);
    }
}

void BattlePassRewardsContainerUIComponent::OnStateChanges() {
    const BattlePassWidgets& widgets = *currentState.Widgets;
    // The mask limits the list to this container's elementType, so two containers with different
    // masks can share one pack.
    const std::vector<Rules::GoodsPackElement> elements =
        widgets.GoodsPackProvider->GetGoodsPackElements(currentState.GoodsPackConfigId, {.Mask = elementType});
    GetOrCreateItemViews(CountOf(elements));
    const Rules::BattlePassVisualEntry* entry = VisualOf(widgets, currentState.BattlePassId);
    // Collected and locked rewards are both not ready. The value also serves as IsActive, so both
    // are drawn with inactiveAlpha and differ only in their marker.
    const bool isReady = !currentState.IsCollected && !currentState.IsLocked;
    // Elements are read by view index, so this relies on GetOrCreateItemViews having left no more
    // views than the number asked for.
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.Element = elements[index],
                                           .IsHighlighting = IsHighlighting(entry, currentState.IsPremium,
                                                                            currentState.LevelIndex, index),
                                           .IsActive = isReady,
                                           .IsReadyToCollect = isReady,
                                           .IsCollected = currentState.IsCollected,
                                           .IsLocked = currentState.IsLocked,
                                           .OnClick = {this, &BattlePassRewardsContainerUIComponent::OnElementClick},
                                           .Snapshots = currentState.Snapshots,
                                           .Context = widgets.GoodsPacks});
    }
}

void BattlePassLevelRewardsUIComponent::OnCreate() {
    freeRewards->InitState().OnItemClick = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& element) { Forward(false, element); }};
    freeRewards->InitState().OnLevelClick = {this, [this](int index) { ForwardLevel(index, false); }};
    premiumRewards->InitState().OnItemClick = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& element) { Forward(true, element); }};
    premiumRewards->InitState().OnLevelClick = {this, [this](int index) { ForwardLevel(index, true); }};
    // The bonus container may hold either kind of reward, so the kind is read from internalState
    // when the click comes. Fixing it here would be wrong for every row whose bonus is of the
    // other kind.
    bonusRewards->InitState().OnItemClick = {this, [this](const GoodsPacks::GoodsPackElementUIComponent& element) {
                                                 Forward(!internalState.IsBonusRewardFree, element);
                                             }};
    bonusRewards->InitState().OnLevelClick = {
        this, [this](int index) { ForwardLevel(index, !internalState.IsBonusRewardFree); }};
}

void BattlePassLevelRewardsUIComponent::Forward(bool isPremium,
                                                const GoodsPacks::GoodsPackElementUIComponent& element) {
    // An element's click carries no level, so the row adds its own. A click on a whole group
    // already brings its level index, which ForwardLevel passes on.
    currentState.OnItemClick(currentState.LevelIndex, isPremium, element);
}

void BattlePassLevelRewardsUIComponent::ForwardLevel(int levelIndex, bool isPremium) {
    currentState.OnLevelClick(levelIndex, isPremium);
}

// A level index past the pass's levels (the pinned row without a milestone ahead) shows the row as it was.
void BattlePassLevelRewardsUIComponent::OnStateChanges() {
    const BattlePassWidgets& widgets = *currentState.Widgets;
    const State::BattlePassState& pass = *currentState.BattlePassState;
    const Rules::BattlePassLevelsEntry* levels = widgets.Levels->TryGet(pass.CurrentBattlePassId);
    const Rules::BattlePassLevel* level = levels ? TryGetAtIndex(levels->Levels, currentState.LevelIndex) : nullptr;
    const Rules::BattlePassVisualEntry* visual = VisualOf(widgets, pass.CurrentBattlePassId);
    {
        const auto internal = UpdateInternalState();
        internal->BattlePassVisualEntry = visual;
        // MilestoneLevels holds levels as the player sees them, counted from 1, while LevelIndex
        // counts from 0. Index 9 is therefore looked up as level 10. This is set before the level
        // is checked, so it follows the index even when no level exists there.
        internal->IsMilestone = visual && std::ranges::find(visual->MilestoneLevels, currentState.LevelIndex + 1) !=
                                              visual->MilestoneLevels.end();
    }
    if (!level) {
        return;
    }
    // An id of 0 stands for no reward of that kind.
    const bool hasFree = level->FreeReward.Value != 0;
    const bool hasPremium = level->PremiumReward.Value != 0;
    {
        const auto internal = UpdateInternalState();
        // Only a level with both kinds uses the two separate containers. With a free reward alone,
        // IsBonusLevel and IsBonusRewardFree are both true; with a premium one alone, only the
        // first is.
        internal->IsBonusLevel = !(hasFree && hasPremium);
        internal->IsBonusRewardFree = hasFree;
    }
    // Level counts the levels reached: at Level 5 the indices 0 to 4 are reached, shown as levels
    // 1 to 5, and index 5 is still locked.
    const bool reached = currentState.LevelIndex < pass.Level;
    // Captures by reference, including the level pointer, so it may be called only within this
    // function and after the null check above.
    const auto fill = [&](const Handle<BattlePassRewardsContainerUIComponent>& container, bool isPremium) {
        const auto edit = UI::UpdateComponent(container);
        edit->BattlePassId = pass.CurrentBattlePassId;
        edit->IsPremium = isPremium;
        edit->LevelIndex = currentState.LevelIndex;
        edit->GoodsPackConfigId = isPremium ? level->PremiumReward : level->FreeReward;
        // Each kind has its own mask of collected levels, addressed by the zero-based index.
        edit->IsCollected = (isPremium ? pass.PremiumRewardsCollectedMask : pass.FreeRewardsCollectedMask)
                                .Contains(currentState.LevelIndex);
        // A premium reward needs both the level and premium; a free one needs the level alone.
        edit->IsLocked = !reached || (isPremium && !pass.HasPremium);
        edit->Snapshots = currentState.Snapshots;
        edit->Widgets = currentState.Widgets;
    };
    // The container left unfilled keeps its former content, which does no harm because OnRender
    // hides it by the same bonus flag. A level with a free reward only fills bonusRewards, and
    // both ordinary containers are switched off.
    if (hasFree) {
        fill(hasPremium ? freeRewards : bonusRewards, false);
    }
    if (hasPremium) {
        fill(hasFree ? premiumRewards : bonusRewards, true);
    }
}

void BattlePassLevelRewardsUIComponent::OnRender() {
    levelText->SetText(std::to_string(currentState.LevelIndex + 1));
    const bool milestone = internalState.IsMilestone;
    if (defaultBackground) {
        defaultBackground->SetActive(!milestone);
    }
    if (milestoneBackground) {
        milestoneBackground->SetActive(milestone);
    }
    if (viewRect) {
        const float inset = milestone ? milestoneOffset : defaultOffset;
        // Only the vertical offsets change. An inset of 10 sets the lower offset to 10 and the
        // upper one to -10, so the row shrinks evenly from both ends and keeps its width.
        viewRect->SetOffsets({viewRect->OffsetMin().x, inset}, {viewRect->OffsetMax().x, -inset});
    }
    const bool bonus = internalState.IsBonusLevel;
    freeRewards->Owner().SetActive(!bonus);
    premiumRewards->Owner().SetActive(!bonus);
    bonusRewards->Owner().SetActive(bonus);
    for (const Handle<SceneObject>& background : defaultBackgrounds) {
        background->SetActive(!bonus);
    }
    for (const Handle<SceneObject>& background : bonusBackgrounds) {
        background->SetActive(bonus);
    }
}

void BattlePassPremiumRewardsPreviewContainerUIComponent::OnStateChanges() {
    // While inactive, no goods packs are read and the existing views stay as they are.
    if (!currentState.IsActive) {
        return;
    }
    const BattlePassWidgets& widgets = *currentState.Widgets;
    std::vector<Rules::GoodsPackElement> elements;
    if (const Rules::BattlePassLevelsEntry* levels = widgets.Levels->TryGet(currentState.BattlePassId)) {
        // LevelIndex acts as a count here and is capped at the pass's levels. With 30 levels, 12
        // reads indices 0 to 11 and 50 reads all 30; zero or less reads none.
        const int count = std::min(currentState.LevelIndex, CountOf(levels->Levels));
        for (int index = 0; index < count; ++index) {
            const Core::GoodsPackConfigId reward = levels->Levels[index].PremiumReward;
            // Levels without a premium reward add nothing to the list.
            if (reward.Value == 0) {
                continue;
            }
            // No mask is given here, unlike in the level's row, and the packs are joined in the
            // order of their levels.
            std::ranges::move(widgets.GoodsPackProvider->GetGoodsPackElements(reward), std::back_inserter(elements));
        }
    }
    const int total = CountOf(elements);
    bool indicator = false;
    int shown = total;
    // When the elements exceed the slots, the last slot is given to the indicator if one is used;
    // otherwise the surplus is simply not shown. Exactly as many elements as slots needs no
    // indicator.
    if (limitedSlotsCount && maxSlotsCount < total) {
        indicator = useAdditionElementsElement;
        shown = indicator ? maxSlotsCount - 1 : maxSlotsCount;
    }
    // The limit guards against maxSlotsCount being 0 with the indicator on, where shown would be
    // -1.
    GetOrCreateItemViews(std::max(shown, 0));
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.Element = elements[index],
                                           .IsActive = true,
                                           .OnClick = currentState.OnItemClick,
                                           .Snapshots = currentState.Snapshots,
                                           .Context = widgets.GoodsPacks});
    }
    if (additionalElementsIndicatorToggler) {
        additionalElementsIndicatorToggler->SetVisible(indicator);
        if (indicator) {
            // Counts the elements left out, including the one whose slot the indicator took. With
            // 10 elements and 6 slots, 5 are shown and the text says 10 - 6 + 1 = 5.
            additionalElementsIndicatorValue->SetText(FormatText(
                widgets.Localization->GetLocalizedString(additionalElementsIndicatorMask), total - maxSlotsCount + 1));
        }
    }
}

// Each level's goods pack of one kind is read once, however many of its elements are shown.
void BattlePassPreviewRewardsContainerUIComponent::OnStateChanges() {
    if (!currentState.IsActive) {
        return;
    }
    struct LevelRewards {
        // Empty means the pass has no such level, which differs from a level whose pack has no
        // elements.
        std::optional<std::vector<Rules::GoodsPackElement>> FreeRewards;
        std::optional<std::vector<Rules::GoodsPackElement>> PremiumRewards;
        bool FreeRead = false;
        bool PremiumRead = false;
    };
    // Keeps the configured position beside the resolved element. Entries may be dropped below, so
    // an index into the shown list no longer matches one into PreviewElements.
    struct PreviewElement {
        Rules::BattlePassRewardElement RewardElement;
        Rules::GoodsPackElement GoodsPackElement;
    };
    const BattlePassWidgets& widgets = *currentState.Widgets;
    const Core::BattlePassId passId = currentState.BattlePassState->CurrentBattlePassId;
    const Rules::BattlePassLevelsEntry* levels = widgets.Levels->TryGet(passId);
    const Rules::BattlePassVisualEntry* entry = VisualOf(widgets, passId);
    // With nothing to resolve against, the list is emptied so that an earlier pass's rewards do
    // not stay. An inactive container, by contrast, returns before this and keeps its views.
    if (!levels || !entry) {
        GetOrCreateItemViews(0);
        return;
    }
    std::unordered_map<int, LevelRewards> levelToElements;
    for (const Rules::BattlePassRewardElement& element : entry->PreviewElements) {
        LevelRewards& rewards = levelToElements[element.LevelIndex];
        // Free and premium are tracked apart. Two entries for elements 0 and 1 of the same level's
        // free pack cause one read, and a premium entry for that level causes a second.
        bool& read = element.IsPremium ? rewards.PremiumRead : rewards.FreeRead;
        if (read) {
            continue;
        }
        // Marked before the level is looked up, so an index outside the pass is tried only once
        // for each kind.
        read = true;
        const Rules::BattlePassLevel* level = TryGetAtIndex(levels->Levels, element.LevelIndex);
        if (!level) {
            continue;
        }
        (element.IsPremium ? rewards.PremiumRewards : rewards.FreeRewards) =
            widgets.GoodsPackProvider->GetGoodsPackElements(element.IsPremium ? level->PremiumReward
                                                                              : level->FreeReward);
    }
    std::vector<PreviewElement> shown;
    // A second pass over the same entries keeps their configured order, which the unordered map
    // would lose.
    for (const Rules::BattlePassRewardElement& element : entry->PreviewElements) {
        // Finds an existing entry every time, since the first loop has already added each level
        // index.
        const LevelRewards& rewards = levelToElements[element.LevelIndex];
        const auto& list = element.IsPremium ? rewards.PremiumRewards : rewards.FreeRewards;
        // Entries whose level is missing or whose RewardIndex lies outside the pack are skipped.
        // For a pack of 2 elements, indices 0 and 1 pass and 2 is dropped.
        if (list && element.RewardIndex >= 0 && element.RewardIndex < CountOf(*list)) {
            shown.push_back({element, (*list)[element.RewardIndex]});
        }
    }
    GetOrCreateItemViews(CountOf(shown));
    for (int index = 0; index < views.Count(); ++index) {
        const Rules::BattlePassRewardElement& element = shown[index].RewardElement;
        // Highlighting uses the configured level and reward indices, not the position in the shown
        // list.
        UI::UpdateComponent(views[index], {.Element = shown[index].GoodsPackElement,
                                           .IsHighlighting = IsHighlighting(entry, element.IsPremium,
                                                                            element.LevelIndex, element.RewardIndex),
                                           .IsActive = true,
                                           .OnClick = currentState.OnItemClick,
                                           .Snapshots = currentState.Snapshots,
                                           .Context = widgets.GoodsPacks});
    }
}

} // namespace Orvane::Client::BattlePass

// The classes defined in this file, named in full because these lines are outside the namespace. A
// new component here needs its own line.
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassRewardUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassRewardsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassLevelRewardsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumRewardsPreviewContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPreviewRewardsContainerUIComponent)
