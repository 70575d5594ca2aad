/*
 * Runs a search through past school years on the GUI thread and lists the hits in a grid. The four
 * boxes are read into one set of criteria, which also decides whether the search can be started.
 * GecmisYillardaAra then does the work and reports back through callbacks that set the status
 * label, add grid rows and advance the bar. Pending events are processed between steps, so the
 * stop button and closing the screen work during the call. Both clear the flag that the search
 * polls. The result frame is enabled only after a search with hits, and a click on a row then
 * tells where that student is recorded.
 */
#include "students/ui/Frm_Find_Ogrenci.h"

#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "core/Programlar.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/ProgressBox.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/GecmisYilArama.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace students {

namespace {

// Blank rows shown while there are few or no hits. Their year cell is empty, which is how
// vaSpread1_Click tells them from results.
constexpr int kBosSatir = 18;
constexpr int kSutun = 8;

// Lets waiting clicks, keys and repaints through. Any slot of the form can run inside this call,
// so state such as aramaSuruyor_ may differ after it returns.
void Bekle() { QCoreApplication::processEvents(); }

}  // namespace

Frm_Find_Ogrenci::Frm_Find_Ogrenci(const QString&, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_Find_Ogrenci"));
    setWindowTitle(core::BaslikaSurumEkle(QStringLiteral("GEÇMİŞ YILLARDA ÖĞRENCİ ARAMA")));
    setCentring(Centring::OverMainWindow);
    setClientSizeTwips(10440, 7680);

    auto* frame1 = new QGroupBox(QStringLiteral("Geçmiş yıllarda aranacak öğrenciye ait bilgiler"), this);
    placeTwips(frame1, 120, 60, 10200, 2400);
    // The order is fixed: GecmisAramaKriteriOku receives the boxes by index as boarding number,
    // school number, first name, surname.
    const char* etiketler[4] = {" Konaklik No", " Okul No", " Adı", " Soyadı"};
    const int uzunluk[4] = {8, 8, 20, 20};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(etiketler[i]), frame1);
        placeTwips(l, 120, 300 + i * 390, 1200, 315);
        kutular_[i] = new QLineEdit(frame1);
        kutular_[i]->setObjectName(QStringLiteral("w_ogr(%1)").arg(i));
        kutular_[i]->setMaxLength(uzunluk[i]);
        placeTwips(kutular_[i], 1380, 300 + i * 390, i < 2 ? 1320 : 3000, 315);
        connect(kutular_[i], &QLineEdit::textChanged, this, &Frm_Find_Ogrenci::AramaTusunuAyarla);
        kutular_[i]->installEventFilter(this);
    }
    check1_ = new QCheckBox(QStringLiteral("Öğrenci adının tamamını karşılaştır."), frame1);
    placeTwips(check1_, 4500, 300, 4200, 315);
    ara_ = new QPushButton(QStringLiteral("Öğrenci Aramayı &Başlat (F10)"), frame1);
    // The search button's caption is the longest: it takes the room the
    // other two leave.
    placeTwips(ara_, 4500, 700, 2880, 480);
    durdur_ = new QPushButton(QStringLiteral("Aramayı &Durdur"), frame1);
    placeTwips(durdur_, 7425, 700, 1605, 480);
    cikis_ = new QPushButton(QStringLiteral("&Geri Dön"), frame1);
    placeTwips(cikis_, 9060, 700, 1020, 480);
    ilerleme_ = new forms::ProgressBox(frame1);
    placeTwips(ilerleme_, 4500, 1320, 5580, 300);
    durum_ = new QLabel(frame1);
    placeTwips(durum_, 4500, 1740, 5580, 315);

    frame2_ = new QGroupBox(this);
    placeTwips(frame2_, 120, 2520, 10200, 5040);
    izgara_ = new grid::GridView(frame2_);
    placeTwips(izgara_, 60, 120, 10080, 4860);
    izgara_->setToolTip(QStringLiteral("BİLGİLERİ SIRALAMAK İÇİN İSTEDİĞİNİZ ALANIN BAŞLIĞINA TIKLAYINIZ."));
    izgara_->installEventFilter(this);
    grid::Grid& g = vaSpread1();
    g.setMaxCols(kSutun);
    const char* basliklar[kSutun] = {"YIL", "*", "KONAKLIK NO", "OKUL NO", "ADI", "SOYADI", "ANA ADI", "BABA ADI"};
    const double genislik[kSutun] = {9, 2.5, 12.5, 9, 15, 14, 12, 12};
    for (int c = 1; c <= kSutun; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }
    g.setMaxRows(kBosSatir);
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) { vaSpread1_Click(e->col, e->row); });

    connect(ara_, &QPushButton::clicked, this, &Frm_Find_Ogrenci::Cmd_Ara_Click);
    connect(durdur_, &QPushButton::clicked, this, &Frm_Find_Ogrenci::Cmd_Durdur_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(cikis_);
    // Closing the screen during a search stops it at its next step.
    connect(this, &QDialog::finished, this, [this] {
        aramaSuruyor_ = false;
        // aramaSuruyor_ also goes false on a plain stop or a normal end, so a separate flag is
        // needed to tell Cmd_Ara_Click that the screen was closed.
        kapandi_ = true;
    });

    durdur_->setEnabled(false);
    frame2_->setEnabled(false);
    durum_->setText(core::oturum().OkulIsmi);
    // The boxes are still empty and have sent no textChanged, so the button's first state is set
    // by hand.
    AramaTusunuAyarla();
}

