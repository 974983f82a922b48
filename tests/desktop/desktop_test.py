#!/usr/bin/python3
"""Kelvaro Velmora on a real desktop: the program binary under Xvfb with openbox, driven and read
from outside as a person and a screen reader meet it (X window properties, keys, AT-SPI).

    /usr/bin/python3 tests/desktop/desktop_test.py --program build/kelvaro-velmora [unittest args]

Every test gets a desktop of its own (see session.py): its own X display, window manager,
session and accessibility buses, HOME and XDG_RUNTIME_DIR; all of it ends with the test.
Needs: xvfb openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import (AccessibilityError, Desktop, poll,  # noqa: E402
                     program_from_command_line, run_tests)

PROGRAM = None  # set from --program
CAPTION = "Kelvaro Velmora v1.15"
GENERATE = "Generate My Velmora Reading"
TABS = ("Sun Sign Velmora", "Sun Sign", "Planet Velmora")


# --- what a reading shows ----------------------------------------------------------------------
# Per tab of the display window: the value labels as (caption, value), the pictures by what they
# show, and the hexagram figures as (pane title, the figure's lines top first: S solid, B broken).

def hexagram_announcement(title, lines_top_first):
    """A figure is read out bottom line first, as a hexagram is built."""
    words = {"S": "solid", "B": "broken"}
    return f"{title}: " + ", ".join(words[c] for c in reversed(lines_top_first))


Reading = collections.namedtuple("Reading", "sign day month year tabs")
Tab = collections.namedtuple("Tab", "values pictures hexagrams")

CAPRICORN_1900 = Reading("Capricorn", "1", "January", "1900", {
    "Sun Sign Velmora": Tab(
        [("Corresponding Rune Stone", "Nauthiz"),
         ("Alternative Names", "Noicz, Naud, Naudr, Nied"),
         ("Favorable Color", "Black"),
         ("Nordic God", "Nornir,Etins"),
         ("Keyword", "Need, Help, Resistance, Love")],
        ["Rune stone Nauthiz"],
        [("The Joyous (The Great Nebula)", "BSSBSS"),
         ("The Joyous (The Great Nebula)", "BSSBSS")]),
    "Sun Sign": Tab(
        [("Your Sun Sign", "Capricorn"),
         ("Element", "Earth"),
         ("Lucky Number", "8 and 2"),
         ("Lucky Color", "Brown"),
         ("Lucky Day", "Saturday"),
         ("Compatibility", "Taurus and Virgo"),
         ("Birthstone", "Garnet"),
         ("Quality", "Cardinal"),
         ("Famous Personalities born under this sign",
          "Louis Pasteur, Rudyard Kipling, Henri Matisse, J. R. R. Tolkien, Louis Braille, "
          "Elvis Presley, Simone de Beauvoir")],
        ["Capricorn medallion"],
        []),
    "Planet Velmora": Tab(
        [("Stone Associated With Planet", "Perthro"),
         ("God Associated With Planet", "Nornir"),
         ("Color Associated With Planet", "Black"),
         ("Your Favorable Planet is", "Saturn"),
         ("Alternative Names", "Pertra, Peordh"),
         ("Keywords", "Birth, Wisdom, Kinship, Manifestation, Chance, Luck")],
        ["Rune stone Perthro"],
        [("Following (The Foghorn)", "BSSBBS"),
         ("Marrying Maiden (Old Thunder)", "BBSBBS")]),
})

ARIES_1980 = Reading("Aries", "21", "March", "1980", {
    "Sun Sign Velmora": Tab(
        [("Corresponding Rune Stone", "Fehu"),
         ("Alternative Names", "Faihu, Foeh, Fe"),
         ("Favorable Color", "Light Red"),
         ("Nordic God", "Aesir"),
         ("Keyword", "Wealth, Mobility, Fulfillment, Intuition")],
        ["Rune stone Fehu"],
        [("Happiness (The Hollow Thunder)", "BBSBBB"),
         ("Returning (Repeating Thunder)", "BBBBBS")]),
    "Sun Sign": Tab(
        [("Your Sun Sign", "Aries"),
         ("Element", "Fire"),
         ("Lucky Number", "9"),
         ("Lucky Color", "Red"),
         ("Lucky Day", "Tuesday"),
         ("Compatibility", "Leo and Sagittarius"),
         ("Birthstone", "Diamond"),
         ("Quality", "Cardinal"),
         ("Famous Personalities born under this sign",
          "Vincent van Gogh, Joseph Haydn, Hans Christian Andersen, Maya Angelou, "
          "Charlie Chaplin")],
        ["Aries medallion"],
        []),
    "Planet Velmora": Tab(
        [("Stone Associated With Planet", "Thurisaz"),
         ("God Associated With Planet", "Thor"),
         ("Color Associated With Planet", "Bright Red"),
         ("Your Favorable Planet is", "Mars"),
         ("Alternative Names", "Thuith, Thorn, Thurs"),
         ("Keywords", "Protection, Action, Destruction, Willpower")],
        ["Rune stone Thurisaz"],
        [("Initial Difficulty (The White Water)", "BSBBBS"),
         ("Removing Obstacles (Young Thunder)", "BSBSBB")]),
})


# A saved reading for Anna Lindqvist, 21 March 1980 (Aries).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                       "anna-lindqvist.vlm"), "rb") as _f:
    ANNA_LINDQVIST_FILE = _f.read()


def announced_names(reading):
    """Everything of a reading that a screen reader names, per tab: labels, then pictures."""
    out = {}
    for tab, t in reading.tabs.items():
        out[tab] = ([f"{c}: {v}" for c, v in t.values],
                    t.pictures + [hexagram_announcement(title, lines)
                                  for title, lines in t.hexagrams])
    return out


# --- reading the accessible tree -----------------------------------------------------------------

def walk(node, parent=None):
    yield node, parent
    for child in node["children"]:
        yield from walk(child, node)


def find_all(node, role=None, name=None):
    return [n for n, _ in walk(node)
            if (role is None or n["role"] == role) and (name is None or n["name"] == name)]


def find_one(node, role, name=None):
    found = find_all(node, role, name)
    if len(found) != 1:
        raise AssertionError(f"expected one {role} {name!r}, found {len(found)}")
    return found[0]


def send_synthetic_destroy_notify(display, window):
    """Sends `window` a DestroyNotify as any X client can (XSendEvent marks it as sent)."""
    import ctypes
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class DestroyWindowEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                    ("pad", ctypes.c_long * 24)]  # an XEvent is 24 longs at least
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise AssertionError(f"cannot open display {display}")
    try:
        destroy_notify, structure_notify_mask = 17, 1 << 17
        event = DestroyWindowEvent(type=destroy_notify, event=window, window=window)
        if not xlib.XSendEvent(dpy, window, 0, structure_notify_mask, ctypes.byref(event)):
            raise AssertionError("XSendEvent refused the DestroyNotify")
        xlib.XFlush(dpy)
    finally:
        xlib.XCloseDisplay(dpy)


def missing(expected, seen):
    """What of the expected list (with repeats) the seen list lacks."""
    return list((collections.Counter(expected) - collections.Counter(seen)).elements())


class ProgramTestCase(unittest.TestCase):
    """Starts a private desktop and the program on it for each test."""

    program_env = {}

    def setUp(self):
        self.desktop = Desktop().start()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start_program(PROGRAM, self.program_env)
        self.main_window = self.wait_new_window(set(), "the main window at start")

    # --- windows ---

    def windows(self, process=None):
        return self.desktop.managed_windows((process or self.program).pid)

    def wait_new_window(self, known, what, timeout_s=10, process=None):
        """The first window of the program that the window manager shows and that is not in
        known."""
        process = process or self.program
        found = poll(lambda: [w for w in self.windows(process) if w not in known]
                     or process.poll() is not None, timeout_s)
        if process.poll() is not None:
            self.fail(f"{what}: the program ended (exit status {process.returncode}); "
                      f"its output:\n{self.desktop.log(process.log_name)[-2000:]}")
        if not found:
            self.fail(f"{what}: no new window within {timeout_s} s; the program shows "
                      f"{[self.desktop.window_names(w) for w in self.windows(process)]}")
        return found[0]

    def wait_windows_are(self, expected, what, timeout_s=5):
        if not poll(lambda: self.windows() == expected, timeout_s):
            self.fail(f"{what}: the program shows "
                      f"{[self.desktop.window_names(w) for w in self.windows()]}")

    # --- the accessible side ---

    @property
    def a11y(self):
        return self.desktop.agent

    def app(self):
        if not hasattr(self, "_app"):
            self._app = self.a11y.ask("app", pid=self.program.pid, timeout_s=20)
        return self._app

    def showing_frame(self, containing_role, containing_name=None, what="window",
                      timeout_s=10):
        """The program's showing top-level window that holds the given object, as a tree."""
        def look():
            try:
                for top in self.a11y.ask("children", h=self.app()):
                    if "showing" not in top["states"]:
                        continue
                    tree = self.a11y.ask("tree", h=top["h"], with_text=True)
                    if find_all(tree, containing_role, containing_name):
                        return tree
            except AccessibilityError:
                pass  # a window went away during the walk: look again
            return None
        tree = poll(look, timeout_s, 0.1)
        if not tree:
            self.fail(f"no showing {what} holding a {containing_role} {containing_name!r}")
        return tree

    def main_frame(self):
        return self.showing_frame("push button", GENERATE, "main window")

    def display_frame(self):
        return self.showing_frame("page tab list", None, "display window")

    def press(self, node):
        self.assertTrue(self.a11y.ask("action", h=node["h"], name="Press"),
                        f"{node['role']} {node['name']!r} refused to be pressed")

    def focus(self, node):
        self.a11y.ask("grab_focus", h=node["h"])
        if not poll(lambda: "focused" in self.a11y.ask("states", h=node["h"]), 3):
            self.fail(f"{node['role']} {node['name']!r} did not take the keyboard focus")

    # --- a reading ---

    def set_name(self, main, text):
        box = find_one(main, "text", "Name")
        self.a11y.ask("set_text", h=box["h"], text=text)
        self.assertEqual(self.a11y.ask("text", h=box["h"]), text, "the name box")

    def choose_date(self, main, reading):
        """Picks day, month and year as a person does: Tab from the name box to each list in
        turn and type the entry."""
        lists = find_all(main, "combo box")
        self.assertEqual(len(lists), 3, "the date of birth lists")
        self.desktop.activate(self.windows()[0])
        self.focus(find_one(main, "text", "Name"))
        for combo, entry in zip(lists, (reading.day, reading.month, reading.year)):
            self.desktop.keys("Tab")
            if not poll(lambda: "focused" in self.a11y.ask("states", h=combo["h"]), 3):
                self.fail(f"Tab did not reach the list showing {combo['name']!r}")
            self.desktop.type(entry)
            if not poll(lambda: self.a11y.ask("tree", h=combo["h"], depth=0)["name"] == entry, 3):
                self.fail(f"the list shows "
                          f"{self.a11y.ask('tree', h=combo['h'], depth=0)['name']!r} "
                          f"after typing {entry!r}")

    def generate(self, name, reading=None):
        """Makes a reading from the main window; returns the display window's X id and tree."""
        known = set(self.windows())
        main = self.main_frame()
        self.set_name(main, name)
        if reading:
            self.choose_date(main, reading)
        self.press(find_one(main, "push button", GENERATE))
        window = self.wait_new_window(known, "the display window")
        return window, self.display_frame()

    def tab_pages(self, display):
        """Each tab's page of the display window, as a tree. The hidden pages are read from
        the tree as it is; where the program leaves them out, each tab is chosen in turn."""
        tab_list = find_one(display, "page tab list")
        tabs = [n for n in tab_list["children"] if n["role"] == "page tab"]
        self.assertEqual([t["name"] for t in tabs], list(TABS), "the display window's tabs")
        widget = next(parent for n, parent in walk(display) if n is tab_list)
        stack = find_one(widget, "layered pane")
        if len(stack["children"]) == len(tabs):
            return dict(zip(TABS, stack["children"]))
        pages = {}
        for tab in tabs:
            self.press(tab)
            pages[tab["name"]] = poll(lambda: next(
                (p for p in self.a11y.ask("tree", h=stack["h"], with_text=True)["children"]
                 if "showing" in p["states"]), None), 3)
            self.assertIsNotNone(pages[tab["name"]], f"tab {tab['name']!r} shows no page")
        return pages


