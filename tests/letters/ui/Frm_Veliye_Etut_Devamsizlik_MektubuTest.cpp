// The study-hall letter screen as a user works it: opening (template,
// bands, presets), the scan, tick-all, storing the warning dates (refused
// without the right or without a scan), scanning again, printing the
// letters, reprinting through "Eski Mektup ", the approval choice and a
// letter text that may not be stored.

#include "tests/platform/report/Golden.h"
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"

#include "common/OnayBloklari.h"
#include "core/Oturum.h"
#include "letters/EtutDevamsizlikMektubuRaporu.h"
#include "letters/MektupOrtak.h"
#include "letters/ui/MektupEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "settings/SabitBilgiler.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

using namespace letters;

// Works the study-hall letter screen on a fixed day, with four students whose absences are single
// rows per day and study hour. The fixture fakes the clock and the message boxes, fills the
// session's headings and rights, and resets the shared approval blocks around each test. A scan
// turns the absence rows into totals and levels; its list and its date then feed both the stored
// warning dates and the printed letters. The tests change the date box, the rights or the clock
// between these steps to show which value each step really uses.
class EtutMektupEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The date box opens with this day, so a test that scans at once scans up to 20.01.2027.
        saat_.setToday(QDate(2027, 1, 20));
        core::Oturum& o = core::oturum();
        // Replaces the whole map, leaving D15 as the one right in the session.
        o.YazmaYetkileri = {{"D15", "1"}};
        o.OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon");
        // Both blocks are handed out by reference and outlive a screen, so a choice made in one
        // test would show up in the next. They are put back to defaults here and again in
        // TearDown.
        common::besOnay() = common::BesOnay{};
        common::altiOnay() = common::AltiOnay{};
        bantlar({{5, 9}, {10, 14}, {15, 19}, {20, 30}});

        db::Transaction tx(yil_);
        ogrenci(101, "Ali", "Kaya", "9-A", "Cumhuriyet Mah. Gül Sok. No:5 Çankaya ANKARA");
        // 4 days, one short of the first band's start of 5. The other three have 6, 12 and 25
        // days, and nobody falls in level 3, which gives the tests an empty level.
        gunler(101, "20261001", 4);                      // 4: no level
        ogrenci(102, "Ayşe", "Işık", "9-B", "Atatürk Cad. 12/3 Keçiören ANKARA");
        gunler(102, "20261001", 6);                      // level 1
        ogrenci(103, "Can", "Öztürk", "10-A", "");     // no address
        gunler(103, "20261101", 12, 2);                  // level 2
        ogrenci(104, "Deniz", "Şahin", "11-A", "Bahçelievler 7. Cad. No:1");
        gunler(104, "20261001", 25, 3);                  // level 4
        tx.commit();
    }
    void TearDown() override
    {
        common::besOnay() = common::BesOnay{};
        common::altiOnay() = common::AltiOnay{};
        OgrenciFixture::TearDown();
    }
    // Saves the year's settings from a fresh record, without reading what was there. Pairs fill
    // the bands from the first on, and with an empty list the bands keep their defaults. Callers
    // pass four pairs or none.
    void bantlar(std::initializer_list<std::pair<double, double>> b)
    {
        db::Database sabit = core::SabitVeritabaniAc();
        settings::YilAyarlari a;
        a.Sb_Yil = QStringLiteral("2026-2027");
        a.Sb_OkulIsim = QStringLiteral("Atatürk Anadolu Lisesi");
        int k = 0;
        for (const auto& [bas, bit] : b)
            a.etutBantlari[size_t(k++)] = {bas, bit};
        QList<settings::EtutSaati> etutler;
        for (int i = 1; i <= 5; ++i)
            etutler.append({i, QStringLiteral("%1. Etüt").arg(i), QStringLiteral("19:00")});
        // The five study hours go in with the bands; the letters name an absence by its hour, such
        // as "2. Etüt".
        settings::SabitBilgilerDeposu(sabit).kaydet(a, etutler);
    }
    // Takes UTF-8 literals so that the calls stay short. The school number is 500 above the
    // boarding number, so 102 shows 602 in the list. An empty adres makes a student whose guardian
    // has no address.
    void ogrenci(qint64 no, const char* adi, const char* soyadi, const char* sinif, const char* adres)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi) VALUES (?,?,?,?,?,?,?,?)",
                     {no, no + 500, QString::fromUtf8(adi), QString::fromUtf8(soyadi), QString::fromUtf8(sinif),
                      QStringLiteral("Veli"), QString::fromUtf8(soyadi), QString::fromUtf8(adres)},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    }
    // Writes one absence row per calendar day, weekends included, from ilk (yyyyMMdd) onward:
    // "20261101" with 12 gives 1 to 12 November. etutNo is the study hour missed, the first one if
    // not given.
    void gunler(qint64 no, const QString& ilk, int adet, int etutNo = 1)
    {
        QDate d = QDate::fromString(ilk, QStringLiteral("yyyyMMdd"));
        for (int i = 0; i < adet; ++i, d = d.addDays(1))
            yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, "
                         "TXTACIKLAMA, LNGODANO) VALUES (?,?,?,'19:00','Y',' ',0)",
                         {no, d.toString(QStringLiteral("yyyyMMdd")), etutNo}, db::FailOnError);
    }
    // The four stored warning dates in level order. They are trimmed, so a column filled with
    // blanks compares like an empty one.
    QStringList tarihler(qint64 no)
    {
        db::Recordset rs = yil_.query("SELECT Ogr_EtutTarama_Tarih1, Ogr_EtutTarama_Tarih2, Ogr_EtutTarama_Tarih3, "
                                      "Ogr_EtutTarama_Tarih4 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?",
                                      {no});
        QStringList l;
        for (int i = 0; i < 4; ++i)
            l << rs.fields(i).asString().trimmed();
        return l;
    }
    static QStringList satir(const grid::Grid& g, int r)
    {
        QStringList l;
        for (int c = 1; c <= g.maxCols(); ++c)
            l << g.text(r, c);
        return l;
    }
    // Shows and grabs the screen on each run, which proves that it can be painted; the picture is
    // written to disk when KONAKLIK_LETTERS_SHOTS is set. The window stays shown afterwards.
    static void resim(QWidget& w, const QString& ad)
    {
        w.show();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_LETTERS_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_LETTERS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }
    // Expects a report that has already been run, since it takes the pages as they are. An empty
    // result means that nothing went wrong.
    static void pdf(rpt::Report& r, const QString& ad)
    {
        EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_LETTERS_PDF", ad), "");
    }

    // The order of these four matters: each scoped object refers to the fake declared just before
    // it and is destroyed ahead of it.
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(EtutMektupEkrani, OpensOnThePlainLetterWithTheYearsBandsAndItsOwnTemplate)
{
    EXPECT_TRUE(Ekranlar().contains("Frm_Veliye_Etut_Devamsizlik_Mektubu"));
    // The screen's node in the rights; the same key is granted in SetUp and taken away in the
    // tests below.
    EXPECT_EQ(EkraninDugumu("Frm_Veliye_Etut_Devamsizlik_Mektubu"), "D15");
    arsivModu(true);   // the normal year file whatever the archive mode
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    EXPECT_TRUE(f.windowTitle().endsWith("Veli'ye Etüt Devamsızlık Mektubu"));
    EXPECT_TRUE(f.wtarama_yap->isChecked());
    // Comes from the fake clock, and is the single entry on offer for a new scan.
    EXPECT_EQ(f.wtarama_tarihi->currentText(), "20.01.2027");
    EXPECT_EQ(f.wtarama_tarihi->count(), 1);
    EXPECT_TRUE(f.wduz->isChecked());
    EXPECT_TRUE(f.opAdresHizalamaSola->isChecked());
    EXPECT_TRUE(f.sira_no->isChecked());
    EXPECT_EQ(f.Command4->text(), " Tümü İş&aretsiz");
    for (QCheckBox* c : f.Chk)
        EXPECT_TRUE(c->isChecked());
    const grid::Grid& s = f.sinirlar();
    // The fourth column, the number of students found, is blank until a scan has run.
    EXPECT_EQ(satir(s, 1), (QStringList{"1.Uyarı", "5.0", "9.0", ""}));
    EXPECT_EQ(satir(s, 4), (QStringList{"4.Uyarı", "20.0", "30.0", ""}));
    // The study-hall template is written with its own standard text.
    const SablonOkumasi sablon = SablonOku(SablonYolu(kEtutDevamsizlikSablonu));
    // var tells whether the template file was there to be read; the dormitory template below must
    // still be absent.
    ASSERT_TRUE(sablon.var);
    EXPECT_EQ(sablon.metin, StandartEtutMektupMetni());
    EXPECT_TRUE(sablon.metin.contains(u"etüde gelmemiştir"));
    EXPECT_TRUE(SablonOku(SablonYolu(kOzelMektupSablonu)).var);
    EXPECT_FALSE(SablonOku(SablonYolu(kDevamsizlikSablonu)).var);   // the dormitory one is not touched
    EXPECT_EQ(f.txt_metin->toPlainText(), StandartEtutMektupMetni().left(kMektupMetniUzunlugu));
    // Only the plain letter's single approval block is loaded at opening.
    EXPECT_EQ(common::besOnay().wonaysayisi, 1);
    resim(f, "Frm_Veliye_Etut_Devamsizlik_Mektubu_acilis");
}

