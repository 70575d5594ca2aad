/*
 * Adapts the shared boarding-list form to print student certificates. The constructor shrinks the
 * inherited list area and builds a frame below it for the document's type, request, date, number,
 * subject and three lines of notes. For a print, ListeAl calls RaporHazirla, which joins the grid
 * with the field values gathered by bilgiler, and shows the result. The event filter governs the
 * Enter key in the date box.
 */
#include "documents/ui/Frm_Ogrenci_Lst.h"

#include "core/Tarih.h"
#include "documents/OgrenciBelgesiRaporu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documents {

namespace {

BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Öğrenci Belgesi");
    // The zero-width columns hold their places: the identity number is the thirteenth column
    // though only six are visible. Removing a blank entry would shift it against the row filler's
    // order.
    a.kolonlar = {{"Seç", 3.87},         {"Konaklik No'su", 7.37}, {"Okul No'su", 6.7}, {"Öğrenci Adı", 17},
                  {"Öğrenci Soyadı", 16}, {"Sınıf", 0},            {"", 0},             {"", 0},
                  {"", 0},               {"", 0},                  {"", 0},             {"", 0},
                  {"T.C. Kimlik No", 11}};  // wide enough for an 11-digit identity number
    a.kosul = OgrenciBelgesiKosulu();
    a.siralamaSecenekleri = false;
    a.satirDoldur = &OgrenciBelgesiSatiri;
    return a;
}

}  // namespace

Frm_Ogrenci_Lst::Frm_Ogrenci_Lst(QString, QWidget* parent) : BelgeListeFormu(Ayarlar(), parent)
{
    // The number box's caption on this screen; the grid's frame has none, and
    // "Liste Al" and "Çı&kış" stand with the document's frames below it.
    for (QLabel* l : Frame11->findChildren<QLabel*>())
        l->setText(QStringLiteral("Öğrenci No"));
    Frame5->setTitle(QString());
    // The system's window is 11,350 twips tall, more than a 1366×768 screen
    // shows under a caption and a task bar (10,410): the list gives 1,000
    // twips, so that the document's frames below it show whole.
    setClientSizeTwips(11880, 10350);
    // The frame ends at 1750 + 5400 = 7150, just above Frame1 at 7200; Frame1 ends at 10300,
    // inside the client height of 10350. A change to one height has to be carried through the
    // others.
    placeTwips(Frame5, 60, 1750, 11760, 5400);
    placeTwips(vaSpread2, 120, 280, 11520, 4250);
    placeTwips(Command3, 120, 4650, 2900, 500);

    Frame1 = new QGroupBox(this);
    placeTwips(Frame1, 60, 7200, 11760, 3100);
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
    };
    auto* bilgi = new QGroupBox(QStringLiteral("Belge Bilgileri"), Frame1);
    placeTwips(bilgi, 60, 60, 4300, 1520);
    etiket(bilgi, QStringLiteral(" Belge Türü"), 100, 320, 1400);
    cmb_Belge_Turu = new QComboBox(bilgi);
    cmb_Belge_Turu->setEditable(true);
    cmb_Belge_Turu->addItems({QStringLiteral("FOTOĞRAFLI"), QStringLiteral("FOTOĞRAFSIZ")});
    placeTwips(cmb_Belge_Turu, 1550, 280, 2600, 330);
    etiket(bilgi, QStringLiteral(" Belge İsteği"), 100, 720, 1400);
    Cmb_Belge_Istegi = new QComboBox(bilgi);
    Cmb_Belge_Istegi->setEditable(true);
    Cmb_Belge_Istegi->addItems({QStringLiteral("KENDİSİNİN"), QStringLiteral("VELİSİNİN")});
    placeTwips(Cmb_Belge_Istegi, 1550, 680, 2600, 330);
    // Filling an empty combo box selects its first item, so the selection and the text are cleared
    // here to make both boxes open blank.
    for (QComboBox* c : {cmb_Belge_Turu, Cmb_Belge_Istegi}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    etiket(bilgi, QStringLiteral(" Belge Tarihi"), 100, 1120, 1400);
    txtBelgeTarihi = new forms::DateBox(bilgi);
    placeTwips(txtBelgeTarihi, 1550, 1080, 1400, 330);
    txtBelgeTarihi->setVbText(core::TarihMetni(sys::clock().today()));
    // Routes the date box's key presses through eventFilter below, which handles Enter.
    txtBelgeTarihi->installEventFilter(this);

    auto* sayiKonu = new QGroupBox(QStringLiteral("Sayı \\ Konu"), Frame1);
    placeTwips(sayiKonu, 4460, 60, 4600, 1520);
    etiket(sayiKonu, QStringLiteral(" Sayı"), 100, 420, 700);
    txtSayi = new QLineEdit(sayiKonu);
    txtSayi->setMaxLength(30);
    placeTwips(txtSayi, 850, 380, 3600, 330);
    etiket(sayiKonu, QStringLiteral(" Konu"), 100, 920, 700);
    txtKonu = new QLineEdit(sayiKonu);
    txtKonu->setMaxLength(30);
    placeTwips(txtKonu, 850, 880, 3600, 330);

    auto* aciklamalar = new QGroupBox(QStringLiteral("Açıklamalar"), Frame1);
    placeTwips(aciklamalar, 60, 1620, 9000, 1420);
    // The boxes stand 370 twips apart, at 260, 630 and 1000; the last ends at 1330, within the
    // frame's 1420. Object names count from 1 while the array counts from 0, so txtAciklama[0] is
    // named "txtAciklama1".
    for (int i = 0; i < 3; ++i) {
        txtAciklama[i] = new QLineEdit(aciklamalar);
        txtAciklama[i]->setObjectName(QStringLiteral("txtAciklama%1").arg(i + 1));
        txtAciklama[i]->setMaxLength(90);
        placeTwips(txtAciklama[i], 100, 260 + i * 370, 8800, 330);
    }

    // The two buttons belong to the base form and are only moved, so they remain the same objects
    // with their connections. Qt hides a widget when its parent changes, hence the show calls at
    // the end.
    Cmd_Liste->setParent(Frame1);
    placeTwips(Cmd_Liste, 9300, 300, 2300, 500);
    Cmd_Cikis->setParent(Frame1);
    placeTwips(Cmd_Cikis, 9300, 900, 2300, 500);
    Cmd_Liste->show();
    Cmd_Cikis->show();
}

