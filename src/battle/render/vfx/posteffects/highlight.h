#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "platform/base/math/color.h"
#include "platform/base/signal.h"
#include "platform/render/declarations.h"
#include "platform/render/render_pass.h"
#include "platform/scene/component.h"

namespace Orvane::Battle {

class Dead;
class UnitMaterialController;
struct UnitMeshesUpdated;

// Redraws, after the opaque things, the units that can be highlighted with their "Highlight" pass, which shows only
// the parts that something hides.
class HighlightBehindObstaclesPass {
public:
    static constexpr int LayerMask = 1;

    void RecordRenderGraph(Render::PassContext& context) const { context.DrawRenderers(filteringSettings); }

private:
    Render::DrawFilter filteringSettings{
        .Tag = "Highlight", .MinQueue = 0, .MaxQueue = Render::RenderQueue::LastOpaque, .LayerMask = LayerMask};
};

// Adds the pass to every camera's picture while it is switched on; the battle scene holds one.
class HighlightBehindObstaclesFeature final : public Component {
public:
    void Create();

private:
    void OnEnabled() override { Create(); }
    void OnDisabled() override { subscription.Unsubscribe(); }

    HighlightBehindObstaclesPass highlightPass;
    ScopedSubscription subscription;
};

// Gives all of a unit's materials the colour of its silhouette, and again whenever its meshes change.
class HighlightColorController final : public ObjectComponent {
public:
    void UpdateHighlightColor();
    static void SetHighlightColor(const std::vector<Handle<Render::SkinnedMeshRenderer>>& skinned,
                                  const std::vector<Handle<Render::MeshRenderer>>& meshes, const Orvane::Color& color);
    static void SetHighlightColor(const std::vector<Ref<Render::Material>>& materials, const Orvane::Color& color);

private:
    void Init() override { UpdateHighlightColor(); }
    void OnMeshesUpdated(const UnitMeshesUpdated&) { UpdateHighlightColor(); }
    void GatherRenderers();

    Orvane::Color color{0.29f, 0.66f, 0.91f, 0.7f};
    std::vector<Handle<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<Handle<Render::MeshRenderer>> meshRenderers;

    ORVANE_FIELDS(color)
    ORVANE_HANDLERS(OnMeshesUpdated)
};

// Switches the silhouette on while the unit lives: at the start and whenever its meshes change, and with
// isDisableWhenDead also at the moment it dies or comes back. Without it a unit that dies keeps its silhouette until
// its meshes next change.
class HighlightEnableController final : public ObjectComponent {
public:
    static constexpr const char* HighlightKeyword = "HIGHLIGHT_ON";

    void UpdateHighlightActive();
    static void SetHighlightActive(const std::vector<Ref<Render::Material>>& materials, bool isActive);

private:
    void Init() override { UpdateHighlightActive(); }
    void OnUnitMeshesUpdated(const UnitMeshesUpdated&) { UpdateHighlightActive(); }
    void OnDeadDefined(const Dead&);
    void OnDeadUndefined(const Dead&);

    Need<UnitMaterialController> materialController;
    Optional<Dead> dead;
    bool isDisableWhenDead = false;

    ORVANE_FIELDS(materialController, dead, isDisableWhenDead)
    ORVANE_HANDLERS(OnUnitMeshesUpdated, (OnDeadDefined, OnDefined), (OnDeadUndefined, OnUndefined))
};

} // namespace Orvane::Battle
