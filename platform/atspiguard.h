#pragma once

// Keeps screen-reader clients from crashing the program.
//
// Qt 6.4's bridge (the QDBusVirtualObject that serves /org/a11y/atspi/accessible/*
// on the accessibility bus) reads call arguments without checking how many were
// sent. org.freedesktop.DBus.Properties.GetAll carries one argument, the bridge
// reads a second one, and the program dies in QVariant::toString(). Any other
// call with missing arguments (e.g. GetChildAtIndex with none) kills it the
// same way.
//
// A second fault of the same bridge: it dispatches an interface's methods to
// objects that lack that interface, and e.g. Table.GetSelectedRows() on a table
// cell crashes even though the call is well formed.
//
// installAtSpiGuard() puts a thin QDBusVirtualObject in front of Qt's one:
//   * calls on an org.a11y.atspi.* interface that the object does not publish
//     (in its introspection data, i.e. its GetInterfaces) get UnknownInterface,
//     and so do Properties.Get/Set/GetAll for such an interface;
//   * each call to a published method must have exactly the published argument
//     signature (built-in table of Qt 6.4's, plus what the running Qt publishes),
//     else it gets InvalidArgs; Properties.Get must be (ss), Set (ssv), GetAll (s);
//   * unpublished Set... methods (Qt's internal property writers, e.g.
//     Application.SetId, which read a third argument) get UnknownMethod;
//   * Properties.GetAll(s) is answered by the guard itself, from one in-process
//     Properties.Get per published property (Qt 6.4 has no GetAll of its own);
//   * everything else goes to Qt's object unchanged.
// If the bridge can't be found (no accessibility, another Qt), it does nothing.

namespace platform {

// Call once, right after constructing QApplication and before its event loop runs.
void installAtSpiGuard();

}  // namespace platform
