/*
 * Shows the maze's floors as a scrolling tower of rows. The list turns its state into one state
 * per row, the row hands most of it to its details, and these hand the rewards to their container.
 * The list compares the new current floor with the last one it saw, marks the floors to animate,
 * and uses up each mark when that floor's row is next updated. A roll-back takes its own path,
 * which scrolls and waits before reporting its end.
 */
#include "client/maze/maze_floors_list.h"

#include "client/goods_packs/goods_pack_element.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_utils.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

void MazeFloorItemRewardsContainerUIComponent::OnCreate() {
    // Set once, yet it reads currentState at the click, so it calls the ItemClicked of the latest
    // state.
    experienceItem->InitState().OnClick = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& view) { currentState.ItemClicked(view); }};
}

void MazeFloorItemRewardsContainerUIComponent::OnStateChanges() {
    const ElementClicked onClick{
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& view) { currentState.ItemClicked(view); }};
    const Ref<GoodsPacks::GoodsPackContext> goodsPacks =
        currentState.Context ? currentState.Context->GoodsPacks : nullptr;
    // Fits the views to the rewards first, since the loop reads a reward at each view's index.
    GetOrCreateItemViews(currentState.Rewards.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.Element = currentState.Rewards[index], .OnClick = onClick, .Context = goodsPacks});
    }
    // Only the element and the context are edited, which leaves the OnClick from OnCreate in
    // place.
    const auto edit = UpdateComponent(experienceItem);
    edit->Element = {.Type = Rules::GoodsPackElementType::Experience, .Experience = currentState.ExperienceReward};
    edit->Context = goodsPacks;
}

void MazeFloorItemRewardsContainerUIComponent::OnRender() {
    rewardsToggler->SetVisible(!currentState.IsCompleted);
    experienceItemSeparatorToggler->SetVisible(!currentState.IsCompleted);
}

void MazeFloorItemDetailsUIComponent::OnCreate() {
    rewardsUIContainer->InitState().ItemClicked = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& view) { currentState.RewardItemClicked(view); }};
}

void MazeFloorItemDetailsUIComponent::OnStateChanges() {
    const Rules::MazeFloorRewardsConfig& rewards = currentState.Floor.RewardsConfig;
    const auto edit = UpdateComponent(rewardsUIContainer);
    edit->IsCompleted = currentState.StateType == MazeFloorItemStateType::Completed;
    // The null check makes the list for the first state even when its rewards equal the default
    // shownRewards.
    if (!rewardElements || shownRewards != rewards) {
        rewardElements = UI::SharedList<Rules::GoodsPackElement>(Model::MazeUtils::AsGoodsPackElements(rewards));
        shownRewards = rewards;
    }
    edit->Rewards = rewardElements;
    edit->ExperienceReward = rewards.Experience;
    edit->Context = currentState.Context;
}

void MazeFloorItemDetailsUIComponent::OnRender() {
    const MazeFloorItemStateType state = currentState.StateType;
    numberText->SetText(std::to_string(currentState.Floor.FloorNumber));
    // Without a context there is no localized format, and the text keeps what it showed.
    if (currentState.Context) {
        const std::string& format = currentState.Context->LocalizationProvider->GetLocalizedString(enemyLevelFormatId);
        enemyLevelText->SetText(FormatText(format, currentState.Floor.EnemyLevel));
    }
    debuffValueText->SetText(FormatText(debuffFormat, currentState.Floor.DebuffValue));
    selectionMarkerToggler->SetVisible(currentState.IsSelected);
    lockedRoot->SetVisible(state == MazeFloorItemStateType::Locked);
    completedRoot->SetVisible(state == MazeFloorItemStateType::Completed);
    const StateTypeToParameters& variant = GetVariantByStateType(state);
    background->SetReference(variant.BackgroundSprite);
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(variant.Color);
    }
}

// A state without a look of its own is drawn clear.
const StateTypeToParameters& MazeFloorItemDetailsUIComponent::GetVariantByStateType(MazeFloorItemStateType type) const {
    static const StateTypeToParameters none;
    for (const StateTypeToParameters& parameters : stateToParameters) {
        if (parameters.StateType == type) {
            return parameters;
        }
    }
    return none;
}

