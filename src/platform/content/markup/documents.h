#pragma once

#include <string>
#include <vector>

#include "platform/base/object.h"

namespace Orvane {
struct AssetFile;
class SceneObject;
} // namespace Orvane

// The kinds of file that are written in the markup of docs/blueprints.md. Each function throws ContentException.
namespace Orvane::Markup {

struct Attribute;

struct SceneContents {
    std::string Name;
    std::vector<Ref<SceneObject>> Roots;
};

SceneContents ReadScene(const AssetFile& file);
Ref<SceneObject> ReadBlueprint(const AssetFile& file);
// A new tree from the file that the attribute names. The loaded blueprint is not copied, as its users may change it.
Ref<SceneObject> ReadNestedBlueprint(const Attribute& from);
Ref<Object> ReadDataAsset(const AssetFile& file);

} // namespace Orvane::Markup
