/*
 * Lists home-leave students by class and prints either the student list or the class cover sheets.
 * The constructor gives the panel its query and row function and proposes a leave period. The list
 * button passes the ticked rows through EvciIsaretlemesi, which may write absence marks, and opens
 * the report if that returns true. The cover button reads the same grid and period boxes but goes
 * straight to its report. Sorting the grid changes the row order both reports are built from.
 */
#include "leave/ui/Lst_evci_listesi.h"

#include "attendance/DevamDeposu.h"
#include "common/KayitKutulari.h"
#include "common/ListeTarihiKutusu.h"
#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "leave/EvciIsaretleri.h"
#include "leave/EvciListesi.h"
#include "leave/EvciListesiRaporu.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace leave {

using namespace evciliste;

namespace {


// Field names pass through Latin-1 here, so they have to be plain ASCII names such as those in the
// query.
QString alan(db::Recordset& rs, const char* ad) { return rs.fields(QString::fromLatin1(ad)).asString(); }

}  // namespace

Lst_evci_listesi::Lst_evci_listesi(QString dugum, QWidget* parent) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Lst_evci_listesi"));
    setWindowTitle(QStringLiteral("Evci Öğrenci Listesi"));
    setClientSizeTwips(14400, 10500);

    EvciPaneliAyarlari a;
    // These eleven names and the eleven strings satirDoldur returns pair up by position; adding or
    // moving a column means changing both lists and the column constants used with the grid.
    a.kolonlar = {QStringLiteral("Konaklik No"), QStringLiteral("Öğrenci Adı ve Soyadı"),
                  QStringLiteral("Oda - Yatak No"), QStringLiteral("Evci Adresi"), QStringLiteral("Evci Adresi 2"),
                  QStringLiteral("Akrabalık Derecesi"), QStringLiteral("Telefon No"), QStringLiteral("Sınıf"),
                  QStringLiteral("Evci Adresi 3"), QStringLiteral("Cep Telefonu"), QString()};
    a.secilenler = QStringLiteral(
        "SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Evci_Adres_1, "
        "A_Ogr_Evci_Adres_2, A_Ogr_Evci_Adres_3, A_EVCIAKRABALIKDERECE, Ogr_Evci_TelNo, Ogr_Sinif, Ogr_CepTelefon");
    // Keeps a class together in one run of rows, which the cover sheets depend on. The leading
    // space parts the clause from the query text before it.
    a.siralama = QStringLiteral(" ORDER BY Ogr_Sinif ");
    a.satirDoldur = [](db::Recordset& rs) {
        // Room 12 and bed 3, for example, become "12 - 3" in the third string. The room and bed
        // share one column, and so do the two names.
        return QStringList{alan(rs, "A_Ogr_Konaklik_No"),
                           alan(rs, "Ogr_Adi") + u' ' + alan(rs, "Ogr_Soyadi"),
                           alan(rs, "A_Ogr_Oda_No") + QStringLiteral(" - ") + alan(rs, "A_Ogr_Yatak_No"),
                           core::AdresMetni(alan(rs, "A_Ogr_Evci_Adres_1")),
                           core::AdresMetni(alan(rs, "A_Ogr_Evci_Adres_2")),
                           alan(rs, "A_EVCIAKRABALIKDERECE").trimmed(),
                           alan(rs, "Ogr_Evci_TelNo"),
                           alan(rs, "Ogr_Sinif"),
                           core::AdresMetni(alan(rs, "A_Ogr_Evci_Adres_3")),
                           alan(rs, "Ogr_CepTelefon"),
                           QString()};
    };
    panel = new EvciSecimPaneli(a, this);
    placeTwips(panel, 120, 60, 14160, 7900);
    grid::Grid& g = spread();
    // The second and third address lines take no width on the screen, but their text stays in the
    // grid for code that is handed the grid.
    g.setColWidth(Adres2, 0);
    g.setColWidth(Adres3, 0);
    g.setColHidden(Bos, true);  // a column that nothing fills

    auto etiket = [this](const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, this);
        placeTwips(e, l, t, w, 300);
        return e;
    };
    const double ust = 8060;
    etiket(QStringLiteral(" Liste Tarihi"), 120, ust + 40, 1900);
    msk_tarih = new forms::DateBox(this);
    placeTwips(msk_tarih, 2050, ust, 1200, 330);
    etiket(QStringLiteral(" İzin Başlama Tarihi"), 120, ust + 440, 1900);
    mskIzinBaslamaTarihi = new forms::DateBox(this);
    placeTwips(mskIzinBaslamaTarihi, 2050, ust + 400, 1200, 330);
    mskIzinBaslamaSaati = new forms::MaskedEdit(QStringLiteral("##:##"), this);
    placeTwips(mskIzinBaslamaSaati, 3300, ust + 400, 700, 330);
    etiket(QStringLiteral(" İzin Bitiş Tarihi"), 120, ust + 840, 1900);
    mskIzinBitisTarihi = new forms::DateBox(this);
    placeTwips(mskIzinBitisTarihi, 2050, ust + 800, 1200, 330);
    mskIzinBitisSaati = new forms::MaskedEdit(QStringLiteral("##:##"), this);
    placeTwips(mskIzinBitisSaati, 3300, ust + 800, 700, 330);
    etiket(QStringLiteral(" Açıklama"), 4150, ust + 40, 1000);
    txtAciklama = new QLineEdit(this);
    placeTwips(txtAciklama, 5150, ust, 4700, 330);
    chk_isle = new QCheckBox(
        QStringLiteral("Evci Öğrencilerin Devamsızlık bilgilerine belitilen tarih için  'E' işle"), this);
    placeTwips(chk_isle, 120, ust + 1240, 9830, 330);  // its own line: the text is long
    opEvciCikanlar = new QRadioButton(QStringLiteral("Evci Çıkanları Listele"), this);
    placeTwips(opEvciCikanlar, 4150, ust + 800, 2600, 330);
    opEvciCikmayanlar = new QRadioButton(QStringLiteral("Evci Çıkmayanları Listele"), this);
    placeTwips(opEvciCikmayanlar, 6850, ust + 800, 2900, 330);
    // The two radio buttons share a parent, so Qt lets just one be on. With this one set at the
    // start, testing opEvciCikmayanlar alone is enough to tell the two lists apart.
    opEvciCikanlar->setChecked(true);

    liste_al = new QPushButton(QStringLiteral("&Evci Listesi Al"), this);
    placeTwips(liste_al, 10050, ust, 2050, 420);
    Command1 = new QPushButton(QStringLiteral("Ka&pak Listesi Al"), this);
    placeTwips(Command1, 10050, ust + 500, 2050, 420);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 12200, ust, 2050, 420);
    setEscapeCloses(true);

    tarihDenetimi_ = new common::ListeTarihiDenetimi(msk_tarih, true);
    connect(liste_al, &QPushButton::clicked, this, &Lst_evci_listesi::liste_al_Click);
    connect(Command1, &QPushButton::clicked, this, &Lst_evci_listesi::Command1_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    // A header click sorts the rows by that column; a data row's tick is the
    // panel's.
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        grid::Grid& s = spread();
        // Row 0 is the header and column 0 lies outside the data columns. Without rows there is
        // nothing to sort.
        if (e->row != 0 || e->col < 1 || s.maxRows() == 0)
            return;
        // Sorting by a column other than the class can split a class into several runs, and the
        // cover list then makes a sheet for each run.
        core::SpreadSirala(s, e->col, 1);
        // Lets the waiting repaint show the new order at once. Other queued events run here too,
        // so nothing after this call may rely on the grid being unchanged.
        QCoreApplication::processEvents();
    });

    // Opening: today's list date; the leave period from the coming Friday
    // to the Sunday after it; the buildings.
    const QDate bugun = sys::clock().today();
    msk_tarih->setVbText(core::TarihMetni(bugun));
    // The period is worked out from the same reading of the clock as the list date, so the two
    // agree even when the screen opens around midnight. Opened on a Wednesday, it proposes the
    // Friday two days later.
    const QDate cuma = EvciListesiIzinBaslangici(bugun);
    mskIzinBaslamaTarihi->setVbText(core::TarihMetni(cuma));
    mskIzinBitisTarihi->setVbText(core::TarihMetni(cuma.addDays(kEvciIzinGunu)));
    mskIzinBaslamaSaati->setVbText(kEvciBaslamaSaati);
    mskIzinBitisSaati->setVbText(kEvciBitisSaati);
    g.setMaxRows(0);
    panel->BinalariDoldur();
}

