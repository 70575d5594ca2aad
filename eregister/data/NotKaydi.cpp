/*
 * Maps the grade cells of the e-register pages to the columns of a grid row and saves such rows
 * into OgrenciNotlar. The column lists and OzetHucresi tie page cells to grid columns, and
 * BirinciDonemSatiri fills a row from the first-term table. NotlariYaz reads the rows by the same
 * column numbers, so a change of numbering must be made in all of them.
 */
#include "eregister/data/NotKaydi.h"

#include "core/Degerler.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/web/TabloSatiri.h"
#include "platform/db/Database.h"

namespace eregister {

const QStringList& NotKutusuEkleri()
{
    // Paired by position with NotKutusuSutunlari, so both lists must keep the same length and
    // order: "_txtPRJ1" at index 4 fills column 12, and "_txtDPRF1" at index 6 fills column 15.
    static const QStringList ekler{"_txtY1",    "_txtY2",    "_txtY3",    "_txtY4",   "_txtPRJ1",
                                   "_txtPRJ2",  "_txtDPRF1", "_txtDPRF2", "_txtDPRF3", "_txtPRF1",
                                   "_txtPRF2",  "_txtPRF3",  "_txtPRF4",  "_txtPRF5"};
    return ekler;
}

const QList<int>& NotKutusuSutunlari()
{
    static const QList<int> s{8, 9, 10, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 23};
    return s;
}

const QList<int>& OzetSutunlari()
{
    // Index k - 1 belongs to summary value k of OzetHucresi; these are the columns that the box
    // list leaves out.
    static const QList<int> s{14, 18, 24, 25, 26, 27};
    return s;
}

int OzetHucresi(const QString& dersAdi, int seviye, int k)
{
    if (k < 1 || k > 6) return 0;
    struct Satir {
        const char16_t* ad;
        int ust[6];   // level above 3 (above 6 for the technology course)
        int alt[6];
    };
    // Searched from the top, so the row without a name, which matches any course, must stay last.
    // "MÜZİK" with k = 2 gives cell 10 at level 5 and cell 8 at level 3; the technology course
    // gives cell 7 at level 7 and 0 at level 6. A 0 entry means there is no such cell.
    static const Satir tablo[] = {
        {u"BEDEN EĞİTİMİ", {6, 10, 16, 17, 18, 19}, {4, 8, 14, 15, 16, 17}},
        {u"MÜZİK", {6, 10, 16, 17, 18, 19}, {4, 8, 14, 15, 16, 17}},
        {u"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", {8, 12, 18, 19, 21, 22}, {4, 8, 14, 15, 17, 18}},
        {u"GÖRSEL SANATLAR", {5, 8, 0, 0, 9, 10}, {5, 9, 0, 0, 10, 11}},
        {u"TEKNOLOJİ VE TASARIM", {0, 7, 0, 0, 8, 9}, {0, 0, 0, 0, 0, 0}},
        {nullptr, {8, 12, 18, 19, 20, 21}, {4, 8, 14, 15, 16, 17}},
    };
    for (const Satir& s : tablo) {
        if (s.ad && dersAdi != QStringView(s.ad)) continue;
        const bool ust = s.ad && QStringView(s.ad) == u"TEKNOLOJİ VE TASARIM" ? seviye > 6 : seviye > 3;
        return ust ? s.ust[k - 1] : s.alt[k - 1];
    }
    return 0;
}

int SinifSeviyesi(const QString& sinifMetni)
{
    // A text that is empty or starts with a letter gives 0, which picks the lower-level cells in
    // OzetHucresi.
    return !sinifMetni.isEmpty() && sinifMetni.at(0).isDigit() ? sinifMetni.at(0).digitValue() : 0;
}

NotSatiri BirinciDonemSatiri(const QString& sinifKodu, const QString& numara, const QString& adSoyad,
                             const QStringList& hucreler)
{
    NotSatiri s;
    s[not_sutun::SinifKodu] = sinifKodu;
    s[not_sutun::Numara] = numara;
    s[not_sutun::AdSoyad] = adSoyad;
    s[not_sutun::DersAdi] = hucreler.value(0);
    // Cells 1..20 in grid order; cell 19 is the average (column 27), cell 20 column 26.
    static const int sutun[21] = {0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 26};
    // value() gives an empty text for a cell beyond the end, so a short course row leaves its last
    // grades empty.
    for (int h = 1; h <= 20; ++h) s[size_t(sutun[h])] = hucreler.value(h);
    return s;
}

namespace {

QString uc(const QString& metin)
{
    return core::SagaDoldur(metin, 3, QStringLiteral(" "));
}

// Shapes a name for both the search and the storing in NotlariYaz. The two must agree, or a second
// save would miss the stored row and add another. Apostrophes go before the cut, so they do not
// count towards the 20 characters.
QString adKirp(const QString& ad)
{
    QString s = ad.trimmed();
    s.remove(u'\'');
    return s.left(20);
}

}  // namespace

NotKayitSonucu NotlariYaz(const QString& kok, const QString& dersYili, const QList<NotSatiri>& satirlar)
{
    NotKayitSonucu sonuc;
    auto vt = OgrenciVeritabaniAc(kok, dersYili);
    if (!vt) {
        sonuc.durum = NotKayitDurumu::VeritabaniAcilamadi;
        return sonuc;
    }
    // Follows the row in work for the error message; it is still null if the transaction itself
    // cannot be started.
    const NotSatiri* simdiki = nullptr;
    try {
        db::Transaction tx(*vt);
        for (const NotSatiri& s : satirlar) {
            simdiki = &s;
            const qint32 numara = BastakiTamSayi(s[not_sutun::Numara]);
            // The name comes from the student table, not from the grid's AdSoyad, because the
            // first name and surname are separate parts of the key in OgrenciNotlar.
            db::Recordset o = vt->query("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciMAin WHERE Ogr_Numarasi = ?", {numara});
            const QString adi = o.eof() ? QString() : adKirp(o["Ogr_Adi"].asString());
            const QString soyadi = o.eof() ? QString() : adKirp(o["Ogr_Soyadi"].asString());
            if (adi.isEmpty() || soyadi.isEmpty()) {
                ++sonuc.atlanan;
                continue;
            }
            // Exactly five characters, as stored: "MAT" gets two blanks, and a longer code is cut.
            // The course search below uses the code as the grid has it.
            const QString kod = s[not_sutun::DersKodu].leftJustified(5, u' ', true);
            QString dersAdi = s[not_sutun::DersAdi];
            int saat = 0;
            db::Recordset d = vt->query(
                "SELECT Sd_Dersadi, Sd_Haftalik_Derssaati FROM sinifdersleri WHERE Sd_Sinifkod = ? AND Sd_Derskod = ?",
                {s[not_sutun::SinifKodu], s[not_sutun::DersKodu]});
            // Without a course row for this class, the grid's course text and 0 hours stand.
            if (!d.eof()) {
                dersAdi = d["Sd_Dersadi"].asString().trimmed();
                saat = int(qint16(SayisalDeger(d["Sd_Haftalik_Derssaati"].value().toVariant())));
            }
            db::Recordset r = vt->openRecordset(
                "SELECT * FROM OgrenciNotlar WHERE N_Derskodu = ? AND N_Ogr_Numarasi = ? AND N_Ogr_Soyadi = ? "
                "AND N_Ogr_Adi = ?",
                {kod, numara, soyadi, adi});
            if (r.eof()) {
                r.addNew();
                r["N_Ogr_Numarasi"] = numara;
                r["N_Ogr_Adi"] = adi;
                r["N_Ogr_Soyadi"] = soyadi;
                r["N_Derskodu"] = kod;
                r["N_Dersadi"] = dersAdi.left(30);
                r["N_Derssaati"] = saat;
            } else {
                // An existing row keeps its course name and hours; only the grades below are
                // replaced.
                r.edit();
            }
            // Each grade has its own place of three characters, so the order of the columns is
            // part of the stored format: the second written grade starts at index 3, the third at
            // index 6.
            r["N_Som1_Yazili"] = uc(s[8]) + uc(s[9]) + uc(s[10]) + uc(s[11]);
            r["N_Som1_Sozlu"] = uc(s[15]) + uc(s[16]) + uc(s[17]);
            r["N_Som1_Odev"] = uc(s[19]) + uc(s[20]) + uc(s[21]) + uc(s[22]) + uc(s[23]);
            r["N_Som1_Proje"] = uc(s[12]) + uc(s[13]);
            r["N_Som1_Ortalama"] = core::Val(s[27]);
            r.update();
            ++sonuc.yazilan;
        }
        tx.commit();
    } catch (const db::Error&) {
        // The exception left the transaction uncommitted, so the rows counted so far do not stand.
        sonuc.yazilan = 0;
        sonuc.mesaj = QStringLiteral("Not bilgileri kaydedilemedi (%1, %2). Hiçbir satır kaydedilmedi.")
                          .arg(simdiki ? (*simdiki)[not_sutun::Numara] : QString(),
                               simdiki ? (*simdiki)[not_sutun::DersAdi] : QString());
        return sonuc;
    }
    sonuc.durum = NotKayitDurumu::Kaydedildi;
    return sonuc;
}

}  // namespace eregister
