/*
 * Seats students in study rooms through two panes, each a room list over a seat grid. veri_
 * supplies the four grids and does the seating work; the dialog puts views over them and turns
 * clicks, keys, drags and buttons into calls on veri_. A caret move in a room list chooses the
 * room whose seats the pane shows, and yenile() then brings carets, description, capacity and
 * notes in line with veri_. Changes wait there until Kayit(), which saveChanges() also runs. If
 * the database cannot be opened, veri_ stays null and the button handlers do nothing.
 */
#include "rooms/Frm_etudyerleri.h"

#include "common/EkranAcici.h"
#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/grid/GridView.h"
#include "rooms/OdaYerleri.h"
#include "rooms/OnayVeSecim.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rooms {

Frm_etudyerleri::Frm_etudyerleri(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(kEtutBasligi);
    // Two panes side by side, each a room list over a seat grid with its
    // buttons beside it; the seat grid takes what the pane leaves, so that a
    // long name and surname show whole, and the window still fits a 1024
    // pixels wide screen.
    const double bolme = 7320;   // a pane's width
    const double ara = 120;      // between the panes and at the frame's sides
    const double dugmeGenisligi = 1560;
    // A seat grid gets 7320 - 60 - 1560 = 5700 twips. The frame is 2 * 7320 + 3 * 120 = 15000 wide
    // and the window 15240, which is 1016 pixels at 15 twips per pixel; more than 60 further twips
    // per pane would push it past 1024.
    const double siraGenisligi = bolme - 60 - dugmeGenisligi;
    const double cerceve = 2 * bolme + 3 * ara;
    setClientSizeTwips(cerceve + 240, 9360);
    // Opened before the views are built, because they are constructed on its grids. An exception
    // here leaves veri_ null; the views are then made without data, and the early return further
    // down skips the grid signals.
    core::KomutCalistir(QStringLiteral("Getir"), [this] {
        veri_ = std::make_unique<EtutYerleri>(core::YilVeritabaniAc(core::oturum().ArsivTuru), dugum_);
    });

    auto* ust = new QGroupBox(this);
    ust->setObjectName(QStringLiteral("Frame1"));
    placeTwips(ust, 120, 60, cerceve, 6660);
    const char* listeAdlari[] = {"Spr_Etut_Bilgi", "Spr_Etut_Bilgi1"};
    const char* siraAdlari[] = {"spr_etud", "spr_etud1"};
    for (int b = 0; b < 2; ++b) {
        const double sol = ara + b * (bolme + ara);
        liste_[b] = veri_ ? new grid::GridView(&veri_->odaListesi(b), ust) : new grid::GridView(ust);
        liste_[b]->setObjectName(QString::fromUtf8(listeAdlari[b]));
        placeTwips(liste_[b], sol, 180, bolme, 2640);
        spr_[b] = veri_ ? new grid::GridView(&veri_->siralar(b), ust) : new grid::GridView(ust);
        spr_[b]->setObjectName(QString::fromUtf8(siraAdlari[b]));
        placeTwips(spr_[b], sol, 2940, siraGenisligi, 3240);
        ayri_[b] = new QLabel(ust);
        ayri_[b]->setWordWrap(true);
        ayri_[b]->setStyleSheet(QStringLiteral("color: #A00000;"));
        placeTwips(ayri_[b], sol, 6200, bolme, 420);
        spr_[b]->setRowDragEnabled(true);
        // Index 1 of the button arrays serves the left pane, index 0 the right one.
        const int indis = b == kSolBolme ? 1 : 0;
        auto* yukari = new QPushButton(QStringLiteral("▲"), ust);
        yukari->setObjectName(QStringLiteral("Cmd_Yukari(%1)").arg(indis));
        auto* asagi = new QPushButton(QStringLiteral("▼"), ust);
        asagi->setObjectName(QStringLiteral("Cmd_Asagi(%1)").arg(indis));
        auto* ekle = new QPushButton(QStringLiteral("Öğr. Ekle F10"), ust);
        ekle->setObjectName(b == kSolBolme ? QStringLiteral("Cmd_F10") : QStringLiteral("Cmd_F101"));
        placeTwips(yukari, sol + siraGenisligi + 60, 2940, dugmeGenisligi, 600);
        placeTwips(asagi, sol + siraGenisligi + 60, 3600, dugmeGenisligi, 600);
        placeTwips(ekle, sol + siraGenisligi + 60, 4260, dugmeGenisligi, 600);
        // The arrows have no caption for an access key: Ctrl+Up and
        // Ctrl+Down in the pane's seats press them.
        spr_[b]->setRowMoveButtons(yukari, asagi);
        connect(yukari, &QPushButton::clicked, this, [this, b] { YukariAsagi(b, true); });
        connect(asagi, &QPushButton::clicked, this, [this, b] { YukariAsagi(b, false); });
        connect(ekle, &QPushButton::clicked, this, [this, b] { TopluEkle(b); });
    }
    auto* alt = new QGroupBox(this);
    alt->setObjectName(QStringLiteral("Frame2"));
    placeTwips(alt, 120, 6780, cerceve, 2520);
    auto* etiket = new QLabel(QStringLiteral(" Etüt Açıklaması"), alt);
    placeTwips(etiket, 120, 180, 1500, 255);
    txtEtut_Aciklama_ = new QLineEdit(alt);
    txtEtut_Aciklama_->setObjectName(QStringLiteral("txtEtut_Aciklama"));
    txtEtut_Aciklama_->setReadOnly(true);
    placeTwips(txtEtut_Aciklama_, 1680, 150, 7200, 315);
    auto* kapasiteEtiketi = new QLabel(QStringLiteral(" Kapasite"), alt);
    placeTwips(kapasiteEtiketi, 9060, 180, 900, 255);
    txt_kapasite_ = new QLineEdit(alt);
    txt_kapasite_->setObjectName(QStringLiteral("txt_kapasite"));
    txt_kapasite_->setReadOnly(true);
    placeTwips(txt_kapasite_, 9960, 150, 900, 315);

    QPushButton *tanim = nullptr, *duzelt = nullptr, *sil = nullptr, *kayit = nullptr, *cikis = nullptr;
    struct Dugme { QPushButton** hedef; const char* ad; const char* baslik; };
    const Dugme dugmeler[] = {{&tanim, "Cmd_Etut_Tanimla", "Etüt Tanımlama "}, {&duzelt, "cmd_duzelt", "&Düzeltme"},
                              {&sil, "cmd_delete", "&Sil"}, {&kayit, "cmd_save", "K&ayıt"},
                              {&cikis, "Cmd_Cikis", "Çı&kış"}};
    double sol = 120;
    for (const Dugme& d : dugmeler) {
        *d.hedef = new QPushButton(QString::fromUtf8(d.baslik), alt);
        (*d.hedef)->setObjectName(QString::fromUtf8(d.ad));
        placeTwips(*d.hedef, sol, 560, 2340, 480);
        sol += 2460;
    }
    auto* yardim = new QPlainTextEdit(alt);
    yardim->setReadOnly(true);
    placeTwips(yardim, 120, 1120, cerceve - 240, 1300);
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    yardim->setPlainText(QStringLiteral(
        "Soldaki Tablo etüd bilgilerini , sağdaki ise etüddeki öğrencileri gösterir. Bir etüde yeni bir öğrenci "
        "eklemek istediğinizde öncelikle sağdaki tabloda bos bir alan işaretleyip daha sonra F10 ile öğrencilerden "
        "herhangi biriniz seçiniz . Yada konaklik numaralarını bildiğiniz öğrencileri kendiniz tabloya "
        "ekleyiniz.Silmek için ise ögrencinin olduğu satırı sağdaki tablodan seçip delete tuşuna basınız."));
    setEscapeButton(cikis);

    connect(tanim, &QPushButton::clicked, this, [this] {
        if (veri_) core::KomutCalistir(QStringLiteral("Getir"), [this] { veri_->EtutTanimla(); });
        yenile();
    });
    connect(duzelt, &QPushButton::clicked, this, [this] { if (veri_) veri_->Duzeltme(); });
    connect(sil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(kayit, &QPushButton::clicked, this, [this] { Kayit(); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    // The button handlers connected above test veri_ themselves; the grid handlers below use it
    // untested and depend on this return.
    if (!veri_) return;

    for (int b = 0; b < 2; ++b) {
        grid::Grid& l = veri_->odaListesi(b);
        // OdaSec() is asked to switch the pane to the new row. When it returns false the move is
        // cancelled, and the caret stays on the room whose seats are shown. The row already shown
        // is passed over, so putting the caret back in yenile() does not select the room again.
        connect(&l, &grid::Grid::leaveCell, this, [this, b](grid::LeaveCellEvent* e) {
            if (e->newRow < 1 || e->newRow == veri_->gosterilenSatir(b)) return;
            bool kaldi = false;
            core::KomutCalistir(QStringLiteral("Getir"), [&] { kaldi = !veri_->OdaSec(b, e->newRow); });
            if (kaldi) e->cancel = true;
            yenile();
        });
        // A click on the row already shown is no room change, so it is handled here: veri_ is told
        // that the pane was chosen, and yenile() refreshes the description and capacity for the
        // pane veri_ holds as active.
        connect(&l, &grid::Grid::clicked, this, [this, b](grid::ClickEvent* e) {
            if (e->row >= 1 && e->row == veri_->gosterilenSatir(b)) veri_->BolmeSecildi(b);
            yenile();
        });
        grid::Grid& g = veri_->siralar(b);
        connect(&g, &grid::Grid::keyDownEvent, this, [this, b](grid::KeyDownEvent* e) { siraTusu(b, e); });
        connect(&g, &grid::Grid::changed, this, [this](int, int) { veri_->HucreDegisti(); });
        // Once the number of the row being left is blank, the columns from kEsAdi to kEsAciklama
        // are emptied, so that no name stays on a seat without a number.
        connect(&g, &grid::Grid::leaveCell, this, [this, b](grid::LeaveCellEvent* e) {
            grid::Grid& s = veri_->siralar(b);
            if (e->oldRow >= 1 && s.text(e->oldRow, kEsNo).trimmed().isEmpty())
                for (int c = kEsAdi; c <= kEsAciklama; ++c) s.setText(e->oldRow, c, QString());
        });
        connect(&g, &grid::Grid::gotFocus, this, [this, b] { sonSira_ = b; });
        connect(&g, &grid::Grid::clicked, this, [this, b](grid::ClickEvent* e) {
            sonSira_ = b;
            if (e->row >= 1 && e->col == kEsBaskan) {
                // BaskanTiklandi() is called with the check mark already changed, so a click that
                // did not toggle the box itself is made to do so first.
                if (!e->toggledCheck) veri_->siralar(b).toggleCheck(e->row, kEsBaskan);
                veri_->BaskanTiklandi(b, e->row);
            } else if (e->row == 0 && b == kSolBolme) {
                veri_->Sirala(e->col);
            }
        });
        connect(&g, &grid::Grid::dragOver, this, [this, b](grid::DragEvent* e) {
            if (e->row >= 1) veri_->siralar(b).setActiveCell(e->row, kEsNo);
        });
        // The source is matched by address against the two seat grids, which yields the pane
        // number Birak() needs. A row dragged from anywhere else matches neither and is ignored.
        connect(&g, &grid::Grid::dropped, this, [this, b](grid::DragEvent* e) {
            for (int k = 0; k < 2; ++k)
                if (e->source == &veri_->siralar(k)) Birak(k, e->sourceRow, b, e->row);
        });
    }
    core::KomutCalistir(QStringLiteral("Getir"), [this] { veri_->Ac(); });
    yenile();
    // The clerk starts in the study room's seats (the right pane), on its
    // first free seat, where a typed number or F10 seats a student.
    grid::Grid& sag = veri_->siralar(kSagBolme);
    // With three rows and numbers in rows 1 and 2 this gives 3, and also 3 when all are taken,
    // since the search stops at the last row. Without rows it stays 1, and the check below sets no
    // caret.
    int bos = 1;
    while (bos < sag.maxRows() && !sag.text(bos, kEsNo).trimmed().isEmpty()) ++bos;
    if (sag.maxRows() > 0) sag.setActiveCell(bos, kEsNo);
}

void Frm_etudyerleri::showEvent(QShowEvent* event)
{
    forms::Dialog::showEvent(event);
    if (!gosterildi_ && veri_) {
        // The seats were scrolled to the free seat before the grid had its
        // size: now that it has, they open at the first seat, with the
        // seated students and the free seat in view.
        grid::GridView* v = spr_[kSagBolme];
        v->showCell(1, kEsNo);
        v->ensureVisible(v->grid()->activeRow(), kEsNo);
        // The keyboard starts there too.
        v->setFocus();
    }
    gosterildi_ = true;
}

Frm_etudyerleri::~Frm_etudyerleri()
{
    // The views go before the grids they show.
    for (int b = 0; b < 2; ++b) {
        // Left to Qt, the views would be deleted as children in the base class destructor, when
        // veri_ is already gone. Deleting a child here also takes it off its parent, so it is not
        // deleted twice.
        delete liste_[b];
        delete spr_[b];
    }
}

grid::Grid& Frm_etudyerleri::odaListesi(int bolme) const { return *liste_[bolme]->grid(); }
grid::Grid& Frm_etudyerleri::siralar(int bolme) const { return *spr_[bolme]->grid(); }

// Reads the shown rows back from veri_ instead of relying on the carets, so that each list ends on
// the room whose seats are visible. A shown row of 0 means no room: the caret is left alone, and
// the capacity is blank if that pane is the active one.
void Frm_etudyerleri::yenile()
{
    if (!veri_) return;
    for (int b = 0; b < 2; ++b) {
        const int r = veri_->gosterilenSatir(b);
        grid::Grid& l = veri_->odaListesi(b);
        if (r > 0 && l.activeRow() != r) l.setActiveCell(r, 1);
    }
    txtEtut_Aciklama_->setText(veri_->aciklama());
    const int a = veri_->aktifBolme();
    const int r = veri_->gosterilenSatir(a);
    txt_kapasite_->setText(r > 0 ? veri_->odaListesi(a).text(r, kElKapasite) : QString());
    for (int b = 0; b < 2; ++b) ayri_[b]->setText(veri_->AyriListeMetni(b));
}

// The codes are Windows virtual keys: 13 is Enter, 46 Delete and 121 F10. Each handled branch
// zeroes e->vk first, so that the key counts as used up; other keys pass through unchanged.
void Frm_etudyerleri::siraTusu(int bolme, grid::KeyDownEvent* e)
{
    grid::Grid& g = veri_->siralar(bolme);
    const int r = g.activeRow();
    // A number typed into a seat fetches its student with Enter, in either
    // pane; in the right one Enter on an empty seat only moves on.
    const QString yazilan = g.editMode() ? g.editText() : g.text(r, kEsNo);
    if (e->vk == 13 && g.activeCol() == kEsNo && (bolme == kSolBolme || !yazilan.trimmed().isEmpty())) {
        e->vk = 0;
        // NumaraGir() is given the row, not the text, so a number still in the editor must reach
        // the cell first. If the commit is refused, nothing is fetched.
        if (g.editMode() && !g.commitEdit()) return;
        bool bulundu = false;
        core::KomutCalistir(QStringLiteral("Ogrenci getir"), [&] { bulundu = veri_->NumaraGir(bolme, r); });
        // After a hit the caret goes down a seat for the next number, from row 4 to 5, but stays
        // put on the last row. After a miss it returns to the same number.
        g.setActiveCell(bulundu && r < g.maxRows() ? r + 1 : r, kEsNo);
    } else if (e->vk == 46 && !g.editMode()) {
        e->vk = 0;
        veri_->Sil(bolme, r);
    } else if (e->vk == 121) {
        e->vk = 0;
        const qint64 no = OgrenciSec(this);
        if (no != 0) OgrenciEkle(bolme, no);
        spr_[bolme]->setFocus();
    }
}

void Frm_etudyerleri::OgrenciEkle(int bolme, qint64 konaklikNo)
{
    if (!veri_) return;
    const int r = veri_->siralar(bolme).activeRow();
    core::KomutCalistir(QStringLiteral("Ogrenci getir"), [&] { veri_->SeciciIleEkle(bolme, konaklikNo, r); });
}

void Frm_etudyerleri::TopluEkle(int bolme)
{
    if (!veri_) return;
    // The picker is told which students sit in the left pane, whichever pane is the target. Rows
    // whose number reads as 0 are skipped. An answer without the "ogrenciler" key seats nobody.
    QVariantList oturanlar;
    const grid::Grid& sol = veri_->siralar(kSolBolme);
    for (int r = 1; r <= sol.maxRows(); ++r)
        if (const qint64 no = core::SayiOku(sol.text(r, kEsNo))) oturanlar << no;
    const QVariantMap sonuc = common::EkranAc(QStringLiteral("Frm_TOgr_Lst_Formu"), this,
                                              {{QStringLiteral("hedefSag"), bolme == kSagBolme},
                                               {QStringLiteral("oturanlar"), oturanlar},
                                               {QStringLiteral("arsivBayragi"), core::oturum().ArsivTuru}});
    if (sonuc.contains(QStringLiteral("ogrenciler")))
        OgrencileriAl(bolme, sonuc.value(QStringLiteral("ogrenciler")).toList());
    spr_[bolme]->setFocus();
}

int Frm_etudyerleri::OgrencileriAl(int bolme, const QVariantList& ogrenciler)
{
    return veri_ ? veri_->OgrencileriAl(bolme, ogrenciler) : 0;
}

EtutYerleri::Birakma Frm_etudyerleri::Birak(int kaynak, int kaynakSatir, int hedef, int hedefSatir)
{
    if (!veri_) return EtutYerleri::Birakma::Yok;
    const auto s = veri_->Birak(kaynak, kaynakSatir, hedef, hedefSatir);
    if (s == EtutYerleri::Birakma::Tasindi) veri_->siralar(hedef).setActiveCell(hedefSatir, kEsNo);
    return s;
}

void Frm_etudyerleri::YukariAsagi(int bolme, bool yukari)
{
    if (!veri_) return;
    grid::Grid& g = veri_->siralar(bolme);
    const int r = g.activeRow();
    // After a successful move the caret goes along with the student, from row 5 to 4 for up, so
    // that repeated presses carry the same student further. A refused move leaves it where it was.
    if (yukari ? veri_->Yukari(bolme, r) : veri_->Asagi(bolme, r)) g.setActiveCell(yukari ? r - 1 : r + 1, kEsNo);
}

bool Frm_etudyerleri::Kayit()
{
    if (!veri_) return false;
    // Stays false unless Kaydet() itself reports success, so an exception on the way counts as not
    // saved for saveChanges() too.
    bool ok = false;
    common::KayitCalistir(QStringLiteral("kaydet"), QFileInfo(veri_->veritabani().path()).fileName(),
                          [&] { ok = veri_->Kaydet(common::SoruKutusu(this)); }, this);
    yenile();
    return ok;
}

bool Frm_etudyerleri::Sil()
{
    if (!veri_ || !core::YazmaYetkisiniSor(dugum_, this)) return false;
    if (sys::msgBox(QStringLiteral("Silmek istediğinizden emin misiniz ?"), sys::vbYesNo | sys::vbQuestion,
                    QStringLiteral("Dikkat")) != sys::vbYes)
        return false;
    // Pressing the button takes the focus from the seats, so the grid used last is remembered in
    // sonSira_. It is -1 until a seat grid was entered or clicked, and the active pane is taken
    // instead.
    const int b = sonSira_ >= 0 ? sonSira_ : veri_->aktifBolme();
    const int r = veri_->siralar(b).activeRow();
    if (r < 1) return false;
    veri_->Sil(b, r);
    return true;
}

bool Frm_etudyerleri::hasUnsavedChanges() const { return veri_ && veri_->degisti(); }

bool Frm_etudyerleri::saveChanges() { return Kayit(); }

forms::SaveQuestion Frm_etudyerleri::saveQuestion() const
{
    return {kYerlerKaydetSorusu, kEtutBasligi, sys::vbInformation};
}

}  // namespace rooms
