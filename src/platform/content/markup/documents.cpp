#include "platform/content/markup/documents.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/base/closing_scope.h"
#include "platform/base/process_state.h"
#include "platform/content/asset.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/content/markup/object_builder.h"
#include "platform/content/markup/styles.h"

namespace Orvane::Markup {

namespace {

// Parsed files with their styles applied, kept because a small blueprint is nested in hundreds of others.
class Library {
public:
    static Library& Get() { return ProcessState::Get<Library>(); }

    std::shared_ptr<const Element> Open(const AssetFile& file) {
        if (catalogRevision != Catalog::Get().Revision()) {
            ReadSharedStyles();
        }
        std::shared_ptr<const Element>& document = documents[&file];
        if (!document) {
            Element root = Parse(file.Path, file.Read());
            Styles styles(&sharedStyles);
            styles.Collect(root);
            styles.Apply(root);
            document = std::make_shared<Element>(std::move(root));
        }
        return document;
    }

    // The blueprints being built, outermost first.
    std::vector<const AssetFile*> Building;
    // Whether the objects being read are left without their fields.
    bool ShapesOnly = false;

private:
    void ReadSharedStyles() {
        documents.clear();
        sharedStyles = Styles();
        for (const AssetFile* file : Catalog::Get().Files(".styles")) {
            Element root = Parse(file->Path, file->Read());
            sharedStyles.Collect(root);
            if (!root.Children.empty()) {
                root.Children.front().Where.Fail("only <Style> and <Constant> can stand here");
            }
        }
        catalogRevision = Catalog::Get().Revision();
    }

    std::map<const AssetFile*, std::shared_ptr<const Element>> documents;
    Styles sharedStyles;
    int catalogRevision = -1;
};

void RefuseRepeat(const Element& root) {
    if (const Attribute* repeat = root.Find("repeat")) {
        repeat->Where.Fail("a root cannot be repeated");
    }
}

void FinishUnlessShapesOnly(ObjectBuilder& builder) {
    if (!Library::Get().ShapesOnly) {
        builder.Finish();
    }
}

} // namespace

SceneContents ReadScene(const AssetFile& file) {
    const auto root = Library::Get().Open(file);
    if (root->Tag != "Scene") {
        root->Where.Fail("a scene begins with <Scene>");
    }
    SceneContents contents{.Name = std::filesystem::path(file.Path).stem().string()};
    for (const Attribute& attribute : root->Attributes) {
        if (attribute.Name != "name") {
            attribute.Where.Fail("a scene has no '{0}'", attribute.Name);
        }
        contents.Name = attribute.Text;
    }
    ObjectBuilder builder;
    for (const Element& child : root->Children) {
        RefuseRepeat(child);
        contents.Roots.push_back(builder.Build(child));
    }
    FinishUnlessShapesOnly(builder);
    return contents;
}

Ref<SceneObject> ReadBlueprint(const AssetFile& file) {
    Library& library = Library::Get();
    const auto root = library.Open(file);
    RefuseRepeat(*root);
    library.Building.push_back(&file);
    const ClosingScope done([&] { library.Building.pop_back(); });

    ObjectBuilder builder;
    const Ref<SceneObject> blueprint = builder.Build(*root);
    FinishUnlessShapesOnly(builder);
    return blueprint;
}

SceneContents ReadShape(const AssetFile& file) {
    Library& library = Library::Get();
    const bool wasShapesOnly = std::exchange(library.ShapesOnly, true);
    const ClosingScope done([&] { library.ShapesOnly = wasShapesOnly; });
    if (file.Extension == ".scene") {
        return ReadScene(file);
    }
    SceneContents contents{.Name = std::filesystem::path(file.Path).stem().string()};
    contents.Roots.push_back(ReadBlueprint(file));
    return contents;
}

Ref<SceneObject> ReadNestedBlueprint(const Attribute& from) {
    const AssetReference reference = AssetReference::Parse(from.Text);
    const auto files = Catalog::Get().Find(reference);
    if (!files.empty() && std::ranges::count(files, ".blueprint", &AssetFile::Extension) == 0) {
        return from.Where.Blame([&] { return Clone(*Content::Load<SceneObject>(reference)); });
    }
    const AssetFile* file = from.Where.Blame([&] { return &Catalog::Get().Require(reference, ".blueprint"); });
    if (std::ranges::count(Library::Get().Building, file) > 0) {
        from.Where.Fail("{0} contains itself", file->Path);
    }
    return ReadBlueprint(*file);
}

Ref<Object> ReadDataAsset(const AssetFile& file) {
    return ValueReader().CreateRecord(*Library::Get().Open(file), TypeId<Asset>()).Owner();
}

} // namespace Orvane::Markup
