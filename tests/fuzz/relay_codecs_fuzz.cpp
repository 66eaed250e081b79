// Any bytes either fail to decode with an error of ours, or give a value whose encoding survives another round trip.

#include <algorithm>
#include <cstdlib>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/network/core_codecs.h"
#include "relay/codecs/record_codec.h"
#include "relay/codecs/standard_codecs.h"

namespace {

using namespace Orvane;
using namespace Orvane::Relay;

// With no enumerators of its own, the enum accepts any 16-bit value, so no decoded number is out
// of range.
enum class Mode : std::uint16_t {};

struct Sample {
    NetworkObjectId Target;
    std::string Text;
    bool Flag;
    Mode Mode;
    std::array<std::int16_t, 3> Numbers;
    Vector3 Position;
    Core::ItemId Item;
    double Time;
};

template <typename T>
void CheckRoundTrip(const CodecRegistry& registry, std::span<const std::uint8_t> input) {
    const Codec<T>& codec = registry.GetCodec<T>();
    NetworkBuffer received(input);
    T value{};
    try {
        codec.Decode(received, value);
    } catch (const Exception&) {
        return;
    }
    NetworkBuffer first;
    try {
        codec.Encode(value, first);
    } catch (const OverflowException&) {
        return; // mending malformed text may make it longer
    }
    T again{};
    // Not guarded: an exception here, on bytes the codec has just written, leaves the fuzz target
    // and ends the run as a failure.
    codec.Decode(first, again);
    NetworkBuffer second;
    codec.Encode(again, second);
    // Encodings are compared, not values: the input itself may be spelled differently from first,
    // and a NaN in Time, unequal to itself, still passes when its bytes are kept. The position
    // check catches a decode that leaves part of first unread.
    if (first.Position() != first.Size() || !std::ranges::equal(first.Bytes(), second.Bytes())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Ref<CodecRegistry> registry = [] {
        Core::RegisterCoreCodecs();
        RegisterCodecs<RecordCodec<Sample>>();
        return CodecRegistryBuilder::Build();
    }();
    // Input past the buffer's capacity is cut off, not refused.
    const std::span input(data, std::min(size, NetworkBuffer::Capacity));
    CheckRoundTrip<Sample>(*registry, input);
    CheckRoundTrip<Core::UserId>(*registry, input);
    return 0;
}
