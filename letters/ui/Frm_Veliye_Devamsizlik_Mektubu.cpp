/*
 * Runs the window that scans for students due an absence warning, shows them in a grid, stores the
 * warning dates and prints either a list or letters. Command3_Click fills the student grid from
 * YurtTaramasi; saving and printing later read ticks, numbers and levels back from that grid by
 * column number. sonTaramaTarihi_ and okunan_ tie a save to the scan on screen. metin_ holds the
 * letter text, which the text box shows only in letter mode. The scan, the save and the letter
 * writing run through core::KomutCalistir and stop when it returns false.
 */
#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"

#include "common/OnayBloklari.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "letters/DevamsizlikMektubuRaporu.h"
#include "letters/UyariListesiRaporu.h"
#include "letters/ui/MektupIzgaralari.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "settings/SabitBilgiler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace letters {

namespace {

// ust is the parent widget, which owns the label, while ust_ is the top position. The dialog d
// does the placing in twips, with a fixed height of 255.
QLabel* etiket(QWidget* ust, const QString& metin, forms::Dialog* d, double sol, double ust_, double gen)
{
    auto* l = new QLabel(metin, ust);
    d->placeTwips(l, sol, ust_, gen, 255);
    return l;
}

}  // namespace

// Builds and connects the controls first, then loads the templates, the year file and the bands,
// and sets the opening choices last, when the widgets that the handlers touch all exist.
Frm_Veliye_Devamsizlik_Mektubu::Frm_Veliye_Devamsizlik_Mektubu(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_Veliye_Devamsizlik_Mektubu"));
    setWindowTitle(QStringLiteral("Veli'ye Devamsızlık Mektubu"));
    setClientSizeTwips(11910, 8130);
    // kum lasts to the end of the constructor, so it covers the loading of templates and data as
    // well.
    forms::Hourglass kum;

    // "İşlem"
    auto* islem = new QGroupBox(QStringLiteral("İşlem"), this);
    placeTwips(islem, 60, 0, 2500, 1815);
    wtarama_yap = new QRadioButton(QStringLiteral("Tarama Yapılacak"), islem);
    placeTwips(wtarama_yap, 120, 240, 2300, 270);
    weski_mektup = new QRadioButton(QStringLiteral("Eski Mektup "), islem);
    placeTwips(weski_mektup, 120, 540, 2300, 270);
    etiket(islem, QStringLiteral(" Uyarı Tarihi"), this, 120, 900, 2300);
    wtarama_tarihi = new QComboBox(islem);
    wtarama_tarihi->setEditable(true);
    wtarama_tarihi->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(wtarama_tarihi, 120, 1170, 2260, 315);
    // In an editable combo box the typing focus is in the inner line edit, so the filter is
    // installed there; eventFilter compares against this same object.
    wtarama_tarihi->lineEdit()->installEventFilter(this);

    // "Sıralama Türü"
    auto* sira = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
    placeTwips(sira, 2620, 0, 5040, 1815);
    sira_no = new QRadioButton(QStringLiteral("Konaklik Numarası"), sira);
    Sira_ad = new QRadioButton(QStringLiteral("Öğrenci Adı"), sira);
    sira_Soyad = new QRadioButton(QStringLiteral("Öğrenci Soyadı"), sira);
    sira_sinif = new QRadioButton(QStringLiteral("Öğrenci Sınıf"), sira);
    QRadioButton* siralar[4] = {sira_no, Sira_ad, sira_Soyad, sira_sinif};
    // The options and the range boxes beside them keep a gap between them:
    // the longest option ("Konaklik Numarası") never runs into the label of
    // the range ("Numara").
    for (int i = 0; i < 4; ++i) placeTwips(siralar[i], 120, 240 + i * 270, 2120, 270);
    Label16 = etiket(sira, QStringLiteral(" Başlangıç"), this, 2360, 240, 1360);
    w_baslangic = new QComboBox(sira);
    placeTwips(w_baslangic, 2360, 480, 1360, 315);
    Label14 = etiket(sira, QStringLiteral(" Bitiş"), this, 2360, 840, 1360);
    w_bitis = new QComboBox(sira);
    placeTwips(w_bitis, 2360, 1080, 1360, 315);
    for (QComboBox* c : {w_baslangic, w_bitis}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    Command3 = new QPushButton(QStringLiteral("&Tarama Yap"), sira);
    placeTwips(Command3, 3780, 480, 1160, 915);

    // "Sınırlar"
    auto* sinir = new QGroupBox(QStringLiteral("Sınırlar"), this);
    placeTwips(sinir, 7720, 0, 4130, 1815);
    SP_devamsiz = new grid::GridView(sinir);
    placeTwips(SP_devamsiz, 90, 285, 3950, 1470);  // below the frame's line

    // "Öğrenciler"
    auto* ogr = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    placeTwips(ogr, 60, 1860, 8040, 4080);
    vaSpread1 = new grid::GridView(ogr);
    placeTwips(vaSpread1, 90, 270, 7860, 3210);  // below the frame's title
    Command4 = new QPushButton(ogr);
    placeTwips(Command4, 90, 3540, 1800, 450);
    Command5 = new QPushButton(QStringLiteral("&Yazdır"), ogr);
    placeTwips(Command5, 1980, 3540, 1800, 450);
    Kayit_Tus = new QPushButton(QStringLiteral("Öğrenci Bilgisine Kay&det"), ogr);
    placeTwips(Kayit_Tus, 3870, 3540, 2700, 450);

    // "Liste Türü"
    auto* tur = new QGroupBox(QStringLiteral("Liste Türü"), this);
    placeTwips(tur, 8160, 1860, 3690, 4080);
    wliste = new QRadioButton(QStringLiteral("Uyarı Alacak Öğrenciler Listesi"), tur);
    placeTwips(wliste, 120, 300, 3450, 270);  // below the frame's line
    wduz = new QRadioButton(QStringLiteral("Uyarı Mektubu"), tur);
    placeTwips(wduz, 120, 590, 3450, 270);
    auto* hangi = new QGroupBox(QStringLiteral("Hangi Uyarılara ? "), tur);
    placeTwips(hangi, 120, 880, 3450, 800);
    for (int i = 0; i < 4; ++i) {
        Chk[i] = new QCheckBox(QStringLiteral("%1.Uyarı").arg(i + 1), hangi);
        Chk[i]->setObjectName(QStringLiteral("Chk%1").arg(i + 1));
        Chk[i]->setChecked(true);
        // i % 2 picks the column and i / 2 the row: boxes 1 and 2 stand on top, 3 and 4 below. Box
        // 4 (i = 3) lands at 90 + 1650 = 1740 across and 240 + 260 = 500 down.
        placeTwips(Chk[i], 90 + (i % 2) * 1650, 240 + (i / 2) * 260, 1600, 250);
    }
    etiket(tur, QStringLiteral(" Sayı"), this, 120, 1770, 700);
    wsayi = new QLineEdit(QStringLiteral("510 / "), tur);
    wsayi->setMaxLength(15);
    placeTwips(wsayi, 840, 1740, 2730, 315);
    frAdresHizalama = new QGroupBox(QStringLiteral("Adres Bilgisi Hizalama"), tur);
    placeTwips(frAdresHizalama, 120, 2160, 3450, 660);
    opAdresHizalamaSola = new QRadioButton(QStringLiteral("Sola Hizala"), frAdresHizalama);
    placeTwips(opAdresHizalamaSola, 90, 240, 1600, 270);
    opAdresHizalamaSaga = new QRadioButton(QStringLiteral("Sağa Hizala"), frAdresHizalama);
    placeTwips(opAdresHizalamaSaga, 1740, 240, 1600, 270);
    opAdresHizalamaSola->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), tur);
    placeTwips(Command2, 120, 3480, 3450, 480);
    setEscapeButton(Command2);

    // "Mektupta çıkacak Metin "
    auto* metin = new QGroupBox(QStringLiteral("Mektupta çıkacak Metin "), this);
    placeTwips(metin, 60, 5985, 11790, 2100);
    auto* not_ = new QPlainTextEdit(metin);
    not_->setObjectName(QStringLiteral("Text1_7"));
    not_->setReadOnly(true);
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    not_->setPlainText(QStringLiteral("NUMARA ,ADSOYAD ve GÜN listeleme sırasında otomatik olarak dolacak alanları "
                                      "temsil eder. Bu bölüm sadece DÜZ FORM'lar içindir"));
    placeTwips(not_, 90, 240, 3300, 1290);
    cmd_stnmetin = new QPushButton(QStringLiteral("Standart Metni Yükle"), metin);
    placeTwips(cmd_stnmetin, 90, 1590, 3300, 420);
    txt_metin = new QPlainTextEdit(metin);
    placeTwips(txt_metin, 3450, 240, 8250, 1770);

    // clicked is not emitted by setChecked. That is why the constructor calls wtarama_yap_Click
    // and wliste_Click itself after checking their buttons.
    connect(wtarama_yap, &QRadioButton::clicked, this, [this] { wtarama_yap_Click(); });
    connect(weski_mektup, &QRadioButton::clicked, this, [this] { weski_mektup_Click(); });
    for (QRadioButton* r : siralar) connect(r, &QRadioButton::clicked, this, [this] { SiralamaSecildi(); });
    // While the user types, the scan button is enabled only as long as TarihGecerlimi accepts the
    // text. textEdited is not emitted for text set by code.
    connect(wtarama_tarihi->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Command3->setEnabled(core::TarihGecerlimi(t)); });
    connect(Command3, &QPushButton::clicked, this, &Frm_Veliye_Devamsizlik_Mektubu::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frm_Veliye_Devamsizlik_Mektubu::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frm_Veliye_Devamsizlik_Mektubu::Command5_Click);
    connect(Kayit_Tus, &QPushButton::clicked, this, &Frm_Veliye_Devamsizlik_Mektubu::Kayit_Tus_Click);
    connect(cmd_stnmetin, &QPushButton::clicked, this, &Frm_Veliye_Devamsizlik_Mektubu::cmd_stnmetin_Click);
    connect(wliste, &QRadioButton::clicked, this, [this] { wliste_Click(); });
    connect(wduz, &QRadioButton::clicked, this, [this] { wduz_Click(); });
    MetinSiniriniKoru(txt_metin);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Enter and Down move on from the date and range boxes, Up goes back.
    forms::installEnterNavigation({wtarama_tarihi, w_baslangic, w_bitis});

    // Opening: the templates, the year file and the bands.
    const bool yazabilir = core::YazmaHakkiVar(dugum_);
    // SablonYukle is told whether the user holds the write right. Only the text of this template
    // is kept, in metin_; from the second load just the error message is used.
    const SablonYuklemesi mektup = SablonYukle(kDevamsizlikSablonu, StandartMektupMetni(), yazabilir);
    metin_ = mektup.metin;
    const SablonYuklemesi ozel = SablonYukle(kOzelMektupSablonu, StandartOzelMektupMetni(), yazabilir);
    for (const QString& h : {mektup.hata, ozel.hata})
        if (!h.isEmpty()) sys::msgBox(h, sys::vbExclamation, QStringLiteral("Uyarı"), this);
    // Both grids are set up before the bands are read, since sabitbilgilerioku writes them into
    // cells of one of the two.
    Spreadayarlari();
    // The window goes on opening whatever this step returns; the handlers that fill boxes from
    // yil_ therefore test isOpen first.
    core::KomutCalistir(QStringLiteral("Form_Load"), [this] {
        yil_ = core::YilVeritabaniAc(QString());
        sabitbilgilerioku();
    });
    // Sets by hand the state for number order: digit-only range boxes, and captions without the
    // "Başlangıç" and "Bitiş" that SiralamaSecildi puts before them.
    sira_no->setChecked(true);
    Label16->setText(QStringLiteral("Numara"));
    Label14->setText(QStringLiteral("Numara"));
    w_baslangic->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), w_baslangic));
    w_bitis->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), w_bitis));
    TumuIsaretsiz();
    wtarama_yap->setChecked(true);
    wtarama_yap_Click();
    wliste->setChecked(true);
    wliste_Click();
    wtarama_tarihi->setFocus();
}

