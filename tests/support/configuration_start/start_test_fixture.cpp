/*
 * Writes configuration packages stamped with a version number and starts a container that loads
 * them, to learn which version it ended up with. PackagesOf puts the number into the content, and
 * Start reads it back.
 */
#include "support/configuration_start/start_test_fixture.h"

#include "configuration/core/core_registries.h"
#include "configuration/core/module.h"
#include "configuration/localization/localized_strings.h"
#include "configuration/localization/module.h"
#include "configuration/packages/config_activators.h"
#include "support/configuration/memory_loader.h"

namespace Orvane::Testing {
namespace {

using namespace Configuration;

// Lets Start create a test container as a local object, so each start has its own.
struct Process final : ContainerTest {
    void TestBody() override {}
};

} // namespace

// Version 3 gives a DayStartOffset of 3 and the text "3"; the maze package stays empty.
PackageMap ConfigurationStartTest::PackagesOf(int version) {
    return {
        {{"core"}, {MakeConfig(1, "time", "TimeEntry", fmt::format(R"({{"DayStartOffset": {0}}})", version))}},
        {{"maze"}, {}},
        {{"localization"},
         {MakeConfig(1, "ui_localization", "UILocalizedString", fmt::format(R"({{"En": "{0}"}})", version))}},
    };
}

void ConfigurationStartTest::Ship(int version) {
    const PackageRoot root = PackageRoot::Embedded();
    root.WriteAllConfigs(version, PackagesOf(version));
    // Set back after writing, since writing would renew the time; versions written later then have
    // a later one.
    last_write_time(root.GetVersionPath(), last_write_time(root.GetVersionPath()) - std::chrono::hours(1));
}

int ConfigurationStartTest::Start(const Installer& installLoader) {
    Process process;
    TypeRegistry::AddModule("orvane.configuration.core", &RegisterCoreConfigurationTypes);
    TypeRegistry::AddModule("orvane.configuration.localization", &RegisterLocalizationTypes);
    process.DefineNew<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions());
    process.Install([&](DependencyTree& tree) {
        // Only the package names matter here, so any version would do.
        for (const auto& [package, configs] : PackagesOf(0)) {
            tree.Register<LoadConfigsActivator>(package.Name);
        }
        installLoader(tree);
    });
    // Checked before the registries are read, as a cancelled start may not have filled them.
    if (process.group->Cast<IDIDestroyTokenSource>()->Source().IsCancellationRequested()) {
        return Failed;
    }
    const int version = process.group->Cast<TimeRegistry>()->GetSingleton().DayStartOffset;
    // Core and localization must come from the same version; a mismatch fails the test but still
    // returns the core one.
    EXPECT_EQ(process.group->Cast<UILocalizedStringRegistry>()->GetSingleton().En, std::to_string(version));
    return version;
}

} // namespace Orvane::Testing
