/*
 * Keeps the schools of a year file: the boxes on top hold one school, the grid below lists those
 * stored. The number box also carries the mode: enabled, a save adds a new school; disabled, it
 * changes the one picked from the list. Two sets of read values are kept apart, yuklenen_ for the
 * school in the boxes, used by the save, and listedekiler_ for the list, used by the delete.
 * Filling or clearing the boxes ends with markSaved, so that only later typing counts as an edit.
 * After a save or a delete the list is read again.
 */
#include "settings/frm_Okul_tanimlama.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/ColumnFit.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace settings {

// Opens the year file for this one call and lends f a depot on it, which ends with the call, so f
// must copy out what it needs and keep no reference to the depot. When the command fails the
// result is false, and a variable f was to fill may still hold its initial value.
template <class F>
bool frm_Okul_tanimlama::calis(const QString& etiket, F f)
{
    return core::KomutCalistir(etiket, [&] {
        db::Database yil = core::YilVeritabaniAc(dosya_);
        OkulDeposu depo(yil);
        f(depo);
    });
}

// dosya_ is taken from the session once, here. The reads, the save and the delete all go by it, so
// they stay on one file for as long as the dialog lives.
frm_Okul_tanimlama::frm_Okul_tanimlama(const QString& dugumKodu, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugumKodu), dosya_(core::oturum().ArsivTuru)
{
    setWindowTitle(QStringLiteral("Okul Tanımlama"));
    setCentring(Centring::OverMainWindow);
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txt[0] = new QLineEdit(this);
    txt[0]->setMaxLength(kOkulNoUzunlugu);
    // The pattern also accepts no digits at all, so the box can be emptied while typing; whether
    // the number will do is left to the check at the save.
    txt[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), txt[0]));
    txt[1] = new QLineEdit(this);
    txt[1]->setMaxLength(kOkulAdiUzunlugu);
    Cmb_Tur = new QComboBox(this);
    Cmb_Tur->setEditable(true);
    Cmb_Tur->lineEdit()->setMaxLength(kOkulAlanUzunlugu);
    txtIl = new QLineEdit(this);
    txtIlce = new QLineEdit(this);
    txtEPosta = new QLineEdit(this);
    txtTelefon = new QLineEdit(this);
    for (QLineEdit* e : {txtIl, txtIlce, txtEPosta, txtTelefon})
        e->setMaxLength(kOkulAlanUzunlugu);
    form->addRow(QStringLiteral("Okul No"), txt[0]);
    form->addRow(QStringLiteral("Okul Türü"), Cmb_Tur);
    form->addRow(QStringLiteral("Okul Adı"), txt[1]);
    form->addRow(QStringLiteral("Okul Il :"), txtIl);
    form->addRow(QStringLiteral("Okul Ilçe :"), txtIlce);
    form->addRow(QStringLiteral("E Posta :"), txtEPosta);
    form->addRow(QStringLiteral("Telefon :"), txtTelefon);
    ana->addLayout(form);
    sp1 = new grid::GridView(this);
    sp1->setObjectName(QStringLiteral("sp1"));
    {
        grid::Grid& g = *sp1->grid();
        g.setMaxCols(7);
        g.setMaxRows(0);
        g.setColWidth(0, 0);
        const struct {
            const char16_t* baslik;
            double genislik;
        } sutunlar[] = {{u"Okul No", 14.88}, {u"Okul Adı", 32.5}, {u"Okul Türü", 13.25}, {u"İL", 10},
                        {u"İLÇE", 9.87},     {u"E posta", 11},    {u"Telefon", 11}};
        // Grid columns count from 1 and the table from 0, hence c - 1. The order has to match the
        // array h in OkullariListele, and column 1 must stay the number, which the click and the
        // delete read from there.
        for (int c = 1; c <= 7; ++c) {
            g.setHeaderText(c, QString::fromUtf16(sutunlar[c - 1].baslik));
            g.setColWidth(c, sutunlar[c - 1].genislik);
        }
        // The list only shows the schools; a number typed into it would pick
        // the wrong school on the next click, so every column is locked.
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    ana->addWidget(sp1, 1);
    ana->addWidget(new QLabel(QStringLiteral("Konaklıkta kalan öğrencilerin geldiği okullar ve türleri burada girilir. "
                                             "Kayıtlı okullar listelenir; listeden bir okula tıklayınca bilgileri\n"
                                             "değiştirmek veya silmek için yukarıda gösterilir. Bir sütun başlığına "
                                             "tıklayınca liste o sütuna göre alfabetik sıralanır."),
                              this));
    auto* dugmeler = new QHBoxLayout;
    Cmd_Yeni_Kayit = new QPushButton(QStringLiteral("Y&eni Kayıt"), this);
    Cmd_Kaydet = new QPushButton(QStringLiteral("K&ayıt"), this);
    CMD_SIL = new QPushButton(QStringLiteral("&Sil"), this);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    dugmeler->addStretch();
    for (QPushButton* d : {Cmd_Yeni_Kayit, Cmd_Kaydet, CMD_SIL, Cmd_Cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    setEscapeButton(Cmd_Cikis);
    // eventFilter gets the keys of these widgets before they do. A box added to the form needs an
    // entry here and a successor there, or Enter will not move on from it.
    for (QWidget* w : {static_cast<QWidget*>(txt[0]), static_cast<QWidget*>(Cmb_Tur),
                       static_cast<QWidget*>(Cmb_Tur->lineEdit()), static_cast<QWidget*>(txt[1]),
                       static_cast<QWidget*>(txtIl), static_cast<QWidget*>(txtIlce),
                       static_cast<QWidget*>(txtEPosta), static_cast<QWidget*>(txtTelefon)})
        w->installEventFilter(this);
    // Tab follows the boxes as they are read, top to bottom, then the list
    // and the buttons.
    {
        const QList<QWidget*> sira{txt[0], Cmb_Tur, txt[1], txtIl, txtIlce, txtEPosta, txtTelefon, sp1,
                                   Cmd_Yeni_Kayit, Cmd_Kaydet, CMD_SIL, Cmd_Cikis};
        for (int i = 1; i < sira.size(); ++i)
            setTabOrder(sira[i - 1], sira[i]);
    }

    connect(Cmd_Yeni_Kayit, &QPushButton::clicked, this, [this] {
        // The offer comes first, since clearing drops what is typed. Refilling the types
        // afterwards does no harm: OkulTurleriniDoldur keeps the box's text, which is empty by
        // then.
        if (!baskaKayitaGecilebilir())
            return;
        OkulAlanlariTemizle();
        OkulTurleriniDoldur();
    });
    connect(Cmd_Kaydet, &QPushButton::clicked, this, [this] { Cmd_Kaydet_Click(); });
    connect(CMD_SIL, &QPushButton::clicked, this, &frm_Okul_tanimlama::CMD_SIL_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(sp1->grid(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& g = *sp1->grid();
        // Row 0 is the header: a click there sorts and loads no school, so it needs no offer to
        // save. The sort compares as text in each column, which puts school 10 before school 9.
        if (e->row == 0) {
            if (e->col >= 1)
                g.sortAll({{e->col, 1, grid::Compare::Text}});
            return;
        }
        if (e->row < 1 || e->row > g.maxRows() || !baskaKayitaGecilebilir())
            return;
        OkulGetir(g.text(e->row, 1).toLongLong());
        // Switches yeniKayitModu off, so the next save changes this school instead of adding one.
        // It also keeps the number, by which the school is found, from being edited.
        txt[0]->setEnabled(false);
    });
    resize(900, 560);

    OkullariListele();
    // The screen opens ready for a new school, its number box focused and
    // empty: what is typed first never lands in a stored school. A stored
    // one is shown by a click in the list.
    OkulTurleriniDoldur();
    OkulAlanlariTemizle();
}

// The texts that make up the edited school. A box left out here would not count as an edit, and
// its text could be dropped without a question.
QStringList frm_Okul_tanimlama::editState() const
{
    return {txt[0]->text(), Cmb_Tur->currentText(), txt[1]->text(), txtIl->text(),
            txtIlce->text(), txtEPosta->text(), txtTelefon->text()};
}

bool frm_Okul_tanimlama::baskaKayitaGecilebilir()
{
    // Another school or a new one would drop what is typed: offered first.
    return forms::offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); });
}

