/*
 * Shows the rooms on the left and the beds of the selected room on the right, and passes every
 * edit on to veri_, which owns both grids and the data behind them. Moving to another row in the
 * room list goes through OdaSec, which can refuse and so keep the old room. In the bed grid, typed
 * numbers, Enter, Delete and F10 each lead to a call on veri_. Kayit stores the beds, and yenile
 * then brings the list row, the description and the red label back in step with the room veri_
 * says is shown.
 */
#include "rooms/frm_Odayerleri.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "rooms/Frm_Yeni_Oda.h"
#include "rooms/OnayVeSecim.h"
#include "rooms/YatakYerleriRaporu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rooms {

frm_Odayerleri::frm_Odayerleri(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(kOdaYerleriBasligi);
    setClientSizeTwips(12000, 8580);
    auto* cerceve1 = new QGroupBox(this);
    cerceve1->setObjectName(QStringLiteral("Frame1(1)"));
    placeTwips(cerceve1, 120, 60, 11760, 5640);
    // The database is chosen by the session's ArsivTuru. If it cannot be opened veri_ stays null,
    // and the two views below get grids of their own so that the window can still be built.
    core::KomutCalistir(QStringLiteral("Getir"), [this] {
        veri_ = std::make_unique<OdaYerleri>(core::YilVeritabaniAc(core::oturum().ArsivTuru), dugum_);
    });
    // The views show the grids of the data work, which keeps them without a window.
    vagoster_ = veri_ ? new grid::GridView(&veri_->odaListesi(), cerceve1) : new grid::GridView(cerceve1);
    vagoster_->setObjectName(QStringLiteral("vagoster"));
    placeTwips(vagoster_, 120, 180, 4380, 5340);
    spr_oda_ = veri_ ? new grid::GridView(&veri_->yataklar(), cerceve1) : new grid::GridView(cerceve1);
    spr_oda_->setObjectName(QStringLiteral("spr_oda"));
    placeTwips(spr_oda_, 4620, 180, 7020, 4200);
    auto* etiket = new QLabel(QStringLiteral(" Bina/Kat/Oda Açıklaması"), cerceve1);
    etiket->setObjectName(QStringLiteral("Label2"));
    placeTwips(etiket, 4620, 4440, 2600, 255);
    txtAciklama_ = new QLineEdit(cerceve1);
    txtAciklama_->setObjectName(QStringLiteral("txtAciklama"));
    txtAciklama_->setReadOnly(true);
    placeTwips(txtAciklama_, 4620, 4700, 7020, 315);
    ayri_ = new QLabel(cerceve1);
    ayri_->setWordWrap(true);
    ayri_->setStyleSheet(QStringLiteral("color: #A00000;"));
    placeTwips(ayri_, 4620, 5060, 7020, 480);

    auto* cerceve0 = new QGroupBox(this);
    cerceve0->setObjectName(QStringLiteral("Frame1(0)"));
    placeTwips(cerceve0, 120, 5760, 11760, 2700);
    // Each entry names the variable that receives the button, so one loop fills the member
    // cmd_save_ and the local pointers alike. Positions leave gaps of 120: the first button ends
    // at 1620 and the next starts at 1740.
    struct Dugme { QPushButton** hedef; const char* ad; const char* baslik; double sol, gen; };
    QPushButton *duzelt = nullptr, *tanim = nullptr, *f10 = nullptr, *liste = nullptr, *cikis = nullptr;
    const Dugme dugmeler[] = {
        {&duzelt, "cmd_duzelt", "&Düzeltme", 120, 1500},
        {&cmd_save_, "cmd_save", "K&ayıt", 1740, 1500},
        {&tanim, "Command1", "&Bina / Kat / Oda Tanımlama", 3360, 3000},
        {&f10, "Cmd_F10", "Öğren&ci Ekle (F10)", 6480, 2100},
        {&liste, "cmdliste", "&Liste Al", 8700, 1440},
        {&cikis, "cmd_cikis", "Çı&kış", 10260, 1380},
    };
    for (const Dugme& d : dugmeler) {
        *d.hedef = new QPushButton(QString::fromUtf8(d.baslik), cerceve0);
        (*d.hedef)->setObjectName(QString::fromUtf8(d.ad));
        placeTwips(*d.hedef, d.sol, 180, d.gen, 480);
    }
    auto* yardim = new QPlainTextEdit(cerceve0);
    yardim->setObjectName(QStringLiteral("Text1(7)"));
    yardim->setReadOnly(true);
    placeTwips(yardim, 120, 780, 11520, 1800);
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    yardim->setPlainText(QStringLiteral(
        "Soldaki Tablo oda  bilgilerini , sağdaki ise odadaki öğrencileri gösterir. Bir odaya  "
        "öğrenci eklemek istediğinizde öncelikle sağdaki tabloda boş bir alan işaretleyip daha sonra F10 "
        "ile öğrencilerden herhangi birini seçiniz . Yada konaklik numaralarını bildiğiniz öğrencileri "
        "kendiniz tabloya ekleyiniz.Silmek için ise ögrencinin olduğu satırı sağdaki tablodan seçip delete "
        "tuşuna basınız."));
    setEscapeButton(cikis);

    // The button handlers are connected before the null test below, so each one, or the method it
    // calls, checks veri_ itself.
    connect(duzelt, &QPushButton::clicked, this, [this] { if (veri_) veri_->Duzeltme(); });
    connect(cmd_save_, &QPushButton::clicked, this, [this] { Kayit(); });
    connect(tanim, &QPushButton::clicked, this, [this] { OdaTanimlama(); });
    // The button passes false and the F10 key in the bed grid passes true; seciciAc and
    // SeciciIleEkle treat the two differently.
    connect(f10, &QPushButton::clicked, this, [this] { seciciAc(false); });
    connect(liste, &QPushButton::clicked, this, [this] { ListeAl(); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    if (!veri_) return;
    grid::Grid& o = veri_->odaListesi();
    // Whatever moves the current row of the room list shows that room's beds,
    // after the save question; a refused save keeps the room shown.
    connect(&o, &grid::Grid::leaveCell, this, [this](grid::LeaveCellEvent* e) {
        // A row below 1 is no room, and a move onto the room already shown needs no reload.
        if (e->newRow < 1 || e->newRow == veri_->gosterilenSatir()) return;
        bool kaldi = false;
        core::KomutCalistir(QStringLiteral("Getir"), [&] { kaldi = !veri_->OdaSec(e->newRow); });
        // Cancelling keeps the list on the room whose beds are still displayed; otherwise the two
        // grids would show different rooms.
        if (kaldi) e->cancel = true;
        yenile();
    });
    grid::Grid& y = veri_->yataklar();
    connect(&y, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) { yatakTusu(e); });
    connect(&y, &grid::Grid::changed, this, [this](int c, int r) {
        // Only the number column identifies a student, so changes in the other columns need no
        // lookup.
        if (c != kYsNo) return;
        // A number typed over a bed's student takes the student out of the
        // room only when the clerk says so; "Hayır" keeps the student.
        grid::Grid& g = veri_->yataklar();
        // The cell already holds the new text here, so the previous student has to come from
        // veri_. Zero means that the bed was free.
        const qint64 eski = veri_->yataktaki(r);
        // With 412 in the bed, typing 412 with spaces around it asks nothing, while 413 or an
        // emptied cell asks.
        if (eski != 0 && g.text(r, kYsNo).trimmed() != QString::number(eski)) {
            const QString ad = (g.text(r, kYsAdi).trimmed() + u' ' + g.text(r, kYsSoyadi).trimmed()).trimmed();
            const QString soru = QStringLiteral("%1 numaralı öğrenci (%2) bu yataktan çıkarılsın mı?").arg(eski).arg(ad);
            // No is the default button, so an Enter pressed by habit leaves the student in his
            // bed.
            if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, kOdaYerleriBasligi, this)
                != sys::vbYes) {
                // Should this write raise the changed event again, the cell equals the old number
                // and no second question appears.
                g.setText(r, kYsNo, QString::number(eski));
                return;
            }
        }
        // Reached when the bed was free, the number stayed the same or the removal was confirmed.
        veri_->NumaraDegisti(r);
    });

    // The first fill comes after the connections, and yenile then copies the resulting state to
    // the text fields.
    core::KomutCalistir(QStringLiteral("kapasite"), [this] { veri_->KapasiteGoster(OdaYerleri::Mod::Yeniden); });
    yenile();
    // The beds take the keys when the screen opens, on the first bed.
    if (y.maxRows() >= 1) y.setActiveCell(1, kYsNo);
    spr_oda_->setFocus();
}

