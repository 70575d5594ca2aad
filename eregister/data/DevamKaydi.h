#pragma once
// The attendance data work of the absence screens, without windows: the
// classes and students they list, the fetch's save into the school
// day-strings of OgrenciDevam, the send's rows read back from them, and the
// send's log DVMAKTAR.ini.
//
// Every value is bound (a quote in a name is stored as typed); a save runs in
// one transaction, so it happens whole or not at all.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace eregister {

// The class codes of Siniflar, by level then code; nullopt when the year's
// database cannot be opened.
std::optional<QStringList> SinifKodlari(const QString& kok, const QString& dersYili);

struct SinifOgrencisi {
    QString tcKimlik;
    QString sinif;
    QString numara;   // as stored (trimmed)
    QString adi;
    QString soyadi;
};
// The students of a class by school number; nullopt when the database cannot
// be opened.
std::optional<QList<SinifOgrencisi>> SinifOgrencileri(const QString& kok, const QString& dersYili,
                                                     const QString& sinifKodu);

// A school number as the text of its value ("0012" is "12"); "" for none.
QString NumaraMetni(const QString& numara);

// One absence the fetch found.
struct DevamsizlikSatiri {
    QString sinif;
    QString numara;
    QString tcKimlik;
    QString adi;
    QString soyadi;
    QDate tarih;
    QString tur;   // "TAM GÜN", "YARIM GÜN", "NÖBETÇİ", "GEÇ" or the excuse page's kind
};

enum class DevamKayitDurumu { VeritabaniAcilamadi, Hata, Kaydedildi };
struct DevamKayitSonucu {
    DevamKayitDurumu durum = DevamKayitDurumu::Hata;
    QString mesaj;   // Turkish, naming the row that failed
};
// Writes each row's code into the morning day-string of its student's row
// (found by number, first name and surname; made with 310 blanks when there
// is none), in order, so that the last row of a student and day wins.
DevamKayitSonucu DevamsizliklariYaz(const QString& kok, const QString& dersYili,
                                   const QList<DevamsizlikSatiri>& satirlar);

// One row of the send's list: a student's codes on one school day.
struct GonderimSatiri {
    bool sec = false;
    bool kontrol = false;   // the page lists the student
    QString tarih;          // dd.MM.yyyy
    QString tcKimlik;
    QString numara;
    QString adi;
    QString soyadi;
    QString sabah;
    QString ogle;
    QString sube;           // the section's wording
};
// The rows of one class: every slot between the two dates' slots (either
// order; their years play no part) on which a student's morning or noon code
// is not blank, dated in the school year; a student is ticked when `sayfa`
// (the page's identity numbers) holds his number. Days that do not exist
// give no row. nullopt when the database cannot be opened.
std::optional<QList<GonderimSatiri>> GonderimSatirlari(const QString& kok, const QString& dersYili,
                                                      const QString& sinifKodu, const QString& sube,
                                                      const QDate& bas, const QDate& bit,
                                                      const QStringList& sayfa);
// Sorted by section, then by the date text, then by surname (stable).
void GonderimSirala(QList<GonderimSatiri>& satirlar);
// Position (from 1) of an identity number in the page's list, compared
// exactly; -1 when absent or empty.
int SayfaSirasiBul(const QStringList& sayfa, const QString& metin);

// DVMAKTAR.ini in the log folder (GunlukKlasoru.h): one key "date - section - identity number" per row, with
// "Aktarıldı" for the rows `gonderildi` holds, else "Aktarılmadı". False when
// the file cannot be written.
bool GonderimGunluguYaz(const QString& klasor, const QList<GonderimSatiri>& satirlar,
                        const QList<bool>& gonderildi);

}  // namespace eregister
