#pragma once

#include <optional>

#include "client/item_widgets/item_preview_state.h"
#include "platform/base/math/vector.h"
#include "platform/scene/routine.h"
#include "state/items/item.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/scroll/scroll_ui_component.h"

namespace Orvane::Animation {
class ClipPlayer;
}

namespace Orvane::Canvas {
class Button;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::WheelOfFortune {

using ItemClick = Callback<void(const UI::IInfoTooltipTarget&)>;

struct WheelOfFortuneScrollElementCurrentState {
    std::optional<State::Item> Item;
    ItemClick OnClick;
    // The registries of the item's preview.
    ItemWidgets::ItemPreviewCurrentState Previews;
};

// One cell of the wheel's strip; a tap shows what its item is.
class WheelOfFortuneScrollElementUIComponent final : public UI::UIComponent<WheelOfFortuneScrollElementCurrentState>,
                                                     public UI::IInfoTooltipTarget {
public:
    Canvas::RectTransform& GetRectTransform() const override;
    State::Item GetItem() const override { return currentState.Item.value_or(State::Item()); }

private:
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, itemPreview, button)
};

struct WheelOfFortuneAnimatorCurrentState {
    // The same list for as long as the wheel stays open, so that an equal state does not start the spin again.
    UI::SharedList<State::Item> FillElements;
    std::optional<State::Item> EndElement; // the reward to land on
    ItemClick OnClick;
    Action OnCompleted;
    ItemWidgets::ItemPreviewCurrentState Previews;
};

// The wheel's strip: it idles through the lootbox's contents, and once a reward is known it runs for a random time
// and stops with the reward under the pointer, whatever the contents' order.
class WheelOfFortuneAnimatorUIComponent final
    : public UI::ScrollUIComponent<WheelOfFortuneAnimatorCurrentState, UI::None,
                                   WheelOfFortuneScrollElementUIComponent> {
    void OnStateChanges() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateElement(WheelOfFortuneScrollElementUIComponent& element, UI::ReelElementKind kind) override;
    void Reset();
    void StartChosenRoutine();
    Routine IdleRoutine();
    Routine RewardRoutine();
    // Turns the arrows as fast as the strip moves.
    void UpdateArrows();

    // The shortest and the longest spin, in seconds.
    Vector2 minMaxRewardDuration{4, 6};
    Handle<Animation::ClipPlayer> arrowsAnimation;
    float framerateMultiplier = 10;

    int fillIndex = 0; // the next filler
    float previousScrollValue = 0;
    bool isRewardRoutineChosen = false;
    bool isRoutineChosen = false;
    Routine running;

    ORVANE_FIELDS(minMaxRewardDuration, arrowsAnimation, framerateMultiplier)
};

} // namespace Orvane::Client::WheelOfFortune
