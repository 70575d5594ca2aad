/*
 * Picks home-leave students through a selection panel and prints their leave-tracking forms in two
 * passes. The constructor hands the panel its columns, its query and a function that turns a
 * record into a grid row. Both print buttons then ask baski_ for the cards: the front pass empties
 * it first, while the back pass takes what it holds. A back pass made after a front pass therefore
 * counts the cards that were printed.
 */
#include "leave/ui/LstIzinTakipFormu.h"

#include "leave/ui/EvciSecimPaneli.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/ReportUi.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace leave {

LstIzinTakipFormu::LstIzinTakipFormu(const QString& /*dugum*/, QWidget* parent) : forms::Dialog(parent)
{
    setObjectName(QStringLiteral("LstIzinTakipFormu"));
    setWindowTitle(QStringLiteral("İzin Takip Formu"));
    setClientSizeTwips(14400, 10300);

    EvciPaneliAyarlari a;
    // Columns 9 to 13 feed the front's card; they are named for what they hold.
    a.kolonlar = {QStringLiteral("Konaklik No"), QStringLiteral("Öğrenci Adı ve Soyadı"), QStringLiteral("Oda No"),
                  QStringLiteral("Evci Adresi"), QStringLiteral("Evci Adresi 2"),
                  QStringLiteral("Akrabalık Derecesi"), QStringLiteral("Telefon No"), QStringLiteral("Okul No"),
                  QStringLiteral("Sınıf"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                  QStringLiteral("Evci Adresi 3"), QStringLiteral("Dönüş Saati"), QStringLiteral("Dönüş Tarihi")};
    a.yaziKolonlari = {kItDonusSaati, kItDonusTarihi};
    a.secilenler = QStringLiteral(
        "SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, A_Ogr_Oda_No, A_Ogr_Evci_Adres_1, A_Ogr_Evci_Adres_2, "
        "A_Ogr_Evci_Adres_3, A_EVCIAKRABALIKDERECE, Ogr_Telefon, Ogr_Numarasi, Ogr_Sinif");
    // No order: the rows, and so the cards, come as the file returns them.
    a.satirDoldur = [](db::Recordset& rs) {
        // The record goes on keyed by field name, so the order of the names in secilenler is free,
        // but a renamed field would no longer be found under its old key.
        QVariantMap kayit;
        for (int i = 0; i < rs.fieldCount(); ++i)
            kayit.insert(rs.fields(i).name(), rs.fields(i).toVariant());
        // The entries before the boarding number are cut off, so that the first string left falls
        // under "Konaklik No", the first name in kolonlar.
        return IzinTakipSatiri(kayit).mid(kItKonaklikNo - 1);
    };
    // The panel has to exist before spread() and the Cmd_Goster connection below, since both go
    // through it.
    panel = new EvciSecimPaneli(a, this);
    placeTwips(panel, 120, 60, 14160, 8460);

    const double ust = 8640;
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // One paragraph that wraps to the box: the line breaks were made for another font.
    Text1->setPlainText(QStringLiteral("Ön yüz listesini yazcınızdan çıkardıktan sonra, arka yüzünü basmak için "
                                       "tekrar önyüz sayfalarını yazıcı kağıt alma kısmına yerleştiriniz."));
    Text1->setReadOnly(true);
    placeTwips(Text1, 120, ust, 5200, 1620);
    Command1 = new QPushButton(QStringLiteral("Ö&nyüz listele"), this);
    placeTwips(Command1, 5500, ust, 2400, 460);
    liste_al = new QPushButton(QStringLiteral("A&rka Yüz Listele"), this);
    placeTwips(liste_al, 8000, ust, 2400, 460);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Cmd_Cikis, 12200, ust, 2050, 460);
    setEscapeCloses(true);

    connect(Command1, &QPushButton::clicked, this, &LstIzinTakipFormu::Command1_Click);
    connect(liste_al, &QPushButton::clicked, this, &LstIzinTakipFormu::liste_al_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
    // With baski_ emptied, the next Kartlar call reads the new grid, whichever of the two passes
    // makes it.
    connect(panel->Cmd_Goster, &QPushButton::clicked, this, [this] { baski_.Sifirla(); });

    // Both passes return null at zero rows, so neither button previews a report until students are
    // listed.
    spread().setMaxRows(0);
    panel->BinalariDoldur();
}

grid::Grid& LstIzinTakipFormu::spread() const { return panel->izgara(); }

std::unique_ptr<IzinTakipFormuOnyuz> LstIzinTakipFormu::OnyuzHazirla()
{
    if (spread().maxRows() == 0)
        return nullptr;
    // Every front run prints the grid as it stands now; the back follows it.
    baski_.Sifirla();
    return rpt::make<IzinTakipFormuOnyuz>(baski_.Kartlar(spread()));
}

std::unique_ptr<IzinTakipFormuArkaYuz> LstIzinTakipFormu::ArkaYuzHazirla()
{
    // The row count is tested before baski_ is asked, so an emptied grid stops the back pass even
    // while cards are held.
    if (spread().maxRows() == 0)
        return nullptr;
    // The report needs just the number: if 12 fronts were printed and two ticks are cleared
    // afterwards, 12 backs still come out.
    return rpt::make<IzinTakipFormuArkaYuz>(baski_.Kartlar(spread()).size());
}

void LstIzinTakipFormu::Command1_Click()
{
    if (auto r = OnyuzHazirla())
        rpt::showReport(*r, this);
}

void LstIzinTakipFormu::liste_al_Click()
{
    if (auto r = ArkaYuzHazirla())
        rpt::showReport(*r, this);
}

}  // namespace leave