void MazeFloorItemUIComponent::OnCreate() {
    // The index is read at the click, so a row reused for another floor reports the floor it shows
    // now.
    button->OnClick.Subscribe(this, [this] { currentState.Clicked(currentState.Index); });
    floorParameters->InitState().RewardItemClicked = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& view) { currentState.RewardItemClicked(view); }};
}

void MazeFloorItemUIComponent::OnEnabled() {
    // Paired with OnDisabled, so a disabled row does not report an opening animation as finished.
    openedStopped = openedTimeline->Stopped.Subscribe(this, &MazeFloorItemUIComponent::OnOpenedAnimationCompleted);
}

void MazeFloorItemUIComponent::OnDisabled() {
    openedStopped.Unsubscribe();
}

void MazeFloorItemUIComponent::OnStateChanges() {
    UpdateComponent(floorParameters, {.Index = currentState.Index,
                                      .Floor = currentState.Floor,
                                      .StateType = currentState.StateType,
                                      .IsSelected = currentState.IsSelected,
                                      .Context = currentState.Context});
    // Compared before the index is overwritten. A row going from floor 7 to 6 counts as changed; a
    // new row for floor 0 does not, as the internal index starts at 0.
    internalState.IsChanged = currentState.Index != internalState.Index;
    internalState.Index = currentState.Index;
}

void MazeFloorItemUIComponent::OnRender() {
    const bool isEven = currentState.Index % 2 == 0;
    const Vector2 min = viewRect->OffsetMin();
    const Vector2 max = viewRect->OffsetMax();
    // Even floors move the left edge in, by 36 unless set otherwise, and odd floors the right
    // edge, so rows alternate sides at equal width; the vertical offsets stay.
    viewRect->SetOffsets({isEven ? oddItemHorizontalOffset : 0, min.y}, {isEven ? 0 : -oddItemHorizontalOffset, max.y});
    if (internalState.IsChanged) {
        // A timeline begun for the row's former floor must not play on over the new one, so all
        // four stop before Animate.
        for (const Handle<Animation::TimelinePlayer>& timeline :
             {completedTimeline, openedTimeline, closedTimeline, rollbackTimeline}) {
            timeline->Stop();
        }
    }
    Animate();
}

void MazeFloorItemUIComponent::Animate() {
    if (!currentState.IsAnimated) {
        return;
    }
    switch (currentState.StateType) {
    case MazeFloorItemStateType::Locked:
        closedTimeline->Play();
        break;
    case MazeFloorItemStateType::Current:
        openedTimeline->Play();
        break;
    case MazeFloorItemStateType::Completed:
        completedTimeline->Play();
        break;
    case MazeFloorItemStateType::Rollback:
        rollbackTimeline->Play();
        break;
    }
}

void MazeFloorItemUIComponent::OnOpenedAnimationCompleted() {
    currentState.OnOpenAnimationCompleted();
}

std::uint16_t MazeFloorsUIComponent::InvertIndex(int index, int count) {
    // The mapping is its own inverse, so it serves from view to floor and back: of 10 floors, 0
    // gives 9 and 9 gives 0. An empty list has no valid index.
    if (index < 0 || index >= count) {
        throw std::logic_error("Index out of range");
    }
    return static_cast<std::uint16_t>(count - 1 - index);
}

void MazeFloorsUIComponent::OnStateChanges() {
    // Must come before CurrentFloorIndex is overwritten, since it compares against the old value.
    // On the first state it stores the new value itself, so previous equals current and the
    // difference asks for no focus.
    UpdateAnimatedIndexes();
    const std::uint16_t previous = internalState.CurrentFloorIndex;
    const std::uint16_t current = currentState.CurrentFloorIndex;
    internalState.CurrentFloorIndex = current;
    const int count = currentState.Floors.Count();
    const bool focus = previous != current || currentState.ShouldFocusOnSelectedFloor;
    // InvertIndex throws outside the list, so with a selection past the end, or no floors, the
    // former focus stays.
    if (focus && currentState.SelectedFloorIndex < count) {
        internalState.FocusedFloorIndex = InvertIndex(currentState.SelectedFloorIndex, count);
    }
    if (current < previous && currentState.IsRollbackProgress) {
        RollbackUpdateViewAnimation();
        return;
    }
    UpdateViews(count, internalState.FocusedFloorIndex, focus);
}

