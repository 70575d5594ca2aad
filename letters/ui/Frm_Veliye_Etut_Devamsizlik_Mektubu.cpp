/*
 * Runs the window that lists students whose study absences call for a warning, stores the warning
 * date of the ticked ones and prints letters to their parents. The constructor builds and wires
 * the widgets, loads the letter text and the warning bands, then checks the starting options,
 * whose signals fill in the boxes. Command3_Click scans the year file into the student grid and
 * keeps its request in sonTarama_. Saving and printing take ticks, numbers and levels from the
 * grid but mode and date from sonTarama_, so a scan must come first. Closing passes through
 * done(), which asks about an edited letter text.
 */
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"

#include "common/OnayBloklari.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/Programlar.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "letters/EtutDevamsizlikMektubuRaporu.h"
#include "letters/ui/MektupIzgaralari.h"
#include "letters/EtutMektubuYazici.h"
#include "letters/MektupOrtak.h"
#include "platform/db/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "rooms/OnayVeSecim.h"
#include "settings/SabitBilgiler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace letters {

namespace {

// The approval choice is shared with the room-based student list.
const QString kOnayBolumu = QStringLiteral("ODA BAZINDA OGRENCI LISTESI");

// These captions name what the next click on Command4 will do, not the present state of the rows;
// Command4_Click and Command3_Click keep them in step with isaret_.
const QString kIsaretliDegil = QStringLiteral(" Tümü İş&aretsiz");
const QString kIsaretli = QStringLiteral("Tümü İş&aretli  ");

// Today comes from sys::clock() and is formatted by core::TarihMetni, as is the date
// Kayit_Tus_Click stores.
QString bugun()
{
    return core::TarihMetni(sys::clock().today());
}

}  // namespace

