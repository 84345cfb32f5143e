"""The barber side of the game scene: the capture, barber and single-picture pages, and what
the world camera shows behind them (the salon, the heads and their wool, the tool's contact
area, the wash) with the managers that run them.

The heads are drawn by the world camera but sit in a UI scroll view: the barber page holds
a second UI root scaled down to world units (one virtual pixel = HEAD_ROOT_SCALE world
units), whose camera is the world camera, so a finger on a head drags the row. Lengths of
the heads below are in those virtual pixels (a head picture pixel is HEAD_PX of them).
"""
import grooming_scene
from grooming_scene import HEAD, HEAD_LAYER, hairpiece, salon, shampoo_frame, tool_contact
from scenekit import PORTRAIT, button, fill_anchors, landscape, nav_button, obj, page, picture, text, ui
from shell_pages import fade_in

ROOT = "UI Root"
FOLLICLES = 300

# --- the row of heads ---
HEAD_ROOT_SCALE = 0.0025     # world units per virtual pixel: the world camera's 4.8 units over 1920
HEAD_PX = 2                  # virtual pixels per pixel of a 512 px head picture (2.56 units)
HEAD_PICTURES = [f"Heads/head_{i}" for i in range(1, 7)]
# Each head's skin (or fur) round the face in its window, as its picture draws it.
HEAD_SKINS = ["#ffd6b5", "#e8b48c", "#a8704a", "#f3c9a6", "#8d8790", "#f0b54a"]
# Each head's wool, in the row's order: tuft pictures, sizes along a follicle (a curve of
# [place, size, in, out] keys), spacing, colour, and the spread of each picture's turn (0 hangs
# a lock straight down). Every colour is light enough for the dyes to show on it.
STRANDS = [{"woolVariants": ["Wool/strand"]}]
FUZZ = [{"woolVariants": ["Wool/fuzz"]}]
WOOL_STYLES = [
    ("Curls", dict(wool=grooming_scene.CURLS, shape=grooming_scene.CURL_SHAPE, lengthScale=grooming_scene.CURL_SPACING,
                   colour=grooming_scene.CURL_COLOUR, spin=360)),
    ("BigAfro", dict(wool=grooming_scene.CURLS, shape=[[0, 0.95, 0, 0], [1, 0.85, 0, 0]], lengthScale=0.75,
                     colour="#d9a878", spin=360)),
    ("LongStraight", dict(wool=STRANDS, shape=[[0, 0.62, 0, 0], [1, 0.6, 0, 0]], lengthScale=1.1,
                          colour="#f6dc9a", spin=14)),
    ("ShortFuzz", dict(wool=FUZZ, shape=[[0, 0.5, 0, -0.2], [1, 0.3, 0, 0]], lengthScale=0.5,
                       colour="#f0a060", spin=360)),
    ("SheepFleece", dict(wool=grooming_scene.CURLS, shape=[[0, 0.85, 0, 0], [1, 0.6, 0, 0]], lengthScale=0.6,
                         colour="#fff6e4", spin=360)),
    ("LionMane", dict(wool=STRANDS, shape=[[0, 0.75, 0, 0], [1, 0.5, 0, 0]], lengthScale=0.85,
                      colour="#f2b24a", spin=360)),
]
HEAD_SPACING = 1000          # virtual pixels between neighbouring heads: their edges peek in at the sides
PICTURE_SIZE = 512 * HEAD_PX
# The face cut out of the photo fills a square behind the face window (the head's root, its
# scale the square's side), its oval as tall as the square (game/barber/FaceOval.h); the head's
# picture, a child, is a whole number of times that (its page texture keeps whole-number
# scales). Round the oval's soft edge the window shows the head's skin.
PICTURE_TIMES_FACE = 2
FACE_SIZE = PICTURE_SIZE // PICTURE_TIMES_FACE
PICTURE_DROP = 16 * HEAD_PX  # the picture's centre lies this far below its face window's centre
ROW_Y = HEAD[1] / HEAD_ROOT_SCALE  # the heads' pivots sit where the grooming head's does

