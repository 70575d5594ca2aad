#pragma once
// "Toplu Arşive Gönderme": lists the students of the year, optionally within
// a range of names, surnames, school or boarding numbers, and sends every
// ticked student to the archive of departed students in one run. In archive
// mode it lists the archive's students and cannot run.

#include "platform/forms/Dialog.h"
#include "students/TopluArsiv.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QValidator;
namespace forms { class DateBox; class ProgressBox; }
namespace grid { class Grid; class GridView; }

namespace students {

class frm_TopluArsiveAtma : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_TopluArsiveAtma(QWidget* parent = nullptr, QString dugum = QStringLiteral("O11"));
    ~frm_TopluArsiveAtma() override;

    grid::Grid& liste() const;
    QRadioButton* secenek(TopluAralik a) const;
    QLineEdit* baslangic() const { return baslangic_; }
    QLineEdit* bitis() const { return bitis_; }
    QPushButton* gosterDugmesi() const { return goster_; }
    QPushButton* isaretDugmesi() const { return isaret_; }
    QPushButton* gonderDugmesi() const { return kayitTus_; }
    QPushButton* cikisDugmesi() const { return cikis_; }
    forms::DateBox* ayrilmaTarihi() const { return tarih_; }
    QLineEdit* ayrilmaNedeni() const { return neden_; }
    forms::ProgressBox* ilerleme() const { return ilerleme_; }

    // The buttons' work, callable from tests.
    void Cmd_Goster_Click();
    void Cmd_Isaret_Click();
    void KayitTus_Click();
    // Leaving the date box: a text that is neither blank nor a date is refused.
    bool AyrilmaTarihiDenetle();

    TopluAralik secilenAralik() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void aralikDegisti();
    void listele(const TopluListeIstegi& istek);

    QString dugum_;
    grid::GridView* izgara_ = nullptr;
    QRadioButton* opt_[4] = {};
    QLineEdit* baslangic_ = nullptr;
    QLineEdit* bitis_ = nullptr;
    QPushButton* goster_ = nullptr;
    QPushButton* isaret_ = nullptr;
    QPushButton* kayitTus_ = nullptr;
    QPushButton* cikis_ = nullptr;
    forms::DateBox* tarih_ = nullptr;
    QLineEdit* neden_ = nullptr;
    forms::ProgressBox* ilerleme_ = nullptr;
    QValidator* rakam_ = nullptr;
    IsaretDugmesi isaretDegeri_;
    TopluListeIstegi sonIstek_;   // the listing the grid shows, refreshed after a run
    bool listelendi_ = false;
};

}  // namespace students