// The order matters: every signal is connected before the opening block checks an option, because
// that block relies on the toggled handlers to fill the date box and clear the range boxes.
Frm_Veliye_Etut_Devamsizlik_Mektubu::Frm_Veliye_Etut_Devamsizlik_Mektubu(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_Veliye_Etut_Devamsizlik_Mektubu"));
    setWindowTitle(core::BaslikaSurumEkle(QStringLiteral("Veli'ye Etüt Devamsızlık Mektubu")));
    setClientSizeTwips(11910, 8130);
    auto cerceve = [this](QWidget* ata, const QString& baslik, double l, double t, double w, double h) {
        auto* c = new QGroupBox(baslik, ata);
        placeTwips(c, l, t, w, h);
        return c;
    };
    // Qt makes radio buttons with the same parent exclusive, so the frame passed as ata decides
    // the group. Moving an option to another frame changes which choices switch each other off.
    auto secenek = [this](QWidget* ata, const char* ad, const QString& metin, double l, double t, double w) {
        auto* r = new QRadioButton(metin, ata);
        r->setObjectName(QString::fromLatin1(ad));
        placeTwips(r, l, t, w, 285);
        return r;
    };
    auto dugme = [this](QWidget* ata, const char* ad, const QString& metin, double l, double t, double w, double h) {
        auto* b = new QPushButton(metin, ata);
        b->setObjectName(QString::fromLatin1(ad));
        placeTwips(b, l, t, w, h);
        return b;
    };

    QGroupBox* islem = cerceve(this, QStringLiteral("İşlem"), 120, 60, 3120, 1740);
    wtarama_yap = secenek(islem, "wtarama_yap", QStringLiteral("Tarama Yapılacak"), 150, 280, 2800);
    weski_mektup = secenek(islem, "weski_mektup", QStringLiteral("Eski Mektup "), 150, 600, 2800);
    auto* tarihEtiketi = new QLabel(QStringLiteral(" Uyarı Tarihi"), islem);
    placeTwips(tarihEtiketi, 150, 1170, 1200, 285);
    wtarama_tarihi = new QComboBox(islem);
    wtarama_tarihi->setObjectName(QStringLiteral("wtarama_tarihi"));
    wtarama_tarihi->setEditable(true);
    // Typed text stays in the edit field and is not added to the list when Enter is pressed.
    wtarama_tarihi->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(wtarama_tarihi, 1380, 1130, 1650, 330);
    // In an editable combo box the keys and focus changes arrive at the inner line edit, so the
    // filter sits there and eventFilter compares against lineEdit(), not the combo box.
    wtarama_tarihi->lineEdit()->installEventFilter(this);

    QGroupBox* siralama = cerceve(this, QStringLiteral("Sıralama Türü"), 3300, 60, 4200, 1740);
    sira_no = secenek(siralama, "sira_no", QStringLiteral("Konaklik Numarası"), 150, 290, 2050);  // below the frame's line
    Sira_ad = secenek(siralama, "Sira_ad", QStringLiteral("Öğrenci Adı"), 2250, 290, 1900);
    sira_Soyad = secenek(siralama, "sira_Soyad", QStringLiteral("Öğrenci Soyadı"), 150, 580, 2050);
    sira_sinif = secenek(siralama, "sira_sinif", QStringLiteral("Öğrenci Sınıf"), 2250, 580, 1900);
    Label16 = new QLabel(QStringLiteral(" Başlangıç"), siralama);
    // Wide enough for the longest caption the order gives them ("Başlangıç Numara").
    placeTwips(Label16, 150, 980, 1650, 285);
    Label14 = new QLabel(QStringLiteral(" Bitiş"), siralama);
    placeTwips(Label14, 150, 1330, 1650, 285);
    w_baslangic = new QComboBox(siralama);
    w_bitis = new QComboBox(siralama);
    for (QComboBox* k : {w_baslangic, w_bitis}) {
        k->setEditable(true);
        k->setInsertPolicy(QComboBox::NoInsert);
        k->lineEdit()->installEventFilter(this);
    }
    w_baslangic->setObjectName(QStringLiteral("w_baslangic"));
    w_bitis->setObjectName(QStringLiteral("w_bitis"));
    placeTwips(w_baslangic, 1830, 950, 1080, 315);
    placeTwips(w_bitis, 1830, 1300, 1080, 315);
    Command3 = dugme(siralama, "Command3", QStringLiteral("&Tarama Yap"), 2960, 950, 1180, 665);

    QGroupBox* sinir = cerceve(this, QStringLiteral("Sınırlar"), 7560, 60, 4230, 1740);
    SP_devamsiz = new grid::GridView(sinir);
    SP_devamsiz->setObjectName(QStringLiteral("SP_devamsiz"));
    placeTwips(SP_devamsiz, 75, 285, 4080, 1395);  // below the frame's line

    QGroupBox* ogrenciCercevesi = cerceve(this, QStringLiteral("Öğrenciler"), 120, 1860, 7860, 4080);
    vaSpread1 = new grid::GridView(ogrenciCercevesi);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    placeTwips(vaSpread1, 75, 240, 7710, 3240);
    // Starts with the "untick all" caption, matching the state after a scan, when all rows are
    // ticked.
    Command4 = dugme(ogrenciCercevesi, "Command4", kIsaretliDegil, 75, 3540, 2300, 450);
    Command5 = dugme(ogrenciCercevesi, "Command5", QStringLiteral("&Yazdır"), 2460, 3540, 2300, 450);
    Kayit_Tus = dugme(ogrenciCercevesi, "Kayit_Tus", QStringLiteral("Öğrenci Bilgisine Kay&det"), 4845, 3540, 2940, 450);

    QGroupBox* liste = cerceve(this, QStringLiteral("Liste Türü"), 8070, 1860, 3720, 4080);
    wduz = secenek(liste, "wduz", QStringLiteral("Uyarı Mektubu"), 150, 290, 2000);
    cmdOnaySecim = dugme(liste, "cmdOnaySecim", QStringLiteral("Onay Seç"), 2250, 290, 1350, 390);
    QGroupBox* uyarilar = cerceve(liste, QStringLiteral("Hangi Uyarılara ? "), 120, 720, 3480, 900);
    for (int k = 0; k < 4; ++k) {
        Chk[k] = new QCheckBox(QStringLiteral("%1.Uyarı").arg(k + 1), uyarilar);
        Chk[k]->setObjectName(QStringLiteral("Chk%1").arg(k + 1));
        Chk[k]->setChecked(true);
        // Two columns by two rows: k = 1 lands at 1800, 270 and k = 2 at 150, 570.
        placeTwips(Chk[k], 150 + (k % 2) * 1650, 270 + (k / 2) * 300, 1500, 285);
    }
    auto* sayiEtiketi = new QLabel(QStringLiteral(" Sayı"), liste);
    placeTwips(sayiEtiketi, 150, 1760, 700, 285);
    wsayi = new QLineEdit(QStringLiteral("510 / "), liste);
    wsayi->setObjectName(QStringLiteral("wsayi"));
    // The preset text takes 6 of the 15 characters, leaving 9 for typing.
    wsayi->setMaxLength(15);
    placeTwips(wsayi, 900, 1720, 2700, 315);
    QGroupBox* hizalama = cerceve(liste, QStringLiteral("Adres Bilgisi Hizalama"), 120, 2190, 3480, 900);
    hizalama->setObjectName(QStringLiteral("frAdresHizalama"));
    opAdresHizalamaSola = secenek(hizalama, "opAdresHizalamaSola", QStringLiteral("Sola Hizala"), 150, 270, 3000);
    opAdresHizalamaSaga = secenek(hizalama, "opAdresHizalamaSaga", QStringLiteral("Sağa Hizala"), 150, 560, 3000);
    opAdresHizalamaSola->setChecked(true);
    Command2 = dugme(liste, "Command2", QStringLiteral("Çı&kış"), 120, 3540, 3480, 450);
    setEscapeButton(Command2);

    QGroupBox* metin = cerceve(this, QStringLiteral("Mektupta çıkacak Metin "), 120, 6000, 11670, 2070);
    txt_metin = new QPlainTextEdit(metin);
    txt_metin->setObjectName(QStringLiteral("txt_metin"));
    placeTwips(txt_metin, 75, 240, 7200, 1740);
    auto* ipucu = new QPlainTextEdit(metin);
    ipucu->setObjectName(QStringLiteral("Text1"));
    ipucu->setReadOnly(true);
    ipucu->setFocusPolicy(Qt::NoFocus);
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    ipucu->setPlainText(QStringLiteral("NUMARA ,ADSOYAD ve GÜN listeleme sırasında otomatik olarak dolacak alanları "
                                       "temsil eder. Bu bölüm sadece DÜZ FORM'lar içindir"));
    placeTwips(ipucu, 7350, 240, 4245, 1740);

    MetinSiniriniKoru(txt_metin);
    connect(Command3, &QPushButton::clicked, this, &Frm_Veliye_Etut_Devamsizlik_Mektubu::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frm_Veliye_Etut_Devamsizlik_Mektubu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frm_Veliye_Etut_Devamsizlik_Mektubu::Command5_Click);
    connect(Kayit_Tus, &QPushButton::clicked, this, &Frm_Veliye_Etut_Devamsizlik_Mektubu::Kayit_Tus_Click);
    // reject() closes through done(), so leaving by this button, or by Escape, also meets the
    // question about an edited text.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOnaySecim, &QPushButton::clicked, this, [this] { rooms::OnayDialogu(this, dugum_, kOnayBolumu, 2); });
    // toggled also fires for the option being switched off; acting only on "on" runs one handler
    // per change of mode.
    connect(wtarama_yap, &QRadioButton::toggled, this, [this](bool on) {
        if (on) wtarama_yap_Click();
    });
    connect(weski_mektup, &QRadioButton::toggled, this, [this](bool on) {
        if (on) weski_mektup_Click();
    });
    for (QRadioButton* r : {sira_no, Sira_ad, sira_Soyad, sira_sinif})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) SiralamaSecildi();
        });

    // Opening: the templates, the year file and the bands, the new-scan mode,
    // the plain letter.
    {
        forms::Hourglass kum;
        // Asked once and used for both templates, so the two loads work under the same right.
        const bool yazabilir = core::YazmaHakkiVar(dugum_);
        QStringList hatalar;
        const SablonYuklemesi mektup = SablonYukle(kEtutDevamsizlikSablonu, StandartEtutMektupMetni(), yazabilir);
        // Taken even when the load reports an error, so the window opens with whatever text
        // SablonYukle returned, and the error is shown below.
        mektupMetni_ = mektup.metin;
        if (!mektup.hata.isEmpty())
            hatalar << mektup.hata;
        // Only the failure of this second template is used here; its text is not kept. Both
        // failures are joined into one message box.
        const SablonYuklemesi ozel = SablonYukle(kOzelMektupSablonu, StandartOzelMektupMetni(), yazabilir);
        if (!ozel.hata.isEmpty())
            hatalar << ozel.hata;
        if (!hatalar.isEmpty())
            sys::msgBox(hatalar.join(u'\n'), sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        // The grids must be laid out before sabitbilgilerioku writes the band limits into them.
        Spreadayarlari();
        // Fires SiralamaSecildi, which sets the two captions and empties the range boxes. The
        // shorter captions below must therefore come after it, and they last until another order
        // is picked.
        sira_no->setChecked(true);
        Label16->setText(QStringLiteral("Numara"));
        Label14->setText(QStringLiteral("Numara"));
        sabitbilgilerioku();
        // Fires wtarama_yap_Click, which puts today's date in the box and enables saving.
        wtarama_yap->setChecked(true);
        wduz->setChecked(true);
        // The box gets at most kMektupMetniUzunlugu characters. done() cuts mektupMetni_ the same
        // way before comparing, so a longer template does not count as edited just by being
        // opened.
        txt_metin->setPlainText(mektupMetni_.left(kMektupMetniUzunlugu));
        // The plain letter's approval block until "Onay Seç" chooses two.
        common::BesOnay& onay = common::besOnay();
        // besOnay() returns a shared object, so these settings outlast the constructor. The node
        // and the count are set before Sabit_Onaylari_Oku reads the approvals.
        onay.dugum = dugum_;
        onay.wonaysayisi = 1;
        onay.Sabit_Onaylari_Oku();
    }
}

