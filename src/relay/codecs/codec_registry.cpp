/*
 * Holds the process-wide table of codec factories and turns it into a registry that owns one codec
 * for each type. Registering only stores a factory. Codecs are made in Build, which hands each
 * factory the registry being filled, so that it can look up the codecs of members. What is
 * registered after a Build is absent from the registry it returned.
 */
#include "relay/codecs/codec_registry.h"

#include "platform/base/collections/ordered_map.h"
#include "platform/base/process_state.h"
#include "relay/codecs/formatters.h"
#include "relay/codecs/standard_codecs.h"

namespace Orvane::Relay {
namespace {

using FactoryTable = OrderedMap<std::type_index, CodecRegistryBuilder::AnyFactory>;

template <typename... CodecClasses>
FactoryTable FactoriesOf() {
    return {{typeid(typename CodecClasses::Value), &CreateCodec<CodecClasses>}...};
}

struct DefaultFactories {
    FactoryTable Table = FactoriesOf<Vector2Codec, Vector3Codec, ColorCodec, BoolFormatter, ByteFormatter,
                                     ShortFormatter, UShortFormatter, IntFormatter, UIntFormatter, LongFormatter,
                                     ULongFormatter, FloatFormatter, DoubleFormatter, NetworkObjectIdCodec>();
};

} // namespace

const AnyCodec& CodecRegistry::GetCodec(const std::type_info& type) const {
    const auto found = codecs.find(type);
    if (found == codecs.end()) {
        // Build catches this very type to postpone a codec, so a lookup made inside a factory has
        // to fail with it.
        throw CodecNotFoundException("Codec not found, type = {0}", QualifiedTypeName(type));
    }
    return *found->second;
}

void CodecRegistryBuilder::RegisterDefault(const std::type_info& type, AnyFactory factory) {
    ProcessState::Get<DefaultFactories>().Table.Set(type, std::move(factory));
}

// A codec whose members have none yet waits for the next pass. A pass that creates nothing means they never will.
Ref<CodecRegistry> CodecRegistryBuilder::Build() {
    const auto registry = MakeRef<CodecRegistry>();
    // A copy, because entries leave it as their codecs are made, while the defaults must last for
    // another Build.
    FactoryTable pending = ProcessState::Get<DefaultFactories>().Table;
    bool lastPassCreatedAny = true;
    while (!pending.empty()) {
        const int created = pending.RemoveIf([&](const auto& entry) {
            try {
                registry->codecs.emplace(entry.first, entry.second(*registry));
                return true;
            } catch (const CodecNotFoundException&) {
                // If A needs B but comes first, pass one postpones A and creates B, and pass two
                // creates A. Two that need each other get through a pass that creates nothing, and
                // the next one rethrows.
                if (!lastPassCreatedAny) {
                    throw;
                }
                return false;
            }
        });
        lastPassCreatedAny = created > 0;
    }
    return registry;
}

} // namespace Orvane::Relay
