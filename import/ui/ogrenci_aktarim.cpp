/*
 * Runs the dialog that lists students found in another school program's folder, lets the user tick
 * them and give them numbers and beds, and transfers them. The grid itself holds the working data:
 * a handler copies it out with satirlar, lets an import function work on the copy and writes it
 * back with satirlariYaz. Command2_Click has to fill the list first, and it also stores okul_,
 * which Command4_Click passes on. listeDolduruluyor_ tells hucreDegisti that the program, not the
 * user, is writing. The year file is opened anew for each action that needs it.
 */
#include "import/ui/ogrenci_aktarim.h"

#include "common/EkranAcici.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "import/cozucu/AlanCozucu.h"
#include "platform/forms/TwoWayButton.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace aktarim {

namespace {

const QString kUyari = QStringLiteral("Uyarı");

// The wait pointer for the span of one action.
struct Bekleme {
    // Qt keeps override cursors on a stack, so one restore must match each set; the destructor
    // sees to that on an early return or an exception too.
    Bekleme() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Bekleme() { QApplication::restoreOverrideCursor(); }
};

// The year file of the session's archive mode; a message naming it when it
// cannot be opened.
std::optional<db::Database> yilAc()
{
    // Either kind of error falls through to the same message. An empty result thus means the user
    // has already been told, and callers simply return.
    try {
        return core::YilVeritabaniAc(core::oturum().ArsivTuru);
    } catch (const db::Error&) {
    } catch (const sys::SysError&) {
    }
    sys::msgBox(QStringLiteral("%1 dosyası açılamadı.").arg(core::YilDbYolu(core::oturum().ArsivTuru)), sys::vbCritical,
                kUyari);
    return std::nullopt;
}

}  // namespace

