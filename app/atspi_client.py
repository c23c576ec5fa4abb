"""A screen reader's view of the trainer, over AT-SPI.

Started inside a private D-Bus session (see atspi_test.sh): it starts the program by its path,
waits for its window on the accessibility bus, then, as one long-running client with a cache and
an event loop (as Orca is), presses Deal and Show Counts through their AT-SPI actions and reads
back every card slot, every count and the notifications the program speaks. It ends the program
with Exit. Any mismatch is printed and fails the run.
"""

import os
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

RANKS = ["Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack",
         "Queen", "King", "Ace"]
SUITS = ["Clubs", "Diamonds", "Hearts", "Spades"]
CARD = re.compile(r"^(%s) of (%s)$" % ("|".join(RANKS), "|".join(SUITS)))


def hi_lo(name):
    rank = RANKS.index(CARD.match(name).group(1))
    return 1 if rank <= 4 else (0 if rank <= 7 else -1)


def blackjack_value(name):
    rank = RANKS.index(CARD.match(name).group(1))
    return rank + 2 if rank <= 8 else (10 if rank <= 11 else 11)


class Client:
    def __init__(self, program):
        self.program = program
        self.failures = []
        self.spoken = []
        self.named = {}
        self.focused = []
        self.app = None
        self.heard = 0
        self.process = None
        self.steps = [self.find_window, self.deal, self.read_deal, self.show_counts,
                      self.read_counts, self.open_drill, self.find_drill, self.start_countdown]
        self.steps += [self.read_card, self.next_card] * (DRILL_CARDS - 1)
        self.steps += [self.read_card, self.stop_countdown, self.read_question,
                       self.close_drill, self.exit]

    # -- helpers ---------------------------------------------------------------------------

    def check(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def all_objects(self, root=None):
        found = []

        def walk(obj, depth=0):
            if obj is None or depth > 30:
                return
            found.append(obj)
            for i in range(obj.childCount):
                walk(obj.getChildAtIndex(i), depth + 1)

        walk(root or self.app)
        return found

    @staticmethod
    def showing(obj):
        states = obj.getState()
        return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)

    @staticmethod
    def text_of(obj):
        try:
            text = obj.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return None

    def by_role_and_name(self, role, name):
        for obj in self.all_objects():
            if obj.getRole() == role and obj.name == name:
                return obj
        return None

    def press(self, name):
        button = self.by_role_and_name(pyatspi.ROLE_PUSH_BUTTON, name)
        self.check(button is not None, "a push button named %r" % name)
        if button is not None:
            action = button.queryAction()
            self.check(action.getName(0) in ("Press", "press", "click"),
                       "%r offers its press action (%s)" % (name, action.getName(0)))
            action.doAction(0)

    def on_any(self, event):
        pass  # heard, so that the cache follows the program

    def on_showing(self, event):
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
            self.spoken.append(event.source.name)
            if os.environ.get("ATSPI_DEBUG"):
                print("      heard %r (%r)" % (event.source.name, self.named.get(hash(event.source))))

    def on_focused(self, event):
        if event.detail1:
            self.focused.append(event.source.name)

    def on_named(self, event):
        if os.environ.get("ATSPI_DEBUG"):
            print("      named %s %r" % (event.source.getRoleName(), event.any_data))
        self.named[hash(event.source)] = event.any_data

    # -- steps -----------------------------------------------------------------------------

    def find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and (child.name or "").lower() == "vorpeth":
                self.app = child
        if self.app is None:
            return False  # not yet on the bus: try again
        frame = self.by_role_and_name(pyatspi.ROLE_FRAME, "Vorpeth Trainer - Orlanek")
        self.check(frame is not None, "the trainer window is on the accessibility bus")
        # Read everything once, as a screen reader does when a window appears: the counts are
        # cached while hidden, which is what must not stick.
        self.slots_and_counts()
        return True

    def slots_and_counts(self):
        slots = {}
        counts = {}
        for obj in self.all_objects():
            match = re.match(r"^Hand (\d), card (\d)$", obj.description or "")
            if obj.getRole() == pyatspi.ROLE_IMAGE and match:
                slots[(int(match.group(1)), int(match.group(2)))] = obj
            for role in COUNT_ROLES:  # named by its role, then its value once it has one
                if obj.getRole() == pyatspi.ROLE_LABEL and (obj.name or "").startswith(role) and \
                        re.match(r"^( .*)?$", obj.name[len(role):]) and not obj.name.endswith(":"):
                    counts[role] = obj
        return slots, counts

    def deal(self):
        self.heard = len(self.spoken)
        self.press("Deal")
        return True

    def announced(self):
        """True once the program has spoken since the last press. Its events arrive in order, so
        by then the cache has heard every change that the press made before it."""
        return len(self.spoken) > self.heard

    def read_deal(self):
        if not self.announced():
            return False  # again shortly
        slots, counts = self.slots_and_counts()
        self.check(len(slots) == 16, "16 card slots named by hand and place (%d)" % len(slots))
        if len(slots) != 16:
            for obj in self.all_objects():
                print("      %s %r %r" % (obj.getRoleName(), obj.name, obj.description))
            return True
        self.hands = []
        dealt = 0
        for hand in range(1, 5):
            cards = [slots[(hand, place)].name for place in range(1, 5)]
            laid = [c for c in cards if c != "empty"]
            dealt += len(laid)
            self.check(all(CARD.match(c) for c in laid) and cards[:len(laid)] == laid,
                       "hand %d reads as cards then empty slots: %s" % (hand, ", ".join(cards)))
            total = sum(blackjack_value(c) for c in laid)
            self.check(len(laid) == 4 or total > 17,
                       "hand %d took cards until it passed 17 or held four (%d)" % (hand, total))
            self.hands.append(laid)
        self.check(all(not self.showing(counts[name]) for name in counts),
                   "every count is hidden after the Deal")
        display = self.by_role_and_name(pyatspi.ROLE_TEXT, "Cards Left")
        self.check(display is not None and self.text_of(display) == str(416 - dealt),
                   "Cards Left reads %s" % (416 - dealt))
        said = self.spoken[-1] if self.spoken else ""
        expected = " ".join("Hand %d: %s." % (i + 1, ", ".join(c.split(" ")[0] for c in h))
                            for i, h in enumerate(self.hands))
        self.check(said == "%s %d left." % (expected, 416 - dealt),
                   "the Deal was announced by its ranks: %r" % said)
        self.read_hand_groups()
        return True

    def read_hand_groups(self):
        """Each hand is a group named by it, holding its four slots and its count."""
        # Qt's groups reach AT-SPI as panels.
        groups = [o for o in self.all_objects()
                  if o.getRole() in (pyatspi.ROLE_GROUPING, pyatspi.ROLE_PANEL) and
                  re.match(r"^Hand \d$", o.name or "")]
        self.check([g.name for g in groups] == ["Hand %d" % i for i in range(1, 5)],
                   "the hands are groups Hand 1 to Hand 4 (%s)" % [g.name for g in groups])
        for hand, group in enumerate(groups, 1):
            members = [group.getChildAtIndex(i) for i in range(group.childCount)]
            self.check([m.description for m in members[:4]] ==
                       ["Hand %d, card %d" % (hand, p) for p in range(1, 5)] and
                       members[4].name == "Hand %d count" % hand and
                       all(m.parent == group for m in members),
                       "Hand %d holds its slots and its count" % hand)

    def show_counts(self):
        self.heard = len(self.spoken)
        self.press("Show Counts")
        return True

    def read_counts(self):
        if not self.announced():
            return False
        slots, counts = self.slots_and_counts()
        values = {}
        for name in COUNT_ROLES:
            label = counts.get(name)
            self.check(label is not None and self.showing(label),
                       "%r is showing and visible" % name)
            values[name] = self.text_of(label) if label is not None else None
            self.check(label is not None and label.name == name,
                       "%r is named by its role alone (%r)" % (name, label and label.name))
        running = 0
        for i, hand in enumerate(self.hands):
            count = sum(hi_lo(c) for c in hand)
            running += count
            self.check(values["Hand %d count" % (i + 1)] == str(count),
                       "Hand %d count reads %s (%s)" % (i + 1, count, values["Hand %d count" % (i + 1)]))
        self.check(values["Running Count"] == str(running),
                   "Running Count reads %d (%s)" % (running, values["Running Count"]))
        self.check(values["Table Total"] == str(running), "Table Total reads %d" % running)
        self.check(bool(re.match(r"^[1-5] Units?$", values["Bet"] or "")),
                   "Bet reads a bet (%s)" % values["Bet"])
        title = self.by_role_and_name(pyatspi.ROLE_LABEL, "Running Count:")
        labelled = [r for r in counts["Running Count"].getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.check(title is not None and labelled and labelled[0].getTarget(0) == title,
                   "Running Count is labelled by its title")
        said = self.spoken[-1] if self.spoken else ""
        self.check(said == "Running count %s, true count %s, table total %s, bet %s." %
                   (values["Running Count"], values["True Count"], values["Table Total"],
                    values["Bet"]), "Show Counts was announced in one sentence: %r" % said)
        return True

    # -- the Count Drill: a countdown dealt at the player's own key presses, read card by card --

    def open_drill(self):
        item = self.by_role_and_name(pyatspi.ROLE_MENU_ITEM, "Count Drill...")
        self.check(item is not None, "Tools offers Count Drill...")
        item.queryAction().doAction(0)
        return True

    def find_drill(self):
        self.drill = self.by_role_and_name(pyatspi.ROLE_DIALOG, "Count Drill") or \
            self.by_role_and_name(pyatspi.ROLE_FRAME, "Count Drill")
        if self.drill is None:
            return False
        own = self.by_role_and_name(pyatspi.ROLE_CHECK_BOX, "Deal at my own key presses")
        self.check(own is not None, "the drill offers dealing at the player's own key presses")
        own.queryAction().doAction(0)
        return True

    def start_countdown(self):
        self.drill_cards = []
        self.heard = len(self.spoken)
        self.press("Start")
        return True

    def read_card(self):
        """Once the card is announced: one notification, the shown card's rank and nothing else."""
        if not self.announced():
            return False
        said = self.spoken[self.heard:]
        shown = [o for o in self.all_objects(self.drill)
                 if o.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE)
                 and CARD.match(o.name or "") and self.showing(o)]
        card = shown[0].name if shown else ""
        self.drill_cards.append(card)
        number = len(self.drill_cards)
        self.check(len(said) == 1 and said[0] == card.split(" ")[0],
                   "drill card %d is heard by its rank alone: %r for %r" % (number, said, card))
        if number > 1:  # the first card moves the focus from Start; after it, nothing moves
            moved = self.focused[self.focus_mark:]
            self.check(not moved, "nothing else is spoken before card %d (focus: %r)" % (number, moved))
        return True

    def next_card(self):
        self.heard = len(self.spoken)
        self.focus_mark = len(self.focused)
        self.press("Next Cards")
        return True

    def stop_countdown(self):
        self.heard = len(self.spoken)
        self.press("Stop")
        return True

    def read_question(self):
        if not self.announced():
            return False
        question = "Type the running count of the %d cards seen and press Enter." % DRILL_CARDS
        self.check(self.spoken[self.heard:] == [question],
                   "after Stop the question is heard: %r" % self.spoken[self.heard:])
        prompt = [o for o in self.all_objects() if o.getRole() == pyatspi.ROLE_LABEL and o.name == "Prompt"]
        self.check(len(prompt) == 1 and self.text_of(prompt[0]) == question,
                   "the prompt's text is readable (%r)" % (prompt and self.text_of(prompt[0])))
        self.check(len(self.drill_cards) == DRILL_CARDS and all(CARD.match(c) for c in self.drill_cards),
                   "the countdown's %d cards were read back in order: %s" %
                   (DRILL_CARDS, ", ".join(self.drill_cards)))
        return True

    def close_drill(self):
        self.press("Stop")  # drops the attempt
        self.press("Close")
        return True

    def exit(self):
        self.press("Exit")
        return True

    # -- running ---------------------------------------------------------------------------

    def run(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([self.program], env=env, stdin=subprocess.DEVNULL)
        # The events a screen reader listens to; the program sends only what someone hears.
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_named, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.on_focused, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_any, "object:property-change",
                                               "object:state-changed", "object:children-changed",
                                               "window")
        GLib.timeout_add(500, self.next_step)
        GLib.timeout_add_seconds(60, self.give_up)
        pyatspi.Registry.start()
        try:
            self.process.wait(timeout=10)
            self.check(self.process.returncode == 0, "Exit ended the program")
        except subprocess.TimeoutExpired:
            self.check(False, "Exit ended the program")
            self.process.kill()
        return 1 if self.failures else 0

    def next_step(self):
        if self.process.poll() is not None and self.steps and self.steps[0] != self.exit:
            self.check(False, "the program is running")
            pyatspi.Registry.stop()
            return False
        try:
            done = self.steps[0]()
        except Exception as error:  # a step that cannot read what it needs fails the run
            self.check(False, "%s: %r" % (self.steps[0].__name__, error))
            self.steps.clear()
            pyatspi.Registry.stop()
            return False
        if done:
            self.steps.pop(0)
        if not self.steps:
            pyatspi.Registry.stop()
            return False
        return True  # again in half a second, after the program has done its work

    def give_up(self):
        self.check(False, "finished within a minute (left: %s)" % [s.__name__ for s in self.steps])
        pyatspi.Registry.stop()
        return False


DRILL_CARDS = 10

COUNT_ROLES = ["Hand 1 count", "Hand 2 count", "Hand 3 count", "Hand 4 count", "Running Count",
               "True Count", "Table Total", "Bet"]

if __name__ == "__main__":
    sys.exit(Client(sys.argv[1]).run())