grid::Grid& Lst_evci_listesi::spread() const { return panel->izgara(); }

// Works as a gate: false stops the list from opening, true lets it open with or without marks
// written. The checks run from the cheapest to the final question, and nothing is stored before
// the last one is passed.
bool Lst_evci_listesi::EvciIsaretlemesi(const QList<int>& satirlar)
{
    if (!chk_isle->isChecked() || satirlar.isEmpty())
        return true;
    if (opEvciCikmayanlar->isChecked()) {
        // The ticked rows of this list are the students who stay: marking
        // them would record a home leave they never took.
        sys::msgBox(QStringLiteral("\"Evci Çıkmayanları Listele\" seçiliyken listedeki öğrenciler konaklıkta kalır; "
                                   "devamsızlık bilgilerine evci ('E') işlenmez. Liste işaretlemeden alınacak."),
                    sys::vbOKOnly | sys::vbInformation, windowTitle(), this);
        return true;
    }
    const QString basMetni = mskIzinBaslamaTarihi->vbText(), bitMetni = mskIzinBitisTarihi->vbText();
    // The text is read as a date only after TarihKontrol accepts it; otherwise the date stays
    // null, and the isValid tests below catch it.
    const QDate bas = core::TarihKontrol(basMetni) ? core::TarihOku(basMetni) : QDate();
    const QDate bit = core::TarihKontrol(bitMetni) ? core::TarihOku(bitMetni) : QDate();
    // Equal dates pass, so a leave of one day can be marked. A start on the 10th with an end on
    // the 8th of the same month is refused.
    if (!bas.isValid() || !bit.isValid() || bas > bit) {
        // After the message the focus goes to the start box if the start is unreadable, and
        // otherwise to the end box, which also covers two valid dates in the wrong order.
        sys::msgBox(common::kYanlisTarihMesaji + QStringLiteral("\n(\"İzin Başlama Tarihi\" ve \"İzin Bitiş Tarihi\")"),
                    sys::vbOKOnly | sys::vbCritical, common::kYanlisTarihBasligi, this);
        (bas.isValid() ? mskIzinBitisTarihi : mskIzinBaslamaTarihi)->setFocus();
        return false;
    }
    if (!core::YazmaYetkisiniSor(dugum_, this))
        return false;
    // The first arg call fills %1 and %2 together and the second puts the row count in %3. The
    // second button, No, is the default, so pressing Enter by habit writes nothing; a No also
    // cancels the list.
    if (sys::msgBox(QStringLiteral("%1 - %2 tarihleri için listelenecek %3 öğrencinin devamsızlık bilgilerine "
                                   "evci ('E') işlenecektir.\r\n\r\nDevam etmek istiyor musunuz?")
                        .arg(basMetni, bitMetni)
                        .arg(satirlar.size()),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, QStringLiteral("EVCİ DEVAMSIZLIK İŞLEME"),
                    this) != sys::vbYes)
        return false;
    // The grid rows are turned into boarding numbers before the write, since the marking works on
    // students and knows nothing of the grid.
    QList<qint64> numaralar;
    for (const int r : satirlar)
        numaralar << qint64(core::N_TVAL(spread().text(r, KonaklikNo)));
    // Created after the questions above, so that they are not asked under a wait cursor; it lives
    // until the method returns.
    forms::Hourglass kum;
    const core::Oturum& o = core::oturum();
    EvciIsleSonucu sonuc;
    // The result is declared outside the lambda and filled by reference, because Bildir needs it
    // once the command has run.
    core::KomutCalistir(QStringLiteral("EvciIsaretle"), [&] {
        sonuc = EvciIsaretle(attendance::DevamDeposu::ArsivModuDosyasi(), dugum_, numaralar, bas, bit, o.TamGun,
                             o.OgretimYili, common::SoruKutusu(this));
    });
    // What Bildir returns for the result decides whether the list opens after the marking.
    return common::Bildir(sonuc, this);
}

