#!/usr/bin/env python3
"""Answers questions about the include graph.

  source_tree.py check           fails if a file includes from a layer further down the list, if two test files
                                 give one test suite fixtures of their own (all tests are one program), if a
                                 registry's entry is not described once, if a module's declarations.h holds more
                                 than declarations, if a folder's registration function is in no module list or out
                                 of layer order in it, if a component or system class is registered or placed by
                                 nothing, or if a header pulls in more of our headers than HEADER_CEILING
  source_tree.py heaviest [K]    lists the K headers (30 by default) that pull in the most of our headers
  source_tree.py needs FILE...   prints, as a CMake list, the folders whose code these files need
  source_tree.py contract-users  prints, as a CMake list, the sources that include a contract, directly or not
  source_tree.py stale RECORD... fails, naming them, if the programs of these records (written by the configure step)
                                 now need other folders than they were linked with
"""
import functools
import os
import re
import sys
from pathlib import Path

LAYERS = ["platform", "relay", "core", "configuration", "state", "rules", "model", "services", "ui", "battle",
          "client", "app"]
INCLUDE_ROOTS = ["src", "tests", "benchmarks", "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
IMPORT = re.compile(r'^import\s+"([^"]+)"', re.MULTILINE)
GENERATED_HEADER = re.compile(r"\.pb\.h$")
# A program of its own, and so never part of its folder's library.
PROGRAM = re.compile(r"(^|_)(test|fuzz|benchmark|main)\.cpp$")
# A module's classes declared by name only; it has no code, and so leads into no folder.
DECLARATIONS = "declarations.h"
DECLARATION_LINE = re.compile(r"(#pragma once|//.*|namespace [\w: ]+ \{|\} // namespace [\w: ]+|(class|struct) \w+;)?")


def includes(path):
    """Yields the line number and the name of each quoted include."""
    text = Path(path).read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start(1)) + 1, match[1]


def resolve(name):
    name = GENERATED_HEADER.sub(".proto", name)
    return next((path for root in INCLUDE_ROOTS if os.path.isfile(path := f"{root}/{name}")), None)


