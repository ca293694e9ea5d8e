#!/usr/bin/env python3
"""Writes the game's windows into the UI root (content/templates/UI.json): the HUD with its currency views,
experience bar, backpack bar, buttons, the missions view and the quests dropdown; the arrest,
region, quest-target, settings, completed, game-over and loading windows; the quest, upgrades and choices popups
over them. They sit under the root's "Content" area, after what other tools placed there; the root's window and
popup fields point at them.

Run from anywhere; it rewrites only the windows it owns:  python3 tools/ui/generate_windows.py
With --check it writes nothing and exits with 1 when the committed document differs from what it would write.
"""
import json
import os
import sys

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
UI = os.path.join(CONTENT, "templates", "UI.json")
# Local ids of this tool's objects start here, clear of the root's own.
FIRST_ID = 1000
AREAS = ["Arizona", "Utah", "California", "Nevada", "NewMexico", "Colorado", "Texas"]
AREA_IDS = {name: i + 1 for i, name in enumerate(AREAS)}
WHITE, DARK, ACCENT = [1, 1, 1, 1], [0.1, 0.1, 0.15, 0.85], [0.95, 0.75, 0.2, 1]
LOCK = [0.92, 0.92, 0.95, 1]
BILLS, INTEL, GEMS = 0, 1, 2
QUESTS_BLUE = [0.25, 0.45, 0.85, 1]


def sprite(document):
    """The asset id of a sprite document of the content, from the manifest."""
    with open(os.path.join(CONTENT, "manifest.json")) as f:
        assets = json.load(f)["assets"]
    return next(a["guid"] for a in assets if a["document"] == document)


class Ids:
    def __init__(self):
        self.next = FIRST_ID

    def __call__(self):
        self.next += 1
        return self.next


def rect(anchor=(0.5, 0.5), size=(0, 0), position=(0, 0), rid=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        r.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size),
                  "anchoredPosition": list(position)})
    if rid is not None:
        r["id"] = rid
    return r


def label(ids, text, size=40, name="Text"):
    lid = ids()
    return lid, {"name": name, "transform": rect(stretch=True),
                 "components": [{"type": "TextLabel", "id": lid, "text": text, "color": WHITE, "fontSize": size,
                                 "alignment": 4, "raycastTarget": False}]}


def button(ids, name, text, anchor, size, position, kind="HyperCasualButton", fields=None, children=()):
    image, base, bid = ids(), ids(), ids()
    text_id, text_node = label(ids, text)
    component = {"type": kind, "id": bid, "baseRect": base, "images": [image], "text": text_id}
    component.update(fields or {})
    node = {"name": name, "transform": rect(anchor, size, position),
            "components": [{"type": "Image", "id": image, "color": ACCENT}, component],
            "children": [{"name": "Base", "transform": rect(stretch=True, rid=base)}, text_node] + list(children)}
    return bid, node


def window(ids, name, kind, fields=None, children=(), pages=None):
    group, wid = ids(), ids()
    component = {"type": kind, "id": wid}
    component.update(fields or {})
    if pages is not None:
        component["groups"] = pages
    return wid, {"name": name, "transform": rect(stretch=True),
                 "components": [{"type": "CanvasGroup", "id": group}, component], "children": list(children)}


def wrapped_text(name, tid, value, size, anchor, position, box, rich=False):
    """A centred label that wraps its words and takes no rays."""
    component = {"type": "TextLabel", "id": tid, "text": value, "color": WHITE, "fontSize": size, "alignment": 4,
                 "wordWrapping": True, "raycastTarget": False}
    if rich:
        component["richText"] = True
    return {"name": name, "transform": rect(anchor, box, position), "components": [component]}


def bar(ids, name, anchor, size, position, text="", font=32):
    fill, bid = ids(), ids()
    text_id, text_node = label(ids, text, font)
    return bid, {"name": name, "transform": rect(anchor, size, position),
                 "components": [{"type": "Image", "color": DARK}, {"type": "ProgressBar", "id": bid, "fill": fill,
                                                                  "text": text_id}],
                 "children": [{"name": "Fill", "transform": rect(stretch=True),
                               "components": [{"type": "Image", "id": fill, "color": ACCENT, "raycastTarget": False}]},
                              text_node]}


def currency_view(ids, currency, position):
    icon, vid = ids(), ids()
    text_id, text_node = label(ids, "0", 40)
    return vid, {"name": f"Currency{currency}", "transform": rect((0, 0.5), (220, 80), position),
                 "components": [{"type": "CurrencyViewBehaviour", "id": vid, "textField": text_id, "icon": icon,
                                 "currencyId": currency}],
                 "children": [{"name": "Icon", "transform": rect((0, 0.5), (64, 64), (40, 0)),
                               "components": [{"type": "Image", "id": icon, "raycastTarget": False}]}, text_node]}


def upgrades_splash(ids):
    """The ring that pulses out of the upgrades button while an upgrade mission draws the eye to it."""
    ring = ids()
    return {"name": "Splash", "transform": rect(stretch=True),
            "components": [{"type": "Image", "id": ring, "color": [1, 0.85, 0.2, 0], "raycastTarget": False},
                           {"type": "AttractAnimationSplash", "id": ids(), "image": ring, "autoPlay": False,
                            "duration": 0.8}]}


