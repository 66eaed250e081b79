#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// A goods pack that the player is given: the gift controller opens it and tells the player.
struct GiftReceived : SingletonEvent<GiftReceived> {
    Core::GoodsPackConfigId Id;

    static GiftReceived WithId(Core::GoodsPackConfigId id) { return {.Id = id}; }
};

} // namespace Orvane::Model
