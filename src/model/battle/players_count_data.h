#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// The players in the battle, allies aside, for the screens.
class PlayersCountData final : public SingletonData<PlayersCountData> {
public:
    // Fills in the one instance.
    static Ref<PlayersCountData> WithValues(int count, int aliveCount) {
        const Ref<PlayersCountData> data = Instance();
        data->Count = count;
        data->AliveCount = aliveCount;
        return data;
    }

    int Count = 0;
    // Those who are neither knocked down nor dead.
    int AliveCount = 0;
};

} // namespace Orvane::Model
