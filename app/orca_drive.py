"""Plays the Count Drill as a blind player does, for orca_check.sh: opens it from the Tools menu,
runs a whole deck countdown at 1 card a second, answers, then asks for a true-count and a bet
question from the keyboard and answers each. Orca, running beside it, writes what it speaks to its
debug log; orca_check.sh reads that."""

import sys
import time

import pyatspi

ALT, D, DOWN, RETURN = 64, 40, 116, 36  # X key codes
def find(obj, role, name, depth=0):
    if obj is None or depth > 30: return None
    if obj.getRole() == role and obj.name == name: return obj
    for i in range(obj.childCount):
        r = find(obj.getChildAtIndex(i), role, name, depth + 1)
        if r: return r
    return None
app = None
for _ in range(120):
    d = pyatspi.Registry.getDesktop(0)
    for i in range(d.childCount):
        c = d.getChildAtIndex(i)
        if c is not None and (c.name or "").lower() == "vorpeth": app = c
    if app and find(app, pyatspi.ROLE_PUSH_BUTTON, "Deal"): break
    time.sleep(0.25)
def press(name, role=pyatspi.ROLE_PUSH_BUTTON):
    found = find(app, role, name)
    print("press", name, found is not None, flush=True)
    found.queryAction().doAction(0)
def key(code):
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
    time.sleep(0.3)


def typed(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.3)
press("Count Drill...", pyatspi.ROLE_MENU_ITEM)
time.sleep(2)
press("Start")
time.sleep(55)  # 52 cards at 1 a second
typed("0")  # the count of the deck, and Enter: the verdict
key(RETURN)
time.sleep(3)
for drill in ("true count", "bet"):  # Alt+D comes to the drill choice, Down takes the next drill
    pyatspi.Registry.generateKeyboardEvent(ALT, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(D, None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(ALT, None, pyatspi.KEY_RELEASE)
    time.sleep(0.5)
    key(DOWN)
    time.sleep(0.5)
    press("Start")
    time.sleep(4)
    typed("1")
    key(RETURN)
    time.sleep(4)
