#pragma once
// "Devamsızlık Kodu Bazında Toplu Giriş": one code for one date and one
// roll-call written for many students, typed in one by one by boarding
// number. The list belongs to one date and one roll-call: choosing another
// asks the save question first and then starts a new list.

#include "attendance/TopluKodGirisi.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms { class CalendarBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class Frm_Devam_Toplu_Ogr_Giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Devam_Toplu_Ogr_Giris(QString dugum = QStringLiteral("D2"), QWidget* parent = nullptr);
    ~Frm_Devam_Toplu_Ogr_Giris() override;

    grid::Grid& vaSpread1() const;
    QComboBox* CmbDevKodu = nullptr;
    forms::CalendarBox* Calendar1 = nullptr;
    QLabel* islem_gun = nullptr;
    QLabel* islem_ay = nullptr;
    QLabel* islem_yil = nullptr;
    QGroupBox* giristur = nullptr;
    QRadioButton* Op_Bir = nullptr;
    QRadioButton* Op_Iki = nullptr;
    QLabel* lblEvciUyari = nullptr;
    QLabel* w_fotograf = nullptr;
    QLabel* Label12[11]{};
    QPushButton* Kayit_Tus = nullptr;
    QPushButton* CmdExit = nullptr;

    // Enter in column 1 of a row.
    void SatirEkle(int satir);
    // F3: the active row, after the question.
    void SatirSil();
    // "K&ayıt (F2)"; true when saved (the list then starts anew).
    bool Kaydet();
    TopluKodGirisi& giris() { return *giris_; }

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Kaydet(); }
    forms::SaveQuestion saveQuestion() const override;

protected:
    bool previewKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString secilenKod() const;
    void tarihSecildi();
    void girisTuruSecildi();
    bool listeyiBirak();
    void listeyiBaslat();
    void toplamlariGoster(const DevamsizlikToplamlari& t);
    void ToplamlariTemizle();
    void FotografGetir(qint64 no);

    std::unique_ptr<TopluKodGirisi> giris_;
    grid::GridView* liste_ = nullptr;
};

}  // namespace attendance
