/*
 * Drives the screen that reads students from an Excel workbook into an editable list and stores
 * them in the year's database. A workbook path goes into the file box, reading fills the list by
 * way of the column map, and saving writes the complete rows and reports the others. The tests
 * call the click handlers directly or send real key presses. Message boxes and the file dialog are
 * answered from a queue, so an answer has to be queued before the click that raises its box.
 */
#include "import/ui/Frm_Ogrenci_Kayit_Excel.h"
#include "import/ui/AktarimEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/import/OrnekKitap.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "platform/forms/AccessKeys.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <xlsxwriter.h>

using namespace aktarim;
using K = Frm_Ogrenci_Kayit_Excel;

namespace {

// Adds to the student fixture one school, twenty rooms with eight beds and lockers each, and a
// session permission. Rows in the test workbooks must name this school and these rooms to be
// stored.
class ExcelEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        // Must come first: the school and the rooms are written into yil_, which belongs to the
        // base fixture.
        OgrenciFixture::SetUp();
        okul(yil_, 5, QStringLiteral("İğdır Fen Lisesi"));
        // Mixed dormitory rooms 1-1-1 … 2-2-5, eight beds and lockers each.
        for (int b = 1; b <= 2; ++b)
            for (int k = 1; k <= 2; ++k)
                for (int o = 1; o <= 5; ++o)
                    oda(yil_, QString::number(b), QString::number(k), QString::number(o), QStringLiteral("Y"), 8, 8);
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O6"), QStringLiteral("1"));
    }
    // The built-in map, reading from row 2.
    static void ikincidenOku(K& f) { f.harita().setText(1, 2, QStringLiteral("2")); }

    // Declared before soruKullan_, which refers to it, and so destroyed after it.
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

// Every word of a header fits its column, as do the longest list values the
// screen offers ("Parasız Yatılı", a three-word school name), and the columns
// fit the list without a sideways scroll.
TEST_F(ExcelEkrani, HeadersAndListValuesFitTheirColumns)
{
    K f;
    // The widths are judged at this size; a narrower window would leave the columns less room than
    // the last check demands.
    f.resize(1010, 560);
    const auto* v = f.findChild<grid::GridView*>(QStringLiteral("SPR_OGRENCI"));
    ASSERT_TRUE(v);
    const grid::GridPainter boya(f.liste());
    const int ok = 18;  // a list's arrow
    // The row header takes part of the list's width too, so the sum starts with it.
    int toplam = v->rowHeaderWidthPx();
    for (int c = 1; c <= K::kKolonSayisi; ++c) {
        const QFontMetrics fm(boya.cellFont(0, c));
        toplam += v->colWidthPx(c);
        // Headers are measured word by word because they may break at blanks but not inside a
        // word; 4 pixels are kept as margin.
        for (const QString& kelime : f.liste().headerText(c).split(u' ', Qt::SkipEmptyParts))
            EXPECT_LE(fm.horizontalAdvance(kelime) + 4, v->colWidthPx(c))
                << c << " " << kelime.toStdString();
    }
    // Measured with the font of a body row, since headers may use another one. The list arrow
    // takes its width from the text.
    const QFontMetrics fm(boya.cellFont(1, K::kTuru));
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Parasız Yatılı")) + ok, v->colWidthPx(K::kTuru));
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Atatürk Anadolu Lisesi")) + ok, v->colWidthPx(K::kOkul));
    EXPECT_LE(toplam + 20, v->width()) << "a vertical scroll bar beside the columns";
}

