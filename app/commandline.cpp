#include "app/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "engine/messages.h"
#include "widgets/ui.h"

namespace {

// The options that Qt's application object takes for itself: accepted here, shown nowhere.
void addQtOptions(QCommandLineParser& parser) {
    const char* withValue[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session", "display",
        "style",           "stylesheet"};
    const char* flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : flags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    const QString program = ui::qs(engine::kAppName);
    QCommandLineParser parser;
    // Qt's options come with one dash ("-platform offscreen"), so words after one dash are names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Gives a runic astrology reading joined to the I Ching from a name and a "
                       "date of birth.\nGiven a reading file, opens it as the main window's open "
                       "button would."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved reading (.vlm) to open."),
                                 QStringLiteral("[file]"));
    addQtOptions(parser);

    CommandLine out;
    if (!parser.parse(arguments)) {
        out.action = CommandLine::Action::Refuse;
        out.text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                       .arg(program, parser.errorText());
        return out;
    }
    if (parser.isSet(help)) {
        out.action = CommandLine::Action::ShowHelp;
        // "Usage: <how this copy was started> ...": the program's own name instead.
        out.text = parser.helpText();
        const qsizetype start = out.text.indexOf(QLatin1Char(' ')) + 1;
        out.text.replace(start, out.text.indexOf(QLatin1Char(' '), start) - start, program);
        return out;
    }
    if (parser.isSet(version)) {
        out.action = CommandLine::Action::ShowVersion;
        out.text = ui::qs(engine::kWindowCaption) + QLatin1Char('\n');
        return out;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        out.action = CommandLine::Action::Refuse;
        out.text = QStringLiteral("%1: one reading file at a time, not %2\n")
                       .arg(program)
                       .arg(files.size());
        return out;
    }
    // Made absolute against the folder the program starts in, the same file wherever it is
    // opened; the name itself, and so the check on its last letters, stays as it was typed.
    if (!files.isEmpty() && !files.first().isEmpty()) {
        out.file = QDir::current().absoluteFilePath(files.first());
    }
    return out;
}
