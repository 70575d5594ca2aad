/*
 * Turns the period boxes into a range of day slots and scans the students' day-strings over that
 * range. DonemKutusuHatasi checks a box first, DonemSiralari converts the pair, and
 * TarihlerArasiTara walks the slots, asking Kodkontrol about each morning and noon code. The
 * conversion itself does not look at the year, so the check has to come before it.
 * ListeTarihiDuzenle stands apart and only normalises the date printed on the list.
 */
#include "attendance/TarihlerArasiDevamsizlik.h"

#include "attendance/GunDizisi.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace attendance {

namespace {

const QString kBosMaske = QStringLiteral("__.__.____");

// Slot of a period box, or `bos` when it holds nothing.
int KutuSirasi(const QString& metin, int bos)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || t == kBosMaske)
        return bos;
    // Day and month are taken by position and the year is ignored: "15.03.2027" gives month 3, day
    // 15.
    return core::GunSirasi(t.mid(3, 2).toInt(), t.left(2).toInt());
}

}  // namespace

QString TurunKodlari(DevamTuru tur)
{
    switch (tur) {
    case TurDevamsiz: return QStringLiteral("Dd");
    case TurEvci: return QStringLiteral("Ee");
    case TurMazeret: return QStringLiteral("Mm");
    case TurRaporlu: return QStringLiteral("Rr");
    case TurIzinli: return QStringLiteral("Iİiı");
    case TurNobetci: return QStringLiteral("Nn");
    case TurCezali: return QStringLiteral("Cc");
    case TurSevkli: return QStringLiteral("Ss");
    case TurFaaliyet: return QStringLiteral("Ff");
    case TurGec: return QStringLiteral("Gg");
    // The count is no kind of its own; it falls through to the empty string, which matches no
    // code.
    case kTurSayisi: break;
    }
    return QString();
}

bool Kodkontrol(const QString& kod, const TurSecimi& secim)
{
    // Blank and "X" are refused before the "all" switch is looked at, so that switch cannot bring
    // them in. "Y" passes with the switch on, but belongs to no kind and is refused once single
    // kinds are chosen.
    const QString k = kod.trimmed();
    if (k.isEmpty() || k == QLatin1String("X"))
        return false;
    if (secim.tumu)
        return true;
    for (int t = 0; t < kTurSayisi; ++t)
        if (secim.turler[t] && TurunKodlari(DevamTuru(t)).contains(k.at(0), Qt::CaseSensitive))
            return true;
    return false;
}

std::pair<int, int> DonemSiralari(const QString& basMetni, const QString& bitMetni)
{
    // An empty last box gives 400, so a lone first date runs to the end of the year. Dates typed
    // in reverse are swapped.
    const int a = KutuSirasi(basMetni, 1), b = KutuSirasi(bitMetni, 400);
    return {std::min(a, b), std::max(a, b)};
}

std::optional<QString> ListeTarihiDuzenle(const QString& kutu)
{
    const QString t = kutu.trimmed();
    if (t.isEmpty())
        return QString();
    // Under nine characters the text is read as digits without separators, so month and year start
    // one and two places earlier.
    const bool kisa = t.size() < 9;
    // Short parts are padded with blanks, so the text checked has ten characters whatever was
    // typed: "2003" becomes "20.03." and four blanks.
    const auto parca = [&t](int bas, int uzunluk) { return t.mid(bas, uzunluk).leftJustified(uzunluk, u' '); };
    const QString metin = parca(0, 2) + u'.' + parca(kisa ? 2 : 3, 2) + u'.' + parca(kisa ? 4 : 6, 4);
    if (!core::TarihKontrol(metin))
        return std::nullopt;
    return metin;
}

DonemHatasi DonemKutusuHatasi(const QString& kutu, bool ilkKutu, const QString& ogretimYili)
{
    const QString t = kutu.trimmed();
    if (t.isEmpty() || t == kBosMaske)
        return {};
    if (!core::TarihKontrol(t))
        return {QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."),
                QStringLiteral("Yanlış Tarih")};
    const QString y1 = ogretimYili.left(4), y2 = ogretimYili.right(4);
    const QString yil = t.right(4);
    const int ay = t.mid(3, 2).toInt();
    if (yil != y1 && yil != y2)
        return {ilkKutu ? QStringLiteral("Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil")
                        : QStringLiteral("Eğitim Yılı İle Listenin Alınacağı Yıl Aynı Değil"),
                QString()};
    // The school year runs from September to August. For "2026-2027", 31.08.2026 is refused and
    // 01.09.2026 accepted; 31.08.2027 is accepted and 01.09.2027 refused.
    if ((yil == y1 && ay <= 8) || (yil == y2 && ay > 8))
        return {(ilkKutu ? QStringLiteral("Listenin Alınacağı Ayı ")
                         : QStringLiteral("Devamsızlığı Kaydetmek İstediğiniz Ayı ")) +
                    QStringLiteral("Eylül ") + y1 + QStringLiteral(" ile Ağustos ") + y2 +
                    QStringLiteral(" Ayları Arasında Seçiniz .."),
                QString()};
    return {};
}

QList<TarihlerArasiSatir> TarihlerArasiTara(db::Database& dosya, const rooms::ListeFiltresi& filtre,
                                            const TurSecimi& secim, int ilk, int son, bool tamGun,
                                            const QString& ogretimYili)
{
    // Works on a copy, so forcing the dormitory switch leaves the caller's filter as it was.
    rooms::ListeFiltresi f = filtre;
    f.yatakhane = true;
    std::vector<rooms::ListeSatiri> ogrenciler = rooms::OdaListesi(dosya).YatakhaneListesi(f);
    std::stable_sort(ogrenciler.begin(), ogrenciler.end(),
                     [](const rooms::ListeSatiri& a, const rooms::ListeSatiri& b) { return a.konaklikNo < b.konaklikNo; });
    QList<TarihlerArasiSatir> satirlar;
    for (const rooms::ListeSatiri& o : ogrenciler) {
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?"), {o.konaklikNo});
        // A student without an absence record gives no rows.
        if (rs.eof())
            continue;
        const QString sabah = rs.fields(0).value().asString();
        const QString oglen = tamGun ? QString() : rs.fields(1).value().asString();
        rs.close();
        // Cleared when a row is written, not when a day is passed, so the student's details land
        // on the first listed day even if that is well after the first slot.
        bool ilkSatir = true;
        for (int s = ilk; s <= son; ++s) {
            const QString ks = GunKodu(sabah, s), ko = GunKodu(oglen, s);
            const bool sUygun = Kodkontrol(ks, secim), oUygun = Kodkontrol(ko, secim);
            if (!sUygun && !oUygun)
                continue;
            TarihlerArasiSatir r;
            if (ilkSatir) {
                r.sec = QStringLiteral("1");
                r.konaklikNo = QString::number(o.konaklikNo);
                r.okulNo = QString::number(o.okulNo);
                r.adi = o.adi.trimmed();
                r.soyadi = o.soyadi.trimmed();
                r.sinif = o.sinif.trimmed();
                ilkSatir = false;
            }
            r.tarih = core::SiradanTarih(s, ogretimYili);
            // Each half is shown only if its own code is wanted. With only TurDevamsiz chosen, a
            // day with "D" in the morning and "E" at noon is listed with its noon cell empty.
            if (sUygun)
                r.sabah = ks;
            if (oUygun)
                r.oglen = ko;
            satirlar << r;
        }
    }
    return satirlar;
}

}  // namespace attendance
