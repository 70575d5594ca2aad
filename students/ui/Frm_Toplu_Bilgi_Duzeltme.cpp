/*
 * Builds the bulk-edit screen and runs it: the user lists a range of students, ticks some, fills
 * in fields, and the save hands both to DuzeltmeKaydet. Controls are created with object names and
 * found again by name through kontrol<T>(), so the name strings in the constructor,
 * listeleriDoldur() and Alanlar() must stay in step. Cmd_Goster_Click() fills the grid and, in the
 * same call, yuklenen_, the rows as read; KayitTus_Click() later passes yuklenen_ on with the
 * ticked numbers and the fields. The flag degisti_ collects edits from the signal handlers and,
 * together with the ticks, decides whether there is something to save.
 */
#include "students/ui/Frm_Toplu_Bilgi_Duzeltme.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/TopluDuzeltme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace students {

namespace {

// Grid columns count from 1. The number in kKonaklik is what the save reads back from each ticked
// row, so moving that column means changing the headers, the widths and Cmd_Goster_Click()
// together.
constexpr int kSec = 1, kKonaklik = 2;
const QString kTumuIsaretli = QStringLiteral("&Tümü İşaretli  ");
const QString kTumuIsaretsiz = QStringLiteral(" &Tümü İşaretsiz");

// Opens the file of the session's ArsivTuru as it stands at the time of the call. Each command
// opens its own and holds it only for the length of its lambda.
db::Database yilDosyasi() { return core::YilVeritabaniAc(core::oturum().ArsivTuru); }

// Maps the grey middle state to Dokunma through the default branch, so a box nobody touched asks
// for no change, while an empty box is a real "no".
UcDurum ucDurum(const QCheckBox* k)
{
    switch (k->checkState()) {
    case Qt::Checked: return UcDurum::Isaretli;
    case Qt::Unchecked: return UcDurum::Isaretsiz;
    default: return UcDurum::Dokunma;
    }
}

}  // namespace

