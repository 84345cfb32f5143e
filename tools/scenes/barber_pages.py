"""The barber side of the game scene: the capture, barber and single-picture pages, and what
the world camera shows behind them (the salon, the heads and their wool, the tool's contact
area) with the managers that run them.

The page roots are in place with their PageManager (and the single-picture page with its
GalleryManager); the pages' contents and the world are filled in here.
"""
from scenekit import obj, page, ui


def capture_page():
    return page("Capture", 10, [])


def barber_page():
    return page("Barber", 10, [])


def gallery_single_page():
    return page("GallerySingle", 20, [
        ui("Image", [{"type": "UITexture", "width": 900, "height": 1200, "depth": 2}])],
        extra_components=[{"type": "GalleryManager", "mainImage": "UI Root/GallerySingle/Image"}])


def world():
    """Objects the world camera draws, below the UI."""
    return [
        obj("Backdrop", position=[0, 0.2, 5], scale=[0.28, 0.28, 1], components=[
            {"type": "SpriteRenderer", "sprite": "Backdrop/salon", "sortingOrder": -20}]),
        obj("Floor", position=[0, -2.0, 4], scale=[0.28, 0.28, 1], components=[
            {"type": "SpriteRenderer", "sprite": "Backdrop/floor", "sortingOrder": -19}]),
    ]


def managers():
    """The barber side's managers (avatar selector, barber, capture, hair, tools)."""
    return []
