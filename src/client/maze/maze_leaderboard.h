#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "client/maze/maze_screens_context.h"
#include "model/maze/maze_leaderboard_record.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/maze/maze_season_registry.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/scroll/revealing_dynamic_scroll.h"

namespace Orvane::Battle {
class UnitClassUIComponent;
class UnitNameUIComponent;
} // namespace Orvane::Battle

namespace Orvane::Client::GoodsPacks {
class GoodsPacksContainerUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Maze {

// What the rows of a maze leaderboard show; each screen sets its own.
struct LeaderboardDisplayOptions {
    bool ShowFloor = false;
    bool ShowWreath = false;
    bool ShowReward = false;
    bool ShowTime = false;
    bool ShowPlace = false;

    bool operator==(const LeaderboardDisplayOptions&) const = default;
};

enum class MazeLeaderboardRecordVariantType : std::uint8_t { Default = 0, Golden = 1, Silver = 2, Bronze = 3 };
ORVANE_ENUM(MazeLeaderboardRecordVariantType, Default, Golden, Silver, Bronze)

// The key under which a row keeps its look for one kind of place.
struct MazeLeaderboardItemPoolKey {
    constexpr MazeLeaderboardItemPoolKey() = default;
    constexpr MazeLeaderboardItemPoolKey(MazeLeaderboardRecordVariantType value) : Value(value) {} // NOLINT
    constexpr operator MazeLeaderboardRecordVariantType() const { return Value; }                  // NOLINT

    bool operator==(const MazeLeaderboardItemPoolKey&) const = default;

    MazeLeaderboardRecordVariantType Value{};
};

} // namespace Orvane::Client::Maze

template <>
struct std::hash<Orvane::Client::Maze::MazeLeaderboardItemPoolKey> {
    std::size_t operator()(Orvane::Client::Maze::MazeLeaderboardItemPoolKey key) const noexcept {
        return static_cast<std::size_t>(key.Value);
    }
};

namespace Orvane::Client::Maze {

using ProfileClicked = Callback<void(const Canvas::RectTransform&, Core::UserId)>;
// A tap on the reward of a place, with the pack that shows it.
using RewardClicked = Callback<void(const GoodsPacks::GoodsPacksContainerUIComponent&)>;

struct MazeLeaderboardWreathCurrentState {
    std::optional<Model::MazeLeaderboardRecord> Record;
    LeaderboardDisplayOptions DisplayOptions;
    Ref<MazeScreensContext> Context;
};

// The wreath of a place that has one.
class MazeLeaderboardWreathUIComponent final : public UI::UIComponent<MazeLeaderboardWreathCurrentState> {
    void OnRender() override;

    Handle<UI::ViewToggler> toggler;
    Handle<UI::ContentImage> wreathIcon;

    ORVANE_FIELDS(toggler, wreathIcon)
};

struct MazeLeaderboardVariantCurrentState {
    std::optional<Model::MazeLeaderboardRecord> Record;
    LeaderboardDisplayOptions DisplayOptions;
    Core::GoodsPackConfigId RewardId;
    Action OnClick; // without one, the profile button does nothing
    ProfileClicked OnProfileClick;
    RewardClicked OnRewardClick; // without one, a tap on the reward does nothing
    Ref<MazeScreensContext> Context;
};

// One look of a row: its place, class, name, time or floor, and the season's reward of the place.
class MazeLeaderboardVariantUIComponent final : public UI::UIComponent<MazeLeaderboardVariantCurrentState> {
public:
    Canvas::CanvasGroup& ViewGroup() const { return *canvasGroup; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OpenProfile();

    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<Canvas::Text> placeNumberText;
    Handle<Battle::UnitClassUIComponent> playerClassComponent;
    Handle<Battle::UnitNameUIComponent> playerNameComponent;
    Handle<Canvas::Text> timeText;
    Handle<UI::ViewToggler> timeViewTogger;
    Handle<Canvas::Text> floorText;
    Handle<UI::ViewToggler> floorViewTogger;
    std::vector<Handle<UI::ViewToggler>> selfPlayerMarkers;
    Handle<Canvas::Button> profileButton;
    Core::UILocalizationId floorTextId;
    Handle<UI::ViewToggler> rewardRoot;
    Handle<GoodsPacks::GoodsPacksContainerUIComponent> goodsPacksContainer;
    Handle<MazeLeaderboardWreathUIComponent> wreathUIComponent;

    ORVANE_FIELDS(canvasGroup, placeNumberText, playerClassComponent, playerNameComponent, timeText, timeViewTogger,
                  floorText, floorViewTogger, selfPlayerMarkers, profileButton, floorTextId, rewardRoot,
                  goodsPacksContainer, wreathUIComponent)
};

// The look that a row takes for one kind of place.
struct StateTypeToVariant {
    MazeLeaderboardRecordVariantType StateType{};
    Handle<MazeLeaderboardVariantUIComponent> UIComponent;

