#pragma once

#include <array>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/pfr/core.hpp>

#include "relay/codecs/codec_registry.h"
#include "relay/codecs/formatters.h"

namespace Orvane::Relay {

template <typename Wire, typename Pointer>
struct ConvertedMember {
    using WireType = Wire;
    Pointer Member;
};

// In the member list of a `RecordCodec`: the member is cast to `Wire` on its way out, and back on its way in.
template <typename Wire, typename Record, typename Member>
consteval auto SentAs(Member Record::* member) {
    return ConvertedMember<Wire, Member Record::*>{member};
}

namespace Detail {

template <typename T>
inline constexpr bool IsFixedArray = false;
template <typename Element, std::size_t Size>
inline constexpr bool IsFixedArray<std::array<Element, Size>> = true;

// The codec that a member takes from the registry; none for those that a formatter serves.
template <typename Member>
const AnyCodec* FindMemberCodec(const CodecRegistry& registry) {
    if constexpr (IsFixedArray<Member>) {
        return FindMemberCodec<typename Member::value_type>(registry);
    } else if constexpr (std::is_arithmetic_v<Member> || std::is_enum_v<Member> || std::same_as<Member, std::string>) {
        return nullptr;
    } else {
        return &registry.GetCodec<Member>();
    }
}

template <typename Member>
void DecodeMember(const AnyCodec* codec, NetworkBuffer& buffer, Member& member) {
    if constexpr (std::is_arithmetic_v<Member>) {
        member = UnmanagedFormatter<Member>::Read(buffer);
    } else if constexpr (std::is_enum_v<Member>) {
        member = static_cast<Member>(UnmanagedFormatter<std::underlying_type_t<Member>>::Read(buffer));
    } else if constexpr (std::same_as<Member, std::string>) {
        member = StringFormatter::Read(buffer);
    } else if constexpr (!IsFixedArray<Member>) {
        static_cast<const Codec<Member>*>(codec)->Decode(buffer, member);
    } else if constexpr (std::is_arithmetic_v<typename Member::value_type>) {
        UnmanagedFormatter<typename Member::value_type>::ReadFixedArray(buffer, member);
    } else {
        for (auto& element : member) {
            DecodeMember(codec, buffer, element);
        }
    }
}

template <typename Member>
void EncodeMember(const AnyCodec* codec, const Member& member, NetworkBuffer& buffer) {
    if constexpr (std::is_arithmetic_v<Member>) {
        UnmanagedFormatter<Member>::Write(member, buffer);
    } else if constexpr (std::is_enum_v<Member>) {
        EncodeMember(codec, static_cast<std::underlying_type_t<Member>>(member), buffer);
    } else if constexpr (std::same_as<Member, std::string>) {
        StringFormatter::Write(member, buffer);
    } else if constexpr (!IsFixedArray<Member>) {
        static_cast<const Codec<Member>*>(codec)->Encode(member, buffer);
    } else if constexpr (std::is_arithmetic_v<typename Member::value_type>) {
        UnmanagedFormatter<typename Member::value_type>::WriteFixedArray(member, buffer);
    } else {
        for (const auto& element : member) {
            EncodeMember(codec, element, buffer);
        }
    }
}

template <auto Selector, typename Record, typename Visitor>
void VisitMember(Record& record, Visitor& visit) {
    if constexpr (std::is_member_object_pointer_v<decltype(Selector)>) {
        visit(record.*Selector);
    } else {
        auto& member = record.*Selector.Member;
        auto sent = static_cast<typename decltype(Selector)::WireType>(member);
        visit(sent);
        if constexpr (!std::is_const_v<Record>) {
            member = static_cast<std::remove_reference_t<decltype(member)>>(sent);
        }
    }
}

} // namespace Detail

// The codec of a record: its members one after another, without framing. Numbers, enumerations, texts and arrays are
// written by the formatters, everything else by the registry's codec for its type.
//
// Without a member list, every member of a plain aggregate travels, in declaration order:
//     using KnockdownTimeCodec = RecordCodec<KnockdownTime>;
// A list serves types with a base or a constructor, and those that send less or in another form:
//     using ProgressionCodec = RecordCodec<Progression, SentAs<std::uint8_t>(&Progression::Type), &Progression::Step>;
template <typename T, auto... Members>
class RecordCodec final : public Codec<T> {
public:
    explicit RecordCodec(const CodecRegistry& registry) {
        const T sample{};
        ForEachMember(sample, [&]<typename Member>(const Member&) {
            codecs.push_back(Detail::FindMemberCodec<Member>(registry));
        });
    }

    void Decode(NetworkBuffer& buffer, T& dest) const override {
        const AnyCodec* const* codec = codecs.data();
        ForEachMember(dest, [&](auto& member) { Detail::DecodeMember(*codec++, buffer, member); });
    }

    void Encode(const T& source, NetworkBuffer& buffer) const override {
        const AnyCodec* const* codec = codecs.data();
        ForEachMember(source, [&](const auto& member) { Detail::EncodeMember(*codec++, member, buffer); });
    }

private:
    template <typename Record, typename Visitor>
    static void ForEachMember([[maybe_unused]] Record& record, [[maybe_unused]] Visitor visit) {
        if constexpr (sizeof...(Members) > 0) {
            (Detail::VisitMember<Members>(record, visit), ...);
        } else if constexpr (!std::is_empty_v<T>) {
            boost::pfr::for_each_field(record, [&](auto& member) { visit(member); });
        }
    }

    std::vector<const AnyCodec*> codecs; // one for each member
};

} // namespace Orvane::Relay
