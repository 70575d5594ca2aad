#pragma once
// "Aktarım": takes over the data of the older boarding program from its
// data folder into the chosen school year (maintenance/EskisindenAktar.h).

#include "platform/forms/Dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QFileSystemModel;
namespace grid { class Grid; class GridView; }

namespace maintenance {

class Frm_Eskisinden_Aktar : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Eskisinden_Aktar(QString dugum = QStringLiteral("O6"), QWidget* parent = nullptr);
    ~Frm_Eskisinden_Aktar() override;

    QLineEdit* txt_yol() const { return yol_; }
    QComboBox* cmb_yil() const { return yil_; }
    grid::Grid& vaSpread1() const;
    QPushButton* cmd_save() const { return kaydet_; }

    void Yil_Doldur(int indeks);
    void cmd_save_Click();

private:
    QString dugum_;
    QLineEdit* yol_ = nullptr;
    QTreeView* dir1_ = nullptr;
    QFileSystemModel* klasorler_ = nullptr;
    QComboBox* yil_ = nullptr;
    grid::GridView* izgara_ = nullptr;
    QLabel* adim_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QPushButton* cikis_ = nullptr;
};

}  // namespace maintenance