TEST_F(ExcelEkrani, OkuDuzeltKaydet)
{
    EXPECT_TRUE(Ekranlar().contains(QStringLiteral("Frm_Ogrenci_Kayit_Excel")));
    EXPECT_EQ(EkraninDugumu(QStringLiteral("Frm_Ogrenci_Kayit_Excel")), QStringLiteral("O3"));

    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("ogrenciler.xlsx"));
    ornek::OrnekKitapYaz(yol);
    K f;
    // No workbook named: nothing is read.
    soru_.answerMessage(sys::vbOK);
    f.CMD_BILGILERI_GETIR_Click();
    EXPECT_EQ(soru_.last().text, QStringLiteral("EXCEL DOSYASINI SEÇİNİZ."));

    soru_.answerOpenFile(yol);
    f.CMD_DOSYA_SEC_Click();
    EXPECT_EQ(f.dosyaKutusu()->text(), yol);
    ikincidenOku(f);
    f.CMD_BILGILERI_GETIR_Click();
    grid::Grid& g = f.liste();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, K::kAdi), QStringLiteral("Çağrı Şükrü"));
    EXPECT_EQ(g.text(2, K::kCinsiyet), QStringLiteral("Kız"));
    EXPECT_EQ(g.comboIndex(2, K::kTuru), 2);
    EXPECT_TRUE(g.isChecked(1, K::kEvci));
    EXPECT_FALSE(g.isChecked(2, K::kEvci));  // "Hayır"
    // A check box cannot show "belki", so the screen keeps the unknown text beside it and hands it
    // back with the row.
    EXPECT_EQ(f.satirOku(3).evci, QStringLiteral("belki"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Pictures are taken only on request. The map frame is opened for the picture and closed again
    // by a second click, so the rest of the test starts from the same state either way.
    if (qEnvironmentVariableIsSet("KONAKLIK_IMPORT_SHOTS")) {
        f.show();
        f.CMD_KOLON_AYARLARI_Click();
        QCoreApplication::processEvents();
        f.grab().save(qEnvironmentVariable("KONAKLIK_IMPORT_SHOTS") + QStringLiteral("/Frm_Ogrenci_Kayit_Excel_harita.png"));
        f.CMD_KOLON_AYARLARI_Click();
    }

    // Row 3 lacks its place; row 2 is the stored number of another person.
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (102,'Başka','Biri')", {},
                 db::FailOnError);
    // One answer for the question before saving and one for the report after it.
    soru_.answerMessage(sys::vbYes);
    soru_.answerMessage(sys::vbOK);
    f.CMD_KAYIT_Click();
    EXPECT_EQ(soru_.last().title, QStringLiteral("UYARI"));
    // Only row 1 is stored. Row 2 is held back because its number belongs to someone else, row 3
    // because it lacks its place, sex and a readable home-leave value.
    EXPECT_TRUE(soru_.last().text.startsWith(QStringLiteral("1 öğrenci kaydedildi.")));
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("3. satır (Konaklik No 103): Okul, Bina, Kat, Oda, Yatak, "
                                                          "Dolap, Cinsiyet, Evci")));
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("Başka Biri")));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), 1);
    // The person already stored under 102 must keep his name; the workbook's row may not overwrite
    // him.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=102"), QStringLiteral("Başka"));
    EXPECT_TRUE(f.hasUnsavedChanges());  // rows left unstored
    EXPECT_EQ(g.maxRows(), 3);           // the list stays as it was

    // Setting the home-leave box drops the unknown text; removing the row
    // of the other person's number leaves rows that still lack their place.
    g.setActiveCell(2, K::kKonaklik);
    soru_.answerMessage(sys::vbYes);
    f.CMD_SIL_Click();
    EXPECT_EQ(soru_.last().title, QStringLiteral("ÖĞRENCİYİ KALDIRMA"));
    // The second button is the default, so Enter pressed by habit does not confirm the removal.
    EXPECT_EQ(soru_.last().defaultButton, 2);
    ASSERT_EQ(g.maxRows(), 2);
    // With 102 gone, student 103 has moved up from row 3 to row 2. Ticking the box replaces the
    // kept "belki" with "1".
    ASSERT_TRUE(g.toggleCheck(2, K::kEvci));
    EXPECT_EQ(f.satirOku(2).evci, QStringLiteral("1"));
    g.setText(2, K::kCinsiyet, QStringLiteral("Kız"));
    // Only the first entry spells out std::pair; the others take their type from it, which is why
    // every column constant is cast to int.
    for (const auto& [c, t] : {std::pair{int(K::kOkul), "İğdır Fen Lisesi"}, {int(K::kBina), "1"}, {int(K::kKat), "1"},
                               {int(K::kOda), "1"}, {int(K::kYatak), "2"}, {int(K::kDolap), "2"}})
        g.setText(2, c, QString::fromUtf8(t));
    soru_.answerMessage(sys::vbYes);
    soru_.answerMessage(sys::vbOK);  // how many were stored
    // Student 101 is still in the list and is saved a second time along with 103. The report must
    // end right after the count, with no rows listed as left out.
    f.CMD_KAYIT_Click();
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_TRUE(soru_.last().text.endsWith(QStringLiteral("öğrenci kaydedildi."))) << qPrintable(soru_.last().text);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Evci FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103"), QStringLiteral("1"));
    // The list shows "Kız" while the database holds the one-letter code.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=103"), QStringLiteral("K"));
    // Every queued answer was used, so each expected box did appear.
    EXPECT_EQ(soru_.unanswered(), 0);
}

