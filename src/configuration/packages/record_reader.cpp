/*
 * Parses a record stream into a graph of nodes found by id. The reader goes through the bytes
 * once, front to back, and stores objects, arrays, strings and byte blocks as it meets them, along
 * with the class layouts that later objects reuse. References are kept as bare ids and are looked
 * up when a caller asks for them. Text and byte contents are views of the input, which therefore
 * has to outlive the graph. Faults in the stream end in a FormatException.
 */
#include "configuration/packages/record_stream.h"
#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration::Records {
namespace {

// Objects that are values stand inside their owner, which our classes do one level deep.
constexpr int MaxDepth = 8;
// Many entries may share one string, so without a limit a small file could stand for a huge package.
constexpr std::size_t MaxTextLength = 1024;

void Expect(bool holds, std::string_view fault) {
    if (!holds) {
        throw FormatException("The record stream has {0}", fault);
    }
}

} // namespace

class Graph::Reader {
public:
    Reader(Graph& graph, std::span<const std::uint8_t> bytes) : graph(graph), rest(bytes) {}

    void ReadStream() {
        Expect(static_cast<Tag>(Byte()) == Tag::Header, "no header");
        graph.rootId = Int32();
        // Read just to step past it, like the other numbers whose result is dropped here.
        Int32();
        Expect(Int32() == 1 && Int32() == 0, "an unknown format version");
        // Records at the top level start at depth 0; those that stand inside another are read
        // along with their owner.
        for (Tag tag = NextTag(); tag != Tag::MessageEnd; tag = NextTag()) {
            ReadDefinition(tag, 0);
        }
        Expect(rest.empty(), "bytes after its end");
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        // Compares with what is left instead of adding to a position, so a huge count cannot
        // overflow.
        Expect(count <= rest.size(), "a length that goes past its end");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    std::int32_t Int32() {
        const auto part = Take(4);
        // The lowest byte comes first: 01 02 00 00 is 1 + 2 * 256 = 513.
        return part[0] | part[1] << 8 | part[2] << 16 | part[3] << 24;
    }

    // Rules out negative values only. Whether so much data follows shows when it is taken.
    std::size_t Length() {
        const std::int32_t length = Int32();
        Expect(length >= 0, "a negative length");
        return static_cast<std::size_t>(length);
    }

    std::string_view Text() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const std::uint8_t group = Byte();
            // Each byte gives seven bits, lowest first, and its top bit says that another follows.
            // AC 02 is 44 + (2 << 7) = 300.
            length |= std::size_t{group & 0x7fU} << shift;
            if (group < 0x80) {
                Expect(length <= MaxTextLength, "too long a name");
                return AsText(Take(length));
            }
        }
        throw FormatException("The record stream has a length of over five bytes");
    }

    // A library may be announced before any record. Classes are known by their names alone.
    Tag NextTag() {
        auto tag = static_cast<Tag>(Byte());
        for (; tag == Tag::Library; tag = static_cast<Tag>(Byte())) {
            Int32();
            Text();
        }
        return tag;
    }

    std::string_view ClassName() {
        const std::string_view name = Text();
        Int32();
        return name;
    }

    // Gives the id that the owner stores. An object written in place is read here, and its id is
    // returned as if it had been referred to. The target of a reference is not checked, since it
    // may come later in the stream.
    std::int32_t ReadSlot(Tag tag, int depth) {
        if (tag == Tag::Null) {
            return NullId;
        }
        return tag == Tag::Reference ? Int32() : ReadDefinition(tag, depth + 1);
    }

    std::int32_t ReadDefinition(Tag tag, int depth) {
        Expect(depth <= MaxDepth, "objects nested too deeply");
        const std::int32_t id = Int32();
        // A null id stops before the record is read. Otherwise ReadNode runs before the insertion,
        // so objects inside this one are stored ahead of it, and one that has taken the same id is
        // noticed here.
        Expect(id != NullId && graph.nodes.emplace(id, ReadNode(tag, id, depth)).second, "an object id twice");
        return id;
    }

    Node ReadNode(Tag tag, std::int32_t id, int depth) {
        switch (tag) {
        case Tag::ClassWithMembersAndTypes:
            // The layout is stored under the id of the first object of its class, before the
            // members are read, so that objects nested in it can use it already. Nodes point to
            // the stored layout, which must not move afterwards.
            return ReadObject(graph.layouts.emplace(id, ReadLayout()).first->second, depth);
        case Tag::ClassWithId: {
            // The number is the id of an earlier object that brought the layout along.
            const auto layout = graph.layouts.find(Int32());
            Expect(layout != graph.layouts.end(), "an object of an unknown class");
            return ReadObject(layout->second, depth);
        }
        case Tag::String:
            return {.Kind = Kind::String, .Content = AsBytes(Text())};
        case Tag::PrimitiveArray: {
            const std::size_t length = Length();
            Expect(Byte() == ByteCode, "an array of other numbers than bytes");
            return {.Kind = Kind::Bytes, .Content = Take(length)};
        }
        case Tag::Array:
            return ReadArray(depth);
        default:
            throw FormatException("The record stream has an unexpected record of type {0}", static_cast<int>(tag));
        }
    }

    ClassLayout ReadLayout() {
        ClassLayout layout{Text()};
        // The names come first, then the kinds, then the details of the types, hence three loops.
        // A false count runs into the end of the bytes, as each name takes at least one.
        for (std::size_t left = Length(); left > 0; --left) {
            layout.Members.push_back({Text()});
        }
        for (MemberLayout& member : layout.Members) {
            // The kind is not checked yet; one that is unknown fails the Expect in the next loop.
            member.Kind = static_cast<MemberKind>(Byte());
        }
        for (MemberLayout& member : layout.Members) {
            if (member.Kind == MemberKind::Class) {
                member.ClassName = ClassName();
            } else if (member.Kind != MemberKind::String) {
                const std::uint8_t code = Byte();
                Expect((member.Kind == MemberKind::Int32 && code == Int32Code) ||
                           (member.Kind == MemberKind::Bytes && code == ByteCode),
                       "a member of an unexpected type");
            }
        }
        Int32();
        return layout;
    }

    Node ReadObject(const ClassLayout& layout, int depth) {
        Node object{.Kind = Kind::Object, .Layout = &layout};
        for (const MemberLayout& member : layout.Members) {
            // An Int32 is stored as the number itself and the others as an id, so a slot makes
            // sense only together with its layout.
            object.Slots.push_back(member.Kind == MemberKind::Int32 ? Int32() : ReadSlot(NextTag(), depth));
        }
        return object;
    }

    // The spare capacity of a list is a run of nulls, which takes no room here either.
    Node ReadArray(int depth) {
        Expect(Byte() == 0 && Int32() == 1, "an array that is not plain");
        const std::size_t length = Length();
        Expect(static_cast<MemberKind>(Byte()) == MemberKind::Class, "an array of an unexpected type");
        ClassName();

        Node array{.Kind = Kind::Array};
        std::size_t nulls = 0;
        // Nulls are counted and not stored. An array of 4 with two references and a run of two
        // nulls ends with 2 + 2 = 4.
        while (array.Slots.size() + nulls < length) {
            const Tag tag = NextTag();
            if (tag == Tag::Null || tag == Tag::FewNulls || tag == Tag::ManyNulls) {
                nulls += tag == Tag::Null ? 1 : tag == Tag::FewNulls ? Byte() : Length();
            } else {
                // Nulls may stand at the end alone; otherwise positions in Slots would differ from
                // those in the array.
                Expect(nulls == 0, "a gap in an array");
                array.Slots.push_back(ReadSlot(tag, depth));
            }
        }
        // A run of nulls can overshoot: two elements and a run of three make 5 in an array of 4.
        Expect(array.Slots.size() + nulls == length, "more elements than their array holds");
        return array;
    }

    Graph& graph;
    std::span<const std::uint8_t> rest;
};

