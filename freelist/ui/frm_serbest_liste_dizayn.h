#pragma once
// "Çok Amaçlı Raporlama": the free list designer. The user picks a stored
// list or starts a new one, moves student fields from the catalogue into the
// list, gives each a first and last value and a column title, runs the list
// into the result grid ("Liste Al"), sorts, adjusts and previews it, and
// exports it. The lists live in SerbestListeler.mdb; creating, saving and
// deleting one needs the write right of the screen's node.

#include "freelist/AlanKatalogu.h"
#include "freelist/SerbestListeDeposu.h"
#include "platform/db/Database.h"
#include "platform/forms/Dialog.h"

#include <QList>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace grid { class Grid; class GridView; }

namespace freelist {

class frm_serbest_liste_dizayn : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_serbest_liste_dizayn(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~frm_serbest_liste_dizayn() override;

    // False when the load failed (its message was shown): the screen is not shown.
    bool acildi() const { return acildi_; }
    int exec() override;

    QGroupBox* Frame1[2] = {};
    grid::GridView* vaSpread1;  // the stored lists
    grid::GridView* vaSpread2;  // the field catalogue
    grid::GridView* vaSpread3;  // the selected fields
    grid::GridView* vaSpread4;  // the result
    QPushButton* Command1;      // add all
    QPushButton* Command3;      // add marked
    QPushButton* Command4;      // remove marked
    QPushButton* Command2;      // remove all
    QPushButton* Command5;      // move up
    QPushButton* Command6;      // move down
    QComboBox* Cmb_Siralama[3] = {};
    QRadioButton* Option1[6] = {};
    QPushButton* Cmd_Excel;
    QLabel* Label1[4] = {};
    QLabel* Label2;
    QPushButton* cmdGoster;     // "Liste Al"
    QPushButton* cmdYazdir;     // "Döküm Al"
    QPushButton* Cmd_Goster;    // "Liste Aç"
    QPushButton* Cmd_Kaydet;    // "Liste Kaydet"
    QPushButton* Cmd_Sil;       // "Liste Sil"
    QPushButton* Cmd_Yeni;      // "Yeni Liste"
    QPushButton* CmdDosya;      // "Dosyaya Yazdır"
    QPushButton* cmdCik;
    QMenu* Mnu_Sutun;
    QAction* Mnu_EmptyCol;
    QAction* Mnu_ColHeader;
    QAction* Mnu_DelCol;

    grid::Grid& listeler() const;
    grid::Grid& katalog() const;
    grid::Grid& secilen() const;
    grid::Grid& sonuc() const;

    void Cmd_Yeni_Click();
    void Cmd_Goster_Click();
    bool Cmd_Kaydet_Click();
    void CMD_SIL_Click();
    void cmdGoster_Click();
    void cmdYazdir_Click();
    void Cmd_Excel_Click();
    void CmdDosya_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Siralama_Doldur();
    void Combo_Sirala();
    // A click on a row of the list grid: chooses that list.
    void listeTiklandi(int satir);
    // A click on a catalogue row or on "Alan Adı" of a selected row: toggles its mark.
    void katalogTiklandi(int satir);
    void secilenTiklandi(int satir, int sutun);
    // The same by keys, on the row of the caret: Space marks or unmarks it;
    // in the catalogue ">" or Enter adds its field to the list, in "Alan Adı"
    // of the list "<" takes it back. True when the key was one of these.
    bool katalogTusu(QChar tus);
    bool secilenTusu(QChar tus);
    // A double click on a title of the result grid.
    void sonucBaslikCiftTiklandi(int sutun);
    void Mnu_EmptyCol_Click();
    void Mnu_ColHeader_Click();
    void Mnu_DelCol_Click();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Cmd_Kaydet_Click(); }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int sonuc) override;

private:
    void yukle();
    void listeleriDoldur();
    void gridleriBosalt();
    void katalogDoldur();
    void alanEkle(int katalogSatiri);
    void alanGeriVer(int secilenSatiri);
    void satirDegistir(int satir, int hedef);
    void genislikToplami(double fark);
    void alanHucreleri(int satir, int tur, const QString& alan);
    int isaretliSatir(const grid::Grid& g) const;
    void isaretle(grid::Grid& g, int satir, bool acik, int sutunlar = 1);
    bool yazmaHakki();
    void dugmeler(bool listeAl, bool dokum);

    QString dugum_;
    bool acildi_ = false;
    db::Database yil_;
    db::Database listeDb_;
    ListeHafizasi hafiza_;      // the shown list as loaded
    QList<AlanTanimi> alanlar_;
    int gosterilenSatir_ = 1;   // the list row the grid points at
    int sonBaslikSutunu_ = 0;   // last header sort
    int sonBaslikYonu_ = 0;
    double toplamGenislik_ = 0;
    bool degisti_ = false;      // edits since the last open, save or delete
};

}  // namespace freelist
