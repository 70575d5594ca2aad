// The README's section on starting Kayitgecir against what the tool reads:
// every key of its settings group, where the settings file lives, what it
// says at start when nothing is set, and how to start it without a display.

#include "eregister/data/EokulAyarlari.h"
#include "eregister/web/SayfaSabitleri.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace eregister;

namespace {

QString bolum(const QString& metin, const QString& baslik)
{
    const qsizetype bas = metin.indexOf(baslik);
    if (bas < 0) return {};
    const qsizetype son = metin.indexOf(QRegularExpression(QStringLiteral("\n##? ")), bas + baslik.size());
    return metin.mid(bas, son < 0 ? -1 : son - bas);
}

}  // namespace

TEST(BeniOku, StartingKayitgecirNamesItsSettingsAndTheVirtualDisplay)
{
    QFile f(QStringLiteral(KONAKLIK_KAYNAK_KOKU "/README.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString b = bolum(QString::fromUtf8(f.readAll()), QStringLiteral("## Starting Kayitgecir"));
    ASSERT_FALSE(b.isEmpty());

    // Each key, written into a settings file in the data root, is read back.
    testsupport::ScratchDir dir;
    testsupport::writeBytes(dir.file("linux.conf"), "[eokul]\nsite=https://ornek.test\nsabitler=https://s.test/a\n"
                                                    "sabitDosyasi=/x/y.txt\nguncelleme=https://g.test\nbekleme=7\n");
    const EokulAyarlari a = EokulAyarlariniOku(dir.file("linux.conf"));
    EXPECT_EQ(a.site, QStringLiteral("https://ornek.test"));
    EXPECT_EQ(a.sabitlerAdresi, QStringLiteral("https://s.test/a"));
    EXPECT_EQ(a.sabitDosyasi, QStringLiteral("/x/y.txt"));
    EXPECT_EQ(a.guncellemeAdresi, QStringLiteral("https://g.test"));
    EXPECT_EQ(a.beklemeSiniriSn, 7);
    for (const char* anahtar : {"site", "sabitler", "sabitDosyasi", "guncelleme", "bekleme"})
        EXPECT_TRUE(b.contains(QStringLiteral("`%1`").arg(QLatin1String(anahtar))) &&
                    b.contains(QStringLiteral("\n    %1=").arg(QLatin1String(anahtar))))
            << anahtar;
    EXPECT_TRUE(b.contains(QStringLiteral("[eokul]")));
    EXPECT_TRUE(b.contains(QStringLiteral("DIR/linux.conf")));

    // Nothing set by default: the README quotes the tool's own warning.
    EXPECT_TRUE(EokulAyarlari().sabitlerAdresi.isEmpty());
    EXPECT_TRUE(EokulAyarlari().sabitDosyasi.isEmpty());
    const QString uyari = SabitlerAyarlanmamis(QStringLiteral("DIR/linux.conf")).simplified();
    EXPECT_TRUE(b.simplified().contains(u'"' + uyari + u'"')) << uyari.toStdString();

    EXPECT_TRUE(b.contains(QRegularExpression(QStringLiteral("\n    xvfb-run [^\n]*\\./build/eregister/Kayitgecir"))));
}
