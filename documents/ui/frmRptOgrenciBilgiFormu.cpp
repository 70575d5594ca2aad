/*
 * Prints information forms for ticked students, chosen from ticked schools, with editable title
 * lines and notes. Ticks in the school grid decide which students are loaded, so each change there
 * refills the student grid; ticks in that grid decide what prints. Titles and notes are compared
 * with copies of their last stored state, which is how hasUnsavedChanges() and saveChanges() know
 * what still has to be written. Approval data goes through the object returned by
 * common::besOnay(), which this screen has to set before it is read.
 */
#include "documents/ui/frmRptOgrenciBilgiFormu.h"

#include "common/Frm_OnaySecimi.h"
#include "common/OnayBloklari.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "documents/BelgeListesi.h"
#include "documents/OgrenciBilgiFormu.h"
#include "documents/OgrenciBilgiFormuRaporu.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

namespace {

IsaretAyarlari Isaretler(const QString& grup)
{
    IsaretAyarlari a;
    // The two tick-all buttons share the window: the schools' answers Alt+T.
    const bool okullar = grup == u"Okullar";
    // For "Okullar" this gives "&Tüm Okullar İşaretli" (Alt+T), for "Öğrenciler" "Tüm Öğrenciler
    // İş&aretli" (Alt+A). The caption for unticking below keeps the same letter, so the shortcut
    // does not change with the state.
    a.isaretleYazisi = (okullar ? QStringLiteral("&Tüm %1 İşaretli") : QStringLiteral("Tüm %1 İş&aretli")).arg(grup);
    a.kaldirYazisi = (okullar ? QStringLiteral("&Tüm %1 İşaretsiz") : QStringLiteral("Tüm %1 İş&aretsiz")).arg(grup);
    a.ilkBasisKaldirir = false;
    a.isaretsizDeger = QStringLiteral("0");
    a.bosIzgaradaYaziDegisir = true;
    a.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    a.siralama = SiralamaTuru::Degisen;
    return a;
}

// Only informs the user; the caller still has to return false so that the text stays marked as
// unsaved.
void Uyar(QWidget* sahip, const QString& dosya)
{
    sys::msgBox(QStringLiteral("%1 dosyasına yazılamadı.").arg(dosya), sys::vbOKOnly | sys::vbExclamation,
                QStringLiteral("Uyarı"), sahip);
}

}  // namespace

