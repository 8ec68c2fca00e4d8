"""Read-aloud heard for real: pelnora --read-aloud with speech-dispatcher
writing its audio to a file (ALSA's file plugin over the null device, in a
private HOME). Checks that resting the pointer on a button gives voiced
audio in English and in Russian; that greyed Begin speaks (its hint);
that at the end the answers are silent, the mark speaks again and the
circular arrow speaks and plays again; that the game plays on with the
speech service out of reach; and that Ctrl+Q ends the game at once while
the service is frozen (SIGSTOP).
With --latency it prints, from a cold service, spd-say's own first words
and the game's first request (from the window and from the pointer), then
20 warm requests in the quiz's language, each from the pointer's move to
the first voiced sample.
Usage: read_aloud.py PATH-TO-PELNORA SAMPLE-FOLDER [--latency] (under xvfb.sh)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import game_window
import speech_audio

program, sample = sys.argv[1], sys.argv[2]
latency = "--latency" in sys.argv
work = tempfile.mkdtemp(prefix="pelnora-read-aloud-")
env, audio = speech_audio.private_home(work)
voiced = speech_audio.Voiced(audio)
DWELL = 0.3  # the pointer rests this long before a button is read, by design

running = []


def fail(message):
    print("FAIL: " + message)
    for game in running:
        if game.poll() is None:
            game.kill()
        print("the game said: " + game.communicate(timeout=10)[1][-3000:])
    sys.exit(1)


def end_service():
    speech_audio.end_service(work)


def xdotool(*args):
    return game_window.xdotool(*args, env=env)


def window():
    found = game_window.find(env)
    if found is None:
        fail("the window did not appear")
    return found


def rest_on(x, y, wait=6.0):
    """Moves the pointer off, then onto (x, y); seconds to the first voiced audio, or None."""
    xdotool("mousemove", "0", "0")
    time.sleep(0.4)
    before = voiced()
    start = time.monotonic()
    xdotool("mousemove", str(x), str(y))
    return voiced.wait(before, start, wait)


def play(extra_env=None, quiz=None):
    if quiz is None:
        quiz = os.path.join(work, "quiz")
        shutil.copytree(os.path.join(sample, "ris"), os.path.join(quiz, "ris"), dirs_exist_ok=True)
    game = subprocess.Popen([program, "--read-aloud", quiz], env=dict(env, **(extra_env or {})),
                            stderr=subprocess.PIPE, text=True)
    running[:] = [game]
    return game


def one_question_quiz():
    quiz = os.path.join(work, "one")
    os.makedirs(os.path.join(quiz, "ris"))
    shutil.copy(os.path.join(sample, "ris", "owl.jpg"), os.path.join(quiz, "ris"))
    for name in ("ven.ani", "vru.ani"):
        with open(os.path.join(quiz, "ris", name), "w", newline="") as f:
            f.write("1\r\nowl\r\nOwl\r\nOwl\r\nOwl\r\nOwl\r\n")
    return quiz


def heard(x, y):
    """Whether resting on (x, y), once all is quiet, gives voiced audio."""
    voiced.wait_silence(0.8)
    return rest_on(x, y, wait=6.0) is not None


def click(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)


def spd_say_cold():
    """spd-say's own first words from a cold service: seconds from its start."""
    end_service()
    before = voiced()
    start = time.monotonic()
    subprocess.run(["spd-say", "-l", "en-US", "English"], env=env, check=True)
    said = voiced.wait(before, start, 20.0)
    end_service()
    return said


def ms(seconds):
    return f"{seconds * 1000:.0f} ms"


try:
    cold_spd_say = spd_say_cold() if latency else None
    started = time.monotonic()
    game = play()
    win, wx, wy = window()
    shown = time.monotonic()
    english_box = (wx + 470, wy + 246)
    russian_box = (wx + 280, wy + 246)
    answers = [(wx + 379, wy + 96), (wx + 379, wy + 133)]
    # The service starts cold with the game.
    before = voiced()
    xdotool("mousemove", str(english_box[0]), str(english_box[1]))
    pointed = time.monotonic()
    first = voiced.wait(before, pointed, 40.0)
    if first is None:
        fail("resting on the English box gave no voiced audio")
    print(f"English box said, {ms(first)} after the pointer came (first request, service cold)")
    if rest_on(*russian_box) is None:
        fail("a later request gave no voiced audio")
    xdotool("mousemove", str(russian_box[0]), str(russian_box[1]), "click", "1")   # Russian
    xdotool("mousemove", str(wx + 377), str(wy + 248), "click", "1")              # Начать
    time.sleep(0.5)
    if rest_on(*answers[0]) is None:
        fail("an answer of the Russian quiz gave no voiced audio")
    print("an answer of the Russian quiz said in Russian mode")
    if latency:
        warm = []
        for i in range(20):
            said = rest_on(*answers[i % 2])
            if said is None:
                fail("a warm request gave no voiced audio")
            warm.append(said - DWELL)
        warm.sort()
        cold_window = pointed + first - shown
        print(f"cold speech-dispatcher, first words: spd-say {ms(cold_spd_say)} from its start; the game "
              f"{ms(cold_window)} from its window ({ms(pointed + first - started)} from its start), "
              f"{ms(first - DWELL)} after the pointer's 300 ms rest (target at most 2000 from the window)")
        print(f"warm, {len(warm)} requests in the quiz's language, from the end of the 300 ms rest to the first "
              f"voiced sample: median {ms(warm[len(warm) // 2])}, 95th percentile "
              f"{ms(warm[int(len(warm) * 0.95) - 1])}, fastest {ms(warm[0])}, slowest {ms(warm[-1])} "
              "(target at most 150)")

    # A frozen service holds up neither the window nor the exit.
    speech_audio.stop_service(work)
    rest_on(*answers[1], wait=1.0)   # a request the service never answers
    xdotool("windowfocus", "--sync", win)
    asked = time.monotonic()
    xdotool("key", "ctrl+q")
    try:
        game.wait(5)
    except subprocess.TimeoutExpired:
        fail("with speech-dispatcher stopped, the game was still running 5 s after Ctrl+Q")
    ended = time.monotonic() - asked
    if ended > 1.0:
        fail(f"with speech-dispatcher stopped, the game ended {ms(ended)} after Ctrl+Q (at most 1000)")
    print(f"with speech-dispatcher stopped, the game ended {ms(ended)} after Ctrl+Q")
    end_service()

    # Greyed Begin and the end screen, on a quiz of one question.
    game = play(quiz=one_question_quiz())
    win, wx, wy = window()
    begin, answer, mark = (wx + 377, wy + 248), (wx + 379, wy + 96), (wx + 130, wy + 146)
    if rest_on(wx + 470, wy + 246, wait=40.0) is None:   # the English box, once the service is up
        fail("the English box said nothing")
    if not heard(*begin):
        fail("greyed Begin said nothing")
    click(wx + 470, wy + 246)   # EN
    click(*begin)
    click(*answer)              # right: every answer is Owl
    click(*begin)               # Next: the end
    if heard(*answer):
        fail("an answer button spoke at the end, where it does nothing")
    if not heard(*mark):
        fail("the mark was not said again on hover")
    if not heard(*begin):
        fail("the circular arrow said nothing")
    click(*begin)               # Play again
    if not heard(*answer):
        fail("the circular arrow did not play the quiz again")
    print("greyed Begin spoke; at the end the answers were silent, the mark and Play again spoke, and it played again")
    game.kill()
    game.wait()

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
    for game in running:
        if game.poll() is None:
            game.kill()
    end_service()
    shutil.rmtree(work, ignore_errors=True)
