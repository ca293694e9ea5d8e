#!/usr/bin/env python3
"""Writes the quests' content: one CatchCharacterQuestConfig document per quest and the QuestsConfig container
that lists them in chain order, with their manifest entries. Each quest recruits and delivers people of one
kind, in two stages of 3 + i // 2 steps for quest i, unlocked by the quest before it.

Run from anywhere:  python3 tools/quests/generate_quests.py   (--check: only say whether the files are current)
"""
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_documents import write_or_check  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# QuestId order, with each quest's title and target kind (CharacterId).
QUESTS = [
    ("FirstRecruits", "First Recruits", "Student", 3), ("WomenRecruits", "Women", "Girl", 4),
    ("BoxersRecruits", "Boxers", "Boxer", 6), ("JanitorRecruits", "Janitors", "Janitor", 5),
    ("VillagersRecruits", "Villagers", "Villager", 11), ("FakeAliensRecruits", "Fake Aliens", "AlienDude", 9),
    ("CowboysRecruits", "Cowboys", "Cowboy", 10), ("SoldiersDesertRecruits", "Desert Soldiers", "SoldierDesert", 8),
    ("BeachVisitorsRecruits", "Beach Visitors", "BeachWoman", 12), ("PolicemanRecruits", "Policemen", "Policeman", 15),
    ("SkatersRecruits", "Skaters", "SkaterBoy", 14), ("SwimmersRecruits", "Swimmers", "Swimmer", 13),
    ("SharksRecruits", "Sharks", "SharkMan", 16),
]
BILLS, EXPERIENCE = 0, 3
FROM_START, AFTER_QUEST = 0, 1
WHEN_QUEST_ACCEPTED = 2
PRICE, CAMO_SKILL_UNLOCK = 0, 2
CLOSEST_TO_PLAYER = 1
# The quest whose reward is the camouflage skill.
CAMOUFLAGE_QUEST = "JanitorRecruits"

OWNED_PREFIXES = ("configs/quests/",)
OWNED_DOCUMENTS = ("configs/QuestsConfig.json",)


def guid(document):
    return hashlib.md5(("spycity/" + document).encode()).hexdigest()


def dumps(data):
    return json.dumps(data, indent=2) + "\n"


def quest(i, name, title, kind, kind_id):
    steps = 3 + i // 2
    icon = guid(f"sprites/characters/{kind}Icon.json")
    stage = {"Icon": icon, "TargetStepsCount": steps}
    config = {
        "Id": i, "Title": title, "FullDescription": f"Recruit {steps} and bring them to the base.",
        "Stages": [dict(stage, ShortDescription="Recruit them", LongDescription=f"Recruit {steps} and bring them to the base."),
                   dict(stage, ShortDescription="Bring them to the base",
                        LongDescription=f"Recruit {steps} and bring them to the base.")],
        "RewardType": CAMO_SKILL_UNLOCK if name == CAMOUFLAGE_QUEST else PRICE,
        "Reward": {"Currencies": [] if name == CAMOUFLAGE_QUEST else
                   [{"Id": BILLS, "Amount": 100 + 50 * i}, {"Id": EXPERIENCE, "Amount": 100 + 100 * i}]},
        "QuestAvailability": FROM_START if i == 0 else AFTER_QUEST,
        "PreviousQuestId": max(i - 1, 0),
        "QuestIndicatorAvailability": WHEN_QUEST_ACCEPTED,
        "TargetCharacterId": kind_id,
        "TargetSpawnPointType": CLOSEST_TO_PLAYER,
        "TargetSpawnPointId": 0,
    }
    return config


def outputs():
    files, assets = {}, []

    def write(document, data, asset_type, labels=()):
        files[document] = dumps(data)
        entry = {"guid": guid(document), "document": document, "type": asset_type}
        if labels:
            entry["labels"] = list(labels)
        assets.append(entry)
        return entry["guid"]

    links = [write(f"configs/quests/{name}.json", quest(i, name, title, kind, kind_id), "CatchCharacterQuestConfig")
             for i, (name, title, kind, kind_id) in enumerate(QUESTS)]
    write("configs/QuestsConfig.json", {"Configs": {"keyData": list(range(len(QUESTS))), "valueData": links}},
          "QuestsConfig", labels=["configs"])
    with open(os.path.join(CONTENT, "manifest.json")) as f:
        manifest = json.load(f)
    # Entries stay in place, so the other generators' checks still hold; new ones go first, as the city's
    # generator keeps its own entries last.
    owned = {a["document"]: a for a in assets}
    present = {a["document"] for a in manifest["assets"]}
    kept = [owned.get(a["document"], a) for a in manifest["assets"]
            if a["document"] in owned or not (a["document"].startswith(OWNED_PREFIXES) or a["document"] in OWNED_DOCUMENTS)]
    manifest["assets"] = [a for a in assets if a["document"] not in present] + kept
    files["manifest.json"] = dumps(manifest)
    return files


def main():
    check = "--check" in sys.argv[1:]
    return write_or_check(__file__, CONTENT, outputs(), check)


if __name__ == "__main__":
    sys.exit(main())
