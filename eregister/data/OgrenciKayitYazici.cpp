/*
 * Saves the ticked students of a fetched list into OgrenciMAin, and their guardians into
 * OgrenciDiger when the guardian is neither mother nor father. OgrencileriYaz checks the user
 * name, makes the log folder and opens the database before it writes anything; it then stores the
 * students in one transaction and writes the log after the commit. For each student, satiriHazirla
 * finds or adds the row, and the column table with deger decides what goes into it.
 * OgrenciBilgileriniKaydet runs the save and tells the user the outcome.
 */
#include "eregister/data/OgrenciKayitYazici.h"

#include "core/Degerler.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "import/cozucu/AlanCozucu.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "eregister/data/GunlukKlasoru.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

#include <cmath>
#include <limits>

namespace eregister {

namespace {

// How deger turns a cell into the stored text: Kes cuts it to the column's length, Tamami keeps it
// whole, and the others translate it into a date or a code.
enum class Donusum { Kes, Tamami, Tarih, Din, KanGrubu, VeliTuru };

// One database column and the list cell it is filled from. Two columns may share a cell: cell 9
// gives both the guardian's relationship text and the code in Ogr_VeliTuru.
struct Kolon {
    const char16_t* ad;
    // Counted from 1; hucre takes the one off.
    int sutun;
    Donusum donusum;
    // The longest text in characters, read only for Kes; the other conversions have 0 here.
    int boy;
};

// The columns written when their value is not empty, in the order written.
const Kolon kAnaKolonlar[] = {
    {u"Ogr_YabanciDil", 8, Donusum::Kes, 30},
    {u"Ogr_Veli_Yakinlik", 9, Donusum::Kes, 20},
    {u"Ogr_VeliTuru", 9, Donusum::VeliTuru, 0},
    {u"Ogr_Nufus_Uyrugu", 10, Donusum::Kes, 15},
    {u"Ogr_Nufus_Baba_Adi", 11, Donusum::Kes, 30},
    {u"Ogr_Nufus_Ana_Adi", 19, Donusum::Kes, 30},
    {u"Ogr_Nufus_Cinsiyet", 12, Donusum::Tamami, 0},
    {u"Ogr_Nufus_Ili", 13, Donusum::Kes, 20},
    {u"Ogr_Nufus_Ilce", 14, Donusum::Kes, 20},
    {u"Ogr_Nufus_Mahalle_Koy", 15, Donusum::Kes, 20},
    {u"Ogr_Nufus_Kayit_No", 16, Donusum::Kes, 20},
    {u"Ogr_Nufus_Veris_Tarihi", 17, Donusum::Tarih, 0},
    {u"Ogr_Nufus_Dogum_Yeri", 20, Donusum::Kes, 20},
    {u"Ogr_Nufus_Dogum_Tarih", 21, Donusum::Tarih, 0},
    {u"Ogr_Nufus_Cilt", 22, Donusum::Kes, 10},
    {u"Ogr_Nufus_Aile_Sira_No", 23, Donusum::Kes, 10},
    {u"Ogr_Nufus_Sira_No", 24, Donusum::Kes, 10},
    {u"Ogr_Nufus_Medeni_Hali", 25, Donusum::Kes, 1},
    {u"Ogr_Nufus_Dini", 26, Donusum::Din, 0},
    {u"Ogr_Nufus_Kan_grubu", 18, Donusum::KanGrubu, 0},
    {u"Ogr_Veli_MernisNo", 27, Donusum::Kes, 11},
    {u"Ogr_Veli_Adi", 28, Donusum::Kes, 30},
    {u"Ogr_Veli_Soyadi", 29, Donusum::Kes, 20},
    {u"Ogr_Veli_Is_Telefon", 34, Donusum::Kes, 20},
    {u"Ogr_Veli_Ev_Telefon", 33, Donusum::Kes, 20},
    {u"Ogr_Veli_Email", 32, Donusum::Kes, 40},
    {u"Ogr_Veli_Egitim_Durumu", 30, Donusum::Kes, 20},
    {u"Ogr_Veli_Isi", 31, Donusum::Kes, 20},
    {u"Ogr_Veli_CepTelefon", 35, Donusum::Kes, 20},
    {u"Ogr_Anne_MernisNo", 36, Donusum::Kes, 11},
    {u"Ogr_Anne_Adi", 37, Donusum::Kes, 30},
    {u"Ogr_Anne_Soyadi", 38, Donusum::Kes, 20},
    {u"Ogr_Anne_Is_Telefon", 43, Donusum::Kes, 20},
    {u"Ogr_Anne_Ev_Telefon", 42, Donusum::Kes, 20},
    {u"Ogr_Anne_Email", 41, Donusum::Kes, 40},
    {u"Ogr_Anne_Egitim_Durumu", 39, Donusum::Kes, 20},
    {u"Ogr_Anne_Meslek", 40, Donusum::Kes, 30},
    {u"Ogr_Anne_Cep_Telefon", 44, Donusum::Kes, 20},
    {u"Ogr_Baba_MernisNo", 45, Donusum::Kes, 11},
    {u"Ogr_Baba_Adi", 46, Donusum::Kes, 30},
    {u"Ogr_Baba_Soyadi", 47, Donusum::Kes, 20},
    {u"Ogr_Baba_Is_Telefon", 52, Donusum::Kes, 20},
    {u"Ogr_Baba_Ev_Telefon", 51, Donusum::Kes, 20},
    {u"Ogr_Baba_Email", 50, Donusum::Kes, 40},
    {u"Ogr_Baba_Egitim_Durumu", 48, Donusum::Kes, 20},
    {u"Ogr_Baba_Meslek", 49, Donusum::Kes, 30},
    {u"Ogr_Baba_Cep_Telefon", 53, Donusum::Kes, 20},
};

// OgrenciDiger's guardian columns and the OgrenciMAin columns they copy.
const std::pair<const char16_t*, const char16_t*> kDigerKolonlar[] = {
    {u"ogr_diger_mernisno", u"Ogr_Veli_MernisNo"},       {u"ogr_diger_adi", u"Ogr_Veli_Adi"},
    {u"ogr_diger_soyadi", u"Ogr_Veli_Soyadi"},           {u"ogr_diger_yakinlik", u"Ogr_Veli_Yakinlik"},
    {u"ogr_diger_is_telefon", u"Ogr_Veli_Is_Telefon"},   {u"ogr_diger_ev_telefon", u"Ogr_Veli_Ev_Telefon"},
    {u"ogr_diger_cep_telefon", u"Ogr_Veli_CepTelefon"}, {u"ogr_diger_meslek", u"Ogr_Veli_Isi"},
};

// Reads a cell by its number from 1, trimmed. A row too short for the column gives an empty text,
// which the callers treat like an empty cell.
QString hucre(const QStringList& satir, int sutun)
{
    return core::Kirp(satir.value(sutun - 1));
}

// An empty result tells the caller to leave the database column as it is, so a conversion must not
// invent a value for an empty cell.
QString deger(const Kolon& k, const QString& h)
{
    switch (k.donusum) {
    // With a length of 1, as for Ogr_Nufus_Medeni_Hali, only the first letter stays: "Bekar" gives
    // "B".
    case Donusum::Kes: return h.left(k.boy);
    case Donusum::Tamami: return h;
    case Donusum::Tarih: return h.isEmpty() ? QString() : TarihCevir(h);
    case Donusum::Din: return DinKodu(h);
    case Donusum::KanGrubu: return KanGrubuKodu(h);
    case Donusum::VeliTuru:
        // Without this an empty cell would fall through to "0", overwrite the stored kind and
        // cause a row in OgrenciDiger.
        if (h.isEmpty()) return {};
        return h == u"Annesi" ? QStringLiteral("1") : h == u"Babası" ? QStringLiteral("2") : QStringLiteral("0");
    }
    return {};
}

// The school number: the number at the start of the cell, to the nearest
// whole number; one that does not fit a Long is an error.
qint32 okulNumarasi(const QString& hucreMetni)
{
    const double v = std::round(core::Val(hucreMetni));
    // Tested on the double, because converting a value outside the range to qint32 is undefined.
    // The error is thrown as db::Error so that the catch in OgrencileriYaz handles it like a
    // failed write and nothing is stored.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw db::Error(6, QStringLiteral("Okul numarası çok büyük: ") + hucreMetni);
    return qint32(v);
}

// The student's row found by (number, surname, first name), the key of the
// table's index, and put into edit: a stored row deciphered, a new row with
// its key. Each student is looked up by that key alone, so a run costs the
// same per student however many the table holds. Search errors count as
// not found.
db::Recordset satiriHazirla(db::Database& vt, const QString& tablo, qint32 no, const QString& adi,
                            const QString& soyadi, int tur)
{
    // A table name cannot be bound as a parameter, so it is put into the text; the callers pass
    // fixed names only. The values of the key are bound.
    const QString sql =
        QStringLiteral("SELECT * FROM %1 WHERE Ogr_Numarasi=? AND Ogr_Soyadi=? AND Ogr_Adi=?").arg(tablo);
    db::Recordset rs;
    bool bulundu = false;
    try {
        rs = vt.openRecordset(sql, {no, soyadi, adi});
        bulundu = !rs.eof();
    } catch (const db::Error&) {
        bulundu = false;
    }
    if (bulundu) {
        rs.edit();
        cozucu::KorumaliAlanlariCoz(rs, 1, tur);
    } else {
        // A search that found nothing leaves an open recordset that can take the new row. Only
        // after a failed search is an empty one opened here; an error from this second attempt
        // goes to the caller.
        if (!rs.isOpen()) rs = vt.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(tablo));
        rs.addNew();
        rs.fields(QStringLiteral("Ogr_Numarasi")) = no;
        rs.fields(QStringLiteral("Ogr_Adi")) = adi;
        rs.fields(QStringLiteral("Ogr_Soyadi")) = soyadi;
    }
    return rs;
}

}  // namespace

