"""Reads the running program as a screen reader does, over AT-SPI, and drives it through the
same interfaces: the frame, the sample table, a calculation, a changed cell, the error box and
the side pane's Check view, whose verdict is announced.
Keys go in through xdotool, as a user's would. Exits non-zero at the first mismatch."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = sys.argv[1]  # the X window of the program, for the keys
failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")
        print(f"FAIL {what}: got {got!r}, expected {expected!r}")
    else:
        print(f"ok   {what}: {got!r}")


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    sys.exit(f"FAIL {what} did not appear")


def pump(seconds):
    """Lets queued AT-SPI events reach the listeners."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def eventually(condition, seconds=10):
    """Whether the condition holds within the time: a loaded machine delivers events late."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        pump(0.05)
    return True


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name=None):
    for acc in descendants(root):
        if acc.getRole() == role and (name is None or acc.name == name):
            return acc
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "kelmora" and app.childCount > 0:
            return app
    return None


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def text_of(acc):
    return acc.queryText().getText(0, -1)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:  # the source may be gone by now
        pass


for kind in ("object:property-change:accessible-name", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(listen, kind)

app = wait_for(application, "the program on the accessibility bus")
frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Kelmora"), "the frame 'Kelmora'")
print("ok   the window is a frame named 'Kelmora'")

# The sample table: its shape, its headers and a row of the default table.
table = wait_for(lambda: find(frame, pyatspi.ROLE_TABLE, "Sample table"), "the sample table")
grid = table.queryTable()
check("table size", (grid.nRows, grid.nColumns), (20, 3))
check("column headers", [grid.getColumnHeader(c).name for c in range(3)], ["", "x value", "y value"])
check("row 5 header", grid.getRowHeader(5).name, "4")
check("row 5", [grid.getAccessibleAt(5, c).name for c in (1, 2)], [" 80", "0.984808"])
check("cell role", grid.getAccessibleAt(5, 2).getRole(), pyatspi.ROLE_TABLE_CELL)

# A calculation at 30 degrees, typed and pressed through the accessibility interfaces.
angle = find(frame, pyatspi.ROLE_TEXT, "Enter X Value")
angle.queryEditableText().setTextContents("30")
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Calculate"))
fields = ["Calculated Y Value", "Sine (x)", "Error", "Iterations"]
expected = ["0.502095", "0.500000", "0.2095 %", "24"]


def results():
    return [text_of(find(frame, pyatspi.ROLE_TEXT, name)) for name in fields]


eventually(lambda: results() == expected)
check("results at 30", results(), expected)

# The user moves to row 2's ordinate and types a text that is not a number: the reader hears
# the cell take the focus and its new text.
subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
table.queryComponent().grabFocus()
heard.clear()
keys("Right", "Down")
check("focus on row 2's ordinate", eventually(lambda: any(
    e[0].startswith("object:state-changed:focused") and e[1] == pyatspi.ROLE_TABLE_CELL
    and e[2] == "0.342020" and e[3] == 1 for e in heard)), True)
keys("BackSpace", "a", "b", "c")
check("the editor is read with its cell", eventually(lambda: any(
    e[1] == pyatspi.ROLE_TEXT and e[2] == "y value, row 1" for e in heard)), True)
check("the cell's new text is announced", eventually(lambda: any(
    e[0].startswith("object:property-change:accessible-name") and e[2] == "abc"
    for e in heard)), True)
keys("Return")
eventually(lambda: grid.getAccessibleAt(2, 2).name == "abc")
check("row 2's ordinate", grid.getAccessibleAt(2, 2).name, "abc")

# Calculate now stops on the cell, and the error box's text can be read.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Calculate"))


def error_box():
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == "kelmora":
            return window
    return None


box = wait_for(error_box, "the error box")
message = "'abc' is not a valid floating point value."
said = [acc.name for acc in descendants(box) if acc.getRole() == pyatspi.ROLE_LABEL]
check("the error box says", message if message in said else said, message)
press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
check("the error box closed", eventually(lambda: error_box() is None), True)

# The side pane's Check view: an answer typed and checked through the accessibility interfaces;
# the verdict is announced.
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Plot"))
tab = wait_for(lambda: find(frame, pyatspi.ROLE_PAGE_TAB, "Check"), "the Check tab")
tab.queryAction().doAction(0)
estimate = wait_for(lambda: find(frame, pyatspi.ROLE_TEXT, "Your estimate"), "Your estimate")
estimate.queryEditableText().setTextContents("0.5031")
heard.clear()
press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Check"))
# Row 1's ordinate still holds "abc": the check says where the table stops.
verdict = "Kelmora cannot read the table: row 1, y value: 'abc' is not a valid floating point value."

check("the verdict is announced", eventually(lambda: any(
    e[0].startswith("object:property-change:accessible-name") and e[2] == verdict
    for e in heard)), True)

if failures:
    sys.exit(f"{len(failures)} check(s) failed")
