/*
 * Takes new staff members row by row in a grid and stores them together. Enter moves the caret
 * from cell to cell, checks a typed number against the register and opens a further row after the
 * last column. The save turns the grid rows into a list, hands it to HizliGorevliKaydet and uses
 * the row indexes that come back to decide which rows stay. The enabled state of KayitTus doubles
 * as the unsaved mark: a grid change sets it, a complete save clears it, and hasUnsavedChanges
 * reads it.
 */
#include "duty/ui/Frm_Gorevli_Hizli_Giris.h"

#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "duty/ui/GirisIzgarasi.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace duty {

namespace {

const QString kKayitliMetni = QStringLiteral("Girilen Numarada Görevli Kayıtlı");
const QString kSayiGirinizMetni = QStringLiteral("Görevli Numarasını Sayı Giriniz...");

struct Kolon {
    const char16_t* baslik;
    double genislik;
    int uzunluk;  // 0: the place list
};
// Entry c - 1 describes grid column c, so the order has to follow the Sutun enum. kYer is 5, for
// example, and finds its length 0 in entry 4.
const Kolon kKolonlar[] = {
    {u"Görevli Numarası", 8, kSicilNoUzunlugu}, {u"Görevlini Adı", 14.87, 30}, {u"Görevlinin Soyadı", 12, 30},
    {u"Görevi", 12, 50}, {u"Görev Yeri", 21, 0}, {u"Ev Telefonu", 12, 15}, {u"Cep Telefonu", 11, 15},
};

}  // namespace

