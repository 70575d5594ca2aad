#pragma once
// "Kayitgecir Sınıf Aktarımı": the school's classes and sections from the
// e-register's class list, shown with their class code, class teacher,
// assistant principal and level code; "Kaydet" writes them into Siniflar.

#include "eregister/screens/ortak/AktarimEkrani.h"

namespace grid {
class GridView;
}

namespace eregister {

class SinifEkrani : public AktarimEkrani {
    Q_OBJECT
public:
    // Reads the class list at once (the menu has opened its page).
    explicit SinifEkrani(AnaPencere& pencere);

    void SinifListesiniOku();
    void Kaydet();

private:
    grid::GridView* izgara_ = nullptr;
};

}  // namespace eregister
