/*
 * Registers the animation components with a module and tells Content how to load each animation
 * asset by its extension. Text formats go through the Parse of their own type, while clips inside
 * a model file are taken from the loaded model.
 */
#include "platform/animation/module.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_library.h"
#include "platform/animation/override_table.h"
#include "platform/animation/skeleton_player.h"
#include "platform/animation/timeline.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/content_exception.h"
#include "platform/render/model.h"

namespace Orvane::Animation {

namespace {

// T needs a static Parse that takes the text and its path. Its format errors are turned into
// content errors, so that a failed load is reported as one.
template <class T>
void AddTextLoader(std::string extension) {
    Content::AddLoader<T>(std::move(extension), [](const AssetFile& file) {
        try {
            return T::Parse(file.Read(), file.Path);
        } catch (const FormatException& error) {
            throw ContentException(error.Message()); // it names its file already
        }
    });
}

// Loads the same path a second way, as a Render::Model, and makes a clip of each of its animations
// under the model's name for it.
Ref<ClipLibrary> ClipsOfModel(const AssetFile& file) {
    const auto library = MakeRef<ClipLibrary>();
    const auto model = Content::Load<Render::Model>({AssetReference::GuidOfPath(file.Path), {}});
    for (const Render::ClipData& clip : model->Clips) {
        library->Add(clip.Name, Clip::FromModel(clip));
    }
    return library;
}

} // namespace

void RegisterAnimationTypes(Module& module) {
    module.Add<Animator, ClipPlayer, SkeletonPlayer, TimelinePlayer, SignalReceiver>();

    AddTextLoader<Timeline>(".timeline");
    AddTextLoader<Clip>(".clip");
    AddTextLoader<ClipLibrary>(".clips");
    AddTextLoader<Graph>(".animator");
    AddTextLoader<OverrideTable>(".overrides");
    Content::AddLoader<ClipLibrary>(".gltf", ClipsOfModel);
    Content::AddLoader<ClipLibrary>(".glb", ClipsOfModel);
}

} // namespace Orvane::Animation
