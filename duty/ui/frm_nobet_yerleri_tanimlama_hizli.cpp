/*
 * Holds one date's duties in an editable grid between a fetch and a save. The constructor builds
 * the widgets and opens giris_, which does the loading, row changes and saving on the grid, while
 * the handlers here decide when that may happen. They share degisti_, which marks edits not yet
 * stored, and the enabled state of the add, delete and save buttons. A successful fetch turns
 * those buttons on, and going back to the date box turns them off again.
 */
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "duty/HizliNobet.h"
#include "duty/NobetDevirRaporu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace duty {

namespace {
const QString kIsaretsiz = QStringLiteral("&Tüm Öğrenciler İşaretsiz");
const QString kIsaretli = QStringLiteral("&Tüm Öğrenciler İşaretli");
}  // namespace

frm_nobet_yerleri_tanimlama_hizli::frm_nobet_yerleri_tanimlama_hizli(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Hizli Nöbet Yeri İşleme"));
    setClientSizeTwips(14160, 8400);

    auto* etiket = new QLabel(QStringLiteral("Nöbet Tarihi"), this);
    placeTwips(etiket, 120, 150, 1200, 285);
    msk_tarih = new forms::DateBox(this);
    placeTwips(msk_tarih, 1380, 120, 1335, 330);
    Command1 = new QPushButton(QStringLiteral("Nöbetleri &Getir"), this);
    placeTwips(Command1, 2880, 90, 1900, 390);

    sp1_ = new grid::GridView(this);
    placeTwips(sp1_, 120, 600, 13920, 6900);

    Command4 = new QPushButton(QStringLiteral("Satır &Ekle"), this);
    placeTwips(Command4, 120, 7700, 1500, 480);
    Command5 = new QPushButton(QStringLiteral("Satır &Sil"), this);
    placeTwips(Command5, 1740, 7700, 1500, 480);
    cmd_save = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(cmd_save, 3360, 7700, 1500, 480);
    Command3 = new QPushButton(this);
    forms::makeTwoWay(Command3, kIsaretsiz, kIsaretli);
    placeTwips(Command3, 5400, 7700, 2700, 480);
    Cmd_Liste = new QPushButton(QStringLiteral("Nöbet Devir Teslim Listesi Al"), this);
    placeTwips(Cmd_Liste, 8220, 7700, 3300, 480);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Command2, 12540, 7700, 1500, 480);
    setEscapeButton(Command2);

    // The clerk's order: the date, "Getir", the rows it fetched, the row and
    // save commands under them, "Çıkış" last.
    {
        const QList<QWidget*> sira = {msk_tarih, Command1, sp1_,     Command4, Command5,
                                      cmd_save,  Command3, Cmd_Liste, Command2};
        // Qt links tab stops in pairs, so the loop starts at 1 and joins each widget to the one
        // before it; nine widgets give eight links.
        for (qsizetype i = 1; i < sira.size(); ++i) setTabOrder(sira[i - 1], sira[i]);
    }

    // The quick entry always works on KONAKLIK.MDB, whatever the archive mode.
    core::KomutCalistir(QStringLiteral("Form:Load"), [&] {
        // If opening the database fails, giris_ stays null; the handlers that use it test for that
        // and return at once.
        giris_ = std::make_unique<HizliNobetGirisi>(core::YilVeritabaniAc(QString()), dugum_);
    });
    HizliGridiHazirla(sp1());
    msk_tarih->setVbText(core::TarihMetni(sys::clock().today()));
    yazmaDugmeleri(false);
    // The filter goes in before setFocus so that the first entry into the date box is seen too.
    msk_tarih->installEventFilter(this);
    msk_tarih->setFocus();

    connect(Command1, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::NobetleriGetir);
    connect(Command4, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::SatirEkle);
    connect(Command5, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::SatirSil);
    connect(cmd_save, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::Kaydet);
    connect(Command3, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::TumunuIsaretle);
    connect(Cmd_Liste, &QPushButton::clicked, this, &frm_nobet_yerleri_tanimlama_hizli::ListeAl);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, after the grid has been prepared, so that setting it up cannot reach
    // hucreDegisti and count as an edit.
    connect(&sp1(), &grid::Grid::changed, this, &frm_nobet_yerleri_tanimlama_hizli::hucreDegisti);
}

// Defined here because the header only forward-declares HizliNobetGirisi, and unique_ptr needs the
// complete type to delete it.
frm_nobet_yerleri_tanimlama_hizli::~frm_nobet_yerleri_tanimlama_hizli() = default;

