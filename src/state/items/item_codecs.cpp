/*
 * Registers the record codecs for a single modifier and for the full set of six in one call.
 */
#include "state/items/item_codecs.h"

#include "relay/codecs/record_codec.h"
#include "state/items/modifiers.h"

namespace Orvane::State {

using ModifierCodec = Relay::RecordCodec<Modifier>;
using ModifiersCodec = Relay::RecordCodec<Modifiers>;

void RegisterItemCodecs() {
    Relay::RegisterCodecs<ModifierCodec, ModifiersCodec>();
}

} // namespace Orvane::State
