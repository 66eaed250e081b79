/*
 * Reads pictures, sprites, materials and models from asset files and registers a loader for each
 * extension and type. Pictures go through ReadPicture, which may fill a PictureSettings that the
 * caller then applies to the texture or sprite. Materials are built from the attributes of one
 * root element, and models are handed to ReadGltf. Errors in an attribute are raised through its
 * `Where`.
 */
#include "platform/render/files/loaders.h"

#include "platform/base/text/strings.h"
#include "platform/content/content.h"
#include "platform/content/markup/element.h"
#include "platform/render/files/gltf.h"
#include "platform/render/files/sprite_atlas.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {
namespace {

// One to four numbers; `missing` gives those that are left out.
Vector4 ParseNumbers(std::string_view text, Vector4 missing) {
    const auto words = SplitAtAny(text, " ,");
    if (words.empty() || words.size() > 4) {
        throw FormatException("\"{0}\" is not one to four numbers", text);
    }
    for (int index = 0; const std::string_view word : words) {
        // The numbers overwrite `missing` from the front, so "0.5 0.25" over 0 0 0 1 gives 0.5
        // 0.25 0 1.
        missing[index++] = ParseNumber<float>(word);
    }
    return missing;
}

// What a picture says about itself, in the root element of an SVG or in a sprite file.
struct PictureSettings {
    void Read(const Markup::Element& element, const std::string& prefix) {
        // Attributes that are absent leave their setting as it was.
        if (const Markup::Attribute* scale = element.Find(prefix + "scale")) {
            Scale = scale->Where.Blame([&] { return ParseNumber<float>(scale->Text); });
            // Written as a negation so that a NaN, which fails every comparison, is refused too.
            if (!(Scale > 0 && Scale <= 16)) {
                scale->Where.Fail("The scale must be above 0 and at most 16");
            }
        }
        // The text is parsed twice, first for the number that fills the gaps: "8" gives 8 8 8 8,
        // and "8 4" gives 8 4 8 8.
        if (const Markup::Attribute* border = element.Find(prefix + "border")) {
            // One number is for all four sides.
            Border = border->Where.Blame(
                [&] { return ParseNumbers(border->Text, Vector4(ParseNumbers(border->Text, {}).x)); });
        }
        const Markup::Attribute* repeats = element.Find(prefix + "repeats");
        // Any text other than exactly "true" turns repeating off.
        Repeats = repeats ? repeats->Text == "true" : Repeats;
    }

    float Scale = 1; // pixels to a unit
    Vector4 Border{};
    bool Repeats = false;
};

// `settings` goes both ways: an SVG may change it, and its scale is then used to decode. Other
// pictures leave it alone, so values that came from a sprite file survive.
Bitmap ReadPicture(const AssetFile& file, PictureSettings& settings) {
    const std::string bytes = file.Read();
    // The rasteriser draws what it can of a damaged file without a word, so it is read as XML first.
    if (file.Extension == ".svg") {
        // The prefix keeps these settings apart from the attributes that SVG itself defines, and
        // it must be read before decoding for the scale to count.
        settings.Read(Markup::Parse(file.Path, bytes), "data-");
    }
    return Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file.Path,
                          settings.Scale);
}

std::string NameOf(const AssetFile& file) {
    return std::filesystem::path(file.Path).stem().string();
}

// Of the settings, the border has no meaning for a bare texture and is dropped.
Ref<Object> LoadTexture(const AssetFile& file) {
    PictureSettings settings;
    Bitmap picture = ReadPicture(file, settings);
    const auto texture = MakeRef<Texture>(std::move(picture), Sampling{.Repeats = settings.Repeats, .Mipmaps = true});
    texture->Name = NameOf(file);
    return texture;
}

Ref<Object> MakeSprite(const AssetFile& file, Bitmap picture, const PictureSettings& settings) {
    // A repeating sprite needs a texture to itself, since wrapping on a shared page would run into
    // the neighbouring sprites.
    const Ref<Sprite> sprite = settings.Repeats
                                   ? MakeRef<Sprite>(MakeRef<Texture>(std::move(picture), Sampling{.Repeats = true}))
                                   : PackSprite(std::move(picture));
    sprite->Name = NameOf(file);
    // Pixels become units here: a packed picture 64 pixels wide at scale 2 is 32 units wide.
    sprite->Size /= settings.Scale;
    sprite->Border = settings.Border;
    return sprite;
}

