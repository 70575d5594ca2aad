#pragma once
// The data work of the student's yearly attendance form (Frm_devamsizform),
// opened from the student form for the student shown there. The load reads
// only; the save writes the day-string it loaded (through the row store, in
// the file of the archive mode) and, in the same transaction, the unexcused
// and excused totals computed from both day-strings as saved.

#include "attendance/DevamDeposu.h"
#include "attendance/GunDizisi.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace attendance {

// The four values the student form passes: "konaklikNo" (a whole number
// above 0), "okulNo", "adi", "soyadi".
struct DevamsizFormGirdileri {
    qint64 konaklikNo = 0;
    QString okulNo, adi, soyadi;
};
std::optional<DevamsizFormGirdileri> DevamsizFormGirdileriOku(const QVariantMap& girdiler);

// The earlier totals stored with the save: unexcused and excused, counted
// over D_Sabah and D_Oglen in morning-and-noon mode (D_Sabah alone in
// whole-day mode) by the common counting rule, dotless I included.
struct OncekiToplamlar {
    double ozursuz = 0, ozurlu = 0;
};
OncekiToplamlar OncekiToplamlariHesapla(const QString& sabah, const QString& oglen, bool tamGun);

class DevamsizFormVerisi {
public:
    // `dugum`: the node whose write right guards the save.
    DevamsizFormVerisi(qint64 konaklikNo, const QString& dugum);

    // Loads the student's day-strings; `girisTuru` 1 shows and saves D_Sabah,
    // 2 D_Oglen (D_Sabah whatever it is in whole-day mode). Writes nothing.
    void yukle(int girisTuru);
    int girisTuru() const { return girisTuru_; }
    // The shown day-string as loaded (or as last saved).
    GunDizisi gosterilen() const;
    // The counts of the stored record (both strings in morning-and-noon mode).
    DevamsizlikToplamlari kayitli() const;

    // Saves `yeni` as the shown day-string and the earlier totals into
    // OgrenciGenel, in one transaction; the write right is checked first.
    // What to tell the clerk comes back for the screen to show (refused or
    // failed: nothing stored). A student another copy archived or deleted
    // since the load is named and no longer loaded (yuklu() false).
    core::KayitBildirimi kaydet(const GunDizisi& yeni, const core::DegisiklikSorucu& sor);
    // The student is loaded (false once a save found him gone).
    bool yuklu() const { return depo_.yuklu(no_); }

    qint64 konaklikNo() const { return no_; }
    QString dosyaAdi() const { return depo_.dosyaAdi(); }

private:
    DevamDeposu::Dizi gosterilenDizi() const;

    qint64 no_;
    bool tamGun_;
    int girisTuru_ = 1;
    DevamDeposu depo_;
};

}  // namespace attendance
