"""Walks pelnora's AT-SPI tree and checks that it reads like the screen: at
start, after activating the web link through AT-SPI, and after one question
answered through AT-SPI actions. Prints the tree at each step."""
import os
import subprocess
import sys
import time

import pyatspi

APP = "Tivoral 1.0"


def find_app():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.05)
    sys.exit("FAIL: the program never appeared on the accessibility bus")


def describe(node):
    text = f"{node.getRoleName()} '{node.name}'"
    if node.description:
        text += f" ({node.description})"
    try:
        value = node.queryValue()
        text += f" value {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    return text


def tree(app):
    lines = []

    def walk(node, depth):
        lines.append("  " * depth + describe(node))
        for child in node:
            # A child shown or hidden while the tree is walked reads as
            # None; the next poll sees the tree settled.
            if child is not None:
                walk(child, depth + 1)

    walk(app, 0)
    return lines


def wait_for(app, wanted, step):
    """Polls until every wanted line is in the tree (the bus is asynchronous);
    a wanted line without a description matches the line with one."""
    for _ in range(100):
        lines = [line.strip() for line in tree(app)]
        missing = [w for w in wanted if w not in lines and not any(line.startswith(w + " (") for line in lines)]
        if not missing:
            return lines
        time.sleep(0.05)
    print("\n".join(tree(app)))
    sys.exit(f"FAIL at {step}: missing {missing}")


def node(app, role, name):
    for _ in range(100):
        for candidate in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role and n.name == name):
            return candidate
        time.sleep(0.05)
    print("\n".join(tree(app)))
    sys.exit(f"FAIL: no {role} '{name}'")


def act(target):
    # An answer button's caption shows while its picture is on its way, and
    # it can be pressed once the picture shows.
    for _ in range(100):
        actions = target.queryAction()
        if actions.nActions >= 1:
            actions.doAction(0)
            return
        time.sleep(0.05)
    sys.exit(f"FAIL: {describe(target)} has no action")


def main():
    opened = sys.argv[1]
    app = find_app()
    start = wait_for(app, [
        "frame 'Pelnora 1.0'",
        "image 'Picture'",
        "link 'example.org'",
        "label 'Wrong answers: 0'",
        "label 'Right answers: 0'",
        "label 'Questions'",
        "progress bar 'Right answers' value 0 of 0..100",
        "progress bar 'Wrong answers' value 0 of 0..100",
        "push button 'Answer 1' (Choose a language: the English box or the Russian box, then Begin)",
        "push button 'Начать' (Choose a language first)",
        "check box 'English'",
        "check box 'Русский'",
    ], "start")
    if any("Your mark" in line for line in start):
        sys.exit("FAIL: the hidden mark is read out at start")
    print("At start:\n" + "\n".join(tree(app)) + "\n")

    act(node(app, "link", "example.org"))
    # The "browser" makes the file before it writes the address into it.
    address = ""
    for _ in range(100):
        if os.path.exists(opened):
            with open(opened) as f:
                address = f.read()
            if address.endswith("\n"):
                break
        time.sleep(0.05)
    address = address.strip()
    if address != "http://example.org/":
        sys.exit(f"FAIL: the link opened {address!r}")
    print(f"The link, activated over AT-SPI, opened {address}\n")

    act(node(app, "check box", "English"))
    act(node(app, "push button", "Begin"))
    wait_for(app, ["label 'Your status: \"Ignorant\"'", "push button 'Owl'", "label 'Questions: 2'"], "the first question")
    act(node(app, "push button", "Owl"))
    after = wait_for(app, [
        "frame 'Pelnora 1.0'",
        "image 'Picture for question 1 of 2'",
        "label 'Your status: \"Ignorant\"'",
        "label 'Wrong answers: 0'",
        "label 'Right answers: 1'",
        "label 'Questions: 2'",
        "progress bar 'Right answers' value 1 of 0..2",
        "progress bar 'Wrong answers' value 0 of 0..2",
        "push button 'Owl' (right)",
        "push button 'Next' (Right. 1 right, 0 wrong.)",
    ], "the answered question")
    for hidden in ("link 'example.org'", "label 'Pelnora'", "label 'Your mark: 5'"):
        if hidden in after:
            sys.exit(f"FAIL: {hidden} is read out though it is hidden")
    print("After one answered question:\n" + "\n".join(tree(app)) + "\n")

    # The rest of the game through the keyboard's way in: the answer buttons' actions.
    act(node(app, "push button", "Next"))
    wait_for(app, ["push button 'Fox'"], "the second question")
    act(node(app, "push button", "Fox"))
    wait_for(app, ["push button 'Fox' (right)", "label 'Right answers: 2'"], "the second answer")
    act(node(app, "push button", "Next"))
    end = wait_for(app, ["label 'Your mark: 5'", "label 'Right answers: 2'",
                         "progress bar 'Right answers' value 2 of 0..2", "push button 'Next'",
                         "label 'Questions: 2'"], "the end")
    if any(line.startswith("image 'Picture") for line in end):
        sys.exit("FAIL: the hidden picture is read out at the end")
    # The bridge is on, but no screen reader runs: the end is the end.
    if enabled(node(app, "push button", "Next")) or any("Play again" in line for line in end):
        sys.exit("FAIL: something can be pressed at the end without a screen reader")
    print("At the end:\n" + "\n".join(tree(app)))
    print("1 passed, 0 failed")


