/*
 * Shows and edits the fixed settings of one school year: institution, headings, warning bands,
 * study periods, capacity and attendance mode. Yil_Doldur builds the year list and calls
 * Sabit_Getir, which reads the chosen year into the widgets and keeps the values as loaded in
 * yuklenen_ and yuklenenEtutler_ for later saves and deletions. Saving, deleting and converting
 * work on yil_, the year last loaded, and not on the entry the list shows. The attendance mode
 * takes its own path through modSecildi and is stored at once. YilYukleniyor is set while the code
 * fills the screen, so that modSecildi ignores the mode buttons then.
 */
#include "settings/frm_sabit_bilgiler.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"
#include "settings/DevamModu.h"
#include "settings/frm_devamsiz_gun_duzenle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace settings {

namespace {

// A warning-band grid: four locked labels and two number columns, typed as
// text so that a wrong entry can be named in the message rather than refused.
grid::GridView* BantIzgarasi(QWidget* parent, const QString& ad)
{
    // The size is fixed at four rows with the numbers in columns 2 and 3; bantlariGoster and
    // bantlariOku count on exactly this layout, band k standing in row k + 1.
    auto* v = new grid::GridView(parent);
    v->setObjectName(ad);
    grid::Grid& g = *v->grid();
    g.setMaxCols(3);
    g.setMaxRows(4);
    g.setColWidth(0, 0);
    g.setHeaderText(1, QStringLiteral("Devamsızlık"));
    g.setHeaderText(2, QStringLiteral("Başlangıç"));
    g.setHeaderText(3, QStringLiteral("Bitiş"));
    g.setColWidth(1, 16);
    g.setColWidth(2, 12);
    g.setColWidth(3, 12);
    for (int r = 1; r <= 4; ++r)
        g.setText(r, 1, QStringLiteral("%1. Uyarı").arg(r));
    // Row -1 addresses the whole column, so the setting does not have to be repeated for the four
    // rows.
    g.setLocked(-1, 1, true);
    g.setBackColor(-1, 1, 0xE0E0E0);
    g.setMaxLength(-1, 2, 8);
    g.setMaxLength(-1, 3, 8);
    g.setAlignment(-1, 2, grid::Align::Right);
    g.setAlignment(-1, 3, grid::Align::Right);
    g.setEnterAction(grid::EnterAction::Right);
    // The first column only names the warning: the cursor starts on the
    // first number, so that a digit typed after a click on the tab is kept.
    g.setActiveCell(1, 2);
    return v;
}

}  // namespace

