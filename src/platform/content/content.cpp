/*
 * Turns references into loaded objects. The cache pairs the files the catalog finds with the
 * loaders for their extension, tries these pairs from the likeliest on, and takes the first whose
 * object, or named part of it, can be viewed as the wanted type. An entry remembers its object
 * through a Handle and holds it by Ref while it has users. The ways to load share this search and
 * differ in when it runs and in whether, and for how long, they count as a user.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <deque>

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/closing_scope.h"
#include "platform/base/process_state.h"
#include "platform/content/content_exception.h"
#include "platform/content/markup/documents.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

namespace {

// An asset made by code is listed as a file of this kind, whose entry is filled from the start.
constexpr std::string_view BuiltInExtension = ".builtin";

struct LoaderEntry {
    std::string Extension;
    Type Produced;
    Content::Loader Load;
};

// One file as one loader reads it.
struct Entry final : Object {
    Entry(const AssetFile& file, const LoaderEntry& loader) : Source(file), Loader(loader) {}

    // Call it after Loaded is set and while something still holds the object, as the Ref is taken
    // from the Handle. It pins the whole object, even for a user who wants just a part.
    void AddUser() {
        ++Users;
        Kept = Loaded.Lock();
    }

    void RemoveUser() {
        // With the last user gone the entry lets go, and the object lives on only while others
        // hold it. Loaded then tells whether it can be shared again or must be read anew.
        if (--Users == 0) {
            Kept = nullptr;
        }
    }

    const AssetFile& Source;
    const LoaderEntry& Loader;
    Handle<Object> Loaded;
    Ref<Object> Kept;
    int Users = 0;
    bool IsLoading = false;
};

struct Found {
    Ref<Object> Result;
    Ref<Entry> Origin;
    // What the result is a part of, until a user keeps it.
    Ref<Object> Whole;
};

// How likely a loader is to give what is wanted: 0 is certain, and 2 only by way of a sub-object.
int Remoteness(Type produced, Type wanted) {
    if (produced.Is(wanted)) {
        return 0;
    }
    // The root of a blueprint may carry the wanted component, or one with the wanted interface,
    // but that shows only after loading, hence 1. Any other type could come from a sub-object at
    // best.
    const bool mayBeComponent = wanted.Is(TypeId<Component>()) || wanted.IsInterface();
    if (produced == TypeId<SceneObject>()) {
        return mayBeComponent ? 1 : 2;
    }
    // A loader that promises a base class may still give the wanted class: ".asset" promises an
    // Asset, so a class derived from Asset gets 1 here.
    return wanted.Is(produced) || wanted.IsInterface() ? 1 : 2;
}

Ref<Object> PartOf(const Ref<Object>& whole, const std::string& name) {
    if (name.empty()) {
        return whole;
    }
    if (const auto blueprint = whole.As<SceneObject>()) {
        return blueprint->FindChild(name).Lock();
    }
    const auto asset = whole.As<Asset>();
    return asset ? asset->FindSubAsset(name) : nullptr;
}

} // namespace

class Content::Cache {
public:
    static Cache& Get() { return ProcessState::Get<Cache>(); }

    std::vector<Ref<Entry>> Candidates(const AssetReference& reference, Type wanted) {
        // Distance 2 can succeed only through a named part, so without a name those files are not
        // even read.
        const int limit = reference.SubObjectName().empty() ? 1 : 2;
        std::vector<Ref<Entry>> candidates;
        // One pass for each distance puts the likeliest first. Within a pass the order is that of
        // the catalog's files, then that of the loaders' registration. Entries are made here, but
        // nothing is loaded.
        for (int remoteness = 0; remoteness <= limit; ++remoteness) {
            for (const AssetFile* file : Catalog::Get().Find(reference)) {
                for (const LoaderEntry& loader : Loaders) {
                    if (loader.Extension == file->Extension && Remoteness(loader.Produced, wanted) == remoteness) {
                        candidates.push_back(EntryFor(*file, loader));
                    }
                }
            }
        }
        return candidates;
    }

    Found Find(const AssetReference& reference, Type wanted) {
        for (const Ref<Entry>& entry : Candidates(reference, wanted)) {
            // Held until the part has been found and returned, because the entry itself may hold
            // no Ref. A file that fails to load ends the search with its exception; one that loads
            // but does not fit lets the next candidate try.
            const Ref<Object> whole = entry->Loaded ? entry->Loaded.Lock() : Read(*entry);
            if (const auto result = Detail::ViewAs(PartOf(whole, reference.SubObjectName()), wanted)) {
                // A whole asset got its path when it was loaded, so this names a part when it is
                // first found, as "ui/icons#sword".
                if (const auto part = result.As<Asset>(); part && part->assetPath.empty()) {
                    part->assetPath = entry->Source.PathWithoutExtension() + '#' + reference.SubObjectName();
                }
                return {result, entry, whole};
            }
        }
        throw AssetNotFoundException("There is no {0} '{1}'", wanted.Name(), reference.Describe());
    }

    void Finish(Detail::LoadState& load, const AssetReference& reference, Type wanted) {
        // Released before its turn came: nothing is read and no user is added.
        if (load.IsReleased) {
            return;
        }
        try {
            const Found found = Find(reference, wanted);
            found.Origin->AddUser();
            // The user added above lasts until the load is released. The callback holds the entry
            // by Ref.
            load.OnRelease = {found.Origin, &Entry::RemoveUser};
            load.Result = found.Result;
        } catch (...) {
            load.Error = std::current_exception();
        }
        // Result or error must be in place before this, since it resumes those who wait.
        load.Done.SetResult();
        if (load.Error) {
            // Awaiters already waiting have been thrown the error by now, and one that awaits a load done at once
            // as soon as it is given has been by the time the queue comes to this.
            MainThreadDispatcher::Schedule([kept = Ref<Detail::LoadState>(&load)] { ReportUnlessHandedOn(*kept); });
        }
    }

    // A failed load writes its error to the log only when nobody took it: the awaiter that was thrown it hands it
    // on to whoever handles it, and that one writes it, so that one failure makes one line.
    static void ReportUnlessHandedOn(const Detail::LoadState& load) {
        if (load.IsErrorHandedOn) {
            return;
        }
        try {
            // Thrown again just to sort it by type: a missing asset gives a warning with its
            // message, anything else is logged as the current exception.
            std::rethrow_exception(load.Error);
        } catch (const AssetNotFoundException& error) {
            Log::Warning(error.Message());
        } catch (...) {
            Log::CurrentException();
        }
    }

    // A deque, because entries refer to its elements.
    std::deque<LoaderEntry> Loaders{
        {".blueprint", TypeId<SceneObject>(), Markup::ReadBlueprint},
        {".asset", TypeId<Asset>(), Markup::ReadDataAsset},
        {std::string(BuiltInExtension), TypeId<Asset>(), nullptr},
    };

private:
    // One entry for each pair of file and loader, so two loaders for the same file give two
    // separate objects. Both addresses in the key are stable.
    const Ref<Entry>& EntryFor(const AssetFile& file, const LoaderEntry& loader) {
        Ref<Entry>& entry = entries[{&file, &loader}];
        if (!entry) {
            entry = MakeRef<Entry>(file, loader);
        }
        return entry;
    }

    static Ref<Object> Read(Entry& entry) {
        // Already set means that the loader, directly or through other files, has asked for the
        // file it is still reading. Throwing here stops an endless recursion.
        if (std::exchange(entry.IsLoading, true)) {
            throw ContentException("{0} needs itself in order to load", entry.Source.Path);
        }
        // Clears the mark after a failure too, so that a later load can try again. It stands after
        // the check, so the nested call that throws leaves the outer call's mark alone.
        const ClosingScope done([&] { entry.IsLoading = false; });
        try {
            const Ref<Object> loaded = entry.Loader.Load(entry.Source);
            if (const auto asset = loaded.As<Asset>()) {
                // Set before OnLoaded, which may therefore use the path. Loaded follows last, so
                // an asset whose OnLoaded throws is not remembered.
                asset->assetPath = entry.Source.PathWithoutExtension();
                asset->OnLoaded();
            }
            entry.Loaded = loaded;
            return loaded;
        } catch (const ContentException&) {
            throw;
        } catch (const std::exception& error) {
            // Puts the file in front of a message that lacks it, as in "ui/icons.asset: reason"; a
            // ContentException passes unchanged.
            throw ContentException("{0}: {1}", entry.Source.Path, error.what());
        }
    }

    std::map<std::pair<const AssetFile*, const LoaderEntry*>, Ref<Entry>> entries;
};

void Content::AddLoader(std::string extension, Type produced, Loader loader) {
    Cache::Get().Loaders.push_back({std::move(extension), produced, std::move(loader)});
}

void Content::AddBlueprintLoader(std::string extension, Loader loader) {
    AddLoader(std::move(extension), TypeId<SceneObject>(), std::move(loader));
}

void Content::AddAsset(const std::string& path, const Ref<Asset>& asset) {
    const std::string file = path + std::string(BuiltInExtension);
    Catalog::Get().AddFile(file, {});
    // The GUID of the full name, extension included, leaves out other files with the same stem.
    // Adding a path again leads to the same entry, whose asset is then replaced.
    const auto entry = Cache::Get().Candidates({AssetReference::GuidOfPath(file), {}}, TypeId<Asset>()).front();
    asset->assetPath = path;
    entry->Loaded = asset;
    // This user is never removed, so the entry stays filled and its null loader is not needed.
    entry->AddUser();
}

bool Content::Contains(const AssetReference& reference) {
    return !Catalog::Get().Find(reference).empty();
}

Ref<Object> Content::Load(const AssetReference& reference, Type type) {
    const Found found = Cache::Get().Find(reference, type);
    // The caller's Ref is enough for a whole asset. For a blueprint, a component or a part the
    // entry must hold the whole, and as nothing takes this user back, it does so for good.
    if (!found.Result.As<Asset>() || found.Result != found.Whole) {
        found.Origin->AddUser();
    }
    return found.Result;
}

Ref<Object> Content::LoadAndKeep(const AssetReference& reference, Type type) {
    const Found found = Cache::Get().Find(reference, type);
    found.Origin->AddUser();
    return found.Result;
}

LoadOperation Content::LoadAsync(const AssetReference& reference, Type type) {
    const auto load = MakeRef<Detail::LoadState>();
    // Captures copies, since the caller's reference may be gone when the queue gets to it.
    const auto finish = [load, reference, type] { Cache::Get().Finish(*load, reference, type); };
    const auto candidates = Cache::Get().Candidates(reference, type);
    // With no candidates the load is still queued; the search then throws, and the error reaches
    // the caller through the load.
    if (!candidates.empty() && candidates.front()->Loaded) {
        finish();
    } else {
        MainThreadDispatcher::Schedule(finish);
    }
    return LoadOperation(load);
}

std::vector<std::string> Content::Check() {
    std::vector<std::string> problems;
    for (const AssetFile* file : Catalog::Get().Files()) {
        try {
            if (file->Extension == ".scene") {
                Markup::ReadScene(*file);
            } else if (file->Extension == ".blueprint" || file->Extension == ".asset") {
                // Goes by the full path, so that each of several files with the same stem is
                // checked. No user is added, so what was read just for this can be unloaded again.
                Cache::Get().Find({AssetReference::GuidOfPath(file->Path), {}}, TypeId<Object>());
            }
        } catch (const std::exception& error) {
            // A broken file that several others need fails with the same message each time; it is
            // listed once.
            if (std::ranges::find(problems, error.what()) == problems.end()) {
                problems.emplace_back(error.what());
            }
        }
    }
    return problems;
}

} // namespace Orvane
