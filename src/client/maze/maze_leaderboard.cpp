/*
 * Shows a maze leaderboard as a scrolled list of records, with the player's own row pinned when
 * the list doesn't show it plainly. MazeLeaderboardUIComponent takes the records and updates one
 * item per record, working out its variant and reward. The item picks the variant component that
 * matches and passes the data on, and the variant fills in the class, name, place, time, floor,
 * reward and wreath. Clicks travel the other way, through handlers that each level wraps around
 * those of its parent. Ranks and floors count from 0 inside and from 1 on screen.
 */
#include "client/maze/maze_leaderboard.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/goods_packs/goods_pack_element.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/multiclass_registries.h"
#include "ui/images/content_image.h"
#include "ui/text/time_utils.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

namespace {

// Gives no sprite when the context or its registry is missing, so callers have one case to handle
// for both that and a rank without a wreath.
std::optional<AssetReference> WreathOf(const MazeScreensContext* context, int rank) {
    if (!context || !context->LeaderboardVisualRegistry) {
        return std::nullopt;
    }
    return Battle::LeaderboardUtils::GetSpriteByRank(*context->LeaderboardVisualRegistry, rank);
}

MazeLeaderboardRecordVariantType VariantOf(const Model::MazeLeaderboardRecord& record) {
    // The cast goes by number, so the values of the two enums have to stay matched.
    return static_cast<MazeLeaderboardRecordVariantType>(Model::MazeUtils::GetVisualTypeForItem(record));
}

} // namespace

void MazeLeaderboardWreathUIComponent::OnRender() {
    const std::optional<AssetReference> sprite =
        currentState.Record ? WreathOf(currentState.Context.Get(), currentState.Record->LeaderboardRank) : std::nullopt;
    // The sprite is set only when there is one to show; otherwise the icon keeps its last
    // reference behind the hidden toggler.
    const bool isVisible = sprite && currentState.DisplayOptions.ShowWreath;
    toggler->SetVisible(isVisible);
    if (isVisible) {
        wreathIcon->SetReference(*sprite);
    }
}

void MazeLeaderboardVariantUIComponent::OnCreate() {
    profileButton->OnClick.Subscribe(this, &MazeLeaderboardVariantUIComponent::OpenProfile);
}

void MazeLeaderboardVariantUIComponent::OpenProfile() {
    // The button can be pressed while no record is set, and then nothing happens. The handler gets
    // the rect of playerClassComponent, not that of the button.
    if (currentState.Record) {
        currentState.OnProfileClick(*playerClassComponent->Owner().GetComponent<Canvas::RectTransform>(),
                                    currentState.Record->UserId);
    }
}

void MazeLeaderboardVariantUIComponent::OnStateChanges() {
    // Without a record the child components keep what they last had, and OnRender stops in the
    // same way.
    if (!currentState.Record) {
        return;
    }
    const Model::MazeLeaderboardRecord& record = *currentState.Record;
    // The context may be null here: the children then get null registries instead of the update
    // being skipped.
    const MazeScreensContext* context = currentState.Context.Get();
    UpdateComponent(playerClassComponent,
                    {.ClassId = record.PlayerClassId,
                     .ClassRank = record.PlayerClassRank,
                     .ClassLevel = record.PlayerClassLevel,
                     .ClassVisualRegistry = context ? context->ClassVisualRegistry : nullptr,
                     .LeaderboardVisualRegistry = context ? context->LeaderboardVisualRegistry : nullptr,
                     .RankVisualRegistry = context ? context->RankVisualRegistry : nullptr});
    UpdateComponent(playerNameComponent, {.UnitName = FixedString128Bytes(record.PlayerName)});
    UpdateComponent(goodsPacksContainer, {.Id = currentState.RewardId,
                                          .OnGoodsPackGroupClick = currentState.OnRewardClick,
                                          .Context = context ? context->GoodsPacks : nullptr});
    UpdateComponent(wreathUIComponent, {.Record = currentState.Record,
                                        .DisplayOptions = currentState.DisplayOptions,
                                        .Context = currentState.Context});
}