Frm_Veliye_Etut_Devamsizlik_Mektubu::~Frm_Veliye_Etut_Devamsizlik_Mektubu() = default;

// Const for the window only: callers such as Command4_Click change cells through the returned
// reference.
grid::Grid& Frm_Veliye_Etut_Devamsizlik_Mektubu::ogrenciler() const
{
    return *vaSpread1->grid();
}

grid::Grid& Frm_Veliye_Etut_Devamsizlik_Mektubu::sinirlar() const
{
    return *SP_devamsiz->grid();
}

// Sets the column numbers the other methods rely on: 1 tick, 2 number, 3 school number, 4 class, 5
// name, 6 total, 7 warning level. Command3_Click fills them in this order, while saving and
// printing read 1, 2 and 7, so a moved column must be changed in all of them.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::Spreadayarlari()
{
    grid::Grid& g = ogrenciler();
    OgrenciIzgarasiniKur(g, {{3.8, "Seç", 0},
                             {6, "Kons.\r No", 8},
                             {6, "Okul\r No", 8},
                             {4.5, "Sınıf", 6},
                             {20.7, "Adı,Soyadı", 60},
                             {6, "Topl.\rDev.", 6},
                             {5.5, "Uyarı", 0}});
    g.setRowHeight(0, 26);
    SinirIzgarasiniKur(sinirlar());
}