TEST_F(EtutMektupEkrani, ScanSaveScanAgainPrintAndReprintOldLetters)
{
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    grid::Grid& g = f.ogrenciler();
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 3);
    // The columns are tick, boarding number, school number, class, name, total and level: 6 days
    // fall in 5 to 9, level 1.
    EXPECT_EQ(satir(g, 1), (QStringList{"1", "102", "602", "9-B", "Ayşe Işık", "6", "1"}));
    EXPECT_EQ(satir(g, 2), (QStringList{"1", "103", "603", "10-A", "Can Öztürk", "12", "2"}));
    EXPECT_EQ(satir(g, 3), (QStringList{"1", "104", "604", "11-A", "Deniz Şahin", "25", "4"}));
    for (int c = 2; c <= 7; ++c)
        EXPECT_TRUE(g.isLocked(1, c)) << c;   // the level too
    // The tick is the one cell of the row that the user may change.
    EXPECT_FALSE(g.isLocked(1, 1));
    EXPECT_EQ(f.sinirlar().text(1, 4), "1");
    EXPECT_EQ(f.sinirlar().text(3, 4), "");
    resim(f, "Frm_Veliye_Etut_Devamsizlik_Mektubu_tarama");

    // Tick all: the first press unticks, the second ticks again.
    f.Command4_Click();
    EXPECT_EQ(g.text(2, 1), "0");
    EXPECT_EQ(f.Command4->text(), "Tümü İş&aretli  ");
    f.Command4_Click();
    EXPECT_EQ(g.text(2, 1), "1");
    g.setText(1, 1, "0");   // Ayşe is not warned this time

    // Without the right nothing is stored.
    core::oturum().YazmaYetkileri = {{"D15", "0"}};
    // The right was taken away after the scan, so this shows that it is checked at saving and not
    // just at opening.
    f.Kayit_Tus_Click();
    EXPECT_EQ(soru_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(tarihler(103), (QStringList{"", "", "", ""}));
    core::oturum().YazmaYetkileri = {{"D15", "1"}};
    // The date typed after the scan is not the one stored.
    f.wtarama_tarihi->setEditText("21.01.2027");
    const int sorular = soru_.count();
    f.Kayit_Tus_Click();
    // Counted from a snapshot, because the refusal above has already added a message of its own.
    ASSERT_EQ(soru_.count(), sorular + 1);   // what was stored is said
    EXPECT_EQ(soru_.last().text, "2 öğrencinin uyarı tarihi 20.01.2027 olarak öğrenci bilgisine kaydedildi "
                                 "(2. Uyarı: 1, 4. Uyarı: 1).");
    EXPECT_EQ(tarihler(102), (QStringList{"", "", "", ""}));
    // The second column, for level 2, holds the date of the scan, 20 January, although the box
    // said the 21st when the save was made.
    EXPECT_EQ(tarihler(103), (QStringList{"", "20012027", "", ""}));
    EXPECT_EQ(tarihler(104), (QStringList{"", "", "", "20012027"}));

    // A new scan lists the warned students again: the ticks decide.
    f.Command3_Click();
    // Unlike the dormitory screen, a stored date does not take a student off the next scan. All
    // three are listed and ticked again, Ayşe included.
    EXPECT_EQ(g.maxRows(), 3);
    f.wtarama_tarihi->setEditText("22.01.2027");   // after the scan: not the letters' date

    // Letters of levels 2 and 4; level 1 unticked in "Hangi Uyarılara ? ".
    f.Chk[0]->setChecked(false);
    // With level 1 switched off, Ayşe gets no letter despite her tick; students 103 and 104 are
    // left, hence the two pages below.
    f.txt_metin->setPlainText("-NUMARA- no'lu -ADSOYAD- -GUN- gün etüde gelmemiştir.");
    auto r = f.MektuplariHazirla();
    ASSERT_NE(r, nullptr);
    // Can Öztürk has no address: named after the run, his letter still prints.
    EXPECT_TRUE(soru_.last().text.contains(u"103 Can Öztürk: velinin adresi yok")) << qPrintable(soru_.last().text);
    // Preparing the letters also stores the edited text, and a missing address does not stop that.
    EXPECT_EQ(SablonOku(SablonYolu(kEtutDevamsizlikSablonu)).metin, "-NUMARA- no'lu -ADSOYAD- -GUN- gün etüde gelmemiştir.");
    r->run();
    ASSERT_EQ(r->pages().count(), 2);
    const QString dokum = rpt::dump(r->pages());
    EXPECT_TRUE(dokum.contains(u"103 no'lu Can Öztürk 12 gün etüde gelmemiştir.")) << qPrintable(dokum.left(3000));
    // The last scan ran while the box showed 21.01.2027, so that is the date of the letters. The
    // 22nd was typed afterwards and must not appear.
    EXPECT_TRUE(dokum.contains(u"Tarih : 21.01.2027"));
    EXPECT_FALSE(dokum.contains(u"Tarih : 22.01.2027"));
    EXPECT_TRUE(dokum.contains(u"Bu size gönderilen 4. uyarı mektubudur."));
    EXPECT_TRUE(dokum.contains(u"2. Etüt (Yok)"));
    pdf(*r, "AR_S_EtutDevamsizlikMektubu_ekran");

    // "Eski Mektup ": the stored date, the save button off, only those students.
    f.weski_mektup->setChecked(true);
    EXPECT_FALSE(f.Kayit_Tus->isEnabled());
    // Both saved students carry the same date, so it is offered once.
    ASSERT_EQ(f.wtarama_tarihi->count(), 1);
    EXPECT_EQ(f.wtarama_tarihi->currentText(), "20.01.2027");
    // Ten more days would lift student 103 from 12 to 22, which is level 4. The old-letter scan
    // must stop at the stored date and still find 12 and level 2.
    gunler(103, "20270121", 10, 2);   // after the warning date: not counted, not listed
    f.Command3_Click();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(satir(g, 1), (QStringList{"1", "103", "603", "10-A", "Can Öztürk", "12", "2"}));
    EXPECT_EQ(g.text(2, 2), "104");
    f.Chk[0]->setChecked(true);
    // Moves today well past the warning date: a reprint has to carry the old date, not the day it
    // is printed.
    saat_.setToday(QDate(2027, 3, 1));
    r = f.MektuplariHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 2);
    EXPECT_TRUE(rpt::dump(r->pages()).contains(u"Tarih : 20.01.2027"));
    // The added absence of 21 January must not be among the days listed in the letter either.
    EXPECT_FALSE(rpt::dump(r->pages()).contains(u"21/01/2027"));
    resim(f, "Frm_Veliye_Etut_Devamsizlik_Mektubu_eski");

    // Saving is refused for the list of an old-letter scan.
    f.wtarama_yap->setChecked(true);
    EXPECT_TRUE(f.Kayit_Tus->isEnabled());
    // The button is enabled again, but the rows in the list still come from the old-letter scan,
    // so a new scan is needed before anything can be saved.
    f.Kayit_Tus_Click();
    EXPECT_TRUE(soru_.last().text.startsWith(u"Kaydedilecek bir tarama yok."));
}

