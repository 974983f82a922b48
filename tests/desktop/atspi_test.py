#!/usr/bin/python3
"""What any client on the accessibility bus may send the program, sent raw, with the program on
a real desktop (see session.py): every call must be answered within a second and leave the
program running; read-only text must stay as it is; a full pane must still make a report; and
the program's guard must stand in front of Qt's bridge.

    /usr/bin/python3 tests/desktop/atspi_test.py --program build/app/kelvaro-velmora
"""

import os
import sys
import time
import unittest

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_probe as probe  # noqa: E402
from session import Desktop, poll, program_from_command_line, run_tests  # noqa: E402

PROGRAM = None  # set from --program
GENERATE = "Generate My Velmora Reading"
PANE_BOUND = 10000  # what a hexagram pane holds
READ_ONLY = ("About your rune stone", "About the planet's rune stone", "Positive traits",
             "Negative traits", "Report")
HEXAGRAM_PANES = ("Sign rune hexagram 1", "Sign rune hexagram 2", "Planet rune hexagram 1",
                  "Planet rune hexagram 2")
GUARD_PREFIX = "kv.atspiguard: "


class ProgramOnBus(unittest.TestCase):
    """The program on a desktop of its own, and a raw client of the accessibility bus."""

    def setUp(self):
        self.desktop = Desktop().start()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start_program(
            PROGRAM, {"QT_LOGGING_RULES": "kv.atspiguard.info=true"})
        self.bus = probe.Client(self.desktop.a11y_bus, self.program.pid)
        self.bus.find_program(deadline_s=15)

    def alive(self):
        return self.program.poll() is None

    def objects(self):
        return self.bus.walk()

    def named(self, role, name, timeout_s=10):
        """The program's object of this role and name, once it is there."""
        def look():
            for path in self.objects():
                if self.bus.role_name(path) == role and \
                        self.bus.get(path, "Accessible", "Name") == name:
                    return path
            return None
        path = poll(look, timeout_s, 0.2)
        if not path:
            self.fail(f"no {role} {name!r} on the accessibility bus")
        return path

    def text_of(self, path):
        a = self.bus.call(path, probe.ATSPI + "Text", "GetText", "ii", [0, -1], timeout_s=5)
        self.assertTrue(a.ok, f"GetText on {path}: {a}")
        return a.value

    def press(self, name):
        a = self.bus.call(self.named("push button", name), probe.ATSPI + "Action", "DoAction",
                          "i", [0], timeout_s=5)
        self.assertTrue(a.ok, f"pressing {name!r}: {a}")

    def open_reading(self):
        box = self.named("text", "Name")
        a = self.bus.call(box, probe.ATSPI + "EditableText", "SetTextContents", "s", ["ANNA"])
        self.assertTrue(a.ok and self.text_of(box) == "ANNA", f"the name box: {a}")
        self.press(GENERATE)
        self.named("text", HEXAGRAM_PANES[0])

    def open_report(self):
        self.press("Print")
        return self.named("text", "Report", timeout_s=30)


class EveryCallAnswered(ProgramOnBus):
    """For each interface each object offers, its methods with indexes and values at and past
    the edges, with too few arguments, too many and the wrong types; its properties read, and
    written where they may be."""

    def sweep(self, what):
        paths = self.objects()
        self.assertGreater(len(paths), 50, f"{what}: the accessible tree")
        failures, calls = [], 0
        for path in paths:
            offer = self.bus.introspect(path)
            if offer is None:
                continue
            for case in probe.cases_for(self.bus, path, offer):
                answer = self.bus.call(case.path, case.interface, case.member, case.signature,
                                       case.args)
                calls += 1
                if not self.alive():
                    self.fail(f"{what}: the program ended (status {self.program.returncode}) "
                              f"on {case}, after {calls} calls; failures before: {failures}\n"
                              f"{self.desktop.log('program')[-1500:]}")
                if not answered_in_time(answer):
                    failures.append(f"{case}: {answer}")
                    if len(failures) >= 5:
                        break
            if len(failures) >= 5:
                break
        self.assertEqual(failures, [], f"{what}: calls not answered within a second "
                                       f"({calls} calls made)")
        print(f"\n  {what}: {calls} calls to {len(paths)} objects", file=sys.stderr)

    def test_main_window(self):
        self.sweep("main window")

    def test_reading(self):
        self.open_reading()
        self.sweep("reading and main window")

    def test_report(self):
        self.open_reading()
        self.open_report()
        self.sweep("report, reading and main window")