// Builds everything in code, with positions in twips. An empty `dugum` falls back to P4, so the
// right checks have a node to ask about in either case.
Frm_Toplu_Bilgi_Duzeltme::Frm_Toplu_Bilgi_Duzeltme(QWidget* parent, const QString& dugum)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? QStringLiteral("P4") : dugum)
{
    setObjectName(QStringLiteral("Frm_Toplu_Bilgi_Duzeltme"));
    setWindowTitle(QStringLiteral("Toplu Bilgi İşleme"));
    // With CustomizeWindowHint only the hints named here are shown, so the title bar has no close
    // button; the way out is "Çıkış", which is also the Escape button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCentring(Centring::OverMainWindow);
    setClientSizeTwips(12360, 8280);

    // The range.
    auto* cerceve = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
    placeTwips(cerceve, 120, 60, 5400, 1800);
    // The order of these four names is the order of `sira` in Cmd_Goster_Click(), which turns the
    // checked index into a search key. Reordering one without the other would search by the wrong
    // column.
    const char* secenekAd[4] = {"Opt_Konaklik_No", "Opt_No", "Opt_Soyadi", "Opt_Adi"};
    const char* secenekBaslik[4] = {"Öğrenci Konaklik No", "Öğrenci Okul No", "Öğrenci Soyadı", "Öğrenci Adı"};
    for (int i = 0; i < 4; ++i) {
        secenekler_[i] = new QRadioButton(QString::fromUtf8(secenekBaslik[i]), cerceve);
        secenekler_[i]->setObjectName(QString::fromLatin1(secenekAd[i]));
        // Two columns by two rows: i = 3 gives column 1 and row 1, so left 120 + 2640 = 2760 and
        // top 300 + 330 = 630.
        placeTwips(secenekler_[i], 120 + (i % 2) * 2640, 300 + (i / 2) * 330, 2520, 300);
    }
    secenekler_[0]->setChecked(true);
    auto* lb = new QLabel(QStringLiteral("Öğr. Başlangıç"), cerceve);
    placeTwips(lb, 120, 1020, 1380, 300);
    auto* bas = new QLineEdit(cerceve);
    bas->setObjectName(QStringLiteral("txt_baslangic"));
    bas->setMaxLength(20);
    placeTwips(bas, 1500, 990, 2040, 315);
    auto* ls = new QLabel(QStringLiteral("Öğr. Bitiş"), cerceve);
    placeTwips(ls, 120, 1380, 1380, 300);
    auto* son = new QLineEdit(cerceve);
    son->setObjectName(QStringLiteral("txt_bitis"));
    son->setMaxLength(6);
    placeTwips(son, 1500, 1350, 2040, 315);
    auto* goster = new QPushButton(QStringLiteral("&Göster"), cerceve);
    goster->setObjectName(QStringLiteral("Cmd_Goster"));
    placeTwips(goster, 3720, 990, 1560, 675);
    for (QLineEdit* k : {bas, son}) {
        forms::selectAllOnFocus(k);
        k->setStyleSheet(QStringLiteral("QLineEdit:focus { background: #FFC0C0; }"));   // &H00C0C0FF&
    }
    forms::installEnterNavigation({bas, son});

    // The two pages of fields.
    sekme_ = new QTabWidget(this);
    sekme_->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(sekme_, 120, 1920, 5400, 6240);
    auto* s1 = new QWidget;
    auto* s2 = new QWidget;
    sekme_->addTab(s1, QStringLiteral("İşlenecek Bilgiler"));
    sekme_->addTab(s2, QStringLiteral("İşlenecek Bilgiler"));

    const double e1 = 1860, x1 = 2040, g1 = 3120;
    double y = 120;
    // Hands out the current row position and then moves down by 360: the first call gives 120, the
    // second 480. Since the calls have this side effect, the order of the lines below is the order
    // of the rows on the page.
    const auto satir = [&y] { const double u = y; y += 360; return u; };
    kutu("txtSaglik_Aciklama", 90, x1, satir(), g1, s1, " Sağlık Açıklaması", e1);
    kutu("txtBedebsel_Ozur", 50, x1, satir(), g1, s1, " Bedensel Özür ", e1);
    kutu("txtPenisilin_Aciklama", 50, x1, satir(), g1, s1, " Pensilin Açıklaması", e1);
    kutu("txtAldigi_Yardim_Aciklama", 20, x1, satir(), g1, s1, " Yardım Açıklaması", e1);
    QLineEdit* miktar = kutu("txtYardim_Miktari", 50, x1, satir(), g1, s1, " Yardım Miktarı", e1);
    // The key filter works on typed characters only; the text still reaches Alanlar() as a string.
    forms::installKeyAsciiFilter(miktar, core::SayiTusu);
    QComboBox* okul = liste("Cmb_Okul_Adi", true, x1, satir(), g1, s1, " Okul Adı", e1);
    // A hidden field that carries the number of the picked school. Alanlar() reads it by its name
    // like the visible fields, so it needs the object name although nobody sees it.
    auto* okulNo = new QLineEdit(s1);
    okulNo->setObjectName(QStringLiteral("txtOkul_No"));
    okulNo->hide();
    kutu("txtDershane_Adi", 50, x1, satir(), g1, s1, " Gittiği Dershane ", e1);
    liste("Cmb_Bina_No", false, x1, satir(), g1, s1, " Bina No", e1);
    liste("Cmb_Kat_No", false, x1, satir(), g1, s1, " Kat No", e1);
    liste("Cmb_Oda_No", false, x1, satir(), g1, s1, " Oda No", e1);
    QComboBox* tur = liste("Cmb_OgrenciTuru", false, x1, satir(), g1, s1, "Öğrenci Türü", e1);
    tur->addItems(DuzeltmeOgrenciTurleri());
    tur->setCurrentIndex(-1);
    // Eleven rows have been handed out by now, so y is 120 + 11 * 360 = 4080, and the line of
    // check boxes starts at 4140.
    y += 60;
    const double ky = y;
    // Side by side, each as wide as its caption needs.
    onay("Chk_Servis", "Servis", true, 180, ky, s1, 960);
    onay("Chk_Yemek", "Yemek", true, 1170, ky, s1, 1000);
    // The one box without a third state: it starts empty, and Alanlar() passes it on as a plain
    // true or false.
    onay("Chk_Dersane", "Dershane", false, 2200, ky, s1, 1230);
    onay("Chk_Evci", "Evci", true, 3460, ky, s1, 800);
    onay("Chk_Yardim", "Yardım", true, 4290, ky, s1, 950);
    auto* ipucu = new QLabel(QStringLiteral("Gri işaretli kutu öğrencilerin kayıtlı bilgisini değiştirmez."), s1);
    ipucu->setWordWrap(true);
    placeTwips(ipucu, 180, ky + 360, 5040, 420);

    y = 120;
    auto* nufus = new QGroupBox(QStringLiteral("Nüfusa Kayıtlı Olduğu "), s2);
    placeTwips(nufus, 60, y, 5160, 1020);
    const double e2 = 2100, x2 = 2280, g2 = 2820;
    // Positions here are relative to the group box, which itself starts at 60 on the page. Taking
    // 60 off x2 puts these two lists at 2220 + 60 = 2280, in line with the fields below the box.
    liste("cmb_Nufus_IL", true, x2 - 60, 300, g2, nufus, " İl", e2);
    liste("Cmb_Nufus_Ilce", true, x2 - 60, 660, g2, nufus, " İlçe", e2);
    // The group box is placed by hand and ends at 120 + 1020 = 1140, so the row counter is set
    // past it before satir() is used again.
    y = 1260;
    QComboBox* kan = liste("w_ogr_nufus_kangrubu", false, x2, satir(), g2, s2, " Kan Grubu", e2);
    kan->addItems(DuzeltmeKanGruplari());
    kan->setCurrentIndex(0);
    QComboBox* din = liste("w_ogr_nufus_Dini", false, x2, satir(), g2, s2, " Dini", e2);
    din->addItems(DuzeltmeDinler());
    din->setCurrentIndex(0);
    kutu("txtKacinci_Yil", 50, x2, satir(), g2, s2, " Konaklıkta Kaçıncı Yılı", e2);
    QComboBox* cins = liste("w_ogr_nufus_cinsiyet", false, x2, satir(), g2, s2, " Cinsiyet", e2);
    cins->addItems(DuzeltmeCinsiyetler());
    cins->setCurrentIndex(-1);
    kutu("Txt_Uyruk", 15, x2, satir(), g2, s2, " Uyruğu", e2);
    liste("Cmb_Posta_Kodu", true, x2, satir(), g2, s2, " Posta Kodu", e2);
    kutu("w_ogr_semt", 15, x2, satir(), g2, s2, " Semt", e2);
    liste("cmb_Sehir", true, x2, satir(), g2, s2, " Şehir", e2);
    liste("cmb_Veli_Meslegi", true, x2, satir(), g2, s2, " Veli Mesleği ", e2);
    liste("Cmb_Anne_Meslegi", true, x2, satir(), g2, s2, " Anne Mesleği", e2);
    liste("Cmb_Baba_Meslegi", true, x2, satir(), g2, s2, " Baba Mesleği", e2);

    // The students.
    izgara_ = new grid::GridView(this);
    izgara_->setObjectName(QStringLiteral("Spr_Ogrenci"));
    // Wide enough for the long surnames school registers hold.
    placeTwips(izgara_, 5640, 120, 6600, 7380);
    grid::Grid& g = Spr_Ogrenci();
    g.setMaxCols(5);
    const char* basliklar[5] = {"Seç", "Öğrenci Konaklik No", "Öğrencinin Adı", "Öğrencinin Soyadı", "Öğrenci Okul No"};
    const double genislik[5] = {3, 7, 13, 13, 6.75};
    for (int c = 1; c <= 5; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        // Locks all columns but the tick, so the numbers the save reads from the grid are the ones
        // the listing put there.
        g.setLocked(-1, c, c != kSec);
    }
    g.setKind(-1, kSec, grid::CellKind::Check);
    g.setRowHeight(0, 38);  // the headers shown whole (the number's takes three lines)
    g.setMaxRows(0);

    isaret_ = new QPushButton(QStringLiteral("Tümü İşaretli"), this);
    isaret_->setObjectName(QStringLiteral("Cmd_Isaret"));
    placeTwips(isaret_, 5640, 7620, 1920, 540);
    kaydet_ = new QPushButton(QStringLiteral("K&aydet"), this);
    kaydet_->setObjectName(QStringLiteral("KayitTus"));
    placeTwips(kaydet_, 8640, 7620, 1680, 540);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
    placeTwips(cikis_, 10560, 7620, 1680, 540);
    setEscapeButton(cikis_);

    connect(goster, &QPushButton::clicked, this, &Frm_Toplu_Bilgi_Duzeltme::Cmd_Goster_Click);
    connect(isaret_, &QPushButton::clicked, this, &Frm_Toplu_Bilgi_Duzeltme::Cmd_Isaret_Click);
    connect(kaydet_, &QPushButton::clicked, this, [this] { KayitTus_Click(); });
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    // A click anywhere in a student's row switches its tick. If the grid has already switched the
    // check cell itself, toggledCheck is set and the text is left alone; switching it again would
    // undo the click. Row 0 is the header, and a click below the last row has no student, so both
    // are ignored before degisti_ is touched.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& gr = Spr_Ogrenci();
        if (e->row == 0 || e->row > gr.maxRows())
            return;
        if (!e->toggledCheck)
            gr.setText(e->row, kSec, gr.isChecked(e->row, kSec) ? QStringLiteral("0") : QStringLiteral("1"));
        degisti_ = true;
    });
    // The signal `activated` comes only from a pick by the user. Filling the lists or resetting an
    // index in code therefore starts none of these three queries.
    connect(kontrol<QComboBox>(QStringLiteral("Cmb_Bina_No")), &QComboBox::activated, this,
            &Frm_Toplu_Bilgi_Duzeltme::Cmb_Bina_No_Click);
    connect(kontrol<QComboBox>(QStringLiteral("Cmb_Kat_No")), &QComboBox::activated, this,
            &Frm_Toplu_Bilgi_Duzeltme::Cmb_Kat_No_Click);
    // On a new pick the combo box changes its text before it emits `activated`. So the handler
    // below first clears the hidden number, and Cmb_Okul_Adi_Click() then fills in that of the new
    // school.
    connect(okul, &QComboBox::activated, this, &Frm_Toplu_Bilgi_Duzeltme::Cmb_Okul_Adi_Click);
    // A name typed over the picked one no longer stands for the picked school.
    connect(okul, &QComboBox::editTextChanged, okulNo, [okulNo] { okulNo->clear(); });

    listeleriDoldur();
    // Filling the lists changes their current text, which sets degisti_ through the handlers
    // connected in liste(). Clearing it has to come last, or a freshly opened screen would count
    // as edited.
    degisti_ = false;
}

