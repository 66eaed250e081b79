// orvane_content_build CONTENT DATA: turns CONTENT/configuration into the packages in DATA/configs.

#include <cstdio>

#include <fmt/format.h>

#include "app/modules.h"
#include "content_build/diary_check.h"
#include "content_build/empty_registries.h"
#include "content_build/package_builder.h"
#include "content_build/unreached.h"
#include "core/version/client_version.h"
#include "platform/base/process_state.h"
#include "platform/content/catalog.h"

namespace Orvane {
namespace {

void Build(const Path& content, const Path& data) {
    App::RegisterModules();
    Catalog::Get().Mount(data / "assets");
    // What no blueprint or scene of the sample game reaches, and why. A new one fails the build before it writes.
    const std::string unreached =
        ContentBuild::DescribeUnreached(ContentBuild::UnreachedComponents(), File::Read(content / "unreached.txt"));
    const Configuration::PackageMap packages =
        ContentBuild::BuildPackages(content / "configuration", ContentBuild::OfferedLanguages());
    ContentBuild::CheckDiaries(packages);
    // What the game reads but the content leaves empty, and why, so that a new registry does not go unnoticed.
    const std::string empty = ContentBuild::DescribeEmptyRegistries(ContentBuild::EmptyRegistries(packages),
                                                                    File::Read(content / "empty_registries.txt"));
    Configuration::PackageRoot::Embedded(data).WriteAllConfigs(Core::ClientVersionUtils::GetBuildVersionInt(),
                                                               packages);
    fmt::print("{0}{1}", empty, unreached);
}

} // namespace
} // namespace Orvane

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "Usage: {0} CONTENT_FOLDER DATA_FOLDER\n", arguments[0]);
        return 2;
    }
    int status = 0;
    try {
        Orvane::Build(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        status = 1;
    }
    Orvane::ProcessState::Reset();
    return status;
}