# --- the saved picture: between these shares of the screen height from the top, 3 : 4 ---
TOP_CLIP, BOTTOM_CLIP, PICTURE_ASPECT = 0.15, 0.80, 0.75

BIG_BUTTON = (300, 300)
ROUND_BUTTON = (240, 240)
SMALL_BUTTON = (190, 190)
CAPTURE_BACKGROUND = "#bfe4f5"
WORDS_Y = 655                # the capture page's words sit under the navigation bar's buttons
FRAME_OPENING = 600          # the photo frame's square opening
# The face guide over it: the heads' face oval (264 x 284 picture pixels), three quarters of
# the opening's height, as game/barber/FacePlacement.h's centred placement takes it.
FACE_GUIDE = (418, 450)
PHOTO_ZOOM = 3               # the largest the child can pinch the photo, times the opening
GALLERY_BACKGROUND = "#fde3ef"
# Landscape: the stage (the head, the photo frame) stands left of the middle and the trays and
# buttons take the right; the stage's middle is the same on any width (the tray is as wide as
# a portrait page and meets the right edge).
STAGE_X = -540
SIDE_X = 560                 # the middle of the buttons' column on the right
CAPTURE_FRAME_X = -220
CHOICE_SIDE_X = 520          # the choose and retake buttons either side of the middle head


# The row's spacing in landscape: the neighbours only peek in at the screen's edges, leaving
# room for the buttons either side of the middle head.
HEAD_SPACING_WIDE = 1700


def head_spot():
    """Where the head stands on screen while grooming: the world camera moves so that the
    head is drawn here (the first active of HEAD_SPOTS)."""
    return landscape(ui("HeadSpot"), position=(STAGE_X, 0))


# While choosing, the row stands in the middle of the screen.
HEAD_SPOTS = [f"{ROOT}/Barber/HeadChoice/Spot", f"{ROOT}/HeadSpot"]


def path(*names):
    return "/".join((ROOT,) + names)


def background(colour):
    return ui("Background", [dict({"type": "UISprite", "width": 1080, "height": 1920, "color": colour, "depth": 0},
                                  **fill_anchors(40))])


# ---------------------------------------------------------------- capture page

