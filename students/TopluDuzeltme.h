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

#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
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

// The rows of the listed students as stored when listed, for the save's
// compare.
struct DuzeltmeYuklenenleri {
    core::YuklenenDegerler genel{QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No")}};
    core::YuklenenDegerler konaklik{QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")}};
};

// The students with both rows whose key lies between the trimmed bounds
// (each inclusive, an empty bound leaves its side open), by boarding number.
// With `yuklenen`, their rows are remembered there (earlier ones forgotten).
DuzeltmeListesi DuzeltmeListele(db::Database& v, DuzeltmeAnahtari anahtar, const QString& baslangic,
                                const QString& bitis, DuzeltmeYuklenenleri* yuklenen = nullptr);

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
    QStringList gidenler;    // ticked students another copy deleted since the listing: not written
    int hayirIleKalan = 0;   // values another copy stored, kept on "Hayır"
    QString hata;            // refused or failed: nothing was written
    QString planMesaji;      // the save's own sentence (students passed over), each student named once
    bool tamam() const { return hata.isEmpty(); }
    // The end message ("" when there is nothing to say): the rooms changed,
    // then the save's sentence.
    QString mesaj() const;
};

// Checks every filled field, the school and each student's resulting room,
// then writes the ticked students in one short transaction: of each, only
// the filled fields whose value differs from his row as listed (`yuklenen`;
// without it, as stored at the start of the save), each only while it is
// still as listed; a student who holds every filled value already is not
// written at all. Values another copy stored since are asked about once
// through `sor` (no transaction open, "Hayır" keeps them); a student
// another copy deleted is passed over and named.
DuzeltmeSonucu DuzeltmeKaydet(db::Database& v, const QList<qint64>& konaklikNolari, const DuzeltmeAlanlari& a,
                              DuzeltmeYuklenenleri* yuklenen = nullptr,
                              const core::DegisiklikSorucu& sor = {});

}  // namespace students
