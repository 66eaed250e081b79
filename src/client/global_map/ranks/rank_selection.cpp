/*
 * Draws a rank as a row of stars and lets the player choose among a node's ranks, by a drop-down
 * or a hard-mode toggle. Node data flows down from the selection block to the drop-down and on to
 * one element per available rank; a click travels back up the same chain through the OnClick
 * callbacks. The selected rank is always read from the node data, so a choice shows in the stars
 * only once new data arrives. What the drop-down keeps for itself is whether it is active, open
 * and waiting for an outside press.
 */
#include "client/global_map/ranks/rank_selection.h"

#include <algorithm>

#include "platform/base/types/type_of.h"
#include "ui/images/rank_preview.h"

namespace Orvane::Client::GlobalMap {

RankStars::Preview RankStars::GetPreview(const Rules::RankVisualEntry& entry, std::uint16_t rank) {
    // In whole numbers: rank 0 is one below the first star and shows none of it.
    const int shifted = static_cast<int>(rank) - 1;
    // With three stars to a group, rank 4 gives 3 % 3 + 1 = 1 star and rank 6 gives 5 % 3 + 1 = 3.
    const int count = rank == 0 ? 0 : shifted % UI::RankUtils::SingleIterationsCount + 1;
    const std::vector<AssetReference>& sprites = entry.Location;
    // Without sprites the count is still valid and the sprite reference stays default. Leaving
    // here also keeps std::clamp below from getting an upper bound of -1 under its lower bound of
    // 0, which is undefined.
    if (sprites.empty()) {
        return {.Count = count};
    }
    // Rank 4 gives 3 / 3 = 1, the second sprite. Ranks past the last group keep the last sprite:
    // with three sprites, rank 12 gives 11 / 3 = 3, cut to 2.
    const int group = std::clamp(Max(shifted, 0) / UI::RankUtils::SingleIterationsCount, 0, CountOf(sprites) - 1);
    return {.Count = count, .Sprite = At(sprites, group)};
}

void RankStars::Show(std::span<const Handle<UI::ContentImage>> icons, const Rules::RankVisualEntry& entry,
                     std::uint16_t rank, const AssetReference& emptyStar) {
    const Preview preview = GetPreview(entry, rank);
    for (int index = 0; index < CountOf(icons); ++index) {
        // An empty handle is skipped but still takes up its index, so the stars after it do not
        // shift.
        if (icons[index]) {
            icons[index]->SetReference(index < preview.Count ? preview.Sprite : emptyStar);
        }
    }
}

void GlobalMapRankSelectorElementUIComponent::OnCreate() {
    // The rank is read at the moment of the click, so a view that is reused for another rank
    // reports the one it shows now.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.Rank); });
}

void GlobalMapRankSelectorElementUIComponent::OnRender() {
    if (!currentState.RankVisualRegistry) {
        return; // not fed yet
    }
    separatorRoot->SetVisible(!currentState.IsFirst);
    selectToggle->SetOnSilently(currentState.IsSelected);
    RankStars::Show(starsIndicator, currentState.RankVisualRegistry->GetSingleton(), currentState.Rank, emptyStar);
}

void GlobalMapRanksSelectorContainerUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { SetOpened(!internalState.IsOpened); });
}

void GlobalMapRanksSelectorContainerUIComponent::OnStateChanges() {
    const Rules::GlobalMapNodeData& node = currentState.GlobalMapNodeData;
    const bool isActive = node.SelectionType == Rules::GlobalMapNodeRankSelectionType::DropDown;
    UpdateInternalState()->IsActive = isActive;
    if (!isActive) {
        return;
    }
    GetOrCreateItemViews(CountOf(node.AvailableRanks));
    for (int index = 0; index < views.Count(); ++index) {
        const std::uint16_t rank = At(node.AvailableRanks, index);
        UpdateComponent(views[index], {.IsFirst = index == 0,
                                       .IsSelected = rank == node.SelectedRank,
                                       .Rank = rank,
                                       .OnClick = {this, &GlobalMapRanksSelectorContainerUIComponent::OnRankClick},
                                       .RankVisualRegistry = currentState.RankVisualRegistry});
    }
    RankStars::Show(starsIndicator, currentState.RankVisualRegistry->GetSingleton(), node.SelectedRank, emptyStar);
}

