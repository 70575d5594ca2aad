#pragma once
// " Toplu Öğrenci Aktarımı": the boarding students of a school-program year
// folder listed on a grid with a tick column, their boarding numbers and
// placements edited or filled by the automatic placement, then written into
// the year file with one press of "Öğrenci &Aktar".

#include "import/OgrenciAktarim.h"
#include "platform/forms/Dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; struct LeaveCellEvent; struct ClickEvent; }

namespace aktarim {

class ogrenci_aktarim : public forms::Dialog {
    Q_OBJECT
public:
    explicit ogrenci_aktarim(QWidget* parent = nullptr, QString dugum = QStringLiteral("O6"));
    ~ogrenci_aktarim() override;

    grid::Grid& izgara() const;
    grid::GridView* izgaraGorunumu() const { return v1_; }
    QLineEdit* klasorKutusu() const { return text1_; }
    QCheckBox* sadeliKutusu() const { return check1_; }
    QCheckBox* vesmaKutusu() const { return check2_; }
    QLineEdit* baslangicSinifKutusu() const { return wbaslSinif_; }
    QLineEdit* bitisSinifKutusu() const { return wbitisSinif_; }
    QCheckBox* yatiliKutusu() const { return chkYatili_; }
    QCheckBox* ayniNumaraKutusu() const { return chkAyniNumara_; }
    QPushButton* tumuDugmesi() const { return command3_; }
    QPushButton* aktarDugmesi() const { return command4_; }
    QLabel* durumEtiketi() const { return label9_; }

    // The buttons' work, callable from tests.
    void Command2_Click();      // "&Göster"
    void Command3_Click();      // tick or untick all
    void Command4_Click();      // "Öğrenci &Aktar"
    void cmd_Dagit_Click();     // "Dağıt"
    void Cmd_Temizle_Click();   // clear all placements
    void KlasorSecildi(const QString& klasor);  // a folder chosen: its text, and the edition when it shows

    // The grid's rows as the logic takes them, and back.
    QVector<AdaySatiri> satirlar() const;
    void satirlariYaz(const QVector<AdaySatiri>& satirlar);

private:
    Surum surum() const;
    void hucreDegisti(int kolon, int satir);
    void hucredenCikis(grid::LeaveCellEvent* e);
    void basligaTiklandi(grid::ClickEvent* e);
    void durum(const QString& metin, quint32 zemin, bool siyah = false);
    void gozat();

    QString dugum_;
    QLineEdit* text1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLineEdit* wbaslSinif_ = nullptr;
    QLineEdit* wbitisSinif_ = nullptr;
    QCheckBox* chkYatili_ = nullptr;
    QCheckBox* chkAyniNumara_ = nullptr;
    grid::GridView* v1_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QLabel* label9_ = nullptr;
    KaynakOkul okul_;
    bool listeDolduruluyor_ = false;
};

}  // namespace aktarim
