"""No press is lost when a child acts as soon as the screen changes, while
an accessibility client walks the window's tree over AT-SPI every 0.3 s
(as screen readers and testing tools do).

On a quiz of three questions whose answers are all "Same": tick EN, click
Begin, press the key 2 as soon as the answers are named, click Next (the
same place as Begin) as soon as the right-answers bar reads 1, and so on to
the end. Each click on Next must open the next question: it comes within
Qt's double-click time of the click on Begin at the same place, but the
button changed between them. At the end nothing can be pressed: a click
where Next was, Enter and Space leave the mark as it is.
Runs in a private D-Bus session with the accessibility bus, no screen reader.
Usage: quick_presses.py PATH-TO-PELNORA SAMPLE-FOLDER [ROUNDS] (under xvfb.sh)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

if not os.environ.get("PELNORA_QUICK_SESSION"):
    # Settings of its own: the desktop's screen-reader setting and the
    # game's remembered read-aloud are the user's, and would bring the
    # circular arrow.
    settings = tempfile.mkdtemp(prefix="pelnora-quick-settings-")
    env = dict(os.environ, PELNORA_QUICK_SESSION="1", XDG_CONFIG_HOME=settings)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    noise = ("fd limit", "Activating service", "Successfully activated", "SpiRegistry")
    try:
        result = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", __file__, *sys.argv[1:]], env=env,
                                stderr=subprocess.PIPE, text=True)
    finally:
        shutil.rmtree(settings, ignore_errors=True)
    sys.stderr.write("".join(line for line in result.stderr.splitlines(True) if not any(n in line for n in noise)))
    sys.exit(result.returncode)

import pyatspi  # noqa: E402 (inside the private session)

import game_window  # noqa: E402
from game_window import xdotool  # noqa: E402

APP = "Tivoral 1.0"
# The walker: reads every name, description, role and state, as screen readers do.
WALKER = r"""
import time, pyatspi
def walk(node):
    node.name, node.description, node.getRoleName(), node.getState()
    for child in node:
        if child is not None:
            walk(child)
while True:
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tivoral 1.0":
                walk(app)
    except Exception:
        pass  # a node gone while it is read; the next walk sees the tree settled
    time.sleep(0.3)
"""

program, sample = sys.argv[1], sys.argv[2]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 1


def fail(message, app=None):
    print("FAIL: " + message)
    if app is not None:
        for node in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() in ("push button", "image", "label")):
            print(f"  {node.getRoleName()} {node.name!r} ({node.description!r})"
                  f"{'' if node.getState().contains(pyatspi.STATE_ENABLED) else ' disabled'}")
    sys.exit(1)


def until(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.01)
    return None


def find_app():
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        return None
    return until(found)


def has(app, role, name):
    return bool(pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role and n.name == name))


def right_bar(app):
    for bar in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "progress bar" and n.name == "Right answers"):
        return int(bar.queryValue().currentValue)
    return None


def quiz(work):
    folder = os.path.join(work, "quiz")
    os.makedirs(os.path.join(folder, "ris"))
    lines = ["3"]
    for name in ("owl", "fox", "bear"):
        shutil.copy(os.path.join(sample, "ris", name + ".jpg"), os.path.join(folder, "ris"))
        lines += [name, "Same", "Same", "Same", "Same"]
    for file in ("ven.ani", "vru.ani"):
        with open(os.path.join(folder, "ris", file), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")
    return folder


def play(folder):
    game = subprocess.Popen([program, folder], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                            stderr=subprocess.PIPE, text=True)
    walker = subprocess.Popen(["/usr/bin/python3", "-c", WALKER])
    try:
        app = find_app()
        if app is None:
            fail("the program never appeared on the accessibility bus")
        found = game_window.find()
        if found is None:
            fail("the window did not appear")
        win, wx, wy = found
        xdotool("windowfocus", "--sync", win)

        def click(x, y):
            xdotool("mousemove", str(wx + x), str(wy + y), "click", "1")

        click(470, 246)  # EN
        if not until(lambda: has(app, "push button", "Begin")):
            fail("EN did not make Begin", app)
        click(377, 248)  # Begin
        for question in (1, 2, 3):
            if not until(lambda: has(app, "image", f"Picture for question {question} of 3")):
                fail(f"question {question} never opened", app)
            if not until(lambda: has(app, "push button", "Same")):
                fail(f"the answers of question {question} were never named", app)
            xdotool("key", "2")
            if not until(lambda: right_bar(app) == question):
                fail(f"the key 2 was not taken at question {question}", app)
            click(377, 248)  # Next, at once
        if not until(lambda: has(app, "label", "Your mark: 5")):
            fail("the last Next did not end the quiz", app)
        # At once, where Next was, and the keys: nothing changes.
        click(377, 248)
        for key in ("Return", "space", "2"):
            xdotool("key", key)
        time.sleep(1.0)
        if not has(app, "label", "Your mark: 5"):
            fail("a press after the end took the mark away", app)
        if has(app, "image", "Picture for question 1 of 3"):
            fail("a press after the end started the quiz again", app)
        nexts = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "push button" and n.name == "Next")
        if len(nexts) != 1 or nexts[0].getState().contains(pyatspi.STATE_ENABLED):
            fail("Next is not there, greyed, at the end", app)
        if has(app, "push button", "Play again"):
            fail("the circular arrow showed without read-aloud or a screen reader", app)
    finally:
        walker.kill()
        walker.wait()
        game.kill()
        game.wait()


work = tempfile.mkdtemp(prefix="pelnora-quick-")
try:
    folder = quiz(work)
    for round_number in range(1, rounds + 1):
        play(folder)
        print(f"round {round_number}: every quick click on Next opened the next question; the end took no press")
    print("1 passed, 0 failed")
finally:
    shutil.rmtree(work, ignore_errors=True)
