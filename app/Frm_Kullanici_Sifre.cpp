/*
 * Manages the users and their rights: the left grid lists the users, the right one shows the read
 * and write ticks of the selected user. Moving to another row loads that user's ticks through
 * yetkileri_oku; yetkileri_yaz checks and stores the row in aktifSatir_, which its callers set
 * first. The enabled state of KayitTus doubles as the mark of unsaved edits, and yukleniyor_ is on
 * while code fills the grids, so that its own changes do not count as edits. Stored name, stored
 * hash and newly typed password travel as item roles on the user's row.
 */
#include "app/Frm_Kullanici_Sifre.h"

#include "app/Frm_Anaform.h"
#include "app/KullaniciRaporlari.h"
#include "app/PasswordHash.h"
#include "app/Rights.h"
#include "app/RightsGrid.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "app/Users.h"
#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/AddedRow.h"
#include "platform/sys/Prompter.h"
#include "platform/text/TurkishText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr int kHashRole = Qt::UserRole;        // stored hash of the row's user
// The password typed but not saved yet. Empty means the stored one is kept; yetkileri_yaz and
// geriAl clear it.
constexpr int kNewPasswordRole = Qt::UserRole + 1;
// Empty on a row that was never saved, and that is how geriAl, satiriSil and yetkileri_yaz tell a
// new user from a stored one.
constexpr int kOldNameRole = Qt::UserRole + 2; // the name the row was loaded with

// The password cell is edited blind and starts empty.
class SifreDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Always a plain line edit with hidden echo, so the typed characters do not show while the
    // cell is open.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setEchoMode(QLineEdit::Password);
        return e;
    }
    // Left empty on purpose: the base version would put the cell's text, the mask, into the
    // editor, and committing it would make the dots the new password.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    // Typing "abc" puts "abc" under kNewPasswordRole and the mask in the cell; the hash under
    // kHashRole stays until the save. Opening the cell and leaving it empty changes nothing, so a
    // stored user keeps his password. The setData calls raise itemChanged, which enables KayitTus.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        if (typed.isEmpty())
            return;
        model->setData(index, typed, kNewPasswordRole);
        model->setData(index, Frm_Kullanici_Sifre::sifreMaskesi(), Qt::DisplayRole);
    }
};

// Editor of the name column: it limits the length of a name and makes Enter lead on to the
// password cell.
class AdDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The cast relies on the standard delegate giving a QLineEdit for a text cell, so column 0
        // must hold nothing but text.
        auto* e = static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, o, i));
        e->setMaxLength(20);
        return e;
    }

protected:
    // Enter after a name goes on to the password cell and opens it, as
    // Tab does: the password typed next is the password, not a new name.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // The keypad's Enter carries KeypadModifier, so that one modifier is let through;
            // Enter with Ctrl, Shift or Alt goes to the base class.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                && !(k->modifiers() & ~Qt::KeypadModifier)) {
                // The commit has to come before the close, because closing the editor does not by
                // itself write its text into the cell.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }
};

}  // namespace

// The same six dots for every password, so the cell shows that there is one but not how long it
// is.
QString Frm_Kullanici_Sifre::sifreMaskesi()
{
    return QStringLiteral("••••••");
}

