/*
 * Common part of the message screens: the clerk filters students, ticks rows in a grid, writes a
 * title and a message, and hands the resulting recipient list to the send dialog. The constructor
 * builds the widgets, izgarayiKur sets up the grid, and ac loads title, classes and settings.
 * Changes of list, ticks or text end in gonderimDurumu, which sets the send button and the hint
 * beside it from one answer. Sending reads its data back from the grid cells, so the column
 * numbers bind filling and sending together. Closing passes through done, where the title is
 * stored.
 */
#include "sms/ui/AliciEkrani.h"

#include "common/IniKutulari.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "sms/VodMetin.h"
#include "sms/ui/frm_SendSms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace sms {

namespace {

const QString kIsaretli = QStringLiteral("Tümü İş&aretli");
const QString kIsaretsiz = QStringLiteral("Tümü İş&aretsiz");
const QString kOkunamadi = QStringLiteral("KONAKLIK.MDB dosyasındaki öğrenci bilgileri okunamadı.");

}  // namespace

// Nothing is read from a database here. The widgets get a Qt parent, which deletes them with the
// screen.
AliciEkrani::AliciEkrani(const QString& dugum, QWidget* parent) : forms::Dialog(parent), dugum_(dugum)
{
    setClientSizeTwips(11880, 9000);
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, ata);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    const char* cerceveler[3] = {"Frame2", "Frame3", "Frame4"};
    const char* etiketler[6] = {"Başlangıç Sınıf :",        "Bitiş Sınıf :",         "Başlangıç Öğrenci No :",
                                "Bitiş Öğrenci No :",      "Başlangıç Konaklik No :", "Bitiş Konaklik No :"};
    QList<QWidget*> alanlar;
    for (int f = 0; f < 3; ++f) {
        auto* c = new QGroupBox(this);
        c->setObjectName(QLatin1String(cerceveler[f]));
        // The three frames stand 3940 apart, at 60, 4000 and 7940; the last ends at 11820, inside
        // the width of 11880.
        placeTwips(c, 60 + f * 3940, 0, 3880, 1150);
        for (int i = 0; i < 2; ++i) {
            etiket(c, QString::fromUtf8(etiketler[f * 2 + i]), 120, 240 + i * 430, 2200);
            QWidget* w = nullptr;
            if (f == 0) {
                CmbSinif[i] = new QComboBox(c);
                CmbSinif[i]->setObjectName(QStringLiteral("CmbSinif_%1").arg(i));
                w = CmbSinif[i];
            } else {
                // The second and third frame share one array: the second holds txt 0 and 1, the
                // third 2 and 3, for example (2 - 1) * 2 + 1 = 3. filtre and Cmd_Goster_Click rely
                // on this numbering.
                const int n = (f - 1) * 2 + i;
                txt[n] = new QLineEdit(c);
                txt[n]->setObjectName(QStringLiteral("txt_%1").arg(n));
                w = txt[n];
            }
            placeTwips(w, 2350, 200 + i * 430, 1400, 350);
            alanlar << w;
        }
    }
    alanlar = {CmbSinif[0], CmbSinif[1], txt[0], txt[1], txt[2], txt[3]};
    forms::installEnterNavigation(alanlar);

    Cmd_Goster = new QPushButton(QStringLiteral("Göster"), this);
    Cmd_Goster->setObjectName(QStringLiteral("Cmd_Goster"));
    placeTwips(Cmd_Goster, 10020, 1200, 1800, 420);

    Frame5 = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    placeTwips(Frame5, 60, 1650, 11760, 4350);
    vaSpread2 = new grid::GridView(Frame5);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    placeTwips(vaSpread2, 120, 280, 11520, 3450);
    Command3 = new QPushButton(kIsaretsiz, Frame5);
    Command3->setObjectName(QStringLiteral("Command3"));
    placeTwips(Command3, 120, 3800, 2500, 450);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 60, 6050, 11760, 2350);
    // Each box is named by its own label: a message typed into the title
    // box would head every message this computer sends.
    auto* baslik = etiket(Frame1, QStringLiteral("&Başlık"), 120, 260, 800);
    baslik->setObjectName(QStringLiteral("LblBaslik"));
    auto* mesaj = etiket(Frame1, QStringLiteral("&Mesaj"), 120, 780, 800);
    mesaj->setObjectName(QStringLiteral("Label1_0"));
    Text2 = new forms::LimitedTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    placeTwips(Text2, 950, 200, 6900, 480);
    Text1 = new forms::LimitedTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1, 950, 720, 6900, 1500);
    baslik->setBuddy(Text2);
    mesaj->setBuddy(Text1);
    for (forms::LimitedTextEdit* k : {Text2, Text1}) {
        // The "-" between title and message takes one of the 160 characters, so 159 is the most a
        // single box could use. The two boxes together are held to the limit in metinDegisti.
        k->setMaxLength(kAzamiMesajUzunlugu - 1);
        k->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
        k->setTabChangesFocus(true);
        k->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255,255,255); }"
                                        "QPlainTextEdit:focus { background: rgb(250,250,200); }"));
        // metinDegisti writes to Label2, the send button and the hint label, which are created
        // further down. A text set in these boxes before that point would reach pointers not yet
        // filled.
        connect(k, &QPlainTextEdit::textChanged, this, [this, k] { metinDegisti(k); });
    }
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(Label2, 7950, 240, 700, 300);
    Cmd_SmsGonder = new QPushButton(QStringLiteral("VOD &Gönder"), Frame1);
    Cmd_SmsGonder->setObjectName(QStringLiteral("Cmd_SmsGonder"));
    placeTwips(Cmd_SmsGonder, 9400, 1720, 2200, 500);
    Cmd_SmsGonder->setEnabled(false);
    LblGonderimEngeli = new QLabel(this);
    LblGonderimEngeli->setObjectName(QStringLiteral("LblGonderimEngeli"));
    LblGonderimEngeli->setWordWrap(true);
    placeTwips(LblGonderimEngeli, 120, 8450, 9300, 500);

    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    Cmd_Cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
    placeTwips(Cmd_Cikis, 9520, 8480, 2300, 450);

    connect(Cmd_Goster, &QPushButton::clicked, this, &AliciEkrani::Cmd_Goster_Click);
    connect(Command3, &QPushButton::clicked, this, &AliciEkrani::Command3_Click);
    connect(Cmd_SmsGonder, &QPushButton::clicked, this, &AliciEkrani::Cmd_SmsGonder_Click);
    // reject is virtual, so the click runs this class's version with its question about an unsent
    // message.
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);

}

