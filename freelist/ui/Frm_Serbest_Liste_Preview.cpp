/*
 * Shows a result grid as pages in a dialog and prints them. The grid is copied into kopya_ once,
 * while the dialog is built; every layout and print afterwards works from that copy.
 * Spread_Preview is the centre: it reads the setting boxes through ayarlar, turns them into print
 * options, lays the copy out into sayfalar_ and refreshes the view. Paging moves only sayfa_, the
 * view and the page box, with no new layout. sayfa_ counts from 1 while the view counts from 0, so
 * each crossing between them adds or takes away one.
 */
#include "freelist/ui/Frm_Serbest_Liste_Preview.h"

#include "platform/forms/Hourglass.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/sys/Prompter.h"
#include "platform/text/Vb.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

namespace freelist {

namespace {

// Selects the box's whole text when it gets the focus; Enter goes to the page
// of its leading number.
class SayfaKutusuFiltresi : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with it and kutu_ stays valid as
    // long as the filter lives.
    SayfaKutusuFiltresi(QLineEdit* kutu, std::function<void(int)> git) : QObject(kutu), kutu_(kutu), git_(std::move(git)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The selection waits for the next turn of the event loop: the mouse press that brings the
        // focus is handled after this event and would clear a selection made here. With kutu_ as
        // the timer's context, the call is dropped if the box is gone by then.
        if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, kutu_, [k = kutu_] { k->selectAll(); });
        if (e->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(e)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                // The box normally holds text such as "3 / 12", from which 3 is taken; sayfaGit
                // refuses a number outside the document.
                git_(int(vb::val(kutu_->text())));
                // Enter ends here; passed on, it could reach the dialog and press its default
                // button.
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* kutu_;
    std::function<void(int)> git_;
};

}  // namespace

// sonuc is used only during construction and no reference to it is kept, so the caller may change
// or drop it afterwards. Spread_Preview must come last, since it needs the setting boxes, the view
// and the filled copy.
Frm_Serbest_Liste_Preview::Frm_Serbest_Liste_Preview(const grid::Grid& sonuc, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_Serbest_Liste_Preview"));
    setWindowTitle(QStringLiteral("Serbest Liste Önizleme"));
    setClientSizeTwips(14400, 10200);
    setEscapeCloses(true);

    auto* Frame3 = new QGroupBox(this);
    placeTwips(Frame3, 60, 0, 14280, 700);
    Toolbar1 = new QToolBar(Frame3);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    placeTwips(Toolbar1, 60, 150, 10200, 480);
    Cmd_Print = Toolbar1->addAction(QStringLiteral("&Yazdır"));
    Cmd_SinglePage = Toolbar1->addAction(QStringLiteral("T&ek Sayfa"));
    Cmd_MultiPage = Toolbar1->addAction(QStringLiteral("Ç&ok Sayfa"));
    Cmd_Properties = Toolbar1->addAction(QStringLiteral("&Sayfa Ayarları"));
    Cmd_Previous = Toolbar1->addAction(QStringLiteral("Ön&ceki Sayfa"));
    Cmd_Next = Toolbar1->addAction(QStringLiteral("So&nraki Sayfa"));
    Cmd_Close = Toolbar1->addAction(QStringLiteral("Ka&pat"));
    auto* Label4 = new QLabel(QStringLiteral("Sayfa :"), Frame3);
    placeTwips(Label4, 10500, 230, 800, 300);
    Txt_Sayfa = new QLineEdit(Frame3);
    Txt_Sayfa->setObjectName(QStringLiteral("Txt_Sayfa"));
    placeTwips(Txt_Sayfa, 11300, 190, 1300, 330);
    auto* Label2 = new QLabel(QStringLiteral("Sayfa"), Frame3);
    placeTwips(Label2, 12700, 230, 800, 300);
    Txt_Sayfa->installEventFilter(new SayfaKutusuFiltresi(Txt_Sayfa, [this](int s) { sayfaGit(s); }));

    Spr_Preview = new rpt::PreviewWidget(this);
    placeTwips(Spr_Preview, 60, 760, 14280, 9380);
    // The view is given the address of the member once. Spread_Preview assigns new pages into that
    // same object and then reports the change, so sayfalar_ must not be replaced by another
    // object.
    Spr_Preview->setDocument(&sayfalar_);

    // The print settings, over the preview while shown.
    Frm_Ayar = new QGroupBox(this);
    placeTwips(Frm_Ayar, 3600, 1500, 7000, 5200);
    Frm_Ayar->setAutoFillBackground(true);
    auto* Frame1 = new QGroupBox(QStringLiteral("Sayfa Boşlukları"), Frm_Ayar);
    placeTwips(Frame1, 120, 100, 3000, 2000);
    // The order is a contract with ayarlar, which reads index 0 as left, 1 as right, 2 as top and
    // 3 as bottom.
    const char* kenarlar[4] = {"Sol", "Sağ", "Üst", "Alt"};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLabel(QString::fromUtf8(kenarlar[i]), Frame1);
        placeTwips(e, 150, 330 + i * 400, 700, 300);
        Txt_PageMargin[i] = new QLineEdit(QStringLiteral("10"), Frame1);
        Txt_PageMargin[i]->setObjectName(QStringLiteral("Txt_PageMargin_%1").arg(i));
        placeTwips(Txt_PageMargin[i], 900, 300 + i * 400, 900, 330);
        auto* mm = new QLabel(QStringLiteral("mm"), Frame1);
        placeTwips(mm, 1900, 330 + i * 400, 500, 300);
    }
    Chk_Izgara = new QCheckBox(QStringLiteral("Izgara Çizgileri Kullanılsın"), Frm_Ayar);
    Chk_Cerceve = new QCheckBox(QStringLiteral("Çerçeve Kullanılsın"), Frm_Ayar);
    Chk_SiraNo = new QCheckBox(QStringLiteral("Sıra Numaraları Kullanılsın"), Frm_Ayar);
    Chk_Baslik = new QCheckBox(QStringLiteral("Liste Başlıkları Kullanılsın"), Frm_Ayar);
    int i = 0;
    for (QCheckBox* c : {Chk_Izgara, Chk_Cerceve, Chk_SiraNo, Chk_Baslik}) {
        c->setChecked(true);
        // The counter steps one row per box, giving tops of 250, 650, 1050 and 1450 twips.
        placeTwips(c, 3300, 250 + 400 * i++, 3600, 300);
    }
    auto* ust = new QLabel(QStringLiteral("Üst Başlık"), Frm_Ayar);
    placeTwips(ust, 150, 2300, 1100, 300);
    Txt_Header = new QLineEdit(Frm_Ayar);
    placeTwips(Txt_Header, 1300, 2260, 5500, 330);
    auto* alt = new QLabel(QStringLiteral("Alt Başlık"), Frm_Ayar);
    placeTwips(alt, 150, 2700, 1100, 300);
    Txt_Footer = new QLineEdit(Frm_Ayar);
    placeTwips(Txt_Footer, 1300, 2660, 5500, 330);
    auto* Frame4 = new QGroupBox(Frm_Ayar);
    placeTwips(Frame4, 120, 3100, 6700, 700);
    Chk_Sayfa = new QCheckBox(QStringLiteral("Sayfa Numarası Eklensin"), Frame4);
    Chk_Sayfa->setChecked(true);
    placeTwips(Chk_Sayfa, 120, 250, 2700, 300);
    // The two buttons exclude each other because they share Frame4 as parent, so ayarlar needs to
    // read only Op_Ust.
    Op_Ust = new QRadioButton(QStringLiteral("Üst"), Frame4);
    Op_Alt = new QRadioButton(QStringLiteral("Alt"), Frame4);
    placeTwips(Op_Ust, 3200, 250, 1000, 300);
    placeTwips(Op_Alt, 4400, 250, 1000, 300);
    Op_Ust->setChecked(true);
    // Connected after the box was checked, so this does not run during construction; the buttons
    // start enabled, which already matches the checked box.
    connect(Chk_Sayfa, &QCheckBox::toggled, this, [this](bool acik) {
        Op_Ust->setEnabled(acik);
        Op_Alt->setEnabled(acik);
    });
    Cmd_PageSetup = new QPushButton(QStringLiteral("&SAYFA AYARLARI"), Frm_Ayar);
    Cmd_Ok = new QPushButton(QStringLiteral("&TAMAM"), Frm_Ayar);
    Cmd_Cancel = new QPushButton(QStringLiteral("İ&PTAL"), Frm_Ayar);
    placeTwips(Cmd_PageSetup, 150, 4250, 2200, 500);
    placeTwips(Cmd_Ok, 2450, 4250, 2100, 500);
    placeTwips(Cmd_Cancel, 4650, 4250, 2100, 500);
    Frm_Ayar->hide();