void MazeLeaderboardVariantUIComponent::OnRender() {
    if (!currentState.Record) {
        return;
    }
    const Model::MazeLeaderboardRecord& record = *currentState.Record;
    const LeaderboardDisplayOptions& options = currentState.DisplayOptions;
    for (const Handle<UI::ViewToggler>& marker : selfPlayerMarkers) {
        marker->SetVisible(record.IsSelfPlayer);
    }
    // Rank 0 is shown as place 1.
    placeNumberText->SetText(std::to_string(record.LeaderboardRank + 1));
    placeNumberText->Owner().SetActive(options.ShowPlace);
    timeViewTogger->SetVisible(options.ShowTime);
    if (options.ShowTime) {
        // Rounds to the nearest second, so 89.6 becomes 90. Showing the time or the floor needs a
        // context for its localization provider, unlike the rest of this method.
        const int seconds = RoundToInt(static_cast<float>(record.Result.TotalSeconds()));
        timeText->SetText(UI::TimeUtils::FormatSecondsToString(seconds, currentState.Context->LocalizationProvider,
                                                               UI::TimeFormat::NoLabel_Colon_MinutesSecond));
    }
    floorViewTogger->SetVisible(options.ShowFloor);
    if (options.ShowFloor) {
        const std::string& format = currentState.Context->LocalizationProvider->GetLocalizedString(floorTextId);
        // The localized text is itself the format, and the floor number goes into its placeholder:
        // floor 0 reads as 1.
        floorText->SetText(FormatText(format, record.Floor + 1));
    }
    const std::optional<AssetReference> sprite = WreathOf(currentState.Context.Get(), record.LeaderboardRank);
    const bool hasReward = currentState.RewardId.Value != 0;
    // The root holds both the wreath and the goods packs, so it shows when at least one of them is
    // there and both options allow it. With RewardId 0 and a sprite, the root is visible, the
    // wreath active and the goods packs off.
    const bool showReward = options.ShowReward && options.ShowWreath && (hasReward || sprite);
    rewardRoot->SetVisible(showReward);
    if (showReward) {
        wreathUIComponent->Owner().SetActive(sprite.has_value());
        goodsPacksContainer->Owner().SetActive(hasReward);
    }
}

void MazeLeaderboardItemUIComponent::OnStateChanges() {
    // The lookup is repeated only when the variant type changes; a new record of the same type
    // goes to the component already found.
    if (internalState.LastVariantType != currentState.VariantType) {
        internalState.ActiveVariantUIComponent = GetVariantByStateType(currentState.VariantType);
        internalState.LastVariantType = currentState.VariantType;
    }
    // Only the chosen variant is updated. The others keep old data, which doesn't show because
    // OnRender switches them off.
    UpdateComponent(internalState.ActiveVariantUIComponent,
                    {.Record = currentState.Record,
                     .DisplayOptions = currentState.DisplayOptions,
                     .RewardId = currentState.RewardId,
                     .OnProfileClick = {this, [this](const Canvas::RectTransform& rect,
                                                     Core::UserId userId) { currentState.OnClick(rect, userId); }},
                     .OnRewardClick = {this,
                                       [this](const GoodsPacks::GoodsPacksContainerUIComponent& reward) {
                                           // The handler is read from currentState at the moment
                                           // of the click, so the parent's newest one is called,
                                           // not the one present when this wrapper was made.
                                           currentState.OnRewardClick(reward);
                                       }},
                     .Context = currentState.Context});
}

void MazeLeaderboardItemUIComponent::OnRender() {
    // Goes through all the variants, so that a row which changes its type also switches off the
    // one it showed before.
    for (const StateTypeToVariant& variant : variants) {
        variant.UIComponent->Owner().SetActive(variant.StateType == currentState.VariantType);
    }
}

// Finds the component for a variant type through looks, which is filled from variants on the first
// call. When two entries share a type the first wins, as try_emplace leaves an existing key alone.
// A type without an entry throws, so variants has to cover each type that VariantOf can give.
const Handle<MazeLeaderboardVariantUIComponent>&
MazeLeaderboardItemUIComponent::GetVariantByStateType(MazeLeaderboardItemPoolKey key) {
    if (looks.empty()) {
        for (const StateTypeToVariant& variant : variants) {
            looks.try_emplace(variant.StateType, variant.UIComponent);
        }
    }
    const auto found = looks.find(key);
    if (found == looks.end()) {
        throw KeyNotFoundException(
            FormatText("Could not find {0} for {1}", "MazeLeaderboardVariantUIComponent", EnumToString(key.Value)));
    }
    return found->second;
}

void MazeLeaderboardUIComponent::OnCreate() {
    // Scrolling changes which rows are in view, and so whether the own row has to be pinned.
    onScroll = {this, &MazeLeaderboardUIComponent::UpdateSelfVisibility};
}

void MazeLeaderboardUIComponent::OnStateChanges() {
    // Missing and empty records are treated alike: the list is switched off, and OnRender chooses
    // what stands in its place.
    internalState.IsActive = currentState.Records && !currentState.Records.IsEmpty();
    // Compared before the two assignments below, which would otherwise make the old and new
    // selection equal.
    const bool isChanged = currentState.SelectedClassId != internalState.SelectedClassId ||
                           currentState.FloorIndex != internalState.FloorIndex;
    internalState.SelectedClassId = currentState.SelectedClassId;
    internalState.FloorIndex = currentState.FloorIndex;
    activeRoot->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    UpdateViews(currentState.Records.Count(), 0, isChanged);
    UpdateSelf();
    // Comes after UpdateViews, since it asks which indices are in view.
    UpdateSelfVisibility();
    // The reveal plays for another class or floor; new records for the same selection are swapped
    // in without it.
    if (isChanged) {
        RevealActiveViews();
    }
}

