#pragma once
// "JANDARMAYA VERİLİCEK": the dwelling residents' notification for the
// gendarmerie. The user picks a building, ticks its boarding students,
// types the dwelling's address (kept in JANDARMA.INI), chooses the dwelling
// type and the approval block, and "Liste Al" prints arjandarma, six
// students a page. Reads the normal year file (KONAKLIK.MDB) whatever the
// archive mode and writes no database.
//
// The address is stored by "Çı&kış"; closing any other way with a changed
// address asks first.

#include "documents/BelgeListesi.h"
#include "documents/JandarmaRaporu.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace grid {
class Grid;
class GridView;
}

namespace documents {

class frmjandarma : public forms::Dialog {
    Q_OBJECT
public:
    // The screen writes no database; its node stores the approval choice.
    explicit frmjandarma(const QString& dugum = QStringLiteral("L29"), QWidget* parent = nullptr);
    ~frmjandarma() override;

    QGroupBox* Frame5;
    QComboBox* cmb_binano;
    grid::GridView* vaSpread2;   // the students of the building
    grid::GridView* vaSpread1;   // the pages: six boarding numbers a row
    // The address boxes in JANDARMA.INI's order: txtkonutililce,
    // txtkonutbucakkoy, txtkonutmevkisemt, txtkonutkonaklikadresi,
    // txtkonutkonaklikadresi1, txtkonutbinano, txtkonutdaireno,
    // txtkonuttelefonno.
    QLineEdit* adresKutulari[8];
    QRadioButton* opt1[4];
    QPushButton* Command3;
    QPushButton* Command6;
    QPushButton* Cmd_Liste;
    QPushButton* Cmd_Cikis;

    grid::Grid& ogrenciler() const;
    grid::Grid& sayfalar() const;
    // The building-form grid whose tick cells (column 4, rows 2..5) mirror
    // the dwelling type; it never shows.
    grid::Grid& sp_bina() const;
    int konutTuru() const;

    void OnayGetir();
    bool OnayYaz();
    void OgrencileriDoldur();
    int SayfalariHazirla();
    // Composes the pages; the layout over them, or none when nothing is ticked.
    std::unique_ptr<JandarmaRaporu> RaporHazirla();
    void Cmd_Liste_Click();
    void Command3_Click();
    void Command6_Click();
    void Cmd_Cikis_Click();

    bool saveChanges() override;

protected:
    QStringList editState() const override;

private:
    void baslikTiklandi(int kolon);
    void turSecildi(int k);

    QString dugum_;
    std::unique_ptr<IsaretIzgarasi> isaret_;
    std::unique_ptr<grid::Grid> spBina_;
    bool onaySecildi_ = false;
};

}  // namespace documents
