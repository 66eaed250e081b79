#pragma once

#include <string>

#include "core/declarations.h"

namespace Orvane::Battle {

// Shows a refusal of an object as a popup message at most once in each cooldown, on the game clock.
class MessageCooldown {
public:
    void Show(IStore& store, const std::string& text, float cooldownTime);

private:
    double nextMessageTime = 0;
};

} // namespace Orvane::Battle
