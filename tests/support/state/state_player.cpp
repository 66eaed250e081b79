/*
 * Turns lines of text into dispatches to a store and gives back the resulting state as JSON. The
 * constructor registers the state modules before it builds the serializer, whose converter for
 * container events is handed those modules. The store and the last state type are members, so a
 * later Play carries on from an earlier one.
 */
#include "support/state/state_player.h"

#include "core/json/polymorphic_converter.h"
#include "state/containers/container_state.h"
#include "state/modules.h"

namespace Orvane::Testing {

StatePlayer::StatePlayer() {
    State::RegisterStateModules();
    // Kept apart from the options below, so that the converter is handed a set that does not
    // contain the converter itself.
    const JsonOptions plain = Core::CoreSerializerOptions::CreateOptions();
    JsonOptions options = plain;
    options.Add<Core::PolymorphicConverter<State::IContainerEvent>>(TypeRegistry::Modules(), plain);
    serializer = MakeRef<Core::JsonSerializer>(options);
}

std::string StatePlayer::Play(std::string_view lines) {
    for (const std::string_view indented : Split(Trim(lines), '\n')) {
        const std::string_view line = Trim(indented);
        const std::string_view name = line.substr(0, line.find(' '));
        const Type type = TypeRegistry::Find(name);
        // In `Name {"A": 1}` the type is looked up by Name and the rest is parsed as its JSON. An
        // unknown name gives an empty value, and so ends in the exception below.
        const Value value = type ? serializer->Deserialize(AsBytes(line.substr(name.size())), type) : Value();
        if (!value) {
            throw ArgumentException("Neither a state nor an event: {0}", line);
        }
        const Ref<IMutableState> state = value.AsRef<IMutableState>();
        const StoreEvent event = state ? StoreEvent(InitializeState(state)) : StoreEvent(value);
        store->Dispatch(event);
        stateType = EventView(event).GetStateType();
    }
    return stateType ? serializer->Serialize(Value(store->Get(stateType))) : "null";
}

} // namespace Orvane::Testing
