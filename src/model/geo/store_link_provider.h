#pragma once

#include <string>

#include "platform/base/object.h"

namespace Orvane::Model {

// The client's page in the application store, for the notices that send the player there. Empty in local play.
struct StoreLinkProvider final : Object {
    explicit StoreLinkProvider(std::string storeLink) : StoreLink(std::move(storeLink)) {}

    std::string StoreLink;
};

} // namespace Orvane::Model
