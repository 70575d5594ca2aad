// The bulk archive screen driven as a user would, on the two-file fixture:
// the range options, the list, the tick-all button, the leaving date, the run
// and the refreshed list, in both archive modes. With KONAKLIK_STUDENTS_SHOTS
// set, the screen is also saved as a picture there.

#include "students/ui/frm_TopluArsiveAtma.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/KimlikBildirimi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ArsivTasima.h"
#include "students/OgrenciServisi.h"
#include "platform/text/TurkishText.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/EkranKapatma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

using namespace students;

namespace {

// Drives the bulk archive screen against a year file and an archive file that hold the same five
// surnames under different numbers. SetUp seeds both files, fixes today's date and grants the
// write right; each test then lists, ticks and sends through the form and reads the outcome back
// from the databases. Message boxes go to the scripted prompter, whose records and queued answers
// are shared by the whole test: answers are queued before the click that asks, and records are
// cleared before a step whose messages are counted.
class TopluArsivEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The screen proposes today as the leaving date, so this day is what the tests expect as
        // "14.06.2027".
        saat_.setToday(QDate(2027, 6, 14));
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("1"));
        okul(yil_, 7, QStringLiteral("Atatürk Lisesi"));
        oda(yil_, "A", "1", "101");
        int no = 0;
        for (const char* s : {"Akın", "Bora", "Can", "Çelik", "Demir"}) {
            ++no;
            for (db::Database* v : {&yil_, &arsiv_}) {
                // Numbers 1 to 5 go to the year file and 501 to 505 to the archive: Bora is 2 in
                // one and 502 in the other. A sent student therefore meets no number already
                // taken, and any number above 500 shows that a row came from the archive.
                const qint64 n = v == &yil_ ? no : no + 500;
                v->execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES "
                           "(?,?,'Ada',?)", {n, n + 100, QString::fromUtf8(s)}, db::FailOnError);
                v->execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,7)", {n},
                           db::FailOnError);
            }
        }
    }
    static void resim(QWidget& w, const QString& ad) { studenttest::EkranResmi(w, ad); }
    // Collects column 4 of every row; grid rows count from 1. The sort is by plain character code,
    // not Turkish order, and only makes the comparison independent of the order on screen.
    QStringList soyadlar(frm_TopluArsiveAtma& f)
    {
        QStringList s;
        for (int r = 1; r <= f.liste().maxRows(); ++r) s << f.liste().text(r, 4);
        s.sort();
        return s;
    }

    // The clock and the prompter are each declared before the guard that refers to them. Members
    // are destroyed in reverse order, so each guard goes first and never outlives its object.
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(TopluArsivEkrani, OpensWithBoardingNumberRangeTodayAndTheRunEnabledOnlyInNormalMode)
{
    // Both modes run on the same data. The first pass sends nobody, so the second still finds five
    // students in each file.
    for (bool arsiv : {false, true}) {
        arsivModu(arsiv);
        frm_TopluArsiveAtma f;
        EXPECT_TRUE(f.secenek(TopluAralik::KonaklikNo)->isChecked());
        EXPECT_EQ(f.ayrilmaTarihi()->vbText(), "14.06.2027");
        EXPECT_EQ(f.ayrilmaNedeni()->text(), "");
        EXPECT_EQ(f.isaretDugmesi()->text(), "Tümü İş&aretli  ");
        EXPECT_EQ(f.gonderDugmesi()->text(), "Seçilen Öğrencileri Arşive Gönder");
        EXPECT_EQ(f.gonderDugmesi()->isEnabled(), !arsiv);
        EXPECT_EQ(f.liste().maxRows(), 0);
        for (int c = 1; c <= 6; ++c) EXPECT_FALSE(f.liste().headerText(c).isEmpty());
        EXPECT_EQ(f.liste().headerText(6), "Arşiv Konaklik No");

        // Each mode lists the students of its own file.
        f.Cmd_Goster_Click();
        ASSERT_EQ(f.liste().maxRows(), 5);
        EXPECT_EQ(f.liste().text(1, 2).toLongLong() > 500, arsiv);
        // Everyone is ticked before the direct call below; with no ticks, unchanged counts would
        // prove nothing about archive mode.
        f.Cmd_Isaret_Click();
        resim(f, arsiv ? QStringLiteral("frm_TopluArsiveAtma_arsiv") : QStringLiteral("frm_TopluArsiveAtma"));

        // In archive mode even a direct call of the run moves nothing.
        if (arsiv) {
            f.KayitTus_Click();
            EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM OgrenciKonaklik"), 5);
            EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik"), 5);
            // Not even the question is asked: the run stops before its first message.
            EXPECT_EQ(p_.count(), 0);
        }
        p_.clear();
    }
}

