#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/base/object.h"
#include "relay/codecs/codec.h"

namespace Orvane::Relay {

ORVANE_EXCEPTION(CodecNotFoundException, Exception);

// The codec of every type that travels. It is built once at start-up and only read from then on.
class CodecRegistry final : public virtual Object {
public:
    // Only the codec of exactly T counts, never that of a base.
    template <typename T>
    const Codec<T>& GetCodec() const {
        return static_cast<const Codec<T>&>(GetCodec(typeid(T)));
    }

private:
    friend class CodecRegistryBuilder;

    const AnyCodec& GetCodec(const std::type_info& type) const;

    std::unordered_map<std::type_index, std::unique_ptr<AnyCodec>> codecs;
};

// Keeps the process-wide default factories. The primitives, vectors, colours and object ids have theirs from the start.
class CodecRegistryBuilder {
public:
    // A factory may ask the registry under construction for the codecs of members, whatever the order of registration.
    template <typename T>
    using CodecFactory = std::unique_ptr<Codec<T>> (*)(const CodecRegistry& registry);
    using AnyFactory = std::function<std::unique_ptr<AnyCodec>(const CodecRegistry& registry)>;

    // Replaces an earlier factory for T.
    template <typename T>
    static void RegisterDefault(CodecFactory<T> factory) {
        RegisterDefault(typeid(T), factory);
    }

    // Throws CodecNotFoundException when a codec needs one that nothing provides.
    static Ref<CodecRegistry> Build();

private:
    static void RegisterDefault(const std::type_info& type, AnyFactory factory);
};

// The factory of a codec class, whose constructor takes either the registry or nothing.
template <typename CodecClass>
std::unique_ptr<Codec<typename CodecClass::Value>> CreateCodec([[maybe_unused]] const CodecRegistry& registry) {
    if constexpr (std::is_constructible_v<CodecClass, const CodecRegistry&>) {
        return std::make_unique<CodecClass>(registry);
    } else {
        return std::make_unique<CodecClass>();
    }
}

// Makes each class the default codec of its type. A folder calls this from its registration function.
template <typename... CodecClasses>
void RegisterCodecs() {
    (CodecRegistryBuilder::RegisterDefault<typename CodecClasses::Value>(&CreateCodec<CodecClasses>), ...);
}

} // namespace Orvane::Relay
