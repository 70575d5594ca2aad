/*
 * Common base of the windows that drive the shared browser: it supplies their buttons, grids, date
 * boxes and waiting panel, and guards their runs. Work goes between basla and bitir: basla refuses
 * while this window or the browser is busy, and bitir frees the window again and carries out a
 * close that was put off. Cancelling does not end a run by itself; it sets iptal_ and cancels the
 * browser, and the run must still reach bitir. The command buttons follow calisiyor_ and the
 * browser's busy state together.
 */
#include "eregister/screens/aktarimpaneli/TarayiciEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eregister {

TarayiciEkrani::TarayiciEkrani(AnaPencere& ana, const QString& nesneAdi, const QString& baslik)
    : QWidget(&ana, Qt::Window), ana_(ana)
{
    setObjectName(nesneAdi);
    setWindowTitle(baslik);
    // Another screen or the menu driving the browser: no command of this one
    // may start meanwhile.
    connect(ana_.tarayici(), &Tarayici::beklemeBasladi, this, [this] { komutlariAyarla(); });
    connect(ana_.tarayici(), &Tarayici::beklemeBitti, this, [this] { komutlariAyarla(); });
}

QPushButton* TarayiciEkrani::dugme(const QString& metin, const char* ad)
{
    auto* d = new QPushButton(metin, this);
    d->setObjectName(QLatin1String(ad));
    return d;
}

void TarayiciEkrani::yerlesimKur(QLayout* ust, const QString& aktarBaslik, const QString& kaydetBaslik,
                                 const std::function<void()>& aktar, const std::function<void()>& kaydet)
{
    auto* alt = new QHBoxLayout;
    QPushButton* al = dugme(aktarBaslik, "CmdAktar");
    QPushButton* kaydetDugmesi = dugme(kaydetBaslik, "kaydetCmd");
    QPushButton* kapat = dugme(QStringLiteral("İptal"), "kapatCmd");
    // Only these two are registered as commands and get disabled during a run. The İptal button
    // stays usable, and its close() goes through closeEvent.
    komutEkle(al);
    komutEkle(kaydetDugmesi);
    alt->addWidget(al);
    alt->addWidget(kaydetDugmesi);
    alt->addStretch(1);
    alt->addWidget(kapat);
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(ust, 1);
    dikey->addLayout(alt);
    connect(al, &QPushButton::clicked, this, aktar);
    connect(kaydetDugmesi, &QPushButton::clicked, this, kaydet);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
}

QVBoxLayout* TarayiciEkrani::sinifSutunu(QTableWidget* siniflar)
{
    auto* sol = new QVBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("Aktarım Yapılacak Sınıflar"), this);
    baslik->setAlignment(Qt::AlignCenter);
    sol->addWidget(baslik);
    sol->addWidget(siniflar, 1);
    return sol;
}

// Needs tarihKutulariniKur to have run first, since it places the date boxes made there.
QGridLayout* TarayiciEkrani::tarihSatiri()
{
    auto* tarihler = new QGridLayout;
    tarihler->addWidget(new QLabel(QStringLiteral(" Başlangıç Devamsızlık Tarihi :"), this), 0, 0);
    tarihler->addWidget(basTarihi_, 0, 1);
    tarihler->addWidget(new QLabel(QStringLiteral(" Bitiş Devamsızlık Tarihi :"), this), 1, 0);
    tarihler->addWidget(bitTarihi_, 1, 1);
    return tarihler;
}

void TarayiciEkrani::paneliKur(QWidget* alan)
{
    // The panel is a child of the area but in no layout of it, so it floats over the content and
    // eventFilter has to position it.
    panelAlani_ = alan;
    panel_ = new QFrame(alan);
    panel_->setObjectName(QStringLiteral("bekleyinFrame"));
    static_cast<QFrame*>(panel_)->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    auto* dikey = new QVBoxLayout(panel_);
    auto* bekleyiniz = new QLabel(QStringLiteral("Lütfen Bekleyiniz.."), panel_);
    QFont f = bekleyiniz->font();
    f.setPointSize(f.pointSize() + 10);
    f.setBold(true);
    bekleyiniz->setFont(f);
    bekleyiniz->setAlignment(Qt::AlignCenter);
    aciklama_ = new QLabel(QStringLiteral("..."), panel_);
    aciklama_->setObjectName(QStringLiteral("AciklamaLbl"));
    aciklama_->setAlignment(Qt::AlignCenter);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), panel_);
    iptal->setObjectName(QStringLiteral("bekleyinIptalCmd"));
    connect(iptal, &QPushButton::clicked, this, &TarayiciEkrani::iptalEt);
    dikey->addWidget(bekleyiniz);
    dikey->addWidget(aciklama_);
    dikey->addWidget(iptal, 0, Qt::AlignCenter);
    panel_->hide();
    alan->installEventFilter(this);
}

void TarayiciEkrani::tarihKutulariniKur()
{
    // Goes over the addresses of the two members, so that each new box is stored in its own member
    // and can be told apart for its name.
    for (QDateEdit** k : {&basTarihi_, &bitTarihi_}) {
        *k = new QDateEdit(QDate::currentDate(), this);
        (*k)->setObjectName(k == &basTarihi_ ? QStringLiteral("Txt_Devamsizlik_Bas")
                                             : QStringLiteral("Txt_Devamsizlik_Bit"));
        (*k)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        (*k)->setCalendarPopup(true);
        // Checked once a date is entered, not at every keystroke.
        (*k)->setKeyboardTracking(false);
        // The lambda keeps the box itself, because k ends with the loop.
        QDateEdit* kutu = *k;
        connect(kutu, &QDateEdit::dateChanged, this, [this, kutu] { tarihDenetle(kutu); });
    }
}

