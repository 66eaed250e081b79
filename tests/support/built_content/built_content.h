#pragma once

#include "configuration/localization/localization_provider.h"
#include "configuration/registry/config_registry.h"
#include "core/container/group_component.h"
#include "platform/base/types/type_of.h"

// The sample game, as the content build leaves it beside the programs. Including this header makes a program wait for
// that build, and so for most of the client: a test of one rule is better off with support/configuration/registries.h.
namespace Orvane::Testing {

// Registers every module and mounts the assets. A test that starts the real client needs only the include.
void MountBuiltContent();

// The same, and defines every registry and the English texts in the group. Nothing is written.
void DefineBuiltContent(GroupComponent& group);

// The sample game's registry of this type, read alone, as a backend that shares the rules reads its configuration.
Ref<Configuration::IConfigRegistry> BuiltRegistry(Type type);

template <class Registry>
Ref<Registry> BuiltRegistry() {
    return BuiltRegistry(TypeOf<Registry>()).template As<Registry>();
}

// The sample game's English texts, for a screen test that keeps its own registries but shows the real words; a text
// of the test's own replaces the sample game's of the same id.
Ref<Configuration::LocalizationProvider> BuiltEnglishTexts(Configuration::LocalizationProvider::Table own = {});

} // namespace Orvane::Testing
