#pragma once
// "Evci Çıkma İçin Veli Dilekçesi": the selection panel, the petition text
// kept in dilekce.TXT (written back only under the screen's write right),
// the petition date, the five leave-frequency boxes and the approval choice;
// "Liste Al" prints one petition per ticked student.

#include "leave/ui/IzinSecimPaneli.h"

#include <memory>

class QCheckBox;
class QPlainTextEdit;
namespace forms { class MaskedEdit; }

namespace leave {

class DilekceRaporu;

class Frm_Dilekce : public IzinSecimPaneli {
    Q_OBJECT
public:
    explicit Frm_Dilekce(QString dugum = QStringLiteral("L15"), QWidget* parent = nullptr);
    ~Frm_Dilekce() override;

    QPlainTextEdit* Text1;
    forms::MaskedEdit* txtBelgeTarihi;
    QCheckBox* Check1;  // "Her Hafta"
    QCheckBox* Check2;  // "İki Haftada Bir "
    QCheckBox* Check3;  // "Üç Haftada Bir "
    QCheckBox* Check4;  // "Ayda Bir "
    QCheckBox* Check5;  // "Diğer"
    QPushButton* Command6;

    // Reads dilekce.TXT into Text1 (the default text when it is missing).
    void DilekceMetniOku();
    // Writes Text1 to dilekce.TXT when it changed, under the write right.
    void DilekceMetniYaz();
    // The layout over the grid; nullptr (after a message) when the petition
    // date is not a valid date.
    std::unique_ptr<DilekceRaporu> RaporHazirla();

protected:
    void ListeAl() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QString yazilanMetin_;  // the text as the file last held it
};

}  // namespace leave