Frm_Toplu_Bilgi_Duzeltme::~Frm_Toplu_Bilgi_Duzeltme() = default;

grid::Grid& Frm_Toplu_Bilgi_Duzeltme::Spr_Ogrenci() const { return *izgara_->grid(); }

// Makes a list with its label to the left, ending 60 before the list: with sol 2040 and a label
// width of 1860 the label starts at 120. The handler is connected before any items are added, so
// filling the list from code marks the screen as changed too.
QComboBox* Frm_Toplu_Bilgi_Duzeltme::liste(const char* ad, bool duzenlenir, double sol, double ust, double genislik,
                                           QWidget* sayfa, const char* baslik, double etiketGenislik)
{
    auto* e = new QLabel(QString::fromUtf8(baslik), sayfa);
    placeTwips(e, sol - etiketGenislik - 60, ust + 30, etiketGenislik, 300);
    auto* c = new QComboBox(sayfa);
    c->setObjectName(QString::fromLatin1(ad));
    c->setEditable(duzenlenir);
    // Text typed into an editable list is used as it stands, through currentText(). Without
    // NoInsert, pressing Enter would also add it to the list as an item.
    if (duzenlenir)
        c->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(c, sol, ust, genislik, 315);
    connect(c, &QComboBox::currentTextChanged, this, [this] { degisti_ = true; });
    if (qstrcmp(ad, "cmb_Nufus_IL") == 0 || qstrcmp(ad, "Cmb_Nufus_Ilce") == 0) {
        forms::installEnterNavigation({c});
    } else {
        // Up and Down move in the list; Enter goes on to the next field.
        forms::installKeyAsciiFilter(c, [c](int tus) {
            // Key 13 is Enter. It moves the focus on and returns 0 instead of the key, while other
            // keys go through unchanged.
            if (tus != 13)
                return tus;
            forms::moveFocus(c, true);
            return 0;
        });
    }
    return c;
}

