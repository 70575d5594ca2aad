#pragma once
// "Bir Üst Yıla Aktarım": lists the boarding students of the year, the user
// ticks those who stay and types their new class, and "&Aktar" starts the
// next school year from this one (maintenance/YilAktarimi.h).

#include "maintenance/YilAktarimi.h"
#include "platform/forms/Dialog.h"

class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; struct ClickEvent; }

namespace maintenance {

class frm_yil_aktarimi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_yil_aktarimi(QString dugum = QStringLiteral("YS1"), QWidget* parent = nullptr);
    ~frm_yil_aktarimi() override;

    grid::Grid& Spread() const;
    QLineEdit* txtyil() const { return txtyil_; }
    QLineEdit* MaxYil() const { return maxYil_; }
    QPushButton* tumu() const { return tumu_; }
    QPushButton* CmdAktar() const { return aktar_; }

    void SpreadYukle();
    void tumu_Click();
    void CmdAktar_Click();

    // The grid rows as the roll-over takes them.
    std::vector<YilAktarimSatiri> satirlar() const;

private:
    void spreadClick(grid::ClickEvent* e);

    QString dugum_;
    int maxYilSayisi_ = 0;
    grid::GridView* izgara_ = nullptr;
    QLineEdit* txtyil_ = nullptr;
    QLineEdit* maxYil_ = nullptr;
    QPushButton* tumu_ = nullptr;
    QPushButton* aktar_ = nullptr;
    QPushButton* cikis_ = nullptr;
};

}  // namespace maintenance
