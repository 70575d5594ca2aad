#pragma once
// "Üst Yıla Aktar" of the student form: carries the loaded student of the
// current school year into the next one; he stays in the current year.
//
// The next year's folder and KONAKLIK.MDB are made from the template when
// missing, and an existing file is brought up to date, before anything is
// copied into it. When the next year lacks the student's room, or any
// school, the program asks whether to replace the next year's rooms (or
// schools) with the current year's; before such a table is replaced a
// timestamped copy of the file is kept beside it. Then the student's
// boarding and general rows and his item rows are carried into the next
// year under his number, column by name, in one short transaction (see
// OgrenciAktar), and his photo is copied (never moved) into the next year's
// photo folder.
//
// Refused in archive mode: the command carries students of the year file.

#include "core/KayitPlani.h"
#include "students/KomutBaglami.h"

namespace students {

// "2009-2010" -> "2010-2011"; "" when the text is not such a year.
QString SonrakiOgretimYili(const QString& ogretimYili);

// The two questions, worded as the program words them.
QString OdaAktarmaSorusu();
QString OkulAktarmaSorusu();

enum class UstYilDurumu {
    Aktarildi,   // rows copied (a photo that could not be copied is said in `mesaj`)
    Bekliyor,    // nothing done and nothing said: the panel stays open (empty box, Cancel on a question)
    Reddedildi,  // refused with a message: the panel closes, nothing was copied
    Hata,        // a file could not be made, copied or written: the message says what was done
};

struct UstYilSonucu {
    UstYilDurumu durum = UstYilDurumu::Bekliyor;
    QString mesaj;   // shown already
    QString yedek;   // the copy kept of the next year's file, "" when none was needed
    bool paneliKapat() const { return durum != UstYilDurumu::Bekliyor; }
};

// "Tamam" of the panel with its box 0 (boarding number) and box 8 (the
// year to carry into). Asks and reports through sys::prompter(); a value
// another copy stored in the next year meanwhile is asked about through
// `sor` (see OgrenciAktar).
UstYilSonucu UstYilaAktar(const KomutBaglami& b, const QString& konaklikNo, const QString& hedefYil,
                          const core::DegisiklikSorucu& sor = {});

// OgrenciAktar: carries the rows of the number from the current year's
// KONAKLIK.MDB into the (existing, upgraded) KONAKLIK.MDB of `hedefYil` and
// copies the photo. What the next year holds under the number is read
// first; only what differs is written, each field while the next year still
// holds what was read (a value another copy stored there meanwhile is asked
// about through `sor`, with no transaction open, "Hayır" keeps it); a row
// another copy added there meanwhile is not written over and no row of the
// next year is deleted. "" when done; otherwise why not (nothing written
// then), or a note on the photo in `fotografNotu`.
QString OgrenciAktar(qint64 konaklikNo, const QString& hedefYil, QString* fotografNotu = nullptr,
                     const core::DegisiklikSorucu& sor = {});

// A timestamped copy of a year file in <its folder>/UstYilAktarma/D_yyyyMMdd_HHmmss/
// (a copy of the same second kept there keeps its name); returns its path.
// The copy reaches that folder from the data root down, never through a
// link, even one put on its way while it is made. Throws db::Error with a
// Turkish sentence when it cannot be made (a link on the way is named).
QString YilDosyasiYedekle(const QString& yol);

}  // namespace students
