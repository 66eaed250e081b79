/*
 * Defines the rows of four small configuration tables and a registry type for each, keyed by id.
 * The registries are separate structs and not aliases, so two tables with the same key type, such
 * as the time and the analytics one, remain distinct types for registration.
 */
#pragma once

#include "configuration/core/time_entry.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"

// The small tables of the package "core".
namespace Orvane::Configuration {

struct RarityEntry {
    Core::RarityType RarityType = Core::RarityType::Common;

    ORVANE_FIELDS(RarityType)
};

struct FractionEntry {
    int SortingOrder = 0;

    ORVANE_FIELDS(SortingOrder)
};

struct AnalyticSettingsEntry {
    // Off unless the configuration turns it on.
    bool RevenueAnalytics = false;

    ORVANE_FIELDS(RevenueAnalytics)
};

struct TimeRegistry final : ConfigRegistry<Core::ConfigId, TimeEntry> {};
struct RarityRegistry final : ConfigRegistry<Core::RarityId, RarityEntry> {};
struct FractionRegistry final : ConfigRegistry<Core::FractionId, FractionEntry> {};
struct AnalyticSettingsRegistry final : ConfigRegistry<Core::ConfigId, AnalyticSettingsEntry> {};

} // namespace Orvane::Configuration

// Each entry named here has its ORVANE_DESCRIBE_HERE in module.cpp; a new registry needs both
// lines.
ORVANE_DESCRIBED_ONCE(Orvane::Configuration::AnalyticSettingsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Configuration::FractionRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Configuration::RarityRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Configuration::TimeRegistry::Entry)
