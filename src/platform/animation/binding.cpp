/*
 * Finds what a clip names and drives it. BoundProperty::Find turns a channel into a form with a
 * transform, or with a component and an address inside it, so that later reads and writes need no
 * search by name. BoundChannels does this for a whole list, which Show then samples and writes.
 * Events take another way: Call starts at the named object, climbs through its parents until one
 * has the method, and passes it arguments parsed from text.
 */
#include "platform/animation/binding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/math/color.h"
#include "platform/base/outline.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Animation {

namespace {

// Base types count at any depth, so a clip that names a base also reaches the components derived
// from it.
bool IsNamed(Type type, std::string_view name) {
    return type.Name() == name || std::ranges::any_of(type.Bases(), [name](Type base) { return IsNamed(base, name); });
}

// Values of these types are copied byte for byte to and from a Vector4, so a type added here must
// consist of floats only, four at most.
bool IsMadeOfFloats(Type type) {
    return type == TypeId<float>() || type == TypeId<Vector2>() || type == TypeId<Vector3>() ||
           type == TypeId<Vector4>() || type == TypeId<Color>() || type == TypeId<NumberRange>();
}

bool IsNumber(Type type) {
    using enum TypeKind;
    const TypeKind kind = type.Kind();
    return kind == Bool || kind == Signed || kind == Unsigned || kind == Float || kind == Enum;
}

// Most events pass a number or two, such as the foot of a step; those arguments stay on the stack, so that the events
// of the clips that play through a fight allocate nothing.
constexpr std::size_t MostNumberArguments = 4;

// Both limits guard the fixed arrays in Invoke: at most four arguments, each within a slot of
// eight bytes.
bool TakesOnlyNumbers(const Method& method) {
    return method.Parameters.size() <= MostNumberArguments &&
           std::ranges::all_of(method.Parameters, [](TypeGetter parameter) {
               const Type type = parameter();
               return IsNumber(type) && type.Size() <= sizeof(std::uint64_t);
           });
}

// An argument that the event leaves out has its default value.
void Invoke(Component& receiver, const Method& method, const ClipEvent& event) {
    if (event.Arguments.size() > method.Parameters.size()) {
        throw ArgumentException("{0} of {1} takes {2} arguments", event.Method, receiver.ToString(),
                                method.Parameters.size());
    }
    if (TakesOnlyNumbers(method)) {
        // Each number is parsed into a zeroed slot of its own, so one that is left out reads as 0
        // or false.
        std::array<std::uint64_t, MostNumberArguments> numbers{};
        std::array<const void*, MostNumberArguments> addresses{};
        for (std::size_t index = 0; index < method.Parameters.size(); ++index) {
            void* address = &numbers[index];
            if (index < event.Arguments.size()) {
                ParseScalar(method.Parameters[index](), address, event.Arguments[index]);
            }
            addresses[index] = address;
        }
        // This cast gives the start of the whole object, which need not be where its Component
        // part lies.
        method.Invoke(receiver.GetType(), dynamic_cast<void*>(&receiver),
                      std::span(addresses.data(), method.Parameters.size()));
        return;
    }
    std::vector<Value> values;
    std::vector<const void*> addresses;
    for (std::size_t index = 0; index < method.Parameters.size(); ++index) {
        const Type type = method.Parameters[index]();
        void* address = values.emplace_back(type.Create()).Address();
        if (index < event.Arguments.size()) {
            ParseScalar(type, address, event.Arguments[index]);
        }
        addresses.push_back(address);
    }
    method.Invoke(receiver.GetType(), dynamic_cast<void*>(&receiver), addresses);
}

bool CallOn(SceneObject& object, const ClipEvent& event) {
    bool found = false;
    // By index, as a method may add and remove components.
    for (std::size_t index = 0; object.IsAlive() && index < object.Components().size(); ++index) {
        // The reference keeps the component alive while its own method runs, even if that method
        // removes it.
        const Ref<Component> component = object.Components()[index];
        const Method* method = component->GetType().FindMethod(event.Method);
        if (method && (event.ComponentType.empty() || IsNamed(component->GetType(), event.ComponentType))) {
            // Set before the call, so a method that throws still counts as found and the event
            // does not climb to a parent.
            found = true;
            Log::Guarded([&] { Invoke(*component, *method, event); });
        }
    }
    return found;
}

} // namespace

