#pragma once
// "Barınanlara Ait Kimlik Bildirme Belgesi": the identity notification of a
// resident, or of every boarding student with "Toplu liste", in the standard
// design ("&YAZDIR") or the Form-4 design ("&YAZDIR(Form-4)"). The building
// grid carries the eight address boxes (X.INI) over its column 2 and the
// seven kinds of use over its column 4; the building and receiver grids are
// shared by the school year, the resident grid is kept per student (a saved
// one comes back when he is chosen again). Reads KONAKLIK.MDB only.

#include "documents/KimlikBildirimi.h"
#include "documents/KimlikBildirimiRaporu.h"
#include "platform/forms/Dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace grid { class GridView; }

namespace documents {

class Frm_BarinanlaraAitKimlikBildirmeBelgesi : public forms::Dialog, public KimlikKaynagi {
    Q_OBJECT
public:
    explicit Frm_BarinanlaraAitKimlikBildirmeBelgesi(QString dugum = QStringLiteral("L28"), QWidget* parent = nullptr);

    QComboBox* cmb_ogrencino;
    QLineEdit* txtNo;  // not shown
    QLineEdit* Text1;
    QLineEdit* txtkoy;
    QLineEdit* txtmah;
    QLineEdit* txtmevki;
    QLineEdit* txtcadde;
    QLineEdit* txthalil;
    QLineEdit* txttelefonnumarasi;
    QLineEdit* Text2;
    QFrame* Frame1;
    QRadioButton* opt1[kTurSayisi];
    grid::GridView* sp_bina;
    grid::GridView* sp_barinan;
    grid::GridView* sp_teslimalan;
    grid::GridView* vspToplu;
    QCheckBox* chkTopluListe;
    QPushButton* chameleonButton1;  // "KA&PAT"
    QPushButton* chameleonButton2;  // "&YAZDIR"
    QPushButton* chameleonButton3;  // "&KAYDET"
    QPushButton* chameleonButton4;  // "&NÜFUS BİLGİLERİNDEN GETİR"
    QPushButton* chameleonButton5;  // "&YAZDIR(Form-4)"

    void OnayGetir();
    bool OnayYaz();
    void OgrenciListesiniDoldur();
    // The student of the list's current item into the resident grid.
    void OgrenciSecildi();
    bool Kaydet();
    void NufusBilgilerindenGetir();
    // Prints in the standard (false) or the Form-4 (true) design.
    void Yazdir(bool form4);
    void Kapat();

    // KimlikKaynagi
    QStringList adresler() const override;
    int secilenTur() const override;
    QString konaklikNo() const override;
    const grid::Grid& bina() const override;
    const grid::Grid& barinan() const override;
    const grid::Grid& teslimAlan() const override;
    const grid::Grid& toplu() const override;

    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Kaydet(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> adresKutulari() const;
    QStringList izgaraDurumu() const;
    void durumuKaydet();
    void ustuneYerlestir();
    // Writes the three form grids; the failed files, named.
    QStringList izgaralariYaz();
    qint64 secilenNo() const;

    int oncekiSecim_ = -1;
    QStringList kayitliAdresler_, kayitliIzgaralar_;
};

}  // namespace documents
