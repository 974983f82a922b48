#include "content/pictures.h"

namespace pictures {

namespace {
QStringList paths(const char* folder, std::initializer_list<const char*> names, const char* ext) {
    QStringList out;
    for (const char* n : names) {
        out << QStringLiteral(":/images/%1/%2.%3")
                   .arg(QLatin1String(folder), QLatin1String(n), QLatin1String(ext));
    }
    return out;
}
}  // namespace

QStringList sunSigns() {
    return paths("sunsign",
                 {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                  "Sagittarius", "Capricorn", "Aquarius", "Pisces"},
                 "jpg");
}

QStringList signStones() {
    return paths("stones",
                 {"fehu", "uruz", "ehwaz", "algiz", "wunjo", "berkano", "tiwaz", "eihwaz", "raidho",
                  "nauthiz", "hagalaz", "gebo"},
                 "jpg");
}

QStringList planetStones() {
    return paths("planet", {"ansuz", "isa", "jera", "mannaz", "perthro", "thurisaz", "blank"},
                 "jpg");
}

QStringList hexagramFigures() {
    QStringList out;
    for (int n = 1; n <= 33; ++n) {
        out << QStringLiteral(":/images/hexagrams/hex%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
    }
    return out;
}

QString icon(int size) { return QStringLiteral(":/images/icon/kelvaro-velmora-%1.png").arg(size); }

QIcon appIcon() {
    // One icon for the run: every window shares its pictures instead of caching its own copies.
    // The sizes a window's title bar and task switcher use; the larger ones serve the desktop's
    // menus, which take them from the installed icon theme, and would only slow start-up here.
    static const QIcon shared = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64}) i.addFile(icon(size), QSize(size, size));
        return i;
    }();
    return shared;
}

}  // namespace pictures
