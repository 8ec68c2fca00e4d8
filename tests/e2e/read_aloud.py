"""Read-aloud heard for real: pelnora --read-aloud with speech-dispatcher
writing its audio to a file (ALSA's file plugin over the null device, in a
private HOME). Checks that resting the pointer on a button gives voiced
audio in English and in Russian, and that the game plays on with the speech
service out of reach. With --latency it times, from each pointer move to
the first voiced sample, the first request after the service's cold start
and 20 more, and prints the figures.
Usage: read_aloud.py PATH-TO-PELNORA SAMPLE-FOLDER [--latency] (under xvfb.sh)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

program, sample = sys.argv[1], sys.argv[2]
latency = "--latency" in sys.argv
work = tempfile.mkdtemp(prefix="pelnora-read-aloud-")
home = os.path.join(work, "home")
runtime = os.path.join(work, "run")
audio = os.path.join(work, "out.raw")
os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
os.makedirs(runtime, mode=0o700)
with open(os.path.join(home, ".asoundrc"), "w") as f:
    f.write('pcm.!default {\n type file\n slave.pcm "null"\n file "%s"\n format "raw"\n}\n' % audio)
with open("/etc/speech-dispatcher/speechd.conf") as f:
    conf = f.read().replace('# AudioOutputMethod "pulse"', 'AudioOutputMethod "alsa"')
with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
    f.write(conf)
env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"))


running = []


def fail(message):
    print("FAIL: " + message)
    for game in running:
        game.terminate()
        print("the game said: " + game.communicate(timeout=10)[1][-3000:])
    sys.exit(1)


def voiced_bytes():
    """Bytes of the audio file that are not silence (16-bit samples)."""
    try:
        with open(audio, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return 0
    return sum(1 for i in range(0, len(data) - 1, 2) if abs(int.from_bytes(data[i:i + 2], "little", signed=True)) > 64)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, env=env).stdout


def window_at():
    for _ in range(200):
        found = xdotool("search", "--name", "^Pelnora 1\\.0$").split()
        if found:
            geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", found[0]).split())
            return int(geometry["X"]), int(geometry["Y"])
        time.sleep(0.05)
    fail("the window did not appear")


def rest_on(x, y, wait=6.0):
    """Moves the pointer off, then onto (x, y); seconds to the first voiced audio, or None."""
    xdotool("mousemove", "0", "0")
    time.sleep(0.4)
    before = voiced_bytes()
    start = time.monotonic()
    xdotool("mousemove", str(x), str(y))
    while time.monotonic() - start < wait:
        if voiced_bytes() > before:
            return time.monotonic() - start
        time.sleep(0.005)
    return None


def play(extra_env=None):
    shutil.copytree(os.path.join(sample, "ris"), os.path.join(work, "quiz", "ris"), dirs_exist_ok=True)
    game = subprocess.Popen([program, "--read-aloud", os.path.join(work, "quiz")], env=dict(env, **(extra_env or {})),
                            stderr=subprocess.PIPE, text=True)
    running[:] = [game]
    return game


try:
    game = play()
    wx, wy = window_at()
    english_box = (wx + 470, wy + 246)
    russian_box = (wx + 280, wy + 246)
    # Making the speech engine takes seconds, more under the sanitizers.
    first = rest_on(*english_box, wait=40.0)
    if first is None:
        fail("resting on the English box gave no voiced audio")
    print(f"English box said, {first * 1000:.0f} ms after the pointer came (first request, service cold)")
    times = []
    for i in range(20 if latency else 1):
        said = rest_on(*(russian_box if i % 2 == 0 else english_box))
        if said is None:
            fail("a later request gave no voiced audio")
        times.append(said)
    xdotool("mousemove", str(russian_box[0]), str(russian_box[1]), "click", "1")   # Russian
    xdotool("mousemove", str(wx + 377), str(wy + 248), "click", "1")              # Начать
    time.sleep(0.5)
    if rest_on(wx + 379, wy + 96) is None:
        fail("an answer of the Russian quiz gave no voiced audio")
    print("an answer of the Russian quiz said in Russian mode")
    if latency:
        times.sort()
        p95 = times[int(len(times) * 0.95) - 1]
        dwell = 0.3  # the pointer rests this long before a button is read, by design
        print(f"pointer to voice, {len(times)} requests once the service runs: median {times[len(times) // 2] * 1000:.0f} ms, "
              f"95th percentile {p95 * 1000:.0f} ms; after the 300 ms rest: median "
              f"{(times[len(times) // 2] - dwell) * 1000:.0f} ms, 95th percentile {(p95 - dwell) * 1000:.0f} ms (target at most "
              f"250); first after a cold start {first * 1000:.0f} ms, {(first - dwell) * 1000:.0f} ms after the rest (target "
              "at most 2000)")
    game.terminate()
    game.wait(5)

    # The speech service out of reach: the game says so once and plays on
    # (offscreen: no second window on the X server).
    silent = play({"SPEECHD_ADDRESS": "unix_socket:" + os.path.join(work, "nowhere"), "QT_QPA_PLATFORM": "offscreen"})
    time.sleep(3.0)
    if silent.poll() is not None:
        fail("the game ended without the speech service")
    silent.terminate()
    _, errors = silent.communicate(timeout=5)
    told = [line for line in errors.splitlines() if "read-aloud is unavailable" in line]
    if len(told) != 1:
        fail("without the speech service the game did not say once that read-aloud is unavailable: " + errors)
    print("without the speech service: " + told[0])
    print("1 passed, 0 failed")
finally:
    subprocess.run(["pkill", "-f", "speech-dispatcher.*" + work], check=False)
    subprocess.run(["killall", "-q", "speech-dispatcher"], check=False, env=env)
    shutil.rmtree(work, ignore_errors=True)
