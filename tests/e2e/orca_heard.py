"""What a child hears from Orca, the screen reader, while playing pelnora:
Orca 43 in a private session (orca_session.py) logs every word it speaks,
and the test reads those words, not the events on the bus.

Started as a plain `orca` (the desktop's screen-reader setting left off)
with read-aloud remembered on from the last game, read-aloud stays silent
beside Orca; F2 still turns it on.
Usage: orca_heard.py PATH-TO-PELNORA SAMPLE-FOLDER (under xvfb.sh)."""
import os
import shutil
import sys
import time

import game_window
import orca_session
from game_window import xdotool

orca_session.run_inside(__file__)

program, sample = sys.argv[1], sys.argv[2]


def fail(session, message):
    print("FAIL: " + message)
    print("Orca said:\n  " + "\n  ".join(session.spoken()))
    sys.exit(1)


def window(session):
    found = game_window.find()
    if found is None:
        fail(session, "the window did not appear")
    return found


def quiz(session):
    """Question 1 has the right answer on every button; questions 2 and 3
    one right answer among three wrong ones."""
    folder = os.path.join(session.work, "quiz")
    os.makedirs(os.path.join(folder, "ris"))
    for name in ("owl", "fox", "bear"):
        shutil.copy(os.path.join(sample, "ris", name + ".jpg"), os.path.join(folder, "ris"))
    lines = ["3", "owl", "Owl", "Owl", "Owl", "Owl", "fox", "Fox", "Dog", "Cat", "Cow",
             "bear", "Bear", "Wolf", "Hare", "Lynx"]
    for name in ("ven.ani", "vru.ani"):
        with open(os.path.join(folder, "ris", name), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
    return folder


def remember_read_aloud(session):
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "pelnora")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "pelnora.ini"), "w") as f:
        f.write("[play]\nreadAloud=true\n")


def pointer_heard(session, x, y):
    """Rests the pointer on (x, y) once everyone is quiet; whether any
    voice followed (Orca does not read what the pointer is on)."""
    session.quiet_for(1.5)
    session.voiced.wait_silence(1.0)
    xdotool("mousemove", "0", "0")
    time.sleep(0.3)
    before = session.voiced()
    xdotool("mousemove", str(x), str(y))
    return session.voiced.wait(before, time.monotonic(), 4.0) is not None


with orca_session.OrcaSession() as session:
    session.start_orca()
    remember_read_aloud(session)
    session.start([program, quiz(session)])
    win, wx, wy = window(session)
    xdotool("windowfocus", "--sync", win)
    if session.wait_spoken("Pelnora 1.0", timeout=30) is None:
        fail(session, "Orca never named the window")
    english_box = (wx + 470, wy + 246)
    russian_box = (wx + 280, wy + 246)

    if pointer_heard(session, *english_box):
        fail(session, "read-aloud spoke beside a plain `orca`")
    print("read-aloud remembered on, beside a plain `orca`: silent")
    xdotool("key", "F2")
    if not pointer_heard(session, *russian_box):
        fail(session, "F2 did not turn read-aloud on beside Orca")
    print("F2 turned read-aloud on beside Orca")
    print("Orca said:\n  " + "\n  ".join(session.spoken()))
    print("1 passed, 0 failed")
