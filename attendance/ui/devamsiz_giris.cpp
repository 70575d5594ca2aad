/*
 * Shows one student's roll-call codes for a whole school year in a grid and saves the edits.
 * Choosing a list row runs ogrenciSecildi, which first offers pending edits for saving, then loads
 * the student into veri_ and from there into the year grid; saveChanges goes the opposite way.
 * SeciliSatir is the loaded list row, or -1, and satirDegisiyor_ silences the list's cursor signal
 * while code moves or refills it. The enabled state of Kayit_Tus doubles as the mark for unsaved
 * edits, so each load has to end by disabling it.
 */
#include "attendance/ui/devamsiz_giris.h"

#include "attendance/GirisRutinleri.h"
#include "attendance/YilIzgarasi.h"
#include "common/KayitKutulari.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/Grid.h"
#include "settings/Takvim.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace attendance {

namespace {

QLabel* DegerKutusu(QWidget* sahip, int genislik)
{
    auto* l = new QLabel(sahip);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(genislik);
    // Tall enough for a capital's accent and a letter's tail inside the frame.
    l->setMinimumHeight(l->fontMetrics().height() + 2 * l->frameWidth() + 2);
    return l;
}

}  // namespace

devamsiz_giris::devamsiz_giris(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum), veri_(dugum)
{
    setObjectName(QStringLiteral("devamsiz_giris"));
    setWindowTitle(QStringLiteral("Devamsızlık Girişi"));
    setCentring(Centring::OverMainWindow);
    // The student's name box beside the list holds a long name whole.
    resize(960, 680);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);

    // The student list.
    auto* ogrenciler = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    auto* ol = new QVBoxLayout(ogrenciler);
    vaSpread1 = new grid::GridView(ogrenciler);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    grid::Grid& l = liste();
    l.setMaxCols(4);
    l.setMaxRows(0);
    const QStringList basliklar{QStringLiteral("Numara"), QStringLiteral("Sınıf"), QStringLiteral("Adı Soyadı"),
                                QStringLiteral("Evci")};
    const double genislikler[4] = {7, 6, 24, 5};
    for (int c = 1; c <= 4; ++c) {
        l.setHeaderText(c, basliklar[c - 1]);
        l.setColWidth(c, genislikler[c - 1]);
        // Row -1 addresses the column as a whole; the grid has no rows yet at this point.
        l.setLocked(-1, c, true);
    }
    l.setOperationMode(grid::OperationMode::Row);
    vaSpread1->setMinimumHeight(160);
    ol->addWidget(vaSpread1);
    ust->addWidget(ogrenciler, 3);

    // Order and range, the roll-call, the student and the buttons.
    auto* sag = new QVBoxLayout;
    ust->addLayout(sag, 2);
    auto* Frame3 = new QGroupBox(QStringLiteral("Sıralama Türü"), this);
    auto* fl = new QGridLayout(Frame3);
    Sira_no = new QRadioButton(QStringLiteral("Öğrenci Numarası"), Frame3);
    Sira_ad = new QRadioButton(QStringLiteral("Öğrenci Adı"), Frame3);
    Sira_Soyad = new QRadioButton(QStringLiteral("Öğrenci Soyadı"), Frame3);
    Sira_sinif = new QRadioButton(QStringLiteral("Öğrenci Sınıf"), Frame3);
    Sira_no->setChecked(true);
    fl->addWidget(Sira_no, 0, 0);
    fl->addWidget(Sira_ad, 0, 1);
    fl->addWidget(Sira_Soyad, 1, 0);
    fl->addWidget(Sira_sinif, 1, 1);
    txtBaslangicDeger = new QLineEdit(Frame3);
    txtBitisDeger = new QLineEdit(Frame3);
    fl->addWidget(new QLabel(QStringLiteral(" Başlangıç"), Frame3), 2, 0);
    fl->addWidget(txtBaslangicDeger, 2, 1);
    fl->addWidget(new QLabel(QStringLiteral(" Bitiş"), Frame3), 3, 0);
    fl->addWidget(txtBitisDeger, 3, 1);
    txtBaslangicDeger->setObjectName(QStringLiteral("txtBaslangicDeger"));
    txtBitisDeger->setObjectName(QStringLiteral("txtBitisDeger"));
    // Enter and Down go on to the next box, Up back, as in every entry form.
    forms::installEnterNavigation({txtBaslangicDeger, txtBitisDeger});
    cmdOgrenciGoster = new QPushButton(QStringLiteral("&Göster"), Frame3);
    fl->addWidget(cmdOgrenciGoster, 4, 1);
    sag->addWidget(Frame3);
    // In number order the start box takes digits only.
    auto* rakamlar = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // Set directly because Sira_no was checked before the connection below existed, so its toggled
    // signal went unheard. The pattern also accepts an empty text, which lets the box be cleared.
    txtBaslangicDeger->setValidator(rakamlar);
    connect(Sira_no, &QRadioButton::toggled, this,
            [this, rakamlar](bool on) { txtBaslangicDeger->setValidator(on ? rakamlar : nullptr); });

    Combo_Mufredat = new QComboBox(this);
    Combo_Mufredat->setObjectName(QStringLiteral("Combo_Mufredat"));
    if (core::oturum().TamGun)
        Combo_Mufredat->addItem(QStringLiteral("Tam Gün"));
    else
        Combo_Mufredat->addItems({QStringLiteral("Sabah"), QStringLiteral("Öğle")});
    Combo_Mufredat->setCurrentIndex(0);
    sag->addWidget(Combo_Mufredat);

    auto* ogr = new QGridLayout;
    Secilen_Numara = DegerKutusu(this, 80);
    Secilen_Sinif = DegerKutusu(this, 80);
    Secilen_Ogrenci = DegerKutusu(this, 200);
    ogr->addWidget(new QLabel(QStringLiteral("Öğrenci No"), this), 0, 0);
    ogr->addWidget(Secilen_Numara, 0, 1);
    ogr->addWidget(new QLabel(QStringLiteral(" Sınıfı"), this), 0, 2);
    ogr->addWidget(Secilen_Sinif, 0, 3);
    ogr->addWidget(new QLabel(QStringLiteral(" Adı Soyadı"), this), 1, 0);
    ogr->addWidget(Secilen_Ogrenci, 1, 1, 1, 3);
    sag->addLayout(ogr);

    auto* dugmeler = new QHBoxLayout;
    Onceki = new QPushButton(QStringLiteral("<< Ön&ceki "), this);
    Sonraki = new QPushButton(QStringLiteral("Son&raki >>"), this);
    Kayit_Tus = new QPushButton(QStringLiteral("K&ayıt"), this);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), this);
    for (QPushButton* b : {Onceki, Sonraki, Kayit_Tus, Command2}) dugmeler->addWidget(b);
    sag->addLayout(dugmeler);
    setEscapeButton(Command2);

    // The year grid, the banner and the totals.
    vaSpread2 = new grid::GridView(this);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->setMinimumHeight(250);
    ana->addWidget(vaSpread2, 1);
    lblEvciUyari = new QLabel(this);
    lblEvciUyari->setObjectName(QStringLiteral("lblEvciUyari"));
    lblEvciUyari->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    ana->addWidget(lblEvciUyari);

    auto* Frame1 = new QGroupBox(this);
    auto* tl = new QGridLayout(Frame1);
    // Boxes 0 to 7 follow the order of degerler in toplamlariGoster and box 8 is the sum. A change
    // of order has to be made in both places.
    for (int i = 0; i < 9; ++i) Label12 << DegerKutusu(Frame1, 50);
    // The sum box counts all ten kinds, lates included; it is captioned so.
    const std::pair<QString, int> ilkSatir[] = {{QStringLiteral("DEVSIZ."), 0}, {QStringLiteral("RPR"), 1},
                                                {QStringLiteral("İZİNLİ"), 2},  {QStringLiteral("GEÇ"), 3},
                                                {QStringLiteral("NÖBET."), 4}};
    // The numbers are indexes into Label12 and not screen positions: box 8, the sum, leads this
    // row, and 6 stands before 5.
    const std::pair<QString, int> ikinciSatir[] = {{QStringLiteral("TOPLAM"), 8}, {QStringLiteral("SEVKLİ"), 6},
                                                   {QStringLiteral("CEZ. İZ."), 5}, {QStringLiteral("FAAL."), 7}};
    int c = 0;
    // c moves on twice per pair, once for the caption and once for its box, so five pairs fill
    // columns 0 to 9. It starts again at 0 for the second row.
    for (const auto& [baslik, i] : ilkSatir) {
        tl->addWidget(new QLabel(baslik, Frame1), 0, c++);
        tl->addWidget(Label12[i], 0, c++);
    }
    c = 0;
    for (const auto& [baslik, i] : ikinciSatir) {
        tl->addWidget(new QLabel(baslik, Frame1), 1, c++);
        tl->addWidget(Label12[i], 1, c++);
    }
    ana->addWidget(Frame1);

    // Grid layout, weekends, then the calendar's marks over them.
    grid::Grid& g = izgara();
    HucreleriTemizle(g);
    YilIzgarasiKur(g, {7, 2, 12, 0, 7});  // the month column wide enough for "Ağustos"
    Haftasonu_Isaretle(g, core::oturum().OgretimYili);
    Kayit_Tus->setEnabled(false);
    Takvim_Oku();

    connect(cmdOgrenciGoster, &QPushButton::clicked, this, &devamsiz_giris::cmdOgrenciGoster_Click);
    connect(Onceki, &QPushButton::clicked, this, &devamsiz_giris::Onceki_Click);
    connect(Sonraki, &QPushButton::clicked, this, &devamsiz_giris::Sonraki_Click);
    connect(Kayit_Tus, &QPushButton::clicked, this, &devamsiz_giris::Kayit_Tus_Click);
    connect(Command2, &QPushButton::clicked, this, &devamsiz_giris::Command2_Click);
    // activated is raised by the user's choice and not by setCurrentIndex, so yarimSecildi can put
    // the combo back without calling itself.
    connect(Combo_Mufredat, &QComboBox::activated, this, &devamsiz_giris::yarimSecildi);
    // Follows the cursor, whether moved by keys, by mouse or by the previous and next buttons. The
    // row already loaded is passed over, so it is not read again.
    connect(&l, &grid::Grid::activeCellChanged, this, [this](int satir, int) {
        if (!satirDegisiyor_ && satir >= 1 && satir != SeciliSatir) ogrenciSecildi(satir);
    });
    // Needed for a click on the row where the cursor already rests: the active cell does not
    // change then, yet no student may be loaded, as after a new listing.
    connect(&l, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row >= 1 && e->row != SeciliSatir) ogrenciSecildi(e->row);
    });
    connect(&l, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        // 13 is the Enter key. It takes the user from the list to the year grid, and the code is
        // zeroed so that the list does not act on it too.
        if (e->vk == 13) {
            vaSpread2->setFocus();
            e->vk = 0;
        }
    });
    // Connected after the grid has been built and marked, so none of those writes counts as an
    // edit.
    connect(&g, &grid::Grid::changed, this, [this](int, int) { Kayit_Tus->setEnabled(true); });
    connect(&g, &grid::Grid::keyDownEvent, this, [this](grid::KeyDownEvent* e) {
        grid::Grid& g = izgara();
        const int r = g.activeRow(), c = g.activeCol();
        if (e->vk == 13) {
            if (veri_.yuklu()) core::SonrakiAcikHucre(g);
            e->vk = 0;
        } else if (e->vk == 8 || e->vk == 46 || e->vk == 113) {
            // Backspace and Delete blank the cell; no editor is opened.
            if (e->vk != 113 && veri_.yuklu() && HucreSirasi(r, c) && !g.isLocked(r, c)) {
                g.setText(r, c, QString());
                // Enabled directly, so the blanked cell counts as an edit whether or not a write
                // by code raises the grid's changed signal.
                Kayit_Tus->setEnabled(true);
            }
            // Zeroed for all three keys, even when the cell may not be changed: 8 is Backspace, 46
            // is Delete and 113 is F2, which does nothing else here.
            e->vk = 0;
        }
    });
    connect(&g, &grid::Grid::keyPressEvent, this, [this](grid::KeyPressEvent* e) {
        grid::Grid& g = izgara();
        int tus = e->ch.unicode();
        // The character is cleared before any test, so the grid never types it into a cell by
        // itself. tus keeps the copy, and core::DevamsizlikTusuKontrol decides whether it becomes
        // a code.
        e->ch = QChar();
        // Codes go only into an open day cell of a loaded student.
        if (!veri_.yuklu() || HucreSirasi(g.activeRow(), g.activeCol()) == 0 || g.isLocked(g.activeRow(), g.activeCol()))
            return;
        if (core::DevamsizlikTusuKontrol(g, tus, 39)) Kayit_Tus->setEnabled(true);
    });
}