// To be called once the grid is set up, because the text changes made here already ask it for its
// row count.
void AliciEkrani::ac()
{
    forms::Hourglass kum;
    Text2->setPlainText(SmsBaslikOku());
    SinifCombo();
    ayarlariOku(true);
    // Brings the counter, the button and the hint in line with the texts as they now stand.
    metinDegisti(Text1);
    // What the clerk types goes on after the texts the screen put there.
    for (forms::LimitedTextEdit* k : {Text2, Text1})
        k->moveCursor(QTextCursor::End);
}

// QDialog leads Esc and the window's close button here as well. The question has No as its
// default, so a hasty Enter keeps the message. Blanks alone do not count as a message, and
// Cmd_SmsGonder_Click clears the modified flag once a message has been handed over.
void AliciEkrani::reject()
{
    // A message typed and not yet handed to the send dialog is not thrown
    // away unasked.
    if (Text1->document()->isModified() && !Text1->toPlainText().trimmed().isEmpty()
        && sys::msgBox(kGonderilmemisMesajSorusu, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2,
                       windowTitle(), this)
               != sys::vbYes) {
        Text1->setFocus();
        return;
    }
    forms::Dialog::reject();
}

AliciEkrani::~AliciEkrani() = default;

grid::Grid& AliciEkrani::izgara() const { return *vaSpread2->grid(); }

