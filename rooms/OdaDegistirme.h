#pragma once
// The room change: two dormitory rooms shown bed by bed beside the list of
// students without a room; students are moved between the three lists and
// within a room, and the placement the lists show is stored in one short
// transaction, each place under the placing conditions (rooms/YerlesimKurali).
//
// OdaDegistirmeModeli holds the three lists and applies the moves and their
// rules without a window; OdaDegistirme reads and writes the database.

#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "rooms/OdaTablosu.h"

#include <array>
#include <functional>
#include <vector>

namespace rooms {

struct DegisenOgrenci {
    bool dolu = false;       // an empty row is a free bed (or an unfilled row)
    qint64 konaklikNo = 0;   // key of the boarding row
    QString adi, soyadi, sinif;
    QString cinsiyet;        // "E" boy, "K" girl, anything else: neither
    QString yatak;           // bed number as stored
};

// A room shown on one side: the key it was loaded for, its beds and gender code.
struct GosterilenOda {
    bool var = false;
    QString bina, kat, oda;
    int yatakSayisi = 0;
    QString cinsiyetKodu;    // "0", "1", "2", or "" for another stored value
    QString bilgi;           // " Bu oda 4 erkek öğrenci için ayrılmıştır."
};

// The three lists.
enum Liste { kBirinciOda = 0, kOdasizlar = 1, kIkinciOda = 2 };

enum class TasimaSonucu {
    Tasindi,
    Yok,            // nothing happens, nothing is said
    AyniOda,        // "Aynı odaya öğrenci taşıma işlemi yapılamaz."
    ErkekOdasi,     // "Erkekler için ayrılmış odaya kız öğrenci atanamaz."
    KizOdasi,       // "Kızlar için ayrılmış odaya erkek öğrenci atanamaz."
    CinsiyetYok,    // the student has no gender on record and the room is reserved
    Kaydirilamaz,   // "Öğrencinin taşınacağı yataktan sonraki ..."
};

// The last row to shift down so that a student can take row `baslangic` of
// a list of `satirSayisi` rows: (first free row at or after it) − 1, or −1
// when every row from it on is taken.
int KaydirmaSonu(int satirSayisi, int baslangic, const std::function<bool(int satir)>& dolu);

// The message of a refused move ("" when none is shown).
QString TasimaMesaji(TasimaSonucu s);

// The gender code of a room as its ODA_CINSIYET holds it: "0", "1", "2", or
// "" for another stored value (Null reads as "0").
QString OdaCinsiyetKodu(const db::Value& odaCinsiyet);
// Whether a student of gender `cinsiyet` ("E", "K", anything else: none on
// record) may take a bed in a room of gender code `odaKodu`: Tasindi when he
// may; ErkekOdasi, KizOdasi or CinsiyetYok when the room is reserved for the
// other gender; Yok for a room whose code is none of "0", "1", "2".
TasimaSonucu CinsiyetKurali(const QString& odaKodu, const QString& cinsiyet);

class OdaDegistirmeModeli {
public:
    std::array<std::vector<DegisenOgrenci>, 3> listeler;  // row n is index n-1
    std::array<GosterilenOda, 3> odalar;                   // kOdasizlar unused
    // Students of a shown room who have no bed row (empty, 0 or doubled bed,
    // or a bed above the room's count): kept as stored by a save.
    std::array<std::vector<DegisenOgrenci>, 3> sorunlular;
    // Each listed student's placement (building, floor, room, bed) as
    // stored when his list was loaded: a save writes only the students the
    // clerk moved from there.
    core::YuklenenDegerler yerler{QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")}};
    bool degisti = false;

    int satirSayisi(Liste l) const { return int(listeler[size_t(l)].size()); }
    const DegisenOgrenci& satir(Liste l, int r) const { return listeler[size_t(l)][size_t(r - 1)]; }

    // The last row to shift so that a student can take row `baslangic`:
    // (first unfilled row at or after it) − 1, or −1 when all are filled.
    int KaydirmaSonuBul(Liste l, int baslangic) const;
    // Rows ilk..son move one row down (son+1 must exist).
    void SatirlariKaydir(Liste l, int ilk, int son);

    // A drop of row `kaynakSatir` of `kaynak` onto row `hedefSatir` of
    // `hedef` (0: the header row, −1: below the last row).
    TasimaSonucu Birak(Liste kaynak, int kaynakSatir, Liste hedef, int hedefSatir);
    // Exchange with the bed above or below; false when nothing moved.
    bool Yukari(Liste l, int satir);
    bool Asagi(Liste l, int satir);
};

// A student the save does not write who keeps his stored bed.
struct KalanYatak {
    qint64 konaklikNo = 0;
    QString bina, kat, oda;
    int yatak = 0;
};

// The placement a save would store, the second room written first, the first
// room after it and the no-room list last, beside the beds that `kalanlar`
// keep: "" when no bed goes to two students, else the message that refuses
// the save.
QString CiftYatakKontrolu(const OdaDegistirmeModeli& m, const std::vector<KalanYatak>& kalanlar = {});

class OdaDegistirme {
public:
    explicit OdaDegistirme(db::Database v) : v_(std::move(v)) {}

    QStringList Binalar();
    QStringList Katlar(const QString& bina);
    QStringList Odalar(const QString& bina, const QString& kat);

    // Fills side l with the room: one row per bed, students on their beds.
    // Returns the number of students of the room (0: "Odada kalan öğrenci
    // bulunamadı.").
    int OdaYukle(OdaDegistirmeModeli& m, Liste l, const QString& bina, const QString& kat, const QString& oda);
    // The students without a room (one empty row when none).
    void OdasizlariYukle(OdaDegistirmeModeli& m);
    // Stores the placement the lists show: building, floor and room of a
    // room's student, with his row number as both bed and locker, and no
    // room for one on the no-room list (his bed and locker stay as stored);
    // a student already stored so is not written.
    // Each is written only while still where he was loaded: one another copy
    // moved since is asked about through `sor` (no transaction open; "Hayır"
    // leaves him where the other copy put him). One short transaction.
    // Refused (false, nothing written, `neden` says why) when the rows would
    // give one bed to two students, as when both sides show the same room and
    // were changed apart, or when a moved student is no longer stored; and
    // when a place a student takes breaks a placing condition inside the
    // write (another copy placed a student on that bed or locker, deleted
    // the room, cut its beds or reserved it for the other gender meanwhile,
    // even while the question was open): `neden` then names him and why.
    // `hayir` receives the students kept on "Hayır" (the lists then show
    // what the clerk wanted, not what is stored: the screen loads them again).
    bool Kaydet(OdaDegistirmeModeli& m, QString* neden = nullptr,
                const core::DegisiklikSorucu& sor = {}, int* hayir = nullptr);
    // Loads the rooms shown and the no-room list again, as stored now.
    void Yenile(OdaDegistirmeModeli& m);

private:
    DegisenOgrenci ogrenciOku(const db::Recordset& rs);
    db::Database v_;
};

}  // namespace rooms
