# Walks the editor's accessible tree through the AT-SPI registry, as a screen reader does, and
# fails when a control a user reaches has no name, or when the window is not found at all.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

NAMED_ROLES = {"push button", "toggle button", "radio button", "check box", "text", "menu item",
               "tree", "tree table"}
EXPECTED = {"Bindings", "Filter", "Find key", "Assign Key:", "Clear Key", "Clear the key", "Save",
            "Apply", "New file", "Undo", "Handbook"}


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.name == name:
                return application
        time.sleep(0.3)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


application = find_application("zem-admin-hotkeys", 30)
if application is None:
    print("accessibility: the editor never appeared on the AT-SPI bus")
    sys.exit(1)
names = set()
unnamed = []
for node in walk(application):
    role = node.getRoleName()
    if role not in NAMED_ROLES:
        continue
    # Menu items are reached by opening their menu; anything else only while it is shown.
    if role != "menu item" and not node.getState().contains(pyatspi.STATE_SHOWING):
        continue
    name = node.name.strip()
    if name:
        names.add(name)
    else:
        unnamed.append(f"{role} in {node.parent.getRoleName()} '{node.parent.name}'")

# The keyboard map, opened from the View menu: each key a button named for its combination,
# with its state as description.
keys = {}
for node in walk(application):
    if node.getRoleName() in ("check menu item", "menu item") and node.name == "Keyboard":
        node.queryAction().doAction(0)
        break
deadline = time.time() + 10
while time.time() < deadline and "F4" not in keys:
    time.sleep(0.3)
    for node in walk(application):
        if node.getRoleName() == "push button" and node.parent is not None and node.parent.name == "Keyboard":
            keys[node.name] = node.description
if keys.get("F4") != "free" or keys.get("Esc") != "free":
    print(f"accessibility: the keyboard map's keys do not read out as buttons (found {len(keys)})")
    unnamed.append("keyboard map")
else:
    names.add("keyboard map")


def wait_for(what, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def find(role, name=None, starts=None):
    for node in walk(application):
        if node.getRoleName() != role:
            continue
        if (name is None or node.name == name) and (starts is None or node.name.startswith(starts)):
            return node
    return None


def pump(done, seconds=3):
    """Lets events from the editor arrive until `done` holds."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline and not done():
        context.iteration(False)
        time.sleep(0.02)


def journey():
    """Find a row by the filter, record a key for it and hear each step; read a problem row."""
    problems = []
    # What a screen reader hears of the focus, listened to from the start: a listener takes a
    # moment to reach the editor.
    heard = []
    listener = lambda event: heard.append(event.source.name) if event.detail1 else None
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    field = find("text", "Filter")
    field.queryEditableText().setTextContents("close a window")
    cell = wait_for(lambda: find("table cell", starts="close a window"))
    if cell is None:
        return ["the filter's row is not found as a cell named for its action"]
    if not cell.name.endswith(", Alt+F4"):
        problems.append(f"the row is heard as '{cell.name}', without its key")
    # The row chosen as the tree's table selects rows.
    table = cell.parent.queryTable()
    table.addRowSelection(table.getRowAtIndex(cell.getIndexInParent()))
    recorder = wait_for(lambda: find("push button", "Alt+F4"))
    if recorder is None:
        return problems + ["the recorder does not say the row's key"]
    recorder.queryAction().doAction(0)
    prompt = "Recording: press the new combination; Escape twice to cancel"
    if not wait_for(lambda: recorder.name == prompt and recorder.getState().contains(pyatspi.STATE_FOCUSED)):
        return problems + [f"the armed recorder says '{recorder.name}' (focused: "
                           f"{recorder.getState().contains(pyatspi.STATE_FOCUSED)})"]
    subprocess.run(["xdotool", "key", "ctrl+alt+b"], check=True)
    said = wait_for(lambda: recorder.name if recorder.name.startswith("Ctrl+Alt+B assigned to") else None)
    if said != "Ctrl+Alt+B assigned to close a window (recommend)":
        problems.append(f"after the combination the recorder says '{recorder.name}'")
    if not wait_for(lambda: find("table cell", "close a window (recommend), Ctrl+Alt+B")):
        problems.append("the row's name does not give its new key")
    # Back into the tree from the field, the event a screen reader follows names the current row,
    # not the tree alone. Without a window manager the window is given the input focus by hand.
    subprocess.run(["xdotool", "search", "--name", "^Zem hotkeys editor", "windowfocus", "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    field.queryComponent().grabFocus()
    pump(lambda: heard and heard[-1] == "Filter")
    # Tab, past Find key, into the tree.
    subprocess.run(["xdotool", "key", "Tab", "Tab"], check=True)
    pump(lambda: heard and heard[-1] not in ("Filter", "Find key"))
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
    if not heard or not heard[-1].startswith("close a window"):
        problems.append(f"entering the tree, the focus events name {heard}")
    field.queryEditableText().setTextContents("is:problem")
    sick = wait_for(lambda: find("table cell", starts="no-such-program-here"))
    wanted = 'warning: the program of "no-such-program-here" is not installed'
    if sick is None or sick.description != wanted:
        problems.append(f"the problem row's description is '{sick.description if sick else None}'")
    return problems


for problem in journey():
    unnamed.append(f"step of the journey: {problem}")
for node in walk(application):
    if node.getRoleName() == "menu item" and node.name == "Handbook":
        node.queryAction().doAction(0)
        break
if wait_for(lambda: find("heading", "Keys")):
    names.add("Handbook headings")
missing = sorted((EXPECTED | {"Handbook headings"}) - names)
for problem in unnamed:
    print(f"accessibility: a {problem} has no name")
for name in missing:
    print(f"accessibility: nothing is named '{name}'")
print(f"accessibility: {len(names)} names, {len(unnamed)} unnamed, {len(missing)} missing")
sys.exit(1 if unnamed or missing else 0)