Frm_Kullanici_Sifre::Frm_Kullanici_Sifre(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Kullanici_Sifre"));
    setWindowTitle(QStringLiteral("Kullanıcı Belirleme ve Şifre Verme"));
    auto* main = new QHBoxLayout(this);

    auto* sol = new QVBoxLayout;
    auto* kutu1 = new QGroupBox(QStringLiteral("Kullanıcı İsimleri"), this);
    auto* k1 = new QVBoxLayout(kutu1);
    vaSpread1 = new QTableWidget(0, 2, kutu1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels({QStringLiteral("Kullanıcı"), QStringLiteral("Sifresi")});
    vaSpread1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    vaSpread1->setItemDelegateForColumn(0, new AdDelegate(vaSpread1));
    vaSpread1->setItemDelegateForColumn(1, new SifreDelegate(vaSpread1));
    vaSpread1->setSelectionMode(QAbstractItemView::SingleSelection);
    vaSpread1->setContextMenuPolicy(Qt::CustomContextMenu);
    vaSpread1->installEventFilter(this);
    k1->addWidget(vaSpread1);
    sol->addWidget(kutu1);
    auto* adSatiri = new QHBoxLayout;
    adSatiri->addWidget(new QLabel(QStringLiteral(" Kullanıcı Adı"), this));
    wkul = new QLabel(this);
    wkul->setObjectName(QStringLiteral("wkul"));
    QFont bf = wkul->font();
    bf.setBold(true);
    wkul->setFont(bf);
    adSatiri->addWidget(wkul, 1);
    sol->addLayout(adSatiri);
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default, so an Enter in a grid could press one of
        // them, "Kullanıcı Sil" for instance. Switching it off keeps Enter for the grids.
        b->setAutoDefault(false);
        return b;
    };
    Command3 = makeButton("Command3", QStringLiteral("Y&eni Kullanıcı"));
    Command6 = makeButton("Command6", QStringLiteral("Kullanıcı &Sil"));
    KayitTus = makeButton("KayitTus", QStringLiteral("K&aydet"));
    Command5 = makeButton("Command5", QStringLiteral("&Yazdır"));
    Command7 = makeButton("Command7", QStringLiteral("Menü &Listesi"));
    Command2 = makeButton("Command2", QStringLiteral("Çı&kış"));
    for (auto* b : {Command3, Command6, KayitTus, Command5, Command7, Command2})
        sol->addWidget(b);
    main->addLayout(sol, 1);

    auto* kutu2 = new QGroupBox(QStringLiteral("Programlar"), this);
    auto* k2 = new QVBoxLayout(kutu2);
    vaSpread2 = new QTableWidget(0, 4, kutu2);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    // The tick columns are headed by whole words: a heading breaks only
    // between words, never inside one.
    vaSpread2->setHorizontalHeaderLabels({QStringLiteral("Program Adı"), QStringLiteral("Okuma"),
                                          QStringLiteral("Yazma"), QStringLiteral("Kod")});
    vaSpread2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The tick columns are as wide as their captions.
    for (int c : {1, 2}) {
        const QString baslik = vaSpread2->horizontalHeaderItem(c)->text();
        const int kenar = vaSpread2->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, vaSpread2->horizontalHeader());
        // Caption width plus both margins plus 2, but at least 50: with a margin of 4, a caption
        // of 60 pixels gives 70, and one of 30 gives 40 and so 50.
        vaSpread2->setColumnWidth(c, std::max(50, vaSpread2->horizontalHeader()->fontMetrics().horizontalAdvance(baslik) + 2 * kenar + 2));
    }
    // Column 3 holds each row's node key. Loading and saving match ticks to nodes by it, so it is
    // hidden rather than left out.
    vaSpread2->setColumnHidden(3, true);
    vaSpread2->verticalHeader()->setDefaultSectionSize(20);
    vaSpread2->setMinimumWidth(470);
    // No cell opens a text editor here. The ticks are check states, which a click on the box or
    // Space in eventFilter still changes.
    vaSpread2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread2->installEventFilter(this);
    k2->addWidget(vaSpread2);
    auto* tog = new QHBoxLayout;
    Command1 = makeButton("Command1", QStringLiteral("&Okuma İşaretli"));
    Command4 = makeButton("Command4", QStringLiteral("Ya&zma İşaretli"));
    tog->addWidget(Command1);
    tog->addWidget(Command4);
    k2->addLayout(tog);
    main->addWidget(kutu2, 2);

    // Has to run before kullanicilariListele below: that loads the first user's rights, and
    // yetkileri_oku can only tick rows that already exist.
    hakKolonlariniKur();

    connect(Command3, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command6_Click);
    connect(KayitTus, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::KayitTus_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::reject);
    connect(Command1, &QPushButton::clicked, this, [this] { isaretle(1); });
    connect(Command4, &QPushButton::clicked, this, [this] { isaretle(2); });
    connect(Command5, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command7_Click);
    // itemChanged comes for changes made by code as well as by the user; yukleniyor_ tells them
    // apart, so loading a user does not mark him as changed.
    connect(vaSpread2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!yukleniyor_)
            KayitTus->setEnabled(true);
    });
    connect(vaSpread1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!yukleniyor_)
            KayitTus->setEnabled(true);
    });
    // Runs after the current cell has moved, so the row with the edits is "previous". A move
    // between columns of one row asks nothing, and row is -1 when the grid has no current cell.
    connect(vaSpread1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (yukleniyor_ || row == previous || row < 0)
            return;
        // The range test matters because "previous" may be -1, when there was no current row, or
        // may name a row that no longer exists.
        if (KayitTus->isEnabled() && previous >= 0 && previous < vaSpread1->rowCount()) {
            const int c = sys::prompter().message({QStringLiteral("Değişiklikler Kaydedilsin Mi?"),
                                                   QStringLiteral("Değişiklik Yaptınız"),
                                                   sys::vbYesNo | sys::vbQuestion, this});
            if (c == sys::vbYes) {
                // yetkileri_yaz stores the row in aktifSatir_, not the current one, which is
                // already the row being entered.
                aktifSatir_ = previous;
                if (!yazmaYetkisiVar() || !yetkileri_yaz()) {
                    // Refused or failed: the row being left stays current,
                    // its edits on screen and still marked changed.
                    yukleniyor_ = true;
                    // Moving back raises this same signal. With yukleniyor_ on it returns at once;
                    // otherwise, KayitTus being still enabled, the question would come again, this
                    // time for the row just refused.
                    vaSpread1->setCurrentCell(previous, 0);
                    yukleniyor_ = false;
                    // A mouse press selects the row it hit after this; the
                    // selection follows the current row again once it is done.
                    QMetaObject::invokeMethod(this, [this, previous] {
                        if (vaSpread1->currentRow() == previous)
                            vaSpread1->setCurrentCell(previous, 0, QItemSelectionModel::ClearAndSelect);
                    }, Qt::QueuedConnection);
                    return;
                }
            } else {
                // Only the name and password are put back here. The ticks need no undoing, since
                // yetkileri_oku below replaces them with those of the row being entered.
                geriAl(previous);
            }
        }
        aktifSatir_ = row;
        yetkileri_oku(row);
    });
    connect(vaSpread1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu Satir_Islemi(this);
        Satir_Islemi.setTitle(QStringLiteral("Satır İşlemi"));
        QAction* ekle = Satir_Islemi.addAction(QStringLiteral("Satır &Ekle"));
        Satir_Islemi.addSeparator();
        QAction* sil = Satir_Islemi.addAction(QStringLiteral("Satir &Sil"));
        // exec waits for the choice and returns null when the menu is dismissed, which matches
        // neither action, so nothing happens.
        QAction* c = Satir_Islemi.exec(vaSpread1->viewport()->mapToGlobal(at));
        if (c == ekle)
            Satir_Ekle_Click();
        else if (c == sil)
            Satir_Sil_Click();
    });

    kullanicilariListele();
    resize(900, 620);
}