// Loads the four bands into bantlar_, which the scan later uses, and shows their limits in columns
// 2 and 3. Column 4 is left for the counts of a scan.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::sabitbilgilerioku()
{
    // The year's row is found by its year; no row leaves every band 0 to 0.
    core::KomutCalistir(QStringLiteral("sabitbilgilerioku"), [this] {
        db::Database sabit = core::SabitVeritabaniAc();
        const std::optional<settings::YilAyarlari> a =
            settings::SabitBilgilerDeposu(sabit).oku(core::oturum().OgretimYili);
        if (a)
            bantlar_ = a->etutBantlari;
    });
    // Runs even if the read failed, so the grid shows the same bands the scan would use.
    grid::Grid& s = sinirlar();
    for (int k = 1; k <= 4; ++k) {
        // Grid rows start at 1 and bands at 0: row 3 shows bantlar_[2]. A limit without a value
        // gives an empty cell rather than a 0.
        const settings::UyariBandi& b = bantlar_[size_t(k - 1)];
        s.setText(k, 2, b.bas ? core::SayiBicimi(*b.bas) : QString());
        s.setText(k, 3, b.bit ? core::SayiBicimi(*b.bit) : QString());
    }
}

// Number order is the fallback, so sira_no needs no test of its own.
TaramaSirasi Frm_Veliye_Etut_Devamsizlik_Mektubu::sira() const
{
    if (Sira_ad->isChecked()) return TaramaSirasi::Ad;
    if (sira_Soyad->isChecked()) return TaramaSirasi::Soyad;
    if (sira_sinif->isChecked()) return TaramaSirasi::Sinif;
    return TaramaSirasi::Numara;
}