Frm_Veliye_Devamsizlik_Mektubu::~Frm_Veliye_Devamsizlik_Mektubu() = default;

grid::Grid& Frm_Veliye_Devamsizlik_Mektubu::ogrenciler() const
{
    return *vaSpread1->grid();
}

grid::Grid& Frm_Veliye_Devamsizlik_Mektubu::sinirlar() const
{
    return *SP_devamsiz->grid();
}

// The column order set here is used as plain numbers elsewhere: 1 tick, 2 boarding number, 3
// school number, 4 class, 5 name, 6 total, 7 level, 8 old warnings. Command3_Click writes all
// eight, Kayit_Tus_Click and YazdirmayaHazirla read 1, 2 and 7, and listeTablosu copies the whole
// row.
void Frm_Veliye_Devamsizlik_Mektubu::Spreadayarlari()
{
    // Every column as wide as its caption; the old letters' column gives the room.
    OgrenciIzgarasiniKur(ogrenciler(), {{3.8, "Seç", 0},
                                        {5, "Kons.\n No", 8},
                                        {4, "Okul\n No", 8},
                                        {4.5, "Sınıf", 6},
                                        {17, "Adı,Soyadı", 60},
                                        {6, "Topl.\nDev.", 6},
                                        {4.9, "Uyarı", 0},
                                        {36.8, "Eski Uyarı Mektupları", 60}});
    SinirIzgarasiniKur(sinirlar());
}

