"""The game's window on the X server, found and driven with xdotool."""
import subprocess
import time


def xdotool(*args, env=None):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, env=env).stdout


def find(env=None, wait=10.0):
    """The window's id and its place on the screen, or None once `wait` seconds pass."""
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        found = xdotool("search", "--name", "^Pelnora 1\\.0$", env=env).split()
        if found:
            geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", found[0], env=env).split())
            return found[0], int(geometry["X"]), int(geometry["Y"])
        time.sleep(0.025)
    return None