def hud(ids):
    panel_views = [currency_view(ids, c, (110 + 230 * i, 0)) for i, c in enumerate([BILLS, INTEL, GEMS])]
    exp_bar, exp_node = bar(ids, "ExperienceBar", (0.5, 1), (600, 60), (0, -190))
    exp_icon, exp_level = ids(), ids()
    exp_node["components"].append({"type": "ExperienceProgressBar", "id": ids(), "textField": exp_node["components"][1]["text"],
                                   "icon": exp_icon, "levelText": exp_level})
    experience = exp_node["components"][-1]["id"]
    exp_node["children"] += [{"name": "Icon", "transform": rect((0, 0.5), (64, 64), (-40, 0)),
                              "components": [{"type": "Image", "id": exp_icon, "raycastTarget": False}]},
                             {"name": "Level", "transform": rect((1, 0.5), (80, 60), (50, 0)),
                              "components": [{"type": "TextLabel", "id": exp_level, "text": "0", "color": WHITE,
                                              "fontSize": 40, "alignment": 4, "raycastTarget": False}]}]
    # The backpack bar with its full overlay, notice and reward row place.
    bp_bar, bp_bar_node = bar(ids, "Bar", (0.5, 0.5), (420, 56), (0, 0))
    full_image, full_fader, notice, backpack = ids(), ids(), ids(), ids()
    bp_bar_node["children"].append({"name": "Full", "transform": rect(stretch=True),
                                    "components": [{"type": "Image", "id": full_image, "color": [1, 0.3, 0.2, 0.6],
                                                    "raycastTarget": False},
                                                   {"type": "ImageFader", "id": full_fader, "image": full_image}]})
    _, notice_text = label(ids, "Not enough space!", 36)
    backpack_node = {"name": "BackpackView", "transform": rect((0.5, 1), (420, 120), (0, -290)),
                     "components": [{"type": "BackpackView", "id": backpack, "progressBar": bp_bar,
                                     "progressBarFillFull": full_fader, "notEnoughSpaceGroup": notice}],
                     "children": [bp_bar_node,
                                  {"name": "NotEnoughSpace", "transform": rect((0.5, 0), (420, 50), (0, -20)),
                                   "components": [{"type": "CanvasGroup", "id": notice, "alpha": 0,
                                                   "blocksRaycasts": False}], "children": [notice_text]},
                                  {"name": "Reward", "transform": rect((0.5, 0), (420, 50), (0, -70))}]}
    upgrades, upgrades_node = button(ids, "UpgradesButton", "Upgrades", (0, 0), (220, 110), (150, 300))
    red_dot = ids()
    upgrades_node["children"].append({"name": "RedDot", "transform": rect((1, 1), (36, 36), (-10, -10), rid=red_dot),
                                      "components": [{"type": "Image", "color": [0.9, 0.1, 0.1, 1],
                                                      "raycastTarget": False}]})
    upgrades_node["components"].append({"type": "RedIndicatorUpgradesUpdater", "icon": red_dot})
    upgrades_node["components"].append({"type": "PlayerUpgradesButtonClickHandler"})
    upgrades_node["children"].append(upgrades_splash(ids))
    shop, shop_node = button(ids, "ShopButton", "Shop", (1, 0), (220, 110), (-150, 300))
    camo, camo_node = camouflage_button(ids)
    splash = ids()
    camo_holder = {"name": "Camouflage", "transform": rect(stretch=True),
                   "components": [{"type": "CamouflageButtonHandler", "button": camo, "splash": splash}],
                   "children": [camo_node, {"name": "Splash", "transform": rect((1, 0), (10, 10), (-150, 440)),
                                            "components": [{"type": "ParticleSystem", "id": splash,
                                                            "playOnAwake": False}]}]}
    settings_open, settings_open_node = button(ids, "SettingsButton", "Settings", (1, 1), (220, 110), (-130, -80))
    settings_open_node["components"].append({"type": "SettingsOpenButtonClickHandler", "button": settings_open})
    missions, quests = ids(), ids()
    hid, node = window(ids, "HUD", "HUD", {
        "QuestsPreviewDropdownGroup": quests, "BackpackView": backpack,
        "CurrencyViewBills": panel_views[0][0], "CurrencyViewIntel": panel_views[1][0],
        "CurrencyViewGems": panel_views[2][0], "ExperienceProgressBar": experience,
        "PlayerUpgradesButton": upgrades, "ShopButton": shop, "MissionsView": missions, "CamouflageButton": camo,
    }, children=[
        # The row's left edge 20 in from the screen's.
        {"name": "Currencies", "transform": rect((0, 1), (720, 80), (20 + 720 / 2, -90)),
         "children": [v for _, v in panel_views]},
        exp_node, backpack_node,
        missions_view(ids, missions),
        quests_dropdown(ids, quests),
        upgrades_node, shop_node, camo_holder, settings_open_node,
    ])
    return hid, node


def camouflage_button(ids):
    """The disguise button: its picture under the cool-down's dark fill and remaining time, and while the skill is
    locked a padlock over it (a ring's upper half as the shackle above a rounded body)."""
    icon, lock, camo_fill = ids(), ids(), ids()
    camo, node = button(ids, "CamouflageButton", "", (1, 0), (220, 110), (-150, 440), kind="HyperCasualButtonTimer",
                        fields={"lockIcon": lock, "fill": camo_fill})
    base, timer_text = node["children"]
    node["children"] = [
        base,
        {"name": "Icon", "transform": rect((0.5, 0.5), (90, 90), (0, 0)),
         "components": [{"type": "Image", "id": icon, "sprite": sprite("sprites/ui/DisguiseIcon.json"),
                         "raycastTarget": False}]},
        {"name": "Fill", "transform": rect(stretch=True),
         "components": [{"type": "Image", "id": camo_fill, "color": [0, 0, 0, 0.5], "imageType": 3,
                         "raycastTarget": False}]},
        timer_text,
        {"name": "Lock", "transform": rect((0.5, 0.5), (44, 44), (0, 14)),
         "components": [{"type": "Image", "id": lock, "color": LOCK, "sprite": sprite("sprites/ui/JoystickRing.json"),
                         "raycastTarget": False}],
         "children": [{"name": "Body", "transform": rect((0.5, 0.5), (60, 48), (0, -28)),
                       "components": [{"type": "Image", "color": LOCK,
                                       "sprite": sprite("sprites/ui/RoundedRect.json"), "raycastTarget": False}]}]}]
    return camo, node