void Frm_Veliye_Devamsizlik_Mektubu::sabitbilgilerioku()
{
    // The year's row, found by its year; a year without one has no bands.
    db::Database sabit = core::SabitVeritabaniAc();
    settings::SabitBilgilerDeposu depo(sabit);
    const std::optional<settings::YilAyarlari> a = depo.oku(core::oturum().OgretimYili);
    // bantlar_ is what a scan works with; the grid cells filled below only display it and are not
    // read back.
    bantlar_ = a ? a->devamsizBantlari : settings::UyariBantlari{};
    grid::Grid& s = sinirlar();
    // Row k shows band k. An unset bound gives a blank cell instead of 0.0, and column 4 is left
    // for the counts of a scan.
    for (int k = 1; k <= 4; ++k) {
        const settings::UyariBandi& b = bantlar_[size_t(k - 1)];
        s.setText(k, 2, b.bas ? QString::number(*b.bas, 'f', 1) : QString());
        s.setText(k, 3, b.bit ? QString::number(*b.bit, 'f', 1) : QString());
    }
}

// isaret_ is the value that the next press of Command4 writes to each row, and the caption
// announces it. A scan lists its rows ticked, so the next press has to untick.
void Frm_Veliye_Devamsizlik_Mektubu::TumuIsaretsiz()
{
    isaret_ = QStringLiteral("0");
    Command4->setText(QStringLiteral(" Tümü İş&aretsiz"));
}

