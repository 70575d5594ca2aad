#pragma once
// "Odalardaki Öğrencilerin Belirlenmesi": the dormitory rooms with their
// occupancy on the left, the beds of the room shown on the right; students
// are put into beds by number or from the picker, taken out with Delete and
// saved into the room shown.

#include "platform/forms/Dialog.h"
#include "rooms/OdaYerleri.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class GridView; struct KeyDownEvent; }

namespace rooms {

class frm_Odayerleri : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_Odayerleri(QWidget* parent = nullptr, QString dugum = QStringLiteral("G3"));
    ~frm_Odayerleri() override;

    OdaYerleri* veri() const { return veri_.get(); }
    grid::Grid& odaListesi() const;
    grid::Grid& yataklar() const;
    QLineEdit* aciklama() const { return txtAciklama_; }
    QLabel* ayriListe() const { return ayri_; }
    QPushButton* kayitDugmesi() const { return cmd_save_; }

    // "Öğren&ci Ekle (F10)" (or F10 in the bed grid) once the picker gave a
    // student: he goes into the active bed row.
    void OgrenciEkle(qint64 konaklikNo, bool f10);
    // "K&ayıt".
    bool Kayit();
    // "&Bina / Kat / Oda Tanımlama": the definitions, then the list anew.
    void OdaTanimlama();
    // "&Liste Al".
    void ListeAl();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

private:
    void yenile();
    void seciciAc(bool f10);
    void yatakTusu(grid::KeyDownEvent* e);

    QString dugum_;
    std::unique_ptr<OdaYerleri> veri_;
    grid::GridView* vagoster_ = nullptr;
    grid::GridView* spr_oda_ = nullptr;
    QLineEdit* txtAciklama_ = nullptr;
    QLabel* ayri_ = nullptr;
    QPushButton* cmd_save_ = nullptr;
};

}  // namespace rooms
