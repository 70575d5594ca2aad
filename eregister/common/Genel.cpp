/*
 * Holds small independent conversions that share no state: the start mode from the arguments,
 * dates and numbers in Turkish notation, and the codes for religion and blood group. Text that
 * cannot be read gives a fixed fallback such as blanks, false, 0 or an empty code, so callers get
 * no separate error.
 */
#include "eregister/common/Genel.h"

#include "core/Degerler.h"

#include <QLocale>

namespace eregister {

bool AnaokuluModuMu(const QStringList& argumanlar)
{
    QString metin = argumanlar.join(u' ');
    // An empty argument leaves two blanks in the joined text, and this closes the gap so that it
    // does not count as a word. Three blanks shrink only to two, which still split into an empty
    // word.
    metin.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (metin.isEmpty()) return false;
    const QStringList kelimeler = metin.split(u' ');
    return kelimeler.size() >= 2 && core::Kirp(kelimeler.at(1)).toUpper() == QLatin1String("ANAOKUL");
}

QString TarihCevir(const QString& tarih)
{
    // Cuts or pads to a fixed width, which keeps the result at 4 + 2 + 2 characters whatever was
    // found.
    const auto alan = [](const QString& s, int n) { return s.left(n).leftJustified(n, u' '); };
    QString gun, ay, yil;
    if (tarih.size() > 1) {
        // "05.09.2026" has "." here, splits into "05", "09" and "2026" and gives "20260905". A
        // two-character text has no separator and counts wholly as the day.
        const QString ayirac = tarih.mid(2, 1);
        const qsizetype i = ayirac.isEmpty() ? -1 : tarih.indexOf(ayirac);
        gun = i < 0 ? tarih : tarih.left(i);
        const QString kalan = i < 0 ? QString() : tarih.mid(i + 1);
        if (kalan.size() > 1) {
            const qsizetype j = kalan.indexOf(ayirac);
            ay = j < 0 ? kalan : kalan.left(j);
            if (j >= 0 && kalan.size() - j - 1 > 1) yil = kalan.mid(j + 1);
        }
    }
    return alan(yil, 4) + alan(ay, 2) + alan(gun, 2);
}

bool TarihDogrumu(const QVariant& deger)
{
    const QString t = deger.isNull() ? QString() : deger.toString();
    // The exact length also makes the fixed positions read below valid.
    if (t.size() != 10) return false;
    const QString ayiraclar = QStringLiteral("/-.");
    if (!ayiraclar.contains(t.at(2)) || !ayiraclar.contains(t.at(5))) return false;
    bool g = false, a = false, y = false;
    const int gun = t.left(2).toInt(&g), ay = t.mid(3, 2).toInt(&a), yil = t.mid(6, 4).toInt(&y);
    return g && a && y && gun >= 1 && gun <= 31 && ay >= 1 && ay <= 12 && yil >= 1900 && yil <= 2040;
}

QString TarihMetni(const QDate& tarih)
{
    return tarih.toString(QStringLiteral("dd.MM.yyyy"));
}

double SayisalDeger(const QVariant& deger)
{
    const QString t = core::NZ(deger);
    bool tamam = false;
    // The locale is named explicitly so that "1.234,5" reads as 1234.5 whatever the system's
    // settings are.
    const double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(t, &tamam);
    return tamam ? v : 0.0;
}

QString DinKodu(const QString& din)
{
    if (din.isEmpty()) return {};
    if (din == u"İslam") return QStringLiteral("1");
    if (din == u"Hıristiyan") return QStringLiteral("2");
    if (din == u"Musevi") return QStringLiteral("3");
    return QStringLiteral("4");
}

QString KanGrubuKodu(const QString& kanGrubu)
{
    // The position in this list is the code: "AB Rh(+)" at index 4 gives "5". Reordering the list
    // changes the codes.
    static const QStringList gruplar = {"A Rh(+)", "A Rh(-)", "B Rh(+)", "B Rh(-)",
                                        "AB Rh(+)", "AB Rh(-)", "0 Rh(+)", "0 Rh(-)"};
    const qsizetype i = gruplar.indexOf(kanGrubu);
    return i < 0 ? QString() : QString::number(i + 1);
}

}  // namespace eregister
