/*
 * Extends the general listing form to a payroll with two deduction rates, a totals row and boxes
 * for the month and signatories. Rows are filled through the satirDoldur callback, which reads the
 * rates from their boxes at that moment; leaving a rate box recomputes the rows already listed,
 * and the totals are then added up again from the grid. The boxes are loaded from the settings at
 * the end of construction and stored before printing, on closing, and by "&Liste Al" on an empty
 * grid. Printing stops when a text cannot be stored or the school details are missing.
 */
#include "payroll/ui/frmbordro2.h"

#include "common/IniKutulari.h"
#include "core/Oturum.h"

#include "payroll/YeniBordro.h"
#include "payroll/YeniBordroRaporu.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace payroll {

namespace {

const QString kDamgaEtiketi = QStringLiteral(" Damga Vergisi");
const QString kDigerEtiketi = QStringLiteral(" Diğer Kesintiler");

// Runs from the constructor's initialiser list, before the form's base and members exist. So f may
// only be captured here, not read through; the callback reads it later, and must not be called
// after the form is gone.
documents::BelgeListeAyarlari Ayarlar(const frmbordro2* f)
{
    documents::BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Öğrenci Bordrosu (Yeni yönetmeliğe göre)");
    // The order must agree with the kY column constants and with the texts YeniSatirMetinleri
    // returns for a row. The last column has width 0: its value is in the grid without being seen.
    a.kolonlar = {{QStringLiteral("Seç"), 3.5},
                  {QStringLiteral("Konaklik No'su"), 7},
                  {QStringLiteral("Öğrenci Adı Soyadı"), 24},
                  {QStringLiteral("Harçlık"), 8},
                  {QStringLiteral("Öğrenim Harcı"), 8},
                  {QStringLiteral("Burs"), 8},
                  {QStringLiteral("Beslenme Gideri"), 8},
                  {QStringLiteral("Kitap Kırtasiye Gideri"), 8},
                  {QStringLiteral("Diğer"), 8},
                  {QStringLiteral("Tahakkuk Toplamı"), 9},
                  {QStringLiteral("Damga Vergisi"), 8},
                  {QStringLiteral("Diğer"), 8},
                  {QStringLiteral("Kesintiler Toplamı"), 9},
                  {QStringLiteral("Ödenecek Tutar"), 9},
                  {QStringLiteral("Sınıfı"), 6},
                  {QStringLiteral("soyadi"), 0}};
    a.numaraArama = false;
    a.aralikDenetimi = true;
    a.bosKayitAtlanir = true;
    a.bosListeNedeni = QStringLiteral("Bordroya yalnız harçlık, öğrenim harcı, burs, beslenme, kitap kırtasiye "
                                      "veya diğer giderlerinden biri girilmiş öğrenciler girer.");
    a.adKolonu = kYAdiSoyadi;
    a.soyadKolonu = kYSoyadi;
    // Rows are filled only once the screen stands, so its rate boxes exist.
    a.satirDoldur = [f](db::Recordset& rs, bool) {
        return YeniSatirMetinleri(GiderKaydiOku(rs), f->MaskEdBox1->text(), f->MaskEdBox2->vbText());
    };
    return a;
}

}  // namespace

