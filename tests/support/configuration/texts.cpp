/*
 * Replaces a group's provider on each call by keeping a record of the last one and its texts in
 * the group itself.
 */
#include "support/configuration/texts.h"

#include "core/container/data.h"

namespace Orvane::Testing {

namespace {

// What DefineTexts gave a group, defined beside the provider so that the next call finds it there.
struct DefinedTexts final : Data {
    DefinedTexts(Ref<Configuration::LocalizationProvider> provider, Configuration::LocalizationProvider::Table texts)
        : Provider(std::move(provider)), Texts(std::move(texts)) {}

    Ref<Configuration::LocalizationProvider> Provider;
    Configuration::LocalizationProvider::Table Texts;
};

} // namespace

Ref<Configuration::LocalizationProvider> DefineTexts(GroupComponent& group,
                                                     Configuration::LocalizationProvider::Table texts) {
    // The lookup may find a record from outside this group; only one defined here is replaced.
    if (const Ref<DefinedTexts> earlier = group.Cast<DefinedTexts>(); earlier && group.IsDefinedHere(earlier)) {
        // Merge keeps keys that are already there, so new texts win: {a: 2} with earlier {a: 1, b:
        // 1} gives {a: 2, b: 1}. It moves entries out of its source, hence the copy.
        texts.merge(Configuration::LocalizationProvider::Table(earlier->Texts));
        group.Undefine(earlier);
        if (group.IsDefinedHere(earlier->Provider)) {
            group.Undefine(earlier->Provider);
        }
    }
    const auto provider = MakeRef<Configuration::LocalizationProvider>(texts);
    group.Define(provider);
    group.Define(MakeRef<DefinedTexts>(provider, std::move(texts)));
    return provider;
}

} // namespace Orvane::Testing