class DesktopTest(ProgramTestCase):

    def test_every_window_shows_only_the_program_caption(self):
        seen = {"main window": self.desktop.window_names(self.main_window)}

        # The about box, from the main window's Help menu with the keyboard.
        main = self.main_frame()
        help_menu = find_one(find_one(main, "menu item", "Help"), "popup menu")
        self.desktop.activate(self.main_window)
        self.desktop.keys("alt+h")
        if not poll(lambda: "showing" in self.a11y.ask("states", h=help_menu["h"]), 3):
            self.fail("Alt+H did not open the Help menu")
        self.desktop.keys("a")
        about = self.wait_new_window({self.main_window}, "the about box")
        seen["about box"] = self.desktop.window_names(about)
        self.press(find_one(self.showing_frame("push button", "OK", "about box"),
                            "push button", "OK"))
        self.wait_windows_are([self.main_window], "OK in the about box")

        display, tree = self.generate("ANNA LINDQVIST")
        seen["display window"] = self.desktop.window_names(display)

        self.press(find_one(tree, "push button", "Print"))
        report = self.wait_new_window({display}, "the report window")
        seen["report window"] = self.desktop.window_names(report)

        for window, names in seen.items():
            with self.subTest(window=window):
                self.assertEqual(names, {"WM_NAME": CAPTION, "_NET_WM_NAME": CAPTION},
                                 f"the {window}'s title bar")

    def test_screen_reader_hears_each_value_with_its_caption(self):
        first = announced_names(CAPRICORN_1900)
        second = announced_names(ARIES_1980)
        preset = [n["name"] for n in find_all(self.main_frame(), "combo box")]
        self.assertEqual(preset, [CAPRICORN_1900.day, CAPRICORN_1900.month, CAPRICORN_1900.year],
                         "the date lists at start")
        _, display = self.generate("ANNA LINDQVIST")
        self.check_announcements(display, CAPRICORN_1900, set())

        self.press(find_one(display, "push button", "Back"))
        self.main_frame()
        _, display = self.generate("ANNA LINDQVIST", ARIES_1980)
        stale = {n for labels, pictures in first.values() for n in labels + pictures}
        stale -= {n for labels, pictures in second.values() for n in labels + pictures}
        self.check_announcements(display, ARIES_1980, stale)

    def check_announcements(self, display, reading, stale):
        pages = self.tab_pages(display)
        expected = announced_names(reading)
        for tab, (labels, pictures) in expected.items():
            page = pages[tab]
            seen_labels = [n["name"] for n in find_all(page, "label")]
            seen_pictures = [n["name"] for n in find_all(page, "image")]
            with self.subTest(reading=reading.sign, tab=tab, what="values"):
                self.assertEqual(missing(labels, seen_labels), [],
                                 f"value labels not announced as 'caption: value'; the tab's "
                                 f"labels are announced as {seen_labels}")
            with self.subTest(reading=reading.sign, tab=tab, what="pictures"):
                self.assertEqual(missing(pictures, seen_pictures), [],
                                 f"pictures not announced by what they show; the tab's "
                                 f"pictures are announced as {seen_pictures}")
            titles = [title for title, _ in reading.tabs[tab].hexagrams]
            if titles:
                # The figures' names begin with the title their pane shows in its first line.
                with self.subTest(reading=reading.sign, tab=tab, what="hexagram panes"):
                    first_lines = [n.get("text", "").split("\n")[0]
                                   for n in find_all(page, "text")]
                    self.assertEqual(missing(titles, first_lines), [],
                                     f"hexagram panes' first lines are {first_lines}")
            if stale:
                with self.subTest(reading=reading.sign, tab=tab, what="stale names"):
                    self.assertEqual(sorted(stale & set(seen_labels + seen_pictures)), [],
                                     "names left from the reading before")

    def test_getall_on_accessible_root_leaves_program_answering(self):
        bus = self.desktop.a11y_bus
        root = "/org/a11y/atspi/accessible/root"

        def send(dest, path, method, *args, timeout_s=5):
            r = subprocess.run(["dbus-send", f"--bus={bus}", "--print-reply",
                                "--reply-timeout=4000", f"--dest={dest}", path, method, *args],
                               capture_output=True, timeout=timeout_s, env=self.desktop.env)
            return r.returncode, (r.stdout + r.stderr).decode("utf-8", "replace")

        def own_name():
            _, out = send("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.ListNames")
            for n in re.findall(r'string "(:[^"]+)"', out):
                _, pid = send("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{n}")
                if re.search(rf"uint32 {self.program.pid}\b", pid):
                    return n
            return None
        name = poll(own_name, 10, 0.1)
        self.assertIsNotNone(name, "the program never joined the accessibility bus")

        def child_count():
            rc, out = send(name, root, "org.freedesktop.DBus.Properties.Get",
                           "string:org.a11y.atspi.Accessible", "string:ChildCount")
            m = re.search(r"int32 (\d+)", out)
            return rc == 0 and m and int(m.group(1)) >= 1
        self.assertTrue(poll(child_count, 10, 0.1), "the accessible root lists no window")

        for call in range(1, 6):
            rc, out = send(name, root, "org.freedesktop.DBus.Properties.GetAll",
                           "string:org.a11y.atspi.Accessible")
            alive = self.program.poll() is None
            with self.subTest(call=call):
                self.assertTrue(alive, f"the program died (exit status "
                                       f"{self.program.returncode}) on GetAll call {call}")
                self.assertTrue(rc == 0 and "method return" in out and "dict entry(" in out,
                                f"GetAll call {call} was not answered with a dictionary: "
                                f"{out.strip()[:300]}")
            if not alive:
                break
        rc, out = send(name, root, "org.freedesktop.DBus.Properties.Get",
                       "string:org.a11y.atspi.Accessible", "string:Name")
        self.assertIsNone(self.program.poll(), "the program is gone after the GetAll calls")
        self.assertEqual(rc, 0, f"Properties.Get after GetAll not answered: {out.strip()[:300]}")

    def test_main_window_destroyed_from_outside_ends_program(self):
        # A made-up DestroyNotify that another client sends is not the window's end. (The window
        # manager may take it at its word and let go of the window; the program does not.)
        send_synthetic_destroy_notify(self.desktop.env["DISPLAY"], self.main_window)
        time.sleep(1.0)
        self.assertIsNone(self.program.poll(), "a DestroyNotify sent by a client ended the program")
        info = self.desktop.run(["xwininfo", "-id", str(self.main_window)], check=False)
        self.assertIn("Map State", info, "a DestroyNotify sent by a client closed the main window")

        self.desktop.run(["xdotool", "windowclose", str(self.main_window)], check=False)
        ended = poll(lambda: self.program.poll() is not None, 1.0, 0.02)
        self.assertTrue(ended, "the program still runs 1 s after its main window was destroyed")

        again = self.desktop.start_program(PROGRAM, name="program-again")
        window = self.wait_new_window(set(), "a second start", timeout_s=5, process=again)
        names = self.desktop.window_names(window)
        self.assertEqual(names, {"WM_NAME": CAPTION, "_NET_WM_NAME": CAPTION},
                         "the second start does not show its main window")

    def test_accessibility_client_text_keeps_only_capitals_and_spaces(self):
        box = find_one(self.main_frame(), "text", "Name")
        cases = [("insert_text", "anna 2😀\u200b-lee", "ANNA LEE"),
                 ("set_text", "anna 2😀\u200b-lee", "ANNA LEE"),
                 ("set_text", "bo", "BO")]
        for op, text, expected in cases:
            with self.subTest(op=op, text=text):
                self.a11y.ask("set_text", h=box["h"], text="")
                self.assertEqual(self.a11y.ask("text", h=box["h"]), "", "the emptied name box")
                args = {"position": 0} if op == "insert_text" else {}
                self.ask_past_message_boxes(op, h=box["h"], text=text, **args)
                self.assertEqual(self.a11y.ask("text", h=box["h"]), expected,
                                 f"the name box after {op}({text!r})")

    def ask_past_message_boxes(self, op, **args):
        """Makes a request that may open a message box (the program may tell the person that
        only letters are taken); answers every such box with Enter, so the request returns."""
        known = set(self.windows())

        def answer_boxes():
            for box in [w for w in self.windows() if w not in known]:
                self.desktop.activate(box)
                self.desktop.keys("Return")
        request = self.a11y.send(op, **args)
        end = time.monotonic() + 10
        while True:
            try:
                result = self.a11y.answer(request, timeout_s=0.2)
                answer_boxes()
                return result
            except TimeoutError:
                if time.monotonic() > end:
                    raise
                answer_boxes()


