#!/usr/bin/env python3
"""Writes the game's scene, woolgame.json: the cameras, the game's managers, the UI root with
the ten pages in the navigator's order, the grown-up gate and the flash overlay.

The shell's pages come from shell_pages.py, the capture, barber and single-picture pages and
the world behind them from barber_pages.py. The build runs this script; the scene is not kept
in the source tree.

    tools/scenes/woolgame_scene.py --out FILE
"""
import argparse
import json

import barber_pages
import shell_pages
from grooming_scene import sfx_slots
from scenekit import LANDSCAPE, PORTRAIT, UI_LAYER, obj, strip_none, ui

TRANSITION_TIME = 0.5   # seconds every page change holds the input lock
FLASH_DURATION = 0.45   # seconds
# Opacity of the flash over its normalised time: up to full white at once, then fading.
FLASH_CURVE = [[0, 0.0, 0, 12], [0.08, 1.0, 0, 0], [1, 0.0, -1.2, 0]]

# ePages order: the index of each page in the navigator's list.
PAGES = [
    ("NavBar", shell_pages.navbar_page),
    ("Title", shell_pages.title_page),
    ("Info", shell_pages.info_page),
    ("Capture", barber_pages.capture_page),
    ("Barber", barber_pages.barber_page),
    ("Help", shell_pages.help_page),
    ("HomeConfirm", shell_pages.home_confirm_page),
    ("UndoConfirm", shell_pages.undo_confirm_page),
    ("GallerySingle", barber_pages.gallery_single_page),
    ("PopupBox", shell_pages.popup_box_page),
]


def ui_root():
    camera = ui("UI Camera", [{"type": "Camera", "orthographic": True, "cullingMask": 1 << UI_LAYER,
                               "clearFlags": "Depth", "depth": 10}])
    camera["position"] = [0, 0, -100]
    pages = []
    for name, build in PAGES:
        built = build()
        assert built["name"] == name, f"page {built['name']} stands where {name} belongs"
        pages.append(built)
    return ui("UI Root", [{"type": "UIRoot", "manualWidth": PORTRAIT[0], "manualHeight": PORTRAIT[1],
                           "landscapeWidth": LANDSCAPE[0], "landscapeHeight": LANDSCAPE[1],
                           "uiCamera": "UI Root/UI Camera"}],
              [camera, barber_pages.head_spot()] + pages + [shell_pages.grown_up_gate(), shell_pages.flash_overlay()])


def frame_managers():
    return [
        obj("GameManager", components=[{"type": "GameManager", "blankTexture": "UI/blank",
                                        "flashDuration": FLASH_DURATION, "flashAnim": FLASH_CURVE,
                                        "flashOverlay": "UI Root/Flash"}]),
        obj("NavigationManager", components=[{
            "type": "NavigationManager", "transitionTime": TRANSITION_TIME,
            "pages": [f"UI Root/{name}" for name, _ in PAGES],
            "popupBoxTitle": "UI Root/PopupBox/Title", "popupBoxBody": "UI Root/PopupBox/Body"}]),
        obj("InputManager", components=[{"type": "InputManager"}]),
        shell_pages.grown_up_gate_manager(),
        obj("CameraManager", components=[{"type": "CameraManager", "camera3D": "WorldCamera",
                                          "cameraUI": "UI Root/UI Camera"}]),
        sfx_slots(),
    ]


def scene():
    world_camera = obj("WorldCamera", position=[0, 0, -10], components=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 2.4, "cullingMask": -33,
         "clearFlags": "SolidColor", "backgroundColor": "#f6e7d8", "depth": 0},
        # The head is drawn where the pages leave it room: beside the tray in landscape.
        {"type": "UICameraAim", "targets": barber_pages.HEAD_SPOTS, "glideTime": 0.4}])
    objects = [world_camera] + barber_pages.world() + [ui_root()] + frame_managers() + barber_pages.managers()
    return {"objects": objects}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(json.dumps(strip_none(scene()), indent=1) + "\n")


if __name__ == "__main__":
    main()