TEST_F(TopluArsivEkrani, NumberOptionsTakeDigitsAndTheEndBoxEightOfThem)
{
    frm_TopluArsiveAtma f;
    QTest::keyClicks(f.baslangic(), "1a2");
    EXPECT_EQ(f.baslangic()->text(), "12");
    QTest::keyClicks(f.bitis(), "123456789");
    EXPECT_EQ(f.bitis()->text(), "12345678");
    f.secenek(TopluAralik::Soyadi)->setChecked(true);
    // Emptied first, so that the expected text is the typed letter alone and not digits left from
    // the number range.
    f.baslangic()->clear();
    QTest::keyClicks(f.baslangic(), "Ç");
    EXPECT_EQ(f.baslangic()->text(), "Ç");
    // Back to a number range: a name cannot stay in a number box.
    f.secenek(TopluAralik::OkulNo)->setChecked(true);
    EXPECT_EQ(f.baslangic()->text(), "");
    // The end box held digits only, which suit both kinds of range, so its text survives both
    // switches.
    EXPECT_EQ(f.bitis()->text(), "12345678");
}

TEST_F(TopluArsivEkrani, SurnameRangeTickAllUntickOneSendAndTheListIsRefreshed)
{
    frm_TopluArsiveAtma f;
    f.secenek(TopluAralik::Soyadi)->setChecked(true);
    f.baslangic()->setText("A");
    // The bound is compared as a whole text in Turkish order, where Ç follows C. Can comes before
    // "Ça" and is listed; Çelik comes after it, since e follows a, and stays out together with
    // Demir.
    f.bitis()->setText("Ça");
    QTest::mouseClick(f.gosterDugmesi(), Qt::LeftButton);
    EXPECT_EQ(soyadlar(f), (QStringList{"Akın", "Bora", "Can"}));

    QTest::mouseClick(f.isaretDugmesi(), Qt::LeftButton);
    EXPECT_EQ(f.isaretDugmesi()->text(), " Tümü İş&aretsiz");
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(f.liste().isChecked(r, 1));
    // Rows start at 1, so 0 means not found. The row is looked up by surname rather than assumed
    // from the list order.
    int bora = 0;
    for (int r = 1; r <= 3; ++r)
        if (f.liste().text(r, 4) == u"Bora") bora = r;
    ASSERT_GT(bora, 0);
    // The return value is not the new tick state: it is true here although the box ends up
    // unticked.
    EXPECT_TRUE(f.liste().toggleCheck(bora, 1));
    EXPECT_FALSE(f.liste().isChecked(bora, 1));

    // The identity notification grids of two students sent.
    const QString yil = core::oturum().OgretimYili;
    // The folder has to exist before the grid files are written. They belong to 1 and 3, Akın and
    // Can, the two still ticked, so the end of the test can follow them into the archive.
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(documents::KimlikYilKlasoru(yil)));
    for (qint64 no : {1, 3}) ASSERT_TRUE(documents::IzgaraDosyasiYaz(grid::Grid(), documents::BarinanDosyasi(yil, no)));

    f.ayrilmaNedeni()->setText("Nakil");
    // First the question, naming how many go, with "Hayır" preselected: "Hayır" moves nothing.
    p_.clear();
    // No answer is queued for this click, so the question falls to its default, the second button.
    QTest::mouseClick(f.gonderDugmesi(), Qt::LeftButton);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().first().text, ArsiveGonderSorusu(2));
    EXPECT_TRUE(p_.records().first().text.contains(u"2 öğrenci"));
    EXPECT_EQ(p_.records().first().buttons, sys::vbYesNo);
    EXPECT_EQ(p_.records().first().defaultButton, 2);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No IN (1,3)"), 2);
    EXPECT_EQ(soyadlar(f), (QStringList{"Akın", "Bora", "Can"}));
    p_.clear();
    // Queued before the click because the question is asked and answered inside it. With the
    // records cleared, the count of two below is the question plus the closing message.
    p_.answerMessage(sys::vbYes);
    QTest::mouseClick(f.gonderDugmesi(), Qt::LeftButton);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().last().text, "Seçilen Öğrencilerin Arşive Aktarılma işlemi sona ermiştir.\r\n\r\n"
                                        "Arşive gönderilen öğrenci sayısı: 2");
    // The focus stays on the command, not on the first option of the window.
    if (f.isActiveWindow()) {
        EXPECT_EQ(QApplication::focusWidget(), f.gonderDugmesi());
    }
    // The refresh repeats the same surname range, which now holds Bora alone, and drops the ticks,
    // so the button offers to tick all again.
    EXPECT_EQ(soyadlar(f), QStringList{"Bora"});
    EXPECT_FALSE(f.liste().isChecked(1, 1));
    EXPECT_EQ(f.isaretDugmesi()->text(), "Tümü İş&aretli  ");
    // The students keep their numbers 1 and 3 in the archive. The date was not typed; it is the
    // one the screen proposed on opening.
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Tarihi FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"),
              "14.06.2027");
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3"), "Nakil");
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No IN (1,3)"), 0);
    for (qint64 no : {1, 3}) {
        EXPECT_FALSE(QFileInfo::exists(documents::BarinanDosyasi(yil, no))) << no;
        // The third value, true, selects the archive's path for the same year and number. With the
        // check above, it shows the file was moved and not copied.
        EXPECT_TRUE(QFileInfo::exists(documents::BarinanDosyasi({yil, no, true}))) << no;
    }
}

