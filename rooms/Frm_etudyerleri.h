#pragma once
// "Etüt Bilgileri": two panes of study rooms and their seats, the left one
// starting with the students who have no seat; students are seated by
// number, by the pickers or by dragging between the panes, and the seats of
// both panes are saved together.

#include "platform/forms/Dialog.h"
#include "rooms/EtutYerleri.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class GridView; struct KeyDownEvent; }

namespace rooms {

class Frm_etudyerleri : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_etudyerleri(QWidget* parent = nullptr, QString dugum = QStringLiteral("G4"));
    ~Frm_etudyerleri() override;

    EtutYerleri* veri() const { return veri_.get(); }
    grid::Grid& odaListesi(int bolme) const;
    grid::Grid& siralar(int bolme) const;
    grid::GridView* siraGorunumu(int bolme) const { return spr_[bolme]; }
    QLineEdit* aciklama() const { return txtEtut_Aciklama_; }

    // The add button of pane `bolme`: the bulk picker, then its students.
    void TopluEkle(int bolme);
    // The students the bulk picker handed over, into pane `bolme`.
    int OgrencileriAl(int bolme, const QVariantList& ogrenciler);
    // F10 in a seat grid once the picker gave a student.
    void OgrenciEkle(int bolme, qint64 konaklikNo);
    // A row dropped on a seat grid.
    EtutYerleri::Birakma Birak(int kaynak, int kaynakSatir, int hedef, int hedefSatir);
    void YukariAsagi(int bolme, bool yukari);
    bool Kayit();
    // "&Sil": the student of the selected seat of the seat grid used last,
    // after the write right and the question.
    bool Sil();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void yenile();
    void siraTusu(int bolme, grid::KeyDownEvent* e);

    QString dugum_;
    std::unique_ptr<EtutYerleri> veri_;
    grid::GridView* liste_[2]{};
    grid::GridView* spr_[2]{};
    QLabel* ayri_[2]{};   // stored seats the pane cannot show
    QLineEdit* txtEtut_Aciklama_ = nullptr;
    QLineEdit* txt_kapasite_ = nullptr;
    int sonSira_ = -1;   // the seat grid clicked or entered last
    bool gosterildi_ = false;
};

}  // namespace rooms
