/*
 * Lists students for a chosen range in a grid and sends the ticked ones to the archive in one run.
 * The range buttons and the two text boxes make up a request, which is checked and then read from
 * the year database into the grid. The run works from the grid, not the database: ticks, archive
 * numbers and names are taken from its cells. The last request that listed successfully is kept so
 * that the grid can be read again after a run. The session's archive mode chooses what is listed
 * and blocks the run.
 */
#include "students/ui/frm_TopluArsiveAtma.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/ProgressBox.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "students/ui/KomutPanelleri.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace students {

namespace {

// Grid columns count from 1 and must stay in the order of the headings in the constructor, which
// are written with c - 1: kArsiv = 6 is the heading at index 5.
constexpr int kSec = 1, kKonaklik = 2, kAdi = 3, kSoyadi = 4, kOkul = 5, kArsiv = 6;

// Runs parallel to opt_ and to the captions in the constructor: entry i is the range that radio
// button i stands for, so all three must be reordered together.
const TopluAralik kAraliklar[4] = {TopluAralik::Adi, TopluAralik::Soyadi, TopluAralik::OkulNo, TopluAralik::KonaklikNo};

bool arsivModu() { return core::oturum().ArsivTuru == u"A"; }

}  // namespace

frm_TopluArsiveAtma::frm_TopluArsiveAtma(QWidget* parent, QString dugum)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Toplu Arşive Gönderme"));
    setClientSizeTwips(11520, 8280);

    auto* frame7 = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
    placeTwips(frame7, 120, 60, 4680, 1020);
    const char* yazilar[4] = {"Öğrenci Adı", "Öğrenci Soyadı", "Öğrenci Okul No", "Öğrenci Konaklik No"};
    const int konum[4][2] = {{120, 280}, {120, 640}, {2400, 280}, {2400, 640}};
    for (int i = 0; i < 4; ++i) {
        opt_[i] = new QRadioButton(QString::fromUtf8(yazilar[i]), frame7);
        placeTwips(opt_[i], konum[i][0], konum[i][1], 2220, 300);
        // A change of choice emits toggled twice, once for the button switched off and once for
        // the one switched on. Acting on the latter alone runs aralikDegisti once, when the new
        // choice is in place.
        connect(opt_[i], &QRadioButton::toggled, this, [this](bool on) { if (on) aralikDegisti(); });
    }
    auto etiket = [this](const QString& metin, double x, double y, double w) {
        auto* l = new QLabel(metin, this);
        placeTwips(l, x, y, w, 300);
        return l;
    };
    etiket(QStringLiteral("Öğr. Başlangıç"), 4920, 180, 1500);
    baslangic_ = new QLineEdit(this);
    baslangic_->setMaxLength(kBaslangicUzunlugu);
    placeTwips(baslangic_, 6420, 140, 2160, 315);
    etiket(QStringLiteral("Öğr. Bitiş"), 4920, 600, 1500);
    bitis_ = new QLineEdit(this);
    bitis_->setMaxLength(kBitisUzunlugu);
    placeTwips(bitis_, 6420, 560, 2160, 315);
    goster_ = new QPushButton(QStringLiteral("&Göster"), this);
    placeTwips(goster_, 8760, 140, 1440, 735);

    izgara_ = new grid::GridView(this);
    placeTwips(izgara_, 120, 1200, 11280, 4380);
    grid::Grid& g = liste();
    g.setMaxCols(6);
    g.setMaxRows(0);
    const char* basliklar[6] = {"Seç", "Öğrenci Konaklik No", "Öğrencinin Adı", "Öğrencinin Soyadı",
                                "Öğrenci Okul No", "Arşiv Konaklik No"};
    const double genislik[6] = {5, 17, 22, 22, 15, 17};
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    // Set for the whole column through row -1 while the grid still has no rows; listele later
    // writes the other columns and leaves this one alone.
    g.setKind(-1, kSec, grid::CellKind::Check);
    for (int c : {kKonaklik, kAdi, kSoyadi, kOkul}) g.setLocked(-1, c, true);
    // The archive number may be changed before the run; a boarding number.
    grid::CellStyle arsivNo;
    arsivNo.digitsOnly = true;
    arsivNo.maxLen = kBitisUzunlugu;
    g.setStyle(grid::Scope::column(kArsiv), arsivNo);

    isaret_ = new QPushButton(isaretDegeri_.baslik(), this);
    placeTwips(isaret_, 120, 5700, 1920, 420);
    ilerleme_ = new forms::ProgressBox(this);
    placeTwips(ilerleme_, 2160, 5760, 9240, 300);

    etiket(QStringLiteral(" Ayrilma Tarihi"), 120, 6300, 1500);
    tarih_ = new forms::DateBox(this);
    placeTwips(tarih_, 1620, 6260, 1320, 315);
    etiket(QStringLiteral(" Ayrilma Nedeni"), 3120, 6300, 1500);
    neden_ = new QLineEdit(this);
    neden_->setMaxLength(100);
    placeTwips(neden_, 4620, 6260, 6780, 315);

    const char* notlar[3] = {
        "Bu Bölümde Öğrenciler Seçilerek Arşiv Bölümüne atılmaktadır.",
        "Öğrenciler Arşiv Bölümüne atılırken aktif arşivden silinmektedir.",
        "Arşive Atılan Öğrenci \"Öğrenci Bilgileri\" Ekranından Aktif Arşive Geriye Alınabilir."};
    for (int i = 0; i < 3; ++i) {
        auto* isaretci = new QLabel(QStringLiteral("►"), this);
        isaretci->setStyleSheet(QStringLiteral("color: #800000;"));
        placeTwips(isaretci, 120, 6780 + i * 360, 240, 300);
        etiket(QString::fromUtf8(notlar[i]), 360, 6780 + i * 360, 7260);
    }

    kayitTus_ = new QPushButton(QStringLiteral("Seçilen Öğrencileri Arşive Gönder"), this);
    placeTwips(kayitTus_, 7740, 6720, 3660, 600);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis_, 9960, 7440, 1440, 600);
    setEscapeButton(cikis_);

    // One validator serves both range boxes. The form owns it, as QLineEdit does not take
    // ownership, so it can be attached and detached freely.
    rakam_ = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);

    connect(goster_, &QPushButton::clicked, this, &frm_TopluArsiveAtma::Cmd_Goster_Click);
    connect(isaret_, &QPushButton::clicked, this, &frm_TopluArsiveAtma::Cmd_Isaret_Click);
    connect(kayitTus_, &QPushButton::clicked, this, &frm_TopluArsiveAtma::KayitTus_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    // The date is checked on leaving the box through eventFilter, which sees the box's events
    // before the box does.
    tarih_->installEventFilter(this);

    // Ticking the button already runs aralikDegisti through its signal, so the range boxes and
    // rakam_ must exist before this line.
    opt_[3]->setChecked(true);
    aralikDegisti();
    tarih_->setVbText(core::TarihMetni(sys::clock().today()));
    // Set once, when the form is built; KayitTus_Click tests the mode again because it can also be
    // called without the button.
    kayitTus_->setEnabled(!arsivModu());
}