// An empty grid returns before the flip, so caption and isaret_ stay as they were. After a scan
// the first press writes "0" to column 1 of each row and turns isaret_ to "1"; the second press
// ticks the rows again.
void Frm_Veliye_Devamsizlik_Mektubu::Command4_Click()
{
    grid::Grid& g = ogrenciler();
    if (g.maxRows() == 0) return;
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, isaret_);
    isaret_ = isaret_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    Command4->setText(isaret_ == QLatin1String("1") ? QStringLiteral("Tümü İş&aretli  ")
                                                    : QStringLiteral(" Tümü İş&aretsiz"));
}

// Numara is the answer whenever none of the other three buttons is checked, so it doubles as the
// default.
Siralama Frm_Veliye_Devamsizlik_Mektubu::siralama() const
{
    if (Sira_ad->isChecked()) return Siralama::Ad;
    if (sira_Soyad->isChecked()) return Siralama::Soyad;
    if (sira_sinif->isChecked()) return Siralama::Sinif;
    return Siralama::Numara;
}

// A change of order empties both range boxes, because a boarding number makes no sense as a bound
// for names or classes. Only the class order then fills them with a list to choose from.
void Frm_Veliye_Devamsizlik_Mektubu::SiralamaSecildi()
{
    const Siralama s = siralama();
    // Indexed by the enum value, so the texts must stay in the order Numara, Ad, Soyad, Sinif.
    const char* adlar[4] = {"Numara", "Adı", "Soyadı", "Sınıf"};
    const QString ad = QString::fromUtf8(adlar[int(s)]);
    Label16->setText(QStringLiteral("Başlangıç ") + ad);
    Label14->setText(QStringLiteral("Bitiş ") + ad);
    for (QComboBox* c : {w_baslangic, w_bitis}) {
        c->clear();
        c->setEditText(QString());
        // Number boxes take digits only.
        c->setValidator(s == Siralama::Numara
                            ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), c)
                            : nullptr);
    }
    if (s != Siralama::Sinif || !yil_.isOpen()) return;
    // The blank first entry is the one selected at the end and leaves that side of the range open.
    QStringList siniflar{QString()};
    core::KomutCalistir(QStringLiteral("KriterDoldur"), [&] {
        db::Recordset rs = yil_.query(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Sinif "
                                                     "IS NOT NULL ORDER BY Ogr_Sinif"));
        for (; !rs.eof(); rs.moveNext()) {
            const QString sinif = rs.fields(0).asString().trimmed();
            // DISTINCT compares the stored texts, while the entries are trimmed here, so "9A" and
            // "9A " could otherwise both appear as "9A". Texts made of blanks alone are dropped.
            if (!sinif.isEmpty() && !siniflar.contains(sinif)) siniflar << sinif;
        }
    });
    for (QComboBox* c : {w_baslangic, w_bitis}) {
        c->addItems(siniflar);
        c->setCurrentIndex(0);
    }
}

