#pragma once
// "Hızlı Öğrenci Giriş İşlemleri": new boarding students typed one a row on
// one grid, the room places picked level by level from the free beds and
// lockers, and stored with one press of "K&aydet". Rows the save refuses stay
// on the grid with a message naming them; the stored rows leave it.

#include "platform/forms/Dialog.h"
#include "students/HizliKayit.h"

class QPushButton;
namespace grid { class Grid; class GridView; struct LeaveCellEvent; struct KeyDownEvent; }

namespace students {

class Frm_Ogrenci_Hizli_Kayit : public forms::Dialog {
    Q_OBJECT
public:
    // The grid's columns.
    enum Kolon {
        kKonaklik = 1, kOkulNo, kAdi, kSoyadi, kSinif, kCinsiyet, kBina, kKat, kOda, kYatak, kDolap, kKalYil, kOkul,
        kTuru, kEvci, kKolonSayisi = kEvci
    };

    explicit Frm_Ogrenci_Hizli_Kayit(QWidget* parent = nullptr, QString dugum = QStringLiteral("G2"));
    ~Frm_Ogrenci_Hizli_Kayit() override;

    grid::Grid& izgara() const;
    grid::GridView* izgaraGorunumu() const { return izgara_; }
    QPushButton* silDugmesi() const { return command5_; }
    QPushButton* ekleDugmesi() const { return command4_; }
    QPushButton* kaydetDugmesi() const { return kayitTus_; }
    QPushButton* cikisDugmesi() const { return cikis_; }

    // The buttons' work, callable from tests.
    void Command5_Click();  // "Satır &Sil"
    void Command4_Click();  // "Satır &Ekle"
    void KayitTus_Click();  // "K&aydet"
    // True when the last save refused a row (the rows stay on the grid).
    bool kayitHatasi() const { return kayitHatasi_; }

    // Pending rows: set by any change of a cell and by "Satır &Ekle", cleared
    // only by a save that stored every row, or when no row holds anything.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

    // The grid row's cells as the save takes them.
    HizliSatir satirOku(int r) const;

private:
    void satirHazirla(int r);
    void sutunListesi(int kolon, const QStringList& ogeler, int satir = 0);
    void hucredenCikis(grid::LeaveCellEvent* e);
    void tusBasildi(grid::KeyDownEvent* e);
    void hucreDegisti(int kolon, int satir);
    bool numaraSinandi(int satir);  // false: the number cell was emptied
    bool satirDolu(int r) const;
    void durumuGoster();

    QString dugum_;
    grid::GridView* izgara_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* kayitTus_ = nullptr;
    QPushButton* cikis_ = nullptr;
    bool serbestDolap_ = false;
    bool kayitHatasi_ = false;
    bool degisti_ = false;
};

}  // namespace students
