#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

// The part of the object-graph format [MS-NRBF] that package and version files use.
namespace Orvane::Configuration::Records {

enum class MemberKind : std::uint8_t { Int32 = 0, String = 1, Class = 4, Bytes = 7 };

struct MemberLayout {
    std::string_view Name;
    MemberKind Kind = MemberKind::Int32;
    // For a member of kind Class.
    std::string_view ClassName;

    bool operator==(const MemberLayout&) const = default;
};

struct ClassLayout {
    std::string_view Name;
    std::vector<MemberLayout> Members;

    bool operator==(const ClassLayout&) const = default;
};

// Writes the records in the order they are asked for. The root is the object with the id RootId.
class Writer {
public:
    static constexpr std::int32_t RootId = 1;

    Writer();

    std::int32_t NewId() { return ++lastId; }

    // The members follow. The layout goes into the stream the first time only.
    void BeginObject(std::int32_t id, const ClassLayout& layout);
    // The elements follow.
    void BeginArray(std::int32_t id, std::string_view elementClass, std::size_t length);
    void ByteArray(std::int32_t id, std::span<const std::uint8_t> content);

    void Int32(std::int32_t value);
    void String(std::string_view text);
    void Reference(std::int32_t id);

    std::vector<std::uint8_t> Finish();

private:
    void Byte(auto value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void Text(std::string_view text);
    void Layout(const ClassLayout& layout);

    std::vector<std::uint8_t> bytes;
    std::unordered_map<std::string_view, std::int32_t> firstObjectOfClass;
    std::int32_t lastId = RootId;
};

// A stream that has been read. It points into the bytes. Whatever is wrong with them, then or when an object turns out
// not to be what it is asked for as, is a FormatException; no length is trusted further than the bytes go.
class Graph {
public:
    static constexpr std::int32_t NullId = 0;

    explicit Graph(std::span<const std::uint8_t> bytes);

    std::int32_t RootId() const { return rootId; }
    bool IsOfClass(std::int32_t id, const ClassLayout& layout) const;

    // An Int32 member is its value; every other member and every element is an id.
    std::span<const std::int32_t> Members(std::int32_t id, const ClassLayout& layout) const;
    // Up to the first null.
    std::span<const std::int32_t> Elements(std::int32_t id) const;
    // Null reads as empty.
    std::string_view String(std::int32_t id) const;
    std::span<const std::uint8_t> Bytes(std::int32_t id) const;

private:
    class Reader;

    enum class Kind { Object, Array, String, Bytes };

    struct Node {
        Graph::Kind Kind = Graph::Kind::Object;
        const ClassLayout* Layout = nullptr;
        std::vector<std::int32_t> Slots;
        std::span<const std::uint8_t> Content;
    };

    const Node& Require(std::int32_t id, Kind kind) const;

    std::int32_t rootId = NullId;
    std::unordered_map<std::int32_t, ClassLayout> layouts;
    std::unordered_map<std::int32_t, Node> nodes;
};

// The first byte of a record, and the codes of the two primitive types in use.
enum class Tag : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
};
inline constexpr std::uint8_t ByteCode = 2;
inline constexpr std::uint8_t Int32Code = 8;

} // namespace Orvane::Configuration::Records
