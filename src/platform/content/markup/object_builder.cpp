/*
 * Builds scene objects from elements in two passes. The first creates objects and components from
 * the top down, enters the objects in the scope and notes a declaration for each object element,
 * <At> and <with.Class>. Finish goes through the declarations in the same order and writes
 * attributes, roles and <set.…> children through ValueReader. A reference can therefore name an
 * object that is written further down in the file.
 */
#include "platform/content/markup/object_builder.h"

#include <algorithm>
#include <cctype>

#include "platform/base/text/strings.h"
#include "platform/base/types/scalars.h"
#include "platform/content/markup/documents.h"

namespace Orvane::Markup {

namespace {

// Beside these, <Use> has `from` and <At> has `path`.
constexpr std::array<std::string_view, 7> ObjectAttributes{"name", "active", "layer", "tag", "with", "as", "repeat"};

// Configure must not look for fields of these names, since they are dealt with elsewhere. The
// whole name is compared, so "Image.name" still reaches a field, and so does `path` on an element
// other than <At>.
bool IsAboutTheObject(const Element& element, const Attribute& attribute) {
    return std::ranges::find(ObjectAttributes, attribute.Name) != ObjectAttributes.end() ||
           (element.Tag == "Use" && attribute.Name == "from") || (element.Tag == "At" && attribute.Name == "path");
}

template <class T>
T Read(const Attribute& attribute) {
    T value{};
    attribute.Where.Blame([&] { ParseScalar(TypeOf<T>(), &value, attribute.Text); });
    return value;
}

// The class of "Image.color"; none for "color" and "padding.left".
Type ClassPrefixOf(const Attribute& attribute) {
    const std::size_t dot = attribute.Name.find('.');
    // The capital alone tells a class from a nested field. front() is read only after a dot was
    // found, so the name is not empty there.
    if (dot == std::string::npos || !std::isupper(static_cast<unsigned char>(attribute.Name.front()))) {
        return {};
    }
    return attribute.Where.Blame([&] { return FindClass(attribute.Name.substr(0, dot)); });
}

Component& Add(SceneObject& object, std::string_view className, const Location& where) {
    return *where.Blame([&] { return object.AddComponent(FindClass(className)); });
}

Component& GetOrAdd(SceneObject& object, Type type, const Location& where) {
    const Handle<Component> existing = object.FindComponent(type);
    return existing ? *existing : *where.Blame([&] { return object.AddComponent(type); });
}

void SetObjectProperties(SceneObject& object, const Element& element) {
    if (const Attribute* name = element.Find("name")) {
        object.SetName(name->Text);
    } else if (const Attribute* role = element.Find("as"); role && element.Tag != "At") {
        object.SetName(role->Text.substr(0, role->Text.find(' ')));
    }
    if (const Attribute* tag = element.Find("tag")) {
        object.SetTag(tag->Text);
    }
    if (const Attribute* active = element.Find("active")) {
        object.SetActive(Read<bool>(*active));
    }
    if (const Attribute* layer = element.Find("layer")) {
        // Read blames the attribute by itself, so only SetLayer is wrapped below; wrapping both
        // would put the location before the message twice.
        const int number = Read<int>(*layer);
        layer->Where.Blame([&] { object.SetLayer(number); });
    }
}

// In the order in which they are asked for a field: the transform last.
std::vector<Component*> ComponentsOf(const SceneObject& object) {
    std::vector<Component*> components;
    // Relies on the transform being the first component. Moving it to the end lets another
    // component win a field name that both have.
    for (const auto& component : object.Components().subspan(1)) {
        components.push_back(component.Get());
    }
    components.push_back(&object.GetTransform());
    return components;
}

std::vector<Slot> SlotsOf(const std::vector<Component*>& components) {
    std::vector<Slot> slots;
    for (const Component* component : components) {
        slots.emplace_back(Value(component));
    }
    return slots;
}

// Starts at the parent, so the object's own fields do not count, and the nearest object that has
// the field wins.
Slot FindFieldAbove(SceneObject& object, std::string_view name) {
    for (SceneObject* above = object.Parent().Get(); above; above = above->Parent().Get()) {
        for (const Slot& component : SlotsOf(ComponentsOf(*above))) {
            if (const Slot field = component.FindField(name)) {
                return field;
            }
        }
    }
    throw KeyNotFoundException("nothing above has a field '{0}'", name);
}

// as="icon": the object becomes the value of that field further up, or one more element of it.
void FillRole(SceneObject& object, const Component* only, std::string_view name) {
    Slot field = FindFieldAbove(object, name);
    Value added;
    // `whole` stays the field that was found, while `field` moves on to a new list element. The
    // element joins the list only after its reference is set, so a failure in between leaves the
    // list as it was. A list without Add keeps `field` as the list and fails the check for a
    // reference.
    const Slot whole = field;
    if (whole.Type.Kind() == TypeKind::List && ListOf(whole.Type).Add) {
        added = ListOf(whole.Type).Element().Create();
        field = added;
    }
    if (field.Type.Kind() != TypeKind::Reference) {
        throw InvalidCastException("'{0}' is a {1}, which cannot refer to an object", name, whole.Type.Name());
    }
    const ReferenceShape& reference = ReferenceOf(field.Type);
    // A role on <with.Class> refers to that very component; otherwise the type of the reference
    // decides which part of the object is taken.
    reference.Set(field.Address, only ? Value(only) : NameScope::PartOf(object, reference.Target()));
    if (added) {
        ListOf(whole.Type).Add(whole.Address, added.Address());
    }
}

} // namespace

Ref<SceneObject> ObjectBuilder::BuildObject(const Element& element, SceneObject* parent) {
    Ref<SceneObject> object;
    if (element.Tag == "Use") {
        object = ReadNestedBlueprint(element.Require("from"));
        object->SetParent(parent);
    } else {
        object = parent ? SceneObject::Create(element.Tag, parent).Lock() : SceneObject::CreateDetached(element.Tag);
        // The layer comes from the parent before Extend runs, so that a `layer` attribute can
        // still replace it. The root of a nested blueprint is not touched here.
        object->SetLayer(parent ? parent->Layer() : 0);
        if (element.Tag != "Object") {
            Add(*object, element.Tag, element.Where);
        }
    }
    scope.Declare(*object);
    Extend(*object, element);
    return object;
}

// Serves new objects and those that <At> finds, which may have components already. That is why
// `with` and class prefixes reuse a component where there is one.
void ObjectBuilder::Extend(SceneObject& object, const Element& element) {
    SetObjectProperties(object, element);
    if (const Attribute* with = element.Find("with")) {
        for (const std::string_view name : SplitAtAny(with->Text, " ,")) {
            GetOrAdd(object, with->Where.Blame([&] { return FindClass(name); }), with->Where);
        }
    }
    // A prefix is enough to get the component: "Image.color" gives the object an Image if it has
    // none. The field waits for Finish, where SetAttribute counts on finding that component.
    for (const Attribute& attribute : element.Attributes) {
        if (const Type type = ClassPrefixOf(attribute)) {
            GetOrAdd(object, type, attribute.Where);
        }
    }
    declarations.push_back({&element, &object});

    // Components come before children, which take their kind of transform from what the components ask for.
    for (const Element& child : element.Children) {
        if (const std::string_view name = child.TagAfter("with."); !name.empty()) {
            // Adds without looking for an existing one, and notes the component so that the
            // element's attributes go to it alone.
            declarations.push_back({&child, &object, &Add(object, name, child.Where)});
        }
    }
    for (const Element& child : element.Children) {
        if (!child.Tag.starts_with("with.") && !child.Tag.starts_with("set.")) {
            BuildChild(object, child);
        }
    }
}

void ObjectBuilder::BuildChild(SceneObject& object, const Element& child) {
    if (child.Tag == "At") {
        const Attribute& path = child.Require("path");
        // The path is resolved at once, so it leads only to what is built by now: an <At> has to
        // follow the sibling it goes into.
        Extend(*path.Where.Blame([&] { return &NameScope::FindBelow(object, path.Text); }), child);
        return;
    }
    const Attribute* repeat = child.Find("repeat");
    // Each round builds a separate object from the same element, so repeat="3" gives three with
    // the same name. Zero or less gives none.
    for (int remaining = repeat ? Read<int>(*repeat) : 1; remaining > 0; --remaining) {
        BuildObject(child, &object);
    }
}

void ObjectBuilder::Finish() {
    // The order is that of the file, which also decides the order of elements when several objects
    // fill one list by `as`.
    for (const Declaration& declaration : declarations) {
        Configure(declaration);
    }
}

void ObjectBuilder::Configure(const Declaration& declaration) const {
    const auto& [element, object, only] = declaration;
    // Text between the tags counts as a `text` attribute. It is written first, so an attribute of
    // that name overrides it.
    if (!element->Text.empty()) {
        SetAttribute(declaration, {"text", element->Text, element->Where});
    }
    for (const Attribute& attribute : element->Attributes) {
        if (attribute.Name == "as") {
            for (const std::string_view name : SplitAtAny(attribute.Text, " ,")) {
                attribute.Where.Blame([&] { FillRole(*object, only, name); });
            }
        } else if (only || !IsAboutTheObject(*element, attribute)) {
            SetAttribute(declaration, attribute);
        }
    }
    for (const Element& child : element->Children) {
        // For a component, children without "set." are passed on too, so that SetMember refuses
        // them. For an object they were built in the first pass.
        if (only || child.Tag.starts_with("set.")) {
            ValueReader(scope, *object).SetMember(SlotsOf(only ? std::vector{only} : ComponentsOf(*object)), child);
        }
    }
    // Fields are written by address, which the transform cannot notice, so it is told once this
    // declaration is done.
    object->GetTransform().OnFieldsWritten();
}

void ObjectBuilder::SetAttribute(const Declaration& declaration, const Attribute& attribute) const {
    const auto& [element, object, only] = declaration;
    std::vector<Component*> components = only ? std::vector{only} : ComponentsOf(*object);
    Attribute member = attribute;
    if (const Type type = only ? Type() : ClassPrefixOf(attribute)) {
        // "Image.color" narrows the search to the Image and becomes "color": the dot is at 5, so
        // six characters go. Inside <with.Class> a dotted name is left whole, as the path of a
        // nested field.
        components = {object->FindComponent(type).Get()};
        member.Name.erase(0, member.Name.find('.') + 1);
    }
    if (member.Name == "enabled") {
        // Without a prefix this is the first component after the transform, or the transform
        // itself when it stands alone.
        components.front()->SetEnabled(Read<bool>(member));
    } else {
        ValueReader(scope, *object).SetMember(SlotsOf(components), member);
    }
}

} // namespace Orvane::Markup
