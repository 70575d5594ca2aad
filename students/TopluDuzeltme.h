#pragma once
// The bulk correction of boarding students: a range of students listed on one
// of four keys, and the fields the user filled in written to every ticked
// student, in one transaction on the file of the current archive mode.
//
// A field takes part only when it holds a value; "Yemek", "Servis", "Yardım"
// and "Evci" are three-state (leave, on, off) so that a box the user never
// touched leaves every student's stored value alone. The placement the save
// would leave each student in must be a dormitory room of his gender; a
// student who changes room gives up his bed and locker.
// The write right is the screen's to check before it calls the save.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace students {

// The range key of the listing.
enum class DuzeltmeAnahtari { KonaklikNo, OkulNo, Soyadi, Adi };

struct DuzeltmeOgrencisi {
    QString konaklikNo, adi, soyadi, okulNo;
};

struct DuzeltmeListesi {
    QVector<DuzeltmeOgrencisi> ogrenciler;
    QString hata;  // a bound that is not a number for a number key: nothing listed
};

// The students with both rows whose key lies between the trimmed bounds
// (each inclusive, an empty bound leaves its side open), by boarding number.
DuzeltmeListesi DuzeltmeListele(db::Database& v, DuzeltmeAnahtari anahtar, const QString& baslangic,
                                const QString& bitis);

// The fixed items of the screen's lists; an item's position is what the
// save stores for the three coded ones.
QStringList DuzeltmeOgrenciTurleri();  // "", "Parasız Yatılı", … ; position − 1 is the type code
QStringList DuzeltmeKanGruplari();    // "", "A (Rh+)", … "0 (Rh-)"
QStringList DuzeltmeDinler();         // "", "İslam", "Hristiyan", "Musevi", "Diğer"
QStringList DuzeltmeCinsiyetler();    // six blanks, "Erkek", "Kız"

// The lists filled from the stored values, each after the items the screen
// puts first: the schools' names (each once), the buildings of Oda, and the
// seven lists of stored student values (Null skipped, each value once).
QStringList DuzeltmeOkullari(db::Database& v);
QStringList DuzeltmeBinalari(db::Database& v);
QStringList DuzeltmeKatlari(db::Database& v, const QString& bina);
QStringList DuzeltmeOdalari(db::Database& v, const QString& bina, const QString& kat);
// The stored values of one OgrenciGenel text column, trimmed, each once, in
// Turkish order.
QStringList DuzeltmeDegerleri(db::Database& v, const QString& kolon);

// The school picked or typed: the number of the first school whose name
// equals the trimmed text by the Turkish rule; empty when none does.
QString DuzeltmeOkulNo(db::Database& v, const QString& okulAdi);

// A check box that may be left alone.
enum class UcDurum { Dokunma, Isaretli, Isaretsiz };

// What the two pages hold, by control.
struct DuzeltmeAlanlari {
    // OgrenciGenel
    QString semt, nufusIl, nufusIlce, cinsiyet, uyruk;
    int kanGrubu = 0, dini = 0, ogrenciTuru = 0;  // list positions; 0 leaves the column
    UcDurum yemek = UcDurum::Dokunma, servis = UcDurum::Dokunma;
    QString postaKodu, veliMeslegi, anneMeslegi, babaMeslegi, sehir;
    // OgrenciKonaklik
    UcDurum yardim = UcDurum::Dokunma, evci = UcDurum::Dokunma;
    QString saglik, penisilin, bedensel, yardimAciklama, yardimMiktari;
    QString okulAdi;  // the school list's text
    QString okulNo;   // the number of the school picked; empty when the text was typed
    QString dershaneAdi;
    bool dershane = false;  // written only when ticked
    QString kacinciYil;
    QString bina, kat, oda;
};

struct DuzeltmeSonucu {
    int ogrenci = 0;         // ticked students written
    int odaDegisen = 0;      // of them, moved to another room (bed and locker cleared)
    QString hata;            // refused or failed: nothing was written
    bool tamam() const { return hata.isEmpty(); }
    // The end message ("" when there is nothing to say).
    QString mesaj() const;
};

// Checks every filled field, the school and each student's resulting room,
// then writes all ticked students in one transaction.
DuzeltmeSonucu DuzeltmeKaydet(db::Database& v, const QList<qint64>& konaklikNolari, const DuzeltmeAlanlari& a);

}  // namespace students
