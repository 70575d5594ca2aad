// One home-leave weekend through every home-leave screen, on 500 generated
// students (photos included) of whom 200 are home-leave students leaving on
// Friday or Saturday and coming back on Sunday or Monday: the tracking screen
// lists them, 150 leave and are saved, 140 come back and are saved, the
// attendance run marks the ticked rows (a student with an absence on the
// Friday keeps it and is named), the tracking list is printed; the
// home-leave list of the coming weekend with its marking and the cover
// sheets; the leave-tracking fronts and backs; petitions; course permission
// forms; then the same week in morning-and-noon mode.
//
// Long: it runs only when KONAKLIK_LEAVE_WALK names a folder, where the
// screens are saved as pictures and the layouts as PDF files.

#include "tests/platform/report/Golden.h"
#include "attendance/GunDizisi.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "leave/DersaneIzinRaporu.h"
#include "leave/DilekceRaporu.h"
#include "leave/EvciIzinListesiRaporu.h"
#include "leave/EvciListesi.h"
#include "leave/EvciListesiRaporu.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/Frm_Dersane_Izin_Formu_Lst.h"
#include "leave/ui/Frm_Dilekce.h"
#include "leave/ui/Frm_EvciIzinTakibi.h"
#include "leave/ui/LstIzinTakipFormu.h"
#include "leave/ui/Lst_evci_listesi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace leave;

namespace {

using testsupport::kYil;

// Drives the leave screens in turn against one database, session and fake clock, so what one step
// writes is the ground for the next. SetUp builds the students and the session; the test then
// opens each screen in its own block, lists, clicks, and checks the grid or the stored rows before
// resim() and pdf() write the results out. Answers to message boxes are queued in p_ ahead of the
// action that asks for them. The absence row planted at the start is read back after the marking
// runs, so the blocks cannot be freely reordered.
class HaftaSonuYuruyusu : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        // Read before the base SetUp, so a run without the folder skips before any students are
        // generated.
        klasor_ = qEnvironmentVariable("KONAKLIK_LEAVE_WALK");
        if (klasor_.isEmpty())
            GTEST_SKIP() << "KONAKLIK_LEAVE_WALK is not set";
        OgrenciFixture::SetUp();
        // Settings files that follow XDG_CONFIG_HOME, such as the print margins, land in the
        // scratch folder instead of the user's own configuration.
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        saat_.setToday(QDate(2026, 12, 14));  // the Monday after the weekend
        core::Oturum& o = core::oturum();
        o.YazmaYetkileri = {{"P10", "1"}, {"L9", "1"}, {"L15", "1"}};
        o.TamGun = true;
        o.OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
        o.MudurYardimcisi = QStringLiteral("Elif Kara");
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        o.Ilce = QStringLiteral("KIRIKHAN");
        o.Sehir = QStringLiteral("Hatay");
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon Müdür Yardımcılığı");
        studenttest::ReferanslariUret(yil_);
        studenttest::UretimSecenekleri s;
        s.devamsizlik = 0;
        s.fotografGenislik = 120;
        s.fotografYukseklik = 150;
        QString hata;
        studenttest::OgrencileriUret(yil_, s, &hata);
        // A fatal failure in SetUp keeps the test body from running, so the walk never starts on
        // half-generated students.
        ASSERT_TRUE(hata.isEmpty()) << qPrintable(hata);
        // 200 home-leave students: Friday or Saturday out, Sunday or Monday back.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci=CASE WHEN A_Ogr_Konaklik_No % 5 < 2 THEN '1' ELSE '0' END, "
                     "A_Ogr_EvciCikis=CASE WHEN A_Ogr_Konaklik_No % 2 = 0 THEN '1' ELSE '2' END, "
                     "A_Ogr_EvciDonus=CASE WHEN A_Ogr_Konaklik_No % 3 = 0 THEN '2' ELSE '1' END, "
                     "A_Ogr_Evci_Adres_1='Cumhuriyet Mah. ' || A_Ogr_Konaklik_No || '. Sok. No 4', "
                     "A_Ogr_Evci_Adres_2='Kırıkhan / HATAY', A_EVCIAKRABALIKDERECE='Amca', "
                     "A_Ogr_Dershane=CASE WHEN A_Ogr_Konaklik_No % 25 = 0 THEN '1' ELSE '0' END, "
                     "A_Ogr_gittigi_Dershane='Işık Dershanesi'",
                     {}, db::FailOnError);
        // Guards the row counts used below. With numbers 1 to 500, remainders 0 and 1 of 5 give 2
        // x 100 = 200 home-leave students. Number 6 is one of them: even, so it leaves on Friday
        // ('1'), and divisible by 3, so its return code is '2'. Multiples of 25 give the 20 course
        // students.
        ASSERT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Evci='1'"), 200);
    }

    void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(klasor_ + u'/' + ad + QStringLiteral(".png")));
        w.hide();
    }
    // Runs the report before exporting its pages; an empty string from goldens::pdf means success.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void pdf(rpt::Report& r, const QString& ad)
    {
        r.run();
        ASSERT_TRUE(r.lastError().isEmpty()) << qPrintable(r.lastError());
        EXPECT_EQ(goldens::pdf(r.pages(), klasor_ + u'/' + ad + QStringLiteral(".pdf")), "");
        std::printf("  %-32s %4d pages\n", qPrintable(ad), int(r.pages().count()));
    }
    // Grid rows count from 1, so 0 can stand for "not found".
    static int satirBul(const grid::Grid& g, int kolon, const QString& deger)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, kolon) == deger)
                return r;
        return 0;
    }
    // The column name is put into the SQL text because a bound parameter can carry only a value;
    // callers pass fixed column names. The boarding number is bound.
    QString gun(qint64 no, const char* alan)
    {
        return yil_
            .scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(QLatin1String(alan)),
                    {no})
            .asString();
    }
    // The result counts days from 1, so direct indexing into a day string needs S(d) - 1, while
    // GunKodu takes S(d) as it is.
    static int S(const QDate& d) { return core::OkulYiliGunSirasi(d, kYil); }
    // restart() returns the elapsed time and starts again from zero, so a printed figure covers
    // just the work since the previous call.
    static void adim(const char* ne, QElapsedTimer& t)
    {
        std::printf("%-60s %6lld ms\n", ne, t.restart());
    }

    QString klasor_;
    sys::FakeClock saat_;
    // Declared after saat_, so it is destroyed before the clock it was given. The prompter pair
    // below relies on the same order.
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter pKullan_{sys::setPrompter, p_};
};