SceneObject* FindAnimated(SceneObject& root, std::string_view path) {
    if (path == ".") {
        return &root;
    }
    // Kept from one search to the next, so that a clip bound in the middle of a fight, as an attack's is, allocates
    // nothing for it once the list has grown.
    thread_local std::vector<SceneObject*> open;
    open.clear();
    open.push_back(&root);
    // Children join at the end of the list, so the search goes level by level and a match near the
    // root beats a deeper one.
    for (std::size_t next = 0; next < open.size(); ++next) {
        SceneObject* const object = open[next];
        if (const auto found = object->FindChild(path)) {
            return found.Get();
        }
        for (const auto& child : object->Children()) {
            open.push_back(child.Get());
        }
    }
    // The top of a model may have been renamed, or be the root itself.
    const auto slash = path.find('/');
    // Drops the first name and starts over from the root: "Old/Arm/Hand" becomes "Arm/Hand", then
    // "Hand", and with no slash left the answer is null. The shared list can be reused, as the
    // loop above is done with it.
    return slash == std::string_view::npos ? nullptr : FindAnimated(root, path.substr(slash + 1));
}

std::optional<BoundProperty> BoundProperty::Find(SceneObject& root, const Channel& channel) {
    BoundProperty property;
    property.object = FindAnimated(root, channel.Path);
    if (!property.object) {
        return std::nullopt;
    }
    if (channel.Kind != PropertyKind::Field) {
        // Indexed by the channel's kind, so the order here must follow that of PropertyKind.
        constexpr Form forms[] = {Form::Position, Form::Rotation, Form::Scale, Form::Active};
        property.form = forms[static_cast<std::size_t>(channel.Kind)];
        property.Moved();
        return property;
    }
    for (const auto& component : property.object->Components()) {
        // The first component that fits is taken; others of the same type on the object are not
        // driven.
        if (IsNamed(component->GetType(), channel.ComponentType)) {
            property.BindField(*component, channel.Field);
            return property;
        }
    }
    return std::nullopt;
}

void BoundProperty::BindField(Component& target, std::string_view path) {
    component = &target;
    // This name never reaches the field lookup: it stands for the component's switch, which is
    // written through SetEnabled.
    if (path == "enabled") {
        form = Form::Enabled;
        return;
    }
    type = target.GetType();
    address = dynamic_cast<void*>(&target);
    // Each key steps into a nested record: "Border.Width" moves the address to Border, then to
    // Width within it. A key that follows anything but a record throws.
    for (const std::string_view key : Split(path, '.')) {
        const Field* field = type.Kind() == TypeKind::Record ? type.FindField(key) : nullptr;
        if (!field) {
            throw KeyNotFoundException("{0} has no field '{1}' to animate", target.ToString(), path);
        }
        type = field->Type;
        address = field->In(address);
    }
    if (!IsMadeOfFloats(type) && !IsNumber(type)) {
        throw NotSupportedException("The field '{0}' of {1} is no number, vector or colour", path, target.ToString());
    }
    form = IsMadeOfFloats(type) ? Form::Floats : Form::Number;
}

Transform* BoundProperty::Moved() const {
    if (Component* found = component.Get()) {
        // The movement forms store nothing but a transform here, which is what makes the cast
        // valid.
        return static_cast<Transform*>(found);
    }
    if (!object) {
        return nullptr;
    }
    Transform& transform = object->GetTransform();
    component = &transform;
    return &transform;
}

// Asks for the handle that Write checks first: the transform's for a movement, the object's for
// the other forms.
void BoundProperty::PrefetchLife() const {
    if (IsMovement()) {
        component.Prefetch();
    } else {
        object.Prefetch();
    }
}

void BoundProperty::PrefetchValues() const {
    // Get reads the record that PrefetchLife asked for, so calling this too early would wait for
    // memory after all.
    if (const Component* transform = IsMovement() ? component.Get() : nullptr) {
        static_cast<const Transform*>(transform)->PrefetchLocalValues();
    }
}

