#pragma once
// "Gün Bazında Devamsızlık Girişi": the roll-call of one day for a list of
// students. The user picks the day, the roll-call (morning or noon in
// morning-and-noon mode), the order and range, lists the students, types the
// codes and saves. Beside the list: the year's totals, the home-leave status
// and the photo of the student of the active row.
//
// The save writes the day-string and the day the list was made for, for the
// students listed; a new day, the other roll-call or closing with typed
// codes asks the save question first.

#include "attendance/GunBazindaGiris.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "platform/forms/Dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms { class CalendarBox; }
namespace grid { class Grid; class GridView; struct KeyPressEvent; struct LeaveCellEvent; }

namespace attendance {

class Frm_Devam_Gun_Giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Devam_Gun_Giris(QString dugum = QStringLiteral("D3"), QWidget* parent = nullptr);
    ~Frm_Devam_Gun_Giris() override;

    // Columns of the student grid.
    static constexpr int kKonaklik = 1, kOkul = 2, kAdi = 3, kSoyadi = 4, kKod = 5;

    grid::Grid& liste() const;
    forms::CalendarBox* Calendar1 = nullptr;
    QLabel* islem_gun = nullptr;
    QLabel* islem_ay = nullptr;
    QLabel* islem_yil = nullptr;
    QGroupBox* giristur = nullptr;
    QRadioButton* Option2 = nullptr;   // "Sabah"
    QRadioButton* Option3 = nullptr;   // "Öğlen"
    QRadioButton* sira_no = nullptr;
    QRadioButton* Sira_ad = nullptr;
    QRadioButton* sira_Soyad = nullptr;
    QRadioButton* sira_Konaklik = nullptr;
    QLineEdit* w_baslangic = nullptr;
    QLineEdit* w_bitis = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* Command3 = nullptr;   // "&Göster"
    QLabel* Label12[10] = {};
    QLabel* lblEvciUyari = nullptr;
    QLabel* w_fotograf = nullptr;
    QPushButton* Cmd_Kayit = nullptr;
    QPushButton* Cmd_Cikis = nullptr;

    // The user's actions, callable from tests.
    void Command3_Click();                 // list
    bool Cmd_Kayit_Click();                // save; false when refused or failed
    void Calendar1_Click(const QDate& gun);  // a day picked on the calendar
    void GirisTuruSec(int tur);            // a click on "Sabah" (1) or "Öğlen" (2)
    // The save question; false when the user said Yes and the save did not
    // happen (the edits stay and the caller does not go on).
    bool Kayit_Sor();

    int GirisTuru() const { return girisTuru_; }
    // What the grid shows was listed for.
    const GunYuklemesi& yuklenen() const { return giris_.yuklenen(); }
    // The student whose totals, banner and photo are shown (0: none).
    qint64 gosterilenOgrenci() const { return gosterilen_; }

    void reject() override;

protected:
    bool hasUnsavedChanges() const override;
    void changeEvent(QEvent* e) override;

private:
    void satirYukle(int satir);
    void fotografGoster(int satir);
    void siralamaDegisti();
    void toplamlariGoster(const DevamsizlikToplamlari& t);
    GunSiralama siralama() const;
    void tusBasildi(grid::KeyPressEvent* e);
    void hucreDegisti(grid::LeaveCellEvent* e);

    grid::GridView* vaSpread1 = nullptr;
    int girisTuru_ = 1;
    GunBazindaGiris giris_;
    TarihPaneli paneli_;
    QDate islenenTarih_;   // the last day a calendar notification listed
    qint64 gosterilen_ = 0;
};

}  // namespace attendance
