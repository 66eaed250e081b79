/*
 * Declares the states and components that make up the daily reward row and its footer. A window
 * fills one state for the container and one for the footer; the container derives from its own a
 * state for each day, handing on the click callback, the snapshots and the shared widgets. Data
 * thus flows downwards through these structs, while clicks travel back up through the callbacks
 * stored in them.
 */
#pragma once

#include <vector>

#include "client/declarations.h"
#include "client/goods_packs/goods_pack_element.h"
#include "configuration/localization/locale.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/client_core/reward_registries.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "state/time/player_time_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::ItemWidgets {
class BaseItemPreviewDetailsUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Canvas {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Orvane::Canvas

namespace Orvane::Client::EnterRewards {

// NotCollected comes first and so has the value zero, which makes it the state of a
// value-initialized RewardState.
enum class EnterRewardState { NotCollected, ReadyToCollect, Collected };
ORVANE_ENUM(EnterRewardState, NotCollected, ReadyToCollect, Collected)

using RewardClick = Callback<void(const GoodsPacks::GoodsPackElementUIComponent&)>;

// What every reward of the row reads, gathered once by the window.
struct EnterRewardsWidgets final : Object {
    Ref<Rules::GoodsPackProvider> GoodsPackProvider;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<ItemWidgets::ItemPreviewRegistries> ItemPreviewRegistries;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // The window compares this with its own context on each update while it is open, and builds a
    // new set of widgets when the two differ.
    Ref<GoodsPacks::GoodsPackContext> GoodsPacks;
};

// The container decides RewardState for the day, so the view needs no knowledge of the row's
// indices.
struct EnterRewardCurrentState {
    int Day = 0; // from 1
    Core::GoodsPackConfigId GoodsPackId;
    EnterRewardState RewardState{};
    // The view does not read it: its texts come from the provider in Widgets, and this field makes
    // the state differ when the language changes.
    Configuration::Locale Locale{};
    RewardClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    // Dereferenced without a check in OnStateChanges and OnRender, so it must be set before the
    // first update.
    Ref<EnterRewardsWidgets> Widgets;
};

// One day of the row: the first thing of its pack, its day, and whether it was collected or is ready now.
class EnterRewardUIComponent final : public UI::UIComponent<EnterRewardCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    Color DayColor() const;

    Handle<Canvas::Text> dayText;
    Handle<Canvas::Text> nameText;
    // Names a localized format string into which the day's number is put.
    Core::UILocalizationId dayMaskLocalization;
    Color collectedColor;
    // Serves both the day text and the border of a day that is ready.
    Color readyToCollect;
    Color notCollectedColor;
    Handle<Canvas::CanvasGroup> contentGroup;
    Handle<SceneObject> collectedIndicator;
    Handle<Canvas::Image> border;
    Handle<GoodsPacks::GoodsPackElementUIComponent> rewardView;
    // Each of these gets the same preview of the pack's first item, and they are left untouched
    // when the pack has no matching element.
    std::vector<Handle<ItemWidgets::BaseItemPreviewDetailsUIComponent>> detailsComponents;
    // The mask for the pack lookup. Narrowing it can change which element comes first, or leave
    // the widget with none to show.
    Rules::GoodsPackElementType elementType = Rules::GoodsPackElementTypeUtils::AllTypes;

    ORVANE_FIELDS(dayText, nameText, dayMaskLocalization, collectedColor, readyToCollect, notCollectedColor,
                  contentGroup, collectedIndicator, border, rewardView, detailsComponents, elementType)
};

struct EnterRewardsContainerCurrentState {
    bool CanCollectReward = false;
    // Counted from 0, unlike Day; -1 matches no index, so no day is marked as ready.
    int CollectibleRewardIndex = -1;
    // The last collected index, also from 0: it and all before it count as collected, and -1 means
    // none.
    int CollectedRewardIndex = -1;
    // Not owned: it points at the entry held elsewhere, which must outlive this state's use.
    const Rules::EnterRewardsEntry* EnterRewardsEntry = nullptr;
    Configuration::Locale Locale{};
    RewardClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<EnterRewardsWidgets> Widgets;
};

// The whole configured row, beyond a week too; only the first seven can ever be ready.
class EnterRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<EnterRewardsContainerCurrentState, UI::None, EnterRewardUIComponent> {
    void OnStateChanges() override;
};

// With both flags false the footer shows the countdown; CanCollect alone chooses the button, and
// AllCollected chooses the root and the blocked button's message.
struct EnterRewardsFooterCurrentState {
    bool AllCollected = false;
    bool CanCollect = false;
    Handle<Core::ITimeProvider> TimeProvider;
    Action OnCollect;
    Callback<void(const std::string&)> OnMessage;
    // Only its revision is used, which goes on to the timer.
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Holds the localized texts ready, so that a blocked click needs no lookup.
struct EnterRewardsFooterInternalState {
    std::string NotReadyMessage;
    std::string AllCollectedMessage;
};

// The collect button while a reward is ready, else the time to the next day start and a button that tells why not.
class EnterRewardsFooterUIComponent final
    : public UI::UIComponent<EnterRewardsFooterCurrentState, EnterRewardsFooterInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnBlockedClick();

    // Exactly one of collectedRoot and activeRoot is active after a render.
    Handle<SceneObject> collectedRoot;
    Handle<SceneObject> activeRoot;
    // The opposite of rewardReadyRoot; the pair is switched only while the week is not over.
    Handle<SceneObject> timerRoot;
    Handle<SceneObject> rewardReadyRoot;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Canvas::Button> collectButton;
    Handle<Canvas::Button> blockedButton;
    Core::UILocalizationId notReadyToCollectMessageId;
    Core::UILocalizationId allCollectedMessageId;

    ORVANE_FIELDS(collectedRoot, activeRoot, timerRoot, rewardReadyRoot, timerUIComponent, collectButton, blockedButton,
                  notReadyToCollectMessageId, allCollectedMessageId)
};

} // namespace Orvane::Client::EnterRewards
