#pragma once

#include "core/json/json_serializer.h"
#include "core/store/store.h"

namespace Orvane::Testing {

// A store that is fed stored states and events as JSON. It registers the modules of the state layer.
class StatePlayer {
public:
    StatePlayer();

    // Each line is a class name and its JSON: a state is installed, an event is dispatched. Gives the JSON of the state
    // that the last line concerned.
    std::string Play(std::string_view lines);

    Type PlayedState() const { return stateType; }
    const Core::JsonSerializer& Serializer() const { return *serializer; }

private:
    Ref<Store> store = MakeRef<Store>();
    Ref<Core::JsonSerializer> serializer;
    Type stateType;
};

} // namespace Orvane::Testing
