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
// The objects and components of the file, and of what it nests, with no field set: for a tool that asks only what a
// file places, at a fraction of the cost, since setting the fields loads every asset that they name.
SceneContents ReadShape(const AssetFile& file);
// A new tree from the file that the attribute names. The loaded blueprint is not copied, as its users may change it.
Ref<SceneObject> ReadNestedBlueprint(const Attribute& from);
Ref<Object> ReadDataAsset(const AssetFile& file);

} // namespace Orvane::Markup
