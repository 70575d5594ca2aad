#pragma once
// The settings row of a school year (SabitBilgiler of Startup.mdb, key
// Sb_Yil) with its study-hall periods (ETUTSAAT), and the store that reads,
// saves and deletes them. Every change runs in one transaction on the
// settings file it is given; a save goes to the row of the year it names.

#include "core/KayitPlani.h"
#include "settings/UyariBantlari.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace db { class Database; }

namespace settings {

struct YilAyarlari {
    QString Sb_Yil;                 // "yyyy-yyyy"
    QString Sb_OkulIsim;            // institution name (200)
    QString Sb_Sehir;               // province (50)
    QString Sb_Ilce;                // district (50)
    QString Sb_OkulMuduru;          // head (50)
    QString Sb_MudurYardimcisi;     // deputy head (50)
    qint32 Sb_Max_Kal_Yil = 0;
    bool Tamgunmu = false;          // Null reads False
    UyariBantlari devamsizBantlari; // SB_Devamsiz<k>_Bas/_Bit
    UyariBantlari etutBantlari;     // SB_DevamsizEt<k>_Bas/_Bit
    std::array<QString, 4> resmiBaslik;  // SB_RESMIBASLIK1..4 (50)
    std::optional<qint32> barinKiz;      // SB_BARINKIZ
    std::optional<qint32> barinErkek;    // SB_BARINERKEK
    bool serbestDolap = false;           // SB_SerbestDolapAtama
};

// One study-hall period; id 0 for a period not stored yet.
struct EtutSaati {
    qint32 id = 0;
    QString baslik;
    QString saat;
};

// Screen limits of the settings boxes.
constexpr int kOkulIsimUzunlugu = 200;
constexpr int kAdUzunlugu = 50;
constexpr int kBaslikUzunlugu = 50;
constexpr int kEtutSatirSayisi = 5;

class SabitBilgilerDeposu {
public:
    explicit SabitBilgilerDeposu(db::Database& sabit) : db_(sabit) {}

    // The row of the year, nullopt when it has none. With `yuklenen`, its
    // stored values are remembered there for the save (and nothing else).
    std::optional<YilAyarlari> oku(const QString& yil, core::YuklenenDegerler* yuklenen = nullptr);
    static core::YuklenenDegerler yuklenenYil();
    // The year's periods by ascending ETUT_ID; with `yuklenen`, their
    // stored titles and hours are remembered there for the save.
    QList<EtutSaati> etutSaatleri(const QString& yil, core::YuklenenDegerler* yuklenen = nullptr);
    static core::YuklenenDegerler yuklenenEtutler();

    // Writes the row of ayarlar.Sb_Yil (edited when present, added
    // otherwise) and the periods of that year, in one transaction. Periods
    // with id 0 get the row's position as number when it is free, else the
    // next free number; the numbers given are written back into `etutler`.
    // With the values the screen loaded (the year's row in `yuklenen`, its
    // periods in `yuklenenEtutler`), an edited row or period gets only the
    // fields changed since, after one question (through `sor`, with no
    // transaction open) about any of them another copy stored meanwhile;
    // then one short transaction writes. A loaded year row another copy
    // deleted is never added back and one it added is never written over
    // (nothing is written then); a loaded period it deleted is passed over
    // and named in the message, the rest is saved.
    // What a save tells (common::Bildir): empty when saved silently.
    using KayitSonucu = core::KayitBildirimi;
    KayitSonucu kaydet(const YilAyarlari& ayarlar, QList<EtutSaati>& etutler,
                       core::YuklenenDegerler* yuklenen = nullptr, core::YuklenenDegerler* yuklenenEtutler = nullptr,
                       const core::DegisiklikSorucu& sor = {});
    // Stores the attendance mode of a year (a row holding the year and the
    // mode is added when the year has none). With the values the screen
    // loaded (`yuklenen`), only a mode other than the loaded one is written,
    // asked about through `sor` (no transaction open) when another copy
    // stored another mode since; a loaded row another copy deleted is never
    // added back, and a row it added while none was loaded is never written
    // over (nothing is written, the message says so).
    KayitSonucu modKaydet(const QString& yil, bool tamGun, core::YuklenenDegerler* yuklenen = nullptr,
                          const core::DegisiklikSorucu& sor = {});
    // After the attendance conversion stored the year's mode: the mode
    // becomes what the screen loaded of the year (its other fields stay as
    // loaded, so the clerk's later save still writes only what he changed).
    // Only the loaded row's mode is taken, by its identity: a row another
    // copy deleted and made again under the year meanwhile stays another
    // record, never edited in the loaded one's place. A year loaded without
    // a row is read as it stands.
    void modDonusumunuHatirla(const QString& yil, core::YuklenenDegerler& yuklenen);
    // Deletes the year's settings row and its periods as loaded (`yuklenen`,
    // `yuklenenEtutler`; without them, as stored now), nothing else. When
    // another copy changed the row or a period since, `sor` asks first (no
    // transaction open); "Hayır" deletes nothing. What it deleted is simply
    // gone; a period it added since is not deleted.
    KayitSonucu yilSil(const QString& yil, core::YuklenenDegerler* yuklenen = nullptr,
                       core::YuklenenDegerler* yuklenenEtutler = nullptr,
                       const core::DegisiklikSorucu& sor = {});

private:
    bool yilDuzenlenir(const QString& yil, const core::YuklenenDegerler* yuklenen);
    static core::KayitBildirimi yilBildirimi(const core::KayitSonucu& r, const core::KayitPlani& plan,
                                             const QString& yil);
    db::Database& db_;
};

// The 21 school years of the year list, from (Y-10)-(Y-9) to (Y+10)-(Y+11)
// around the calendar year of `bugun`, each followed by " VAR" or " YOK"
// as its data folder exists, and the index of `ogretimYili` (0 when it lies
// outside the window).
struct YilListesi {
    QStringList ogeler;   // the captions, "2026-2027 VAR"
    QStringList yillar;   // the year each stands for, in the same order
    int secili = 0;
};
YilListesi YillariListele(const QDate& bugun, const QString& ogretimYili);

// What report layouts read about the current school year, from its settings
// row (empty texts when the year has none). Layouts call this instead of
// reading any screen.
struct KurumBilgileri {
    QString kurumIsmi;
    QString il;
    QString ilce;
    QString mudur;
    QString mudurYardimcisi;
};
class AyarServisi {
public:
    static KurumBilgileri kurumBilgileri();                    // OgretimYili of the sign-in state
    static KurumBilgileri kurumBilgileri(const QString& yil);
    static std::optional<YilAyarlari> yilAyarlari(const QString& yil);
};

}  // namespace settings
