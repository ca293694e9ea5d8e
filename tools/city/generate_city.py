#!/usr/bin/env python3
"""Writes the city's content: the experience steps, the regions' config and their entries in the manifest.

The documents follow from the tables below. Run from anywhere; it rewrites the files it owns and leaves every
other manifest entry as it is:  python3 tools/city/generate_city.py
With --check it writes nothing and exits with 1 when a committed document differs from what it would write.
"""
import hashlib
import json
import os
import sys

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# AreaId values, in the order the regions are captured.
AREAS = {"Arizona": 1, "Utah": 2, "California": 3, "Nevada": 4, "NewMexico": 5, "Colorado": 6, "Texas": 7}
CAPTURE_ORDER = ["Arizona", "Utah", "California", "Nevada", "NewMexico", "Colorado", "Texas"]

EXPERIENCE_STEPS = [200, 1500, 10000]
AFTER_ADD_VALUE = 20000
GATE_TEXT = "<sprite=3> {0}"
ENEMY_COLOR = [0.9, 0.3, 0.25, 0.6]
ALLY_COLOR = [0.25, 0.55, 1, 0.6]

# Owned by this tool: every manifest entry of these documents is rewritten.
OWNED_PREFIXES = ("templates/city/", "materials/city/")
OWNED_DOCUMENTS = ("configs/ExperienceConfig.json", "configs/AreasConfig.json")


def guid(document):
    return hashlib.md5(("spycity/" + document).encode()).hexdigest()


def dumps(data):
    return json.dumps(data, indent=2) + "\n"


class Content:
    def __init__(self):
        self.assets = []
        self.documents = {}

    def write(self, document, data, asset_type, labels=()):
        self.documents[document] = dumps(data)
        entry = {"guid": guid(document), "document": document, "type": asset_type}
        if labels:
            entry["labels"] = list(labels)
        self.assets.append(entry)
        return entry["guid"]

    def manifest(self):
        with open(os.path.join(CONTENT, "manifest.json")) as f:
            manifest = json.load(f)
        kept = [a for a in manifest["assets"]
                if not a["document"].startswith(OWNED_PREFIXES) and a["document"] not in OWNED_DOCUMENTS]
        manifest["assets"] = kept + self.assets
        return dumps(manifest)

    def outputs(self):
        files = dict(self.documents)
        files["manifest.json"] = self.manifest()
        return files


def configs(content):
    content.write("configs/ExperienceConfig.json", {
        "experiences": EXPERIENCE_STEPS, "afterAddValue": AFTER_ADD_VALUE, "Description": GATE_TEXT,
    }, "ExperienceConfig", ["configs"])
    content.write("configs/AreasConfig.json", {
        "Configs": [{"Id": AREAS[name]} for name in CAPTURE_ORDER],
        "EnemyColor": ENEMY_COLOR, "AllyColor": ALLY_COLOR, "MaxAreasCount": len(CAPTURE_ORDER),
    }, "AreasConfig", ["configs"])


def main():
    check = "--check" in sys.argv[1:]
    content = Content()
    configs(content)
    stale = []
    for document, text in content.outputs().items():
        path = os.path.join(CONTENT, document)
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
        print("generate_city: these documents differ from what the generator writes; run "
              "python3 tools/city/generate_city.py: " + ", ".join(sorted(stale)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
