#pragma once
// The study-hall letter writer: one letter per ticked student of a ticked
// warning level, as the header row and the day lines the study-hall letter
// layout prints. Only the plain letter exists for the study hall.
//
//   EtutMektupGirdisi g;  g.metin = ...;  g.tarama = ...;   // what the scan was made for
//   const EtutMektuplari m = EtutMektuplariniYaz(yil, g, satirlar);
//   // m.baslik, m.gunler -> the layout; m.eksikler -> one message after the run
//
// A letter whose student has no address, or an address too long for its
// three lines, still prints with what could be filled; the letter is named
// in `eksikler` with what was missing. A row whose student is not in the
// year file gets no letter and is named there too.

#include "letters/EtutSayimi.h"
#include "letters/MektupOrtak.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace db { class Database; }

namespace letters {

// One row of the screen's student list.
struct EtutMektupSatiri {
    bool isaretli = false;  // the tick column holds "1"
    qint64 no = 0;
    int seviye = 0;         // 1..4; anything else gets no letter
};

struct EtutMektupGirdisi {
    QString ogretimYili;
    QString okulAdi;                 // the sign-in state's school name
    QString metin;                   // the letter text, placeholders unfilled
    QString sayi;                    // " Sayı" box
    std::array<bool, 4> uyarilar{true, true, true, true};  // "1.Uyarı" .. "4.Uyarı"
    // What the list was scanned for: the mode and the warning-date box's text
    // at that scan (new letters print it as their date; old letters list up
    // to it and print the stored date of the level).
    EtutTaramaModu mod = EtutTaramaModu::Yeni;
    QString tarihMetni;
};

struct EtutMektuplari {
    MektupTablosu baslik{kBaslikSutunlari};
    MektupTablosu gunler{kGunSutunlari};
    QStringList eksikler;   // "<no> <name>: <what was missing>"
};

EtutMektuplari EtutMektuplariniYaz(db::Database& yil, const EtutMektupGirdisi& girdi,
                                   const QList<EtutMektupSatiri>& satirlar);

// The message after a run whose letters missed something; "" when none did.
QString EksiklerMesaji(const QStringList& eksikler);

}  // namespace letters
