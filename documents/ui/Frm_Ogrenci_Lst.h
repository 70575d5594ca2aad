#pragma once
// "Öğrenci Belgesi": the boarding list form listing the students with their
// identity columns (the order options left out, so the rows keep the query's
// order), the number search, and the document's details typed once for the
// whole print run: type with or without photo, whose request, date, number,
// subject and three lines of notes. "Liste Al" prints one certificate a page
// for every ticked row through Act_ogrenci_belgesi.

#include "documents/OgrenciBelgesi.h"
#include "documents/ui/BelgeListeFormu.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
namespace forms { class DateBox; }

namespace documents {

class OgrenciBelgesiRaporu;

class Frm_Ogrenci_Lst : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_Ogrenci_Lst(QString dugum = QStringLiteral("L5"), QWidget* parent = nullptr);
    ~Frm_Ogrenci_Lst() override;

    QGroupBox* Frame1;
    QComboBox* cmb_Belge_Turu;
    QComboBox* Cmb_Belge_Istegi;
    forms::DateBox* txtBelgeTarihi;
    QLineEdit* txtSayi;
    QLineEdit* txtKonu;
    QLineEdit* txtAciklama[3];

    // What the boxes hold now, as the certificate prints it.
    BelgeBilgileri bilgiler() const;
    // The certificate for the grid's ticked rows (unrun).
    std::unique_ptr<OgrenciBelgesiRaporu> RaporHazirla();

protected:
    void ListeAl() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};

}  // namespace documents
