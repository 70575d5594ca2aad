#pragma once
// "Odada Kalacak Öğrenci Cinsiyeti Belirleme": the gender reservation of the
// dormitory rooms, floor by floor.

#include "platform/forms/Dialog.h"
#include "rooms/OdaCinsiyet.h"

#include <memory>

class QComboBox;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace rooms {

class Frm_OdaCinsiyetAtama : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_OdaCinsiyetAtama(QWidget* parent = nullptr, QString dugum = QStringLiteral("T7"));
    ~Frm_OdaCinsiyetAtama() override;

    grid::Grid& binalar() const;
    grid::Grid& katlar() const;
    grid::Grid& odalar() const;
    QPushButton* kayitDugmesi() const { return kayit_; }
    // Another building or floor (grid row from 1); `eski` is the row left,
    // made current again when the edits of its floor could not be saved.
    void BinaSec(int satir, int eski = 0);
    void KatSec(int satir, int eski = 0);
    void TumOdalaraUygula(int kod);
    bool CinsiyetleriKaydet();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

private:
    void katlariYukle(const QString& bina);
    void odalariYukle(const QString& bina, const QString& kat);
    bool degisiklikleriSor();   // false: the edits could not be saved and stay
    void geriDon(grid::Grid& g, int eski);

    QString dugum_;
    std::unique_ptr<OdaCinsiyet> veri_;
    grid::GridView* bina_ = nullptr;
    grid::GridView* kat_ = nullptr;
    grid::GridView* oda_ = nullptr;
    QComboBox* cinsiyet_ = nullptr;
    QPushButton* kayit_ = nullptr;
    QString yukluBina_, yukluKat_;  // the floor whose rooms the grid shows
    bool yukleniyor_ = false;
    bool geriDonuluyor_ = false;
};

}  // namespace rooms
