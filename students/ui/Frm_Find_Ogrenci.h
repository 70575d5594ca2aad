#pragma once
// "GEÇMİŞ YILLARDA ÖĞRENCİ ARAMA": finds a student by boarding number,
// school number, first name or surname in the year file and the archive of
// every school year of the institution, and says where a listed student is
// recorded. It only reads, each file on a handle of its own.

#include "platform/forms/Dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms { class ProgressBox; }
namespace grid { class Grid; class GridView; struct ClickEvent; }

namespace students {

struct BulunanOgrenci;

class Frm_Find_Ogrenci : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Find_Ogrenci(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Frm_Find_Ogrenci() override;

    QLineEdit* w_ogr(int i) const { return kutular_[i]; }
    QCheckBox* check1() const { return check1_; }
    QPushButton* cmdAra() const { return ara_; }
    QPushButton* cmdDurdur() const { return durdur_; }
    QPushButton* cmdCikis() const { return cikis_; }
    QGroupBox* frame2() const { return frame2_; }
    QLabel* lblOkulYili() const { return durum_; }
    forms::ProgressBox* ilerleme() const { return ilerleme_; }
    grid::Grid& vaSpread1() const;
    bool aramaSuruyor() const { return aramaSuruyor_; }

    void Cmd_Ara_Click();
    void Cmd_Durdur_Click();
    // A click on a cell of the result grid (row 0: the header).
    void vaSpread1_Click(int sutun, int satir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void AramaTusunuAyarla();
    void BulunanEkle(const BulunanOgrenci& b);
    void ilerlemeGoster();
    void izgarayiBosalt();

    grid::GridView* izgara_ = nullptr;
    QLineEdit* kutular_[4] = {};
    QCheckBox* check1_ = nullptr;
    QPushButton* ara_ = nullptr;
    QPushButton* durdur_ = nullptr;
    QPushButton* cikis_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* durum_ = nullptr;
    forms::ProgressBox* ilerleme_ = nullptr;
    bool aramaSuruyor_ = false;
    bool kapandi_ = false;
    int bulunanSayisi_ = 0;
    int adim_ = 0, adimSayisi_ = 1;
};

}  // namespace students