OgrenciKayitSonucu OgrencileriYaz(const OgrenciKayitIstegi& istek)
{
    using D = OgrenciKayitDurumu;
    OgrenciKayitSonucu sonuc;
    // Also guarantees that satirlar.last() further down has a row to return.
    if (istek.satirlar.isEmpty()) return sonuc;
    if (!KullaniciAdiGecerli(istek.kullaniciAdi)) {
        sonuc.durum = D::KullaniciAdiGecersiz;
        return sonuc;
    }
    const QString gunlukKlasoru = sys::resolvePath(istek.aracKlasoru + u'/' + istek.kullaniciAdi);
    // Made before the database is opened, so a folder that cannot be made stops the run while no
    // student has been written.
    if (!sys::makeOwnerOnlyFolder(gunlukKlasoru)) {
        sonuc.durum = D::Hata;
        sonuc.ayrinti = QStringLiteral("Klasör oluşturulamadı: ") + gunlukKlasoru;
        return sonuc;
    }
    std::optional<db::Database> vt = OgrenciVeritabaniAc(istek.aracKlasoru, istek.dersYili);
    if (!vt) {
        sonuc.durum = D::VeritabaniAcilamadi;
        return sonuc;
    }
    try {
        db::Transaction islem(*vt);
        for (const QStringList& satir : istek.satirlar) {
            // Only rows whose tick cell is exactly "1" are stored; the log loop below still goes
            // through the others.
            if (hucre(satir, ogrenci_sutun::Sec) != u"1") continue;
            const qint32 no = okulNumarasi(satir.value(ogrenci_sutun::OkulNo - 1));
            const QString adi = hucre(satir, ogrenci_sutun::Adi);
            const QString soyadi = hucre(satir, ogrenci_sutun::Soyadi);
            db::Recordset ana = satiriHazirla(*vt, QStringLiteral("OgrenciMAin"), no, adi, soyadi, 1);
            // Class and identity number are set even when their cells are empty, unlike the
            // columns of the table below, where an empty value keeps what is stored.
            ana.fields(QStringLiteral("Ogr_Sinif")) = hucre(satir, ogrenci_sutun::Sinif);
            ana.fields(QStringLiteral("Ogr_MernisNo")) = hucre(satir, ogrenci_sutun::TcKimlik);
            for (const Kolon& k : kAnaKolonlar) {
                const QString v = deger(k, hucre(satir, k.sutun));
                if (!v.isEmpty()) ana.fields(QString::fromUtf16(k.ad)) = v;
            }
            // Read back from the record rather than from the cell, so a student stored earlier
            // with "0" is handled here too when the page now leaves the relationship empty.
            if (ana.fields(QStringLiteral("Ogr_VeliTuru")).asString() == u"0") {
                db::Recordset diger = satiriHazirla(*vt, QStringLiteral("OgrenciDiger"), no, adi, soyadi, 5);
                for (const auto& [hedef, kaynak] : kDigerKolonlar) {
                    // Copied from the record being edited, so values cut to their column length
                    // and values kept from an earlier save both arrive here. Empty ones leave the
                    // stored guardian data alone.
                    const QString v = core::Kirp(ana.fields(QString::fromUtf16(kaynak)).asString());
                    if (!v.isEmpty()) diger.fields(QString::fromUtf16(hedef)) = v;
                }
                diger.update();
            }
            ana.update();
            ++sonuc.yazilan;
        }
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.durum = D::Hata;
        // Nothing was committed, so the students counted before the error do not stand. A school
        // number out of range also ends here.
        sonuc.yazilan = 0;
        sonuc.ayrinti = e.description();
        return sonuc;
    }

    // Reached only after the commit. If the log cannot be saved, the result is Hata, yet the
    // students are stored and yazilan keeps their number.
    ini::IniFile gunluk(gunlukKlasoru + QStringLiteral("/OgrUpdate.ini"));
    // One section for the whole run, named by the day and the class of the last row.
    const QString bolum =
        TarihMetni(istek.bugun) + u'-' + hucre(istek.satirlar.last(), ogrenci_sutun::Sinif);
    for (const QStringList& satir : istek.satirlar) {
        const QString tc = hucre(satir, ogrenci_sutun::TcKimlik);
        // The identity number is the key of the entry, so a row without one cannot be logged.
        if (tc.isEmpty()) continue;
        // The tick is logged as a number, so the entry shows whether the student was chosen for
        // the save.
        gunluk.setValue(bolum, tc, QString::number(qint64(core::Val(hucre(satir, ogrenci_sutun::Sec)))));
    }
    if (!gunluk.save()) {
        sonuc.durum = D::Hata;
        sonuc.ayrinti = QStringLiteral("Günlük yazılamadı: OgrUpdate.ini");
        return sonuc;
    }
    sonuc.durum = D::Kaydedildi;
    return sonuc;
}

