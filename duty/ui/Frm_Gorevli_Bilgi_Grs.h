#pragma once
// "Görevli Bilgi Girişi": one staff member at a time, found by number or
// stepped through in number order, saved (the number's row changed, or
// added), deleted with his staff duties, and shown with those duties. Works
// on KONAKLIK.MDB whatever the archive mode; saves and deletes need the
// write right of the node that opened it.

#include "duty/Gorevliler.h"
#include "platform/forms/Dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace grid {
class Grid;
class GridView;
}

namespace duty {

class Frm_Gorevli_Bilgi_Grs : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Gorevli_Bilgi_Grs(const QString& dugum = QStringLiteral("G6"), QWidget* sahip = nullptr);

    // Boxes 0..12 by the stored columns; box 4 (the place number) is hidden.
    QLineEdit* txtGorevli_Bilgisi[13];
    QComboBox* Cmb_Gorev_Yeri;
    grid::GridView* Spr_Nobet_Goster;
    QPushButton* Cmd_Goster;
    QPushButton* Cmd_Baslangic;
    QPushButton* Cmd_Onceki;
    QPushButton* Cmd_Sonraki;
    QPushButton* Cmd_Bitis;
    QPushButton* Cmd_Delete;
    QPushButton* KayitTus;
    QPushButton* Cmd_Cikis;

    // Finds a person (Numara: the box) and shows him; true when one was shown.
    bool GorevliBilgisiCagir(GorevliGezinti gezinti);
    // Enter in the number box; false when refused or the user stayed with
    // his edits (the focus then stays in the box).
    bool NumaraGirildi();
    // "Görevli &Göster (F10)": the picker, then the pick (or the box again).
    void Cmd_Goster_Click();
    // The picker step, for tests: what the picker answered.
    void PickerSonucu(std::optional<qint64> secilen);
    bool KayitTus_Click();
    void Cmd_Delete_Click();
    void GorevliAlanlariniTemizle();
    // A click on a header of the duty list.
    void NobetListesiniSirala(int sutun);

    bool degisti() const { return degisti_; }
    grid::Grid& nobetListesi() const;

    // Closing asks about what the clerk typed into the person's boxes; a
    // number typed to look someone up, and what the look-up filled in, are
    // nothing to lose.
    bool hasUnsavedChanges() const override { return duzenlendi_; }
    bool saveChanges() override { return KayitTus_Click(); }
    forms::SaveQuestion saveQuestion() const override;

protected:
    bool previewKey(QKeyEvent* event) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yerListesiniDoldur();
    void goster(const GorevliKaydi& k);
    void nobetleriDoldur(qint64 sicilNo);
    void numarayaDon();
    // Before a key changes the number: false when the user stays with the
    // edits of the person shown.
    bool numaraDegisecek();

    QString dugum_;
    bool degisti_ = false;
    bool gosteriliyor_ = false;   // the number box is being filled by a show
    // The person shown (none while one is being entered), and whether the
    // user has changed his boxes since he was shown (or the screen emptied).
    std::optional<qint64> yukluNo_;
    bool duzenlendi_ = false;
    // The stored row of the person shown, for the save's check, and his
    // staff duties as loaded with him: what a delete removes.
    core::YuklenenDegerler yuklenen_ = YuklenenGorevli();
    YuklenenNobetler nobetler_;
};

}  // namespace duty
