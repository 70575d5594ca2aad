/*
 * Edits one room at a time, identified by building, floor and room number, beside a list of all
 * rooms stored. A key typed by hand is looked up in the list by OdaBilgileriniGetir, and a row
 * clicked or reached by arrow key is loaded by SatirYukle. Changing a key empties the detail
 * boxes, since they belonged to another room. Two flags tie this together: yukleniyor_ is on while
 * code fills the boxes, so that their signals do not count as typing, and degisti_ marks values
 * still to be saved. After a successful save or delete the boxes are cleared and the list is read
 * anew.
 */
#include "rooms/frm_oda_tanimlama.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "common/Yetki.h"
#include "rooms/OnayVeSecim.h"

#include <QKeyEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <optional>

namespace rooms {

// The empty test runs before the move, and only one branch is evaluated. An empty code falls back
// to the session's active menu code; the result is what the permission checks use.
frm_oda_tanimlama::frm_oda_tanimlama(QWidget* parent, QString dugum)
    : forms::Dialog(parent), dugum_(dugum.isEmpty() ? core::oturum().AktifMenuKodu : std::move(dugum))
{
    setWindowTitle(QStringLiteral("Bina / Oda Tanımlama"));
    setClientSizeTwips(11400, 8400);
    const QString sari = QStringLiteral("background-color: #FFFFC0;");
    // The label is returned because one of them, yatakEtiketi_, changes its text with the room
    // type.
    auto etiket = [&](const QString& metin, double top) {
        auto* e = new QLabel(metin, this);
        placeTwips(e, 120, top, 1500, 315);
        return e;
    };
    etiket(QStringLiteral(" Bina No"), 160);
    bina_ = new QComboBox(this);
    bina_->setEditable(true);
    bina_->lineEdit()->setMaxLength(kBinaUzunlugu);
    placeTwips(bina_, 1680, 120, 1800, 315);
    etiket(QStringLiteral(" Kat No"), 560);
    kat_ = new QComboBox(this);
    kat_->setEditable(true);
    kat_->lineEdit()->setMaxLength(kKatUzunlugu);
    placeTwips(kat_, 1680, 520, 1800, 315);
    etiket(QStringLiteral(" Oda No"), 960);
    oda_ = new QLineEdit(this);
    oda_->setMaxLength(kOdaUzunlugu);
    placeTwips(oda_, 1680, 920, 1800, 315);
    etiket(QStringLiteral(" Oda Türü"), 1360);
    tur_ = new QComboBox(this);
    // The order matters: other code takes index 0 for kYatakhane and index 1 for kDiger when it
    // picks the label of the bed box.
    tur_->addItems({kYatakhane, kDiger});
    tur_->setCurrentIndex(-1);
    placeTwips(tur_, 1680, 1320, 1800, 315);
    yatakEtiketi_ = etiket(QStringLiteral(" Yatak Sayısı"), 1760);
    yatak_ = new QLineEdit(this);
    placeTwips(yatak_, 1680, 1720, 1800, 315);
    etiket(QStringLiteral(" Dolap Sayısı"), 2160);
    dolap_ = new QLineEdit(this);
    placeTwips(dolap_, 1680, 2120, 1800, 315);
    etiket(QStringLiteral(" Metrekare"), 2560);
    m2_ = new QLineEdit(this);
    placeTwips(m2_, 1680, 2520, 1800, 315);
    etiket(QStringLiteral(" Açıklama"), 2960);
    aciklama_ = new QPlainTextEdit(this);
    placeTwips(aciklama_, 1680, 2920, 4400, 900);
    for (QWidget* w : std::initializer_list<QWidget*>{bina_, kat_, oda_, tur_, yatak_}) w->setStyleSheet(sari);
    auto* sayi = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this);
    // One validator can serve both boxes. It allows up to four digits and also an empty box.
    yatak_->setValidator(sayi);
    dolap_->setValidator(sayi);
    // Up to six digits, then optionally a comma or point with at most two more: 12,5 and 12.50
    // pass, 12.505 does not.
    m2_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}([.,][0-9]{0,2})?")), this));

    auto* yardimFrame = new QGroupBox(this);
    placeTwips(yardimFrame, 6300, 60, 4980, 3780);
    auto* yardim = new QPlainTextEdit(yardimFrame);
    yardim->setReadOnly(true);
    placeTwips(yardim, 90, 150, 4800, 3540);
    yardim->setPlainText(QStringLiteral(
        " Konaklıktaki Bina, bu binalardaki kat ve odaların girişi bu \nbölümden yapılmaktadır. Yatak ve dolap sayıları "
        "\ngerekli listelerde kullanılacaktır. Yatakhane haricindeki \nodalar DİĞER olarak tanımlanacaktır. Açıklamalarına "
        "bu     \nbölümlerin neler olduğunu girebilirsiniz. Listede kayıtlı mevcut \nBina,Kat ve  Odalar "
        "görüntülenmektedir. Mouse ile \nistediğiniz odaya ait bilgileri ekranın  solundaki bilgi giriş \nkısmına "
        "getirip düzeltme veya silme işlemi yapabilirsiniz.       * Sarı \nrenkli bölümler girilmesi mecbur alanlardır. "
        "Kat No bölümünde belirtilen Binaya ait girilmiş katlar gosterilecektir.                       Listeyi "
        "Alfabetik sıralamak için sütun \nbaşlıklarına tıklayabilirsiniz.\n"));

    liste_ = new grid::GridView(this);
    placeTwips(liste_, 120, 3960, 11160, 3420);
    auto* dugmeler = new QGroupBox(this);
    placeTwips(dugmeler, 5400, 7440, 5880, 840);
    auto* kayit = new QPushButton(QStringLiteral("K&ayıt"), dugmeler);
    placeTwips(kayit, 120, 180, 1800, 540);
    auto* sil = new QPushButton(QStringLiteral("&Sil"), dugmeler);
    placeTwips(sil, 2040, 180, 1800, 540);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), dugmeler);
    placeTwips(cikis, 3960, 180, 1800, 540);

    grid::Grid& g = izgara();
    g.setMaxCols(8);
    const char* basliklar[] = {"Bina No", "Kat No", "Oda No", "Yatak Sayısı", "Dolap Sayısı", "Metrekare", "Açıklama",
                               "Oda Türü"};
    // SpreadDoldur writes the columns in this order, and SatirYukle and OdaBilgileriniGetir read
    // them by number, so a change here has to be made in all of them.
    for (int c = 1; c <= 8; ++c) g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
    g.setColWidth(7, 30);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);

    // Does nothing while code is filling the boxes, so a loaded room does not count as edited.
    auto isaretle = [this] { if (!yukleniyor_) degisti_ = true; };
    connect(bina_, &QComboBox::editTextChanged, this, [this, isaretle] {
        if (yukleniyor_) return;
        // secondcombo and the clear below change the floor and room boxes; without the flag their
        // own handlers would run in the middle of this one.
        yukleniyor_ = true;
        secondcombo();
        oda_->clear();
        yukleniyor_ = false;
        Temizlik();
        // This must follow Temizlik, which resets degisti_, or the typed key would not count as a
        // change.
        isaretle();
    });
    connect(kat_, &QComboBox::editTextChanged, this, [this, isaretle] {
        if (yukleniyor_) return;
        yukleniyor_ = true;
        // Only the room number depends on the floor, so the building stays.
        oda_->clear();
        yukleniyor_ = false;
        Temizlik();
        isaretle();
    });
    connect(oda_, &QLineEdit::textChanged, this, [this, isaretle] {
        if (yukleniyor_) return;
        // No flag is needed around this call because Temizlik sets it for itself.
        Temizlik();
        isaretle();
    });
    // The lookup waits until the number is finished. Run on each keystroke, it could load room 1
    // while 12 was being typed.
    connect(oda_, &QLineEdit::editingFinished, this, [this] {
        if (!oda_->text().isEmpty()) OdaBilgileriniGetir();
    });
    connect(yatak_, &QLineEdit::editingFinished, this, [this] {
        // The lockers take the number of beds as their starting value: 6 beds give 6 lockers. The
        // locker box follows in the form, where a different number can be typed.
        if (!oda_->text().isEmpty()) dolap_->setText(yatak_->text());
    });
    // textEdited reports typing only, while textChanged of the description also fires when code
    // sets the text; there the test in isaretle is what keeps a load from counting as an edit.
    for (QLineEdit* e : {yatak_, dolap_, m2_}) connect(e, &QLineEdit::textEdited, this, isaretle);
    connect(aciklama_, &QPlainTextEdit::textChanged, this, isaretle);
    connect(tur_, &QComboBox::activated, this, [this, isaretle](int i) {
        yatakEtiketi_->setText(i == 0 ? QStringLiteral(" Yatak Sayısı") : QStringLiteral(" Kapasite"));
        isaretle();
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0) {
            // A click on a heading sorts by that column. The block spans all eight columns so that
            // each room's values stay together in one row.
            if (e->col >= 1) izgara().sort(grid::Block{1, 1, izgara().maxRows(), 8}, {grid::SortKey{e->col, 1}});
        } else {
            SatirYukle(e->row);
            // A row just loaded equals what the list shows, so there is nothing to save yet.
            degisti_ = false;
        }
    });
    kayitDugmesi_ = kayit;
    // Key preview routes keys to previewKey ahead of the focused box, which the Enter and arrow
    // handling needs.
    setKeyPreview(true);
    connect(kayit, &QPushButton::clicked, this, &frm_oda_tanimlama::Kayit);
    connect(sil, &QPushButton::clicked, this, &frm_oda_tanimlama::Sil);
    connect(cikis, &QPushButton::clicked, this, &frm_oda_tanimlama::reject);
    setEscapeCloses(true);

    core::KomutCalistir(QStringLiteral("SpreadDoldur"), [this] {
        veri_ = std::make_unique<OdaTanimlama>(core::YilVeritabaniAc());
        SpreadDoldur();
    });
}

