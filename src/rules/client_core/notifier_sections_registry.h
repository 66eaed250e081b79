#pragma once

#include "configuration/registry/config_registry.h"

namespace Orvane::Rules {

struct NotifierSectionsEntry {
    std::vector<Core::NotifierSectionId> Parents;

    ORVANE_FIELDS(Parents)
};

struct NotifierSectionsRegistry final : Configuration::ConfigRegistry<Core::NotifierSectionId, NotifierSectionsEntry> {
};

} // namespace Orvane::Rules
