/*
 * Declares two registries, one keyed by trap id and one by mine id, whose entries pair a localized
 * name with a reference to the visual asset.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// How traps and mines look. Their rules share the sections under other entry names.

struct TrapsVisualEntry {
    Core::UILocalizationId NameId;
    AssetReference VisualReference;

    ORVANE_FIELDS(NameId, VisualReference)
};

struct TrapsVisualRegistry final : Configuration::ConfigRegistry<Core::TrapId, TrapsVisualEntry> {};

struct MineVisualEntry {
    Core::UILocalizationId NameId;
    AssetReference Visual;

    ORVANE_FIELDS(NameId, Visual)
};

struct MineVisualRegistry final : Configuration::ConfigRegistry<Core::MineId, MineVisualEntry> {};

} // namespace Orvane::Battle

// Each entry type named here needs its one matching ORVANE_DESCRIBE_HERE, which stands in the
// source file of this header.
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MineVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TrapsVisualRegistry::Entry)
