/*
 * Extends the shared list form with a paper frame and a collapsible details frame, and turns the
 * ticked grid rows into printable reports. The constructor builds the boxes, records the base
 * layout, then loads the stored settings, approval and reference. A print runs from ListeAl
 * through sayiyiSakla to Rapor, which rebuilds spr1_, lets Cikti choose a layout from the ticks
 * and options, and feeds the report with paper rows, grid rows or both. Grid columns 1 (tick) and
 * 6 (free boarder flag) steer that choice.
 */
#include "documents/ui/Lst_HastaSevk.h"

#include "attendance/DevamDeposu.h"
#include "common/Frm_OnaySecimi.h"
#include "common/IniKutulari.h"
#include "common/OnayBloklari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "documents/HastaSevkRaporu.h"
#include "platform/db/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

namespace {

// Sizes are in twips, 1440 to the inch, so 15 make one pixel at 96 dpi. With the list at full
// height Frame4 starts at 8200 and Frame6 at 8200 + 1450 = 9650.
constexpr double kGenislik = 11880;
constexpr double kListeYuksekligi = 8200;
constexpr double kKagitYuksekligi = 1450;
constexpr double kMemurYuksekligi = 2350;
// With the details shown the list gives up this much of its height, so that
// the window fits a 768-pixel screen.
constexpr double kListeKisalmasi = 1800;

// Column order matters beyond the headings: the methods below read the grid by number, taking the
// tick from column 1, the boarding number from 2, the free boarder flag from 6 and "Numarası" from
// 8. Moving an entry means changing those reads too.
BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Hasta Sevk Kağıdı");
    a.kolonlar = {{QStringLiteral("Seç"), 4},           {QStringLiteral("Konaklik No"), 9},
                  {QStringLiteral("Öğrenci Adı"), 16},  {QStringLiteral("Öğrenci Soyadı"), 16},
                  {QStringLiteral("Okul Adı"), 22},      {QStringLiteral("Parasız Yatılı"), 8},
                  {QStringLiteral("Sınıfı"), 7},         {QStringLiteral("Numarası"), 8},
                  {QString(), 0}};
    a.satirDoldur = [](db::Recordset& rs, bool) {
        // The file is fetched inside the callback rather than captured, so no Database object is
        // held between rows.
        db::Database v = attendance::DevamDeposu::ArsivModuDosyasi();
        return HastaSevkListeSatiri(v, rs);
    };
    return a;
}

}  // namespace

