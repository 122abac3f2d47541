#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

"""What a screen reader would speak while a learner takes Lexorin by keys.

Listens on the accessibility bus as a screen reader does: the object that takes the focus is
spoken with its name, role, state and description; afterwards only what changes on that focused
object is spoken (its name, its description, its checked state), and a window that becomes
active is spoken by its name. Keys go to the program through the X server (xdotool), step by
step; each step waits until what it expects has been heard, or fails after a few seconds.

Usage: spoken_walk.py WALK PROGRAM [ARGS...]   (on a display, with the accessibility bus up)
WALK names one of the walks below. Prints the transcript; exits 1 if a step was not heard.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

transcript = []
locus = [None]


def say(text):
    text = " ".join(text.split())
    if text:
        transcript.append(text)
        print(text, flush=True)


def state_words(obj):
    states = obj.getState()
    words = []
    if obj.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON):
        words.append("checked" if states.contains(pyatspi.STATE_CHECKED) else "not checked")
    if not states.contains(pyatspi.STATE_ENABLED) and obj.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        words.append("grayed")
    return " ".join(words)


def on_event(event):
    try:
        source = event.source
        kind = event.type
        if kind.startswith("object:state-changed:focused"):
            if event.detail1 != 1:
                return
            locus[0] = source
            say("%s %s %s %s" % (source.name, source.getRoleName(), state_words(source),
                                 source.description))
        elif kind.startswith("object:state-changed:showing"):
            # A notification is spoken as it appears, wherever the focus is.
            if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                say("%s %s" % (source.name, source.getRoleName()))
        elif kind.startswith("window:activate"):
            say("%s %s" % (source.name, source.getRoleName()))
        elif source != locus[0]:
            return
        # A change is spoken as the event carries it, not as the object reads when the event
        # arrives; an event that carries no text is not spoken at all, as a screen reader takes
        # only a text to speak.
        elif kind.startswith("object:property-change:accessible-name") or kind.startswith(
                "object:property-change:accessible-description"):
            if isinstance(event.any_data, str):
                say(event.any_data)
        elif kind.startswith("object:state-changed:checked"):
            say("checked" if event.detail1 else "not checked")
    except Exception as error:  # an object gone while its event was on its way
        print("listener: %s" % error, file=sys.stderr)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)


# Each step: the keys pressed, then the texts that must be heard after them, in any order.
def level_walk():
    steps = [
        (["ctrl+Tab"], ["Pre-Intermediate Level"]),
        (["ctrl+shift+Tab"], ["Basic Level"]),
        (["Tab", "Tab"], ["Start push button"]),
        (["space"], ["Question 1 of 30, Basic Level. She's ... university teacher."]),
        (["1"], ["Option 1, a: checked"]),
        (["shift+Tab"], ["Next > push button"]),
        (["space"], ["Question 2 of 30, Basic Level. I like ... small animals."]),
        (["2"], ["Option 2, - (=nothing): checked"]),
        (["4"], ["Option 4, all: checked"]),
        (["space"], ["Question 3 of 30, Basic Level."]),
        (["Tab", "Tab", "Tab"], ["< Back push button"]),
        (["space"], ["Question 2 of 30, Basic Level."]),
        (["shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"],
         ["all check box checked",
          "Option 4 of 4 of question 2 of 30, Basic Level: I like ... small animals."]),
        (["ctrl+Tab"], ["Question 1 of 30, Pre-Intermediate Level."]),
        (["ctrl+shift+Tab"], ["Question 2 of 30, Basic Level. I like ... small animals."]),
        (["Tab"], ["Next > push button"]),
    ]
    # The rest of the level, each question heard as it comes.
    for number in range(3, 31):
        steps.append((["space"], ["Question %d of 30, Basic Level." % number]))
    steps += [
        (["space"], ["End of the Basic Level: all 30 questions answered.", "Rezult"]),
        (["space"], ["Results", "Basic Level: 2 of 30 correct chart"]),
        (["Tab", "Tab", "Tab", "Tab"], ["Close push button"]),
        # Back in the test window, on "Rezult" again. (With no window manager on the display,
        # the window's activation is not announced, so nothing is expected to be said here.)
        (["space"], []),
        (["space"], ["Basic Level: 2 of 30 correct chart"]),
        (["Tab", "Tab", "Tab", "Tab", "Tab"], ["Review mistakes push button"]),
        # The window's name: the heading and the indicative grammar level in few words.
        (["Return"], ["28 to review. No grammar level yet. The Basic Level was not reached. dialog",
                      "Question 3: My parents ... at home today. panel",
                      "Option 2, are: right, but you missed it.", "Why: "]),
        (["Next"], ["Question 4: "]),
        (["alt+t"], ["Question 1 of 28 to practise: My parents ... at home today."]),
        (["2"], ["Option 2, are: checked"]),
        (["Tab", "Tab", "Tab", "Return"],
         ["Option 2, are: right, and you ticked it.", "You got it right.", "Why: "]),
    ]
    return steps


WALKS = {"level": level_walk}


def main():
    walk = WALKS[sys.argv[1]]()
    program = subprocess.Popen(sys.argv[2:])
    listener = pyatspi.Registry
    for kind in ("object:state-changed:focused", "object:state-changed:checked",
                 "object:state-changed:showing",
                 "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "window:activate"):
        listener.registerEventListener(on_event, kind)

    failures = []
    context = GLib.MainContext.default()

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def heard_all(start, wanted):
        said = transcript[start:]
        return all(any(w in line for line in said) for w in wanted)

    # With no window manager on the display, the program's window is given the keyboard focus as
    # a window manager would give it.
    pump(0.5)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Lexorin",
                        "windowfocus", "--sync"], check=True, timeout=15)
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError):
        if program.poll() is not None:
            print("The program did not start on the display (status %s)." % program.returncode)
            return 75
        raise
    deadline = time.monotonic() + 10
    while not transcript and time.monotonic() < deadline:
        pump(0.1)
    pump(0.5)
    for number, (keys, wanted) in enumerate(walk, 1):
        start = len(transcript)
        transcript.append("[keys %s]" % " ".join(keys))
        print(transcript[-1], flush=True)
        key(*keys)
        deadline = time.monotonic() + 4

        while not heard_all(start, wanted) and time.monotonic() < deadline:
            pump(0.05)
        # A real screen reader speaks more slowly than this listener hears, and passes over what
        # has gone out of focus by the time it gets to it, so a walk for one waits longer.
        pump(float(os.environ.get("LEXORIN_WALK_PAUSE", "0.3")))
        if not heard_all(start, wanted):
            failures.append("step %d (%s): not heard: %s" % (number, " ".join(keys), wanted))
            print("FAIL: " + failures[-1], flush=True)
    program.terminate()
    program.wait(timeout=10)
    print("%d passed, %d failed" % (len(walk) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