    connect(Cmd_Print, &QAction::triggered, this, &Frm_Serbest_Liste_Preview::yazdir);
    connect(Cmd_SinglePage, &QAction::triggered, this, [this] {
        gorunum_ = u'S';
        Spread_Preview();
    });
    connect(Cmd_MultiPage, &QAction::triggered, this, [this] {
        gorunum_ = u'M';
        Spread_Preview();
    });
    connect(Cmd_Properties, &QAction::triggered, this, [this] {
        Frm_Ayar->show();
        Frm_Ayar->raise();
    });
    connect(Cmd_Previous, &QAction::triggered, this, &Frm_Serbest_Liste_Preview::oncekiSayfa);
    connect(Cmd_Next, &QAction::triggered, this, &Frm_Serbest_Liste_Preview::sonrakiSayfa);
    connect(Cmd_Close, &QAction::triggered, this, &QDialog::reject);
    connect(Cmd_PageSetup, &QPushButton::clicked, this, &Frm_Serbest_Liste_Preview::sayfaAyarlari);
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
        // The layout comes first, so that the count tested next belongs to the values just typed.
        Spread_Preview();
        // Margins that leave the list no room keep the settings open.
        if (sayfaYokUyarisi(sayfalar_.count())) return;
        Frm_Ayar->hide();
    });
    connect(Cmd_Cancel, &QPushButton::clicked, Frm_Ayar, &QWidget::hide);
    // Follows page changes made in the view itself. It does not set the page on the view again,
    // which keeps the two from calling each other in a circle.
    connect(Spr_Preview, &rpt::PreviewWidget::currentPageChanged, this, [this](int index) {
        sayfa_ = index + 1;
        sayfaKutusu();
    });
    // Only a zoom the user chose is kept: the zoom that fits one page would
    // cut the lower pages of the four-page view.
    connect(Spr_Preview, &rpt::PreviewWidget::zoomChanged, this, [this](int yuzde) {
        if (Spr_Preview->fit() == rpt::PreviewWidget::Fit::None)
            kayitliZoom_ = yuzde;
    });

    sayfaKutusu();
    {
        // The block ends the hourglass object's life as soon as the copy is filled, before the
        // first layout.
        forms::Hourglass kum;
        YaziciKopyasiDoldur(sonuc, kopya_);
    }
    Spread_Preview();
}

