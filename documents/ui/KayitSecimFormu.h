#pragma once
// The register-form selection, one screen for two menu nodes: the register
// book "Öğrenci Kütük Defteri" and the registration envelope "Öğrenci Kayıt
// Zarfı". It lists every student of KONAKLIK.MDB (whatever the archive mode)
// once, by boarding number; the user ticks, sorts by a header click
// (ascending and descending in turn), picks a layout and presses "Liste Al",
// which reads the ticked students' records and previews the chosen layout
// over the ticked rows.

#include "documents/KayitFormu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grid {
class Grid;
class GridView;
}

namespace documents {

class KayitRaporu;

class KayitSecimFormu : public forms::Dialog {
    Q_OBJECT
public:
    KayitSecimFormu(KayitFormuTuru tur, QString dugum, QWidget* parent = nullptr);
    ~KayitSecimFormu() override;

    QGroupBox* Frame5;
    grid::GridView* vaSpread2;
    QPushButton* Command3;
    QFrame* Shape1;
    QRadioButton* opA4;
    QRadioButton* opDarForm;
    QRadioButton* op2560;
    QRadioButton* optYurtKarti = nullptr;  // envelope only
    QGroupBox* Frame1 = nullptr;           // envelope only: "Başlık İçin"
    QRadioButton* Option1 = nullptr;       // "Valilik"
    QRadioButton* Option2 = nullptr;       // "Kaymakamlık"
    QPushButton* Cmd_Liste;
    QPushButton* Cmd_Cikis;

    KayitFormuTuru tur() const { return tur_; }
    grid::Grid& izgara() const;
    IsaretIzgarasi& isaretler() const { return *isaret_; }

    // Lists the students of KONAKLIK.MDB with what the grid shows; false
    // when a failure stopped it (the rows read so far stay).
    bool OgrenciListesiniDoldur();
    // Reads the whole record of every ticked student into the grid's working
    // columns, which the layouts print; false (after the error box) when it
    // failed.
    bool SeciliKayitlariOku();
    void Command3_Click();
    // The layout the options choose, over this grid with the ticked
    // students' records read anew; null (after the message) when no row is
    // ticked or the records could not be read.
    std::unique_ptr<KayitRaporu> SeciliRapor();
    void Cmd_Liste_Click();

private:
    void Command3_Click_Yazisi();

    KayitFormuTuru tur_;
    QString dugum_;
    std::unique_ptr<IsaretIzgarasi> isaret_;
};

// The opener of the screen table: the screen of one kind under its node.
template <KayitFormuTuru Tur> void KayitSecimAc(QWidget* sahip, const QString& dugum)
{
    KayitSecimFormu f(Tur, dugum, sahip);
    f.exec();
}

}  // namespace documents