frm_oda_tanimlama::~frm_oda_tanimlama() = default;

grid::Grid& frm_oda_tanimlama::izgara() const
{
    return *liste_->grid();
}

// Reads every room anew and resets the building and floor boxes. It leaves the detail boxes alone,
// so callers clear those with Temizlik, and it ends with nothing marked as changed.
void frm_oda_tanimlama::SpreadDoldur()
{
    if (!veri_) return;
    yukleniyor_ = true;
    const auto odalar = veri_->TumOdalar();
    grid::Grid& g = izgara();
    // Going through zero rows drops the old content before the new size is set.
    g.setMaxRows(0);
    g.setMaxRows(int(odalar.size()));
    int r = 0;
    for (const auto& s : odalar) {
        ++r;
        const QString hucreler[] = {s.bina, s.kat, s.oda, s.yatak, s.dolap, s.m2, s.aciklama, s.tur};
        for (int c = 1; c <= 8; ++c) g.setText(r, c, hucreler[c - 1]);
    }
    bina_->clear();
    kat_->clear();
    bina_->addItems(veri_->Binalar());
    // Adding items to the empty box selects the first building, so the text is blanked again.
    bina_->setEditText(QString());
    yukleniyor_ = false;
    degisti_ = false;
}

// Refills the floors for the building now in the box and leaves the floor text blank. Both callers
// have yukleniyor_ on, since these changes would otherwise start the floor handler.
void frm_oda_tanimlama::secondcombo()
{
    kat_->clear();
    if (veri_) kat_->addItems(veri_->KatlarHam(bina_->currentText()));
    kat_->setEditText(QString());
}

