/*
 * Builds the texts and cells of a sick-referral paper, picks the print layout, and reads and
 * writes the values kept between openings. A student's row comes in through SevkOgrencisiOku, and
 * SevkSatiri turns it, together with the data shared by the whole print, into one flat list of
 * cells that is later read by position. The student's type is reduced to "1" or "0" by SevkTuru,
 * and both the list rows and the treatment-note decision rest on that value. The stored values
 * live in two files under the program folder, whose path is resolved again on each call.
 */
#include "documents/HastaSevk.h"

#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/PathResolver.h"

namespace documents {

namespace {

// Paragraph indent put in front of the referral, reference and reply texts.
const QString kOnBosluk(10, u' ');

QString programDosyasi(const QString& ad)
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + u'/' + ad);
}

const QString kBolum = QStringLiteral("HASTA SEVK");

}  // namespace

QString SevkTuru(const QVariant& ogrTuru)
{
    // A type that is no number counts as kind "1", so it is handled like types 0 and 2; type 3
    // passes this test and ends as "0".
    if (!core::SayiMi(core::NZ(ogrTuru))) return QStringLiteral("1");
    const QString t = core::NZ(ogrTuru);
    return t == u'0' || t == u'2' ? QStringLiteral("1") : QStringLiteral("0");
}

QString YatiliTuruKelimesi(const QVariant& ogrTuru)
{
    const QString t = core::NZ(ogrTuru);
    if (t == u'0') return QStringLiteral("parasız yatılı");
    if (t == u'1') return QStringLiteral("paralı yatılı");
    if (t == u'2') return QStringLiteral("Burslu");
    return {};
}

QString SevkMetni(const SevkOgrencisi& o, const QString& okulNo)
{
    QString s = kOnBosluk + QStringLiteral("Konaklığımızda ") + u' ' + YatiliTuruKelimesi(o.turu)
                + QStringLiteral(" YATILI olarak kalmakta olan ") + core::NZ(o.sinif) + QStringLiteral(" sınıfı ")
                + core::NZ(o.konaklikNo) + QStringLiteral(" (konaklik) ") + okulNo
                + QStringLiteral(" (okul) no'lu öğrenci") + u' ' + core::NZ(o.adi) + u' ' + core::NZ(o.soyadi)
                + QStringLiteral(" rahatsız olduğunu beyan etmektedir.");
    const QString tc = core::NZ(o.mernisNo);
    // The identity number follows the closing full stop, and the whole bracket is dropped when
    // there is none.
    if (!tc.isEmpty()) s += QStringLiteral(" (TC.KimlikNo:") + tc + u')';
    return s;
}

QString IlgiSatiri(const QString& tarih, const QString& sayi)
{
    return kOnBosluk + QStringLiteral("İlgi : ") + tarih + QStringLiteral(" tarih ve ") + sayi
           + QStringLiteral(" sayılı yazınız.");
}

QString CevapMetni(const QVariant& adi, const QVariant& soyadi)
{
    return kOnBosluk + QStringLiteral("İlgi yazınızla hastanemize sevki yapılan öğrenciniz") + u' ' + core::NZ(adi)
           + u' ' + core::IyelikEkli_Isim(core::NZ(soyadi)) + QStringLiteral(" muayene neticesi yukarıda gösterilmiştir.");
}

// The order of the appends must match SevkHucresi: 4 headers, 4 cells up to the referral text, 3
// approval lines, then addressee, reference, reply and kind, 15 in all. A cell added or moved here
// shifts what the readers of the row find.
QStringList SevkSatiri(const SevkKagidiOrtak& ortak, const SevkOgrencisi& o, const QString& okulNo)
{
    QStringList s;
    // value(i) yields an empty string past the end, so a short header list still fills four cells
    // and the later ones keep their places.
    for (int i = 0; i < 4; ++i) s << ortak.resmiBasliklar.value(i);
    s << ortak.sayi.trimmed() << ortak.tarih.trimmed() << ortak.kurum.trimmed() << SevkMetni(o, okulNo);
    for (int i = 0; i < 3; ++i) s << ortak.onay.value(i);
    s << ortak.okulIsmi + QStringLiteral(" MÜDÜRLÜĞÜNE ") << IlgiSatiri(ortak.tarih, ortak.sayi)
      << CevapMetni(o.adi, o.soyadi) << SevkTuru(o.turu);
    return s;
}

bool TedaviNotuBasilir(const QStringList& satir)
{
    // Cell numbers start at 1 and list indexes at 0, hence the minus one: cell 15 is index 14. A
    // row too short to hold it gives false.
    return satir.value(kSevkTuru - 1).trimmed() == u'1';
}

