/*
 * Turns a sequence of calls into one byte stream, appending to a single buffer that is never
 * revisited. The constructor writes the header and the library record, callers then begin objects
 * and arrays and follow each with its members or elements, and Finish closes the stream. Nothing
 * checks that the announced number of members or elements really follows, so the caller keeps that
 * count.
 */
#include <limits>

#include "configuration/packages/record_stream.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration::Records {
namespace {

constexpr std::int32_t LibraryId = 2;

std::int32_t CheckedLength(std::size_t length) {
    if (length > std::numeric_limits<std::int32_t>::max()) {
        throw OverflowException("A record cannot hold {0} elements", length);
    }
    return static_cast<std::int32_t>(length);
}

} // namespace

// Ids 1 and 2 belong to the root and the library, so the first NewId gives 3.
Writer::Writer() : lastId(LibraryId) {
    Byte(Tag::Header);
    for (const std::int32_t field : {RootId, /* no header object */ -1, /* format version 1.0 */ 1, 0}) {
        Int32(field);
    }
    Byte(Tag::Library);
    Int32(LibraryId);
    Text("orvane.configuration");
}

void Writer::BeginObject(std::int32_t id, const ClassLayout& layout) {
    // emplace keeps the first id for a name. If objects 5 and 9 share a class, 5 carries the
    // layout and 9 writes just its own id and then 5. Classes are told apart by name alone, and
    // the map keeps a view of that name, so its text must outlive the writer.
    const auto [first, isNew] = firstObjectOfClass.emplace(layout.Name, id);
    Byte(isNew ? Tag::ClassWithMembersAndTypes : Tag::ClassWithId);
    Int32(id);
    if (isNew) {
        Layout(layout);
    } else {
        Int32(first->second);
    }
}

void Writer::BeginArray(std::int32_t id, std::string_view elementClass, std::size_t length) {
    constexpr std::uint8_t PlainArray = 0;
    constexpr std::int32_t Dimensions = 1;
    Byte(Tag::Array);
    Int32(id);
    Byte(PlainArray);
    Int32(Dimensions);
    Int32(CheckedLength(length));
    Byte(MemberKind::Class);
    Text(elementClass);
    Int32(LibraryId);
}

void Writer::ByteArray(std::int32_t id, std::span<const std::uint8_t> content) {
    Byte(Tag::PrimitiveArray);
    Int32(id);
    Int32(CheckedLength(content.size()));
    Byte(ByteCode);
    bytes.insert(bytes.end(), content.begin(), content.end());
}

void Writer::Int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Lowest byte first, as the cast in Byte keeps the low eight bits: 300 becomes 2C 01 00
        // 00.
        Byte(value >> shift);
    }
}

void Writer::String(std::string_view text) {
    Byte(Tag::String);
    // Each text takes a fresh id, even when an equal one was written before.
    Int32(NewId());
    Text(text);
}

void Writer::Reference(std::int32_t id) {
    Byte(Tag::Reference);
    Int32(id);
}

std::vector<std::uint8_t> Writer::Finish() {
    Byte(Tag::MessageEnd);
    // The buffer is moved out together with its header, so a writer serves for one stream.
    return std::move(bytes);
}

void Writer::Text(std::string_view text) {
    std::int32_t length = CheckedLength(text.size());
    // The length counts bytes, not characters, and goes out seven bits at a time, lowest first,
    // with the high bit set while more follow: 300 becomes AC 02, and 5 is just 05.
    for (; length >= 0x80; length >>= 7) {
        Byte(length | 0x80);
    }
    Byte(length);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Writer::Layout(const ClassLayout& layout) {
    Text(layout.Name);
    Int32(CheckedLength(layout.Members.size()));
    for (const MemberLayout& member : layout.Members) {
        Text(member.Name);
    }
    // Names, kinds and type details are three separate runs, each in member order, so they cannot
    // be merged into one loop. A String member has no detail and adds nothing to the third.
    for (const MemberLayout& member : layout.Members) {
        Byte(member.Kind);
    }
    for (const MemberLayout& member : layout.Members) {
        if (member.Kind == MemberKind::Class) {
            Text(member.ClassName);
            Int32(LibraryId);
        } else if (member.Kind != MemberKind::String) {
            Byte(member.Kind == MemberKind::Int32 ? Int32Code : ByteCode);
        }
    }
    Int32(LibraryId);
}

} // namespace Orvane::Configuration::Records