frmRptOgrenciBilgiFormu::frmRptOgrenciBilgiFormu(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("frmRptOgrenciBilgiFormu"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgi Formu"));
    setClientSizeTwips(14400, 10320);

    Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 60, 0, 14280, 10260);
    SprOkuList = new grid::GridView(Frame1);
    SprOkuList->setObjectName(QStringLiteral("SprOkuList"));
    placeTwips(SprOkuList, 120, 180, 14040, 2280);
    cmdOkulSecim = new QPushButton(Frame1);
    placeTwips(cmdOkulSecim, 120, 2520, 2600, 400);
    chk_paraliyatiligosterme = new QCheckBox(QStringLiteral("Parali Yatılı Öğrencileri Gösterme"), Frame1);
    placeTwips(chk_paraliyatiligosterme, 2900, 2540, 4200, 360);
    SprOgrenciList = new grid::GridView(Frame1);
    SprOgrenciList->setObjectName(QStringLiteral("SprOgrenciList"));
    placeTwips(SprOgrenciList, 120, 3000, 14040, 3100);
    cmdOgrenciSecim = new QPushButton(Frame1);
    placeTwips(cmdOgrenciSecim, 120, 6160, 2600, 400);

    Frame2 = new QGroupBox(QStringLiteral("Liste Başlık"), Frame1);
    placeTwips(Frame2, 120, 6620, 14040, 3040);
    TXTLISTEBASLIK1 = new QLineEdit(Frame2);
    placeTwips(TXTLISTEBASLIK1, 120, 260, 13800, 300);
    TXTLISTEBASLIK2 = new QLineEdit(Frame2);
    placeTwips(TXTLISTEBASLIK2, 120, 600, 13800, 300);
    Label1 = new QLabel(QStringLiteral("Alt Başlık :"), Frame2);
    placeTwips(Label1, 120, 1000, 1100, 250);
    spAltBaslik = new grid::GridView(Frame2);
    spAltBaslik->setObjectName(QStringLiteral("spAltBaslik"));
    placeTwips(spAltBaslik, 1250, 960, 12670, 1720);
    Label2 = new QLabel(
        QStringLiteral("Bu alanı kendinize göre düzeltebilirsiniz, liste aldığınızda kayıt edilecektir."), Frame2);
    placeTwips(Label2, 1250, 2720, 12000, 250);

    cmdOnaySecim = new QPushButton(QStringLiteral("Onay Seç"), Frame1);
    placeTwips(cmdOnaySecim, 120, 9740, 1800, 420);
    cmdListeAl = new QPushButton(QStringLiteral("&Liste Al"), Frame1);
    placeTwips(cmdListeAl, 10320, 9740, 1800, 420);
    cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    placeTwips(cmdCikis, 12360, 9740, 1800, 420);
    setEscapeButton(cmdCikis);

    BilgiOkulGridiniHazirla(okullar());
    BilgiOgrenciGridiniHazirla(ogrenciler());
    // Made after both grids are laid out and before the captions are set: the two buttons were
    // created without text because the helpers supply it.
    okulIsaret_ = std::make_unique<IsaretIzgarasi>(okullar(), Isaretler(QStringLiteral("Okullar")));
    ogrenciIsaret_ = std::make_unique<IsaretIzgarasi>(ogrenciler(), Isaretler(QStringLiteral("Öğrenciler")));
    cmdOkulSecim->setText(okulIsaret_->dugmeYazisi());
    cmdOgrenciSecim->setText(ogrenciIsaret_->dugmeYazisi());

    connect(&okullar(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Clicks outside the tick column are dropped, so looking through the schools does not
        // reload the students.
        if (e->col == bilgiokul::Tik) OkulTiklandi(e->row);
    });
    connect(&ogrenciler(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            ogrenciIsaret_->sirala(e->col);
        else
            ogrenciIsaret_->satirTiklandi(e->row);
    });
    connect(cmdOkulSecim, &QPushButton::clicked, this, &frmRptOgrenciBilgiFormu::cmdOkulSecim_Click);
    connect(cmdOgrenciSecim, &QPushButton::clicked, this, &frmRptOgrenciBilgiFormu::cmdOgrenciSecim_Click);
    // clicked is sent for the user's own clicks, not for setChecked(). The refill applies the new
    // filter and drops the student ticks.
    connect(chk_paraliyatiligosterme, &QCheckBox::clicked, this, &frmRptOgrenciBilgiFormu::OgrencileriDoldur);
    connect(cmdOnaySecim, &QPushButton::clicked, this, [this] {
        // Set again just before the dialog opens, since the dialog gets no count as an argument
        // and the object is reached from outside this form too.
        common::besOnay().wonaysayisi = 1;
        common::Frm_OnaySecimi d(this);
        d.move(pos());
        d.exec();
    });
    connect(cmdListeAl, &QPushButton::clicked, this, &frmRptOgrenciBilgiFormu::cmdListeAl_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &frmRptOgrenciBilgiFormu::cmdCikis_Click);

    // The notes: the stored grid, or the five default lines.
    AltBaslikGridiniHazirla(altBaslik());
    AltBaslikOku(altBaslik());
    // Taken from the grid after loading, not from the file, so that later comparisons use the same
    // form and an untouched grid never counts as changed.
    kayitliNotlar_ = AltBaslikSatirlari(altBaslik());
    const QStringList b = BaslikOku();
    // BaslikOku() has to return at least two entries: at() does not allow an index past the end.
    TXTLISTEBASLIK1->setText(b.at(0));
    TXTLISTEBASLIK2->setText(b.at(1));
    kayitliBasliklar_ = basliklar();
    OkullariDoldur();
    // The form prints the stored approval block even when "Onay Seç" is
    // never pressed.
    common::BesOnay& onay = common::besOnay();
    // The node and the count come before Sabit_Onaylari_Oku(), which takes no arguments and has
    // only this object to learn from which approvals are wanted.
    onay.dugum = dugum_;
    onay.wonaysayisi = 1;
    onay.Sabit_Onaylari_Oku();
}

frmRptOgrenciBilgiFormu::~frmRptOgrenciBilgiFormu() = default;

grid::Grid& frmRptOgrenciBilgiFormu::okullar() const { return *SprOkuList->grid(); }
grid::Grid& frmRptOgrenciBilgiFormu::ogrenciler() const { return *SprOgrenciList->grid(); }
grid::Grid& frmRptOgrenciBilgiFormu::altBaslik() const { return *spAltBaslik->grid(); }

void frmRptOgrenciBilgiFormu::OkullariDoldur()
{
    forms::Hourglass kum;
    // Emptied first, so a failed read shows no schools instead of outdated ones.
    okullar().setMaxRows(0);
    const FizikiKapasite k = FizikiKapasiteOku();
    core::KomutCalistir(QStringLiteral("Okullari Doldur"), [&] {
        // Always the normal year file, whatever the archive mode.
        db::Database v = core::YilVeritabaniAc(QString());
        BilgiOkullariniYaz(okullar(), BilgiOkullari(v), k);
    });
}

// Rebuilds the whole student list from the school grid and the paying-boarder filter. As the rows
// are removed first, ticks set on students do not survive a refill.
void frmRptOgrenciBilgiFormu::OgrencileriDoldur()
{
    forms::Hourglass kum;
    ogrenciler().setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Ogrencileri Doldur"), [&] {
        db::Database v = core::YilVeritabaniAc(QString());
        BilgiOgrencileriniTopla(v, okullar(), ogrenciler(), chk_paraliyatiligosterme->isChecked());
    });
}

