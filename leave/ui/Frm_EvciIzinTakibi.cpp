/*
 * Lists students with their home-leave departures and returns for a date range, lets the clerk
 * edit and store them, carries them into the attendance records and prints the grid. OgrenciGetir
 * fills the grid and remembers the range, the state and the values it was read with; saving, the
 * attendance run and printing work from the grid together with what was remembered. The flag
 * degisiklikVar_ marks unsaved edits: clicks, typed changes and the bulk commands set it, a fresh
 * list clears it. Showing a new list, printing and the attendance run first offer to save, and a
 * save reads the list again, so grid rows must be collected after that offer.
 */
#include "leave/ui/Frm_EvciIzinTakibi.h"

#include "attendance/DevamDeposu.h"
#include "common/KayitKutulari.h"
#include "common/ListeTarihiKutusu.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "leave/EvciIzinListesiRaporu.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMargins>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace leave {

using namespace evci;

namespace {

// The window's inside, in twips: as wide as a 1024 pixels wide screen shows
// beside the window's borders.
constexpr double kGenislik = 15180;

}  // namespace

// The order of the steps matters: the panel comes first because spread() reaches the student grid
// through it, the controls must exist before the tab order and the signals name them, and the
// opening values are written last.
Frm_EvciIzinTakibi::Frm_EvciIzinTakibi(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_EvciIzinTakibi"));
    setWindowTitle(QStringLiteral("EVCİ ÖĞRENCİ İZİN TAKİBİ"));
    // As wide as a 1024 pixels wide screen allows, or a narrower screen: the
    // student grid then narrows (its columns scroll inside it) and no
    // control of the window lies out of sight.
    const QRect alan = forms::availableArea(this);
    const QMargins cerceve = forms::frameAround(this);
    // The narrower of the two widths wins. At 96 dpi a pixel is 15 twips, so 15180 twips are 1012
    // pixels; on a screen 800 pixels wide with 6 pixels of border on each side, 788 pixels give
    // 11820 twips and the window takes that. When no screen area is known the full width is used.
    const double genislik =
        alan.isEmpty() ? kGenislik
                       : std::min(kGenislik, forms::pixelsToTwips(alan.width() - cerceve.left() - cerceve.right(),
                                                                  forms::dpiX(this)));
    setClientSizeTwips(genislik, 10200);

    // This window brings its own pair of buttons for ticking all rows, and answers the panel's
    // show request itself with OgrenciGetir.
    EvciPaneliAyarlari a;
    a.siralamaTuru = false;
    a.numaraArama = false;
    a.tumunuIsaretle = false;
    a.satirTiklamasi = false;
    a.noKutulariSorgulanir = true;
    a.kendiSorgusu = true;
    a.bulDugmesi = QStringLiteral("Öğrenci Bul (F10)");
    a.basEtiketi = QStringLiteral(" Baş. Konaklik No");
    a.bitEtiketi = QStringLiteral(" Bit. Konaklik No");
    panel = new EvciSecimPaneli(a, this);
    placeTwips(panel, 120, 60, genislik - 240, 8460);
    EvciIzgarasiniHazirla(spread());

    // The state, the dates, the leave-time grid and its hint lie in the free
    // room at the top of the panel, beside the building boxes and above the
    // show button: they are placed on it, in its coordinates.
    auto etiket = [this](const QString& metin, double l, double t, double w) {
        // The height is fixed at one text line; the label is returned so that a longer text can be
        // placed again with more room, as the hint below is.
        auto* e = new QLabel(metin, panel);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    auto* durumlar = new QGroupBox(QStringLiteral("Evci Durumu"), panel);
    placeTwips(durumlar, 2520, 0, 2700, 1200);
    // The order is binding: durum() takes index 0 as all students, index 1 as those who left and
    // the remaining one as those who did not.
    const char* durumAdlari[3] = {"Hepsi", "Evci Çıkanlar", "Evci Çıkmayanlar"};
    for (int i = 0; i < 3; ++i) {
        Opt_Durum[i] = new QRadioButton(QString::fromUtf8(durumAdlari[i]), durumlar);
        placeTwips(Opt_Durum[i], 120, 240 + i * 290, 2500, 290);
    }
    Opt_Durum[0]->setChecked(true);
    const char* tarihAdlari[3] = {" Başlama Tarihi", " Bitiş Tarihi", " Liste Tarihi"};
    // Pointers to the three members let one loop create the boxes beside their labels, in rows 400
    // twips apart (40, 440 and 840). The order must match tarihAdlari, or a box would stand beside
    // another box's label.
    forms::DateBox** kutular[3] = {&mskIzinBaslamaTarihi, &mskIzinBitisTarihi, &msk_tarih};
    for (int i = 0; i < 3; ++i) {
        etiket(QString::fromUtf8(tarihAdlari[i]), 5320, 60 + i * 400, 1400);
        *kutular[i] = new forms::DateBox(panel);
        placeTwips(*kutular[i], 6720, 40 + i * 400, 1200, 330);
    }

    // The check is tied to the list date box, so it can be made only once the loop above has
    // created that box.
    tarihDenetimi_ = new common::ListeTarihiDenetimi(msk_tarih, true);

    SPR_TARIH = new grid::GridView(panel);
    SPR_TARIH->setObjectName(QStringLiteral("SPR_TARIH"));
    placeTwips(SPR_TARIH, 8040, 0, 5780, 1420);
    // Column 1 holds the row captions and columns 2 to 5 the four default moments: Friday and
    // Saturday for leaving, Sunday and Monday for returning. Row 1 is the date and row 2 the time.
    // varsayilanlar() and the opening values below rely on this layout, with moment i in column i
    // + 2.
    grid::Grid& v = *SPR_TARIH->grid();
    v.setMaxCols(5);
    v.setMaxRows(2);
    const char* sprBasliklar[5] = {"Evci Çıkış Dönüş Zamanı", "Cuma Günü Çıkış", "Cumartesi Günü Çıkış",
                                   "Pazar Günü Dönüş", "Pazartesi Günü Dönüş"};
    for (int c = 1; c <= 5; ++c) {
        v.setHeaderText(c, QString::fromUtf8(sprBasliklar[c - 1]));
        v.setColWidth(c, c == 1 ? 8.5 : 8.7);
        v.setKind(1, c, c == 1 ? grid::CellKind::Text : grid::CellKind::Date);
        v.setKind(2, c, c == 1 ? grid::CellKind::Text : grid::CellKind::Time);
    }
    v.setRowHeight(0, 30);
    // The four moment columns are not locked here: the clerk may type other defaults, and the next
    // click or bulk command takes them up.
    v.setLocked(-1, 1, true);
    v.setText(1, 1, QStringLiteral("TARİH "));
    v.setText(2, 1, QStringLiteral("SAAT "));
    auto* ipucu = etiket(QStringLiteral("Öğrencinin \"Çıktı\" veya \"Döndü\" işaretine tıklandığında tarih ve saat "
                                        "kendiliğinden dolar."),
                         8040, 1500, 5780);
    ipucu->setWordWrap(true);
    // The second placement gives the wrapped text 560 twips of height instead of the single line
    // that etiket allows.
    placeTwips(ipucu, 8040, 1500, 5780, 560);

    picSelect = new QPushButton(QStringLiteral("Tümünü &Seç"), this);
    picDeselect = new QPushButton(QStringLiteral("Seçimi Kaldı&r"), this);
    placeTwips(picSelect, 120, 8640, 1500, 420);
    // Both buttons share one place and one of them is hidden at a time, so they look like a single
    // button that changes its meaning.
    placeTwips(picDeselect, 120, 8640, 1500, 420);
    picDeselect->hide();
    CMD_CIKIS_ISLE = new QPushButton(QStringLiteral("İşaretli Öğrencilere &ÇIKIŞ İşle"), this);
    placeTwips(CMD_CIKIS_ISLE, 1700, 8640, 3200, 420);
    CMD_DONUS_ISLE = new QPushButton(QStringLiteral("İşaretli Öğrencilere &DÖNÜŞ İşle"), this);
    placeTwips(CMD_DONUS_ISLE, 5000, 8640, 3200, 420);
    Cmd_Kaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    placeTwips(Cmd_Kaydet, 8300, 8640, 1500, 420);
    liste_al = new QPushButton(QStringLiteral("&Liste Al"), this);
    placeTwips(liste_al, 9900, 8640, 1500, 420);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, genislik - 1620, 8640, 1500, 420);
    Cmd_Kaydet_Devamsizlik = new QPushButton(
        QStringLiteral("Öğrenci Devamsızlık Bilgilerine Çıkış ve Dönüş Tarih Aralıklarına Evci İşle"), this);
    placeTwips(Cmd_Kaydet_Devamsizlik, 120, 9180, 8080, 460);
    setEscapeCloses(true);

    // The keyboard walks the window in the clerk's order: the panel's boxes
    // (one Tab from the first number to the last, as on every range of
    // numbers) and its buttons, the student grid, then the commands under it
    // (Ctrl+Tab from the grid thus reaches the commands, not the top of the
    // window); the state, the dates and the leave times come last, so that
    // Tab from the panel does not have to walk the leave times' cells.
    {
        QList<QWidget*> sira;
        for (QComboBox* k : panel->cmb_binano_katno) sira << k;
        sira << panel->w_baslangic << panel->w_bitis << panel->Cmd_Bas_Goster << panel->Cmd_Bit_Goster
             << panel->Cmd_Goster << panel->spread << picSelect << picDeselect << CMD_CIKIS_ISLE << CMD_DONUS_ISLE
             << Cmd_Kaydet << liste_al << Cmd_Cikis << Cmd_Kaydet_Devamsizlik;
        for (QRadioButton* r : Opt_Durum) sira << r;
        sira << mskIzinBaslamaTarihi << mskIzinBitisTarihi << msk_tarih << SPR_TARIH;
        // Each call puts one widget directly after its neighbour, so the chain has to be linked
        // from front to back; linking the pairs in another order could break up those already set.
        for (qsizetype i = 1; i < sira.size(); ++i) QWidget::setTabOrder(sira[i - 1], sira[i]);
    }

    // When the offer to save is not settled, the old list stays on the screen with its edits.
    connect(panel, &EvciSecimPaneli::gosterIstendi, this, [this] {
        if (DegisiklikKontrol())
            OgrenciGetir();
    });
    grid::Grid& g = spread();
    // The defaults are read at the moment of the click, so changed leave times count at once. The
    // click marks an unsaved change only when EvciTiklamasi answers true.
    connect(&g, &grid::Grid::buttonClicked, this, [this](int col, int row, int) {
        if (EvciTiklamasi(spread(), row, col, varsayilanlar()))
            degisiklikVar_ = true;
    });
    // Only the departure and return columns count as unsaved edits here. A change in a column
    // outside the two ranges raises no question about saving.
    connect(&g, &grid::Grid::changed, this, [this](int col, int) {
        if ((col >= Cikti && col <= CikisSaati) || (col >= Dondu && col <= DonusSaati))
            degisiklikVar_ = true;
    });
    connect(picSelect, &QPushButton::clicked, this, [this] { tumunuIsaretle(true); });
    connect(picDeselect, &QPushButton::clicked, this, [this] { tumunuIsaretle(false); });
    connect(CMD_CIKIS_ISLE, &QPushButton::clicked, this, &Frm_EvciIzinTakibi::CikisIsle);
    connect(CMD_DONUS_ISLE, &QPushButton::clicked, this, &Frm_EvciIzinTakibi::DonusIsle);
    connect(Cmd_Kaydet, &QPushButton::clicked, this, &Frm_EvciIzinTakibi::Cmd_Kaydet_Click);
    connect(Cmd_Kaydet_Devamsizlik, &QPushButton::clicked, this, &Frm_EvciIzinTakibi::EvciDevamsizlikKaydet);
    connect(liste_al, &QPushButton::clicked, this, &Frm_EvciIzinTakibi::ListeAl);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: today's list date, the week back to it, the weekend defaults
    // of the Friday on or before today, the buildings.
    const QDate bugun = sys::clock().today();
    msk_tarih->setVbText(core::TarihMetni(bugun));
    mskIzinBitisTarihi->setVbText(msk_tarih->vbText());
    // Six days back gives a range of seven days with both ends counted: on the 14th it runs from
    // the 8th to the 14th.
    mskIzinBaslamaTarihi->setVbText(core::TarihMetni(bugun.addDays(-6)));
    const VarsayilanZamanlar z = VarsayilanZamanlariKur(bugun);
    for (int i = 0; i < 4; ++i) {
        v.setText(1, i + 2, z.tarih[i]);
        v.setText(2, i + 2, z.saat[i]);
    }
    panel->BinalariDoldur();
    degisiklikVar_ = false;
}

