#pragma once
// The data work of the year-grid entry screen (devamsiz_giris): the student
// list in the chosen order and range, and one student's day-strings loaded
// for the grid and saved back, always in KONAKLIK.MDB of the current year.

#include "attendance/DevamDeposu.h"
#include "attendance/GunDizisi.h"

#include <QList>
#include <QString>

namespace attendance {

enum class Siralama { Numara, Ad, Soyad, Sinif };

struct ListeSatiri {
    qint64 no = 0;
    QString sinif;
    QString adiSoyadi;  // first name, a blank, surname
    QString evci;       // "Evci" for a student allowed home leave, else ""
};

// The list's range, as typed: in number order whole numbers (an empty box is
// no bound), in the text orders texts compared by the file's collation.
// False with a Turkish message naming the box when a number box is not a
// whole number.
bool OgrenciListesi(db::Database& v, Siralama siralama, const QString& baslangic, const QString& bitis,
                    QList<ListeSatiri>& liste, QString* hata);

// One student of the grid: both day-strings as loaded and the half shown
// and saved. Reading never writes; the save goes through the row store
// under the write right of the screen's node.
class DevamsizGirisVerisi {
public:
    explicit DevamsizGirisVerisi(const QString& dugum = QStringLiteral("D9"));

    db::Database& dosya() { return depo_.dosya(); }
    QString dosyaAdi() const { return depo_.dosyaAdi(); }

    // `yarim` 1 morning (or whole day), 2 noon; ignored in whole-day mode.
    void yukle(qint64 no, int yarim);
    void bosalt();
    bool yuklu() const { return no_ > 0; }
    qint64 no() const { return no_; }
    int yarim() const { return yarim_; }
    // The shown day-string as loaded (or as last saved).
    GunDizisi gosterilen() const;
    // The counts of the stored strings (both in morning-and-noon mode).
    DevamsizlikToplamlari toplamlar() const;
    QString evciBandi();

    // Writes `yeni` into the shown day-string of the loaded student; what to
    // tell the clerk comes back for the screen to show (refused or failed:
    // nothing stored, the edits kept). A student another copy archived or
    // deleted since the load is named and no longer loaded (yuklu() false).
    core::KayitBildirimi kaydet(const GunDizisi& yeni, const core::DegisiklikSorucu& sor);

private:
    DevamDeposu::Dizi dizi() const;

    DevamDeposu depo_;
    qint64 no_ = 0;
    int yarim_ = 1;
    bool tamGun_ = false;
};

}  // namespace attendance
