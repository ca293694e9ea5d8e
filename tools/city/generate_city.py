#!/usr/bin/env python3
"""Writes the city's content: the city template (regions, walls, gates, base, cameras, water), its materials and
sprite, the experience steps, the regions' config, the game config's city reference, and their manifest entries.

The documents follow from the tables below. Run from anywhere; it rewrites the files it owns and leaves every
other manifest entry as it is:  python3 tools/city/generate_city.py
With --check it writes nothing and exits with 1 when a committed document differs from what it would write.
"""
import hashlib
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_documents import write_or_check  # noqa: E402
import givers  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# AreaId values, in the order the regions are captured.
AREAS = {"Arizona": 1, "Utah": 2, "California": 3, "Nevada": 4, "NewMexico": 5, "Colorado": 6, "Texas": 7}
CAPTURE_ORDER = ["Arizona", "Utah", "California", "Nevada", "NewMexico", "Colorado", "Texas"]

# The experience each level adds (region k is captured at level k + 1), then each one past the list: the steps
# grow because a player's earnings a minute grow several times over with the upgrades.
EXPERIENCE_STEPS = [200, 3800, 15000, 60000]
AFTER_ADD_VALUE = 200000
GATE_TEXT = "<sprite=3> {0}"
ENEMY_COLOR = [0.9, 0.3, 0.25, 0.35]
ALLY_COLOR = [0.25, 0.55, 1, 0.35]

# Owned by this tool: every manifest entry of these documents is rewritten.
OWNED_PREFIXES = ("templates/city/", "materials/city/", "configs/missions/")
# Shared documents of which it sets one field, leaving the rest and their manifest entries as they are.
GAME_CONFIG = "configs/GameConfig.json"
OWNED_DOCUMENTS = ("configs/ExperienceConfig.json", "configs/AreasConfig.json", "configs/MissionsConfig.json",
                   "configs/AnalyticsEventsConfig.json", "sprites/city/Zone.json", "sprites/city/Clock.json",
                   "sprites/city/Shadow.json")

# The city's layout: 60 x 60 cells on flat ground, (column, row) of each region; x grows east, z north.
CELL = 60
CELLS = {"Arizona": (0, 0), "Utah": (1, 0), "California": (2, 0), "Colorado": (0, 1), "NewMexico": (1, 1),
         "Nevada": (2, 1), "Texas": (0, 2)}
BEACH_DEPTH = 12
WALL_HEIGHT = 3
GATE_OPENING = 6
# The gates: the region whose capture opens it, the region behind it, and the cell border it stands in (the
# two cells it joins, or one cell and the side of the outer edge).
GATES = [("Arizona", "Utah", ("Arizona", "Utah")), ("Utah", "California", ("Utah", "California")),
         ("California", "Nevada", ("California", "Nevada")), ("Nevada", "NewMexico", ("Nevada", "NewMexico")),
         ("NewMexico", "Colorado", ("NewMexico", "Colorado")), ("Colorado", "Texas", ("Colorado", "Texas")),
         ("Colorado", "Arizona", ("Colorado", "Arizona")), ("None", "None", ("Texas", "north"))]
TOWN_HALL_SIZE = (10, 6, 8)
TOWN_HALL_RADIUS = 6
SPAWN_DISTANCE = 12
CITY_GATE_WIDTH = 12
CITY_GATE_OFFSET = 15
FIRST_ESCORT = 1

# Each region's buildings in cell-local coordinates (centre x, centre z, width, depth, height): one in each
# quadrant off the two cross streets, and 1 to 3 narrower ones by the outer side of a quadrant, 5 wide streets
# between all of them.
QUADRANT_SIZES = [(10, 10, 8), (8, 10, 12), (10, 8, 6), (9, 9, 10), (8, 8, 7), (10, 9, 9), (9, 10, 11)]
EXTRA_SLOTS = [(24, 11), (-24, -11), (11, -24), (-11, 24)]

COLORS = {
    "Sand": [0.93, 0.84, 0.6, 1], "Locked": [0.55, 0.55, 0.57, 1],
    "Wall": [0.42, 0.4, 0.38, 1], "Gate": [0.75, 0.1, 0.15, 1], "Barrier": [1, 0.85, 0.1, 1],
    "TownHall": [0.25, 0.45, 0.85, 1], "Water": [0.2, 0.45, 0.75, 1], "Flag": [0.95, 0.95, 0.95, 1],
}
# Each region's ground, pale and warm or green, so that the region reads at once and the grey of a locked one
# stands apart from all of them.
GROUND_COLORS = {"Arizona": [0.86, 0.74, 0.52, 1], "Utah": [0.82, 0.58, 0.45, 1], "California": [0.62, 0.78, 0.5, 1],
                 "Nevada": [0.88, 0.82, 0.62, 1], "NewMexico": [0.84, 0.68, 0.42, 1], "Colorado": [0.5, 0.7, 0.48, 1],
                 "Texas": [0.8, 0.64, 0.5, 1]}