def quests_dropdown(ids, dropdown):
    """The quest list in its HUD place: the open button with its arrow, the list that folds under it and the item
    template beside the list (a title, the stage's text and steps, a search button and the completed cover)."""
    open_button, open_node = button(ids, "OpenButton", "Quests", (0.5, 1), (320, 90), (0, -45))
    # Blue, apart from the accent of the bars and the play buttons.
    open_node["components"][0]["color"] = QUESTS_BLUE
    arrow = ids()
    open_node["children"].append({"name": "Arrow", "transform": rect((1, 0.5), (40, 40), (-35, 0), rid=arrow),
                                  "components": [{"type": "Image", "color": WHITE, "raycastTarget": False}]})
    preview, items, item = ids(), ids(), ids()
    title, description, cover, search_rect = ids(), ids(), ids(), ids()

    def dark_text(name, tid, size, position, box):
        return {"name": name, "transform": rect((0, 1), box, position),
                "components": [{"type": "TextLabel", "id": tid, "text": "", "color": [0, 0, 0, 1], "fontSize": size,
                                "alignment": 3, "raycastTarget": False, "richText": True}]}

    search, search_node = button(ids, "SearchButton", "?", (1, 0.5), (80, 80), (-50, 0))
    search_node["transform"]["id"] = search_rect
    search_node["components"][0]["color"] = QUESTS_BLUE
    _, done = label(ids, "Done!", 40)
    item_node = {"name": "QuestItem", "active": False, "transform": rect(size=(340, 120)),
                 "components": [{"type": "Image", "color": [0.92, 0.92, 0.95, 1], "raycastTarget": False},
                                {"type": "QuestsPreviewItem", "id": item, "button": search,
                                 "successCover": {"cover": cover, "duration": 0.5}, "titleTextField": title,
                                 "descriptionTextField": description, "searchButtonRect": search_rect,
                                 "successHighlight": [0.2, 0.75, 0.3, 1]}],
                 "children": [dark_text("Title", title, 34, (130, -25), (240, 40)),
                              dark_text("Description", description, 28, (130, -75), (240, 50)),
                              search_node,
                              {"name": "Cover", "active": False, "transform": rect(stretch=True),
                               "components": [{"type": "CanvasGroup", "id": cover, "alpha": 0,
                                               "blocksRaycasts": False},
                                              {"type": "Image", "color": [0.2, 0.7, 0.3, 0.85],
                                               "raycastTarget": False}],
                               "children": [done]}]}
    list_node = {"name": "List",
                 "transform": {"type": "RectTransform", "id": items, "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                               "pivot": [0.5, 1], "sizeDelta": [340, 0], "anchoredPosition": [0, -100]},
                 "components": [{"type": "QuestsPreview", "id": preview, "itemsContainer": items,
                                 "questsPreviewItemTemplate": item},
                                {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1,
                                 "childControlWidth": False, "childControlHeight": False,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                                {"type": "ContentSizeFitter", "horizontalFit": 0, "verticalFit": 2}]}
    return {"name": "QuestsDropdown", "transform": rect((0, 1), (360, 90), (200, -620)),
            "components": [{"type": "QuestsPreviewDropdownGroup", "id": dropdown, "questsPreview": preview,
                            "openButton": open_button, "openButtonArrow": arrow, "duration": 0.3}],
            "children": [open_node, list_node, item_node]}


def missions_view(ids, place):
    """The mission bar in its HUD place: a button over the whole bar, the icon, the description and the steps."""
    group, view, icon = ids(), ids(), ids()
    clickable, clickable_node = button(ids, "Button", "", (0.5, 0.5), (600, 90), (0, 0))
    description, description_node = label(ids, "", 30, name="Description")
    description_node["transform"] = rect((0.5, 0.5), (420, 40), (30, 18))
    # Its steps' text ("2/3") in a font that fits the thin bar.
    steps, steps_node = bar(ids, "Bar", (0.5, 0.5), (420, 28), (30, -22), font=22)
    return {"name": "MissionsView", "transform": rect((0.5, 1), (600, 90), (0, -400), rid=place),
            "components": [{"type": "CanvasGroup", "id": group},
                           {"type": "MissionsView", "id": view, "canvasGroup": group, "icon": icon,
                            "description": description, "progressBar": steps, "button": clickable}],
            "children": [clickable_node,
                         {"name": "Icon", "transform": rect((0, 0.5), (70, 70), (50, 0)),
                          "components": [{"type": "Image", "id": icon, "raycastTarget": False}]},
                         description_node, steps_node]}


def simple_window(ids, name, kind, next_field="nextButton", text="Next", extra=()):
    nid, next_node = button(ids, "NextButton", text, (0.5, 0), (360, 130), (0, 260))
    return window(ids, name, kind, {next_field: nid},
                  children=[{"name": "Dimmer", "transform": rect(stretch=True),
                             "components": [{"type": "Image", "color": DARK}]}] + list(extra) + [next_node])


def arrest_window(ids):
    bars = {"name": "PrisonBars", "transform": rect(stretch=True),
            "children": [{"name": f"Bar{i}", "transform": rect((0.1 + 0.2 * i, 0.5), (40, 1920), (0, 0)),
                          "components": [{"type": "Image", "color": [0.25, 0.25, 0.3, 1], "raycastTarget": False}]}
                         for i in range(5)]}
    return simple_window(ids, "ArrestWindow", "ArrestWindow", extra=[bars])


def quest_target_window(ids):
    nid, next_node = button(ids, "NextButton", "Next", (0.5, 0), (360, 130), (0, 260))
    # The rest lets rays through to the scene, whose pointer-down also returns.
    return window(ids, "QuestTargetWindow", "QuestTargetWindow", {"NextButton": nid}, children=[next_node])


def area_window(ids):
    items, marker = [], ids()
    children = []
    for i, name in enumerate(AREAS):
        image, item = ids(), ids()
        items.append(item)
        children.append({"name": name, "transform": rect((0.5, 0.5), (120, 120), (-360 + 120 * i, 0)),
                         "components": [{"type": "Image", "id": image, "color": [0.3, 0.6, 0.35, 1]},
                                        {"type": "AreasMapItem", "id": item, "Id": AREA_IDS[name], "image": image}]})
    children.append({"name": "Marker", "transform": rect((0.5, 0.5), (60, 60), (0, 0)),
                     "components": [{"type": "Image", "id": marker, "color": [0.9, 0.1, 0.1, 1], "raycastTarget": False}]})
    area_map = ids()
    region_bar, region_bar_node = bar(ids, "RegionBar", (0.5, 0.5), (600, 60), (0, -200))
    region_bar_node["components"].append({"type": "AreasProgressBarUpdater"})
    map_next, map_next_node = button(ids, "NextButton", "Next", (0.5, 0), (360, 130), (0, 260))
    gate_next, gate_next_node = button(ids, "NextButton", "Next", (0.5, 0), (360, 130), (0, 260))
    pages = [ids(), ids(), ids()]
    page = lambda n, gid, kids: {"name": n, "transform": rect(stretch=True),
                                 "components": [{"type": "CanvasGroup", "id": gid}], "children": kids}
    map_node = {"name": "AreasMap", "transform": rect((0.5, 0.5), (900, 300), (0, 200)),
                "components": [{"type": "AreasMap", "id": area_map, "areaItems": items, "markerIcon": marker}],
                "children": children}
    return window(ids, "AreaOpenedWindow", "AreaOpenedWindow",
                  {"AreasMap": area_map, "MapNextButton": map_next, "GateNextButton": gate_next},
                  children=[page("Empty", pages[0], []),
                            page("Map", pages[1], [map_node, region_bar_node, map_next_node]),
                            page("Gate", pages[2], [gate_next_node])], pages=pages)


def settings_window(ids):
    def toggle(name, y):
        fill, handle = ids(), ids()
        tid, node = button(ids, name, name, (0.5, 0.5), (300, 100), (0, y), kind="Toggle",
                           fields={"fill": fill, "handle": handle})
        node["children"] += [{"name": "Fill", "transform": rect(stretch=True),
                              "components": [{"type": "Image", "id": fill, "color": [0.3, 0.8, 0.4, 1],
                                              "raycastTarget": False}]},
                             {"name": "Handle", "transform": rect((0.5, 0.5), (90, 90), (-100, 0), rid=handle),
                              "components": [{"type": "Image", "color": WHITE, "raycastTarget": False}]}]
        return tid, node
    sounds, sounds_node = toggle("Sounds", 120)
    vibro, vibro_node = toggle("Vibration", -60)
    close, close_node = button(ids, "CloseButton", "X", (1, 1), (110, 110), (-120, -200))
    close_node["components"].append({"type": "SettingsCloseButtonClickHandler", "button": close})
    return window(ids, "SettingsWindow", "SettingsWindow",
                  {"closeButton": close, "soundsButton": sounds, "vibroButton": vibro},
                  children=[{"name": "Dimmer", "transform": rect(stretch=True),
                             "components": [{"type": "Image", "color": DARK}]}, sounds_node, vibro_node, close_node])


def loading_window(ids):
    spinner = {"name": "Spinner", "transform": rect((0.5, 0.5), (120, 120), (0, 0)),
               "components": [{"type": "Image", "color": WHITE, "raycastTarget": False},
                              {"type": "Rotator", "axis": [0, 0, 1], "speed": -180}]}
    return window(ids, "LevelLoadingWindow", "LevelLoadingWindow",
                  children=[{"name": "Dimmer", "transform": rect(stretch=True),
                             "components": [{"type": "Image", "color": DARK}]}, spinner])


LEADERBOARD_DATA = "97642e566f99584d94b6b979e29e8e87"
LEADERBOARD_ROWS, ROW_HEIGHT = 7, 120
# The multiplier zones under the arrow's sweep, from left to right.
MULTIPLIERS = [((0.0, 0.2), 2), ((0.2, 0.4), 3), ((0.4, 0.6), 5), ((0.6, 0.8), 3), ((0.8, 1.0), 2)]


def leaderboard_row(ids, name, position):
    """A row: a flag, a name and a rank counter under its content object, which hides while the row keeps its
    place."""
    content, icon, item = ids(), ids(), ids()
    username, username_node = label(ids, "", 36, "Name")
    rank_id, rank_node = label(ids, "1", 36, "Rank")
    rank_node["transform"] = rect((0, 0.5), (120, 100), (70, 0))
    username_node["transform"] = rect((0.5, 0.5), (420, 100), (60, 0))
    counter = ids()
    rank_node["components"].append({"type": "Counter", "id": counter, "label": rank_id, "format": "{0}"})
    node = {"name": name, "transform": rect((0.5, 1), (760, ROW_HEIGHT - 10), position),
            "components": [{"type": "FakeLeaderboardItem", "id": item, "content": content, "icon": icon,
                            "username": username, "RankCounter": counter}],
            "children": [{"name": "Content", "id": content, "transform": rect(stretch=True),
                          "components": [{"type": "Image", "color": DARK}],
                          "children": [rank_node,
                                       {"name": "Flag", "transform": rect((0, 0.5), (80, 60), (190, 0)),
                                        "components": [{"type": "Image", "id": icon, "raycastTarget": False}]},
                                       username_node]}]}
    return item, node


def completed_window(ids):
    """The level's reward window: page 0 the reward, the multiplier arrow and the claim button, page 1 the fake
    leaderboard that plays first."""
    level, level_node = label(ids, "LEVEL 1", 80, "LevelText")
    level_node["transform"] = rect((0.5, 1), (800, 140), (0, -260))
    reward_icon, reward = ids(), ids()
    reward_text, reward_text_node = label(ids, "0", 64)
    reward_node = {"name": "Reward", "transform": rect((0.5, 0.5), (400, 120), (0, 260)),
                   "components": [{"type": "CurrencyView", "id": reward, "textField": reward_text,
                                   "icon": reward_icon}],
                   "children": [{"name": "Icon", "transform": rect((0, 0.5), (100, 100), (50, 0)),
                                 "components": [{"type": "Image", "id": reward_icon, "raycastTarget": False}]},
                                reward_text_node]}
    arrow, arc_start, arc_stop, tap = ids(), ids(), ids(), ids()
    zone_width = 700 / len(MULTIPLIERS)
    zones = [{"name": f"Zone{i}", "transform": rect((0.5, 0.5), (zone_width - 6, 80),
                                                     (-350 + zone_width * (i + 0.5), 0)),
              "components": [{"type": "Image", "color": [0.3, 0.6 + 0.08 * m, 0.35, 1], "raycastTarget": False}],
              "children": [label(ids, f"x{m}", 36)[1]]}
             for i, (_, m) in enumerate(MULTIPLIERS)]
    tap_node = {"name": "TapOnTime", "transform": rect((0.5, 0.5), (700, 200), (0, 20)),
                "components": [{"type": "TapOnTimeView", "id": tap, "arrow": arrow, "arcStart": arc_start,
                                "arcStop": arc_stop, "speed": 1, "arcHeight": 0,
                                "multipliers": [{"normalizedRange": list(r), "multiplier": m}
                                                for r, m in MULTIPLIERS]}],
                "children": zones + [
                    {"name": "ArcStart", "transform": rect((0.5, 0.5), (0, 0), (-350, 70), rid=arc_start)},
                    {"name": "ArcStop", "transform": rect((0.5, 0.5), (0, 0), (350, 70), rid=arc_stop)},
                    {"name": "Arrow", "transform": rect((0.5, 0.5), (40, 70), (-350, 70)),
                     "components": [{"type": "Image", "id": arrow, "color": WHITE, "raycastTarget": False}]}]}
    claim, claim_node = button(ids, "ClaimButton", "Claim x{0}", (0.5, 0), (420, 140), (0, 300))
    viewport, rows_id, scroll, board, front_parent = ids(), ids(), ids(), ids(), ids()
    rows = [leaderboard_row(ids, f"Row{i}", (0, -ROW_HEIGHT * (i + 0.5))) for i in range(LEADERBOARD_ROWS)]
    front, front_node = leaderboard_row(ids, "FrontRow", (0, -ROW_HEIGHT * 0.5))
    board_node = {"name": "FakeLeaderboard", "transform": rect((0.5, 0.5), (800, ROW_HEIGHT * 4), (0, 0)),
                  "components": [{"type": "FakeLeaderboard", "id": board, "data": LEADERBOARD_DATA,
                                  "items": [i for i, _ in rows], "frontPlayerItem": front,
                                  "scrollRect": scroll}],
                  "children": [{"name": "Scroll", "transform": rect(stretch=True),
                                "components": [{"type": "ScrollRect", "id": scroll, "content": rows_id,
                                                "viewport": viewport, "horizontal": False, "vertical": True,
                                                "movementType": 2}],
                                "children": [{"name": "Viewport", "transform": rect(stretch=True, rid=viewport),
                                              "components": [{"type": "Image", "color": [0, 0, 0, 0.01]},
                                                             {"type": "RectMask2D"}],
                                              "children": [{"name": "Rows", "transform": {
                                                  "type": "RectTransform", "id": rows_id, "anchorMin": [0, 1],
                                                  "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "sizeDelta": [0, ROW_HEIGHT * LEADERBOARD_ROWS],
                                                  "anchoredPosition": [0, 0]},
                                                  "children": [n for _, n in rows]}]}]},
                               {"name": "Front", "id": front_parent, "active": False,
                                "transform": rect((0.5, 0.5), (800, ROW_HEIGHT), (0, ROW_HEIGHT / 2)),
                                "children": [front_node]}]}
    pages = [ids(), ids()]
    page = lambda n, gid, kids: {"name": n, "transform": rect(stretch=True),
                                 "components": [{"type": "CanvasGroup", "id": gid}], "children": kids}
    return window(ids, "CompletedWindow", "CompletedWindow",
                  {"levelText": level, "rewardView": reward, "multiRewardButton": claim, "fakeLeaderboard": board,
                   "tapOnTimeView": tap, "delayAfterRewardReceived": 0.5},
                  children=[{"name": "Dimmer", "transform": rect(stretch=True),
                             "components": [{"type": "Image", "color": DARK}]}, level_node,
                            page("Reward", pages[0], [reward_node, tap_node, claim_node]),
                            page("Leaderboard", pages[1], [board_node])], pages=pages)


def upgrades_popup(ids):
    """The upgrades popup: a pausing popup with its title, close button and a vertical scroll list of rows built
    from the row template beside it (a price button with its price row, whose item template sits beside the
    row's content)."""
    def text(tid, value, size, anchor, position, size_delta, alignment=4, color=WHITE):
        return {"type": "TextLabel", "id": tid, "text": value, "color": color, "fontSize": size, "alignment": alignment,
                "raycastTarget": False, "richText": True}, rect(anchor, size_delta, position)

    group, popup, panel = ids(), ids(), ids()
    viewport, items, scroll = ids(), ids(), ids()
    row, icon, title, description, level, burst, highlight = ids(), ids(), ids(), ids(), ids(), ids(), ids()
    price, price_base, price_image = ids(), ids(), ids()
    price_view, price_view_node = price_row(ids, rect(stretch=True))

    def labelled(name, tid, value, size, anchor, position, size_delta, alignment=4, color=WHITE):
        component, transform = text(tid, value, size, anchor, position, size_delta, alignment, color)
        return {"name": name, "transform": transform, "components": [component]}

    price_button = {
        "name": "PriceButton", "transform": rect((1, 0.5), (230, 110), (-135, 0)),
        "components": [{"type": "Image", "color": [1, 1, 1, 0]},
                       {"type": "HyperCasualButtonPrice", "id": price, "baseRect": price_base, "images": [price_image],
                        "scale": [0.85, 1.15], "isShakeEnabled": True, "isHoldToClickEnabled": False,
                        "priceView": price_view},
                       {"type": "HyperCasualButtonScrollRectDetector"}],
        "children": [{"name": "Base", "transform": rect(stretch=True, rid=price_base),
                      "components": [{"type": "Image", "id": price_image, "color": [0.3, 0.75, 0.35, 1],
                                      "raycastTarget": False}],
                      "children": [price_view_node]}]}
    row_node = {
        "name": "UpgradeRow", "active": False, "transform": rect((0.5, 1), (900, 220)),
        "components": [{"type": "Image", "color": [0.16, 0.18, 0.24, 1], "raycastTarget": False},
                       {"type": "PlayerUpgradesPopupItem", "id": row, "icon": icon, "title": title,
                        "description": description, "level": level, "priceButton": price, "clickEffect": burst,
                        "highlight": highlight}],
        "children": [
            {"name": "Highlight", "active": False, "transform": rect(stretch=True),
             "components": [{"type": "Image", "id": highlight, "color": [1, 0.85, 0.2, 0.35], "raycastTarget": False}]},
            {"name": "Icon", "transform": rect((0, 0.5), (160, 160), (100, 0)),
             "components": [{"type": "Image", "id": icon, "raycastTarget": False}]},
            # The texts' column runs from the icon to the price button: "Recruiting speed 100 > 110.3" fits on
            # one line, and a longer description on two between the title and the level.
            labelled("Title", title, "", 44, (0, 1), (430, -45), (480, 60), alignment=3),
            labelled("Description", description, "", 28, (0, 0.5), (430, -2), (480, 74), alignment=3),
            labelled("Level", level, "", 34, (0, 0), (430, 45), (480, 50), alignment=3, color=[0.8, 0.8, 0.8, 1]),
            {"name": "ClickBurst", "transform": rect((1, 0.5), (0, 0), (-135, 0)),
             "components": [{"type": "ParticleSystem", "id": burst, "duration": 0.5, "looping": False,
                             "playOnAwake": False, "maxParticles": 40, "rateOverTime": 0,
                             "startLifetime": {"constant": 0.4}, "startSize": {"constant": 0.15},
                             "startSpeed": {"mode": 1, "constantMin": 1, "constantMax": 2},
                             "startColor": {"mode": 0, "color": ACCENT},
                             "bursts": [{"time": 0, "minCount": 16, "maxCount": 16}]}]},
            price_button]}
    items_node = {"name": "Items", "transform": {"type": "RectTransform", "id": items, "anchorMin": [0, 1],
                                                 "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0],
                                                 "anchoredPosition": [0, 0]},
                  "components": [{"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1,
                                  "childControlWidth": False, "childControlHeight": False,
                                  "childForceExpandWidth": False, "childForceExpandHeight": False},
                                 {"type": "ContentSizeFitter", "horizontalFit": 0, "verticalFit": 2}]}
    close, close_node = popup_close_button(ids)
    scroll_node = {"name": "Scroll",
                   "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                 "anchoredPosition": [0, -80], "sizeDelta": [-40, -200]},
                   "components": [{"type": "ScrollRect", "id": scroll, "content": items, "viewport": viewport,
                                   "horizontal": False, "vertical": True, "movementType": 2}],
                   "children": [{"name": "Viewport", "transform": rect(stretch=True, rid=viewport),
                                 "components": [{"type": "Image", "color": [0, 0, 0, 0.01]}, {"type": "RectMask2D"}],
                                 "children": [items_node]}]}
    node = {"name": "PlayerUpgradesPopup", "transform": rect(stretch=True),
            "components": [{"type": "CanvasGroup", "id": group},
                           {"type": "PlayerUpgradesPopup", "id": popup, "canvasGroup": group, "content": panel,
                            "closeButton": close, "autoPauseTime": True, "itemTemplate": row,
                            "itemsContainer": items}],
            "children": [{"name": "Dim", "transform": rect(stretch=True),
                          "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]},
                         {"name": "Panel", "transform": rect(size=(980, 1500), rid=panel),
                          "components": [{"type": "Image", "color": [0.1, 0.11, 0.15, 1]}],
                          "children": [labelled("Title", ids(), "Upgrades", 72, (0.5, 1), (0, -80), (700, 100)),
                                       close_node, scroll_node]},
                         row_node]}
    return popup, node


def price_row(ids, transform, text_size=44):
    """A price view: a row of items (icon and text) cloned from the inactive item template beside the row."""
    view, content, item, item_icon, item_text = ids(), ids(), ids(), ids(), ids()
    price_item = {"name": "PriceItem", "active": False, "transform": rect(size=(120, 64)),
                  "components": [{"type": "AdaptivePriceViewItem", "id": item, "icon": item_icon, "text": item_text},
                                 {"type": "FitToChildrenSize", "fitType": 0, "childNameToIgnore": "Bg"}],
                  "children": [
                      {"name": "Bg", "transform": rect(stretch=True),
                       "components": [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False}]},
                      {"name": "Icon", "transform": rect((0, 0.5), (56, 56), (28, 0)),
                       "components": [{"type": "Image", "id": item_icon, "raycastTarget": False}]},
                      {"name": "Text", "transform": rect((0, 0.5), (60, 64), (90, 0)),
                       "components": [{"type": "TextLabel", "id": item_text, "text": "", "color": WHITE,
                                       "fontSize": text_size, "alignment": 3, "raycastTarget": False,
                                       "richText": True},
                                      {"type": "FitToTextSize", "orientation": 1}]}]}
    return view, {"name": "PriceView", "transform": transform,
                  "components": [{"type": "AdaptivePriceView", "id": view, "itemTemplate": item, "content": content}],
                  "children": [{"name": "Content", "transform": rect(stretch=True, rid=content),
                                "components": [{"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4,
                                                "childControlWidth": False, "childControlHeight": False,
                                                "childForceExpandWidth": False, "childForceExpandHeight": False}]},
                               price_item]}


def popup_close_button(ids):
    """The red cross in a popup's top right corner."""
    close, close_base, close_image = ids(), ids(), ids()
    return close, {"name": "Close", "transform": rect((1, 1), (110, 110), (-80, -80)),
                   "components": [{"type": "Image", "color": [1, 1, 1, 0]},
                                  {"type": "HyperCasualButton", "id": close, "baseRect": close_base,
                                   "images": [close_image]}],
                   "children": [{"name": "Icon", "transform": rect(stretch=True, rid=close_base),
                                 "components": [{"type": "Image", "id": close_image, "color": [0.85, 0.25, 0.25, 1],
                                                 "raycastTarget": False}],
                                 "children": [label(ids, "X", 64, name="Label")[1]]}]}


def quest_popup(ids):
    """A quest: its title and text, the target kind with its count, the progress of the last stage, the reward
    behind its highlight, the buttons that show the target and claim the reward, and the close button."""
    group, popup, panel, title, description, highlight = ids(), ids(), ids(), ids(), ids(), ids()


    target, target_node = price_row(ids, rect((0.5, 1), (600, 90), (0, -420)), text_size=48)
    progress, progress_node = bar(ids, "Progress", (0.5, 1), (700, 60), (0, -540))
    reward, reward_node = price_row(ids, rect((0.5, 1), (600, 90), (0, -730)))
    show_target, show_target_node = button(ids, "ShowTargetButton", "Show", (0.5, 0), (360, 130), (0, 130))
    claim, claim_node = button(ids, "ClaimButton", "Claim", (0.5, 0), (360, 130), (0, 130))
    close, close_node = popup_close_button(ids)
    node = {"name": "QuestPopup", "transform": rect(stretch=True),
            "components": [{"type": "CanvasGroup", "id": group},
                           {"type": "QuestPopup", "id": popup, "canvasGroup": group, "content": panel,
                            "closeButton": close, "autoPauseTime": True, "titleText": title,
                            "descriptionText": description, "targetView": target, "rewardView": reward,
                            "rewardHighlight": highlight, "progressBar": progress,
                            "showTargetButton": show_target, "claimButton": claim}],
            "children": [{"name": "Dim", "transform": rect(stretch=True),
                          "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]},
                         {"name": "Panel", "transform": rect(size=(900, 1100), rid=panel),
                          "components": [{"type": "Image", "color": [0.1, 0.11, 0.15, 1]}],
                          "children": [wrapped_text("Title", title, "", 64, (0.5, 1), (0, -100), (760, 100),
                                                    rich=True),
                                       wrapped_text("Description", description, "", 40, (0.5, 1), (0, -250),
                                                    (760, 160), rich=True),
                                       target_node, progress_node,
                                       wrapped_text("RewardTitle", ids(), "Reward", 44, (0.5, 1), (0, -640),
                                                    (600, 60), rich=True),
                                       {"name": "RewardHighlight", "active": False,
                                        "transform": rect((0.5, 1), (640, 120), (0, -730)),
                                        "components": [{"type": "Image", "id": highlight,
                                                        "color": [1, 0.85, 0.2, 0.35], "raycastTarget": False}]},
                                       reward_node, show_target_node, claim_node, close_node]}]}
    return popup, node


def answers_scroll(ids, page_node):
    """The answers' page as the content of a scroll view that is as tall as the answers, up to its area, with a
    backdrop sized to them; the backdrop has no picture of its own."""
    scroll, viewport, backdrop = ids(), ids(), ids()
    page_id = page_node["transform"]["id"]
    return {"name": "Answers", "transform": {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                             "pivot": [0.5, 1], "sizeDelta": [820, 700],
                                             "anchoredPosition": [0, -230]},
            "children": [{"name": "Scroll", "transform": rect(stretch=True),
                          "components": [{"type": "ScrollRect", "id": scroll, "content": page_id,
                                          "viewport": viewport, "horizontal": False, "vertical": True,
                                          "movementType": 2},
                                         {"type": "ScrollRectAdaptHeight"},
                                         {"type": "ScrollRectAdaptiveBackground", "background": backdrop,
                                          "heightOffset": 20}],
                          "children": [{"name": "Backdrop", "transform": rect(stretch=True, rid=backdrop)},
                                       {"name": "Viewport", "transform": rect(stretch=True, rid=viewport),
                                        "components": [{"type": "RectMask2D"}],
                                        "children": [page_node]}]}]}


def choices_popup(ids):
    """A giver's event: the title, the answers' page (rows cloned from the two templates beside it), the outcome
    page with the chosen answer, its outcome, its reward lines (cloned from the line template beside them) and
    OK, and the close button."""
    group, popup, panel, title, page = ids(), ids(), ids(), ids(), ids()
    outcome, chosen, description, rewards = ids(), ids(), ids(), ids()


    def row(name, color, is_rv):
        rid, description_id = ids(), ids()
        bid, node = button(ids, name, "", (0.5, 1), (820, 130), (0, 0))
        node["active"] = False
        node["components"].append({"type": "ChoicesPopupItem", "id": rid, "description": description_id,
                                   "button": bid, "isRV": is_rv})
        node["components"][0]["color"] = color
        node["children"][1] = wrapped_text("Text", description_id, "", 40, (0.5, 0.5), (0, 0), (780, 120))
        node["components"][1]["text"] = description_id
        return rid, node

    item, item_node = row("ChoiceRow", [0.25, 0.45, 0.85, 1], False)
    item_rv, item_rv_node = row("ChoiceRowRV", [0.55, 0.35, 0.85, 1], True)
    ok, ok_node = button(ids, "OkButton", "OK", (0.5, 0), (360, 130), (0, 110))
    line, line_text = ids(), ids()
    line_node = {"name": "RewardLine", "active": False, "transform": rect(size=(400, 56)),
                 "components": [{"type": "RewardItem", "id": line, "rewardText": line_text,
                                 "positiveColor": [0.4, 0.9, 0.45, 1], "negativeColor": [0.95, 0.35, 0.3, 1]}],
                 "children": [wrapped_text("Text", line_text, "", 44, (0.5, 0.5), (0, 0), (400, 56), rich=True)]}
    outcome_node = {"name": "Outcome", "active": False, "transform": rect(stretch=True),
                    "components": [{"type": "ChoicesOutcomeGroup", "id": outcome, "rewardItemTemplate": line,
                                    "rewardItemsContainer": rewards,
                                    "chosenRewardText": chosen, "description": description, "okButton": ok}],
                    "children": [wrapped_text("Chosen", chosen, "", 48, (0.5, 1), (0, -230), (820, 110)),
                                 wrapped_text("Description", description, "", 40, (0.5, 1), (0, -380), (820, 180)),
                                 {"name": "Rewards",
                                  "transform": {"type": "RectTransform", "id": rewards, "anchorMin": [0.5, 0],
                                                "anchorMax": [0.5, 0], "sizeDelta": [820, 200],
                                                "anchoredPosition": [0, 330]},
                                  "components": [{"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 4,
                                                  "childControlWidth": False, "childControlHeight": False,
                                                  "childForceExpandWidth": False,
                                                  "childForceExpandHeight": False}]},
                                 line_node, ok_node]}
    page_node = {"name": "Choices",
                 "transform": {"type": "RectTransform", "id": page, "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                               "pivot": [0.5, 1], "sizeDelta": [820, 0], "anchoredPosition": [0, 0]},
                 "components": [{"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1,
                                 "childControlWidth": False, "childControlHeight": False,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                                {"type": "ContentSizeFitter", "horizontalFit": 0, "verticalFit": 2}]}
    close, close_node = popup_close_button(ids)
    node = {"name": "ChoicesPopup", "transform": rect(stretch=True),
            "components": [{"type": "CanvasGroup", "id": group},
                           {"type": "ChoicesPopup", "id": popup, "canvasGroup": group, "content": panel,
                            "closeButton": close, "autoPauseTime": True, "itemTemplate": item,
                            "itemRVTemplate": item_rv, "choicesGroup": page, "outcomeGroup": outcome,
                            "titleText": title}],
            "children": [{"name": "Dim", "transform": rect(stretch=True),
                          "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]},
                         {"name": "Panel", "transform": rect(size=(940, 1100), rid=panel),
                          "components": [{"type": "Image", "color": [0.1, 0.11, 0.15, 1]}],
                          "children": [wrapped_text("Title", title, "", 60, (0.5, 1), (0, -110), (820, 140)),
                                       close_node, answers_scroll(ids, page_node), outcome_node]},
                         item_node, item_rv_node]}
    return popup, node


# The root's fields, in the root's order, and the windows' builders.
WINDOWS = [("HUD", hud), ("CompletedWindow", completed_window),
           ("GameOverWindow", lambda ids: simple_window(ids, "GameOverWindow", "GameOverWindow")),
           ("SettingsWindow", settings_window), ("LevelLoadingWindow", loading_window),
           ("QuestTargetWindow", quest_target_window), ("ArrestWindow", arrest_window),
           ("AreaOpenedWindow", area_window), ("QuestPopup", quest_popup), ("PlayerUpgradesPopup", upgrades_popup),
           ("ChoicesPopup", choices_popup)]


def build(document):
    ids = Ids()
    root = document["objects"][0]
    content = next(c for c in root["children"] if c["name"] == "Content")
    names = {name for name, _ in WINDOWS}
    kept = [c for c in content.get("children", []) if c["name"] not in names]
    ui = next(c for c in root["components"] if c["type"] == "UI")
    built = []
    for name, make in WINDOWS:
        wid, node = make(ids)
        ui[name] = wid
        built.append(node)
    content["children"] = kept + built
    return json.dumps(document, indent=2) + "\n"


def main():
    with open(UI) as f:
        current = f.read()
    wanted = build(json.loads(current))
    if "--check" in sys.argv:
        if wanted != current:
            print("generate_windows: content/templates/UI.json differs; run python3 tools/ui/generate_windows.py")
            sys.exit(1)
        return
    with open(UI, "w") as out:
        out.write(wanted)


if __name__ == "__main__":
    main()
