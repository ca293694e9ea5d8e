"""Writes the documents a generator made under the content folder, or, with check, lists the ones that differ."""

import os
import sys


def write_or_check(script, content_dir, outputs, check):
    """Returns the process's exit code: 1 when checking found documents that differ from what would be written."""
    generator = os.path.splitext(os.path.basename(script))[0]
    tools = os.path.dirname(os.path.abspath(__file__))
    command = os.path.join("tools", os.path.relpath(os.path.abspath(script), tools))
    stale = []
    for document, text in outputs.items():
        path = os.path.join(content_dir, document)
        if check:
            try:
                with open(path) as f:
                    if f.read() != text:
                        stale.append(document)
            except FileNotFoundError:
                stale.append(document)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(text)
    if stale:
        print(f"{generator}: these documents differ from what the generator writes; run python3 {command}: "
              + ", ".join(sorted(stale)), file=sys.stderr)
        return 1
    return 0
