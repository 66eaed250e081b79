#pragma once

#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/base/callback.h"
#include "platform/base/types/fields.h"

namespace Orvane::State {
struct AdsState;
struct DiariesState;
struct GlobalMapState;
struct PlayerClassProgressState;
struct PlayerClassState;
struct PlayerState;
struct PlayerTimeState;
struct ShopSpecialOffersState;
struct ShopState;
} // namespace Orvane::State

namespace Orvane::Model {
struct AdsRuntimeState;
}

namespace Orvane::UI {
class IInfoTooltipTarget;
}

namespace Orvane::Client::Tooltips {
class IGoodsPackElementUIComponent;
}

namespace Orvane::Client::ShopOffers {

class ShopOfferCardContext;

// Where a card or a tab stands in its row.
enum class OrderType { First, Middle, Last };
ORVANE_ENUM(OrderType, First, Middle, Last)

// First for the first of several or the only one, Last for the last of several.
constexpr OrderType OrderOf(int index, int count) {
    if (index == 0) {
        return OrderType::First;
    }
    return index == count - 1 ? OrderType::Last : OrderType::Middle;
}

// The player's states that a card shows, read by the root that owns the cards.
struct ShopOfferSnapshots {
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
};

// The card's part of a root's state, which follows each of these states at the top of its own.
template <class TRootState>
ShopOfferSnapshots SnapshotsOf(const TRootState& state) {
    return {.ShopState = state.ShopState,
            .ShopSpecialOffersState = state.ShopSpecialOffersState,
            .PlayerClassState = state.PlayerClassState,
            .PlayerClassProgressState = state.PlayerClassProgressState,
            .PlayerState = state.PlayerState,
            .PlayerTimeState = state.PlayerTimeState,
            .DiariesState = state.DiariesState,
            .GlobalMapState = state.GlobalMapState,
            .AdsState = state.AdsState,
            .AdsRuntimeState = state.AdsRuntimeState};
}

using OfferClick = Callback<void(Core::ShopOfferConfigId)>;
using GoodsPackElementClick = Callback<void(const Tooltips::IGoodsPackElementUIComponent&)>;
using ItemPreviewClick = Callback<void(const UI::IInfoTooltipTarget&)>;

// What an offer card is given, and hands on whole to each of its widgets.
struct ShopOfferCurrentState {
    Core::ShopOfferConfigId ShopOfferConfigId;
    OrderType Position{};
    OfferClick OnClick;
    GoodsPackElementClick OnItemClick;
    ItemPreviewClick OnItemPreviewClick;
    Action OnBackClick;
    ShopOfferSnapshots Snapshots;
    Ref<ShopOfferCardContext> Context;
};

} // namespace Orvane::Client::ShopOffers
