#pragma once
// The data side of the quick duty entry: every duty row of one date, staff
// and students alike, on one twelve-column grid, and the save that replaces
// them.
//
// A fetch remembers the date it was made for and the keys of the rows it put
// into the grid. The save writes under exactly that date: a row dated to
// another date is refused, and nothing is saved when no valid date was
// fetched. All rows are checked first; then one transaction deletes the
// fetched rows of that date (rows another workstation added meanwhile stay)
// and inserts the grid's rows. A failure rolls everything back and says so.
//
// The name cells are lists whose items keep the number of their person, so
// of two namesakes the one picked is stored. Numbers and hours are read as
// whole numbers, digits only, by the roster's readers: a holder number fits
// 32 bits, hours 0-255.
//
// The grids are plain grid models, so all of this runs without a window; the
// screen always works on KONAKLIK.MDB of the year, whatever the archive mode.

#include "core/KayitPlani.h"
#include "duty/NobetKaydi.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

class QObject;
namespace grid { class Grid; }

namespace duty {

// Columns of the grid sp1.
namespace hizli {
enum Sutun {
    Tarih = 1,    // "NÖBET TARİHİ"
    Tur,          // "NÖBETÇİ TÜR": "Öğrenci" / "Görevli"
    TurKodu,      // hidden: "O" / "G"
    Zaman,        // "NÖBET NO, ZAMANI, YERİ": the slot list
    ZamanNo,      // hidden: NB_No
    No,           // "NO": boarding or register number
    Adi,          // "NÖBETÇİ ADI": the row's name list
    GorevliTuru,  // "GÖREVLİ TÜR"
    Saat,         // "KAÇ SAAT"
    Saat1,        // start of the time span
    Saat2,        // end of the time span
    Sec,          // "S": tick for the hand-over list
    SutunSayisi = Sec
};
}  // namespace hizli

// The kind and staff-kind texts are those of the roster (NobetKaydi.h).
// The single staff-kind item of a row switched to "Öğrenci" (as the screen spells it).
inline const QString kOgrenciTuruMetni = QStringLiteral("ÖĞRENCI");

// A slot or a person of a list: its number and the item text.
struct NumaraliOge {
    qint64 no = 0;
    QString metin;
};

// A time of day typed as "H:MM" or "HH:MM[:SS]"; "" is no time (valid, null).
std::optional<QTime> SaatOku(const QString& metin);
// The cell text of a stored time span value (day serial); 0 gives "".
QString SaatMetni(double gunSeri);

// Headings, widths, kinds and the kind list of the grid (no rows).
void HizliGridiHazirla(grid::Grid& g);
// Ticks (true) or unticks column 12 on every row.
void TumunuIsaretle(grid::Grid& g, bool isaretli);

class HizliNobetGirisi {
public:
    // `dosya`: KONAKLIK.MDB of the year; `dugum`: the node whose write right
    // guards the save.
    HizliNobetGirisi(db::Database dosya, QString dugum);

    // The slot list: NB_No ". " GY_Adi " " NB_Zamani per slot with a place.
    void NobetZamanListesiDoldur(grid::Grid& g);
    // Fetches the rows of the date of the box ("dd.mm.yyyy"; lists and slot
    // list read again). A box without a valid date lists every duty row of
    // every date, and such a fetch can not be saved.
    void NobetleriYukle(grid::Grid& g, const QString& kutuTarihi);
    // "Satır &Ekle": a new last row dated with the box's text.
    void SatirEkle(grid::Grid& g, const QString& kutuTarihi);
    // "Satır &Sil": removes a row (nothing on an empty grid or a row outside it).
    void SatirSil(grid::Grid& g, int satir);
    // The completion of a user's change of a cell (the grid's Change).
    void HucreDegisti(grid::Grid& g, int sutun, int satir);

    // The row checks: "" when every row passes, else the message of the first
    // failure. A duplicate pair turns the date cells of both rows red; every
    // run first takes earlier marks away.
    QString SatirlariKontrolEt(grid::Grid& g) const;
    // "K&ayıt": checks and writes row by row what changed since the fetch:
    // a fetched row's changed values, a new row, a fetched row taken out.
    // A value another copy changed too is asked about through `sor`
    // (none: kept as stored); a row another copy deleted is not added back
    // and is named; a new row whose duty another copy stored is asked about.
    // The grid is fetched again after a save. False (message shown, nothing
    // changed, the grid as it was) without a fetched date, without the write
    // right, on a failed row check or a failed write.
    bool Kaydet(grid::Grid& g, QObject* sahip = nullptr, const core::DegisiklikSorucu& sor = {});

    bool tarihYuklu() const { return yukluTarih_.isValid(); }
    QDate yukluTarih() const { return yukluTarih_; }
    const std::vector<NumaraliOge>& zamanlar() const { return zamanlar_; }
    const std::vector<NumaraliOge>& ogrenciler() const { return ogrenciler_; }
    const std::vector<NumaraliOge>& gorevliler() const { return gorevliler_; }
    QString dosyaAdi() const;

private:
    struct Yazilacak {
        NobetAnahtari a;
        int gorevliTuru = 0;
        int saat = 0;
        std::optional<QTime> bas, bit;
    };
    // The checked rows, or the message of the first failing check.
    QString satirlariOku(grid::Grid& g, QList<Yazilacak>* cikti) const;
    void listeleriOku();
    void ogrenciSatiri(grid::Grid& g, int satir) const;
    void gorevliSatiri(grid::Grid& g, int satir) const;
    void isimSec(grid::Grid& g, int satir, qint64 no) const;
    const std::vector<NumaraliOge>& isimListesi(const grid::Grid& g, int satir) const;

    db::Database dosya_;
    QString dugum_;
    std::vector<NumaraliOge> zamanlar_, ogrenciler_, gorevliler_;
    QStringList zamanMetinleri_, ogrenciAdlari_, gorevliAdlari_;
    QDate yukluTarih_;
    QList<NobetAnahtari> yukluAnahtarlar_;
    QList<db::Params> yukluSatirlar_;       // each fetched row's key as stored
    core::YuklenenDegerler yuklenen_{QStringLiteral("Nobet"),
                                     {QStringLiteral("GR_Tarih"), QStringLiteral("GR_Turu"),
                                      QStringLiteral("GR_Nobet_No"), QStringLiteral("GR_No")}};
};

}  // namespace duty