// Builds the rows of the rights grid once; later only their check states change. Whether a row is
// a node or a heading is kept solely in the ItemIsUserCheckable flag of its tick cells, and hucre,
// yetkileri_oku, yetkileri_yaz, isaretle and hakSatirlari all test that flag. A heading made
// checkable would be saved as if it were a node.
void Frm_Kullanici_Sifre::hakKolonlariniKur()
{
    yukleniyor_ = true;
    const auto rows = rightsGridRows();
    vaSpread2->setRowCount(int(rows.size()));
    int r = 0;
    for (const RightsRow& row : rows) {
        auto* cap = new QTableWidgetItem(row.captionText());
        cap->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (row.kind == RightsRowKind::Section || row.kind == RightsRowKind::NodeSection)
            cap->setBackground(QColor(255, 174, 174));
        else if (row.kind == RightsRowKind::SubSection)
            cap->setBackground(QColor(255, 255, 0));
        vaSpread2->setItem(r, 0, cap);
        for (int c = 1; c <= 2; ++c) {
            auto* tick = new QTableWidgetItem;
            if (row.isNode()) {
                tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                tick->setCheckState(Qt::Unchecked);
            } else {
                tick->setFlags(Qt::ItemIsEnabled);
            }
            vaSpread2->setItem(r, c, tick);
        }
        vaSpread2->setItem(r, 3, new QTableWidgetItem(row.keyText()));
        ++r;
    }
    yukleniyor_ = false;
}

// Gives "1" or "0" for a tick, the text for the caption and key columns, and an empty string for a
// heading's tick cell or a missing item. Empty therefore means "no tick here", not "unticked".
QString Frm_Kullanici_Sifre::hucre(int row, int column) const
{
    const QTableWidgetItem* it = vaSpread2->item(row, column);
    if (!it)
        return {};
    if (column == 1 || column == 2) {
        if (!(it->flags() & Qt::ItemIsUserCheckable))
            return {};
        return it->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    }
    return it->text();
}

// Rebuilds the list from the store, dropping whatever was typed into the rows, and ends with the
// first user loaded.
void Frm_Kullanici_Sifre::kullanicilariListele()
{
    yukleniyor_ = true;
    wkul->clear();
    vaSpread1->setRowCount(0);
    QList<KullaniciOzeti> users;
    core::KomutCalistir(QStringLiteral("Frm_Kullanici_Sifre:Form_Load"), [&] { users = store().kullanicilar(); });
    for (const KullaniciOzeti& u : users) {
        const int r = vaSpread1->rowCount();
        vaSpread1->insertRow(r);
        auto* ad = new QTableWidgetItem(u.ad);
        ad->setData(kOldNameRole, u.ad);
        vaSpread1->setItem(r, 0, ad);
        // A user without a stored hash shows an empty cell instead of the mask, so the missing
        // password can be seen.
        auto* sifre = new QTableWidgetItem(u.sifreOzeti.isEmpty() ? QString() : sifreMaskesi());
        sifre->setData(kHashRole, u.sifreOzeti);
        vaSpread1->setItem(r, 1, sifre);
    }
    // With no users stored, one empty row is added so that there is a place to type the first one.
    if (vaSpread1->rowCount() == 0)
        satirEkle(0);
    // The row-change handler ignores this move because yukleniyor_ is still on; that is why
    // aktifSatir_ and the rights are set by hand afterwards.
    vaSpread1->setCurrentCell(0, 0);
    yukleniyor_ = false;
    aktifSatir_ = 0;
    yetkileri_oku(0);
}

// Both cells get an item at once, because other methods use item(row, 0) and item(row, 1) without
// a null test. yukleniyor_ is put back to what it was rather than to false, since
// kullanicilariListele calls this in the middle of its own loading.
void Frm_Kullanici_Sifre::satirEkle(int at)
{
    const bool y = yukleniyor_;
    yukleniyor_ = true;
    vaSpread1->insertRow(at);
    vaSpread1->setItem(at, 0, new QTableWidgetItem);
    vaSpread1->setItem(at, 1, new QTableWidgetItem);
    yukleniyor_ = y;
}

