/*
 * Leaves traces of field writes and method calls in public members, so that a test can see what an
 * animation did to it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/math/color.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

// Something for clips and timelines to drive and to call.
class Probe final : public Component {
public:
    float Alpha() const { return Level; }
    // Sets Level directly and leaves Writes as it is, unlike a write that ends in OnFieldsWritten.
    void SetAlpha(float value) { Level = value; }
    void OnFieldsWritten() override { ++Writes; }

    void Note(const std::string& text) { Notes.push_back(text); }
    void Add(int amount) { Count += amount; }
    void Vanish() { Owner().DestroyNow(); }

    float Level = 0;
    int Count = 0;
    Color Tint = Colors::White;
    int Writes = 0;
    std::vector<std::string> Notes;

    ORVANE_FIELDS(Level, Count, Tint)
    ORVANE_METHODS(Note, Add, Vanish)
};

} // namespace Orvane::Testing
