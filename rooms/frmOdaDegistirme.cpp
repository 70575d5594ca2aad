/*
 * Lets students be moved between two rooms and a list of students without a room, all in memory
 * until the user saves. model_ holds the three lists: Goster and EkraniHazirla load them through
 * veri_, Birak and YukariAsagi change them, and gridiYaz copies them to the grids, which are never
 * read back as data. DegisiklikleriKaydet is the step that writes moves to the database. The
 * enabled state of kayit_ doubles as the flag for pending moves. While a move into or inside a
 * room is pending, the building, floor and room boxes concerned are locked, so the lists still
 * match the rooms chosen.
 */
#include "rooms/frmOdaDegistirme.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/Controls.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace rooms {

namespace {
// Side 0 is the left frame and side 1 the right. The roomless list belongs to no side, which is
// why it is handled apart from the per-side loops.
Liste tarafListesi(int taraf) { return taraf == 0 ? kBirinciOda : kIkinciOda; }
}

frmOdaDegistirme::frmOdaDegistirme(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Öğrenci Oda Bilgisi Değiştirme"));
    setClientSizeTwips(12000, 9000);
    // The widget arrays are indexed by side, while g_ is indexed by Liste; tarafListesi converts
    // from one to the other.
    QGroupBox* frame[2] = {new QGroupBox(this), new QGroupBox(this)};
    placeTwips(frame[0], 120, 60, 5820, 6900);
    placeTwips(frame[1], 6060, 60, 5820, 8100);
    const char* etiketler[] = {" Bina No", " Kat No", "Oda No"};
    QPushButton* goster[2]{};
    for (int t = 0; t < 2; ++t) {
        // Pointers to the member pointers let one loop create and store all three boxes. Their
        // left edges come out at 120, 1620 and 3120, so the last one ends at 4520, just before the
        // button at 4650.
        QComboBox** kutular[] = {&bina_[t], &kat_[t], &oda_[t]};
        for (int i = 0; i < 3; ++i) {
            auto* e = new QLabel(QString::fromUtf8(etiketler[i]), frame[t]);
            placeTwips(e, 120 + i * 1500, 180, 1400, 255);
            *kutular[i] = new QComboBox(frame[t]);
            placeTwips(*kutular[i], 120 + i * 1500, 450, 1400, 315);
            // The first room's lists begin with an empty entry: opened by
            // keys with nothing chosen, Enter takes the first building,
            // floor or room, not the blank.
            forms::listeIlkDoluOgedenAcilsin(*kutular[i]);
        }
        // Both buttons sit in the same window, so their access keys must differ: G on the left, T
        // on the right.
        goster[t] = new QPushButton(t == 0 ? QStringLiteral("&Göster") : QStringLiteral("Gös&ter"), frame[t]);
        placeTwips(goster[t], 4650, 400, 1050, 400);
        // The side is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(goster[t], &QPushButton::clicked, this, [this, t] { Goster(t); });
        bilgi_[t] = new QLabel(frame[t]);
        placeTwips(bilgi_[t], 120, 900, 5580, 300);
        // The grid is created here but placed after the loop, since the two sides have different
        // heights.
        g_[tarafListesi(t)] = new grid::GridView(frame[t]);
        auto* yukari = new QPushButton(QStringLiteral("▲"), frame[t]);
        yukari->setToolTip(QStringLiteral("Üst Satıra Taşı"));
        auto* asagi = new QPushButton(QStringLiteral("▼"), frame[t]);
        asagi->setToolTip(QStringLiteral("Alt Satıra Taşı"));
        placeTwips(yukari, 5280, 1700, 420, 600);
        placeTwips(asagi, 5280, 2400, 420, 600);
        g_[tarafListesi(t)]->setRowMoveButtons(yukari, asagi);
        connect(yukari, &QPushButton::clicked, this, [this, t] { YukariAsagi(t, true); });
        connect(asagi, &QPushButton::clicked, this, [this, t] { YukariAsagi(t, false); });
        sorunlu_[t] = new QLabel(frame[t]);
        sorunlu_[t]->setWordWrap(true);
        sorunlu_[t]->setStyleSheet(QStringLiteral("color: #A00000;"));
        // QComboBox::activated is sent for a user's choice only, so the clear, addItems and
        // setCurrentIndex calls that refill the boxes do not start these handlers again.
        connect(bina_[t], &QComboBox::activated, this, [this, t] { binaSecildi(t); });
        connect(kat_[t], &QComboBox::activated, this, [this, t] { katSecildi(t); });
        // Choosing another room empties the grid at once, so the previous room's students do not
        // stand under the new room number. The new ones come with Goster.
        connect(oda_[t], &QComboBox::activated, this, [this, t] { izgara(tarafListesi(t)).setMaxRows(0); });
    }
    // The grids are 5100 wide and end at 5220, which leaves the column at 5280 free for the up and
    // down buttons. The left grid is shorter because the roomless list shares its frame.
    placeTwips(g_[kBirinciOda], 120, 1260, 5100, 3000);
    placeTwips(sorunlu_[0], 120, 4280, 5580, 300);
    auto* odasizEtiket = new QLabel(QStringLiteral(" Odası olmayan öğrenciler"), frame[0]);
    placeTwips(odasizEtiket, 120, 4600, 3000, 255);
    // This grid has no up and down buttons, so it can take the full width of 5580.
    g_[kOdasizlar] = new grid::GridView(frame[0]);
    placeTwips(g_[kOdasizlar], 120, 4880, 5580, 1900);
    placeTwips(g_[kIkinciOda], 120, 1260, 5100, 6000);
    placeTwips(sorunlu_[1], 120, 7300, 5580, 700);

    auto* yardim = new QPlainTextEdit(this);
    yardim->setReadOnly(true);
    placeTwips(yardim, 120, 7020, 5820, 1860);
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    yardim->setPlainText(QStringLiteral(
        " Oda bilgisini değiştirmek istediğiniz öğrencinin; bina, kat, oda bilgisini seçip göster düğmesine basarak "
        "listetiniz. Listeler öğrencilerin yatak sırasına göredir. Öğrenciyi yerleştireceğiniz odayı diğer bina,kat, "
        "oda bilgisini seçerek göster düğmesinden listeleyiniz. Odasını değiştireceğiniz öğrenciyi mouse ile seçip, "
        "mouse'un sol tuşuna basarak değiştirmek istediğiniz oda'nın listesine sürükleyerek, listenin üstüne "
        "geldiğiniz zaman bırakınız. Bu işlemleri listenen odalar arasında yapabilirsiniz. Eğer öğrenciyi bıraktığınız "
        "satırda öğrenci/ler var ise bu öğrenci/leri bir alt satıra ( bir sonraki yatağa ) kaydıracaktır. Eğer "
        "kaydırma işlemi olması istenmiyor ise öğrencinin atandığı yataktaki öğrenciyi odası olmayan öğrenciler "
        "listesine atılıp daha sonra bu öğrenciden boşaltılan yere yeni öğrenci atanabilir. Odası olmayan "
        "öğrenciler listesine atılan öğrenciyi ise tekrar uygun sıraya eklenebilir."));

    iptal_ = new QPushButton(QStringLiteral("Yapılanları İptal Et"), this);
    placeTwips(iptal_, 6060, 8280, 2400, 600);
    kayit_ = new QPushButton(QStringLiteral("K&ayıt"), this);
    placeTwips(kayit_, 8580, 8280, 1560, 600);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis, 10260, 8280, 1560, 600);
    setEscapeButton(cikis);
    // Both buttons start disabled: nothing is pending yet, and KayitSor and hasUnsavedChanges read
    // that from kayit_.
    iptal_->setEnabled(false);
    kayit_->setEnabled(false);
    // Both rooms are chosen by Tab before the grids: the first room's lists
    // and "&Göster", then the second room's, and only then the lists of
    // students, whose cells would take Tab on their own.
    QWidget* sira[] = {bina_[0], kat_[0], oda_[0], goster[0], bina_[1], kat_[1], oda_[1], goster[1],
                       g_[kBirinciOda], g_[kOdasizlar], g_[kIkinciOda]};
    // setTabOrder links one pair at a time, so the 11 widgets need 10 calls, each starting from
    // the widget that ended the one before.
    for (size_t i = 1; i < std::size(sira); ++i) setTabOrder(sira[i - 1], sira[i]);

    const char* basliklar[] = {"No", "Adı", "Soyadı", "Sınıfı", "C.", "Yatak No"};
    for (Liste l : {kBirinciOda, kOdasizlar, kIkinciOda}) {
        grid::Grid& g = izgara(l);
        g.setMaxCols(6);
        for (int c = 1; c <= 6; ++c) g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        // The bed title stands on the header column. Column 6 also receives the bed value from
        // gridiYaz but is hidden below.
        g.setHeaderText(0, QStringLiteral("Yatak No"));
        g.setColWidth(0, 6);
        g.setColWidth(2, 10);
        g.setColWidth(3, 12);
        g.setColWidth(5, 3);
        g.setColHidden(6, true);
        // Column 5 is shown for the roomless list only; in the two room lists it is filled but
        // hidden.
        if (l != kOdasizlar) g.setColHidden(5, true);
        // The cells are locked because a typed change would never reach model_; students move by
        // dragging or by the buttons.
        g.setLocked(-1, -1, true);
        g.setBackColor(-1, -1, 0xFFCB97);
        g.setBorderColor(-1, -1, 0x808080);
        g.setOperationMode(grid::OperationMode::Row);
        g_[l]->setRowDragEnabled(true);
        connect(&g, &grid::Grid::dragOver, this, [this, l](grid::DragEvent* e) {
            // The row under the mouse becomes the active one, so the user sees where the student
            // will land. Row 0 is the header and is passed over.
            if (e->row >= 1) izgara(l).setActiveCell(e->row, 1);
        });
        connect(&g, &grid::Grid::dropped, this, [this, l](grid::DragEvent* e) {
            // The event names its source only as a grid, so it is compared with each list to find
            // the matching Liste. A drag from anything else matches none and is ignored.
            for (Liste k : {kBirinciOda, kOdasizlar, kIkinciOda})
                if (e->source == &izgara(k)) Birak(k, e->sourceRow, l, e->row);
        });
    }
    connect(kayit_, &QPushButton::clicked, this, [this] {
        // A refused save keeps the moves pending: the lists stay as locked as
        // they were, so that no choice of a floor or room drops them unasked.
        bool acik[2][3];
        // Each box's state is kept separately because the sides can differ: YukariAsagi locks one
        // side, Birak both, and a drop on the roomless list neither.
        for (int t = 0; t < 2; ++t) {
            acik[t][0] = bina_[t]->isEnabled();
            acik[t][1] = kat_[t]->isEnabled();
            acik[t][2] = oda_[t]->isEnabled();
        }
        listeleriAc(true);
        if (DegisiklikleriKaydet()) return;
        for (int t = 0; t < 2; ++t) {
            bina_[t]->setEnabled(acik[t][0]);
            kat_[t]->setEnabled(acik[t][1]);
            oda_[t]->setEnabled(acik[t][2]);
        }
    });
    connect(iptal_, &QPushButton::clicked, this, [this] {
        listeleriAc(true);
        // The question must come before EkraniHazirla, which replaces model_ and with it the
        // pending moves. The buttons are switched off afterwards because answering No leaves them
        // enabled.
        KayitSor();
        EkraniHazirla();
        iptal_->setEnabled(false);
        kayit_->setEnabled(false);
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    // This comes last because EkraniHazirla fills the widgets built above. veri_ is set only once
    // the database has opened; EkraniHazirla, Goster and DegisiklikleriKaydet return early while
    // it is null.
    core::KomutCalistir(QStringLiteral("EkraniHazirla"), [this] {
        veri_ = std::make_unique<OdaDegistirme>(core::YilVeritabaniAc());
        EkraniHazirla();
    });
}

frmOdaDegistirme::~frmOdaDegistirme() = default;

grid::Grid& frmOdaDegistirme::izgara(Liste l) const
{
    return *g_[l]->grid();
}

void frmOdaDegistirme::EkraniHazirla()
{
    if (!veri_) return;
    core::KomutCalistir(QStringLiteral("EkraniHazirla"), [this] {
        // A fresh model drops both rooms and their problem lists. Only the roomless students are
        // loaded here; the rooms stay empty until Goster.
        model_ = OdaDegistirmeModeli{};
        const QStringList binalar = veri_->Binalar();
        for (int t = 0; t < 2; ++t) {
            bina_[t]->clear();
            // With the blank entry the left side's first building has index 1, while on the right
            // it has index 0.
            if (t == 0) bina_[t]->addItem(QString());
            bina_[t]->addItems(binalar);
            // Adding items to an empty QComboBox selects the first one, so the selection is
            // removed again to start with nothing chosen.
            bina_[t]->setCurrentIndex(-1);
            bilgi_[t]->clear();
            sorunlu_[t]->clear();
        }
        veri_->OdasizlariYukle(model_);
        gridleriYaz();
    });
}

// Rewrites one grid completely from model_. Grid rows count from 1 and the vector from 0, so row 3
// shows element 2; an empty list leaves no rows.
void frmOdaDegistirme::gridiYaz(Liste l)
{
    grid::Grid& g = izgara(l);
    const auto& v = model_.listeler[size_t(l)];
    g.beginUpdate();
    g.setMaxRows(int(v.size()));
    for (int r = 1; r <= int(v.size()); ++r) {
        const DegisenOgrenci& o = v[size_t(r - 1)];
        // A bed without a student keeps its row, with a blank number instead of 0.
        const QString hucreler[] = {o.dolu ? QString::number(o.konaklikNo) : QString(), o.adi, o.soyadi, o.sinif,
                                    o.cinsiyet, o.yatak};
        for (int c = 1; c <= 6; ++c) g.setText(r, c, hucreler[c - 1]);
    }
    g.endUpdate();
    // Students in sorunlular go to the red label of their side as number, name and surname. The
    // text is rebuilt on every write, also from an empty list, so it keeps step with the model.
    if (l != kOdasizlar) {
        const int t = l == kBirinciOda ? 0 : 1;
        QStringList adlar;
        for (const auto& o : model_.sorunlular[size_t(l)])
            adlar << QString::number(o.konaklikNo) + QStringLiteral(" ") + o.adi + QStringLiteral(" ") + o.soyadi;
        sorunlu_[t]->setText(GecersizYatakMetni(adlar));
    }
}

void frmOdaDegistirme::gridleriYaz()
{
    for (Liste l : {kBirinciOda, kOdasizlar, kIkinciOda}) gridiYaz(l);
}

// A negative side, the default, means both sides; otherwise only the given side changes.
void frmOdaDegistirme::listeleriAc(bool acik, int taraf)
{
    for (int t = 0; t < 2; ++t) {
        if (taraf >= 0 && t != taraf) continue;
        bina_[t]->setEnabled(acik);
        kat_[t]->setEnabled(acik);
        oda_[t]->setEnabled(acik);
    }
}

void frmOdaDegistirme::degisiklikVar()
{
    kayit_->setEnabled(true);
    iptal_->setEnabled(true);
}

void frmOdaDegistirme::binaSecildi(int taraf)
{
    // A drop on the roomless list leaves the boxes open, so moves can be pending here. They are
    // asked about before this side's list is cleared.
    KayitSor();
    core::KomutCalistir(QStringLiteral("KatListesiniDoldur"), [&] {
        oda_[taraf]->clear();
        kat_[taraf]->clear();
        // Floors and rooms depend on the building, so both boxes are emptied first, and floors are
        // read only when an entry is selected.
        if (bina_[taraf]->currentIndex() >= 0) {
            if (taraf == 0) kat_[taraf]->addItem(QString());
            kat_[taraf]->addItems(veri_->Katlar(bina_[taraf]->currentText()));
            kat_[taraf]->setCurrentIndex(-1);
        }
        model_.listeler[size_t(tarafListesi(taraf))].clear();
        model_.sorunlular[size_t(tarafListesi(taraf))].clear();
        gridiYaz(tarafListesi(taraf));
    });
}

void frmOdaDegistirme::katSecildi(int taraf)
{
    core::KomutCalistir(QStringLiteral("OdaListesiniDoldur"), [&] {
        if (bina_[taraf]->currentIndex() < 0 || kat_[taraf]->currentIndex() < 0) {
            oda_[taraf]->setCurrentIndex(-1);
        } else {
            oda_[taraf]->clear();
            if (taraf == 0) oda_[taraf]->addItem(QString());
            oda_[taraf]->addItems(veri_->Odalar(bina_[taraf]->currentText(), kat_[taraf]->currentText()));
            oda_[taraf]->setCurrentIndex(-1);
        }
        // The rows belong to the room shown before the floor changed, so they go; Goster has to be
        // pressed for the next room.
        model_.listeler[size_t(tarafListesi(taraf))].clear();
        gridiYaz(tarafListesi(taraf));
    });
}

void frmOdaDegistirme::Goster(int taraf)
{
    if (!veri_) return;
    // The right side needs all three boxes chosen. The left side goes on without them and passes
    // the texts as they are, even empty ones.
    if (taraf == 1 && (bina_[1]->currentIndex() < 0 || kat_[1]->currentIndex() < 0 || oda_[1]->currentIndex() < 0))
        return;
    core::KomutCalistir(QStringLiteral("OdaOgrencileriniYukle"), [&] {
        const Liste l = tarafListesi(taraf);
        const int n = veri_->OdaYukle(model_, l, bina_[taraf]->currentText(), kat_[taraf]->currentText(),
                                      oda_[taraf]->currentText());
        bilgi_[taraf]->setText(model_.odalar[size_t(l)].bilgi);
        // The grid is written before the message, so the room is already on screen behind it.
        gridiYaz(l);
        if (n == 0)
            sys::msgBox(QStringLiteral("Odada kalan öğrenci bulunamadı."), sys::vbOKOnly | sys::vbExclamation,
                        QStringLiteral("Dikkat"));
    });
}

TasimaSonucu frmOdaDegistirme::Birak(Liste kaynak, int kaynakSatir, Liste hedef, int hedefSatir)
{
    // The model alone decides whether the move is allowed. Both grids are rewritten whatever the
    // result, so the screen shows the model's state after a refusal too.
    const TasimaSonucu s = model_.Birak(kaynak, kaynakSatir, hedef, hedefSatir);
    const QString mesaj = TasimaMesaji(s);
    if (!mesaj.isEmpty()) sys::msgBox(mesaj, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
    gridiYaz(kaynak);
    gridiYaz(hedef);
    if (s == TasimaSonucu::Tasindi) {
        // Once a room has received a student, both sides are locked so that neither room can be
        // exchanged under the pending move. A drop on the roomless list does not lock them.
        if (hedef != kOdasizlar) listeleriAc(false);
        degisiklikVar();
        // The drop row can lie beyond the last row after the rewrite, so it is limited: row 9 in a
        // grid of 6 rows activates row 6. A row below 1 leaves the active cell alone.
        if (hedefSatir >= 1) izgara(hedef).setActiveCell(std::min(hedefSatir, izgara(hedef).maxRows()), 1);
    }
    return s;
}

void frmOdaDegistirme::YukariAsagi(int taraf, bool yukari)
{
    const Liste l = tarafListesi(taraf);
    grid::Grid& g = izgara(l);
    const int a = g.activeRow();
    // The model refuses a move it cannot make, and then neither the grid nor the pending state
    // changes.
    const bool oldu = yukari ? model_.Yukari(l, a) : model_.Asagi(l, a);
    if (!oldu) return;
    gridiYaz(l);
    // The active row follows the student: moved up from row 3 he is active in row 2, so further
    // clicks carry the same student on.
    g.setActiveCell(yukari ? a - 1 : a + 1, 1);
    listeleriAc(false, taraf);
    degisiklikVar();
}

// Returns true only when the moves were stored. Without permission, after a failed command or
// after a refusal it returns false and leaves the buttons enabled, so the moves remain pending.
bool frmOdaDegistirme::DegisiklikleriKaydet()
{
    if (!veri_ || !common::YazmaYetkisiniSor(dugum_, this)) return false;
    QString neden;
    bool kaydedildi = false;
    int hayir = 0;
    const bool ok = core::KomutCalistir(QStringLiteral("DegisiklikleriKaydet"), [&] {
        kaydedildi = veri_->Kaydet(model_, &neden, common::SoruKutusu(this), &hayir);
        // Students kept where another copy put them: the lists show what
        // is stored, not the moves that were not written.
        if (kaydedildi && hayir > 0) {
            veri_->Yenile(model_);
            gridleriYaz();
        }
    });
    // ok says that the command ran through, kaydedildi that the data layer accepted the save. Only
    // a refusal, with ok true and kaydedildi false, gets the message here.
    if (ok && !kaydedildi) {
        // A refused save always says so, never in an empty box.
        if (neden.isEmpty()) neden = QStringLiteral("Öğrencilerin oda bilgileri kaydedilmedi; ekrandaki yerleşim duruyor.");
        sys::msgBox(neden, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
        return false;
    }
    if (ok) {
        iptal_->setEnabled(false);
        kayit_->setEnabled(false);
    }
    return ok;
}

// With nothing pending it returns without a question, so callers need not test first.
void frmOdaDegistirme::KayitSor()
{
    if (!kayit_->isEnabled()) return;
    const forms::SaveQuestion q = saveQuestion();
    if (sys::msgBox(q.text, sys::vbYesNo | q.icon, q.title) == sys::vbYes) DegisiklikleriKaydet();
}

// KayitSor takes its wording from here too, so this override and the question on a building change
// stay the same.
forms::SaveQuestion frmOdaDegistirme::saveQuestion() const
{
    return {QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"), QStringLiteral("Dikkat"), sys::vbQuestion};
}

bool frmOdaDegistirme::hasUnsavedChanges() const { return kayit_->isEnabled(); }

// False means that the moves are still pending.
bool frmOdaDegistirme::saveChanges() { return DegisiklikleriKaydet(); }

}  // namespace rooms
