/*
 * Runs the look probe twice as separate processes, once under the default offscreen look and once
 * under a dark platform theme set up through a written settings file, and compares every image the
 * two runs draw pixel by pixel. draw starts one probe, waits for it, and reads back the window
 * color it printed and whether it printed its success line. The test first checks that the two
 * desktops really differed in lightness, so a pass shows that the windows do not take on the
 * desktop's colors, font or style.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// The program's windows under the desktop's default look and under a dark one, as a platform
// theme gives it (qt6ct with its "darker" colors, a serif font and another style): they must look
// the same, pixel for pixel.
namespace {

// What one probe run gave back: the desktop's color, the folder of its images, and whether drawing
// succeeded.
struct Drawn {
    QString desktopColor;  // the window color the desktop offered
    QString folder;
    bool ok = false;
};

Drawn draw(QTemporaryDir& root, const char* name, const QProcessEnvironment& env) {
    Drawn out;
    out.folder = root.filePath(QLatin1String(name));
    QDir().mkpath(out.folder);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(KV_LOOK_PROBE), {out.folder});
    // On a timeout the result keeps ok false and an empty color, which the test's checks reject.
    if (!probe.waitForFinished(60000)) return out;
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("desktop window color "))) {
            // Skips the 21 characters of the "desktop window color " prefix, leaving the color
            // name.
            out.desktopColor = line.mid(21).trimmed();
        }
    }
    // Success needs both a zero exit code and the probe's own "drawn" line.
    out.ok = probe.exitCode() == 0 && lines.contains(QStringLiteral("drawn"));
    return out;
}

TEST(Look, EveryWindowLooksTheSameUnderADarkDesktop) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    plain.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without a theme, a style override or a user configuration folder, the first run gets Qt's
    // default look.
    plain.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    plain.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    plain.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("plain-config")));

    // qt6ct reads its settings from the configuration folder.
    const QString config = root.filePath(QStringLiteral("dark-config"));
    QDir().mkpath(config + QStringLiteral("/qt6ct"));
    QFile settings(config + QStringLiteral("/qt6ct/qt6ct.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        "[Appearance]\n"
        "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
        "custom_palette=true\n"
        "style=Windows\n"
        "[Fonts]\n"
        "general=\"DejaVu Serif,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
    settings.close();
    QProcessEnvironment dark = plain;
    dark.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    // The theme reads its settings from the configuration folder written above.
    dark.insert(QStringLiteral("XDG_CONFIG_HOME"), config);

    const Drawn a = draw(root, "plain", plain);
    const Drawn b = draw(root, "dark", dark);
    ASSERT_TRUE(a.ok && b.ok) << "the windows could not be drawn";
    // The second desktop really was dark: otherwise this test would compare like with like.
    ASSERT_LT(QColor(b.desktopColor).lightness(), 64)
        << "qt6ct did not give its dark palette (is qt6ct installed?): window color "
        << b.desktopColor.toStdString();
    ASSERT_GT(QColor(a.desktopColor).lightness(), 192) << a.desktopColor.toStdString();

    for (const char* name : {"main.png", "display-0.png", "display-1.png", "display-2.png",
                             "report.png", "about.png"}) {
        SCOPED_TRACE(name);
        const QImage one(QDir(a.folder).filePath(QLatin1String(name)));
        const QImage two(QDir(b.folder).filePath(QLatin1String(name)));
        ASSERT_FALSE(one.isNull());
        // The sizes must match before the loop, since it reads both images at the first image's
        // coordinates.
        ASSERT_EQ(one.size(), two.size());
        qsizetype differing = 0;
        for (int y = 0; y < one.height(); ++y) {
            // Each comparison adds 1 when a pixel differs, so the sum is the number of differing
            // pixels.
            for (int x = 0; x < one.width(); ++x) differing += one.pixel(x, y) != two.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "of " << one.width() * one.height() << " pixels";
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
