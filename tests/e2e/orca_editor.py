"""What a parent hears from Orca, the screen reader, in the quiz editor
(orca_session.py: Orca's own log of every word it speaks): tabbing into
the questions list says the current question, and an answer emptied, the
save, its undo and its redo are each told where the focus stays, the new
finding with them.
Usage: orca_editor.py PATH-TO-PELNORA-EDIT SAMPLE-FOLDER (under xvfb.sh)."""
import os
import shutil
import sys
import time

import orca_session
from game_window import xdotool

orca_session.run_inside(__file__)

program, sample = sys.argv[1], sys.argv[2]


def fail(session, message):
    print("FAIL: " + message)
    said = session.spoken()
    print("Orca said:\n  " + "\n  ".join(said))
    if not said:
        print("Orca's log ends:\n" + "\n".join(session.log_lines()[-15:]))
    sys.exit(1)


def press(session, key, *words, timeout=30.0):
    """Presses a key once Orca is quiet; what Orca then said holding `words`."""
    session.quiet_for(0.8)
    since = session.mark()
    xdotool("key", key)
    said = session.wait_spoken(*words, since=since, timeout=timeout)
    if said is None:
        fail(session, f"after {key} Orca never said " + " ... ".join(repr(w) for w in words))
    return said


with orca_session.OrcaSession() as session:
    session.start_orca()
    folder = os.path.join(session.work, "quiz")
    shutil.copytree(os.path.join(sample, "ris"), os.path.join(folder, "ris"))
    session.start([program, folder])
    window = None
    for _ in range(100):
        found = xdotool("search", "--onlyvisible", "--name", "Pelnora Quiz Editor").split()
        if found:
            window = found[0]
            break
        time.sleep(0.1)
    if window is None:
        fail(session, "the editor's window did not appear")
    # With no window manager the focus is given by hand, once the window
    # takes it (on a loaded machine it may be shown before it can).
    for _ in range(6):
        xdotool("windowfocus", "--sync", window)
        if session.wait_spoken("Pelnora Quiz Editor", timeout=10) is not None:
            break
    else:
        fail(session, "Orca never named the window")

    # The window opens on the questions list; Tab leaves it and Shift+Tab
    # comes back into it, which says the current question.
    press(session, "Tab", "Crop this picture again")
    press(session, "shift+Tab", "List with 12 items", "Owl.")
    print("the questions list says its current question")

    press(session, "Tab", "Crop this picture again")
    press(session, "Tab", "Right answer, English")
    press(session, "BackSpace", "New finding: Question 1: the right answer in English is empty")
    press(session, "ctrl+s", "Saved")
    press(session, "ctrl+z", "Undone: Edit answer")
    press(session, "ctrl+y", "Redone: Edit answer")
    print("a new finding, the save, the undo and the redo are told")

    log = session.log_lines()
    # (Its braille Traceback, with no braille display here, is no failure.)
    errors = [line for line in log if "bad content sent to speak" in line or "IndexError" in line]
    if errors:
        i = log.index(errors[0])
        fail(session, "Orca failed on what it was sent:\n" + "\n".join(log[max(0, i - 30):i + 30]))
    print("1 passed, 0 failed")