    ORVANE_FIELDS(StateType, UIComponent)
};

struct MazeLeaderboardItemCurrentState {
    MazeLeaderboardRecordVariantType VariantType{};
    std::optional<Model::MazeLeaderboardRecord> Record;
    Core::GoodsPackConfigId RewardId;
    LeaderboardDisplayOptions DisplayOptions;
    ProfileClicked OnClick;
    RewardClicked OnRewardClick;
    Ref<MazeScreensContext> Context;
};

struct MazeLeaderboardItemInternalState {
    std::optional<MazeLeaderboardRecordVariantType> LastVariantType;
    Handle<MazeLeaderboardVariantUIComponent> ActiveVariantUIComponent;
};

// A row of a leaderboard: gold, silver and bronze for the first three places, the plain look for the others.
class MazeLeaderboardItemUIComponent final
    : public UI::UIComponent<MazeLeaderboardItemCurrentState, MazeLeaderboardItemInternalState>,
      public UI::IDynamicScrollObject {
public:
    MazeLeaderboardVariantUIComponent& ActiveVariant() const { return *internalState.ActiveVariantUIComponent; }

private:
    void OnStateChanges() override;
    void OnRender() override;

    const Handle<MazeLeaderboardVariantUIComponent>& GetVariantByStateType(MazeLeaderboardItemPoolKey key);

    std::vector<StateTypeToVariant> variants;
    // The looks by their key, the first of each kind in `variants`; filled on first use.
    std::unordered_map<MazeLeaderboardItemPoolKey, Handle<MazeLeaderboardVariantUIComponent>> looks;

    ORVANE_FIELDS(variants)
};

struct MazeLeaderboardCurrentState {
    bool IsLoading = false;
    bool IsSeasonStarted = false;
    Core::ClassId SelectedClassId; // none: all classes
    int FloorIndex = -1;
    UI::SharedList<Model::MazeLeaderboardRecord> Records; // by place
    std::optional<Model::MazeLeaderboardRecord> SelfPlayerRecord;
    LeaderboardDisplayOptions DisplayOptions;
    // Comes with the records.
    UI::Uncompared<std::optional<Rules::SeasonRewardParameters>> SeasonRewardParameters;
    ProfileClicked OnClick;
    RewardClicked OnRewardClick;
    Ref<MazeScreensContext> Context;
};

struct MazeLeaderboardInternalState {
    bool IsActive = false; // there is a record
    Core::ClassId SelectedClassId;
    int FloorIndex = -1;
};

// A leaderboard of maze records, with the player's own row pinned while it lies out of view. A change of the class or
// the floor scrolls back to the top and fades the rows in one after another.
class MazeLeaderboardUIComponent final
    : public UI::RevealingDynamicGridScrollContainerUIComponent<
          MazeLeaderboardCurrentState, MazeLeaderboardInternalState, MazeLeaderboardItemUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateView(int index, MazeLeaderboardItemUIComponent& view) override;

    Core::GoodsPackConfigId GetReward(const Model::MazeLeaderboardRecord& record) const;
    void UpdateSelf();
    void UpdateSelfVisibility();
    Handle<Canvas::CanvasGroup> RevealedAfterTheViews() const override;

    Handle<SceneObject> activeRoot;
    Handle<UI::ViewToggler> leaderboardRoot;
    Handle<UI::ViewToggler> loadingElement;
    Handle<UI::ViewToggler> seasonCompletedRoot;
    // Says that nobody has a time yet, where an empty board would otherwise leave a blank panel.
    Handle<UI::ViewToggler> emptyRoot;
    Handle<UI::ViewToggler> selfPlayerExtraItemToggler;
    Handle<MazeLeaderboardVariantUIComponent> selfPlayerExtraItem;

    ORVANE_FIELDS(activeRoot, leaderboardRoot, loadingElement, seasonCompletedRoot, emptyRoot,
                  selfPlayerExtraItemToggler, selfPlayerExtraItem)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeLeaderboardWreathUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeLeaderboardVariantUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeLeaderboardItemUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeLeaderboardUIComponent)
