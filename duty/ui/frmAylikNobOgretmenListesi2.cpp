/*
 * Shows a month day by day in a grid and prints it as a letter. Choosing a month, using a row's
 * button and showing the letter lead to ListeyiYenile, which reads the days and names from the
 * year's database into satirlar_ and redraws the grid from it. Grid row r is element r - 1 of
 * satirlar_, and RaporHazirla prints from the same rows without reading them again. The letter's
 * upper and lower texts are edited in a panel laid over the grid, and the modified flags of their
 * documents tell whether edits are still to be stored.
 */
#include "duty/ui/frmAylikNobOgretmenListesi2.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "duty/AylikBelletmenListesiRaporu.h"
#include "duty/ui/NobetEkranlari.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace duty {

namespace {

// Grid columns are counted from 1. KolTarih is hidden and holds the date text that OgretmenIsle
// hands to the roster; the date the user sees is in KolUzunTarih.
enum Kolon { KolTarih = 1, KolUzunTarih, KolGun, KolDugme, KolBelletmen, KolNobetci };

// The grid's colours are packed with blue in the high byte and red in the low one. So 0x0000FF is
// pure red, and 0xE6FFFF has full red and green with blue at 0xE6, which is 230.
constexpr quint32 kKirmizi = 0x0000FF;     // RGB 255, 0, 0
constexpr quint32 kAcikSari = 0xE6FFFF;    // RGB 255, 255, 230
constexpr double kBaslikYuksekligi = 24.5;

void uyar(const QString& metin, int simge, QWidget* sahip)
{
    sys::msgBox(metin, sys::vbOKOnly | simge, QStringLiteral("Uyarı"), sahip);
}

}  // namespace

// Clears both lists first, so a second call does not double the entries. The default month is
// given as a position in the list, not as the a.ay value kept with the item.
void AyVeKagitListeleriniDoldur(QComboBox& aylar, QComboBox& kagitlar)
{
    aylar.clear();
    for (const AySecenegi& a : AyListesi()) aylar.addItem(a.ad, a.ay);
    aylar.setCurrentIndex(VarsayilanAySirasi(sys::clock().today()));
    // Each paper keeps its code beside its caption: the caption is not read back.
    kagitlar.clear();
    for (const QString& ebat : KagitEbatlari()) kagitlar.addItem(ebat, KagitKodu(ebat));
    kagitlar.setCurrentIndex(0);
}