BUILDING_COLORS = {"Arizona": [0.85, 0.55, 0.35, 1], "Utah": [0.8, 0.45, 0.3, 1], "California": [0.95, 0.75, 0.45, 1],
                   "Colorado": [0.45, 0.6, 0.4, 1], "NewMexico": [0.8, 0.65, 0.45, 1], "Nevada": [0.75, 0.7, 0.55, 1],
                   "Texas": [0.7, 0.5, 0.4, 1]}

# Renderer shapes and collider navigation roles.
CUBE, CYLINDER, PLANE = 1, 4, 5
# A plane's face lies at its y = 0 whatever the height of its box; a height of 0 would make its scale one that
# cannot be inverted, and the face's normal with it.
PLANE_HEIGHT = 1
OBSTACLE, GATE = 2, 3
# VirtualCameraId.
MAP_CAMERA = 2
AREA_CAMERA = 3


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

    def set_field(self, document, field, value):
        with open(os.path.join(CONTENT, document)) as f:
            data = json.load(f)
        data[field] = value
        self.documents[document] = dumps(data)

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


def x_rotation(degrees):
    half = math.radians(degrees) / 2
    return [round(math.sin(half), 8), 0, 0, round(math.cos(half), 8)]


def z_rotation(degrees):
    half = math.radians(degrees) / 2
    return [0, 0, round(math.sin(half), 8), round(math.cos(half), 8)]


def cell_centre(name):
    column, row = CELLS[name]
    return (column * CELL + CELL / 2, row * CELL + CELL / 2)


class Ids:
    # Local ids 1 to 10 are the choice givers' timers', whose "id" is also the giver's id.
    def __init__(self):
        self.last = max(max(ids) for ids in givers.CHOICE_REGIONS.values())

    def __call__(self):
        self.last += 1
        return self.last


def material(content, name, color):
    return content.write(f"materials/city/{name}.json", {
        "shader": "Standard", "floats": [{"Key": "_Emission", "Value": 0}], "colors": [{"Key": "_Color", "Value": color}],
    }, "Material")


def box(name, position, size, material_guid, ids, obstacle=True, extra=(), children=()):
    components = [{"type": "Renderer", "id": ids(), "shape": CUBE, "size": list(size), "sharedMaterial": material_guid}]
    if obstacle:
        components.append({"type": "BoxCollider", "id": ids(), "size": list(size), "navigation": OBSTACLE})
    node = {"name": name, "transform": {"localPosition": list(position)}, "components": components + list(extra)}
    if children:
        node["children"] = list(children)
    return node


def virtual_camera(name, camera_id, position, rotation, ids, distance):
    rig = ids()
    return {"name": name, "transform": {"localPosition": list(position), "localRotation": rotation},
            "components": [{"type": "RigCamera", "id": rig, "priority": 0, "fieldOfView": 40},
                           {"type": "PositionComposer", "cameraDistance": distance, "damping": 0.5},
                           {"type": "VirtualCamera", "Id": camera_id, "autoRegister": False, "cameraRig": rig}]}