def capture_page():
    """The live picture in a frame with a face guide, the take button; once taken the photo
    in the frame with use and discard buttons."""
    name = "Capture"
    frame_y = 160
    here = path(name)
    opening_bl, opening_tr = f"{here}/Photo/OpeningBL", f"{here}/Photo/OpeningTR"

    # In landscape the frame stands left of the middle, its words above it, the buttons right.
    def in_frame(o, x=0):
        return landscape(o, position=(CAPTURE_FRAME_X + x, 0))

    def words(key):
        return landscape(text("Words", key, (900, 150), position=(0, WORDS_Y), font_size=64),
                         position=(CAPTURE_FRAME_X, 445))
    guide = ui("Guide", children=[words("#Capture_Guide")])
    confirm = ui("Confirm", children=[words("#Capture_Confirm")])
    children = [
        background(CAPTURE_BACKGROUND),
        in_frame(ui("Preview", [{"type": "UITexture", "width": 600, "height": 600, "depth": 2}], position=(0, frame_y))),
        # The still photo fills the frame's opening and shows the part of the photo under it;
        # the handle stands for the whole photo, which a finger drags and pinches.
        in_frame(ui("Photo", [{"type": "UITexture", "width": FRAME_OPENING, "height": FRAME_OPENING, "depth": 2}],
                    position=(0, frame_y),
                    children=[ui("OpeningBL", position=(-FRAME_OPENING / 2, -FRAME_OPENING / 2)),
                              ui("OpeningTR", position=(FRAME_OPENING / 2, FRAME_OPENING / 2))])),
        in_frame(ui("PhotoHandle", [{"type": "PanZoom2D", "minZoomFactor": 1, "maxZoomFactor": PHOTO_ZOOM,
                                     "useCamera": "UI Root/UI Camera",
                                     "worldBigLimitBL": opening_bl, "worldBigLimitTR": opening_tr,
                                     "worldSmallLimitBL": opening_bl, "worldSmallLimitTR": opening_tr,
                                     "objectEdgeBL": f"{here}/PhotoHandle/EdgeBL",
                                     "objectEdgeTR": f"{here}/PhotoHandle/EdgeTR"}],
                    position=(0, frame_y), children=[ui("EdgeBL"), ui("EdgeTR")])),
        # A landscape feed keeps its aspect and is wider than the frame: the page's own colour
        # covers what lies beyond the frame's opening, so the child sees a square picture.
        *(in_frame(ui(f"Mask{side}", [{"type": "UISprite", "width": 300, "height": 720, "color": CAPTURE_BACKGROUND,
                                         "depth": 3}], position=(x, frame_y)), x)
          for side, x in (("Left", -450), ("Right", 450))),
        in_frame(picture("FrameArt", "Capture/photo_frame", (720, 720), position=(0, frame_y), depth=4)),
        # Where the face goes, live and once taken: the heads' face oval with its eyes and chin.
        in_frame(picture("FaceGuide", "Capture/face_guide", FACE_GUIDE, position=(0, frame_y), depth=5)),
        guide, confirm,
        # Both go on to the barber page, which may have faded out when the player last went home.
        landscape(nav_button("TakeButton", "Capture/button_take", BIG_BUTTON, (0, -560), "TakePicture",
                             sound="SoundManager/SFX_CAPTURE", extra=[fade_in("Barber")]), position=(SIDE_X, 0)),
        landscape(nav_button("UseButton", "Capture/button_use", ROUND_BUTTON, (200, -560), "ShowBarber",
                             extra=[fade_in("Barber")]), position=(SIDE_X + 150, 0)),
        landscape(nav_button("DiscardButton", "Capture/button_discard", ROUND_BUTTON, (-200, -560), "DiscardPicture"),
                  position=(SIDE_X - 150, 0)),
    ]
    return page(name, 10, children, extra_components=[
        {"type": "DeviceCamera", "targetTex": f"{here}/Preview", "targetTexFrame": f"{here}/Photo"},
        {"type": "CaptureManager", "takePictureButton": f"{here}/TakeButton", "usePictureButton": f"{here}/UseButton",
         "discardPictureButton": f"{here}/DiscardButton", "guideText": f"{here}/Guide",
         "confirmText": f"{here}/Confirm", "faceGuide": f"{here}/FaceGuide", "photoHandle": f"{here}/PhotoHandle"}])


# ---------------------------------------------------------------- barber page

# --- the face's expressions, in head-picture pixels from the face window's centre (y up) ---
FACE_OVAL = (132, 142)       # the face window's half width and half height
# The features' shares are game/barber/FaceOval.h's, where the photo's eyes are placed.
EYES = (0.38 * FACE_OVAL[0], 0.03 * FACE_OVAL[1])    # the right eye; the left mirrors it
LID_TOP = 22                 # a lid's top edge above its eye's middle
MOUTH_Y = -0.6 * FACE_OVAL[1]
CHEEKS = (0.62 * FACE_OVAL[0], -0.33 * FACE_OVAL[1])
EYE_WARP = (200, 84)         # the grid bent over the eyes: width, height
MOUTH_WARP = (150, 80)       # and over the mouth, inside the photo's square
FACE_SKIN = "#fbd9bd"        # the drawn face's skin under its eyes