TEST_F(ExcelEkrani, HataNumarasiVeKolonHaritasi)
{
    QTemporaryDir dir;
    const QString bozuk = dir.filePath(QStringLiteral("bozuk.xls"));
    {
        QFile b(bozuk);
        b.open(QIODevice::WriteOnly);
        b.write("bu bir kitap değil");
    }
    K f;
    f.dosyaKutusu()->setText(bozuk);
    soru_.answerMessage(sys::vbOK);
    f.CMD_BILGILERI_GETIR_Click();
    // The message is the error number alone, and the list stays empty after a failed reading.
    EXPECT_EQ(soru_.last().text, QStringLiteral("HATA:1004"));
    EXPECT_EQ(f.liste().maxRows(), 0);

    // The map frame shows and hides; "Kapat" stores it for the next opening.
    EXPECT_FALSE(f.haritaCercevesi()->isVisibleTo(&f));
    f.CMD_KOLON_AYARLARI_Click();
    EXPECT_TRUE(f.haritaCercevesi()->isVisibleTo(&f));
    f.harita().setText(1, 2, QStringLiteral("4"));
    f.CMD_EXCEL_DOSYASI_KAPAT_Click();
    EXPECT_FALSE(f.haritaCercevesi()->isVisibleTo(&f));
    // A second screen shows that the map was stored outside the first one and is loaded on
    // opening.
    K ikinci;
    EXPECT_EQ(ikinci.harita().text(1, 2), QStringLiteral("4"));
    // The leading blank is part of the expected label.
    EXPECT_EQ(ikinci.harita().text(2, 1), QStringLiteral(" Konaklik Numarası"));
}

