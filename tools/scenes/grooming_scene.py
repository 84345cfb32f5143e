#!/usr/bin/env python3
"""Writes the grooming scene (assets/scenes/grooming.json): a woolly head to groom with every
tool, its hairpiece of follicles laid out over the skull, the tool tray and the sound slots.
The game's scene (woolgame_scene.py) takes its sound slots and wool from here.

The follicles sit in the band between the face window and the head's outline, upper half
and a little down the sides, each turned to point away from the head's centre. Their places
come from a fixed seed, so the file only changes when this script does.

    tools/scenes/grooming_scene.py [--follicles N] [--out FILE ...]
"""
import argparse
import json
import math
import pathlib
import random

from scenekit import obj, strip_none

HEAD = (0.0, -0.1)          # world position of the head sprite's pivot (the face window's centre)
HEAD_RADII = (0.96, 1.03)   # the head's outline, world units (192 x 206 px at 200 px per unit)
FACE_RADII = (0.70, 0.75)   # just outside the face window (132 x 142 px)
BAND_ANGLES = (-12.0, 192.0)  # degrees from +x, counter-clockwise: the wool's reach down the sides
HAIRPIECE_SCALE = 0.01      # a size-1 tuft (48 chain units) spans 0.48 world units
OUTWARD_TURN = 0.6          # share of the turn from upright to pointing straight away from the head
UI_LAYER = 5
HEAD_LAYER = 9
DYE_COLOURS = ["#e8473f", "#f5922f", "#f7d23e", "#6cc551", "#3fa7e8", "#8c5bd6", "#f27bb8", "#8a5a3b"]
TOOL_BUTTONS = ["Clippers", "Scissors", "Comb", "Grower", "Shampoo"]
# The row above: the styling tools and the patterned dyes, each button with its own picture.
STYLE_BUTTONS = [("Dryer", "Tools/button_dryer"), ("Curler", "Tools/button_curler"), ("Glitter", "Tools/button_glitter"),
                 ("Rainbow", "UI/pattern_rainbow"), ("Stripes", "UI/pattern_stripes"), ("Dots", "UI/pattern_dots")]
# The pieces to wear, by AccessoryManager piece number: (picture in Pieces/, kind, world units across).
# A kind is where a piece sits among the wool: clips and flowers in it, hats over it.
PIECE_LAYERS = {"in_wool": 30, "face": 45, "hat": 55, "sticker": 57}
PIECES = [("top_hat", "hat", 0.9), ("party_hat", "hat", 0.75), ("sun_hat", "hat", 1.2), ("crown", "hat", 0.8),
          ("bow_pink", "in_wool", 0.55), ("bow_blue", "in_wool", 0.55), ("clip_star", "in_wool", 0.4),
          ("clip_heart", "in_wool", 0.4), ("flower_daisy", "in_wool", 0.45), ("flower_rose", "in_wool", 0.45),
          ("glasses_round", "face", 0.8), ("glasses_star", "face", 0.85), ("moustache", "face", 0.6),
          ("star_sticker", "sticker", 0.4), ("heart_sticker", "sticker", 0.4), ("rainbow_sticker", "sticker", 0.55)]
TOOL_SPRITES = ["clippers", "scissors", "comb", "grower", "shampoo", "dye", "dryer", "curler", "glitter"]  # by eTools
SOUND_LIST = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound" / "sounds.txt"
MUSIC_VOLUME = 0.7          # 0..1, under the effects
MUSIC_CROSS_FADE = 1.5      # seconds one track takes to give way to the next
MUSIC_DUCK = 0.3            # the music's share of its level while a prompt speaks


def sound_list():
    """The slots of assets/sound/sounds.txt, in order: (slot, clip, loops)."""
    sounds = []
    for line in SOUND_LIST.read_text().splitlines():
        words = line.split("#", 1)[0].split()
        if words:
            sounds.append((words[0], words[1], words[2:] == ["loop"]))
    return sounds