// Makes a text box with its label, laid out as in liste(). It listens to textEdited, which reports
// typing but not setText(), so filling a box from code does not count as a change by the user.
QLineEdit* Frm_Toplu_Bilgi_Duzeltme::kutu(const char* ad, int enCok, double sol, double ust, double genislik,
                                          QWidget* sayfa, const char* baslik, double etiketGenislik)
{
    auto* e = new QLabel(QString::fromUtf8(baslik), sayfa);
    placeTwips(e, sol - etiketGenislik - 60, ust + 30, etiketGenislik, 300);
    auto* k = new QLineEdit(sayfa);
    k->setObjectName(QString::fromLatin1(ad));
    k->setMaxLength(enCok);
    placeTwips(k, sol, ust, genislik, 315);
    connect(k, &QLineEdit::textEdited, this, [this] { degisti_ = true; });
    forms::installEnterNavigation({k});
    return k;
}

QCheckBox* Frm_Toplu_Bilgi_Duzeltme::onay(const char* ad, const char* baslik, bool ucDurumlu, double sol, double ust,
                                          QWidget* sayfa, double genislik)
{
    auto* k = new QCheckBox(QString::fromUtf8(baslik), sayfa);
    k->setObjectName(QString::fromLatin1(ad));
    // The grey state is set before the signal is connected, so the starting state does not mark
    // the screen as changed.
    if (ucDurumlu) {
        k->setTristate(true);
        k->setCheckState(Qt::PartiallyChecked);
        k->setToolTip(QStringLiteral("Gri: değiştirme; işaretli: var; boş: yok"));
    }
    placeTwips(k, sol, ust, genislik, 300);
    connect(k, &QCheckBox::stateChanged, this, [this] { degisti_ = true; });
    forms::installEnterNavigation({k});
    return k;
}