grid::Grid& frm_nobet_yerleri_tanimlama_hizli::sp1() const
{
    return *sp1_->grid();
}

void frm_nobet_yerleri_tanimlama_hizli::yazmaDugmeleri(bool acik)
{
    Command4->setEnabled(acik);
    Command5->setEnabled(acik);
    cmd_save->setEnabled(acik);
}

bool frm_nobet_yerleri_tanimlama_hizli::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the date box: nothing can be added or saved until the rows of
    // the date in it are fetched.
    if (watched == msk_tarih && event->type() == QEvent::FocusIn) yazmaDugmeleri(false);
    return forms::Dialog::eventFilter(watched, event);
}

void frm_nobet_yerleri_tanimlama_hizli::NobetleriGetir()
{
    if (!giris_) return;
    // When offerToSave returns false the fetch is dropped and the grid keeps its edits, since
    // loading would replace them.
    if (degisti_ &&
        !forms::offerToSave(this, true, saveQuestion(), [this] { return Kaydet(); }))
        return;
    const bool tamam = core::KomutCalistir(QStringLiteral("NobetleriYukle"),
                                           [&] { giris_->NobetleriYukle(sp1(), msk_tarih->vbText()); });
    // Cleared after the load, not before, so that a change reported while the grid is being filled
    // does not count as the clerk's edit.
    degisti_ = false;
    // A failed load leaves the buttons as they were, normally off since the visit to the date box.
    if (tamam) yazmaDugmeleri(true);
}

void frm_nobet_yerleri_tanimlama_hizli::SatirEkle()
{
    if (!giris_) return;
    giris_->SatirEkle(sp1(), msk_tarih->vbText());
    degisti_ = true;
    cmd_save->setEnabled(true);
    // The new row is typed into next: its first box after the date it was
    // given.
    grid::caretToAddedRow(*sp1_, sp1().maxRows(), hizli::Tarih + 1);
}

void frm_nobet_yerleri_tanimlama_hizli::SatirSil()
{
    // With no rows there is no active row to delete, and an empty grid must not be marked as
    // changed.
    if (!giris_ || sp1().maxRows() < 1) return;
    giris_->SatirSil(sp1(), sp1().activeRow());
    degisti_ = true;
    cmd_save->setEnabled(true);
}

void frm_nobet_yerleri_tanimlama_hizli::hucreDegisti(int sutun, int satir)
{
    if (!giris_) return;
    // A tick in the Sec column only picks rows for the hand-over list, so it does not raise the
    // save question by itself.
    if (sutun != hizli::Sec) degisti_ = true;
    giris_->HucreDegisti(sp1(), sutun, satir);
    cmd_save->setEnabled(true);
}

bool frm_nobet_yerleri_tanimlama_hizli::Kaydet()
{
    if (!giris_) return false;
    // Stays false when the command fails before the inner Kaydet returns, so a failure and a
    // refused save end the same way: degisti_ stays set, and callers such as the fetch know not to
    // discard the rows.
    bool kaydedildi = false;
    core::KomutCalistir(QStringLiteral("NobetleriKaydet"), [&] { kaydedildi = giris_->Kaydet(sp1(), this, common::SoruKutusu(this)); });
    if (!kaydedildi) return false;
    degisti_ = false;
    Command4->setEnabled(true);
    Command5->setEnabled(true);
    // Off until the next row or cell change, which turns it on again.
    cmd_save->setEnabled(false);
    return true;
}

void frm_nobet_yerleri_tanimlama_hizli::TumunuIsaretle()
{
    // Leaves before the button is turned, so on an empty grid its caption does not flip without
    // any rows following it.
    if (sp1().maxRows() < 1) return;
    const bool isaretle = !forms::turnTwoWay(Command3);
    // The duty:: prefix is needed: without it the name finds this member function, which hides the
    // free function that sets the ticks.
    duty::TumunuIsaretle(sp1(), isaretle);
}

std::unique_ptr<NobetDevirRaporu> frm_nobet_yerleri_tanimlama_hizli::ListeHazirla()
{
    return rpt::make<NobetDevirRaporu>(sp1());
}

void frm_nobet_yerleri_tanimlama_hizli::ListeAl()
{
    auto r = ListeHazirla();
    // The report is only lent to showReport; r owns it and frees it when this method returns.
    rpt::showReport(*r, this);
}

}  // namespace duty
