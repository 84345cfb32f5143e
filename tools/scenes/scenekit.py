"""Building blocks shared by the scene generators: scene objects, and the UI toolkit's pieces
as the game's pages use them (pages, pictures, texts, buttons), in the 1080 x 1920 virtual
pixels of the UI root, origin at the centre, y up. On a window wider than tall the root lays
out in 1920 x 1080 (LANDSCAPE) and objects given a landscape place (`landscape`) move there.
"""
import pathlib

UI_LAYER = 5
FONT = "Fonts/Comfortaa-Bold"   # rounded, and it has Cyrillic
TEXT_BROWN = "#5a3a22"
NAV = "NavigationManager"       # the object the pages' buttons call
MENU_SOUND = "SoundManager/SFX_MENU_SELECT"
BUTTON_TOUCH_MARGIN = 1.3       # a button's touch area is this much wider and taller than its drawing
PRESS_BOUNCE = 0.18             # seconds a tapped button takes to spring back from a squeeze
PORTRAIT = (1080, 1920)         # the UI root's layout on a window taller than wide
LANDSCAPE = (1920, 1080)        # and on one wider than tall: the same pixels per virtual pixel
# The keys whose words are said aloud when they appear; the build makes their voices.
PROMPT_LIST = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound" / "prompts.txt"
SPOKEN_KEYS = {line.strip() for line in PROMPT_LIST.read_text(encoding="utf-8").splitlines()
               if line.startswith("#")}


def obj(name, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ui(name, components=(), children=(), position=(0, 0), **extra):
    """An object on the UI layer."""
    return obj(name, components, children, layer=UI_LAYER, position=[position[0], position[1], 0], **extra)


def landscape(o, position=(0, 0), anchor=(0, 0), scale=None, fit_height=None, size=None):
    """Gives a UI object its place in the landscape layout: `position` virtual pixels from
    `anchor`, a point of the visible area in fractions from its centre ((-0.5, 0.5) the top
    left corner); `scale` times its own; `fit_height` virtual pixels of it span the visible
    height; `size` the landscape width and height of its widget. Returns the object."""
    o.setdefault("components", []).append(strip_none({
        "type": "UIArrangement", "position": list(position), "anchor": list(anchor), "scale": scale,
        "fitHeight": fit_height, "size": list(size) if size else None}))
    return o


def fill_anchors(margin=0):
    """Anchors that stretch a widget over its panel's whole visible area."""
    return {side: {"to": "panel", "relative": rel, "absolute": off}
            for side, rel, off in (("leftAnchor", 0, -margin), ("rightAnchor", 1, margin),
                                   ("bottomAnchor", 0, -margin), ("topAnchor", 1, margin))}


def page(name, depth, children, extra_components=(), fade=0.3, active=True):
    """A page root: a panel with a PageManager and a fade-in tween (played by the scene's buttons
    and by the navigator)."""
    components = [{"type": "UIPanel", "depth": depth}, {"type": "PageManager"}]
    if fade:
        components.append({"type": "TweenAlpha", "from": 0, "to": 1, "duration": fade, "enabled": False})
    components += list(extra_components)
    return ui(name, components, children, active=active)


def picture(name, sprite, size, position=(0, 0), depth=1, color=None, **extra):
    widget = {"type": "UISprite", "sprite": sprite, "width": size[0], "height": size[1], "depth": depth}
    if color:
        widget["color"] = color
    widget.update(extra)
    return ui(name, [widget], position=position)


def paged_picture(name, asset, size, page_path, position=(0, 0), depth=1, localize=False):
    """A big picture kept in memory only while its page shows (TextureManager)."""
    return ui(name, [
        {"type": "UITexture", "width": size[0], "height": size[1], "depth": depth},
        {"type": "TextureManager", "assetName": asset, "localize": localize, "pageManager": page_path}],
        position=position)


def text(name, key, size, position=(0, 0), font_size=56, depth=5, color=TEXT_BROWN, wrap=True, align="Center"):
    """A label whose words come from the localisation table; words too long for it in some
    language are drawn smaller, so they stay inside it. Words of the prompt list are also
    said aloud when the label appears."""
    spoken = [{"type": "SpokenPrompt", "key": key}] if key in SPOKEN_KEYS else []
    return ui(name, [
        {"type": "UILabel", "font": FONT, "fontSize": font_size, "width": size[0], "height": size[1],
         "depth": depth, "color": color, "wrap": wrap, "alignment": align, "shrinkToFit": True},
        {"type": "UILocalize", "key": key}] + spoken, position=position)


def button(name, sprite, size, position, operations, depth=4, sound=MENU_SOUND, children=(), extra=(),
           touch=None, touch_offset=(0, 0)):
    """A picture button whose touch area is larger than its drawing (or `touch`, around
    `touch_offset`); a click plays the menu sound and then calls the operations, each a
    (target path, operation) pair."""
    touch = list(touch) if touch else [round(size[0] * BUTTON_TOUCH_MARGIN), round(size[1] * BUTTON_TOUCH_MARGIN)]
    clicks = ([{"target": sound, "operation": "Play"}] if sound else []) + [
        {"target": target, "operation": op} for target, op in operations]
    # A tap squeezes the button and it springs back: the finger sees it was heard.
    bounce = [{"type": "TweenScale", "from": [0.82, 0.82, 1], "to": [1, 1, 1], "duration": PRESS_BOUNCE,
               "animationCurve": [[0, 0, 0, 4], [0.6, 1.1, 0, 0], [1, 1, 0, 0]], "enabled": False},
              {"type": "UIPlayTween", "playDirection": "Forward", "resetOnPlay": True}]
    return ui(name, [
        {"type": "UISprite", "sprite": sprite, "width": size[0], "height": size[1], "depth": depth},
        {"type": "BoxCollider2D", "size": touch, "offset": list(touch_offset)},
        {"type": "UIButton", "onClick": clicks}] + bounce + list(extra), children, position=position)


def nav_button(name, sprite, size, position, operation, **kw):
    """A button that calls one of the navigator's operations."""
    return button(name, sprite, size, position, [(NAV, operation)], **kw)


def strip_none(value):
    if isinstance(value, dict):
        return {k: strip_none(v) for k, v in value.items() if v is not None}
    if isinstance(value, list):
        return [strip_none(v) for v in value]
    return value
