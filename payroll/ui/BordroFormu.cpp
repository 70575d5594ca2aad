/*
 * Builds the part the payroll screens share on top of the document list form: list settings and
 * grid in the constructor, boxes in kutulariKur, stored values through BilgiOku and BilgiYaz. The
 * boxes are used without null checks, so kutulariKur must run before anything that reads or fills
 * them. Cell edits arrive through the grid's changed signal and rate edits through the rate box;
 * both paths recompute under hesaplaniyor_, so the cells they write are not taken for new edits.
 * Printing and closing both store the boxes first and stop if that is refused.
 */
#include "payroll/ui/BordroFormu.h"

#include "common/IniKutulari.h"

#include "payroll/OgrenciBordrosu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

namespace {

QLineEdit* Kutu(QWidget* ust, const QString& ad)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(ad);
    return e;
}

}  // namespace

// The settings are completed in a lambda because the base class needs them before this class has
// any members: tur_ is set only after the base stands. The lambda may therefore store `this` for
// later use but must not touch a member itself.
BordroFormu::BordroFormu(const QString& baslik, documents::BelgeListeAyarlari a, OgrenciBordrosuRaporu::Tur tur,
                         QWidget* parent)
    : documents::BelgeListeFormu(
          [&] {
              a.baslik = baslik;
              // Column constants such as kBrut and kSoyadi address these columns by position, so a
              // column inserted or moved here shifts what they point at.
              a.kolonlar = {{QStringLiteral("Seç"), 4},         {QStringLiteral("Konaklik No'su"), 8},
                            {QStringLiteral("Öğrenci Adı Soyadı"), 30}, {QStringLiteral("Brüt"), 12},
                            {QStringLiteral("Damga"), 10},      {QStringLiteral("Ele Geçen"), 12},
                            {QStringLiteral("adi"), 0},         {QStringLiteral("soyadi"), 0},
                            {QString(), 0}};
              // The text starts with AND because it extends a condition already begun; the
              // question mark takes the value "1".
              a.kosul = {QStringLiteral(" AND A_Ogr_Yardim=?"), {QStringLiteral("1")}};
              a.bosListeNedeni = QStringLiteral("Bordroya yalnız öğrenci kaydında \"Yardım\" işaretli öğrenciler girer.");
              a.numaraArama = false;
              a.adKolonu = kAdiSoyadi;
              a.soyadKolonu = kSoyadi;
              // Rows are filled only once the screen stands, so its rate box exists.
              a.satirDoldur = [this](db::Recordset& rs, bool) {
                  return BordroSatirMetinleri(BordroKaydiOku(rs), oranMetni());
              };
              return a;
          }(),
          parent),
      tur_(tur)
{
    grid::Grid& g = izgara();
    BordroIzgarasiKur(g);
    g.setLocked(-1, kBrut, false);
    g.setLocked(-1, kDamga, false);
    // The signal gives column then row while SatirHesapla takes row then column, so the lambda
    // swaps them. Both are int, and a direct connection would compile with the two mixed up.
    connect(&g, &grid::Grid::changed, this, [this](int kolon, int satir) { SatirHesapla(satir, kolon); });
}

