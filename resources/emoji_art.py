"""Renders colour emoji from Debian's Noto Color Emoji font into pictures.

Shared by the scripts that make the program's pictures and the sample quiz.
Needs the Debian packages python3-pil, fonts-noto-color-emoji and
libjpeg-turbo-progs; run with /usr/bin/python3.
"""
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the one size the bitmap font holds


def render_emoji(character: str, size: int) -> Image.Image:
    """The emoji on a transparent square of size x size pixels."""
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((0, 0), character, font=font, embedded_color=True)
    glyph = canvas.crop(canvas.getbbox())
    scale = size / max(glyph.size)
    glyph = glyph.resize((round(glyph.width * scale), round(glyph.height * scale)), Image.LANCZOS)
    square = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    square.paste(glyph, ((size - glyph.width) // 2, (size - glyph.height) // 2), glyph)
    return square


def save_progressive_jpeg(picture: Image.Image, path: Path, quality: int = 90) -> None:
    """Writes a progressive JPEG through cjpeg, so libjpeg itself makes the file."""
    with tempfile.NamedTemporaryFile(suffix=".ppm") as raw:
        picture.convert("RGB").save(raw.name)
        subprocess.run(["cjpeg", "-progressive", "-optimize", "-quality", str(quality),
                        "-outfile", str(path), raw.name], check=True)
