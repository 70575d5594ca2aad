/*
 * Builds the widgets of a backup screen and hands them back as plain pointers, leaving most of the
 * signal wiring to the screen. The grid functions share one convention: column 0 shows the file
 * name and keeps the full path under Qt::UserRole, which listing writes, lookup reads and renaming
 * brings up to date. The password row works as an event filter, first on its own box and, from an
 * Enter press on, on the whole application until that key is released.
 */
#include "maintenance/ui/YedekIzgarasi.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Oturum.h"

#include "maintenance/Yedekleme.h"
#include "platform/sys/Beeper.h"
#include "platform/sys/Prompter.h"

namespace maintenance {

QTableWidget* YedekIzgarasiYap(QWidget* sahip)
{
    auto* g = new QTableWidget(0, 3, sahip);
    g->setObjectName(QStringLiteral("vaSpread1"));
    g->setHorizontalHeaderLabels({QStringLiteral("Dosya Adı"), QStringLiteral("Dosya Boyutu"), QStringLiteral("Yedek Tarihi")});
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A backup is chosen by its row: the arrows move between the rows and
    // Tab goes on to the buttons, as from any other control.
    g->setTabKeyNavigation(false);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setColumnWidth(1, 110);
    g->setColumnWidth(2, 140);
    return g;
}

bool YedekleriGoster(QTableWidget* izgara, const QString& klasor)
{
    const QList<YedekSatiri> satirlar = YedekleriListele(klasor);
    // Going through zero rows deletes the old items with their stored paths and clears the
    // selection, so the refill starts from an empty grid.
    izgara->setRowCount(0);
    izgara->setRowCount(static_cast<int>(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r) {
        const YedekSatiri& s = satirlar.at(r);
        auto* ad = new QTableWidgetItem(s.ad);
        // The path travels with the name cell, so later lookups need neither the folder nor the
        // position in the list.
        ad->setData(Qt::UserRole, s.yol);
        izgara->setItem(r, 0, ad);
        auto* boyut = new QTableWidgetItem(BoyutMetni(s.boyut));
        boyut->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Renaming opens the edit triggers for the whole grid, so the size and date cells have to
        // refuse editing by their own flags. The name cell keeps its editable flag.
        boyut->setFlags(boyut->flags() & ~Qt::ItemIsEditable);
        izgara->setItem(r, 1, boyut);
        auto* tarih = new QTableWidgetItem(TarihMetni(s.tarih));
        tarih->setFlags(tarih->flags() & ~Qt::ItemIsEditable);
        izgara->setItem(r, 2, tarih);
    }
    if (!satirlar.isEmpty()) izgara->selectRow(0);
    return !satirlar.isEmpty();
}

// A negative row, such as currentRow() gives without a current cell, is answered without asking
// the grid. A row past the end has no item and gives the same empty string.
QString SatirinYolu(const QTableWidget* izgara, int satir)
{
    const QTableWidgetItem* i = satir >= 0 ? izgara->item(satir, 0) : nullptr;
    return i ? i->data(Qt::UserRole).toString() : QString();
}

int AdinSatiri(const QTableWidget* izgara, const QString& ad)
{
    // Rows are searched from the top and the first match wins. The null test comes first because a
    // cell without an item has no text to compare.
    for (int r = 0; r < izgara->rowCount(); ++r)
        if (izgara->item(r, 0) && izgara->item(r, 0)->text().compare(ad, Qt::CaseInsensitive) == 0) return r;
    return -1;
}

void YedekAdiDuzenlenebilir(QTableWidget* izgara, QWidget* ekran)
{
    izgara->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // With `ekran` as the context object the connection ends when the screen is destroyed.
    QObject::connect(izgara, &QTableWidget::itemChanged, ekran, [izgara, ekran](QTableWidgetItem* oge) {
        if (oge->column() != 0) return;
        // The cell text is already the new name here, while the stored path is still the old one.
        // With "/y/a" stored and "b" typed, this yields folder "/y", old name "a" and new name
        // "b".
        const QFileInfo eski(oge->data(Qt::UserRole).toString());
        if (eski.fileName().isEmpty()) return;
        const Sonuc s = YedekAdiniDegistir(eski.absolutePath(), eski.fileName(), oge->text());
        // The setText and setData calls below would raise itemChanged again and re-enter this
        // handler. The blocker silences the grid until the handler returns; the cell still
        // repaints, since the model is a separate object.
        const QSignalBlocker sessiz(izgara);
        if (!s.ok) {
            oge->setText(eski.fileName());
            sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), ekran);
            return;
        }
        // Accepted, so the trimmed text is the file's name now.
        oge->setText(oge->text().trimmed());
        // The stored path has to follow the new name, or the next rename and SatirinYolu would
        // start from a file name that is gone.
        oge->setData(Qt::UserRole, eski.absoluteDir().filePath(oge->text()));
    });
}

