#!/usr/bin/env python3
"""Writes the library's example scenes for touch, motion and scene support:

    pan_zoom_demo        a picture larger than the screen to drag and pinch
    tilt_shake_demo      a badge that leans with the tilt, and a shake counter
    transition_demo_a/b  two scenes that change behind a curtain and go back
    ui_physics_demo      UI cards and balls that fall and bounce through the physics mirror

    tools/scenes/library_demos.py [--out-dir assets/scenes]
"""
import argparse
import json
import os

from scenekit import UI_LAYER, obj, ui

FONT = "Fonts/Comfortaa-Bold"
INK = "#3d405b"
WORLD_MASK = -33       # every layer but the UI's
UI_MASK = 32
VIEW_HALF = (2.8125, 5.0)  # world units a 1080 x 1920 screen shows round the world camera


def world_camera():
    return obj("World Camera", position=[0, 0, -10], tag="MainCamera", components=[
        {"type": "Camera", "orthographic": True, "orthographicSize": VIEW_HALF[1], "cullingMask": WORLD_MASK,
         "clearFlags": "SolidColor", "backgroundColor": "#202830", "depth": 0}])


def ui_root(children, clear=False):
    camera = {"type": "Camera", "orthographic": True, "cullingMask": UI_MASK, "depth": 10,
              "clearFlags": "SolidColor" if clear else "Depth", "backgroundColor": "#1b1b1b"}
    return ui("UI Root", [{"type": "UIRoot", "manualWidth": 1080, "manualHeight": 1920,
                           "uiCamera": "UI Root/UI Camera"}],
              [ui("UI Camera", [camera], position=(0, 0)), *children])


def label(name, text, y, size=56, width=1000, height=None, depth=5, color=INK):
    return ui(name, [{"type": "UILabel", "text": text, "font": FONT, "fontSize": size, "color": color,
                      "width": width, "height": height or int(size * 1.6), "depth": depth, "wrap": True}],
              position=(0, y))


def button(name, text, position, operation, color="#ef6c00", size=(440, 170)):
    """A coloured block that calls the demo driver's operation; big enough for a child's finger."""
    return ui(name, [{"type": "UISprite", "width": size[0], "height": size[1], "color": color, "depth": 2},
                     {"type": "BoxCollider2D", "size": [size[0], size[1]]},
                     {"type": "UIButton", "onClick": [{"target": "Demo", "operation": operation}]}],
              [label("Label", text, 0, size=52, width=size[0] - 40, depth=3, color="#ffffff")], position=position)


def backdrop(color):
    return ui("Background", [{"type": "UISprite", "width": 1080, "height": 1920, "color": color, "depth": 0}])


def pan_zoom_demo():
    half_w, half_h = 5.12, 10.24  # the salon picture, 1024 x 2048 pixels at 100 a unit
    limits = ["View BL", "View TR"]
    picture = obj("Picture", position=[0, 0, 5], components=[
        {"type": "SpriteRenderer", "sprite": "Backdrop/salon"},
        {"type": "PanZoom2D", "minZoomFactor": 0.5, "maxZoomFactor": 2.5,
         "worldBigLimitBL": limits[0], "worldBigLimitTR": limits[1],
         "worldSmallLimitBL": limits[0], "worldSmallLimitTR": limits[1],
         "objectEdgeBL": "Picture/Edge BL", "objectEdgeTR": "Picture/Edge TR"}], children=[
        obj("Edge BL", position=[-half_w, -half_h, 0]), obj("Edge TR", position=[half_w, half_h, 0])])
    return {"objects": [
        obj("Demo", components=[{"type": "InputDemo", "gestureLabel": "UI Root/Page/Gesture",
                                 "statusLabel": "UI Root/Page/Status", "panZoom": "Picture"}]),
        world_camera(), picture,
        obj("View BL", position=[-VIEW_HALF[0], -VIEW_HALF[1], 0]),
        obj("View TR", position=[VIEW_HALF[0], VIEW_HALF[1], 0]),
        ui_root([ui("Page", [{"type": "UIPanel", "depth": 0}], [
            ui("Banner", [{"type": "UISprite", "width": 1080, "height": 330, "color": "#ffffffcc", "depth": 1}],
               position=(0, 795)),
            label("Title", "Drag the picture, pinch to zoom", 880, size=60),
            label("Gesture", "Touch the picture", 780, size=48),
            label("Status", "", 700, size=48)])])]}