def layer_faults():
    for path in sorted(Path("src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.parts[1]
        if layer not in LAYERS:
            yield f"{path}: '{layer}' is not a layer"
            continue
        allowed = LAYERS[: LAYERS.index(layer) + 1]
        for line, name in includes(path):
            if name.split("/")[0] not in allowed or ".." in name:
                yield f'{path}:{line}: "{name}" is not in a layer that {layer}/ may include'


TEST_SUITE = re.compile(r"^\s*(TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*(\w+)\s*,", re.MULTILINE)


def suite_faults():
    """Yields a fault for each suite whose fixture is defined in one test file while another file uses the name too."""
    users = {}
    own_fixtures = {}
    for path in sorted(Path("tests").rglob("*.cpp")):
        text = path.read_text(encoding="utf-8")
        for match in TEST_SUITE.finditer(text):
            users.setdefault(match[2], set()).add(str(path))
            if match[1] != "TEST" and re.search(rf"\b(struct|class)\s+{match[2]}\b[^;(]*[:{{]", text):
                own_fixtures.setdefault(match[2], set()).add(str(path))
    for suite in sorted(own_fixtures):
        if len(users[suite]) > 1:
            yield f"test suite '{suite}' is used in {' and '.join(sorted(users[suite]))}, with a fixture of its own: " \
                  "rename one"


REGISTRY = re.compile(r"^struct (\w+) final\s*:\s*(?:Configuration::)?(?:Unmanaged)?ConfigRegistry<[^,]+,\s*([\w:]+)>\s*\{",
                      re.MULTILINE)
DESCRIBED_ONCE = re.compile(r"^ORVANE_DESCRIBED_ONCE\(([\w:]+)\)", re.MULTILINE)


def description_faults():
    """Yields a fault for each registry whose entry its header does not declare described once.

    Tests and tools fill registries from JSON, and each file that does would otherwise describe the entry again.
    """
    for path in sorted(Path("src").rglob("*.h")):
        text = path.read_text(encoding="utf-8")
        described = {name.split("::")[-1] for name in DESCRIBED_ONCE.findall(text)}
        described |= {name.split("::")[-2] for name in DESCRIBED_ONCE.findall(text) if name.endswith("::Entry")}
        for match in REGISTRY.finditer(text):
            registry, entry = match[1], match[2]
            if registry not in described and entry.split("::")[-1] not in described and not entry.startswith("std::"):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{path}:{line}: {registry}'s entry is not described once: write ORVANE_DESCRIBED_ONCE(" \
                      f"Orvane::...::{registry}::Entry) after the header's namespaces (platform/base/types/described_once.h)"


def declaration_faults():
    """Yields a fault for each line of a declarations header that is not a declaration by name.

    Including one needs none of its folder's code, which holds only while it declares and includes nothing.
    """
    for path in sorted(Path("src").rglob(DECLARATIONS)):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if not DECLARATION_LINE.fullmatch(line):
                yield f"{path}:{number}: a declarations header holds only class and struct declarations and their " \
                      "namespaces"


NAMESPACE = re.compile(r"^namespace ([\w:]+) \{", re.MULTILINE)
# A folder's registration function, which a module list hands to TypeRegistry::AddModule.
REGISTRATION = re.compile(r"^void (Register\w+)\((?:\w+::)*Module&", re.MULTILINE)
# A function that registers several modules or codecs at once, which a module list calls.
MODULE_LIST = re.compile(r"^void (Register\w+)\(\);", re.MULTILINE)
ADD_MODULE = re.compile(r'TypeRegistry::AddModule\("([^"]+)",\s*&([\w:]+)\);')
# One registration function that calls another, for a part of its folder.
REGISTRATION_CALL = re.compile(r"^    (?:\w+::)*(Register\w+)\(module\);", re.MULTILINE)
LIST_CALL = re.compile(r"^    ([\w:]*Register\w+)\(\);", re.MULTILINE)


def declared_functions(pattern):
    """Maps each function that a header of src/ declares in the way of the pattern to its full names and headers."""
    functions = {}
    for path in sorted(Path("src").rglob("*.h")):
        text = path.read_text(encoding="utf-8")
        for match in pattern.finditer(text):
            scopes = NAMESPACE.findall(text, 0, match.start())
            full = f"{scopes[-1]}::{match[1]}" if scopes else match[1]
            functions.setdefault(match[1], []).append((full, path))
    return functions


def resolve_function(functions, written, scope):
    """The header that declares the function a list names as written, looked up from the list's namespace outwards."""
    candidates = functions.get(written.split("::")[-1], [])
    parts = scope.split("::")
    for depth in range(len(parts), -1, -1):
        wanted = "::".join(parts[:depth] + [written])
        found = [path for full, path in candidates if full == wanted]
        if found:
            return found[0]
    return None


def layer_of(path):
    return LAYERS.index(Path(path).parts[1])


def module_faults():
    """Yields a fault for each registration function that no module list reaches, and for each list out of layer order.

    Registration is explicit (static registrars are dropped by the linker, and run in chance order), and the order of a
    list is the order in which collectors list classes and in which systems tie: so a list goes layer by layer, and
    keeps the order it has within a layer.
    """
    registrations = declared_functions(REGISTRATION)
    lists = declared_functions(MODULE_LIST)
    named = set()
    for path in sorted(Path("src").rglob("*.cpp")):
        text = path.read_text(encoding="utf-8")
        scope = (NAMESPACE.findall(text) or [""])[-1]
        entries = [(match.start(), registrations, match[2], f'"{match[1]}"') for match in ADD_MODULE.finditer(text)]
        entries += [(match.start(), lists, match[1], f"{match[1]}()") for match in LIST_CALL.finditer(text)]
        latest = None
        for start, functions, written, shown in sorted(entries):
            # One that no header declares is the list's own.
            header = resolve_function(functions, written, scope) or path
            named.add((written.split("::")[-1], header))
            if latest and layer_of(header) < layer_of(latest):
                line = text.count("\n", 0, start) + 1
                yield f"{path}:{line}: {shown} of {Path(header).parent}/ comes after the modules of " \
                      f"{Path(latest).parts[1]}/: a module list goes layer by layer, in the order of {LAYERS[0]}/ " \
                      f"to {LAYERS[-1]}/"
            latest = header if not latest or layer_of(header) > layer_of(latest) else latest
        for name in REGISTRATION_CALL.findall(text):
            named.update((name, header) for _, header in registrations.get(name, []))
    for name, declared in sorted(registrations.items()):
        for full, header in declared:
            if (name, header) not in named:
                folder = Path(header).parent.relative_to("src")
                yield f"{header}: {full.removeprefix('Orvane::')} is in no module list: add TypeRegistry::AddModule(" \
                      f'"orvane.{str(folder).replace("/", ".")}", &{full.removeprefix("Orvane::")}); to ' \
                      f"src/app/modules.cpp, among the modules of {folder.parts[0]}/"


# A class's definition up to its body: its name, and the classes it derives from.
CLASS_HEAD = re.compile(r"^[ \t]*(template\s*<[^;{]*?>\s*)?(?:class|struct)\s+(\w+)(?:\s+final)?\s*:(?!:)\s*([^;{]*?)\{",
                        re.MULTILINE)
PURE_VIRTUAL = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?=\s*0\s*;")
# What makes a class known to blueprints or places it, with its template arguments two levels deep: a module's Add,
# a scene object's AddComponent, a world's SystemEntry::Of, an activator's Register, the system lists' AddRule and
# AddFilter.
PLACING = re.compile(r"\b(?:Add|AddComponent|Of|Register|AddRule|AddFilter)\s*<([^<>;(){}]*(?:<[^<>;(){}]*>[^<>;(){}]*)*)>")
PLACED_ROOTS = {"Component": "component", "System": "system"}


def body_end(text, start):
    """The index just past the brace that closes the one at start."""
    depth = 0
    for index in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[index], 0)
        if depth == 0:
            return index + 1
    return len(text)


def split_clause(clause, own):
    """The classes a base clause derives from, and the classes it gives their templates (the class's own name aside)."""
    derived_from, given, depth = [], [], 0
    for token in re.findall(r"[\w:]+|[<>]", clause):
        depth += {"<": 1, ">": -1}.get(token, 0)
        if token in "<>" or token in ("public", "protected", "private", "virtual"):
            continue
        name = token.split("::")[-1]
        (derived_from if depth == 0 else given).append(name)
    return derived_from, [name for name in given if name != own]


TEMPLATE_DEFAULT = re.compile(r"(?:class|typename) \w+ = ([\w:]+)")
# A template alias, whose arguments may name a base: "using Scroll = Container<State, Scroll, ScrollBase>;".
ALIAS = re.compile(r"^\s*using \w+ =\s*[\w:]+<([^;]*)>;", re.MULTILINE)


def placement_faults():
    """Yields a fault for each component or system class that nothing registers or places.

    A folder that defines components and has no registration function, or a class left out of its folder's function,
    would otherwise be dead code that no check sees: the content build lists only the classes a module registers.
    Templates, abstract classes and bases (a class that a base clause or a template alias names) are placed through
    what derives from them.
    """
    definitions, derivations, bases, placed = {}, {}, set(), set()
    for path in sorted(Path("src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8")
        for match in CLASS_HEAD.finditer(text):
            derived_from, given = split_clause(match[3], match[2])
            # A template that derives from a parameter derives, unless told otherwise, from the parameter's default.
            derived_from += [name.split("::")[-1] for name in TEMPLATE_DEFAULT.findall(match[1] or "")]
            bases.update(derived_from + given)
            for base in derived_from:
                derivations.setdefault(base, set()).add(match[2])
            definitions.setdefault(match[2], []).append((path, text, match))
        for match in ALIAS.finditer(text):
            bases.update(re.findall(r"\w+", match[1]))
        for match in PLACING.finditer(text):
            placed.update(re.findall(r"\w+", match[1]))
    kinds = {}
    pending = list(PLACED_ROOTS.items())
    while pending:
        root, kind = pending.pop()
        for name in derivations.get(root, ()):
            if name not in kinds:
                kinds[name] = kind
                pending.append((name, kind))
    faults = []
    for name, kind in kinds.items():
        if name in bases or name in placed:
            continue
        for path, text, match in definitions[name]:
            if match[1] or PURE_VIRTUAL.search(text, match.end(), body_end(text, match.end() - 1)):
                continue
            where = "its folder's registration function (module.Add)" if kind == "component" else \
                    "the systems of its world (Ecs::SystemEntry::Of)"
            faults.append((path, text.count("\n", 0, match.start()) + 1,
                           f"{name} is a {kind} that nothing registers or places: name it in {where}, or add it "
                           "from the code that needs it"))
    for path, line, fault in sorted(faults):
        yield f"{path}:{line}: {fault}"


# How many of our headers one header may pull in, directly or through the headers it includes. The heaviest pull in
# up to 170 (a rank's upgrade description, the location's analytics controllers: `heaviest` lists them); a widget
# header that held its parts in full would pull in over 200, and holds them by declared classes instead, as building.md
# asks. Mend a header that grows past the ceiling rather than raise it: the room below it is for the features to come.
HEADER_CEILING = 180


def pulled_in(header):
    """The set of our headers (and contracts) that including this header reads, itself left out."""
    reached, pending = set(), [header]
    while pending:
        for path in dependencies(pending.pop()):
            if path not in reached and not path.endswith(".cpp"):
                reached.add(path)
                pending.append(path)
    reached.discard(header)
    return reached


def header_weights():
    """(number of our headers pulled in, path) for each of our headers, the heaviest first."""
    headers = (str(path) for root in INCLUDE_ROOTS for path in Path(root).rglob("*.h"))
    return sorted(((len(pulled_in(path)), path) for path in headers), key=lambda weight: (-weight[0], weight[1]))


def ceiling_faults():
    """Yields a fault for each header that pulls in more of our headers than HEADER_CEILING.

    Whatever includes such a header reads all of them, and compiles again after a change to any of them.
    """
    for count, path in header_weights():
        if count <= HEADER_CEILING:
            break
        yield f"{path}: pulls in {count} of our headers, over the ceiling of {HEADER_CEILING}: hold its parts by " \
              "Handle, Need or Snapshot of classes it declares, and include them in its source file (docs/building.md, " \
              "\"Build speed\")"


def library_sources(folder):
    return [f"{folder}/{name}" for name in os.listdir(folder) if name.endswith(".cpp") and not PROGRAM.search(name)]


def imported_contracts(contract):
    paths = (os.path.join(os.path.dirname(contract), name) for name in IMPORT.findall(Path(contract).read_text()))
    return list(filter(os.path.isfile, paths))


@functools.cache
def dependencies(path):
    if path.endswith(".proto"):
        return imported_contracts(path)
    return list(filter(None, (resolve(name) for _, name in includes(path))))


def needed_folders(files):
    """A header's code lies in the header's folder, so including it needs all that the folder's sources need.

    A contract is a library by itself, and is listed like a folder. A declarations header has no code, and needs nothing.
    """
    folders, seen, pending = set(), set(files), list(files)
    while pending:
        for header in dependencies(pending.pop()):
            reached = [header]
            folder = os.path.dirname(header)
            if os.path.basename(header) == DECLARATIONS:
                continue
            if header.endswith(".proto"):
                folders.add(header)
            elif folder not in folders:
                folders.add(folder)
                reached += library_sources(folder)
            pending += [path for path in reached if path not in seen]
            seen.update(reached)
    return sorted(folders)


def stale_programs(records):
    """Yields the name of each program whose sources now include their way into other folders than its record lists.

    A record is the program's sources and the folders it was linked with, each a CMake list on a line of its own.
    """
    for record in records:
        sources, folders = (Path(record).read_text(encoding="utf-8").split("\n") + ["", ""])[:2]
        sources = sources.split(";") if sources else []
        if not all(os.path.isfile(source) for source in sources) or ";".join(needed_folders(sources)) != folders:
            yield Path(record).stem


def contract_users():
    """Contracts belong to services/, so the layers above it need not be read."""
    roots = [f"src/{layer}" for layer in LAYERS[LAYERS.index("services"):]] + INCLUDE_ROOTS[1:]
    includers, pending = {}, []
    for path in (str(path) for root in roots for path in Path(root).rglob("*") if path.suffix in (".h", ".cpp")):
        for _, name in includes(path):
            includers.setdefault(name, []).append(path)
            if GENERATED_HEADER.search(name):
                pending.append(path)
    users = set()
    while pending:
        if (path := pending.pop()) not in users:
            users.add(path)
            pending += includers.get(path.split("/", 1)[1], [])
    return sorted(path for path in users if path.endswith(".cpp"))


def main(verb=None, *files):
    os.chdir(Path(__file__).resolve().parent.parent)
    if verb == "check":
        sys.exit("\n".join([*layer_faults(), *suite_faults(), *description_faults(), *declaration_faults(),
                                *module_faults(), *placement_faults(), *ceiling_faults()]) or None)
    elif verb == "heaviest":
        for count, path in header_weights()[: int(files[0]) if files else 30]:
            print(f"{count:5}  {path}")
    elif verb == "needs":
        print(";".join(needed_folders(files)), end="")
    elif verb == "stale":
        sys.exit("\n".join(stale_programs(files)) or None)
    elif verb == "contract-users":
        print(";".join(contract_users()), end="")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