// Renames the range captions for the chosen order and empties both boxes, because limits typed for
// one order, such as numbers, mean nothing in another, such as surnames.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::SiralamaSecildi()
{
    struct Etiketler {
        QRadioButton* secenek;
        const char *bas, *bit;
    };
    const Etiketler etiketler[] = {{Sira_ad, "Başlangıç Adı", "Bitiş Adı"},
                                   {sira_no, "Başlangıç Numara", "Bitiş Numara"},
                                   {sira_Soyad, "Başlangıç Soyadı", "Bitiş Soyadı"},
                                   {sira_sinif, "Başlangıç Sınıf", "Bitiş Sınıf"}};
    for (const Etiketler& e : etiketler)
        if (e.secenek->isChecked()) {
            Label16->setText(QString::fromUtf8(e.bas));
            Label14->setText(QString::fromUtf8(e.bit));
        }
    for (QComboBox* k : {w_baslangic, w_bitis}) {
        k->clear();
        k->setEditText(QString());
    }
    // Class order is the one order that offers a list to pick from; in the others the limits are
    // typed. If the list cannot be read it stays empty and typing still works.
    if (sira_sinif->isChecked()) {
        QStringList siniflar;
        core::KomutCalistir(QStringLiteral("KriterDoldur"), [&siniflar] { siniflar = core::KriterListesi(3); });
        for (QComboBox* k : {w_baslangic, w_bitis}) {
            k->addItems(siniflar);
            // Adding items to an empty combo box selects the first one. Without this reset both
            // limits would start at the first class and narrow the scan unasked.
            k->setCurrentIndex(-1);
            k->setEditText(QString());
        }
    }
}

// Offers today as the warning date, though the box stays editable. The student grid is not
// cleared, so it may still hold the list of an earlier scan in the other mode.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::wtarama_yap_Click()
{
    Kayit_Tus->setEnabled(true);
    wtarama_tarihi->clear();
    wtarama_tarihi->addItem(bugun());
    wtarama_tarihi->setCurrentIndex(0);
}

// Turns saving off and offers the warning dates already stored in the year file under
// kEtutTarihOneki. If the read fails the list is empty and so is the box.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::weski_mektup_Click()
{
    Kayit_Tus->setEnabled(false);
    wtarama_tarihi->clear();
    QStringList tarihler;
    core::KomutCalistir(QStringLiteral("TaramaTarihleriniYukle"), [&tarihler] {
        db::Database yil = core::YilVeritabaniAc(QString());
        tarihler = SakliUyariTarihleri(yil, kEtutTarihOneki);
    });
    wtarama_tarihi->addItems(tarihler);
    wtarama_tarihi->setCurrentIndex(tarihler.isEmpty() ? -1 : 0);
    if (tarihler.isEmpty())
        wtarama_tarihi->setEditText(QString());
}

// Called when the date box loses focus. An empty message means the date is accepted; otherwise
// focus returns to the box once the message is closed.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::tarihKutusunuDenetle()
{
    const QString mesaj = UyariTarihiMesaji(wtarama_tarihi->currentText());
    if (mesaj.isEmpty())
        return;
    sys::msgBox(mesaj, sys::vbOKOnly | sys::vbCritical, kUyariTarihiBasligi.toString(), this);
    wtarama_tarihi->setFocus();
}

