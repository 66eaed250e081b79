#pragma once

#include "configuration/declarations.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Model {
class IClientGoodsPackService;
struct ItemGoodsPackUsedEvent;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IPlayerContainers;
struct ItemGoodsPackRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Inventory {

// Opens a goods-pack item that the player uses from its tooltip: the whole stack leaves its slot, one pack opens for
// each piece, and a message says so.
class UseItemGoodsPackController final : public ObjectComponent {
    void OnItemGoodsPackUsedEvent(const Model::ItemGoodsPackUsedEvent& event);
    void ShowUnpackingPokerChips();
    void ShowMessage(const std::string& text);

    Need<IStore> store;
    Need<State::PlayerClassState> playerClassState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Rules::ItemGoodsPackRegistry> itemGoodsPackRegistry;
    Need<Model::IClientGoodsPackService> goodsPackService;
    Need<Rules::IPlayerContainers> playerItems;
    Core::UILocalizationId openGoodsPackMessageId;

    ORVANE_FIELDS(store, playerClassState, localizationProvider, localizationState, itemGoodsPackRegistry,
                  goodsPackService, playerItems, openGoodsPackMessageId)
    ORVANE_HANDLERS(OnItemGoodsPackUsedEvent)
};

} // namespace Orvane::Client::Inventory