bool frm_Okul_tanimlama::yeniKayitModu() const
{
    // There is no separate flag for the mode, so code that enables or disables the number box also
    // changes what the next save does.
    return txt[0]->isEnabled();
}

void frm_Okul_tanimlama::OkullariListele()
{
    QList<Okul> liste;
    // listedekiler_ is filled along with the list, so that a later delete can compare with what
    // the clerk saw here.
    calis(QStringLiteral("Kaydet"), [&](OkulDeposu& d) { liste = d.okullar(&listedekiler_); });
    grid::Grid& g = *sp1->grid();
    g.setMaxRows(0);
    g.setMaxRows(int(liste.size()));
    for (int r = 1; r <= liste.size(); ++r) {
        const Okul& o = liste[r - 1];
        const QString h[7] = {QString::number(o.Okul_No), o.Okul_Adi, o.Okul_Turu, o.Okul_Il, o.Okul_Ilce, o.E_Posta, o.Telefon};
        for (int c = 1; c <= 7; ++c)
            g.setText(r, c, h[c - 1]);
    }
    // A school saved with a longer address or e-mail widens its column.
    grid::growColumnsToContents(*sp1);
}

void frm_Okul_tanimlama::OkulTurleriniDoldur()
{
    QStringList turler;
    calis(QStringLiteral("Kaydet"), [&](OkulDeposu& d) { turler = d.okulTurleri(); });
    // Clearing the list empties the edit line, and the first item added to an empty list becomes
    // the current one. Without putting the text back, a refill would replace the typed type with
    // the first in the list.
    const QString metin = Cmb_Tur->currentText();
    Cmb_Tur->clear();
    Cmb_Tur->addItems(turler);
    Cmb_Tur->setEditText(metin);
}

