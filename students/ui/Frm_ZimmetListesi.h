#pragma once
// "Zimmet Listesi": every item row of one student, from the items screen;
// "İşaretli Zimmeti &Sil" removes exactly the ticked lines.

#include "platform/forms/Dialog.h"
#include "students/ZimmetIslemleri.h"

#include <functional>

class QPushButton;
namespace grid { class Grid; class GridView; }

namespace students {

class Frm_ZimmetListesi : public forms::Dialog {
    Q_OBJECT
public:
    // `silindi` runs after a delete (the items screen reloads its list);
    // `dugum` is the node whose write right guards the delete.
    Frm_ZimmetListesi(QWidget* parent, QString dugum, std::function<void()> silindi = {});

    // Shows the student's rows (0: an empty list).
    void Ogrenci_Zimmet_Call(qint64 konaklikNo, qint64 okulNo);
    void Cmd_Sil_Click();

    grid::GridView* Spr_Zimmet;
    QPushButton* Cmd_Sil;
    QPushButton* Cmd_Close;

private:
    grid::Grid& izgara() const;
    QString dugum_;
    std::function<void()> silindi_;
    qint64 konaklikNo_ = 0;
    qint64 okulNo_ = 0;
    QVector<ZimmetListeSatiri> satirlar_;  // one per grid row, from row 1
};

}  // namespace students
