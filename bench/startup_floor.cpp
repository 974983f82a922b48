// The least Qt program of the main window's shape: a window of the same size with the same kinds
// of controls (menu bar, frames, labels with texts of the same length, a line edit, three filled
// drop-down lists, buttons) in the same fonts (the same face, bold where the window is bold, two
// sizes), ending as soon as it is on screen. The start-up benchmark measures the program beside
// it: what the program does beyond showing such a window is its own cost.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont regular(QStringLiteral("DejaVu Sans"));
    regular.setPointSizeF(8.25);
    QApplication::setFont(regular);
    QFont bold = regular;
    bold.setBold(true);
    QFont large = bold;
    large.setPointSizeF(9);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* client = new QWidget;
    client->setFixedSize(490, 322);
    window.setCentralWidget(client);
    auto* top = new QGroupBox(client);
    top->setGeometry(0, 0, 489, 41);
    auto* banner = new QLabel(top);
    banner->setGeometry(5, 8, 476, 39);
    banner->setWordWrap(true);
    banner->setFont(large);
    auto* middle = new QGroupBox(client);
    middle->setGeometry(1, 40, 489, 185);
    auto* description = new QLabel(middle);
    description->setGeometry(9, 24, 473, 49);
    description->setWordWrap(true);
    description->setFont(bold);
    auto* details = new QGroupBox(QStringLiteral("Details"), middle);
    details->setGeometry(120, 80, 361, 97);
    for (const auto& [text, place] :
         {std::pair{QStringLiteral("Name:-"), QRect(8, 24, 47, 13)},
          std::pair{QStringLiteral("Date Of Birth:-"), QRect(8, 72, 93, 13)},
          std::pair{QStringLiteral("Date"), QRect(120, 48, 27, 13)},
          std::pair{QStringLiteral("Month"), QRect(200, 48, 34, 13)},
          std::pair{QStringLiteral("Year"), QRect(304, 48, 26, 13)}}) {
        (new QLabel(text, details))->setGeometry(place);
    }
    (new QLineEdit(details))->setGeometry(112, 16, 241, 25);
    const QRect lists[] = {{112, 64, 49, 21}, {168, 64, 105, 21}, {280, 64, 73, 21}};
    const int counts[] = {31, 12, 151};
    for (int i = 0; i < 3; ++i) {
        auto* list = new QComboBox(details);
        list->setGeometry(lists[i]);
        for (int n = 0; n < counts[i]; ++n) list->addItem(QString::number(n + 1));
    }
    auto* open = new QPushButton(QStringLiteral("Open"), middle);
    open->setGeometry(8, 88, 105, 89);
    open->setFont(large);
    auto* generate = new QPushButton(QStringLiteral("Generate"), client);
    generate->setGeometry(0, 232, 409, 31);
    generate->setFont(bold);
    auto* exit = new QPushButton(QStringLiteral("Exit"), client);
    exit->setGeometry(413, 232, 76, 31);
    exit->setFont(bold);
    auto* bottom = new QGroupBox(client);
    bottom->setGeometry(1, 264, 489, 57);
    auto* promotion = new QLabel(bottom);
    promotion->setGeometry(8, 11, 471, 41);
    promotion->setWordWrap(true);
    promotion->setFont(bold);
    // Texts of the same length as the program's, with as many different letters.
    auto words = [](int characters) {
        QString text;
        while (text.size() < characters) {
            text += QStringLiteral(
                "The quick brown fox jumps over the lazy dog, and Velmora "
                "Kelvaro runs by. ");
        }
        return text.left(characters);
    };
    banner->setText(words(105));
    description->setText(words(180));
    promotion->setText(words(170));
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return 0;
}