def tilt_shake_demo():
    return {"objects": [
        obj("Demo", components=[{"type": "InputDemo", "gestureLabel": "UI Root/Page/Gesture",
                                 "statusLabel": "UI Root/Page/Status", "mouseTilts": True}]),
        world_camera(),
        obj("Backdrop", position=[0, 0, 5], scale=[0.6, 0.6, 1],
            components=[{"type": "SpriteRenderer", "sprite": "RenderDemo/backdrop", "sortingOrder": -10}]),
        obj("Badge", position=[0, 0.5, 0], scale=[2.5, 2.5, 1], components=[
            {"type": "SpriteRenderer", "sprite": "RenderDemo/badge"},
            {"type": "AccelerometerShift", "filterFactor": 4, "movementAmount": [1.8, 2.5, 0],
             "rotationAmount": [0, 0, 20]}]),
        ui_root([ui("Page", [{"type": "UIPanel", "depth": 0}], [
            ui("Banner", [{"type": "UISprite", "width": 1080, "height": 330, "color": "#ffffffcc", "depth": 1}],
               position=(0, 795)),
            label("Title", "Tilt the device (or hold the mouse button and move)", 870, size=52),
            label("Gesture", "", 760, size=44),
            label("Status", "", 690, size=52),
            button("ShakeButton", "Shake", (0, -760), "Shake", color="#8c5bd6")])])]}


def curtain():
    def clip(name, start, end):
        return {"name": name, "length": 0.5, "wrapMode": "Once",
                "curves": [{"path": "", "property": "Transform.localPosition.y", "curve": [[0, start], [0.5, end]]}]}
    return ui("Curtain Panel", [{"type": "UIPanel", "depth": 100}], [
        ui("Curtain", [
            {"type": "UISprite", "width": 1080, "height": 1920, "color": "#7a2b3b", "depth": 0},
            {"type": "Animation", "playAutomatically": False,
             "clips": [clip("TransitionHide", 1920, 0), clip("TransitionReveal", 0, 1920)]},
            {"type": "Transition"}],
           [label("Sign", "...", 0, size=120, color="#ffd166")])])


def transition_demo(title, colour, other, other_title):
    return {"objects": [
        obj("Demo", components=[{"type": "SceneDemo", "nextScene": other,
                                 "historyLabel": "UI Root/Page/History"}]),
        ui_root([ui("Page", [{"type": "UIPanel", "depth": 0}], [
            backdrop(colour),
            label("Title", title, 700, size=110),
            label("History", "", 520, size=48),
            button("BtnNext", "Go to the " + other_title, (0, 60), "GoNext"),
            button("BtnBack", "Back", (0, -200), "GoBack", color="#3fa7e8")]), curtain()], clear=True)]}


def ui_physics_demo():
    bouncy = "Physics/Bouncy"
    items = [ui("Floor", [{"type": "UISprite", "width": 1040, "height": 60, "color": "#8a5a3b", "depth": 1},
                          {"type": "BoxCollider2D", "size": [1040, 60]}], position=(0, -820))]
    for side, x in (("Left", -530), ("Right", 530)):
        items.append(ui(side + " Wall", [{"type": "UISprite", "width": 20, "height": 1700, "color": "#8a5a3b",
                                          "depth": 1},
                                         {"type": "BoxCollider2D", "size": [20, 1700]}], position=(x, 0)))
    colours = ["#e8473f", "#f5922f", "#f7d23e", "#6cc551", "#3fa7e8", "#8c5bd6"]
    for i, colour in enumerate(colours):
        x, y = -380 + 150 * i, 200 + 90 * (i % 3)
        items.append(ui("Card %d" % (i + 1), [
            {"type": "UISprite", "width": 170, "height": 110, "color": colour, "depth": 2},
            {"type": "BoxCollider2D", "size": [170, 110], "sharedMaterial": bouncy},
            {"type": "Rigidbody2D", "mass": 1}], position=(x, y), rotation=[0, 0, 12 * (i - 2)]))
    for i in range(4):
        items.append(ui("Ball %d" % (i + 1), [
            {"type": "UISprite", "sprite": "RenderDemo/badge", "width": 130, "height": 130, "depth": 3},
            {"type": "CircleCollider2D", "radius": 62, "sharedMaterial": bouncy},
            {"type": "Rigidbody2D", "mass": 0.5}], position=(-300 + 200 * i, 560 + 60 * (i % 2))))
    return {"objects": [
        obj("Demo", components=[{"type": "SceneDemo", "physicsItems": "UI Root/Page/Items"}]),
        ui_root([ui("Page", [{"type": "UIPanel", "depth": 0}], [
            backdrop("#efe6d2"),
            label("Title", "UI items in 2D physics", 860, size=64),
            ui("Items", [], items),
            button("BtnDrop", "Drop again", (0, 700), "Drop", color="#6cc551", size=(400, 140))])],
            clear=True)]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out-dir", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes"))
    args = parser.parse_args()
    scenes = {
        "pan_zoom_demo": pan_zoom_demo(),
        "tilt_shake_demo": tilt_shake_demo(),
        "transition_demo_a": transition_demo("Meadow", "#cdeac0", "transition_demo_b", "barn"),
        "transition_demo_b": transition_demo("Barn", "#f2d0a4", "transition_demo_a", "meadow"),
        "ui_physics_demo": ui_physics_demo(),
    }
    for name, scene in scenes.items():
        with open(os.path.join(args.out_dir, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(scene, out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
