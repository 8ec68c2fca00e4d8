"""A private desktop session with Orca, the screen reader, listening: a
D-Bus session of its own with the accessibility bus, speech-dispatcher
writing its audio to a file, and Orca logging every word it speaks to a
debug file that is written line by line (Orca 43 buffers it in blocks).

    with OrcaSession() as session:      # under xvfb.sh
        session.start_orca()
        session.wait_spoken("Screen reader on")
        ...
        session.spoken()                # every utterance so far, in order

Use it from a script started with OrcaSession.run_inside(__file__): the
script runs again inside dbus-run-session with a private HOME."""
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import speech_audio

# Orca, with its debug file opened line-buffered, so that what it said can
# be read while it runs.
ORCA_LINE_BUFFERED = r"""
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# Orca refuses to start while another Orca of the same user runs, on any
# display: sessions on one machine take turns.
TURN_LOCK = "/tmp/pelnora-orca-session.lock"
TURN_WAIT = 120.0

# "SPEECH OUTPUT: 'words'", then maybe " voice=name" and the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\}|None)?\s*$")


def run_inside(script):
    """Runs the calling script again inside a private D-Bus session and
    HOME (unless it already is), and exits with its status."""
    if os.environ.get("PELNORA_ORCA_SESSION"):
        return
    work = tempfile.mkdtemp(prefix="pelnora-orca-")
    env, _ = speech_audio.private_home(work)
    env["PELNORA_ORCA_SESSION"] = work
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    try:
        noise = ("fd limit", "Activating service", "Successfully activated", "SpiRegistry")
        result = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", script, *sys.argv[1:]], env=env,
                                stderr=subprocess.PIPE, text=True)
        sys.stderr.write("".join(line for line in result.stderr.splitlines(True)
                                 if not any(n in line for n in noise)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(result.returncode)


def other_orcas():
    """Orcas of this user running anywhere on the machine (each names its process orca)."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                          text=True).stdout.split()


class OrcaSession:
    def __init__(self):
        self.work = os.environ["PELNORA_ORCA_SESSION"]
        self.log = os.path.join(self.work, "orca.log")
        # Every voice of the session, Orca's and any other program's.
        self.voiced = speech_audio.Voiced(os.path.join(self.work, "speech.raw"))
        self.orca = None
        self.programs = []

    def __enter__(self):
        self.turn = open(TURN_LOCK, "w")
        deadline = time.monotonic() + TURN_WAIT
        while True:
            try:
                fcntl.flock(self.turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    sys.exit(f"FAIL: another Orca session held {TURN_LOCK} for {TURN_WAIT:.0f} s")
                time.sleep(0.2)
        return self

    def __exit__(self, *exc):
        try:
            self.stop()
            speech_audio.end_service(self.work)
        finally:
            self.turn.close()
        return False

    def start_orca(self, screen_reader_setting=False):
        """Starts Orca as a plain `orca` (ScreenReaderEnabled left unset),
        or as the desktop's setting starts it."""
        if screen_reader_setting:
            subprocess.run(["gdbus", "call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m",
                            "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "ScreenReaderEnabled",
                            "<true>"], check=True, capture_output=True)
        # An Orca of another session (a test elsewhere on the machine that
        # takes no turns) makes ours end at once: ours waits for it to end.
        deadline = time.monotonic() + TURN_WAIT
        while True:
            while other_orcas() and time.monotonic() < deadline:
                time.sleep(0.2)
            self.orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_LINE_BUFFERED, "--debug-file", self.log],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            while self.orca.poll() is None and self.mark() == 0 and time.monotonic() < deadline:
                time.sleep(0.05)
            if self.orca.poll() is None or time.monotonic() >= deadline:
                break
            if not other_orcas():
                sys.exit(f"FAIL: Orca ended at start (status {self.orca.returncode})")
        if self.wait_spoken("Screen reader on", timeout=60) is None:
            sys.exit(f"FAIL: Orca never started; other Orcas: {other_orcas()}")

    def start(self, argv, env=None):
        """Starts a program in the session; it is ended with the session."""
        program = subprocess.Popen(argv, env=dict(os.environ, **(env or {})), stderr=subprocess.PIPE, text=True)
        self.programs.append(program)
        return program

    def stop(self):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
            program.wait()
        self.programs = []
        if self.orca is not None and self.orca.poll() is None:
            # Orca 43 does not end on SIGTERM while it waits on the bus.
            self.orca.kill()
            self.orca.wait()
        self.orca = None

    def log_lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def spoken(self):
        """What Orca said so far, one utterance a line, in order."""
        said = []
        for line in self.log_lines():
            found = SPOKEN.search(line)
            if found:
                said.append(found.group(1))
        return said

    def mark(self):
        """A place in what was said: spoken_since(mark) gives what came after."""
        return len(self.spoken())

    def spoken_since(self, mark):
        return self.spoken()[mark:]

    def wait_spoken(self, *words, since=0, timeout=15.0):
        """Waits until what was said after `since` holds every one of
        `words` (case ignored; Orca may split a control's name and its
        description into two utterances); returns what was said since, one
        utterance a line, or None on timeout."""
        deadline = time.monotonic() + timeout
        while True:
            said = "\n".join(self.spoken_since(since))
            if all(w.lower() in said.lower() for w in words):
                return said
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)

    def quiet_for(self, seconds, since=None, timeout=20.0):
        """Waits until Orca has said nothing new for `seconds`."""
        deadline = time.monotonic() + timeout
        count = self.mark()
        still = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= seconds:
                return True
        return False