grid::Grid& Frm_EvciIzinTakibi::spread() const { return panel->izgara(); }

// Reads the leave times as they stand in the grid now, not the values computed at opening. Moment
// i comes from column i + 2, so i = 0 is column 2 and i = 3 is column 5.
VarsayilanZamanlar Frm_EvciIzinTakibi::varsayilanlar() const
{
    const grid::Grid& v = *SPR_TARIH->grid();
    VarsayilanZamanlar z;
    for (int i = 0; i < 4; ++i) {
        z.tarih[i] = v.text(1, i + 2);
        z.saat[i] = v.text(2, i + 2);
    }
    return z;
}

EvciDurumu Frm_EvciIzinTakibi::durum() const
{
    return Opt_Durum[0]->isChecked()   ? EvciDurumu::Hepsi
           : Opt_Durum[1]->isChecked() ? EvciDurumu::Cikanlar
                                       : EvciDurumu::Cikmayanlar;
}

// The second button is the preselected one, so a hasty Enter does not choose the first. The same
// question serves the commands here and the closing of the window.
forms::SaveQuestion Frm_EvciIzinTakibi::saveQuestion() const
{
    return {QStringLiteral("Öğrenci Evci Bilgilerinde Yapılan Değişiklikler Var. \r\n\r\nYapılan Değişiklikleri "
                           "Kaydetmek İstiyor musunuz ?"),
            QStringLiteral("EVCİ DEĞİŞİKLİK KONTROL"), sys::vbQuestion, sys::vbDefaultButton2};
}

