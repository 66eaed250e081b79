#include "ui/images/content_image.h"

#include "core/content/content_extensions.h"
#include "platform/base/log.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

template <class T>
void ContentImage::Load(const AssetReference& reference, LoadHandle<T> ContentImage::* operation) {
    const auto load =
        reference.IsSet() ? Core::ContentExtensions::LoadAssetSafeWithGCAsync<T>(reference) : LoadHandle<T>();
    if (!load.IsDone() && !IsLoading()) {
        SetEnabled(doNotDisableOnLoad && GetSprite());
    }
    this->*operation = load;
    const auto finish = [this, operation](const void* identity) {
        const LoadHandle<T> done = this->*operation;
        if (done.Identity() != identity) {
            return;
        }
        Show(done.Result());
        this->*operation = {};
        if (!IsLoading()) {
            SetEnabled(true);
            OnLoadCompletedEvent();
        }
    };
    // A load that is done, as that of a sprite already on show elsewhere is, needs no continuation to be kept.
    if (load.IsDone()) {
        Log::Guarded([&] { finish(load.Identity()); });
        return;
    }
    load.OnCompleted({this, [finish, identity = load.Identity()] { finish(identity); }});
}

// The part after the GUID counts too, since the sprites of one sheet share that.
void ContentImage::SetReference(const AssetReference& reference) {
    if (Canvas::Change(spriteReference, reference)) {
        Load(reference, &ContentImage::spriteLoadOp);
    }
}

void ContentImage::SetReferenceMaterial(const AssetReference& reference) {
    Load(reference, &ContentImage::materialLoadOp);
}

void ContentImage::BuildMesh(Canvas::CanvasMesh& mesh) {
    if (GetSprite()) {
        Image::BuildMesh(mesh);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ContentImage)
