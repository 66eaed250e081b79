/*
 * Reduces a counted object or a box to an address and its exact type, on which casts, printing and
 * comparison then work.
 */
#include "platform/base/types/value.h"

#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"

namespace Orvane {

Value::Value(const Object* object) : owner(const_cast<Object*>(object)) {
    if (const auto* box = dynamic_cast<const Describing::Box*>(object)) {
        address = box->Address;
        type = box->ContentType;
        boxed = true;
    } else if (object) {
        // The start of the complete object, to agree with the dynamic class from which Upcast
        // counts its offsets.
        address = dynamic_cast<void*>(owner.Get());
        type = ClassOf(*object);
    }
}

void* Value::Cast(Type base) const {
    void* part = As(base);
    if (address && !part) {
        throw InvalidCastException("Can't cast {0} to {1}", type, base);
    }
    return part;
}

std::string Value::ToString() const {
    if (!address) {
        return "null";
    }
    if (!boxed) {
        return owner->ToString();
    }
    return IsScalar(type) ? PrintScalar(type, address) : type.FullName();
}

bool Value::operator==(const Value& other) const {
    if (type != other.type) {
        return false;
    }
    // Equals reads the other address as its own content type, which holds only because the types
    // matched above.
    return address == other.address || (boxed && static_cast<const Describing::Box&>(*owner).Equals(other.address));
}

} // namespace Orvane
