/*
 * Registers the test preset registries with a module and holds the descriptions of their entry
 * types. Eleven registries share the section "testPreset" and are told apart by the entry type
 * name given with each, while the shortcuts that group the presets have a section of their own. A
 * new registry takes a line in the registration and one in the descriptions below, matched by one
 * in the header.
 */
#include "client/test_presets/module.h"

#include "client/test_presets/test_preset_registries.h"
#include "configuration/registry/registration.h"

namespace Orvane::Client::TestPresets {

void RegisterTestPresetTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "client.core");
    // The second name separates the registries within the shared section, so it must differ for
    // each of them.
    registries.Add<ClassParametersTestPresetRegistry>("testPreset", "ClassParametersTestPresetEntry");
    registries.Add<CompleteTutorialTestPresetRegistry>("testPreset", "CompleteTutorialTestPresetEntry");
    registries.Add<DescriptionTestPresetRegistry>("testPreset", "DescriptionTestPresetEntry");
    registries.Add<DiaryProgressTestPresetRegistry>("testPreset", "DiaryProgressTestPresetEntry");
    registries.Add<DiaryTrackingTestPresetRegistry>("testPreset", "DiaryTrackingTestPresetEntry");
    registries.Add<LocationsTestPresetRegistry>("testPreset", "LocationsTestPresetEntry");
    registries.Add<MazeTestPresetRegistry>("testPreset", "MazeTestPresetEntry");
    registries.Add<PlayerItemsTestPresetRegistry>("testPreset", "PlayerItemsTestPresetEntry");
    registries.Add<PlayerPresetTestPresetRegistry>("testPreset", "PlayerPresetTestPresetEntry");
    registries.Add<PlayerSelectedClassTestPresetRegistry>("testPreset", "PlayerSelectedClassTestPresetEntry");
    registries.Add<PlayerStorageItemsTestPresetRegistry>("testPreset", "PlayerStorageItemsTestPresetEntry");
    // Not a preset itself: its entry refers to presets by id, and it is keyed by ConfigId instead
    // of TestPresetId.
    registries.Add<TestPresetsShortCutRegistry>("testPresetsShortCut", "TestPresetsShortCut");
}

} // namespace Orvane::Client::TestPresets

// One line for each ORVANE_DESCRIBED_ONCE at the end of the header; keep both lists in step.
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::ClassParametersTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::CompleteTutorialTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::DescriptionTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::DiaryProgressTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::DiaryTrackingTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::LocationsTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::MazeTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::PlayerItemsTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::PlayerPresetTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::PlayerSelectedClassTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::PlayerStorageItemsTestPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::TestPresets::TestPresetsShortCutRegistry::Entry)
