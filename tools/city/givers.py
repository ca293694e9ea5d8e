"""The city's givers: the quest givers (a Diplomat per quest with its view) and the choice givers (a Manipulator
behind a real-time countdown), for tools/city/generate_city.py. Their bodies are the characters' templates,
copied into the city with new local ids."""
import copy
import json
import os

# QuestId order; quests 0-3 stand in Arizona, 4-7 in Utah, 8-12 in California.
QUEST_IDS = ["FirstRecruits", "WomenRecruits", "BoxersRecruits", "JanitorRecruits", "VillagersRecruits",
             "FakeAliensRecruits", "CowboysRecruits", "SoldiersDesertRecruits", "BeachVisitorsRecruits",
             "PolicemanRecruits", "SkatersRecruits", "SwimmersRecruits", "SharksRecruits"]
QUEST_REGIONS = {"Arizona": range(0, 4), "Utah": range(4, 8), "California": range(8, 13)}
# Choice giver ids by region: 1-2 Arizona, 3-4 Utah, 5-6 California, 7-10 one in each later region.
CHOICE_REGIONS = {"Arizona": [1, 2], "Utah": [3, 4], "California": [5, 6], "Nevada": [7], "NewMexico": [8],
                  "Colorado": [9], "Texas": [10]}
# ChoiceId values: the first giver always offers BribeSenator; even ids draw in order, other odd ids at random.
BRIBE_SENATOR, RANDOM, SEQUENTIAL = 3, 1, 2

# Cell-local places on the streets, clear of the buildings, the spawn points, the base, the gates and the spy's
# start. Arizona's first place is by the spy's start, for the first quest.
ARIZONA_PLACES = [(4, -15), (-4, -15), (24, -4), (-24, -4), (24, 4), (-24, 4)]
STREET_PLACES = [(4, 15), (-4, 15), (15, 4), (-15, 4), (15, -4), (4, -15), (-4, -15), (-15, -4)]

VIEW_HEIGHT = 2.4
TIME_HEIGHT = 2.5
MARK_ACTIVE = [1, 0.85, 0.1, 1]
MARK_INACTIVE = [0.6, 0.6, 0.6, 1]
CYLINDER, SPHERE = 4, 2
WORLD_CANVAS = 2
CANVAS_SCALE = [0.01, 0.01, 0.01]

# The fields of the body templates that refer to other parts of the same template by local id.
BODY_REFERENCES = ("characterControllerMovement", "navMeshAgentMovement", "view", "character", "characterController",
                   "navMeshAgent", "animator", "skinnedMeshRenderer", "animationsHandler")


def places_of(name):
    """Where the region's quest givers stand, then its choice givers."""
    return ARIZONA_PLACES if name == "Arizona" else STREET_PLACES


def materials(content, material):
    return {"MarkActive": material(content, "MarkActive", MARK_ACTIVE),
            "MarkInactive": material(content, "MarkInactive", MARK_INACTIVE)}


def body(content_dir, kind, ids):
    """The kind's template root with new local ids, its root component the kind's class; (node, root id)."""
    with open(os.path.join(content_dir, "templates", "characters", kind + ".json")) as f:
        root = copy.deepcopy(json.load(f)["objects"][0])
    renumbered = {}

    def collect(node):
        for part in [node.get("transform", {})] + node.get("components", []):
            if "id" in part:
                renumbered[part["id"]] = part["id"] = ids()
        for child in node.get("children", []):
            collect(child)

    def relink(node):
        for part in node.get("components", []):
            for key in BODY_REFERENCES:
                if key in part:
                    part[key] = renumbered[part[key]]
        for child in node.get("children", []):
            relink(child)

    collect(root)
    relink(root)
    character = root["components"][0]
    character["type"] = kind
    return root, character["id"]


def mark(name, shape, size, mats, ids):
    """A mark above the giver: its mesh in the active or inactive material, pulsing while active."""
    shower, renderer = ids(), ids()
    return shower, {"name": name, "components": [{"type": "QuestMark", "id": shower, "meshRenderer": renderer,
                                                  "activeMarksMaterial": mats["MarkActive"],
                                                  "inactiveMarksMaterial": mats["MarkInactive"]}],
                    "children": [{"name": "Mesh", "components": [
                        {"type": "Renderer", "id": renderer, "shape": shape, "size": size,
                         "sharedMaterial": mats["MarkActive"]},
                        {"type": "AttractAnimationScale", "id": ids(), "duration": 0.8, "scaleMultiplier": 1.2}]}]}


def rect(name, size, position=(0, 0), rect_id=None, **extra):
    transform = {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": list(size),
                 "anchoredPosition": list(position)}
    if rect_id:
        transform["id"] = rect_id
    node = {"name": name, "transform": transform}
    node.update(extra)
    return node


def label(name, text, size, position, font_size, label_id):
    return rect(name, size, position, components=[{"type": "TextLabel", "id": label_id, "text": text,
                                                   "fontSize": font_size, "alignment": 4, "color": [1, 1, 1, 1],
                                                   "raycastTarget": False}])