// Serves the line edits of the date box and both range boxes: Enter and Down move to the next
// field, Up to the previous one.
bool Frm_Veliye_Etut_Devamsizlik_Mektubu::eventFilter(QObject* nesne, QEvent* olay)
{
    const bool tarih = nesne == wtarama_tarihi->lineEdit();
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
            focusNextChild();
            // Swallowing the key keeps Enter from pressing a default button and Down from changing
            // the combo box's selection.
            return true;
        }
        // Up in the date box is left to Qt's normal handling instead of moving the focus.
        if (tus == Qt::Key_Up && !tarih) {
            focusPreviousChild();
            return true;
        }
    } else if (tarih && olay->type() == QEvent::KeyRelease) {
        // Checked on release, when the text already contains the typed character; the scan button
        // follows the validity of the date as it is typed.
        Command3->setEnabled(core::TarihGecerlimi(wtarama_tarihi->currentText()));
    } else if (tarih && olay->type() == QEvent::FocusOut) {
        tarihKutusunuDenetle();
    }
    // The focus-out event must still go on after the date check, or the line edit would not learn
    // that it lost focus.
    return forms::Dialog::eventFilter(nesne, olay);
}

void Frm_Veliye_Etut_Devamsizlik_Mektubu::showEvent(QShowEvent* e)
{
    forms::Dialog::showEvent(e);
    wtarama_tarihi->setFocus();
}