// Shows the message that fits the outcome and returns the result unchanged. The error text is a
// general one; the details stay in ayrinti for the caller.
OgrenciKayitSonucu OgrenciBilgileriniKaydet(const OgrenciKayitIstegi& istek, QObject* sahip)
{
    const OgrenciKayitSonucu s = OgrencileriYaz(istek);
    switch (s.durum) {
    case OgrenciKayitDurumu::Kaydedildi:
        sys::msgBox(QStringLiteral("Öğrenci bilgileri başarıyla kaydedildi."), sys::vbInformation, sys::programTitle(),
                    sahip);
        break;
    case OgrenciKayitDurumu::Hata:
        sys::prompter().message({QStringLiteral("Hata Oluştu! Aktarım yapılamıyor. Lütfen daha sonra tekrar "
                                                "deneyiniz."),
                                 QString(), sys::vbCritical, sahip});
        break;
    case OgrenciKayitDurumu::KullaniciAdiGecersiz:
        sys::msgBox(QStringLiteral("eOkul Kullanıcı Adı günlük klasörünün adı olamaz: boş olmamalı, \"/\", \"\\\" "
                                   "ya da \"..\" içermemelidir."),
                    sys::vbExclamation, sys::programTitle(), sahip);
        break;
    // Other outcomes, such as a database that cannot be opened, show nothing here; the caller has
    // to act on the returned state.
    default: break;
    }
    return s;
}

}  // namespace eregister