TEST_F(EtutMektupEkrani, ANewScanWithoutBandsListsNobodyAndAScanThatWalksNobodyEmptiesTheList)
{
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    grid::Grid& g = f.ogrenciler();
    f.Command3_Click();
    ASSERT_EQ(g.maxRows(), 3);
    // A start beyond the last student: nobody walked, the list is emptied.
    f.w_baslangic->setEditText("500");
    // The highest boarding number is 104. The scan must clear the rows and the counts of the scan
    // before it, or old rows could be saved or printed.
    f.Command3_Click();
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(f.sinirlar().text(1, 4), "");
    EXPECT_EQ(f.MektuplariHazirla(), nullptr);   // an empty list prints nothing

    // Changes the stored bands while f is open. The second screen opens without bands and shows
    // blank cells; f goes on with the ones it has read.
    bantlar({});
    Frm_Veliye_Etut_Devamsizlik_Mektubu bos;
    EXPECT_EQ(bos.sinirlar().text(1, 2), "");
    bos.Command3_Click();
    EXPECT_EQ(bos.ogrenciler().maxRows(), 0);
    EXPECT_EQ(soru_.last().text, kEtutBantlariYok);

    // The class order offers the classes in both boxes, an empty item first.
    f.sira_sinif->setChecked(true);
    EXPECT_EQ(f.Label16->text(), "Başlangıç Sınıf");
    // Four classes, 9-A, 9-B, 10-A and 11-A, and the empty item in front make five.
    ASSERT_GE(f.w_baslangic->count(), 5);
    EXPECT_EQ(f.w_baslangic->itemText(0), "");
    EXPECT_EQ(f.w_bitis->count(), f.w_baslangic->count());
    f.sira_Soyad->setChecked(true);
    EXPECT_EQ(f.Label14->text(), "Bitiş Soyadı");
    EXPECT_EQ(f.w_baslangic->count(), 0);
    f.w_baslangic->setEditText("ö");
    f.w_bitis->setEditText("Ş");
    f.Command3_Click();   // this screen keeps the bands it read at its opening
    // Of Işık, Kaya, Öztürk and Şahin, one lies between "ö" and "Ş". The lower-case start still
    // takes in Öztürk, while Şahin, being longer than the bare "Ş", comes after the end.
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 5), "Can Öztürk");
}

