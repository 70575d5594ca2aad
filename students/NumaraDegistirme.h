#pragma once
// "Numara, Ad, Soyad Değiştirme" of the student form: gives the loaded
// student a new boarding number, school number, first name and surname in
// every school year of the institution that holds him.
//
// One file a year folder is written: in the current year the file of the
// archive mode, in every other year KONAKLIK.MDB. In it the student is the
// general row of his stored school number and (trimmed) names; where that
// row carries his current boarding number, all six tables that hang on the
// number (boarding, general, attendance, items, study-hall seat and
// absences) and the photo file follow the new number; where he had another
// number that year, only his school number and names change.
//
// The panel shows, when it opens, the student as the files hold him, in
// its old and in its new boxes, and remembers his rows in every file. Only
// what the clerk changed in the new boxes is written: a value left as the
// panel showed it is not written anywhere, whatever another copy stored
// meanwhile. The change writes in each file only what it changes, each row
// only while it is still the one loaded: what another copy changed in other
// fields stays, a field it changed too is asked about ("Hayır" keeps its
// value), a student it deleted or archived meanwhile is not written back.
//
// Every file that will be written is checked first: the student still
// there, a new boarding number taken there (and, in the current year, in
// the other file), a new school number or first name with surname held by
// another student refuse the whole change before anything is written. Then
// the files change together: each file's write lock is taken in folder
// order and held while the later files are written, and a file that fails,
// is busy or refuses takes back every file of the run. A question is only
// ever shown with no file locked: one that comes up for a later file takes
// the run back, is asked, and the run starts again with its answer. The
// files commit one after the other, the last first; only a commit that
// fails after later files committed leaves some years changed, and the
// message then names the years changed and those left as they were. Names
// reach SQL bound.

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "students/KomutBaglami.h"

#include <QStringList>
#include <QVector>

namespace students {

// The four values of the panel, as its boxes hold them.
struct OgrenciKimligi {
    QString konaklikNo;
    QString okulNo;
    QString adi;
    QString soyadi;
};

// Box limits of the new values.
inline constexpr int kYeniNumaraUzunlugu = 8;
inline constexpr int kYeniAdUzunlugu = 20;

inline constexpr QStringView kMaxKalisYiliMesaji =
    u"Sabit Bilgilerden Maksimum kalınan yılı 0 dan büyük bir değer giriniz!";

// The student as the panel found him in every file that holds him: what
// the change compares with.
struct NumaraYuklemesi {
    struct Dosya {
        QString yil;
        bool arsiv = false;                  // ARSIV.MDB of the year
        bool numaraDegisir = false;          // his general row carries the loaded number here
        QList<qint64> adDegisir;             // general rows of his under another number
        bool konaklikVar = false;            // his boarding row under the loaded number
        core::YuklenenDegerler genel{QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No")}};
        core::YuklenenDegerler konaklik{QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")}};
        QString adi() const;                 // "2025-2026 (KONAKLIK.MDB)"
    };
    qint64 no = 0;                           // 0: nothing loaded
    qint64 okulNo = 0;
    QString adi, soyadi;                     // as stored, trimmed
    QVector<Dosya> dosyalar;                 // in folder order
};

// Opening the panel: the write right, the maximum years of stay, the loaded
// student. `kayitli` is the student as the year files hold him (his stored
// general row), which the panel shows in its old and its new boxes alike;
// `yukleme` is what the change compares with. Messages are shown.
struct NumaraPaneliAcilisi {
    bool acildi = false;
    OgrenciKimligi kayitli;
    NumaraYuklemesi yukleme;
};
NumaraPaneliAcilisi NumaraPaneliAc(const KomutBaglami& b);

// What the change came to: the notice the panel shows (common::Bildir),
// and where it wrote. The notice is refused (nothing written in any year,
// the panel keeps what was typed) when a box, a file or another copy
// refused the change before every file committed: KayitTuru::Gitmis when
// the student is not (or no longer) stored as loaded, Eklenmis when a new
// value is another student's, Reddedildi for a box or a file that could not
// be read or written. It goes through (the panel closes and shows the
// student again) when every file holding him changed, when there was
// nothing to change, and when later years committed before an earlier
// file's commit failed: then it names the years changed and those left as
// they were (degismeyenYillar not empty).
struct DegistirmeSonucu {
    core::KayitBildirimi bildirim = core::KayitBildirimi::Kaydedilmedi({});
    qint64 yeniNo = 0;
    bool gecerliYilDegisti = false;  // the file the form works on changed
    QStringList degisenYillar;       // "2025-2026" … in folder order
    QStringList degismeyenYillar;    // files that held the student but were not changed
    int hayirIleKalan = 0;           // values another copy changed, kept on "Hayır"
    // The files in which the student took the new number, for the files kept
    // under his number outside the databases.
    struct NumarasiDegisen {
        QString ogretimYili;
        bool arsiv = false;  // ARSIV.MDB of the year
        qint64 eskiNo = 0, yeniNo = 0;
    };
    QVector<NumarasiDegisen> numarasiDegisenler;
};

// Reads the student of number `eskiNo` of the session's year and mode in
// every year file that holds him. False with the refusal in `s` (nothing
// found, a file that could not be read).
bool NumaraYukle(qint64 eskiNo, NumaraYuklemesi& y, DegistirmeSonucu& s);

// Ogrenci_TumBilgileri_Degistir: the change itself, of the student as
// `yukleme` found him. `gosterilen` is what the panel's new boxes showed
// when it opened: a value of `yeni` left as shown is neither checked nor
// written. Fields another copy changed too are asked about through `sor`
// (none: "Hayır"), never while a file is locked. Shows nothing; the notice
// says what was changed, and in how many year files. After a run that
// wrote, `yukleme` is emptied: the next change loads the student again.
DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(NumaraYuklemesi& yukleme, const OgrenciKimligi& gosterilen,
                                               const OgrenciKimligi& yeni, const core::DegisiklikSorucu& sor);
// The same, the new boxes having shown the student as `yukleme` holds him.
DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(NumaraYuklemesi& yukleme, const OgrenciKimligi& yeni,
                                               const core::DegisiklikSorucu& sor);
// The same, loading the number `eskiNo` first.
DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(qint64 eskiNo, const OgrenciKimligi& yeni);

// "&Tamam" of the panel: the write right (its box shown here), the loaded
// student, the change of what the clerk changed against what the panel
// showed (`gosterilen`), of what the panel loaded (loaded now when `yukleme`
// is of another student); fields another copy changed too are asked through
// `sor` (the screen's question box). The notice is the panel's to show.
DegistirmeSonucu NumaraDegistir(const KomutBaglami& b, const OgrenciKimligi& gosterilen, const OgrenciKimligi& yeni,
                                const core::DegisiklikSorucu& sor, NumaraYuklemesi* yukleme = nullptr);

}  // namespace students
