#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/base/object.h"
#include "platform/base/types/type.h"

namespace Orvane {
class Component;
class SceneObject;
class Transform;
} // namespace Orvane

// How the names in a clip reach the objects under whoever plays it.
namespace Orvane::Animation {

// "." is the root itself. Any other path may begin at any depth, so that a clip need not know how a model or a widget
// is wrapped; the nearest match wins. Null when there is none.
SceneObject* FindAnimated(SceneObject& root, std::string_view path);

// One value of one object, read and written as four numbers. It does nothing once its object is dead.
class BoundProperty {
public:
    // Nothing when the object or its component is not there. Throws for a field that cannot be animated.
    static std::optional<BoundProperty> Find(SceneObject& root, const Channel& channel);

    Vector4 Read() const;
    // Changes the numbers whose mask is not 0.
    void Write(const Vector4& value, const Vector4& mask) const;

    bool IsRotation() const { return form == Form::Rotation; }
    const Handle<SceneObject>& Owner() const { return object; }
    // Ask the cache for what Write reads, without waiting for it: for a loop over many that lie apart in memory, first
    // the record of the object's life some way ahead, then its values once that may have come in.
    void PrefetchLife() const;
    void PrefetchValues() const;
    // One value of one object, whichever transform it was found on.
    bool operator==(const BoundProperty& other) const {
        return object == other.object && form == other.form &&
               (IsMovement() || (component == other.component && address == other.address && type == other.type));
    }

private:
    enum class Form : std::uint8_t { Position, Rotation, Scale, Active, Enabled, Floats, Number };

    bool IsMovement() const { return form == Form::Position || form == Form::Rotation || form == Form::Scale; }
    // The transform that a position, rotation or scale moves, or null once the object is dead.
    Transform* Moved() const;
    void BindField(Component& target, std::string_view path);

    Handle<SceneObject> object;
    // For a position, rotation or scale, the object's transform, so that a pose moves a bone without reading its
    // object; looked up again only after the object's transform was replaced.
    mutable Handle<Component> component;
    void* address = nullptr;
    Type type;
    Form form = Form::Position;
};

// Channels with what they drive, for players that show them as they are, without blending.
class BoundChannels {
public:
    // `owner` keeps the channels alive. Those that find nothing are left out, with a warning.
    void Bind(SceneObject& root, const Ref<Object>& owner, const std::vector<Channel>& channels);
    void Show(float time) const;

private:
    Ref<Object> source;
    std::vector<std::pair<const Channel*, BoundProperty>> bound;
};

// Calls the event's method on every component of its object that lists one of that name, or else on those of the
// nearest object above that has any. What a method throws is logged. False when there was none.
bool Call(SceneObject& root, const ClipEvent& event);

} // namespace Orvane::Animation
