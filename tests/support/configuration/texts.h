#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/group_component.h"

namespace Orvane::Testing {

// Gives the group texts, through its one localization provider. Called again for the same group, it replaces that
// provider with one that has the texts of both calls, the later winning: a fixture gives the texts of its screens, and
// a test adds or changes a few. A provider that something else defined is left alone, and the group gets two.
Ref<Configuration::LocalizationProvider> DefineTexts(GroupComponent& group,
                                                     Configuration::LocalizationProvider::Table texts);

} // namespace Orvane::Testing