void frmRptOgrenciBilgiFormu::OkulTiklandi(int satir)
{
    // Accepts data rows only: with five schools 1 to 5 pass, while the header row 0 and anything
    // above 5 are ignored.
    if (satir < 1 || satir > okullar().maxRows()) return;
    // The tick has to change before the refill, because OgrencileriDoldur() gets its schools from
    // this grid; the other way round the list would lag one click behind.
    okulIsaret_->satirTiklandi(satir);
    OgrencileriDoldur();
}

void frmRptOgrenciBilgiFormu::cmdOkulSecim_Click()
{
    okulIsaret_->tumunuDegistir();
    cmdOkulSecim->setText(okulIsaret_->dugmeYazisi());
    // Ticking or unticking all schools changes the choice of students just as a single click does,
    // so the list is built again.
    OgrencileriDoldur();
}

void frmRptOgrenciBilgiFormu::cmdOgrenciSecim_Click()
{
    ogrenciIsaret_->tumunuDegistir();
    cmdOgrenciSecim->setText(ogrenciIsaret_->dugmeYazisi());
}

// Trimmed on both sides for comparing: "Liste " and "Liste" count as equal, so a stray blank
// raises no question about saving. Storing and printing use the text of the boxes as typed.
QStringList frmRptOgrenciBilgiFormu::basliklar() const
{
    return {TXTLISTEBASLIK1->text().trimmed(), TXTLISTEBASLIK2->text().trimmed()};
}

bool frmRptOgrenciBilgiFormu::basliklariKaydet()
{
    // True here means "nothing stands in the way", not "stored": a user without the write right
    // can still leave the form.
    if (!core::YazmaHakkiVar(dugum_)) return true;  // the typed lines print, the file stays
    if (!BaslikKaydet(TXTLISTEBASLIK1->text(), TXTLISTEBASLIK2->text())) {
        Uyar(this, QStringLiteral("BFBaslik.txt"));
        return false;
    }
    // The copy moves on only after a successful write, so after a failure the titles still count
    // as unsaved.
    kayitliBasliklar_ = basliklar();
    return true;
}

bool frmRptOgrenciBilgiFormu::notlariKaydet()
{
    // The same rule as for the titles: without the write right nothing is written and the caller
    // goes on.
    if (!core::YazmaHakkiVar(dugum_)) return true;
    if (!AltBaslikKaydet(altBaslik())) {
        Uyar(this, QStringLiteral("OgrenciBilgiAltBAslik.sp"));
        return false;
    }
    kayitliNotlar_ = AltBaslikSatirlari(altBaslik());
    return true;
}

std::unique_ptr<OgrenciBilgiFormuRaporu> frmRptOgrenciBilgiFormu::ListeHazirla()
{
    // With no ticked student there is no report and no message, and the notes are not stored
    // either.
    if (!IsaretliOgrenciVarmi(ogrenciler())) return nullptr;
    // A note that could not be stored still prints as typed.
    notlariKaydet();
    // The titles print straight from the boxes. This method stores only the notes; the titles are
    // written by cmdCikis_Click() or saveChanges().
    return rpt::make<OgrenciBilgiFormuRaporu>(okullar(), ogrenciler(), TXTLISTEBASLIK1->text(),
                                              TXTLISTEBASLIK2->text(), AltBaslikSatirlari(altBaslik()));
}

void frmRptOgrenciBilgiFormu::cmdListeAl_Click()
{
    if (auto r = ListeHazirla()) rpt::showReport(*r, this);
}

void frmRptOgrenciBilgiFormu::cmdCikis_Click()
{
    // "Çı&kış" stores the title lines; unsaved notes are asked about on the way out.
    if (!basliklariKaydet()) return;
    // Reached only when the titles were stored or the user may not write; a failed write leaves
    // the form open after its warning.
    reject();
}

// Without the write right this is false whatever was typed, since saving would write nothing.
bool frmRptOgrenciBilgiFormu::hasUnsavedChanges() const
{
    return core::YazmaHakkiVar(dugum_) &&
           (basliklar() != kayitliBasliklar_ || AltBaslikSatirlari(altBaslik()) != kayitliNotlar_);
}

bool frmRptOgrenciBilgiFormu::saveChanges()
{
    // Each part is written only if it changed. The results are kept in two variables so that the
    // notes are still tried when the titles fail; joining the two calls with && would skip them.
    const bool basliklarTamam = basliklar() == kayitliBasliklar_ || basliklariKaydet();
    const bool notlarTamam = AltBaslikSatirlari(altBaslik()) == kayitliNotlar_ || notlariKaydet();
    return basliklarTamam && notlarTamam;
}

}  // namespace documents