void frm_Okul_tanimlama::OkulGetir(qint64 no)
{
    std::optional<Okul> o;
    calis(QStringLiteral("Kaydet"), [&](OkulDeposu& d) { o = d.okul(no, &yuklenen_); });
    // The school may be gone from the file since the list was read; the boxes then keep their
    // texts.
    if (!o)
        return;
    txt[0]->setText(QString::number(o->Okul_No));
    OkulTurleriniDoldur();
    Cmb_Tur->setEditText(o->Okul_Turu);
    txt[1]->setText(o->Okul_Adi);
    txtIl->setText(o->Okul_Il);
    txtIlce->setText(o->Okul_Ilce);
    txtEPosta->setText(o->E_Posta);
    txtTelefon->setText(o->Telefon);
    // Last on purpose: set before the boxes are filled, the mark would make the loaded texts look
    // like edits.
    markSaved();
}

void frm_Okul_tanimlama::OkulAlanlariTemizle()
{
    // Back to the mode for a new school. It has to come before setFocus below, because a disabled
    // box takes no focus.
    txt[0]->setEnabled(true);
    txt[0]->clear();
    Cmb_Tur->setEditText(QString());
    for (QLineEdit* e : {txt[1], txtIl, txtIlce, txtEPosta, txtTelefon})
        e->clear();
    markSaved();
    txt[0]->setFocus();
}

// Goes through checking the boxes, the write permission, the question, the write and the reload;
// each step that fails returns false and leaves the typed texts in place. The question is left out
// when degisiklikSorulsun is false, for a new school, and when nothing was edited.
bool frm_Okul_tanimlama::Cmd_Kaydet_Click(bool degisiklikSorulsun)
{
    const OkulKontrolSonucu k =
        OkulBilgisiKontrol(txt[0]->text(), Cmb_Tur->currentText(), txt[1]->text(), txtIl->text(), txtIlce->text());
    if (!k.gecerli()) {
        sys::msgBox(k.mesaj, sys::vbOKOnly);
        // The place in this array is the value of k.kutu: 1 leads to the number, 2 to the type, 3
        // to the name, and 0 to no box.
        QWidget* odak[] = {nullptr, txt[0], Cmb_Tur, txt[1], txtIl, txtIlce};
        if (QWidget* w = odak[int(k.kutu)])
            w->setFocus();
        return false;
    }
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return false;
    // A stored school is written over only after a question, "Hayır"
    // preselected: Enter alone never changes it.
    if (degisiklikSorulsun && !yeniKayitModu() && hasUnsavedChanges()
        && sys::prompter().message({QStringLiteral("%1 No'lu okulun kayıtlı bilgileri değiştirilsin mi?").arg(txt[0]->text()),
                                    windowTitle(), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, this})
               != sys::vbYes)
        return false;
    // The fields follow Okul, not the form: the name comes before the type here, though the form
    // shows the type first. All but the number are strings, so a swapped pair would compile and be
    // stored in the wrong fields.
    Okul o{txt[0]->text().toLongLong(), txt[1]->text(), Cmb_Tur->currentText(), txtIl->text(),
           txtIlce->text(),             txtEPosta->text(), txtTelefon->text()};
    core::KayitBildirimi sonuc;
    // yazildi tells only that the write ran without an error; what became of the school is in
    // sonuc, which is looked at after it. The mode is read from the number box inside the command,
    // so the box must not be switched before this point.
    const bool yazildi = common::KayitCalistir(QStringLiteral("Kaydet"), QFileInfo(core::YilDbYolu(dosya_)).fileName(), [&] {
        db::Database yil = core::YilVeritabaniAc(dosya_);
        sonuc = OkulDeposu(yil).yaz(o, yeniKayitModu(), &yuklenen_, common::SoruKutusu(this));
    }, this);
    if (!yazildi)
        return false;   // what is typed stays, still to be saved
    if (!common::Bildir(sonuc, this)) {
        // A number stored already: the keys back on it, to type another.
        if (sonuc.tur == core::KayitTuru::Eklenmis)
            txt[0]->setFocus();
        return false;
    }
    // Also renews listedekiler_; with the old values, a delete after this save would compare
    // against what the school was before it.
    OkullariListele();
    OkulGetir(o.Okul_No);   // what is stored now, also what another copy stored
    markSaved();
    return true;
}

