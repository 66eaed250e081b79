#pragma once

#include "platform/canvas/element.h"

namespace Orvane::Canvas {

// Fades, locks or lets pointers through everything at and below its object. The three are independent.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // Whether the selectables in it respond.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    // Whether pointers hit what is in it, rather than what is behind.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    // What the switched-on groups at and above an object add up to.
    struct Total {
        float Alpha = 1;
        bool IsInteractable = true;
        bool BlocksPointer = true;
    };
    static Total TotalAt(const SceneObject* object);

    void OnFieldsWritten() override;

private:
    void TakeRole(Roles& roles) override { roles.Group = this; }
    void OnEnabled() override;
    void OnDisabled() override;
    void AnnounceIfChanged();
    static void Announce(const SceneObject& object);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    bool isLocking = false;

    ORVANE_FIELDS(alpha, interactable, blocksPointer)
    ORVANE_METHODS(SetAlpha, SetInteractable, SetBlocksPointer)
};

} // namespace Orvane::Canvas