// Answers whether the calling command may go on. A successful save inside it runs OgrenciGetir,
// which rebuilds the grid, so a caller must not keep row numbers or cell texts from before this
// call.
bool Frm_EvciIzinTakibi::DegisiklikKontrol()
{
    return forms::offerToSave(this, degisiklikVar_, saveQuestion(), [this] { return EvciBilgileriKaydet(); });
}

// Empties the grid before the query, so a failed read leaves no rows of an earlier list under the
// new range. The state is taken once at the start, and that same value is used for the query and
// remembered for printing.
void Frm_EvciIzinTakibi::OgrenciGetir()
{
    forms::Hourglass kum;
    const EvciDurumu d = durum();
    QList<EvciSatiri> satirlar;
    spread().setMaxRows(0);
    const bool tamam = core::KomutCalistir(QStringLiteral("Ogrenci Getir"), [&] {
        db::Database dosya = attendance::DevamDeposu::ArsivModuDosyasi();
        // yuklenen_ is handed over together with the query, and EvciBilgileriKaydet later passes
        // it on to the store for its check. The two belong to one reading of the list and must not
        // be refreshed apart.
        satirlar = EvciOgrencileri(dosya, panel->secim(), mskIzinBaslamaTarihi->vbText(),
                                   mskIzinBitisTarihi->vbText(), d, &yuklenen_);
    });
    if (tamam)
        EvciSatirlariniYaz(spread(), satirlar);
    // The boxes can be changed after the list is shown, so the range is kept in two forms: the box
    // values for the printed title, and listelenen_ for refusing a save or a run under another
    // range.
    listelenenBas_ = mskIzinBaslamaTarihi->value();
    listelenenBit_ = mskIzinBitisTarihi->value();
    listelenen_ = ListelenenAralikKur(listelenenBas_, listelenenBit_);
    // The list starts unticked: the button offers ticking all.
    picSelect->setVisible(true);
    picDeselect->setVisible(false);
    sonDurum_ = d;
    // Cleared last, because writing the rows may itself raise the grid's change signal, and a list
    // just read holds no edits.
    degisiklikVar_ = false;
}