frm_TopluArsiveAtma::~frm_TopluArsiveAtma() = default;

grid::Grid& frm_TopluArsiveAtma::liste() const { return *izgara_->grid(); }

// The reverse of secilenAralik; a range that has no button, such as Yok, gives null, so the caller
// has to check.
QRadioButton* frm_TopluArsiveAtma::secenek(TopluAralik a) const
{
    for (int i = 0; i < 4; ++i)
        if (kAraliklar[i] == a) return opt_[i];
    return nullptr;
}

TopluAralik frm_TopluArsiveAtma::secilenAralik() const
{
    for (int i = 0; i < 4; ++i)
        if (opt_[i]->isChecked()) return kAraliklar[i];
    return TopluAralik::Yok;
}

// Fits both boxes to the chosen range. With a number range "120" and an empty box are kept, while
// "Ali" or "12a" is cleared, because attaching a validator does not remove text that is already
// there. With a name range the null validator lifts the restriction and the text stays.
void frm_TopluArsiveAtma::aralikDegisti()
{
    // Number ranges take digits only: what the boxes hold that is not a
    // number is cleared rather than kept where it could not be used.
    const bool sayi = SayiAraligi(secilenAralik());
    for (QLineEdit* kutu : {baslangic_, bitis_}) {
        kutu->setValidator(sayi ? rakam_ : nullptr);
        if (sayi && !kutu->text().contains(QRegularExpression(QStringLiteral("^[0-9]*$")))) kutu->clear();
    }
}

