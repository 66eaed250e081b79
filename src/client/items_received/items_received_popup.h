#pragma once

#include <map>
#include <vector>

#include "client/goods_packs/goods_pack_context.h"
#include "client/goods_packs/goods_pack_element.h"
#include "model/items/item_received_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewBackgroundUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::ItemsReceived {

// Element kinds that share pages.
struct GoodsPackTypeGroup {
    std::vector<Rules::GoodsPackElementType> Types;

    ORVANE_FIELDS(Types)
};

// A page of the popup: at most as many elements as fit, of one group. Its revision names it to the animator.
using ItemReceivedPage = UI::EquatableList<Rules::GoodsPackElement>;

struct ItemReceivedElementCurrentState {
    Rules::GoodsPackElement Element;
    GoodsPacks::GoodsPackElementClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<GoodsPacks::GoodsPackContext> Context;
};

// A decoration of a received element, given the element's whole state.
class BaseItemReceivedElementDecorationUIComponent : public UI::UIComponent<ItemReceivedElementCurrentState> {};

// The glow of a received item: the tier behind it, a ring's or an amulet's shine, its rarity and its element.
class ItemReceivedDecorationUIComponent final : public BaseItemReceivedElementDecorationUIComponent {
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewBackgroundUIComponent> tierBackground;
    Handle<SceneObject> itemDetailsRoot;
    Handle<SceneObject> ringVFX;
    Handle<SceneObject> amuletVFX;
    Handle<SceneObject> elementalVFX;
    Handle<SceneObject> heatVFX;
    Handle<SceneObject> coldVFX;
    Handle<SceneObject> poisonVFX;
    Handle<SceneObject> rarityVFX;
    Handle<Animation::ParticleSystem> rarityParticles;
    std::vector<Handle<Canvas::Graphic>> rarityElements;

    ORVANE_FIELDS(tierBackground, itemDetailsRoot, ringVFX, amuletVFX, elementalVFX, heatVFX, coldVFX, poisonVFX,
                  rarityVFX, rarityParticles, rarityElements)
};

// Doubled class experience runs out: its glow, and the time left.
class ClassExperiencePremiumReceivedDecorationsUIComponent final : public BaseItemReceivedElementDecorationUIComponent {
    void OnRender() override;

    Handle<SceneObject> vfxRoot;
    Handle<UI::ViewToggler> timerViewToggle;
    Handle<UI::TimerUIComponent> timerUIComponent;

    ORVANE_FIELDS(vfxRoot, timerViewToggle, timerUIComponent)
};

// One received thing: its picture, its name, and its decorations.
class ItemReceivedElementUIComponent final : public UI::UIComponent<ItemReceivedElementCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<GoodsPacks::GoodsPackElementUIComponent> goodsPackElement;
    bool disableName = false;
    Handle<Canvas::Text> nameText;
    std::vector<Handle<BaseItemReceivedElementDecorationUIComponent>> decorations;

    ORVANE_FIELDS(goodsPackElement, disableName, nameText, decorations)
};

struct ItemReceivedElementsContainerCurrentState {
    ItemReceivedPage Elements;
    GoodsPacks::GoodsPackElementClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<GoodsPacks::GoodsPackContext> Context;
};

// The elements of a page.
class ItemReceivedElementsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemReceivedElementsContainerCurrentState, UI::None,
                                      ItemReceivedElementUIComponent> {
    void OnStateChanges() override;
};

struct ItemReceivedAnimatorCurrentState {
    int ElementsCount = 0;
    std::int64_t Revision = 0;
    Action OnComplete;
};

struct ItemReceivedAnimatorInternalState {
    Handle<Animation::TimelinePlayer> Playing;
};

// Plays each page in with the timeline made for its number of elements, then offers to go on. A count that has no
// timeline of its own is over at once, so that the popup can always be left.
class ItemReceivedAnimatorUIComponent final
    : public UI::UIComponent<ItemReceivedAnimatorCurrentState, ItemReceivedAnimatorInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnStopped();

    std::vector<Handle<Animation::TimelinePlayer>> timelines; // the first for one element
    Handle<UI::ViewToggler> tapToContinueRoot;
    std::vector<Handle<SceneObject>> elementsToDisable;
    bool isHintShown = false;
    Subscription stopped;

    ORVANE_FIELDS(timelines, tapToContinueRoot, elementsToDisable)
};

struct ItemReceivedNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ItemReceivedNotificationState> ItemReceivedState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct ItemReceivedNotificationInternalState {
    bool IsActive = false;
    UI::SharedList<ItemReceivedPage> Pages;
    int Revision = 0; // the revision of the next page; it only grows
    int PageIndex = 0;
    bool CanPressButtons = false;
    // A press while the page plays in, acted on once it has.
    bool IsPressKept = false;
};

// What the player has just received, page by page, each played in; a press goes to the next page once it has played,
// and the last one closes the popup into the classes it opened or the message it was raised with. A press while a
// page plays in is not lost: it is kept, once, and acted on when the page has played.
class ItemReceivedNotificationRootUIComponent final
    : public UI::RootUIComponent<ItemReceivedNotificationCurrentState, ItemReceivedNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    void OnAnimationComplete();

    void UpdatePreviewPages();
    std::vector<ItemReceivedPage> CollectGoodsPackPages();
    std::vector<Rules::GoodsPackElement> CompressElements(const std::vector<Rules::GoodsPackElement>& elements) const;
    void CollectPagesFromElements(const std::vector<Rules::GoodsPackElement>& elements,
                                  std::vector<ItemReceivedPage>& pages);
    // Kinds of one group share pages; each kind that no group lists is a group of its own.
    int GetGroup(Rules::GoodsPackElementType type) const;
    GoodsPacks::GoodsPackSnapshots Snapshots() const;

    Need<GoodsPacks::GoodsPackContext> context;

    int maxElementsOnPage = 10;
    std::vector<Rules::GoodsPackElementType> priorityTypes;
    std::vector<GoodsPackTypeGroup> groups;
    Handle<Canvas::Button> closeButton;
    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemReceivedElementUIComponent> receivedElement;
    Handle<ItemReceivedElementsContainerUIComponent> itemReceivedContainer;
    Handle<ItemReceivedAnimatorUIComponent> animator;
    Rules::GoodsPackElementType typesFilter{};
    std::map<Rules::GoodsPackElementType, int> typeToGroup;

    ORVANE_FIELDS(context, maxElementsOnPage, priorityTypes, groups, closeButton, viewToggler, receivedElement,
                  itemReceivedContainer, animator)
};

} // namespace Orvane::Client::ItemsReceived

ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ItemReceivedDecorationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ClassExperiencePremiumReceivedDecorationsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ItemReceivedElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ItemReceivedElementsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ItemReceivedAnimatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemsReceived::ItemReceivedNotificationRootUIComponent)
