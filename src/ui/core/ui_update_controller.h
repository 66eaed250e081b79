#pragma once

#include "core/container/object_component.h"
#include "platform/base/signal.h"

namespace Orvane::UI {

// Gives every root its turn once a frame, in the order they became live.
class UIUpdateController final : public AutoDefineComponent {
public:
    Subscription Subscribe(Action action) { return updateEvent.Subscribe(std::move(action)); }
    void Unsubscribe(const Action& action) { updateEvent.Unsubscribe(action); }

private:
    void OnFrame() override { updateEvent.EmitGuarded(); }

    Signal<> updateEvent;
};

} // namespace Orvane::UI
