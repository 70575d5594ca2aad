#pragma once
// The import from the older boarding program's data folder ("Tomra.ini",
// "OKUL01.MDB" with the students, "OdevamYY.MDB" with a year's attendance
// and the "Foto" folder) into the chosen school year, in four steps run in
// this order whatever the one before achieved: settings, students,
// attendance, photos. The old files are only read (names found without
// regard to letter case). The chosen year becomes the session's school year
// and stays so.
//
// Students get new boarding numbers above the highest one stored; a student
// stored under the same school number, first name and surname counts as
// present and is skipped. Each student's boarding and general row are
// stored together or not at all; a student that cannot be stored is listed
// and the next one follows. Attendance texts take the day-string length of
// the layout. A photo, named in the old folder by the school number, is
// stored under the student's boarding number in the new data; a photo of
// no student of the run is listed, not stored; photos are only added, an
// existing photo stays.
//
// None of these functions asks for the write right: the screen checks it.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// The 21 school years from (calendar year - 10) to (calendar year + 10).
QStringList EskiAktarimYillari(int takvimYili);
// The entry of the session's school year, 0 when the list lacks it.
int EskiAktarimYilSecimi(const QStringList& yillar, const QString& ogretimYili);

// The old attendance file of a school year: "Odevam" + its third and fourth character + ".MDB".
QString EskiDevamDosyaAdi(const QString& ogretimYili);

// A day-string cut or padded with blanks to the layout's length.
QString GunDizisiUzunlugunda(const QString& metin);

// The settings question, asked when the chosen year has a settings row.
QString EskiSabitSorusu();
QString EskiAktarimTamamMesaji();

struct EskiOgrenci {
    qint64 konaklikNo = 0;
    qint64 okulNo = 0;
    QString adi;
    QString soyadi;
};

struct EskiAktarimSonucu {
    bool sabitYazildi = false;
    std::vector<EskiOgrenci> eklenenler;  // the grid rows, in the order stored
    int mevcut = 0;                       // students found present and skipped
    int devam = 0;                        // attendance rows added
    int fotograf = 0;                     // photos added
    QStringList hatalar;                  // what could not be done (Turkish), in order
    bool tamam() const { return hatalar.isEmpty(); }
    // The final message: the completion text when everything worked, else what did not.
    QString mesaj() const;
};

// The whole import. `adimBasladi` gets each step's label text before it
// runs. The settings question goes through sys::msgBox.
EskiAktarimSonucu EskiBilgileriAktar(const QString& eskiKlasor, const QString& ogretimYili,
                                     const std::function<void(const QString&)>& adimBasladi = {});

}  // namespace maintenance