def face_pieces(sprite_scale):
    """The lids, happy eyes, cheeks, "O" mouth and the two bending grids of a head's face,
    children of its root (one face side a unit), drawn over the photo and under the head's
    picture; nearer the camera than the photo so they follow it within a sorting order."""
    unit = 1 / (FACE_SIZE / HEAD_PX)  # root units per head-picture pixel
    near = -0.002

    def sprite(name, picture, at, order=-6, extra=()):
        return obj(name, layer=HEAD_LAYER, position=[at[0] * unit, at[1] * unit, near],
                   scale=[sprite_scale, sprite_scale, 1], components=[
                       {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order, "enabled": False},
                       *extra])

    def warp(name, at, size):
        return obj(name, layer=HEAD_LAYER, position=[at[0] * unit, at[1] * unit, near / 2],
                   scale=[size[0] * unit, size[1] * unit, 1],
                   components=[{"type": "WarpRenderer", "sortingOrder": -7, "enabled": False}])

    pieces = []
    for side, sign in (("Left", -1), ("Right", 1)):
        eye = (sign * EYES[0], EYES[1])
        pieces += [sprite(f"Lid{side}", "Face/eyelid", (eye[0], eye[1] + LID_TOP)),
                   sprite(f"HappyEye{side}", "Face/happy_eye", eye),
                   sprite(f"Cheek{side}", "Face/cheek", (sign * CHEEKS[0], CHEEKS[1]))]
    pieces += [sprite("MouthO", "Face/mouth_o", (0, MOUTH_Y)),
               warp("EyeWarp", (0, EYES[1]), EYE_WARP), warp("MouthWarp", (0, MOUTH_Y), MOUTH_WARP)]
    head = path("Barber", "HeadRow", "Blueprints", "Head")
    both = lambda name: [f"{head}/{name}Left", f"{head}/{name}Right"]
    expression = {"type": "FaceExpression", "lids": both("Lid"), "happyEyes": both("HappyEye"),
                  "cheeks": both("Cheek"), "mouthO": f"{head}/MouthO", "eyeWarp": f"{head}/EyeWarp",
                  "mouthWarp": f"{head}/MouthWarp", "drawnSkin": FACE_SKIN}
    return pieces, expression


def head_blueprint():
    """One head: its root shows the photo (a square behind the picture) and is the handle
    that drags the row; its first child is the head's picture; behind the photo, skin fills
    the window's edge; the drawn face shows until there is a photo; over either, the pieces
    of the face's expressions. Positions and sizes are in the root's units (one face side)."""
    sprite_scale = 1 / (FACE_SIZE * HEAD_ROOT_SCALE)  # sprites of 200 px per unit at their own size
    world_picture = PICTURE_SIZE * HEAD_ROOT_SCALE
    pieces, expression = face_pieces(sprite_scale)
    return obj("Head", layer=HEAD_LAYER, active=False, scale=[FACE_SIZE, FACE_SIZE, 1], components=[
        {"type": "QuadRenderer", "sortingOrder": -7},
        {"type": "BoxCollider2D", "size": [PICTURE_TIMES_FACE, PICTURE_TIMES_FACE]},
        {"type": "UIDragScrollView"}, expression], children=[
        obj("Picture", layer=HEAD_LAYER, position=[0, -PICTURE_DROP / FACE_SIZE, 0],
            scale=[PICTURE_TIMES_FACE, PICTURE_TIMES_FACE, 1], components=[
                {"type": "QuadRenderer", "sortingOrder": -5},
                {"type": "TextureManager"},
                {"type": "UIDragScrollView"},
                # The tool's touch ray meets the head here (the grooming head's sphere).
                {"type": "SphereCollider", "radius": 1.75 / world_picture,
                 "center": [0, (0.15 + PICTURE_DROP * HEAD_ROOT_SCALE) / world_picture, 0]}]),
        obj("Skin", layer=HEAD_LAYER, scale=[sprite_scale, sprite_scale, 1], components=[
            {"type": "SpriteRenderer", "sprite": "Heads/face_mask", "color": HEAD_SKINS[0], "sortingOrder": -8}]),
        obj("DrawnFace", layer=HEAD_LAYER, scale=[sprite_scale, sprite_scale, 1], components=[
            {"type": "SpriteRenderer", "sprite": "Heads/drawn_face", "sortingOrder": -6}]),
        *pieces])