Lst_HastaSevk::Lst_HastaSevk(QString dugum, QWidget* parent)
    : BelgeListeFormu(Ayarlar(), parent), dugum_(std::move(dugum))
{
    // The cast holds because sahip is a frame already parented to this dialog, so window() gives a
    // forms::Dialog. A widget outside such a dialog must not be passed.
    auto etiket = [](QWidget* sahip, const QString& yazi, double sol, double ust, double genislik) {
        auto* l = new QLabel(yazi, sahip);
        static_cast<forms::Dialog*>(sahip->window())->placeTwips(l, sol, ust, genislik, 300);
    };
    auto kutu = [this](QWidget* sahip, const char* ad, double sol, double ust, double genislik) {
        auto* e = new QLineEdit(sahip);
        e->setObjectName(QString::fromLatin1(ad));
        placeTwips(e, sol, ust, genislik, 315);
        return e;
    };
    auto tarih = [this](QWidget* sahip, const char* ad, const QString& maske, double sol, double ust) {
        auto* e = new forms::MaskedEdit(maske, sahip);
        e->setObjectName(QString::fromLatin1(ad));
        placeTwips(e, sol, ust, 1300, 315);
        return e;
    };

    // Paper data and options.
    Frame4 = new QGroupBox(this);
    placeTwips(Frame4, 60, kListeYuksekligi, 11760, kKagitYuksekligi - 50);
    etiket(Frame4, QStringLiteral(" Tarih"), 120, 150, 700);
    wliste_tarihi = tarih(Frame4, "wliste_tarihi", QStringLiteral("##/##/####"), 850, 120);
    wliste_tarihi->setToolTip(QStringLiteral("Tarihi gun-ay-yıl olaraka giriniz ( 01091997 gibi )"));
    etiket(Frame4, QStringLiteral(" Sayı"), 2300, 150, 600);
    wsayi = kutu(Frame4, "wsayi", 2900, 120, 1900);
    etiket(Frame4, QStringLiteral(" Kurum"), 4950, 150, 750);
    Text1 = kutu(Frame4, "Text1", 5700, 120, 5950);
    chkYarimListele = new QCheckBox(QStringLiteral("Hasta sevk kağıdını yarım sayfaya listele"), Frame4);
    placeTwips(chkYarimListele, 120, 560, 5200, 300);
    chkPYAyriListele = new QCheckBox(
        QStringLiteral("Parasız yatılı öğrencileri memur hasta sevk matbu formatında listele"), Frame4);
    placeTwips(chkPYAyriListele, 120, 920, 7300, 300);
    Command6 = new QPushButton(QStringLiteral("Onay Seç"), Frame4);
    placeTwips(Command6, 9650, 620, 1950, 500);

    // Civil-servant details.
    Frame6 = new QGroupBox(QStringLiteral("Parasız Yatılı Öğrenciler İçin Hasta Sevk Kağıdı Bilgileri"), this);
    placeTwips(Frame6, 60, kListeYuksekligi + kKagitYuksekligi, 11760, kMemurYuksekligi - 50);
    const QString tarihMaskesi = QStringLiteral("##.##.####");
    etiket(Frame6, QStringLiteral(" Kurum Yetkilisi Adı Soyadı"), 120, 300, 2700);
    yetkilinin_adi_soyadi = kutu(Frame6, "yetkilinin_adi_soyadi", 2850, 270, 3300);
    etiket(Frame6, QStringLiteral(" Ünvanı"), 6300, 300, 900);
    yetkili_unvan = kutu(Frame6, "yetkili_unvan", 7250, 270, 4350);
    etiket(Frame6, QStringLiteral(" Kurum Kayıt Çıkış Tarihi"), 120, 700, 2700);
    kurum_kayit_tarihi = tarih(Frame6, "kurum_kayit_tarihi", tarihMaskesi, 2850, 670);
    etiket(Frame6, QStringLiteral(" Kurum Kayıt Çıkış No"), 4300, 700, 2200);
    kurum_kayit_no = kutu(Frame6, "kurum_kayit_no", 6550, 670, 1500);
    // The three institutions share one row layout: index i ties together the name, date and number
    // boxes of a row, with row tops at 1100, 1500 and 1900.
    QLineEdit* adlar[3];
    forms::MaskedEdit* tarihler[3];
    QLineEdit* nolar[3];
    const char* adAdlari[] = {"kurulus_adi", "saglikkurum_adi", "txtKurulusAdi3"};
    const char* tarihAdlari[] = {"kurulus_kayit_tarihi", "saglikkurum_tarih", "saglikkurum_tarih2"};
    const char* noAdlari[] = {"kurulus_no", "saglikkurum_no", "saglikkurum_no2"};
    for (int i = 0; i < 3; ++i) {
        const double ust = 1100 + i * 400;
        etiket(Frame6, QStringLiteral(" Sağlık Kuruluşunun Adı"), 120, ust + 30, 2700);
        adlar[i] = kutu(Frame6, adAdlari[i], 2850, ust, 3300);
        etiket(Frame6, QStringLiteral(" Kuruluşun Kayıt Tarihi"), 6300, ust + 30, 2200);
        tarihler[i] = tarih(Frame6, tarihAdlari[i], tarihMaskesi, 8550, ust);
        etiket(Frame6, QStringLiteral(" No'su"), 9950, ust + 30, 650);
        nolar[i] = kutu(Frame6, noAdlari[i], 10600, ust, 1000);
    }
    // The members are unset until here, so nothing earlier may use them. The index order must
    // follow the name lists above, or a box would carry one object name and be printed as another.
    kurulus_adi = adlar[0];
    saglikkurum_adi = adlar[1];
    txtKurulusAdi3 = adlar[2];
    kurulus_kayit_tarihi = tarihler[0];
    saglikkurum_tarih = tarihler[1];
    saglikkurum_tarih2 = tarihler[2];
    kurulus_no = nolar[0];
    saglikkurum_no = nolar[1];
    saglikkurum_no2 = nolar[2];
    setTabOrder(yetkilinin_adi_soyadi, yetkili_unvan);
    setTabOrder(yetkili_unvan, kurum_kayit_tarihi);
    setTabOrder(kurum_kayit_tarihi, kurum_kayit_no);
    setTabOrder(kurum_kayit_no, kurulus_adi);
    // The list repeats the tab order, so that Enter, Down and Up walk the same path as Tab: four
    // authority boxes, then name, date and number for three rows, 13 in total.
    QList<QWidget*> kutular{yetkilinin_adi_soyadi, yetkili_unvan, kurum_kayit_tarihi, kurum_kayit_no};
    QWidget* onceki = kurum_kayit_no;
    for (int i = 0; i < 3; ++i)
        for (QWidget* w : {static_cast<QWidget*>(adlar[i]), static_cast<QWidget*>(tarihler[i]),
                           static_cast<QWidget*>(nolar[i])}) {
            // setTabOrder links just two widgets, so onceki carries the last one forward, also
            // from the number of one row to the name of the next.
            setTabOrder(onceki, w);
            onceki = w;
            kutular << w;
        }
    // The details are typed one after the other: Enter and Down move on, Up back.
    forms::installEnterNavigation(kutular);

    // Taken before the first yerlestir, which works out its positions from these originals.
    // Reading the current geometry there instead would shorten the list again at each switch.
    listeCercevesi_ = Frame5->geometry();
    liste_ = vaSpread2->geometry();
    dugmeUstu_ = Command3->y();
    Frame6->setVisible(false);
    yerlestir(false);
    // The window opens as tall as with the details shown; until the option
    // first changes it keeps that size.
    setClientSizeTwips(kGenislik, kListeYuksekligi - kListeKisalmasi + kKagitYuksekligi + kMemurYuksekligi);

    connect(chkYarimListele, &QCheckBox::clicked, this, [this](bool isaretli) {
        // The tick stands either way; the box is a reminder to choose A5 in the printer settings.
        // kuruluyor_ keeps it quiet while the constructor runs.
        if (isaretli && !kuruluyor_)
            sys::msgBox(QStringLiteral("Hasta sevk kağıdını A4'ün yarısı boyutunda bir çıktı almak için,öncelikle "
                                       "yazıcı ayarlarından, tanımlı yazıcınızın özelliklerinden A5 Kağıdını "
                                       "seçmelisiniz."),
                        sys::vbOKOnly, QStringLiteral("Uyarı"), this);
    });
    // clicked comes from the user and not from setChecked, so code that sets the option must call
    // the handler itself, as the opening does below.
    connect(chkPYAyriListele, &QCheckBox::clicked, this, [this] { chkPYAyriListele_Click(true); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        // The approval object is shared with other screens through besOnay(), so the count is set
        // again right before the dialog opens.
        common::besOnay().wonaysayisi = 1;
        common::Frm_OnaySecimi d(this);
        d.move(pos());
        d.exec();
    });
    // The reference is kept at every press of "Liste Al", also when no paper
    // follows; the list form prints only over a filled grid.
    connect(Cmd_Liste, &QPushButton::clicked, this, [this] {
        // With rows in the grid ListeAl stores the reference itself; testing for an empty grid
        // avoids writing it twice.
        if (izgara().maxRows() == 0) sayiyiSakla();
    });
    // Connections the base form made from this button to this object are cut first. Otherwise they
    // would run beside Cmd_Cikis_Click, which may refuse to close.
    disconnect(Cmd_Cikis, &QPushButton::clicked, this, nullptr);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &Lst_HastaSevk::Cmd_Cikis_Click);
    connect(wsayi, &QLineEdit::returnPressed, Text1, qOverload<>(&QWidget::setFocus));

    // Opening: today's date, the stored settings, approval and reference.
    wliste_tarihi->setVbText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const HastaSevkAyarlari s = HastaSevkAyarlariniOku();
    chkPYAyriListele->setChecked(s.memurFormu);
    // Opens the details for a stored option. The false keeps the focus from jumping to the
    // authority's name while the screen is still being set up.
    if (s.memurFormu) chkPYAyriListele_Click(false);
    yetkilinin_adi_soyadi->setText(s.yetkiliAdiSoyadi);
    yetkili_unvan->setText(s.yetkiliUnvan);
    kurulus_adi->setText(s.kurulusAdi);
    saglikkurum_adi->setText(s.saglikKurum);
    txtKurulusAdi3->setText(s.saglikKurum2);
    // Sabit_Onaylari_Oku takes no arguments, so the node and the count are put into the shared
    // object before it is called.
    common::BesOnay& onay = common::besOnay();
    onay.dugum = dugum_;
    onay.wonaysayisi = 1;
    onay.Sabit_Onaylari_Oku();
    wsayi->setText(SevkSayisiOku());
    // Last step of the opening: from here on the A5 reminder may appear.
    kuruluyor_ = false;
}

