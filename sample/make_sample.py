"""Makes the sample quiz: one picture per animal and the two question files.

Run with /usr/bin/python3 from anywhere; needs python3-pil,
fonts-noto-color-emoji and libjpeg-turbo-progs.
"""
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "resources"))
from emoji_art import render_emoji, save_progressive_jpeg  # noqa: E402

# Picture name, emoji, English name, Russian name.
ANIMALS = [
    ("owl", "\U0001F989", "Owl", "Сова"),
    ("hedgehog", "\U0001F994", "Hedgehog", "Ёжик"),
    ("fox", "\U0001F98A", "Fox", "Лиса"),
    ("bear", "\U0001F43B", "Bear", "Медведь"),
    ("rabbit", "\U0001F407", "Rabbit", "Кролик"),
    ("cat", "\U0001F408", "Cat", "Кошка"),
    ("dog", "\U0001F415", "Dog", "Собака"),
    ("cow", "\U0001F404", "Cow", "Корова"),
    ("horse", "\U0001F40E", "Horse", "Лошадь"),
    ("frog", "\U0001F438", "Frog", "Лягушка"),
    ("duck", "\U0001F986", "Duck", "Утка"),
    ("elephant", "\U0001F418", "Elephant", "Слон"),
]
WRONG_OFFSETS = (3, 5, 8)  # the wrong answers are other animals of the set
BACKGROUND = (246, 243, 228)


def question_file(column: int) -> bytes:
    lines = [str(len(ANIMALS))]
    for index, animal in enumerate(ANIMALS):
        lines.append(animal[0])
        lines.append(animal[column])
        lines.extend(ANIMALS[(index + offset) % len(ANIMALS)][column] for offset in WRONG_OFFSETS)
    # Written as on Windows: CR LF line ends, the Cyrillic code page.
    return "".join(line + "\r\n" for line in lines).encode("cp1251")


def main() -> None:
    ris = HERE / "ris"
    ris.mkdir(exist_ok=True)
    for name, emoji, _, _ in ANIMALS:
        picture = Image.new("RGB", (230, 230), BACKGROUND)
        art = render_emoji(emoji, 200)
        picture.paste(art, (15, 15), art)
        save_progressive_jpeg(picture, ris / f"{name}.jpg")
    (ris / "ven.ani").write_bytes(question_file(2))
    (ris / "vru.ani").write_bytes(question_file(3))


if __name__ == "__main__":
    main()