void Frm_Kullanici_Sifre::geriAl(int row)
{
    // A stored user whose edits were declined shows its stored name and
    // keeps its stored password again, so nothing unsaved looks saved.
    QTableWidgetItem* adItem = vaSpread1->item(row, 0);
    QTableWidgetItem* sifreItem = vaSpread1->item(row, 1);
    if (!adItem || !sifreItem)
        return;
    const QString eskiAd = adItem->data(kOldNameRole).toString();
    // A row never saved has no stored state to return to, so its typed name and password stay.
    if (eskiAd.isEmpty())
        return;
    const bool y = yukleniyor_;
    yukleniyor_ = true;
    adItem->setText(eskiAd);
    // Clearing the role is what drops the new password; resetting only the text would leave it
    // waiting for the next save.
    sifreItem->setData(kNewPasswordRole, QVariant());
    sifreItem->setText(sifreItem->data(kHashRole).toString().isEmpty() ? QString() : sifreMaskesi());
    yukleniyor_ = y;
}

// Gives a notice without a title this window's title and passes on the answer of common::Bildir.
// Both callers take false as "not done" and leave the row in place.
bool Frm_Kullanici_Sifre::bildir(core::KayitBildirimi bildirim)
{
    if (bildirim.baslik.isEmpty())
        bildirim.baslik = windowTitle();
    return common::Bildir(bildirim, this);
}

// Looks up whether a user missing under okunanAd now has another name, going by the rows read for
// him earlier. An empty result means there is no other name to report, and the callers then treat
// him as deleted.
QString Frm_Kullanici_Sifre::baskaAdla(const QString& okunanAd)
{
    // Only the rows read for this very user carry his identities.
    if (okunanAd.isEmpty() || yuklenenAd_ != okunanAd)
        return {};
    QString ad;
    core::KomutCalistir(QStringLiteral("baskaAdla"), [&] { ad = store().simdikiAdi(yuklenenHaklar_); });
    // A name that turkishEquals takes for the same is not reported as a rename.
    return ad.isEmpty() || text::turkishEquals(ad, okunanAd) ? QString() : ad;
}

QString Frm_Kullanici_Sifre::silinecekAd(int row) const
{
    // A stored user is deleted under the name it was stored with, whatever
    // the cell shows meanwhile; a row never saved has only its typed text.
    const QTableWidgetItem* adItem = vaSpread1->item(row, 0);
    if (!adItem)
        return {};
    // A row loaded as "A" whose cell now reads "B" still gives "A", so the question before the
    // delete names the user that satiriSil really removes.
    const QString eskiAd = adItem->data(kOldNameRole).toString().trimmed();
    return eskiAd.isEmpty() ? adItem->text().trimmed() : eskiAd;
}

// Shows the stored rights of the user in this row and remembers them in yuklenenAd_ and
// yuklenenHaklar_, which later saves and deletes compare with the store. It leaves yukleniyor_
// false whatever it was before, so it must not be called in the middle of another loading section.
void Frm_Kullanici_Sifre::yetkileri_oku(int row)
{
    yukleniyor_ = true;
    const QString ad = vaSpread1->item(row, 0) ? vaSpread1->item(row, 0)->text().trimmed() : QString();
    wkul->setText(ad);
    // All ticks are cleared first, because the store's rows only touch the nodes they name; a node
    // without a row would otherwise keep the previous user's tick.
    for (int r = 0; r < vaSpread2->rowCount(); ++r)
        for (int c = 1; c <= 2; ++c)
            if (vaSpread2->item(r, c)->flags() & Qt::ItemIsUserCheckable)
                vaSpread2->item(r, c)->setCheckState(Qt::Unchecked);
    // The rights are read under the stored name, not the one in the cell, so a name still being
    // changed finds its rows. For a row never saved nothing is read and the ticks stay empty.
    const QString yuklenen = vaSpread1->item(row, 0) ? vaSpread1->item(row, 0)->data(kOldNameRole).toString() : QString();
    yuklenenAd_ = yuklenen;
    yuklenenHaklar_.clear();
    if (!yuklenen.isEmpty()) {
        QList<KullaniciSatiri> rows;
        core::KomutCalistir(QStringLiteral("yetkileri_oku"), [&] { rows = store().kullaniciSatirlari(yuklenen); });
        yuklenenHaklar_ = rows;
        for (const KullaniciSatiri& s : rows) {
            for (int r = 0; r < vaSpread2->rowCount(); ++r) {
                // Keys are compared trimmed, and an empty one is skipped, as it would match the
                // first row that has no key. The first matching row takes the ticks.
                if (vaSpread2->item(r, 3)->text().trimmed() == s.Usr_ProgramID.trimmed()
                    && !s.Usr_ProgramID.trimmed().isEmpty()) {
                    vaSpread2->item(r, 1)->setCheckState(s.Usr_Okuma ? Qt::Checked : Qt::Unchecked);
                    vaSpread2->item(r, 2)->setCheckState(s.Usr_Yazma ? Qt::Checked : Qt::Unchecked);
                    break;
                }
            }
        }
    }
    // Grid and store agree now, so the mark of unsaved edits is taken away.
    KayitTus->setEnabled(false);
    yukleniyor_ = false;
}

