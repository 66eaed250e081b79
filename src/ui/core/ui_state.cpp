/*
 * Compares, copies and merges states through untyped pointers, by walking a list of field offsets
 * and the rules that go with each field.
 */
#include "ui/core/ui_state.h"

namespace Orvane::UI {

namespace {

const void* FieldAt(const void* state, std::ptrdiff_t offset) {
    return static_cast<const std::byte*>(state) + offset;
}

void* FieldAt(void* state, std::ptrdiff_t offset) {
    return static_cast<std::byte*>(state) + offset;
}

} // namespace

void StateLayout::Add(const void* state, const void* field, const FieldRules& rules) {
    // An offset measured on one sample holds for every object of its type.
    fields.push_back({static_cast<const std::byte*>(field) - static_cast<const std::byte*>(state), &rules});
}

bool StateLayout::Equals(const void* first, const void* second) const {
    if (ownEquals) {
        return ownEquals(first, second);
    }
    for (const auto& [offset, rules] : fields) {
        if (rules->Equals && !rules->Equals(FieldAt(first, offset), FieldAt(second, offset))) {
            return false;
        }
    }
    return true;
}

void StateLayout::CopyCompared(void* target, const void* source) const {
    for (const auto& [offset, rules] : fields) {
        // A state's own Equals may read any field, so all are copied for it, callbacks included;
        // otherwise the fields that are not compared stay stale in the target.
        if (ownEquals || rules->Equals) {
            rules->Copy(FieldAt(target, offset), FieldAt(source, offset));
        }
    }
}

void StateLayout::Merge(void* target, const void* source) const {
    for (const auto& [offset, rules] : fields) {
        const void* field = FieldAt(source, offset);
        // An empty callback in the source keeps the target's; other empty values do overwrite.
        if (!rules->IsCallback || *static_cast<const CallbackBase*>(field)) {
            rules->Copy(FieldAt(target, offset), field);
        }
    }
}

} // namespace Orvane::UI
