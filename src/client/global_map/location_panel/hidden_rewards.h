/*
 * Declares the view of a single hidden reward and the container that repeats it. Both states carry
 * the same callback type, visuals and registry, so the container can pass its own on and add just
 * the id.
 */
#pragma once

#include "battle/declarations.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"

namespace Orvane::Battle {
// Only a pointer to the entry is stored here, so its definition is left to the source file.
struct HiddenRewardVisualEntry;
} // namespace Orvane::Battle

namespace Orvane::Client::GlobalMap {

// A tapped reward and where it stands on the screen.
struct HiddenRewardInfoArgs {
    // The handle is taken by value and moved into place, so a caller passing a temporary pays for
    // no extra copy.
    HiddenRewardInfoArgs(Core::HiddenRewardId id, Handle<Canvas::RectTransform> root)
        : HiddenRewardId(id), Root(std::move(root)) {}

    Core::HiddenRewardId HiddenRewardId;
    Handle<Canvas::RectTransform> Root;
};

using HiddenRewardClick = Callback<void(const HiddenRewardInfoArgs&)>;

struct HiddenRewardCurrentState {
    Core::HiddenRewardId HiddenRewardId;
    HiddenRewardClick OnClick;
    Ref<RankBonusVisuals> Visuals;
    Ref<Battle::HiddenRewardVisualRegistry> HiddenRewardVisualRegistry;
};

// The pointer does not own the entry, which belongs to the registry. Null means that no reward has
// been looked up yet, and OnRender then draws nothing.
struct HiddenRewardInternalState {
    const Battle::HiddenRewardVisualEntry* HiddenRewardsVisualEntry = nullptr;
};

// A reward shown without naming its item: a picture with its rarity, tier and rank, and a label.
class HiddenActivityKeysRewardUIComponent final
    : public UI::UIComponent<HiddenRewardCurrentState, HiddenRewardInternalState, RewardBadgeUIComponentBase> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> root;
    Handle<Canvas::Text> customLabelText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(root, customLabelText, button)
};

// One id makes one view, in the list's order, so a repeated id gives two equal views.
struct HiddenRewardsCurrentState {
    UI::SharedList<Core::HiddenRewardId> HiddenRewards; // none shows none
    HiddenRewardClick OnClick;
    Ref<RankBonusVisuals> Visuals;
    Ref<Battle::HiddenRewardVisualRegistry> HiddenRewardVisualRegistry;
};

// The internal state is None because the container derives nothing of its own: each state change
// goes straight to the item views.
class HiddenActivityKeysRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<HiddenRewardsCurrentState, UI::None, HiddenActivityKeysRewardUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::GlobalMap
