#pragma once
// Students moved between rooms and beds by a screen (the room change, the
// students taken out of a room), written through the save plan as whole
// placements: a student's building, floor, room and bed are one group of
// fields (core::AlanGrubu), compared as one. A student another copy moved
// since the screen loaded him is asked about as one placement ("Hayır"
// preselected: he stays where the other copy put him, nothing of his is
// written); a student no longer stored stops the save; every other student
// is written only while his stored placement is still the one compared,
// checked whole inside the write's transaction, with the conditions the
// caller adds (a bed no other student holds) checked there too.
//
//   YerlesimDegisimi d(yuklenen);          // the placements as loaded
//   d.ekle({no, ad, {{"A_Ogr_Oda_No", "102", "Oda"}, ...}});
//   const core::KayitBildirimi b = d.kaydet(v, planiKur, sor);

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"

#include <QList>
#include <functional>

namespace rooms {

class YerlesimDegisimi {
public:
    struct Ogrenci {
        qint64 no = 0;
        QString ad;                         // "8 numaralı öğrenci"
        QList<core::YazilacakAlan> hedef;   // the placement columns, as the clerk wants them
        // With it: a student whose stored placement (the columns of
        // `hedef`, as stored when the save starts) it refuses (he is no
        // longer where the move starts from), or who is no longer stored
        // (or is another record made again under his number), is passed
        // over; the notice of a save that went through names him and says
        // why, and what the clerk wanted of him is so already or no longer
        // his to do.
        std::function<bool(const QHash<QString, db::Value>& kayitli)> halaGecerli = {};
    };

    // `yuklenen`: the students' rows as the screen loaded them
    // (OgrenciKonaklik by A_Ogr_Konaklik_No); the save brings them up to date.
    explicit YerlesimDegisimi(core::YuklenenDegerler& yuklenen) : yuklenen_(yuklenen) {}
    void ekle(Ogrenci o) { ogrenciler_.append(std::move(o)); }
    bool bos() const { return ogrenciler_.isEmpty(); }

    // Compares, asks, and writes the placements in one plan, one short
    // transaction, with the caller's own records and conditions (`planiKur`
    // adds them; may be empty), which the plan compares and asks about as
    // usual. Answers the outcome: written (maybe some students kept as
    // another copy left them, on "Hayır"), nothing to write, or refused with
    // nothing written and why (a student or a record of the caller's gone or
    // added by another copy, a condition no longer held, rows that kept
    // changing). `hayir` receives the fields and students kept on "Hayır",
    // `yazilan` the students whose placement was written. A save that went
    // through names the students passed over (see Ogrenci::halaGecerli).
    core::KayitBildirimi kaydet(db::Database& v, const std::function<void(core::KayitPlani&)>& planiKur,
                                const core::DegisiklikSorucu& sor, int* hayir = nullptr,
                                QList<qint64>* yazilan = nullptr);

    // Whether student `no`, gone from the year file `v`, is in the archive
    // of the same year now (another copy sent him there): he is then told
    // as sent to the archive, not as deleted.
    static bool ArsiveGitmis(db::Database& v, qint64 no);

    // How a placement reads in the question: "A / 1 / 102, Yatak 3".
    static QString YerMetni(const QHash<QString, db::Value>& satir, const QList<core::YazilacakAlan>& alanlar);

private:
    core::YuklenenDegerler& yuklenen_;
    QList<Ogrenci> ogrenciler_;
};

}  // namespace rooms