frmbordro2::frmbordro2(const QString&, QWidget* parent) : documents::BelgeListeFormu(Ayarlar(this), parent)
{
    setObjectName(QStringLiteral("frmbordro2"));
    grid::Grid& g = izgara();
    YeniBordroIzgarasiKur(g);
    // The position is the window's own, not centred over the main window.
    setCentring(Centring::None);

    // The frame ends at 60 + 11760 = 11820 across and 1750 + 7700 = 9450 down, just inside this
    // client area, so a larger frame needs a larger window too.
    setClientSizeTwips(11880, 9500);
    placeTwips(Frame5, 60, 1750, 11760, 7700);
    placeTwips(vaSpread2, 120, 280, 11520, 4620);
    vaSpread1 = new grid::GridView(Frame5);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    // The list ends at 280 + 4620 = 4900 and the totals row starts at 4950, with the same left
    // edge and width so that the columns line up. It ends at 5370, above the buttons at 5550.
    placeTwips(vaSpread1, 120, 4950, 11520, 420);
    g.setRowHeight(0, 36);  // three-line headings
    // The totals row lies under the columns it adds up and scrolls with them.
    grid::Grid& t = toplamlar();
    ToplamIzgarasiKur(t);
    // The heading row is folded away, as the list above already shows the headings.
    t.setRowHeight(0, 0);
    // Each total stays under its column, also once the list's columns are
    // fitted to what a fill brought, and at the list's right end: the row
    // spans the list's columns past the amounts (empty), so both scroll as
    // far.
    t.setMaxCols(g.maxCols());
    // g and t are references, so the capture holds the grids themselves and not locals of the
    // constructor; the lambda can run long after the constructor has returned. Column 0, left of
    // the data, is copied too, or every total would be shifted sideways. Columns that already
    // agree are not set again.
    const auto genislikleriAl = [&g, &t] {
        t.setColWidth(0, g.colWidth(0));
        for (int c = 1; c <= t.maxCols(); ++c)
            if (t.colWidth(c) != g.colWidth(c))
                t.setColWidth(c, g.colWidth(c));
    };
    genislikleriAl();
    connect(&g, &grid::Grid::structureChanged, this, genislikleriAl);
    t.setText(1, kYAdiSoyadi, QStringLiteral("TOPLAM"));
    vaSpread1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vaSpread1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The link runs one way, from the list to the totals, whose own bar is hidden.
    connect(vaSpread2->horizontalScrollBar(), &QScrollBar::valueChanged, vaSpread1->horizontalScrollBar(),
            &QScrollBar::setValue);

    // These buttons come from the base form and are moved to fit this layout. Command3 ends at 120
    // + 2900 = 3020, which leaves room for CmdYuvarla at 3150; Cmd_Liste ends at 7550 + 1950 =
    // 9500, before Cmd_Cikis at 9650.
    for (QPushButton* b : {Command3, Cmd_Liste, Cmd_Cikis})
        placeTwips(b, b == Command3 ? 120 : b == Cmd_Liste ? 7550 : 9650, 5550, b == Command3 ? 2900 : 1950, 500);
    CmdYuvarla = new QPushButton(QStringLiteral("&Yuvarlama Bilgileri"), Frame5);
    CmdYuvarla->setObjectName(QStringLiteral("CmdYuvarla"));
    placeTwips(CmdYuvarla, 3150, 5550, 2500, 500);
    Cmd_Liste->setText(QStringLiteral("&Liste Al"));

    // Places a label and, right behind it, the box it is given: a label at 120 that is 1550 wide
    // puts the box at 1670. Labels are read as UTF-8 because they hold Turkish letters. The box
    // comes back as a QLineEdit, so the two masked boxes are cast back to the type they were
    // created with.
    auto kutu = [this](const char* etiket, double sol, double ust, double etiketGenisligi, QLineEdit* e, const char* ad,
                       double genislik) {
        auto* l = new QLabel(QString::fromUtf8(etiket), Frame5);
        placeTwips(l, sol, ust + 20, etiketGenisligi, 300);
        e->setParent(Frame5);
        e->setObjectName(QString::fromLatin1(ad));
        placeTwips(e, sol + etiketGenisligi, ust, genislik, 330);
        return e;
    };
    MaskEdBox1 = kutu(" Damga Vergisi", 120, 6200, 1550, new QLineEdit, "MaskEdBox1", 1000);
    MaskEdBox1->setMaxLength(5);
    // The pattern limits the characters, not the form: "1.2.3" can be typed, and oranlarGecerli
    // judges whether the text is a rate. An empty box matches too, which matters because
    // editingFinished is not emitted for text the validator does not accept.
    MaskEdBox1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), MaskEdBox1));
    // The rate is typed over: the box selects its text when entered, and
    // Enter or Down moves on, Up back.
    forms::selectAllOnFocus(MaskEdBox1);
    forms::installEnterNavigation({MaskEdBox1});
    MaskEdBox2 = static_cast<forms::MaskedEdit*>(
        kutu(" Diğer Kesintiler", 120, 6650, 1550, new forms::MaskedEdit(QStringLiteral("#.###")), "MaskEdBox2", 1000));
    TXT_bordro_ayi = kutu(" Bordro Ayı", 120, 7100, 1550, new QLineEdit, "TXT_bordro_ayi", 1950);
    txt_mutemet = kutu(" Mutemet", 3750, 6200, 1850, new QLineEdit, "txt_mutemet", 2100);
    txt_MutemetUnvani = kutu(" Mutemet Unvanı", 3750, 6650, 1850, new QLineEdit, "txt_MutemetUnvani", 2100);
    txt_tahakkuk = kutu(" Tahakkuk Memuru", 3750, 7100, 1850, new QLineEdit, "txt_tahakkuk", 2100);
    txtbirimamiri = kutu(" Birim Amiri", 7800, 6200, 1300, new QLineEdit, "txtbirimamiri", 2500);
    txtbirimamiriunvani = kutu(" Unvanı", 7800, 6650, 1300, new QLineEdit, "txtbirimamiriunvani", 2500);
    msk_tarih = static_cast<forms::MaskedEdit*>(
        kutu(" Liste Tarihi", 7800, 7100, 1300, new forms::MaskedEdit(QStringLiteral("##.##.####")), "msk_tarih", 1300));

    // "&Liste Al" on an empty grid prints nothing but still stores the boxes.
    connect(Cmd_Liste, &QPushButton::clicked, this, [this] {
        if (izgara().maxRows() == 0)
            BilgiYaz();
    });
    // editingFinished comes on Enter as well as on leaving the box, so OranDegisti can run again
    // for an unchanged rate. Setting the text from BilgiOku does not emit it.
    connect(MaskEdBox1, &QLineEdit::editingFinished, this, &frmbordro2::OranDegisti);
    connect(MaskEdBox2, &QLineEdit::editingFinished, this, &frmbordro2::OranDegisti);
    for (QLineEdit* e : {txt_mutemet, txt_MutemetUnvani, txtbirimamiri})
        connect(e, &QLineEdit::returnPressed, txt_tahakkuk, [this] { txt_tahakkuk->setFocus(); });
    // The totals follow the ticks: after a listing, a row click, tick-all.
    connect(Cmd_Goster, &QPushButton::clicked, this, &frmbordro2::ToplamlariYaz);
    // Slots run in the order they were connected. The base constructor has finished by now, so
    // whatever it connected to these buttons has done its work on the rows before the totals are
    // added up.
    connect(Command3, &QPushButton::clicked, this, &frmbordro2::ToplamlariYaz);
    connect(&g, &grid::Grid::clicked, this, &frmbordro2::ToplamlariYaz);

    // The format fills the mask "##.##.####" exactly. The date is not among the stored values, so
    // it starts as today at each opening.
    msk_tarih->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    BilgiOku();
}

