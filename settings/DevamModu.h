#pragma once
// The attendance mode of a school year and the roll-call day-strings that
// follow it. Whole day: one code per day in D_Sabah. Morning and noon: the
// morning code in D_Sabah, the noon code in D_Oglen; half-day codes are in
// lower case.
//
// Switching the mode converts every stored day-string of the year's files
// (KONAKLIK.MDB and, when it exists, ARSIV.MDB) in one transaction; the mode
// is stored on the year's settings row only after the conversion committed.

#include <QList>
#include <QString>
#include <functional>

namespace db { class Database; }

namespace settings {

// A noon code that the conversion to whole days dropped because the morning
// held another code ("r" + "d" -> "r"): the morning code wins, as before,
// and the student is listed so that the user can look at the day again.
struct DusenOgleKodu {
    QString dosya;        // "KONAKLIK.MDB" / "ARSIV.MDB"
    qint64 no = 0;        // boarding number
    QString adi, soyadi;  // from OgrenciGenel of the same file ("" when none)
    int sira = 0;         // slot 1..372
    QString sabah, oglen; // the codes before the conversion
};

// What a change of mode did beyond the rows it counts.
struct DonusumRaporu {
    // The stored mode of the year already was the target: a conversion that
    // ran before, so nothing was converted again.
    bool zatenDonusmus = false;
    QList<DusenOgleKodu> dusenler;
};

// One row's strings, slot by slot (1..372; slots 373 and 374 stay as they
// are). Null strings are passed in as 372 blanks.
// Morning and noon -> whole day; with `buyukHarf` the half-day codes d s n
// r i g f m c of the result become whole-day codes.
// `dusenler` receives the slots whose noon code rule 3 dropped (no, names
// and file left empty).
void TamGuneCevir(QString& sabah, QString& oglen, bool buyukHarf, QList<DusenOgleKodu>* dusenler = nullptr);
// Whole day -> morning and noon.
void SabahOgleyeCevir(QString& sabah, QString& oglen);

// Converts every OgrenciDevamsizlik row of the open year file (and of the
// file attached as `arsivAdi`, when given) from the mode `tamGundenMi` to
// the other one, in one transaction. Returns the rows converted. The
// callback gets (rows done, rows in all). Dropped noon codes are added to
// `dusenler` with the student's number, names and file.
int DevamsizliklariDonustur(db::Database& yil, bool tamGundenMi, bool buyukHarf,
                            const QString& arsivAdi = QString(),
                            const std::function<void(int, int)>& ilerleme = {},
                            const std::function<void()>& ayniIslemde = {},
                            QList<DusenOgleKodu>* dusenler = nullptr);

// Converts the day-strings of both files of the school year `ogretimYili` and
// stores the new mode on that year's settings row, all in one transaction.
// Runs once per change of mode: when the year's stored mode already is the
// target, nothing is converted (0, rapor->zatenDonusmus). Throws on failure;
// nothing is changed then.
int YilinDevamModunuDegistir(const QString& ogretimYili, bool tamGundenMi, bool buyukHarf,
                             const std::function<void(int, int)>& ilerleme = {},
                             DonusumRaporu* rapor = nullptr);

// The message that lists the students of dropped noon codes ("" for none):
// one line per student, with the dates of the school year `ogretimYili`.
QString DusenKodlarMetni(const QList<DusenOgleKodu>& dusenler, const QString& ogretimYili);

// Clearing of absences in one transaction: study-hall absences first, then
// the roll-call rows, as asked.
void DevamsizliklariSil(db::Database& yil, bool etut, bool konaklik);

}  // namespace settings