def enabled(target):
    return target.getState().contains(pyatspi.STATE_ENABLED)


def focused(app):
    found = pyatspi.findAllDescendants(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return found[0] if found else None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def keyboard_game():
    """A whole game by keys in Russian while the bridge is on and the
    desktop's accessibility bus is switched on, with no screen reader: Tab
    and Space to the Russian box, Enter, keys 1 to 4 on the main row and the
    keypad. After a wrong answer the focus rests on the fourth answer button;
    at the end Enter, Space and the keys change nothing."""
    app = find_app()
    wait_for(app, ["check box 'Русский'"], "start")
    window = subprocess.run(["xdotool", "search", "--name", "^Pelnora 1\\.0$"], capture_output=True, text=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", window.stdout.split()[0]], check=False)
    # From the first answer button past the other three and EN to RU (Begin
    # is disabled, so no tab stop, until a language is chosen).
    for _ in range(5):
        key("Tab")
    key("space")
    wait_for(app, ["push button 'Начать'", "check box 'Русский'"], "Russian ticked by keys")
    key("Return")
    wait_for(app, ["push button 'Owl'", "label 'Вопросов: 2'"], "Begin by Enter")
    key("3")
    wait_for(app, ["label 'Верных ответов: 1'"], "key 3")
    key("Return")
    wait_for(app, ["push button 'Fox'"], "Next by Enter")
    # The keypad gives digits with Num Lock on (off, its 2 is an arrow).
    leds = subprocess.run(["xset", "q"], capture_output=True, text=True).stdout
    if "Num Lock:   off" in leds or "Num Lock: off" in leds:
        key("Num_Lock")
    # The answers are shuffled: press a wrong one, by its place on the keypad.
    buttons = [n for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "push button")
               if n.name in ("Fox", "Dog", "Cat", "Cow")]
    wrong = next(i for i, button in enumerate(buttons) if button.name != "Fox")
    key(f"KP_{wrong + 1}")
    wait_for(app, ["label 'Неверных ответов: 1'", "push button 'Fox' (верный ответ)"], f"keypad {wrong + 1}")
    # No screen reader: the focus rests on the fourth answer button.
    for _ in range(100):
        now = focused(app)
        if now is not None and now.name == buttons[3].name and now.getRoleName() == "push button":
            break
        time.sleep(0.05)
    else:
        sys.exit(f"FAIL: after a wrong answer the focus is on {describe(now) if now else 'nothing'}, "
                 f"not on the fourth answer button '{buttons[3].name}'")
    key("Return")
    wait_for(app, ["label 'Твоя оценка: 2'", "push button 'Далее'"], "the mark after keys only")
    if enabled(node(app, "push button", "Далее")):
        sys.exit("FAIL: Далее can be pressed at the end")
    for name in ("Return", "space", "1", "KP_4", "Tab", "space"):
        key(name)
    time.sleep(0.5)
    after = wait_for(app, ["label 'Твоя оценка: 2'", "label 'Верных ответов: 1'", "label 'Неверных ответов: 1'"],
                     "keys after the end")
    if any(line.startswith("image") for line in after):
        sys.exit("FAIL: a key after the end started the quiz again")
    print("A whole game by keys in Russian over the bridge, the bus on and no screen reader: the focus on the "
          "fourth button after a wrong answer, mark 2, and keys after the end changed nothing")
    print("1 passed, 0 failed")


if len(sys.argv) > 2 and sys.argv[2] == "--keys":
    keyboard_game()
else:
    main()