void Frm_EvciIzinTakibi::Soyle(sys::MessageRequest mesaj)
{
    if (mesaj.text.isEmpty())
        return;
    mesaj.owner = this;
    sys::prompter().message(mesaj);
}

// Checks the write right, lets the store save the grid, reports the result and, on success, reads
// the list again. The returned value also steers DegisiklikKontrol and the closing of the window,
// so false must mean that the edits are still pending.
bool Frm_EvciIzinTakibi::EvciBilgileriKaydet()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    forms::Hourglass kum;
    EvciKayitSonucu sonuc;
    // The question is handed over as a function, so the store decides whether and when to ask it;
    // only a clear yes counts as consent.
    const auto eminMi = [this] {
        sys::MessageRequest soru = EvciKaydetmeSorusu();
        soru.owner = this;
        return sys::prompter().message(soru) == sys::vbYes;
    };
    core::KomutCalistir(QStringLiteral("Ogrenci Getir"), [&] {
        // The namespace has to be written out: inside the class the plain name finds this member
        // function, which hides the free function of the same name.
        sonuc = leave::EvciBilgileriKaydet(attendance::DevamDeposu::ArsivModuDosyasi(), dugum_, spread(),
                                           mskIzinBaslamaTarihi->vbText(), mskIzinBitisTarihi->vbText(), eminMi,
                                           common::SoruKutusu(this), listelenen_, &yuklenen_);
    });
    const bool kaydedildi = common::Bildir(sonuc, this);
    if (kaydedildi) {
        degisiklikVar_ = false;
        // The list shows what is stored now, also what another copy stored;
        // the students ticked for the attendance run stay ticked.
        grid::Grid& g = spread();
        // Ticks are remembered by KonaklikNo and not by row, because the new list may have its
        // rows elsewhere. If 1204 was ticked in row 3 and the row above it has dropped out, 1204
        // now stands in row 2 and is ticked there; a number no longer listed is passed over.
        QStringList secili;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, Sec) == QLatin1String("1"))
                secili << g.text(r, KonaklikNo);
        // Must be read before OgrenciGetir, which always brings back the button that offers
        // ticking all.
        const bool tumuSecili = picDeselect->isVisible();
        OgrenciGetir();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (secili.contains(g.text(r, KonaklikNo)))
                g.setText(r, Sec, QStringLiteral("1"));
        picSelect->setVisible(!tumuSecili);
        picDeselect->setVisible(tumuSecili);
    }
    return kaydedildi;
}

