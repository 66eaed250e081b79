// Whatever a server sends, in whatever batches, only decoding a field of a new object may fail: the queries of a batch
// leave out what cannot be decoded.

#include "platform/base/log.h"
#include "platform/relay/client/command_translation.h"
#include "relay/reader.h"
#include "support/relay/packet_list.h"

namespace {

using namespace Orvane;
using namespace Orvane::Relay;

void TryDecoding(const auto& decode) {
    try {
        decode();
    } catch (const NetworkBuffer::EndOfBufferException&) {
    }
}

// Values that cannot be decoded are logged, which would only slow the fuzzer down.
struct QuietLog final : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

void AskEverything(const Reader& reader, std::uint16_t number) {
    std::vector<Ref<NetworkObjectConstructor>> created;
    reader.CollectCreatedObjectsInCurrentUpdate(number, created);
    for (const auto& object : created) {
        object->TryGet(FieldId::Long(number));
        object->TryGet(FieldId::Double(number));
        TryDecoding([&] { object->TryGet<int>(FieldId::Structure(number)); });
    }
    reader.GetModifiedLongs(FieldId::Long(number));
    reader.GetModifiedDoubles(FieldId::Double(number));
    reader.GetDeletedObjects(number);
    reader.GetAttachedMemberInUpdate();
    reader.GetDetachedMemberInUpdate();

    std::vector<NetworkCommand<int>> items;
    reader.CollectAddedItems(FieldId::Items(number), items);
    reader.GetModifiedStructures<int>(FieldId::Structure(number));
    reader.GetEvents<int>(FieldId::Event(number));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Ref<CodecRegistry> registry = CodecRegistryBuilder::Build();
    static QuietLog quiet;
    static LogSink* const outer = Log::SetSink(&quiet);
    (void)outer;
    static std::vector<S2CCommand> commands(64);
    Reader reader(registry);
    std::size_t count = 0;
    const auto endBatch = [&] {
        reader.Update({commands.data(), std::exchange(count, 0)});
        AskEverything(reader, 0);
        AskEverything(reader, 1);
    };

    // A packet that is no command ends the batch.
    for (const auto packet : Testing::SplitIntoPackets({data, size})) {
        const auto message = Ostrel::Parse(packet);
        if (!message || !Ostrel::TranslateToCommand(*message, commands[count]) || ++count == commands.size()) {
            endBatch();
        }
    }
    endBatch();
    return 0;
}
