#pragma once
// The two screens that test the stored student records for empty fields,
// both on the normal year file KONAKLIK.MDB, both reading only:
//  - Ogr_Bilgi_Test "ÖĞRENCİ BİLGİLERİ TESTİ": 21 fixed fields of the
//    general and the boarding row, a range on one key, a list of the
//    students with missing values (or of all) printed as Ar_bilgikontrol;
//  - Frm_Ogr_Bilgilerinin_Test_Edilmesi "Öğrenci Bilgilerinin Test
//    Edilmesi": 25 fields of the general row, walked in the chosen index's
//    order from the start key, printed as Ar_Ogr_Bilgi_Test_Listesi.

#include "platform/forms/Dialog.h"
#include "students/BilgiTesti.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; class GridView; }

namespace students {

class Ogr_Bilgi_Test : public forms::Dialog {
    Q_OBJECT
public:
    explicit Ogr_Bilgi_Test(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Ogr_Bilgi_Test() override;

    grid::Grid& vaSpread2() const;   // the field list
    grid::Grid& vaSpread1() const;   // the result
    grid::Grid& v3() const;          // the rows the list printed last
    QPushButton* command1() const { return command1_; }
    QRadioButton* anahtar(TestAnahtari a) const { return anahtar_[int(a)]; }
    QRadioButton* optHatali() const { return hatali_; }
    QRadioButton* optHepsi() const { return hepsi_; }
    QLineEdit* w_baslangic() const { return baslangic_; }
    QLineEdit* w_bitis() const { return bitis_; }
    QLabel* label14() const { return label14_; }

    void Command1_Click();
    void Command3_Click();
    // Builds the list; returns it (also shown in v3) without printing when
    // `yazdir` is false.
    TestSatirlari Cmd_Liste_Click(bool yazdir = true);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TestAnahtari secilenAnahtar() const;

    grid::GridView* alanlar_ = nullptr;
    grid::GridView* sonuc_ = nullptr;
    grid::GridView* liste_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* cmdListe_ = nullptr;
    QPushButton* cikis_ = nullptr;
    QRadioButton* anahtar_[4] = {};
    QRadioButton* hatali_ = nullptr;
    QRadioButton* hepsi_ = nullptr;
    QLineEdit* baslangic_ = nullptr;
    QLineEdit* bitis_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* label16_ = nullptr;
    TestSatirlari son_;   // the last scan's rows
};

class Frm_Ogr_Bilgilerinin_Test_Edilmesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Ogr_Bilgilerinin_Test_Edilmesi(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Frm_Ogr_Bilgilerinin_Test_Edilmesi() override;

    grid::Grid& Spread2() const;   // the field list
    grid::Grid& Spread1() const;   // the result
    QPushButton* command4() const { return command4_; }
    QRadioButton* sira(TestSirasi s) const { return sira_[int(s)]; }
    QLineEdit* w_baslangic() const { return baslangic_; }
    QLineEdit* w_bitis() const { return bitis_; }

    void Command4_Click();
    void Command3_Click();
    // The rows the list prints: the result grid as the last scan left it.
    TestSatirlari listeSatirlari() const;
    void Command2_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TestSirasi secilenSira() const;

    grid::GridView* alanlar_ = nullptr;
    grid::GridView* sonuc_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* cikis_ = nullptr;
    QRadioButton* sira_[5] = {};
    QLineEdit* baslangic_ = nullptr;
    QLineEdit* bitis_ = nullptr;
    bool hepsiIsaretli_ = false;   // the next press of Command4 unticks
};

}  // namespace students
