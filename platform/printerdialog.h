#pragma once

#include <QPrintDialog>

namespace platform {

// The report's printer dialog. It offers to print everything, and the selection when
// `selectionOffered`, but never a choice of pages: no page range, no list of pages, no odd or
// even pages, no current page. It may print into a file.
//
// Qt's own dialog on Linux does not keep to that when asked: where CUPS is at hand it shows its
// page range all the same, each time it is shown, and hands the range to the print server. So
// whatever controls of the dialog's page choice remain besides All and Selection are hidden
// whenever it is shown, and All is chosen in place of any of them.
class PrinterDialog : public QPrintDialog {
    Q_OBJECT
public:
    PrinterDialog(QPrinter* printer, bool selectionOffered, QWidget* parent);

    void setVisible(bool visible) override;
};

}  // namespace platform
