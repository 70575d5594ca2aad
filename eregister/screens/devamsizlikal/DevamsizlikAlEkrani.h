#pragma once
// "Devamsızlık Bilgilerini Al": the daily absences of the ticked classes for
// every day of a date range, from the site's daily attendance page, and on
// request each student's excused absences in that range; on "Kaydet" they
// go as one code per day into the morning day-strings of OgrenciDevam.

#include "eregister/data/DevamKaydi.h"
#include "eregister/screens/aktarimpaneli/TarayiciEkrani.h"

class QCheckBox;
class QTableWidget;

namespace eregister {

class DevamsizlikAlEkrani : public TarayiciEkrani {
    Q_OBJECT
public:
    explicit DevamsizlikAlEkrani(AnaPencere& ana);

    bool SiniflariYukle();
    void DevamsizliklariAl();
    void DevamsizliklariKaydet();
    const QList<DevamsizlikSatiri>& satirlar() const { return satirlar_; }

private:
    enum class Sonuc { Tamam, Durdu };
    Sonuc sinifGunleriniOku(const QString& sinifKodu, const QList<SinifOgrencisi>& ogrenciler);
    Sonuc ozurluDevamsizliklariAl(const QList<SinifOgrencisi>& ogrenciler);
    void satirEkle(const DevamsizlikSatiri& s);
    QString sayfaAdresi(const QString& yol) const;

    QTableWidget* siniflar_ = nullptr;
    QTableWidget* ogrenciler_ = nullptr;
    QTableWidget* devamsizlik_ = nullptr;
    QCheckBox* ozurlu_ = nullptr;
    QList<DevamsizlikSatiri> satirlar_;
    QString tcEtiketi_;   // the element whose text is the found student's T.C.
    QString hata_;        // why the run stopped
    QStringList eksikler_;   // what a run could not read (no success text then)
};

}  // namespace eregister