TEST_F(TopluArsivEkrani, ALeavingDateThatIsNoDateIsBlankedOnLeavingTheBox)
{
    frm_TopluArsiveAtma f;
    // 31 February fills the mask completely but is no calendar day, so the check has to look at
    // the date itself.
    f.ayrilmaTarihi()->setVbText("31.02.2027");
    EXPECT_FALSE(f.AyrilmaTarihiDenetle());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().first().text, "Geçerli bir tarih giriniz.");
    EXPECT_EQ(p_.records().first().title, "Dikkat!");
    EXPECT_EQ(p_.records().first().icon, sys::vbCritical);
    // An empty box reads as the bare mask, not as an empty string. The second call then accepts
    // it: a blank leaving date is allowed.
    EXPECT_EQ(f.ayrilmaTarihi()->vbText(), "__.__.____");
    EXPECT_TRUE(f.AyrilmaTarihiDenetle());
}

TEST_F(TopluArsivEkrani, ClosingAsksNothingAndTheRunNeedsTheWriteRight)
{
    core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("0"));
    for (testsupport::Kapanis k : testsupport::kKapanislar) {
        frm_TopluArsiveAtma f;
        f.show();
        f.Cmd_Goster_Click();
        // With all five ticked, the refusal can only come from the missing write right and not
        // from an empty selection.
        f.Cmd_Isaret_Click();
        p_.clear();
        f.KayitTus_Click();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.records().first().text, core::kDegisiklikYetkisiYokMetni.toString());
        EXPECT_EQ(f.liste().maxRows(), 5);
        p_.clear();
        testsupport::EkraniKapat(f, f.cikisDugmesi(), k);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(p_.count(), 0);
    }
    // Numbers below 500 belong to the year file, so a single hit here would mean that a student
    // got through.
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No<500"), 0);
}