bool frm_TopluArsiveAtma::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::FocusOut && nesne == tarih_) AyrilmaTarihiDenetle();
    // The result of the date check is not used here: the event goes on to the base class, so the
    // box still handles its loss of focus.
    return forms::Dialog::eventFilter(nesne, olay);
}

// A blank date passes, so the leaving date is optional. A text that is not a date is reported,
// replaced by the empty date and answered with false, which stops KayitTus_Click before anything
// is collected.
bool frm_TopluArsiveAtma::AyrilmaTarihiDenetle()
{
    if (tarih_->isBlank() || core::TarihKontrol(tarih_->vbText())) return true;
    sys::msgBox(QStringLiteral("Geçerli bir tarih giriniz."), sys::vbOKOnly | sys::vbCritical,
                QStringLiteral("Dikkat!"), this);
    tarih_->setVbText(forms::DateBox::emptyDate());
    return false;
}

void frm_TopluArsiveAtma::Cmd_Goster_Click()
{
    TopluListeIstegi istek{secilenAralik(), baslangic_->text(), bitis_->text()};
    const QString hata = AralikDenetle(istek);
    // The check answers with the text of the problem, empty when there is none. On a problem
    // listele is not reached, so the earlier list and its ticks stay.
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return;
    }
    listele(istek);
}

// Empties the grid before reading, so a failed read leaves no rows of an older request behind. The
// flag and the stored request are set as the last steps of the command; if it breaks off earlier,
// listelendi_ stays false and KayitTus_Click does not try to refresh.
void frm_TopluArsiveAtma::listele(const TopluListeIstegi& istek)
{
    forms::Hourglass kum;
    grid::Grid& g = liste();
    g.setMaxRows(0);
    listelendi_ = false;
    // A new list has no ticks: the button offers to tick them all.
    isaretDegeri_ = IsaretDugmesi();
    isaret_->setText(isaretDegeri_.baslik());
    core::KomutCalistir(QStringLiteral("Cmd_Goster_Click"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
        const QVector<TopluSatir> satirlar = TopluListele(v, istek);
        g.setMaxRows(int(satirlar.size()));
        int r = 0;
        for (const TopluSatir& s : satirlar) {
            // Raised before use because row 0 is the heading: the first student goes to row 1 and
            // the last to row maxRows.
            ++r;
            g.setText(r, kKonaklik, QString::number(s.konaklikNo));
            g.setText(r, kAdi, s.adi);
            g.setText(r, kSoyadi, s.soyadi);
            g.setText(r, kOkul, s.okulNo);
            g.setText(r, kArsiv, s.arsivNo);
        }
        // After a run istek refers to sonIstek_ itself, and this assignment then changes nothing.
        // After a click it stores the request as it was listed, so later edits in the range boxes
        // do not affect the refresh.
        sonIstek_ = istek;
        listelendi_ = true;
    });
}

void frm_TopluArsiveAtma::Cmd_Isaret_Click()
{
    grid::Grid& g = liste();
    // Leaves before tikla is called, so a click on an empty list does not turn the button's state.
    if (g.maxRows() < 1) return;
    const QString deger = isaretDegeri_.tikla();
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kSec, deger);
    // The caption is read after tikla, which has moved the button on to its next state.
    isaret_->setText(isaretDegeri_.baslik());
}