// The caller makes the rate box because screens differ in its kind; here it only gets its name,
// place and signal. Positions are in twips within Frame5.
void BordroFormu::kutulariKur(QLineEdit* oranKutusu)
{
    oranKutusu_ = oranKutusu;
    // The payroll's boxes sit under the grid's buttons.
    setClientSizeTwips(11880, 9250);
    placeTwips(Frame5, 60, 1750, 11760, 7450);
    const char* etiketler[5] = {" Damga Vergisi", " Bordro Ayı", " Mutemet", " Liste Tarihi", " Tahakkuk Memuru"};
    const double sollar[5] = {120, 120, 3950, 3950, 7800}, ustler[5] = {6250, 6700, 6250, 6700, 6250};
    // Label1(2) and Label1(4) are the captions the layout prints.
    // The accrual officer's caption is the longest: its label is wider and
    // its box moves right so that the whole caption shows.
    const double genislikler[5] = {1500, 1500, 1500, 1500, 1950};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(etiketler[i]), Frame5);
        placeTwips(Label1[i], sollar[i], ustler[i], genislikler[i], 330);
    }
    oranKutusu->setObjectName(QStringLiteral("MaskEdBox1"));
    placeTwips(oranKutusu, 1650, 6230, 1000, 330);
    TXT_bordro_ayi = Kutu(Frame5, QStringLiteral("TXT_bordro_ayi"));
    placeTwips(TXT_bordro_ayi, 1650, 6680, 2150, 330);
    txt_mutemet = Kutu(Frame5, QStringLiteral("txt_mutemet"));
    placeTwips(txt_mutemet, 5450, 6230, 2250, 330);
    msk_tarih = new forms::MaskedEdit(QStringLiteral("##.##.####"), Frame5);
    msk_tarih->setObjectName(QStringLiteral("msk_tarih"));
    placeTwips(msk_tarih, 5450, 6680, 1300, 330);
    txt_tahakkuk = Kutu(Frame5, QStringLiteral("txt_tahakkuk"));
    // The wide fifth label ends at 7800 + 1950 = 9750, so this box starts at 9800; it ends at
    // 11650, still inside the frame's width of 11760.
    placeTwips(txt_tahakkuk, 9800, 6230, 1850, 330);
    CmdYuvarla = new QPushButton(QStringLiteral("&Yuvarlama Bilgileri"), Frame5);
    CmdYuvarla->setObjectName(QStringLiteral("CmdYuvarla"));
    placeTwips(CmdYuvarla, 3150, 5650, 2500, 500);
    Cmd_Liste->setText(QStringLiteral("&Liste Al"));

    // editingFinished comes on Enter or on leaving the box, so half-typed rates do not recompute
    // the rows.
    connect(oranKutusu, &QLineEdit::editingFinished, this, &BordroFormu::OranDegisti);
    connect(txt_mutemet, &QLineEdit::returnPressed, txt_tahakkuk, [this] { txt_tahakkuk->setFocus(); });
    // Day and month are padded to two digits to fit the mask: 5 March 2024 goes in as 05.03.2024.
    // The date is not among the stored values, so each opening starts from today.
    msk_tarih->setVbText(sys::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
}

// Uses the pure virtual oranYaz, so it cannot be called from this class's constructor; the
// deriving screen calls it.
void BordroFormu::BilgiOku()
{
    const BordroBilgileri b = BordroBilgiOku();
    oranYaz(b.damga);
    txt_mutemet->setText(b.mutemet);
    txt_tahakkuk->setText(b.tahakkuk);
    TXT_bordro_ayi->setText(b.ay);
    yuvarlama = YuvarlamaOku();
}

bool BordroFormu::BilgiYaz()
{
    // All three texts are checked before anything is written, so a refusal never leaves a partly
    // stored set. The label captions identify the boxes to the check.
    if (!common::IniyeYazilabilir({{txt_mutemet, txt_mutemet->text(), Label1[2]->text()},
                                   {txt_tahakkuk, txt_tahakkuk->text(), Label1[4]->text()},
                                   {TXT_bordro_ayi, TXT_bordro_ayi->text(), Label1[1]->text()}},
                                  this))
        return false;
    // Filled by position as rate, paying officer, accrual officer, month. All are texts, so a
    // swapped pair would compile and be stored under the wrong entry.
    BordroBilgiYaz({oranMetni(), txt_mutemet->text(), txt_tahakkuk->text(), TXT_bordro_ayi->text()});
    return true;
}

void BordroFormu::SatirHesapla(int satir, int kolon)
{
    // The recomputation writes cells of the same row: they are not edits.
    if (hesaplaniyor_)
        return;
    hesaplaniyor_ = true;
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    payroll::SatirHesapla(izgara(), satir, kolon, oranMetni());
    hesaplaniyor_ = false;
}

void BordroFormu::OranDegisti()
{
    // A refused rate leaves the listed rows with the amounts they had.
    if (!oranGecerli())
        return;
    hesaplaniyor_ = true;
    OranUygula(izgara(), oranMetni());
    hesaplaniyor_ = false;
}

BordroEkrani BordroFormu::ekran() const
{
    return {TXT_bordro_ayi->text(), txt_mutemet->text(), txt_tahakkuk->text(), listeTarihi(),
            Label1[2]->text(), Label1[4]->text()};
}

void BordroFormu::ListeAl()
{
    // The rate is checked first, so a refused one is neither stored by this call nor printed.
    if (!oranGecerli() || !BilgiYaz())
        return;
    // Numbering comes before the report is made from the same grid. With 27 ticked rows, the last
    // one falls on the second page of 26.
    SayfalariNumarala(izgara());
    auto r = rpt::make<OgrenciBordrosuRaporu>(izgara(), ekran(), tur_);
    rpt::showReport(*r, this);
}

// A QDialog's accept and reject both end in done, so cancelling the screen stores the boxes as
// well.
void BordroFormu::done(int sonuc)
{
    // A text the settings file cannot hold keeps the screen open.
    if (!BilgiYaz())
        return;
    documents::BelgeListeFormu::done(sonuc);
}

}  // namespace payroll