// Builds the widgets, wires them and loads the first year last, because Yil_Doldur ends in
// Sabit_Getir, which writes to nearly every widget created here.
frm_sabit_bilgiler::frm_sabit_bilgiler(const QString& dugumKodu, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugumKodu)
{
    setWindowTitle(QStringLiteral("Sabit Bilgiler"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QVBoxLayout(this);
    auto* cerceve = new QGroupBox(QStringLiteral(" Sabit Bilgi Tanımlamaları "), this);
    auto* ic = new QHBoxLayout(cerceve);
    auto* form = new QFormLayout;
    cmb_yil = new QComboBox(cerceve);
    form->addRow(QStringLiteral(" Öğretim Yılı"), cmb_yil);
    const QString etiketler[7] = {QStringLiteral(" Kurum İsmi"), QStringLiteral(" İl"), QStringLiteral(" İlçe"),
                                  QStringLiteral(" Kurum Müdürü"), QStringLiteral(" Kurum Müdür Yardımcısı"),
                                  QStringLiteral(" Maksimum Kalınan Yıl"), QStringLiteral(" Devamsızlık Kayıt Türü")};
    // Runs parallel to etiketler: the index of a box decides its caption, its length limit and the
    // field it is loaded from and saved to, so a new box has to be added in all these places. Box
    // 5 takes two characters, which caps the number of years at 99.
    const int sinirlar[7] = {kOkulIsimUzunlugu, kAdUzunlugu, kAdUzunlugu, kAdUzunlugu, kAdUzunlugu, 2, 50};
    for (int i = 0; i < 7; ++i) {
        Text1[i] = new QLineEdit(cerceve);
        Text1[i]->setMaxLength(sinirlar[i]);
        form->addRow(etiketler[i], Text1[i]);
    }
    // Box 6 only displays the mode as text. modGoster writes it, and temizle, editState and the
    // tab order stop at box 5.
    Text1[6]->setReadOnly(true);
    Text1[6]->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 4; ++i) {
        ResmiBaslik[i] = new QLineEdit(cerceve);
        ResmiBaslik[i]->setMaxLength(kBaslikUzunlugu);
        ResmiBaslik[i]->setAlignment(Qt::AlignCenter);
        form->addRow(i == 0 ? QStringLiteral(" Resmi Başlık") : QString(), ResmiBaslik[i]);
    }
    ic->addLayout(form, 3);

    auto* sag = new QVBoxLayout;
    auto* Frame11 = new QGroupBox(QStringLiteral("Devamsızlıkları"), cerceve);
    auto* f11 = new QVBoxLayout(Frame11);
    Option2 = new QRadioButton(QStringLiteral("Tam gün olarak girmek istiyorum"), Frame11);
    Option1 = new QRadioButton(QStringLiteral("Sabah ve Öğle ayrı olarak girmek istiyorum"), Frame11);
    f11->addWidget(Option2);
    f11->addWidget(Option1);
    sag->addWidget(Frame11);
    SSTab1 = new QTabWidget(cerceve);
    SP_devamsiz = BantIzgarasi(SSTab1, QStringLiteral("SP_devamsiz"));
    Sp_EtutDev = BantIzgarasi(SSTab1, QStringLiteral("Sp_EtutDev"));
    SprEtutSaatleri = new grid::GridView(SSTab1);
    SprEtutSaatleri->setObjectName(QStringLiteral("SprEtutSaatleri"));
    {
        grid::Grid& g = *SprEtutSaatleri->grid();
        g.setMaxCols(3);
        // This is the smallest number of rows; etutleriGoster enlarges the grid when a year has
        // more periods stored.
        g.setMaxRows(kEtutSatirSayisi);
        g.setHeaderText(1, QStringLiteral("ID"));
        g.setHeaderText(2, QStringLiteral("ETÜT"));
        g.setHeaderText(3, QStringLiteral("SAAT"));
        // The hidden column carries the stored id of each period, which the save reads back to
        // tell an existing period from a newly typed one.
        g.setColHidden(1, true);
        g.setColWidth(0, 3);
        g.setColWidth(2, 24);
        g.setColWidth(3, 10);
        g.setMaxLength(-1, 2, 50);
        g.setMaxLength(-1, 3, 8);
        // A period is typed as its name, then its hour: Enter goes from the
        // name to the hour and on to the next period's name.
        g.setEnterAction(grid::EnterAction::Right);
    }
    // Each page is reached by its key too, the keyboard then in its grid.
    SSTab1->addTab(SP_devamsiz, QStringLiteral("&Devamsızlık Sınırlamaları"));
    SSTab1->addTab(SprEtutSaatleri, QStringLiteral("&Etüt Saatleri"));
    SSTab1->addTab(Sp_EtutDev, QStringLiteral("Etüt Sı&nırlamaları"));
    sag->addWidget(SSTab1);
    auto* kapasite = new QGroupBox(QStringLiteral(" Konaklik Fiziki Kapasitesi "), cerceve);
    auto* k = new QHBoxLayout(kapasite);
    txtFizikiKiz = new QLineEdit(QStringLiteral("0"), kapasite);
    txtFizikiErkek = new QLineEdit(QStringLiteral("0"), kapasite);
    for (QLineEdit* e : {txtFizikiKiz, txtFizikiErkek}) {
        e->setMaxLength(4);
        // The validator admits up to four digits or nothing, so the save can convert the text with
        // toInt and has only the empty box to treat apart. The line edit owns its validator.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), e));
    }
    k->addWidget(new QLabel(QStringLiteral("Kız :"), kapasite));
    k->addWidget(txtFizikiKiz);
    k->addWidget(new QLabel(QStringLiteral("Erkek :"), kapasite));
    k->addWidget(txtFizikiErkek);
    sag->addWidget(kapasite);
    chkDolap = new QCheckBox(QStringLiteral("Serbest Dolap Atama (Birden fazla öğrenciye aynı dolap atanabilsin)"), cerceve);
    sag->addWidget(chkDolap);
    auto* Frame2 = new QGroupBox(QStringLiteral("Devamsızlık bilgisini silme"), cerceve);
    auto* f2 = new QHBoxLayout(Frame2);
    Chk_etutSil = new QCheckBox(QStringLiteral("Etüt"), Frame2);
    Chk_KonaklikSil = new QCheckBox(QStringLiteral("Konaklik"), Frame2);
    Command1 = new QPushButton(QStringLiteral("Öğrenci devamsızlıklarını sil"), Frame2);
    f2->addWidget(Chk_etutSil);
    f2->addWidget(Chk_KonaklikSil);
    f2->addWidget(Command1);
    sag->addWidget(Frame2);
    ic->addLayout(sag, 2);
    ana->addWidget(cerceve);

    Text1_7 = new QPlainTextEdit(this);
    Text1_7->setReadOnly(true);
    Text1_7->setStyleSheet(QStringLiteral("background:#FFFFC0"));
    // One paragraph, wrapped to the box (its line breaks were made for another font).
    Text1_7->setPlainText(QStringLiteral("Çalışılan Yıl bölümünde Yılın yanında bulunan VAR/YOK bilgisi , yıllara ait KONAKLIK "
                                         "bilgilerinin var olup olmadığını gösterir. Silme işlemi ile sadece o yıla ait Sabit Bilgi tanımlamaları silinmektedir. "
                                         "Konaklik bilgileri silinmez."));
    Text1_7->setMaximumHeight(70);
    ana->addWidget(Text1_7);
    auto* dugmeler = new QHBoxLayout;
    cmd_kaydet = new QPushButton(QStringLiteral("K&ayıt"), this);
    cmd_sil = new QPushButton(QStringLiteral("&Sil"), this);
    cmd_cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    dugmeler->addStretch();
    for (QPushButton* d : {cmd_kaydet, cmd_sil, cmd_cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    setEscapeButton(cmd_cikis);

    // One list feeds both the tab order and the Enter navigation, which keeps the two in step.
    QList<QWidget*> sira;
    for (int i = 0; i < 6; ++i) sira << Text1[i];
    for (QLineEdit* e : ResmiBaslik) sira << e;
    sira << cmd_kaydet << cmd_sil << cmd_cikis;
    for (int i = 0; i + 1 < sira.size(); ++i)
        setTabOrder(sira[i], sira[i + 1]);
    forms::installEnterNavigation(sira);

    // The activated signal comes only from a choice by the user. The setCurrentIndex calls in
    // Yil_Doldur and yilSecildi therefore do not start another load.
    connect(cmb_yil, &QComboBox::activated, this, [this](int) { yilSecildi(); });
    cmb_yil->installEventFilter(this);
    connect(cmd_kaydet, &QPushButton::clicked, this, [this] { Cmd_Kaydet_Click(); });
    connect(cmd_sil, &QPushButton::clicked, this, &frm_sabit_bilgiler::CMD_SIL_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, &frm_sabit_bilgiler::Command1_Click);
    // Connected to clicked and not to toggled, because modGoster sets the buttons from code and
    // that must not look like a request to convert.
    connect(Option1, &QRadioButton::clicked, this, [this] { modSecildi(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { modSecildi(true); });

    Yil_Doldur(-1);
    resize(1000, 600);
}

// Empties the six editable boxes and the headings only; the grids, the capacities, the mode and
// the locker option are left to Sabit_Getir.
void frm_sabit_bilgiler::temizle()
{
    for (int i = 0; i < 6; ++i)
        Text1[i]->clear();
    for (QLineEdit* e : ResmiBaslik)
        e->clear();
}

// Rebuilds the year list and loads the entry it ends up on. `konum` is the index to keep; -1, or
// an index past the end of the new list, falls back to the year proposed by l.secili. The
// session's year is read here, so callers that change it must do so before the call.
void frm_sabit_bilgiler::Yil_Doldur(int konum)
{
    const QString cari = core::oturum().OgretimYili;
    YilListesi l = YillariListele(sys::clock().today(), cari);
    // The current year is offered also when it lies outside the window, so
    // that the list and the screen always show the same year.
    if (core::OgretimYiliGecerlimi(cari) && !l.yillar.contains(cari)) {
        const QString oge = cari + (core::YilKlasoruVarmi(cari) ? QStringLiteral(" VAR") : QStringLiteral(" YOK"));
        // The years are compared as text. A current year before the first entry goes to the front
        // and any other goes to the end, an empty list included.
        if (!l.yillar.isEmpty() && cari < l.yillar.first()) {
            l.ogeler.prepend(oge);
            l.yillar.prepend(cari);
            l.secili = 0;
        } else {
            l.ogeler.append(oge);
            l.yillar.append(cari);
            // The new entry is the last one: with three years listed before, the size is now 4 and
            // the selected index 3.
            l.secili = int(l.ogeler.size()) - 1;
        }
    }
    // Each entry keeps the year it stands for; its caption says whether
    // the year has files.
    cmb_yil->clear();
    for (qsizetype i = 0; i < l.ogeler.size(); ++i)
        cmb_yil->addItem(l.ogeler[i], l.yillar.value(i));
    const int secilen = konum >= 0 && konum < cmb_yil->count() ? konum : l.secili;
    cmb_yil->setCurrentIndex(secilen);
    // Sabit_Getir clears this flag once the screen is filled.
    YilYukleniyor = true;
    Sabit_Getir(cmb_yil->currentData().toString());
}

void frm_sabit_bilgiler::modGoster(bool tamGun)
{
    // The earlier value is put back instead of a plain false, because Sabit_Getir calls this in
    // the middle of its own loading and the flag has to stay set until it is done.
    const bool eski = YilYukleniyor;
    YilYukleniyor = true;
    // The two buttons share a parent and exclude each other. Qt ignores unchecking the one that is
    // checked, so it is the setChecked(true) call that moves the mark, whichever of the two lines
    // makes it.
    Option2->setChecked(tamGun);
    Option1->setChecked(!tamGun);
    Text1[6]->setText(tamGun ? QStringLiteral("Tamgün") : QStringLiteral("Sabah , Öğlen ayrı"));
    YilYukleniyor = eski;
}

void frm_sabit_bilgiler::bantlariGoster(grid::GridView* izgara, const UyariBantlari& b)
{
    grid::Grid& g = *izgara->grid();
    for (int k = 0; k < 4; ++k) {
        g.setText(k + 1, 2, BantHucreMetni(b[k].bas));
        g.setText(k + 1, 3, BantHucreMetni(b[k].bit));
    }
    // Column 1 is locked, so a cursor standing there moves to the first number. It keeps its row
    // if that row exists and otherwise goes to row 1.
    if (g.activeCol() < 2)
        g.setActiveCell(g.activeRow() >= 1 && g.activeRow() <= g.maxRows() ? g.activeRow() : 1, 2);
}

// Reads the four bands back from the grid and stops at the first cell that is not a number, naming
// its section and row: k = 1 is reported as "2. Uyarı". On false, `b` may be partly filled and
// must not be stored.
bool frm_sabit_bilgiler::bantlariOku(grid::GridView* izgara, UyariBantlari& b, const QString& ad)
{
    const grid::Grid& g = *izgara->grid();
    for (int k = 0; k < 4; ++k)
        for (int c = 2; c <= 3; ++c) {
            // Declared anew for each cell, so that no value carries over from the cell before.
            std::optional<double> d;
            const QString metin = g.text(k + 1, c);
            if (BantHucresiOku(metin, d) == BantHucresi::Hatali) {
                sys::prompter().message({QStringLiteral("%1 bölümünde %2. Uyarı satırındaki \"%3\" bir sayı değil. "
                                                        "Lütfen sayı giriniz.")
                                             .arg(ad).arg(k + 1).arg(metin),
                                         QStringLiteral("Uyarı"), sys::vbExclamation, this});
                return false;
            }
            (c == 2 ? b[k].bas : b[k].bit) = d;
        }
    return true;
}

void frm_sabit_bilgiler::etutleriGoster()
{
    grid::Grid& g = *SprEtutSaatleri->grid();
    // The grid never shrinks below kEtutSatirSayisi, which leaves blank rows for new periods, and
    // it grows so that no stored period is left off the screen and thus out of the next save.
    g.setMaxRows(qMax<int>(kEtutSatirSayisi, int(etutler_.size())));
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Rows past the end of the list are filled from an empty EtutSaati, which wipes what the
        // year shown before had there.
        const EtutSaati e = r <= etutler_.size() ? etutler_[r - 1] : EtutSaati{};
        // An id that is not positive is shown as blank, and the save turns blank into 0 again: a
        // period with id 7 comes back as 7, a newly typed row as 0.
        g.setText(r, 1, e.id > 0 ? QString::number(e.id) : QString());
        g.setText(r, 2, e.baslik);
        g.setText(r, 3, e.saat);
    }
    // The period number is hidden: the cursor starts on the title, so that
    // what the user types never lands in a cell he cannot see.
    if (!g.isColVisible(g.activeCol()))
        g.setActiveCell(g.activeRow() >= 1 && g.activeRow() <= g.maxRows() ? g.activeRow() : 1, 2);
}

// Gives the editable content as a flat list for the check on unsaved changes. The attendance mode
// is left out because modSecildi stores it by itself; a field added to the save has to be added
// here as well, or its edits would go unnoticed.
QStringList frm_sabit_bilgiler::editState() const
{
    QStringList d;
    for (int i = 0; i < 6; ++i)
        d << Text1[i]->text();
    for (const QLineEdit* e : ResmiBaslik)
        d << e->text();
    for (const grid::GridView* v : {SP_devamsiz, Sp_EtutDev, SprEtutSaatleri}) {
        const grid::Grid& g = *v->grid();
        // Column 1 is skipped: it holds the fixed warning labels or the hidden period ids, neither
        // of which the user can edit.
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 2; c <= g.maxCols(); ++c)
                d << g.text(r, c);
    }
    d << txtFizikiKiz->text() << txtFizikiErkek->text() << QString::number(chkDolap->isChecked());
    return d;
}

// At this point the list already shows the new year while yil_ still names the one on screen. That
// difference is what lets the offered save go to the old year and the list be set back by
// findData.
void frm_sabit_bilgiler::yilSecildi()
{
    // Another year would drop the edits of the year shown: offered first,
    // and the list goes back to the year shown when the user stays.
    if (!forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); })) {
        if (const int i = cmb_yil->findData(yil_); i >= 0)
            cmb_yil->setCurrentIndex(i);
        return;
    }
    YilYukleniyor = true;
    Sabit_Getir(cmb_yil->currentData().toString());
}

