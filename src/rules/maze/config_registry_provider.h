#pragma once

#include "platform/base/async/task.h"

namespace Orvane::Rules {

// How rules that the backend shares come by a registry; there it may have to be fetched first.
template <class Registry>
class IConfigRegistryProvider : public virtual Object {
public:
    virtual Task<Ref<Registry>> GetRegistryAsync() = 0;
};

// The client has its registries at hand.
template <class Registry>
class ConfigRegistryProvider final : public IConfigRegistryProvider<Registry> {
public:
    explicit ConfigRegistryProvider(Ref<Registry> registry) : registry(std::move(registry)) {}

    Task<Ref<Registry>> GetRegistryAsync() override { co_return registry; }

private:
    Ref<Registry> registry;
};

} // namespace Orvane::Rules
