#pragma once
// "Devamsızlık Bilgilerini Aktar": the absences the school program keeps in
// the day-strings of OgrenciDevam, listed per student and school day for the
// ticked classes and a date range, and entered into the site's daily
// attendance page: per section and day the late, on-duty, whole-day and
// half-day boxes of each ticked student are ticked and the page saved. The
// page is read back after each save, and DVMAKTAR.ini logs "Aktarıldı" only
// for the rows whose boxes the saved page shows.

#include "eregister/data/DevamKaydi.h"
#include "eregister/screens/aktarimpaneli/TarayiciEkrani.h"

class QTableWidget;

namespace eregister {

class DevamsizlikAktarEkrani : public TarayiciEkrani {
    Q_OBJECT
public:
    explicit DevamsizlikAktarEkrani(AnaPencere& ana);

    void SinifListesiniDoldur();
    void Listele();     // "Öğrencileri Göster"
    void Gonder();      // "Devamsızlık Aktar"
    const QList<GonderimSatiri>& satirlar() const { return satirlar_; }

private:
    bool sayfadaMi();
    bool listeAdimi(const QString& tarih, const QString& sube);
    bool tarihListesi(const QString& tarih);
    bool kaydetAdimi();
    void izgarayiDoldur();

    QTableWidget* siniflar_ = nullptr;
    QTableWidget* ogrenciler_ = nullptr;
    QList<GonderimSatiri> satirlar_;
    QStringList sayfaListesi_;   // the listed page's identity numbers, position = page row
    QString hata_;
    // Rows ticked on the page since its last save: grid row, page row.
    QList<std::pair<int, int>> bekleyen_;
    QList<bool> gonderildi_;
};

}  // namespace eregister
