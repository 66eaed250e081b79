/*
 * Checks the diaries of the built packages by reading their three registries and constructing a
 * DiariesProvider from them. The provider is then dropped; constructing it is the check. Nothing
 * is returned or caught here, so an exception from the parsing or the provider goes on to the
 * caller.
 */
#include "content_build/diary_check.h"

#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "platform/base/types/type_of.h"
#include "rules/diaries/diaries_provider.h"

namespace Orvane::ContentBuild {

using namespace Configuration;

namespace {

template <class Registry>
Ref<Registry> Read(const PackageMap& packages, const ConfigRegistryFactory& factory) {
    // The registry's own declaration names its package, so callers give only the type.
    const RegistryDeclaration& declaration = RegistryDeclaration::Of(TypeId<Registry>());
    const Type types[] = {TypeId<Registry>()};
    const auto registries = ConfigRegistryFactoryUtils::ParseConfigRegistries(
        factory, packages.At({std::string(declaration.Package)}), types);
    // One type was asked for, so the first registry is taken as that type; the cast itself does
    // not check it.
    return Ref<Registry>(static_cast<Registry*>(registries.front().Get()), registries.front().Get());
}

} // namespace

void CheckDiaries(const PackageMap& packages) {
    const auto factory = ConfigRegistryFactoryUtils::CreateReadOnly(
        nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
    const Rules::DiariesProvider provider(Read<Rules::DiaryRegistry>(packages, *factory),
                                          Read<Rules::DiaryStageRegistry>(packages, *factory),
                                          Read<Rules::QuestChainRegistry>(packages, *factory));
}

} // namespace Orvane::ContentBuild
