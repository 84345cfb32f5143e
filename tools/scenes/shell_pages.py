"""The game's shell pages: title, info, help, the home and undo confirmations, the pop-up box
and the navigation bar. Each function returns one page root (see scenekit.page). Buttons call
the navigator's operations; a button that brings a page in plays that page's fade from the
start, so a page that faded out earlier comes back visible.
"""
from scenekit import FONT, PORTRAIT, TEXT_BROWN, button, fill_anchors, landscape, nav_button, page, paged_picture, picture, text, ui

ROOT = "UI Root"
DIM = "#2b1a0ecc"          # the veil over the page beneath a pushed page
CARD_SIZE = (920, 1240)
BOX_SIZE = (860, 820)
BIG_BUTTON = (340, 340)
ROUND_BUTTON = (220, 220)
CORNER_BUTTON = (170, 170)


def path(*names):
    return "/".join((ROOT,) + names)


def fade_in(page_name):
    """Plays a page's fade forwards from the start when the button is clicked."""
    return {"type": "UIPlayTween", "tweenTarget": path(page_name), "playDirection": "Forward", "resetOnPlay": True}


def veil():
    """Darkens the page beneath a pushed page, over the whole visible area."""
    return ui("Veil", [dict({"type": "UISprite", "width": 1080, "height": 1920, "color": DIM, "depth": 0},
                            **fill_anchors(40))])


EASE_IN_OUT = [[0, 0, 0, 0], [1, 1, 0, 0]]
SIGN_SWING = 1.6           # degrees the title's sign leans each way
SIGN_SWING_TIME = 2.6      # seconds from one lean to the other
IDLE_STEPS = 12            # the title's idle motions move this many times a second, so the page
                           # at rest draws 12 frames a second rather than every frame


def drifting_cloud(name, size, position, drift, seconds):
    """A cloud of the title's sky that drifts `drift` virtual pixels sideways and back."""
    cloud = picture(name, "Title/cloud", size, position=position, depth=2)
    x, y = position
    cloud["components"].append({"type": "TweenPosition", "from": [x - drift / 2, y, 0], "to": [x + drift / 2, y, 0],
                                "duration": seconds, "style": "PingPong", "animationCurve": EASE_IN_OUT,
                                "stepsPerSecond": IDLE_STEPS})
    return cloud


def swinging(sign):
    """The sign swings gently to and fro about its middle."""
    sign["components"].append({"type": "TweenRotation", "from": [0, 0, -SIGN_SWING], "to": [0, 0, SIGN_SWING],
                               "duration": SIGN_SWING_TIME, "style": "PingPong", "animationCurve": EASE_IN_OUT,
                               "stepsPerSecond": IDLE_STEPS})
    return sign


# Landscape: the shop's picture fills the height in the middle, the sky and hill run on to
# the edges; the sign hangs in the sky on the left and the play button waits on the right.
TITLE_SIDE_X = 680


def title_page():
    name = "Title"
    scenery = landscape(ui("Scenery", children=[
        paged_picture("Picture", "Title/title_background", PORTRAIT, path(name), depth=1),
        drifting_cloud("CloudHigh", (270, 186), (-345, 773), drift=50, seconds=9),
        drifting_cloud("CloudLow", (216, 149), (220, 400), drift=-40, seconds=7)]), fit_height=PORTRAIT[1])
    logo = swinging(paged_picture("Logo", "Title/logo", (1000, 500), path(name), position=(0, 560), depth=3,
                                  localize=True))
    return page(name, 10, [
        ui("Background", [dict({"type": "UISprite", "sprite": "Title/side_fill", "width": 1080, "height": 1920,
                                "depth": 0}, **fill_anchors(40))]),
        scenery,
        landscape(logo, position=(-TITLE_SIDE_X + 30, 120), scale=0.6),
        landscape(nav_button("PlayButton", "UI/button_play", BIG_BUTTON, (0, -640), "ShowCapturePage",
                             extra=[fade_in("Capture")]), position=(TITLE_SIDE_X, -60)),
        landscape(nav_button("InfoButton", "UI/button_info", CORNER_BUTTON, (420, -830), "ShowInfoPage",
                             extra=[fade_in("Info")]), anchor=(0.5, -0.5), position=(-120, 130)),
    ])


def card(size, y=0):
    return picture("Card", "UI/card", size, position=(0, y), depth=1)


WIDE_CARD = (1640, 940)    # a tall card's shape in landscape: the page's height is the short side


def wide_card(size):
    return landscape(card(size), size=WIDE_CARD)


