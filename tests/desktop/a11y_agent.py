#!/usr/bin/python3
"""The accessibility client of one private desktop, reading and acting as a screen reader does.

Reads JSON requests, one a line, from its standard input and writes one JSON answer a line:
{"id": N, "ok": true, "result": ...} or {"id": N, "ok": false, "error": "..."}. Accessible
objects travel as handles (numbers) that stay valid while the object lives. Nothing is cached:
every name and state is asked of the program at the moment of the request.
"""

import json
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

Atspi.set_timeout(4000, 8000)  # a program that hangs answers an error, not a wait

nodes = {}


handles = {}


def handle(acc):
    h = handles.get(id(acc))
    if h is None or nodes[h] is not acc:
        h = len(nodes) + 1
        nodes[h] = acc
        handles[id(acc)] = h
    return h


def node(h):
    return nodes[int(h)]


def op_app(pid, timeout_s=15):
    """The program's accessible application, once it lists a window."""
    end = time.monotonic() + timeout_s
    last = "not listed under the desktop"
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is None or app.get_process_id() != pid:
                    continue
                app.set_cache_mask(Atspi.Cache.NONE)
                if app.childCount >= 1:
                    return handle(app)
                last = "listed, but without a window"
            except Exception as e:  # the program may still be setting up its bridge
                last = f"{type(e).__name__}: {e}"
        time.sleep(0.1)
    raise RuntimeError(f"application of process {pid}: {last}")


def describe(acc, depth, with_text):
    try:
        states = sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())
    except Exception:
        states = []
    d = {"h": handle(acc), "role": acc.getRoleName(), "name": acc.name or "", "states": states,
         "children": []}
    if with_text:
        try:
            t = acc.queryText()
            d["text"] = t.getText(0, -1)
        except NotImplementedError:
            pass
    if depth > 0:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                d["children"].append(describe(child, depth - 1, with_text))
    return d


def op_tree(h, depth=60, with_text=False):
    return describe(node(h), depth, with_text)


def op_children(h):
    acc = node(h)
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            out.append(describe(c, 0, False))
    return out


def op_action(h, name):
    a = node(h).queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if name not in names:
        raise RuntimeError(f"no action {name!r}; the object offers {names}")
    return bool(a.doAction(names.index(name)))


def op_actions(h):
    a = node(h).queryAction()
    return [a.getName(i) for i in range(a.nActions)]


def op_labelled_by(h):
    """The names of the objects that label this one."""
    names = []
    for r in node(h).getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [r.getTarget(i).name for i in range(r.getNTargets())]
    return names


def op_grab_focus(h):
    return bool(node(h).queryComponent().grabFocus())


def op_extents(h):
    e = node(h).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [e.x, e.y, e.width, e.height]


def op_text(h):
    return node(h).queryText().getText(0, -1)


def op_set_text(h, text):
    return bool(node(h).queryEditableText().setTextContents(text))


def op_insert_text(h, position, text):
    length = len(text.encode("utf-8"))
    return bool(node(h).queryEditableText().insertText(position, text, length))


def op_states(h):
    return sorted(pyatspi.stateToString(s) for s in node(h).getState().getStates())


def main():
    for line in sys.stdin:
        request = json.loads(line)
        rid = request.pop("id")
        fn = globals().get("op_" + request.pop("op"))
        try:
            if fn is None:
                raise RuntimeError("unknown request")
            answer = {"id": rid, "ok": True, "result": fn(**request)}
        except Exception as e:
            answer = {"id": rid, "ok": False,
                      "error": f"{type(e).__name__}: {e}\n{traceback.format_exc(limit=3)}"}
        sys.stdout.write(json.dumps(answer) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