Ref<Object> LoadPictureAsSprite(const AssetFile& file) {
    PictureSettings settings;
    Bitmap picture = ReadPicture(file, settings);
    return MakeSprite(file, std::move(picture), settings);
}

Ref<Object> LoadSpriteFile(const AssetFile& file) {
    const Markup::Element root = Markup::Parse(file.Path, file.Read());
    PictureSettings settings;
    settings.Read(root, "");
    const AssetFile& image = Catalog::Get().Require(AssetReference::Parse(root.Require("image").Text), ".png");
    // The sprite is named after the sprite file, not after the picture it refers to.
    return MakeSprite(file, ReadPicture(image, settings), settings);
}

// The form of the text decides the kind of property: a leading @ is a texture reference, then a
// colour is tried, and the rest must be numbers. A lone "0.5" becomes the vector 0.5 0 0 1.
void SetProperty(Material& material, PropertyId id, std::string_view text) {
    if (text.starts_with('@')) {
        material.SetTexture(id, Content::Load<Texture>(AssetReference::Parse(text.substr(1))));
    } else if (const std::optional<Color> color = Color::TryParse(text)) {
        material.SetColor(id, *color);
    } else {
        material.SetVector(id, ParseNumbers(text, {0, 0, 0, 1}));
    }
}

void ApplyAttribute(Material& material, const std::string& name, const std::string& text) {
    constexpr std::string_view tagPrefix = "tag.";
    // The underscore is tested first, so a shader property can never be mistaken for one of the
    // fixed names below.
    if (name.starts_with('_')) {
        SetProperty(material, name, text);
    } else if (name.starts_with(tagPrefix)) {
        material.SetTag(name.substr(tagPrefix.size()), text);
    } else if (name == "queue") {
        material.SetQueue(ParseNumber<int>(text));
    } else if (name == "keywords") {
        for (const std::string_view keyword : SplitAtAny(text, " ,")) {
            material.SetKeyword(keyword, true);
        }
    } else if (name == "disabledPasses") {
        for (const std::string_view tag : SplitAtAny(text, " ,")) {
            material.SetPassEnabled(tag, false);
        }
    } else if (name != "shader") {
        throw FormatException("A material has no \"{0}\"; the name of a property begins with an underscore", name);
    }
}

Ref<Object> LoadMaterial(const AssetFile& file) {
    const Markup::Element root = Markup::Parse(file.Path, file.Read());
    const Markup::Attribute& shader = root.Require("shader");
    const auto material = shader.Where.Blame([&] { return MakeRef<Material>(shader.Text); });
    material->Name = NameOf(file);
    // Attributes are applied in the order of the list, on a material that already has its shader.
    for (const Markup::Attribute& attribute : root.Attributes) {
        attribute.Where.Blame([&] { ApplyAttribute(*material, attribute.Name, attribute.Text); });
    }
    return material;
}

Ref<Object> LoadModel(const AssetFile& file) {
    // A file without a path on disk passes its asset path instead.
    return ReadGltf(file.Read(), file.PathOnDisk.empty() ? std::filesystem::path(file.Path) : file.PathOnDisk);
}

Ref<Object> LoadModelAsBlueprint(const AssetFile& file) {
    const Ref<SceneObject> blueprint = SceneObject::CreateDetached(NameOf(file));
    const AssetReference reference(AssetReference::GuidOfPath(file.Path), {});
    // The model is fetched through the content under the guid of the same path, not parsed here,
    // and its objects are placed under the detached root.
    Content::LoadAndKeep(reference, TypeId<Model>()).As<Model>()->InstantiateUnder(*blueprint);
    return blueprint;
}

} // namespace

void AddContentLoaders() {
    Content::AddLoader<Sprite>(".sprite", LoadSpriteFile);
    // An extension may have several loaders, told apart by the type that is asked for.
    for (const char* extension : {".png", ".svg"}) {
        Content::AddLoader<Texture>(extension, LoadTexture);
        Content::AddLoader<Sprite>(extension, LoadPictureAsSprite);
    }
    Content::AddLoader<Material>(".material", LoadMaterial);
    for (const char* extension : {".gltf", ".glb"}) {
        Content::AddLoader<Model>(extension, LoadModel);
        Content::AddBlueprintLoader(extension, LoadModelAsBlueprint);
    }
}

} // namespace Orvane::Render
