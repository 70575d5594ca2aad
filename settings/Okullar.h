#pragma once
// The schools whose students board (table Okul of a year file) and the
// departments of each school (BOLUMLER), with the students' department
// numbers (OgrenciGenel.Ogr_BolumNo) that follow a reordering.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace db { class Database; }
#include "core/KayitPlani.h"

namespace settings {

struct Okul {
    qint64 Okul_No = 0;
    QString Okul_Adi;
    QString Okul_Turu;
    QString Okul_Il;
    QString Okul_Ilce;
    QString E_Posta;
    QString Telefon;
};

// Box limits of the school screen.
constexpr int kOkulNoUzunlugu = 5;
constexpr int kOkulAdiUzunlugu = 70;
constexpr int kOkulAlanUzunlugu = 50;
// A department name: the width of BOLUMLER.TXTBOLUMACIKLAMA.
constexpr int kBolumAdiUzunlugu = 255;

// The entry check of the school screen: the first failing rule's message
// and the box it names ("" when the boxes may be saved). Texts are compared
// as typed: blanks count as filled.
enum class OkulKutusu { Yok, No, Tur, Adi, Il, Ilce };
struct OkulKontrolSonucu {
    QString mesaj;
    OkulKutusu kutu = OkulKutusu::Yok;
    bool gecerli() const { return mesaj.isEmpty(); }
};
OkulKontrolSonucu OkulBilgisiKontrol(const QString& no, const QString& tur, const QString& adi,
                                     const QString& il, const QString& ilce);

// The refusal of a new school whose number is stored already.
inline constexpr QStringView kOkulNumarasiKayitliMetni = u"Bu Numarada Okul Kayıtlı";

class OkulDeposu {
public:
    explicit OkulDeposu(db::Database& yil) : db_(yil) {}

    // Ascending Okul_No; with `yuklenen`, the rows' stored values are
    // remembered there (for a deletion picked from the list).
    QList<Okul> okullar(core::YuklenenDegerler* yuklenen = nullptr);
    // With `yuklenen`, the row's stored values are remembered for the save.
    std::optional<Okul> okul(qint64 no, core::YuklenenDegerler* yuklenen = nullptr);
    static core::YuklenenDegerler yuklenenOkullar();
    QStringList okulTurleri();             // distinct kinds, ascending ("" for a school without one)
    // New mode: a stored number is refused ("Bu Numarada Okul Kayıtlı", the
    // notice's tur Eklenmis). Edit mode: the row's fields are written; a
    // row deleted meanwhile is never added back. With the values `okul`
    // loaded, an edit writes only the fields changed since, asking through
    // `sor` (with no transaction open) before it writes over what another
    // copy stored meanwhile; then one short transaction writes. Answers what
    // the screen tells (common::Bildir).
    core::KayitBildirimi yaz(const Okul& okul, bool yeniKayit, core::YuklenenDegerler* yuklenen = nullptr,
                             const core::DegisiklikSorucu& sor = {});
    // Students and department rows that name the school.
    struct Kullanim { qint64 ogrenci = 0; qint64 bolum = 0; };
    Kullanim kullanim(qint64 no);
    // Deletes the school as loaded (`yuklenen`; without it, as stored now).
    // One another copy changed since is asked about first through `sor`
    // (no transaction open, "Hayır" keeps it: not done, nothing told); one
    // it deleted is simply gone (done, told). The school is deleted only
    // while no student and no department names it, checked inside the
    // write (a condition of the plan: refused, told what another copy did).
    core::KayitBildirimi sil(qint64 no, core::YuklenenDegerler* yuklenen = nullptr,
                             const core::DegisiklikSorucu& sor = {});

private:
    db::Database& db_;
};

// One row of the department list as the screen holds it: the name and the
// number under which the row was read (-1 for a row typed on the screen).
struct BolumSatiri {
    QString ad;
    qint64 eskiNo = -1;
};

struct OkulOzeti {
    qint64 no = 0;
    QString ad;
};

// The numbers a save gives the list's rows: position by position the next
// number that no row of `dolu` (departments the list did not read) holds.
QList<qint64> BolumNumaralari(const QList<BolumSatiri>& satirlar, const QSet<qint64>& dolu = {});
// The renumbering of one save: old number -> new number, for every row read
// from the file whose number changed.
QList<std::pair<qint64, qint64>> BolumNumaraEslemesi(const QList<BolumSatiri>& satirlar,
                                                     const QSet<qint64>& dolu = {});

class BolumDeposu {
public:
    explicit BolumDeposu(db::Database& yil) : db_(yil) {}

    QList<OkulOzeti> okullar();                       // ascending Okul_No
    // Ascending LNGBOLUMSIRA; with `yuklenen`, the rows' stored values are
    // remembered there for the save (the school's earlier ones forgotten).
    QList<BolumSatiri> bolumler(qint64 okulNo, core::YuklenenDegerler* yuklenen = nullptr);
    static core::YuklenenDegerler yuklenenBolumler();
    // Students of the school per department number.
    qint64 ogrenciSayisi(qint64 okulNo, qint64 bolumNo);

    // Saves the list of a school: row i gets the i-th number free of
    // departments the list did not read (an empty name stores no row).
    // Only what the clerk changed is written: a renamed, moved, emptied or
    // typed department, each while its row is as loaded (`yuklenen`; without
    // it, as stored at the start of the save). A department another copy
    // renamed too is asked about through `sor` (no transaction open, "Hayır"
    // keeps its name); one it deleted is not made again and one it stored
    // under a number the list gives is not written over: nothing is written
    // then. The students follow the departments that moved as one mapping,
    // in the same transaction. A department emptied while students still
    // carry its number is refused (also when another copy gave it students
    // meanwhile: tur KosulBozuk). Answers what the screen tells: a refusal
    // (nothing written), or the save, which tells "Kayıt İşlemi
    // Tamamlandı." only when something of the clerk's was written (not when
    // there was nothing to write, or every change was kept as stored on
    // "Hayır"); the rows then carry their stored numbers.
    core::KayitBildirimi yaz(qint64 okulNo, QList<BolumSatiri>& satirlar, core::YuklenenDegerler* yuklenen = nullptr,
                             const core::DegisiklikSorucu& sor = {});

private:
    db::Database& db_;
};

}  // namespace settings
