#pragma once

#include <vector>

#include "client/diary/diary_context.h"
#include "client/goods_packs/goods_pack_element.h"
#include "platform/canvas/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::Diary {

struct DiaryRewardCurrentState {
    Rules::GoodsPackElement Element;
    bool IsCollected = false;
    bool IsLocked = false;
    bool IsReadyToCollect = false;
    GoodsPacks::GoodsPackElementClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// One element of a reward's pack with the reward's marks. The flags show independently of each other: a premium
// reward that could be taken without premium shows ready and locked at once, without the collectable mark.
class DiaryRewardUIComponent final : public UI::UIComponent<DiaryRewardCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnElementClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Handle<GoodsPacks::GoodsPackElementUIComponent> rewardUIComponent;
    Handle<Canvas::CanvasGroup> canvasGroup;
    float defaultAlpha = 0.7f;
    Handle<SceneObject> lockRoot;
    Handle<SceneObject> checkRoot;
    Handle<SceneObject> readyRoot;
    Handle<SceneObject> collectableRoot;

    ORVANE_FIELDS(rewardUIComponent, canvasGroup, defaultAlpha, lockRoot, checkRoot, readyRoot, collectableRoot)
};

struct DiaryRewardsContainerCurrentState {
    Core::GoodsPackConfigId Id;
    bool IsCollected = false;
    bool IsLocked = false;
    bool IsReadyToCollect = false;
    GoodsPacks::GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// Every element of one reward's pack, all with the same marks.
class DiaryRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryRewardsContainerCurrentState, UI::None, DiaryRewardUIComponent> {
    void OnStateChanges() override;
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    std::vector<Rules::GoodsPackElement> elements;
};

} // namespace Orvane::Client::Diary