void frm_oda_tanimlama::Temizlik()
{
    // The earlier value is put back rather than false, so a caller that is itself loading keeps
    // its guard.
    const bool once = yukleniyor_;
    yukleniyor_ = true;
    yatak_->clear();
    dolap_->clear();
    m2_->clear();
    aciklama_->clear();
    tur_->setCurrentIndex(-1);
    yukleniyor_ = once;
    degisti_ = false;
}

void frm_oda_tanimlama::anahtarlariBosalt()
{
    // Unguarded, each of these changes would run a key handler and leave degisti_ set on an empty
    // form.
    yukleniyor_ = true;
    bina_->setEditText(QString());
    kat_->setEditText(QString());
    oda_->clear();
    yukleniyor_ = false;
}

// Copies a list row into the boxes without touching degisti_; each caller decides whether the
// loaded values count as changed. Rows outside 1 to maxRows are ignored.
void frm_oda_tanimlama::SatirYukle(int satir)
{
    grid::Grid& g = izgara();
    if (satir < 1 || satir > g.maxRows()) return;
    yukleniyor_ = true;
    bina_->setEditText(g.text(satir, 1));
    // The building has to be in place before its floors are read, and the floor text is set
    // afterwards because secondcombo blanks it.
    secondcombo();
    kat_->setEditText(g.text(satir, 2));
    oda_->setText(g.text(satir, 3));
    yatak_->setText(g.text(satir, 4));
    dolap_->setText(g.text(satir, 5));
    m2_->setText(g.text(satir, 6));
    aciklama_->setPlainText(g.text(satir, 7));
    // The match is by beginning and ignores case, so a shortened type in the cell still finds its
    // entry. No match gives -1, and the label below then reads as for beds.
    tur_->setCurrentIndex(tur_->findText(g.text(satir, 8), Qt::MatchStartsWith));
    yatakEtiketi_->setText(tur_->currentIndex() == 1 ? QStringLiteral(" Kapasite") : QStringLiteral(" Yatak Sayısı"));
    yukleniyor_ = false;
}

