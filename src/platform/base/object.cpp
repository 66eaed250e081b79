/*
 * Runs two counts: an object's references decide when it is deleted, and the Users of its Lifeline
 * decide when that record is freed. The first WeakLink creates the Lifeline, the object holds one
 * share of it and each link another, so whichever goes last deletes it.
 */
#include "platform/base/object.h"

#include "platform/base/exception.h"

namespace Orvane {

namespace {

// The count of an object being deleted, so that a Ref made by its destructor cannot bring it to zero again.
constexpr int DeletingCount = 1 << 30;

void Release(Detail::Lifeline* line) {
    if (line && line->Users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete line;
    }
}

Detail::Lifeline* Retain(Detail::Lifeline* line) {
    if (line) {
        line->Users.fetch_add(1, std::memory_order_relaxed);
    }
    return line;
}

// Takes the pointer type because typeid accepts T* even while T is incomplete, then drops the
// star.
std::string PointeeName(const std::type_info& pointerType) {
    std::string name = ReadableTypeName(pointerType);
    if (name.ends_with('*')) {
        name.pop_back();
    }
    return name;
}

} // namespace

Object::~Object() {
    if (lifeline) {
        lifeline->Target = nullptr;
        // An object on the stack gets here without Expire, so its handles must be marked dead here
        // too.
        lifeline->Alive = false;
        Release(lifeline);
    }
}

std::string Object::ToString() const {
    return ReadableTypeName(typeid(*this));
}

void Object::ReleaseReference() const noexcept {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        references = DeletingCount;
        // Comes before the delete, so handles already read as dead while derived destructors run.
        Expire();
        delete this;
    }
}

void Object::Expire() const noexcept {
    alive = false;
    if (lifeline) {
        lifeline->Alive = false;
    }
}

namespace Detail {

WeakLink::WeakLink(const Object* object) {
    if (!object) {
        return;
    }
    if (!object->lifeline) {
        // Copying the flag makes a first handle to an already expired object read as dead.
        object->lifeline = new Lifeline{object, object->alive};
    }
    line = Retain(object->lifeline);
}

WeakLink::WeakLink(const WeakLink& other) noexcept : line(Retain(other.line)) {}

WeakLink::~WeakLink() {
    Release(line);
}

void ThrowNullReference(const std::type_info& pointerType) {
    throw NullReferenceException("The reference to {0} is not set", PointeeName(pointerType));
}

void ThrowDeadReference(const std::type_info& pointerType) {
    throw NullReferenceException("The {0} was destroyed and is still being used", PointeeName(pointerType));
}

} // namespace Detail

} // namespace Orvane