void frm_Okul_tanimlama::CMD_SIL_Click()
{
    const grid::Grid& g = *sp1->grid();
    if (g.maxRows() == 0)
        return;
    // The delete goes by the list's current row, not by the boxes above. The bounds turn "no
    // active row" into a valid one: with three rows, 0 becomes 1 and 5 becomes 3. The question
    // below names the number, so the clerk sees which school is meant.
    const int r = qBound(1, g.activeRow(), g.maxRows());
    const QString metin = g.text(r, 1);
    const qint64 no = metin.toLongLong();
    if (!common::YazmaYetkisiniSor(dugum_, this))
        return;
    OkulDeposu::Kullanim k;
    calis(QStringLiteral("Kaydet"), [&](OkulDeposu& d) { k = d.kullanim(no); });
    // One kind of record is enough to refuse: 0 students and 1 department keep the school just as
    // 12 students and no department do. The message gives both counts.
    if (k.ogrenci > 0 || k.bolum > 0) {
        sys::prompter().message({QStringLiteral("%1 No'lu okul silinemez: bu okula bağlı %2 öğrenci ve %3 bölüm kaydı var.")
                                     .arg(metin).arg(k.ogrenci).arg(k.bolum),
                                 QStringLiteral("Uyarı"), sys::vbExclamation, this});
        return;
    }
    if (sys::msgBox(metin + QStringLiteral(" No'lu kaydı silmek istediğinizden emin misiniz?"), sys::vbYesNo) != sys::vbYes)
        return;
    core::KayitBildirimi sonuc;
    if (!common::KayitCalistir(QStringLiteral("Kaydet"), QFileInfo(core::YilDbYolu(dosya_)).fileName(), [&] {
            // Compares with listedekiler_, since the school was picked in the list; yuklenen_
            // belongs to the school in the boxes, which may be another one.
            db::Database yil = core::YilVeritabaniAc(dosya_);
            sonuc = OkulDeposu(yil).sil(no, &listedekiler_, common::SoruKutusu(this));
        }, this))
        return;
    // Deleted, gone already, kept on "Hayır" or refused: the list shows
    // the schools as stored now.
    common::Bildir(sonuc, this);
    OkullariListele();
    // With the last school gone there is nothing left to pick, so the boxes return to the entry of
    // a new school.
    if (sp1->grid()->maxRows() == 0)
        OkulAlanlariTemizle();
}

bool frm_Okul_tanimlama::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter moves forward through the boxes as they are read, never
            // back up; from the last box it goes to "Kayıt", where the next
            // Enter saves.
            QWidget* sonraki = nullptr;
            if (watched == txt[0]) sonraki = Cmb_Tur;
            // The editable list takes its keys itself, its edit line gets them from it.
            else if (watched == Cmb_Tur || watched == Cmb_Tur->lineEdit()) sonraki = txt[1];
            else if (watched == txt[1]) sonraki = txtIl;
            else if (watched == txtIl) sonraki = txtIlce;
            else if (watched == txtIlce) sonraki = txtEPosta;
            else if (watched == txtEPosta) sonraki = txtTelefon;
            else if (watched == txtTelefon) sonraki = Cmd_Kaydet;
            // The key ends here. Passed on, Enter would reach the dialog, where it can press a
            // button while the clerk only means to go to the next box. Other keys, and Enter in
            // widgets outside this chain, go to the base class.
            if (sonraki) {
                sonraki->setFocus();
                return true;
            }
        }
    }
    return forms::Dialog::eventFilter(watched, event);
}

}  // namespace settings
