/*
 * Decides which absence rows lie in a counting window, totals them for the warning level and lists
 * them for the letter. The total and the listing share the same window test, but the total takes
 * only kind "Y" while the listing also takes "I" and "R". Nothing is kept between calls.
 */
#include "letters/EtutSayimi.h"

#include "core/Tarih.h"
#include "letters/MektupOrtak.h"

#include <QSet>

namespace letters {

// Text order equals date order because the year comes first at fixed width. Without whole dates
// "20240615" is cut to "202406" and still meets an upper bound of "202406".
bool EtutPenceresi::icinde(const QString& saklananTarih) const
{
    const QString t = gunlu ? saklananTarih : saklananTarih.left(6);
    return alt <= t && t <= ust;
}

EtutPenceresi YeniTaramaPenceresi(const QString& ogretimYili)
{
    return {ogretimYili.left(4) + QStringLiteral("09"), ogretimYili.mid(5) + QStringLiteral("06"), false};
}

// An invalid date formats as an empty upper bound, which no row can meet.
EtutPenceresi EskiMektupPenceresi(const QString& ogretimYili, const QDate& secilen)
{
    return {ogretimYili.left(4) + QStringLiteral("0901"), secilen.toString(QStringLiteral("yyyyMMdd")), true};
}

int EtutToplami(const QList<EtutKaydi>& kayitlar, const EtutPenceresi& pencere)
{
    int toplam = 0;
    for (const EtutKaydi& k : kayitlar)
        if (k.tur == u"Y" && pencere.icinde(k.tarih))
            ++toplam;
    return toplam;
}

QDate EtutSecilenTarih(const QString& kutuMetni)
{
    const QString t = kutuMetni.trimmed();
    // "15032024" is cut into day 15, month 03 and year 2024; other texts go to the general date
    // reader.
    if (t.size() == 8 && core::TarihGecerlimi(t))
        return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    return core::TarihOku(t);
}

bool SaklananTarihEslesir(const std::array<QString, 4>& saklanan, const QDate& secilen)
{
    // Two invalid QDate values compare equal, so an invalid choice must be turned away before the
    // comparison.
    if (!secilen.isValid())
        return false;
    for (const QString& s : saklanan)
        if (SakliUyariTarihi(s) == secilen)
            return true;
    return false;
}

EtutGunleri EtutGunleriniListele(const QList<EtutKaydi>& kayitlar, const EtutPenceresi& pencere,
                                 const std::function<QString(qint64)>& etutBasligi)
{
    EtutGunleri g;
    QSet<QString> tarihler;
    for (const EtutKaydi& k : kayitlar) {
        if (!pencere.icinde(k.tarih))
            continue;
        QString ek;
        if (k.tur == u"Y") {
            ek = QStringLiteral(" (Yok)");
            ++g.yok;
        } else if (k.tur == u"I") {
            ek = QStringLiteral(" (İzinli)");
            ++g.izinli;
        } else if (k.tur == u"R") {
            ek = QStringLiteral(" (Raporlu)");
            ++g.raporlu;
        } else {
            // Other kinds are skipped before a line is added, so the numbering has no gaps.
            continue;
        }
        const QString tarih = k.tarih.mid(6, 2) + u'/' + k.tarih.mid(4, 2) + u'/' + k.tarih.left(4);
        // Three periods on one date add three lines but a single entry here.
        tarihler.insert(tarih);
        g.satirlar.append({int(g.satirlar.size()) + 1, tarih, etutBasligi(k.etutNo) + ek});
    }
    g.gunSayisi = int(tarihler.size());
    return g;
}

QString EskiMektupEtutBasligi(qint64 etutNo)
{
    static const char* const kBasliklar[5] = {"1.Etüt-Akşam", "2.Etüt-Akşam", "Etüt-Yatış", "Etüt-Sabah", "5.Etüt"};
    return etutNo >= 1 && etutNo <= 5 ? QString::fromUtf8(kBasliklar[etutNo - 1]) : QString();
}

}  // namespace letters