void MazeLeaderboardUIComponent::OnRender() {
    // Exactly one of the four is visible. Loading comes before the rest, then a season that is not
    // running, and after that the records decide between the list and the empty view.
    loadingElement->SetVisible(currentState.IsLoading);
    leaderboardRoot->SetVisible(!currentState.IsLoading && currentState.IsSeasonStarted && internalState.IsActive);
    seasonCompletedRoot->SetVisible(!currentState.IsLoading && !currentState.IsSeasonStarted);
    emptyRoot->SetVisible(!currentState.IsLoading && currentState.IsSeasonStarted && !internalState.IsActive);
}

// A multiclass is rewarded from its own table.
Core::GoodsPackConfigId MazeLeaderboardUIComponent::GetReward(const Model::MazeLeaderboardRecord& record) const {
    // Without season parameters there is no table to look in, so the row gets an empty id.
    if (!currentState.SeasonRewardParameters.Value) {
        return {};
    }
    const Rules::SeasonRewardParameters& parameters = *currentState.SeasonRewardParameters.Value;
    const MazeScreensContext* context = currentState.Context.Get();
    // A class counts as a multiclass when it is a key of the pair registry. Without a context or
    // registry this is false and the class table is used.
    const bool isMulticlass = context && context->ClassMulticlassPairRegistry &&
                              context->ClassMulticlassPairRegistry->ContainsKey(record.PlayerClassId);
    const auto& intervals = isMulticlass ? parameters.MulticlassRewards : parameters.ClassRewards;
    // Has to come before the cast: as an unsigned 16-bit number, -1 would turn into 65535 and be
    // looked up as a real rank.
    if (record.LeaderboardRank < 0) {
        return {};
    }
    return intervals.GetByRank(static_cast<std::uint16_t>(record.LeaderboardRank));
}

// Fills the row at the given index, which has to be within Records. The reward is worked out for
// each row, because it depends on both its rank and its class.
void MazeLeaderboardUIComponent::UpdateView(int index, MazeLeaderboardItemUIComponent& view) {
    const Model::MazeLeaderboardRecord& record = currentState.Records[index];
    UpdateComponent(Handle<MazeLeaderboardItemUIComponent>(&view),
                    {.VariantType = VariantOf(record),
                     .Record = record,
                     .RewardId = GetReward(record),
                     .DisplayOptions = currentState.DisplayOptions,
                     .OnClick = {this, [this](const Canvas::RectTransform& rect,
                                              Core::UserId userId) { currentState.OnClick(rect, userId); }},
                     .OnRewardClick = {this,
                                       [this](const GoodsPacks::GoodsPacksContainerUIComponent& reward) {
                                           currentState.OnRewardClick(reward);
                                       }},
                     .Context = currentState.Context});
}

// Fills the pinned row with the same reward rule as the list, whether or not it is showing;
// UpdateSelfVisibility decides that separately and more often. Without an own record the old
// content stays, but the row is then hidden.
void MazeLeaderboardUIComponent::UpdateSelf() {
    if (!internalState.IsActive || !currentState.SelfPlayerRecord) {
        return;
    }
    UpdateComponent(selfPlayerExtraItem,
                    {.Record = currentState.SelfPlayerRecord,
                     .DisplayOptions = currentState.DisplayOptions,
                     .RewardId = GetReward(*currentState.SelfPlayerRecord),
                     .OnRewardClick = {this,
                                       [this](const GoodsPacks::GoodsPacksContainerUIComponent& reward) {
                                           currentState.OnRewardClick(reward);
                                       }},
                     .Context = currentState.Context});
}

// The own row stays pinned while it lies below the rows in view, or is the first of them or above it.
void MazeLeaderboardUIComponent::UpdateSelfVisibility() {
    // These are indices in the list, while the test below uses ranks, so the record at index i is
    // taken to have rank i.
    const auto [first, last] = GetVisibleElementIndices();
    const std::optional<Model::MazeLeaderboardRecord>& self = currentState.SelfPlayerRecord;
    // With rows 3 to 9 in view, an own rank of 12 is pinned, as are 3 and 2, while 6 is not
    // because its row can be seen in the list.
    const bool isVisible =
        internalState.IsActive && self && (self->LeaderboardRank > last || self->LeaderboardRank <= first);
    selfPlayerExtraItemToggler->SetVisible(isVisible);
}

Handle<Canvas::CanvasGroup> MazeLeaderboardUIComponent::RevealedAfterTheViews() const {
    // The pinned row is optional, and without it there is nothing to reveal after the list.
    return selfPlayerExtraItem ? Handle<Canvas::CanvasGroup>(&selfPlayerExtraItem->ViewGroup()) : nullptr;
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeLeaderboardWreathUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeLeaderboardVariantUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeLeaderboardItemUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeLeaderboardUIComponent)