TEST_F(HaftaSonuYuruyusu, ButunEkranlarBirHaftaSonu)
{
    const QDate cuma(2026, 12, 11);
    // The first home-leave student leaving on Friday was absent that day.
    const qint64 devamsiz =
        yil_.scalar("SELECT Min(A_Ogr_Konaklik_No) FROM OgrenciKonaklik WHERE A_Ogr_Evci='1' AND A_Ogr_EvciCikis='1'")
            .asInt();
    // The day string holds one character per day. Padding to 374 with blanks makes the position
    // written next exist even when the stored text is short or empty.
    QString d = gun(devamsiz, "D_Sabah").leftJustified(374, u' ');
    d[S(cuma) - 1] = u'D';
    // Deleting first leaves a single row for this student, so gun() cannot read an older one.
    yil_.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {devamsiz}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (?, ?)", {devamsiz, d},
                 db::FailOnError);
    QElapsedTimer t;
    t.start();

    // --- The tracking screen: 150 out, 140 back, the run, the list.
    {
        Frm_EvciIzinTakibi f;
        // Friday to Monday takes in both departure days and both return days, hence all 200
        // students are expected in the grid.
        f.mskIzinBaslamaTarihi->setVbText("11.12.2026");
        f.mskIzinBitisTarihi->setVbText("14.12.2026");
        f.panel->Cmd_Goster->click();
        grid::Grid& g = f.spread();
        ASSERT_EQ(g.maxRows(), 200);
        adim("P10 list of 200", t);
        for (int r = 1; r <= 150; ++r)
            g.click(evci::Cikti, r);
        adim("P10 150 'Çıktı' clicks", t);
        // Queued before the click because the boxes open while click() is still running; the
        // answers are used in this order, first the question, then the notice.
        p_.answerMessage(sys::vbYes);
        p_.answerMessage(sys::vbOK);  // "kaydedildi"
        f.Cmd_Kaydet->click();
        EXPECT_FALSE(f.degisiklikVar());
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Cikti='1'"), 150);
        adim("P10 save of 150 departures", t);
        // These rows lie within the 150 already saved as departed, so ten students stay out when
        // the returns are saved.
        for (int r = 1; r <= 140; ++r)
            g.click(evci::Dondu, r);
        p_.answerMessage(sys::vbYes);
        p_.answerMessage(sys::vbOK);  // "kaydedildi"
        f.Cmd_Kaydet->click();
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Dondu='1'"), 140);
        adim("P10 140 'Döndü' clicks and save", t);
        // Ticks all 200 rows, including the 50 never clicked as departed: the run goes by the
        // ticks.
        f.tumunuIsaretle(true);
        p_.answerMessage(sys::vbYes);  // the run's question
        p_.answerMessage(sys::vbOK);   // how many were marked (and whose codes were kept)
        f.Cmd_Kaydet_Devamsizlik->click();
        EXPECT_EQ(p_.pending(), 0);
        EXPECT_TRUE(p_.records().last().text.contains(QString::number(devamsiz)))
            << qPrintable(p_.records().last().text);
        adim("P10 attendance run (200 ticked)", t);
        // The "D" planted for Friday must survive the run, while the day after the departure,
        // checked below, must get "E". A kept code protects its own day, not the rest of the
        // leave.
        EXPECT_EQ(attendance::GunKodu(gun(devamsiz, "D_Sabah"), S(cuma)), "D");
        const int r1 = satirBul(g, evci::KonaklikNo, QString::number(devamsiz));
        const QDate cikis = core::TarihOku(g.text(r1, evci::CikisTarihi));
        EXPECT_EQ(attendance::GunKodu(gun(devamsiz, "D_Sabah"), S(cikis.addDays(1))), "E");
        resim(f, "walk_P10_Frm_EvciIzinTakibi");
        auto r = rpt::make<EvciIzinListesiRaporu>(g, f.mskIzinBaslamaTarihi->vbText(), f.mskIzinBitisTarihi->vbText(),
                                                  f.msk_tarih->vbText(), EvciDurumu::Hepsi);
        pdf(*r, "walk_P10_AR_EvciIzinListesi");
        adim("P10 tracking list to PDF", t);
    }

    // --- The home-leave list of the coming weekend, marked, and its covers.
    {
        // No dates are typed here: the screen works out its own weekend, and with the clock at
        // Monday 14.12 that is 18-20.12.
        Lst_evci_listesi f;
        f.chk_isle->setChecked(true);
        f.panel->Cmd_Goster->click();
        grid::Grid& g = f.spread();
        ASSERT_EQ(g.maxRows(), 200);
        p_.answerMessage(sys::vbYes);
        EXPECT_TRUE(f.EvciIsaretlemesi(EvciListesiSatirlari(g))) << qPrintable(p_.records().last().text);
        // 19.12 is the Saturday of that weekend, a day after this student's Friday departure.
        EXPECT_EQ(attendance::GunKodu(gun(devamsiz, "D_Sabah"), S(QDate(2026, 12, 19))), "E");
        adim("L9 list and marking of 200 for 18-20.12", t);
        resim(f, "walk_L9_Lst_evci_listesi");
        auto r = rpt::make<EvciListesiRaporu>(g, f.msk_tarih->vbText(), false);
        pdf(*r, "walk_L9_Ar_Evci");
        auto k = rpt::make<EvciKapakListesiRaporu>(
            KapakListesiHazirla(g),
            EvciKapakListesiRaporu::Donem{f.mskIzinBaslamaTarihi->vbText(), f.mskIzinBaslamaSaati->vbText(),
                                          f.mskIzinBitisTarihi->vbText(), f.mskIzinBitisSaati->vbText(),
                                          QStringLiteral("Hafta sonu evci izni")});
        pdf(*k, "walk_L9_Act_EvciKapakListesi");
        adim("L9 list and covers to PDF", t);
    }

    // --- Leave-tracking forms, front and back.
    {
        LstIzinTakipFormu f;
        f.panel->Cmd_Goster->click();
        grid::Grid& g = f.spread();
        ASSERT_EQ(g.maxRows(), 200);
        g.setText(1, kItDonusSaati, "17:30");
        g.setText(1, kItDonusTarihi, "20.12.2026");
        resim(f, "walk_L27_LstIzinTakipFormu");
        // The front is prepared first because the back prints as many cards as the last front run
        // took. Two cards share a page, so 200 students give 100 pages on either side.
        auto on = f.OnyuzHazirla();
        pdf(*on, "walk_L27_Act_IzinTakipFormuOnyuz");
        EXPECT_EQ(on->pages().count(), 100);
        auto arka = f.ArkaYuzHazirla();
        pdf(*arka, "walk_L27_Act_IzinTakipFormuArkaYuz");
        EXPECT_EQ(arka->pages().count(), 100);
        adim("L27 200 fronts and backs to PDF", t);
    }

    // --- Petitions for the first ten boarding numbers.
    {
        Frm_Dilekce f;
        // The start goes in before the end because typing a start number copies it into the end
        // box.
        f.w_baslangic->setText("1");
        f.w_bitis->setText("10");
        f.ogrencileri_yukle();
        EXPECT_GT(f.liste().maxRows(), 0);
        f.Check1->setChecked(true);
        resim(f, "walk_L15_Frm_Dilekce");
        auto r = f.RaporHazirla();
        // RaporHazirla() returns null when the petition date is invalid, so the pointer is checked
        // before use.
        ASSERT_NE(r, nullptr);
        pdf(*r, "walk_L15_Ar_Dilekce");
        adim("L15 petitions to PDF", t);
    }

    // --- Course permission forms with photos.
    {
        Frm_Dersane_Izin_Formu_Lst f;
        f.ogrencileri_yukle();
        EXPECT_EQ(f.liste().maxRows(), 20);
        // The course list opens unticked and the first press sets the ticks to off, which changes
        // nothing; the second press ticks all 20 rows.
        f.Command3_Click();
        f.Command3_Click();
        resim(f, "walk_L35_Frm_Dersane_Izin_Formu_Lst");
        auto r = f.RaporHazirla();
        ASSERT_NE(r, nullptr);
        pdf(*r, "walk_L35_Act_Dersane_izin_Lst2");
        adim("L35 course permission forms to PDF", t);
    }

    // --- The same week in morning-and-noon mode.
    {
        // Set before the screen is built, and in the last block, because the session is global and
        // a screen opened afterwards would see the same mode.
        core::oturum().TamGun = false;
        Frm_EvciIzinTakibi f;
        f.mskIzinBaslamaTarihi->setVbText("11.12.2026");
        f.mskIzinBitisTarihi->setVbText("14.12.2026");
        f.panel->Cmd_Goster->click();
        grid::Grid& g = f.spread();
        ASSERT_EQ(g.maxRows(), 200);
        f.tumunuIsaretle(true);
        p_.answerMessage(sys::vbYes);
        p_.answerMessage(sys::vbOK);
        f.Cmd_Kaydet_Devamsizlik->click();
        const int r1 = satirBul(g, evci::KonaklikNo, QString::number(devamsiz));
        const QDate cikis = core::TarihOku(g.text(r1, evci::CikisTarihi));
        // Reads the noon column, since the morning one already holds marks from the full-day run
        // for the same dates.
        EXPECT_EQ(attendance::GunKodu(gun(devamsiz, "D_Oglen"), S(cikis.addDays(1))), "e");  // halves are "e"
        adim("P10 attendance run in morning-and-noon mode", t);
        resim(f, "walk_P10_sabah_oglen");
    }
    // Covers the whole walk: no message box may have come up without a queued answer.
    EXPECT_EQ(p_.unanswered(), 0);
}

}  // namespace
