/*
 * Turns the stored day-strings of dormitory students, one character per day, into warning lists
 * and letters. YurtTaramasi totals each student in the chosen range and lists those due a warning,
 * or in old-letter mode those with a stored date equal to the given one. YurtMektuplariniYaz takes
 * the ticked rows, reads each student again and fills one header row and the day lines per letter,
 * with GunSatirlariniYaz decoding the strings through kKodlar. Header and day rows both carry the
 * student's number.
 */
#include "letters/YurtMektubu.h"

#include "attendance/GunDizisi.h"
#include "core/Degerler.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

#include <QSet>

#include <cmath>

namespace letters {

namespace {

// A typed warning date as a date; invalid when the box's check refuses it.
QDate UyariTarihi(const QString& metin)
{
    const QDate d = core::TarihOku(metin.trimmed());
    if (!d.isValid() || !UyariTarihiMesaji(metin.trimmed()).isEmpty()) return {};
    return d;
}

// Numara leaves the switch and takes the return after it. The other orders put the number last, so
// equal names or classes come out in number order.
QString SiraKolonu(Siralama s)
{
    switch (s) {
    case Siralama::Ad: return QStringLiteral("Ogr_Adi, Ogr_Konaklik_No");
    case Siralama::Soyad: return QStringLiteral("Ogr_Soyadi, Ogr_Konaklik_No");
    case Siralama::Sinif: return QStringLiteral("Ogr_Sinif, Ogr_Numarasi, Ogr_Konaklik_No");
    case Siralama::Numara: break;
    }
    return QStringLiteral("Ogr_Konaklik_No");
}

bool SadeceRakam(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace

// The case of a letter matters. For the morning string "DdY" the sum is 1 + 0.5 + 0.5 = 2, and
// with slotSayisi 2 it is 1.5. A noon "D" adds another 1 when tamGun is false. Codes for leave,
// reports and the like add nothing.
double YurtToplami(const QString& sabah, const QString& oglen, bool tamGun, int slotSayisi)
{
    double toplam = 0;
    auto say = [&](const QString& dizi) {
        // The limit is cut to the string's length, so a short or empty string is read only as far
        // as it goes; a slotSayisi of 0 counts nothing.
        const int n = slotSayisi < 0 ? int(dizi.size()) : std::min<int>(slotSayisi, int(dizi.size()));
        for (int i = 0; i < n; ++i) {
            const QChar c = dizi[i];
            if (c == u'D')
                toplam += 1;
            else if (c == u'd' || c == u'Y' || c == u'y')
                toplam += 0.5;
        }
    };
    say(sabah);
    if (!tamGun) say(oglen);
    return toplam;
}

QString ToplamMetni(double toplam)
{
    // Totals from YurtToplami are multiples of 0.5, so a single decimal is exact, and whole ones
    // are printed without it.
    if (toplam == std::floor(toplam)) return QString::number(qint64(toplam));
    return QString::number(toplam, 'f', 1);
}

TaramaSonucu YurtTaramasi(db::Database& yil, const TaramaIstegi& istek, core::YuklenenDegerler* okunan)
{
    TaramaSonucu s;
    const QDate tarih = UyariTarihi(istek.tarih);
    if (!tarih.isValid()) {
        s.hata = kTarihHatasi;
        return s;   // the screen keeps its list, and so what was read for it
    }
    // From here on the caller's earlier rows are gone, also when the band check below ends the
    // scan with nothing listed.
    if (okunan) okunan->temizle();
    // Old letters take their level from the stored dates, so they can be searched in a year
    // without bands.
    if (!istek.eskiMektup && BantlarTanimsiz(istek.bantlar)) {
        s.hata = kBantYokHatasi;
        return s;
    }
    const QString bas = istek.baslangic.trimmed();
    const QString bit = istek.bitis.trimmed();
    const int tarihSlotu = core::GunSirasi(tarih.month(), tarih.day());

    // One read transaction spans the student query and the UyariTarihleriniOku calls in the loop,
    // so the list and the rows remembered for saving come from the same read.
    db::Transaction tx(yil, db::Transaction::Read);
    db::Recordset rs = yil.query(
        QStringLiteral("SELECT g.Ogr_Konaklik_No, g.Ogr_Numarasi, g.Ogr_Adi, g.Ogr_Soyadi, g.Ogr_Sinif, "
                       "g.Ogr_Tarama_Tarih1, g.Ogr_Tarama_Tarih2, g.Ogr_Tarama_Tarih3, g.Ogr_Tarama_Tarih4, "
                       "d.D_Sabah, d.D_Oglen, d.D_Ogr_Konaklik_No, k.A_Ogr_Konaklik_No "
                       "FROM (OgrenciGenel AS g LEFT JOIN OgrenciDevamsizlik AS d ON d.D_Ogr_Konaklik_No = "
                       "g.Ogr_Konaklik_No) LEFT JOIN OgrenciKonaklik AS k ON k.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No "
                       "ORDER BY ") +
        SiraKolonu(istek.sira));
    // An empty start, or a start number that is not all digits, opens the walk at the first
    // student.
    bool basladi = bas.isEmpty() || (istek.sira == Siralama::Numara && !SadeceRakam(bas));
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 numara = rs.fields(0).asInt();
        const QString adi = rs.fields(2).asString().trimmed();
        const QString soyadi = rs.fields(3).asString().trimmed();
        const QString sinif = rs.fields(4).asString().trimmed();
        // In number order this key falls through to sinif, but both tests below then compare
        // numbers and do not use it.
        const QString& anahtar = istek.sira == Siralama::Ad ? adi : istek.sira == Siralama::Soyad ? soyadi : sinif;
        if (!basladi) {
            // The start: the first student at or after it in the order.
            basladi = istek.sira == Siralama::Numara ? numara >= bas.toLongLong()
                                                      : text::turkishCompare(anahtar, bas) >= 0;
            if (!basladi) continue;
        }
        if (!bit.isEmpty()) {
            // The end, inclusive, compared the way the order sorts (Turkish
            // letters in their places, any letter case).
            const bool gecti = istek.sira == Siralama::Numara ? core::Val(bit) < double(numara)
                                                               : text::turkishCompare(anahtar, bit) > 0;
            if (gecti) break;
        }
        std::array<QString, 4> sakli;
        for (int j = 0; j < 4; ++j) sakli[size_t(j)] = rs.fields(5 + j).asString().trimmed();
        // Fields 11 and 12 are the keys of the two left-joined tables, null when the join found no
        // row. A student missing from either one gets empty day-strings and so a total of 0.
        const bool devamVar = !rs.fields(11).isNull() && !rs.fields(12).isNull();
        // Unlike the fields above, the day-strings are not passed through trimmed(): a character's
        // position is its day, and dropping leading blanks would shift the days.
        const QString sabah = devamVar ? rs.fields(9).asString(/*trim*/) : QString();
        const QString oglen = devamVar ? rs.fields(10).asString() : QString();

        TaramaSatiri satir;
        if (istek.eskiMektup) {
            // One date may be stored at several levels. If levels 1 and 3 both equal the chosen
            // date, eskiUyarilar names both and seviye ends as 3, because the later match
            // overwrites the earlier.
            for (int j = 1; j <= 4; ++j)
                if (SakliUyariTarihi(sakli[size_t(j - 1)]) == tarih) {
                    satir.eskiUyarilar += QStringLiteral("%1.U: ").arg(j) + sakli[size_t(j - 1)];
                    satir.seviye = j;
                }
            if (satir.eskiUyarilar.isEmpty()) continue;
            satir.toplam = YurtToplami(sabah, oglen, istek.tamGun, tarihSlotu);
        } else {
            satir.toplam = YurtToplami(sabah, oglen, istek.tamGun);
            satir.seviye = settings::UyariSeviyesi(istek.bantlar, satir.toplam);
            // Level 0 means that no band holds the total. The students BantlarinDisinda picks out
            // are noted here, before the next line drops them from the list.
            if (satir.seviye == 0 && BantlarinDisinda(istek.bantlar, satir.toplam))
                s.sinirDisi.push_back({numara, adi + QLatin1Char(' ') + soyadi, satir.toplam});
            // Only emptiness is tested, so a stored text that is no valid date also keeps the
            // student out. The level test comes first because seviye - 1 is the index.
            if (satir.seviye == 0 || !sakli[size_t(satir.seviye - 1)].isEmpty()) continue;
            for (int j = 1; j <= 4; ++j) {
                const QDate d = SakliUyariTarihi(sakli[size_t(j - 1)]);
                // Only dates earlier than this scan's are named as old warnings.
                if (d.isValid() && d < tarih) satir.eskiUyarilar += QStringLiteral("%1.U: ").arg(j) + sakli[size_t(j - 1)];
            }
        }
        satir.numara = numara;
        satir.okulNo = qint64(core::N_TVAL(rs.fields(1).toVariant()));
        satir.sinif = sinif;
        satir.adSoyad = adi + QLatin1Char(' ') + soyadi;
        // The index needs a level of at least 1; both branches above have already skipped the
        // students without one.
        ++s.seviyeSayilari[size_t(satir.seviye - 1)];
        s.satirlar.push_back(std::move(satir));
        if (okunan) UyariTarihleriniOku(yil, *okunan, numara);
    }
    rs.close();
    return s;
}

// ---------------------------------------------------------------------------

namespace {

// metin serves the morning string and full-day mode, oglenMetni the noon string; deger is added to
// the total numbered sayac.
struct KodBilgisi {
    QChar kod;
    const char* metin;
    const char* oglenMetni;
    int sayac;      // 0 absent … 8 excuse, in the order of header columns 12..20
    double deger;
};

// These values index MektupToplamlari, and total i goes to header column 12 + i, so reordering
// them would move the printed totals to other columns.
enum { Devamsiz, Izinli, Raporlu, Faaliyet, Gec, Nobetci, Cezali, Sevkli, Mazeret };

// The values of D, d, Y and y equal those in YurtToplami. Change them together, or a letter's
// absence total would be counted differently from the scan's.
const KodBilgisi kKodlar[] = {
    {u'D', "Tam Gün Devamsız", "Tam Gün Devamsız", Devamsiz, 1},
    {u'd', "Yarım Gün Devamsız", "Yarım Gün Devamsız(Ö)", Devamsiz, 0.5},
    {u'Y', "Yarım Gün Devamsız", "Yarım Gün Devamsız(Ö)", Devamsiz, 0.5},
    {u'y', "Yarım Gün Devamsız", "Yarım Gün Devamsız(Ö)", Devamsiz, 0.5},
    {QChar(0x0130), "Tam Gün İzinli", "Tam Gün İzinli", Izinli, 1},
    {u'i', "Yarım Gün İzinli", "Yarım Gün İzinli(Ö)", Izinli, 0.5},
    {u'R', "Tam Gün Raporlu", "Tam Gün Raporlu", Raporlu, 1},
    {u'r', "Yarım Gün Raporlu", "Yarım Gün Raporlu(Ö)", Raporlu, 0.5},
    {u'G', "Geç", "Geç", Gec, 1},
    {u'g', "Geç", "Geç(Ö)", Gec, 0.5},
    {u'N', "Tam Gün Nöbetçi", "Tam Gün Nöbetçi", Nobetci, 1},
    {u'n', "Yarım Gün Nöbetçi", "Yarım Gün Nöbetçi(Ö)", Nobetci, 0.5},
    {u'C', "Tam Gün Cezalı", "Tam Gün Cezalı", Cezali, 1},
    {u'c', "Yarım Gün Cezalı", "Yarım Gün Cezalı(Ö)", Cezali, 0.5},
    {u'S', "Tam Gün Sevkli", "Tam Gün Sevkli", Sevkli, 1},
    {u's', "Yarım Gün Sevkli", "Yarım Gün Sevkli(Ö)", Sevkli, 0.5},
    {u'F', "Tam Gün Faaliyet", "Tam Gün Faaliyet", Faaliyet, 1},
    {u'f', "Yarım Gün Faaliyet", "Yarım Gün Faaliyet(Ö)", Faaliyet, 0.5},
    {u'M', "Tam Gün Mazeret", "Tam Gün Mazeret", Mazeret, 1},
    {u'm', "Yarım Gün Mazeret", "Yarım Gün Mazeret(Ö)", Mazeret, 0.5},
};

// Gives nullptr for a day that is not exactly one character and for a code outside the table; the
// caller then adds no line and no value.
const KodBilgisi* KodBul(const QString& kod)
{
    if (kod.size() != 1) return nullptr;
    for (const KodBilgisi& k : kKodlar)
        if (k.kod == kod[0]) return &k;
    return nullptr;
}

}  // namespace

MektupToplamlari GunSatirlariniYaz(MektupTablosu& gunler, qint64 numara, const QString& sabah, const QString& oglen,
                                   bool tamGun, const QString& ogretimYili)
{
    MektupToplamlari t{};
    int satirSayisi = 0;
    const QString numaraMetni = QString::number(numara);
    // Lines stop at the limit, but the totals are added outside this lambda and go on. Ten months
    // of 31 slots give at most 310 lines from one string and 620 from two, so 500 can be reached
    // only when tamGun is false.
    auto ekle = [&](const QString& tarih, const QString& tur) {
        if (satirSayisi >= kEnFazlaGunSatiri) return;
        const int r = gunler.satirEkle();
        gunler.yaz(r, 1, QString::number(++satirSayisi));
        gunler.yaz(r, 2, tarih);
        gunler.yaz(r, 3, tur);
        gunler.yaz(r, kGunNumaraSutunu, numaraMetni);
    };
    // A school year spans two calendar years: with "2020-2021", September to December get 2020 and
    // January to June 2021.
    const QString ilkYil = ogretimYili.left(4);
    const QString sonYil = ogretimYili.right(4);
    for (int i = 1; i <= 10; ++i) {
        // i runs over the school months: 1 to 4 become September to December (1 + 8 = 9), 5 to 10
        // become January to June (5 - 4 = 1).
        const int ay = i <= 4 ? i + 8 : i - 4;
        const QString ayYil = QStringLiteral("/%1/").arg(ay, 2, 10, QLatin1Char('0')) + (i <= 4 ? ilkYil : sonYil);
        for (int j = 1; j <= 31; ++j) {
            // Every month takes 31 slots whatever its length, so 15 October (i = 2, j = 15) is
            // slot 31 + 15 = 46.
            const int sira = (i - 1) * 31 + j;
            const QString tarih = QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0')) + ayYil;
            if (const KodBilgisi* k = KodBul(attendance::GunKodu(sabah, sira))) {
                t[size_t(k->sayac)] += k->deger;
                QString metin = QString::fromUtf8(k->metin);
                // A half day from the morning string is marked (S) only when the noon string is
                // read too. A "d" in both on one date gives two lines, one with (S) and one with
                // (Ö), and adds 1 to the absence total.
                if (!tamGun && k->deger < 1) metin += QStringLiteral("(S)");
                ekle(tarih, metin);
            }
            if (tamGun) continue;
            if (const KodBilgisi* k = KodBul(attendance::GunKodu(oglen, sira))) {
                t[size_t(k->sayac)] += k->deger;
                ekle(tarih, QString::fromUtf8(k->oglenMetni));
            }
        }
    }
    if (satirSayisi == 0) gunler.yaz(gunler.satirEkle(), kGunNumaraSutunu, numaraMetni);
    return t;
}

// ---------------------------------------------------------------------------

MektupSonucu YurtMektuplariniYaz(db::Database& yil, const MektupIstegi& istek, const std::vector<MektupSatiri>& satirlar,
                                 MektupTablosu& baslik, MektupTablosu& gunler)
{
    MektupSonucu sonuc;
    baslik.temizle();
    gunler.temizle();
    const std::array<QString, 4> okul = OkulAdiParcalari(istek.okulAdi);
    db::Transaction tx(yil, db::Transaction::Read);
    for (const MektupSatiri& m : satirlar) {
        // The level is checked for 1 to 4 before it serves as an index here and as part of a
        // column name in the query below.
        if (!m.isaretli || m.seviye < 1 || m.seviye > 4 || !istek.seviyeler[size_t(m.seviye - 1)]) continue;
        db::Recordset rs = yil.query(
            QStringLiteral("SELECT g.Ogr_Adi, g.Ogr_Soyadi, g.Ogr_Sinif, g.Ogr_Veli_Adi, g.Ogr_Veli_Soyadi, "
                           "g.Ogr_Veli_Ev_Adresi, g.Ogr_Veli_Is_Adresi, g.Ogr_Tarama_Tarih%1, d.D_Sabah, d.D_Oglen, "
                           "k.A_Ogr_Konaklik_No FROM (OgrenciGenel AS g LEFT JOIN OgrenciDevamsizlik AS d ON "
                           "d.D_Ogr_Konaklik_No = g.Ogr_Konaklik_No) LEFT JOIN OgrenciKonaklik AS k ON "
                           "k.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No WHERE g.Ogr_Konaklik_No = ?")
                .arg(m.seviye),
            {m.numara});
        // A row whose student is not in the file yields no letter, is not counted and is not named
        // in eksikler.
        if (rs.eof()) continue;
        const QString adSoyad = rs.fields(0).asString().trimmed() + QLatin1Char(' ') + rs.fields(1).asString().trimmed();
        const QString sinif = rs.fields(2).asString().trimmed();
        const QString veli = rs.fields(3).asString().trimmed() + QLatin1Char(' ') + rs.fields(4).asString().trimmed();
        const QString adres = VeliAdresi(rs.fields(5).asString(), rs.fields(6).asString());
        QString sakliTarih = rs.fields(7).asString().trimmed();
        const bool devamVar = !rs.fields(10).isNull();
        const QString sabah = devamVar ? rs.fields(8).asString() : QString();
        const QString oglen = devamVar ? rs.fields(9).asString() : QString();
        rs.close();

        const int r = baslik.satirEkle();
        ++sonuc.mektupSayisi;
        for (int c = 1; c <= 4; ++c) baslik.yaz(r, c, okul[size_t(c - 1)]);
        baslik.yaz(r, 9, QStringLiteral("Sayı : ") + istek.sayi.trimmed());
        // A reprint carries the date stored for that level, tidied in place by TarihYaziDuzelt; a
        // new letter carries the date as given in the request.
        if (istek.eskiMektup) {
            if (!sakliTarih.isEmpty()) core::TarihYaziDuzelt(sakliTarih);
            baslik.yaz(r, 10, QStringLiteral("Tarih : ") + sakliTarih);
        } else {
            baslik.yaz(r, 10, QStringLiteral("Tarih : ") + istek.tarih);
        }
        baslik.yaz(r, kBaslikNumaraSutunu, QString::number(m.numara));
        for (int c = 6; c <= 8; ++c) baslik.yaz(r, c, QString(30, u' '));
        baslik.yaz(r, 11, veli.trimmed());

        QStringList eksik;
        if (veli.trimmed().isEmpty()) eksik << QStringLiteral("veli adı yok");
        // The whole address: the letter breaks it into its lines where it
        // prints, by the room its boxes have.
        if (adres.isEmpty()) eksik << QStringLiteral("veli adresi yok");
        else baslik.yaz(r, 24, adres);

        // gunler also holds the lines of the letters before this one, so the first row of this
        // letter is noted before any is added.
        const int ilkGun = gunler.satirSayisi() + 1;
        const MektupToplamlari t = GunSatirlariniYaz(gunler, m.numara, sabah, oglen, istek.tamGun, istek.ogretimYili);
        // The letter's own lines are the ones just added.
        QSet<QString> tarihler;
        // A date with both a morning and a noon line counts as one day in the set. The line of a
        // student without entries has no date and is skipped.
        for (int g = ilkGun; g <= gunler.satirSayisi(); ++g)
            if (!gunler.metin(g, 2).isEmpty()) tarihler.insert(gunler.metin(g, 2));
        for (int i = 0; i < 9; ++i) baslik.yaz(r, 12 + i, t[size_t(i)] == 0 ? QString() : ToplamMetni(t[size_t(i)]));
        // The placeholder fill needs the number of distinct dates, so the text can be written only
        // after the day lines.
        baslik.yaz(r, 5, QString(10, u' ') + YerTutuculariDoldur(istek.metin, sinif, m.numara, adSoyad,
                                                                 int(tarihler.size())));
        baslik.yaz(r, 21, QStringLiteral("Bu size gönderilen %1. uyarı mektubudur.").arg(m.seviye));
        if (!eksik.isEmpty())
            sonuc.eksikler << QStringLiteral("%1 %2: %3").arg(m.numara).arg(adSoyad, eksik.join(QStringLiteral(", ")));
    }
    return sonuc;
}

void ListeBasliginiYaz(MektupTablosu& baslik, const std::array<QString, 4>& resmiBasliklar, const QString& tarih)
{
    // UyariListesiRaporu reads its five heading fields from row 1, columns 1 to 5, so earlier rows
    // have to go first.
    baslik.temizle();
    const int r = baslik.satirEkle();
    for (int c = 1; c <= 4; ++c) baslik.yaz(r, c, resmiBasliklar[size_t(c - 1)]);
    baslik.yaz(r, 5, tarih + QStringLiteral(" tarihli devamsızlık taramasına göre uyarı alacak öğrenciler listesi"));
}

}  // namespace letters
