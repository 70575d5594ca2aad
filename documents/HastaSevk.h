#pragma once
// Sick-referral papers without widgets: the texts of one paper, the choice of
// layout, the stored document reference and the screen's stored settings.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db {
class Database;
class Recordset;
}

namespace documents {

// What a referral paper needs of the student's general row, as stored.
struct SevkOgrencisi {
    QVariant turu;        // Ogr_Turu: '0' free, '1' paying, '2' scholarship, '3' day
    QVariant sinif;       // Ogr_Sinif
    QVariant konaklikNo;  // Ogr_Konaklik_No
    QVariant adi, soyadi; // Ogr_Adi, Ogr_Soyadi
    QVariant mernisNo;    // Ogr_MernisNo
};

// The kind the student list shows: "1" for free boarders and scholarship
// holders (and for a type that is no number), "0" for paying boarders, day
// students and any other number. Free boarders get the civil-servant form.
QString SevkTuru(const QVariant& ogrTuru);

// The boarding-type word of the referral text ("" for day students and any
// other value).
QString YatiliTuruKelimesi(const QVariant& ogrTuru);

// The referral text: the student declares being ill; `okulNo` is the school
// number as the list shows it.
QString SevkMetni(const SevkOgrencisi& o, const QString& okulNo);
// The reference line: the date and number of the referring letter, as typed.
QString IlgiSatiri(const QString& tarih, const QString& sayi);
// The hospital's reply text with the surname in the genitive.
QString CevapMetni(const QVariant& adi, const QVariant& soyadi);

// What every paper of one print shares.
struct SevkKagidiOrtak {
    QStringList resmiBasliklar;  // the four official header lines of the year
    QString sayi, tarih, kurum;  // the paper boxes as typed
    QStringList onay;            // the first approval block's three lines
    QString okulIsmi;
};

// Cells of a paper row (one per printed paper).
enum SevkHucresi {
    kSevkBaslik1 = 1, kSevkSayi = 5, kSevkTarih, kSevkKurum, kSevkMetni, kSevkOnay1, kSevkMuhatap = 12,
    kSevkIlgi, kSevkCevap,
    kSevkTuru,  // the student's kind (SevkTuru), so each paper decides its own note
    kSevkHucreSayisi = kSevkTuru
};

// The cells of one paper, cell 1 first.
QStringList SevkSatiri(const SevkKagidiOrtak& ortak, const SevkOgrencisi& o, const QString& okulNo);

// Whether a full-page paper prints the note that the institution bears the
// treatment costs: only for free boarders and scholarship holders.
bool TedaviNotuBasilir(const QStringList& satir);

// What the civil-servant form prints besides the student: the " Kurum" box
// and the boxes of the civil-servant frame, as the screen shows them.
struct MemurFormuBilgileri {
    QString kurum;
    QString yetkiliAdiSoyadi, yetkiliUnvan, kurumKayitTarihi, kurumKayitNo;
    QString kurulusAdi, kurulusKayitTarihi, kurulusNo;
    QString saglikKurumAdi, saglikKurumTarih, saglikKurumNo;
    QString kurulusAdi3, saglikKurumTarih2, saglikKurumNo2;
};

// Which layout a print opens.
enum class SevkCiktisi { Hicbiri, TamSayfa, YarimSayfa, MemurFormu, Birlesik };
// `memurFormu`: free boarders on the civil-servant form; `parasizVar` /
// `digerVar`: a ticked row of kind "1" / of another kind; `yarim`: half page.
// In the combined document the other students' papers are half or full pages
// by `yarim` as well.
SevkCiktisi SevkCiktisiSec(bool memurFormu, bool parasizVar, bool digerVar, bool yarim);

// Columns 2..9 of the student list for a row of the list query (boarding
// number, first name, surname, school name, kind, class, school number,
// identity number); numbers that do not read as one show "0".
QStringList HastaSevkListeSatiri(db::Database& v, db::Recordset& rs);
// The general row of a boarding number, as a paper needs it; none when missing.
std::optional<SevkOgrencisi> SevkOgrencisiOku(db::Database& v, qint64 konaklikNo);

// The document reference kept between openings (desimalno.ini in the program
// folder): its first line, "540 /" when the file is missing.
QString SevkSayisiOku();
// Stores the reference as the file's single line; false when it cannot be written.
bool SevkSayisiYaz(const QString& sayi);

// The screen's settings in section "HASTA SEVK" of KONAKLIK.INI.
struct HastaSevkAyarlari {
    bool memurFormu = false;
    QString yetkiliAdiSoyadi, yetkiliUnvan, kurulusAdi, saglikKurum, saglikKurum2;
};
HastaSevkAyarlari HastaSevkAyarlariniOku();
// An empty box is not stored: the value stored before stays.
void HastaSevkAyarlariniYaz(const HastaSevkAyarlari& a);

}  // namespace documents
