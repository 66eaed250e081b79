/*
 * Turns a stream of 32-bit draws into the traffic of one room member. Each choice, from the kind
 * of change down to the bytes of a payload, is taken from `draw`, so a seeded generator or a
 * fuzzer's input steers all of it. Create adds what it builds to `objects`, and changes and
 * deletions pick their target from that list. Payloads go out as RawBytes, whose codec has to be
 * registered before the relay can encode them.
 */
#include "support/robustness/random_member.h"

#include <array>
#include <bit>
#include <utility>

#include "battle/core/replication/templates.h"
#include "core/network/network_event.h"
#include "relay/codecs/codec_registry.h"

namespace Orvane::Testing {
namespace {

namespace Ids = Battle::Template::Ids;
namespace Fields = Battle::Template::Fields;

// Each template with the first number of its fields.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 16> Templates = {{
    {Ids::Match, Fields::Match},
    {Ids::LocationRoom, Fields::LocationRoom},
    {Ids::Terminal, Fields::Terminal},
    {Ids::Container, Fields::Container},
    {Ids::ActivityPoints, Fields::ActivityPoints},
    {Ids::LocationProgress, Fields::LocationProgress},
    {Ids::Trap, Fields::Trap},
    {Ids::Knockdown, Fields::Knockdown},
    {Ids::FinalContainer, Fields::FinalContainer},
    {Ids::KillsToSpawnProgress, Fields::KillsToSpawnProgress},
    {Ids::Arena, Fields::Arena},
    {Ids::LocationEffectSource, Fields::LocationEffectSource},
    {Ids::Unit, Fields::Unit},
    {Ids::Maze, Fields::Maze},
    {Ids::EffectChain, Fields::EffectChain},
    {Ids::Player, Fields::Unit},
}};

// An event number is drawn as one of these bases plus 0 to 39.
constexpr std::array<std::uint16_t, 9> EventBases = {
    Core::NetworkEventIdBases::MatchEvents,    Core::NetworkEventIdBases::DebugEvents,
    Core::NetworkEventIdBases::RoomEvents,     Core::NetworkEventIdBases::PlayerEvents,
    Core::NetworkEventIdBases::TrapEvents,     Core::NetworkEventIdBases::FinalContainerEvents,
    Core::NetworkEventIdBases::ScenarioEvents, Core::NetworkEventIdBases::MazeEvents,
    Core::NetworkEventIdBases::ArenaEvents,
};

// Create draws the access group of a new object from these, so an object may claim to be the
// server's as easily as a user's.
constexpr std::array<std::uint64_t, 4> AccessGroups = {Battle::AccessGroups::Server, Battle::AccessGroups::User,
                                                       Battle::AccessGroups::Bot, Battle::AccessGroups::Shared};

class RawBytesCodec final : public Relay::Codec<RawBytes> {
public:
    // Takes all that is left in the buffer, as no length is written with the bytes; dest is
    // cleared first, so a reused value keeps nothing of its former content.
    void Decode(Relay::NetworkBuffer& buffer, RawBytes& dest) const override {
        dest.Bytes.clear();
        while (buffer.Position() < buffer.Size()) {
            dest.Bytes.push_back(buffer.UncheckedTake());
        }
    }

    void Encode(const RawBytes& source, Relay::NetworkBuffer& buffer) const override {
        // The appends below are unchecked, so the room for all the bytes has to be asserted before
        // the first of them.
        buffer.AssertFreeSpace(source.Bytes.size());
        for (const std::uint8_t byte : source.Bytes) {
            buffer.UncheckedAppend(byte);
        }
    }
};

// A linear search of the table; a template that is not in it gets base 0, so its fields are drawn
// from 0 to 63. A player shares the base of a unit.
std::uint16_t TemplateFieldBase(std::uint16_t templateId) {
    for (const auto& [id, fields] : Templates) {
        if (id == templateId) {
            return fields;
        }
    }
    return 0;
}

} // namespace

void RegisterRawBytesCodec() {
    Relay::RegisterCodecs<RawBytesCodec>();
}

RandomMember::RandomMember(Ref<Relay::NetworkClient> client, Draw draw)
    : client(std::move(client)), draw(std::move(draw)) {}

void RandomMember::CreateOneOfEach() {
    for (const auto& [templateId, fields] : Templates) {
        Create(templateId);
    }
}

