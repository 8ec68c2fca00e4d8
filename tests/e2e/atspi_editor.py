"""The quiz editor over AT-SPI, as a screen reader reads it: every control a
parent works with has a name, and the keyboard reaches the answer fields.
Usage: atspi_editor.py (pelnora-edit already running on the sample, the bus up)."""
import subprocess
import sys
import time

import pyatspi

APP = "Pelnora Quiz Editor"


def find_app():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.05)
    sys.exit("FAIL: the editor never appeared on the accessibility bus")


def names(app, role):
    return [n.name for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role)]


def wait_for(app, role, wanted):
    for _ in range(100):
        found = names(app, role)
        if all(w in found for w in wanted):
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: no {role} named {[w for w in wanted if w not in names(app, role)]}; there are {names(app, role)}")


app = find_app()
texts = wait_for(app, "text", [f"{row}, {language}" for row in ("Right answer", "Wrong answer 1", "Wrong answer 2",
                                                                  "Wrong answer 3") for language in ("English", "Русский")])
wait_for(app, "push button", ["Fill the empty language from the other"])
lists = [n for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() in ("list", "list box", "tree",
                                                                                  "tree table"))]
listed = {n.name for n in lists}
for wanted in ("Questions", "What the checker found"):
    if wanted not in listed:
        sys.exit(f"FAIL: no list named {wanted!r}; there are {sorted(listed)}")
questions = next(n for n in lists if n.name == "Questions")
if questions.childCount != 12:
    sys.exit(f"FAIL: the questions list reads {questions.childCount} questions, not the sample's 12")
right = next(n for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "text" and
                                                    n.name == "Right answer, English"))
if right.queryText().getText(0, -1) != "Owl":
    sys.exit("FAIL: the first question's right answer does not read 'Owl'")
unnamed = [n.getRoleName() for n in pyatspi.findAllDescendants(
    app, lambda n: n.getRoleName() in ("push button", "text", "list", "tree", "tree table") and not n.name)]
if unnamed:
    sys.exit(f"FAIL: controls without a name: {unnamed}")

# From the questions list, Tab walks into the answers.
window = subprocess.run(["xdotool", "search", "--name", "Pelnora Quiz Editor"], capture_output=True, text=True)
subprocess.run(["xdotool", "windowfocus", "--sync", window.stdout.split()[0]], check=False)
focused = None
for _ in range(12):
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    time.sleep(0.1)
    hits = pyatspi.findAllDescendants(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    if hits and hits[0].getRoleName() == "text":
        focused = hits[0].name
        break
if focused is None:
    sys.exit("FAIL: Tab never reached an answer field")

# A save is told where the focus stays: a notification that shows with it.
subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
for _ in range(100):
    if "Saved" in names(app, "notification"):
        break
    time.sleep(0.05)
else:
    sys.exit(f"FAIL: the save was not told; notifications: {names(app, 'notification')}")
print(f"named: {len(texts)} text fields, the lists and buttons; Tab reaches '{focused}'; the save is told")
print("1 passed, 0 failed")