void Frm_EvciIzinTakibi::Cmd_Kaydet_Click()
{
    // The clerk sees that the departures and returns are stored (a refusal
    // or a failure has said so itself).
    if (!EvciBilgileriKaydet())
        return;
    sys::msgBox(kKaydedildiMesaji, sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
    // The clerk goes on in the list where he ticked.
    panel->spread->setFocus(Qt::OtherFocusReason);
}

// Collects the work of all ticked rows before anything is written, so a refused range or an early
// return in the loop leaves the attendance records as they were. Pending edits are settled first,
// since the run reads the departures and returns from the grid.
void Frm_EvciIzinTakibi::EvciDevamsizlikKaydet()
{
    if (!DegisiklikKontrol())
        return;
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return;
    const grid::Grid& g = spread();
    QList<int> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, Sec) == QLatin1String("1"))
            satirlar << r;
    if (satirlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Evci işlenecek öğrenci seçilmedi. Lütfen öğrencileri işaretleyiniz."),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    if (sys::msgBox(QStringLiteral("Tüm Öğrencilerin Devamsızlık Bilgilerine \r\n\r\nÇıkış ve Dönüş Tarih Aralıklarına "
                                   "Evci İşlenecektir.\r\n\r\nDevam İstediğinize Emin misiniz?"),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, QStringLiteral("EVCİ DEVAMSIZLIK İŞLEME"),
                    this) != sys::vbYes)
        return;
    const QString basMetni = mskIzinBaslamaTarihi->vbText(), bitMetni = mskIzinBitisTarihi->vbText();
    // A text that is no date becomes a null date instead of stopping the run here. The range is
    // judged in the loop, where it matters for rows without a departure; when all ticked students
    // left, that check never refuses the run.
    const QDate bas = core::TarihKontrol(basMetni) ? core::TarihOku(basMetni) : QDate();
    const QDate bit = core::TarihKontrol(bitMetni) ? core::TarihOku(bitMetni) : QDate();
    const QDate bugun = sys::clock().today();
    QList<EvciIslemi> islemler;
    QList<IleridekiCikis> ileride;
    for (const int r : satirlar) {
        // Declared inside the loop, so that a future departure found in one row cannot be counted
        // again for the next.
        QDate ileridekiCikis;
        const std::optional<EvciIslemi> i = EvciIslemiKur(g, r, bas, bit, bugun, &ileridekiCikis);
        if (ileridekiCikis.isValid())
            ileride.append({qint64(core::N_TVAL(g.text(r, KonaklikNo))), g.text(r, AdiSoyadi).trimmed(), ileridekiCikis});
        if (!i)
            continue;
        // Refused are a missing start, a missing end and a start after the end, such as the 15th
        // to the 9th. A range of a single day passes.
        if (!i->cikti && (!bas.isValid() || !bit.isValid() || bas > bit)) {
            // Marks of the range are removed from the students who stayed: the
            // range must be a real one.
            sys::msgBox(common::kYanlisTarihMesaji + QStringLiteral("\n(\"Başlama Tarihi\" ve \"Bitiş Tarihi\")"),
                        sys::vbOKOnly | sys::vbCritical, common::kYanlisTarihBasligi, this);
            mskIzinBaslamaTarihi->setFocus();
            return;
        }
        if (!i->cikti) {
            // The range must also be the one the list was read with. If the list shows the 3rd to
            // the 9th and the end box was then set to the 16th, a student without a departure in
            // the grid may have one in the added days, and clearing marks would be wrong. An empty
            // text means that the range still agrees.
            if (const sys::MessageRequest m = AralikDegisti(listelenen_, basMetni, bitMetni); !m.text.isEmpty()) {
                Soyle(m);
                mskIzinBaslamaTarihi->setFocus();
                return;
            }
        }
        islemler << *i;
    }
    if (islemler.isEmpty()) {
        // Nothing to mark or clear: the run writes nothing, and says why.
        Soyle({IleridekiCikislarMesaji(ileride, bugun, true), QStringLiteral("EVCİ DEVAMSIZLIK İŞLEME"),
               sys::vbOKOnly | sys::vbExclamation});
        return;
    }
    forms::Hourglass kum;
    const core::Oturum& o = core::oturum();
    EvciIsleSonucu sonuc;
    // When the command itself fails, sonuc holds no outcome worth showing, so the function ends
    // before the report.
    if (!core::KomutCalistir(QStringLiteral("EVCI_DEVAMSIZLIK_KAYDET"), [&] {
            sonuc = EvciIsle(attendance::DevamDeposu::ArsivModuDosyasi(), dugum_, islemler, o.TamGun, o.OgretimYili,
                             common::SoruKutusu(this));
        }))
        return;
    if (sonuc.kaydedildi) {
        // The run says what it did, first; then what the store has to tell
        // and the rows passed over.
        QStringList metin{sonuc.ozet};
        if (!sonuc.metin.isEmpty())
            metin << sonuc.metin;
        if (!ileride.isEmpty()) {
            metin << IleridekiCikislarMesaji(ileride, bugun, false);
            // Passed-over rows turn even a successful run into a warning, so that the clerk
            // notices them.
            sonuc.stil = sys::vbOKOnly | sys::vbExclamation;
        }
        // Empty parts are dropped before joining, as they would leave gaps: the parts "A", "" and
        // "B" become A and B with one blank line between them.
        metin.removeAll(QString());
        sonuc.metin = metin.join(QStringLiteral("\r\n\r\n"));
        // A title that the store has set itself is kept; the general one fills an empty title.
        if (sonuc.baslik.isEmpty())
            sonuc.baslik = QStringLiteral("EVCİ DEVAMSIZLIK İŞLEME");
    }
    common::Bildir(sonuc, this);
}