def answered_in_time(answer):
    return answer.answered and answer.seconds <= 1.0


class ReadOnlyText(ProgramOnBus):
    """Text that a person cannot type into is not changed from outside either."""

    EDITS = [("InsertText", "isi", [0, "https://example.org ", 20]),
             ("InsertText", "isi", [0, "X", -1]),
             ("DeleteText", "ii", [0, 5]),
             ("CutText", "ii", [0, 5]),
             ("SetTextContents", "s", ["www.example.org"]),
             ("PasteText", "i", [0])]

    def test_read_only_text_refuses_every_edit(self):
        self.open_reading()
        self.open_report()
        for name in READ_ONLY:
            path = self.named("text", name)
            before = self.text_of(path)
            with self.subTest(widget=name):
                self.assertTrue(before, f"{name} shows no text to protect")
                interfaces = self.bus.call(path, probe.ATSPI + "Accessible", "GetInterfaces",
                                           "", [])
                self.assertTrue(interfaces.ok, f"GetInterfaces: {interfaces}")
                self.assertNotIn(probe.ATSPI + "EditableText", interfaces.value)
                self.assertNotIn("EditableText", self.bus.introspect(path).methods)
                for member, signature, args in self.EDITS:
                    a = self.bus.call(path, probe.ATSPI + "EditableText", member, signature, args)
                    self.assertFalse(a.ok, f"{member}{tuple(args)} was carried out: {a}")
                    self.assertTrue(a.answered, f"{member} not answered: {a}")
                self.assertEqual(self.text_of(path), before, "the text after the edits")
        self.assertTrue(self.alive())

    def test_hexagram_panes_take_text_up_to_their_bound(self):
        self.open_reading()
        full = ("The pane at its bound. " * 500)[:PANE_BOUND]
        for name in HEXAGRAM_PANES:
            path = self.named("text", name)
            with self.subTest(pane=name):
                a = self.bus.call(path, probe.ATSPI + "EditableText", "SetTextContents", "s",
                                  [full], timeout_s=5)
                self.assertTrue(a.ok and a.value, f"{PANE_BOUND} characters refused: {a}")
                self.assertEqual(self.text_of(path), full)
                more = self.bus.call(path, probe.ATSPI + "EditableText", "InsertText", "isi",
                                     [0, "X", 1])
                self.assertFalse(more.ok, f"a character past the bound was taken: {more}")
                huge = self.bus.call(path, probe.ATSPI + "EditableText", "SetTextContents", "s",
                                     ["y" * 2**20], timeout_s=5)
                self.assertFalse(huge.ok, f"1 MiB of text was taken: {huge}")
                self.assertTrue(answered_in_time(huge), f"1 MiB of text: {huge}")
                self.assertEqual(self.text_of(path), full, "the full pane after more text")
        # With four full panes the report still opens, and holds them.
        started = time.monotonic()
        report = self.open_report()
        self.assertIn(full, self.text_of(report))
        print(f"\n  report of four full panes opened in {time.monotonic() - started:.1f} s",
              file=sys.stderr)


class GuardInFront(ProgramOnBus):
    """The program's guard must be the object that answers the accessibility bus. Should a Qt
    version register its bridge under another connection, path or class, this fails."""

    def test_guard_answers_in_front_of_qts_bridge(self):
        log = poll(lambda: "in front of" in self.desktop.log("program") and
                   self.desktop.log("program"), 5, 0.1) or self.desktop.log("program")
        self.assertIn("kv.atspiguard: in front of AtSpiAdaptor at /org/a11y/atspi/accessible",
                      log, "THE GUARD IS NOT IN FRONT OF QT'S ACCESSIBILITY BRIDGE: "
                           "accessibility calls reach Qt unchecked")
        count = self.bus.get(probe.ROOT, "Accessible", "ChildCount")
        # Only the guard refuses an index past the end with an error of its own: Qt answers it.
        a = self.bus.call(probe.ROOT, probe.ATSPI + "Accessible", "GetChildAtIndex", "i", [count])
        self.assertFalse(a.ok)
        self.assertEqual(a.error, "org.freedesktop.DBus.Error.InvalidArgs")
        message = self.bus.last_error_message
        self.assertTrue(message.startswith(GUARD_PREFIX),
                        f"THE GUARD DID NOT ANSWER; the answer came from elsewhere: {message!r}")


if __name__ == "__main__":
    PROGRAM = program_from_command_line()
    run_tests()