// Fills the lists that depend on the year file, then takes back the selection. The floor and room
// lists are left out because they are filled when a building and a floor are picked.
void Frm_Toplu_Bilgi_Duzeltme::listeleriDoldur()
{
    // Six spaces make an entry that looks blank but is not an empty text. Picking it therefore
    // gives Alanlar() something other than the empty text of an untouched list.
    const QString alti(6, u' ');
    struct Doldur {
        const char* kontrol;
        const char* kolon;
        bool bosOge;
    };
    const Doldur listeler[] = {
        {"cmb_Nufus_IL", "Ogr_Nufus_Ili", true},       {"Cmb_Nufus_Ilce", "Ogr_Nufus_Ilce", true},
        {"Cmb_Posta_Kodu", "Ogr_Adres_PostaKodu", true}, {"cmb_Sehir", "Ogr_Il", true},
        {"cmb_Veli_Meslegi", "Ogr_Veli_Isi", false},  {"Cmb_Anne_Meslegi", "Ogr_Anne_Meslek", true},
        {"Cmb_Baba_Meslegi", "Ogr_Baba_Meslek", true},
    };
    core::KomutCalistir(QStringLiteral("Frm_Toplu_Bilgi_Duzeltme"), [&] {
        db::Database v = yilDosyasi();
        kontrol<QComboBox>(QStringLiteral("Cmb_Okul_Adi"))->addItems(DuzeltmeOkullari(v));
        kontrol<QComboBox>(QStringLiteral("Cmb_Bina_No"))->addItems(DuzeltmeBinalari(v));
        for (const Doldur& d : listeler) {
            QComboBox* c = kontrol<QComboBox>(QString::fromLatin1(d.kontrol));
            if (d.bosOge)
                c->addItem(alti);
            c->addItems(DuzeltmeDegerleri(v, QString::fromLatin1(d.kolon)));
        }
    });
    // Nothing is picked: every list starts out leaving its column alone.
    for (const char* ad : {"Cmb_Okul_Adi", "Cmb_Bina_No", "cmb_Nufus_IL", "Cmb_Nufus_Ilce", "Cmb_Posta_Kodu",
                           "cmb_Sehir", "cmb_Veli_Meslegi", "Cmb_Anne_Meslegi", "Cmb_Baba_Meslegi"})
        kontrol<QComboBox>(QString::fromLatin1(ad))->setCurrentIndex(-1);
    // Alanlar() reads the text of these lists, not the index, so the edit line must start empty as
    // well. The building list is missing here because it cannot be typed into.
    for (const char* ad : {"Cmb_Okul_Adi", "cmb_Nufus_IL", "Cmb_Nufus_Ilce", "Cmb_Posta_Kodu", "cmb_Sehir",
                           "cmb_Veli_Meslegi", "Cmb_Anne_Meslegi", "Cmb_Baba_Meslegi"})
        kontrol<QComboBox>(QString::fromLatin1(ad))->setEditText(QString());
    kontrol<QLineEdit>(QStringLiteral("txtOkul_No"))->clear();
}