Frm_Serbest_Liste_Preview::~Frm_Serbest_Liste_Preview() = default;

// Margins are passed on as typed text, unchecked; YaziciSecenekleri converts them from millimetres
// to twips.
YaziciAyarlari Frm_Serbest_Liste_Preview::ayarlar() const
{
    YaziciAyarlari a;
    a.sol = Txt_PageMargin[0]->text();
    a.sag = Txt_PageMargin[1]->text();
    a.ust = Txt_PageMargin[2]->text();
    a.alt = Txt_PageMargin[3]->text();
    a.izgara = Chk_Izgara->isChecked();
    a.cerceve = Chk_Cerceve->isChecked();
    a.siraNo = Chk_SiraNo->isChecked();
    a.baslik = Chk_Baslik->isChecked();
    a.ustBaslik = Txt_Header->text();
    a.altBaslik = Txt_Footer->text();
    a.sayfaNo = Chk_Sayfa->isChecked();
    a.sayfaNoUstte = Op_Ust->isChecked();
    return a;
}

void Frm_Serbest_Liste_Preview::sayfaKutusu()
{
    Txt_Sayfa->setText(QStringLiteral("%1 / %2").arg(sayfa_).arg(sayfalar_.count()));
}

void Frm_Serbest_Liste_Preview::Spread_Preview()
{
    // The options are replaced whole by what the boxes give, so nothing set in them earlier
    // survives; the other parts of ayar_ are left alone.
    ayar_.options = YaziciSecenekleri(ayarlar());
    sayfalar_ = rpt::gridDocument(kopya_, ayar_);
    // What a print queue or a PDF reader names the pages: the list's own
    // heading when the user gave one.
    sayfalar_.title = Txt_Header->text().trimmed().isEmpty() ? QStringLiteral("Serbest Liste")
                                                             : Txt_Header->text().trimmed();
    // A new layout can have fewer pages: on page 9 of a list that now has 4, page 4 is shown. The
    // inner max keeps the upper bound at 1 for an empty document, as std::clamp requires a range
    // that is not reversed.
    sayfa_ = std::clamp(sayfa_, 1, std::max(1, sayfalar_.count()));
    Spr_Preview->setMultiPage(gorunum_ == u'M');
    if (kayitliZoom_ > 0)
        Spr_Preview->setZoomPercent(kayitliZoom_);
    else
        Spr_Preview->setFit(rpt::PreviewWidget::Fit::Page);
    Spr_Preview->documentChanged(true);
    // Set after the view has been told of the new pages, so that the index refers to them.
    Spr_Preview->setCurrentPage(sayfa_ - 1);
    sayfaKutusu();
}