// Saving belongs to new scans, so its button is switched on here and off in weski_mektup_Click.
// The date box goes back to today's date, dropping the stored dates that old-letter mode may have
// listed.
void Frm_Veliye_Devamsizlik_Mektubu::wtarama_yap_Click()
{
    if (!wtarama_yap->isChecked()) return;
    Kayit_Tus->setEnabled(true);
    wtarama_tarihi->clear();
    wtarama_tarihi->addItem(core::TarihMetni(sys::clock().today()));
    wtarama_tarihi->setCurrentIndex(0);
}

void Frm_Veliye_Devamsizlik_Mektubu::weski_mektup_Click()
{
    if (!weski_mektup->isChecked()) return;
    Kayit_Tus->setEnabled(false);
    wtarama_tarihi->clear();
    wtarama_tarihi->setEditText(QString());
    // With the year file closed the date box simply stays empty. Otherwise it offers the dates
    // stored under kYurtTarihOneki, the first one selected.
    if (!yil_.isOpen()) return;
    QStringList tarihler;
    core::KomutCalistir(QStringLiteral("Tarama_Tarihlerini_Doldur"),
                        [&] { tarihler = SakliUyariTarihleri(yil_, kYurtTarihOneki); });
    wtarama_tarihi->addItems(tarihler);
    if (!tarihler.isEmpty()) wtarama_tarihi->setCurrentIndex(0);
}

// Both list types load one approval block of the shared choice (none of
// the dormitory layouts prints it).
void Frm_Veliye_Devamsizlik_Mektubu::OnaylariHazirla()
{
    common::BesOnay& onay = common::besOnay();
    // Sabit_Onaylari_Oku takes no arguments, so the settings go into the shared object's fields
    // before the call.
    onay.dugum = dugum_;
    onay.wonaysayisi = 1;
    onay.Sabit_Onaylari_Oku();
}

// The list prints no letter text, so the box is emptied and disabled while metin_ keeps the text
// for wduz_Click. Emptying it is not a user's edit, hence the reset of the modified flag that
// hasUnsavedChanges reads.
void Frm_Veliye_Devamsizlik_Mektubu::wliste_Click()
{
    OnaylariHazirla();
    wsayi->setText(QStringLiteral("510 /"));
    txt_metin->clear();
    txt_metin->document()->setModified(false);
    txt_metin->setEnabled(false);
    cmd_stnmetin->hide();
    frAdresHizalama->hide();
}

// Fills the box from metin_, cut to kMektupMetniUzunlugu, and marks it unmodified so that only
// typing after this point counts as a change.
void Frm_Veliye_Devamsizlik_Mektubu::wduz_Click()
{
    OnaylariHazirla();
    wsayi->setText(QStringLiteral("510 /"));
    txt_metin->setEnabled(true);
    txt_metin->setPlainText(metin_.left(kMektupMetniUzunlugu));
    txt_metin->document()->setModified(false);
    cmd_stnmetin->show();
    frAdresHizalama->show();
}