frmbordro2::~frmbordro2() = default;

grid::Grid& frmbordro2::toplamlar() const { return *vaSpread1->grid(); }

void frmbordro2::BilgiOku()
{
    const YeniBordroBilgileri b = YeniBordroBilgiOku();
    MaskEdBox1->setText(b.damga);
    // The stored text is fitted to the mask "#.###" first; the stamp-duty box has no mask and
    // takes its text as stored.
    MaskEdBox2->setVbText(MaskeliOran(b.digerKesintiler));
    txt_mutemet->setText(b.mutemet);
    txt_MutemetUnvani->setText(b.mutemetUnvani);
    txtbirimamiri->setText(b.birim);
    txtbirimamiriunvani->setText(b.birimUnvani);
    txt_tahakkuk->setText(b.tahakkuk);
    TXT_bordro_ayi->setText(b.ay);
    yuvarlama = YuvarlamaOku();
}

bool frmbordro2::BilgiYaz()
{
    // All the texts are checked before anything is stored, so one that cannot be stored leaves the
    // settings as they were, the rates included.
    if (!common::IniyeYazilabilir({{txt_mutemet, txt_mutemet->text(), QStringLiteral("Mutemet")},
                                   {txt_MutemetUnvani, txt_MutemetUnvani->text(), QStringLiteral("Mutemet Unvanı")},
                                   {txtbirimamiri, txtbirimamiri->text(), QStringLiteral("Birim Amiri")},
                                   {txtbirimamiriunvani, txtbirimamiriunvani->text(), QStringLiteral("Unvanı")},
                                   {txt_tahakkuk, txt_tahakkuk->text(), QStringLiteral("Tahakkuk Memuru")},
                                   {TXT_bordro_ayi, TXT_bordro_ayi->text(), QStringLiteral("Bordro Ayı")}},
                                  this))
        return false;
    // The values go by position. Two of them swapped would still compile and put a name under the
    // wrong setting, so keep this order in step with the type and with BilgiOku.
    YeniBordroBilgiYaz({MaskEdBox1->text(), MaskEdBox2->vbText(), txt_mutemet->text(), txt_MutemetUnvani->text(),
                        txtbirimamiri->text(), txtbirimamiriunvani->text(), txt_tahakkuk->text(),
                        TXT_bordro_ayi->text()});
    return true;
}

