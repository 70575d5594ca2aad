/*
 * Lets the user edit a petition text, set its date and tick how often the leave is used, then
 * prints these with the inherited grid. The text lives in a template file: the constructor loads
 * it through DilekceMetniOku, and DilekceMetniYaz stores an edit when the text box loses focus and
 * again before printing. yazilanMetin_ holds the text last loaded or stored, which is how an edit
 * is recognised. RaporHazirla returns null for a bad date, and ListeAl then shows no report.
 */
#include "leave/ui/Frm_Dilekce.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "leave/DilekceRaporu.h"
#include "letters/MektupOrtak.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace leave {

namespace {
const QString kOnayBolumu = QStringLiteral("EVCI IZIN");
constexpr int kOnaySayisi = 2;
}  // namespace

Frm_Dilekce::Frm_Dilekce(QString dugum, QWidget* parent) : IzinSecimPaneli(IzinListesi::Dilekce, std::move(dugum), parent)
{
    setWindowTitle(QStringLiteral("Evci Çıkma İçin Veli Dilekçesi"));
    setClientSizeTwips(12000, 10200);
    izgaraYerlestir(1560, 4200, 9600);

    Text1 = new QPlainTextEdit(this);
    placeTwips(Text1, 120, 5880, 6600, 3540);
    auto* tarihFrame = new QGroupBox(QStringLiteral("Dilekçe Tarihi"), this);
    placeTwips(tarihFrame, 6900, 5820, 1900, 780);
    txtBelgeTarihi = new forms::MaskedEdit(QStringLiteral("##.##.####"), tarihFrame);
    placeTwips(txtBelgeTarihi, 120, 330, 1500, 315);
    auto* siklikFrame = new QGroupBox(this);
    placeTwips(siklikFrame, 8900, 5820, 2980, 2700);
    auto* baslik = new QLabel(QStringLiteral("İznini Kullacağı Süreler"), siklikFrame);
    placeTwips(baslik, 120, 120, 2700, 300);
    const char* adlar[5] = {"Her Hafta", "İki Haftada Bir ", "Üç Haftada Bir ", "Ayda Bir ", "Diğer"};
    QCheckBox* kutular[5];
    for (int i = 0; i < 5; ++i) {
        kutular[i] = new QCheckBox(QString::fromUtf8(adlar[i]), siklikFrame);
        // The boxes are 420 twips apart: the last one (i = 4) starts at 2160 and ends at 2460,
        // inside the 2700 of the frame.
        placeTwips(kutular[i], 240, 480 + i * 420, 2600, 300);
    }
    Check1 = kutular[0];
    Check2 = kutular[1];
    Check3 = kutular[2];
    Check4 = kutular[3];
    Check5 = kutular[4];
    Command6 = new QPushButton(QStringLiteral("Onay Seç"), this);
    placeTwips(Command6, 6900, 6840, 1900, 480);

    connect(Command6, &QPushButton::clicked, this,
            [this] { rooms::OnayDialogu(this, dugum_, kOnayBolumu, kOnaySayisi); });
    Text1->installEventFilter(this);
    txtBelgeTarihi->installEventFilter(this);

    txtBelgeTarihi->setVbText(core::TarihMetni(sys::clock().today()));
    DilekceMetniOku();
    // The stored approval blocks print even when "Onay Seç" is never pressed.
    rooms::OnaylariHazirla(dugum_, kOnayBolumu, kOnaySayisi);
}

Frm_Dilekce::~Frm_Dilekce()
{
    // The picker opens next with its boarding-number order.
    core::oturum().OgrSecimTuru = 1;
}

void Frm_Dilekce::DilekceMetniOku()
{
    const letters::SablonYuklemesi y =
        letters::SablonYukle(kDilekceDosyasi, StandartDilekceMetni(), core::YazmaHakkiVar(dugum_));
    Text1->setPlainText(y.metin);
    yazilanMetin_ = y.metin;
    if (!y.hata.isEmpty()) sys::msgBox(y.hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
}

void Frm_Dilekce::DilekceMetniYaz()
{
    const QString metin = Text1->toPlainText();
    // An unchanged text is not written. Without the write right for dugum_ an edit stays in the
    // box only: it still prints, since RaporHazirla reads Text1, but it does not reach the file.
    if (metin == yazilanMetin_ || !core::YazmaHakkiVar(dugum_)) return;
    const QString hata = letters::SablonYaz(letters::SablonYolu(kDilekceDosyasi), metin);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // Updated only after a successful write, so after a failed one the next focus loss or print
    // tries again.
    yazilanMetin_ = metin;
}

std::unique_ptr<DilekceRaporu> Frm_Dilekce::RaporHazirla()
{
    const QString tarih = txtBelgeTarihi->vbText();
    if (!core::TarihKontrol(tarih)) {
        sys::msgBox(QStringLiteral("Dilekçe Tarihi geçerli bir tarih değil. Lütfen gün.ay.yıl olarak giriniz."),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
        txtBelgeTarihi->setFocus();
        return nullptr;
    }
    DilekceSecenekleri s;
    s.metin = Text1->toPlainText();
    s.tarih = tarih;
    // The order follows the boxes from top to bottom: ticking only Check2 gives {false, true,
    // false, false, false}.
    s.siklik = {Check1->isChecked(), Check2->isChecked(), Check3->isChecked(), Check4->isChecked(),
                Check5->isChecked()};
    return rpt::make<DilekceRaporu>(liste(), s);
}

void Frm_Dilekce::ListeAl()
{
    // A print started by a keyboard shortcut need not take the focus out of Text1, so the text is
    // stored here as well.
    DilekceMetniYaz();
    if (auto r = RaporHazirla()) rpt::showReport(*r, this);
}

bool Frm_Dilekce::eventFilter(QObject* nesne, QEvent* olay)
{
    // There is no return here: the text box must still get its own focus-out handling.
    if (nesne == Text1 && olay->type() == QEvent::FocusOut) DilekceMetniYaz();
    if (nesne == txtBelgeTarihi && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // An invalid date keeps the focus in the box. Enter is swallowed either way, so it
            // does not reach the base class filter.
            if (core::TarihKontrol(txtBelgeTarihi->vbText())) focusNextChild();
            return true;
        }
    }
    return IzinSecimPaneli::eventFilter(nesne, olay);
}

}  // namespace leave