frmAylikNobOgretmenListesi2::frmAylikNobOgretmenListesi2(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Aylık Nöbetci Belletmen listesi"));
    setClientSizeTwips(13200, 8520);

    auto* ayEtiketi = new QLabel(QStringLiteral("Listelenecek Ay"), this);
    placeTwips(ayEtiketi, 120, 150, 1500, 285);
    cmbListelenecekAylar = new QComboBox(this);
    placeTwips(cmbListelenecekAylar, 1680, 105, 2200, 330);
    auto* kagitEtiketi = new QLabel(QStringLiteral("Kağıt Ebadı"), this);
    placeTwips(kagitEtiketi, 4100, 150, 1200, 285);
    cmbSayfaEbat = new QComboBox(this);
    placeTwips(cmbSayfaEbat, 5300, 105, 1700, 330);
    Shape1 = new QFrame(this);
    Shape1->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); border: 1px solid black;"));
    placeTwips(Shape1, 7300, 150, 400, 255);
    Label4 = new QLabel(QStringLiteral("Kırmızı Satırlar Tatil Günleridir."), this);
    placeTwips(Label4, 7800, 150, 3600, 285);

    sp1 = new grid::GridView(this);
    placeTwips(sp1, 120, 570, 12960, 7020);
    izgarayiKur();

    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(cmdListeAl, 120, 7800, 1800, 495);
    Cmd_Metin = new QPushButton(QStringLiteral("&Metin Düzenle"), this);
    placeTwips(Cmd_Metin, 2040, 7800, 1800, 495);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cmdCikis, 11280, 7800, 1800, 495);
    lblNobetYok = new QLabel(kNobetKaydiYokMetni, this);
    lblNobetYok->setWordWrap(true);
    lblNobetYok->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(lblNobetYok, 4000, 7800, 7100, 495);
    lblNobetYok->hide();

    frSayfaSonu = new QGroupBox(QStringLiteral("Sayfa Sonu Metni Düzenleme"), this);
    placeTwips(frSayfaSonu, 600, 570, 12000, 7020);
    // The panel lies over the grid, so it has to paint its own background or the grid would show
    // through.
    frSayfaSonu->setAutoFillBackground(true);
    auto* ustEtiketi = new QLabel(QStringLiteral("Üst Metin"), frSayfaSonu);
    placeTwips(ustEtiketi, 120, 300, 3000, 255);
    rtf_ust = new QTextEdit(frSayfaSonu);
    placeTwips(rtf_ust, 120, 570, 11760, 2500);
    Label3 = new QLabel(QStringLiteral("{CALISMAYILI} - {AYADI} - {OKULMUDURU} - {MUDURYRDADI}"), frSayfaSonu);
    placeTwips(Label3, 120, 3120, 8000, 255);
    auto* altEtiketi = new QLabel(QStringLiteral("Alt Metin"), frSayfaSonu);
    placeTwips(altEtiketi, 120, 3450, 3000, 255);
    rtf_alt = new QTextEdit(frSayfaSonu);
    placeTwips(rtf_alt, 120, 3720, 11760, 2600);
    cmdKapat = new QPushButton(QStringLiteral("Ka&pat"), frSayfaSonu);
    placeTwips(cmdKapat, 10080, 6420, 1800, 450);
    for (QTextEdit* e : {rtf_ust, rtf_alt}) {
        e->setAcceptRichText(true);
        e->setFont(QFont(QStringLiteral("Arial"), 10));
    }
    frSayfaSonu->hide();

    // The roster guards its writes with its own node, also when opened from here.
    gunEkrani = [this](const QString& tarih) { frm_nobet_yerleri_tanimlama::Liste2Ac(this, core::TarihOku(tarih)); };

    // Qt emits activated only when the user picks an item, so filling the list below does not
    // start a refresh by itself.
    connect(cmbListelenecekAylar, &QComboBox::activated, this, [this] { ListeyiYenile(); });
    connect(cmdListeAl, &QPushButton::clicked, this, [this] {
        // Without a report nothing more happens here, because RaporHazirla has already given the
        // reason.
        if (auto r = RaporHazirla()) {
            rpt::showReport(*r, this);
            ListeyiYenile();
        }
    });
    connect(Cmd_Metin, &QPushButton::clicked, this, [this] {
        frSayfaSonu->show();
        frSayfaSonu->raise();
        rtf_ust->setFocus();
    });
    connect(cmdKapat, &QPushButton::clicked, this, [this] { MetinleriKapat(); });
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(&spread(), &grid::Grid::buttonClicked, this, [this](int col, int row, int) {
        // Row 0 is the header and has no day behind it.
        if (col == KolDugme && row >= 1) OgretmenIsle(row);
    });

    // Loading can leave the documents marked as modified. Clearing the flags right after it makes
    // hasUnsavedChanges() count only what is typed later.
    MetinleriOku(*rtf_ust->document(), *rtf_alt->document());
    rtf_ust->document()->setModified(false);
    rtf_alt->document()->setModified(false);
    // The month has to be chosen before the first refresh, which takes the month from the position
    // in this list.
    AyVeKagitListeleriniDoldur(*cmbListelenecekAylar, *cmbSayfaEbat);
    ListeyiYenile();
}

frmAylikNobOgretmenListesi2::~frmAylikNobOgretmenListesi2() = default;

grid::Grid& frmAylikNobOgretmenListesi2::spread() const { return *sp1->grid(); }

// Sets headers, widths and styles for whole columns while there are no rows yet, so izgarayaYaz
// can replace the rows without setting them again.
void frmAylikNobOgretmenListesi2::izgarayiKur()
{
    grid::Grid& g = spread();
    g.setMaxCols(6);
    g.setMaxRows(0);
    const struct {
        const char* baslik;
        double genislik;
    } kolonlar[6] = {{"", 0},
                     {"Tarih", 13.12},
                     {"Haftanın Günü", 11.5},
                     {"ÖĞRETMEN İŞLE", 10.62},
                     {"Belletmen Öğretmen Adı Soyadı", 20.25},
                     {"Nöbetci Öğretmen Adı Soyadı", 21.37}};
    // Columns count from 1 and the table from 0: column 2 takes kolonlar[1], "Tarih".
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, QString::fromUtf8(kolonlar[c - 1].baslik));
        g.setColWidth(c, kolonlar[c - 1].genislik);
    }
    g.setColHidden(KolTarih, true);
    g.setRowHeight(0, kBaslikYuksekligi);
    // The lock covers the whole grid; the button style below lifts it for its own column, the one
    // the user works with.
    g.setLocked(-1, -1, true);
    grid::CellStyle cok;
    cok.multiLine = true;
    g.setStyle(grid::Scope::column(KolBelletmen), cok);
    g.setStyle(grid::Scope::column(KolNobetci), cok);
    grid::CellStyle dugme;
    dugme.kind = grid::CellKind::Button;
    dugme.buttonCaption = QStringLiteral("Öğretmen İşle");
    dugme.locked = false;
    g.setStyle(grid::Scope::column(KolDugme), dugme);
}

