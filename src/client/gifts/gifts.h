#pragma once

#include "client/gifts/reward_pack.h"
#include "client/goods_packs/goods_pack_context.h"
#include "core/container/object_component.h"
#include "model/goods_packs/active_gift_state.h"
#include "model/goods_packs/gift_received.h"
#include "model/screens/notification_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/declarations.h"
#include "ui/notifications/notification_window.h"

namespace Orvane::Model {
class IClientGoodsPackService;
} // namespace Orvane::Model

namespace Orvane::Client::GoodsPacks {
class GoodsPackElementUIComponent;
class GoodsPacksContainerUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Gifts {

// Grants a gift at once and queues its window.
class GiftController final : public ObjectComponent {
    void OnGiftReceived(const Model::GiftReceived& gift);

    Need<IStore> store;
    Need<Model::IClientGoodsPackService> goodsPackService;

    ORVANE_FIELDS(store, goodsPackService)
    ORVANE_HANDLERS(OnGiftReceived)
};

struct GiftNotificationCurrentState {
    Snapshot<Model::ActiveGiftState> GiftState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct GiftNotificationInternalState {
    bool IsActive = false;
    const Rules::GoodsPackConfig* Config = nullptr;
};

// The window of a gift: its title, its description, what it holds, and a warning when the inventory was full. Its
// keepsake stands above the title: the first item that the gift holds, or the experience it gives when it holds none.
class GiftNotificationRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<GiftNotificationCurrentState, GiftNotificationInternalState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    void OnKeepsakeClick(const UI::IInfoTooltipTarget& target);
    void ShowKeepsake(Core::GoodsPackConfigId gift);

    Need<Rules::GoodsPackConfigRegistry> goodsPackConfigRegistry;
    Need<GoodsPacks::GoodsPackContext> context;

    Handle<UI::ViewToggler> toggler;
    Handle<Canvas::Button> backButton;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
    Handle<GoodsPacks::GoodsPacksContainerUIComponent> containerUIComponent;
    Handle<UI::ViewToggler> fullInventoryToggler;
    Handle<RewardPackUIComponent> keepsake;
    Handle<SceneObject> glyph;

    // What the keepsake shows, made anew when another gift comes.
    Ref<const RewardPack> keepsakePack;
    Core::GoodsPackConfigId keepsakeGift;

    ORVANE_FIELDS(goodsPackConfigRegistry, context, toggler, backButton, headerText, descriptionText,
                  containerUIComponent, fullInventoryToggler, keepsake, glyph)
};

} // namespace Orvane::Client::Gifts

ORVANE_DESCRIBED_ONCE(Orvane::Client::Gifts::GiftController)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Gifts::GiftNotificationRootUIComponent)
