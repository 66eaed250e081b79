/*
 * Prepares parts that are ready before the rest of the client uses them: a codec registry, and the
 * process-wide AppInstance that tells several clients on one machine apart. The instance is filled
 * in first and the Completed marker registered after it, so whoever waits for the marker reads
 * final values.
 */
#include "core/startup/core_activators.h"

#include <algorithm>
#include <cstdlib>

#include "core/utilities/app_instance.h"
#include "platform/base/text/strings.h"
#include "relay/codecs/codec_registry.h"

namespace Orvane::Core {
namespace {

void SetDataIfContainsTag(const std::vector<std::string_view>& tags, std::string_view tag, std::uint8_t index) {
    if (std::ranges::find(tags, tag) != tags.end()) {
        AppInstance::Current() = {.PlayerIndex = index, .PrefsPrefix = std::string(tag)};
    }
}

} // namespace

void CodecRegistryActivator::Install(DependencyTree& tree) {
    tree.Register(Relay::CodecRegistryBuilder::Build());
}

Task<> MultiplayerTagsActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const char* given = std::getenv("ORVANE_INSTANCE_TAGS");
    const std::vector<std::string_view> tags = Split(given ? given : "", ',');
    // With both tags present the later call wins, leaving index 3; with neither, AppInstance is
    // not touched.
    SetDataIfContainsTag(tags, "Player2", 2);
    SetDataIfContainsTag(tags, "Player3", 3);
    tree.Register(MakeRef<Completed>());
    return {};
}

} // namespace Orvane::Core