// The window opens with the date to be typed: a focus given while it was
// still hidden goes to the first option of its frame when it appears.
void Frm_Veliye_Devamsizlik_Mektubu::showEvent(QShowEvent* e)
{
    forms::Dialog::showEvent(e);
    wtarama_tarihi->setFocus();
}

// Watches without consuming: each event is still handed to the base class, whose result is
// returned. Leaving the date box checks the date; entering it selects the text, so typing replaces
// it.
bool Frm_Veliye_Devamsizlik_Mektubu::eventFilter(QObject* o, QEvent* e)
{
    if (o == wtarama_tarihi->lineEdit()) {
        if (e->type() == QEvent::FocusOut) TarihKontrolEt();
        if (e->type() == QEvent::FocusIn) wtarama_tarihi->lineEdit()->selectAll();
    }
    return forms::Dialog::eventFilter(o, e);
}

// An empty message from UyariTarihiMesaji means that the date is accepted. Otherwise the focus
// returns to the box after the message is closed.
void Frm_Veliye_Devamsizlik_Mektubu::TarihKontrolEt()
{
    const QString m = UyariTarihiMesaji(wtarama_tarihi->currentText());
    if (m.isEmpty()) return;
    sys::msgBox(m, sys::vbCritical, kUyariTarihiBasligi.toString(), this);
    wtarama_tarihi->setFocus();
}