TEST_F(EtutMektupEkrani, DateBoxChecksAndTheScanButtonFollowsTheTypedDate)
{
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    f.show();
    QLineEdit* e = f.wtarama_tarihi->lineEdit();
    e->setFocus();
    struct Durum {
        const char* metin;
        bool etkin;
    };
    // Eight digits pass with or without the dots. A one-digit month does not, nor does 29 February
    // 2019, as 2019 is no leap year.
    for (const Durum& d : {Durum{"15.05.2019", true}, Durum{"15052019", true}, Durum{"15.5.2019", false},
                           Durum{"29.02.2019", false}, Durum{"abc", false}}) {
        e->setText(QString::fromLatin1(d.metin));
        // setText sends no key event. The End key gives the box one without altering the text.
        QTest::keyClick(e, Qt::Key_End);
        EXPECT_EQ(f.Command3->isEnabled(), d.etkin) << d.metin;
    }
    // Leaving the box checks the date.
    const struct {
        const char* metin;
        const char* mesaj;
    } cikislar[] = {{"05.13.2019", "Geçersiz AY girdiniz! Tekrar deneyiniz."},
                    {"15.05.1985", "Geçersiz YIL girdiniz! Tekrar deneyiniz."},
                    {"30.02.2019", "Geçersiz tarih girdiniz! Tekrar deneyiniz."},
                    {"45.05.2019", nullptr},
                    {"15.05.2099", nullptr}};
    // A null mesaj marks a text that must pass without a message. The count is taken anew in each
    // turn, so a message from an earlier turn cannot hide a missing one.
    for (const auto& c : cikislar) {
        const int once = soru_.count();
        e->setText(QString::fromLatin1(c.metin));
        QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
        // The event goes directly to the line edit, so the check can be repeated in a loop without
        // moving the focus away and back.
        QApplication::sendEvent(e, &cikis);
        if (!c.mesaj) {
            EXPECT_EQ(soru_.count(), once) << c.metin;
            continue;
        }
        ASSERT_EQ(soru_.count(), once + 1) << c.metin;
        EXPECT_EQ(soru_.last().text, QString::fromUtf8(c.mesaj));
        EXPECT_EQ(soru_.last().title, "Dikkat");
    }
}