def follicle_places(count, seed=6):
    """Stratified over the band: rings from the face outward, evenly spread round each ring."""
    rng = random.Random(seed)
    rings = 7
    weights = [0.8 + 0.4 * r / (rings - 1) for r in range(rings)]  # outer rings are longer
    per_ring = [round(count * w / sum(weights)) for w in weights]
    per_ring[-1] += count - sum(per_ring)
    places = []
    for ring, n in enumerate(per_ring):
        t = (ring + 0.5) / rings
        for k in range(n):
            a = math.radians(BAND_ANGLES[0] + (BAND_ANGLES[1] - BAND_ANGLES[0]) * (k + rng.uniform(0.2, 0.8)) / n)
            rx = FACE_RADII[0] + (HEAD_RADII[0] - FACE_RADII[0]) * (t + rng.uniform(-0.06, 0.06))
            ry = FACE_RADII[1] + (HEAD_RADII[1] - FACE_RADII[1]) * (t + rng.uniform(-0.06, 0.06))
            x, y = rx * math.cos(a), ry * math.sin(a)
            places.append((round(HEAD[0] + x, 4), round(HEAD[1] + y, 4), round(OUTWARD_TURN * (math.degrees(a) - 90.0), 2)))
    return places


# The curly wool every follicle starts with: tuft size along the chain, spacing, colour.
CURL_SHAPE = [[0, 0.64, 0, -0.4], [1, 0.3, -0.4, 0]]
CURL_SPACING = 0.85
CURL_COLOUR = "#fffaf0"


def hairpiece(count):
    follicles = []
    for i, (x, y, turn) in enumerate(follicle_places(count)):
        local = [round((x - HEAD[0]) / HAIRPIECE_SCALE, 2), round((y - HEAD[1]) / HAIRPIECE_SCALE, 2), 0]
        follicles.append(obj(f"Folicle{i:03d}", position=local, rotation=[0, 0, turn], components=[
            {"type": "Folicle", "hair_Shape": CURL_SHAPE, "lengthScale": CURL_SPACING,
             "base_Colour": CURL_COLOUR, "cutFXRate": 50},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 9}]))
    return obj("Hairpiece", active=False, position=[HEAD[0], HEAD[1], -0.1],
               scale=[HAIRPIECE_SCALE] * 3, children=follicles)


def sfx_slots():
    """The sound manager and one audio source per slot of the sound list, named after its clip."""
    def source(clip, loops, volume=None):
        return {"type": "AudioSource", "clip": f"Audio/{clip}", "playOnAwake": False, "loop": loops, "volume": volume}
    sounds = sound_list()
    slots = [obj(clip.upper(), components=[source(clip, loops)])
             for slot, clip, loops in sounds if slot.startswith("SFX_")]
    music = [obj(clip.upper(), components=[source(clip, loops, MUSIC_VOLUME)])
             for slot, clip, loops in sounds if slot.startswith("MUSIC_")]
    sfx_paths = [f"SoundManager/{s['name']}" for s in slots]
    music_paths = [f"SoundManager/{m['name']}" for m in music]
    voice = obj("VOICE", components=[{"type": "AudioSource", "playOnAwake": False}])
    return obj("SoundManager", components=[{"type": "SoundManager", "sfx": sfx_paths, "music": music_paths,
                                            "musicCrossFade": MUSIC_CROSS_FADE, "voice": "SoundManager/VOICE",
                                            "musicDuck": MUSIC_DUCK}],
               children=slots + music + [voice])


def particles(name, sprite, **fields):
    system = {"type": "ParticleSystem", "sprite": sprite}
    system.update(fields)
    return obj(name, components=[system])


