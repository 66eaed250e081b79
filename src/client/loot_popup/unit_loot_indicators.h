#pragma once

#include <string>

#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/items/loot_popup_state.h"
#include "platform/animation/tween.h"
#include "platform/base/collections/object_pool.h"
#include "platform/base/math/curve.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Rules {
class IPlayerContainers;
struct ItemVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::UI {
class ContentImage;
}

namespace Orvane::Client::LootPopup {

struct UnitLootIndicatorCurrentState {
    std::string TakeValue; // "+5"
    std::string ItemCount; // "(8)"
    AssetReference ItemIcon;
    Vector2 StartPosition{};

    bool operator==(const UnitLootIndicatorCurrentState&) const = default;
};

class UnitLootIndicatorsRootUIComponent;

// The scope of one indicator, so that each one spawned from the pool is an element of its own under the root's group.
class LootUIElementGroup final : public GroupComponent {};

// One item taken: it rises from the point where it was placed, fading and growing, and goes back to its pool.
class UnitLootIndicatorUIComponent final : public UI::UIComponent<UnitLootIndicatorCurrentState> {
public:
    void SetPool(Handle<UnitLootIndicatorsRootUIComponent> owner) { pool = std::move(owner); }

private:
    void OnRender() override;
    void Reset();
    void Release();
    void OnQuitting() override { animationSequence.Stop(); }

    Handle<Canvas::Text> valueText;
    Handle<Canvas::Text> countText;
    Handle<UI::ContentImage> itemIcon;
    Handle<Canvas::RectTransform> root;
    Handle<Canvas::RectTransform> contentRoot;
    Handle<Canvas::RectTransform> moveRoot;
    Handle<Canvas::CanvasGroup> canvasGroup;
    Curve flyCurve = Curve::Eased();
    Battle::IndicatorAnimationParameters indicatorAnimationParameters;
    Animation::Tween animationSequence;
    Handle<UnitLootIndicatorsRootUIComponent> pool;

    ORVANE_FIELDS(valueText, countText, itemIcon, root, contentRoot, moveRoot, canvasGroup, flyCurve,
                  indicatorAnimationParameters)
};

struct UnitLootIndicatorsCurrentState {
    Snapshot<Model::LootPopupState> LootPopupState;
};

// Shows the oldest message of what the player took, one indicator per item, and then lets the next message come in
// the next frame.
class UnitLootIndicatorsRootUIComponent final : public UI::RootUIComponent<UnitLootIndicatorsCurrentState> {
public:
    void Release(const Handle<UnitLootIndicatorUIComponent>& indicator) { indicators.Release(indicator); }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void Show(const State::Item& item);
    int CarriedCount(Core::ItemId id) const;

    Need<Rules::IPlayerContainers> playerItems;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Handle<UnitLootIndicatorUIComponent> template_;
    float maxSpread = 25;
    Handle<Canvas::RectTransform> rootTransform;
    ObjectPool<Handle<UnitLootIndicatorUIComponent>> indicators;

    ORVANE_FIELDS(playerItems, itemVisualRegistry, template_, maxSpread, rootTransform)
};

} // namespace Orvane::Client::LootPopup
