/*
 * Serves configuration packages and keeps a local copy of those it had to fetch. Initialize
 * compares versions and settles the source, which later requests follow. The first write clears an
 * outdated copy, packages are added as they are asked for, and the version is written last, which
 * marks the copy as complete.
 */
#include "configuration/packages/embedded_configuration_loader.h"

#include "configuration/registry/config_registry.h"
#include "core/container/activator.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration {

class EmbeddedConfigurationLoader::OnConfigsLoadedActivator final : public IUpdateDependencyActivator {
public:
    // Until this runs the copy has no version, so a start that breaks off midway leaves nothing
    // that the next Initialize would accept.
    void Activate() override { loader->PersistentRootForWriting().WriteVersion(loader->version); }

    // The unused parameter makes the container build the registries before this step.
    OnConfigsLoadedActivator(Ref<EmbeddedConfigurationLoader> loader,
                             const std::vector<Ref<IConfigRegistry>>& /*awaited*/)
        : loader(std::move(loader)) {}

private:
    Ref<EmbeddedConfigurationLoader> loader;
};

EmbeddedConfigurationLoader::EmbeddedConfigurationLoader(Ref<IConfigurationLoader> defaultLoader)
    : defaultLoader(std::move(defaultLoader)) {}

void EmbeddedConfigurationLoader::Initialize(std::int32_t sourceVersion, DependencyTree& tree) {
    version = sourceVersion;
    // A missing version equals no number. With version 120 in both folders, the copy is used
    // unless the shipped version file is the newer one.
    if (persistentRoot.ReadVersion() == version && !WasEmbeddedRootRebuilt()) {
        source = Source::Persistent;
        return;
    }
    source = embeddedRoot.ReadVersion() == version ? Source::Embedded : Source::Default;
    // The old files are not erased yet; that waits for the first write.
    holdsOutdatedCopy = true;
    tree.Register<OnConfigsLoadedActivator>();
}

// Content that is edited and built again keeps its version, and must not be hidden by the copy of its last build.
bool EmbeddedConfigurationLoader::WasEmbeddedRootRebuilt() const {
    std::error_code missing;
    // The time of a missing file is the lowest there is, so a missing shipped version does not
    // count as newer.
    return last_write_time(embeddedRoot.GetVersionPath(), missing) >
               last_write_time(persistentRoot.GetVersionPath(), missing) &&
           embeddedRoot.ReadVersion() == version;
}

Task<std::vector<ConfigData>> EmbeddedConfigurationLoader::GetConfigurationFiles(ConfigPackage package) {
    if (source == Source::Persistent) {
        if (auto kept = persistentRoot.ReadConfigs(package)) {
            co_return std::move(*kept);
        }
    }
    std::vector<ConfigData> configs = co_await Fetch(package);
    // While a kept copy is refilled, this adds the lost package and leaves the others and the
    // version as they are.
    PersistentRootForWriting().WriteConfigs(package, configs);
    co_return configs;
}

// Also refills a kept copy that has lost a package, from whichever source has its version.
Task<std::vector<ConfigData>> EmbeddedConfigurationLoader::Fetch(ConfigPackage package) {
    const bool isRefill = source == Source::Persistent;
    if (source == Source::Embedded || (isRefill && embeddedRoot.ReadVersion() == version)) {
        if (auto shipped = embeddedRoot.ReadConfigs(package)) {
            co_return std::move(*shipped);
        }
    }
    // A shipped package that cannot be read is an error even if there is a default loader.
    if (source == Source::Embedded || (isRefill && !defaultLoader)) {
        const Path path = (isRefill ? persistentRoot : embeddedRoot).GetPath(package);
        throw IOException("The configuration package {0} is missing or damaged", path.string());
    }
    if (!defaultLoader) {
        throw InvalidOperationException(
            "Trying to load configs from a default non-embedded source, but the loader is null");
    }
    co_return co_await defaultLoader->GetConfigurationFiles(package);
}

const PackageRoot& EmbeddedConfigurationLoader::PersistentRootForWriting() {
    // Clearing the flag matters: a second erasure would delete the packages written since the
    // first.
    if (holdsOutdatedCopy) {
        persistentRoot.Erase();
        holdsOutdatedCopy = false;
    }
    return persistentRoot;
}

} // namespace Orvane::Configuration
