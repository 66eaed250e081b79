#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "client/maze/maze_screens_context.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"
#include "ui/scroll/dynamic_grid_scroll_container.h"

namespace Orvane::Client::GoodsPacks {
class GoodsPackElementUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Maze {

// One floor of the tower as its row shows it.
struct MazeFloor {
    int FloorNumber = 0; // the index + 1
    int EnemyLevel = 0;  // added by the maze's modifiers
    int DebuffValue = 0;
    Rules::MazeFloorRewardsConfig RewardsConfig;

    bool operator==(const MazeFloor&) const = default;
};

enum class MazeFloorItemStateType : std::uint8_t { Locked = 0, Current = 1, Completed = 2, Rollback = 3 };
ORVANE_ENUM(MazeFloorItemStateType, Locked, Current, Completed, Rollback)

using ElementClicked = Callback<void(const GoodsPacks::GoodsPackElementUIComponent&)>;

struct MazeFloorItemRewardsContainerCurrentState {
    bool IsCompleted = false;
    UI::SharedList<Rules::GoodsPackElement> Rewards;
    int ExperienceReward = 0;
    ElementClicked ItemClicked;
    Ref<MazeScreensContext> Context;
};

// The items of a floor and its experience. A completed floor has only its experience to give again.
class MazeFloorItemRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<MazeFloorItemRewardsContainerCurrentState, UI::None,
                                      GoodsPacks::GoodsPackElementUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> rewardsToggler;
    Handle<UI::ViewToggler> experienceItemSeparatorToggler;
    Handle<GoodsPacks::GoodsPackElementUIComponent> experienceItem;

    ORVANE_FIELDS(rewardsToggler, experienceItemSeparatorToggler, experienceItem)
};

// The look of a floor in one state.
struct StateTypeToParameters {
    MazeFloorItemStateType StateType{};
    Color Color{0, 0, 0, 0};
    AssetReference BackgroundSprite;

    ORVANE_FIELDS(StateType, Color, BackgroundSprite)
};

struct MazeFloorItemDetailsCurrentState {
    std::uint16_t Index = 0;
    MazeFloor Floor;
    MazeFloorItemStateType StateType{};
    bool IsSelected = false;
    ElementClicked RewardItemClicked;
    Ref<MazeScreensContext> Context;
};

// The number, enemy level, debuff and rewards of a floor, coloured by its state.
class MazeFloorItemDetailsUIComponent final : public UI::UIComponent<MazeFloorItemDetailsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    const StateTypeToParameters& GetVariantByStateType(MazeFloorItemStateType type) const;

    Handle<UI::ContentImage> background;
    Handle<Canvas::Text> numberText;
    Handle<Canvas::Text> enemyLevelText;
    Handle<Canvas::Text> debuffValueText;
    Handle<MazeFloorItemRewardsContainerUIComponent> rewardsUIContainer;
    Handle<UI::ViewToggler> selectionMarkerToggler;
    Handle<UI::ViewToggler> lockedRoot;
    Handle<UI::ViewToggler> completedRoot;
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    std::vector<StateTypeToParameters> stateToParameters;
    Core::UILocalizationId enemyLevelFormatId;
    std::string debuffFormat = "{0}%";
    // Made again only when the floor's rewards change, so that the list compares equal meanwhile.
    Rules::MazeFloorRewardsConfig shownRewards;
    UI::SharedList<Rules::GoodsPackElement> rewardElements;

    ORVANE_FIELDS(background, numberText, enemyLevelText, debuffValueText, rewardsUIContainer, selectionMarkerToggler,
                  lockedRoot, completedRoot, coloredElements, stateToParameters, enemyLevelFormatId, debuffFormat)
};

struct MazeFloorItemCurrentState {
    bool IsAnimated = false; // plays the timeline of its state on this render
    std::uint16_t Index = 0;
    MazeFloor Floor;
    bool IsSelected = false;
    MazeFloorItemStateType StateType{};
    Callback<void(std::uint16_t)> Clicked;
    ElementClicked RewardItemClicked;
    Action OnOpenAnimationCompleted;
    Ref<MazeScreensContext> Context;
};

struct MazeFloorItemInternalState {
    std::uint16_t Index = 0;
    bool IsChanged = false; // the view shows another floor than before
};

// One floor of the tower, set to the left or the right by its index, with a timeline for each state it comes to.
class MazeFloorItemUIComponent final : public UI::UIComponent<MazeFloorItemCurrentState, MazeFloorItemInternalState>,
                                       public UI::IDynamicScrollObject {
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;

    void Animate();
    void OnOpenedAnimationCompleted();

    Handle<Canvas::RectTransform> viewRect;
    float oddItemHorizontalOffset = 36;
    Handle<MazeFloorItemDetailsUIComponent> floorParameters;
    Handle<Canvas::Button> button;
    Handle<Animation::TimelinePlayer> completedTimeline;
    Handle<Animation::TimelinePlayer> openedTimeline;
    Handle<Animation::TimelinePlayer> closedTimeline;
    Handle<Animation::TimelinePlayer> rollbackTimeline;
    ScopedSubscription openedStopped;

    ORVANE_FIELDS(viewRect, oddItemHorizontalOffset, floorParameters, button, completedTimeline, openedTimeline,
                  closedTimeline, rollbackTimeline)
};

struct MazeFloorsCurrentState {
    UI::SharedList<MazeFloor> Floors; // by floor index
    std::uint16_t SelectedFloorIndex = 0;
    std::uint16_t CurrentFloorIndex = 0;
    bool IsRollbackProgress = false;
    bool ShouldFocusOnSelectedFloor = false;
    Callback<void(std::uint16_t)> ItemClicked;
    ElementClicked RewardItemClicked;
    Action OnOpenAnimationCompleted;
    Action OnCloseAnimationStarted;
    Action OnCloseAnimationCompleted;
    Ref<MazeScreensContext> Context;
};

struct MazeFloorsInternalState {
    bool IsInited = false;
    int FocusedFloorIndex = 0; // of the view to scroll to
    std::uint16_t CurrentFloorIndex = 0;
};

// The tower: the highest floor at the top. When the current floor rises, the new floor opens and the one below it
// completes; when a season's end lowers it, the list scrolls down to it and closes the floors that were lost.
class MazeFloorsUIComponent final
    : public UI::DynamicGridScrollContainerUIComponent<MazeFloorsCurrentState, MazeFloorsInternalState,
                                                       MazeFloorItemUIComponent> {
public:
    // The view of the highest floor comes first.
    static std::uint16_t InvertIndex(int index, int count);

private:
    void OnStateChanges() override;
    void UpdateView(int index, MazeFloorItemUIComponent& view) override;

    void UpdateAnimatedIndexes();
    MazeFloorItemStateType GetCurrentFloorItemStateType(std::uint16_t floorIndex) const;
    Task<> RollbackUpdateViewAnimation();

    float rollbackScrollTime = 1.5f;
    float completeAnimationDelay = 3;
    // The floors whose next view update plays their timeline.
    std::set<std::uint16_t> animatedIndexes;

    ORVANE_FIELDS(rollbackScrollTime, completeAnimationDelay)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeFloorItemRewardsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeFloorItemDetailsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeFloorItemUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeFloorsUIComponent)
