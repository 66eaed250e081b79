/*
 * Calls each bound method whose target still lives, working on a copy of the bindings so that a
 * call may change the list.
 */
#include "platform/scene/scene_event.h"

namespace Orvane {

void MethodBindings::CallBindings(std::span<const void* const> arguments) const {
    for (const MethodBinding& binding : std::vector(Bindings)) {
        const Value target(binding.Target);
        if (!target) {
            continue;
        }
        std::vector<const void*> given;
        for (const Value& argument : binding.Arguments) {
            given.push_back(argument.Address());
        }
        // Arguments from the data replace all of the event's own.
        binding.Method->Call(target.Cast(binding.Method->Owner), given.empty() ? arguments.data() : given.data());
    }
}

} // namespace Orvane