void TarayiciEkrani::tarihDenetle(QDateEdit* kutu)
{
    // The setDate calls below emit dateChanged again; without this flag the check would re-enter
    // itself and could show a second message.
    if (tarihAyarlaniyor_) return;
    tarihAyarlaniyor_ = true;
    const QDate bugun = QDate::currentDate();
    // Today's limit comes first, so the comparison with the start date sees the corrected value.
    if (kutu->date() > bugun) {
        sys::msgBox(QStringLiteral("İleriye Dönük Tarih Girmeyiniz!"), sys::vbOKOnly, QStringLiteral("Dikkat"), this);
        kutu->setDate(bugun);
        kutu->setFocus();
    }
    // With a start of the 10th, an end of the 5th is put back to the 10th.
    if (kutu == bitTarihi_ && bitTarihi_->date() < basTarihi_->date()) {
        sys::msgBox(QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz!"), sys::vbCritical,
                    QStringLiteral("Dikkat"), this);
        bitTarihi_->setDate(basTarihi_->date());
        bitTarihi_->setFocus();
    }
    tarihAyarlaniyor_ = false;
}

bool TarayiciEkrani::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == panelAlani_ && olay->type() == QEvent::Resize && panel_) {
        // Keeps a 10 pixel margin on each side until the 420 limit: an area 300 wide gives a panel
        // of 280 at x 10, one 800 wide gives 420 at x 190.
        const QSize boyut(qMin(panelAlani_->width() - 20, 420), 150);
        panel_->setGeometry(QRect(QPoint((panelAlani_->width() - boyut.width()) / 2,
                                         (panelAlani_->height() - boyut.height()) / 2),
                                  boyut));
    }
    // The event is only observed here and goes on to the area as usual.
    return QWidget::eventFilter(nesne, olay);
}

// After true the caller must finish with bitir on every way out, or the window stays busy and
// refuses to close. After false nothing has changed and bitir must not be called.
bool TarayiciEkrani::basla()
{
    if (calisiyor_ || ana_.tarayici()->mesgul()) return false;
    calisiyor_ = true;
    iptal_ = false;
    if (panel_) {
        aciklama_->clear();
        // A made-up resize sends the panel through the same placement code, so it is centred even
        // if the area has not been resized since paneliKur.
        QResizeEvent e(panelAlani_->size(), panelAlani_->size());
        eventFilter(panelAlani_, &e);
        panel_->show();
        panel_->raise();
    }
    komutlariAyarla();
    // Lets the panel appear before the work begins. The flag is already set and the buttons
    // disabled, so a click handled here cannot start a second run.
    QApplication::processEvents();
    return true;
}

void TarayiciEkrani::bitir()
{
    // Must be cleared before close() below; otherwise closeEvent would take the run as still going
    // and refuse again.
    calisiyor_ = false;
    if (panel_) panel_->hide();
    komutlariAyarla();
    if (kapatIstendi_) close();
}

void TarayiciEkrani::aciklama(const QString& metin)
{
    if (aciklama_) aciklama_->setText(metin);
    // Draws the new text in the middle of a run and also lets a click on İptal through, so iptal_
    // may have changed when this returns.
    QApplication::processEvents();
}

void TarayiciEkrani::iptalEt()
{
    if (!calisiyor_) return;
    iptal_ = true;
    ana_.tarayici()->iptal();
}

void TarayiciEkrani::komutlariAyarla()
{
    // Worked out afresh from both states each time, so the end of a browser wait does not enable
    // the buttons while this window's own run goes on.
    const bool serbest = !calisiyor_ && !ana_.tarayici()->mesgul();
    for (QPushButton* d : komutlar_) d->setEnabled(serbest);
}

void TarayiciEkrani::closeEvent(QCloseEvent* olay)
{
    // Closing in mid-run is put off: the request is noted, the run cancelled and the event
    // refused, and bitir closes the window once the work has unwound.
    if (calisiyor_) {
        kapatIstendi_ = true;
        iptalEt();
        olay->ignore();
        return;
    }
    QWidget::closeEvent(olay);
}

QTableWidget* TarayiciEkrani::izgara(const char* ad, const QStringList& basliklar, QWidget* ebeveyn)
{
    auto* t = new QTableWidget(0, int(basliklar.size()), ebeveyn);
    t->setObjectName(QLatin1String(ad));
    t->setHorizontalHeaderLabels(basliklar);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

QString TarayiciEkrani::hucre(const QTableWidget* izgara, int satir, int sutun)
{
    const QTableWidgetItem* h = izgara->item(satir, sutun);
    // A cell that was never filled has no item and reads as empty text.
    return h ? h->text().trimmed() : QString();
}

void TarayiciEkrani::hucreYaz(QTableWidget* izgara, int satir, int sutun, const QString& metin)
{
    auto* h = new QTableWidgetItem(metin);
    h->setFlags(h->flags() & ~Qt::ItemIsEditable);
    // The table takes ownership of the item and deletes the one it replaces.
    izgara->setItem(satir, sutun, h);
}

void TarayiciEkrani::secimHucresi(QTableWidget* izgara, int satir, int sutun, bool secili, bool kilitli)
{
    auto* h = new QTableWidgetItem;
    // A locked cell has no flags at all, so it cannot be clicked, yet it keeps its check state and
    // secili still reads it.
    h->setFlags(kilitli ? Qt::ItemFlags() : (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
    h->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
    izgara->setItem(satir, sutun, h);
}

bool TarayiciEkrani::secili(const QTableWidget* izgara, int satir, int sutun)
{
    const QTableWidgetItem* h = izgara->item(satir, sutun);
    return h && h->checkState() == Qt::Checked;
}

}  // namespace eregister
