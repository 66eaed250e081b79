#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "platform/content/asset_reference.h"

namespace Orvane::UI {

// An image whose sprite and material are loaded from the content. It is hidden while they load, and a load that has
// been overtaken by a later one changes nothing. Without a sprite it shows nothing.
class ContentImage : public Canvas::Image {
public:
    // The reference that it has already changes nothing; an empty one clears the sprite.
    void SetReference(const AssetReference& reference);
    void SetReferenceMaterial(const AssetReference& reference);
    const AssetReference& Reference() const { return spriteReference; }

    bool IsLoading() const { return !spriteLoadOp.IsDone() || !materialLoadOp.IsDone(); }

    Action OnLoadCompletedEvent;

protected:
    void BuildMesh(Canvas::CanvasMesh& mesh) override;

private:
    template <class T>
    void Load(const AssetReference& reference, LoadHandle<T> ContentImage::* operation);
    void Show(const Ref<Render::Sprite>& loaded) { SetSprite(loaded); }
    void Show(const Ref<Render::Material>& loaded) { SetMaterial(loaded); }

    // Keeps the previous sprite on show during a load.
    bool doNotDisableOnLoad = false;

    AssetReference spriteReference;
    LoadHandle<Render::Sprite> spriteLoadOp;
    LoadHandle<Render::Material> materialLoadOp;

    ORVANE_FIELDS(doNotDisableOnLoad)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ContentImage)
