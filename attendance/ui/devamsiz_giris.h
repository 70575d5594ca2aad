#pragma once
// "Devamsızlık Girişi": a list of students in the chosen order and range and
// the year grid of the student chosen in it, with the school calendar's
// holidays marked, for one roll-call at a time. Works on KONAKLIK.MDB.

#include "attendance/DevamsizGirisi.h"
#include "platform/forms/Dialog.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid { class Grid; class GridView; }

namespace attendance {

class devamsiz_giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit devamsiz_giris(const QString& dugum = QStringLiteral("D9"), QWidget* parent = nullptr);

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

    // For the tests and the screen's own handlers.
    grid::Grid& liste() const;
    grid::Grid& izgara() const;
    void cmdOgrenciGoster_Click();
    void Onceki_Click();
    void Sonraki_Click();
    void Kayit_Tus_Click();
    void Command2_Click();
    void yarimSecildi(int indeks);  // Combo_Mufredat
    // Chooses the student of a list row as the list's cursor would.
    void satiraGit(int satir);
    int seciliSatir() const { return SeciliSatir; }
    bool kayitAcik() const;
    QString secilenNumara() const;
    QString evciBandi() const;
    QStringList toplamlar() const;  // Label12(0..8)
    const DevamsizGirisVerisi& veri() const { return veri_; }

    QRadioButton* Sira_no;
    QRadioButton* Sira_ad;
    QRadioButton* Sira_Soyad;
    QRadioButton* Sira_sinif;
    QLineEdit* txtBaslangicDeger;
    QLineEdit* txtBitisDeger;
    QComboBox* Combo_Mufredat;

private:
    void Takvim_Oku();
    void Ogrencileri_Listele();
    void Secilen_Ogrenciyi_Goster(int satir);
    void Devamsizliklari_Yukle(int satir);
    bool ogrenciSecildi(int satir);
    // The loaded student left the file (a save found him gone): off the
    // list, the year grid and the boxes.
    void gideniKaldir();
    bool bekleyenleriSor();
    void toplamlariGoster(const DevamsizlikToplamlari& t);
    int yarim() const;

    QString dugum_;
    DevamsizGirisVerisi veri_;
    int SeciliSatir = -1;
    int yuklenenYarim_ = 1;
    bool satirDegisiyor_ = false;

    grid::GridView* vaSpread1;
    grid::GridView* vaSpread2;
    QPushButton* cmdOgrenciGoster;
    QLabel* Secilen_Numara;
    QLabel* Secilen_Sinif;
    QLabel* Secilen_Ogrenci;
    QPushButton* Onceki;
    QPushButton* Sonraki;
    QPushButton* Kayit_Tus;
    QPushButton* Command2;
    QLabel* lblEvciUyari;
    QList<QLabel*> Label12;
};

}  // namespace attendance