Frm_Find_Ogrenci::~Frm_Find_Ogrenci() { aramaSuruyor_ = false; }

grid::Grid& Frm_Find_Ogrenci::vaSpread1() const { return *izgara_->grid(); }

void Frm_Find_Ogrenci::AramaTusunuAyarla()
{
    const GecmisAramaKriteri k = GecmisAramaKriteriOku(kutular_[0]->text(), kutular_[1]->text(), kutular_[2]->text(),
                                                       kutular_[3]->text(), false);
    // Input with an error keeps the button enabled, so that starting the search can show the
    // message. Only empty criteria without an error disable it.
    ara_->setEnabled(!k.bos() || !k.hata.isEmpty());
}

// Takes the row count through 0 so that the last search's rows are dropped, also those added
// beyond the 18, before the blank ones are made.
void Frm_Find_Ogrenci::izgarayiBosalt()
{
    grid::Grid& g = vaSpread1();
    g.setMaxRows(0);
    g.setMaxRows(kBosSatir);
}

// The share of files done, from 0 to 1: 3 of 12 gives 0.25. The casts prevent integer division,
// and adimSayisi_ is kept at 1 or more so the divisor is not zero.
void Frm_Find_Ogrenci::ilerlemeGoster() { ilerleme_->ilerlemeCiz(double(adim_) / double(adimSayisi_)); }

void Frm_Find_Ogrenci::Cmd_Ara_Click()
{
    // A second start while a search runs (F10 between two files) is ignored.
    if (aramaSuruyor_ || !ara_->isEnabled())
        return;
    izgarayiBosalt();
    // Stays disabled until a search ends with hits, also when the criteria are refused below.
    frame2_->setEnabled(false);
    AramaTusunuAyarla();
    const GecmisAramaKriteri k = GecmisAramaKriteriOku(kutular_[0]->text(), kutular_[1]->text(), kutular_[2]->text(),
                                                       kutular_[3]->text(), check1_->isChecked());
    if (!k.hata.isEmpty()) {
        sys::msgBox(k.hata, sys::vbOKOnly, QString(), this);
        return;
    }

    bulunanSayisi_ = 0;
    adim_ = 0;
    AramaGozlemcisi g;
    g.dosyaBasliyor = [this](const AranacakDosya& d) {
        durum_->setText(d.etiket());
        // Shows the new label before the file is read, and is the point where a click on stop or a
        // close is noticed for each file.
        Bekle();
    };
    g.bulundu = [this](const BulunanOgrenci& b) { BulunanEkle(b); };
    g.bozukDosya = [this](const AranacakDosya& d) { sys::msgBox(BozukDosyaMesaji(d), sys::vbOKOnly, QString(), this); };
    g.dosyaBitti = [this] {
        ++adim_;
        ilerlemeGoster();
    };
    g.suruyor = [this] { return aramaSuruyor_; };
    // The bar fills with the files searched: two a year folder.
    g.basliyor = [this](int dosyaSayisi) { adimSayisi_ = qMax(1, dosyaSayisi); };

    // Declared outside the block because the messages below need it after the hourglass has gone
    // out of scope.
    GecmisAramaSonucu s;
    {
        forms::Hourglass kum;
        durum_->clear();
        // Must be set before the Bekle below: a stop clicked there clears it again, and setting it
        // later would lose that click.
        aramaSuruyor_ = true;
        durdur_->setEnabled(true);
        ilerleme_->ilerlemeCiz(0);
        Bekle();
        s = GecmisYillardaAra(k, g);
        durdur_->setEnabled(false);
        aramaSuruyor_ = false;
    }
    if (kapandi_)
        return;   // closed while searching: nobody is left to tell
    if (s.tekYil) {
        sys::msgBox(TekYilMesaji(), sys::vbOKOnly, QString(), this);
    } else {
        sys::msgBox(AramaSonucMesaji(s), sys::vbOKOnly, QString(), this);
        if (s.bulunan > 0) {
            frame2_->setEnabled(true);
            izgara_->setFocus();
        }
    }
    durum_->setText(core::oturum().OkulIsmi);
    adim_ = 0;
    ilerleme_->bosalt();
}

