/*
 * Binds tutorials to the screens they explain. Two bases hold the trigger, one listening to the
 * screen's opening event and the other to changes of the screen state, and most tutorials here
 * only hand their base an id and a screen. A trigger that passes CanStartTutorial leads to
 * StartTutorial of the situational base, which adds the steps and later stores the tutorial as
 * viewed. The skill change tutorial follows the selected class instead of a screen.
 */
#pragma once

#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {
// Declarations are enough here, as the types are only named in references and template arguments;
// the .cpp includes the headers of those it reads.
struct ActiveScreenChangedEvent;
struct ClassChangeState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
class IPlayerItems;
} // namespace Orvane::Rules

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Client::Tutorial {

// A tutorial of one screen, begun as that screen opens.
class ScreenOpenedTutorialController : public SituationalTutorialController {
protected:
    // The id is copied into a string, so the view needs to stay valid only during construction.
    ScreenOpenedTutorialController(std::string_view tutorialId, int priority, Rules::ScreenType screen)
        : tutorialId(tutorialId), priority(priority), screen(screen) {}

    std::string TutorialId() const override { return tutorialId; }
    // StartTutorial passes this on with the steps, in place of the Max that the situational base
    // would give.
    int Priority() const override { return priority; }

private:
    // Not virtual: a derived tutorial narrows its start by overriding CanStartTutorial, which this
    // handler calls.
    void OnScreenChanged(const Model::ActiveScreenChangedEvent& event);

    // The viewed and active marks are looked up by this id, so a changed id makes the tutorial
    // count as unseen for players who already had it.
    const std::string tutorialId;
    const int priority;
    const Rules::ScreenType screen;

    ORVANE_HANDLERS(OnScreenChanged)
};

// The same, begun once the screen is the one open.
class ScreenShownTutorialController : public SituationalTutorialController {
protected:
    // Takes no priority, so tutorials on this base run with the default Max.
    ScreenShownTutorialController(std::string_view tutorialId, Rules::ScreenType screen)
        : tutorialId(tutorialId), screen(screen) {}

    std::string TutorialId() const override { return tutorialId; }

private:
    // Any change of the screen state while the screen is open asks again, so a start refused at
    // first can still come. Shown, set by StartTutorial, keeps such a change from starting it
    // twice.
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);

    const std::string tutorialId;
    const Rules::ScreenType screen;

    ORVANE_HANDLERS(OnScreenChanged)
};

class AltarDesiresTutorialController final : public ScreenOpenedTutorialController {
public:
    AltarDesiresTutorialController()
        : ScreenOpenedTutorialController("AltarDesires", Model::TutorialPriority::High,
                                         Rules::ScreenType::AltarDesires) {}
};

// Max is passed by hand, since the constructor of this base has no default priority.
class InventoryTutorialController final : public ScreenOpenedTutorialController {
public:
    InventoryTutorialController()
        : ScreenOpenedTutorialController("inventory_tutorial", Model::TutorialPriority::Max,
                                         Rules::ScreenType::Preset) {}
};

// Its last step waits on the Mend button, which nothing but a worn piece makes usable: with nothing worn the tutorial
// waits, unseen, for a visit that has something to mend.
class NpcRepairTutorialController final : public ScreenOpenedTutorialController {
public:
    NpcRepairTutorialController()
        : ScreenOpenedTutorialController("npcRepair_tutorial", Model::TutorialPriority::High,
                                         Rules::ScreenType::NpcRepair) {}

private:
    // Private here, yet still reached through the virtual call in the base's OnScreenChanged, so
    // the extra condition needs no handler of its own.
    bool CanStartTutorial() const override;

    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(playerItems, itemRegistry)
};

class RarityExtractionTutorialController final : public ScreenOpenedTutorialController {
public:
    RarityExtractionTutorialController()
        : ScreenOpenedTutorialController("rarity_extraction_tutorial", Model::TutorialPriority::Max,
                                         Rules::ScreenType::NpcItemRarityExtraction) {}
};

class RerollModificatorTutorialController final : public ScreenOpenedTutorialController {
public:
    RerollModificatorTutorialController()
        : ScreenOpenedTutorialController("rerollModificator_tutorial", Model::TutorialPriority::High,
                                         Rules::ScreenType::NpcItemReroll) {}
};

class UpgradeRarityTutorialController final : public ScreenOpenedTutorialController {
public:
    UpgradeRarityTutorialController()
        : ScreenOpenedTutorialController("upgradeRarity_tutorial", Model::TutorialPriority::High,
                                         Rules::ScreenType::NpcItemRarityUpgrade) {}
};

class ClassesTutorialController final : public ScreenShownTutorialController {
public:
    ClassesTutorialController() : ScreenShownTutorialController("classes_tutorial", Rules::ScreenType::ClassChange) {}
};

class ClassUpgradeTutorialController final : public ScreenShownTutorialController {
public:
    ClassUpgradeTutorialController()
        : ScreenShownTutorialController("class_upgrade_tutorial", Rules::ScreenType::ClassRankUpgrade) {}
};

// Explains changing skills once the class change screen selects a class that pairs with a multiclass.
class ClassSkillChangeTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "class_skill_change"; }
    // Judges by the selected class alone and does not ask which screen is open.
    void OnClassChangeChanged(const StateChanged<Model::ClassChangeState>& change);

    // Only the presence of the selected class as a key counts; the paired value is not read.
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;

    ORVANE_FIELDS(classMulticlassPairRegistry)
    ORVANE_HANDLERS(OnClassChangeChanged)
};

} // namespace Orvane::Client::Tutorial
