#include "platform/content/instantiate.h"

#include <unordered_map>

#include "platform/content/asset.h"
#include "platform/content/markup/value_syntax.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_event.h"

namespace Orvane {

namespace {

// Builds the whole tree first and copies the fields afterwards, when every reference has its counterpart.
class Cloner {
public:
    Ref<SceneObject> Run(const SceneObject& original) {
        const Ref<SceneObject> copy = CopyTree(original);
        for (const auto& [from, to] : components) {
            CopyFields(from.GetType(), to.Address(), from.Address());
        }
        return copy;
    }

    Object* CounterpartOf(const Object& original) const { return counterparts.at(&original).Owner(); }

private:
    Ref<SceneObject> CopyTree(const SceneObject& original) {
        const Ref<SceneObject> copy = SceneObject::CreateDetached(original.Name());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.IsActiveSelf());
        counterparts.emplace(&original, copy);

        for (const Ref<Component>& component : original.Components()) {
            const Handle<Component> added = copy->AddComponent(component->GetType());
            added->SetEnabled(component->IsEnabled());
            counterparts.emplace(component.AsObject(), added);
            components.emplace_back(component, added);
        }
        for (const Ref<SceneObject>& child : original.Children()) {
            CopyTree(*child)->SetParent(copy);
        }
        return copy;
    }

    void CopyFields(Type type, void* to, const void* from) {
        for (const Field& field : type.Fields()) {
            Copy(field.Type, field.In(to), field.In(from));
        }
    }

    void Copy(Type type, void* to, const void* from) {
        switch (type.Kind()) {
        case TypeKind::Opaque:
        case TypeKind::Record:
            return CopyCompound(type, to, from);
        case TypeKind::List:
            return CopyList(ListOf(type), to, from);
        case TypeKind::Map:
            return CopyMap(MapOf(type), to, from);
        case TypeKind::Optional:
            return CopyOptional(OptionalOf(type), to, from);
        case TypeKind::Reference:
            return CopyReference(ReferenceOf(type), to, from);
        default:
            return type.Copy(to, from);
        }
    }

    // What data cannot set, such as an injected field, is left as the constructor made it.
    void CopyCompound(Type type, void* to, const void* from) {
        if (FindValueSyntax(type)) {
            type.Copy(to, from);
        } else if (type.Kind() == TypeKind::Record) {
            CopyFields(type, to, from);
        } else if (const Type bindings = TypeId<MethodBindings>(); type.Is(bindings)) {
            CopyBindings(*static_cast<MethodBindings*>(type.Upcast(to, bindings)),
                         *static_cast<const MethodBindings*>(type.Upcast(from, bindings)));
        }
    }

    void CopyList(const ListShape& list, void* to, const void* from) {
        const std::size_t count = list.Count(from);
        list.Clear(to);
        if (list.Resize) {
            list.Resize(to, count);
        }
        for (std::size_t index = 0; index < count; ++index) {
            if (list.Resize) {
                Copy(list.Element(), list.At(to, index), list.At(from, index));
            } else {
                list.Add(to, CopyOf(list.Element(), list.At(from, index)).Address());
            }
        }
    }

    void CopyMap(const MapShape& map, void* to, const void* from) {
        map.Clear(to);
        map.ForEach(from, [&](const void* key, const void* element) {
            Copy(map.Element(), map.Insert(to, CopyOf(map.Key(), key).Address()), element);
        });
    }

    void CopyOptional(const OptionalShape& optional, void* to, const void* from) {
        optional.Reset(to);
        if (const void* content = optional.Get(from)) {
            Copy(optional.Element(), optional.Emplace(to), content);
        }
    }

    void CopyReference(const ReferenceShape& reference, void* to, const void* from) {
        const Value target = reference.Get(from);
        if (reference.Owns && IsInlineRecord(target) && !counterparts.contains(target.Owner())) {
            const Value copy = target.GetType().Create();
            counterparts.emplace(target.Owner(), copy);
            CopyFields(target.GetType(), copy.Address(), target.Address());
        }
        reference.Set(to, Remapped(target));
    }

    void CopyBindings(MethodBindings& to, const MethodBindings& from) {
        to.Bindings = from.Bindings;
        for (MethodBinding& binding : to.Bindings) {
            binding.Target = Remapped(binding.Target).Owner();
            for (Value& argument : binding.Arguments) {
                argument = CopyOf(argument.GetType(), argument.Address());
            }
        }
    }

    Value CopyOf(Type type, const void* original) {
        const Value copy = type.Create();
        Copy(type, copy.Address(), original);
        return copy;
    }

    Value Remapped(const Value& target) const {
        const auto found = counterparts.find(target.Owner());
        return found == counterparts.end() ? target : found->second;
    }

    static bool IsInlineRecord(const Value& value) {
        const Type type = value.GetType();
        return value && type.Kind() == TypeKind::Record && type.CanCreate() && !type.Fields().empty() &&
               !value.As<Asset>() && !value.As<Component>();
    }

    std::unordered_map<const Object*, Value> counterparts;
    std::vector<std::pair<Value, Value>> components;
};

const SceneObject& ObjectOf(const Object& original) {
    if (!original.IsAlive()) {
        throw NullReferenceException("{0} was destroyed and cannot be copied", original.ToString());
    }
    if (const auto* component = dynamic_cast<const Component*>(&original)) {
        return component->Owner();
    }
    if (const auto* object = dynamic_cast<const SceneObject*>(&original)) {
        return *object;
    }
    throw ArgumentException("{0} is neither a scene object nor a component", original.ToString());
}

} // namespace

Ref<SceneObject> Clone(const SceneObject& original) {
    return Cloner().Run(ObjectOf(original));
}

Handle<Object> Detail::Instantiate(const Object& original, const SceneParent& parent, const Vector3* position,
                                   const Quaternion* rotation) {
    SceneObject* const above = parent.Get();
    Cloner cloner;
    const Ref<SceneObject> copy = cloner.Run(ObjectOf(original));
    const Handle<Object> counterpart = cloner.CounterpartOf(original);

    // Inactive until it is in its place, which is where its hooks expect it.
    const bool isActive = copy->IsActiveSelf();
    copy->SetActive(false);
    if (above) {
        copy->SetParent(above);
    } else {
        Scenes::Active().Add(*copy);
    }
    if (position && rotation) {
        copy->GetTransform().SetPositionAndRotation(*position, *rotation);
    }
    copy->SetActive(isActive);
    return counterpart;
}

} // namespace Orvane