// Collects the options into a request, scans the year file and replaces the list. okunan_ takes
// what the scan read and is handed to the save later.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::Command3_Click()
{
    EtutTaramaIstegi istek;
    istek.mod = weski_mektup->isChecked() ? EtutTaramaModu::EskiMektup : EtutTaramaModu::Yeni;
    istek.tarihMetni = wtarama_tarihi->currentText().trimmed();
    istek.sira = sira();
    istek.baslangic = w_baslangic->currentText();
    istek.bitis = w_bitis->currentText();
    EtutTaramaSonucu sonuc;
    const bool tamam = core::KomutCalistir(QStringLiteral("Command3_Click"), [&] {
        forms::Hourglass kum;
        db::Database yil = core::YilVeritabaniAc(QString());
        sonuc = EtutTaramasiYap(yil, core::oturum().OgretimYili, bantlar_, istek, &okunan_);
    });
    // A failed command leaves the list, the counts and sonTarama_ as they were, so they still
    // belong together.
    if (!tamam)
        return;
    if (sonuc.tarandi) {
        grid::Grid& g = ogrenciler();
        g.setMaxRows(0);
        g.setMaxRows(int(sonuc.satirlar.size()));
        for (int r = 1; r <= g.maxRows(); ++r) {
            const EtutTaramaSatiri& s = sonuc.satirlar[r - 1];
            // The first cell is "1", so each student starts ticked. The level is kept as text and
            // turned back into a number when saving or printing.
            const QString hucreler[7] = {QStringLiteral("1"),      QString::number(s.no), QString::number(s.okulNo),
                                         s.sinif,                  s.adSoyad(),           QString::number(s.toplam),
                                         QString::number(s.seviye)};
            for (int c = 1; c <= 7; ++c)
                g.setText(r, c, hucreler[c - 1]);
        }
        for (int k = 1; k <= 4; ++k) {
            // Row 2 shows seviyeSayilari[1]; a count of 0 is shown as an empty cell.
            const int n = sonuc.seviyeSayilari[size_t(k - 1)];
            sinirlar().setText(k, 4, n ? QString::number(n) : QString());
        }
        if (g.maxRows() > 0)
            g.setActiveCell(1, 1);
        // Stored only when a scan took place, so it describes the list on screen even if the date,
        // mode or order is changed afterwards.
        sonTarama_ = istek;
        // All rows are ticked now, so the next click on Command4 has to write "0".
        isaret_ = QStringLiteral("0");
        Command4->setText(kIsaretliDegil);
    } else {
        wtarama_tarihi->setFocus();
    }
    // At most one message appears: the scan's own comes first, then the one about totals outside
    // the bands, and the empty-list notice only when neither applies.
    const QString disi = SinirDisiMesaji(sonuc.sinirDisi, bantlar_, kEtutBantBolumu);
    if (!sonuc.mesaj.isEmpty())
        sys::msgBox(sonuc.mesaj, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    else if (!disi.isEmpty())
        sys::msgBox(disi, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    else if (sonuc.tarandi && sonuc.satirlar.empty())
        sys::msgBox(kTaramaBosMetni.toString(), sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
}

// isaret_ holds the value the next click writes. After a scan it is "0": the first click unticks
// all rows and turns it to "1" with the "tick all" caption, and the second click ticks them again.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::Command4_Click()
{
    grid::Grid& g = ogrenciler();
    // Leaving early on an empty list keeps isaret_ and the caption unchanged.
    if (g.maxRows() < 1)
        return;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, isaret_);
    isaret_ = isaret_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    Command4->setText(isaret_ == QLatin1String("1") ? kIsaretli : kIsaretliDegil);
}

// Stores the warning date for the ticked rows, after checking the write right, the kind of scan
// and the date, in that order.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::Kayit_Tus_Click()
{
    if (!core::YazmaYetkisiniSor(dugum_, this))
        return;
    // The date stored is that of the scan the list comes from.
    if (!sonTarama_ || sonTarama_->mod != EtutTaramaModu::Yeni) {
        // Disabling Kayit_Tus in old-letter mode is not enough: switching back to a new scan
        // enables it again while the grid still lists the old letters. The mode kept with the list
        // catches that.
        sys::msgBox(QStringLiteral("Kaydedilecek bir tarama yok. Önce \"Tarama Yapılacak\" seçiliyken tarama yapınız."),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    // The text used by the scan is turned into a date here and stored in the form core::TarihMetni
    // gives, not as it was typed.
    const QDate tarih = EtutSecilenTarih(sonTarama_->tarihMetni);
    if (!tarih.isValid()) {
        sys::msgBox(QStringLiteral("Taramanın uyarı tarihi (%1) geçerli bir tarih değil. Geçerli bir tarihle yeniden "
                                   "tarama yapınız.")
                        .arg(sonTarama_->tarihMetni),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    const grid::Grid& g = ogrenciler();
    // Holds the number and warning level of the ticked rows; unticked students are left out here,
    // unlike in MektuplariHazirla.
    std::vector<UyariKaydi> kayitlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1) == u"1")
            kayitlar.push_back({g.text(r, 2).toLongLong(), g.text(r, 7).trimmed().toInt()});
    UyariKayitSonucu sonuc;
    if (!core::KomutCalistir(QStringLiteral("Kayit_Tus_Click"), [&] {
            forms::Hourglass kum;
            db::Database yil = core::YilVeritabaniAc(QString());
            // okunan_ passes the values read by the scan to the save along with the new date.
            sonuc = UyariTarihleriniKaydet(yil, kEtutTarihOneki, core::TarihMetni(tarih), kayitlar, okunan_);
        }))
        return;
    sys::MessageRequest bildirim = UyariKaydiBildirimi(sonuc);
    bildirim.owner = this;
    sys::prompter().message(bildirim);
}

// Takes over the edited text, has the letters written into tables and builds the report without
// showing it. Returns null when there is no scanned list, the writing fails or no letter results.
std::unique_ptr<EtutDevamsizlikMektubuRaporu> Frm_Veliye_Etut_Devamsizlik_Mektubu::MektuplariHazirla()
{
    // The edited text is the letter text; the template keeps it only with the
    // write right.
    mektupMetni_ = txt_metin->toPlainText();
    if (core::YazmaHakkiVar(dugum_)) {
        // A failed save does not stop printing, since mektupMetni_ already holds the edited text.
        const QString hata = SablonYaz(SablonYolu(kEtutDevamsizlikSablonu), mektupMetni_);
        if (!hata.isEmpty())
            sys::msgBox(hata + QStringLiteral("\nMektuplar düzenlenen metinle yazdırılacak."),
                        sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    }
    const grid::Grid& g = ogrenciler();
    // Silent, because Command5_Click has already told the user about an empty list. The letter
    // text has been taken over by this point.
    if (g.maxRows() < 1 || !sonTarama_)
        return nullptr;

    EtutMektupGirdisi girdi;
    const core::Oturum& o = core::oturum();
    girdi.ogretimYili = o.OgretimYili;
    girdi.okulAdi = o.OkulIsmi;
    girdi.metin = mektupMetni_;
    girdi.sayi = wsayi->text();
    // Index 0 stands for "1.Uyarı" and index 3 for "4.Uyarı".
    for (int k = 0; k < 4; ++k)
        girdi.uyarilar[size_t(k)] = Chk[k]->isChecked();
    // Taken from the scan and not from the boxes, so the letters match the list even if the user
    // has since changed mode or date.
    girdi.mod = sonTarama_->mod;
    girdi.tarihMetni = sonTarama_->tarihMetni;
    // Unticked rows are passed too, with their tick as false, and the choice is left to
    // EtutMektuplariniYaz.
    QList<EtutMektupSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        satirlar.append({g.text(r, 1) == u"1", g.text(r, 2).toLongLong(), g.text(r, 7).trimmed().toInt()});

    // Filled through a local pointer, so a failed or empty run leaves the tables in mektuplar_
    // untouched.
    auto mektuplar = std::make_unique<EtutMektuplari>();
    const bool tamam = core::KomutCalistir(QStringLiteral("mektup_yaz"), [&] {
        forms::Hourglass kum;
        db::Database yil = core::YilVeritabaniAc(QString());
        *mektuplar = EtutMektuplariniYaz(yil, girdi, satirlar);
    });
    if (!tamam)
        return nullptr;
    // A notice only: the letters that could be written are still printed.
    if (const QString eksik = EksiklerMesaji(mektuplar->eksikler); !eksik.isEmpty())
        sys::msgBox(eksik, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    if (mektuplar->baslik.satirSayisi() == 0) {
        sys::msgBox(QStringLiteral("Yazdırılacak mektup yok: işaretli öğrenci ya da seçili uyarı yok."),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return nullptr;
    }
    // The local pointer is empty after this move, so the report is built from the member. The
    // tables then live until the next successful run replaces them or the window is destroyed.
    mektuplar_ = std::move(mektuplar);
    return rpt::make<EtutDevamsizlikMektubuRaporu>(mektuplar_->baslik, mektuplar_->gunler,
                                                  opAdresHizalamaSaga->isChecked());
}

void Frm_Veliye_Etut_Devamsizlik_Mektubu::Command5_Click()
{
    if (ogrenciler().maxRows() == 0) {
        sys::msgBox(kYazdirilacakYokMetni.toString(), sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
        return;
    }
    // The report belongs to this method and is freed when it returns; a null result has nothing to
    // show.
    auto r = MektuplariHazirla();
    if (r)
        rpt::showReport(*r, this);
}

// Cancel, or a failed save after Yes, returns without calling the base class, so the window stays
// open with the text intact. No closes it and drops the edit. Without the write right nothing is
// asked, as the template could not be saved.
void Frm_Veliye_Etut_Devamsizlik_Mektubu::done(int result)
{
    // An edited letter text that was never printed: kept only when asked to.
    if (txt_metin->toPlainText() != mektupMetni_.left(kMektupMetniUzunlugu) && core::YazmaHakkiVar(dugum_)) {
        const int cevap = sys::msgBox(QStringLiteral("Değişiklikler kaydedilsin mi?"),
                                      sys::vbYesNoCancel | sys::vbQuestion, QStringLiteral("Uyarı"), this);
        if (cevap == sys::vbCancel)
            return;
        if (cevap == sys::vbYes) {
            const QString hata = SablonYaz(SablonYolu(kEtutDevamsizlikSablonu), txt_metin->toPlainText());
            if (!hata.isEmpty()) {
                sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
                return;
            }
            // Brings the member level with the saved text, so a further close finds no difference
            // to ask about.
            mektupMetni_ = txt_metin->toPlainText();
        }
    }
    forms::Dialog::done(result);
}

}  // namespace letters
