/*
 * Defines the table of information texts, in which an entry is a header followed by a list of
 * lines.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// One line pairs an icon with a text id.
struct InformationLine {
    AssetReference Icon;
    Core::UILocalizationId LineId;

    ORVANE_FIELDS(Icon, LineId)
};

struct InformationEntry {
    Core::UILocalizationId HeaderId;
    // A vector keeps the configured order of the lines, and it may be empty, leaving only the
    // header.
    std::vector<InformationLine> Lines;

    ORVANE_FIELDS(HeaderId, Lines)
};

struct InformationRegistry final : Configuration::ConfigRegistry<Core::InformationId, InformationEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::InformationRegistry::Entry)