Vector4 BoundProperty::Read() const {
    if (IsMovement()) {
        const Transform* transform = Moved();
        return !transform               ? Vector4{}
               : form == Form::Position ? Vector4(transform->LocalPosition(), 0)
               : form == Form::Rotation ? RotationToVector(transform->LocalRotation())
                                        : Vector4(transform->LocalScale(), 0);
    }
    // The address points into the component, so it must not be followed once that is gone. A
    // handle never set is no obstacle, only one that was set and no longer resolves.
    if (!object || (component.IsSet() && !component)) {
        return {};
    }
    switch (form) {
    case Form::Active:
        return Vector4(object->IsActiveSelf() ? 1 : 0);
    case Form::Enabled:
        return Vector4(component->IsEnabled() ? 1 : 0);
    case Form::Number:
        // Numbers pass through a float, so whole numbers are exact only up to 16777216; 16777217
        // reads as 16777216.
        return Vector4(static_cast<float>(GetNumber(type, address)));
    default:
        break;
    }
    Vector4 value;
    std::memcpy(&value.x, address, type.Size());
    return value;
}

void BoundProperty::Write(const Vector4& value, const Vector4& mask) const {
    Transform* transform = IsMovement() ? Moved() : nullptr;
    if (IsMovement() ? !transform : !object || (component.IsSet() && !component)) {
        return;
    }
    // An unchanged value is not written, which would have layouts and meshes rebuilt for nothing.
    const Vector4 before = Read();
    // A 0 in the mask keeps the present number: (1, 2, 3) with value (9, 9, 9) and mask (0, 1, 0)
    // becomes (1, 9, 3).
    const Vector4 after = glm::mix(before, value, glm::notEqual(mask, Vector4(0)));
    const bool isVector = form == Form::Position || form == Form::Scale;
    // Only the numbers that the form really has are compared: a Vector2 field of 8 bytes has 2, a
    // position 3, a rotation 4 and a switch 1.
    const std::size_t width = form == Form::Floats ? type.Size() / sizeof(float) : isVector ? 3 : IsRotation() ? 4 : 1;
    if (std::equal(&before.x, &before.x + width, &after.x)) {
        return;
    }
    switch (form) {
    case Form::Position:
        return transform->SetLocalPosition(Vector3(after));
    case Form::Rotation:
        // Four numbers sampled or masked one by one need not have length 1, which a rotation must
        // have.
        return transform->SetLocalRotation(Normalize(RotationOfVector(after)));
    case Form::Scale:
        return transform->SetLocalScale(Vector3(after));
    case Form::Active:
        // A sampled curve may lie between off and on: 0.49 is off, 0.5 is on.
        return object->SetActive(after.x >= 0.5f);
    case Form::Enabled:
        return component->SetEnabled(after.x >= 0.5f);
    case Form::Number:
        SetNumber(type, address, after.x);
        break;
    case Form::Floats:
        std::memcpy(address, &after.x, type.Size());
        break;
    }
    // Only the two forms written straight into memory get here, and without this call the
    // component would not learn of the change.
    component->OnFieldsWritten();
}

void BoundChannels::Bind(SceneObject& root, const Ref<Object>& owner, const std::vector<Channel>& channels) {
    source = owner;
    bound.clear();
    for (const Channel& channel : channels) {
        // Guarded one at a time, so a channel whose field cannot be animated is logged and the
        // rest are still bound.
        Log::Guarded([&] {
            if (auto property = BoundProperty::Find(root, channel)) {
                // Keeps a pointer to the channel, so the list must belong to the owner and must
                // not be resized while it is bound.
                bound.emplace_back(&channel, std::move(*property));
            } else {
                Log::Warning("{0} finds no '{1}' {2} under {3}", owner->ToString(), channel.Path, channel.ComponentType,
                             root.Path());
            }
        });
    }
}

void BoundChannels::Show(float time) const {
    // By index, as switching an object runs hooks that may bind anew.
    for (std::size_t index = 0; index < bound.size(); ++index) {
        const auto& [channel, property] = bound[index];
        property.Write(channel->Sample(time), channel->Mask);
    }
}

bool Call(SceneObject& root, const ClipEvent& event) {
    // The climb does not end at the root but goes on through its parents. When the path finds
    // nothing, the loop is skipped and the answer is false.
    for (Ref<SceneObject> object = FindAnimated(root, event.Path); object; object = object->Parent().Lock()) {
        if (CallOn(*object, event)) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Animation