void GlobalMapRanksSelectorContainerUIComponent::OnRender() {
    if (!internalState.IsActive) {
        return;
    }
    const bool hasChoice = currentState.GlobalMapNodeData.AvailableRanks.size() > 1;
    selectIndicatorRoot->SetVisible(hasChoice);
    // A single rank opens nothing, so it takes no press either: no click, no pressed look.
    button->SetInteractable(hasChoice);
    // Cleared before the two lines below read it, so a list that was open when the choice shrank
    // to one rank closes in this same pass.
    if (!hasChoice && internalState.IsOpened) {
        internalState.IsOpened = false;
    }
    variantsRoot->SetVisible(internalState.IsOpened);
    isWaitingForOutsidePress = internalState.IsOpened;
}

void GlobalMapRanksSelectorContainerUIComponent::OnFrame() {
    if (!isWaitingForOutsidePress || !currentState.ScreenInput) {
        return;
    }
    const UI::IScreenInput& input = *currentState.ScreenInput;
    // The button needs a test of its own: if a press on it counted as outside, the list would
    // close here and the button's click would then open it again.
    if (UI::ScreenInputUtils::IsPressedOutsideWindow(input, *viewRect) &&
        UI::ScreenInputUtils::IsPressedOutsideWindow(input, button->GetRect())) {
        isWaitingForOutsidePress = false;
        SetOpened(false);
    }
}

void GlobalMapRanksSelectorContainerUIComponent::OnDisabled() {
    SetOpened(false);
}

void GlobalMapRanksSelectorContainerUIComponent::OnRankClick(std::uint16_t rank) {
    currentState.OnClick(rank);
    SetOpened(false);
}

void GlobalMapRanksSelectorContainerUIComponent::SetOpened(bool isOpened) {
    if (internalState.IsOpened != isOpened) {
        UpdateInternalState()->IsOpened = isOpened;
    }
}

void GlobalMapRankSelectionUIComponent::OnCreate() {
    // The lambda looks up the callback on each click, so one that is replaced later is still the
    // one called.
    ranksSelector->InitState().OnClick = {this, [this](std::uint16_t rank) { currentState.OnClick(rank); }};
    hardModeRanksToggle->OnChanged.Subscribe(this, &GlobalMapRankSelectionUIComponent::OnHardModeClick);
}

void GlobalMapRankSelectionUIComponent::OnStateChanges() {
    // Only these three fields are edited, which leaves the OnClick set in OnCreate in place.
    const auto edit = UpdateComponent(ranksSelector);
    edit->GlobalMapNodeData = currentState.GlobalMapNodeData;
    edit->ScreenInput = currentState.ScreenInput;
    edit->RankVisualRegistry = currentState.RankVisualRegistry;
}

void GlobalMapRankSelectionUIComponent::OnRender() {
    using Type = Rules::GlobalMapNodeRankSelectionType;
    const Rules::GlobalMapNodeData& node = currentState.GlobalMapNodeData;
    root->SetVisible(node.SelectionType != Type::None);
    rankSelectorRoot->SetVisible(node.SelectionType == Type::DropDown);
    hardModeSelectorRoot->SetVisible(node.SelectionType == Type::Toggle);
    if (node.SelectionType == Type::Toggle) {
        // Set silently because OnHardModeClick listens to this toggle: a redraw must not be taken
        // for the player's choice.
        hardModeRanksToggle->SetOnSilently(Rules::IGlobalMapNodeDataProvider::IsHardModeRank(node.SelectedRank));
    }
}

void GlobalMapRankSelectionUIComponent::OnHardModeClick(bool isOn) {
    const std::vector<std::uint16_t>& ranks = currentState.GlobalMapNodeData.AvailableRanks;
    if (ranks.empty()) {
        return;
    }
    // With ranks 1 and 4, on asks for 4 and off for 1, whatever their order in the list. The list
    // is known to hold something here; on an empty one both searches would return the end, which
    // must not be dereferenced.
    const std::uint16_t target = isOn ? *std::ranges::max_element(ranks) : *std::ranges::min_element(ranks);
    if (target != currentState.GlobalMapNodeData.SelectedRank) {
        currentState.OnClick(target);
    }
}

} // namespace Orvane::Client::GlobalMap