// Shows the refusal itself, so a caller only has to return. yetkileri_yaz and satiriSil do not
// check the right; whoever calls them must have asked here first.
bool Frm_Kullanici_Sifre::yazmaYetkisiVar()
{
    // The write right of the users node, on every path that writes.
    if (granted(core::oturum().YazmaYetkileri, QString::fromUtf16(kUsersNodeKey)))
        return true;
    sys::prompter().message({saveRefusedText(), saveRefusedTitle(), sys::vbOKOnly, this});
    return false;
}

bool Frm_Kullanici_Sifre::KayitTus_Click()
{
    if (!yazmaYetkisiVar())
        return false;
    // The button saves the row the caret is on, while the row-change handler saves the row being
    // left; aktifSatir_ carries that difference into yetkileri_yaz.
    aktifSatir_ = vaSpread1->currentRow();
    return yetkileri_yaz();
}

// Leaves the row as typing into the password cell would: the new password under its role, the mask
// on show. The row must exist and have its items.
void Frm_Kullanici_Sifre::setSifre(int row, const QString& password)
{
    vaSpread1->item(row, 1)->setData(kNewPasswordRole, password);
    vaSpread1->item(row, 1)->setText(sifreMaskesi());
}

// Checks the row, stores it, rereads it and, for the signed-in user, renews the session. It
// returns true only when the user was stored; on false the callers keep the row current with its
// edits, so every check has to come before the first change to the row's items.
bool Frm_Kullanici_Sifre::yetkileri_yaz()
{
    const int row = aktifSatir_;
    // aktifSatir_ is -1 when KayitTus_Click finds no current row.
    if (row < 0 || row >= vaSpread1->rowCount())
        return false;
    QTableWidgetItem* adItem = vaSpread1->item(row, 0);
    QTableWidgetItem* sifreItem = vaSpread1->item(row, 1);
    const QString ad = adItem->text().trimmed();
    const QString eskiAd = adItem->data(kOldNameRole).toString();
    const QString yeniSifre = sifreItem->data(kNewPasswordRole).toString();
    QString ozet = sifreItem->data(kHashRole).toString();
    wkul->setText(ad);
    // A stored user may be saved without typing a password, since the old hash is there. A new row
    // has no hash and so needs one: name "A" with both empty is refused.
    if (ad.isEmpty() || (yeniSifre.trimmed().isEmpty() && ozet.isEmpty())) {
        sys::prompter().message({QStringLiteral("Kullanıcı adı ve şifre boş olamaz."), windowTitle(),
                                 sys::vbExclamation, this});
        return false;
    }
    // A rename must not merge two users.
    for (int r = 0; r < vaSpread1->rowCount(); ++r) {
        // The comparison runs over the names on screen, so a row not saved yet blocks a name as
        // well; the row's own name is left out.
        if (r != row && text::turkishEquals(vaSpread1->item(r, 0)->text().trimmed(), ad)) {
            sys::prompter().message({userExistsText(), windowTitle(),
                                     sys::vbExclamation, this});
            return false;
        }
    }
    // Ticks are collected by node key and not by row number, so the store does not depend on the
    // order of the grid. Headings have no ticks and are skipped.
    QHash<QString, Tick> ticks;
    for (int r = 0; r < vaSpread2->rowCount(); ++r) {
        if (!(vaSpread2->item(r, 1)->flags() & Qt::ItemIsUserCheckable))
            continue;
        ticks.insert(vaSpread2->item(r, 3)->text().trimmed(),
                     Tick{hucre(r, 1) == QLatin1String("1"), hucre(r, 2) == QLatin1String("1")});
    }
    // Nobody may be left who can manage the users.
    if (!ticks.value(QString::fromUtf16(kUsersNodeKey)).yazma) {
        QStringList kalan = store().yazmaYetkilileri(QString::fromUtf16(kUsersNodeKey));
        // Both names are taken out because the store still knows a renamed user under the old one.
        // If the store lists only "A", and "A" is being renamed to "B" without the write tick,
        // nobody is left and the save is refused; with "C" also listed it goes on.
        kalan.removeIf([&](const QString& u) {
            return text::turkishEquals(u, ad) || (!eskiAd.isEmpty() && text::turkishEquals(u, eskiAd));
        });
        if (kalan.isEmpty()) {
            sys::prompter().message({QStringLiteral("Kullanıcı Belirleme bölümünde yazma yetkisi olan en az bir "
                                                    "kullanıcı kalmalıdır."),
                                     windowTitle(), sys::vbExclamation, this});
            return false;
        }
    }
    if (!yeniSifre.isEmpty()) {
        // Only a newly typed password is hashed; otherwise ozet still holds the stored hash, which
        // is written again. An empty hash ends the save before anything is stored.
        ozet = hashPassword(yeniSifre);
        if (ozet.isEmpty())
            return false;
    }
    const QList<KullaniciSatiri> rows = rowsForSave(ad, ozet, ticks);
    core::KayitBildirimi sonuc;
    // sonuc is filled inside the function handed over, so it is looked at only after ok has shown
    // that the call went through.
    const bool ok = common::KayitCalistir(QStringLiteral("yetkileri_yaz"), QFileInfo(core::SabitDbYolu()).fileName(),
                                        [&] {
                                            // The rights read for this user: the save asks before it
                                            // writes over what another program stored since.
                                            const bool okundu = !eskiAd.isEmpty() && yuklenenAd_ == eskiAd;
                                            // A null pointer in place of the rights read means
                                            // there is nothing to compare with, as for a new user.
                                            sonuc = store().kullaniciyiKaydet(eskiAd, ad, rows,
                                                                              okundu ? &yuklenenHaklar_ : nullptr,
                                                                              common::SoruKutusu(this));
                                        }, this);
    if (!ok)
        return false;   // the edits stay on screen
    // The user shown is gone under his name: renamed by another program
    // rather than deleted, which is said so.
    if (sonuc.tur == core::KayitTuru::Gitmis)
        if (const QString yeniAdi = baskaAdla(eskiAd); !yeniAdi.isEmpty())
            sonuc.metin = QStringLiteral("'%1' kullanıcısı, ekrana getirildikten sonra başka bir yerden '%2' olarak "
                                         "yeniden adlandırılmış.\nDeğişiklikleriniz kaydedilmedi; ekrandaki "
                                         "değerler duruyor.")
                              .arg(eskiAd, yeniAdi);
    // Another program stored a user of this name after the list was read,
    // deleted the user shown, or kept changing his rows: the edits stay on
    // screen.
    if (!bildir(sonuc))
        return false;
    yukleniyor_ = true;
    adItem->setText(ad);
    // The stored name has to be renewed before yetkileri_oku below, which reads the rights under
    // it; with the old name it would look for a user who has just been renamed.
    adItem->setData(kOldNameRole, ad);
    sifreItem->setData(kHashRole, ozet);
    sifreItem->setData(kNewPasswordRole, QVariant());
    sifreItem->setText(sifreMaskesi());
    yukleniyor_ = false;
    // The screen shows the rights as stored now (a value kept on "Hayır",
    // another program's change of a node this save did not write).
    yetkileri_oku(row);
    // The hash comes from the rows just reread and not from ozet, so the row holds what the store
    // holds. It is taken from the first row.
    if (!yuklenenHaklar_.isEmpty())
        sifreItem->setData(kHashRole, yuklenenHaklar_.first().Usr_KullaniciSifre);
    core::Oturum& o = core::oturum();
    // The session is compared with both names, because a signed-in user who renames himself is
    // still known there by the old one.
    const bool kendisi = text::turkishEquals(o.KullaniciAdi, ad)
        || (!eskiAd.isEmpty() && text::turkishEquals(o.KullaniciAdi, eskiAd));
    // Changed rights count at once, without a new sign-in: whoever takes the write right of the
    // users node from himself is refused by yazmaYetkisiVar at the next save. If the reread gave
    // no rows, those sent to the store are used.
    if (kendisi) {
        o.KullaniciAdi = ad;
        o.OkumaYetkileri.clear();
        o.YazmaYetkileri.clear();
        for (const KullaniciSatiri& s : yuklenenHaklar_.isEmpty() ? rows : yuklenenHaklar_) {
            o.OkumaYetkileri.insert(s.Usr_ProgramID, s.Usr_Okuma ? QStringLiteral("1") : QStringLiteral("0"));
            o.YazmaYetkileri.insert(s.Usr_ProgramID, s.Usr_Yazma ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    KayitTus->setEnabled(false);
    return true;
}

// Takes the rows as they stand on screen, unsaved ticks included, so both reports print what is
// shown rather than what is stored. Headings go along with node set to false.
QList<HakSatiri> Frm_Kullanici_Sifre::hakSatirlari() const
{
    QList<HakSatiri> out;
    for (int r = 0; r < vaSpread2->rowCount(); ++r) {
        const bool node = vaSpread2->item(r, 1)->flags() & Qt::ItemIsUserCheckable;
        out.append({vaSpread2->item(r, 0)->text(), node, hucre(r, 1) == QLatin1String("1"),
                    hucre(r, 2) == QLatin1String("1")});
    }
    return out;
}

void Frm_Kullanici_Sifre::Command5_Click()
{
    // currentRow is -1 without a current cell; the first row is taken then, and an empty list
    // gives an empty name.
    const int row = std::max(0, vaSpread1->currentRow());
    const QString ad = vaSpread1->rowCount() > 0 ? vaSpread1->item(row, 0)->text().trimmed() : QString();
    auto r = rpt::make<AR_Kullanici>(ad, hakSatirlari());
    rpt::showReport(*r, this);
}

// Uses the ticks on screen as Command5_Click does, but names no user; the program's version and
// the full path of the usage map file go with them.
void Frm_Kullanici_Sifre::Command7_Click()
{
    auto r = rpt::make<AR_KullanimHaritasi>(hakSatirlari(), Frm_Anaform::surum(),
                                            core::oturum().ProgramKlasoru + u'/' + usageMapFileName());
    rpt::showReport(*r, this);
}

// Ticks or clears a whole column in turn. The label says what the next press does: at "1" all
// nodes are ticked, the label turns to "0" and the button reads "İşaretsiz"; the press after that
// clears them and turns both back. Each column keeps its own label.
void Frm_Kullanici_Sifre::isaretle(int column)
{
    if (vaSpread2->rowCount() == 0)
        return;
    QString& etiket = column == 1 ? okumaEtiket_ : yazmaEtiket_;
    // Enabled outright, so the press counts as an edit even if every tick already stood that way.
    KayitTus->setEnabled(true);
    for (int r = 0; r < vaSpread2->rowCount(); ++r)
        if (vaSpread2->item(r, column)->flags() & Qt::ItemIsUserCheckable)
            vaSpread2->item(r, column)->setCheckState(etiket == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    etiket = etiket == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    QPushButton* b = column == 1 ? Command1 : Command4;
    const QString ad = column == 1 ? QStringLiteral("&Okuma") : QStringLiteral("Ya&zma");
    b->setText(ad + (etiket == QLatin1String("1") ? QStringLiteral(" İşaretli  ") : QStringLiteral(" İşaretsiz")));
}

void Frm_Kullanici_Sifre::Command3_Click()
{
    const int n = vaSpread1->rowCount();
    // An empty last row is already the place for a new user, so a second one is not added below
    // it.
    if (n > 0 && vaSpread1->item(n - 1, 0)->text().trimmed().isEmpty())
        return;
    satirEkle(n);
    // A refused save of the user being left keeps that user current.
    grid::caretToAddedRow(*vaSpread1, n);
}

void Frm_Kullanici_Sifre::Satir_Ekle_Click()
{
    const int n = vaSpread1->rowCount();
    if (n == 0)
        return;
    const int at = vaSpread1->currentRow();
    // On the last row, or without a current one, the new row goes to the end; elsewhere it goes in
    // above the current row. With three rows, caret on 2 gives 3 and caret on 0 gives 0.
    const int yeni = at < 0 || at == n - 1 ? n : at;
    satirEkle(yeni);
    // The name is typed into the new row, not over the user the caret was on.
    grid::caretToAddedRow(*vaSpread1, yeni);
}

// Deletes without asking for confirmation or checking the write right; Command6_Click and
// Satir_Sil_Click do both first. The grid row goes only after the store has answered.
void Frm_Kullanici_Sifre::satiriSil(int row)
{
    const QString ad = vaSpread1->item(row, 0)->data(kOldNameRole).toString();
    if (!ad.isEmpty()) {
        // deleteRefusal gets the signed-in user and all who can manage users, and returns the
        // reason as text; empty means the delete may go on.
        const QString red = deleteRefusal(ad, core::oturum().KullaniciAdi,
                                          store().yazmaYetkilileri(QString::fromUtf16(kUsersNodeKey)));
        if (!red.isEmpty()) {
            sys::prompter().message({red, windowTitle(), sys::vbExclamation, this});
            return;
        }
    }
    // The rights read for this user: a user another program changed since
    // is asked about before he goes ("Hayır" keeps him whole).
    core::KayitBildirimi sonuc;
    const bool ok = common::KayitCalistir(QStringLiteral("Kullanıcı Sil"), QFileInfo(core::SabitDbYolu()).fileName(),
                                        [&] {
                                            // A row never saved has nothing in the store, so only
                                            // its grid row is to be removed and sonuc stays as it
                                            // was constructed.
                                            if (ad.isEmpty())
                                                return;
                                            // The rights in memory belong to yuklenenAd_ and are
                                            // handed over only when that is the user being
                                            // deleted.
                                            const bool okundu = yuklenenAd_ == ad;
                                            sonuc = store().kullaniciSil(ad, okundu ? &yuklenenHaklar_ : nullptr,
                                                                         common::SoruKutusu(this));
                                        }, this);
    if (!ok)
        return;
    // Gone already under his name: renamed by another program rather than
    // deleted, the user is not gone; the row now shows him under his new
    // name with his rights as stored.
    if (sonuc.kaydedildi && sonuc.tur == core::KayitTuru::Gitmis) {
        if (const QString yeniAdi = baskaAdla(ad); !yeniAdi.isEmpty()) {
            sys::prompter().message({QStringLiteral("'%1' kullanıcısı, başka bir yerden '%2' olarak yeniden "
                                                    "adlandırılmış; silinmedi.")
                                         .arg(ad, yeniAdi),
                                     windowTitle(), sys::vbExclamation, this});
            yukleniyor_ = true;
            vaSpread1->item(row, 0)->setText(yeniAdi);
            // Text and stored name change together, since yetkileri_oku reads by the stored one
            // and a later save or delete goes by it too.
            vaSpread1->item(row, 0)->setData(kOldNameRole, yeniAdi);
            yukleniyor_ = false;
            // The rights grid shows the current row's user, so it is reloaded only when that is
            // the row concerned.
            if (vaSpread1->currentRow() == row)
                yetkileri_oku(row);
            return;
        }
    }
    if (!bildir(sonuc)) {
        // The user stays (kept on "Hayır", given new rights meanwhile, made
        // again under his name, rows that kept changing): the screen shows
        // him as stored now.
        if (vaSpread1->currentRow() == row)
            yetkileri_oku(row);
        return;
    }
    // Removing the current row moves the current cell. With yukleniyor_ on, the row-change handler
    // does not offer to save the edits of a user who no longer exists.
    yukleniyor_ = true;
    vaSpread1->removeRow(row);
    yukleniyor_ = false;
    if (vaSpread1->rowCount() > 0) {
        // The row that moved up takes the place, or the new last one: deleting row 2 of three
        // gives min(2, 1), so row 1; deleting row 0 gives row 0.
        const int r = std::min(row, vaSpread1->rowCount() - 1);
        vaSpread1->setCurrentCell(r, 0);
        aktifSatir_ = r;
        yetkileri_oku(r);
    }
}

// Unlike Satir_Sil_Click this also works on the only row left. A row without any name is removed
// without a question, and the question has its second button, "no", as the default.
void Frm_Kullanici_Sifre::Command6_Click()
{
    const int row = vaSpread1->currentRow();
    if (vaSpread1->rowCount() == 0 || row < 0)
        return;
    if (!yazmaYetkisiVar())
        return;
    const QString ad = silinecekAd(row);
    if (!ad.isEmpty()) {
        const int c = sys::prompter().message(
            {QStringLiteral("'") + ad + QStringLiteral("' Kullanıcısını Silmek İstediğinizden Eminmisiniz ?"),
             core::ProgramAdi(), sys::vbYesNo | sys::vbDefaultButton2, this});
        if (c != sys::vbYes)
            return;
    }
    satiriSil(row);
}

void Frm_Kullanici_Sifre::Satir_Sil_Click()
{
    const int row = vaSpread1->currentRow();
    // The context menu and the Delete key keep at least one row in the list.
    if (vaSpread1->rowCount() < 2 || row < 0)
        return;
    if (!yazmaYetkisiVar())
        return;
    const QString ad = silinecekAd(row);
    const int c = sys::prompter().message({QStringLiteral("< ") + ad + QStringLiteral(" > Kullanıcı tanımını silmek istiyor musunuz?"),
                                           windowTitle(), sys::vbYesNo | sys::vbExclamation, this});
    if (c != sys::vbYes)
        return;
    satiriSil(row);
}

// Watches the keys that reach the two grids; a true return keeps the key from the grid's own
// handling.
bool Frm_Kullanici_Sifre::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpread2 && event->type() == QEvent::KeyPress) {
        // Space ticks: on a tick cell that cell, on a node's caption its
        // read tick.
        auto* k = static_cast<QKeyEvent*>(event);
        const int row = vaSpread2->currentRow();
        const int col = vaSpread2->currentColumn();
        // Only columns 0 to 2 count; the caption column stands for the read tick in column 1.
        if (k->key() == Qt::Key_Space && !(k->modifiers() & ~Qt::KeypadModifier) && row >= 0 && col >= 0 && col <= 2) {
            QTableWidgetItem* tick = vaSpread2->item(row, col == 0 ? 1 : col);
            if (tick && (tick->flags() & Qt::ItemIsUserCheckable) && (tick->flags() & Qt::ItemIsEnabled))
                tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            // Returned on headings too, where Space then does nothing. On a tick cell the grid
            // would handle Space itself and turn the tick back again.
            return true;
        }
    }
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Insert) {
            Satir_Ekle_Click();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            Satir_Sil_Click();
            return true;
        }
        // Enter on the last row adds a row; the Enter that ends the typing
        // of a cell (a new user's password) only ends it, and an empty last
        // row gets no empty row after it.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && vaSpread1->currentRow() == vaSpread1->rowCount() - 1 && QApplication::focusWidget() == vaSpread1
            && vaSpread1->item(vaSpread1->currentRow(), 0)
            && !vaSpread1->item(vaSpread1->currentRow(), 0)->text().trimmed().isEmpty()) {
            // Adds the row without moving the caret, so no question about unsaved edits comes up
            // here.
            satirEkle(vaSpread1->rowCount());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// KayitTus_Click is the save handed over, so the write right and the checks of yetkileri_yaz hold
// on closing as well.
void Frm_Kullanici_Sifre::reject()
{
    // Every way of closing comes here (the close box through QDialog's own
    // close handling); a refused save keeps the screen open with the edits.
    if (forms::offerToSave(this, KayitTus->isEnabled(),
                           {QStringLiteral("Değişiklikler Kaydedilsin Mi?"), QStringLiteral("Değişiklik Yaptınız"),
                            sys::vbQuestion},
                           [this] { return KayitTus_Click(); }))
        QDialog::reject();
}

}  // namespace app