Frm_Ogrenci_Lst::~Frm_Ogrenci_Lst() = default;

// Collects the fields as they stand at the call. The photo test compares the whole text exactly:
// "FOTOĞRAFLI" gives true, while the blank box the form opens with gives false, as does
// "FOTOĞRAFSIZ".
BelgeBilgileri Frm_Ogrenci_Lst::bilgiler() const
{
    BelgeBilgileri b;
    // Only the first item prints the photo; a typed text is no choice.
    b.fotografli = cmb_Belge_Turu->currentText() == cmb_Belge_Turu->itemText(0);
    b.istek = Cmb_Belge_Istegi->currentText();
    b.tarih = txtBelgeTarihi->value();
    b.sayi = txtSayi->text();
    b.konu = txtKonu->text();
    for (int i = 0; i < 3; ++i)
        b.aciklama[i] = txtAciklama[i]->text();
    return b;
}

// Builds the report without showing it, so the caller owns it and decides when it runs.
std::unique_ptr<OgrenciBelgesiRaporu> Frm_Ogrenci_Lst::RaporHazirla()
{
    return rpt::make<OgrenciBelgesiRaporu>(izgara(), bilgiler());
}

void Frm_Ogrenci_Lst::ListeAl()
{
    auto r = RaporHazirla();
    rpt::showReport(*r, this);
}

bool Frm_Ogrenci_Lst::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in the date box moves on only with a valid date.
    if (nesne == txtBelgeTarihi && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
        // tested.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (core::TarihKontrol(txtBelgeTarihi->vbText()))
                focusNextChild();
            // The key is consumed whether or not the date passed: with a bad date the focus stays
            // put, and in neither case does Enter travel on to the box or the form.
            return true;
        }
    }
    // Other keys and other watched widgets go to the base form, whose own filtering would stop
    // working without this call.
    return BelgeListeFormu::eventFilter(nesne, olay);
}

}  // namespace documents