// Works from the recorded originals, so it can be called repeatedly and in either direction with
// the same result.
void Lst_HastaSevk::yerlestir(bool ayrintilar)
{
    const double kisalma = ayrintilar ? kListeKisalmasi : 0;
    // The recorded rectangles are in pixels while the constants are in twips; 1800 twips come to
    // 120 pixels at 96 dpi.
    const int px = forms::twipsToPixelsY(kisalma, this);
    // Only the bottom edge moves, so the frame and its grid lose height but keep their top left
    // corner.
    Frame5->setGeometry(listeCercevesi_.adjusted(0, 0, 0, -px));
    vaSpread2->setGeometry(liste_.adjusted(0, 0, 0, -px));
    // The three buttons share one row, so the recorded top of Command3 serves for them together.
    for (QPushButton* b : {Command3, Cmd_Liste, Cmd_Cikis})
        b->move(b->x(), dugmeUstu_ - px);
    const double ust = kListeYuksekligi - kisalma;
    placeTwips(Frame4, 60, ust, 11760, kKagitYuksekligi - 50);
    placeTwips(Frame6, 60, ust + kKagitYuksekligi, 11760, kMemurYuksekligi - 50);
    // Height without details is 8200 + 1450 = 9650; with them it is 6400 + 1450 + 2350 = 10200, or
    // 680 pixels at 96 dpi.
    setClientSizeTwips(kGenislik, ust + kKagitYuksekligi + (ayrintilar ? kMemurYuksekligi : 0));
}

