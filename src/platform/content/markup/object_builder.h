#pragma once

#include <vector>

#include "platform/content/markup/value_reader.h"

namespace Orvane::Markup {

// Turns the elements of one file into detached objects. Build makes the objects and components; Finish then sets their
// fields, when everything that a reference can name exists.
class ObjectBuilder {
public:
    // The element has to stay until Finish.
    Ref<SceneObject> Build(const Element& element) { return BuildObject(element, nullptr); }
    void Finish();

private:
    // An element and what it stands for: an object, or for <with.Class> one component of it.
    struct Declaration {
        const Element* Source;
        SceneObject* Owner;
        Component* Only = nullptr;
    };

    Ref<SceneObject> BuildObject(const Element& element, SceneObject* parent);
    void Extend(SceneObject& object, const Element& element);
    void BuildChild(SceneObject& object, const Element& child);

    void Configure(const Declaration& declaration) const;
    void SetAttribute(const Declaration& declaration, const Attribute& attribute) const;

    NameScope scope;
    std::vector<Declaration> declarations;
};

} // namespace Orvane::Markup
