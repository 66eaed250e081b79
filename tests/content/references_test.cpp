/*
 * Reads the built packages, blueprints, scenes and banks and gathers broken rules as lines of
 * text, so that a failing test can list many faults at once. The fixture mounts the content, reads
 * the package entries and pairs them with the registry declarations that parse them. Some tests
 * then read entries into their described types and let ReferenceCollector walk them field by
 * field; others look at the raw JSON, where a rule is about plain numbers and names. What the
 * collector finds is compared with the entries' ids, the catalog or the banks' events. Several
 * tests also demand a least count of things seen, because a loop that met nothing would otherwise
 * pass.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "configuration/localization/localized_strings.h"
#include "configuration/packages/package_root.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "configuration/registry/registration.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/audio/bank.h"
#include "platform/audio/event_reference.h"
#include "platform/base/bytes.h"
#include "platform/base/json/json_value.h"
#include "platform/base/text/unicode.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/shape.h"
#include "platform/base/types/type_of.h"
#include "platform/base/types/value.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/font_face.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/markup/documents.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "support/built_content/built_content.h"
#include "ui/text/localization_ui_component.h"

// The sample game as it is built: every package, scene and blueprint is read, and whatever an id, a text or an asset
// names must be there.
namespace Orvane::Configuration {
namespace {

// A config id, a text or an asset that some value names, and where.
struct Reference {
    // A reference is either an id, with IdType and Id filled, or an asset, with Asset filled.
    // Dangling tells them apart by Asset.IsSet(), so the two halves must not be filled together:
    // the id would go unchecked.
    Type IdType;
    std::int32_t Id = 0;
    AssetReference Asset;
    std::string Where;
};

// Collects what a value of any described type names.
class ReferenceCollector {
public:
    // Adds to Found and Sounds whatever the value names, calling WalkInside for shapes that hold
    // other values. A null address, an empty type or a type without a description ends the walk
    // quietly. The path in where grows on the way down and is what a fault later shows, as in
    // "sample.Texts[0]".
    void Walk(Type type, const void* value, const std::string& where) {
        if (!value || !type || !type.IsDescribed()) {
            return;
        }
        // The kinds that name something are recognised by type before the value's shape is looked
        // at. Their branches return even when the value is unset, so that an empty name adds
        // nothing and is not opened as if it were an ordinary record.
        if (type == TypeId<Audio::EventReference>()) {
            if (const auto& sound = *static_cast<const Audio::EventReference*>(value); !sound.IsNull()) {
                Sounds.push_back({sound, where});
            }
            return;
        }
        if (type == TypeId<AssetReference>()) {
            if (const auto& asset = *static_cast<const AssetReference*>(value); asset.IsSet()) {
                Found.push_back({.Asset = asset, .Where = where});
            }
            return;
        }
        // Is() accepts the id types that derive from IConfigId. The address is untyped, so it must
        // go through Upcast before the cast: the base part of an object need not lie at the
        // object's own address. An id of 0 counts as unset and is skipped.
        if (type.Is(TypeId<Core::IConfigId>())) {
            const auto* id = static_cast<const Core::IConfigId*>(type.Upcast(value, TypeId<Core::IConfigId>()));
            if (id->Value != 0) {
                // The concrete id type is kept, not IConfigId, because the same number may stand
                // for an item in one kind and a text in another. Dangling looks the number up
                // among the ids of this very type.
                Found.push_back({.IdType = type, .Id = id->Value, .Where = where});
            }
            return;
        }
        WalkInside(type, value, where);
    }

    // Both lists grow over successive calls to Walk, so one collector can gather a whole set of
    // files. Sounds are kept apart because they are looked up among the events of the banks, not
    // among entries or in the catalog.
    std::vector<Reference> Found;
    std::vector<std::pair<Audio::EventReference, std::string>> Sounds;

private:
    // Opens a value by its shape and hands the parts back to Walk, the two calling each other
    // until they reach a name or a plain value. A record adds ".Key" to the path and a list adds
    // its index; wrappers, optionals and owned references leave the path as it is. Numbers,
    // strings and other kinds that hold no parts end here.
    void WalkInside(Type type, const void* value, const std::string& where) {
        switch (type.Kind()) {
        case TypeKind::Record:
            for (const Field& field : type.Fields()) {
                Walk(field.Type, field.In(value), fmt::format("{0}.{1}", where, field.Key));
            }
            break;
        case TypeKind::Wrapper:
            Walk(WrapperOf(type).Inner(), WrapperOf(type).In(value), where);
            break;
        case TypeKind::List:
            for (std::size_t index = 0; index < ListOf(type).Count(value); ++index) {
                Walk(ListOf(type).Element(), ListOf(type).At(value, index), fmt::format("{0}[{1}]", where, index));
            }
            break;
        case TypeKind::Map:
            // Keys are walked as well as elements, since a table may be keyed by ids. The path
            // gets "{key}" or "{}" and not the key itself, so a fault in a map tells which side it
            // is on but not which row.
            MapOf(type).ForEach(value, [&](const void* key, void* element) {
                Walk(MapOf(type).Key(), key, where + "{key}");
                Walk(MapOf(type).Element(), element, where + "{}");
            });
            break;
        case TypeKind::Optional:
            Walk(OptionalOf(type).Element(), OptionalOf(type).Get(value), where);
            break;
        case TypeKind::Reference:
            // A handle points into a tree that is walked by itself.
            if (ReferenceOf(type).Owns) {
                // The target is walked by the type of the value that Get returns, not by the
                // declared type of the reference. Nothing remembers what was visited, so the walk
                // relies on owning references forming a tree: a cycle of them would never end.
                const Value target = ReferenceOf(type).Get(value);
                Walk(target.GetType(), target.Address(), where);
            }
            break;
        default:
            break;
        }
    }
};

// What the check is to find, and what it is to pass over.
struct DanglingSample {
    // The last test expects Item, Texts, Icon and Category to be reported, and fails if Gold or
    // Sword is reported too. Gold and Sword therefore have to stay names of things that the sample
    // game really has.
    Core::ItemId Item{7};
    Core::ItemId Gold = Core::IdOf<Core::ItemId>("gold");
    std::vector<Core::UILocalizationId> Texts{Core::UILocalizationId(9)};
    AssetReference Icon = AssetReference::Parse("icons/items/no_such_icon");
    AssetReference Sword = AssetReference::Parse("icons/items/iron_sword");
    Core::ItemCategoryId Category{5};

    // The collector sees a record through its described fields, so a member added to the sample
    // must be listed here as well, or it is never walked.
    ORVANE_FIELDS(Item, Gold, Texts, Icon, Sword, Category)
};

// One entry as the package holds it, still unparsed. Registry is null where no declared registry
// matches its package, category and entry name; otherwise it points at a declaration that the
// entry does not own.
struct BuiltEntry {
    const RegistryDeclaration* Registry = nullptr;
    ConfigData Data;
};

// Every entry of every package, with the registry that reads it.
std::vector<BuiltEntry> ReadAllEntries() {
    // The key takes all three names, so entries of one name in different packages or categories
    // find their own registries. Looking up by the entry name alone would mix them.
    std::map<std::tuple<std::string, std::string, std::string>, const RegistryDeclaration*> registries;
    for (const Type type : ConfigRegistryFactoryUtils::GetConfigRegistryTypes()) {
        const RegistryDeclaration& registry = RegistryDeclaration::Of(type);
        registries[{std::string(registry.Package), std::string(registry.Category), std::string(registry.EntryName)}] =
            &registry;
    }
    std::vector<BuiltEntry> entries;
    for (const std::string_view name : PackageNames()) {
        std::vector<ConfigData> configs = PackageRoot::Embedded().ReadConfigs(ConfigPackage{std::string(name)}).value();
        for (ConfigData& data : configs) {
            const auto registry = registries.find({std::string(name), data.Category, data.EntryName.Name});
            // An entry without a registry is kept with a null pointer rather than dropped, so that
            // a test can report it by name. The lookup above must come before the move, which
            // takes away the names it needs.
            entries.push_back({registry == registries.end() ? nullptr : registry->second, std::move(data)});
        }
    }
    return entries;
}

// The fixture of the tests below: it holds the entries and the two steps that turn a list of
// references into a list of faults. GoogleTest builds a new one for each test, so no test sees
// changes that another made.
struct BuiltReferences : testing::Test {
    // The ids that have an entry, by the type of id: none yet for a kind that registries hold.
    std::unordered_map<Type, std::set<std::int32_t>> KnownIds() const {
        std::unordered_map<Type, std::set<std::int32_t>> known;
        for (const Type type : ConfigRegistryFactoryUtils::GetConfigRegistryTypes()) {
            // The bare index creates an empty set on purpose. A kind that has a registry but not a
            // single entry is then still known, and an id of that kind is reported; without this
            // line Dangling would take it for a kind that no registry holds and pass it over.
            known[RegistryDeclaration::Of(type).IdType];
        }
        for (const BuiltEntry& entry : entries) {
            if (entry.Registry) {
                // Registries that share a type of id pour into one set, so a reference is
                // satisfied by an entry in whichever of them holds the number.
                known[entry.Registry->IdType].insert(entry.Data.Id.Value);
            }
        }
        return known;
    }

    // "items/iron_sword ItemVisual.VisualParameters.Icon names 'icons/items/iron_swrd', which is not there"
    std::vector<std::string> Dangling(const std::vector<Reference>& references) const {
        const std::unordered_map<Type, std::set<std::int32_t>> known = KnownIds();
        std::vector<std::string> faults;
        for (const Reference& reference : references) {
            // Assets are settled against the catalog and leave the loop here, before the id
            // lookup: their IdType is empty and their Id is 0, which mean nothing there.
            if (reference.Asset.IsSet()) {
                if (Catalog::Get().Find(reference.Asset).empty()) {
                    faults.push_back(fmt::format("{0} names the asset {1}, which is not there", reference.Where,
                                                 reference.Asset.Describe()));
                }
                continue;
            }
            // An id of a kind that no registry holds, such as a category, only tells things apart.
            const auto ids = known.find(reference.IdType);
            // A fault needs both halves of the test. ItemId 7 is reported when there is a set for
            // ItemId and 7 is not in it; an id whose type has no set at all is let through.
            if (ids != known.end() && !ids->second.contains(reference.Id)) {
                faults.push_back(fmt::format("{0} names the {1} {2}, of which there is no entry", reference.Where,
                                             reference.IdType.Name(), reference.Id));
            }
        }
        return faults;
    }

    // The comma puts the two calls in order: the content is mounted first, then read, and the list
    // is what the member is initialised with. Reading before mounting would look for packages that
    // are not there yet.
    std::vector<BuiltEntry> entries = (Testing::MountBuiltContent(), ReadAllEntries());
};

// Checks the pairing and the parsing that other tests build on. The registry is asserted before
// its EntryType is used, as a null one has no type to read; a parse that throws is only expected
// against, so the loop goes on and shows the remaining entries that fail.
TEST_F(BuiltReferences, EveryEntryBelongsToARegistryAndReads) {
    ASSERT_FALSE(entries.empty());
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    for (const BuiltEntry& entry : entries) {
        ASSERT_TRUE(entry.Registry) << entry.Data.Category << "/" << entry.Data.EntryName.Name;
        const std::string text(entry.Data.Data.begin(), entry.Data.Data.end());
        EXPECT_NO_THROW(options.ReadNew(JsonValue::Parse(text), entry.Registry->EntryType))
            << entry.Data.Category << " " << entry.Data.Id.Value << " " << entry.Data.EntryName.Name;
    }
}

// Parses each entry into its registry's type and walks it, with "category/id name" as the start of
// the path. All references are collected before the check, so Dangling builds its table of known
// ids once.
TEST_F(BuiltReferences, WhatTheConfigurationNamesIsThere) {
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    ReferenceCollector collector;
    for (const BuiltEntry& entry : entries) {
        const std::string text(entry.Data.Data.begin(), entry.Data.Data.end());
        const Value value = options.ReadNew(JsonValue::Parse(text), entry.Registry->EntryType);
        collector.Walk(value.GetType(), value.Address(),
                       fmt::format("{0}/{1} {2}", entry.Data.Category, entry.Data.Id.Value, entry.Data.EntryName.Name));
    }
    // An empty list of faults proves nothing if the collector found nothing. The bound fails the
    // test when the walk stops reaching into entries, for example after a change to how types are
    // described.
    EXPECT_GT(collector.Found.size(), 500u);
    EXPECT_THAT(Dangling(collector.Found), testing::IsEmpty());
}

// Does for blueprints and scenes what the test above does for entries, and checks sounds besides.
// Content::Check has to come back empty first, since the walks below load the same content.
TEST_F(BuiltReferences, EveryBlueprintAndSceneLoadsAndNamesWhatIsThere) {
    ASSERT_THAT(Content::Check(), testing::IsEmpty());

    ReferenceCollector collector;
    // A lambda cannot call itself by name, so it is handed itself as the argument self. The return
    // type is written out because the body calls the lambda before a type could be deduced.
    // Children are visited here, by recursion, with the file's path unchanged: a fault names the
    // file and the object, not the parents between.
    const auto walk = [&](const auto& self, const SceneObject& object, const std::string& where) -> void {
        for (const Ref<Component>& component : object.Components()) {
            // The value takes the component's actual type, not Component, so the fields of the
            // derived class are walked and its name appears in the fault.
            const Value value(component.Get());
            collector.Walk(value.GetType(), value.Address(),
                           fmt::format("{0}/{1}:{2}", where, object.Name(), value.GetType().Name()));
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            self(self, *child, where);
        }
    };
    for (const AssetFile* file : Catalog::Get().Files(".blueprint")) {
        const auto blueprint = Content::Load<SceneObject>(AssetReference::Parse(file->PathWithoutExtension()));
        ASSERT_TRUE(blueprint) << file->Path;
        walk(walk, *blueprint, file->Path);
    }
    // Remembers how much the blueprints gave, because the collector goes on into the scenes with
    // the same list. Comparing with this count rather than with 0 makes sure that the scenes
    // themselves added something.
    const std::size_t ofBlueprints = collector.Found.size();
    // A scene's components name the scenes, blueprints and texts of the start, so they are read as a scene is.
    for (const AssetFile* file : Catalog::Get().Files(".scene")) {
        for (const Ref<SceneObject>& root : Markup::ReadScene(*file).Roots) {
            walk(walk, *root, file->Path);
        }
    }
    EXPECT_GT(collector.Found.size(), ofBlueprints) << "The scenes name nothing";
    EXPECT_THAT(Dangling(collector.Found), testing::IsEmpty());

    // A sound is named by its id in the bank, or by its name where it has none: a name of an event with an id names
    // nothing, and nothing sounds.
    std::vector<Audio::EventReference> events;
    // Gathers the events of all banks into one list before any sound is judged, so a sound may
    // come from whichever bank has it.
    for (const AssetFile* file : Catalog::Get().Files(".bank")) {
        const Ref<Audio::Bank> bank = Content::Load<Audio::Bank>(AssetReference::Parse(file->PathWithoutExtension()));
        for (const Audio::EventDescription& event : bank->Events) {
            events.push_back(event.Id);
        }
    }
    // The collector filled Sounds along with Found during the walks above. If no component named a
    // sound, the loop below would have nothing to judge, so that case is made a failure.
    ASSERT_FALSE(collector.Sounds.empty());
    std::vector<std::string> silent;
    for (const auto& [sound, where] : collector.Sounds) {
        if (std::ranges::find(events, sound) == events.end()) {
            silent.push_back(fmt::format("{0} names the sound {1}, which no bank has", where, sound.ToString()));
        }
    }
    EXPECT_THAT(silent, testing::IsEmpty());
}

// Each language that the settings offer.
std::vector<Locale> OfferedLocales() {
    // Counts through the enumeration by number, from 0 to VI. This holds as long as the languages
    // are numbered without gaps and VI is the last: one added after it is left out of all the
    // tests here until the bound is moved.
    std::vector<Locale> locales;
    for (int number = 0; number <= static_cast<int>(Locale::VI); ++number) {
        locales.push_back(Locale(number));
    }
    return locales;
}

// The screens of the shell, all that a player sees before a battle and over it, speak every language offered.
constexpr std::array<std::string_view, 9> ShellFolders{"ui/side_menu/",    "ui/class_selection/",  "ui/name_change/",
                                                       "ui/privacy/",      "ui/settings/",         "ui/loading/",
                                                       "ui/match_making/", "ui/server_selection/", "ui/dialogs/"};

// Two checks on the shell's blueprints: letters on the screen must come from a named text, and a
// named text must have words in each offered language. The texts are read first into a table by
// id, because a blueprint holds just the number.
TEST_F(BuiltReferences, TheShellNamesEachOfItsTextsAndEachIsInEveryLanguage) {
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    std::unordered_map<std::int32_t, UILocalizedString> texts;
    for (const BuiltEntry& entry : entries) {
        if (entry.Registry && entry.Registry->EntryType == TypeOf<UILocalizedString>()) {
            const std::string text(entry.Data.Data.begin(), entry.Data.Data.end());
            options.Read(JsonValue::Parse(text), TypeOf<UILocalizedString>(), &texts[entry.Data.Id.Value]);
        }
    }
    std::vector<std::string> faults;
    const auto walk = [&](const auto& self, const SceneObject& object, const std::string& where) -> void {
        const Handle<Canvas::Text> text = object.GetComponent<Canvas::Text>();
        // A text component that contains a letter must have a localization component beside it on
        // the same object. Text without letters, such as "0/10", is the same in every language and
        // may be written in place.
        if (text && std::ranges::any_of(text->GetText(), [](char c) { return std::isalpha(c) != 0; }) &&
            !object.GetComponent<UI::LocalizationUIComponent>()) {
            faults.push_back(
                fmt::format("{0}/{1} writes '{2}' instead of naming a text", where, object.Name(), text->GetText()));
        }
        // A new collector for each object keeps its references apart from those of its parents, so
        // that none is judged and reported twice as the walk goes down.
        ReferenceCollector collector;
        for (const Ref<Component>& component : object.Components()) {
            const Value value(component.Get());
            collector.Walk(value.GetType(), value.Address(), fmt::format("{0}/{1}", where, object.Name()));
        }
        for (const Reference& reference : collector.Found) {
            // Anything but a text id gets the end iterator and is passed over, and so does a text
            // id without an entry: that one is reported by the test of blueprints and scenes. What
            // is left is a text that exists, which gives one fault for each language it lacks.
            const auto found =
                reference.IdType == TypeId<Core::UILocalizationId>() ? texts.find(reference.Id) : texts.end();
            for (const Locale locale : OfferedLocales()) {
                if (found != texts.end() && found->second.GetValue(locale).empty()) {
                    faults.push_back(fmt::format("{0} names '{1}', which has no {2}", reference.Where, found->second.En,
                                                 GetDisplayName(locale)));
                }
            }
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            self(self, *child, where);
        }
    };
    std::size_t screens = 0;
    for (const AssetFile* file : Catalog::Get().Files(".blueprint")) {
        const std::string path = file->PathWithoutExtension();
        // The folders end in a slash, so "ui/settings/" takes in what lies under that folder but
        // not a neighbour whose name merely begins alike, such as "ui/settings_old/".
        if (std::ranges::none_of(ShellFolders, [&](std::string_view folder) { return path.starts_with(folder); })) {
            continue;
        }
        ++screens;
        walk(walk, *Content::Load<SceneObject>(AssetReference::Parse(path)), file->Path);
    }
    EXPECT_GT(screens, 10u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A question that a component asks is set on its blueprint: one that names no header and no text, or shows a button
// without a caption, opens as an empty panel that the player cannot read.
TEST_F(BuiltReferences, NoDialogThatABlueprintSetsIsBlank) {
    std::vector<std::string> faults;
    std::size_t dialogs = 0;
    const auto walk = [&](const auto& self, const SceneObject& object, const std::string& where) -> void {
        for (const Ref<Component>& component : object.Components()) {
            const Value value(component.Get());
            // Looks at the component's own fields and compares their type exactly. A question
            // nested inside another record or list of the component is not opened by this loop,
            // unlike in ReferenceCollector.
            for (const Field& field : value.GetType().Fields()) {
                if (field.Type != TypeOf<Model::YesNoNotificationLocalizationParameters>()) {
                    continue;
                }
                ++dialogs;
                const auto& dialog =
                    *static_cast<const Model::YesNoNotificationLocalizationParameters*>(field.In(value.Address()));
                const std::string at =
                    fmt::format("{0}/{1}:{2}.{3}", where, object.Name(), value.GetType().Name(), field.Key);
                // A header or a text alone is enough; a fault needs both ids to be 0.
                if (dialog.HeaderId.Value == 0 && dialog.DescriptionId.Value == 0) {
                    faults.push_back(at + " has neither a header nor a text");
                }
                // A caption counts only for a button that is shown. With the apply button enabled
                // and its id 0 the dialog is reported; with the cancel button disabled, an id of 0
                // is in order.
                if ((dialog.IsApplyButtonEnable && dialog.ApplyButtonId.Value == 0) ||
                    (dialog.IsCancelButtonEnable && dialog.CancelButtonId.Value == 0)) {
                    faults.push_back(at + " shows a button without a caption");
                }
            }
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            self(self, *child, where);
        }
    };
    for (const AssetFile* file : Catalog::Get().Files(".blueprint")) {
        walk(walk, *Content::Load<SceneObject>(AssetReference::Parse(file->PathWithoutExtension())), file->Path);
    }
    EXPECT_GT(dialogs, 5u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A character that no font of the text engine has is drawn as an empty box, in regular or bold text alike.
// The rarity extraction's refusals are worded where its service is installed, by the start scene: each of the six
// names a text.
TEST_F(BuiltReferences, TheStartSceneWordsEachRefusalOfTheRarityExtraction) {
    std::set<std::int32_t> texts;
    for (const BuiltEntry& entry : entries) {
        if (entry.Registry && entry.Registry->EntryType == TypeOf<UILocalizedString>()) {
            texts.insert(entry.Data.Id.Value);
        }
    }
    std::vector<std::string> worded;
    const auto walk = [&](const auto& self, const SceneObject& object) -> void {
        for (const Ref<Component>& component : object.Components()) {
            const Value value(component.Get());
            const Field* messages = value.GetType().Name() == "ExchangePackageActivator"
                                        ? value.GetType().FindField("rarityExtractionMessages")
                                        : nullptr;
            if (!messages) {
                continue;
            }
            for (const Field& message : messages->Type.Fields()) {
                // Two steps lead to the id: messages->In gives the address of the record inside
                // the component, and message.In the address of the field inside that record. The
                // cast takes every field of the record to be a UILocalizationId, so a field of
                // another type may not be added there without changing this.
                const auto id = *static_cast<const Core::UILocalizationId*>(message.In(messages->In(value.Address())));
                worded.push_back(
                    fmt::format("{0} {1}", message.Key, texts.contains(id.Value) ? "names a text" : "names none"));
            }
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            self(self, *child);
        }
    };
    for (const AssetFile* file : Catalog::Get().Files(".scene")) {
        if (file->PathWithoutExtension() == "scenes/start") {
            for (const Ref<SceneObject>& root : Markup::ReadScene(*file).Roots) {
                walk(walk, *root);
            }
        }
    }
    // ElementsAre compares both order and number. The list follows the order of the record's
    // fields, so a refusal added or moved there needs the same change here, and a second activator
    // in the scene would double the list and fail.
    EXPECT_THAT(worded, testing::ElementsAre(
                            "LockedItemCannotBeSelected names a text", "EquippedItemCannotBeSelected names a text",
                            "SelectItemToExtract names a text", "ExtractionItemNotSelected names a text",
                            "NotEnoughSpaceMovedToStorage names a text", "ExtractionFailed names a text"));
}

// Goes through the texts as code points rather than bytes: "é" takes two bytes in UTF-8 but is one
// character to look up. A character is noted once, with the first text it was met in, as
// try_emplace leaves an existing note alone; a script without a font then gives one line per
// character, not one per text.
TEST_F(BuiltReferences, EveryCharacterOfEveryTextHasAGlyph) {
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    std::map<char32_t, std::string> missing;
    std::size_t texts = 0;
    for (const BuiltEntry& entry : entries) {
        if (!entry.Registry || entry.Registry->EntryType != TypeOf<UILocalizedString>()) {
            continue;
        }
        UILocalizedString text;
        options.Read(JsonValue::Parse(AsText(entry.Data.Data)), TypeOf<UILocalizedString>(), &text);
        ++texts;
        for (const Locale locale : OfferedLocales()) {
            for (const char32_t character : ToUtf32(text.GetValue(locale))) {
                // Control characters below the space, such as a line break, are not drawn and need
                // no glyph. Any other must be covered by the face the font picks for it under both
                // values of the flag, since a glyph in one face does not help text set in the
                // other.
                const bool isDrawn =
                    character < U' ' || (Canvas::Font::Default().FaceFor(character, false).Covers(character) &&
                                         Canvas::Font::Default().FaceFor(character, true).Covers(character));
                if (!isDrawn) {
                    missing.try_emplace(character,
                                        fmt::format("{0} in '{1}'", GetDisplayName(locale), text.GetValue(locale)));
                }
            }
        }
    }
    EXPECT_GT(texts, 400u);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// Every text that the configuration writes in place, "{"En": ...}", and every text of the battle's own files.
void CollectUntranslatedTexts(const JsonValue& value, const std::string& where, bool isText,
                              std::vector<std::string>& faults) {
    if (value.Kind() == JsonKind::Array) {
        for (const JsonValue& element : value.Elements()) {
            CollectUntranslatedTexts(element, where, false, faults);
        }
        return;
    }
    if (value.Kind() != JsonKind::Object) {
        // A plain string or number where a text is due has no room for languages and is a fault as
        // it stands. Elsewhere it is an ordinary setting and is ignored.
        if (isText) {
            faults.push_back(where + " " + value.Name());
        }
        return;
    }
    if (isText || value.Find("En")) {
        UILocalizedString text;
        for (const JsonValue& member : value.Members()) {
            if (member.Kind() == JsonKind::String) {
                // The files write the languages as "En" or "Por" while the enumeration has EN and
                // POR, hence the upper case before parsing. Members that are not strings are
                // skipped.
                text.SetValue(ParseEnum<Locale>(ToUpper(member.Name())), member.AsString());
            }
        }
        for (const Locale locale : OfferedLocales()) {
            if (text.GetValue(locale).empty()) {
                faults.push_back(fmt::format("{0} {1} has no {2}", where, value.Name(), GetDisplayName(locale)));
            }
        }
        // A text is not searched further: its members are the languages, and have been judged.
        return;
    }
    for (const JsonValue& member : value.Members()) {
        CollectUntranslatedTexts(member, where, false, faults);
    }
}

// What the battle shows, from the names of places, enemies and items to the death screen, speaks every language.
TEST_F(BuiltReferences, TheBattlesTextsAreInEveryLanguage) {
    const std::filesystem::path root = "content/configuration";
    const std::set<std::string> battleTexts{"game.json", "hud.json", "battle_screens.json"};
    std::vector<std::string> faults;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path& path = entry.path();
        const bool isLocalization = path.parent_path().filename() == "ui_localization";
        // The two kinds of folder are treated differently. In ui_localization just the three named
        // files are read; outside it each JSON file is, whatever its name. A new file of battle
        // texts has to be added to the set to be checked.
        if (path.extension() != ".json" || (isLocalization && !battleTexts.contains(path.filename().string()))) {
            continue;
        }
        std::ifstream file(path);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const JsonValue json = JsonValue::Parse(text, JsonComments::Skip);
        ++files;
        if (!isLocalization) {
            CollectUntranslatedTexts(json, path.string(), false, faults);
            continue;
        }
        // Each top member of a localization file is a text by its place, so isText is true: one
        // that lacks even its "En" is still reported, where the search above would take it for an
        // ordinary object.
        for (const JsonValue& member : json.Members()) {
            CollectUntranslatedTexts(member, path.string(), true, faults);
        }
    }
    EXPECT_GT(files, 50u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The elder sends the player to the old stone and the quest's card names where it stands: both in one wording, in
// every language. The card said "by the beacon", which stands across the camp, while the elder said "by the path".
TEST_F(BuiltReferences, TheQuestAndTheElderPlaceTheOldStoneAlike) {
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    // Finds a text by its name's id and parses it. If no entry has that id the result stays empty,
    // no wording is found in it, and the test reports it in every language rather than passing.
    const auto read = [&](std::string_view name) {
        UILocalizedString text;
        const std::int32_t id = Core::IdOf<Core::UILocalizationId>(name).Value;
        for (const BuiltEntry& entry : entries) {
            if (entry.Registry && entry.Registry->EntryType == TypeOf<UILocalizedString>() &&
                entry.Data.Id.Value == id) {
                const std::string json(entry.Data.Data.begin(), entry.Data.Data.end());
                options.Read(JsonValue::Parse(json), TypeOf<UILocalizedString>(), &text);
            }
        }
        return text;
    };
    const UILocalizedString quest = read("quest.read_the_old_stone");
    const UILocalizedString elder = read("npc.camp_elder.stone");
    // Each offered language needs a row, as at() throws on a missing one. The search is exact,
    // capitals included: "By the path" at the start of a sentence would not match "by the path".
    // Rewording a text therefore means changing its row.
    const std::map<Locale, std::string_view> places{
        {Locale::EN, "by the path"},       {Locale::RU, "у тропы"},         {Locale::DE, "am Pfad"},
        {Locale::FR, "près du sentier"},   {Locale::POR, "junto à trilha"}, {Locale::ESP, "junto al sendero"},
        {Locale::JPN, "小道のそば"},       {Locale::KOR, "길가의"},         {Locale::TR, "atikanın yanındaki"},
        {Locale::IT, "lungo il sentiero"}, {Locale::VI, "bên lối mòn"}};
    std::vector<std::string> faults;
    for (const Locale locale : OfferedLocales()) {
        const std::string_view place = places.at(locale);
        for (const auto& [who, text] :
             {std::pair{"the quest", quest.GetValue(locale)}, {"the elder", elder.GetValue(locale)}}) {
            if (text.find(place) == std::string::npos) {
                faults.push_back(fmt::format("{0} in language {1}: \"{2}\" does not say \"{3}\"", who,
                                             static_cast<int>(locale), text, place));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The bag's first step shows wherever the bag is first opened, in the camp as in a battle, so it ends by closing the
// bag in every language. It sent the player "back to the fight" while the player stood in the camp.
TEST_F(BuiltReferences, TheBagsFirstStepFitsTheCampAsTheBattle) {
    const JsonOptions options = ConfigurationSerializerOptions::CreateOptions();
    UILocalizedString step;
    const std::int32_t id = Core::IdOf<Core::UILocalizationId>("tutorial.inventory.intro").Value;
    for (const BuiltEntry& entry : entries) {
        if (entry.Registry && entry.Registry->EntryType == TypeOf<UILocalizedString>() && entry.Data.Id.Value == id) {
            const std::string json(entry.Data.Data.begin(), entry.Data.Data.end());
            options.Read(JsonValue::Parse(json), TypeOf<UILocalizedString>(), &step);
        }
    }
    // For each language, first the words that the step must contain, then the words of the earlier
    // wording that it must not. In English a text with "Close the bag" passes unless it also has
    // "fight when". An empty text lacks the first words and is reported.
    const std::map<Locale, std::pair<std::string_view, std::string_view>> words{
        {Locale::EN, {"Close the bag", "fight when"}},
        {Locale::RU, {"Закройте сумку", "Вернитесь в бой"}},
        {Locale::DE, {"Schließe die Tasche", "in den Kampf zurück"}},
        {Locale::FR, {"Fermez le sac", "Retournez au combat"}},
        {Locale::POR, {"Feche a bolsa", "Volte à luta"}},
        {Locale::ESP, {"Cierra la bolsa", "Vuelve al combate"}},
        {Locale::JPN, {"バッグを閉じよう", "戦いに戻ろう"}},
        {Locale::KOR, {"가방을 닫으세요", "전투로 돌아가세요"}},
        {Locale::TR, {"çantayı kapat", "savaşa dön"}},
        {Locale::IT, {"Chiudi la borsa", "Torna a combattere"}},
        {Locale::VI, {"Đóng túi", "Quay lại trận chiến"}}};
    std::vector<std::string> faults;
    for (const Locale locale : OfferedLocales()) {
        const std::string& text = step.GetValue(locale);
        const auto& [close, battle] = words.at(locale);
        if (text.find(close) == std::string::npos || text.find(battle) != std::string::npos) {
            faults.push_back(fmt::format("in language {0}: \"{1}\" does not end by closing the bag",
                                         static_cast<int>(locale), text));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A unit's preloading marks each number once for weapons, skills, chains, effects, classes, units and traps alike, so
// two of these may not share one.
TEST_F(BuiltReferences, TheKindsThatArePreloadedTogetherShareNoId) {
    // These are entry names as the packages write them. A kind that comes to be preloaded with the
    // others has to be added here, or its ids are not compared.
    const std::set<std::string_view> sharedKinds{
        "Weapon", "SkillEntry", "EffectChainEntry", "EffectConfigEntry", "ClassEntry", "UnitConfig", "Trap"};
    std::map<std::int32_t, std::string> holders;
    std::vector<std::string> collisions;
    for (const BuiltEntry& entry : entries) {
        const std::string& kind = entry.Data.EntryName.Name;
        if (!sharedKinds.contains(kind)) {
            continue;
        }
        // The first kind to use a number keeps it, and later ones are compared with that holder.
        // If 12 is a Weapon and then a Trap, the fault reads "12 is a Weapon and a Trap"; 12 met
        // twice as a Weapon is not a collision between kinds and is left alone.
        const auto [holder, isNew] = holders.emplace(entry.Data.Id.Value, kind);
        if (!isNew && holder->second != kind) {
            collisions.push_back(fmt::format("{0} is a {1} and a {2}", entry.Data.Id.Value, holder->second, kind));
        }
    }
    EXPECT_THAT(collisions, testing::IsEmpty());
}

// The battle shows a unit by its look and a skill by its, under the same name, and fails on one that has none.
TEST_F(BuiltReferences, EveryUnitAndSkillHasItsLook) {
    const std::pair<std::string_view, std::string_view> pairs[]{{"UnitConfig", "UnitVisual"},
                                                                {"SkillEntry", "SkillVisual"}};
    std::vector<std::string> faults;
    for (const auto& [kind, look] : pairs) {
        // All ids of the look are gathered before any unit or skill is judged, so the order of
        // entries in the packages does not matter. The check runs one way: a look without a unit
        // or skill is allowed.
        std::set<std::int32_t> looks;
        for (const BuiltEntry& entry : entries) {
            if (entry.Data.EntryName.Name == look) {
                looks.insert(entry.Data.Id.Value);
            }
        }
        for (const BuiltEntry& entry : entries) {
            if (entry.Data.EntryName.Name == kind && !looks.contains(entry.Data.Id.Value)) {
                faults.push_back(fmt::format("{0}/{1} has no {2}", entry.Data.Category, entry.Data.Id.Value, look));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The rules that the sample game's data keeps, which no reference shows: a stat that no item modifier raises, a diary
// whose faction no restriction names, a capital whose faction keeps no diary, a factor that is 0 where 1 is neutral, or
// a parameter capped at 0.
TEST_F(BuiltReferences, TheDataKeepsTheRulesOfItsKinds) {
    // Parses the entries into lists by entry name, with a second list under the name and "#id" for
    // their ids. The two are filled together, so an index in one belongs to the same index in the
    // other; the search for capitals below depends on that.
    std::map<std::string, std::vector<JsonValue>> kinds;
    for (const BuiltEntry& entry : entries) {
        const std::string text(entry.Data.Data.begin(), entry.Data.Data.end());
        kinds[entry.Data.EntryName.Name].push_back(JsonValue::Parse(text));
        kinds[entry.Data.EntryName.Name + "#id"].push_back(JsonValue::Parse(std::to_string(entry.Data.Id.Value)));
    }
    // Builds a set of numbers by letting read pick them from each entry of a kind. A kind without
    // entries gives an empty set, and whatever is then looked up in it is reported as missing.
    const auto numbers = [&](std::string_view kind, auto read) {
        std::set<std::int64_t> found;
        for (const JsonValue& value : kinds[std::string(kind)]) {
            read(value, found);
        }
        return found;
    };
    std::vector<std::string> faults;

    const std::set<std::int64_t> raised = numbers("ItemModifierStat", [](const JsonValue& value, auto& found) {
        found.insert(value.At("StatId").AsNumber<std::int64_t>());
    });
    for (const JsonValue& stat : kinds["StatEntry#id"]) {
        if (!raised.contains(stat.AsNumber<std::int64_t>())) {
            faults.push_back(fmt::format("the stat {0} has no stat modifier", stat.AsNumber<std::int64_t>()));
        }
    }

    const std::set<std::int64_t> restricted = numbers("ReputationRestriction", [](const JsonValue& value, auto& found) {
        for (const JsonValue& fraction : value.At("Fractions").Elements()) {
            found.insert(fraction.AsNumber<std::int64_t>());
        }
    });
    for (const JsonValue& diary : kinds["DiaryEntry"]) {
        if (!restricted.contains(diary.At("FractionId").AsNumber<std::int64_t>())) {
            faults.push_back(fmt::format("the diary of the faction {0} has no reputation restriction",
                                         diary.At("FractionId").AsNumber<std::int64_t>()));
        }
    }

    // A capital's hall shows the player's favour with the fraction of its node, which only a diary of that fraction
    // keeps: a capital of a fraction without one could not show it.
    const std::set<std::int64_t> kept = numbers("DiaryEntry", [](const JsonValue& value, auto& found) {
        found.insert(value.At("FractionId").AsNumber<std::int64_t>());
    });
    std::set<std::int64_t> capitals;
    for (std::size_t index = 0; index < kinds["Location"].size(); ++index) {
        const JsonValue& type = kinds["Location"][index].At("LocationType");
        // The location type may be written as a name or as a number, so both "Capital" and 1 are
        // accepted. Asking a number for its string, or the other way round, is avoided by looking
        // at the kind first.
        if (type.Kind() == JsonKind::String ? type.AsString() == "Capital" : type.AsNumber<int>() == 1) {
            capitals.insert(kinds["Location#id"][index].AsNumber<std::int64_t>());
        }
    }
    for (const JsonValue& node : kinds["GlobalMapNode"]) {
        const JsonValue* byRank = node.Find("LocationByRank");
        const JsonValue* fraction = node.Find("Fraction");
        if (!byRank || !fraction) {
            continue;
        }
        // A node can lead to different places by rank: the default one and one for each interval.
        // All are gathered, since a node whose default is a village but whose later rank is a
        // capital needs the faction's diary just as well.
        std::vector<std::int64_t> locations;
        if (const JsonValue* byDefault = byRank->Find("DefaultValue")) {
            locations.push_back(byDefault->AsNumber<std::int64_t>());
        }
        if (const JsonValue* intervals = byRank->Find("Intervals")) {
            for (const JsonValue& interval : intervals->Elements()) {
                locations.push_back(interval.At("Value").AsNumber<std::int64_t>());
            }
        }
        if (std::ranges::any_of(locations, [&](std::int64_t id) { return capitals.contains(id); }) &&
            !kept.contains(fraction->AsNumber<std::int64_t>())) {
            faults.push_back(
                fmt::format("a capital is of the faction {0}, which has no diary", fraction->NumberText()));
        }
    }

    // The energy that the exit window and the map's panel show for a place's blacksmith is that of his repair shop.
    std::set<std::int64_t> repairShops;
    for (const JsonValue& id : kinds["NpcShopRepair#id"]) {
        repairShops.insert(id.AsNumber<std::int64_t>());
    }
    int smiths = 0;
    for (const JsonValue& visual : kinds["LocationVisualEntry"]) {
        const JsonValue* smith = visual.Find("BlacksmithNpcId");
        // An absent blacksmith and an id of 0 both mean that the place has none. Those with one
        // are counted, so that the check fails if the field stops being found at all.
        if (!smith || smith->AsNumber<std::int64_t>() == 0) {
            continue;
        }
        ++smiths;
        if (!repairShops.contains(smith->AsNumber<std::int64_t>())) {
            faults.push_back(fmt::format("the blacksmith {0} of a place has no repair shop", smith->NumberText()));
        }
    }
    EXPECT_GT(smiths, 0) << "no place has a blacksmith";

    for (const std::string_view kind : {"ClassEntry", "UnitConfig", "Trap"}) {
        for (const JsonValue& entry : kinds[std::string(kind)]) {
            const JsonValue* parameters = entry.Find("BattleParameters");
            for (const std::string_view factor :
                 {"DamageResist", "FrontResist", "AttackSpeed", "AttackDamageMultiplier", "IncomingHealMultiplier",
                  "OutgoingHealMultiplier"}) {
                const JsonValue* value = parameters ? parameters->Find(factor) : nullptr;
                // A factor that is missing is reported just like one that is 0, as both would
                // leave the unit without the neutral 1. An entry with no BattleParameters at all
                // is passed over.
                if (parameters && (!value || value->AsNumber<float>() == 0)) {
                    faults.push_back(fmt::format("a {0} has no {1}, whose neutral is 1", kind, factor));
                }
            }
        }
    }

    for (const JsonValue& parameter : kinds["UnitParameterEntry"]) {
        // Each step allows for the one before being absent, so a parameter without a limit or
        // without an upper bound ends up as a fault too. The bound has to be above 0: 0.5 passes,
        // 0 and -1 do not.
        const JsonValue* limit = parameter.Find("Limit");
        const JsonValue* bound = limit ? limit->Find("UpperBound") : nullptr;
        if (!bound || bound->AsNumber<float>() <= 0) {
            faults.push_back(fmt::format("the parameter {0} is capped at 0", parameter.At("Type").NumberText()));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Every node of the world map shows a picture: that of the place it leads to at its first rank, or its own. A node
// without one is drawn as a bare disc.
TEST_F(BuiltReferences, EveryNodeOfTheMapHasItsPicture) {
    // Tells whether an asset field names something, in the forms it can be written in: a non-empty
    // string, or an object with at least one non-empty string or a number other than 0. A missing
    // field and a null name nothing.
    const auto named = [](const JsonValue* asset) {
        if (!asset || asset->Kind() == JsonKind::Null) {
            return false;
        }
        if (asset->Kind() == JsonKind::String) {
            return !asset->AsString().empty();
        }
        return std::ranges::any_of(asset->Members(), [](const JsonValue& member) {
            return (member.Kind() == JsonKind::String && !member.AsString().empty()) ||
                   (member.Kind() == JsonKind::Number && member.NumberText() != "0");
        });
    };
    // Keyed by id inside each kind, because a node, its visual and the place it leads to are found
    // from one another by number. Indexing an absent kind in the loop below adds an empty one;
    // std::map keeps references to its other elements valid, so the running loop is not disturbed.
    std::map<std::string, std::map<std::int32_t, JsonValue>> kinds;
    for (const BuiltEntry& entry : entries) {
        const std::string text(entry.Data.Data.begin(), entry.Data.Data.end());
        kinds[entry.Data.EntryName.Name].emplace(entry.Data.Id.Value, JsonValue::Parse(text));
    }
    std::vector<std::string> faults;
    for (const auto& [id, visual] : kinds["GlobalMapNodeVisual"]) {
        bool pictured = named(visual.Find("SmallIllustration"));
        const auto node = kinds["GlobalMapNode"].find(id);
        const JsonValue* byRank = node != kinds["GlobalMapNode"].end() ? node->second.Find("LocationByRank") : nullptr;
        // DefaultValue is taken as the place of the first rank. Its picture is added to the node's
        // own by |=, so either is enough; a node without an entry, a rank table or a visual of its
        // place falls back on its own picture alone.
        if (const JsonValue* first = byRank ? byRank->Find("DefaultValue") : nullptr) {
            const auto place = kinds["LocationVisualEntry"].find(first->AsNumber<std::int32_t>());
            pictured |= place != kinds["LocationVisualEntry"].end() && named(place->second.Find("SmallIllustration"));
        }
        if (!pictured) {
            faults.push_back(fmt::format("the node {0} has no picture", id));
        }
    }
    EXPECT_FALSE(kinds["GlobalMapNodeVisual"].empty());
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Tries the collector and Dangling on a sample with known faults, so that the empty lists expected
// above are known to mean something. The match is complete: an extra fault fails as much as a
// missing one. The comma after the number matters, as "ItemId 7" alone would also match an ItemId
// 70.
TEST_F(BuiltReferences, ADanglingIdTextOrAssetIsReported) {
    const DanglingSample sample;
    ReferenceCollector collector;
    collector.Walk(TypeOf<DanglingSample>(), &sample, "sample");
    EXPECT_THAT(Dangling(collector.Found),
                testing::UnorderedElementsAre(testing::StartsWith("sample.Item names the ItemId 7,"),
                                              testing::StartsWith("sample.Texts[0] names the UILocalizationId 9,"),
                                              testing::StartsWith("sample.Icon names the asset"),
                                              testing::StartsWith("sample.Category names the ItemCategoryId 5,")));
}

} // namespace
} // namespace Orvane::Configuration