Frm_Gorevli_Hizli_Giris::Frm_Gorevli_Hizli_Giris(const QString& dugum, QWidget* sahip)
    : forms::Dialog(sahip), dugum_(dugum)
{
    setObjectName(QStringLiteral("Frm_Gorevli_Hizli_Giris"));
    setWindowTitle(QStringLiteral("Hızlı Öğretmen / Görevli Giriş İşlemleri"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("Görevli Bilgileri"), this);
    auto* f = new QVBoxLayout(Frame1);
    Spr_Gorevli = new grid::GridView(Frame1);
    Spr_Gorevli->setObjectName(QStringLiteral("Spr_Gorevli"));
    grid::Grid& g = izgara();
    g.setMaxCols(7);
    g.setMaxRows(1);
    g.setColWidth(0, 3);
    for (int c = 1; c <= 7; ++c) {
        const Kolon& k = kKolonlar[c - 1];
        g.setHeaderText(c, QString::fromUtf16(k.baslik));
        g.setColWidth(c, k.genislik);
        if (k.uzunluk > 0) {
            // Kind and length are given for row -1, not row by row; nothing sets them again when
            // rows are added later.
            g.setKind(-1, c, grid::CellKind::Text);
            g.setMaxLength(-1, c, k.uzunluk);
        } else {
            g.setKind(-1, c, grid::CellKind::Combo);
        }
    }
    g.setRowHeight(0, 25.5);
    f->addWidget(Spr_Gorevli);
    ana->addWidget(Frame1, 1);

    auto* dugmeler = new QHBoxLayout;
    Command5 = new QPushButton(QStringLiteral("Satır &Sil"), this);
    Command4 = new QPushButton(QStringLiteral("Satır &Ekle"), this);
    KayitTus = new QPushButton(QStringLiteral("K&aydet"), this);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    dugmeler->addStretch();
    for (QPushButton* d : {Command5, Command4, KayitTus, Cmd_Cikis}) {
        d->setMinimumSize(90, 32);
        dugmeler->addWidget(d);
    }
    ana->addLayout(dugmeler);
    setEscapeButton(Cmd_Cikis);
    resize(720, 520);

    connect(Command5, &QPushButton::clicked, this, &Frm_Gorevli_Hizli_Giris::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Frm_Gorevli_Hizli_Giris::Command4_Click);
    connect(KayitTus, &QPushButton::clicked, this, [this] { KayitTus_Click(); });
    connect(Cmd_Cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(&g, &grid::Grid::changed, this, [this] { KayitTus->setEnabled(true); });
    GirisIzgarasiBagla(g, this, &Frm_Gorevli_Hizli_Giris::EnterBasildi);

    GorevYeriListesiDoldur();
    // Comes after the columns and the place list are set up, so that no change signal from that
    // work leaves a fresh form marked unsaved.
    KayitTus->setEnabled(false);
    g.setActiveCell(1, kNo);
    Spr_Gorevli->setFocus();
}

grid::Grid& Frm_Gorevli_Hizli_Giris::izgara() const { return *Spr_Gorevli->grid(); }

forms::SaveQuestion Frm_Gorevli_Hizli_Giris::saveQuestion() const
{
    return {QStringLiteral("Bilgiler kayıt edilsin mi?"), sys::programTitle(), 0};
}

bool Frm_Gorevli_Hizli_Giris::hasUnsavedChanges() const
{
    // Without the write right nothing could be stored: the rows are let go.
    return KayitTus->isEnabled() && core::YazmaHakkiVar(dugum_);
}

// Fills the place column from yerler_ in the same order, so a combo index is also an index into
// yerler_; yerNumarasi depends on that. Runs again for each row that Enter opens.
void Frm_Gorevli_Hizli_Giris::GorevYeriListesiDoldur()
{
    core::KomutCalistir(QStringLiteral("Görev Yerininin Bulunması"), [this] {
        db::Database yil = core::YilVeritabaniAc(QString());
        yerler_ = GorevYerleriOku(yil);
    });
    QStringList adlar;
    for (const GorevYeri& y : yerler_)
        adlar << y.adi;
    izgara().setItems(-1, kYer, adlar);
}

// Place number for the text of the cell, or nothing for an empty cell or a name that is not in the
// list.
std::optional<qint64> Frm_Gorevli_Hizli_Giris::yerNumarasi(int satir) const
{
    const grid::Grid& g = izgara();
    const QString ad = g.text(satir, kYer).trimmed();
    if (ad.isEmpty())
        return std::nullopt;
    // The item picked carries its place, so a namesake is never taken for it.
    const int i = g.comboIndex(satir, kYer);
    // The index counts only while its entry still carries the shown name, because the list may
    // have been reloaded since the pick. With two places of one name at indexes 0 and 1, a pick of
    // the second gives the second's number; the search below would stop at the first.
    if (i >= 0 && i < int(yerler_.size()) && yerler_[size_t(i)].adi == ad)
        return yerler_[size_t(i)].no;
    for (const GorevYeri& y : yerler_)
        if (y.adi == ad)
            return y.no;
    return std::nullopt;
}

// Works on the active cell, so the caret must still be on the number when this is called. A text
// that is no number stays for correction, a stored number is wiped. If the register cannot be
// read, var stays false and the number passes here; the save reports stored numbers itself through
// atlanan.
bool Frm_Gorevli_Hizli_Giris::ogrenci_bul(const QString& numara)
{
    grid::Grid& g = izgara();
    const std::optional<qint64> no = SicilNoOku(numara);
    if (!no) {
        sys::msgBox(kSayiGirinizMetni, sys::vbOKOnly);
        return false;
    }
    bool var = false;
    core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        var = GorevliVar(yil, *no);
    });
    if (var) {
        g.setText(g.activeRow(), g.activeCol(), QString());
        sys::msgBox(kKayitliMetni, sys::vbOKOnly);
        return false;
    }
    return true;
}

void Frm_Gorevli_Hizli_Giris::EnterBasildi()
{
    grid::Grid& g = izgara();
    if (g.editMode())
        g.setEditMode(false);
    const int r = g.activeRow();
    const int c = g.activeCol();
    // An empty number is not checked and lets the caret go on; a refused one keeps it in the cell.
    if (c == kNo && !g.text(r, c).trimmed().isEmpty() && !ogrenci_bul(g.text(r, c).trimmed()))
        return;
    // The new row is added at the end, so row r + 1 exists even when r was the last one.
    if (c == kCepTel) {
        g.setMaxRows(g.maxRows() + 1);
        g.setActiveCell(r + 1, kNo);
        GorevYeriListesiDoldur();
        return;
    }
    g.setActiveCell(r, c + 1);
}

