#!/usr/bin/env python3
"""Writes the characters' content: the kinds' config documents and their container, the templates of the spy
and of every kind of person, their materials and icon sprites, and their entries in the manifest.

Every template shares one animator machine, and every kind takes its role's values, so the documents are
written from the tables below rather than by hand. Run from anywhere; it rewrites the files it owns and leaves
every other manifest entry as it is:  python3 tools/characters/generate_characters.py
"""
import hashlib
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# CharacterId values.
IDS = {"Spy": 1, "Diplomat": 2, "Student": 3, "Girl": 4, "Janitor": 5, "Boxer": 6, "Manipulator": 7,
       "SoldierDesert": 8, "AlienDude": 9, "Cowboy": 10, "Villager": 11, "BeachWoman": 12, "Swimmer": 13,
       "SkaterBoy": 14, "Policeman": 15, "SharkMan": 16}
BILLS, EXPERIENCE = 0, 3

# Each role: its config class (none for quest givers) and its values.
ROLES = {
    "Citizen": {"class": "CitizenConfig", "kinds": ["Student", "Janitor", "Villager", "BeachWoman"],
                "values": {"MoveSpeed": 1.5, "DelayBetweenMovement": [2, 5], "Weight": 1, "RecruitingDuration": 1}},
    "Runner": {"class": "RunnerConfig", "kinds": ["Girl", "AlienDude", "SkaterBoy", "Swimmer"],
               "values": {"MoveSpeed": 1.8, "DelayBetweenMovement": [1.5, 4], "Weight": 1, "RecruitingDuration": 1.5,
                          "RunAwaySpeed": 4, "RelaxDelay": 2}},
    "Fighter": {"class": "FighterConfig", "kinds": ["Boxer", "Cowboy", "SharkMan"],
                "values": {"MoveSpeed": 1.5, "DelayBetweenMovement": [2, 5], "Weight": 1.5, "RecruitingDuration": 2,
                           "ChaseSpeed": 3.5, "Damage": 10, "DamageInterval": 1}},
    "Guard": {"class": "GuardConfig", "kinds": ["SoldierDesert", "Policeman"],
              "values": {"MoveSpeed": 1.2, "DelayBetweenMovement": [3, 6], "Weight": 1.5, "RecruitingDuration": 2.5,
                         "ArrestingDuration": 3}},
    "QuestGiver": {"class": None, "kinds": ["Diplomat", "Manipulator"], "values": {}},
}
SPY_COLOR = [0.2, 0.2, 0.25]

# Each kind's colour, in its role's family, so that a person's role reads at a glance and its kind up close:
# citizens blue, runners green, fighters orange to red, guards purple, quest givers gold; the spy dark grey.
KIND_COLORS = {
    "Student": [0.35, 0.6, 0.9], "Janitor": [0.25, 0.45, 0.75], "Villager": [0.5, 0.75, 0.95],
    "BeachWoman": [0.3, 0.75, 0.85],
    "Girl": [0.4, 0.8, 0.4], "AlienDude": [0.6, 0.9, 0.3], "SkaterBoy": [0.25, 0.6, 0.3], "Swimmer": [0.2, 0.75, 0.45],
    "Boxer": [0.95, 0.55, 0.2], "Cowboy": [0.75, 0.42, 0.18], "SharkMan": [0.95, 0.3, 0.2],
    "SoldierDesert": [0.6, 0.3, 0.7], "Policeman": [0.42, 0.2, 0.62],
    "Diplomat": [1, 0.88, 0.3], "Manipulator": [0.95, 0.88, 0.5],
}
# The disguises look like people of these kinds: a citizen, a runner and a fighter.
DISGUISE_KINDS = ["Student", "Girl", "Boxer"]

# The recruitable kinds in quest order; kind i pays Bills 10 + 5i and Experience 20 + 20i.
QUEST_ORDER = ["Student", "Girl", "Janitor", "Boxer", "SoldierDesert", "AlienDude", "Cowboy", "Villager",
               "BeachWoman", "Swimmer", "SkaterBoy", "Policeman", "SharkMan"]

RECRUIT_RANGE_ALLOWS = [IDS[k] for k in QUEST_ORDER] + [IDS["Diplomat"], IDS["Manipulator"]]
DETECTION_COLOR = [1, 0.25, 0.2, 0.6]

# Owned by this tool: every manifest entry of these documents is rewritten.
OWNED_PREFIXES = ("configs/characters/", "templates/characters/", "materials/characters/", "sprites/characters/")
OWNED_DOCUMENTS = ("configs/CharactersConfig.json",)