// Brings the window in line with the option's present state; it does not change the option. odakla
// is true for a user's click and false during the opening.
void Lst_HastaSevk::chkPYAyriListele_Click(bool odakla)
{
    const bool acik = chkPYAyriListele->isChecked();
    Frame6->setVisible(acik);
    yerlestir(acik);
    // The taller window may not fit the screen it is shown on.
    if (isVisible()) forms::fitIntoScreen(this);
    if (acik && odakla) yetkilinin_adi_soyadi->setFocus();
}

// Filled by position: the option, the authority's name and title, then the three institutions. The
// order must match the fields of HastaSevkAyarlari, since the five texts could change places
// without a compile error.
HastaSevkAyarlari Lst_HastaSevk::ayarlar() const
{
    return {chkPYAyriListele->isChecked(), yetkilinin_adi_soyadi->text(), yetkili_unvan->text(),
            kurulus_adi->text(),           saglikkurum_adi->text(),       txtKurulusAdi3->text()};
}

// Saving is all or nothing: one text that fails the check stops both the write and the closing.
// Each entry pairs a box with its text and the label for the message; the three institutions share
// a label.
void Lst_HastaSevk::Cmd_Cikis_Click()
{
    // A text the settings file cannot hold as typed keeps the screen open.
    const QString kurulus = QStringLiteral("Sağlık Kuruluşunun Adı");
    if (!common::IniyeYazilabilir({{yetkilinin_adi_soyadi, yetkilinin_adi_soyadi->text(),
                                    QStringLiteral("Kurum Yetkilisi Adı Soyadı")},
                                   {yetkili_unvan, yetkili_unvan->text(), QStringLiteral("Ünvanı")},
                                   {kurulus_adi, kurulus_adi->text(), kurulus},
                                   {saglikkurum_adi, saglikkurum_adi->text(), kurulus},
                                   {txtKurulusAdi3, txtKurulusAdi3->text(), kurulus}},
                                  this))
        return;
    // The dates and register numbers are not among the settings, so they start empty at the next
    // opening.
    HastaSevkAyarlariniYaz(ayarlar());
    reject();
}

