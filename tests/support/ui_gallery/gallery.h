#pragma once

#include "core/container/group_component.h"
#include "platform/canvas/text.h"
#include "ui/scroll/dynamic_grid_scroll_container.h"
#include "ui/scroll/dynamic_scroll_container.h"

// A screen with the common widgets in plain styles. Its blueprints, in content/gallery, show how each is wired.
namespace Orvane::Testing::Gallery {

// Shows the index of its element.
class GalleryCard final : public Canvas::Element, public UI::IDynamicScrollObject {
public:
    Handle<Canvas::Text> Label;

    ORVANE_FIELDS(Label)
};

struct CardsCurrentState {
    int Count = 0;
    int Start = 0;
    bool ForceFocus = false;
};

template <class Base>
class Cards : public Base {
    void OnStateChanges() override {
        this->UpdateViews(this->currentState.Count, this->currentState.Start, this->currentState.ForceFocus);
    }
    void UpdateView(int index, GalleryCard& view) override { view.Label->SetText(fmt::format("#{0}", index)); }
};

class GalleryList final
    : public Cards<UI::DynamicScrollContainerUIComponent<CardsCurrentState, UI::None, GalleryCard>> {};
class GalleryGrid final
    : public Cards<UI::DynamicGridScrollContainerUIComponent<CardsCurrentState, UI::None, GalleryCard>> {};

// Registers its classes and mounts its content.
void Prepare();

// The blueprint "gallery/gallery", in a group that has a store and an update controller. Its clock stands still.
Handle<SceneObject> Open(GroupComponent& group);

} // namespace Orvane::Testing::Gallery
