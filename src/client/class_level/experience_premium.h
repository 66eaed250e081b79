#pragma once

#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/declarations.h"

namespace Orvane::State {
struct PlayerClassExperiencePremiumEndTimeChangedEvent;
}

namespace Orvane::Client::ClassLevel {

// Announces the class experience premium whenever its end is set, over whatever window was open.
class ClassExperiencePremiumController final : public ObjectComponent {
    void OnAdded(const State::PlayerClassExperiencePremiumEndTimeChangedEvent& changed);

    Need<IStore> store;

    ORVANE_FIELDS(store)
    ORVANE_HANDLERS(OnAdded)
};

} // namespace Orvane::Client::ClassLevel
