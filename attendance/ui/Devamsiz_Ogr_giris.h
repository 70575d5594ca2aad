#pragma once
// "Öğrenci Bazında Devamsızlık Girişi": the roll-call codes of one date for
// students typed (or picked) one per row by boarding number. For the student
// of the row being worked on, the whole school year is shown on a 12 x 31
// grid with the ten totals, the home-leave status and the photo. Always on
// the year file KONAKLIK.MDB.

#include "attendance/OgrenciBazindaGiris.h"
#include "attendance/ui/GirisYardimcilari.h"
#include "platform/forms/Dialog.h"
#include <QSet>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms { class CalendarBox; }
namespace grid { class Grid; class GridView; struct KeyDownEvent; struct KeyPressEvent; struct LeaveCellEvent; }

namespace attendance {

class Devamsiz_Ogr_giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Devamsiz_Ogr_giris(QString dugum = QStringLiteral("D1"), QWidget* parent = nullptr);
    ~Devamsiz_Ogr_giris() override;

    static constexpr int kKonaklik = 1, kSinif = 2, kAdi = 3, kSoyadi = 4, kSabah = 5, kOglen = 6;

    grid::Grid& ogrenciler() const;   // vaSpread1
    grid::Grid& takvim() const;       // vaSpread2, the year grid
    forms::CalendarBox* Calendar1 = nullptr;
    QLabel* islem_gun = nullptr;
    QLabel* islem_ay = nullptr;
    QLabel* islem_yil = nullptr;
    QGroupBox* giristur = nullptr;
    QRadioButton* Option2 = nullptr;   // "Sabah"
    QRadioButton* Option3 = nullptr;   // "Öğlen"
    QLabel* Label12[11] = {};
    QLabel* lblEvciUyari = nullptr;
    QLabel* w_fotograf = nullptr;
    QLabel* Lbl_Onceki_Ozurlu = nullptr;
    QLabel* Lbl_Onceki_Ozursuz = nullptr;
    QPushButton* Kayit_Tus = nullptr;
    QPushButton* Command2 = nullptr;   // "Çı&kış"

    // The user's actions, callable from tests.
    bool Kayit_Tus_Click();                  // false when refused or failed
    void Calendar1_Click(const QDate& gun);
    void GirisTuruSec(int tur);              // a click on "Sabah" (1) or "Öğlen" (2)
    void OgrenciSec();                       // F10 / Escape in column 1: the picker
    void EnterBasildi();                     // Enter in the student grid
    bool Kayit_Sor();                        // false: Yes was answered and nothing saved

    // Loads the student of a row (kind 1 morning, 2 noon).
    void Devamsizliklari_Yukle(int satir, int tur);
    // Fills columns 2..4 and the banner; false when OgrenciGenel lacks the number.
    bool OgrenciSatiriniDoldur(qint64 no, int satir);

    int GirisTuru() const { return girisTuru_; }
    int IslemSirasi() const { return islemSirasi_; }
    bool KayitliKoduGoster() const { return kayitliKoduGoster_; }
    // The student whose year is shown (0: none).
    qint64 gosterilenOgrenci() const { return gosterilen_; }

    void reject() override;

protected:
    bool hasUnsavedChanges() const override;
    void changeEvent(QEvent* e) override;

private:
    void tarihAyarla(const QDate& gun);
    void takvimiBosalt();
    void toplamlariBosalt();
    void gridiBosalt();
    void secenekGoster(int tur);
    void fotografGoster(int satir);
    void tusAsagi(grid::KeyDownEvent* e);
    void tusBasildi(grid::KeyPressEvent* e);
    void hucreDegisti(grid::LeaveCellEvent* e);

    OgrenciBazindaGiris giris_;
    TarihPaneli paneli_;
    grid::GridView* vaSpread1 = nullptr;
    grid::GridView* vaSpread2 = nullptr;
    int girisTuru_ = 1;
    int islemSirasi_ = 0;
    bool kayitliKoduGoster_ = true;
    qint64 gosterilen_ = 0;
    QDate islenenTarih_;
    bool ilkEtkinlesme_ = true;
    // Rows whose code cells the user has typed into since their number was
    // last entered: a load shows the stored codes of the date only in the
    // other rows, so going back to a row never takes back what was typed.
    QSet<int> kodYazilanSatirlar_;
};

}  // namespace attendance