// Lists the students between the two limits, by the key of the checked option. The grid is emptied
// first, so after an error message no rows of an earlier range are left to be ticked and saved.
void Frm_Toplu_Bilgi_Duzeltme::Cmd_Goster_Click()
{
    grid::Grid& g = Spr_Ogrenci();
    g.setMaxRows(0);
    DuzeltmeAnahtari anahtar = DuzeltmeAnahtari::KonaklikNo;
    const DuzeltmeAnahtari sira[4] = {DuzeltmeAnahtari::KonaklikNo, DuzeltmeAnahtari::OkulNo,
                                      DuzeltmeAnahtari::Soyadi, DuzeltmeAnahtari::Adi};
    for (int i = 0; i < 4; ++i)
        if (secenekler_[i]->isChecked())
            anahtar = sira[i];
    DuzeltmeListesi l;
    {
        // The inner block ends the hourglass before a message box can open.
        forms::Hourglass kum;
        core::KomutCalistir(QStringLiteral("Cmd_Goster"), [&] {
            db::Database v = yilDosyasi();
            // The same call fills yuklenen_, which the save takes along. The grid and yuklenen_
            // must come from the same listing, so fill them only together.
            l = DuzeltmeListele(v, anahtar, kontrol<QLineEdit>(QStringLiteral("txt_baslangic"))->text(),
                                kontrol<QLineEdit>(QStringLiteral("txt_bitis"))->text(), &yuklenen_);
        });
    }
    if (!l.hata.isEmpty()) {
        sys::msgBox(l.hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return;
    }
    g.setMaxRows(int(l.ogrenciler.size()));
    // Grid row 0 holds the headers, so r is raised before it is used and the first student lands
    // in row 1.
    int r = 0;
    for (const DuzeltmeOgrencisi& o : l.ogrenciler) {
        ++r;
        g.setText(r, kKonaklik, o.konaklikNo);
        g.setText(r, 3, o.adi);
        g.setText(r, 4, o.soyadi);
        g.setText(r, 5, o.okulNo);
    }
}

// Writes one value into every tick cell and then flips it for the next click. isaretDegeri_ is
// thus what the next click will write: the first click writes "1", after which the value is "0"
// and the caption offers to clear all. With no rows the value and the caption stay as they are.
void Frm_Toplu_Bilgi_Duzeltme::Cmd_Isaret_Click()
{
    grid::Grid& g = Spr_Ogrenci();
    if (g.maxRows() == 0)
        return;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, kSec, isaretDegeri_);
    degisti_ = true;
    isaretDegeri_ = isaretDegeri_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    isaret_->setText(isaretDegeri_ == QLatin1String("1") ? kTumuIsaretli : kTumuIsaretsiz);
}