QLabel* BaslikEtiketi(const QString& metin, QWidget* sahip)
{
    auto* l = new QLabel(metin, sahip);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The widgets belong to their Qt parents, so the returned struct owns nothing and may be copied
// and dropped freely. Slot buttons, options and the "..." button come back unconnected.
YedekEkraniParcalari YedekEkraniKur(QWidget* ekran, QVBoxLayout* ana, const YedekEkraniMetinleri& m,
                                    const QString& yedekKlasoru, const QString& tasinabilir)
{
    YedekEkraniParcalari p;
    ana->addWidget(BaslikEtiketi(m.baslik, ekran));
    p.sifre = new SifreSatiri(ekran);
    ana->addWidget(p.sifre);
    // Without a backup folder the free space text is made for the program folder instead.
    p.Label4 = new QLabel(BosYerMetni(yedekKlasoru.isEmpty() ? core::oturum().ProgramKlasoru : yedekKlasoru), ekran);
    ana->addWidget(p.Label4);

    auto* orta = new QHBoxLayout;
    p.sol = new QVBoxLayout;
    p.Frame3 = new QGroupBox(QStringLiteral("Yedeğin Yeri"), ekran);
    auto* f3 = new QVBoxLayout(p.Frame3);
    p.Option2 = new QRadioButton(m.diskSecenegi, p.Frame3);
    p.Option3 = new QRadioButton(m.tasinabilirSecenegi, p.Frame3);
    p.Option3->setToolTip(tasinabilir);
    p.Option2->setChecked(true);
    // The removable option is created in either case and only hidden when nothing is configured,
    // so callers may use Option3 without a null test.
    p.Option3->setVisible(!tasinabilir.isEmpty());
    f3->addWidget(p.Option2);
    f3->addWidget(p.Option3);
    p.sol->addWidget(p.Frame3);

    p.Fra_Path = new QGroupBox(QStringLiteral("Yedek Yolu"), ekran);
    auto* fp = new QHBoxLayout(p.Fra_Path);
    p.Txt_Path = new QLineEdit(yedekKlasoru, p.Fra_Path);
    p.Txt_Path->setObjectName(QStringLiteral("Txt_Path"));
    p.Command1 = new QPushButton(QStringLiteral("..."), p.Fra_Path);
    p.Command1->setFixedWidth(32);
    fp->addWidget(p.Txt_Path, 1);
    fp->addWidget(p.Command1);
    p.sol->addWidget(p.Fra_Path);

    auto* parola = new QHBoxLayout;
    parola->addWidget(new QLabel(m.arsivSifresi, ekran));
    p.txtArsivSifresi = new QLineEdit(ekran);
    p.txtArsivSifresi->setObjectName(QStringLiteral("txtArsivSifresi"));
    p.txtArsivSifresi->setEchoMode(QLineEdit::Password);
    parola->addWidget(p.txtArsivSifresi, 1);
    p.sol->addLayout(parola);

    p.Frame2 = new QGroupBox(QStringLiteral("Yedekler"), ekran);
    auto* f2 = new QVBoxLayout(p.Frame2);
    for (int i = 0; i < 9; ++i) {
        // Indexes 0 and 8 are slots 1 and 9. With the flag off only these two lose their access
        // key; slots 2 to 8 keep theirs.
        const bool tus = m.ilkVeSonSlotaErisimTusu || (i != 0 && i != 8);
        p.slotlar[i] = new QPushButton(SlotBasligi(i + 1, tus), p.Frame2);
        // The object name counts from 0 and the caption from 1: "cmdYedekAl(0)" is the button of
        // slot 1.
        p.slotlar[i]->setObjectName(QStringLiteral("cmdYedekAl(%1)").arg(i));
        p.slotlar[i]->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        f2->addWidget(p.slotlar[i]);
    }
    p.sol->addWidget(p.Frame2);
    orta->addLayout(p.sol);
    p.vaSpread1 = YedekIzgarasiYap(ekran);
    p.vaSpread1->setMinimumWidth(430);
    orta->addWidget(p.vaSpread1, 1);
    ana->addLayout(orta, 1);
    return p;
}

// `slot` must lie in 1 to 9, as it indexes the table as slot - 1. Without the access key "1.
// &Pazartesi Yedeği" becomes "1. Pazartesi Yedeği".
QString SlotBasligi(int slot, bool erisimTusu)
{
    static const char* const basliklar[] = {"1. &Pazartesi Yedeği", "2. &Salı Yedeği", "3. Ça&rşamba Yedeği",
                                            "4. P&erşembe Yedeği", "5. &Cuma Yedeği", "6. C&umartesi Yedeği",
                                            "7. P&azar Yedeği", "8. &Dönem Sonu Yedeği", "9. &Yıl Sonu Yedeği"};
    QString b = QString::fromUtf8(basliklar[slot - 1]);
    if (!erisimTusu) b.remove(u'&');
    return b;
}

SifreSatiri::SifreSatiri(QWidget* sahip) : QWidget(sahip)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(QStringLiteral(" Şifre:"), this);
    txtSifre = new QLineEdit(this);
    txtSifre->setObjectName(QStringLiteral("txtSifre"));
    txtSifre->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(txtSifre);
    l->addWidget(Label2);
    l->addWidget(txtSifre, 1);
    // Enter is taken here and goes no further: passed on, it would press the
    // slot button that takes the focus once the password is right.
    txtSifre->installEventFilter(this);
}

