#pragma once
// The condition every registration puts on a boarding number: no student
// of the school year holds it, in the year file KONAKLIK.MDB nor in the
// archive ARSIV.MDB. A student in both files is counted twice, and he can
// never be taken back from the archive. The student form, quick
// registration, both imports, the archive's moves, the number change, the
// carry into the next year and the year roll-over (of the next year's
// archive) all ask it here.
//
// It is asked inside the write: the other file of the year is attached to
// the connection of the file the save writes before its write transaction
// begins, and a write transaction then holds both files, so that no copy
// can register a student under the number, nor move one onto it, between
// the check and the commit.

#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QString>
#include <optional>

namespace students {

class NumaraKurali {
public:
    // `v`: a connection to KONAKLIK.MDB (`acikArsiv` false) or ARSIV.MDB of
    // the school year `yil` (the session's when empty). The other file is
    // attached while the object lives; nothing is attached when it is
    // missing (it then holds no number). Made with no transaction open on
    // `v`. db::Error when the file cannot be attached.
    NumaraKurali(db::Database& v, bool acikArsiv, const QString& yil = QString());
    // The same over the other file of the year that the caller has attached
    // already to `v` as `ekliAd`; it stays attached.
    static NumaraKurali Ekli(db::Database& v, bool acikArsiv, const QString& ekliAd);
    ~NumaraKurali();
    NumaraKurali(const NumaraKurali&) = delete;
    NumaraKurali& operator=(const NumaraKurali&) = delete;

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

    // For a save through the plan: the other file holds no boarding row of
    // `no`, checked by the plan inside its write. Nothing when no other
    // file is attached.
    std::optional<core::PlanKosulu> kosul(qint64 no, const QString& ad) const;

    // The refusal digerDosyada answers, for a save that found the number
    // taken in the other file inside its write.
    QString digerDosyadaMesaji() const;
    // "ARSIV.MDB" or "KONAKLIK.MDB": the other file, as messages name it
    // (also before it is attached, for a message about the attaching).
    QString digerDosyaAdi() const { return DigerDosyaAdi(acikArsiv_); }
    static QString DigerDosyaAdi(bool acikArsiv);

private:
    struct EkliDosya {};
    NumaraKurali(db::Database& v, bool acikArsiv, QString ekliAd, EkliDosya);

    db::Database& v_;
    bool acikArsiv_;
    QString ad_;        // the other file's schema name on `v_`, "" when none
    bool sahip_ = false;
};

}  // namespace students
