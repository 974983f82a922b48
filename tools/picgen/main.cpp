// picgen - draws every picture Kelvaro Velmora shows and writes them into the
// given folder (normally content/images/ of the source tree):
//
//   sunsign/<Sign>.jpg          200 x 200  medallion for each of the twelve sun signs
//   stones/<rune>.jpg           113 x 151  river stone carved with a sign's rune
//   planet/<rune>.jpg           113 x 151  river stone carved with a planet's rune
//   planet/blank.jpg            113 x 151  the same kind of stone, uncarved
//   hexagrams/hexNN.jpg          81 x 77   hexagram figures 01..33 (engine/hexagramlines.h)
//   icon/kelvaro-velmora-N.png  N x N      program icon, N = 16, 22, 24, 32, 48, 64, 96,
//                                          128, 256, 512
//
// All randomness is seeded from fixed values, so a second run gives the same
// pictures.
//
// Build and run (from the repository root):
//   cmake -S tools/picgen -B /tmp/picgen-build
//   cmake --build /tmp/picgen-build -j2
//   QT_QPA_PLATFORM=offscreen /tmp/picgen-build/picgen content/images

#include "picgen.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace picgen {

bool saveImage(const QImage& img, const QString& path, int quality, Report& report) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        report.errors << QStringLiteral("cannot create folder %1").arg(info.absolutePath());
        return false;
    }
    QImageWriter writer(path);
    writer.setFormat(info.suffix().toLower().toLatin1());
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(img)) {
        report.errors << QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    report.written << path;
    return true;
}

}  // namespace picgen

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: picgen <output folder>   (e.g. picgen content/images)\n";
        return 2;
    }
    const QString outDir = QDir(args.at(1)).absolutePath();

    picgen::Report report;
    picgen::makeSunSigns(outDir, report);
    picgen::makeStones(outDir, report);
    picgen::makeHexagrams(outDir, report);
    picgen::makeIcons(outDir, report);

    for (const QString& file : report.written)
        out << "wrote " << QDir(outDir).relativeFilePath(file) << '\n';
    for (const QString& e : report.errors) err << "error: " << e << '\n';
    out << report.written.size() << " pictures written to " << outDir << '\n';
    return report.errors.isEmpty() ? 0 : 1;
}
