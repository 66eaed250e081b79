/*
 * Derives 32-bit config ids from paths by hashing. GetAllIds gathers the ids already in use under
 * the main root, and GenerateUniqueId checks its candidates against such a set without changing
 * it. IdGenerator stands apart: it folds the clock and consults no set.
 */
#include "configuration/source/config_id_generator.h"

#include "configuration/registry/config_serializer.h"
#include "configuration/source/configuration_loader_from_filesystem.h"
#include "core/ids/id_of_name.h"
#include "platform/base/clock.h"
#include "platform/base/random/random.h"

namespace Orvane::Configuration {

std::int32_t ConfigIdGenerator::GenerateId(std::string_view path) {
    return Core::HashOfName(path);
}

std::int32_t ConfigIdGenerator::GenerateUniqueId(std::string_view path, const OrderedSet<std::int32_t>& ids) {
    constexpr int MaxAttempts = 10;
    std::string suffix;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // The suffix starts empty, so a free path gets exactly the id of GenerateId. Each retry
        // replaces the suffix and does not lengthen it.
        if (const std::int32_t id = GenerateId(std::string(path) + suffix); !ids.Contains(id)) {
            return id;
        }
        suffix = std::to_string(Random::Shared().Next());
    }
    throw InvalidOperationException("Can't generate unique id");
}

OrderedSet<std::int32_t> ConfigIdGenerator::GetAllIds(const Path& contentRoot) {
    const auto serializer = MakeRef<ConfigSerializer>(JsonOptions());
    OrderedSet<std::int32_t> ids;
    for (const Path& file : File::ListFilesRecursively(ConfigEntryPaths::GetMainConfigsRootPath(contentRoot))) {
        if (file.filename() == ConfigEntryPaths::IdFileName) {
            ids.Add(ReadIdFile(file, *serializer));
        }
    }
    return ids;
}

std::int32_t IdGenerator::Generate() {
    const std::int64_t ticks = Clock::UtcTicks();
    // The cast keeps the low 32 bits, so the high half is mixed in first: ticks 0x100000005 give 5
    // ^ 1 = 4. Two calls within one tick give the same id.
    return static_cast<std::int32_t>(ticks ^ (ticks >> 32));
}

} // namespace Orvane::Configuration