Graph::Graph(std::span<const std::uint8_t> bytes) {
    // The whole stream is parsed here, so a graph that exists had sound records, though its
    // references may still lead nowhere.
    Reader(*this, bytes).ReadStream();
}

bool Graph::IsOfClass(std::int32_t id, const ClassLayout& layout) const {
    // Looks at the name alone, which lets callers tell another kind of file from a damaged one.
    return Require(id, Kind::Object).Layout->Name == layout.Name;
}

std::span<const std::int32_t> Graph::Members(std::int32_t id, const ClassLayout& layout) const {
    const Node& object = Require(id, Kind::Object);
    // The full layout has to match, so callers can rely on fixed positions and kinds in the
    // result.
    Expect(*object.Layout == layout, "an object of an unexpected class");
    return object.Slots;
}

std::span<const std::int32_t> Graph::Elements(std::int32_t id) const {
    return Require(id, Kind::Array).Slots;
}

std::string_view Graph::String(std::int32_t id) const {
    // A null reference reads as empty text, and Bytes does the same for data.
    return id == NullId ? std::string_view() : AsText(Require(id, Kind::String).Content);
}

std::span<const std::uint8_t> Graph::Bytes(std::int32_t id) const {
    return id == NullId ? std::span<const std::uint8_t>() : Require(id, Kind::Bytes).Content;
}

const Graph::Node& Graph::Require(std::int32_t id, Kind kind) const {
    const auto node = nodes.find(id);
    // An id that was never defined and one of another kind fail alike. This is where references
    // are checked, so lookups have to go through here.
    Expect(node != nodes.end() && node->second.Kind == kind, "a reference to a missing object");
    return node->second;
}

} // namespace Orvane::Configuration::Records