def head_row():
    """The heads' own UI root, in world units, with the scroll view that carries the row."""
    row = path("Barber", "HeadRow")
    # Its landscape shape is its portrait one: the world keeps its scale, the row its spacing.
    return obj("HeadRow", scale=[HEAD_ROOT_SCALE] * 3, components=[
        {"type": "UIRoot", "manualWidth": PORTRAIT[0], "manualHeight": PORTRAIT[1], "landscapeWidth": PORTRAIT[0],
         "landscapeHeight": PORTRAIT[1], "uiCamera": "WorldCamera"}], children=[
        obj("Markers", children=[obj("First"), landscape(obj("Second", position=[HEAD_SPACING, 0, 0]),
                                                         position=(HEAD_SPACING_WIDE, 0))]),
        obj("Blueprints", active=False, children=[head_blueprint()]),
        obj("Row", position=[0, ROW_Y, 0], components=[
            {"type": "UIScrollView", "movement": "Horizontal"},
            {"type": "UICenterOnChild"},
            {"type": "AvatarSelector", "avatarResourceList": HEAD_PICTURES,
             "faceBlueprint": [f"{row}/Blueprints/Head"] * len(HEAD_PICTURES),
             "markers": [f"{row}/Markers/First", f"{row}/Markers/Second"], "skinColours": HEAD_SKINS}])])


def head_choice():
    """Over the row while choosing: what to do, a hint to slide, choose, and back to the camera."""
    # In landscape the middle head stands in the middle of the screen (the world camera aims
    # at Spot), the words over it, choose and retake either side of it.
    return ui("HeadChoice", children=[
        ui("Spot"),
        landscape(text("Words", "#Barber_Choose", (620, 150), position=(180, 820), font_size=56),
                  position=(0, 460), size=(1000, 120)),
        landscape(picture("SwipeHint", "Barber/swipe_hint", (360, 160), position=(0, -560), depth=3),
                  position=(0, -440)),
        landscape(nav_button("ChooseButton", "Barber/button_choose", BIG_BUTTON, (0, -780), "SelectAvatar"),
                  position=(CHOICE_SIDE_X, -60)),
        landscape(nav_button("RetakeButton", "Barber/button_retake", SMALL_BUTTON, (-400, -800), "ShowCapturePage",
                             extra=[fade_in("Capture")]), position=(-CHOICE_SIDE_X, -60)),
    ])


def picture_rect():
    """The saved picture's rectangle on the 1080 x 1920 page: centre y and size."""
    height = (BOTTOM_CLIP - TOP_CLIP) * 1920
    return 960 - (TOP_CLIP + BOTTOM_CLIP) / 2 * 1920, (round(height * PICTURE_ASPECT), round(height))


def barber_page():
    name = "Barber"
    here = path(name)
    tray = grooming_scene.tray(f"{here}/Controls/Tray")
    tray["components"].append({"type": "TweenPosition", "from": [0, -480, 0], "to": [0, 0, 0], "duration": 0.45,
                               "animationCurve": [[0, 0, 0, 2.5], [1, 1, 0, 0]], "enabled": False})
    # Save and undo come and go with the tray: there is nothing to save or undo while choosing.
    # In landscape they stand in a row over the tray (in the tray's own space), between its
    # tabs and under the navigation bar.
    row_y = -210
    tray["children"] += [
        landscape(button("SaveButton", "Barber/button_save", (220, 220), (400, 820), [(here, "SavePicturePressed")]),
                  position=(200, row_y)),
        # The blue arrow takes back one stroke at a time; the round arrow asks, then starts again.
        landscape(button("UndoButton", "Barber/button_undo", SMALL_BUTTON, (410, 600), [(here, "UndoStroke")]),
                  position=(-10, row_y)),
        landscape(nav_button("StartAgainButton", "Barber/button_start_again", SMALL_BUTTON, (410, 380),
                             "ShowUndoConfirm", extra=[fade_in("UndoConfirm")]), position=(-200, row_y))]
    # In landscape the tray (its slide is on the tray itself) keeps its size and meets the
    # bottom right corner.
    controls = landscape(ui("Controls", children=[tray]), anchor=(0.5, -0.5),
                         position=(-PORTRAIT[0] / 2, PORTRAIT[1] / 2))
    frame_y, frame_size = picture_rect()
    # The frame of the saved picture is a share of the screen's height: it scales with it.
    decorations = landscape(ui("PhotoOverlays", active=False, children=[
        picture("Frame", "Barber/picture_frame", frame_size, position=(0, frame_y), depth=6)]),
        position=(STAGE_X, 0), fit_height=PORTRAIT[1])
    return page(name, 10, [head_row(), head_choice(), controls, decorations], extra_components=[
        {"type": "BarberManager", "toolTable": f"{here}/Controls/Tray", "avatarSelectorPanel": f"{here}/HeadRow/Row",
         "avatarSelectorPage": f"{here}/HeadChoice", "undoButton": f"{here}/Controls/Tray/UndoButton",
         "saveButton": f"{here}/Controls/Tray/SaveButton", "undoAvatarSelectButton": f"{here}/HeadChoice/RetakeButton",
         "photoOverlays": f"{here}/PhotoOverlays", "nonPhotoOverlays": f"{here}/Controls",
         "topClip": TOP_CLIP, "bottomClip": BOTTOM_CLIP, "aspectRatio": PICTURE_ASPECT}])


