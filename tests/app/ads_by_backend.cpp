/*
 * Copies the embedded configuration into the test backend one version higher and edits the ads'
 * setting in the text on the way. When no value was switched it returns early, with the version
 * and the packages already in the backend but the device and the ads kit untouched.
 */
#include "app/ads_by_backend.h"

#include <filesystem>
#include <string>
#include <vector>

#include "configuration/packages/package_root.h"
#include "platform/ads/ads_kit.h"
#include "platform/device/device.h"
#include "support/backend_configuration/backend_configuration.h"

namespace Orvane::App {

bool TurnTheAdsOnByTheBackend(Testing::TestBackend& backend, const Ref<Testing::AdsStandIn>& ads) {
    const Configuration::PackageRoot shipped = Configuration::PackageRoot::Embedded();
    auto& configuration = backend.Get<Testing::BackendConfiguration>();
    configuration.Version = shipped.ReadVersion().value() + 1;
    bool switchedOn = false;
    for (const auto& file : std::filesystem::directory_iterator(shipped.GetVersionPath().parent_path())) {
        // The version file lies beside the packages and is not one; the stem of another file
        // serves as its package's name.
        if (file.path() == shipped.GetVersionPath()) {
            continue;
        }
        const Configuration::ConfigPackage package{file.path().stem().string()};
        std::vector<Configuration::ConfigData> configs = shipped.ReadConfigs(package).value();
        for (Configuration::ConfigData& config : configs) {
            std::string json(config.Data.begin(), config.Data.end());
            const std::size_t key = config.EntryName.Name == "AdsSettings" ? json.find("\"AdsEnabled\"") : json.npos;
            const std::size_t value = key == json.npos ? json.npos : json.find("false", key);
            // The text is searched, not parsed. In "AdsEnabled": false the value begins 14
            // characters after the key's opening quote; the limit of 16 keeps a later setting's
            // false from being taken.
            if (value != json.npos && value - key < 16) {
                json.replace(value, 5, "true");
                config.Data.assign(json.begin(), json.end());
                switchedOn = true;
            }
        }
        configuration.Packages.Add(package, std::move(configs));
    }
    if (!switchedOn) {
        return false;
    }
    Device::Info().SystemMemorySize = 4096;
    Ads::CurrentKit() = ads;
    return true;
}

} // namespace Orvane::App