// Gathers the window's choices, scans, then rebuilds the grid. A failed run or a refused date
// leaves the shown list alone, missing bands empty it, and a finished scan replaces it.
void Frm_Veliye_Devamsizlik_Mektubu::Command3_Click()
{
    TaramaIstegi i;
    i.eskiMektup = weski_mektup->isChecked();
    i.tarih = wtarama_tarihi->currentText().trimmed();
    i.sira = siralama();
    i.baslangic = w_baslangic->currentText();
    i.bitis = w_bitis->currentText();
    i.bantlar = bantlar_;
    i.tamGun = core::oturum().TamGun;
    TaramaSonucu s;
    bool tamam = false;
    {
        // kum ends with this block, so it is gone before a message box below can open.
        forms::Hourglass kum;
        tamam = core::KomutCalistir(QStringLiteral("Command3_Click"), [&] { s = YurtTaramasi(yil_, i, &okunan_); });
    }
    if (!tamam) return;
    // The date error returns before anything is cleared. YurtTaramasi has then left okunan_
    // untouched as well, so the list, sonTaramaTarihi_ and the remembered rows still belong to the
    // same earlier scan.
    if (s.hata == kTarihHatasi) {
        sys::msgBox(s.hata, sys::vbOKOnly, sys::programTitle(), this);
        wtarama_tarihi->setFocus();
        return;
    }
    grid::Grid& g = ogrenciler();
    grid::Grid& sn = sinirlar();
    // Counts, rows and scan date are dropped together. If the bands are missing, a later save
    // finds sonTaramaTarihi_ empty and refuses.
    for (int k = 1; k <= 4; ++k) sn.setText(k, 4, QString());
    g.setMaxRows(0);
    sonTaramaTarihi_.clear();
    if (!s.hata.isEmpty()) {
        sys::msgBox(s.hata, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        TumuIsaretsiz();
        return;
    }
    g.setMaxRows(int(s.satirlar.size()));
    int r = 0;
    for (const TaramaSatiri& t : s.satirlar) {
        ++r;
        // Each found student starts ticked; the TumuIsaretsiz call further down sets the toggle
        // button to match.
        g.setText(r, 1, QStringLiteral("1"));
        g.setText(r, 2, QString::number(t.numara));
        g.setText(r, 3, QString::number(t.okulNo));
        g.setText(r, 4, t.sinif);
        g.setText(r, 5, t.adSoyad);
        g.setText(r, 6, ToplamMetni(t.toplam));
        g.setText(r, 7, QString::number(t.seviye));
        g.setText(r, 8, t.eskiUyarilar);
    }
    // A level without students keeps the blank written above rather than showing 0.
    for (int k = 1; k <= 4; ++k)
        if (s.seviyeSayilari[size_t(k - 1)]) sn.setText(k, 4, QString::number(s.seviyeSayilari[size_t(k - 1)]));
    // Taken from the request and not from the box, which may be edited after the scan. For old
    // letters it stays empty, so their rows cannot be saved as new warnings.
    if (!i.eskiMektup) sonTaramaTarihi_ = i.tarih;
    TumuIsaretsiz();
    // Students left out although their totals reach the bands are named.
    if (const QString disi = SinirDisiMesaji(s.sinirDisi, i.bantlar, kYurtBantBolumu); !disi.isEmpty())
        sys::msgBox(disi, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    else if (s.satirlar.empty())
        sys::msgBox(kTaramaBosMetni.toString(), sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
}

// Stores the scan's date for each ticked student at his level. The write right is asked for first,
// then a new scan and a valid date are required, and only then are the rows gathered. The grid and
// sonTaramaTarihi_ are left as they are after the save.
void Frm_Veliye_Devamsizlik_Mektubu::Kayit_Tus_Click()
{
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    // The date stored is that of the scan whose rows are shown.
    if (sonTaramaTarihi_.isEmpty() || weski_mektup->isChecked()) {
        sys::msgBox(QStringLiteral("Kaydedilecek bir tarama yok. Önce \"Tarama Yap\" ile tarama yapınız."),
                    sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    if (!UyariTarihiMesaji(sonTaramaTarihi_).isEmpty() || !core::TarihOku(sonTaramaTarihi_).isValid()) {
        sys::msgBox(QStringLiteral("Tarama tarihi geçerli değil; uyarı tarihleri kaydedilmedi."), sys::vbExclamation,
                    QStringLiteral("Uyarı"), this);
        return;
    }
    // Each entry pairs the number in column 2 with the level in column 7, and unticked rows are
    // left out. okunan_ goes along with them, holding the stored rows as the scan read them.
    std::vector<UyariKaydi> kayitlar;
    const grid::Grid& g = ogrenciler();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1) == QLatin1String("1"))
            kayitlar.push_back({g.text(r, 2).toLongLong(), g.text(r, 7).trimmed().toInt()});
    UyariKayitSonucu sonuc;
    if (!core::KomutCalistir(QStringLiteral("Kayit_Tus_Click"), [&] {
            sonuc = UyariTarihleriniKaydet(yil_, kYurtTarihOneki, sonTaramaTarihi_, kayitlar, okunan_);
        }))
        return;
    sys::MessageRequest bildirim = UyariKaydiBildirimi(sonuc);
    bildirim.owner = this;
    sys::prompter().message(bildirim);
}

// Three things must succeed in turn: the user answers yes, holds the write right, and the template
// file is written. Only then do metin_ and the box take the standard text, so after a failed write
// both still hold the former one.
void Frm_Veliye_Devamsizlik_Mektubu::cmd_stnmetin_Click()
{
    if (sys::msgBox(QStringLiteral("Sizin yazdığınız metin silinip stardart metin yazılacaktır!Onaylıyor musunuz?"),
                    sys::vbYesNo, sys::programTitle(), this) != sys::vbYes)
        return;
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    const QString hata = SablonYaz(SablonYolu(kDevamsizlikSablonu), StandartMektupMetni());
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    metin_ = StandartMektupMetni();
    txt_metin->setPlainText(metin_.left(kMektupMetniUzunlugu));
    txt_metin->document()->setModified(false);
}

// Copies each grid row under the same column numbers. UyariListesiRaporu prints columns 2 to 7 by
// those numbers and puts its own running number in place of the tick.
MektupTablosu Frm_Veliye_Devamsizlik_Mektubu::listeTablosu() const
{
    MektupTablosu t(8);
    const grid::Grid& g = ogrenciler();
    for (int r = 1; r <= g.maxRows(); ++r) {
        const int s = t.satirEkle();
        for (int c = 1; c <= 8; ++c) t.yaz(s, c, g.text(r, c));
    }
    return t;
}

// Fills the tables and returns the report of the chosen type, or null when the grid is empty or
// the letter run fails. The tables are members because UyariListesiRaporu keeps liste_ and baslik_
// by reference: they must outlive the report and must not be refilled while it is in use.
std::unique_ptr<rpt::Report> Frm_Veliye_Devamsizlik_Mektubu::YazdirmayaHazirla()
{
    const grid::Grid& g = ogrenciler();
    if (g.maxRows() == 0) return nullptr;
    const core::Oturum& o = core::oturum();
    if (wduz->isChecked()) {
        // The edited text prints; the template keeps it only under the right.
        metin_ = txt_metin->toPlainText();
        // The right is looked up here without asking the user for it. Neither a missing right nor
        // a failed write stops the print, which works from metin_.
        if (core::YazmaHakkiVar(dugum_)) {
            const QString hata = SablonYaz(SablonYolu(kDevamsizlikSablonu), metin_);
            if (hata.isEmpty())
                txt_metin->document()->setModified(false);
            else
                sys::msgBox(hata, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        }
    }
    baslik_.temizle();
    gunler_.temizle();
    if (wliste->isChecked()) {
        liste_ = listeTablosu();
        ListeBasliginiYaz(baslik_, {o.ResmiBaslik1, o.ResmiBaslik2, o.ResmiBaslik3, o.ResmiBaslik4},
                          wtarama_tarihi->currentText());
        return rpt::make<UyariListesiRaporu>(liste_, baslik_);
    }
    MektupIstegi i;
    i.eskiMektup = weski_mektup->isChecked();
    i.tarih = wtarama_tarihi->currentText();
    i.sayi = wsayi->text();
    i.metin = metin_;
    for (int k = 0; k < 4; ++k) i.seviyeler[size_t(k)] = Chk[k]->isChecked();
    i.okulAdi = o.OkulIsmi;
    i.tamGun = o.TamGun;
    i.ogretimYili = o.OgretimYili;
    // Rows are handed over with their ticks, not filtered here; YurtMektuplariniYaz leaves out the
    // unticked ones and those whose level is switched off in Chk.
    std::vector<MektupSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        satirlar.push_back({g.text(r, 1) == QLatin1String("1"), g.text(r, 2).toLongLong(),
                            int(core::Val(g.text(r, 7).trimmed()))});
    MektupSonucu s;
    {
        forms::Hourglass kum;
        if (!core::KomutCalistir(QStringLiteral("mektup_yaz"),
                                 [&] { s = YurtMektuplariniYaz(yil_, i, satirlar, baslik_, gunler_); }))
            return nullptr;
    }
    // A letter lacking the guardian's name or address is still printed; this message names such
    // letters before the report opens.
    if (!s.eksikler.isEmpty())
        sys::msgBox(QStringLiteral("Şu mektuplar eksik bilgiyle yazdırılacak:\r\n") +
                        s.eksikler.join(QStringLiteral("\r\n")),
                    sys::vbInformation, QStringLiteral("Uyarı"), this);
    return rpt::make<DevamsizlikMektubuRaporu>(baslik_, gunler_, opAdresHizalamaSaga->isChecked());
}

// The empty grid is answered with a message here, so a null from YazdirmayaHazirla can only mean
// that the letters were not written, and no report opens. The report object lives until showReport
// returns.
void Frm_Veliye_Devamsizlik_Mektubu::Command5_Click()
{
    if (ogrenciler().maxRows() == 0) {
        sys::msgBox(kYazdirilacakYokMetni.toString(), sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
        return;
    }
    if (std::unique_ptr<rpt::Report> r = YazdirmayaHazirla()) rpt::showReport(*r, this);
}

// The box is disabled in list mode, so only letter mode can report unsaved text.
bool Frm_Veliye_Devamsizlik_Mektubu::hasUnsavedChanges() const
{
    return txt_metin->isEnabled() && txt_metin->document()->isModified();
}

// Returns true only after the template is written. On a refused right or a failed write metin_ is
// unchanged and the text stays marked as modified, so hasUnsavedChanges goes on reporting it.
bool Frm_Veliye_Devamsizlik_Mektubu::saveChanges()
{
    if (!core::YazmaYetkisiniSor(dugum_, this)) return false;
    const QString hata = SablonYaz(SablonYolu(kDevamsizlikSablonu), txt_metin->toPlainText());
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return false;
    }
    metin_ = txt_metin->toPlainText();
    txt_metin->document()->setModified(false);
    return true;
}

}  // namespace letters