// Refills the floors for the picked building. The old floors go before the query, so if it fails
// the list is empty instead of showing another building's floors.
void Frm_Toplu_Bilgi_Duzeltme::Cmb_Bina_No_Click()
{
    QComboBox* kat = kontrol<QComboBox>(QStringLiteral("Cmb_Kat_No"));
    kat->clear();
    core::KomutCalistir(QStringLiteral("Cmb_Bina_No"), [&] {
        db::Database v = yilDosyasi();
        kat->addItems(DuzeltmeKatlari(v, kontrol<QComboBox>(QStringLiteral("Cmb_Bina_No"))->currentText()));
    });
    // A combo box that was empty selects its first new item by itself. Taking that back keeps a
    // floor from being saved that the user did not pick.
    kat->setCurrentIndex(-1);
}

// Refills the rooms for the picked building and floor in the same way; both values are needed,
// since the query is given the building as well as the floor.
void Frm_Toplu_Bilgi_Duzeltme::Cmb_Kat_No_Click()
{
    QComboBox* oda = kontrol<QComboBox>(QStringLiteral("Cmb_Oda_No"));
    oda->clear();
    core::KomutCalistir(QStringLiteral("Cmb_Kat_No"), [&] {
        db::Database v = yilDosyasi();
        oda->addItems(DuzeltmeOdalari(v, kontrol<QComboBox>(QStringLiteral("Cmb_Bina_No"))->currentText(),
                                      kontrol<QComboBox>(QStringLiteral("Cmb_Kat_No"))->currentText()));
    });
    oda->setCurrentIndex(-1);
}

void Frm_Toplu_Bilgi_Duzeltme::Cmb_Okul_Adi_Click()
{
    QString no;
    core::KomutCalistir(QStringLiteral("Cmb_Okul_Adi"), [&] {
        db::Database v = yilDosyasi();
        no = DuzeltmeOkulNo(v, kontrol<QComboBox>(QStringLiteral("Cmb_Okul_Adi"))->currentText());
    });
    // Without a number for the name the hidden field is left alone; a changed name has already
    // emptied it.
    if (!no.isEmpty())
        kontrol<QLineEdit>(QStringLiteral("txtOkul_No"))->setText(no);
}

// Collects both pages into one value without checking or trimming anything; judging the contents
// is left to DuzeltmeKaydet(). A wrong name or type in the strings below still compiles, but
// findChild() then returns null and the call on it breaks at run time.
DuzeltmeAlanlari Frm_Toplu_Bilgi_Duzeltme::Alanlar() const
{
    const auto m = [this](const char* ad) { return kontrol<QLineEdit>(QString::fromLatin1(ad))->text(); };
    const auto c = [this](const char* ad) { return kontrol<QComboBox>(QString::fromLatin1(ad)); };
    const auto k = [this](const char* ad) { return kontrol<QCheckBox>(QString::fromLatin1(ad)); };
    DuzeltmeAlanlari a;
    a.semt = m("w_ogr_semt");
    a.nufusIl = c("cmb_Nufus_IL")->currentText();
    a.nufusIlce = c("Cmb_Nufus_Ilce")->currentText();
    a.cinsiyet = c("w_ogr_nufus_cinsiyet")->currentText();
    a.uyruk = m("Txt_Uyruk");
    // A list without a pick has index -1, as "Öğrenci Türü" does at the start. It is passed on as
    // 0, so no negative index reaches the save.
    a.kanGrubu = std::max(0, c("w_ogr_nufus_kangrubu")->currentIndex());
    a.dini = std::max(0, c("w_ogr_nufus_Dini")->currentIndex());
    a.ogrenciTuru = std::max(0, c("Cmb_OgrenciTuru")->currentIndex());
    a.yemek = ucDurum(k("Chk_Yemek"));
    a.servis = ucDurum(k("Chk_Servis"));
    a.postaKodu = c("Cmb_Posta_Kodu")->currentText();
    a.veliMeslegi = c("cmb_Veli_Meslegi")->currentText();
    a.anneMeslegi = c("Cmb_Anne_Meslegi")->currentText();
    a.babaMeslegi = c("Cmb_Baba_Meslegi")->currentText();
    a.sehir = c("cmb_Sehir")->currentText();
    a.yardim = ucDurum(k("Chk_Yardim"));
    a.evci = ucDurum(k("Chk_Evci"));
    a.saglik = m("txtSaglik_Aciklama");
    a.penisilin = m("txtPenisilin_Aciklama");
    a.bedensel = m("txtBedebsel_Ozur");
    a.yardimAciklama = m("txtAldigi_Yardim_Aciklama");
    a.yardimMiktari = m("txtYardim_Miktari");
    a.okulAdi = c("Cmb_Okul_Adi")->currentText();
    a.okulNo = m("txtOkul_No");
    a.dershaneAdi = m("txtDershane_Adi");
    a.dershane = k("Chk_Dersane")->isChecked();
    a.kacinciYil = m("txtKacinci_Yil");
    a.bina = c("Cmb_Bina_No")->currentText();
    a.kat = c("Cmb_Kat_No")->currentText();
    a.oda = c("Cmb_Oda_No")->currentText();
    return a;
}

