#pragma once
// The data side of the bulk entry of one code: the students are listed one
// by one in a grid (boarding number, first name, surname, school number, the
// code to write), each looked up when its number is entered; the save writes
// each listed student's code at the slot of the working date into the
// day-string of the roll-call the list was made for. A code stored there
// before (home leave "E", say) is replaced without a question: that is the
// purpose of the bulk entry.
//
// Listing reads only. The save goes through the row store: keyed by the
// date, roll-call and students listed, the write right of the node, every
// row checked before one transaction.

#include "attendance/DevamDeposu.h"

#include <QDate>
#include <QStringList>

namespace grid { class Grid; }

namespace attendance {

// The ten items of the code list, in order, and the letter of an item in
// the attendance mode ("" for no item chosen).
QStringList DevamsizlikKodAdlari();
QString DevamsizlikKodHarfi(int pozisyon, bool tamGun);

// Columns of the list. The last one (hidden) keeps the number each row was
// looked up for, so that a number typed over without Enter is not saved.
enum TopluSutun { kTsNo = 1, kTsAdi, kTsSoyadi, kTsOkulNo, kTsKod, kTsYuklu };

// Headings, column kinds, one empty row.
void TopluGridiniHazirla(grid::Grid& g);

class TopluKodGirisi {
public:
    // `dosya`: the file of the archive mode; `dugum` guards the save.
    TopluKodGirisi(db::Database dosya, QString dugum, bool tamGun);

    // Starts a list for a date and a roll-call (1 morning, 2 noon); the
    // list of the store is emptied.
    void listeyeBasla(const QDate& tarih, int girisTuru);
    const QDate& tarih() const { return tarih_; }
    int girisTuru() const { return girisTuru_; }
    // Slot of the date, 0 when it lies outside the school year.
    int sira() const;

    struct Sonuc {
        bool eklendi = false;
        QString mesaj;                 // to show (OK only) when not added
        QString evci;                  // the home-leave banner
        DevamsizlikToplamlari toplam;  // of the student added
    };
    // Looks up the number typed in column 1 of `satir` (Enter there): a
    // number listed in another row, a date outside the school year and a
    // number without a student are refused with their message (the typed
    // number is erased, except for the date). Otherwise the row gets the
    // student's names, school number and `secilenKod`, or the code stored
    // for the day when none is chosen.
    Sonuc OgrenciBul(grid::Grid& g, int satir, const QString& secilenKod);

    // The banner of a row's number (the cell moved to it).
    QString EvciDurumu(qint64 no);

    // Writes the list; what to tell the clerk comes back for the screen to
    // show (refused or failed: nothing written, the grid as it was). Saved
    // also when nothing needed writing.
    core::KayitBildirimi Devamsizliklari_Kaydet(const grid::Grid& g, const core::DegisiklikSorucu& sor);

    DevamDeposu& depo() { return depo_; }

private:
    DevamDeposu::Dizi dizi() const;
    DevamDeposu depo_;
    bool tamGun_;
    QDate tarih_;
    int girisTuru_ = 1;
};

}  // namespace attendance