// veri_ is a member and is destroyed before QWidget deletes its children, so views left to Qt
// would outlive their grids. Deleting a child also removes it from its parent, so it is not
// deleted twice.
frm_Odayerleri::~frm_Odayerleri()
{
    // The views go before the grids they show.
    delete vagoster_;
    delete spr_oda_;
}

// Both accessors go through the views rather than veri_, so they also work when the database did
// not open.
grid::Grid& frm_Odayerleri::odaListesi() const { return *vagoster_->grid(); }
grid::Grid& frm_Odayerleri::yataklar() const { return *spr_oda_->grid(); }

void frm_Odayerleri::yenile()
{
    if (!veri_) return;
    // Zero or less means that no room is shown; the description is then emptied and the list row
    // left alone.
    const int r = veri_->gosterilenSatir();
    grid::Grid& o = veri_->odaListesi();
    // The list's current row follows the room shown (its leave-cell handler
    // lets a move onto the room shown pass without a question).
    if (r > 0 && o.activeRow() != r) o.setActiveCell(r, 1);
    txtAciklama_->setText(r > 0 ? o.text(r, kOlAciklama) : QString());
    ayri_->setText(veri_->AyriListeMetni());
}

// Handles Enter (13) in the number column, Delete (46) and F10 (121), and sets vk to 0 for each
// key it takes. Other keys pass unchanged.
void frm_Odayerleri::yatakTusu(grid::KeyDownEvent* e)
{
    grid::Grid& y = veri_->yataklar();
    const int r = y.activeRow();
    if (e->vk == 13 && y.activeCol() == kYsNo) {
        e->vk = 0;
        // A number still being typed is committed first, so that NumaraGir works with the finished
        // cell. If the commit is refused the editor stays open.
        if (y.editMode() && !y.commitEdit()) return;
        bool bulundu = false;
        core::KomutCalistir(QStringLiteral("Ogrenci getir"), [&] { bulundu = veri_->NumaraGir(r); });
        // A student found moves the cursor to the next bed, from row 2 to row 3; in the last row,
        // or with no student found, it stays where it is.
        if (bulundu && r < y.maxRows())
            y.setActiveCell(r + 1, kYsNo);
        else
            y.setActiveCell(r, kYsNo);
    } else if (e->vk == 46 && !y.editMode()) {
        e->vk = 0;
        veri_->Sil(r);
        yenile();
    } else if (e->vk == 121) {
        e->vk = 0;
        seciciAc(true);
    }
}