void frm_oda_tanimlama::OdaBilgileriniGetir()
{
    grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r) {
        // All three parts must be equal, since the same room number can occur on another floor or
        // in another building.
        if (g.text(r, 1) == bina_->currentText() && g.text(r, 2) == kat_->currentText() && g.text(r, 3) == oda_->text()) {
            SatirYukle(r);
            degisti_ = false;
            return;
        }
    }
    // No row carries this key, so it is treated as a new room still to be saved.
    degisti_ = true;
}

bool frm_oda_tanimlama::kaydet()
{
    // Nothing written (a room another copy stored under the new key is not
    // written over, one it deleted not added back): the values stay in the
    // boxes, still to be saved.
    std::optional<core::KayitBildirimi> bildirim;
    common::KayitCalistir(QStringLiteral("Kaydet"), QFileInfo(veri_->veritabani().path()).fileName(), [&] {
        bildirim = veri_->KisaKaydet(bina_->currentText(), kat_->currentText(), oda_->text(), yatak_->text(),
                                     dolap_->text(), m2_->text(), aciklama_->toPlainText(), tur_->currentText(),
                                     common::SoruKutusu(this));
    }, this);
    // bildirim stays empty when the command ended before giving a result. That counts as not
    // saved, just like a notice for which Bildir returns false.
    if (!bildirim || !common::Bildir(*bildirim, this)) return false;
    degisti_ = false;
    return true;
}

bool frm_oda_tanimlama::Kayit()
{
    if (!veri_) return false;
    // A key part made only of spaces counts as missing, and the save then stops without a message.
    if (bina_->currentText().trimmed().isEmpty() || kat_->currentText().trimmed().isEmpty() ||
        oda_->text().trimmed().isEmpty())
        return false;
    if (!common::DegisiklikYetkisiVarmi(dugum_, this)) return false;
    if (!kaydet()) return false;
    // Clearing starts only after the save succeeded, so a refused one leaves everything typed in
    // place. The reload then brings the stored room into the list.
    Temizlik();
    anahtarlariBosalt();
    SpreadDoldur();
    bina_->setFocus();
    return true;
}

