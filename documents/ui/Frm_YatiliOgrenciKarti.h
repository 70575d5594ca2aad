#pragma once
// "Yatılı Öğrenci Kimlik ve İzin Kartı": every student of the archive
// mode's file, ticked by the user; "Yazdır" previews the fronts
// (Ar_YatiliOgrenciKimlikveIzinKarti) or the backs
// (Ar_YatiliOgrenciKimlikveIzinKartiArka) of the ticked students' cards.
// The date of issue is the day the screen opened. Writes nothing.

#include "platform/forms/Dialog.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grid {
class Grid;
class GridView;
}
namespace rpt { class Report; }

namespace documents {

class IsaretIzgarasi;

class Frm_YatiliOgrenciKarti : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_YatiliOgrenciKarti(QString dugum = QStringLiteral("L23"), QWidget* parent = nullptr);
    ~Frm_YatiliOgrenciKarti() override;

    grid::GridView* vaSpread1;
    QPushButton* Command3;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command2;
    QPushButton* Command1;

    grid::Grid& izgara() const;
    void ogrenciYukle();
    void Command3_Click();
    // The layout of the chosen side over the grid.
    std::unique_ptr<rpt::Report> Yazdir();
    void Command2_Click();

private:
    QString dugum_;
    QString arsivBayragi_;  // the file the list was read from
    std::unique_ptr<IsaretIzgarasi> isaret_;
};

}  // namespace documents
