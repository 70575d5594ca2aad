// The screen-survey test runs on an offscreen screen of a chosen size:
// --ekran=1366x768 (the default) or --ekran=1024x768. The screen's available
// area leaves out a task bar 40 pixels tall. With --masaustu it runs on the
// display it is given instead (an X server with a window manager), where the
// window manager, not the test, decides which window has the keyboard.

#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    int genislik = 1366, yukseklik = 768;
    bool masaustu = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        masaustu = masaustu || a == "--masaustu";
        if (a.startsWith("--ekran=")) {
            const QList<QByteArray> p = a.mid(8).split('x');
            if (p.size() == 2) {
                genislik = p[0].toInt();
                yukseklik = p[1].toInt();
            }
        }
    }
    constexpr int kGorevCubugu = 40;
    QTemporaryDir klasor;
    const QString ayar = klasor.filePath(QStringLiteral("ekran.json"));
    QFile f(ayar);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(QStringLiteral(R"({"screens": [{"name": "Ekran", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(genislik).arg(yukseklik - kGorevCubugu).toUtf8());
    f.close();
    if (!masaustu)
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ayar.toUtf8());
    QApplication app(argc, argv);
    // As in the program: Enter on a focused button presses it, an
    // Alt+letter is an access key from every box of a window, a window takes
    // the keyboard back when a box over it goes, and a box refuses with a
    // word what would pass its length limit.
    forms::installButtonEnter(app);
    forms::installTurkishAccessKeys(app);
    forms::installKeyboardAfterBoxes(app);
    forms::installLengthLimitWord(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
