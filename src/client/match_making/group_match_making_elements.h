#pragma once

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchMaking {

// One member of a party being formed: the class it plays, and whether it has said yes.
struct PartyMember {
    bool HasAccepted = false;
    Rules::ActiveClass Class;

    bool operator==(const PartyMember&) const = default;
};

struct GroupMatchMakingElementCurrentState {
    bool IsAccepted = false;
    Rules::ActiveClass ClassData;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// A slot of the party: the member's class, or a slot still searched for.
class GroupMatchMakingElementUIComponent final : public UI::UIComponent<GroupMatchMakingElementCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<UI::ViewToggler> classViewToggler;
    Handle<UI::ViewToggler> searchViewToggler;
    Handle<SceneObject> acceptedRoot;

    ORVANE_FIELDS(classUIComponent, classViewToggler, searchViewToggler, acceptedRoot)
};

struct GroupMatchMakingElementsCurrentState {
    int MaxPartySize = 0;
    UI::SharedList<PartyMember> PartyMembers;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// As many slots as the party has places; those past its members are searched for.
class GroupMatchMakingElementsContainerUIComponent final
    : public UI::ContainerUIComponent<GroupMatchMakingElementsCurrentState, UI::None,
                                      GroupMatchMakingElementUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::MatchMaking