QString frmAylikNobOgretmenListesi2::ayAdi() const { return cmbListelenecekAylar->currentText(); }

// The old rows are dropped first, so a read that fails at once leaves an empty grid and not the
// month shown before. If it fails after the days were read, the grid shows the days with whatever
// names had been filled in.
void frmAylikNobOgretmenListesi2::ListeyiYenile()
{
    satirlar_.clear();
    bool nobetVar = true, acildi = true;
    {
        // The surrounding block ends the hourglass before the message box at the end can open.
        forms::Hourglass kum;
        try {
            db::Database v = core::YilVeritabaniAc(QString());
            satirlar_ = AyinGunleri(v, cmbListelenecekAylar->currentIndex(), core::oturum().OgretimYili);
            nobetVar = NobetKaydiVarmi(v);
            NobetcileriYaz(v, satirlar_);
        } catch (const std::exception&) {
            acildi = false;
        }
        izgarayaYaz();
    }
    // No duty yet is a state of the file, not news at every refresh: a box
    // before the screen and again after every month chosen or day entered
    // would take the keys typed meanwhile.
    lblNobetYok->setVisible(acildi && !nobetVar);
    if (!acildi)
        uyar(QStringLiteral("KONAKLIK.MDB dosyası açılamadı; nöbetler listelenemedi."), sys::vbExclamation, this);
}

void frmAylikNobOgretmenListesi2::izgarayaYaz()
{
    grid::Grid& g = spread();
    // Going through 0 makes the grid build its rows anew instead of resizing the old ones.
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar_.size()));
    int r = 0;
    for (const GunSatiri& s : satirlar_) {
        ++r;
        g.setText(r, KolTarih, s.tarihMetni);
        g.setText(r, KolUzunTarih, s.uzunTarih);
        g.setText(r, KolGun, s.gunAdi);
        g.setText(r, KolBelletmen, s.belletmen);
        g.setText(r, KolNobetci, s.nobetci);
        g.setBackColor(r, KolUzunTarih, s.tatil ? kKirmizi : kAcikSari);
        // The height grows with the lines of text in the row, so that names stacked in one cell
        // can be read: a day with 3 lines gets three units.
        g.setRowHeight(r, kSatirBirimYuksekligi * s.satirSayisi);
    }
}

void frmAylikNobOgretmenListesi2::OgretmenIsle(int satir)
{
    // With 30 days loaded, rows 1 to 30 are accepted, and 0 and 31 are ignored.
    if (satir < 1 || satir > int(satirlar_.size())) return;
    // Taken before the roster opens, because the refresh afterwards rebuilds the grid.
    const QString tarih = spread().text(satir, KolTarih);
    if (gunEkrani) gunEkrani(tarih);
    ListeyiYenile();
}

// Also serves as saveChanges(). The modified flags are cleared only after a successful write, so
// after a failed one the texts still count as unsaved. Closing without the right returns true as
// well, since nothing is left that could be stored.
bool frmAylikNobOgretmenListesi2::MetinleriKapat()
{
    // Without the right the panel closes and nothing is written.
    if (core::DegisiklikYetkisiVarmi(dugum_, this)) {
        const QString hata = MetinleriYaz(*rtf_ust->document(), *rtf_alt->document());
        if (!hata.isEmpty()) {
            sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
            return false;
        }
        rtf_ust->document()->setModified(false);
        rtf_alt->document()->setModified(false);
    }
    frSayfaSonu->hide();
    return true;
}

bool frmAylikNobOgretmenListesi2::hasUnsavedChanges() const
{
    // Texts the user may not store are no pending edits to ask about.
    return (rtf_ust->document()->isModified() || rtf_alt->document()->isModified()) && core::YazmaHakkiVar(dugum_);
}

bool frmAylikNobOgretmenListesi2::saveChanges() { return MetinleriKapat(); }

// Prints satirlar_ as last loaded. The texts come straight from the edit boxes, so the letter also
// carries edits that have not been stored yet.
std::unique_ptr<AylikBelletmenListesiRaporu> frmAylikNobOgretmenListesi2::RaporHazirla()
{
    if (!MektuptaNobetVar(satirlar_)) {
        uyar(AydaNobetYokMetni(satirlar_, ayAdi()), sys::vbInformation, this);
        return nullptr;
    }
    return rpt::make<AylikBelletmenListesiRaporu>(satirlar_, *rtf_ust->document(), *rtf_alt->document(), ayAdi(),
                                                  MektupAyarlariniOku(core::oturum().OgretimYili),
                                                  cmbSayfaEbat->currentData().toInt());
}

}  // namespace duty