def guid(document):
    return hashlib.md5(("spycity/" + document).encode()).hexdigest()


def role_of(kind):
    for name, role in ROLES.items():
        if kind in role["kinds"]:
            return name, role
    raise KeyError(kind)


def kind_color(kind):
    return (SPY_COLOR if kind == "Spy" else KIND_COLORS[kind]) + [1]


def kind_materials(content, kind):
    """The kind's own material and its recruited form, which glows in the same colour."""
    color = kind_color(kind)
    return material(content, kind, color, 0), material(content, kind + "Recruited", color, 1)


def animator_machine():
    def state(name, length, loop, nxt="", events=()):
        return {"name": name, "length": length, "loop": loop, "next": nxt,
                "events": [{"time": t, "operation": op} for t, op in events]}
    names = ["Idle", "Run", "Dance", "Wave", "Arrest", "Attack"]
    return {
        "defaultState": "Idle",
        "states": [state("Idle", 1, True), state("Run", 0.8, True), state("Dance", 2, False),
                   state("Wave", 1.2, False), state("Arrest", 1, False),
                   state("Attack", 0.6, False, "Idle", [(0.3, "OnHit")])],
        "anyStateTransitions": [{"trigger": n, "to": n} for n in names],
    }


class Content:
    def __init__(self):
        self.assets = []

    def write(self, document, data, asset_type, labels=()):
        path = os.path.join(CONTENT, document)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(data, out, indent=2)
            out.write("\n")
        entry = {"guid": guid(document), "document": document, "type": asset_type}
        if labels:
            entry["labels"] = list(labels)
        self.assets.append(entry)
        return entry["guid"]

    def update_manifest(self):
        path = os.path.join(CONTENT, "manifest.json")
        with open(path) as f:
            manifest = json.load(f)
        # Owned entries keep their places, so that other tools' entries keep theirs; new ones go at the end.
        written = {a["document"]: a for a in self.assets}
        assets = []
        for a in manifest["assets"]:
            if not a["document"].startswith(OWNED_PREFIXES) and a["document"] not in OWNED_DOCUMENTS:
                assets.append(a)
            elif a["document"] in written:
                assets.append(written.pop(a["document"]))
        manifest["assets"] = assets + [a for a in self.assets if a["document"] in written]
        with open(path, "w") as out:
            json.dump(manifest, out, indent=2)
            out.write("\n")


def material(content, name, color, emission):
    return content.write(f"materials/characters/{name}.json", {
        "shader": "Standard",
        "floats": [{"Key": "_Emission", "Value": emission}],
        "colors": [{"Key": "_Color", "Value": color}],
    }, "Material")


def flat_sprite(content, name, color, size, initial=None):
    sprite = {"rect": [0, 0, size, size], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "flat": True, "flatColor": color}
    if initial:
        # Picture 5 is the initial in a disc of the sprite's colour.
        sprite.update({"picture": 5, "initial": initial})
    return content.write(f"sprites/characters/{name}.json", sprite, "Sprite")


def model(materials, camouflage=False):
    """The "Model" child: the capsule the window draws, the animator and the attack's hit handler; on the spy
    also the body that the camouflage shrinks away (80)."""
    components = [
        {"type": "Renderer", "id": 20, "shape": 3, "size": [0.8, 1.8, 0.8], "sharedMaterial": materials[0]},
        {"type": "Animator", "id": 21, "stateMachine": animator_machine()},
        {"type": "CharacterAnimationsHandler", "id": 22},
    ]
    transform = {"localPosition": [0, 0.9, 0]}
    if camouflage:
        transform["id"] = 84
        components.append({"type": "CharacterCamouflageModel", "id": 80, "renderer": 20, "container": 84})
    return {"name": "Model", "transform": transform, "components": components}