// Checks the right first, then gathers the ticked numbers, and writes under an hourglass. There
// are three ways to return false: no right, a command that did not run through, and a result with
// an error text. In all three degisti_ keeps its value, so the edits still count as unsaved.
bool Frm_Toplu_Bilgi_Duzeltme::KayitTus_Click()
{
    if (!common::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    grid::Grid& g = Spr_Ogrenci();
    QList<qint64> numaralar;
    // Ticks are held as the text "1" or "0". With nothing ticked the list stays empty and is still
    // handed to DuzeltmeKaydet(), whose result decides what the user is told.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == QLatin1String("1"))
            numaralar << g.text(r, kKonaklik).trimmed().toLongLong();
    DuzeltmeSonucu s;
    bool calisti = false;
    {
        forms::Hourglass kum;
        calisti = core::KomutCalistir(QStringLiteral("KayitTus"), [&] {
            db::Database v = yilDosyasi();
            // yuklenen_ gives the save the rows as they were when listed, and SoruKutusu(this)
            // gives it a way to put a question to the user while it is running.
            s = DuzeltmeKaydet(v, numaralar, Alanlar(), &yuklenen_, common::SoruKutusu(this));
        });
    }
    if (!calisti)
        return false;
    if (!s.tamam()) {
        sys::msgBox(s.hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
        return false;
    }
    // Cleared only after a successful save. The ticks and fields stay on the screen, so a further
    // edit marks it as changed again for the same students.
    degisti_ = false;
    if (!s.mesaj().isEmpty())
        sys::msgBox(s.mesaj(), sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
    return true;
}

// Both conditions are needed: a field typed with no student ticked gives false, and so do ticks
// left over from a finished save, because degisti_ was cleared there.
bool Frm_Toplu_Bilgi_Duzeltme::hasUnsavedChanges() const
{
    // Only something the save would write: ticked students.
    if (!degisti_)
        return false;
    const grid::Grid& g = Spr_Ogrenci();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == QLatin1String("1"))
            return true;
    return false;
}

bool Frm_Toplu_Bilgi_Duzeltme::saveChanges()
{
    // Without the write right there is nothing the user could do here: the
    // screen closes after the refusal.
    if (!core::YazmaHakkiVar(dugum_)) {
        // Called for its refusal message; its false is dropped on purpose, since passing it on
        // would report a failed save each time the user tried to leave.
        KayitTus_Click();
        return true;
    }
    return KayitTus_Click();
}

forms::SaveQuestion Frm_Toplu_Bilgi_Duzeltme::saveQuestion() const
{
    forms::SaveQuestion q;
    q.text = QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?");
    q.icon = sys::vbInformation;
    return q;
}

}  // namespace students
