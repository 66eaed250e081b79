#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "platform/scene/development_commands.h"

namespace Orvane::Client::Development {

// For developers: moves the player's clock, as a changed time offset does, so that what waits for a day to begin (the
// daily reward, the shop's schedule, the special offers' rest) can be seen without waiting for it.
class DevelopmentClock final : public ObjectComponent {
public:
    // Seconds before the day start that the clock is moved to, so that a countdown is seen to run out.
    static constexpr int SecondsBeforeTheDayStart = 5;

    // To a few seconds before the next day start.
    void ToTheDayStart();

private:
    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;

    ORVANE_FIELDS(store, timeProvider)
    ORVANE_METHODS((ToTheDayStart, DevelopmentCommand))
};

} // namespace Orvane::Client::Development