def character_template(kind, root_class, materials, run_at_speed, body=False, children=(), root_fields=None,
                       modules=(), camouflage=False, view_fields=None):
    root = {"type": root_class, "id": 1, "Id": IDS[kind], "characterControllerMovement": 3, "navMeshAgentMovement": 5,
            "view": 6}
    root.update(root_fields or {})
    components = [
        root,
        {"type": "CharacterController", "id": 2, "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
        {"type": "CharacterControllerMovement", "id": 3, "character": 1, "characterController": 2, "speed": 5},
        {"type": "NavMeshAgent", "id": 4, "radius": 0.4, "height": 1.8},
        {"type": "CharacterNavMeshAgentMovement", "id": 5, "character": 1, "navMeshAgent": 4},
        {"type": "CharacterView", "id": 6, "character": 1, "animator": 21, "skinnedMeshRenderer": 20,
         "originalMaterial": materials[0], "recruitedMaterial": materials[1], "animationsHandler": 22,
         "runAtSpeed": run_at_speed, **(view_fields or {})},
    ]
    if body:
        # Triggers see a person by this body while its controller is switched off for walking by navigation.
        components.append({"type": "CapsuleCollider", "id": 7, "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8})
    components += list(modules)
    return {"objects": [{"name": kind, "components": components,
                         "children": [model(materials, camouflage)] + list(children)}]}


def recruit_area(ring_material):
    return {
        "name": "RecruitArea",
        "transform": {"localScale": [3, 3, 3]},
        "components": [
            {"type": "CapsuleCollider", "id": 30, "isTrigger": True, "radius": 1, "height": 2},
            {"type": "CharacterDetectionArea", "id": 31, "collider": 30, "allowedCharacters": RECRUIT_RANGE_ALLOWS},
            {"type": "Renderer", "id": 32, "shape": 4, "size": [2, 0.02, 2], "sharedMaterial": ring_material},
            {"type": "CharacterDetectionAreaVisibilityUpdater", "renderer": 32, "defaultDuration": 0.2},
        ],
    }


# The spy's modules, after the Spy itself (whose creation initialises the arrest module before that module is
# enabled): the recruiter reads the recruit area (31) of its child, the bars (71, 74, 77) and the disguise models
# (80 to 83) are children.
SPY_MODULES = [
    {"type": "CharacterArrestMaker", "id": 53, "arrestView": 71},
    {"type": "CharacterRecruiter", "id": 50, "detectionArea": 31},
    {"type": "Backpack", "id": 51},
    {"type": "Gang", "id": 52, "placesInRowCount": 3, "offsetX": 0.5, "offsetZ": 0.5},
    {"type": "CharacterHealth", "id": 54, "healthView": 74},
    {"type": "PlayerArrestHandler", "id": 55},
    {"type": "CharacterCamouflage", "id": 56, "characterCamouflageModel": 80, "camoModels": [81, 82, 83],
     "camouflageView": 77, "morphDuration": 0.2},
]
SPY_FIELDS = {"Recruiter": 50, "Backpack": 51, "Gang": 52, "ArrestMaker": 53, "Camouflage": 56, "health": 54}


# The views above a character lie on one world-space canvas that turns as the camera does, so they read from
# wherever the character faces; a canvas unit is a centimetre.
VIEWS_SCALE = 0.01
BAR_BACK = [0.1, 0.1, 0.15, 0.85]


def views_canvas(height, children):
    return {"name": "Views", "transform": {"type": "RectTransform", "localPosition": [0, height, 0],
                                           "localScale": [VIEWS_SCALE] * 3, "sizeDelta": [240, 120]},
            "components": [{"type": "Canvas", "renderMode": 2}, {"type": "LookAsCamera"}], "children": children}


def view_rect(y, size):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": size,
            "anchoredPosition": [0, y]}


def progress_bar(bar_id, fill_id, text_id, color, size):
    """A bar of the given fill colour on a dark back, with its text over it."""
    stretch = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"name": "Bar", "transform": view_rect(0, size),
            "components": [{"type": "Image", "color": BAR_BACK, "raycastTarget": False},
                           {"type": "ProgressBar", "id": bar_id, "fill": fill_id, "text": text_id}],
            "children": [{"name": "Fill", "transform": dict(stretch),
                          "components": [{"type": "Image", "id": fill_id, "color": color, "raycastTarget": False}]},
                         {"name": "Text", "transform": dict(stretch),
                          "components": [{"type": "TextLabel", "id": text_id, "text": "", "fontSize": size[1] * 0.8,
                                          "alignment": 4, "color": [1, 1, 1, 1], "raycastTarget": False}]}]}


def bar_view(name, view_type, group_id, view_id, y, bar_ids, color):
    """A bar above the character, hidden until its module shows it."""
    size = [160, 28]
    return {"name": name, "transform": view_rect(y, size),
            "components": [{"type": "CanvasGroup", "id": group_id, "alpha": 0, "blocksRaycasts": False},
                           {"type": view_type, "id": view_id, "canvasGroup": group_id, "hideOnAwake": True,
                            "progressBar": bar_ids[0]}],
            "children": [progress_bar(*bar_ids, color, size)]}


HOME_ARROW = "sprites/characters/HomeArrow.json"


def home_arrow(content):
    """The home indicator's arrow: a generated arrow (picture 4), white, so the image's colour shows."""
    content.write(HOME_ARROW, {"rect": [0, 0, 128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "flat": True,
                               "flatColor": [1, 1, 1, 1], "picture": 4}, "Sprite")


def home_indicator():
    """The marker to the base: a blue arrow and distance label lying flat 1.5 ahead of the spy, with a pulse."""
    blue = [0.25, 0.55, 1, 1]
    return {"name": "IndicatorHome",
            "components": [{"type": "IndicatorHome", "id": 200, "icons": 202, "distanceText": 204,
                            "attractAnimation": 203, "targetRadius": 6}],
            "children": [{"name": "Icons",
                          "transform": {"type": "RectTransform", "localPosition": [0, 0.1, 1.5],
                                        "localRotation": [0.70710678, 0, 0, 0.70710678],
                                        "localScale": [0.01, 0.01, 0.01], "sizeDelta": [160, 220]},
                          "components": [{"type": "Canvas", "renderMode": 2}, {"type": "CanvasGroup", "id": 201},
                                         {"type": "CanvasGroupFader", "id": 202, "canvasGroup": 201,
                                          "defaultDuration": 0.2},
                                         {"type": "AttractAnimationScale", "id": 203, "autoPlay": False,
                                          "duration": 0.8, "scaleMultiplier": 1.25}],
                          "children": [
                              {"name": "Arrow",
                               "transform": {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                             "pivot": [0.5, 1], "sizeDelta": [120, 120]},
                               "components": [{"type": "Image", "color": blue, "raycastTarget": False,
                                               "sprite": guid(HOME_ARROW)}]},
                              {"name": "Distance",
                               "transform": {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                             "pivot": [0.5, 0], "sizeDelta": [160, 80]},
                               "components": [{"type": "TextLabel", "id": 204, "text": "0m", "fontSize": 56,
                                               "alignment": 4, "color": blue}]}]}]}


def spy_children(ring_material, disguise_materials):
    disguises = []
    # Three disguises, each a body of its own shape that grows in the spy's place.
    for i, (shape, size) in enumerate([(3, [0.8, 1.8, 0.8]), (1, [0.9, 1.6, 0.9]), (2, [1.2, 1.2, 1.2])]):
        disguises.append({
            "name": f"Disguise{i}",
            "transform": {"id": 85 + i, "localPosition": [0, 0.9, 0]},
            "components": [{"type": "Renderer", "id": 90 + i, "shape": shape, "size": size,
                            "sharedMaterial": disguise_materials[i]},
                           {"type": "CharacterCamouflageModel", "id": 81 + i, "renderer": 90 + i,
                            "container": 85 + i}]})
    bars = views_canvas(2.5, [
        bar_view("CamouflageView", "CamouflageView", 76, 77, 40, (110, 111, 112), [0.55, 0.35, 0.85, 1]),
        bar_view("ArrestView", "ArrestView", 70, 71, 0, (113, 114, 115), [0.9, 0.2, 0.2, 1]),
        bar_view("HealthView", "HealthView", 73, 74, -40, (116, 117, 118), [0.3, 0.85, 0.35, 1])])
    return [recruit_area(ring_material), home_indicator(), bars] + disguises

# Above a recruitable person: the recruiting bar (RecruitingView, 61) and the difficulty label.
DIFFICULTY_COLORS = {"easyColor": [0.3, 0.85, 0.3, 1], "normalColor": [1, 0.9, 0.2, 1],
                     "hardColor": [1, 0.55, 0.1, 1], "impossibleColor": [0.9, 0.15, 0.15, 1]}


def person_views():
    return [views_canvas(2.3, [
        {"name": "RecruitingView", "transform": view_rect(30, [160, 28]),
         "components": [{"type": "CanvasGroup", "id": 60, "alpha": 0, "blocksRaycasts": False},
                        {"type": "RecruitingView", "id": 61, "canvasGroup": 60, "progressBar": 65}],
         "children": [progress_bar(65, 66, 67, [0.95, 0.75, 0.2, 1], [160, 28])]},
        {"name": "DifficultyView", "transform": view_rect(-10, [240, 44]),
         "components": [dict({"type": "CanvasGroup", "id": 62, "alpha": 0, "blocksRaycasts": False}),
                        {"type": "TextLabel", "id": 63, "text": "", "fontSize": 36, "alignment": 4},
                        dict({"type": "DifficultyView", "id": 64, "canvasGroup": 62, "text": 63, "hideOnAwake": True},
                             **DIFFICULTY_COLORS)]},
    ])]


# Above a recruitable person while an accepted quest wants its kind: a pulsing gold ball (handler 100, icon 101).
QUEST_ICON_VIEW_FIELDS = {"questTargetIconHandler": 100}


def quest_icon(icon_material):
    """The handler on the person's root and the icon it shows and hides."""
    handler = {"type": "QuestTargetIconHandler", "id": 100, "questIcon": 101}
    icon = {"name": "QuestIcon", "transform": {"localPosition": [0, 3.1, 0]},
            "components": [{"type": "ObjectShower", "id": 101, "defaultDuration": 0.2},
                           {"type": "Renderer", "id": 102, "shape": 2, "size": [0.35, 0.35, 0.35],
                            "sharedMaterial": icon_material}]}
    return handler, icon


def view_field(ground_sprite):
    return {
        "name": "ViewField",
        "components": [
            {"type": "CapsuleCollider", "id": 40, "isTrigger": True, "radius": 3, "height": 2},
            {"type": "CharacterDetectionArea", "id": 41, "collider": 40, "allowedCharacters": [IDS["Spy"]]},
            {"type": "ViewField", "spriteRenderer": 43, "defaultDuration": 0.2, "detectionColor": DETECTION_COLOR},
        ],
        "children": [{
            "name": "Ground",
            # Lying on the ground, just above it.
            "transform": {"localPosition": [0, 0.02, 0], "localRotation": [0.70710678, 0, 0, 0.70710678]},
            "components": [{"type": "SpriteRenderer", "id": 43, "sprite": ground_sprite, "color": [1, 1, 1, 0.35]}],
        }],
    }


def main():
    content = Content()
    materials = {kind: kind_materials(content, kind) for kind in ["Spy"] + list(KIND_COLORS)}
    ring = material(content, "RecruitRange", [1, 1, 1, 0.35], 0)
    ground = flat_sprite(content, "ViewFieldGround", [1, 1, 1, 1], 600)
    home_arrow(content)
    icon_handler, icon_node = quest_icon(material(content, "QuestIcon", [1, 0.8, 0.1, 1], 0.5))

    disguises = [materials[kind][0] for kind in DISGUISE_KINDS]

    entries = {}
    spy_icon = flat_sprite(content, "SpyIcon", kind_color("Spy"), 128, initial="S")
    spy_template = content.write("templates/characters/Spy.json",
                                 character_template("Spy", "Spy", materials["Spy"], 5,
                                                    children=spy_children(ring, disguises), root_fields=SPY_FIELDS,
                                                    modules=SPY_MODULES, camouflage=True), "template")
    entries["Spy"] = content.write("configs/characters/Spy.json", {
        "Icon": spy_icon, "Template": spy_template,
        "CamouflageInitialDuration": 30, "CamouflageInitialRecovery": 90, "CamouflageDisguiseStrengthMultiplier": 5,
    }, "PlayerConfig")

    for role_name, role in ROLES.items():
        for kind in role["kinds"]:
            icon = flat_sprite(content, kind + "Icon", kind_color(kind), 128, initial=kind[0])
            recruitable = role["class"] is not None
            children = [view_field(ground)] if role_name == "Guard" else []
            if recruitable:
                children += person_views() + [icon_node]
            # Each recruitable kind is its role's class; quest givers stay plain people.
            root_class = role_name if recruitable else kind
            fields = {"recruitingView": 61} if recruitable else None
            if role_name == "Guard":
                fields["detectionArea"] = 41
            if role_name == "Fighter":
                fields["minAttackDistance"] = 1
            template = content.write(f"templates/characters/{kind}.json",
                                     character_template(kind, root_class, materials[kind], 3, body=True,
                                                        children=children, root_fields=fields,
                                                        modules=[icon_handler] if recruitable else (),
                                                        view_fields=QUEST_ICON_VIEW_FIELDS if recruitable else None),
                                     "template")
            if role["class"] is None:
                continue
            i = QUEST_ORDER.index(kind)
            config = {"Icon": icon, "Template": template,
                      "Reward": {"Currencies": [{"Id": BILLS, "Amount": 10 + 5 * i},
                                                {"Id": EXPERIENCE, "Amount": 20 + 20 * i}]}}
            config.update(role["values"])
            entries[kind] = content.write(f"configs/characters/{kind}.json", config, role["class"])

    order = sorted(entries, key=lambda k: IDS[k])
    content.write("configs/CharactersConfig.json", {
        "Configs": {"keyData": [IDS[k] for k in order], "valueData": [entries[k] for k in order]},
        "RecruitingDefaultRecoveryDuration": 1,
        "ArrestingDefaultRecoveryDuration": 1,
    }, "CharactersConfig", labels=["configs"])
    content.update_manifest()


if __name__ == "__main__":
    main()
