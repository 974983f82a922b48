#pragma once

#include <QString>

// Keeps screen-reader clients from crashing, freezing or rewriting the program.
//
// Qt 6.4's AT-SPI bridge (the QDBusVirtualObject that serves /org/a11y/atspi/accessible/* on the
// accessibility bus) trusts every call it gets. Among its faults:
//   * it reads arguments that were never sent: Properties.GetAll carries one, the bridge reads a
//     second; Value.SetCurrentValue(d) reads a third (it shares code with Properties.Set);
//   * it passes indexes on unchecked: Accessible.GetChildAtIndex past the end on a scroll area
//     (QAccessibleAbstractScrollArea::child reads its list out of range), Table.GetRowExtentAt,
//     GetColumnExtentAt, IsSelected and GetRowColumnExtentsAtIndex on a row or column that does
//     not exist (QAccessibleTable::cellAt gives null and the bridge dereferences it);
//   * Text.GetRangeExtents walks every offset from start to end, 2^31 of them for a wide range;
//   * EditableText.InsertText resizes the text to the length it is given (up to 2 GiB);
//   * some calls are never answered: Properties.Set of Application.Id, Text.GetBoundedRanges;
//   * text widgets offer EditableText even when read-only, and insert/delete/replace the text.
//
// installAtSpiGuard() puts a thin QDBusVirtualObject in front of Qt's one. It learns what each
// object offers from Qt's own introspection data for that object (interfaces, method signatures,
// properties and their access), and:
//   * answers calls on interfaces, methods or properties an object does not offer, and calls
//     whose arguments do not match the published signature, with a D-Bus error;
//   * checks indexes, offsets, ranges and values against the object they name (child count, rows
//     and columns, character count, finite values) and refuses those outside it;
//   * withholds EditableText from objects that are not editable (not in their introspection, not
//     in GetInterfaces, and refused), and texts longer than an editable object holds;
//   * answers itself where Qt's handling is at fault: Properties.GetAll, Value.SetCurrentValue and
//     setting CurrentValue, EditableText.InsertText, Text.GetBoundedRanges, setting Application.Id,
//     and the four Table calls above;
//   * passes everything else to Qt's object unchanged.
// It logs under the category kv.atspiguard (e.g. QT_LOGGING_RULES="kv.atspiguard.debug=true").
// If the bridge can't be found it says so as a warning and does nothing.

namespace platform {

// Call once, right after constructing QApplication and before its event loop runs.
void installAtSpiGuard();

// An editable text widget that holds at most so many characters says so in this dynamic
// property (an int); the guard refuses longer texts before they reach the widget.
inline const char* const kTextBoundProperty = "kvTextBound";

// The start of every error message the guard itself sends, so that a client (and a test) can
// tell the guard's answer from Qt's.
inline QString guardErrorPrefix() { return QStringLiteral("kv.atspiguard: "); }

}  // namespace platform
