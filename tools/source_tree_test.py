#!/usr/bin/env python3
"""Tests of the checks of source_tree.py on small trees of their own. ./test runs them before the check itself."""
import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import source_tree  # noqa: E402

HEADERS = {
    "src/platform/render/module.h": "namespace Orvane::Render {\n\nvoid RegisterRenderTypes(Module& module);\n\n"
                                    "} // namespace Orvane::Render\n",
    "src/platform/animation/particles/module.h": "namespace Orvane::Animation {\n\n"
                                                 "void RegisterParticleTypes(Module& module);\n\n"
                                                 "} // namespace Orvane::Animation\n",
    "src/state/modules.h": "namespace Orvane::State {\n\nvoid RegisterStateModules();\n\n} // namespace Orvane::State\n",
    "src/battle/core/damage/systems/module.h": "namespace Orvane::Battle {\n\nvoid RegisterDamageTypes(Module&);\n\n"
                                               "} // namespace Orvane::Battle\n",
    "src/client/skills/module.h": "namespace Orvane::Client::Skills {\n\nvoid RegisterSkillTypes(Module& module);\n\n"
                                  "} // namespace Orvane::Client::Skills\n",
}
# Particles are registered by the animation folder's own function.
PARTS = {"src/platform/animation/module.cpp": "namespace Orvane::Animation {\n\nvoid RegisterAnimationTypes(Module& "
                                              "module) {\n    RegisterParticleTypes(module);\n}\n\n"
                                              "} // namespace Orvane::Animation\n"}
LIST = [
    '    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);',
    "    State::RegisterStateModules();",
    '    TypeRegistry::AddModule("orvane.battle.damage", &Battle::RegisterDamageTypes);',
    '    TypeRegistry::AddModule("orvane.client.skills", &Client::Skills::RegisterSkillTypes);',
    '    TypeRegistry::AddModule("orvane.app", &RegisterInstallerTypes);',
]


def list_file(lines):
    return "namespace Orvane::App {\n\nvoid RegisterModules() {\n" + "\n".join(lines) + "\n}\n\n" \
           "} // namespace Orvane::App\n"


def faults_of(check, files):
    """What one check finds in a tree of the given files."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / name).write_text(text, encoding="utf-8")
        here = os.getcwd()
        os.chdir(root)
        try:
            return list(check())
        finally:
            os.chdir(here)


class ModuleLists(unittest.TestCase):
    def faults(self, files):
        return faults_of(source_tree.module_faults, files)

    def test_each_fault_is_named_on_a_line_of_its_own(self):
        new_folder = {"src/client/quests/module.h": "namespace Orvane::Client::Quests {\n\n"
                                                    "void RegisterQuestTypes(Module& module);\n\n"
                                                    "} // namespace Orvane::Client::Quests\n"}
        cases = [
            ("complete and in layer order", {}, LIST, []),
            ("a new folder that no list names", new_folder, LIST,
             ['src/client/quests/module.h: Client::Quests::RegisterQuestTypes is in no module list: add '
              'TypeRegistry::AddModule("orvane.client.quests", &Client::Quests::RegisterQuestTypes); to '
              'src/app/modules.cpp, among the modules of client/']),
            ("the new folder in its layer", new_folder,
             LIST[:4] + ['    TypeRegistry::AddModule("orvane.client.quests", &Client::Quests::RegisterQuestTypes);',
                         LIST[4]], []),
            ("a folder left out", {}, LIST[:2] + LIST[3:],
             ["src/battle/core/damage/systems/module.h: Battle::RegisterDamageTypes is in no module list: add "
              'TypeRegistry::AddModule("orvane.battle.core.damage.systems", &Battle::RegisterDamageTypes); to '
              "src/app/modules.cpp, among the modules of battle/"]),
            ("a module after one of a later layer", {}, [LIST[0], LIST[2], LIST[1], LIST[3], LIST[4]],
             ["src/app/modules.cpp:6: State::RegisterStateModules() of src/state/ comes after the modules of battle/: "
              "a module list goes layer by layer, in the order of platform/ to app/"]),
            ("the list's own module before the others", {}, [LIST[4]] + LIST[:4],
             [f"src/app/modules.cpp:{line}: {shown} comes after the modules of app/: a module list goes layer by "
              "layer, in the order of platform/ to app/"
              for line, shown in [(5, '"orvane.platform.render" of src/platform/render/'),
                                  (6, "State::RegisterStateModules() of src/state/"),
                                  (7, '"orvane.battle.damage" of src/battle/core/damage/systems/'),
                                  (8, '"orvane.client.skills" of src/client/skills/')]]),
        ]
        for name, extra, lines, expected in cases:
            with self.subTest(name):
                files = {**HEADERS, **PARTS, **extra, "src/app/modules.cpp": list_file(lines)}
                self.assertEqual(self.faults(files), expected)


# The framework's shapes, in short: a widget template that derives from its base parameter, a root widget, a system.
FRAMEWORK = {
    "src/platform/scene/component.h": "class Component : public virtual Object {};\n",
    "src/platform/ecs/system.h": "class System : public virtual Object {};\n",
    "src/ui/core/ui_component.h": "class UIComponentBase : public Component {};\n"
                                  "template <class TCurrentState, class TInternalState = None, class TBase = "
                                  "UIComponentBase>\nclass UIComponent : public WithStates<TCurrentState, "
                                  "TInternalState, TBase> {};\n",
}
WIDGETS = ("namespace Orvane::Client::Quests {\n\n"
           "class QuestRowUIComponent final : public UIComponent<QuestRowState> {\n};\n\n"
           "class QuestCardBase : public UIComponentBase {\npublic:\n    virtual void Show() = 0;\n};\n\n"
           "class QuestCard final : public QuestCardBase {\n    void Show() override {}\n};\n\n"
           "class QuestTimerSystem : public Ecs::System {};\n\n"
           "} // namespace Orvane::Client::Quests\n")


class Placement(unittest.TestCase):
    def faults(self, files):
        return faults_of(source_tree.placement_faults, files)

    def test_a_component_or_system_that_nothing_registers_or_places_is_named(self):
        registered = "void RegisterQuestTypes(Module& module) {\n    module.Add<QuestRowUIComponent, QuestCard>();\n}\n"
        placed = "    world.AddSystem(Ecs::SystemEntry::Of<QuestTimerSystem>().In<Systems::QuestSystemGroup>());\n"
        unplaced = [f"src/client/quests/widgets.h:{line}: {name} is a {kind} that nothing registers or places: name it "
                    f"in {where}, or add it from the code that needs it"
                    for line, name, kind, where in [
                        (3, "QuestRowUIComponent", "component", "its folder's registration function (module.Add)"),
                        (11, "QuestCard", "component", "its folder's registration function (module.Add)"),
                        (15, "QuestTimerSystem", "system", "the systems of its world (Ecs::SystemEntry::Of)")]]
        cases = [
            ("a new folder with no registration function at all", {}, unplaced),
            ("registered and placed", {"src/client/quests/module.cpp": registered + placed}, []),
            ("one left out of its folder's function",
             {"src/client/quests/module.cpp": registered.replace(", QuestCard", "") + placed}, [unplaced[1]]),
            ("added by the code that needs it", {"src/client/quests/quest_screen.cpp":
                                                 "    Owner().AddComponent<QuestRowUIComponent>();\n"
                                                 "    Owner().AddComponent<QuestCard>();\n" + placed}, []),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                files = {**FRAMEWORK, "src/client/quests/widgets.h": WIDGETS, **extra}
                self.assertEqual(self.faults(files), expected)


if __name__ == "__main__":
    unittest.main()
