#pragma once

#include "configuration/packages/package_root.h"
#include "core/declarations.h"

namespace Orvane::Configuration {

// Takes packages from the first source that has the wanted version: the copy the client keeps, the one that was
// shipped, or the default loader. What it takes from the last two it keeps.
class EmbeddedConfigurationLoader final : public IConfigurationLoader {
public:
    // There is no default loader in local play.
    explicit EmbeddedConfigurationLoader(Ref<IConfigurationLoader> defaultLoader = nullptr);

    // Chooses the source for the life of the process. When the kept copy is to be filled, the tree gets a step that
    // writes its version once all registries of the build exist.
    void Initialize(std::int32_t sourceVersion, DependencyTree& tree);

    Task<std::vector<ConfigData>> GetConfigurationFiles(ConfigPackage package) override;

private:
    class OnConfigsLoadedActivator;

    enum class Source { Default, Embedded, Persistent };

    bool WasEmbeddedRootRebuilt() const;
    Task<std::vector<ConfigData>> Fetch(ConfigPackage package);
    const PackageRoot& PersistentRootForWriting();

    PackageRoot embeddedRoot = PackageRoot::Embedded();
    PackageRoot persistentRoot = PackageRoot::Persistent();
    Ref<IConfigurationLoader> defaultLoader;
    Source source = Source::Default;
    std::int32_t version = 0;
    bool holdsOutdatedCopy = false;
};

} // namespace Orvane::Configuration