ogrenci_aktarim::ogrenci_aktarim(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("ogrenci_aktarim"));
    setWindowTitle(QStringLiteral(" Toplu Öğrenci Aktarımı"));
    setClientSizeTwips(15200, 9400);
    setCentring(Centring::OverMainWindow);

    auto* kaynak = new QGroupBox(this);
    placeTwips(kaynak, 60, 0, 15080, 1900);
    auto* text2 = new QLabel(QStringLiteral("Öğrenci Bilgilerinin Alınacağı Klasörü Seçiniz... \nÖrnek : "
                                            "/home/okul/Sadeli/1/2026-2027"),
                             this);
    text2->setObjectName(QStringLiteral("Text2"));
    placeTwips(text2, 180, 120, 6600, 480);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    placeTwips(text1_, 180, 660, 5400, 315);
    auto* gozat = new QPushButton(QStringLiteral("Klasör &Seç..."), this);
    gozat->setObjectName(QStringLiteral("Dir1"));
    placeTwips(gozat, 5640, 645, 1140, 345);
    check1_ = new QCheckBox(QStringLiteral("Win. Sadeli'ten Aktarım"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setToolTip(QStringLiteral("Sadeli programına ait yol'u aşağıda ilgili yerden doğru bir şekilde seçiniz."));
    placeTwips(check1_, 180, 1080, 3000, 300);
    check2_ = new QCheckBox(QStringLiteral("Win. Vesma'dan Aktarım"), this);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setToolTip(QStringLiteral("Vesma programına ait yol'u aşağıda ilgili yerden doğru bir şekilde seçiniz."));
    placeTwips(check2_, 3300, 1080, 3000, 300);

    auto* l1 = new QLabel(QStringLiteral(" Başl.Sınıf :"), this);
    placeTwips(l1, 7000, 180, 1100, 300);
    wbaslSinif_ = new QLineEdit(this);
    wbaslSinif_->setObjectName(QStringLiteral("wbasl_sinif"));
    placeTwips(wbaslSinif_, 8100, 150, 900, 315);
    auto* l2 = new QLabel(QStringLiteral(" Bitiş Sınıf :"), this);
    placeTwips(l2, 9100, 180, 1100, 300);
    wbitisSinif_ = new QLineEdit(this);
    wbitisSinif_->setObjectName(QStringLiteral("wbitis_sinif"));
    placeTwips(wbitisSinif_, 10200, 150, 900, 315);
    chkYatili_ = new QCheckBox(QStringLiteral("Sadece Yatılı Öğrenciler Aktarılsın."), this);
    chkYatili_->setObjectName(QStringLiteral("Chk_yatili"));
    placeTwips(chkYatili_, 7000, 600, 4200, 300);
    chkAyniNumara_ = new QCheckBox(QStringLiteral("Okul Programı İle Aynı Numara Kullanılsın."), this);
    chkAyniNumara_->setObjectName(QStringLiteral("ChkAyniNumara"));
    placeTwips(chkAyniNumara_, 7000, 960, 4200, 300);

    auto* command2 = new QPushButton(QStringLiteral("&Göster"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(command2, 11400, 150, 3660, 420);
    command3_ = new QPushButton(this);
    forms::setKeptCaption(command3_, TumuIlkBaslik());
    command3_->setObjectName(QStringLiteral("Command3"));
    placeTwips(command3_, 11400, 660, 3660, 420);
    auto* command1 = new QPushButton(QStringLiteral("Odada Kalacak Öğrenci Cinsiyeti Belirleme"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    
    auto* tanimlama = new QPushButton(QStringLiteral("Yeni Bina ve Oda Tanımlama"), this);
    tanimlama->setObjectName(QStringLiteral("Cmd_Tanimlama"));
    

    v1_ = new grid::GridView(this);
    v1_->setObjectName(QStringLiteral("v1"));
    placeTwips(v1_, 60, 1980, 15080, 6300);

    label9_ = new QLabel(this);
    label9_->setObjectName(QStringLiteral("Label9"));
    // Without this the background colour that durum puts in the palette would not be painted.
    label9_->setAutoFillBackground(true);
    placeTwips(label9_, 60, 8340, 15080, 360);

    auto* dagit = new QPushButton(QStringLiteral("Dağıt"), this);
    dagit->setObjectName(QStringLiteral("cmd_Dagit"));
    auto* temizle = new QPushButton(QStringLiteral("Bina Kat Oda Yatak Temizle"), this);
    temizle->setObjectName(QStringLiteral("Cmd_Temizle"));
    command4_ = new QPushButton(QStringLiteral("Öğrenci &Aktar"), this);
    command4_->setObjectName(QStringLiteral("Command4"));
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
    // The row of commands under the list: each caption with room around it
    // in our fonts and the buttons a little apart (the short ones give the
    // long ones the room they need).
    placeTwips(dagit, 60, 8820, 1000, 450);
    placeTwips(temizle, 1180, 8820, 2900, 450);
    placeTwips(command1, 4200, 8820, 4300, 450);
    placeTwips(tanimlama, 8620, 8820, 3000, 450);
    placeTwips(command4_, 11740, 8820, 1800, 450);
    placeTwips(cikis, 13660, 8820, 1480, 450);

    grid::Grid& g = izgara();
    g.setMaxCols(kSutunSayisi);
    g.setMaxRows(0);
    const char* basliklar[kSutunSayisi] = {"Seç",   "Öğrenci No", "Konaklik No", "Öğrenci Adı", "Soyadı",
                                           "Sınıfı", "Bölümü",     "C.",          "Doğum Tarihi", "Bina No",
                                           "Kat No", "Oda No",     "Yatak No",    "Alanı"};
    const double genislik[kSutunSayisi] = {4, 8, 8, 15, 15, 6, 20, 3, 0, 6, 6, 6, 6, 20};
    for (int c = 1; c <= kSutunSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    // The birth date stays in a hidden column because satirlar reads the grid and not a separate
    // record; dropping the column would lose it between steps.
    g.setColHidden(9, true);
    g.setRowHeight(0, 25);  // the two-line headers shown whole
    g.setKind(-1, 1, grid::CellKind::Check);
    for (int c : {2, 4, 5, 6, 7, 8, 14}) g.setLocked(-1, c, true);
    // Pairs of column and greatest length: {13, 4} lets a bed number have four characters, and
    // columns 3 and 13 take digits only.
    for (const auto& [kolon, uzunluk] : {std::pair{3, 8}, std::pair{10, 10}, std::pair{11, 10}, std::pair{12, 10},
                                         std::pair{13, 4}}) {
        grid::CellStyle st;
        st.maxLen = uzunluk;
        if (kolon == 3 || kolon == 13) st.digitsOnly = true;
        g.setStyle(grid::Scope::column(kolon), st);
    }

    connect(&g, &grid::Grid::changed, this, &ogrenci_aktarim::hucreDegisti);
    connect(&g, &grid::Grid::leaveCell, this, &ogrenci_aktarim::hucredenCikis);
    connect(&g, &grid::Grid::clicked, this, &ogrenci_aktarim::basligaTiklandi);
    connect(command2, &QPushButton::clicked, this, &ogrenci_aktarim::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &ogrenci_aktarim::Command3_Click);
    connect(command4_, &QPushButton::clicked, this, &ogrenci_aktarim::Command4_Click);
    connect(dagit, &QPushButton::clicked, this, &ogrenci_aktarim::cmd_Dagit_Click);
    connect(temizle, &QPushButton::clicked, this, &ogrenci_aktarim::Cmd_Temizle_Click);
    connect(command1, &QPushButton::clicked, this,
            [this] { common::EkranAc(QStringLiteral("Frm_OdaCinsiyetAtama"), this); });
    connect(tanimlama, &QPushButton::clicked, this, [this] { common::EkranAc(QStringLiteral("Frm_Yeni_Oda"), this); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(gozat, &QPushButton::clicked, this, &ogrenci_aktarim::gozat);
    // A typed path goes the same way as a picked one, so the edition is guessed for it as well.
    connect(text1_, &QLineEdit::editingFinished, this, [this] { KlasorSecildi(text1_->text()); });
    // The two editions exclude each other; neither may also stay unticked.
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) { if (on) check2_->setChecked(false); });
    // Unticking the other box fires toggled(false), which does nothing here, so the two handlers
    // do not chase each other.
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { if (on) check1_->setChecked(false); });
    // Escape closes, as on every screen (it does not clear the placements).
    setEscapeButton(cikis);
}

ogrenci_aktarim::~ogrenci_aktarim() = default;

grid::Grid& ogrenci_aktarim::izgara() const { return *v1_->grid(); }

Surum ogrenci_aktarim::surum() const
{
    return check1_->isChecked() ? Surum::Sadeli : check2_->isChecked() ? Surum::Vesma : Surum::Secilmedi;
}

void ogrenci_aktarim::gozat()
{
    const QString k = sys::prompter().folder({QStringLiteral("Öğrenci Bilgilerinin Alınacağı Klasörü Seçiniz"),
                                              text1_->text().trimmed(), this});
    if (!k.isEmpty()) KlasorSecildi(k);
}

// Takes over a folder and ticks the edition SurumTahmini finds for it; the toggled handlers then
// untick the other. With no guess an earlier tick stays as it is.
void ogrenci_aktarim::KlasorSecildi(const QString& klasor)
{
    text1_->setText(klasor);
    switch (SurumTahmini(klasor)) {
    case Surum::Sadeli: check1_->setChecked(true); break;
    case Surum::Vesma: check2_->setChecked(true); break;
    case Surum::Secilmedi: break;  // the user says which
    }
}

// Shows a status line on a coloured ground. zemin is 0xRRGGBB, split by shifts: 0xFAC814 gives
// 250, 200 and 20. Without siyah the text colour is left as it was, so black from an earlier call
// remains.
void ogrenci_aktarim::durum(const QString& metin, quint32 zemin, bool siyah)
{
    label9_->setText(metin);
    QPalette p = label9_->palette();
    p.setColor(QPalette::Window, QColor(zemin >> 16 & 0xFF, zemin >> 8 & 0xFF, zemin & 0xFF));
    if (siyah) p.setColor(QPalette::WindowText, Qt::black);
    label9_->setPalette(p);
    // Painted at once, because callers may start long work right after this and the event loop
    // would not get to it.
    label9_->repaint();
}

// Copies the whole grid out, hidden column included. Grid rows count from 1 and the vector from 0,
// so grid row 3 is element 2.
QVector<AdaySatiri> ogrenci_aktarim::satirlar() const
{
    const grid::Grid& g = izgara();
    QVector<AdaySatiri> v(g.maxRows());
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c = 1; c <= kSutunSayisi; ++c) Hucre(v[r - 1], c) = g.text(r, c);
    return v;
}

// Makes the grid equal to the given rows; an empty vector clears it. Cells that already hold the
// text are skipped, which spares needless writes. The flag is put back to its earlier value and
// not simply to false, so a caller that had raised it is still covered.
void ogrenci_aktarim::satirlariYaz(const QVector<AdaySatiri>& satirlar)
{
    grid::Grid& g = izgara();
    const bool once = listeDolduruluyor_;
    listeDolduruluyor_ = true;
    g.beginUpdate();
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int c = 1; c <= kSutunSayisi; ++c)
            if (g.text(r, c) != Hucre(satirlar[r - 1], c)) g.setText(r, c, Hucre(satirlar[r - 1], c));
    g.endUpdate();
    listeDolduruluyor_ = once;
}

// Reads candidates into the list. The old list goes first, so that any early return leaves it
// empty and Command4_Click has nothing to transfer. Then come the year file, the request, the
// messages about the reading and at last the rows.
void ogrenci_aktarim::Command2_Click()
{
    satirlariYaz({});
    std::optional<db::Database> yil = yilAc();
    if (!yil) return;
    ListeIstegi istek;
    istek.klasor = text1_->text();
    istek.surum = surum();
    istek.baslSinif = wbaslSinif_->text();
    istek.bitisSinif = wbitisSinif_->text();
    istek.sadeceYatili = chkYatili_->isChecked();
    istek.ayniNumara = chkAyniNumara_->isChecked();
    if (istek.surum == Surum::Secilmedi) {
        sys::msgBox(QStringLiteral("Bilgilerin hangi programdan aktarılacağını seçiniz (Win. Sadeli veya Win. Vesma)."),
                    sys::vbExclamation, kUyari);
        return;
    }
    // An earlier reading without rows may have left the button disabled.
    command4_->setEnabled(true);
    durum(QStringLiteral("Öğrenciler Getiriliyor.Lütfen Bekleyiniz..."), 0xFAC814);
    ListeSonucu l;
    {
        Bekleme b;
        l = AdaylariListele(*yil, istek, okul_);
    }
    okul_ = l.okul;
    switch (l.durum) {
    // Having no rooms ends the reading here. The two source errors go on after their message, and
    // if no rows came back the button is disabled below.
    case ListeSonucu::OdaYok:
        label9_->clear();
        sys::msgBox(l.mesaj);
        return;
    case ListeSonucu::KaynakYok:
    case ListeSonucu::KaynakAcilamadi: sys::msgBox(l.mesaj, sys::vbOKOnly, kUyari); break;
    default: break;
    }
    if (l.bilinmeyenYontem)
        sys::msgBox(QStringLiteral("Kullandığınız programın versiyonu, NERKO Okul programına ait bilgileri okumak için "
                                   "yenilenmelidir.\r\n\r\nLütfen bağlı bulunduğunuz NERKO Bayisini arayınız."),
                    sys::vbCritical);
    if (!l.cozulemeyenler.isEmpty())
        sys::msgBox(QStringLiteral("Aşağıdaki öğrencilerin korumalı bilgileri okunamadı; bu bilgiler "
                                   "aktarılmayacak:\n") +
                        l.cozulemeyenler.join(u'\n'),
                    sys::vbExclamation, kUyari);
    satirlariYaz(l.satirlar);
    if (l.satirlar.isEmpty()) {
        command4_->setEnabled(false);
        sys::msgBox(QStringLiteral("Windows Programından Öğrenciler aktarılamadı.\nWindows'ta çalışan çevrim "
                                   "programında YATILI bilgisinin kontrolüne 'H' girerek tekrar deneyiniz.!"),
                    sys::vbInformation, QStringLiteral("Dikkat !"));
        return;
    }
    // The placement works on the grid's rows, so the question may come only after satirlariYaz has
    // put them there.
    if (sys::msgBox(QStringLiteral(" Öğrencileri Odalara Otomatik Yerleştirmek İster Misiniz ?"),
                    sys::vbYesNo | sys::vbQuestion, QStringLiteral(" İşlem Seçiniz ")) == sys::vbYes)
        cmd_Dagit_Click();
    durum(QStringLiteral("Öğrenciler Getirildi. Öğrencileri işaretledikten sonra, Lütfen -Öğrenci Aktar- butonuna "
                         "tıklayınız..."),
          0x1496FA, true);
}

// Ticks or unticks all rows. The button's caption is the state: TumuIsaretle turns it into the
// value to write and the caption for the next press, so both must be applied together.
void ogrenci_aktarim::Command3_Click()
{
    if (izgara().maxRows() < 1) return;
    const TumuAdimi a = TumuIsaretle(forms::keptCaption(command3_));
    QVector<AdaySatiri> v = satirlar();
    for (AdaySatiri& s : v) s.sec = a.deger;
    satirlariYaz(v);
    forms::setKeptCaption(command3_, a.baslik);
}

// Places students in rooms. OdalaraDagit works on the copy v, so a database error returns with the
// grid untouched; its messages are shown after the new placements are in the list.
void ogrenci_aktarim::cmd_Dagit_Click()
{
    std::optional<db::Database> yil = yilAc();
    if (!yil) return;
    QVector<AdaySatiri> v = satirlar();
    QStringList mesajlar;
    try {
        mesajlar = OdalaraDagit(*yil, v);
    } catch (const db::Error&) {
        sys::msgBox(QStringLiteral("Oda bilgileri okunamadı (%1).").arg(core::YilDbYolu(core::oturum().ArsivTuru)),
                    sys::vbCritical, kUyari);
        return;
    }
    satirlariYaz(v);
    for (const QString& m : mesajlar) sys::msgBox(m, sys::vbInformation, QStringLiteral("Dikkat !"));
}

void ogrenci_aktarim::Cmd_Temizle_Click()
{
    QVector<AdaySatiri> v = satirlar();
    YerlesimleriTemizle(v);
    satirlariYaz(v);
}

// Transfers the list. Rows present, write right, year file and AktarmaMesaji are checked in that
// order, and the first that fails ends the call before OgrencileriAktar runs. Afterwards the rows
// and the status line are brought up to date from its result.
void ogrenci_aktarim::Command4_Click()
{
    if (izgara().maxRows() < 1) return;
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    std::optional<db::Database> yil = yilAc();
    if (!yil) return;
    QVector<AdaySatiri> v = satirlar();
    if (const QString m = AktarmaMesaji(*yil, v); !m.isEmpty()) {
        sys::msgBox(m, sys::vbOKOnly, kUyari);
        return;
    }
    durum(QStringLiteral("Öğrenciler Aktarılıyor.Lütfen Bekleyin..."), 0xFAC814);
    AktarimSonucu r;
    {
        Bekleme b;
        // Asked from inside the transfer, while the wait pointer is on. The pointer is lifted for
        // the question and set again after it, so that the destructor of b still has one to take
        // off.
        const auto sor = [](int satir) {
            QApplication::restoreOverrideCursor();
            const int c = sys::msgBox(QStringLiteral("%1 Sıradaki öğrencinin yatak numarası tanımlanmamış. Öğrencinin "
                                                     "kaydı iptal edilecek.")
                                          .arg(satir),
                                      sys::vbYesNo | sys::vbCritical);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return c == sys::vbYes;
        };
        r = OgrencileriAktar(*yil, v, {text1_->text(), surum(), okul_}, sor);
    }
    satirlariYaz(v);
    // A stopped transfer leaves the ticks as they are, so the same list can be corrected and sent
    // again.
    if (r.durduruldu) {
        durum(QStringLiteral("Öğrenci aktarımı durduruldu; hiçbir öğrenci aktarılmadı."), 0xFAC814);
        return;
    }
    // Rows stored are unticked, so a second press cannot offer them again.
    for (int i : r.yazilan) v[i - 1].sec = QStringLiteral("0");
    // yazilan holds row numbers counted from 1, so an entry 3 cleared the tick of v[2] above; this
    // brings the cleared ticks into the grid.
    satirlariYaz(v);
    sys::msgBox(r.mesaj(), r.tamam() ? sys::vbOKOnly : sys::vbExclamation);
    durum(r.tamam() ? QStringLiteral("Öğrenci Aktarımı Tamamlandı...")
                    : QStringLiteral("Öğrenci aktarımı tamamlandı; aktarılamayan öğrenciler var..."),
          0x1496FA, true);
}

// Checks a row when it is ticked or its hostel number changes, and takes the tick away if
// AyniNumaraMesaji objects. Unticking needs no check: a change of column 1 to "0" returns before
// the year file is opened.
void ogrenci_aktarim::hucreDegisti(int kolon, int satir)
{
    if (listeDolduruluyor_ || satir < 1) return;
    grid::Grid& g = izgara();
    const bool tik = kolon == 1 && g.text(satir, 1) == QLatin1String("1");
    if (!tik && kolon != 3) return;
    std::optional<db::Database> yil = yilAc();
    if (!yil) return;
    const QString m = AyniNumaraMesaji(*yil, satirlar(), satir);
    if (m.isEmpty()) return;
    sys::msgBox(m, sys::vbOKOnly, kUyari);
    // Raised so that this write does not set off another check.
    listeDolduruluyor_ = true;
    g.setText(satir, 1, QStringLiteral("0"));
    listeDolduruluyor_ = false;
}

// Warns when a row is left whose bed is given to another row too. Only a move to another row from
// column 10 or beyond counts: row 4 to row 5 is checked, column 10 to 11 within row 4 is not, as
// the placement may still be incomplete. It is a warning only and does not hold the move back.
void ogrenci_aktarim::hucredenCikis(grid::LeaveCellEvent* e)
{
    if (e->newRow < 1 || e->newRow == e->oldRow || e->oldRow < 1 || e->oldCol < 10) return;
    if (izgara().text(e->oldRow, e->oldCol).trimmed().isEmpty()) return;
    if (AyniYatakVar(satirlar(), e->oldRow)) sys::msgBox(QStringLiteral("Bu tanımlamada başka kayıt var."));
}

// Sorts by the clicked header, which is row 0. Columns 1 to 9 respond; the placement columns from
// 10 on do not.
void ogrenci_aktarim::basligaTiklandi(grid::ClickEvent* e)
{
    if (e->row != 0 || e->col < 1 || e->col >= 10) return;
    const bool once = listeDolduruluyor_;
    // Sorting moves cell contents about; with the flag up, changes reported meanwhile are not
    // checked as user edits.
    listeDolduruluyor_ = true;
    izgara().sortAll({grid::SortKey{e->col, 1}, grid::SortKey{1, 1}});
    listeDolduruluyor_ = once;
}

}  // namespace aktarim
