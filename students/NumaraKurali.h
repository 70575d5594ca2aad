#pragma once
// The condition every registration puts on a boarding number: no student
// of the school year holds it, in the year file KONAKLIK.MDB nor in the
// archive ARSIV.MDB. A student in both files is counted twice, and he can
// never be taken back from the archive. The student form, quick
// registration, both imports, the archive's moves, the number change, the
// carry into the next year and the year roll-over (of the next year's
// archive) all ask it here.
//
// It is asked inside the write: the other file of the year is held through
// its own connection, which keeps its prepared statements from save to save
// (attaching it to the written file's connection around each save made
// SQLite read both schemas again and prepare every statement anew). A write
// that asks takes the other file's write lock once its own transaction
// began (tut) and lets it go after that ended, so that no copy can register
// a student under the number, nor move one onto it, between the check and
// the commit; between saves nothing of it is held, and a restore or a
// roll-over closes its connection as it closes every other.

#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QString>
#include <memory>
#include <optional>

namespace students {

class NumaraKurali {
public:
    // `v`: a connection to KONAKLIK.MDB (`acikArsiv` false) or ARSIV.MDB of
    // the school year `yil` (the session's when empty). The other file is
    // opened while the object lives; nothing when it is missing (it then
    // holds no number). core::DosyaHatasi when it cannot be opened.
    NumaraKurali(db::Database& v, bool acikArsiv, const QString& yil = QString());
    // The same over the other file of the year that the caller has attached
    // already to `v` as `ekliAd`: the caller's write holds it.
    static NumaraKurali Ekli(db::Database& v, bool acikArsiv, const QString& ekliAd);
    NumaraKurali(const NumaraKurali&) = delete;
    NumaraKurali& operator=(const NumaraKurali&) = delete;

    // The other file's write lock for as long as the answer lives: taken
    // inside a write on `v`, once its transaction began, and let go after
    // that ended (KayitPlani::yazimlaTut hands it to a save through the
    // plan). Every look at the other file inside a write on `v` needs it.
    // nullptr when there is nothing to hold. A failure of the other file
    // (another copy holding it past the wait) is a core::DosyaHatasi naming
    // it, as is every failure of it here.
    std::shared_ptr<void> tut();

    // The other file holds a boarding row of `no`: the refusal as the
    // student form words it ("Aynı Konaklik Nolu Bir Öğrenci Arşivde ...");
    // "" when it does not.
    QString digerDosyada(qint64 no);
    // The connection's own file holds a boarding or a general row of `no`.
    bool buDosyada(qint64 no);
    // Neither file holds `no`.
    bool bos(qint64 no) { return !buDosyada(no) && digerDosyada(no).isEmpty(); }
    // The first number above `no` that neither file holds.
    qint64 sonrakiBos(qint64 no);

    // For a save through the plan on `v`: the condition that the other file
    // holds no boarding row of `no` (`ad` names the record), checked inside
    // the write, which holds the other file while it lasts. Answers the
    // condition's position in the plan (-1 when there is no other file). It
    // asks this object: the plan saves while it lives.
    int planaEkle(core::KayitPlani& plan, qint64 no, const QString& ad);

    // The refusal digerDosyada answers, for a save that found the number
    // taken in the other file inside its write.
    QString digerDosyadaMesaji() const;
    // "ARSIV.MDB" or "KONAKLIK.MDB": the other file, as messages name it
    // (also before it is opened, for a message about the opening).
    QString digerDosyaAdi() const { return DigerDosyaAdi(acikArsiv_); }
    static QString DigerDosyaAdi(bool acikArsiv);

private:
    struct EkliDosya {};
    NumaraKurali(db::Database& v, bool acikArsiv, QString ekliAd, EkliDosya);

    // Runs a look at the other file; its failure names it.
    template <class F>
    auto digerde(F&& f) const;

    db::Database& v_;
    bool acikArsiv_;
    db::Database diger_;        // the other file, when it is there and not attached
    QString ad_;                // the other file's schema name on `v_` (Ekli)
    std::weak_ptr<void> tutulan_;
};

}  // namespace students
