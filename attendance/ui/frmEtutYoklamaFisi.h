#pragma once
// "Etüt Yoklama Fişi": the study-hall roll-call slip of one typed day on A5,
// with the duty teacher's name and report typed for this print only;
// nothing is stored. The slip is read from KONAKLIK.MDB.

#include "platform/forms/Dialog.h"

#include <memory>

class QLineEdit;
class QPushButton;
namespace forms { class DateBox; }

namespace attendance {

class EtutYoklamaFisiRaporu;

class frmEtutYoklamaFisi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmEtutYoklamaFisi(QString dugum = QStringLiteral("D13"), QWidget* parent = nullptr);
    ~frmEtutYoklamaFisi() override;

    forms::DateBox* mskIslemTarihi = nullptr;
    QLineEdit* txtNobOgretmen = nullptr;
    QLineEdit* txtAciklama = nullptr;
    QPushButton* cmdListeAl = nullptr;
    QPushButton* cmdCikis = nullptr;

    // "&Liste Al" up to the layout: the date check, the A5 note and the
    // rows of the day; nullptr when the date was refused or reading failed.
    std::unique_ptr<EtutYoklamaFisiRaporu> RaporHazirla();
    void ListeAl();

private:
    QString dugum_;
};

}  // namespace attendance
