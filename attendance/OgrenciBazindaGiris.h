#pragma once
// The data work of the per-student roll-call entry: looking a typed
// boarding number up, loading one student's year (the day-string shown on
// the year grid, the ten totals and the codes of the chosen date) and saving
// the codes typed for a date, student by student. It always works on the
// year file KONAKLIK.MDB, whatever the archive mode. Loading writes nothing.

#include "attendance/GunDizisi.h"
#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <memory>

namespace attendance {

struct OgrenciBilgisi {
    bool bulundu = false;   // OgrenciGenel holds the number
    QString sinif, adi, soyadi;
};

// One student's year as a load shows it.
struct OgrenciYili {
    GunDizisi gosterilen;           // D_Sabah, or D_Oglen for the noon roll-call
    DevamsizlikToplamlari toplam;   // both roll-calls in morning-and-noon mode
    QString sabahKodu, oglenKodu;   // the codes at the chosen slot ("" when blank)
};

// A row of the student grid as the save reads it.
struct OgrenciKodSatiri {
    QString konaklik;   // column 1 as typed
    QString sabah;      // column 5: the morning (whole-day) code
    QString oglen;      // column 6: the noon code
};

// The boarding number of a typed text: its leading digits ("00123" is 123);
// 0 when it does not start with a digit.
qint64 KonaklikNoOku(const QString& metin);

class OgrenciBazindaGiris {
public:
    explicit OgrenciBazindaGiris(QString dugum = QStringLiteral("D1"));
    ~OgrenciBazindaGiris();

    OgrenciBilgisi OgrenciSatiriniDoldur(qint64 no) const;
    // The home-leave banner (empty for a permanent boarder).
    QString evciBandi(qint64 no) const;
    // Reads the student's roll-call row; `oglen`: the noon roll-call is shown
    // (morning-and-noon mode only); `sira` 0 reads no codes. `gosterilir`:
    // the codes read go into the row's code cells, so the save takes them
    // as what the clerk was shown of this student (a code another copy
    // stores after that is asked about, a cell left as shown not written).
    OgrenciYili yukle(qint64 no, bool oglen, int sira, bool gosterilir = true);
    // The rows of the grid are gone (another date, a save): nothing shown
    // is remembered any more.
    void unut();

    // Saves the rows' codes at the date's slot: the date must lie in the
    // school year (else its message), the write right of the node is asked,
    // every numbered row is checked, then one transaction; rows without a
    // number are skipped, and of two rows of one student the later wins.
    // Only a code that differs from what the student's cells were shown is
    // written; a student whose codes were never shown is compared with what
    // is stored at the save. What to tell the clerk comes back for the
    // screen to show (refused or failed: nothing written).
    core::KayitBildirimi kaydet(const QDate& tarih, const QVector<OgrenciKodSatiri>& satirlar,
                                const core::DegisiklikSorucu& sor);

private:
    class DevamDeposu& depo();

    QString dugum_;
    // The students whose codes were shown, as they were shown.
    std::unique_ptr<class DevamDeposu> depo_;
};

}  // namespace attendance