void frm_Odayerleri::seciciAc(bool f10)
{
    if (!veri_) return;
    // The flag travels through the session because OgrenciSec is given nothing but the parent; it
    // has to be set before the call.
    core::oturum().SadeceOdasizlar = true;
    const qint64 no = OgrenciSec(this);
    // Zero means that nobody was picked. The button also needs at least one room in the list, a
    // test the F10 key skips.
    if (no != 0 && (f10 || veri_->odaListesi().maxRows() > 0)) OgrenciEkle(no, f10);
    spr_oda_->setFocus();
}

void frm_Odayerleri::OgrenciEkle(qint64 konaklikNo, bool f10)
{
    if (!veri_) return;
    // The target is the bed row that is active once the picker has closed, so the row marked
    // beforehand receives the student.
    const int r = veri_->yataklar().activeRow();
    core::KomutCalistir(QStringLiteral("Ogrenci getir"), [&] { veri_->SeciciIleEkle(konaklikNo, r, f10); });
}

bool frm_Odayerleri::Kayit()
{
    // Without beds on screen there is nothing to store, and the result is false.
    if (!veri_ || veri_->yataklar().maxRows() < 1) return false;
    bool ok = false;
    core::KomutCalistir(QStringLiteral("kaydet"), [&] { ok = veri_->YerleriKaydet(common::SoruKutusu(this)); });
    // The display is refreshed after a refused save as well; the caller learns the outcome from
    // ok.
    yenile();
    return ok;
}

void frm_Odayerleri::OdaTanimlama()
{
    if (!veri_) return;
    // Answering Yes with a save that fails stops here, so the beds remain for correction.
    // Answering No goes on to the definitions.
    if (veri_->degisti() &&
        sys::msgBox(kYerlerKaydetSorusu, sys::vbYesNo | sys::vbInformation, kOdaYerleriBasligi) == sys::vbYes &&
        !Kayit())
        return;
    {
        // The inner block destroys the definitions dialog before the room list is read again.
        Frm_Yeni_Oda f(this, dugum_);
        f.exec();
    }
    core::KomutCalistir(QStringLiteral("kapasite"), [this] { veri_->KapasiteGoster(OdaYerleri::Mod::Yeniden); });
    yenile();
}

void frm_Odayerleri::ListeAl()
{
    if (!veri_) return;
    // The report takes the bed grid itself, so it prints the room on screen, including edits not
    // yet saved.
    auto r = rpt::make<YatakYerleriRaporu>(veri_->yataklar());
    rpt::showReport(*r, this);
}

// Without data there can be nothing unsaved.
bool frm_Odayerleri::hasUnsavedChanges() const { return veri_ && veri_->degisti(); }

bool frm_Odayerleri::saveChanges() { return Kayit(); }

// Uses the same text and title constants as the question in OdaTanimlama.
forms::SaveQuestion frm_Odayerleri::saveQuestion() const
{
    return {kYerlerKaydetSorusu, kOdaYerleriBasligi, sys::vbInformation};
}

}  // namespace rooms
