#pragma once
// "Not Bilgilerini Al": the first-term grades of the ticked classes, either
// class by class and course by course from the class grade page, or (with
// "I. Dönem Notlarını Al") student by student from each stored student's
// first-term table; on "Kaydet" into OgrenciNotlar.
//
// The student table of the class grade page is read under its own id
// "dgListem"; the page constants stay as loaded, so the screens that run
// after this one read their own values.

#include "eregister/data/NotKaydi.h"
#include "eregister/screens/aktarimpaneli/TarayiciEkrani.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace eregister {

class NotlarEkrani : public TarayiciEkrani {
    Q_OBJECT
public:
    explicit NotlarEkrani(AnaPencere& ana);

    bool SiniflariDoldur();
    void NotlariAl();
    void NotlariKaydet();
    const QList<NotSatiri>& satirlar() const { return satirlar_; }

private:
    bool SinifNotlariniAl(const QString& sinif);
    bool DersNotlariniOku(const QString& sinif, const QString& ders);
    void NotSutunlariniSec();
    bool BirinciDonemNotlariniAl(const QString& sinif);
    void satirEkle(const NotSatiri& s);
    QString sabit(const char* anahtar) const;

    QCheckBox* birinciDonem_ = nullptr;
    QComboBox* dersler_ = nullptr;
    QTableWidget* siniflar_ = nullptr;
    QTableWidget* notlar_ = nullptr;
    QList<NotSatiri> satirlar_;
    QStringList hatalar_;
};

}  // namespace eregister