class FilesAndKeyboardTest(ProgramTestCase):
    """Reading files handed to the program, and its links reached without a mouse. Web pages
    go to a stand-in for the desktop's opener, which writes down each address."""

    def setUp(self):
        self.opener_dir = tempfile.mkdtemp(prefix="kv-opener-")
        self.addCleanup(shutil.rmtree, self.opener_dir, True)
        self.opened_file = os.path.join(self.opener_dir, "opened")
        opener = os.path.join(self.opener_dir, "xdg-open")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened_file}"\n')
        os.chmod(opener, 0o755)
        self.program_env = {"PATH": self.opener_dir + ":" + os.environ.get("PATH", "")}
        super().setUp()
        self.reading_file = os.path.join(self.desktop.home, "anna.vlm")
        with open(self.reading_file, "wb") as f:
            f.write(ANNA_LINDQVIST_FILE)

    def opened(self):
        try:
            with open(self.opened_file) as f:
                return f.read().split()
        except OSError:
            return []

    def test_a_second_start_hands_its_file_to_the_running_copy(self):
        second = self.desktop.start_program(PROGRAM, name="second", args=[self.reading_file])
        if not poll(lambda: second.poll() is not None, 10):
            self.fail(f"the second copy still runs; it shows "
                      f"{[self.desktop.window_names(w) for w in self.windows(second)]}")
        self.assertEqual(second.returncode, 0, self.desktop.log("second")[-2000:])
        display = self.display_frame()
        self.assertIn("Your Sun Sign: Aries", [n["name"] for n, _ in walk(display)],
                      "the running copy does not show the handed reading")

    def test_without_a_session_bus_the_second_copy_says_it_runs(self):
        second = self.desktop.start_program(
            PROGRAM, {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"}, name="second",
            args=[self.reading_file])
        box = self.wait_new_window(set(), "the second copy's message", process=second)
        self.assertEqual(self.desktop.window_names(box)["WM_NAME"], "Kelvaro Velmora")
        self.desktop.activate(box)
        self.desktop.keys("Return")
        if not poll(lambda: second.poll() is not None, 5):
            self.fail("the second copy still runs after its message was answered")
        self.assertEqual(second.returncode, 0)
        self.assertEqual([self.main_window], self.windows(), "the running copy changed")

    def test_the_keyboard_reaches_every_link_and_a_screen_reader_can_press_it(self):
        main = self.main_frame()
        for combo, heading in zip(find_all(main, "combo box"), ("Date", "Month", "Year")):
            self.assertEqual(self.a11y.ask("labelled_by", h=combo["h"]), [heading],
                             f"the list showing {combo['name']!r} is not labelled {heading!r}")
        # The promotional label behind the one in front is hidden.
        links = [n for n in find_all(main, "link") if "showing" in n["states"]]
        self.assertEqual(len(links), 2, f"the main window's links: {[n['name'] for n in links]}")
        banner, promo = links
        self.desktop.activate(self.main_window)
        self.focus(find_one(main, "text", "Name"))
        # Name, three lists, three buttons: the banner is the eighth stop, the label the ninth.
        for link in (banner, promo):
            want = 7 if link is banner else 1
            self.desktop.keys(*["Tab"] * want)
            if not poll(lambda: "focused" in self.a11y.ask("states", h=link["h"]), 3):
                self.fail(f"Tab did not reach the link {link['name'][:40]!r}")
            before = len(self.opened())
            self.desktop.keys("Return")
            if not poll(lambda: len(self.opened()) == before + 1, 5):
                self.fail(f"Enter on {link['name'][:40]!r} opened nothing")
            self.assertIn("Press", self.a11y.ask("actions", h=link["h"]))
            self.press(link)
            if not poll(lambda: len(self.opened()) == before + 2, 5):
                self.fail(f"the press action on {link['name'][:40]!r} opened nothing")
        pages = [a.rsplit("page=", 1)[-1] for a in self.opened()]
        self.assertEqual(pages[:2], ["home-page", "home-page"])
        self.assertIn(pages[2], ("co-brand", "fully-branded"))
        self.assertEqual(pages[2], pages[3])


class ScaleTwoTest(ProgramTestCase):
    """QT_SCALE_FACTOR=2 on a 1280x1024 screen: every window must still fit it."""

    program_env = {"QT_SCALE_FACTOR": "2"}

    def assertFrameOnScreen(self, window, what):
        left, top, width, height = self.desktop.geometry(self.desktop.frame(window))
        w, h = self.desktop.width, self.desktop.height
        self.assertTrue(left >= 0 and top >= 0 and left + width <= w and top + height <= h,
                        f"the {what}'s frame spans x {left}..{left + width}, "
                        f"y {top}..{top + height} on a {w}x{h} screen")

    def on_screen_extents(self, window, window_node, node):
        """A control's place on the screen in X pixels. The accessibility bridge may give
        extents in the program's own (scaled) units: they are mapped through the window's
        extents and its X geometry."""
        wx, wy, ww, wh = self.a11y.ask("extents", h=window_node["h"])
        x, y, width, height = self.a11y.ask("extents", h=node["h"])
        gx, gy, gw, gh = self.desktop.geometry(window)
        sx, sy = gw / ww, gh / wh
        return (round(gx + (x - wx) * sx), round(gy + (y - wy) * sy),
                round(width * sx), round(height * sy))

    def assertControlInView(self, window, window_node, node):
        x, y, width, height = self.on_screen_extents(window, window_node, node)
        gx, gy, gw, gh = self.desktop.geometry(window)
        left, top = max(gx, 0), max(gy, 0)
        right, bottom = min(gx + gw, self.desktop.width), min(gy + gh, self.desktop.height)
        self.assertTrue(x >= left and y >= top and x + width <= right and y + height <= bottom,
                        f"the focused {node['name']} button lies at x {x}..{x + width}, "
                        f"y {y}..{y + height}; the visible part of the window is "
                        f"x {left}..{right}, y {top}..{bottom}")

    def test_windows_fit_the_screen_and_back_is_reachable(self):
        with self.subTest(window="main window"):
            self.assertFrameOnScreen(self.main_window, "main window")

        display, tree = self.generate("ANNA LINDQVIST")
        with self.subTest(window="display window"):
            self.assertFrameOnScreen(display, "display window")

        self.press(find_one(tree, "push button", "Print"))
        report = self.wait_new_window({display}, "the report window")
        with self.subTest(window="report window"):
            self.assertFrameOnScreen(report, "report window")
        self.desktop.activate(report)
        self.desktop.keys("Escape")
        self.wait_windows_are([display], "Esc in the report window")

        # Back must come into view however the keyboard focus reaches it: by Tab from Print,
        # as a person moves it, or put there by a screen reader.
        back = find_one(tree, "push button", "Back")
        self.desktop.activate(display)
        for way in ("grabFocus", "Tab"):
            if way == "Tab":
                self.focus(find_one(tree, "push button", "Print"))
                self.desktop.keys("Tab")
                if not poll(lambda: "focused" in self.a11y.ask("states", h=back["h"]), 3):
                    self.fail("Tab from Print did not reach Back")
            else:
                self.focus(back)
            with self.subTest(control="Back", focused_by=way):
                self.assertControlInView(display, tree, back)
        self.desktop.keys("space")
        self.wait_windows_are([self.main_window], "Space on the focused Back button")


if __name__ == "__main__":
    PROGRAM = program_from_command_line()
    run_tests()
