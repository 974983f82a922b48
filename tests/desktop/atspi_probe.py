"""Talks to the program over the accessibility bus the way any client may: raw D-Bus calls, with
any arguments, each given one second to be answered.

Objects are found from the program's accessible root by their children, and each object's own
introspection data says which interfaces, methods and properties it offers. cases() turns that
into a table of calls at and past the edges of what the object holds: -1, the count, 2^31-1 for
indexes; NaN and both infinities for doubles; and too few arguments, too many and the wrong types
for every method.
"""

import math
import re
import time
import xml.etree.ElementTree as ET

import dbus

ATSPI = "org.a11y.atspi."
PROPS = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
NULL_PATH = "/org/a11y/atspi/null"
INT_MAX = 2**31 - 1
INT_MIN = -2**31
UINT_MAX = 2**32 - 1


class Answer:
    """How one call ended: a result, a D-Bus error, or no answer in time."""

    def __init__(self, ok, value=None, error=None, seconds=0.0):
        self.ok, self.value, self.error, self.seconds = ok, value, error, seconds

    @property
    def answered(self):
        return self.ok or (self.error is not None and self.error != "org.freedesktop.DBus.Error.NoReply")

    def __repr__(self):
        return (f"ok {self.value!r}" if self.ok else f"error {self.error}") + \
               f" in {self.seconds:.3f} s"


class Client:
    def __init__(self, address, pid, timeout_s=1.0):
        self.bus = dbus.bus.BusConnection(address)
        self.pid = pid
        self.timeout_s = timeout_s
        self.name = None
        self.last_error_message = ""

    def find_program(self, deadline_s=10.0):
        """The program's unique name on the accessibility bus, once its root lists a window."""
        end = time.monotonic() + deadline_s
        while time.monotonic() < end:
            for n in self.bus.list_names():
                if not n.startswith(":"):
                    continue
                try:
                    if self.bus.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus",
                                              "GetConnectionUnixProcessID", "s", [n],
                                              timeout=2.0) != self.pid:
                        continue
                except dbus.DBusException:
                    continue
                self.name = n
                count = self.call(ROOT, PROPS, "Get", "ss", [ATSPI + "Accessible", "ChildCount"])
                if count.ok and count.value >= 1:
                    return n
            time.sleep(0.1)
        raise RuntimeError(f"process {self.pid} shows no window on the accessibility bus")

    def call(self, path, interface, member, signature, args, timeout_s=None):
        start = time.monotonic()
        try:
            value = self.bus.call_blocking(self.name, path, interface, member, signature, args,
                                           timeout=timeout_s or self.timeout_s)
            return Answer(True, _plain(value), seconds=time.monotonic() - start)
        except dbus.DBusException as e:
            self.last_error_message = e.get_dbus_message() or ""
            return Answer(False, error=e.get_dbus_name() or str(e),
                          seconds=time.monotonic() - start)
        except (TypeError, ValueError) as e:  # could not even be sent
            return Answer(False, error=f"not sent: {e}", seconds=0.0)

    # --- what an object offers -------------------------------------------------------------------

    def introspect(self, path):
        a = self.call(path, "org.freedesktop.DBus.Introspectable", "Introspect", "", [])
        if not a.ok:
            return None
        return Offer.parse(a.value)

    def children(self, path):
        a = self.call(path, ATSPI + "Accessible", "GetChildren", "", [])
        if not a.ok:
            return []
        return [str(p) for _, p in a.value if str(p) != NULL_PATH]

    def get(self, path, interface, prop):
        a = self.call(path, PROPS, "Get", "ss", [ATSPI + interface, prop])
        return a.value if a.ok else None

    def role_name(self, path):
        a = self.call(path, ATSPI + "Accessible", "GetRoleName", "", [])
        return a.value if a.ok else "?"

    def walk(self, start=ROOT, limit=2000):
        """Every object below start (start included), parents before children."""
        seen, order, todo = set(), [], [start]
        while todo and len(order) < limit:
            path = todo.pop(0)
            if path in seen:
                continue
            seen.add(path)
            order.append(path)
            todo.extend(self.children(path))
        return order