def tool_contact():
    sprites = [obj(f"Tool_{s}", active=False, components=[
        {"type": "SpriteRenderer", "sprite": f"Tools/{s}", "sortingOrder": 60}]) for s in TOOL_SPRITES]
    return obj("ToolCollider", position=[0, 0, -1.5], components=[
        # Stretched each frame over the path the finger swept since the last one.
        {"type": "CapsuleCollider2D", "isTrigger": True, "radius": 0.15, "enabled": False},
        # The wool's triggers carry no rigid body: this one lets the contact area meet them.
        {"type": "Rigidbody2D", "isKinematic": True},
        {"type": "HairTool"}], children=sprites + [
        particles("PuffFX", "Particles/droplet", emissionEnabled=False, emissionRate=90, startLifetime=0.5,
                  startSpeed=0.9, startSize=0.07, spreadAngle=50, sortingOrder=70),
        particles("CutFX", "Particles/fluff_1", emissionRate=0, startLifetime=0.9, startSpeed=1.1, startSize=0.14,
                  gravityModifier=0.12, spreadAngle=360, shapeRadius=0.08, sortingOrder=65)])


# The tray across the bottom of a 1080 x 1920 page, sized for small fingers: the styling
# tools and patterned dyes on top, tool badges under them, paint pots at the bottom, all
# inside the shelf's cream inset; every touch area is larger than its drawing and none
# overlaps another.
TRAY_Y, TRAY_SIZE = -680, (1080, 560)
STYLE_ROW = dict(y=-523, size=130, spacing=165, touch=(165, 110))
TOOL_ROW = dict(y=-673, size=160, spacing=200, touch=(200, 180))
COLOUR_ROW = dict(y=-818, size=96, spacing=118, touch=(118, 130))
PIECE_ROWS = [dict(y=-580, size=112, spacing=122, touch=(122, 170)), dict(y=-780, size=112, spacing=122, touch=(122, 170))]
# The tabs stand at the shelf's two ends, clear of the chin of the head above the tray.
TAB = dict(y=-355, size=(180, 120), touch=(190, 130), x=(-420, 420))
GLOW_SCALE = 4 / 3          # the halo's size over its button's
# The tools' data, by eTools (clippers, scissors, comb, grower, shampoo, colour). Every tool
# is applied to each tuft it touches (no wait between applications), so each shows on the
# first stroke; the contact areas (world units) make the clippers shave and the grower
# regrow the head in a few strokes.
TOOL_APPLY_RATE = [0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0]
TOOL_RADIUS = [0.2, 0.16, 0.3, 0.22, 0.2, 0.4, 0.35, 0.25, 0.35]


def tray(path="UI Root/Tray", manager_path="ToolManager"):
    """The tool tray, an object called Tray whose scene path will be `path`; its tabs call
    the tool manager's object at `manager_path`."""
    def button(name, sprite, x, row, colour="#ffffff"):
        size = row["size"]
        glow = obj("Glow", layer=UI_LAYER, active=False, components=[
            {"type": "UISprite", "sprite": "UI/tool_glow", "width": round(size * GLOW_SCALE),
             "height": round(size * GLOW_SCALE), "depth": 2}])
        return obj(name, layer=UI_LAYER, position=[x, row["y"], 0], components=[
            {"type": "UISprite", "sprite": sprite, "width": size, "height": size, "depth": 3, "color": colour},
            {"type": "BoxCollider2D", "size": list(row["touch"])},
            {"type": "UIButton"},
            {"type": "ToolButton", "glowSprite": f"{path}/{name}/Glow"}], children=[glow])

    def across(row, count, i):
        return -row["spacing"] * (count - 1) / 2 + row["spacing"] * i
    buttons = [button(n, f"Tools/button_{n.lower()}", across(TOOL_ROW, len(TOOL_BUTTONS), i), TOOL_ROW)
               for i, n in enumerate(TOOL_BUTTONS)]
    buttons += [button(f"Colour{i}", "UI/colour_button", across(COLOUR_ROW, len(DYE_COLOURS), i), COLOUR_ROW,
                       DYE_COLOURS[i]) for i in range(len(DYE_COLOURS))]
    buttons += [button(n, sprite, across(STYLE_ROW, len(STYLE_BUTTONS), i), STYLE_ROW)
                for i, (n, sprite) in enumerate(STYLE_BUTTONS)]
    shelf = obj("Shelf", layer=UI_LAYER, position=[0, TRAY_Y, 0], components=[
        {"type": "UISprite", "sprite": "UI/tool_tray", "width": TRAY_SIZE[0], "height": TRAY_SIZE[1], "depth": 1}])
    selected = obj("SelectedFX", layer=UI_LAYER, components=[
        {"type": "ParticleSystem", "sprite": "Particles/sparkle", "emissionRate": 14, "startLifetime": 0.8,
         "startSpeed": 60, "startSize": 36, "spreadAngle": 360, "shapeRadius": 40, "sortingOrder": 5}])
    return obj("Tray", layer=UI_LAYER, components=[{"type": "UIPanel", "depth": 1}],
               children=[shelf] + buttons + [selected] + tabs(manager_path) + [piece_page()])