# ---------------------------------------------------------------- single-picture page

# The album's strip of thumbnails across the top of the picture page (90 x 120 pictures).
STRIP = dict(y=840, count=5, spacing=150, size=(90, 120), shown=(108, 144))
ARROW_BUTTON = (150, 150)
# Landscape: the strip down the left side, the picture in the middle between its arrows, the
# buttons in a column on the right.
WIDE_STRIP_X, WIDE_STRIP_Y = -680, -20
WIDE_PICTURE_Y = -20
WIDE_PICTURE_HEIGHT = 900


def album_strip():
    """Thumbnails of the pictures either side of the one shown; the middle one is it, larger."""
    middle = STRIP["count"] // 2
    thumbs = []
    for i in range(STRIP["count"]):
        w, h = STRIP["shown"] if i == middle else STRIP["size"]
        thumbs.append(ui(f"Thumb{i}", [{"type": "UITexture", "width": w, "height": h, "depth": 8}],
                         position=(STRIP["spacing"] * (i - middle), STRIP["y"])))
    frame = picture("ShownFrame", "Gallery/shown_frame", (STRIP["shown"][0] + 16, STRIP["shown"][1] + 16), position=(0, STRIP["y"]),
                    depth=7, color="#ff6fa8")
    # In landscape the strip stands down the left side, newest at the top.
    for i, thumb in enumerate(thumbs):
        landscape(thumb, position=(WIDE_STRIP_X, WIDE_STRIP_Y - STRIP["spacing"] * (i - middle)))
    landscape(frame, position=(WIDE_STRIP_X, WIDE_STRIP_Y))
    return ui("Strip", children=[frame] + thumbs)


# The time-lapse's progress bar lies between the picture's card and the buttons under it.
TIME_LAPSE_BAR = dict(y=-590, size=(720, 52), border=8)


def time_lapse_button(here):
    """Plays the haircut again and keeps it as an animated picture; shown where one can be made."""
    made = button("TimeLapseButton", "Gallery/button_timelapse", SMALL_BUTTON, (-440, -740), [(here, "MakeTimeLapse")])
    made["active"] = False
    return made


def time_lapse_bar():
    """A plain bar (sprite-less widgets are rectangles of their colour) that fills from the left."""
    w, h = TIME_LAPSE_BAR["size"]
    inner = (w - 2 * TIME_LAPSE_BAR["border"], h - 2 * TIME_LAPSE_BAR["border"])
    fill = ui("Fill", [{"type": "UISprite", "width": inner[0], "height": inner[1], "depth": 10, "color": "#ff6fa8"}])
    return ui("TimeLapseBar", [{"type": "UISprite", "width": w, "height": h, "depth": 9, "color": "#5b4636"}],
              [fill], position=(0, TIME_LAPSE_BAR["y"]), active=False)