TEST_F(TopluArsivEkrani, NothingTickedSaysSoAndMovesNothing)
{
    frm_TopluArsiveAtma f;
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.liste().maxRows(), 5);
    // A "Yes" stands ready, so a question about sending would be answered and rows would move. One
    // message with only an OK button shows that the run stopped earlier.
    p_.answerMessage(sys::vbYes);
    f.KayitTus_Click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().first().text, IsaretliOgrenciYokMetni());
    EXPECT_EQ(p_.records().first().buttons, sys::vbOKOnly);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik"), 5);
}

namespace {

// A year of students made through the save, for the tour below.
class TopluArsivTuru : public TopluArsivEkrani {
protected:
    void SetUp() override
    {
        // Calls the base fixture directly and skips the parent's SetUp, which would add the five
        // hand-made students. The clock and the write right must therefore be set again here.
        studenttest::OgrenciFixture::SetUp();
        saat_.setToday(QDate(2027, 6, 14));
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("1"));
        studenttest::ReferanslariUret(yil_);
        // Every save waits for the disk, so the suite makes a smaller year;
        // KONAKLIK_TUR_OGRENCI=500 makes the whole one.
        studenttest::UretimSecenekleri u;
        u.sayi = qEnvironmentVariableIntValue("KONAKLIK_TUR_OGRENCI");
        // The variable reads as 0 when it is unset or not a number, so those cases and negative
        // values all end at 100 students.
        if (u.sayi <= 0) u.sayi = 100;
        QString hata;
        ogrenciler_ = studenttest::OgrencileriUret(yil_, u, &hata);
        // A fatal failure in SetUp keeps the test body from running, so the tour never starts on a
        // partly made year. The error text is checked first because it says more than a wrong
        // count.
        ASSERT_TRUE(hata.isEmpty()) << hata.toStdString();
        ASSERT_EQ(ogrenciler_.size(), u.sayi);
    }
    static QString yil() { return QStringLiteral("2026-2027"); }
    // Table and column names are put into the text because a placeholder can only stand for a
    // value; the number itself is bound.
    qint64 say(db::Database& v, const char* tablo, const char* kolon, qint64 no)
    {
        return sayi(v, QStringLiteral("SELECT Count(*) FROM %1 WHERE %2=?").arg(tablo, kolon), {no});
    }

    QVector<studenttest::UretilenOgrenci> ogrenciler_;
};

}  // namespace

