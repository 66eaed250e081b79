/*
 * Parses glTF, as text or binary, with tinygltf and turns its accessors into plain vectors and
 * indices. ReadVectors is the way in to the numbers: ReadNumbers checks the ranges and converts
 * each component to float, then ApplySparse overwrites single elements. ReadIndices builds on the
 * same path, so indices pass through floats as well. Problems with the data are thrown as
 * FormatException, without the file's name.
 */
#include "platform/render/files/gltf_document.h"

#include <cstring>

#include "platform/base/text/strings.h"

namespace Orvane::Render::Gltf {
namespace {

// Also keeps an index exact as a float.
constexpr std::size_t MaxElements = 1 << 24;

// Where the numbers of an accessor lie.
struct Source {
    int View;
    // Counted in bytes from the start of the view, not of the buffer.
    std::size_t Offset;
    std::size_t Count;
    int ComponentType;
    int Components = 1;
    bool IsNormalized = false;
};

template <class T>
float NumberAt(const unsigned char* bytes, bool isNormalized) {
    T value;
    // Copied because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof(value));
    const auto number = static_cast<float>(value);
    // Dividing by the largest value maps an unsigned byte of 255 to 1. A signed byte of -128 would
    // give about -1.008, which the lower bound turns into -1.
    return isNormalized ? Max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float NumberAt(const unsigned char* bytes, const Source& source) {
    switch (source.ComponentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return NumberAt<std::int8_t>(bytes, source.IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return NumberAt<std::uint8_t>(bytes, source.IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return NumberAt<std::int16_t>(bytes, source.IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return NumberAt<std::uint16_t>(bytes, source.IsNormalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        // The normalized flag is ignored for 32-bit integers and for floats.
        return NumberAt<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return NumberAt<float>(bytes, false);
    default:
        throw FormatException("{0} is not a component type", source.ComponentType);
    }
}

std::vector<float> ReadNumbers(const Document& document, const Source& source) {
    const tinygltf::BufferView& view = Item(document.bufferViews, source.View, "buffer view");
    const std::vector<unsigned char>& buffer = Item(document.buffers, view.buffer, "buffer").data;
    // The lower bound keeps the sizes below sensible for an unknown component type, which NumberAt
    // then refuses.
    const auto componentSize =
        static_cast<std::size_t>(Max(tinygltf::GetComponentSizeInBytes(source.ComponentType), 1));
    const std::size_t elementSize = componentSize * source.Components;
    // A stride of 0 means that the elements lie directly one after another.
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : elementSize;
    // The offset is compared first, so the subtraction cannot wrap around.
    const bool viewFits = view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
    // The order counts: a Count of 0 or an Offset past the view would make the unsigned
    // subtractions in the last test wrap. The last element needs only its own size, not a full
    // stride: 3 elements of 12 bytes with stride 16 take 2 * 16 + 12 = 44 bytes.
    if (!viewFits || source.Count == 0 || source.Count > MaxElements || source.Offset > view.byteLength ||
        (source.Count - 1) * stride + elementSize > view.byteLength - source.Offset) {
        throw FormatException("an accessor reaches outside buffer view {0}", source.View);
    }

    std::vector<float> numbers;
    numbers.reserve(source.Count * source.Components);
    for (std::size_t element = 0; element < source.Count; ++element) {
        const unsigned char* bytes = buffer.data() + view.byteOffset + source.Offset + element * stride;
        for (int component = 0; component < source.Components; ++component) {
            numbers.push_back(NumberAt(bytes + component * componentSize, source));
        }
    }
    // Keeps NaN and infinity away from the conversions to int and the comparisons that callers
    // make.
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
        throw FormatException("buffer view {0} holds a number that is not finite", source.View);
    }
    return numbers;
}

void ApplySparse(const Document& document, const tinygltf::Accessor& accessor, int components,
                 std::vector<float>& numbers) {
    // Bound by position, so the names must follow the order of the members in tinygltf's struct.
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    // The places are read as single numbers. A count of 0 is refused by ReadNumbers.
    const auto places = ReadNumbers(document, {indices.bufferView, static_cast<std::size_t>(indices.byteOffset),
                                               static_cast<std::size_t>(count), indices.componentType});
    const auto replacements =
        ReadNumbers(document, {values.bufferView, static_cast<std::size_t>(values.byteOffset), places.size(),
                               accessor.componentType, components, accessor.normalized});
    for (std::size_t index = 0; index < places.size(); ++index) {
        // A negative place becomes a huge unsigned number, so the one comparison below refuses it
        // too.
        const auto place = static_cast<std::size_t>(TruncateToInt(places[index]));
        if (place >= accessor.count) {
            throw FormatException("a sparse accessor replaces element {0} of {1}", place, accessor.count);
        }
        // With 3 components, replacing element 5 overwrites numbers 15 to 17.
        std::copy_n(&replacements[index * components], components, &numbers[place * components]);
    }
}

bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // Stands in for the parser's decoder and keeps the image still encoded, as it was in the file.
    // Returning true reports success to the parser.
    image->image.assign(bytes, bytes + size);
    return true;
}

// The parser forgets a chunk's header when it checks the chunk's length, and would read past the end of the file.
void CheckChunks(std::string_view bytes) {
    constexpr std::size_t FileHeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    constexpr int ChunksRead = 2; // the description and the buffer
    std::size_t at = FileHeaderSize;
    for (int chunk = 0; chunk < ChunksRead && at < bytes.size(); ++chunk) {
        std::uint32_t length = 0;
        // Near the end of the file fewer than 4 bytes may be copied. The rest of the length stays
        // 0, and adding the header size then goes past the end, so the file is refused all the
        // same.
        bytes.copy(reinterpret_cast<char*>(&length), sizeof(length), at);
        // The length does not include the chunk's header: a first chunk of 100 bytes ends at 12 +
        // 8 + 100 = 120.
        at += ChunkHeaderSize + length;
        if (at > bytes.size()) {
            throw FormatException("chunk {0} reaches past the end of the file", chunk);
        }
    }
}

} // namespace

Document Parse(std::string_view bytes, const std::filesystem::path& folder) {
    const bool isBinary = bytes.starts_with("glTF");
    if (isBinary) {
        CheckChunks(bytes);
    }
    const auto size = static_cast<unsigned>(bytes.size());
    tinygltf::TinyGLTF parser;
    // Has to be set before loading, which calls it for the images it finds.
    parser.SetImageLoader(KeepImageBytes, nullptr);
    // Without this the extras would not be kept as JSON text, which the reader of clips passes on.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    Document document;
    std::string error;
    std::string warning;
    const bool isRead =
        isBinary ? parser.LoadBinaryFromMemory(&document, &error, &warning,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                 : parser.LoadASCIIFromString(&document, &error, &warning, bytes.data(), size, folder);
    if (!isRead) {
        throw FormatException(std::string(Trim(error)));
    }
    // A file lists here what it cannot be read correctly without. Extensions that are merely used
    // do not stop it.
    if (!document.extensionsRequired.empty()) {
        throw FormatException("it needs the extension {0}", document.extensionsRequired.front());
    }
    return document;
}

std::vector<Vector4> ReadVectors(const Document& document, int index, const Vector4& padding) {
    const tinygltf::Accessor& accessor = Item(document.accessors, index, "accessor");
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    // One to four components or a 4 by 4 matrix are accepted; a 3 by 3 matrix, with 9, is not. The
    // count is limited here as well because the zero-filled list below is allocated without going
    // through ReadNumbers.
    if (components < 1 || (components > 4 && components != 16) || accessor.count > MaxElements) {
        throw FormatException("accessor {0} has a type or a size that is not supported", index);
    }
    // A sparse accessor without a view starts as all zeros, and only its replacements come from
    // the file.
    std::vector<float> numbers = accessor.bufferView < 0 && accessor.sparse.isSparse
                                     ? std::vector<float>(accessor.count * components)
                                     : ReadNumbers(document, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                              accessor.componentType, components, accessor.normalized});
    if (accessor.sparse.isSparse) {
        ApplySparse(document, accessor, components, numbers);
    }

    // A matrix is split into its columns, so 2 matrices are 32 numbers and give 8 vectors.
    // Narrower types fill the first places of each vector and leave the padding in the others.
    const int width = Min(components, 4);
    std::vector<Vector4> vectors(numbers.size() / width, padding);
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        vectors[at / width][static_cast<int>(at % width)] = numbers[at];
    }
    return vectors;
}

std::vector<int> ReadIndices(const Document& document, int accessor) {
    std::vector<int> indices;
    for (const Vector4& value : ReadVectors(document, accessor)) {
        // The value went through a float, which holds whole numbers exactly up to 16777216.
        indices.push_back(TruncateToInt(value.x));
    }
    return indices;
}

Color ToSrgb(const Vector4& linear) {
    const auto encode = [](float value) {
        // Straight near 0 and a power curve above it: 0.5 becomes about 0.735. Alpha is not a
        // colour and passes unchanged, and nothing is clamped to 1.
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

} // namespace Orvane::Render::Gltf
