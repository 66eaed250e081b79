#include <cstdlib>

#include "platform/base/bytes.h"
#include "platform/base/json/json_writer.h"

namespace {

std::string Rewrite(const Orvane::JsonValue& json) {
    Orvane::JsonWriter writer(Orvane::JsonLayout::Indented);
    writer.Copy(json);
    return writer.Text();
}

} // namespace

// Whatever is accepted must be written as a text that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    JsonValue json;
    try {
        json = JsonValue::Parse(AsText({data, size}), JsonComments::Skip);
    } catch (const JsonException&) {
        return 0;
    }
    const std::string written = Rewrite(json);
    if (Rewrite(JsonValue::Parse(written)) != written) {
        std::abort();
    }
    return 0;
}