// Runs nested inside Cmd_Ara_Click, which is still waiting for GecmisYillardaAra. It only clears
// the flag; the search ends when it next asks, and the hits listed so far stay.
void Frm_Find_Ogrenci::Cmd_Durdur_Click()
{
    aramaSuruyor_ = false;
    Bekle();
}

void Frm_Find_Ogrenci::BulunanEkle(const BulunanOgrenci& b)
{
    grid::Grid& g = vaSpread1();
    ++bulunanSayisi_;
    // The first 18 hits fill the blank rows; the 19th finds maxRows at 18 and grows the grid to
    // 19.
    if (g.maxRows() < bulunanSayisi_)
        g.setMaxRows(bulunanSayisi_);
    const int r = bulunanSayisi_;
    // The column numbers must match the headings set in the constructor and the cells
    // vaSpread1_Click reads back.
    g.setText(r, 1, b.yil);
    g.setText(r, 2, QString(b.harf));
    g.setText(r, 3, QString::number(b.konaklikNo));
    g.setText(r, 4, QString::number(b.okulNo));
    g.setText(r, 5, b.adi);
    g.setText(r, 6, b.soyadi);
    g.setText(r, 7, b.anaAdi);
    g.setText(r, 8, b.babaAdi);
    core::HucreyeGit(g, r, 0, false, true);
}

void Frm_Find_Ogrenci::vaSpread1_Click(int sutun, int satir)
{
    // Also keeps a header click from sorting during a search, while BulunanEkle still addresses
    // rows by their running number.
    if (!frame2_->isEnabled())
        return;
    grid::Grid& g = vaSpread1();
    if (satir == 0) {
        if (sutun >= 1)
            core::SpreadSirala(g, sutun, 1);
        return;
    }
    if (satir < 1 || satir > g.maxRows() || g.text(satir, 1).trimmed().isEmpty())
        return;
    // Read from the clicked row's cells, not from a list of hits, so it stays right after a sort.
    // The message takes year and letter last, though they are columns 1 and 2.
    sys::msgBox(KayitYeriMesaji(g.text(satir, 3), g.text(satir, 4), g.text(satir, 5), g.text(satir, 6),
                                g.text(satir, 1), g.text(satir, 2)),
                sys::vbOKOnly, QString(), this);
}

bool Frm_Find_Ogrenci::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Consumed here, since Escape would otherwise reach the dialog's escape button and close
        // the screen.
        if (nesne == izgara_ && tus == Qt::Key_Escape) {
            Bekle();
            kutular_[0]->setFocus();
            return true;
        }
        for (QLineEdit* k : kutular_) {
            if (nesne != k)
                continue;
            // Consumed so that Enter moves on to the next control and does not go on to press a
            // button of the dialog.
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (tus == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
            if (tus == Qt::Key_F10) {
                // The key is consumed even when the button is disabled; it just does nothing then.
                if (ara_->isEnabled())
                    Cmd_Ara_Click();
                return true;
            }
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace students
