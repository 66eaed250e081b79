#!/usr/bin/env python3
"""generate_contracts.py FOLDER: writes the C++ code of every contract that has changed into FOLDER.

It is protoc's message classes, with two changes. Package names that C++ has taken get a trailing underscore, which
leaves the names on the wire alone. And each service becomes a struct of typed method paths for the connector.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

CONTRACTS = Path(__file__).resolve().parent.parent / "src/services/contracts"
TAKEN = "system|public"
PACKAGE = re.compile(r"^package\s+([\w.]+);", re.MULTILINE)
SERVICE = re.compile(r"^service\s+(\w+)\s*\{(.*?)^\}", re.MULTILINE | re.DOTALL)
METHOD = re.compile(r"rpc\s+(\w+)\s*\(\s*(stream\s+)?([\w.]+)\s*\)\s*returns\s*\(\s*(stream\s+)?([\w.]+)\s*\)")
INCLUDES = "// @@protoc_insertion_point(includes)"
NAMESPACE_END = "// @@protoc_insertion_point(namespace_scope)"


def class_name(message, package):
    """A message of another package is named in full."""
    full_name = message.lstrip(".") if "." in message else f"{package}.{message}"
    return "::" + full_name.replace(".", "::")


def service_structs(contract):
    text = re.sub(r"//.*", "", contract.read_text(encoding="utf-8"))
    package = PACKAGE.search(text)[1]
    for service, body in SERVICE.findall(text):
        yield f"struct {service} {{"
        for method, streams_in, request, streams_out, response in METHOD.findall(body):
            kind = "StreamMethod" if streams_in or streams_out else "UnaryMethod"
            messages = f"{class_name(request, package)}, {class_name(response, package)}"
            yield (f"  static constexpr ::Orvane::Services::{kind}<{messages}> "
                   f'{method}{{"/{package}.{service}/{method}"}};')
        yield "};"


def rename_namespaces(code):
    code = re.sub(rf"\bnamespace ({TAKEN})(?= \{{|$)", r"namespace \1_", code, flags=re.MULTILINE)
    return re.sub(rf"::({TAKEN})(?=::)", r"::\1_", code)


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def generate(contract, output):
    with tempfile.TemporaryDirectory() as raw:
        subprocess.run(["protoc", f"-I{CONTRACTS}", f"--cpp_out={raw}", contract], check=True)
        for generated in Path(raw).iterdir():
            code = generated.read_text(encoding="utf-8")
            if generated.suffix == ".h":
                code = code.replace(INCLUDES, '#include "services/contracts/method.h"')
                code = code.replace(NAMESPACE_END, "\n".join(service_structs(contract)))
            write_if_changed(output / generated.name, rename_namespaces(code))


def main(output):
    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    for contract in sorted(CONTRACTS.glob("*.proto")):
        stamp = output / f"{contract.stem}.stamp"
        changed = max(contract.stat().st_mtime, Path(__file__).stat().st_mtime)
        if not stamp.exists() or stamp.stat().st_mtime <= changed:
            generate(contract, output)
            stamp.touch()


if __name__ == "__main__":
    main(*sys.argv[1:])
