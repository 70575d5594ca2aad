#pragma once
// What the duty roster entry screen lists: the duties of one day or of one
// month for one holder kind, each with its slot caption and its holder's
// name, and the staff list of the holder panel. Read from the file the
// screen names (KONAKLIK.MDB of the year, whatever the archive mode).
//
// A duty whose slot no longer exists is listed with an empty slot caption; a
// duty whose holder no longer exists with its own number and an empty name.

#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace grid { class Grid; }

namespace duty {

// One row of the roster grid.
struct NobetSatiri {
    QDate tarih;
    QString turMetni;     // the kind list's text at the fill: "Öğrenci" / "Görevli"
    QString nobetMetni;   // "<no> .<place> .<time>", "" when the slot does not exist
    qint64 nobetNo = 0;   // GR_Nobet_No
    qint64 no = 0;        // the holder's number
    QString adi;          // first name and surname, "" when the holder is unknown
    int gorevliTuru = 0;  // GR_GorevliTuru
    int saat = 0;         // GR_NobetSaati
    qint64 kimlik = 0;    // the stored row read (its identity)
};

// Remembers the listed duties' stored values (see NobetHafizasi) for the save.
void NobetleriHatirla(core::YuklenenDegerler& yuklenen, const QList<NobetSatiri>& satirlar);

// The duties of the kind of `turMetni` on the date of `tarihMetni`, in date
// order (a text that is no valid date lists the duties of every date).
QList<NobetSatiri> GunNobetleri(db::Database& yil, const QString& tarihMetni, const QString& turMetni);
// The duties of the kind in the month of `tarihMetni`, first to last day, in
// date order; nothing when the text is no valid date.
QList<NobetSatiri> AyNobetleri(db::Database& yil, const QString& tarihMetni, const QString& turMetni);

// The roster grid's columns: 1 date, 2 kind, 3 slot caption, 4 holder
// number, 5 holder name, 6 staff kind (hidden), 7 hours (hidden), 8 unused.
enum NobetSutunu { SutunTarih = 1, SutunTur, SutunNobet, SutunNo, SutunAdi, SutunGorevliTuru, SutunSaat, SutunBos };
// Sets up the roster grid: headers, widths, the date column sorting as dates,
// every cell locked.
void NobetIzgarasiniHazirla(grid::Grid& g);
// Replaces the grid's rows with the duties, in the order given.
void NobetIzgarasiniDoldur(grid::Grid& g, const QList<NobetSatiri>& satirlar);
// Sorts the grid's rows by one column, ascending (a click on its header).
void NobetIzgarasiniSirala(grid::Grid& g, int sutun);


}  // namespace duty
