#pragma once
// The data work of the one-day roll-call entry: the list of a day and a
// roll-call with each student's code, the year's totals of a listed
// student, and the save of the typed codes.
//
// A listing remembers the file, the day, the day-string and the students it
// was made for; the save writes the codes into exactly those, whatever the
// screen shows as chosen since. Listing and counting write nothing.

#include "attendance/DevamDeposu.h"
#include "attendance/GunBazindaListe.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace attendance {

struct GunYuklemesi {
    QDate tarih;        // the day listed
    int sira = 0;       // its slot
    bool oglen = false; // D_Oglen (noon roll-call) rather than D_Sabah
    QVector<GunListeSatiri> ogrenciler;
    QStringList kodlar; // each student's code at the slot, as stored
    bool bos() const { return ogrenciler.isEmpty(); }
};

class GunBazindaGiris {
public:
    // `dugum`: the menu node whose write right guards the save.
    explicit GunBazindaGiris(QString dugum);

    // Lists the students of the archive mode's file for the day and the
    // roll-call (noon only in morning-and-noon mode). A day outside the school
    // year lists nobody: the date message is returned ("" otherwise).
    QString listele(const GunListeIstegi& istek, const QDate& tarih, bool oglen);
    void bosalt();

    const GunYuklemesi& yuklenen() const { return y_; }

    // The year's totals of a listed student as stored when listed (or last
    // saved): D_Sabah in whole-day mode, both roll-calls otherwise. Zero for
    // a number not listed.
    DevamsizlikToplamlari toplam(qint64 no) const;

    // Writes one code per listed student (list order) at the listed slot of
    // the listed day-string, in one transaction, after the write right and
    // the rows were checked. What to tell the clerk comes back for the
    // screen to show (refused or failed: nothing written). A student another
    // copy archived or deleted meanwhile is passed over and leaves the
    // listing; the others are saved.
    core::KayitBildirimi kaydet(const QStringList& kodlar, const core::DegisiklikSorucu& sor);

    // The file of the listing (the archive mode's file at listing time).
    db::Database* dosya();

private:
    QString dugum_;
    std::optional<DevamDeposu> depo_;
    GunYuklemesi y_;
};

}  // namespace attendance