// Collects the ticked rows, then asks for the right to change, an actual selection and the clerk's
// consent, in that order. Each refusal returns before the controls are locked. After the run it
// moves the identity documents, refreshes the list and reports the result.
void frm_TopluArsiveAtma::KayitTus_Click()
{
    if (arsivModu() || !AyrilmaTarihiDenetle()) return;
    grid::Grid& g = liste();
    QVector<TopluGonderilecek> secilen;
    // The archive number comes from the cell, so a number the clerk typed over is the one sent.
    // Both name parts are trimmed, and the joined text once more: "Ali " and "Kaya" give "Ali
    // Kaya", and a missing surname gives "Ali" without a trailing space.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.isChecked(r, kSec))
            secilen.push_back({r, g.text(r, kKonaklik), g.text(r, kArsiv),
                               (g.text(r, kAdi).trimmed() + u' ' + g.text(r, kSoyadi).trimmed()).trimmed()});
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return;
    if (secilen.isEmpty()) {
        sys::msgBox(IsaretliOgrenciYokMetni(), sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return;
    }
    // The students leave the year file: nothing moves before the clerk says so.
    if (sys::msgBox(ArsiveGonderSorusu(int(secilen.size())),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, windowTitle(), this)
        != sys::vbYes)
        return;

    TopluCalistirma c;
    c.dugum = dugum_;
    c.ayrilmaTarihi = tarih_->vbText();
    c.ayrilmaNedeni = neden_->text();
    c.baslik = windowTitle();
    c.sahip = this;
    c.ilerleme = [this](int yapilan, int toplam) {
        // 3 of 12 draws 0.25; a total of 0 draws a full bar instead of dividing by zero. The event
        // loop then runs so that the window repaints, with user input held back until after the
        // run.
        ilerleme_->ilerlemeCiz(toplam > 0 ? double(yapilan) / toplam : 1.0, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    // The buttons wait while the run works, so a second click cannot start it twice.
    const QList<QWidget*> kilitli{goster_, isaret_, kayitTus_, cikis_, izgara_};
    // A disabled control hands the focus on to the next one; it comes back
    // to the command once the run is over.
    const QPointer<QWidget> odak = QApplication::focusWidget();
    for (QWidget* w : kilitli) w->setEnabled(false);
    TopluSonuc sonuc;
    {
        // The block ends the hourglass before any of the message boxes below opens.
        forms::Hourglass kum;
        core::KomutCalistir(QStringLiteral("KayitTus_Click"), [&] { sonuc = TopluArsiveGonder(secilen, c); });
    }
    // Enabling the send button without a test is right here, since archive mode returned at the
    // top.
    for (QWidget* w : kilitli) w->setEnabled(true);
    // The QPointer is null if the widget was destroyed meanwhile, and the window test keeps the
    // focus from being pulled back from another window.
    if (odak && odak->window() == this) odak->setFocus(Qt::OtherFocusReason);
    // A run that did not take place changes neither documents nor list; its reason is shown when
    // there is one.
    if (!sonuc.calisti) {
        if (!sonuc.ret.isEmpty()) sys::msgBox(sonuc.ret, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return;
    }
    QList<KimlikBelgesiTasimasi> tasimalar;
    // Each pair holds a student's old and new number, and becomes one document move within the
    // session's school year.
    for (const auto& [eski, yeni] : sonuc.tasinanNumaralar)
        tasimalar.push_back({core::oturum().OgretimYili, eski, false, yeni, true});
    KimlikBelgeleriniTasi(tasimalar, this);
    // The list shows what the year file now holds: moved students are gone.
    if (listelendi_) listele(sonIstek_);
    // The warning icon appears when fewer students moved than were ticked: 10 of 12 shows it, 12
    // of 12 does not.
    sys::msgBox(SonucMetni(sonuc), sys::vbOKOnly | (sonuc.tasinan == sonuc.isaretli ? 0 : sys::vbExclamation),
                sys::programTitle(), this);
}

}  // namespace students
