#pragma once
// The import of boarding students from the school program's year folder
// (<root>/<school code>/<year>/Ogrenci.Mdb, <root>/Startup.mdb and the photos
// in <root>/<school code>/fotograf/N/<year>/): the candidate list, the
// boarding-number rules of the grid, the automatic placement and the writer.
//
// The source files are only read: they are copied to a private scratch file
// before the decipher touches a record, so the school program's data never
// change. Every student's three rows (and his school, department and field
// rows) are stored all or nothing; a student who cannot be stored is named
// in the result and nothing of him stays behind.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace rooms {
class YerlesimDurumu;
}
namespace students {
using rooms::YerlesimDurumu;
}

namespace aktarim {

// Which edition of the school program wrote the folder; it picks the
// decipher's list set, the school kind and two columns of the general row.
enum class Surum { Secilmedi, Sadeli, Vesma };

// Sadeli when a folder of the path ends in "SADELI", Vesma when one ends in
// "VESMA" (any letter case; the one nearest the year folder decides);
// otherwise the user has to say.
Surum SurumTahmini(const QString& klasor);

// The parts of a year folder <root>/<school code>/<year>, the year written
// "YYYY-YYYY" or "(YYYY-YYYY)". `gecerli` false when the last folder is no
// school year or there is no school-code folder above it.
struct KaynakKlasoru {
    QString kok;       // the folder holding Startup.mdb
    QString okulKodu;  // the school-code folder's name
    QString yil;       // "YYYY-YYYY"
    bool gecerli = false;
};
KaynakKlasoru KaynakKlasoruCoz(const QString& klasor);

// The source school, from the school program's settings row.
struct KaynakOkul {
    QString kodu = QStringLiteral("1");
    QString adi;
    QString turu;  // "İlköğretim" (Sadeli) or "Lise" (Vesma)
};

// One row of the candidate grid, its fourteen cells as the grid holds them.
struct AdaySatiri {
    QString sec, ogrNo, konaklikNo, adi, soyadi, sinif, bolum, cinsiyet, dogumTarihi, bina, kat, oda, yatak, alan;
    bool secili() const { return sec.trimmed() == QLatin1String("1"); }
    bool yerlesimBos() const;  // building, floor, room and bed all blank
};
inline constexpr int kSutunSayisi = 14;
// Cell `sutun` (1..14) of a row.
QString& Hucre(AdaySatiri& s, int sutun);
const QString& Hucre(const AdaySatiri& s, int sutun);

// ---------------------------------------------------------------------------
// Candidate list

struct ListeIstegi {
    QString klasor;  // the year folder
    Surum surum = Surum::Secilmedi;
    QString baslSinif, bitisSinif;  // both filled: a class range (two whole numbers: levels; else texts)
    bool sadeceYatili = false;
    bool ayniNumara = false;  // the school number is the boarding number
};

struct ListeSonucu {
    enum Durum { Tamam, SurumYok, OdaYok, KaynakYok, KaynakAcilamadi } durum = Tamam;
    QVector<AdaySatiri> satirlar;
    KaynakOkul okul;
    // "school number name surname" of each student whose protected columns
    // could not be read: listed without them, and imported without them.
    QStringList cozulemeyenler;
    bool bilinmeyenYontem = false;  // some marker named a method we do not know
    QString mesaj;                  // for the refusals: the Turkish text
};

// Reads the candidates of the folder against the year file `yil`. `onceki`
// is the school a previous listing found, kept when the settings give none.
// A number given afresh is one neither file of the year holds; a school
// number taken as the boarding number that either holds comes unticked.
ListeSonucu AdaylariListele(db::Database& yil, const ListeIstegi& istek, const KaynakOkul& onceki = {});

// ---------------------------------------------------------------------------
// Boarding-number rules of the grid

// The whole-number value of a boarding-number cell: its leading number,
// rounded half to even; an empty text gives 0.
qint64 NumaraDegeri(const QString& hucre);
// "" when the row's number is free (in the file and in the other file of
// the year, the year file's archive or the archive's year file); otherwise
// the warning naming the number and, when another grid row holds it, that
// row.
QString AyniNumaraMesaji(db::Database& yil, const QVector<AdaySatiri>& satirlar, int satir);
// "" when the ticked rows may be written; otherwise the first finding.
QString AktarmaMesaji(db::Database& yil, const QVector<AdaySatiri>& satirlar);
// "" when a student (number `no`, a girl when `kiz`) may be stored in this
// place: a bed of a dormitory room of `Oda`, above 0 and within its count,
// that no other student holds and whose room is not kept for the other
// gender; a locker (when given) no other student holds, unless lockers are
// shared (the placing conditions of rooms/YerlesimKurali, which every path
// shares). Otherwise why not, naming the room. With `durum`, the students
// of the room are taken from it (a run inside one write transaction).
QString YerlesimHatasi(db::Database& yil, const QString& bina, const QString& kat, const QString& oda,
                       const QString& yatak, const QString& dolap, bool kiz, qint64 no,
                       const students::YerlesimDurumu* durum = nullptr);
// Whether another row holds the same four placement texts (row `satir`,
// 1-based, must hold all four).
bool AyniYatakVar(const QVector<AdaySatiri>& satirlar, int satir);
// The tick-all button: the value its click writes and the caption it gets.
struct TumuAdimi {
    QString deger;
    QString baslik;
};
TumuAdimi TumuIsaretle(const QString& baslik);
QString TumuIlkBaslik();
void YerlesimleriTemizle(QVector<AdaySatiri>& satirlar);

// ---------------------------------------------------------------------------
// Automatic placement: the ticked boys, then the ticked girls without any
// placement get the free beds of the dormitory rooms of their gender, in
// building, floor, room and bed order. Beds held by stored students or by
// any grid row count as taken. When beds run short the rows left without a
// bed are unticked and the pass's message is returned.
QStringList OdalaraDagit(db::Database& yil, QVector<AdaySatiri>& satirlar);

// ---------------------------------------------------------------------------
// Writer

struct AktarimIstegi {
    QString klasor;
    Surum surum = Surum::Secilmedi;
    KaynakOkul okul;
};

struct AktarimSonucu {
    QVector<int> yazilan;     // rows stored, 1-based
    QStringList reddedilen;   // "n. satır (no ad soyad): why"
    QStringList korumaliAtlanan;  // students stored without their protected columns
    QStringList fotografYazilamayan;
    bool durduruldu = false;  // the user stopped at the bed question: nothing written
    QString hata;             // a file could not be opened: nothing written
    bool tamam() const
    {
        return !durduruldu && hata.isEmpty() && reddedilen.isEmpty() && korumaliAtlanan.isEmpty() &&
               fotografYazilamayan.isEmpty();
    }
    // The end message: "Bilgi Aktarımı Tamamlandı." only when all went in.
    QString mesaj() const;
};

// Asks about a bed beyond its room's count (row 1-based): true drops the
// row, false stops the import before anything is written.
using YatakSorusu = std::function<bool(int satir)>;

// Writes the ticked rows into the file of the session's archive mode. Rows
// dropped by the bed check show "0" afterwards. A boarding number either
// file of the year holds refuses its row, checked inside the run's write,
// which holds both files.
AktarimSonucu OgrencileriAktar(db::Database& yil, QVector<AdaySatiri>& satirlar, const AktarimIstegi& istek,
                               const YatakSorusu& sor);

}  // namespace aktarim