TEST_F(EtutMektupEkrani, ApprovalChoiceIsTheRoomListsAndATextWithoutTheRightPrintsButIsNotStored)
{
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    // Must be queued before the click: the click opens a modal window and does not return until it
    // closes. The timer fires inside that window's event loop and closes it; with no modal window
    // open it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    QTest::mouseClick(f.cmdOnaySecim, Qt::LeftButton);
    // The choice stays in the shared block after the window has closed, where it can be read.
    EXPECT_EQ(common::altiOnay().txtIniBolum, "ODA BAZINDA OGRENCI LISTESI");
    EXPECT_EQ(common::altiOnay().wonaysayisi, 2);

    // Scanning and printing need no right. The letter for 102 is printed with the new text, while
    // the file keeps the standard text written when the screen opened.
    core::oturum().YazmaYetkileri = {{"D15", "0"}};
    f.Command3_Click();
    f.txt_metin->setPlainText("Yeni metin -NUMARA-");
    auto r = f.MektuplariHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_TRUE(rpt::dump(r->pages()).contains(u"Yeni metin 102"));
    EXPECT_EQ(SablonOku(SablonYolu(kEtutDevamsizlikSablonu)).metin, StandartEtutMektupMetni());
}

}  // namespace

namespace {

TEST_F(EtutMektupEkrani, ClosingWithAnUnprintedEditAsksFirst)
{
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    f.show();
    f.txt_metin->setPlainText("Düzenlenmiş metin");
    // Queued before reject(), which asks and takes the answer within the call.
    soru_.answerMessage(sys::vbCancel);
    f.reject();
    EXPECT_EQ(soru_.last().text, "Değişiklikler kaydedilsin mi?");
    EXPECT_TRUE(f.isVisible());   // cancelled: the screen stays
    soru_.answerMessage(sys::vbYes);
    f.reject();
    EXPECT_FALSE(f.isVisible());
    // Yes stores the text first and then closes, without a print having been prepared.
    EXPECT_EQ(SablonOku(SablonYolu(kEtutDevamsizlikSablonu)).metin, "Düzenlenmiş metin");

    // An untouched text closes without a question.
    Frm_Veliye_Etut_Devamsizlik_Mektubu g;
    g.show();
    // This screen opens with the text just saved, so having a text other than the standard one
    // does not count as an edit.
    const int once = soru_.count();
    g.reject();
    EXPECT_EQ(soru_.count(), once);
    EXPECT_FALSE(g.isVisible());
}

}  // namespace