void frmbordro2::ToplamlariYaz() { ToplamlariHesapla(izgara(), toplamlar()); }

// Stops at the first bad rate, so the user sees one message at a time, with the label of the box
// it concerns. Recomputing and listing both rely on this check.
bool frmbordro2::oranlarGecerli()
{
    for (const auto& [metin, ad] : {std::pair{MaskEdBox1->text(), kDamgaEtiketi}, std::pair{MaskEdBox2->vbText(), kDigerEtiketi}}) {
        const QString hata = OranHatasi(metin, ad);
        if (!hata.isEmpty()) {
            sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
            return false;
        }
    }
    return true;
}

void frmbordro2::OranDegisti()
{
    if (!oranlarGecerli())
        return;
    // The rows come before the totals, which are added up from the amounts written here.
    YeniOranUygula(izgara(), MaskEdBox1->text(), MaskEdBox2->vbText());
    ToplamlariYaz();
}

// Both rates go into each row that a listing fills, so a bad one has to be refused beforehand.
bool frmbordro2::listelenebilir() { return oranlarGecerli(); }

YeniBordroEkrani frmbordro2::ekran() const
{
    return {TXT_bordro_ayi->text(), txt_mutemet->text(), txt_MutemetUnvani->text(), txtbirimamiri->text(),
            txtbirimamiriunvani->text()};
}

void frmbordro2::ListeAl()
{
    // Storing comes first, so the typed month and names are kept even when the school message
    // below stops the printing.
    if (!BilgiYaz())
        return;
    const core::Oturum& o = core::oturum();
    if (const QString eksik = OkulAdiEksikMesaji(o.OkulIsmi, o.OgretimYili); !eksik.isEmpty()) {
        sys::msgBox(eksik, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // The report takes the totals grid as it stands, so it is brought in line with the present
    // ticks first.
    ToplamlariYaz();
    auto r = rpt::make<YeniBordroRaporu>(izgara(), toplamlar(), ekran());
    rpt::showReport(*r, this);
}

// QDialog passes accept, reject, Esc and the window's close button through done, so this one
// override stores the boxes for each of them, cancelling included. Returning without the base call
// is what keeps the dialog open.
void frmbordro2::done(int sonuc)
{
    // A text the settings file cannot hold keeps the screen open.
    if (!BilgiYaz())
        return;
    documents::BelgeListeFormu::done(sonuc);
}

}  // namespace payroll
