#!/usr/bin/python3
"""Reads cogtrain over the desktop's accessibility bus, as a screen reader would, from sign-in into a game.

Run as: with-display dbus-run-session -- screen_reader.py COGTRAIN PRACTICE-SERVER
It starts the practice server and the application, finds each control by its role and name, and works the
application through the bus alone: typing into the fields that it finds there, and pressing buttons by their
action. A control must be where the bus says, so clicks land at the middle of its reported rectangle.
"""

import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The names of actions are read with calls that newer versions of the library rename.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WAIT = 30  # seconds for anything to appear
PASSWORD = "read-aloud"


def fail(message):
    print("screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


def nodes(node):
    """Every node under `node` that the bus offers, and `node` itself."""
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from nodes(child)


def described(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return f"{node.get_role_name()} {node.get_name()!r} at {extents.x},{extents.y} {extents.width}x{extents.height}"


def is_showing(node):
    node.clear_cache()  # states change as screens come and go
    states = node.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def find(application, role, name):
    """The showing and enabled control of this role and name, once there is one."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        for node in nodes(application):
            try:
                if node.get_role() != role or node.get_name() != name or not is_showing(node):
                    continue
                if node.get_state_set().contains(Atspi.StateType.ENABLED):
                    return node
            except GLib.Error:
                pass  # a control that went away while it was read
        time.sleep(0.2)
    shown = "\n  ".join(described(node) for node in nodes(application) if is_showing(node))
    fail(f"no {Atspi.role_get_name(role)} named {name!r}; the bus shows:\n  {shown}")


def middle(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click(node):
    x, y = middle(node)
    Atspi.generate_mouse_event(x, y, "b1c")


def has_focus(node):
    node.clear_cache()
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def type_into(node, text):
    click(node)
    deadline = time.monotonic() + WAIT
    while not has_focus(node):
        if time.monotonic() > deadline:
            fail(f"a click at the middle of {described(node)} did not give it the focus")
        time.sleep(0.1)
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def press(node):
    names = [Atspi.Action.get_action_name(node, index) for index in range(Atspi.Action.get_n_actions(node))]
    if "Press" not in names:
        fail(f"{described(node)} cannot be pressed")
    Atspi.Action.do_action(node, names.index("Press"))


def offered(application, role, name):
    return [node for node in nodes(application)
            if node.get_role() == role and node.get_name() == name and is_showing(node)]


def the_application(name):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == name:
                return application
        time.sleep(0.2)
    fail(f"no application named {name!r} on the bus")


def main():
    cogtrain, practice_server = sys.argv[1:3]
    # The bus is there before the application asks for it, as on a desktop with a screen reader running.
    Atspi.get_desktop(0)

    with tempfile.TemporaryDirectory() as home:  # the preferences and settings of this run alone
        server = subprocess.Popen([practice_server, "--password", PASSWORD], stdout=subprocess.PIPE, text=True)
        application = None
        try:
            address = server.stdout.readline().strip()
            server.stdout.readline()  # the sign-in
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
                               XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, XDG_CACHE_HOME=home)
            application = subprocess.Popen(
                [cogtrain, "--api-host", address, "--video-host", address, "--video-host-zh", address],
                env=environment)
            walk(the_application("cogtrain"))
            print("screen_reader: sign-in, game list, course list and game are all offered by name")
        finally:
            for process in (application, server):
                if process is not None:
                    process.terminate()
                    process.wait(10)

def walk(application):
    Role = Atspi.Role
    type_into(find(application, Role.TEXT, "Username"), "student")
    type_into(find(application, Role.TEXT, "Password"), PASSWORD)
    click(find(application, Role.PUSH_BUTTON, "Login"))

    press(find(application, Role.PUSH_BUTTON, "Tone Chain"))
    press(find(application, Role.PUSH_BUTTON, "Elementary"))
    find(application, Role.PUSH_BUTTON, "Start")
    press(find(application, Role.PUSH_BUTTON, "Exit"))

    # The exit popup covers the game, whose controls are then no longer offered.
    find(application, Role.PUSH_BUTTON, "Cancel")
    if offered(application, Role.PUSH_BUTTON, "Start"):
        fail("Start is offered behind the exit popup")
    leave = offered(application, Role.PUSH_BUTTON, "Exit")
    if len(leave) != 1:
        fail(f"{len(leave)} buttons named Exit are offered with the exit popup open")
    press(leave[0])
    find(application, Role.PUSH_BUTTON, "Elementary")


if __name__ == "__main__":
    main()