namespace {

// A student above the last band's end is named by the scan, with his total
// and where the bands are set; the list keeps those in the bands.
TEST_F(EtutMektupEkrani, ATotalAboveTheLastBandIsNamed)
{
    {
        // Committed before the screen opens, so that the scan finds the fifth student.
        db::Transaction tx(yil_);
        ogrenci(105, "Eda", "Yıldız", "12-A", "Kültür Mah.");
        // 35 days from 1 October end on 4 November, well before the scan date, so all of them
        // count and pass the last band's end of 30.
        gunler(105, "20261001", 35);
        tx.commit();
    }
    Frm_Veliye_Etut_Devamsizlik_Mektubu f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    soru_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.Command3);
    // Students 102, 103 and 104 as before; 105 is named in the message but gets no row, so he can
    // be neither ticked nor printed.
    EXPECT_EQ(f.ogrenciler().maxRows(), 3);
    ASSERT_EQ(soru_.count(), 1);
    const QString m = soru_.last().text;
    EXPECT_TRUE(m.contains("105 Eda Yıldız (toplam 35)")) << qPrintable(m);
    EXPECT_TRUE(m.contains("\"Etüt Sınırlamaları\"")) << qPrintable(m);
    EXPECT_FALSE(m.contains("101")) << qPrintable(m);   // below the first band
}

}  // namespace
