"""A private desktop for one test: X server, window manager, session bus, accessibility bus.

Every process started here carries a marker in its environment, so the clean-up finds and ends
everything the desktop started, also what D-Bus activation started on its behalf, even when a
test fails half-way; and each is started so that the kernel kills it if the test process itself
is killed. Nothing outside the desktop is touched: its HOME and XDG_RUNTIME_DIR are temporary
folders of its own, and so are its display and its buses.
"""

import argparse
import importlib.util
import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = "KV_DESKTOP_TEST_RUN"


class SetupError(Exception):
    """The desktop itself could not be brought up: not a finding about the program."""


def poll(what, deadline_s, step_s=0.05):
    """Calls what() until it returns something truthy or the deadline passes; returns the last
    value (falsy on timeout)."""
    end = time.monotonic() + deadline_s
    while True:
        value = what()
        if value or time.monotonic() >= end:
            return value
        time.sleep(step_s)


def _proc_state(pid):
    """The state letter of a process from /proc, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            stat = f.read().decode("ascii", "replace")
    except OSError:
        return None
    return stat[stat.rfind(")") + 2:].split()[0]


def _carries_marker(pid, token):
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            return f"{MARKER}={token}".encode() in f.read().split(b"\0")
    except OSError:
        return False


class Agent:
    """The accessibility client (a11y_agent.py) in a process of its own, one per desktop: the
    AT-SPI library binds itself to the first bus it meets, so each desktop needs a fresh one.
    Requests and answers are JSON lines; every wait has a deadline."""

    def __init__(self, desktop):
        self._proc = desktop.spawn([sys.executable, os.path.join(HERE, "a11y_agent.py")],
                                   "agent", stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._answers = queue.Queue()
        self._next = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self._proc.stdout:
            self._answers.put(json.loads(line))
        self._answers.put(None)

    def send(self, op, **args):
        """Sends a request without waiting; answer() collects it."""
        self._next += 1
        self._proc.stdin.write((json.dumps({"id": self._next, "op": op, **args}) + "\n").encode())
        self._proc.stdin.flush()
        return self._next

    def answer(self, request, timeout_s=10.0):
        end = time.monotonic() + timeout_s
        while True:
            try:
                reply = self._answers.get(timeout=max(0.0, end - time.monotonic()))
            except queue.Empty:
                raise TimeoutError(f"accessibility request {request} not answered in "
                                   f"{timeout_s} s")
            if reply is None:
                raise RuntimeError("the accessibility client ended")
            if reply["id"] >= request:
                break  # earlier answers belong to requests given up on
        if reply["id"] != request:
            raise RuntimeError(f"answer {reply['id']} came for request {request}")
        if not reply["ok"]:
            raise AccessibilityError(reply["error"])
        return reply["result"]

    def ask(self, op, timeout_s=10.0, **args):
        return self.answer(self.send(op, **args), timeout_s)


class AccessibilityError(Exception):
    pass


_open_desktops = []


def close_on_termination():
    """Makes SIGTERM, SIGINT and SIGHUP end every open desktop before the tests stop (the
    kernel would end their processes anyway; this also removes their folders)."""
    def handler(signum, _frame):
        for desktop in list(_open_desktops):
            try:
                desktop.close()
            except Exception:
                pass
        os._exit(128 + signum)
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, handler)


TOOLS = ("Xvfb", "openbox", "dbus-daemon", "dbus-send", "xdotool", "xprop", "xwininfo",
         "setpriv")


def missing_tools():
    """The tools the desktop needs that this machine lacks (pyatspi for the agent, which runs
    under the same Python as the tests)."""
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append(f"pyatspi (for {sys.executable})")
    return missing


class Desktop:
    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.width, self.height = (int(v) for v in screen.split("x")[:2])
        self.token = uuid.uuid4().hex
        self.root = tempfile.mkdtemp(prefix="kv-desktop-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "run")
        os.mkdir(self.home, 0o700)
        os.mkdir(self.runtime, 0o700)
        os.chmod(self.runtime, 0o700)
        self._procs = []  # (name, Popen) in start order
        self._agent = None
        self.env = self._base_env()
        _open_desktops.append(self)

    # --- processes ---------------------------------------------------------------------------

    def _base_env(self):
        env = {k: v for k, v in os.environ.items()
               if not (k.startswith(("XDG_", "QT_", "DBUS_", "AT_SPI", "WAYLAND", "GTK_"))
                       or k in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION"))}
        env.update({"HOME": self.home, "XDG_RUNTIME_DIR": self.runtime,
                    "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
                    "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                    MARKER: self.token})
        env.setdefault("LANG", "C.UTF-8")
        return env

    def spawn(self, argv, name, env=None, **kw):
        """Starts a process in a session of its own (so its whole group can be ended), which
        the kernel kills should the test process itself be killed before it can clean up."""
        with open(os.path.join(self.root, f"{name}.log"), "ab") as log:
            kw.setdefault("stdout", log)
            kw.setdefault("stderr", log)
            p = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", "--", *argv],
                                 env=env or self.env, start_new_session=True,
                                 stdin=kw.pop("stdin", subprocess.DEVNULL), **kw)
        p.log_name = name
        self._procs.append((name, p))
        return p

    def log(self, name):
        try:
            with open(os.path.join(self.root, f"{name}.log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def run(self, argv, timeout_s=5.0, check=True, env=None):
        """Runs a short tool on this desktop and returns its output."""
        r = subprocess.run(argv, env=env or self.env, capture_output=True, timeout=timeout_s,
                           stdin=subprocess.DEVNULL)
        if check and r.returncode != 0:
            raise RuntimeError(f"{argv[0]} failed ({r.returncode}): "
                               f"{r.stderr.decode(errors='replace').strip()}")
        return r.stdout.decode("utf-8", "replace")

    # --- start-up ----------------------------------------------------------------------------

    def start(self):
        try:
            self._start_x()
            self._start_wm()
            self._start_buses()
        except BaseException:
            self.close()
            raise
        return self

    def _start_x(self):
        r, w = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", self.screen,
                           "-nolisten", "tcp", "-noreset"], "xvfb", pass_fds=(w,))
        os.close(w)
        number = _first_line(r, xvfb, 10)
        if not number.isdigit():
            raise SetupError(f"Xvfb did not start: {self.log('xvfb')}")
        self.env["DISPLAY"] = ":" + number

    def _start_wm(self):
        self.spawn(["openbox", "--sm-disable"], "openbox")

        def wm_ready():
            out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            return "window id" in out
        if not poll(wm_ready, 10):
            raise SetupError(f"openbox did not take the screen: {self.log('openbox')}")

    def _start_buses(self):
        r, w = os.pipe()
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={w}"],
                         "dbus", pass_fds=(w,))
        os.close(w)
        address = _first_line(r, bus, 10)
        if not address.startswith("unix:"):
            raise SetupError(f"session bus did not start: {self.log('dbus')}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        def a11y_address():
            r = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                "--reply-timeout=3000", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True,
                               timeout=5)
            return r.stdout.decode().strip() if r.returncode == 0 else ""
        self.a11y_bus = poll(a11y_address, 10, 0.1)
        if not self.a11y_bus:
            raise SetupError("no accessibility bus (is at-spi2-core installed?)")
        # What a screen reader does when it starts.
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                  "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                  "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"])

    # --- the program -------------------------------------------------------------------------

    def start_program(self, program, extra_env=None, name="program", args=()):
        env = dict(self.env)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb",
                    "QT_ACCESSIBILITY": "1"})
        env.update(extra_env or {})
        return self.spawn([program, *args], name, env=env)

    @property
    def agent(self):
        if self._agent is None:
            self._agent = Agent(self)
        return self._agent

    # --- X -----------------------------------------------------------------------------------

    def managed_windows(self, pid):
        """The program's windows that the window manager shows (its client list), in the
        order the window manager took them."""
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
        ids = [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", out)]
        return [w for w in ids if self.window_pid(w) == pid and self.viewable(w)]

    def window_pid(self, wid):
        out = self.run(["xprop", "-id", str(wid), "_NET_WM_PID"], check=False)
        m = re.search(r"= (\d+)", out)
        return int(m.group(1)) if m else None

    def viewable(self, wid):
        return "IsViewable" in self.run(["xwininfo", "-id", str(wid)], check=False)

    def window_names(self, wid):
        """WM_NAME and _NET_WM_NAME of a window, as text."""
        names = {}
        for prop in ("WM_NAME", "_NET_WM_NAME"):
            out = self.run(["xprop", "-id", str(wid), "-notype", prop], check=False,
                           env=dict(self.env, LC_ALL="C.UTF-8"))
            m = re.match(r'^\S+ = "(.*)"\s*$', out.strip(), re.S)
            names[prop] = _unescape_xprop(m.group(1)) if m else None
        return names

    def geometry(self, wid):
        """(left, top, width, height) of a window on the screen."""
        out = self.run(["xwininfo", "-id", str(wid)])
        v = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
             for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"])

    def frame(self, wid):
        """The window manager's frame around a client window: its ancestor just below the root."""
        current = wid
        for _ in range(10):
            out = self.run(["xwininfo", "-tree", "-id", str(current)])
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)
            if parent == root:
                return current
            current = parent
        raise RuntimeError(f"no frame found above window {wid:#x}")

    def activate(self, wid):
        self.run(["xdotool", "windowactivate", "--sync", str(wid)], timeout_s=5)

    def keys(self, *keys):
        """Keys to whatever window has the keyboard, as a person presses them."""
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])

    # --- clean-up ----------------------------------------------------------------------------

    def marked_processes(self):
        """Every live process that this desktop started, directly or through D-Bus."""
        found = []
        for entry in os.listdir("/proc"):
            if entry.isdigit() and int(entry) != os.getpid():
                state = _proc_state(int(entry))
                if state and state not in "ZX" and _carries_marker(int(entry), self.token):
                    found.append(int(entry))
        return found

    def close(self):
        """Ends everything this desktop started, newest first; returns what had to be killed."""
        if self in _open_desktops:
            _open_desktops.remove(self)
        for _, p in reversed(self._procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for _, p in reversed(self._procs):
            try:
                p.wait(timeout=3)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait(timeout=3)
        stray = self.marked_processes()
        for pid in stray:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        poll(lambda: not self.marked_processes(), 3)
        for _, p in self._procs:
            for stream in (p.stdin, p.stdout, p.stderr):
                if stream:
                    stream.close()
        left = self.marked_processes()
        shutil.rmtree(self.root, ignore_errors=True)
        if left:
            raise RuntimeError(f"processes left running after clean-up: {left}")
        return stray


def _first_line(fd, proc, deadline_s):
    """The first line a starting server writes to a pipe (closed afterwards), or what came
    before the server ended or the deadline passed."""
    data = b""
    end = time.monotonic() + deadline_s
    os.set_blocking(fd, False)
    try:
        while b"\n" not in data and time.monotonic() < end and proc.poll() is None:
            try:
                chunk = os.read(fd, 256)
                if not chunk:
                    break
                data += chunk
            except BlockingIOError:
                time.sleep(0.02)
    finally:
        os.close(fd)
    return data.split(b"\n")[0].decode("utf-8", "replace").strip()


def _unescape_xprop(s):
    """xprop prints strings with C escapes (octal for bytes it does not show)."""
    raw = bytearray()
    i = 0
    b = s.encode("utf-8")
    while i < len(b):
        c = b[i]
        if c == 0x5C and i + 1 < len(b):
            n = b[i + 1]
            if 0x30 <= n <= 0x37:
                j = i + 1
                while j < len(b) and j < i + 4 and 0x30 <= b[j] <= 0x37:
                    j += 1
                raw.append(int(b[i + 1:j], 8))
                i = j
                continue
            raw.append({ord("n"): 10, ord("t"): 9}.get(n, n))
            i += 2
            continue
        raw.append(c)
        i += 1
    return raw.decode("utf-8", "replace")


def program_from_command_line():
    """The program under test, from --program; the tests' own options stay in sys.argv."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program", required=True, help="the kelvaro-velmora binary")
    args, rest = parser.parse_known_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        parser.error(f"{program} is not an executable program")
    if missing_tools():
        parser.error(f"missing on this machine: {' '.join(missing_tools())} (scripts/deps.sh "
                     "installs them)")
    sys.argv[1:] = rest
    return program


def run_tests():
    """Runs the calling module's tests, every desktop closed however the run ends."""
    close_on_termination()
    unittest.main(module="__main__", verbosity=2)
