#!/usr/bin/python3
"""Reads cogtrain over the desktop's accessibility bus, as a screen reader would, from sign-in into a game.

Run as: with-display dbus-run-session -- screen_reader.py COGTRAIN PRACTICE-SERVER
It starts the practice server and the application, finds each control by its role and name, and works the
application through the bus alone: typing into the fields that it finds there, and pressing buttons by their
action. A control must be where the bus says, so clicks land at the middle of its reported rectangle. In a game
it also uses Tab and Return, and listens to the bus for the focus events that a screen reader speaks. Last, it
keeps what it first read of each cell of target-scroll's long grid, as a tool does, and locates the cells that the
grid scrolls into sight by it.
"""

import collections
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


TAB, RETURN = 0xFF09, 0xFF0D  # key symbols


def key(symbol):
    Atspi.generate_keyboard_event(symbol, None, Atspi.KeySynthType.SYM)


def enclosing_popup(node):
    """The dialog or alert that holds `node`, or None."""
    while node is not None:
        if node.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
            return node
        node = node.get_parent()
    return None


# A control that took the focus, with the dialog or alert that holds it, as read when the bus told of it.
Heard = collections.namedtuple("Heard", "kind node role name popup popup_role popup_name")


class Focus:
    """The focus as a screen reader hears of it, from the events on the bus."""

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in ("object:state-changed:focused", "focus:"):
            self.listener.register(kind)

    def hear(self, event):
        if event.type.startswith("object:state-changed") and not event.detail1:
            return  # the focus leaving a control
        try:
            node = event.source
            popup = enclosing_popup(node)
            self.heard.append(Heard(event.type.split(":")[0], node, node.get_role(), node.get_name(), popup,
                                    popup and popup.get_role(), popup and popup.get_name()))
        except GLib.Error:
            pass  # a control that went away while it was read

    def mark(self):
        return len(self.heard)

    def awaited(self, since, what, holds):
        """The first control since the mark that took the focus and `holds`. A screen reader may listen to either
        event, so the bus must tell of it both as a state change and as a focus event."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            found = [heard for heard in self.heard[since:] if holds(heard)]
            if {"object", "focus"} <= {heard.kind for heard in found}:
                return found[0]
            time.sleep(0.02)
        told = "\n  ".join(f"{heard.kind}: {heard.role.value_nick} {heard.name!r} in {heard.popup_name!r}"
                           for heard in self.heard[since:])
        fail(f"the bus never told of the focus on {what}; it told:\n  {told}")

    def tab_to(self, role, name):
        for _ in range(40):
            since = self.mark()
            key(TAB)
            heard = self.awaited(since, "the next control", lambda heard: True)
            if (heard.role, heard.name) == (role, name):
                return heard.node
        fail(f"Tab never reaches {Atspi.role_get_name(role)} {name!r}")


def exit_popup_by_keys(focus):
    """Tab to Exit and Return open the exit popup, and the focus is heard moving into it; Return again acts on it."""
    Role = Atspi.Role
    focus.tab_to(Role.PUSH_BUTTON, "Exit")
    since = focus.mark()
    key(RETURN)
    heard = focus.awaited(since, "Cancel in the exit dialog", lambda heard: (
        heard.role, heard.name, heard.popup_role, heard.popup_name) == (
        Role.PUSH_BUTTON, "Cancel", Role.DIALOG, "Leave this game?"))
    print(f"screen_reader: the exit popup is heard as the dialog {heard.popup_name!r}, on {heard.name!r}")
    since = focus.mark()
    key(RETURN)
    focus.awaited(since, "Exit, once the exit popup has closed",
                  lambda heard: (heard.role, heard.name, heard.popup) == (Role.PUSH_BUTTON, "Exit", None))


def start_by_keys(application, focus):
    """Start takes no presses once it is pressed by keys, and the focus is heard moving on to a control that does."""
    Role = Atspi.Role
    start = focus.tab_to(Role.PUSH_BUTTON, "Start")
    since = focus.mark()
    key(RETURN)
    heard = focus.awaited(since, "a control after Start", lambda heard: True)
    if heard.node.path == start.path or not can_hold_focus(heard.node):
        fail(f"the focus was not heard moving on from Start, but on {described(heard.node)}")
    print(f"screen_reader: once Start is pressed by keys, the focus is heard on {heard.name!r}")


def verdict_alert(application, focus):
    """A verdict that goes by itself is heard as an alert, named by its words, as it opens."""
    Role = Atspi.Role
    submit = find(application, Role.PUSH_BUTTON, "Submit")
    slots = [node for node in nodes(application)
             if node.get_role() == Role.PUSH_BUTTON and node.get_name() not in ("Submit", "Stop", "Exit")
             and is_showing(node) and enclosing_popup(node) is None]
    if not slots:
        fail("no answer slots are offered")
    for slot in slots:
        since = focus.mark()
        press(slot)
        press(focus.awaited(since, "a key of the picker", lambda heard: heard.popup_role == Role.DIALOG).node)
    since = focus.mark()
    press(submit)
    heard = focus.awaited(since, "the verdict", lambda heard: heard.popup_role == Role.ALERT)
    if heard.popup_name not in ("CORRECT!!! +10", "INCORRECT!!! 0"):
        fail(f"the verdict is heard as {heard.popup_name!r}")
    deadline = time.monotonic() + WAIT
    while is_showing(heard.popup):
        if time.monotonic() > deadline:
            fail("the verdict does not go by itself")
        time.sleep(0.1)
    print(f"screen_reader: the verdict is heard as the alert {heard.popup_name!r}, on {heard.name!r}; it goes")


def run(cogtrain, practice_server, options, visit):
    """Starts a practice server with these options and the application behind it, and visits the application."""
    with tempfile.TemporaryDirectory() as home:  # the preferences and settings of this run alone
        server = subprocess.Popen([practice_server, "--password", PASSWORD, *options], stdout=subprocess.PIPE,
                                  text=True)
        application = None
        try:
            address = server.stdout.readline().strip()
            server.stdout.readline()  # the sign-in
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
                               XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, XDG_CACHE_HOME=home)
            application = subprocess.Popen(
                [cogtrain, "--api-host", address, "--video-host", address, "--video-host-zh", address],
                env=environment)
            visit(the_application("cogtrain"))
        finally:
            for process in (application, server):
                if process is not None:
                    process.terminate()
                    process.wait(10)


def main():
    cogtrain, practice_server = sys.argv[1:3]
    # The bus is there before the application asks for it, as on a desktop with a screen reader running.
    Atspi.get_desktop(0)

    def sign_in_and_play(found):
        walk(found)
        popups_are_heard(found)
        print("screen_reader: sign-in, game list, course list and game are all offered by name")

    run(cogtrain, practice_server, [], sign_in_and_play)
    run(cogtrain, practice_server, ["--game", "target-scroll", "--level", "12"], scrolled_cells_are_located)


def in_tree(node):
    """Whether a walk down from the application comes to `node`."""
    while node.get_role() != Atspi.Role.APPLICATION:
        parent, index = node.get_parent(), node.get_index_in_parent()
        if parent is None or index < 0 or parent.get_child_at_index(index).path != node.path:
            return False
        node = parent
    return True


def can_hold_focus(node):
    """Shows, takes presses, and has a name to be spoken by."""
    return is_showing(node) and node.get_state_set().contains(Atspi.StateType.ENABLED) and node.get_name() != ""


def login(application):
    Role = Atspi.Role
    type_into(find(application, Role.TEXT, "Username"), "student")
    type_into(find(application, Role.TEXT, "Password"), PASSWORD)
    click(find(application, Role.PUSH_BUTTON, "Login"))


def walk(application):
    Role = Atspi.Role
    focus = Focus()
    type_into(find(application, Role.TEXT, "Username"), "student")
    since = focus.mark()
    type_into(find(application, Role.TEXT, "Password"), PASSWORD)
    heard = focus.awaited(since, "the password field", lambda heard: heard.name != "Username")
    if (heard.role, heard.name) != (Role.TEXT, "Password") or not in_tree(heard.node):
        fail(f"the focus on the password field is heard on {heard.role.value_nick} {heard.name!r}, "
             f"{'in' if in_tree(heard.node) else 'outside'} the tree")
    print(f"screen_reader: the password field is heard as {heard.role.value_nick} {heard.name!r}")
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


def popups_are_heard(application):
    """Keys and the bus open popups in a game, and a screen reader hears each as it opens."""
    focus = Focus()
    press(find(application, Atspi.Role.PUSH_BUTTON, "Elementary"))
    find(application, Atspi.Role.PUSH_BUTTON, "Start")  # keys go to the game only once it is on screen
    exit_popup_by_keys(focus)
    start_by_keys(application, focus)
    verdict_alert(application, focus)


def scrolled_cells_are_located(application):
    """A tool that met the cells of a long grid as it opened, some of them out of sight, locates each cell that comes
    into sight as the grid scrolls by what it was told then: where it is, as it is for every item, and that it shows,
    from the events of the bus."""
    Role = Atspi.Role
    login(application)
    press(find(application, Role.PUSH_BUTTON, "Target Scroll"))
    press(find(application, Role.PUSH_BUTTON, "Elementary"))
    start = find(application, Role.PUSH_BUTTON, "Start")
    kept = {}  # what was first read of each cell, by its path: its interfaces
    for node in nodes(application):
        if node.get_role() == Role.PUSH_BUTTON and ", Row " in node.get_name():
            kept.setdefault(node.path, node.get_interfaces())
    press(start)
    instruction = next(node.get_name() for node in nodes(application) if node.get_name().startswith("Tap every "))
    letter = instruction[len("Tap every "):].split(".")[0]
    first_in_sight = lambda: next(node.path for node in nodes(application)
                                  if ", Row " in node.get_name() and is_showing(node))
    top = first_in_sight()
    deadline = time.monotonic() + WAIT
    while first_in_sight() == top:
        if time.monotonic() > deadline:
            fail("the grid never scrolled")
        targets = [node for node in nodes(application) if node.get_name().startswith(letter + ", Row ")
                   and can_hold_focus(node)]
        if targets:
            press(targets[0])
        time.sleep(0.5)
    time.sleep(1)  # the grid moves into place
    located = 0
    for node in nodes(application):
        if node.path not in kept or not is_showing(node):
            continue
        if "Component" not in kept[node.path]:
            fail(f"{node.get_name()!r} came into sight, but the tool was not told where it can be")
        located += 1
    if located == 0:
        fail("no cell that was met before the grid scrolled is in sight")
    print(f"screen_reader: {located} cells of target-scroll in sight after a scroll are located by what was kept")


if __name__ == "__main__":
    main()
