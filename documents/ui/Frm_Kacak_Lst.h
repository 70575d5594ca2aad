#pragma once
// "Kaçak Öğrenci Listesi": the boarding list form without the number search,
// its range applied to the boarding number ("Konaklik No'ya Göre") or to the
// school number ("Okul No'ya Göre"), and the letter's four boxes: number,
// subject, addressee and place. The addressee and place are kept in
// Makam.Ini (written at "Liste Al" and at closing, only with the write right
// of the screen's node). "Liste Al" prints one runaway-student letter a page
// for every ticked row through Act_kacak_ogrenci.

#include "documents/ui/BelgeListeFormu.h"

#include <memory>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace documents {

class KacakOgrenciRaporu;

class Frm_Kacak_Lst : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Frm_Kacak_Lst(QString dugum = QStringLiteral("L8"), QWidget* parent = nullptr);
    ~Frm_Kacak_Lst() override;

    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame4;
    QLineEdit* txtSayi;
    QLineEdit* txtKonu;
    QLineEdit* TxtMakam;
    QLineEdit* TxtYeri;

    void MakamBilgileriOku();
    // Stores the addressee and place when the user holds the write right.
    void MakamBilgileriYaz();
    // The letter for the grid's ticked rows (unrun).
    std::unique_ptr<KacakOgrenciRaporu> RaporHazirla();
    void done(int sonuc) override;

protected:
    void ListeAl() override;
    QString aralikKolonu() const override;

private:
    QString dugum_;
};

}  // namespace documents