// Eighty students from a workbook. With KONAKLIK_IMPORT_SHOTS set, the screen
// is saved as a picture, and a binary copy of the workbook made beside it
// (ogrenciler80.xls) is read and pictured too.
TEST_F(ExcelEkrani, SeksenOgrenci)
{
    QTemporaryDir dir;
    const QString cikti = qEnvironmentVariable("KONAKLIK_IMPORT_SHOTS");
    // With the variable set, the workbook is written beside the pictures and outlives the test;
    // otherwise it goes with the temporary folder.
    const QString yol = (cikti.isEmpty() ? dir.path() : cikti) + QStringLiteral("/ogrenciler80.xlsx");
    {
        const char* adlar[] = {"Ahmet", "Ayşe", "Çağla", "Doğan", "Emre", "Gülşen", "İsmail", "Özge", "Şule", "Ümit"};
        const char* soyadlar[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan"};
        lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Liste");
        for (int i = 0; i < 80; ++i) {
            // Student 39 lands on row index 51 and student 40 on 54, leaving 52 and 53 empty.
            // Reading must pass over the gap, since all 80 are expected in the list.
            const lxw_row_t r = lxw_row_t(12 + i + (i >= 40 ? 2 : 0));  // from row 13, two empty rows halfway
            worksheet_write_number(ws, r, 0, 1001 + i, nullptr);
            worksheet_write_number(ws, r, 1, 300 + i, nullptr);
            worksheet_write_number(ws, r, 2, 10000000000.0 + i * 146, nullptr);
            worksheet_write_string(ws, r, 3, adlar[i % 10], nullptr);
            worksheet_write_string(ws, r, 4, soyadlar[i % 8], nullptr);
            worksheet_write_string(ws, r, 5, QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)).toUtf8().constData(), nullptr);
            worksheet_write_string(ws, r, 6, i % 2 ? "Kız" : "Erkek", nullptr);
            // Columns 7 to 11 give every student a bed and locker of his own, four to a room. For
            // i = 47 they are 2, 1, 2, 4, 4: building 2, floor 1, room 2, bed 4, locker 4.
            worksheet_write_number(ws, r, 7, 1 + i / 40, nullptr);
            worksheet_write_number(ws, r, 8, 1 + (i / 20) % 2, nullptr);
            worksheet_write_number(ws, r, 9, 1 + (i / 4) % 5, nullptr);
            worksheet_write_number(ws, r, 10, 1 + i % 4, nullptr);
            worksheet_write_number(ws, r, 11, 1 + i % 4, nullptr);
            worksheet_write_number(ws, r, 12, 1 + i % 3, nullptr);
            worksheet_write_string(ws, r, 13, i % 5 == 0 ? "Burslu" : i % 3 == 0 ? "Paralı Yatılı" : "Parasız Yatılı", nullptr);
            // Every fourth student has "Evet", which makes the 20 counted in the database below.
            worksheet_write_string(ws, r, 14, i % 4 == 0 ? "Evet" : "Hayır", nullptr);
            worksheet_write_string(ws, r, 15, "İğdır Fen Lisesi", nullptr);
        }
        workbook_close(wb);
    }
    QStringList kitaplar{yol};
    const QString xls = cikti + QStringLiteral("/ogrenciler80.xls");
    // The binary copy is looked for only when the picture folder is named, and its absence is no
    // failure.
    if (!cikti.isEmpty() && QFileInfo::exists(xls)) kitaplar << xls;
    for (const QString& k : kitaplar) {
        K f;
        f.dosyaKutusu()->setText(k);
        // The column map is left as the screen opens with it, unlike in the tests that call
        // ikincidenOku.
        f.CMD_BILGILERI_GETIR_Click();
        ASSERT_EQ(f.liste().maxRows(), 80) << k.toStdString();
        EXPECT_EQ(f.liste().text(80, K::kKonaklik), QStringLiteral("1080"));
        if (!cikti.isEmpty()) {
            f.show();
            QCoreApplication::processEvents();
            f.grab().save(cikti + QStringLiteral("/Frm_Ogrenci_Kayit_Excel_") + QFileInfo(k).suffix() +
                          QStringLiteral(".png"));
        }
        soru_.answerMessage(sys::vbYes);
        f.CMD_KAYIT_Click();
        EXPECT_FALSE(f.hasUnsavedChanges());
        // Holds on the second pass too: saving the same 80 students from the binary copy must
        // update them and add no rows.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 80);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Evci='1'"), 20);
    }
}

}  // namespace

