/*
 * Packs and unpacks whole byte buffers with Brotli, in one call for compression and in a loop for
 * decompression, where the final size is not known beforehand. Failures surface as exceptions,
 * never as partial results.
 */
#include "core/utilities/compression_utils.h"

#include <memory>

#include <brotli/decode.h>
#include <brotli/encode.h>

#include "platform/base/exception.h"

namespace Orvane::Core::CompressionUtils {
namespace {

// Any level other than the fastest and the smallest gets the middle quality, 5.
int QualityOf(CompressionLevel level) {
    return level == CompressionLevel::Fastest ? 1 : level == CompressionLevel::SmallestSize ? BROTLI_MAX_QUALITY : 5;
}

} // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> source, CompressionLevel compressionLevel) {
    // The plain bytes come back without Brotli framing, so this result is not input for
    // Decompress.
    if (compressionLevel == CompressionLevel::NoCompression) {
        return {source.begin(), source.end()};
    }
    // `size` goes in as the room available, an upper bound, and comes out as the bytes written, to
    // which the result is then cut.
    std::size_t size = BrotliEncoderMaxCompressedSize(source.size());
    std::vector<std::uint8_t> result(size);
    if (!BrotliEncoderCompress(QualityOf(compressionLevel), BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, source.size(),
                               source.data(), &size, result.data())) {
        throw InvalidOperationException("Could not compress {0} bytes", source.size());
    }
    result.resize(size);
    return result;
}

std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> source) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    const std::uint8_t* input = source.data();
    std::size_t inputLeft = source.size();
    std::vector<std::uint8_t> result;

    // Starts as "more output" only to enter the loop.
    BrotliDecoderResult status = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // Given no buffer, the decoder lends its own.
        std::size_t size = 0;
        // The decoder advances `input` and `inputLeft`, so each round resumes where the last one
        // stopped.
        status = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &size, nullptr, nullptr);
        // A size of 0 asks for all the output that is ready, and is replaced by its length. The
        // bytes must be copied before the decoder runs again.
        const std::uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
        result.insert(result.end(), output, output + size);
    }
    // All input was offered at the start, so a decoder asking for more means truncated data; an
    // empty source ends up here too.
    if (status != BROTLI_DECODER_RESULT_SUCCESS) {
        throw FormatException("The compressed data {0}",
                              status == BROTLI_DECODER_RESULT_ERROR ? "is damaged" : "ends early");
    }
    return result;
}

} // namespace Orvane::Core::CompressionUtils