def gallery_single_page():
    """The saved picture swinging in on a card, with share and back-to-grooming buttons; an
    album of every saved picture: a strip of thumbnails, arrows (and a swipe) to older and
    newer ones, and a grown-up's delete button."""
    name = "GallerySingle"
    here = path(name)
    browse = [(here, "ShowOlder")], [(here, "ShowNewer")]
    image = ui("Image", [
        {"type": "UITexture", "width": 900, "height": 1200, "depth": 3},
        {"type": "TweenRotation", "from": [0, 0, -12], "to": [0, 0, 0], "duration": 0.5, "enabled": False},
        {"type": "TweenScale", "from": [0.4, 0.4, 1], "to": [1, 1, 1], "duration": 0.5,
         "animationCurve": [[0, 0, 0, 3], [0.7, 1.08, 0, 0], [1, 1, 0, 0]], "enabled": False},
        {"type": "TweenColor", "from": "#ffffff00", "to": "#ffffffff", "duration": 0.3, "enabled": False}],
        position=(0, 120))
    card_size = (980, 1300)
    wide_card = (round(card_size[0] * WIDE_PICTURE_HEIGHT / 1200), round(card_size[1] * WIDE_PICTURE_HEIGHT / 1200))
    share = button("ShareButton", "Gallery/button_share", ROUND_BUTTON, (200, -740),
                   [(f"{here}/ShareButton", "sharingImage")], extra=[{"type": "NativeShareImage"}])
    arrow_x = wide_card[0] / 2 + 110
    return page(name, 20, [
        background(GALLERY_BACKGROUND),
        landscape(picture("Card", "UI/card", card_size, position=(0, 120), depth=1), position=(0, WIDE_PICTURE_Y),
                  size=wide_card),
        # Its width follows the picture's shape.
        landscape(image, position=(0, WIDE_PICTURE_Y), size=(0, WIDE_PICTURE_HEIGHT)),
        landscape(share, position=(SIDE_X + 200, 150)),
        landscape(nav_button("BackButton", "Gallery/button_back", ROUND_BUTTON, (-200, -740), "BackToBarber",
                             extra=[fade_in("Barber")]), position=(SIDE_X + 200, -120)),
        album_strip(),
        landscape(button("OlderButton", "Gallery/button_older", ARROW_BUTTON, (430, 120), browse[0], depth=6),
                  position=(arrow_x, WIDE_PICTURE_Y)),
        landscape(button("NewerButton", "Gallery/button_newer", ARROW_BUTTON, (-430, 120), browse[1], depth=6),
                  position=(-arrow_x, WIDE_PICTURE_Y)),
        landscape(button("DeleteButton", "Gallery/button_delete", ARROW_BUTTON, (430, -740), [(here, "DeleteShown")]),
                  position=(SIDE_X + 310, -400)),
        # Beside the delete button: above the share button it would lie under the navigation bar.
        landscape(time_lapse_button(here), position=(SIDE_X + 100, -400)),
        landscape(time_lapse_bar(), position=(0, WIDE_PICTURE_Y - WIDE_PICTURE_HEIGHT // 2 - 50)),
    ], extra_components=[{"type": "GalleryManager", "mainImage": f"{here}/Image"},
                         {"type": "TimeLapse", "makeButton": f"{here}/TimeLapseButton", "bar": f"{here}/TimeLapseBar",
                          "barFill": f"{here}/TimeLapseBar/Fill", "barberPage": path("Barber"),
                          "decorations": path("Barber", "PhotoOverlays")},
                         {"type": "GalleryBrowser", "strip": [f"{here}/Strip/Thumb{i}" for i in range(STRIP["count"])],
                          "olderButton": f"{here}/OlderButton", "newerButton": f"{here}/NewerButton",
                          "deleteButton": f"{here}/DeleteButton"}])


# ---------------------------------------------------------------- world and managers

def world():
    """Objects the world camera draws behind the pages: the salon, the wool (carried by the
    centred head once the barber page shows), the tool's contact area and the wash."""
    return salon() + [hairpiece(FOLLICLES), tool_contact(), shampoo_frame()]


def managers():
    return [grooming_scene.hair_manager(styles=WOOL_STYLES),
            grooming_scene.tool_manager(path("Barber", "Controls", "Tray"))]