SevkCiktisi SevkCiktisiSec(bool memurFormu, bool parasizVar, bool digerVar, bool yarim)
{
    const SevkCiktisi kagit = yarim ? SevkCiktisi::YarimSayfa : SevkCiktisi::TamSayfa;
    // Without the civil-servant form the ticked kinds do not matter, so Hicbiri can only come out
    // when that form is on and neither kind is ticked.
    if (!memurFormu) return kagit;
    if (parasizVar && digerVar) return SevkCiktisi::Birlesik;
    // The half-page choice has no effect here; with memurFormu on, parasizVar true and digerVar
    // false the result is MemurFormu either way.
    if (parasizVar) return SevkCiktisi::MemurFormu;
    if (digerVar) return kagit;
    return SevkCiktisi::Hicbiri;
}

QStringList HastaSevkListeSatiri(db::Database& v, db::Recordset& rs)
{
    auto deger = [&rs](const char* ad) { return rs.fields(QString::fromLatin1(ad)).toVariant(); };
    auto sayi = [&](const char* ad) {
        const QString s = core::N_TSTR(deger(ad));
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    auto kimlikNo = [&] {
        const QString s = core::N_TSTR(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")).toVariant());
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    const qint64 okulNo = qint64(core::N_TVAL(deger("A_Ogr_Okul_No")));
    // The student's row holds only the school's number, so the name takes one extra query for each
    // list row.
    const QString okul = core::NZ(
        v.scalar(QStringLiteral("SELECT Okul_Adi FROM Okul WHERE Okul_No=?"), {okulNo}).toVariant());
    return {core::NZ(deger("Ogr_Konaklik_No")), core::NZ(deger("Ogr_Adi")), core::NZ(deger("Ogr_Soyadi")), okul,
            SevkTuru(deger("Ogr_Turu")), core::NZ(deger("Ogr_Sinif")), sayi("Ogr_Numarasi"), kimlikNo()};
}

std::optional<SevkOgrencisi> SevkOgrencisiOku(db::Database& v, qint64 konaklikNo)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {konaklikNo});
    // Tested before any field is read, as there is no current row when the number is unknown.
    if (rs.eof()) return std::nullopt;
    auto deger = [&rs](const char* ad) { return rs.fields(QString::fromLatin1(ad)).toVariant(); };
    return SevkOgrencisi{deger("Ogr_Turu"), deger("Ogr_Sinif"),  deger("Ogr_Konaklik_No"),
                         deger("Ogr_Adi"),  deger("Ogr_Soyadi"),
                         core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")).toVariant()};
}

QString SevkSayisiOku()
{
    const std::optional<QStringList> satirlar = ini::readLineFile(programDosyasi(QStringLiteral("desimalno.ini")));
    // The default covers only a failed read; a file that is read but has no lines gives an empty
    // reference.
    if (!satirlar) return QStringLiteral("540 /");
    return satirlar->value(0);
}

bool SevkSayisiYaz(const QString& sayi)
{
    return ini::writeLines(programDosyasi(QStringLiteral("desimalno.ini")), {sayi});
}

HastaSevkAyarlari HastaSevkAyarlariniOku()
{
    const QString yol = programDosyasi(QStringLiteral("KONAKLIK.INI"));
    auto oku = [&](const char* anahtar) { return ini::IniOkuYaz(QStringLiteral("GET"), yol, kBolum, QString::fromLatin1(anahtar)); };
    HastaSevkAyarlari a;
    // Any stored text other than exactly "1", a missing key's empty one included, leaves the form
    // off.
    a.memurFormu = oku("PARASIZYATILI") == u'1';
    a.yetkiliAdiSoyadi = oku("YETKILI ADI SOYADI");
    a.yetkiliUnvan = oku("YETKILI UNVAN");
    a.kurulusAdi = oku("KURULUS ADI");
    a.saglikKurum = oku("SAGLIK KURUM");
    a.saglikKurum2 = oku("SAGLIK KURUM2");
    return a;
}

void HastaSevkAyarlariniYaz(const HastaSevkAyarlari& a)
{
    const QString yol = programDosyasi(QStringLiteral("KONAKLIK.INI"));
    auto yaz = [&](const char* anahtar, const QString& deger) {
        // The routine refuses an empty value, so an emptied box keeps the stored one.
        ini::IniOkuYaz(QStringLiteral("WRITE"), yol, kBolum, QString::fromLatin1(anahtar), deger);
    };
    // Off is written as "0" rather than as an empty text, which would be refused and leave an
    // earlier "1" in force.
    yaz("PARASIZYATILI", a.memurFormu ? QStringLiteral("1") : QStringLiteral("0"));
    yaz("YETKILI ADI SOYADI", a.yetkiliAdiSoyadi);
    yaz("YETKILI UNVAN", a.yetkiliUnvan);
    yaz("KURULUS ADI", a.kurulusAdi);
    yaz("SAGLIK KURUM", a.saglikKurum);
    yaz("SAGLIK KURUM2", a.saglikKurum2);
}

}  // namespace documents
