"""Makes the title picture and the icons from the Noto colour emoji."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from emoji_art import render_emoji, save_progressive_jpeg

HERE = Path(__file__).resolve().parent
OWL = "\U0001F989"
KITTEN = "\U0001F431"


def title_picture() -> Image.Image:
    # Dusk sky: dark at the top for the light credits, pale at the foot for the dark ones.
    size = 230
    picture = Image.new("RGB", (size, size))
    top, middle, bottom = (24, 58, 92), (70, 120, 140), (236, 238, 226)
    draw = ImageDraw.Draw(picture)
    for y in range(size):
        t = y / (size - 1)
        if t < 0.6:
            a, b, f = top, middle, t / 0.6
        else:
            a, b, f = middle, bottom, (t - 0.6) / 0.4
        draw.line([(0, y), (size, y)], fill=tuple(round(a[i] + (b[i] - a[i]) * f) for i in range(3)))
    moon = Image.new("L", (size, size), 0)
    ImageDraw.Draw(moon).ellipse((150, 28, 200, 78), fill=180)
    picture.paste((250, 244, 210), (0, 0), moon.filter(ImageFilter.GaussianBlur(3)))
    # The owl sits in the dusk, dimmed, so the light title laid over it stays readable.
    owl = render_emoji(OWL, 150)
    dimmed = ImageEnhance.Brightness(owl).enhance(0.55)
    picture.paste(dimmed, (40, 38), owl)
    return picture


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128)


def main() -> None:
    save_progressive_jpeg(title_picture(), HERE / "title.jpg")
    # The icon at every size the menus use, each rendered from the glyph at
    # its own size rather than scaled down from the largest by the desktop.
    for size in ICON_SIZES:
        render_emoji(KITTEN, size).save(HERE / f"kitten-{size}.png")


if __name__ == "__main__":
    main()
