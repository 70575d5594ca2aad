#pragma once
// "Evci Öğrenci Listesi": the home-leave students of the selection panel,
// ordered by class, ticked for printing. "&Evci Listesi Al" prints the
// ticked rows (Ar_Evci), "&Kapak Listesi Al" one cover sheet per class run
// (Act_EvciKapakListesi). With `chk_isle` ticked, the home-leave marks of the
// leave period are written into the printed students' day-strings as an
// explicit step before the list shows: the period boxes are checked, the
// write right asked, the user confirms the period and the number of
// students, and the marks go into the archive mode's file in one
// transaction. A click on a column header sorts the rows by it.

#include "platform/forms/Dialog.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace forms {
class DateBox;
class MaskedEdit;
}
namespace grid { class Grid; }

namespace common { class ListeTarihiDenetimi; }

namespace leave {

class EvciSecimPaneli;

class Lst_evci_listesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Lst_evci_listesi(QString dugum = QStringLiteral("L9"), QWidget* parent = nullptr);

    EvciSecimPaneli* panel;
    forms::DateBox* msk_tarih;
    forms::DateBox* mskIzinBaslamaTarihi;
    forms::MaskedEdit* mskIzinBaslamaSaati;
    forms::DateBox* mskIzinBitisTarihi;
    forms::MaskedEdit* mskIzinBitisSaati;
    QLineEdit* txtAciklama;
    QCheckBox* chk_isle;
    QRadioButton* opEvciCikanlar;
    QRadioButton* opEvciCikmayanlar;
    QPushButton* liste_al;
    QPushButton* Command1;
    QPushButton* Cmd_Cikis;

    grid::Grid& spread() const;

    // The marking step of the list: true when the list may be shown (no
    // marking asked, or the marks are stored).
    bool EvciIsaretlemesi(const QList<int>& satirlar);
    void liste_al_Click();
    void Command1_Click();
    // The list date as the user leaves it or presses Enter: empty or a valid
    // date; otherwise "Yanlış Tarih" and the focus stays (false).
    bool ListeTarihiniDenetle();

private:
    QString dugum_;
    common::ListeTarihiDenetimi* tarihDenetimi_;
};

}  // namespace leave