// Each change of the current floor marks the floors whose timelines play once: the new floor and the one below it, or
// on a roll-back every floor from the new current one up to the old one.
void MazeFloorsUIComponent::UpdateAnimatedIndexes() {
    if (!internalState.IsInited) {
        animatedIndexes.clear();
        internalState.CurrentFloorIndex = currentState.CurrentFloorIndex;
        internalState.IsInited = true;
        return;
    }
    animatedIndexes.clear();
    const std::uint16_t previous = internalState.CurrentFloorIndex;
    const std::uint16_t current = currentState.CurrentFloorIndex;
    if (current == previous) {
        return;
    }
    if (currentState.IsRollbackProgress) {
        // From 8 down to 5 this marks 5, 6, 7 and 8. The int counter cannot wrap as a 16-bit one
        // would at its maximum.
        for (int index = current; index <= previous; ++index) {
            animatedIndexes.insert(static_cast<std::uint16_t>(index));
        }
        return;
    }
    // A rise from 3 to 5 marks 5 and 4 only; floor 3 changes without a timeline.
    animatedIndexes.insert(current);
    animatedIndexes.insert(static_cast<std::uint16_t>(current - 1));
}

MazeFloorItemStateType MazeFloorsUIComponent::GetCurrentFloorItemStateType(std::uint16_t floorIndex) const {
    // The subtraction is done in int, so a higher floor gives a negative difference. With current
    // floor 5, floor 6 is locked and floor 4 completed.
    const int difference = currentState.CurrentFloorIndex - floorIndex;
    if (difference < 0) {
        return MazeFloorItemStateType::Locked;
    }
    if (difference > 0) {
        return MazeFloorItemStateType::Completed;
    }
    return currentState.IsRollbackProgress ? MazeFloorItemStateType::Rollback : MazeFloorItemStateType::Current;
}

void MazeFloorsUIComponent::UpdateView(int index, MazeFloorItemUIComponent& view) {
    const std::uint16_t floorIndex = InvertIndex(index, currentState.Floors.Count());
    // Erasing tests and uses up the mark in one step, so a row scrolled away and back does not
    // play its timeline again.
    const bool isAnimated = animatedIndexes.erase(floorIndex) > 0;
    UpdateComponent(Handle<MazeFloorItemUIComponent>(&view),
                    {.IsAnimated = isAnimated,
                     .Index = floorIndex,
                     .Floor = currentState.Floors[floorIndex],
                     .IsSelected = floorIndex == currentState.SelectedFloorIndex,
                     .StateType = GetCurrentFloorItemStateType(floorIndex),
                     .Clicked = currentState.ItemClicked,
                     .RewardItemClicked = currentState.RewardItemClicked,
                     .OnOpenAnimationCompleted = {this, [this] { currentState.OnOpenAnimationCompleted(); }},
                     .Context = currentState.Context});
}

// The screen keeps the player from entering or leaving until the lost floors have closed.
Task<> MazeFloorsUIComponent::RollbackUpdateViewAnimation() {
    currentState.OnCloseAnimationStarted();
    // Focus is off because the timed scroll below does the move; the rows take their new states
    // first.
    UpdateViews(currentState.Floors.Count(), internalState.FocusedFloorIndex, false);
    co_await ScrollToIndexAsync(internalState.FocusedFloorIndex, rollbackScrollTime);
    // This wait does not watch the timelines: by default the end is reported 3 seconds after the
    // scroll, so a much longer closing timeline needs a longer delay.
    co_await DelayRealTime(completeAnimationDelay);
    currentState.OnCloseAnimationCompleted();
}

} // namespace Orvane::Client::Maze

// The same four classes are named with ORVANE_DESCRIBED_ONCE in the header; a new component
// belongs in both lists.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeFloorItemRewardsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeFloorItemDetailsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeFloorItemUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeFloorsUIComponent)