void AliciEkrani::kimlik(const QString& ad, const QString& baslik)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    setCentring(Centring::None);
}

// Column 1 is the tick, 2 to 6 are the fixed columns and the extra ones start at 7; telefonKolonu
// is counted in these grid columns. Three extra columns make 5 + 3 + 1 = 9. To be called once per
// screen, since another call would connect the handlers again.
void AliciEkrani::izgarayiKur(const QList<Kolon>& ekKolonlar, int telefonKolonu)
{
    const QList<Kolon> kolonlar = QList<Kolon>{{QStringLiteral("Konaklik No"), 9},
                                               {QStringLiteral("Öğrenci No"), 9},
                                               {QStringLiteral("Adı"), 14},
                                               {QStringLiteral("Soyadı"), 15},
                                               {QStringLiteral("Sınıfı"), 7}}
                                  + ekKolonlar;
    telefonKolonu_ = telefonKolonu;
    grid::Grid& g = izgara();
    g.setMaxCols(int(kolonlar.size()) + 1);
    g.setMaxRows(0);
    g.setColWidth(0, 3);
    g.setRowHeight(0, 24);  // room for two-line headings
    g.setHeaderText(1, QStringLiteral("Seç"));
    g.setColWidth(1, 4);
    g.setKind(-1, 1, grid::CellKind::Check);
    // Grid columns start at 2 here and the list at 0, hence the shift by two: column 2 takes entry
    // 0.
    for (int c = 2; c <= kolonlar.size() + 1; ++c) {
        g.setHeaderText(c, kolonlar.at(c - 2).baslik);
        g.setColWidth(c, kolonlar.at(c - 2).genislik);
        g.setLocked(-1, c, true);
    }
    connect(&g, &grid::Grid::buttonClicked, this, [this](int kolon, int satir, int) {
        grid::Grid& g = izgara();
        if (kolon != 1) return;
        if (g.text(satir, 1) != QLatin1String("0") && g.text(satir, telefonKolonu_).trimmed().isEmpty()) {
            // The tick is taken back before the message appears, so the grid does not show the
            // refused tick behind it.
            g.setText(satir, 1, QStringLiteral("0"));
            // The tick is refused: the clerk is told why, or the grey send
            // button would say nothing.
            sys::msgBox(QStringLiteral("%1 %2 için \"%3\" bilgisi girilmemiş: bu öğrenciye mesaj gönderilemez.")
                            .arg(g.text(satir, 4).trimmed(), g.text(satir, 5).trimmed(), g.headerText(telefonKolonu_)),
                        sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
        }
        secimTaramasi();
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Row 0 is the heading: a click there sorts the list by that column.
        if (e->row == 0 && e->col > 0) core::SpreadSirala(izgara(), e->col, 1);
    });
}

// From here on the message box follows the row the caret moves to, and the hint for an empty box
// asks for a row instead of a typed text.
void AliciEkrani::satiriIzle()
{
    mesajSatirdan_ = true;
    connect(&izgara(), &grid::Grid::leaveCell, this, [this](grid::LeaveCellEvent* e) {
        // Row numbers below 1 are not students, so the box keeps its text for them.
        if (e->newRow > 0) Text1->setPlainText(satirMetni(e->newRow));
    });
}

// Column 1 is left alone. Columns 3 to 6 are read back by Cmd_SmsGonder_Click, so a change of
// place here must be made there and in the headings too.
void AliciEkrani::satiriYaz(int r, const VodOgrencisi& o)
{
    grid::Grid& g = izgara();
    g.setText(r, 2, QString::number(o.konaklikNo));
    g.setText(r, 3, QString::number(o.ogrenciNo));
    g.setText(r, 4, o.adi);
    g.setText(r, 5, o.soyadi);
    g.setText(r, 6, o.sinif);
    ekKolonlariYaz(r, o);
}

QString AliciEkrani::kutuMetni(const QPlainTextEdit* kutu)
{
    // A line break of the box is the CR LF the folding turns into a blank.
    return kutu->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The row number is not used: here the text of the box goes to every ticked student.
QString AliciEkrani::satirMetni(int) const { return kutuMetni(Text1); }

// With bildir false both messages are withheld, as during sending. When reading fails, ayarlar_
// keeps the values it had, because it is assigned only after the read succeeded.
bool AliciEkrani::ayarlariOku(bool bildir)
{
    try {
        db::Database yil = core::YilVeritabaniAc(QString());
        const VodAyarOkumasi o = SmsAyarlariniOku(yil);
        ayarlar_ = o.ayarlar;
        if (!o.satirVar && bildir) sys::msgBox(kVarsayilanAyarMetni.toString(), sys::vbInformation, windowTitle(), this);
        return true;
    } catch (const std::exception&) {
        if (bildir)
            sys::msgBox(QStringLiteral("VOD ayarları KONAKLIK.MDB dosyasından okunamadı."), sys::vbCritical,
                        sys::programTitle(), this);
        return false;
    }
}

void AliciEkrani::SinifCombo()
{
    QStringList siniflar;
    try {
        db::Database yil = core::YilVeritabaniAc(QString());
        siniflar = SinifListesi(yil);
    } catch (const std::exception&) {
        // The lists stay as far as they were filled.
    }
    for (QComboBox* c : CmbSinif) {
        c->clear();
        c->addItems(siniflar);
        // Entry 0 of a list that was read is the blank one from SinifListesi, so the screen starts
        // without a class limit.
        if (c->count()) c->setCurrentIndex(0);
    }
}

// The order must match the fields of OgrenciFiltresi. All six are strings, so two swapped values
// would compile and filter wrongly.
OgrenciFiltresi AliciEkrani::filtre() const
{
    return {txt[0]->text(), txt[1]->text(), txt[2]->text(), txt[3]->text(), CmbSinif[0]->currentText(),
            CmbSinif[1]->currentText()};
}

void AliciEkrani::Cmd_Goster_Click()
{
    // A range box holds a number or nothing; zero or less adds no condition.
    static const char* kKutular[4] = {"Başlangıç Öğrenci No", "Bitiş Öğrenci No", "Başlangıç Konaklik No",
                                      "Bitiş Konaklik No"};
    // Oku passes over a number box it cannot read as a number above 0. Without this check a typing
    // error would quietly list more students than intended.
    for (int i = 0; i < 4; ++i) {
        const QString t = txt[i]->text().trimmed();
        if (!t.isEmpty() && !core::SayiMi(t)) {
            sys::msgBox(QStringLiteral("%1 alanına bir sayı yazınız.").arg(QString::fromUtf8(kKutular[i])),
                        sys::vbExclamation, windowTitle(), this);
            txt[i]->setFocus();
            return;
        }
    }
    if (!aramaUygun()) return;
    grid::Grid& g = izgara();
    // The old rows go before the reading starts, so a failed read leaves an empty list and not the
    // students of an earlier filter.
    g.setMaxRows(0);
    // The ticks went with the rows: the send button follows.
    secimTaramasi();
    QVector<VodOgrencisi> l;
    try {
        // The hourglass belongs to the try block and is gone before a failure message opens.
        forms::Hourglass kum;
        db::Database yil = core::YilVeritabaniAc(QString());
        l = ogrencileri_yukle(yil, filtre());
    } catch (const std::exception&) {
        sys::msgBox(kOkunamadi, sys::vbCritical, windowTitle(), this);
        return;
    }
    g.beginUpdate();
    g.setMaxRows(int(l.size()));
    // Grid rows count from 1 and the vector from 0.
    for (int r = 1; r <= l.size(); ++r) satiriYaz(r, l[r - 1]);
    g.endUpdate();
    // The new rows carry no counted tick, so SeciliVar is still right and only the hint has to
    // move on from "list first" to the next missing step.
    gonderimDurumu();
    if (l.isEmpty()) {
        sys::msgBox(QStringLiteral("Seçilen Sınıflarda Uygun Öğrenci Yok."), sys::vbOKOnly, QStringLiteral("Uyarı"), this);
        return;
    }
    // The loop ends at the first phone text found. The clerk hears at once that nobody can be
    // reached, before trying row after row.
    bool numaraVar = false;
    for (int r = 1; r <= g.maxRows() && !numaraVar; ++r)
        numaraVar = !g.text(r, telefonKolonu_).trimmed().isEmpty();
    if (!numaraVar)
        sys::msgBox(QStringLiteral("Listelenen %1 öğrencinin hiçbirinde \"%2\" bilgisi girilmemiş: mesaj gönderilemez.")
                        .arg(g.maxRows())
                        .arg(g.headerText(telefonKolonu_)),
                    sys::vbOKOnly | sys::vbInformation, QStringLiteral("Uyarı"), this);
}

// Works out SeciliVar afresh from the grid instead of keeping count, so it is right after single
// clicks, the mark-all button and a cleared list alike. Only the text "1" counts as a tick.
void AliciEkrani::secimTaramasi()
{
    grid::Grid& g = izgara();
    SeciliVar = false;
    for (int r = 1; r <= g.maxRows() && !SeciliVar; ++r) SeciliVar = g.text(r, 1) == QLatin1String("1");
    gonderimDurumu();
}

// Button and hint come from the same answer, so a disabled button always has its reason beside it.
void AliciEkrani::gonderimDurumu()
{
    const QString engel =
        GonderimEngeli(izgara().maxRows(), SeciliVar, !Text1->toPlainText().isEmpty(), mesajSatirdan_);
    Cmd_SmsGonder->setEnabled(engel.isEmpty());
    LblGonderimEngeli->setText(engel);
}

void AliciEkrani::Command3_Click()
{
    grid::Grid& g = izgara();
    // Leaving before the switch keeps character and caption in step when there is nothing to mark.
    if (g.maxRows() == 0) return;
    // What the press writes is kept beside the caption, which names it.
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, IsaretKarakteri);
    // The new character is what the next press will write, and the caption follows it. After a
    // press that wrote "0" to the rows it becomes "1" and the button offers to mark them all.
    IsaretKarakteri = IsaretKarakteri == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    Command3->setText(IsaretKarakteri == QLatin1String("1") ? kIsaretli : kIsaretsiz);
    secimTaramasi();
}

// Measures the text of the message box; texts of other rows are measured when sending.
int AliciEkrani::kalan() const
{
    return KalanKarakter(kutuMetni(Text2), kutuMetni(Text1));
}

// Runs on every change of either box. A title of 4 characters leaves 155 for the message: 8
// characters pasted at position 60 of a 150-character message make 158, which is 3 too many. The
// caret is then at 68, so characters 65 to 67 go and the text behind the paste survives. With
// siniriUygula_ off nothing is cut here and the counter may fall below 0.
void AliciEkrani::metinDegisti(forms::LimitedTextEdit* kutu)
{
    if (duzeltiliyor_) return;
    if (siniriUygula_ && kalan() < 0) {
        // What was just typed or pasted (before the caret) is taken back as
        // far as it does not fit; what still does not fit goes from the end.
        const QString t = kutu->toPlainText();
        int konum = kutu->textCursor().position();
        // A caret at the very start has nothing before it to take back, so the end of the text is
        // used instead.
        if (konum <= 0 || konum > t.size()) konum = int(t.size());
        const int geri = qMin(-kalan(), konum);
        QString yeni = t.left(konum - geri) + t.mid(konum);
        konum -= geri;
        // setPlainText fires textChanged again; the flag stops that nested call from correcting a
        // half-corrected text.
        duzeltiliyor_ = true;
        kutu->setPlainText(yeni);
        // Needed when the caret had too little before it: with 5 characters too many and the caret
        // at 2, two go there and three from the end. The loop also stops once this box is empty,
        // as the other box is not touched.
        while (kalan() < 0 && !yeni.isEmpty()) {
            yeni.chop(-kalan());
            kutu->setPlainText(yeni);
        }
        // setPlainText puts the caret at the start; without this the clerk's next letter would
        // land there.
        QTextCursor imlec = kutu->textCursor();
        imlec.setPosition(qMin(konum, int(yeni.size())));
        kutu->setTextCursor(imlec);
        duzeltiliyor_ = false;
    }
    Label2->setText(QString::number(kalan()));
    gonderimDurumu();
}

// Goes through the ticked rows twice: first to build the texts and count those that are too long,
// then, after the clerk has agreed, to make the recipients. Answering No leaves the list and the
// message as they were.
void AliciEkrani::Cmd_SmsGonder_Click()
{
    // The boxes a message is built from may have changed since the search.
    if (!aramaUygun()) return;
    // The settings in force now, not those of the screen's opening.
    ayarlariOku(false);
    grid::Grid& g = izgara();
    const QString baslik = kutuMetni(Text2);
    // satirlar and metinler run in parallel: entry i of one belongs to entry i of the other.
    QList<int> satirlar;
    QStringList metinler;
    int uzun = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.text(r, 1) != QLatin1String("1")) continue;
        const QString metin = GonderilecekMetin(baslik, satirMetni(r));
        // A row without a phone text yields no recipient, so its length is left out of the number
        // the clerk is asked about.
        if (metin.size() > kAzamiMesajUzunlugu && !g.text(r, telefonKolonu_).trimmed().isEmpty()) ++uzun;
        satirlar << r;
        // The cut is made on the folded text, title included: one of 170 characters loses its last
        // 10.
        metinler << metin.left(kAzamiMesajUzunlugu);
    }
    if (uzun > 0
        && sys::msgBox(QStringLiteral("%1 mesaj %2 karakterden uzun; kısaltılarak gönderilecek.\r\nDevam edilsin mi?")
                           .arg(uzun)
                           .arg(kAzamiMesajUzunlugu),
                       sys::vbYesNo | sys::vbQuestion, windowTitle(), this)
               != sys::vbYes)
        return;
    AliciListesi liste;
    for (int i = 0; i < satirlar.size(); ++i) {
        const int r = satirlar[i];
        // Mode 1 with a one-element list uses the screen's phone column as "V". A number that
        // cannot be normalised adds no row, and the others still go out.
        AliciEkle(liste, 1, {g.text(r, telefonKolonu_)}, qint64(core::N_TVAL(g.text(r, 3))), g.text(r, 4),
                  g.text(r, 5), g.text(r, 6), metinler[i], ayarlar_);
    }
    // Reached when not one ticked row gave a usable number.
    if (liste.isEmpty()) {
        sys::msgBox(QStringLiteral("Geçerli mesajınız bulunmamaktadır.\r\n\r\nGSM Numaralarını ve Mesaj Metinlerinizi "
                                   "lütfen kontrol ediniz."),
                    sys::vbInformation, windowTitle(), this);
        return;
    }
    gonderimAcici()(liste, gonderimMetodu(), mesajTuru(), ayarlar_, dugum_, this);
    // The message has been handed over, so reject need not ask about it until it is edited again.
    Text1->document()->setModified(false);
}

// QDialog ends both accept and reject in done, so the title is stored whichever way the screen
// closes. Returning before the base call keeps it open.
void AliciEkrani::done(int sonuc)
{
    // The title heads every message anyone sends from this computer: only a
    // user who may send from this screen changes it.
    if (core::YazmaHakkiVar(dugum_)) {
        QString baslik = Text2->toPlainText().trimmed();
        // A header the settings file cannot hold as typed keeps the screen open.
        if (!common::IniyeYazilabilir({{Text2, baslik, QStringLiteral("Mesaj (başlık satırı)")}}, this))
            return;
        // A title left empty is written as "."; that change reaches the local copy, not the box.
        SmsBaslikYaz(baslik);
    }
    forms::Dialog::done(sonuc);
}

}  // namespace sms