def info_page():
    links = [("Pellworth", "UI/link_web", "VisitPellworth"),
             ("Brightreel", "UI/link_reel", "VisitBrightreel"),
             ("WatchTrailer", "UI/link_trailer", "WatchTrailer"),
             ("VisitTobbleSite", "UI/link_friends", "VisitTobbleWebsite")]
    rows = []
    for i, (key, sprite, operation) in enumerate(links):
        y = 300 - 230 * i
        # In landscape the rows stand two by two.
        x, wide_y = -640 + 800 * (i % 2), 110 - 270 * (i // 2)
        # The whole row, picture and words, answers the finger.
        rows.append(landscape(nav_button(f"{key}Button", sprite, (190, 190), (-270, y), operation,
                                         touch=(760, 210), touch_offset=(270, 0)), position=(x, wide_y)))
        # The words start beside the picture and end at the card's stitching.
        rows.append(landscape(text(f"{key}Text", f"#Info_{key}", (460, 190), position=(170, y), font_size=50,
                                   align="Left"), position=(x + 440, wide_y)))
    return page("Info", 40, [
        veil(), wide_card(CARD_SIZE),
        landscape(text("Heading", "#Info_Title", (800, 140), position=(0, 500), font_size=72), position=(0, 360)),
        landscape(nav_button("CloseButton", "UI/button_close", (150, 150), (400, 560), "PopInfoPage"),
                  position=(740, 390)),
    ] + rows)


def help_page():
    name = "Help"
    # In landscape the three pictures stand on the left, the words and the tick on the right.
    return page(name, 40, [
        veil(), wide_card(CARD_SIZE),
        landscape(paged_picture("Steps", "Help/help_steps", (840, 840), path(name), position=(0, 120), depth=2),
                  position=(-380, 0), scale=0.95),
        landscape(text("Words", "#Help_Text", (800, 160), position=(0, -350), font_size=48),
                  position=(420, 130), size=(640, 300)),
        landscape(nav_button("OkButton", "UI/button_ok", ROUND_BUTTON, (0, -545), "PopHelpPage"),
                  position=(420, -220)),
    ])


def confirm_box(name, icon, yes_operation, no_operation, yes_extra=()):
    """A question in pictures: an icon, then a green tick (yes) and a red cross (no)."""
    return page(name, 50, [
        veil(), card(BOX_SIZE),
        picture("Icon", icon, (360, 360), position=(0, 130), depth=2),
        text("Question", f"#{name}_Question", (740, 110), position=(0, -105), font_size=52),
        nav_button("YesButton", "UI/button_yes", ROUND_BUTTON, (-190, -270), yes_operation, extra=list(yes_extra)),
        nav_button("NoButton", "UI/button_no", ROUND_BUTTON, (190, -270), no_operation),
    ])


def home_confirm_page():
    # Yes fades out the page under the confirmation (the navigator points this tween at it)
    # and fades the title page in.
    fade_out = {"type": "UIPlayTween", "playDirection": "Reverse", "tweenTarget": path("Title")}
    return confirm_box("HomeConfirm", "UI/icon_home", "GotoHome", "CancelHomeConfirm",
                       yes_extra=[fade_out, fade_in("Title")])


def undo_confirm_page():
    return confirm_box("UndoConfirm", "UI/icon_undo", "UndoBarber", "CancelUndoConfirm")


def popup_box_page():
    def label(name, y, size, font_size):
        return ui(name, [{"type": "UILabel", "font": FONT, "fontSize": font_size, "width": size[0],
                          "height": size[1], "depth": 5, "color": TEXT_BROWN, "wrap": True, "shrinkToFit": True}],
                  position=(0, y))
    return page("PopupBox", 60, [
        veil(), card(BOX_SIZE),
        picture("Icon", "UI/icon_camera_off", (220, 220), position=(0, 250), depth=2),
        label("Title", 90, (740, 90), 60),
        label("Body", -80, (740, 220), 44),
        nav_button("OkButton", "UI/button_ok", (200, 200), (0, -285), "PopPopupBox"),
    ])


NAV_CORNER = (-420, 830)
MUSIC_BESIDE_HOME = 190    # virtual pixels the music button sits right of the home button when both show


def navbar_page():
    # The music button takes the corner on the title page, where there is no home button.
    music = button("MusicButton", "UI/button_music", CORNER_BUTTON, NAV_CORNER, [],
                   extra=[{"type": "MusicButton", "onSprite": "UI/button_music", "offSprite": "UI/button_music_off"}])
    bar = page("NavBar", 30, [
        nav_button("HomeButton", "UI/button_home", CORNER_BUTTON, NAV_CORNER, "ShowHomeConfirm",
                   extra=[fade_in("HomeConfirm")]),
        music,
    ], extra_components=[{"type": "NavBarManager", "homeButton": path("NavBar", "HomeButton"),
                          "homeConfirmButton": path("HomeConfirm", "YesButton"),
                          "musicButton": path("NavBar", "MusicButton"), "musicBesideHome": MUSIC_BESIDE_HOME}],
       fade=0)
    # In landscape the bar moves as one to the top right corner (the grooming page's wool
    # reaches up on the left), its corner button the same distance from that corner; the music
    # button then sits left of the home button.
    inset = PORTRAIT[0] / 2 + NAV_CORNER[0], PORTRAIT[1] / 2 - NAV_CORNER[1]
    wide_corner = -inset[0], -inset[1]
    return landscape(bar, anchor=(0.5, 0.5), position=(wide_corner[0] - NAV_CORNER[0], wide_corner[1] - NAV_CORNER[1]))


GATE = "GrownUpGate"
GATE_CARD = (920, 1420)
GATE_KEY = (200, 200)
GATE_KEY_PITCH = (240, 230)   # virtual pixels between neighbouring keys' centres
GATE_WORD_GREEN = "#3f9e3a"   # a word already keyed in


def gate_key(digit, position):
    """A key of the gate's keypad: a badge with its numeral; the gate listens to its clicks.
    Its touch area stops short of its neighbours'."""
    numeral = ui("Numeral", [{"type": "UILabel", "font": FONT, "fontSize": 120, "width": 180, "height": 160,
                              "depth": 6, "color": TEXT_BROWN, "text": str(digit)}], position=(0, 8))
    return button(f"Key{digit}", "UI/key", GATE_KEY, position, [], children=[numeral],
                  touch=(GATE_KEY_PITCH[0] - 4, GATE_KEY_PITCH[1] - 4))


def gate_key_positions(top=130, middle=0):
    """1 2 3 / 4 5 6 / 7 8 9 / 0, as on a telephone, from the card's middle."""
    dx, dy = GATE_KEY_PITCH
    positions = {d: (middle + (d - 1) % 3 * dx - dx, top - (d - 1) // 3 * dy) for d in range(1, 10)}
    positions[0] = (middle, top - 3 * dy)
    return positions


# Landscape: the question on the card's left half, the keypad on its right half.
GATE_WIDE_CARD = (1700, 960)
GATE_WIDE_LEFT = -420
GATE_WIDE_KEYS = dict(top=325, middle=360)


def grown_up_gate():
    """The grown-up gate's card over everything: digits as words in the game's language above
    a keypad of numerals. Its veil takes every touch that misses the card's buttons."""
    words = [landscape(ui(f"Word{i}", [{"type": "UILabel", "font": FONT, "fontSize": 56, "width": 260, "height": 100,
                                        "depth": 5, "color": TEXT_BROWN, "shrinkToFit": True}],
                          position=(-280 + 280 * i, 320)), position=(GATE_WIDE_LEFT - 280 + 280 * i, 10))
             for i in range(3)]
    wide_keys = gate_key_positions(**GATE_WIDE_KEYS)
    keys = [landscape(gate_key(d, at), position=wide_keys[d]) for d, at in sorted(gate_key_positions().items())]
    blocker = ui("Veil", [dict({"type": "UISprite", "width": 1080, "height": 1920, "color": DIM, "depth": 0},
                               **fill_anchors(40)),
                          {"type": "BoxCollider2D", "size": [4000, 4000]}])
    return ui(GATE, [{"type": "UIPanel", "depth": 80},
                     {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.25, "enabled": False}], [
        blocker, landscape(picture("Card", "UI/card", GATE_CARD, depth=1), size=GATE_WIDE_CARD),
        landscape(picture("Icon", "UI/icon_grownup", (190, 190), position=(0, 580), depth=2),
                  position=(GATE_WIDE_LEFT, 300)),
        landscape(text("Prompt", "#Gate_Prompt", (780, 120), position=(0, 440), font_size=42),
                  position=(GATE_WIDE_LEFT, 150)),
    ] + words + keys + [
        # Its corner on the card's left in landscape, clear of the keypad.
        landscape(button("CloseButton", "UI/button_close", (150, 150), (400, 640), []),
                  position=(-GATE_WIDE_CARD[0] / 2 + 80, GATE_WIDE_CARD[1] / 2 - 80)),
    ], active=False)


def grown_up_gate_manager():
    """The gate's component, on an object that is always active, so the gate is there to ask
    before its card was ever shown."""
    return {"name": "GrownUpGateManager", "components": [{
        "type": "GrownUpGate", "card": path(GATE),
        "words": [path(GATE, f"Word{i}") for i in range(3)],
        "keys": [path(GATE, f"Key{d}") for d in range(10)],
        "closeButton": path(GATE, "CloseButton"), "enteredColor": GATE_WORD_GREEN}]}


def flash_overlay():
    """The white screen flash of a photo and of a saved picture; off except during a flash."""
    return ui("Flash", [{"type": "UIPanel", "depth": 100, "alpha": 0}], [
        ui("White", [dict({"type": "UISprite", "width": 1080, "height": 1920, "color": "#fffdf5", "depth": 0},
                          **fill_anchors(40))])], active=False)

