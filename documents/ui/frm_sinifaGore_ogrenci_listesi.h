#pragma once
// "Sınıfa Göre Öğrenci Listesi": the classes found among the students of the
// year file (KONAKLIK.MDB whatever the archive mode), ticked by the user;
// "&Liste Al" collects the students of the ticked classes, class by class,
// into the student grid and previews Act_SiniflaraGoreOgrenciListesi over it.

#include "platform/forms/Dialog.h"

#include <memory>

class QGroupBox;
#include <QPushButton>

namespace grid {
class Grid;
class GridView;
}

namespace documents {

class SiniflaraGoreOgrenciListesiRaporu;

class frm_sinifaGore_ogrenci_listesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_sinifaGore_ogrenci_listesi(QString dugum = QStringLiteral("L30"), QWidget* parent = nullptr);
    ~frm_sinifaGore_ogrenci_listesi() override;

    QGroupBox* Frame5;
    grid::GridView* vaSpread2;  // classes
    QPushButton* Command3;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;
    grid::GridView* vaSpread1;  // collected students

    grid::Grid& siniflar() const;
    grid::Grid& ogrenciler() const;

    void SiniflariDoldur();
    void Command3_Click();
    // Collects the students; the layout to preview when a class was ticked
    // and the collection ran to its end, else null (after its message).
    std::unique_ptr<SiniflaraGoreOgrenciListesiRaporu> OgrencileriTopla();
    void cmdListeAl_Click();

private:
    QString dugum_;
};

}  // namespace documents