bool frm_oda_tanimlama::Sil()
{
    if (!veri_ || !common::DegisiklikYetkisiVarmi(dugum_, this)) return false;
    if (sys::msgBox(QStringLiteral("Silmek istediğinizden emin misiniz ?"), sys::vbYesNo | sys::vbQuestion,
                    QStringLiteral("Dikkat")) != sys::vbYes)
        return false;
    // The trimmed key is read once, so the usage check and the delete work on the same room.
    const QString b = bina_->currentText().trimmed(), k = kat_->currentText().trimmed(), o = oda_->text().trimmed();
    if (b.isEmpty() || k.isEmpty() || o.isEmpty()) return false;
    std::optional<core::KayitBildirimi> bildirim;
    core::KomutCalistir(QStringLiteral("Silme"), [&] {
        // A room in use is not deleted here either.
        if (!veri_->KullanimKontrol(Seviye::Oda, b, k, o).kullanimda) {
            // Only the room listed: one another copy changed is asked about,
            // one it made again under the key stays, and the clerk is told
            // (the values stay shown).
            bildirim = veri_->KisaSil(b, k, o, common::SoruKutusu(this));
            // A notice that comes back without a title gets the usual one, so its box has a
            // caption.
            if (bildirim->baslik.isEmpty()) bildirim->baslik = QStringLiteral("Dikkat");
        } else {
            // For a room in use bildirim stays empty, so the test below returns false and the
            // boxes keep their values.
            sys::msgBox(o + QStringLiteral(" nolu oda öğrenceiler tarafından kullanılıyor. Bu odayı silemezsiniz"),
                        sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dikkat"));
        }
    });
    if (!bildirim || !common::Bildir(*bildirim, this)) return false;
    degisti_ = false;
    Temizlik();
    anahtarlariBosalt();
    SpreadDoldur();
    bina_->setFocus();
    return true;
}

// Returning true means that the key is used up; false lets it go on to the focused widget.
bool frm_oda_tanimlama::previewKey(QKeyEvent* event)
{
    const int tus = event->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    QWidget* odak = focusWidget();
    // Focus can sit on a widget inside the grid view, so its descendants count as the list too.
    // The same holds for the line edits of the editable combos below.
    if (odak == liste_ || (odak && liste_->isAncestorOf(odak))) {
        // In the list: Up and Down load the row above or below, Enter goes to "K&ayıt".
        grid::Grid& g = izgara();
        const int r = g.activeRow();
        if (enter) {
            kayitDugmesi_->setFocus();
            return true;
        }
        // Up in row 1 and Down in the last row are not handled here: with 5 rows, Down moves from
        // 4 to 5 and does nothing special in 5.
        if ((tus == Qt::Key_Up && r > 1) || (tus == Qt::Key_Down && r >= 1 && r < g.maxRows())) {
            const int yeni = tus == Qt::Key_Up ? r - 1 : r + 1;
            g.setActiveCell(yeni, 1);
            SatirYukle(yeni);
            degisti_ = true;
            return true;
        }
        return false;
    }
    // The room type and the description are left out, so arrow keys still choose a type and Enter
    // still starts a new line in the description.
    const bool kutu = odak == oda_ || odak == yatak_ || odak == dolap_ || odak == m2_ ||
                      (odak && (bina_->isAncestorOf(odak) || odak == bina_ || kat_->isAncestorOf(odak) || odak == kat_));
    if (kutu && (enter || tus == Qt::Key_Down)) {
        // In the building and floor boxes too, Down moves to the next field instead of stepping
        // through the entries.
        focusNextChild();
        return true;
    }
    // The building is the first field, so Up stops there rather than wrapping round to the end of
    // the form.
    if (kutu && tus == Qt::Key_Up && odak != bina_ && !bina_->isAncestorOf(odak)) {
        focusPreviousChild();
        return true;
    }
    return false;
}

forms::SaveQuestion frm_oda_tanimlama::saveQuestion() const
{
    return {QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), windowTitle(), sys::vbInformation};
}

bool frm_oda_tanimlama::saveChanges()
{
    // The closing save makes the same checks as the button; a refused or
    // failed save keeps the dialog open with what was typed.
    const bool anahtarVar = !bina_->currentText().trimmed().isEmpty() && !kat_->currentText().trimmed().isEmpty() &&
                            !oda_->text().trimmed().isEmpty();
    // The tests run from left to right, so an incomplete key is refused before any permission
    // check. Unlike Kayit it neither clears the form nor reloads the list.
    return anahtarVar && common::DegisiklikYetkisiVarmi(dugum_, this) && kaydet();
}

}  // namespace rooms