// Copies the rows whether ticked or not. The tick travels along as element 0 and the free boarder
// flag as element 5, so the receiver can still tell them apart.
QList<QStringList> Lst_HastaSevk::ListeSatirlari() const
{
    QList<QStringList> l;
    const grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= 9; ++c) s << g.text(r, c);
        l << s;
    }
    return l;
}

// True at the first row with "1" in both column 1 and column 6. An empty grid gives false.
bool Lst_HastaSevk::ParasizIsaretliVarmi() const
{
    const grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1).trimmed() == u'1' && g.text(r, 6) == u'1') return true;
    return false;
}

// Counterpart of ParasizIsaretliVarmi: a ticked row whose column 6 holds something other than "1",
// a blank included. Both can be true at once, which is what makes a combined document possible.
bool Lst_HastaSevk::DigerIsaretliVarmi() const
{
    const grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1).trimmed() == u'1' && g.text(r, 6) != u'1') return true;
    return false;
}

// The four flags go by position: option, free boarders ticked, others ticked, half page. Being
// bools, they could be swapped without a compile error.
SevkCiktisi Lst_HastaSevk::Cikti() const
{
    return SevkCiktisiSec(chkPYAyriListele->isChecked(), ParasizIsaretliVarmi(), DigerIsaretliVarmi(),
                          chkYarimListele->isChecked());
}

// Filled by position: addressee, authority name and title, its date and number, then name, date
// and number for three institutions. Neighbouring fields are texts, so a new field has to go in at
// the same place here and in the struct.
MemurFormuBilgileri Lst_HastaSevk::MemurBilgileri() const
{
    // An untouched date box prints nothing rather than its prompts.
    auto tarihMetni = [](const forms::MaskedEdit* e) { return e->value(); };
    return {Text1->text(),
            yetkilinin_adi_soyadi->text(),
            yetkili_unvan->text(),
            tarihMetni(kurum_kayit_tarihi),
            kurum_kayit_no->text(),
            kurulus_adi->text(),
            tarihMetni(kurulus_kayit_tarihi),
            kurulus_no->text(),
            saglikkurum_adi->text(),
            tarihMetni(saglikkurum_tarih),
            saglikkurum_no->text(),
            txtKurulusAdi3->text(),
            tarihMetni(saglikkurum_tarih2),
            saglikkurum_no2->text()};
}

