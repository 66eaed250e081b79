#pragma once

#include <string_view>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Markup {

// The objects that one file declares, as its references find them. What is inside a nested blueprint is that
// blueprint's business, and is reached only by a path through its root.
class NameScope {
public:
    void Declare(SceneObject& object) { declared.push_back(&object); }

    // "Icon", "Cell/Icon", "." or "..": the nearest object of that name, first within `from` and then further out.
    // Objects of one name tie only where the rest of the path leads on from more than one of them.
    SceneObject& FindObject(SceneObject& from, std::string_view path) const;
    // The same, with an optional ":Class" after it: the object or its first component that is a `wanted`.
    Value Find(SceneObject& from, std::string_view reference, Type wanted) const;

    // Each step is a child, or else the only object of that name further down.
    static SceneObject& FindBelow(SceneObject& from, std::string_view path);
    // The object itself or its first component that is a `wanted`.
    static Value PartOf(SceneObject& object, Type wanted);

private:
    std::vector<SceneObject*> declared;
};

// A registered class by its name.
Type FindClass(std::string_view name);

} // namespace Orvane::Markup