// Prints with the range and state of the last list, not with what the controls show now: a list of
// those who left keeps that state even if another one has been chosen since. The list date,
// however, is taken from its box at this moment. An empty grid prints nothing.
void Frm_EvciIzinTakibi::ListeAl()
{
    if (!DegisiklikKontrol())
        return;
    if (spread().maxRows() == 0)
        return;
    auto r = rpt::make<EvciIzinListesiRaporu>(spread(), listelenenBas_, listelenenBit_, msk_tarih->value(),
                                              sonDurum_);
    rpt::showReport(*r, this);
}

void Frm_EvciIzinTakibi::CikisIsle()
{
    const EvciCikisIslemi i = EvciCikisIsle(spread(), varsayilanlar());
    // The flag is raised only when at least one row changed, so a run over unsuitable rows brings
    // no needless question about saving.
    if (i.degisen > 0)
        degisiklikVar_ = true;
    Soyle(i.mesaj);
}

// Works on ticked rows that have a departure and no return yet. A ticked row with Cikti "1" and
// Dondu "0" gets its return; one whose Dondu is already "1" keeps the date and time it has.
void Frm_EvciIzinTakibi::DonusIsle()
{
    grid::Grid& g = spread();
    const VarsayilanZamanlar z = varsayilanlar();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.text(r, Sec) != QLatin1String("1") || g.text(r, Cikti) != QLatin1String("1") ||
            g.text(r, Dondu) == QLatin1String("1"))
            continue;
        // Follows the course of a real click: the mark is set first, then the same function as in
        // the click handler is called for the row. It needs the mark in place to treat the row as
        // returned.
        g.setText(r, Dondu, QStringLiteral("1"));
        EvciTiklamasi(g, r, Dondu, z);
        degisiklikVar_ = true;
    }
}

bool Frm_EvciIzinTakibi::ListeTarihiniDenetle() { return tarihDenetimi_->denetle(true); }

// Writes the tick column alone and leaves the departures untouched. The two buttons then change
// places; ticking rows by hand does not swap them, so the visible button tells of the last bulk
// action and not of the rows' actual state.
void Frm_EvciIzinTakibi::tumunuIsaretle(bool isaretli)
{
    grid::Grid& g = spread();
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, Sec, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    picSelect->setVisible(!isaretli);
    picDeselect->setVisible(isaretli);
}

}  // namespace leave
