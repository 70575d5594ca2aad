#pragma once
// "İŞLETME KAYITLARINI EXCEL'DEN AKTARIM": boarding students brought in from
// a workbook. The user picks the workbook, adjusts the column map if needed,
// reads the first worksheet into the list, corrects or removes rows there and
// stores them. Rows the save cannot take (a missing field, an unknown gender
// or home-leave text, a number stored for another person) are listed and
// stay unsaved.

#include "import/OgrenciExcelAktarim.h"
#include "platform/forms/Dialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace aktarim {

class Frm_Ogrenci_Kayit_Excel : public forms::Dialog {
    Q_OBJECT
public:
    // The list's columns.
    enum Kolon {
        kKonaklik = 1, kOkulNo, kKimlik, kAdi, kSoyadi, kSinif, kCinsiyet, kBina, kKat, kOda, kYatak, kDolap, kKalYil,
        kTuru, kEvci, kOkul, kKolonSayisi = kOkul
    };

    // `dugum` is the node that opened the screen; the save asks the write
    // right of the student import's own node.
    explicit Frm_Ogrenci_Kayit_Excel(QString dugum = QStringLiteral("O3"), QWidget* parent = nullptr);
    ~Frm_Ogrenci_Kayit_Excel() override;

    grid::Grid& liste() const;
    grid::Grid& harita() const;
    QLineEdit* dosyaKutusu() const { return txtBilgi_; }
    QGroupBox* haritaCercevesi() const { return fraExcel_; }

    void CMD_DOSYA_SEC_Click();
    void CMD_KOLON_AYARLARI_Click();
    void CMD_EXCEL_DOSYASI_KAPAT_Click();
    void CMD_BILGILERI_GETIR_Click();
    void CMD_SIL_Click();
    void CMD_KAYIT_Click();

    // The list row as the save takes it.
    ExcelSatiri satirOku(int r) const;

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    bool kaydet(bool sor);
    void satirYaz(int r, const ExcelSatiri& s);
    void hucreDegisti(int kolon, int satir);
    void isaretle(int r, int c, bool bilinmiyor);

    QString dugum_;
    QLineEdit* txtBilgi_ = nullptr;
    QLineEdit* txtAciklama_ = nullptr;
    QGroupBox* fraExcel_ = nullptr;
    grid::GridView* sprExcel_ = nullptr;
    grid::GridView* sprOgrenci_ = nullptr;
    bool degisti_ = false;
    bool yaziliyor_ = false;  // the list is being filled by the program
};

}  // namespace aktarim