void Lst_evci_listesi::liste_al_Click()
{
    if (spread().maxRows() == 0)
        return;
    // The rows to mark are taken from the grid at this moment, and the report below is built from
    // the same grid, so the marking comes first and a cancelled one prints nothing.
    if (!EvciIsaretlemesi(EvciListesiSatirlari(spread())))
        return;
    auto r = rpt::make<EvciListesiRaporu>(spread(), msk_tarih->value(), opEvciCikmayanlar->isChecked());
    rpt::showReport(*r, this);
}

void Lst_evci_listesi::Command1_Click()
{
    // This button leaves the absence data alone, whatever chk_isle says. With no cover rows to
    // print it does nothing.
    const QList<KapakSatiri> kapak = KapakListesiHazirla(spread());
    if (kapak.isEmpty())
        return;
    // Donem is filled by position: start date, start time, end date, end time, remark. Swapping
    // two of them would still compile where their types agree.
    auto r = rpt::make<EvciKapakListesiRaporu>(
        kapak, EvciKapakListesiRaporu::Donem{mskIzinBaslamaTarihi->value(), mskIzinBaslamaSaati->value(),
                                             mskIzinBitisTarihi->value(), mskIzinBitisSaati->value(),
                                             txtAciklama->text()});
    rpt::showReport(*r, this);
}

bool Lst_evci_listesi::ListeTarihiniDenetle() { return tarihDenetimi_->denetle(true); }

}  // namespace leave