// Of twenty draws one on average creates, one deletes and eighteen change an object. With no
// objects left it creates whatever was drawn, which keeps the index of a deletion and of Change
// inside the list.
void RandomMember::Send(int changes) {
    for (int change = 0; change < changes; ++change) {
        const std::uint32_t kind = Below(20);
        if (kind == 0 || objects.empty()) {
            Create(Templates[Below(Templates.size())].first);
        } else if (kind == 1) {
            const std::size_t index = Below(static_cast<std::uint32_t>(objects.size()));
            // The deletion is sent before the erase, because the id is read from the entry that
            // the erase removes.
            client->Writer.Delete(objects[index].ObjectId);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            Change();
        }
    }
}

// Mostly one of the first fields of the template, sometimes any number at all.
std::uint16_t RandomMember::FieldNear(std::uint16_t templateId) {
    // Seven times in eight the number lies within 64 of the template's base: a base of 200 gives
    // 200 to 263. The eighth time the template plays no part.
    return Below(8) == 0 ? AnyField() : static_cast<std::uint16_t>(TemplateFieldBase(templateId) + Below(64));
}

std::uint16_t RandomMember::AnyField() {
    // One time in four it is the low 16 bits of a draw, so anything from 0 to 65535; otherwise it
    // stays within 0 to 1599.
    return static_cast<std::uint16_t>(Below(4) == 0 ? draw() : Below(1600));
}

// Short more often than long, and now and then empty.
RawBytes RandomMember::Bytes() {
    RawBytes raw;
    // One time in four the bound is 600 and otherwise 40, so a payload has at most 599 bytes, and
    // a remainder of 0 makes it empty.
    const std::uint32_t length = Below(4) == 0 ? Below(600) : Below(40);
    raw.Bytes.reserve(length);
    for (std::uint32_t index = 0; index < length; ++index) {
        raw.Bytes.push_back(static_cast<std::uint8_t>(draw()));
    }
    return raw;
}

// Builds an object with 0 to 11 random fields, in equal parts longs, doubles and structures; the
// same field may be drawn more than once. The built object is kept, so that later changes can name
// its id and template.
void RandomMember::Create(std::uint16_t templateId) {
    Relay::NetworkObjectBuilder builder =
        client->NewObjectBuilder(templateId, AccessGroups[Below(AccessGroups.size())]);
    for (std::uint32_t field = Below(12); field > 0; --field) {
        switch (Below(3)) {
        case 0:
            builder.SetLong(Relay::FieldId::Long(FieldNear(templateId)),
                            std::bit_cast<std::int64_t>(std::uint64_t{draw()} << 32 | draw()));
            break;
        case 1:
            // Any 64 bits may come out as the double, so NaN, the infinities and denormals are
            // among the values sent.
            builder.SetDouble(Relay::FieldId::Double(FieldNear(templateId)),
                              std::bit_cast<double>(std::uint64_t{draw()} << 32 | draw()));
            break;
        default:
            builder.SetStructure(Relay::FieldId::Structure(FieldNear(templateId)), Bytes());
        }
    }
    objects.push_back(builder.Build());
}

// Needs at least one object: Below(0) gives 0, which would index an empty list. Send sees to that
// by creating first.
void RandomMember::Change() {
    const Relay::NetworkObject& object = objects[Below(static_cast<std::uint32_t>(objects.size()))];
    Relay::Writer& writer = client->Writer;
    switch (Below(6)) {
    case 0:
        // Half of the longs are small, from -2 to 5, where counts, indices and enum values tend to
        // lie; the other half are any 64 bits, which seldom come near such values.
        writer.SetLong(object.ObjectId, Relay::FieldId::Long(FieldNear(object.Template)),
                       Below(2) == 0 ? static_cast<std::int64_t>(Below(8)) - 2
                                     : std::bit_cast<std::int64_t>(std::uint64_t{draw()} << 32 | draw()));
        break;
    case 1:
        writer.SetDouble(object.ObjectId, Relay::FieldId::Double(FieldNear(object.Template)),
                         std::bit_cast<double>(std::uint64_t{draw()} << 32 | draw()));
        break;
    // Two of the six cases, so structures are changed twice as often as longs or doubles.
    case 2:
    case 3:
        writer.SetStructure(object.ObjectId, Relay::FieldId::Structure(FieldNear(object.Template)), Bytes());
        break;
    case 4:
        writer.AddItem(object.ObjectId, Relay::FieldId::Items(FieldNear(object.Template)), Bytes());
        break;
    default: {
        // One time in eight the event number is drawn like any field number, without regard to the
        // bases.
        const std::uint16_t event =
            Below(8) == 0 ? AnyField() : static_cast<std::uint16_t>(EventBases[Below(EventBases.size())] + Below(40));
        writer.SendEvent(object.ObjectId, Relay::FieldId::Event(event), Bytes());
    }
    }
}

} // namespace Orvane::Testing
