#pragma once
// "Öğrenci Liste Formu": ticks whole classes, lists their students, and hands
// the ticked students to the study-hall seating screen, which seats them in
// the free seats of the pane that opened it. Writes nothing itself.

#include "platform/forms/Dialog.h"
#include "students/OgrenciSecici.h"

#include <QVariantMap>

class QPushButton;
namespace grid { class Grid; class GridView; }

namespace students {

class Frm_TOgr_Lst_Formu : public forms::Dialog {
    Q_OBJECT
public:
    // `girdiler`: "oturanlar" (boarding numbers seated in the first pane),
    // "arsivBayragi" (the year file the seating screen works on).
    explicit Frm_TOgr_Lst_Formu(const QVariantMap& girdiler = {}, QWidget* parent = nullptr);
    ~Frm_TOgr_Lst_Formu() override;

    grid::Grid& SprSiniflar() const;
    grid::Grid& SprOgrenciler() const;
    QPushButton* cmdSiniflariSec() const { return siniflariSec_; }
    QPushButton* cmdOgrencileriSec() const { return ogrencileriSec_; }
    QPushButton* cmdAktar() const { return aktar_; }
    QPushButton* cmdKapat() const { return kapat_; }

    void SinifTablosuDoldur();
    void SinifOgrencileriGetir();
    // What the transfer handed over ("ogrenciler"); empty after "Kapat".
    QVariantMap sonuc() const { return sonuc_; }

private:
    void tumunuSec(QPushButton* dugme, grid::Grid& g);
    bool EtuttaVarmi(qint64 no) const { return oturanlar_.contains(no); }
    void cmdAktar_Click();

    QString arsivBayragi_;
    QList<qint64> oturanlar_;
    QVariantMap sonuc_;
    grid::GridView* siniflar_ = nullptr;
    grid::GridView* ogrenciler_ = nullptr;
    QPushButton* siniflariSec_ = nullptr;
    QPushButton* ogrencileriSec_ = nullptr;
    QPushButton* aktar_ = nullptr;
    QPushButton* kapat_ = nullptr;
};

// The opener by name: the chooser's results when it has closed.
QVariantMap OgrenciListeFormuAc(QWidget* sahip, const QVariantMap& girdiler);

}  // namespace students