def tool_page_items(tray_path):
    """What the tray shows on its tools page: every tool and dye button and the highlight."""
    names = TOOL_BUTTONS + [f"Colour{i}" for i in range(len(DYE_COLOURS))] + [n for n, _ in STYLE_BUTTONS]
    return [f"{tray_path}/{n}" for n in names] + [f"{tray_path}/SelectedFX"]


def tabs(manager_path):
    """Two tabs over the shelf's ends: the tools on the left, the pieces to wear on the right."""
    def tab(name, sprite, x, operation):
        return obj(name, layer=UI_LAYER, position=[x, TAB["y"], 0], components=[
            {"type": "UISprite", "sprite": sprite, "width": TAB["size"][0], "height": TAB["size"][1], "depth": 2},
            {"type": "BoxCollider2D", "size": list(TAB["touch"])},
            {"type": "UIButton", "onClick": [{"target": manager_path, "operation": operation}]}])
    return [tab("ToolsTab", "UI/tab_tools", TAB["x"][0], "ShowTools"),
            tab("PiecesTab", "UI/tab_pieces", TAB["x"][1], "ShowPieces")]


def piece_page():
    """The pieces page, hidden until its tab is pressed: a button per piece, in two rows."""
    per_row = math.ceil(len(PIECES) / len(PIECE_ROWS))
    buttons = []
    for i, (picture, _, _) in enumerate(PIECES):
        row = PIECE_ROWS[i // per_row]
        x = -row["spacing"] * (per_row - 1) / 2 + row["spacing"] * (i % per_row)
        buttons.append(obj(f"Piece_{picture}", layer=UI_LAYER, position=[x, row["y"], 0], components=[
            {"type": "UISprite", "sprite": f"Pieces/{picture}", "width": row["size"], "height": row["size"], "depth": 3},
            {"type": "BoxCollider2D", "size": list(row["touch"])},
            {"type": "PieceButton", "piece": i}]))
    return obj("Pieces", layer=UI_LAYER, active=False, children=buttons)


def tool_manager(tray_path="UI Root/Tray", prefix=""):
    """The tool manager's object, its buttons in the tray at `tray_path`; `prefix` is the scene
    path before the world objects it names (the contact area, the wash, the floor)."""
    tools = {"type": "ToolManager", "toolColliderObj": f"{prefix}ToolCollider", "toolCollider": f"{prefix}ToolCollider",
             # The colour buttons follow the first five tools (ToolManager.kFirstColourButton).
             "toolSprites": [f"{tray_path}/{n}" for n in TOOL_BUTTONS] + [f"{tray_path}/Colour{i}" for i in range(8)]
             + [f"{tray_path}/{n}" for n, _ in STYLE_BUTTONS],
             "selectedFX": f"{tray_path}/SelectedFX", "dyeColours": DYE_COLOURS,
             "shampooFrame": f"{prefix}ShampooFrame", "shampooAnim": f"{prefix}ShampooFrame",
             "shampooFX": f"{prefix}ShampooFrame/Bubbles", "puffFX": f"{prefix}ToolCollider/PuffFX",
             "toolApplyRate": TOOL_APPLY_RATE, "toolRadius": TOOL_RADIUS,
             "barbersFloor": f"{prefix}Floor", "tuftCutFX": f"{prefix}ToolCollider/CutFX"}
    visualiser = {"type": "ToolVisualiser", "toolSprites": [f"{prefix}ToolCollider/Tool_{s}" for s in TOOL_SPRITES]}
    dressing = {"type": "AccessoryManager", "pieceSprites": [f"Pieces/{p}" for p, _, _ in PIECES],
                "pieceLayers": [PIECE_LAYERS[kind] for _, kind, _ in PIECES], "pieceSizes": [w for _, _, w in PIECES],
                "toolPage": tool_page_items(tray_path), "piecePage": f"{tray_path}/Pieces"}
    return obj("ToolManager", components=[tools, visualiser, dressing])


CURLS = [{"woolVariants": [f"Wool/tuft_{s}_{v}" for v in (1, 2, 3)]} for s in ("tiny", "small", "medium", "large")]


def hair_manager(hairpiece_path="Hairpiece", styles=()):
    """The hair manager; `styles` are (name, WoolStyle fields) pairs, one per head, kept on
    children of the manager's object."""
    children = [obj(name, components=[dict({"type": "WoolStyle"}, **fields)]) for name, fields in styles]
    manager = {"type": "HairManager", "hairpiece": hairpiece_path, "tuftBlueprint": {"template": "Prefabs/Tuft"},
               "glitterSprite": "Particles/sparkle", "wool": CURLS}
    if styles:
        manager["styles"] = [f"HairManager/{name}" for name, _ in styles]
    return obj("HairManager", components=[manager], children=children)


SALON_WIDTH = 1024 * 0.28 / 100   # world units across one stretch of wall (its picture at 100 px a unit)
SALON_STRETCHES = 3                # more stretches of wall and floor either side, for wide windows


def salon():
    """The shop wall and the floor the cut wool falls to; on a window wider than a phone's the
    shop goes on sideways, mirror after mirror."""
    def stretch(suffix, x):
        return [obj(f"Backdrop{suffix}", position=[x, 0.2, 5], scale=[0.28, 0.28, 1], components=[
                    {"type": "SpriteRenderer", "sprite": "Backdrop/salon", "sortingOrder": -20}]),
                obj(f"Floor{suffix}", position=[x, -2.0, 4], scale=[0.28, 0.28, 1], components=[
                    {"type": "SpriteRenderer", "sprite": "Backdrop/floor", "sortingOrder": -19}])]
    objects = stretch("", 0)
    for i in range(1, SALON_STRETCHES + 1):
        for side, sign in (("Left", -1), ("Right", 1)):
            objects += stretch(f"{side}{i}", round(sign * i * SALON_WIDTH, 4))
    return objects


def shampoo_frame(head=HEAD):
    """The wash: suds over the wool, a towel, bubbles."""
    return obj("ShampooFrame", active=False, position=[head[0], head[1] + 0.75, -2], scale=[0.3, 0.3, 1],
               components=[{"type": "SpriteRenderer", "sprite": "Shampoo/suds_frame", "sortingOrder": 80},
                           {"type": "Animator", "states": [{"name": "BubbleSquirt", "clip": wash_clip()}]},
                           {"type": "WashTrigger"}],
               children=[obj("Towel", active=False, position=[0, -150, 0], scale=[1.4, 1.4, 1], components=[
                             {"type": "SpriteRenderer", "sprite": "Shampoo/towel", "sortingOrder": 81}]),
                         particles("Bubbles", "Particles/bubble", emissionRate=24, startLifetime=1.6,
                                   startSpeed=0.5, startSize=0.16, gravityModifier=-0.02, spreadAngle=70,
                                   shapeRadius=2.5, sortingOrder=82)])


def wash_clip():
    """Suds pop up over the wool, bubble, a towel rubs them off, and the frame fades away."""
    return {"name": "BubbleSquirt", "length": 3.2, "wrapMode": "Once",
            "curves": [
                {"path": "", "property": "Transform.localScale.x", "curve": [[0, 0.05], [0.35, 0.34], [0.5, 0.3]]},
                {"path": "", "property": "Transform.localScale.y", "curve": [[0, 0.05], [0.35, 0.34], [0.5, 0.3]]},
                {"path": "", "property": "SpriteRenderer.color.a", "curve": [[0, 1], [2.3, 1], [3.0, 0]]},
                {"path": "Towel", "property": "GameObject.active", "curve": [[0, 0], [1.79, 0], [1.8, 1], [2.9, 1], [2.91, 0]]},
                {"path": "Towel", "property": "Transform.localPosition.x", "curve": [[1.8, -120], [2.1, 120], [2.4, -120], [2.7, 120], [2.9, 0]]}],
            "events": [{"time": 0.1, "function": "BubbleSoundTrigger"}, {"time": 0.9, "function": "BubbleSoundTrigger"},
                       {"time": 1.8, "function": "TowelSoundTrigger"}, {"time": 2.2, "function": "WashTriggerAction"},
                       {"time": 3.1, "function": "ShampooFinished"}]}


def scene(count):
    head = obj("Head", layer=HEAD_LAYER, position=[HEAD[0], HEAD[1], 0], components=[
        {"type": "SpriteRenderer", "sprite": "Heads/head_1", "sortingOrder": -5},
        {"type": "SphereCollider", "radius": 1.75, "center": [0, 0.15, 0]}], children=[
        obj("Face", position=[0, 0, 0.01], scale=[1.02, 1.02, 1], components=[
            {"type": "SpriteRenderer", "sprite": "Heads/face_mask", "color": "#ffdcbf", "sortingOrder": -6}])])
    objects = [
        obj("WorldCamera", position=[0, 0, -10], components=[
            {"type": "Camera", "orthographic": True, "orthographicSize": 2.4, "cullingMask": -33,
             "clearFlags": "SolidColor", "backgroundColor": "#f6e7d8", "depth": 0}]),
        *salon(),
        head,
        hairpiece(count),
        tool_contact(),
        shampoo_frame(),
        obj("UI Root", layer=UI_LAYER, components=[
            {"type": "UIRoot", "manualWidth": 1080, "manualHeight": 1920, "uiCamera": "UI Root/UI Camera"}],
            children=[obj("UI Camera", layer=UI_LAYER, position=[0, 0, -100], components=[
                {"type": "Camera", "orthographic": True, "cullingMask": 1 << UI_LAYER, "clearFlags": "Depth",
                 "depth": 10}]), tray()]),
        sfx_slots(),
        obj("GameManager", components=[{"type": "GameManager"}]),
        obj("NavigationManager", components=[{"type": "NavigationManager"}]),
        obj("InputManager", components=[{"type": "InputManager"}]),
        obj("CameraManager", components=[{"type": "CameraManager", "camera3D": "WorldCamera",
                                          "cameraUI": "UI Root/UI Camera"}]),
        hair_manager(),
        tool_manager(),
        obj("GroomingStage", components=[{"type": "GroomingStage"}]),
    ]
    return {"objects": objects}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--follicles", type=int, default=300)
    parser.add_argument("--out", nargs="+", default=["assets/scenes/grooming.json"])
    args = parser.parse_args()
    text = json.dumps(strip_none(scene(args.follicles)), indent=1) + "\n"
    for out in args.out:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
