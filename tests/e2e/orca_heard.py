"""What a child hears from Orca, the screen reader, while playing pelnora:
Orca 43 in a private session (orca_session.py) logs every word it speaks,
and the test reads those words, not the events on the bus.

A whole game by keys: the start screen's controls and hint, each question
with its number, a new status title and its answers, each outcome (right
and wrong, by keys 1 to 4) with the right answer and the score, and the
mark on the circular arrow that plays again, which Space presses. Orca is started as a plain `orca` (the desktop's screen-reader
setting left off) with read-aloud remembered on from the last game:
read-aloud stays silent beside it, and F2 still turns it on.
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


def expect(session, since, *words, timeout=15.0):
    said = session.wait_spoken(*words, since=since, timeout=timeout)
    if said is None:
        fail(session, "Orca never said " + " ... ".join(repr(w) for w in words))
    return said


def press(session, key, *words):
    """Presses a key once Orca is quiet; what Orca then said holding `words`."""
    session.quiet_for(0.8)
    since = session.mark()
    xdotool("key", key)
    return expect(session, since, *words)


def answers_of(said):
    """The answers in button order, from "Question 2 of 3. [status.] Fox, Dog, Cat, Cow." """
    question = next(line for line in said.splitlines() if line.startswith("Question"))
    return [a.strip() for a in question.rstrip(".").split(". ")[-1].split(",")]


with orca_session.OrcaSession() as session:
    session.start_orca()
    remember_read_aloud(session)
    session.start([program, quiz(session)])
    win, wx, wy = window(session)
    xdotool("windowfocus", "--sync", win)
    if session.wait_spoken("Pelnora 1.0", timeout=30) is None:
        fail(session, "Orca never named the window")
    english_box = (wx + 470, wy + 246)

    # The start: the focus on the first, blank answer button.
    expect(session, 0, "Answer 1", "Choose a language: the English box or the Russian box, then Begin")
    if pointer_heard(session, *english_box):
        fail(session, "read-aloud spoke beside a plain `orca`")
    print("read-aloud remembered on, beside a plain `orca`: silent")

    for number in (2, 3, 4):
        press(session, "Tab", f"Answer {number}")
    press(session, "Tab", "English", "check box")
    press(session, "space", "Begin")
    first = press(session, "Return", "Question 1 of 3", 'Your status: "Ignorant"', "Owl")
    press(session, "1", "Right.", "1 right, 0 wrong")
    second = press(session, "Return", "Question 2 of 3", 'Your status: "Knowing"')
    wrong = next(i for i, answer in enumerate(answers_of(second)) if answer != "Fox")
    press(session, str(wrong + 1), "Wrong. The right answer: Fox.", "1 right, 1 wrong")
    third = press(session, "Return", "Question 3 of 3")
    if "status" in third.lower():
        fail(session, "the status was told again though it stayed the same: " + third)
    right = answers_of(third).index("Bear")
    press(session, str(right + 1), "Right.", "2 right, 1 wrong")
    # With a screen reader the circular arrow takes Next's place and the focus.
    press(session, "Return", "Play again", "Your mark: 3")
    print("a whole game by keys, heard: the start, each question, each outcome and the mark on Play again")

    log = session.log_lines()
    # Orca fails on a change to the control it is on (Qt 6.4 sends the
    # control in place of its new text): nothing may change there.
    errors = [i for i, line in enumerate(log) if "bad content sent to speak" in line or "IndexError" in line]
    if errors:
        fail(session, "Orca could not speak what it was sent:\n" + "\n".join(log[max(0, errors[0] - 40):errors[0] + 1]))

    # The mark says itself to read-aloud at the end.
    xdotool("key", "F2")
    if not pointer_heard(session, wx + 130, wy + 146):
        fail(session, "F2 did not turn read-aloud on beside Orca")
    print("F2 turned read-aloud on beside Orca")
    xdotool("mousemove", "0", "0")
    press(session, "space", "Question 1 of 3")
    print("Play again, pressed with Space, played the quiz again")
    print("Orca said:\n  " + "\n  ".join(session.spoken()))
    print("1 passed, 0 failed")