void Frm_Gorevli_Hizli_Giris::Command4_Click()
{
    grid::Grid& g = izgara();
    if (g.maxRows() < 1)
        return;
    // An active row of 0 would be the header, hence at least 1. With row 3 active the empty row
    // becomes 3 and the old one moves to 4.
    const int r = std::max(1, g.activeRow());
    g.insertRows(r, 1);
    grid::caretToAddedRow(*Spr_Gorevli, r);
}

void Frm_Gorevli_Hizli_Giris::Command5_Click()
{
    grid::Grid& g = izgara();
    // The last remaining row is not deleted, so there is still one to type in.
    if (g.maxRows() < 2)
        return;
    const int r = g.activeRow();
    if (r >= 1 && r <= g.maxRows())
        g.deleteRows(r, 1);
}

// True only when every row could leave the grid; saveChanges passes this result on.
bool Frm_Gorevli_Hizli_Giris::KayitTus_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    grid::Grid& g = izgara();
    if (g.editMode())
        g.setEditMode(false);
    QList<HizliGorevliSatiri> satirlar;
    // Grid row r becomes list index r - 1, the index used in reddedilen and atlanan.
    for (int r = 1; r <= g.maxRows(); ++r) {
        HizliGorevliSatiri s;
        s.sicilNo = g.text(r, kNo);
        s.adi = g.text(r, kAdi);
        s.soyadi = g.text(r, kSoyadi);
        s.gorevi = g.text(r, kGorevi);
        s.gorevYeri = yerNumarasi(r);
        s.evTel = g.text(r, kEvTel);
        s.cepTel = g.text(r, kCepTel);
        satirlar << s;
    }
    HizliKayitSonucu sonuc;
    if (!core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            sonuc = HizliGorevliKaydet(yil, satirlar);
        }))
        return false;
    if (!sonuc.reddedilen.isEmpty() || !sonuc.atlanan.isEmpty()) {
        // The refused rows, and those whose number is stored already or was
        // typed twice, stay in the grid, still to be saved; the others are
        // stored and leave it. Nothing leaves the grid unstored unsaid.
        auto numaralar = [&](const QList<int>& satirNolari) {
            QStringList n;
            for (int i : satirNolari)
                n << QStringLiteral("\"%1\"").arg(satirlar[i].sicilNo.trimmed());
            return n.join(QStringLiteral(", "));
        };
        // From the bottom up, so that a deletion does not shift rows still to be visited. With
        // indexes 0 and 2 stored, row 3 goes first and then row 1.
        for (int i = satirlar.size() - 1; i >= 0; --i)
            if (!sonuc.reddedilen.contains(i) && !sonuc.atlanan.contains(i))
                g.deleteRows(i + 1, 1);
        QStringList metin;
        if (!sonuc.reddedilen.isEmpty())
            metin << QStringLiteral("Görevli Numarası sayı olmayan satırlar kaydedilmedi: %1\r\n"
                                    "Görevli Numarasını Sayı Giriniz...")
                         .arg(numaralar(sonuc.reddedilen));
        if (!sonuc.atlanan.isEmpty())
            metin << QStringLiteral("Görevli Numarası kayıtlı olan ya da birden çok satıra yazılan satırlar "
                                    "kaydedilmedi: %1\r\n%2")
                         .arg(numaralar(sonuc.atlanan), kKayitliMetni);
        sys::msgBox(metin.join(QStringLiteral("\r\n\r\n")), sys::vbOKOnly | sys::vbExclamation);
        g.setActiveCell(1, kNo);
        KayitTus->setEnabled(true);
        return false;
    }
    // Going through zero rows drops the old contents; one empty row follows. The button is
    // disabled last, as the reset may itself count as a change.
    g.setMaxRows(0);
    g.setMaxRows(1);
    g.setActiveCell(1, kNo);
    KayitTus->setEnabled(false);
    return true;
}

}  // namespace duty
