/*
 * Builds the name filters for Qt's file dialog from the bar-separated text of a file dialog
 * request.
 */
#include "platform/platform.h"

#include <QStringList>

namespace platform {

QStringList FileDialogFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken two at a time, so a lone trailing part is dropped: "Text|*.txt|" gives just
    // "Text (*.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (pattern.isEmpty()) continue;
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        out << (description.endsWith(bracketed) ? description
                                                : description + QLatin1Char(' ') + bracketed);
    }
    return out;
}

}  // namespace platform