grid::Grid& devamsiz_giris::liste() const { return *vaSpread1->grid(); }
grid::Grid& devamsiz_giris::izgara() const { return *vaSpread2->grid(); }

// Index 1 exists only when the combo holds two halves, so a full-day year always gives 1.
// yarimSecildi turns the number back into an index by subtracting 1.
int devamsiz_giris::yarim() const { return Combo_Mufredat->currentIndex() == 1 ? 2 : 1; }

void devamsiz_giris::Takvim_Oku()
{
    // A missing table is no error: takvim stays empty and an empty text is marked. A failed read
    // is reported, but the screen goes on without the marks.
    try {
        // The calendar lives in KONAKLIK.MDB; a year without one marks nothing.
        std::optional<QString> takvim;
        if (settings::TakvimTablosuVarmi(veri_.dosya())) takvim = settings::TakvimOku(veri_.dosya());
        TakvimIsaretle(izgara(), core::Kirp(takvim.value_or(QString())));
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("Okul takvimi %1 dosyasından okunamadı.").arg(veri_.dosyaAdi()),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
    }
}

// False means that the edits stay pending, and the caller has to stop before it touches the grid
// or veri_. Saving in here may remove the loaded student's row and set SeciliSatir to -1, so a
// caller must not rely on a value read earlier.
bool devamsiz_giris::bekleyenleriSor()
{
    return forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); });
}

