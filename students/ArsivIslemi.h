#pragma once
// The archive panel of the student form: "A&rşive Gönder" in normal mode,
// "A&rşivden Geri Al" in archive mode, for the loaded student.
//
// Opening fills the panel (the number offered unchanged, the stored leaving
// reason, the date confirmed last while the form is open or today's).
// "&Tamam" checks the write right, the loaded student, the new number and
// the leaving date, asks, and moves the student (students/ArsivTasima.h):
// school, rooms, departments and fields into the archive, the six tables
// under the new number, the leaving date and reason, the rows leaving the
// file they came from and the photo, all in one transaction. A refused or
// failed move leaves everything as it was and says why.

#include "students/ArsivTasima.h"
#include "students/KomutBaglami.h"

namespace students {

inline constexpr QStringView kBosAyrilmaTarihi = u"__.__.____";
inline constexpr QStringView kGecersizTarihMesaji = u"Geçerli bir tarih giriniz.";
inline constexpr QStringView kGecersizTarihBasligi = u"Dikkat!";
inline constexpr int kYeniKonaklikNoUzunlugu = 8;
inline constexpr int kAyrilmaNedeniUzunlugu = 100;

// What the panel shows.
struct ArsivPaneliDegerleri {
    ArsivYonu yon = ArsivYonu::Arsive;
    QString baslik;          // "Arşive Gönder" / "Arşivden Geri Al"
    QString eskKonaklikNo;
    QString eskAdiSoyadi;
    QString yeniKonaklikNo;
    QString ayrilmaTarihi;   // the masked box's text
    QString ayrilmaNedeni;
    bool tarihNedenAcik = true;  // enabled for a departure only
};

// Opening the panel in the direction of the session's mode. `sonTarih` is
// the date confirmed last since the form opened ("" none); `kayitliNeden`
// the stored leaving reason of the student shown.
ArsivPaneliDegerleri ArsivPaneliAc(const QString& konaklikNo, const QString& adi, const QString& soyadi,
                                   const QString& kayitliNeden, const QString& sonTarih);

// The date box as it loses the focus: "" when it may stay, else the message
// (the box then goes back to the blank mask).
QString AyrilmaTarihiDenetle(const QString& metin);

enum class ArsivOnayDurumu {
    Bekliyor,   // nothing done: the panel stays open (no right, not the loaded student, a box to correct)
    Vazgecildi, // "Hayır": the panel closes
    Tasindi,    // moved: the form empties itself and forgets the student
    Olmadi,     // refused or failed with a message: the panel closes, the form keeps the student
};

struct ArsivOnaySonucu {
    ArsivOnayDurumu durum = ArsivOnayDurumu::Bekliyor;
    QString mesaj;  // shown already
    bool paneliKapat() const { return durum != ArsivOnayDurumu::Bekliyor; }
};

// ArsivIslemiOnayla: "&Tamam". `sonTarih` and `sonNeden` keep the
// confirmed date and reason for the next opening while the form is open.
// Asks and reports through sys::prompter().
ArsivOnaySonucu ArsivIslemiOnayla(const KomutBaglami& b, const ArsivPaneliDegerleri& panel, QString& sonTarih,
                                  QString& sonNeden);

}  // namespace students
