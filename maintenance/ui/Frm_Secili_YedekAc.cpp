/*
 * Offers the restorable databases among the given file names as a tick list and hands back the
 * ticked ones. The constructor filters the names through turu and stores each original name behind
 * its tick box. The all and none buttons change the ticks, and the load button collects them into
 * secilenler_ and accepts the dialog. The caller reads the result after the dialog has closed.
 */
#include "maintenance/ui/Frm_Secili_YedekAc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "maintenance/ui/YedekIzgarasi.h"
#include "platform/sys/Prompter.h"

namespace maintenance {

namespace {

// Returns the label for a database that may be restored, or an empty text for a name to leave out.
// Case and outer blanks do not count: " konaklik.mdb" matches "KONAKLIK.MDB". QString::toUpper
// ignores the system locale, which matters here: Turkish rules would turn i into a dotted capital
// and the comparison would fail.
QString turu(const QString& ad)
{
    const QString b = ad.trimmed().toUpper();
    if (b == QLatin1String("KONAKLIK.MDB")) return QStringLiteral("Konaklik Dosyası");
    if (b == QLatin1String("STARTUP.MDB")) return QStringLiteral("Sabit Bilgiler Dosyası");
    return {};
}

}  // namespace

Frm_Secili_YedekAc::Frm_Secili_YedekAc(const QStringList& dosyalar, const QString& zipFileName,
                                       const QString& zipFileDate, bool onlyOneSelect, QWidget* parent)
    : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("Frm_Secili_YedekAc"));
    setWindowTitle(QStringLiteral("YEDEKLENEN BİLGİLERİN GERİ ÇAĞRILMASI"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(BaslikEtiketi(QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"), this));
    // The date is optional; without it the name stands alone, with no empty brackets.
    Lbl_ZipName = new QLabel(zipFileDate.isEmpty() ? zipFileName
                                                   : zipFileName + QStringLiteral("  (") + zipFileDate + u')',
                             this);
    ana->addWidget(Lbl_ZipName);
    ana->addWidget(new QLabel(QStringLiteral("Geriye Alınmasını İstediğiniz Dosyaları İşaretleyiniz."), this));

    vaSpread1 = new QTableWidget(0, 3, this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setHorizontalHeaderLabels({QString(), QStringLiteral("Dosya Türü"), QStringLiteral("Dosya Adı")});
    vaSpread1->verticalHeader()->hide();
    vaSpread1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vaSpread1->setColumnWidth(0, 30);
    vaSpread1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    vaSpread1->setColumnWidth(2, 160);
    for (const QString& ad : dosyalar) {
        const QString t = turu(ad);
        if (t.isEmpty()) continue;  // the archive database and anything else is not offered
        const int r = vaSpread1->rowCount();
        vaSpread1->insertRow(r);
        auto* tik = new QTableWidgetItem;
        // The flags leave out selecting and editing, so the cell acts purely as a tick box.
        tik->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Sets the starting state: with onlyOneSelect the user begins from no ticks, otherwise
        // from all rows ticked.
        tik->setCheckState(onlyOneSelect ? Qt::Unchecked : Qt::Checked);
        // Keeps the name exactly as given, because column 2 shows it trimmed and in capitals.
        // "konaklik.mdb" appears as "KONAKLIK.MDB" but is returned unchanged, so it still matches
        // the file where case counts.
        tik->setData(Qt::UserRole, ad);
        vaSpread1->setItem(r, 0, tik);
        vaSpread1->setItem(r, 1, new QTableWidgetItem(t));
        vaSpread1->setItem(r, 2, new QTableWidgetItem(ad.trimmed().toUpper()));
    }
    ana->addWidget(vaSpread1, 1);
    auto* uyari = new QLabel(QStringLiteral("Bu İşlemden Önce YEDEK Almayı Unutmayınız.  Bu İşlemi Bilir Kişiler Yapmalıdır."), this);
    uyari->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    ana->addWidget(uyari);

    auto* alt = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Bilgileri Geriye &Yükle"), this);
    // The index is the state the button sets: 1 ticks all rows, 0 clears them.
    Command3[1] = new QPushButton(QStringLiteral("Tümü İşaretli"), this);
    Command3[0] = new QPushButton(QStringLiteral("Tümü İşaretsiz"), this);
    Command1 = new QPushButton(QStringLiteral("Çı&kış"), this);
    for (QPushButton* b : {Command2, Command3[1], Command3[0], Command1}) alt->addWidget(b);
    ana->addLayout(alt);
    connect(Command2, &QPushButton::clicked, this, &Frm_Secili_YedekAc::Command2_Click);
    connect(Command3[1], &QPushButton::clicked, this, [this] { tumu(true); });
    connect(Command3[0], &QPushButton::clicked, this, [this] { tumu(false); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(Command1);
    resize(560, 320);
}

// Relies on each row having an item in column 0, which the constructor ensures; an empty table is
// left as it is.
void Frm_Secili_YedekAc::tumu(bool isaretli)
{
    for (int r = 0; r < vaSpread1->rowCount(); ++r)
        vaSpread1->item(r, 0)->setCheckState(isaretli ? Qt::Checked : Qt::Unchecked);
}

// Gathers the ticks in a local list first and stores it only when something is ticked. After the
// message for an empty choice the dialog stays open and secilenler_ is still empty, so leaving
// with the exit button returns nothing. If no given name was offered, this message is the only
// outcome.
void Frm_Secili_YedekAc::Command2_Click()
{
    QStringList secilen;
    for (int r = 0; r < vaSpread1->rowCount(); ++r)
        if (vaSpread1->item(r, 0)->checkState() == Qt::Checked)
            secilen << vaSpread1->item(r, 0)->data(Qt::UserRole).toString();
    if (secilen.isEmpty()) {
        sys::msgBox(QStringLiteral("En Az Bir Dosyanın İşaretlenmesi Gereklidir."), sys::vbExclamation,
                    sys::programTitle(), this);
        return;
    }
    secilenler_ = secilen;
    accept();
}

}  // namespace maintenance