bool SifreSatiri::eventFilter(QObject* nesne, QEvent* olay)
{
    const bool basma = olay->type() == QEvent::KeyPress;
    const bool birakma = olay->type() == QEvent::KeyRelease;
    // Only key events may be cast to QKeyEvent. For other events k stays null, which also makes
    // `enter` false.
    const auto* k = basma || birakma ? static_cast<QKeyEvent*>(olay) : nullptr;
    const bool enter = k && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    if (enterTutuluyor_ && enter) {
        // The Enter that opened the screen, still held down: its repeats
        // would press the button the focus went to.
        if (birakma && !k->isAutoRepeat()) {
            enterTutuluyor_ = false;
            qApp->removeEventFilter(this);
        }
        // Only repeated presses are swallowed. The real release has just ended the hold above and
        // goes on to its receiver, as does a fresh press.
        return basma && k->isAutoRepeat();
    }
    if (nesne == txtSifre && basma && enter) {
        if (!k->isAutoRepeat()) {
            // The hold starts before dene(), because dene() emits `acildi` and the focus may
            // already have moved when it returns.
            enterTutuluyor_ = true;
            qApp->installEventFilter(this);
            dene();
            // dene() returns nothing, so its outcome is read from the box, which it disables only
            // after a right password.
            if (txtSifre->isEnabled()) {
                // Wrong password: the box stays for another try.
                enterTutuluyor_ = false;
                qApp->removeEventFilter(this);
            }
        }
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void SifreSatiri::dene()
{
    if (!KullaniciSifresiDogru(txtSifre->text())) {
        sys::msgBox(QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), sys::vbOKOnly, QStringLiteral("NERKO"), this);
        sys::beep();
        txtSifre->clear();
        return;
    }
    // The box is emptied and disabled before the signal goes out, so listeners run with the row
    // already closed, and eventFilter relies on the disabled state afterwards.
    txtSifre->clear();
    txtSifre->setEnabled(false);
    hide();
    emit acildi();
}

}  // namespace maintenance