// One long run in which each step builds on the last: the two students left out of the first
// sending make up the second, and one of their numbers then serves as the number already taken.
TEST_F(TopluArsivTuru, AYearOfStudentsSurnamesAToCSentTwiceAndANumberTheArchiveHolds)
{
    // Whole texts in Turkish order: "A" to "C" takes every surname from A up to
    // the letter C itself, so Can, Cengiz and the Ç surnames stay out.
    QSet<qint64> beklenen;
    for (const auto& o : ogrenciler_)
        if (text::turkishCompare(o.soyadi, u"A") >= 0 && text::turkishCompare(o.soyadi, u"C") <= 0)
            beklenen.insert(o.no);
    // Rows 3 and 7 are unticked below, so the list must be long enough to have them.
    ASSERT_GT(beklenen.size(), 10);

    frm_TopluArsiveAtma f;
    f.show();
    QApplication::setActiveWindow(&f);
    // The focus check after the sending is unconditional in this test, so the window must really
    // be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.secenek(TopluAralik::Soyadi), Qt::LeftButton);
    QTest::keyClicks(f.baslangic(), "A");
    QTest::keyClicks(f.bitis(), "C");
    QTest::mouseClick(f.gosterDugmesi(), Qt::LeftButton);
    grid::Grid& g = f.liste();
    ASSERT_EQ(g.maxRows(), beklenen.size());
    QSet<qint64> listelenen;
    for (int r = 1; r <= g.maxRows(); ++r) listelenen.insert(g.text(r, 2).toLongLong());
    // Together with the equal row count above, equal sets also rule out a student listed twice.
    EXPECT_EQ(listelenen, beklenen);

    // Tick all, untick two, set the date and reason, send.
    QTest::mouseClick(f.isaretDugmesi(), Qt::LeftButton);
    // Read before the sending, since the refreshed list gives these students other rows.
    const qint64 kalan1 = g.text(3, 2).toLongLong(), kalan2 = g.text(7, 2).toLongLong();
    g.toggleCheck(3, 1);
    g.toggleCheck(7, 1);
    f.ayrilmaTarihi()->setFocus();
    // The typed digits must replace the proposed date. Only digits are sent and the mask supplies
    // the dots: 20062027 becomes 20.06.2027.
    f.ayrilmaTarihi()->selectAll();
    QTest::keyClicks(f.ayrilmaTarihi(), "20062027");
    f.ayrilmaNedeni()->insert(QStringLiteral("Okul değişikliği"));
    resim(f, QStringLiteral("tur_1_isaretli"));
    p_.answerMessage(sys::vbYes);
    QTest::mouseClick(f.gonderDugmesi(), Qt::LeftButton);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().first().text, ArsiveGonderSorusu(int(beklenen.size()) - 2));
    EXPECT_EQ(p_.records().last().text, QStringLiteral("Seçilen Öğrencilerin Arşive Aktarılma işlemi sona ermiştir.\r\n\r\n"
                                                       "Arşive gönderilen öğrenci sayısı: %1")
                                            .arg(int(beklenen.size()) - 2));
    // The focus stays on the command, not on the first option of the window.
    EXPECT_EQ(QApplication::focusWidget(), f.gonderDugmesi());
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ((QSet<qint64>{g.text(1, 2).toLongLong(), g.text(2, 2).toLongLong()}), (QSet<qint64>{kalan1, kalan2}));
    resim(f, QStringLiteral("tur_2_yenilendi"));

    // In archive mode the sent students are there, with every row, the date,
    // the reason and the photo under FotografArsiv.
    arsivModu(true);
    {
        // A second form, made after the switch so that it opens in archive mode. The first stays
        // open meanwhile and is used again once the mode is back.
        frm_TopluArsiveAtma a;
        a.secenek(TopluAralik::Soyadi)->setChecked(true);
        a.baslangic()->setText("A");
        a.bitis()->setText("C");
        a.Cmd_Goster_Click();
        EXPECT_EQ(a.liste().maxRows(), beklenen.size() - 2);
        EXPECT_FALSE(a.gonderDugmesi()->isEnabled());
        resim(a, QStringLiteral("tur_3_arsiv"));
    }
    for (const auto& o : ogrenciler_) {
        if (!beklenen.contains(o.no) || o.no == kalan1 || o.no == kalan2) continue;
        SCOPED_TRACE(o.no);
        students::OgrenciKaydi k;
        ASSERT_TRUE(students::OgrenciGoster(k, o.no));
        EXPECT_EQ(k.metin("w_ogr_soyadi"), o.soyadi);
        EXPECT_EQ(k.metin("txtAyrilmaTarihi"), "20.06.2027");
        EXPECT_EQ(k.metin("txtAyrilmaNedeni"), "Okul değişikliği");
        EXPECT_EQ(k.metin("Cmb_Oda_Bilgileri(3)"), o.yatak);
        EXPECT_FALSE(k.fotograf.isNull());
        // These counts per student rest on the generator's default options, as SetUp changes only
        // the number of students. Other defaults there need other figures here.
        EXPECT_EQ(say(arsiv_, "ETUTDEVAM", "LNGOGRNO", o.no), 20);
        EXPECT_EQ(say(arsiv_, "OgrenciZimmet", "Z_Ogr_Konaklik_No", o.no), 3);
        EXPECT_EQ(say(arsiv_, "EtutOgrencileri", "Etud_Konaklik_No", o.no), 1);
        EXPECT_EQ(alan(arsiv_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {o.no})
                      .left(10), "X        X");
        EXPECT_TRUE(QFileInfo::exists(students::FotografDosyasi(o.no, yil(), "A")));
        EXPECT_FALSE(QFileInfo::exists(students::FotografDosyasi(o.no, yil(), QString())));
        EXPECT_EQ(say(yil_, "OgrenciGenel", "Ogr_Konaklik_No", o.no), 0);
        // Stops at the first bad student instead of repeating the same failure for each. It also
        // sees failures from earlier in the test, so after one of those only a single student is
        // checked.
        if (HasFailure()) break;
    }
    // Rooms and schools are shared by many students; these are totals, so a row added again for
    // each student would show as a larger number.
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda"), 90);
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 2);
    arsivModu(false);

    // Send again from the refreshed list: the two left out go as well.
    p_.clear();
    QTest::mouseClick(f.isaretDugmesi(), Qt::LeftButton);
    p_.answerMessage(sys::vbYes);
    QTest::mouseClick(f.gonderDugmesi(), Qt::LeftButton);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().last().text, "Seçilen Öğrencilerin Arşive Aktarılma işlemi sona ermiştir.\r\n\r\n"
                                        "Arşive gönderilen öğrenci sayısı: 2");
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(say(arsiv_, "OgrenciKonaklik", "A_Ogr_Konaklik_No", kalan1), 1);

    // A student whose archive number the archive already holds stays, with the
    // message, and the closing message counts him.
    f.secenek(TopluAralik::KonaklikNo)->setChecked(true);
    const qint64 son = ogrenciler_.last().no;
    // The last two students made were not sent; the two rows asserted below confirm that both are
    // still in the year file.
    f.baslangic()->setText(QString::number(son - 1));
    f.bitis()->setText(QString::number(son));
    f.Cmd_Goster_Click();
    ASSERT_EQ(g.maxRows(), 2);
    // Column 6 is the number the student is to get in the archive. It is overwritten with that of
    // a student sent a moment ago, and "1" in column 1 ticks the row.
    g.setText(1, 6, QString::number(kalan1));
    g.setText(1, 1, "1");
    p_.clear();
    p_.answerMessage(sys::vbYes);
    QTest::mouseClick(f.gonderDugmesi(), Qt::LeftButton);
    // Question, refusal, closing message: the refusal is the middle one, and the run still reaches
    // its end with 0 sent and 1 not sent.
    ASSERT_EQ(p_.count(), 3);
    EXPECT_EQ(p_.records().at(1).text, students::ArsivdeNumaraVarMesaji());
    EXPECT_TRUE(p_.records().last().text.startsWith(
        "Arşive gönderilen öğrenci sayısı: 0\r\nGönderilemeyen öğrenci sayısı: 1"));
    EXPECT_EQ(g.maxRows(), 2);
    resim(f, QStringLiteral("tur_4_arsivde_var"));
    // The student form's save refuses the same number for a new student.
    students::OgrenciKaydi yeni;
    yeni["txtKonaklik_No"].metin = QString::number(kalan1);
    yeni["txtOkul_No"].metin = "9999";
    // With no student selected, the save treats the record as a new one, so the number is tested
    // as a fresh choice.
    core::oturum().SecilenKonaklikNo = 0;
    EXPECT_EQ(students::OgrenciKaydet(yeni).bildirim.metin, students::ArsivdeNumaraVarMesaji());
}
