#pragma once
// The year roll-over: the next school year of the institution starts as a
// copy of the current year's KONAKLIK.MDB, cleaned of the students who do
// not stay, with one more year of stay and the new class of those who do,
// the current year's settings row under the new year, and the photos of the
// students who stay.
//
// The current year's files are only read. The new year file is built whole
// under a temporary name beside its real one and takes that name only at
// the end, together with the settings row (one transaction on the settings
// database around the rename), so a failure on the way leaves the next
// year's file and settings exactly as they were. A next-year file that is
// replaced is first kept as a timestamped copy. Photos are only added to
// the next year's photo folder, never deleted there.
//
// It runs only while no other copy of the program has the institution's
// files open (KullanimKilidi.h); otherwise it is refused, naming them.
//
// A student who is not carried (not ticked, or at the maximum stay) is left
// out whole: his boarding row, his general row and his items.
//
// None of these functions asks for the write right: the screen checks it.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// One row of the roll-over grid.
struct YilAktarimSatiri {
    bool secili = false;     // "Seç"
    qint64 konaklikNo = 0;   // "Konaklik No"
    QString adi;             // "Ad"
    QString soyadi;          // "Soyad"
    int kaldigiYil = 0;      // years stayed
    QString sinif;           // current class
    QString yeniSinif;       // class in the new year; empty keeps the class
};

// The maximum stay as a number: the digits of the setting, 0 when empty or
// not a number.
int MaxKalisYiliSayisi(const QString& maxKalisYili);

// A row may be ticked only while its years stayed are below the maximum.
inline bool SecilebilirMi(int kaldigiYil, int maxYil) { return kaldigiYil < maxYil; }

// The class of the new year: the number at the start of the class raised by
// one wherever its digits occur ("9-A" -> "10-A", "1-A1" -> "2-A2"); ""
// when the class does not start with a number of at least 1.
QString SinifOnerisi(const QString& sinif);

// The boarding students of the current year (boarding and general row),
// by boarding number, ticked when the tick rule allows, with the suggested
// class. Throws db::Error / sys::SysError when the year file cannot be read.
std::vector<YilAktarimSatiri> YilAktarimListesi(int maxYil);

// Why no row of the list can be ticked: every student has stayed as many
// years as the maximum stay allows (the settings' "Maksimum Kalınan Yıl",
// which is 0 when it was left empty), naming where it is set. "" when a row
// can be ticked, or the list is empty.
QString SecilemezMesaji(const std::vector<YilAktarimSatiri>& satirlar, int maxYil);

// Texts the screen shows.
QString SeciliOgrenciYokMesaji();
QString YilYanlisMesaji();
// The first question when the next year's file exists, and the
// confirmation that names the year and the files replaced.
QString HedefVarSorusu(const QString& hedefYil);
QString HedefDegistirmeOnayi(const QString& hedefYil);
QString AktarimTamamMesaji();

enum class YilAktarimDurumu {
    YilBos,        // the year box is empty: nothing done, nothing said
    SeciliYok,     // no row would be carried
    YilYanlis,     // the year box is not the next school year
    HedefVar,      // the next year's file exists and replacing it was not confirmed
    Reddedildi,    // refused before anything was written (message says why)
    Hata,          // a step failed; the next year's file and settings are as they were
    KilitKayboldu, // the next year's file and settings were placed, but the use locks were
                   // lost on the way: not completed; `mesaj` says what was and was not done
    Tamamlandi,    // every step done (a photo note may be in `mesaj`)
};

struct YilAktarimSonucu {
    YilAktarimDurumu durum = YilAktarimDurumu::Hata;
    QString mesaj;           // Turkish, for the box; empty for YilBos/HedefVar
    QString yedek;           // the copy kept of the replaced next-year file, "" when none
    int aktarilan = 0;       // students carried
    QStringList fotografHatalari;  // photos that could not be added
};

// The roll-over of the ticked rows into `hedefYil` (the year box). With
// `varolaniDegistir` false an existing next-year file stops it with
// HedefVar; the screen asks and calls again with true.
YilAktarimSonucu YilAktarimiYap(const std::vector<YilAktarimSatiri>& satirlar, const QString& hedefYil,
                                int maxYil, bool varolaniDegistir);

// For tests: called with the name of each step before it runs ("kopya"
// once the new file's temporary name is made, before the copy is written,
// "temizlik", "ayarlar", then within the placing "kayit" once its journal
// is on the disk, "ad" once the file has its name, "sabit" before the
// settings row is written, "arsiv" before the new year's ARSIV.MDB and
// "fotograf"); a throw there makes that step
// fail. A test that forks stops the child at a step from here, as a kill
// would. An empty function removes the hook.
void YilAktarimiKancasi(std::function<void(const QString& adim)> kanca);

}  // namespace maintenance