def buildings_of(name):
    index = CAPTURE_ORDER.index(name)
    quadrants = [(sx * 11, sz * 11) for sx, sz in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
    result = []
    for q, (x, z) in enumerate(quadrants):
        w, d, h = QUADRANT_SIZES[(index + q) % len(QUADRANT_SIZES)]
        result.append((x, z, w, d, h))
    for k in range(1 + index % 3):
        x, z = EXTRA_SLOTS[(index + k) % len(EXTRA_SLOTS)]
        w, d = (6, 10) if abs(x) > abs(z) else (10, 6)
        result.append((x, z, w, d, 5 + 2 * k))
    return result


def spawn_places(name):
    """Eight places, clear of buildings, the base's trigger and the gates' lanes: on the cross streets, and in
    Arizona also in the corners beyond the buildings; Utah's all away from its east-west street."""
    if name == "Arizona":
        # Around the base: 3 units clear of its trigger, the start in the south street left free.
        return [(0, 14), (14, 0), (-14, 0), (23, 23), (-23, 23), (-23, -23), (23, -23), (0, -21)]
    if name == "Utah":
        return UTAH_PLACES
    places = [(0, 9), (9, 0), (0, -9), (-9, 0), (0, 21), (21, 0), (0, -21), (-21, 0)]
    if name in OUTER_REGIONS:
        # The swimmers' rectangle, 12 wide, moves off the building by the north street.
        places[4] = (2, 21)
    if name == "California":
        # The beach people's rectangles lie on the beach strip, clear of the building that stands on it.
        for k, place in BEACH_PLACES.items():
            places[k - 1] = place
    return places


# CharacterId values of the people kinds the spawn points produce.
KINDS = {"Student": 3, "Girl": 4, "Janitor": 5, "Boxer": 6, "SoldierDesert": 8, "AlienDude": 9, "Cowboy": 10,
         "Villager": 11, "BeachWoman": 12, "Swimmer": 13, "SkaterBoy": 14, "Policeman": 15, "SharkMan": 16}
# Each region's eight spawn points in order (Id r01 to r08): their kinds, and whether the area is a rectangle.
# A quest's arrow leads to the nearest point of its people. A point that mixes them with another kind that runs
# from the spy (girls, aliens, swimmers, skaters) fills up with the runners, as the recruiter takes the others the
# moment they come, and the arrow then leads to nobody the quest needs. Utah's and California's quests, done with a
# recruiter that takes several at once from afar, have no such point; Arizona's mixed point by the start serves
# its first quests, which ask for 3 or 4 people taken one at a time.
RECTANGLE = "rectangle"
SPAWNS = {
    "Arizona": [["Student"], ["Student"], ["Girl"], ["Girl"], ["Boxer"], ["Janitor"], ["Janitor"],
                ["Student", "Girl", "Janitor"]],
    "Utah": [["Villager"], ["Villager"], ["AlienDude"], ["AlienDude"], ["Cowboy"], ["Cowboy"], ["SoldierDesert"],
             ["SoldierDesert"]],
    "California": [["BeachWoman", RECTANGLE], ["Policeman"], ["Policeman"], ["SkaterBoy"], ["SkaterBoy"],
                   ["Swimmer", RECTANGLE], ["SharkMan", RECTANGLE], ["SkaterBoy"]],
}
OUTER_SPAWNS = [["Student", "Villager"], ["Girl", "AlienDude"], ["Boxer", "Cowboy"], ["Janitor", "BeachWoman"],
                ["Swimmer", "SharkMan", RECTANGLE], ["SkaterBoy", "Student"], ["Girl", "Janitor"],
                ["SoldierDesert", "Policeman"]]
OUTER_REGIONS = ("Nevada", "NewMexico", "Colorado", "Texas")
for outer in OUTER_REGIONS:
    SPAWNS[outer] = OUTER_SPAWNS
# Utah's points (in SPAWNS order: villagers on the north-south street, aliens in the west corners, cowboys in the
# east corners, soldiers beside the north and south streets) stand at least 21 units off the street between its
# two gates: every trip from the base to the regions beyond walks it, and a recruiter of the longest range would
# otherwise fill the backpack with Utah's people before it gets there.
UTAH_PLACES = [(0, 21), (0, -21), (-23, 23), (-23, -23), (23, 23), (23, -23), (11, 24), (-11, -24)]
# California's points 1, 6 and 7 (cell-local centres on the beach, 12 x 4 rectangles 3 units apart).
BEACH_PLACES = {1: (-19, -20), 6: (-3, -24), 7: (-19, -27)}
SPAWN_RADIUS = 4
RECTANGLE_SIZE = [12, 4]
SPAWN_DELAY = [1, 2]
SPAWN_MAX_COUNT = 5


def spawn_point(name, k, place, ids):
    """Spawn point k (from 1) of the region: its component's local id and its node."""
    kinds = SPAWNS[name][k - 1]
    point_id = ids()
    component = {"type": "CharactersSpawnPoint", "id": point_id, "Id": AREAS[name] * 100 + k,
                 "CharacterIds": [KINDS[kind] for kind in kinds if kind != RECTANGLE],
                 "Shape": 1 if RECTANGLE in kinds else 0, "Radius": SPAWN_RADIUS,
                 "RandomDelay": SPAWN_DELAY, "MaxCount": SPAWN_MAX_COUNT}
    if RECTANGLE in kinds:
        component["Size"] = RECTANGLE_SIZE
    x, z = place
    return point_id, {"name": f"SpawnPoint {AREAS[name]}{k:02d}", "transform": {"localPosition": [x, 0, z]},
                      "components": [component]}


def locked_grey(renderer, materials, ids, props):
    """The prop that greys the renderer while its region is locked."""
    prop = ids()
    props.append(prop)
    return {"type": "AreaPropRecolorable", "id": prop, "meshRenderer": renderer, "lockedMaterial": materials["Locked"]}


def region_ground(name, materials, ids, transform_id, props):
    """The region's ground in its colour, grey while the region is locked."""
    renderer = ids()
    ground = {"name": "Ground", "transform": {"id": transform_id},
              "components": [{"type": "Renderer", "id": renderer, "shape": PLANE, "size": [CELL, PLANE_HEIGHT, CELL],
                              "navigationGround": True, "sharedMaterial": materials["Ground " + name]},
                             locked_grey(renderer, materials, ids, props)]}
    if name == "California":
        # The beach by the water's edge: the south strip, sand-coloured, still ground to walk on.
        beach = ids()
        ground["children"] = [{"name": "Beach", "transform": {"localPosition": [0, 0.01, -CELL / 2 + BEACH_DEPTH / 2]},
                               "components": [{"type": "Renderer", "id": beach, "shape": PLANE,
                                               "size": [CELL, PLANE_HEIGHT, BEACH_DEPTH], "sharedMaterial": materials["Sand"]},
                                              locked_grey(beach, materials, ids, props)]}]
    return ground


def area(content, name, materials, ids):
    cx, cz = cell_centre(name)
    area_id = ids()
    ground_transform = ids()
    props = []
    ground = region_ground(name, materials, ids, ground_transform, props)
    buildings = []
    for i, (x, z, w, d, h) in enumerate(buildings_of(name)):
        renderer = ids()
        buildings.append({"name": f"Building {i + 1}", "transform": {"localPosition": [x, h / 2, z]},
                          "components": [{"type": "Renderer", "id": renderer, "shape": CUBE, "size": [w, h, d],
                                          "sharedMaterial": materials["Building " + name]},
                                         {"type": "BoxCollider", "id": ids(), "size": [w, h, d], "navigation": OBSTACLE},
                                         locked_grey(renderer, materials, ids, props)]})
    flag_prop = ids()
    props.append(flag_prop)
    flag = {"name": "Flag", "transform": {"localPosition": [-4, 0, 4] if name != "Arizona" else [-8, 0, 6]},
            "components": [{"type": "AreaPropHideable", "id": flag_prop, "hideType": 0}],
            "children": [{"name": "Pole", "transform": {"localPosition": [0, 2, 0]},
                          "components": [{"type": "Renderer", "id": ids(), "shape": CYLINDER, "size": [0.15, 4, 0.15],
                                          "sharedMaterial": materials["Flag"]}]},
                         {"name": "Cloth", "transform": {"localPosition": [0.6, 3.5, 0]},
                          "components": [{"type": "Renderer", "id": ids(), "shape": CUBE, "size": [1.2, 0.8, 0.05],
                                          "sharedMaterial": materials["Building " + name]}]}]}
    zone = ids()
    zone_node = {"name": "Zone", "transform": {"localPosition": [0, 0.02, 0], "localRotation": x_rotation(90),
                                               "localScale": [40, 40, 1]},
                 "components": [{"type": "SpriteRenderer", "id": zone, "sprite": content.zone_sprite,
                                 "color": ENEMY_COLOR}]}
    camera = virtual_camera("Area Camera", AREA_CAMERA, [0, 40, -30], x_rotation(53.13010235), ids, 50)
    camera_id = camera["components"][2]["id"] = ids()
    points = [spawn_point(name, k + 1, place, ids) for k, place in enumerate(spawn_places(name))]
    spawns = {"name": "Spawn Points", "children": [node for _, node in points]}
    views, spawners, givers_node = givers.region_givers(CONTENT, name, materials, content.clock_sprite, ids)
    return {"name": name, "transform": {"localPosition": [cx, 0, cz]},
            "components": [{"type": "Area", "id": area_id, "Id": AREAS[name],
                            "CharactersSpawnPoints": [point_id for point_id, _ in points], "QuestGiverViews": views,
                            "choiceGiverSpawners": spawners, "enemyZones": [zone], "virtualCamera": camera_id,
                            "areaProps": props, "ground": ground_transform}],
            "children": [ground, {"name": "Buildings", "children": buildings}, flag, zone_node, camera, spawns,
                         givers_node]}, area_id


def border(a, b):
    """The border segment between two cells, or a cell and a side: (fixed axis, value, from, to)."""
    ax, az = CELLS[a]
    if b in CELLS:
        bx, bz = CELLS[b]
        if ax != bx:
            return ("x", max(ax, bx) * CELL, az * CELL, az * CELL + CELL)
        return ("z", max(az, bz) * CELL, ax * CELL, ax * CELL + CELL)
    side = {"north": ("z", (az + 1) * CELL), "south": ("z", az * CELL), "east": ("x", (ax + 1) * CELL),
            "west": ("x", ax * CELL)}[b]
    along = (az if side[0] == "x" else ax) * CELL
    return (side[0], side[1], along, along + CELL)


def all_borders():
    """Every cell border and outer edge once, as (fixed axis, value, from, to)."""
    seen = []
    for name, (cx, cz) in CELLS.items():
        for side, (dx, dz) in {"north": (0, 1), "south": (0, -1), "east": (1, 0), "west": (-1, 0)}.items():
            neighbour = next((n for n, c in CELLS.items() if c == (cx + dx, cz + dz)), None)
            segment = border(name, neighbour) if neighbour else border(name, side)
            if segment not in seen:
                seen.append(segment)
    return seen


def gate_opening(segment):
    axis, value, start, end = segment
    middle = (start + end) / 2
    return (value, middle) if axis == "x" else (middle, value)


def walls(materials, ids):
    openings = {tuple(border(*g[2])) for g in GATES}
    nodes = []
    for segment in all_borders():
        axis, value, start, end = segment
        pieces = [(start, end)]
        if segment in openings:
            middle = (start + end) / 2
            pieces = [(start, middle - GATE_OPENING / 2), (middle + GATE_OPENING / 2, end)]
        for a, b in pieces:
            length = b - a
            centre = (a + b) / 2
            if axis == "x":
                position, size = [value, WALL_HEIGHT / 2, centre], [1, WALL_HEIGHT, length]
            else:
                position, size = [centre, WALL_HEIGHT / 2, value], [length, WALL_HEIGHT, 1]
            nodes.append(box(f"Wall {len(nodes) + 1}", position, size, materials["Wall"], ids))
    return {"name": "Walls", "children": nodes}


# World units per canvas unit of the labels in the city: a gate's text reads from the player's camera, a
# region's name, lying flat, from the map camera high above.
GATE_TEXT_SCALE = 0.02
REGION_NAME_SCALE = 0.1


def world_label_rect(position, scale, size):
    return {"type": "RectTransform", "localPosition": position, "localScale": [scale, scale, scale], "sizeDelta": size}


def gates(content, materials, ids):
    nodes = []
    refs = []
    for opens_with, leads_to, segment_of in GATES:
        segment = border(*segment_of)
        x, z = gate_opening(segment)
        across_x = segment[0] == "z"
        size = [GATE_OPENING, WALL_HEIGHT, 1] if across_x else [1, WALL_HEIGHT, GATE_OPENING]
        gate_id, label, view, barrier, collider = ids(), ids(), ids(), ids(), ids()
        refs.append(gate_id)
        arm = [GATE_OPENING, 0.3, 0.3] if across_x else [0.3, 0.3, GATE_OPENING]
        nodes.append({
            "name": f"Gate {opens_with} to {leads_to}", "transform": {"localPosition": [x, 0, z]},
            "components": [{"type": "BoxCollider", "id": collider, "center": [0, WALL_HEIGHT / 2, 0], "size": size,
                            "navigation": GATE},
                           {"type": "StateGate", "id": gate_id, "unlocksWithAreaId": AREAS.get(opens_with, 0),
                            "leadsToArea": AREAS.get(leads_to, 0), "text": label, "view": view, "barrier": barrier,
                            "collider": collider}],
            "children": [
                {"name": "View", "transform": {"id": view},
                 "components": [{"type": "Renderer", "id": ids(), "shape": CUBE, "size": [s * 0.9 for s in size],
                                 "sharedMaterial": materials["Gate"]}],
                 "children": [shadow(content, size[0] * 0.9, size[2] * 0.9, 0),
                              {"name": "Barrier", "transform": {"id": barrier, "localPosition": [0, WALL_HEIGHT / 2, 0]},
                               "components": [{"type": "Renderer", "id": ids(), "shape": CUBE, "size": arm,
                                               "sharedMaterial": materials["Barrier"]}]}]},
                {"name": "Text", "transform": world_label_rect([0, WALL_HEIGHT + 1.5, 0], GATE_TEXT_SCALE, [400, 100]),
                 "components": [{"type": "Canvas", "id": ids(), "renderMode": 2},
                                {"type": "TextLabel", "id": label, "text": "", "fontSize": 36, "alignment": 4}]},
            ]})
    return {"name": "Gates", "children": nodes}, refs


# A gate's shadow reaches this far beyond its foot on every side, and lies just above the ground.
SHADOW_MARGIN = 0.5
SHADOW_LIFT = 0.03
SHADOW_COLOR = [0, 0, 0, 0.45]
SHADOW_SPRITE_SIZE = 128


def shadow(content, width, depth, height):
    """A dark translucent patch lying on the ground around a gate's foot of the given width (x) and depth (z),
    from an object whose origin is the height above the ground; it scales and hides with its object."""
    unit = SHADOW_SPRITE_SIZE / 100
    return {"name": "Shadow", "transform": {"localPosition": [0, height + SHADOW_LIFT, 0], "localRotation": x_rotation(90),
                                            "localScale": [round((width + 2 * SHADOW_MARGIN) / unit, 4),
                                                           round((depth + 2 * SHADOW_MARGIN) / unit, 4), 1]},
            "components": [{"type": "SpriteRenderer", "sprite": content.shadow_sprite, "color": SHADOW_COLOR}]}


def town_hall(materials, ids):
    cx, cz = cell_centre("Arizona")
    w, h, d = TOWN_HALL_SIZE
    hall, model, effect, trigger = ids(), ids(), ids(), ids()
    node = {"name": "Town Hall", "tag": "Base", "transform": {"localPosition": [cx, 0, cz]},
            "components": [{"type": "SphereCollider", "id": trigger, "isTrigger": True, "radius": TOWN_HALL_RADIUS},
                           {"type": "TownHall", "id": hall, "model": model, "effect": effect, "radiusCollider": trigger}],
            "children": [box("Model", [0, h / 2, 0], (w, h, d), materials["TownHall"], ids),
                         {"name": "Effect", "transform": {"localPosition": [0, h + 1, 0]},
                          "components": [{"type": "ParticleSystem", "id": effect, "duration": 0.6, "looping": False,
                                          "playOnAwake": False, "maxParticles": 40}]}]}
    node["children"][0]["transform"]["id"] = model
    return node, hall


def city_gate(content, materials, ids):
    """The lane north of the base, between Arizona's two northern blocks, closed until the first escort is done;
    the alleys east and west of the blocks go round it."""
    cx, cz = cell_centre("Arizona")
    collider, left, right = ids(), ids(), ids()
    half = CITY_GATE_WIDTH / 2

    def door(name, transform_id, side):
        return {"name": name, "transform": {"id": transform_id, "localPosition": [side * half, 0, 0]},
                "children": [{"name": "Leaf", "transform": {"localPosition": [-side * half / 2, WALL_HEIGHT / 2, 0]},
                              "components": [{"type": "Renderer", "id": ids(), "shape": CUBE,
                                              "size": [half, WALL_HEIGHT, 0.3], "sharedMaterial": materials["Gate"]}],
                              "children": [shadow(content, half, 0.3, -WALL_HEIGHT / 2)]}]}
    return {"name": "City Gate FirstEscort", "transform": {"localPosition": [cx, 0, cz + CITY_GATE_OFFSET]},
            "components": [{"type": "BoxCollider", "id": collider, "center": [0, WALL_HEIGHT / 2, 0],
                            "size": [CITY_GATE_WIDTH + 2, WALL_HEIGHT, 1], "navigation": GATE},
                           {"type": "CityGate", "id": ids(), "leftDoor": left, "rightDoor": right,
                            "collider": collider, "leftOpenDoorRotation": [0, -100, 0],
                            "rightOpenDoorRotation": [0, 100, 0]},
                           {"type": "CityGateOpenWithMissionHandler", "id": ids(), "missionId": FIRST_ESCORT}],
            "children": [door("Left Door", left, -1), door("Right Door", right, 1)]}


def city(content, materials):
    ids = Ids()
    map_id = ids()
    regions, area_refs = [], []
    for name in CAPTURE_ORDER:
        node, ref = area(content, name, materials, ids)
        regions.append(node)
        area_refs.append(ref)
    gate_nodes, gate_refs = gates(content, materials, ids)
    hall, hall_ref = town_hall(materials, ids)
    cx, cz = cell_centre("Arizona")
    initial, respawn, map_camera, water, fake = ids(), ids(), ids(), ids(), ids()
    camera = virtual_camera("Map Camera", MAP_CAMERA, [CELL * 1.5, 170, CELL * 1.5], x_rotation(90), ids, 170)
    camera["components"][2]["id"] = map_camera
    width = CELL * 3
    root = {"name": "City",
            "components": [{"type": "Map", "id": map_id, "InitialSpawnPoint": initial, "RespawnPoint": respawn,
                            "MapCamera": map_camera, "fakeStatesInfoContainer": fake, "Base": hall_ref,
                            "States": area_refs, "gates": gate_refs, "water": water},
                           {"type": "NavMeshSurface", "id": ids()}],
            "children": [{"name": "Regions", "children": regions}, walls(materials, ids), gate_nodes, hall,
                         city_gate(content, materials, ids),
                         {"name": "Area Open Handler", "components": [{"type": "AreaOpenHandler", "id": ids()}]},
                         {"name": "InitialSpawnPoint", "transform": {"id": initial, "localPosition": [cx, 0, cz - SPAWN_DISTANCE]}},
                         {"name": "RespawnPoint", "transform": {"id": respawn, "localPosition": [cx + 5, 0, cz - SPAWN_DISTANCE]}},
                         camera,
                         {"name": "Water", "transform": {"id": water, "localPosition": [width / 2, -0.2, width / 2]},
                          "components": [{"type": "Renderer", "id": ids(), "shape": PLANE, "size": [400, PLANE_HEIGHT, 400],
                                          "sharedMaterial": materials["Water"]}]},
                         {"name": "FakeStatesInfo", "transform": {"id": fake},
                          "children": [{"name": name,
                                        "transform": dict(world_label_rect([cell_centre(name)[0], 12, cell_centre(name)[1]],
                                                                           REGION_NAME_SCALE, [500, 100]),
                                                          localRotation=x_rotation(90)),
                                        "components": [{"type": "Canvas", "id": ids(), "renderMode": 2},
                                                       {"type": "TextLabel", "id": ids(), "text": name, "fontSize": 48,
                                                        "alignment": 4}]}
                                       for name in CAPTURE_ORDER]}]}
    return content.write("templates/city/City.json", {"objects": [root]}, "template")


# MissionId values in chain order, and each mission's kind and what it names.
MISSIONS = ["FirstRecruiting", "FirstEscort", "UpgradeRecruitingSpeedLevel2", "Quest1Accept", "Quest1Progress",
            "Quest1Reward", "Choice1Accept", "UpgradeBackpackLevel2", "UpgradeMoveSpeedLevel2", "Quest2Accept",
            "Quest2Progress", "Quest2Reward", "UpgradeRecruitingSpeedLevel3", "QuestBoxersAccept",
            "QuestBoxersProgress", "QuestBoxersReward", "QuestJanitorsAccept", "QuestJanitorsProgress",
            "QuestJanitorsReward", "UpgradeBackpackLevel6", "UpgradeMoveSpeedLevel6", "Make6Upgrades",
            "Choice2Accept", "UpgradeHealthLevel2", "UpgradeStealthLevel2", "ReachLevel2",
            "UpgradeRecruitingSpeedLevel10", "QuestVillagersAccept", "QuestVillagersProgress",
            "QuestVillagersReward", "Make7Upgrades", "Choice3Accept", "UpgradeMoveSpeedLevel11",
            "QuestFakeAliensAccept", "QuestFakeAliensProgress", "QuestFakeAliensReward", "Choice4Accept",
            "UpgradeHealthLevel5", "QuestCowboysAccept", "QuestCowboysProgress", "QuestCowboysReward",
            "UpgradeRecruitRangeLevel10", "QuestDesertSoldiersAccept", "QuestDesertSoldiersProgress",
            "QuestDesertSoldiersReward", "ReachLevel3", "UpgradeRecruitingSpeedLevel20", "QuestBeachVisitorAccept",
            "QuestBeachVisitorProgress", "QuestBeachVisitorReward", "Make8Upgrades", "Choice5Accept",
            "UpgradeDisguiseLevel10", "QuestPolicemenAccept", "QuestPolicemenProgress", "QuestPolicemenReward",
            "Choice6Accept", "UpgradeMoveSpeedLevel20", "QuestSkatersAccept", "QuestSkatersProgress",
            "QuestSkatersReward", "UpgradeMaxRecruitsLevel4", "QuestSwimmersAccept", "QuestSwimmersProgress",
            "QuestSwimmersReward", "UpgradeHealthLevel15", "QuestSharksAccept", "QuestSharksProgress",
            "QuestSharksReward", "ReachLevel4"]
QUESTS = {"Quest1": 0, "Quest2": 1, "QuestBoxers": 2, "QuestJanitors": 3, "QuestVillagers": 4, "QuestFakeAliens": 5,
          "QuestCowboys": 6, "QuestDesertSoldiers": 7, "QuestBeachVisitor": 8, "QuestPolicemen": 9,
          "QuestSkaters": 10, "QuestSwimmers": 11, "QuestSharks": 12}
UPGRADES = {"RecruitingSpeed": 0, "Backpack": 1, "MaxRecruits": 2, "MoveSpeed": 3, "Stealth": 4, "Disguise": 4,
            "RecruitRange": 5, "Health": 6}
STUDENT = 3
LEVEL, TIMES_ANY = 0, 2
FORCED, HIGHLIGHT = 1, 2  # UpgradeSkillMissionConfig::TutorialType
ACCEPT_FORCED = 1  # AcceptQuestMissionConfig::TutorialType


def mission_config(name):
    """The kind's config class and its fields, from the mission's name."""
    import re
    if name == "FirstRecruiting":
        return "RecruitMissionConfig", {"TargetCharacterId": STUDENT, "TargetSteps": 3,
                                        "ConsiderCurrentRecruits": True, "HideUIElements": True,
                                        "Description": "Recruit 3 students"}
    if name == "FirstEscort":
        return "EscortMissionConfig", {"TargetCharacterId": STUDENT, "TargetSteps": 3, "HideUIElements": True,
                                       "Description": "Bring 3 students to the town hall"}
    m = re.fullmatch(r"(Quest\w+?)(Accept|Progress|Reward)", name)
    if m:
        quest, step = m.groups()
        kind = {"Accept": "AcceptQuestMissionConfig", "Progress": "QuestProgressMissionConfig",
                "Reward": "CollectQuestRewardMissionConfig"}[step]
        text = {"Accept": "Accept the quest", "Progress": "Complete the quest", "Reward": "Collect the reward"}[step]
        fields = {"QuestId": QUESTS[quest], "Description": text}
        if step == "Accept" and quest in ("Quest1", "Quest2"):
            # The first two quests: an arrow to the giver, the first also a tap on the mission bar.
            fields["UseIndicator"] = True
            if quest == "Quest1":
                fields["Tutorial"] = ACCEPT_FORCED
        return kind, fields
    m = re.fullmatch(r"Choice(\d+)Accept", name)
    if m:
        return "AcceptChoiceMissionConfig", {"ChoiceGiverSpawnerId": int(m.group(1)), "UseIndicator": True,
                                             "Description": "Make a choice"}
    m = re.fullmatch(r"Upgrade(\w+)Level(\d+)", name)
    if m:
        upgrade, level = m.group(1), int(m.group(2))
        # The first upgrade mission leads the player through the purchase; the others pulse the button.
        first = name == "UpgradeRecruitingSpeedLevel2"
        tutorial = {"Tutorial": FORCED, "HideUIElements": True} if first else {"Tutorial": HIGHLIGHT}
        return "UpgradeSkillMissionConfig", {"UpgradingType": LEVEL, "UpgradeId": UPGRADES[upgrade],
                                             "TargetSteps": level, **tutorial,
                                             "Description": f"Upgrade {upgrade} to level {level}"}
    m = re.fullmatch(r"Make(\d+)Upgrades", name)
    if m:
        return "UpgradeSkillMissionConfig", {"UpgradingType": TIMES_ANY, "TargetSteps": int(m.group(1)),
                                             "Tutorial": HIGHLIGHT, "Description": f"Make {m.group(1)} upgrades"}
    m = re.fullmatch(r"ReachLevel(\d+)", name)
    if m:
        level = int(m.group(1))
        amount = int(sum(EXPERIENCE_STEPS[:level]) if level <= len(EXPERIENCE_STEPS)
                     else sum(EXPERIENCE_STEPS) + (level - len(EXPERIENCE_STEPS)) * AFTER_ADD_VALUE)
        return "GetExperienceMissionConfig", {"TargetSteps": amount, "Description": f"Reach {amount} experience"}
    raise KeyError(name)


# The sprite each kind of mission shows on the HUD's mission bar: who or what it is about.
UPGRADE_ICONS = {"RecruitingSpeed": "RecruitingSpeedIcon", "Backpack": "BackpackSizeIcon",
                 "MaxRecruits": "MaxSimultaneousRecruitsCountIcon", "MoveSpeed": "MovementSpeedIcon",
                 "Stealth": "DisguiseStrengthIcon", "Disguise": "DisguiseStrengthIcon",
                 "RecruitRange": "RecruitingRangeIcon", "Health": "MaxHealthIcon"}


def mission_icon(name, manifest):
    """Recruiting and escorts: the students' icon; quests: the quest givers'; choices: the choice givers'; an
    upgrade: its own; a count of upgrades: the bills they cost; experience: the experience's."""
    import re
    if name in ("FirstRecruiting", "FirstEscort"):
        document = "sprites/characters/StudentIcon.json"
    elif name.startswith("Quest"):
        document = "sprites/characters/DiplomatIcon.json"
    elif name.startswith("Choice"):
        document = "sprites/characters/ManipulatorIcon.json"
    elif re.fullmatch(r"Upgrade(\w+)Level\d+", name):
        upgrade = re.fullmatch(r"Upgrade(\w+)Level\d+", name).group(1)
        document = "sprites/upgrades/" + UPGRADE_ICONS[upgrade] + ".json"
    elif name.startswith("Make"):
        document = "sprites/currencies/Bills.json"
    else:
        document = "sprites/currencies/Experience.json"
    return next(a["guid"] for a in manifest["assets"] if a["document"] == document)


def missions(content):
    with open(os.path.join(CONTENT, "manifest.json")) as f:
        manifest = json.load(f)
    links = []
    for index, name in enumerate(MISSIONS):
        kind, fields = mission_config(name)
        fields["Icon"] = mission_icon(name, manifest)
        links.append(content.write(f"configs/missions/{name}.json", {"Id": index, **fields}, kind))
    content.write("configs/MissionsConfig.json", {"Configs": links}, "MissionsConfig", ["configs"])


def analytics(content):
    level_blocks = [{"Category": 0, "LastUnlockedArea": True, "LastCapturedArea": True}, {"Category": 2}]
    mission_blocks = [{"Category": 1, "CurrencyIds": [0, 1, 2]}]
    content.write("configs/AnalyticsEventsConfig.json", {"Configs": {"keyData": [1, 2], "valueData": [
        {"Id": 1, "Name": "Level progression", "AdditionalData": level_blocks},
        {"Id": 2, "Name": "Mission progression", "AdditionalData": mission_blocks}]}}, "AnalyticsEventsConfig",
                  ["configs"])


def main():
    check = "--check" in sys.argv[1:]
    content = Content()
    configs(content)
    missions(content)
    analytics(content)
    materials = {name: material(content, name, color) for name, color in COLORS.items()}
    for name, color in BUILDING_COLORS.items():
        materials["Building " + name] = material(content, "Building" + name, color)
    for name, color in GROUND_COLORS.items():
        materials["Ground " + name] = material(content, "Ground" + name, color)
    content.zone_sprite = content.write("sprites/city/Zone.json", {
        "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "flat": True, "flatColor": [1, 1, 1, 1],
    }, "Sprite")
    materials.update(givers.materials(content, material))
    content.clock_sprite = content.write("sprites/city/Clock.json", {
        "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "flat": True, "flatColor": [1, 1, 1, 1],
        "picture": 5,
    }, "Sprite")
    content.shadow_sprite = content.write("sprites/city/Shadow.json", {
        "rect": [0, 0, SHADOW_SPRITE_SIZE, SHADOW_SPRITE_SIZE], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "flat": True,
        "flatColor": [1, 1, 1, 1], "picture": 2,
    }, "Sprite")
    city_guid = city(content, materials)
    content.set_field(GAME_CONFIG, "City", city_guid)
    return write_or_check(__file__, CONTENT, content.outputs(), check)


if __name__ == "__main__":
    sys.exit(main())