class Offer:
    """One object's interfaces: methods with their in-signatures, properties with access."""

    def __init__(self):
        self.methods = {}     # interface -> {method: [in types]}
        self.properties = {}  # interface -> {property: (type, access)}

    @staticmethod
    def parse(xml):
        offer = Offer()
        xml = re.sub(r"<!DOCTYPE[^>]*>", "", xml).strip()
        root = ET.fromstring(xml if xml.startswith("<node") else f"<node>{xml}</node>")
        for iface in root.iter("interface"):
            name = iface.get("name")
            if not name.startswith(ATSPI):
                continue
            short = name[len(ATSPI):]
            offer.methods[short] = {
                m.get("name"): [a.get("type") for a in m.findall("arg")
                                if a.get("direction", "in") == "in"]
                for m in iface.findall("method")}
            offer.properties[short] = {p.get("name"): (p.get("type"), p.get("access"))
                                       for p in iface.findall("property")}
        return offer


def _plain(v):
    """D-Bus values as plain Python values."""
    if isinstance(v, (list, dbus.Array)):
        return [_plain(x) for x in v]
    if isinstance(v, (tuple, dbus.Struct)):
        return tuple(_plain(x) for x in v)
    if isinstance(v, (dict, dbus.Dictionary)):
        return {_plain(k): _plain(x) for k, x in v.items()}
    if isinstance(v, dbus.Boolean):
        return bool(v)
    if isinstance(v, (dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64,
                      dbus.Byte)):
        return int(v)
    if isinstance(v, dbus.Double):
        return float(v)
    if isinstance(v, (dbus.String, dbus.ObjectPath, dbus.Signature)):
        return str(v)
    return v


# --- the table of calls --------------------------------------------------------------------------

class Case:
    def __init__(self, path, interface, member, signature, args, why):
        self.path, self.interface, self.member = path, interface, member
        self.signature, self.args, self.why = signature, args, why

    def __repr__(self):
        return f"{self.interface.split('.')[-1]}.{self.member}({self.signature}: " \
               f"{_short(self.args)}) on {self.path} [{self.why}]"


def _short(args):
    s = repr(args)
    return s if len(s) < 80 else s[:77] + "..."


# What each index argument counts, per interface and method: the count that bounds it.
def _counts(client, path, offer):
    c = {}
    get = lambda i, p: client.get(path, i, p) if i in offer.methods else None  # noqa: E731
    c["child"] = get("Accessible", "ChildCount")
    if "Action" in offer.methods:
        c["action"] = get("Action", "NActions")
    if "Text" in offer.methods:
        c["char"] = get("Text", "CharacterCount")
        n = client.call(path, ATSPI + "Text", "GetNSelections", "", [])
        c["selection"] = n.value if n.ok else 0
    if "Table" in offer.methods:
        c["row"] = get("Table", "NRows")
        c["column"] = get("Table", "NColumns")
    return {k: (v if isinstance(v, int) else 0) for k, v in c.items()}


# Index arguments, by interface, method and argument position: what they count.
INDEX_KIND = {
    ("Accessible", "GetChildAtIndex", 0): "child",
    ("Action", "GetDescription", 0): "action", ("Action", "GetName", 0): "action",
    ("Action", "GetKeyBinding", 0): "action", ("Action", "DoAction", 0): "action",
    ("Table", "GetAccessibleAt", 0): "row", ("Table", "GetAccessibleAt", 1): "column",
    ("Table", "GetIndexAt", 0): "row", ("Table", "GetIndexAt", 1): "column",
    ("Table", "GetRowAtIndex", 0): "child", ("Table", "GetColumnAtIndex", 0): "child",
    ("Table", "GetRowDescription", 0): "row", ("Table", "GetColumnDescription", 0): "column",
    ("Table", "GetRowExtentAt", 0): "row", ("Table", "GetRowExtentAt", 1): "column",
    ("Table", "GetColumnExtentAt", 0): "row", ("Table", "GetColumnExtentAt", 1): "column",
    ("Table", "GetRowHeader", 0): "row", ("Table", "GetColumnHeader", 0): "column",
    ("Table", "IsRowSelected", 0): "row", ("Table", "IsColumnSelected", 0): "column",
    ("Table", "IsSelected", 0): "row", ("Table", "IsSelected", 1): "column",
    ("Table", "AddRowSelection", 0): "row", ("Table", "AddColumnSelection", 0): "column",
    ("Table", "RemoveRowSelection", 0): "row", ("Table", "RemoveColumnSelection", 0): "column",
    ("Table", "GetRowColumnExtentsAtIndex", 0): "child",
    ("Text", "GetSelection", 0): "selection", ("Text", "RemoveSelection", 0): "selection",
    ("Text", "SetSelection", 0): "selection",
}

