/*
 * Converts between calendar days and positions in the school day-string, and translates absence
 * codes and class codes into the site's terms. devamsiz_index_bul and Devamsiz_Tarih_Bul are
 * inverses built on the same 31-slot months, so a change to one needs the same change in the
 * other. GunKodu and GunKoduYaz take the same 1-based slots.
 */
#include "eregister/common/DevamGunleri.h"

#include "core/Degerler.h"

namespace eregister {

int devamsiz_index_bul(int ay, int gun)
{
    // 15 October gives m = 2 and slot 31 + 15 = 46; 1 January gives m = 5 and slot 125.
    const int m = ay >= 9 ? ay - 8 : ay + 4;
    return (m - 1) * 31 + gun;
}

QString Devamsiz_Tarih_Bul(int slot, const QString& dersYili)
{
    if (slot < 1 || slot > kTumYilUzunlugu) return {};
    const QString yil = dersYili.trimmed();
    // Nine characters are the least that hold both years, at positions 0 and 5 of "2026-2027".
    if (yil.size() < 9) return {};
    // Slot 46 gives m = 45 / 31 + 1 = 2, then day 46 - 31 = 15 and month 10. Without the - 1, slot
    // 31 would fall into October.
    const int m = (slot - 1) / 31 + 1;   // 1 September .. 12 August
    const int gun = slot - (m - 1) * 31;
    const int ay = m <= 4 ? m + 8 : m - 4;
    const QString y = m <= 4 ? yil.mid(0, 4) : yil.mid(5, 4);
    return QStringLiteral("%1.%2.%3").arg(gun, 2, 10, QChar(u'0')).arg(ay, 2, 10, QChar(u'0')).arg(y);
}

QString DevamsizlikKodu(const QString& tur)
{
    const QString t = core::TurkceBuyukHarf(tur);
    if (t == QStringLiteral("TAM GÜN")) return QStringLiteral("D");
    if (t == QStringLiteral("YARIM GÜN")) return QStringLiteral("Y");
    if (t == QStringLiteral("RAPORLU/SEVK")) return QStringLiteral("R");
    if (t == QStringLiteral("GEÇ")) return QStringLiteral("G");
    if (t == QStringLiteral("İZİNLİ")) return QStringLiteral("İ");
    if (t == QStringLiteral("FAALİYET") || t == QStringLiteral("NÖBETÇİ")) return QStringLiteral("F");
    return {};
}

QChar GunKodu(const QString& dizi, int slot)
{
    return slot >= 1 && slot <= dizi.size() ? dizi.at(slot - 1) : QChar(u' ');
}

QString GunKoduYaz(const QString& dizi, int slot, const QString& kod)
{
    if (kod.isEmpty() || slot < 1 || slot > kTumYilUzunlugu) return dizi;
    QString s = dizi;
    if (s.size() < slot) {
        // Slot 320 on a 310-character string pads it to 372, while slot 5 on an empty string pads
        // it to 310.
        const int uzunluk = slot <= kOkulGunDizisiUzunlugu ? kOkulGunDizisiUzunlugu : kTumYilUzunlugu;
        s += QString(uzunluk - s.size(), u' ');
    }
    s[slot - 1] = kod.at(0);
    return s;
}

DevamIsaretleri GonderimIsaretleri(const QString& sabah, const QString& ogle)
{
    const QString m = sabah.trimmed();
    const QString n = ogle.trimmed();
    // The upper-case copies serve only the codes whose case does not matter. "D" is a whole day
    // and "d" a half, so those are compared in their original case.
    const QString M = m.toUpper();
    const QString N = n.toUpper();
    DevamIsaretleri i;
    i.gec = M == u"G" || N == u"G";
    i.nobet = M == u"N" || N == u"N";
    // "d" in the morning with "d" at noon makes a whole day, but "d" with "Y" matches none of
    // these pairs and falls through to the half day.
    i.tamGun = m == u"D" || n == u"D" || (M == u"Y" && N == u"Y") || (m == u"d" && n == u"d");
    i.yarimGun = !i.tamGun && (m == u"d" || n == u"d" || M == u"Y" || N == u"Y");
    return i;
}

QString SubeEtiketi(const QString& sinifKodu, bool anaokulu)
{
    const QStringList parca = sinifKodu.trimmed().split(u'-');
    if (parca.size() < 2) return {};
    const QString seviye = parca.at(0).trimmed();
    const QString sube = parca.at(1).trimmed();
    QString ad;
    // Tested before the mode because both modes know this level. Any other level must fit its own
    // mode: "5" has no wording in pre-school mode.
    if (seviye == u"AS") {
        ad = QStringLiteral("Anasınıfı");
    } else if (anaokulu) {
        if (seviye.size() == 2 && seviye.at(0) == u'A' && seviye.at(1) >= u'3' && seviye.at(1) <= u'5')
            ad = QStringLiteral("Anaokulu %1 Yaş").arg(seviye.at(1));
    } else if (seviye.size() == 1 && seviye.at(0) >= u'1' && seviye.at(0) <= u'8') {
        ad = seviye + QStringLiteral(". Sınıf");
    } else if (seviye.size() == 2 && seviye.at(0) == u'I' && seviye.at(1) >= u'1' && seviye.at(1) <= u'8') {
        ad = QString(seviye.at(1)) + QStringLiteral(". Sınıf-İmam Hatip");
    }
    if (ad.isEmpty()) return {};
    return ad + QStringLiteral(" / ") + sube + QStringLiteral(" Şubesi");
}

QString SubeSecenegi(const QString& etiket, const QStringList& secenekler)
{
    const QString aranan = etiket.trimmed();
    if (aranan.isEmpty()) return {};
    // Returns the option with its own blanks, not the trimmed text, so the caller holds exactly
    // what the page gave.
    for (const QString& s : secenekler)
        if (s.trimmed() == aranan) return s;
    return {};
}

QList<QDate> OzurGunleri(const QDate& ilkGun, int gunSayisi, const QDate& bas, const QDate& bit)
{
    QList<QDate> gunler;
    if (!ilkGun.isValid()) return gunler;
    for (int j = 0; j < gunSayisi; ++j) {
        const QDate g = ilkGun.addDays(j);
        // The days only go up, so the first one past the end finishes the loop.
        if (g > bit) break;
        if (g >= bas) gunler << g;
    }
    return gunler;
}

}  // namespace eregister
