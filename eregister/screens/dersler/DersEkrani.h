#pragma once
// "Kayitgecir Sınıf Derslerini Al": for the ticked classes, each course with
// its weekly hours, its teachers and whether it is an elective, read from
// the e-register; "Kaydet" writes them into sinifdersleri and the teachers
// into Vtl_Ogretmen.
//
// Two ways of reading, one screen: from the course list, the course-teachers
// table and the elective list (the course code from the code table), or from
// the course-teachers page alone, posted back per class (the course code is
// the e-register's own course number).

#include "eregister/screens/ortak/AktarimEkrani.h"

#include <QStringList>

namespace grid {
class GridView;
}

namespace eregister {

class DersEkrani : public AktarimEkrani {
    Q_OBJECT
public:
    enum class Tur { DersListesi, DersOgretmenleri };
    // Fills the class picker at once.
    DersEkrani(AnaPencere& pencere, Tur tur);

    void SinifSubeleriniDoldur();
    void DersleriAl();    // the course-list way
    void DersleriAl2();   // the course-teachers way
    void Kaydet();

private:
    // Chooses the class and lists it; false when the page did not come.
    bool sinifiListele(const QString& sinif);
    void dersEkle(const QString& sinif, const QString& kod, const QString& ad, int saat, const QString& ogretmen,
                  bool secmeli);

    Tur tur_;
    grid::GridView* siniflar_ = nullptr;
    grid::GridView* dersler_ = nullptr;
};

}  // namespace eregister
