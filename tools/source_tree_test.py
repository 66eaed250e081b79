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


class ModuleLists(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text, encoding="utf-8")
            here = os.getcwd()
            os.chdir(root)
            try:
                return list(source_tree.module_faults())
            finally:
                os.chdir(here)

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


if __name__ == "__main__":
    unittest.main()