# Actions that a table of calls never performs: an index inside the range would press a button.
SAFE_ONLY_PAST_EDGES = {("Action", "DoAction")}


def edge_values(kind, counts, type_):
    """Values at and past the edges of what an argument addresses."""
    if type_ == "d":
        return [math.nan, math.inf, -math.inf, 1e308, -1e308, 0.0]
    if type_ == "u":
        return [0, 3, UINT_MAX]
    if type_ == "b":
        return [True, False]
    if type_ == "s":
        return ["", "\U0001F600" * 3, "x" * 20001]
    if type_ != "i":
        return []
    n = counts.get(kind, counts.get("char", 0)) if kind else counts.get("char", 0)
    return sorted({-1, 0, n, n + 1, INT_MAX, INT_MIN})


def _neutral(type_):
    return {"i": 0, "u": 0, "d": 0.0, "b": False, "s": "", "v": dbus.Int32(0, variant_level=1),
            "n": 0}.get(type_, 0)


def _wrong(type_):
    """A value of another type, with its signature."""
    return ("s", "wrong") if type_ != "s" else ("i", 7)


def cases_for(client, path, offer):
    counts = _counts(client, path, offer)
    out = []
    for iface, methods in offer.methods.items():
        full = ATSPI + iface
        for member, types in methods.items():
            sig = "".join(types)
            base = [_neutral(t) for t in types]
            # Each argument in turn at and past its edges, the others neutral.
            for i, t in enumerate(types):
                kind = INDEX_KIND.get((iface, member, i))
                for v in edge_values(kind, counts, t):
                    if (iface, member) in SAFE_ONLY_PAST_EDGES and kind and \
                            0 <= v < counts.get(kind, 0):
                        continue
                    args = list(base)
                    args[i] = v
                    out.append(Case(path, full, member, sig, args, f"arg {i} = {v!r}"))
            if not types:
                out.append(Case(path, full, member, sig, [], "as published"))
            # Too few, too many, wrong types.
            if types:
                out.append(Case(path, full, member, sig[:-1], base[:-1], "too few arguments"))
            out.append(Case(path, full, member, sig + "i", base + [INT_MAX], "too many arguments"))
            if types:
                wsig, wval = _wrong(types[0])
                out.append(Case(path, full, member, wsig + sig[1:], [wval] + base[1:],
                                "wrong type"))
        # Properties: every read, every readwrite one written at its edges, GetAll.
        for prop, (ptype, access) in offer.properties.get(iface, {}).items():
            out.append(Case(path, PROPS, "Get", "ss", [full, prop], f"get {iface}.{prop}"))
            if access == "readwrite":
                vals = edge_values(None, counts, ptype) if ptype != "i" else [-1, INT_MAX, 0]
                for v in vals:
                    var = _variant(ptype, v)
                    out.append(Case(path, PROPS, "Set", "ssv", [full, prop, var],
                                    f"set {iface}.{prop} = {v!r}"))
            else:
                out.append(Case(path, PROPS, "Set", "ssv", [full, prop, _variant("i", 1)],
                                f"set read-only {iface}.{prop}"))
        out.append(Case(path, PROPS, "GetAll", "s", [full], f"get all of {iface}"))
    # The standard properties interface with too few and wrong arguments.
    out += [Case(path, PROPS, "Get", "s", [ATSPI + "Accessible"], "Get with too few"),
            Case(path, PROPS, "Get", "sss", [ATSPI + "Accessible", "Name", "x"],
                 "Get with too many"),
            Case(path, PROPS, "GetAll", "", [], "GetAll with none"),
            Case(path, PROPS, "Set", "ss", [ATSPI + "Accessible", "Name"], "Set with too few"),
            Case(path, PROPS, "Get", "ii", [1, 2], "Get with wrong types")]
    return out


def _variant(type_, v):
    cls = {"i": dbus.Int32, "d": dbus.Double, "s": dbus.String, "b": dbus.Boolean,
           "u": dbus.UInt32}.get(type_, dbus.Int32)
    return cls(v, variant_level=1)


def describe_path(client, path):
    name = client.get(path, "Accessible", "Name")
    return f"{client.role_name(path)} {name!r} ({path})"


def path_id(path):
    m = re.search(r"/(\d+|root)$", path)
    return m.group(1) if m else path
