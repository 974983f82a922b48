#include "platform/printerdialog.h"

#include <QAbstractButton>
#include <QPrinter>

namespace platform {

PrinterDialog::PrinterDialog(QPrinter* printer, bool selectionOffered, QWidget* parent)
    : QPrintDialog(printer, parent) {
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, selectionOffered);
    setOption(QAbstractPrintDialog::PrintToFile, true);
    // The dialog opens with the printer's choice, which is never one of pages.
    if (printer && printer->printRange() != QPrinter::Selection) {
        printer->setPrintRange(QPrinter::AllPages);
    }
}

void PrinterDialog::setVisible(bool visible) {
    // Qt's dialog sets its controls up afresh each time it is shown; they are mended after it.
    QPrintDialog::setVisible(visible);
    if (!visible) return;
    // Qt's own dialog on Linux: the page choice is a group around the "All" button. Native
    // dialogs have no such button and keep to the options by themselves.
    auto* all = findChild<QAbstractButton*>(QStringLiteral("printAll"));
    if (!all || !all->parentWidget()) return;
    auto* selection = findChild<QAbstractButton*>(QStringLiteral("printSelection"));
    const bool selectionOffered = testOption(QAbstractPrintDialog::PrintSelection);
    for (QWidget* w : all->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == all || (w == selection && selectionOffered)) continue;
        w->setEnabled(false);
        w->hide();
    }
    if (!(selectionOffered && selection && selection->isChecked())) all->setChecked(true);
}

}  // namespace platform