def button(name, text, size, position, color, ids):
    """A button with its text; (button id, node)."""
    image, button_id, base, text_id = ids(), ids(), ids(), ids()
    return button_id, rect(name, size, position,
                           components=[{"type": "Image", "id": image, "color": color},
                                       {"type": "HyperCasualButton", "id": button_id, "baseRect": base,
                                        "images": [image], "text": text_id}],
                           children=[{"name": "Base", "transform": {"type": "RectTransform", "id": base,
                                                                     "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                     "sizeDelta": [0, 0]}},
                                     label("Text", text, size, (0, 0), 40, text_id)])


def world_canvas(name, size, height, components, children):
    """A canvas in the world that turns with the camera, 100 canvas units a metre."""
    return {"name": name, "transform": {"type": "RectTransform", "localPosition": [0, height, 0],
                                        "localScale": CANVAS_SCALE, "sizeDelta": list(size)},
            "components": [{"type": "Canvas", "renderMode": WORLD_CANVAS}, {"type": "GraphicRaycaster"},
                           {"type": "LookAsCamera"}] + components,
            "children": children}


def info_box(ids):
    """The info box: the title and the open button, or the lock group with its reason; (component id, node)."""
    box, title, lock_group, lock_text = ids(), ids(), ids(), ids()
    open_button, open_node = button("Open", "Open", (200, 70), (0, -40), [0.2, 0.7, 0.3, 1], ids)
    lock_button, lock_node = button("LockReason", "?", (70, 70), (120, 0), [0.5, 0.5, 0.55, 1], ids)
    lock = rect("Lock", (320, 90), (0, -40), lock_group,
                children=[label("LockDescription", "", (240, 80), (-30, 0), 26, lock_text), lock_node])
    return box, world_canvas("InfoBox", (340, 200), 0, [
        {"type": "Image", "color": [0.1, 0.1, 0.15, 0.85], "raycastTarget": False},
        {"type": "QuestGiverInfoBox", "id": box, "openPopupButton": open_button, "lockReasonButton": lock_button,
         "lockGroup": lock_group, "titleText": title, "lockDescriptionText": lock_text}],
        [label("Title", "", (320, 60), (0, 50), 40, title), open_node, lock])


def giver_view(view_type, giver_id, mats, ids, fields):
    """The view above a giver's head; (component id, node)."""
    exclamation, exclamation_node = mark("ExclamationMark", CYLINDER, [0.25, 0.7, 0.25], mats, ids)
    question, question_node = mark("QuestionMark", SPHERE, [0.5, 0.5, 0.5], mats, ids)
    box, box_node = info_box(ids)
    view = ids()
    return view, {"name": "QuestGiverView", "transform": {"localPosition": [0, VIEW_HEIGHT, 0]},
                  "components": [dict({"type": view_type, "id": view, "questGiver": giver_id,
                                       "exclamationMark": exclamation, "questionMark": question,
                                       "questGiverInfoBox": box}, **fields)],
                  "children": [exclamation_node, question_node, box_node]}


def quest_giver(content_dir, quest, place, mats, ids):
    """Quest giver "QuestGiver{QuestId}": a Diplomat with its view; (view id, node)."""
    node, character = body(content_dir, "Diplomat", ids)
    node["name"] = "QuestGiver" + QUEST_IDS[quest]
    node["id"] = ids()
    node["transform"] = {"localPosition": [place[0], 0, place[1]]}
    view, view_node = giver_view("QuestGiverViewQuest", node["id"], mats, ids, {"QuestId": quest})
    node["components"][0]["QuestGiverView"] = view
    node.setdefault("children", []).append(view_node)
    return view, node


def choice_id(giver):
    if giver == 1:
        return BRIBE_SENATOR
    return SEQUENTIAL if giver % 2 == 0 else RANDOM


def choice_giver(content_dir, giver, place, mats, clock_sprite, ids):
    """Choice giver "ChoiceGiver {id}": a Manipulator with its view, behind the countdown of the giver's timer,
    whose local id is the giver's id; (spawner id, node)."""
    body_node, character = body(content_dir, "Manipulator", ids)
    body_node["id"] = ids()
    spawner, time_group, time_text, timer_view = ids(), ids(), ids(), ids()
    view, view_node = giver_view("QuestGiverViewChoices", body_node["id"], mats, ids,
                                 {"choiceGiverSpawner": spawner, "choiceId": choice_id(giver)})
    body_node["components"][0]["QuestGiverView"] = view
    body_node.setdefault("children", []).append(view_node)
    time = world_canvas("Time", (220, 80), TIME_HEIGHT, [
        {"type": "Image", "color": [0.1, 0.1, 0.15, 0.85], "raycastTarget": False},
        {"type": "TimerView", "id": timer_view, "timeTextField": time_text}],
        [rect("Clock", (60, 60), (-70, 0), components=[{"type": "Image", "sprite": clock_sprite,
                                                        "raycastTarget": False}]),
         label("TimeText", "", (140, 70), (30, 0), 40, time_text)])
    time["transform"]["id"] = time_group
    return spawner, {"name": f"ChoiceGiver {giver}", "transform": {"localPosition": [place[0], 0, place[1]]},
                     "components": [{"type": "ChoiceGiverSpawner", "id": spawner, "timer": giver,
                                     "questGiverViewChoices": view, "character": character,
                                     "timeGroup": time_group, "timeText": time_text},
                                    {"type": "TimerRealtime", "id": giver, "useGlobalUpdate": False,
                                     "timerViews": [timer_view]}],
                     "children": [body_node, time]}


def region_givers(content_dir, name, mats, clock_sprite, ids):
    """The region's givers: (quest view ids, choice spawner ids, node)."""
    places = iter(places_of(name))
    views, spawners, nodes = [], [], []
    for quest in QUEST_REGIONS.get(name, ()):
        view, node = quest_giver(content_dir, quest, next(places), mats, ids)
        views.append(view)
        nodes.append(node)
    for giver in CHOICE_REGIONS.get(name, ()):
        spawner, node = choice_giver(content_dir, giver, next(places), mats, clock_sprite, ids)
        spawners.append(spawner)
        nodes.append(node)
    return views, spawners, {"name": "Givers", "children": nodes}
