"""Chooses a menu item of the running program over AT-SPI, as a screen reader user would, then
presses Deal so that the table shows cards: open_menu_item.py ITEM (an empty ITEM only deals).
Used by screenshots.sh."""

import sys
import time

import pyatspi


def find(obj, role, name, depth=0):
    if obj is None or depth > 30:
        return None
    if obj.getRole() == role and obj.name == name:
        return obj
    for i in range(obj.childCount):
        found = find(obj.getChildAtIndex(i), role, name, depth + 1)
        if found:
            return found
    return None


def main(item_name):
    for _ in range(60):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next((a for a in apps if a is not None and (a.name or "").lower() == "vorpeth"), None)
        deal = app and find(app, pyatspi.ROLE_PUSH_BUTTON, "Deal")
        if deal:
            deal.queryAction().doAction(0)
            if item_name:
                time.sleep(0.5)
                find(app, pyatspi.ROLE_MENU_ITEM, item_name).queryAction().doAction(0)
            return 0
        time.sleep(0.25)
    print("the program did not appear on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else ""))
