#pragma once

#include <string>
#include <vector>

#include "client/common/fraction_reputation.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "rules/classes/start_preset_configuration.h"
#include "rules/stats/class_stat_parameter.h"
#include "state/items/item.h"

// Named bundles of a player's progress for the tools that set up a player to look at: the class with its levels and
// stats, the items, the loadout, the storage kits, the diaries, the locations, the maze and the tutorial. One preset is
// one id with an entry in any of these registries, side by side in the section "testPreset". The game reads none of
// them.
namespace Orvane::Client::TestPresets {

// Every one of them is registered in the section "testPreset", under the name of its entry type.
template <class TEntry>
struct AbstractTestPresetRegistry : Configuration::ConfigRegistry<Core::TestPresetId, TEntry> {};

struct ClassToParameters {
    Core::ClassId Id;
    int Level = 0;
    int Rank = 0;
    std::vector<Rules::ClassStatParameter> Stats;

    ORVANE_FIELDS(Id, Level, Rank, Stats)
};

struct ClassParametersTestPresetEntry {
    std::vector<ClassToParameters> ClassToParameters;

    ORVANE_FIELDS(ClassToParameters)
};

// Its presence is its whole content.
struct CompleteTutorialTestPresetEntry {};

struct DescriptionTestPresetEntry {
    std::string Name;
    std::string Description;
    Orvane::Color Color = Colors::White;

    ORVANE_FIELDS(Name, Description, Color)
};

struct DiaryProgressTestPresetEntry {
    std::vector<FractionReputation::DiaryProgressPresetParameters> Parameters;

    ORVANE_FIELDS(Parameters)
};

struct DiaryTrackingTestPresetEntry {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)
};

struct LocationsTestPresetEntry {
    bool MaxOut = false;

    ORVANE_FIELDS(MaxOut)
};

struct MazeTestPresetEntry {
    int UnlockedFloor = 0;

    ORVANE_FIELDS(UnlockedFloor)
};

struct PlayerItemsTestPresetEntry {
    std::vector<State::Item> StartItems;

    ORVANE_FIELDS(StartItems)
};

struct PlayerPresetTestPresetEntry {
    Rules::StartPresetConfiguration StartPreset;

    ORVANE_FIELDS(StartPreset)
};

struct PlayerSelectedClassTestPresetEntry {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)
};

// One storage kit.
struct StorageElementTestPreset {
    std::string Label;
    AssetReference Icon;
    std::vector<State::Item> Items;

    ORVANE_FIELDS(Label, Icon, Items)
};

struct PlayerStorageItemsTestPresetEntry {
    std::vector<StorageElementTestPreset> Elements;

    ORVANE_FIELDS(Elements)
};

struct ClassParametersTestPresetRegistry final : AbstractTestPresetRegistry<ClassParametersTestPresetEntry> {};
struct CompleteTutorialTestPresetRegistry final : AbstractTestPresetRegistry<CompleteTutorialTestPresetEntry> {};
struct DescriptionTestPresetRegistry final : AbstractTestPresetRegistry<DescriptionTestPresetEntry> {};
struct DiaryProgressTestPresetRegistry final : AbstractTestPresetRegistry<DiaryProgressTestPresetEntry> {};
struct DiaryTrackingTestPresetRegistry final : AbstractTestPresetRegistry<DiaryTrackingTestPresetEntry> {};
struct LocationsTestPresetRegistry final : AbstractTestPresetRegistry<LocationsTestPresetEntry> {};
struct MazeTestPresetRegistry final : AbstractTestPresetRegistry<MazeTestPresetEntry> {};
struct PlayerItemsTestPresetRegistry final : AbstractTestPresetRegistry<PlayerItemsTestPresetEntry> {};
struct PlayerPresetTestPresetRegistry final : AbstractTestPresetRegistry<PlayerPresetTestPresetEntry> {};
struct PlayerSelectedClassTestPresetRegistry final : AbstractTestPresetRegistry<PlayerSelectedClassTestPresetEntry> {};
struct PlayerStorageItemsTestPresetRegistry final : AbstractTestPresetRegistry<PlayerStorageItemsTestPresetEntry> {};

struct TestPresetsGroup {
    std::string GroupName;
    std::vector<Core::TestPresetId> Presets;

    ORVANE_FIELDS(GroupName, Presets)
};

struct TestPresetsShortCutEntry {
    Core::TestPresetId LocationStartPreset;
    std::vector<Core::TestPresetId> PreviewPresets;
    std::vector<TestPresetsGroup> Groups;

    ORVANE_FIELDS(LocationStartPreset, PreviewPresets, Groups)
};

// How the tools group the presets, in the section "testPresetsShortCut".
struct TestPresetsShortCutRegistry final : Configuration::ConfigRegistry<Core::ConfigId, TestPresetsShortCutEntry> {};

} // namespace Orvane::Client::TestPresets

ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::ClassParametersTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::CompleteTutorialTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::DescriptionTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::DiaryProgressTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::DiaryTrackingTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::LocationsTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::MazeTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::PlayerItemsTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::PlayerPresetTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::PlayerSelectedClassTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::PlayerStorageItemsTestPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::TestPresets::TestPresetsShortCutRegistry::Entry)