// A true answer tells the caller to stop, the user having been told already.
bool Frm_Serbest_Liste_Preview::sayfaYokUyarisi(int sayfaSayisi)
{
    if (sayfaSayisi > 0) return false;
    sys::msgBox(QStringLiteral("Yazılan sayfa boşlukları listeye kağıtta yer bırakmıyor; \"Sayfa Boşlukları\" "
                               "kutularına daha küçük değerler yazınız."),
                sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
    return true;
}

void Frm_Serbest_Liste_Preview::yazdir()
{
    // The boxes may have changed since the last preview, so the options are read again and a
    // temporary layout is counted; sayfalar_ is untouched if the print is refused.
    ayar_.options = YaziciSecenekleri(ayarlar());
    // Nothing to print is said, not passed over in silence.
    if (sayfaYokUyarisi(rpt::gridDocument(kopya_, ayar_).count())) return;
    rpt::printGrid(kopya_, ayar_, this);
    ayar_.options.allPages = true;
    // Brings the preview into line with the settings just used for printing.
    Spread_Preview();
}

void Frm_Serbest_Liste_Preview::sayfaAyarlari()
{
    // The layout is redone only when the setup call answers true.
    if (rpt::gridPrinterSetup(ayar_, this)) Spread_Preview();
}

void Frm_Serbest_Liste_Preview::sayfaGit(int s)
{
    // The range check for the page box and both step buttons. With no pages every number is
    // refused, and a refused number changes neither the page nor the box.
    if (s < 1 || s > sayfalar_.count()) return;
    sayfa_ = s;
    Spr_Preview->setCurrentPage(s - 1);
    sayfaKutusu();
}

void Frm_Serbest_Liste_Preview::oncekiSayfa()
{
    if (sayfa_ > 1) sayfaGit(sayfa_ - 1);
}

void Frm_Serbest_Liste_Preview::sonrakiSayfa()
{
    // In an empty document sayfa_ is 1 and the count 0, so nothing happens.
    if (sayfa_ < sayfalar_.count()) sayfaGit(sayfa_ + 1);
}

}  // namespace freelist
