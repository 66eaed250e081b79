#include <cstdlib>

#include "configuration/packages/package_file.h"
#include "platform/base/exception.h"

using namespace Orvane::Configuration;

// Any bytes are either refused with a FormatException or read as something that survives being written again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<std::vector<ConfigData>> configs;
    std::optional<std::int32_t> version;
    try {
        version = DeserializeVersion({data, size});
        configs = DeserializePackage({data, size});
    } catch (const Orvane::FormatException&) {
        return 0;
    }
    if ((configs && DeserializePackage(SerializePackage(*configs)) != configs) ||
        (version && DeserializeVersion(SerializeVersion(*version)) != version)) {
        std::abort();
    }
    return 0;
}
