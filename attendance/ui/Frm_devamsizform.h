#pragma once
// "Öğrenci Devamsızlık Formu": the yearly roll-call grid of the student shown
// on the student form, with its own key filter, the right-click codes, the
// ten counts and the three totals. It has no menu node: its saves are guarded
// by the write right of the node that leads to it.

#include "attendance/DevamsizFormu.h"
#include "platform/forms/Dialog.h"

#include <QList>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace grid { class GridView; class Grid; }

namespace attendance {

class Frm_devamsizform : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node whose write right guards the save.
    Frm_devamsizform(const DevamsizFormGirdileri& girdiler, QWidget* parent = nullptr,
                     const QString& dugum = QStringLiteral("G1"));

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

    // For the tests and the screen's own handlers.
    grid::Grid& izgara() const;
    const grid::GridView* izgaraGorunumu() const { return vaSpread1; }
    void Kayit_Tus_Click();
    void Command2_Click();
    void secimDegisti(int girisTuru);   // Op_Bir (1) / Op_Iki (2)
    void menudenYaz(QChar kod);         // a right-click menu item
    QString sayi(int i) const;          // Label12(i)
    QString ozursuz() const;
    QString ozurlu() const;
    QString toplam() const;
    QStringList lejant() const;         // the status bar panels
    QMenu* menu() const { return devamsizmenu; }
    bool kayitAcik() const;
    // Closed through "Çı&kış" (the student form then shows its first tab).
    bool cikisDugmesiyle() const { return cikisDugmesiyle_; }
    const DevamsizFormVerisi& veri() const { return veri_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool previewKey(QKeyEvent* event) override;

private:
    void izgarayiYay();
    void yukle();
    void sayimiGoster(const DevamsizlikToplamlari& t);
    void izgarayiSay();
    void hucreyeGirildi(int satir, int sutun);
    void degisti();

    DevamsizFormGirdileri girdiler_;
    QString dugum_;
    DevamsizFormVerisi veri_;
    int girisTuru_ = 1;
    int oncekiSatir_ = 0, oncekiSutun_ = 0;
    bool cikisDugmesiyle_ = false;

    QFrame* Frame1;
    QLabel* Label1;
    QLabel* w_Devamsiz_Ogr_Numarasi;
    QLabel* w_Devamsiz_Ogr_Okul_No;
    QLabel* w_Devamsiz_Ogr_AdiSoyadi;
    QWidget* giristur;
    QRadioButton* Op_Bir;
    QRadioButton* Op_Iki;
    grid::GridView* vaSpread1;
    QLineEdit* Text1;
    QList<QLabel*> Label12;
    QFrame* Frame3;
    QPushButton* Kayit_Tus;
    QPushButton* Command2;
    QLineEdit* Lbl_OzursuzTop;
    QLineEdit* Lbl_OzurluTop;
    QLineEdit* Lbl_ToplamDev;
    QStatusBar* StatusBar1;
    QList<QLabel*> paneller_;
    QMenu* devamsizmenu;
};

}  // namespace attendance