bool frm_sabit_bilgiler::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the year list loads the year it shows and moves on to the
    // first box; its arrows keep choosing the year.
    if (watched == cmb_yil && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with KeypadModifier and counts as a plain Enter; together
        // with Shift, Ctrl or Alt the key goes on to the base class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            yilSecildi();
            forms::tusIleIlerle(cmb_yil, key->key(), key->modifiers());
            return true;
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

// Fills the whole screen from one year and makes that state the new starting point for the check
// on unsaved changes. The data is first read into locals, and the widgets are filled after the
// database has been closed. Callers set YilYukleniyor before the call.
void frm_sabit_bilgiler::Sabit_Getir(const QString& yilMetni)
{
    const QString yil = yilMetni.trimmed();
    temizle();
    std::optional<YilAyarlari> a;
    QList<EtutSaati> etutler;
    core::KomutCalistir(QStringLiteral("FormLoad"), [&] {
        db::Database sabit = core::SabitVeritabaniAc();
        SabitBilgilerDeposu depo(sabit);
        // oku and etutSaatleri also fill the two members with the values as stored; kaydet, yilSil
        // and modKaydet get them back later.
        a = depo.oku(yil, &yuklenen_);
        etutler = depo.etutSaatleri(yil, &yuklenenEtutler_);
    });
    // From here on, saving, deleting and converting refer to this year.
    yil_ = yil;
    const YilAyarlari bos;
    // Without stored settings the screen shows the defaults of YilAyarlari, so that nothing of the
    // year shown before stays behind.
    const YilAyarlari& g = a ? *a : bos;
    Text1[0]->setText(g.Sb_OkulIsim);
    Text1[1]->setText(g.Sb_Sehir);
    Text1[2]->setText(g.Sb_Ilce);
    Text1[3]->setText(g.Sb_OkulMuduru);
    Text1[4]->setText(g.Sb_MudurYardimcisi);
    // Left blank, not 0, when the year has no settings yet; a stored 0 does appear as "0".
    Text1[5]->setText(a ? QString::number(g.Sb_Max_Kal_Yil) : QString());
    mod_ = g.Tamgunmu;
    modGoster(mod_);
    bantlariGoster(SP_devamsiz, g.devamsizBantlari);
    bantlariGoster(Sp_EtutDev, g.etutBantlari);
    for (int i = 0; i < 4; ++i)
        ResmiBaslik[i]->setText(g.resmiBaslik[i]);
    txtFizikiKiz->setText(QString::number(g.barinKiz.value_or(0)));
    txtFizikiErkek->setText(QString::number(g.barinErkek.value_or(0)));
    chkDolap->setChecked(g.serbestDolap);
    etutler_ = etutler;
    etutleriGoster();
    // Has to come after the last widget is filled, otherwise the values just loaded would count as
    // edits of the user.
    markSaved();
    YilYukleniyor = false;
}

// Checks, collects and stores the screen, and returns true only once the year is stored and
// reloaded. The checks come before any writing: the name, the permission, the question about zero
// years, then the numbers of the bands. Each refusal returns false with the edits still on screen,
// which keeps yilSecildi from moving to another year.
bool frm_sabit_bilgiler::Cmd_Kaydet_Click()
{
    if (Text1[0]->text().trimmed().isEmpty()) {
        // A year is not stored without the institution's name; the clerk
        // hears so, instead of a screen that looks as if it had saved.
        sys::prompter().message({QStringLiteral("Kurum İsmi boş; hiçbir bilgi kaydedilmedi. Kurum ismini yazıp yeniden "
                                                "kaydediniz."),
                                 QStringLiteral("Uyarı"), sys::vbExclamation, this});
        Text1[0]->setFocus();
        return false;
    }
    if (!common::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    // Whatever N_TVAL reads as 0 needs a yes from the user; any other answer ends the save before
    // something is written.
    if (core::N_TVAL(Text1[5]->text()) == 0) {
        const int cevap = sys::prompter().message(
            {QStringLiteral("Maximum kalınacak yılı boş geçtiniz. Boş geçerseniz Sıfır atanacaktır."
                            " Not: Maximum kalınacak yıl bir öğrencinin Konaklıkta kalabileceği yıldır."
                            " Kabul ediyormusunuz ?"),
             QStringLiteral("Uyarı"), sys::vbYesNo | sys::vbQuestion, this});
        if (cevap != sys::vbYes)
            return false;
    }
    YilAyarlari a;
    if (!bantlariOku(SP_devamsiz, a.devamsizBantlari, QStringLiteral("Devamsızlık Sınırlamaları"))
        || !bantlariOku(Sp_EtutDev, a.etutBantlari, QStringLiteral("Etüt Sınırlamaları")))
        return false;
    // Taken from yil_ and not from the list, which may already show the next year when the save is
    // offered on a change of year.
    a.Sb_Yil = yil_;
    a.Sb_OkulIsim = Text1[0]->text();
    a.Sb_Sehir = Text1[1]->text();
    a.Sb_Ilce = Text1[2]->text();
    a.Sb_OkulMuduru = Text1[3]->text();
    a.Sb_MudurYardimcisi = Text1[4]->text();
    a.Sb_Max_Kal_Yil = static_cast<qint32>(core::N_TVAL(Text1[5]->text()));
    a.Tamgunmu = Option2->isChecked();
    for (int i = 0; i < 4; ++i)
        a.resmiBaslik[i] = ResmiBaslik[i]->text();
    // An empty box is stored as 0; leading zeros drop out, so "0120" becomes 120.
    a.barinKiz = txtFizikiKiz->text().isEmpty() ? 0 : txtFizikiKiz->text().toInt();
    a.barinErkek = txtFizikiErkek->text().isEmpty() ? 0 : txtFizikiErkek->text().toInt();
    a.serbestDolap = chkDolap->isChecked();
    QList<EtutSaati> etutler;
    const grid::Grid& eg = *SprEtutSaatleri->grid();
    // Passes on every row, blank ones included, with its hidden id, so a period whose text was
    // cleared still reaches kaydet under its id. The hour is cut to 8 characters, the limit its
    // column has in the grid.
    for (int r = 1; r <= eg.maxRows(); ++r)
        etutler.append({static_cast<qint32>(eg.text(r, 1).toInt()), eg.text(r, 2).trimmed(), eg.text(r, 3).trimmed().left(8)});

    SabitBilgilerDeposu::KayitSonucu sonuc;
    const bool tamam = common::KayitCalistir(QStringLiteral("Kayıt"), QFileInfo(core::SabitDbYolu()).fileName(), [&] {
        // The year's data folder and files are made when missing, so the
        // list then marks the year VAR.
        core::YilVeritabaniAc(QString(), a.Sb_Yil).close();
        db::Database sabit = core::SabitVeritabaniAc();
        sonuc = SabitBilgilerDeposu(sabit).kaydet(a, etutler, &yuklenen_, &yuklenenEtutler_, common::SoruKutusu(this));
    }, this);
    // Two separate results are checked: `tamam` says whether the command ran through, while
    // `sonuc` holds the outcome kaydet reported, which Bildir shows and judges.
    if (!tamam)
        return false;   // the edits stay on screen
    if (!Bildir(sonuc))
        return false;   // the edits stay on screen, still to be saved
    auto& o = core::oturum();
    // The saved year becomes the session's current year. This must precede Yil_Doldur, which reads
    // it to build the list; the reload there also renews the loaded values that the next save is
    // given.
    o.OgretimYili = a.Sb_Yil;
    o.TamGun = a.Tamgunmu;
    Yil_Doldur(cmb_yil->currentIndex());
    return true;
}

// Supplies the window title where the report has none. The report is taken by value, so the
// caller's copy keeps its blank title.
bool frm_sabit_bilgiler::Bildir(core::KayitBildirimi bildirim)
{
    if (bildirim.baslik.isEmpty())
        bildirim.baslik = windowTitle();
    return common::Bildir(bildirim, this);
}

// Deletes the settings of yil_ after the permission check and a confirmation. If the command fails
// or Bildir returns false, neither the session nor the screen is touched.
void frm_sabit_bilgiler::CMD_SIL_Click()
{
    if (!common::DegisiklikYetkisiVarmi(dugum_, this))
        return;
    if (sys::prompter().message({QStringLiteral("Silme işlemine devam etmek istiyormusunuz ?"),
                                 QStringLiteral("Dikkat !!!"), sys::vbYesNo | sys::vbQuestion, this})
        != sys::vbYes)
        return;
    const QString yil = yil_;
    SabitBilgilerDeposu::KayitSonucu sonuc;
    const bool tamam = common::KayitCalistir(QStringLiteral("Silme"), QFileInfo(core::SabitDbYolu()).fileName(), [&] {
        db::Database sabit = core::SabitVeritabaniAc();
        sonuc = SabitBilgilerDeposu(sabit).yilSil(yil, &yuklenen_, &yuklenenEtutler_, common::SoruKutusu(this));
    }, this);
    if (!tamam)
        return;
    if (!Bildir(sonuc))
        return;     // the year stays on screen as it was
    // The deleted year stays the current one, so Yil_Doldur still offers it even if it lies
    // outside the usual window.
    core::oturum().OgretimYili = yil;
    Yil_Doldur(cmb_yil->currentIndex());
    temizle();
}

// Handles a click on one of the mode buttons, `tamGun` being the mode wanted and mod_ the one in
// force. Qt has moved the mark by the time this runs, so each way past the first check ends in
// modGoster(mod_), which puts it back unless the conversion went through.
void frm_sabit_bilgiler::modSecildi(bool tamGun)
{
    if (YilYukleniyor || tamGun == mod_)
        return;
    const bool izin = common::DegisiklikYetkisiVarmi(dugum_, this);
    const QString soru = tamGun
        ? QStringLiteral("Devamsızlıkları Tam Gün Olarak Girmek İstiyorum seçeneğini\r\n"
                         "işaretlediniz. Daha önce girdiğiniz sabah ve öğle devamsızlıklarını\r\n"
                         "tam gün devamsızlığa çevirmek için Tamam butonunu tıklayınız.")
        : QStringLiteral("Devamsızlıkları Sabah ve Öğle ayrı olarak girmek istiyorum\r\n"
                         "seçeneğini işaretlediniz. Daha önce girdiğiniz tam gün\r\n"
                         "devamsızlıklarını Sabah ve Öğle ayrı devamsızlığa çevirmek\r\n"
                         "için Tamam butonunu tıklayınız.");
    // Without the permission the question is not asked at all. Cancel is the default button, so a
    // hasty Enter converts nothing.
    if (izin && sys::prompter().message({soru, QStringLiteral("UYARI"), sys::vbOKCancel | sys::vbExclamation | sys::vbDefaultButton2, this})
                    == sys::vbOK) {
        // The dialog expects the mode before the switch. With full days in force and the other
        // button clicked, it gets true, and after success mod_ becomes false.
        frm_devamsiz_gun_duzenle d(yil_, mod_, this);
        d.exec();
        auto& o = core::oturum();
        o.OgretimYili = yil_;
        if (d.tamamlandi()) {
            mod_ = tamGun;
            // The conversion stored the mode: it is what the screen loaded
            // of the year from now on (the other fields stay as loaded).
            core::KomutCalistir(QStringLiteral("Tamgun_Oku"), [&] {
                db::Database sabit = core::SabitVeritabaniAc();
                SabitBilgilerDeposu(sabit).modDonusumunuHatirla(yil_, yuklenen_);
            });
        } else {
            // Confirmed but left without converting: the unchanged mode is
            // stored (the row is added when the year had none, never over one
            // another copy stored) and the year becomes the current one.
            SabitBilgilerDeposu::KayitSonucu sonuc;
            common::KayitCalistir(QStringLiteral("Tamgun_Kaydet"), QFileInfo(core::SabitDbYolu()).fileName(), [&] {
                db::Database sabit = core::SabitVeritabaniAc();
                sonuc = SabitBilgilerDeposu(sabit).modKaydet(yil_, mod_, &yuklenen_, common::SoruKutusu(this));
            }, this);
            Bildir(sonuc);
        }
        // Follows mod_ and not `tamGun`, so the session has the new mode after a conversion and
        // the old one after a cancelled run.
        o.TamGun = mod_;
    }
    modGoster(mod_);
}

// Deletes the attendance records of the kinds ticked, study periods, lodging or both. It needs the
// permission, at least one tick and a yes, in that order, before the year file is opened.
void frm_sabit_bilgiler::Command1_Click()
{
    if (!common::DegisiklikYetkisiVarmi(dugum_, this))
        return;
    const bool etut = Chk_etutSil->isChecked();
    const bool konaklik = Chk_KonaklikSil->isChecked();
    if (!etut && !konaklik) {
        sys::prompter().message({QStringLiteral("Devamsızlık türünü belirtmediniz"), QStringLiteral("DİKKAT"),
                                 sys::vbOKOnly, this});
        return;
    }
    if (sys::prompter().message({QStringLiteral("Aktif seneye ait öğrenci devamsızlıkları silinecektir\r\n"
                                                "Devam etmek istiyormusunuz ?"),
                                 QStringLiteral("DİKKAT"), sys::vbYesNo, this})
        != sys::vbYes)
        return;
    // Always the normal year file of the current school year.
    const bool tamam = core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
        // Uses the session's year, which can differ from the year on screen: choosing another year
        // in the list loads its settings but leaves the session as it is.
        db::Database yil = core::YilVeritabaniAc(QString(), core::oturum().OgretimYili);
        DevamsizliklariSil(yil, etut, konaklik);
    });
    if (tamam)
        sys::prompter().message({QStringLiteral("Öğrenci devamsızlıkları silindi."), QStringLiteral("DİKKAT"),
                                 sys::vbOKOnly | sys::vbInformation, this});
}

// Both accept and reject of a QDialog end here, so the official headings are read again however
// the screen is closed, and the rest of the program gets the ones saved meanwhile.
void frm_sabit_bilgiler::done(int result)
{
    core::KomutCalistir(QStringLiteral("ResmiBasliklariOku"), [] { core::ResmiBasliklariOku(); });
    // Set and not cleared again, so a mode button can no longer start a conversion while the
    // screen closes.
    YilYukleniyor = true;
    forms::Dialog::done(result);
}

}  // namespace settings
