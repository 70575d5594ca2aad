#pragma once
// "Yıllık Devamsızlık Listesi": ticked classes list their students, the
// user unticks the ones not wanted, chooses the order and the paper and
// prints one yearly attendance sheet per ticked student. Reads the year's
// normal file whatever the archive mode; writes nothing.

#include "platform/forms/Dialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
namespace forms { class MaskedEdit; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class DevamDefteriRaporu;

class Lst_DevamDefteri : public forms::Dialog {
    Q_OBJECT
public:
    explicit Lst_DevamDefteri(QString dugum = QStringLiteral("D11"), QWidget* parent = nullptr);
    ~Lst_DevamDefteri() override;

    grid::Grid& vaSpread1() const;  // classes: tick, class
    grid::Grid& vaSpread2() const;  // students: tick, number, name, surname, class
    QPushButton* Command4 = nullptr;  // "Tü&mü İşaretli"
    QPushButton* Command5 = nullptr;  // "&Göster"
    QPushButton* Command3 = nullptr;  // "&Tüm Öğrenciler İşaretsiz"
    QCheckBox* chkA4 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Liste Al"
    QCheckBox* chkSinif = nullptr;
    QRadioButton* opNumara = nullptr;
    QRadioButton* opSoyad = nullptr;
    QRadioButton* opAd = nullptr;
    forms::MaskedEdit* wliste_tarihi = nullptr;
    QPushButton* Command1 = nullptr;  // "Çı&kış"

    void Goster();
    // The layout of the chosen paper over the ticked students; nullptr when
    // the student grid is empty or the list date is half-typed (said so).
    std::unique_ptr<DevamDefteriRaporu> RaporHazirla();
    void ListeAl();

private:
    void SinifYukle();
    void ogrencileri_yukle();
    void Spread_Sort();
    void tumSiniflar();
    void tumOgrenciler();

    QString dugum_;
    grid::GridView* siniflar_ = nullptr;
    grid::GridView* ogrenciler_ = nullptr;
    bool sinifSecili_ = false;
    bool mesgul_ = false;
};

}  // namespace attendance