// Rebuilds spr1_ from nothing, so rows of an earlier print cannot remain after ticks or options
// change.
void Lst_HastaSevk::kagitSatirlariniHazirla()
{
    spr1_.clear();
    const core::Oturum& o = core::oturum();
    // These values are the same on each paper of one print, so they are read once before the loop.
    SevkKagidiOrtak ortak{{o.ResmiBaslik1, o.ResmiBaslik2, o.ResmiBaslik3, o.ResmiBaslik4},
                          wsayi->text(),
                          wliste_tarihi->value(),
                          Text1->text(),
                          {o.OnayBloklari[1][0], o.OnayBloklari[1][1], o.OnayBloklari[1][2]},
                          o.OkulIsmi};
    const bool memur = chkPYAyriListele->isChecked();
    db::Database v = attendance::DevamDeposu::ArsivModuDosyasi();
    const grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r) {
        // With the option off a ticked row passes whatever its column 6 holds. With it on, a
        // ticked row with "1" there is skipped, as the printed request covers it, and one with "0"
        // still gets a paper.
        if (g.text(r, 1) != u'1' || (memur && g.text(r, 6) != u'0')) continue;
        // The boarding number is looked up in the file; a number that yields no student adds no
        // paper row and the loop goes on.
        const std::optional<SevkOgrencisi> ogr = SevkOgrencisiOku(v, qint64(core::N_TVAL(g.text(r, 2))));
        if (ogr) spr1_ << SevkSatiri(ortak, *ogr, g.text(r, 8));
    }
}

// Returns null when the ticks leave nothing to print. The paper rows are rebuilt before the
// choice, so Spr_1() reflects the current ticks even then.
std::unique_ptr<rpt::Report> Lst_HastaSevk::Rapor()
{
    kagitSatirlariniHazirla();
    const bool yarim = chkYarimListele->isChecked();
    switch (Cikti()) {
    case SevkCiktisi::Hicbiri:
        return nullptr;
    // Full and half page are one report class; the yarim flag tells it which to lay out.
    case SevkCiktisi::TamSayfa:
    case SevkCiktisi::YarimSayfa:
        return rpt::make<HastaSevkRaporu>(spr1_, yarim);
    case SevkCiktisi::MemurFormu:
        // The printed request is built from the grid rows and the details frame, not from spr1_.
        return rpt::make<HastaSevkMemurRaporu>(ListeSatirlari(), MemurBilgileri());
    case SevkCiktisi::Birlesik: {
        auto kagitlar = rpt::make<HastaSevkRaporu>(spr1_, yarim);
        // Both reports must be run before their pages are taken for the joined document. The
        // papers are passed first and the request forms second.
        kagitlar->run();
        auto formlar = rpt::make<HastaSevkMemurRaporu>(ListeSatirlari(), MemurBilgileri());
        formlar->run();
        return BirlesikSevkBelgesi(kagitlar->pages(), formlar->pages());
    }
    }
    return nullptr;
}

// The next opening offers this reference again; a file that cannot be
// written says so rather than bringing back an older one unannounced.
void Lst_HastaSevk::sayiyiSakla()
{
    // A failed write only warns; the caller goes on, so the print still follows.
    if (!SevkSayisiYaz(wsayi->text()))
        sys::msgBox(QStringLiteral("\"Sayı\" desimalno.ini dosyasına yazılamadı; bir sonraki açılışta eski sayı gelecek."),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
}

// The reference is stored before the report is built, so it is kept even when no row is ticked and
// no report opens.
void Lst_HastaSevk::ListeAl()
{
    sayiyiSakla();
    std::unique_ptr<rpt::Report> r;
    {
        // The inner block ends the hourglass before the report is shown, so the wait cursor covers
        // just the building.
        forms::Hourglass kum;
        r = Rapor();
    }
    // showReport gets a reference, so r has to stay alive until the call returns.
    if (r) rpt::showReport(*r, this);
}

}  // namespace documents
