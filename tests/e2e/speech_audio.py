"""speech-dispatcher in a private HOME, writing what it says to a raw audio
file (ALSA's file plugin over the null device), for tests that listen."""
import os
import signal
import subprocess
import time


def private_home(work):
    """Makes HOME, the runtime folder and speech-dispatcher's settings under
    `work`; returns the environment to run in and the audio file's path."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    audio = os.path.join(work, "speech.raw")
    os.makedirs(os.path.join(home, ".config", "speech-dispatcher"), exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write('pcm.!default {\n type file\n slave.pcm "null"\n file "%s"\n format "raw"\n}\n' % audio)
    with open("/etc/speech-dispatcher/speechd.conf") as f:
        conf = f.read().replace('# AudioOutputMethod "pulse"', 'AudioOutputMethod "alsa"')
    with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write(conf)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    return env, audio


class Voiced:
    """Counts the voiced 16-bit samples written to the audio file, reading
    only what was added since the last look (a new service starts the file
    afresh)."""

    def __init__(self, audio):
        self.audio = audio
        self.read = 0
        self.count = 0

    def __call__(self):
        try:
            with open(self.audio, "rb") as f:
                if os.fstat(f.fileno()).st_size < self.read:
                    self.read = 0
                f.seek(self.read)
                data = f.read()
        except FileNotFoundError:
            return self.count
        data = data[:len(data) - len(data) % 2]
        self.read += len(data)
        self.count += sum(1 for i in range(0, len(data), 2)
                          if abs(int.from_bytes(data[i:i + 2], "little", signed=True)) > 64)
        return self.count

    def wait(self, before, start, wait):
        """Seconds from `start` to voiced audio beyond `before`, or None."""
        while time.monotonic() - start < wait:
            if self() > before:
                return time.monotonic() - start
            time.sleep(0.005)
        return None


    def wait_silence(self, seconds, timeout=20.0):
        """Waits until no voice has been written for `seconds`."""
        deadline = time.monotonic() + timeout
        count, still = self(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self()
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= seconds:
                return True
        return False


def _pgrep(*args):
    found = subprocess.run(["pgrep", *args], capture_output=True, text=True).stdout
    return [int(pid) for pid in found.split()]


def service_pids(work):
    """The speech-dispatcher serving `work` (its socket lies in the runtime folder there)."""
    return _pgrep("-f", "speech-dispatcher.*" + work)


def _signal(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def stop_service(work):
    """Freezes the service (SIGSTOP), as a hung one would be."""
    _signal(service_pids(work), signal.SIGSTOP)


def end_service(work):
    """Ends the speech-dispatcher serving `work` and its synthesis modules,
    so that the next start is cold (a module left behind would hold the
    next server to its dummy output)."""
    servers = service_pids(work)
    everything = servers + [child for pid in servers for child in _pgrep("-P", str(pid))]
    _signal(everything, signal.SIGCONT)
    _signal(servers, signal.SIGTERM)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline and any(os.path.exists(f"/proc/{pid}") for pid in everything):
        time.sleep(0.05)
    _signal(everything, signal.SIGKILL)
