/*
 * Sets up the meal and aid list screens from one table entry per list, and opens their reports and
 * approval dialog. ayarlar() turns the entry into settings for the base form, which shows and
 * fills the grid; the constructor then adds the buttons and header sorting. Both reports are made
 * from the grid as it stands, and each maker returns null when its list does not apply.
 */
#include "documents/ui/YemekListesiFormu.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "rooms/OnayVeSecim.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

namespace documents {

namespace {

constexpr int kBlokSayisi = 3;

}  // namespace

// Static because its result is an argument of the base constructor: no member of this class exists
// yet, so the entry is looked up here again instead of being read from t_.
BelgeListeAyarlari YemekListesiFormu::ayarlar(YemekListesi liste)
{
    const YemekListesiTanimi& t = YemekListesiTanimiAl(liste);
    BelgeListeAyarlari a;
    a.baslik = t.baslik;
    // Column 1 keeps the ticks hidden: every layout of these lists prints every row.
    if (t.cinsiyetKolonu()) {
        // Both variants fill the same width: the free list has 23 + 23 + 6 = 52 for the two names
        // and the room, the paid list 22 + 22 + 8 = 52. Change these figures together.
        const bool parasiz = liste == YemekListesi::Parasiz;
        const double ad = parasiz ? 23 : 22;
        a.kolonlar = {{QStringLiteral("Seç"), 0},
                      {QStringLiteral("Konaklik No'su"), 7.37},
                      {QStringLiteral("Okul No'su"), 8.8},
                      {QStringLiteral("Öğrenci Adı"), ad},
                      {QStringLiteral("Öğrenci Soyadı"), ad},
                      {QStringLiteral("Sınıf"), 10},
                      {QStringLiteral("Oda No"), parasiz ? 6.0 : 8.0},
                      {QStringLiteral("Yatak No"), 10},
                      // The gender code, at the grid's usual width.
                      {QStringLiteral("Cinsiyet"), 9}};
    } else {
        a.kolonlar = {{QStringLiteral("Seç"), 0},          {QStringLiteral("Kons. No"), 7.4},
                      {QStringLiteral("Okul No"), 7.75},     {QStringLiteral("Öğrenci Adı"), 22},
                      {QStringLiteral("Öğrenci Soyadı"), 22}, {QStringLiteral("Sınıf"), 10},
                      {QStringLiteral("Oda No"), 8},        {QStringLiteral("Yatak No"), 10}};
    }
    a.kosul = t.kosul;
    a.siralamaSecenekleri = false;
    a.gosterSonraSiralar = false;
    a.isaret.satirTiklamasi = SatirTiklamasi::Yok;
    // The function object is kept after this function returns and holds t by reference, so the
    // entry has to live as long as the form; t_ relies on the same.
    a.satirDoldur = [&t](db::Recordset& rs, bool) { return YemekSatiri(rs, t); };
    return a;
}

YemekListesiFormu::YemekListesiFormu(YemekListesi liste, QString dugum, QWidget* parent)
    : BelgeListeFormu(ayarlar(liste), parent), liste_(liste), t_(YemekListesiTanimiAl(liste)),
      dugum_(std::move(dugum))
{
    setObjectName(t_.ekran);
    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), Frame5);
    connect(cmdOnaySecim, &QPushButton::clicked, this, &YemekListesiFormu::cmdOnaySecim_Click);
    // Without a gender column cmdlistecinsiyet stays null, so code that touches the button has to
    // check it first.
    if (t_.cinsiyetKolonu()) {
        placeTwips(cmdOnaySecim, 3100, 5650, 1150, 500);
        cmdlistecinsiyet = new QPushButton(QStringLiteral("Cinsiyet ve Sınıf Bazında Liste Al"), Frame5);
        placeTwips(cmdlistecinsiyet, 4300, 5650, 3200, 500);
        connect(cmdlistecinsiyet, &QPushButton::clicked, this, &YemekListesiFormu::cmdlistecinsiyet_Click);
    } else {
        placeTwips(cmdOnaySecim, 5600, 5650, 1850, 500);
    }

    // A click on a column header orders the rows by it (numbers as numbers,
    // texts in Turkish order); a click on a data row changes nothing.
    connect(&izgara(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Only header clicks go on, and column 0 is left out.
        if (e->row != 0 || e->col < 1)
            return;
        Spread_Sort(e->col);
        // Handles waiting events before the click handler returns, so another click can be served
        // inside this call; code added after it cannot assume an unchanged grid.
        QCoreApplication::processEvents();
    });

    rooms::OnaylariHazirla(dugum_, t_.onayBolumu, kBlokSayisi);
}

// Calls forms::Dialog directly, so opening work placed in BelgeListeFormu::showEvent does not run
// on these screens.
void YemekListesiFormu::showEvent(QShowEvent* e)
{
    // Opening moves the focus nowhere (the base form would put it into the number box).
    forms::Dialog::showEvent(e);
}

std::unique_ptr<YemekListesiRaporu> YemekListesiFormu::RaporHazirla()
{
    // With no rows the caller gets null and "Liste Al" ends without a message.
    if (izgara().maxRows() == 0)
        return nullptr;
    return rpt::make<YemekListesiRaporu>(izgara(), liste_);
}

std::unique_ptr<SinifCinsiyetRaporu> YemekListesiFormu::CinsiyetRaporuHazirla()
{
    // Guards against a call on the aid list, which has no gender column. There is no row check
    // here, unlike in RaporHazirla().
    if (!t_.cinsiyetKolonu())
        return nullptr;
    return rpt::make<SinifCinsiyetRaporu>(izgara(), liste_);
}

void YemekListesiFormu::ListeAl()
{
    if (auto r = RaporHazirla())
        rpt::showReport(*r, this);
}

void YemekListesiFormu::cmdOnaySecim_Click() { rooms::OnayDialogu(this, dugum_, t_.onayBolumu, kBlokSayisi); }

void YemekListesiFormu::cmdlistecinsiyet_Click()
{
    if (auto r = CinsiyetRaporuHazirla())
        rpt::showReport(*r, this);
}

}  // namespace documents