// The keyboard alone reaches every command of the screen: Tab from each
// button goes to the next ("Öğrenci Sil", "Öğrenci Kaydet", "Çıkış", then
// round to the first), whatever the list went through before (a cell typed
// into, a cell being typed into, a list cell opened and closed: the list's
// editors, made later than the buttons, come in the list's own place), and
// each button's shown key, Alt with it as a Turkish keyboard sends it,
// presses that button from the list.
TEST_F(ExcelEkrani, EveryCommandIsReachedByTheKeyboard)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("ogrenciler.xlsx"));
    ornek::OrnekKitapYaz(yol);
    // Each case brings the list into a different state before the buttons are walked through;
    // "once" receives the widget that has the focus in the list.
    const struct {
        const char* ad;
        std::function<void(QWidget*)> once;
    } satirlar[] = {
        {"nothing typed", [](QWidget*) {}},
        {"a cell typed into",
         [](QWidget* odak) {
             QTest::keyClick(odak, Qt::Key_A);
             // The first key opened an editor that took the focus, so Return goes to the widget
             // focused now and not to the one passed in.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"a cell being typed into", [](QWidget* odak) { QTest::keyClick(odak, Qt::Key_A); }},
        {"a list cell opened and closed",
         [](QWidget* odak) {
             // The active cell is the one before kCinsiyet, so Right moves onto that list column,
             // and Alt with Down opens its list.
             QTest::keyClick(odak, Qt::Key_Right);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
             // Lets the opened list appear and take the focus before Escape is sent to it.
             QCoreApplication::processEvents();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
    };
    for (const auto& r : satirlar) {
        // A new screen for each case, so editors made in one case cannot influence the tab order
        // of the next.
        K f;
        f.show();
        f.activateWindow();
        // Focus and key presses reach the widgets only while the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.dosyaKutusu()->setText(yol);
        ikincidenOku(f);
        f.CMD_BILGILERI_GETIR_Click();
        auto* liste = f.findChild<grid::GridView*>(QStringLiteral("SPR_OGRENCI"));
        ASSERT_TRUE(liste);
        liste->setFocus();
        f.liste().setActiveCell(1, K::kCinsiyet - 1);
        QCoreApplication::processEvents();
        r.once(QApplication::focusWidget());
        QCoreApplication::processEvents();
        const auto adi = [](QWidget* w) { return w ? w->objectName() : QStringLiteral("-"); };
        // The walk starts on CMD_SIL and ends on CMD_DOSYA_SEC, which shows that Tab wraps round
        // to the first command after CMD_CIKIS.
        const QStringList sira{QStringLiteral("CMD_SIL"), QStringLiteral("CMD_KAYIT"), QStringLiteral("CMD_CIKIS"),
                               QStringLiteral("CMD_DOSYA_SEC")};
        f.findChild<QPushButton*>(sira.first())->setFocus();
        QStringList gidilen{adi(QApplication::focusWidget())};
        for (int i = 1; i < sira.size(); ++i) {
            testsupport::tusSirala(Qt::Key_Tab);
            // The key was only queued; the focus has moved once the events are processed.
            QCoreApplication::processEvents();
            gidilen << adi(QApplication::focusWidget());
        }
        EXPECT_EQ(gidilen, sira) << r.ad;

        // Each button's key from the list.
        for (const char* ad : {"CMD_SIL", "CMD_KAYIT", "CMD_KOLON_AYARLARI"}) {
            auto* b = f.findChild<QPushButton*>(QLatin1String(ad));
            // The letter is taken from the button's own caption, so changing a caption does not
            // break the test as long as it still shows a key.
            const QChar harf = forms::accessLetter(b->text());
            ASSERT_FALSE(harf.isNull()) << ad;
            int basildi = 0;
            const auto baglanti = QObject::connect(b, &QPushButton::clicked, [&] { ++basildi; });
            // The previous key may have left the focus elsewhere, and the key must work from
            // inside the list.
            liste->setFocus();
            QCoreApplication::processEvents();
            // The press's own boxes are answered: "Hayır", "Tamam".
            soru_.answerMessage(sys::vbNo);
            soru_.answerMessage(sys::vbOK);
            testsupport::erisimTusunuSirala(harf);
            // The key arrives through the event queue, so the click is waited for, up to one
            // second, and must have happened exactly once.
            EXPECT_TRUE(QTest::qWaitFor([&] { return basildi == 1; }, 1000)) << r.ad << " " << ad;
            // The handler writes to basildi, which ends with this round of the loop, while the
            // button lives on.
            QObject::disconnect(baglanti);
            // Drops answers that were not used, as CMD_KOLON_AYARLARI asks nothing; left in the
            // queue they would answer the next button's boxes.
            soru_.clear();
        }
    }
}
