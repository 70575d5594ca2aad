#pragma once
// "Serbest Liste Önizleme": the designer's result grid copied into a print
// copy and shown page by page in the report engine's preview, one page or
// four (2 × 2) at a time, with margins and print options, printed as a page
// range. Nothing of the screen is stored: every opening starts from its
// defaults and copies the result anew.
//
// The heading boxes ("Üst Başlık", "Alt Başlık") and the page-number choice
// are offered, but no print applies them.

#include "freelist/SerbestListeCiktisi.h"
#include "platform/forms/Dialog.h"
#include "platform/grid/Grid.h"
#include "platform/report/Document.h"
#include "platform/report/ui/GridPrinting.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace rpt { class PreviewWidget; }

namespace freelist {

class Frm_Serbest_Liste_Preview : public forms::Dialog {
    Q_OBJECT
public:
    Frm_Serbest_Liste_Preview(const grid::Grid& sonuc, QWidget* parent = nullptr);
    ~Frm_Serbest_Liste_Preview() override;

    QToolBar* Toolbar1;
    QAction* Cmd_Print;
    QAction* Cmd_SinglePage;
    QAction* Cmd_MultiPage;
    QAction* Cmd_Properties;
    QAction* Cmd_Previous;
    QAction* Cmd_Next;
    QAction* Cmd_Close;
    QLineEdit* Txt_Sayfa;
    rpt::PreviewWidget* Spr_Preview;
    QGroupBox* Frm_Ayar;
    QLineEdit* Txt_PageMargin[4] = {};  // left, right, top, bottom (mm)
    QCheckBox* Chk_Izgara;
    QCheckBox* Chk_Cerceve;
    QCheckBox* Chk_SiraNo;
    QCheckBox* Chk_Baslik;
    QLineEdit* Txt_Header;
    QLineEdit* Txt_Footer;
    QCheckBox* Chk_Sayfa;
    QRadioButton* Op_Ust;
    QRadioButton* Op_Alt;
    QPushButton* Cmd_PageSetup;
    QPushButton* Cmd_Ok;
    QPushButton* Cmd_Cancel;

    const grid::Grid& Spr_Temp() const { return kopya_; }
    const rpt::Document& sayfalar() const { return sayfalar_; }
    const rpt::GridPrintSetup& ayar() const { return ayar_; }
    QChar gorunum() const { return gorunum_; }
    int sayfa() const { return sayfa_; }  // 1-based
    int sayfaSayisi() const { return sayfalar_.count(); }

    void Spread_Preview();
    void yazdir();
    void sayfaAyarlari();
    void oncekiSayfa();
    void sonrakiSayfa();
    void sayfaGit(int sayfa);

private:
    YaziciAyarlari ayarlar() const;
    void sayfaKutusu();
    // Says so and answers true when the margins leave the list no page.
    bool sayfaYokUyarisi(int sayfaSayisi);

    grid::Grid kopya_;
    rpt::GridPrintSetup ayar_;
    rpt::Document sayfalar_;
    QChar gorunum_ = u'S';
    int sayfa_ = 1;
    int kayitliZoom_ = 0;  // 0: none reported yet (the whole page is shown)
};

}  // namespace freelist