void devamsiz_giris::cmdOgrenciGoster_Click()
{
    if (!bekleyenleriSor()) return;
    grid::Grid& g = izgara();
    HucreleriTemizle(g);
    Haftasonu_Isaretle(g, core::oturum().OgretimYili);
    // Unloaded before the list is rebuilt, so veri_ cannot go on holding a student of the earlier
    // list.
    veri_.bosalt();
    Ogrencileri_Listele();
    // Fills only the number, class and name boxes from row 1. No absences are read, and while
    // veri_ is empty the year grid refuses codes; a student is loaded once a row is chosen.
    Secilen_Ogrenciyi_Goster(1);
    Kayit_Tus->setEnabled(false);
}

void devamsiz_giris::Ogrencileri_Listele()
{
    Siralama s = Siralama::Numara;
    if (Sira_ad->isChecked()) s = Siralama::Ad;
    else if (Sira_Soyad->isChecked()) s = Siralama::Soyad;
    else if (Sira_sinif->isChecked()) s = Siralama::Sinif;
    QList<ListeSatiri> satirlar;
    QString hata;
    grid::Grid& l = liste();
    // Emptying and refilling the list can move its cursor. With the flag set, such a move does not
    // load a student in the middle of the work.
    satirDegisiyor_ = true;
    l.setMaxRows(0);
    SeciliSatir = -1;
    bool tamam = false;
    try {
        tamam = OgrenciListesi(veri_.dosya(), s, txtBaslangicDeger->text(), txtBitisDeger->text(), satirlar, &hata);
    } catch (const std::exception&) {
        hata = QStringLiteral("Öğrenciler %1 dosyasından okunamadı.").arg(veri_.dosyaAdi());
    }
    // A refusal brings its own text in hata and an exception gets one above; both end here with
    // the list empty. The flag has to be dropped on this path too, or the list would ignore its
    // cursor from then on.
    if (!tamam) {
        satirDegisiyor_ = false;
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    l.beginUpdate();
    l.setMaxRows(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        const ListeSatiri& r = satirlar[i];
        l.setText(i + 1, 1, QString::number(r.no));
        l.setText(i + 1, 2, r.sinif);
        l.setText(i + 1, 3, r.adiSoyadi);
        l.setText(i + 1, 4, r.evci);
    }
    l.endUpdate();
    satirDegisiyor_ = false;
    if (!satirlar.isEmpty()) vaSpread1->setFocus();
}

void devamsiz_giris::Secilen_Ogrenciyi_Goster(int satir)
{
    const grid::Grid& l = liste();
    // An empty list or a row outside it changes nothing, so a caller may ask for row 1 without
    // looking first.
    if (l.maxRows() == 0 || satir < 1 || satir > l.maxRows()) return;
    Secilen_Numara->setText(l.text(satir, 1));
    Secilen_Sinif->setText(l.text(satir, 2));
    Secilen_Ogrenci->setText(l.text(satir, 3));
}

bool devamsiz_giris::ogrenciSecildi(int satir)
{
    // Another student: pending edits are offered first; when they are kept
    // (Cancel, or a refused save) the list goes back to the loaded student.
    const int onceki = SeciliSatir;
    if (!bekleyenleriSor()) {
        // setActiveCell raises the cursor signal; without the flag, going back to the loaded
        // student would count as choosing another one.
        satirDegisiyor_ = true;
        if (SeciliSatir >= 1) liste().setActiveCell(SeciliSatir, 1);
        satirDegisiyor_ = false;
        return false;
    }
    // The student saved left the list (another copy archived or deleted
    // him): a row chosen below his moved up one.
    if (onceki >= 1 && SeciliSatir < 0 && onceki < satir) --satir;
    // Tested after the shift, against the list as it is now. With row 3 loaded and row 5 chosen, a
    // save that removes row 3 turns 5 into 4, which is still the same student.
    if (satir < 1 || satir > liste().maxRows()) return false;
    // Set before the load, so the row counts as chosen even when the read fails. veri_ is empty in
    // that case and there is nothing to save.
    SeciliSatir = satir;
    Secilen_Ogrenciyi_Goster(satir);
    Devamsizliklari_Yukle(satir);
    Kayit_Tus->setEnabled(false);
    return true;
}

void devamsiz_giris::Devamsizliklari_Yukle(int satir)
{
    grid::Grid& g = izgara();
    bool sayi = false;
    const qint64 no = core::Kirp(liste().text(satir, 1)).toLongLong(&sayi);
    // A cell without a positive number empties veri_ and the grid together, as a failed read does
    // below, so neither keeps the previous student's days.
    if (!sayi || no <= 0) {
        veri_.bosalt();
        HucreleriTemizle(g);
        return;
    }
    try {
        veri_.yukle(no, yarim());
    } catch (const std::exception&) {
        veri_.bosalt();
        HucreleriTemizle(g);
        sys::msgBox(QStringLiteral("%1 numaralı öğrencinin devamsızlıkları %2 dosyasından okunamadı.")
                        .arg(no)
                        .arg(veri_.dosyaAdi()),
                    sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return;
    }
    // Noted only after a successful read, so it names the half that veri_ really holds. The combo
    // may show another one by the time the user is asked about saving.
    yuklenenYarim_ = yarim();
    Secilen_Numara->setText(QString::number(no));
    lblEvciUyari->setText(veri_.evciBandi());
    toplamlariGoster(veri_.toplamlar());
    // Cells of dates that do not exist keep their "X".
    IzgarayaYaz(g, veri_.gosterilen().metin(), true);
}

void devamsiz_giris::toplamlariGoster(const DevamsizlikToplamlari& t)
{
    // The order must match the indexes of Label12. The late count at index 3 is only a placeholder
    // that keeps the rest in step: the loop writes that box through GecMetni instead.
    const double degerler[8] = {t.Devamsiz, t.Raporlu, t.Izinli, double(t.Gec), t.Nobetci, t.Cezali, t.Sevkli, t.Faaliyet};
    for (int i = 0; i < 8; ++i)
        Label12[i]->setText(i == 3 ? GecMetni(t.Gec, kOgrenciYilSayimi) : ToplamMetni(degerler[i]));
    Label12[8]->setText(ToplamMetni(t.OnAlanToplami()));
}

// Only moves the cursor; activeCellChanged then offers the edits and loads the student. The test
// for r < 2 covers both the first row and an empty list.
void devamsiz_giris::Onceki_Click()
{
    const int r = liste().activeRow();
    if (r < 2) return;
    liste().setActiveCell(r - 1, 1);
}

void devamsiz_giris::Sonraki_Click()
{
    const grid::Grid& l = liste();
    if (l.maxRows() == 0 || l.activeRow() >= l.maxRows()) return;
    liste().setActiveCell(l.activeRow() + 1, 1);
}

void devamsiz_giris::satiraGit(int satir)
{
    // The list's cursor may already rest on the row without a student loaded.
    if (liste().activeRow() == satir) {
        if (satir != SeciliSatir) ogrenciSecildi(satir);
        return;
    }
    liste().setActiveCell(satir, 1);
}

void devamsiz_giris::yarimSecildi(int)
{
    if (!veri_.yuklu() || SeciliSatir < 1) return;
    // In a two-part year, choosing the loaded half again does nothing. In a full-day year the
    // single entry passes this test, so choosing it reads the student anew.
    if (!core::oturum().TamGun && yarim() == yuklenenYarim_) return;
    // The pending edits belong to the half still loaded: they are offered
    // for it first; kept edits keep that half chosen.
    const int yeni = Combo_Mufredat->currentIndex();
    if (!bekleyenleriSor()) {
        // yuklenenYarim_ is 1 or 2 and the index 0 or 1. The combo goes back so that it names the
        // half whose edits are still in the grid.
        Combo_Mufredat->setCurrentIndex(yuklenenYarim_ - 1);
        return;
    }
    Combo_Mufredat->setCurrentIndex(yeni);
    Devamsizliklari_Yukle(SeciliSatir);
    Kayit_Tus->setEnabled(false);
}

// Both conditions are needed: a change in the grid can enable the button while no student is
// loaded, and then there is nobody to save for.
bool devamsiz_giris::hasUnsavedChanges() const { return Kayit_Tus->isEnabled() && veri_.yuklu(); }

forms::SaveQuestion devamsiz_giris::saveQuestion() const
{
    return {QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"), QStringLiteral("Uyarı"), sys::vbQuestion};
}

// True means that nothing stands in the way of going on, also when no student was loaded; false
// means that the save was refused.
bool devamsiz_giris::saveChanges()
{
    if (!veri_.yuklu()) {
        Kayit_Tus->setEnabled(false);
        return true;
    }
    // The grid goes into the day-string it was loaded from, for the student
    // it was loaded for, whatever the combo shows now.
    QString tampon = veri_.gosterilen().metin();
    IzgaradanOku(izgara(), tampon);
    // Leaves before the button is disabled, so refused edits stay pending and are offered again at
    // the next change of student or half.
    if (!common::Bildir(veri_.kaydet(GunDizisi(tampon), common::SoruKutusu(this)), this)) return false;
    Kayit_Tus->setEnabled(false);
    // A save may succeed and still leave veri_ unloaded because the student is gone; his row and
    // all his values are then cleared from the screen.
    if (!veri_.yuklu()) {
        gideniKaldir();
        return true;
    }
    toplamlariGoster(veri_.toplamlar());
    return true;
}

void devamsiz_giris::gideniKaldir()
{
    grid::Grid& l = liste();
    satirDegisiyor_ = true;
    // Deleting the row can move the cursor to a neighbour, which must not be loaded while the save
    // is still running; the flag prevents that.
    if (SeciliSatir >= 1 && SeciliSatir <= l.maxRows()) l.deleteRows(SeciliSatir, 1);
    satirDegisiyor_ = false;
    // -1 also tells ogrenciSecildi, which may be waiting on this save, that the rows below have
    // moved up by one.
    SeciliSatir = -1;
    HucreleriTemizle(izgara());
    Secilen_Numara->clear();
    Secilen_Sinif->clear();
    Secilen_Ogrenci->clear();
    lblEvciUyari->clear();
    toplamlariGoster({});
    Kayit_Tus->setEnabled(false);
}

// The result is not needed: after a refusal the button stays enabled, so the user can press it
// again.
void devamsiz_giris::Kayit_Tus_Click() { saveChanges(); }

void devamsiz_giris::Command2_Click() { reject(); }

bool devamsiz_giris::kayitAcik() const { return Kayit_Tus->isEnabled(); }
QString devamsiz_giris::secilenNumara() const { return Secilen_Numara->text(); }
QString devamsiz_giris::evciBandi() const { return lblEvciUyari->text(); }

// The texts come in the order of Label12 and not of the screen, so the sum is last although its
// box leads the second row.
QStringList devamsiz_giris::toplamlar() const
{
    QStringList t;
    for (QLabel* l : Label12) t << l->text();
    return t;
}

}  // namespace attendance
