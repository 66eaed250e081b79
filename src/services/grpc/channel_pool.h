#pragma once

#include <vector>

#include "platform/base/object.h"

namespace Orvane::Services {

// The idle channels of a connector. Any number may be in use; one that is dropped closes its connection.
template <class Channel>
class ChannelPool {
public:
    static constexpr std::size_t MaxIdle = 10;

    template <class Create>
    Ref<Channel> Take(Create create) {
        if (idle.empty()) {
            return create();
        }
        Ref<Channel> taken = std::move(idle.back());
        idle.pop_back();
        return taken;
    }

    void Return(Ref<Channel> channel) {
        if (idle.size() < MaxIdle) {
            idle.push_back(std::move(channel));
        }
    }

    void Clear() { idle.clear(); }

private:
    std::vector<Ref<Channel>> idle;
};

} // namespace Orvane::Services
