// The five roll-call entry screens that save through the row store, while
// another copy of the program (its own process) moves one student of the
// screen to the archive, or deletes him, between the load and the save:
// the codes typed for the other students are stored, the gone student is
// named in the box, is not added back, and leaves what the screen shows;
// nothing is left that would make the next save fail again.

#include "attendance/DevamsizFormu.h"
#include "attendance/TopluKodGirisi.h"
#include "attendance/ui/Devamsiz_Ogr_giris.h"
#include "attendance/ui/Frm_Devam_Gun_Giris.h"
#include "attendance/ui/Frm_Devam_Toplu_Ogr_Giris.h"
#include "attendance/ui/Frm_devamsizform.h"
#include "attendance/ui/devamsiz_giris.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ArsivTasima.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace attendance;

namespace gidenogrenci {

const QDate kGun(2026, 10, 5);
// The day's place in a code string, counted from 1: September takes 31 places, so 5 October is 31
// + 5 = 36.
const int kSira = core::GunSirasi(10, 5);
// The middle one of the three, so that a row on either side of him must survive his removal.
constexpr qint64 kGiden = 2;

// Builds the same three students afresh for each case and supplies the reading and typing helpers
// that the table of screens below uses.
class GidenOgrenciEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        saat_.setToday(kGun);
        core::oturum().TamGun = false;
        // Without the write right on its node a screen may refuse the save before it ever reaches
        // the missing student.
        for (const char* dugum : {"D1", "D2", "D3", "D9", "G1"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(dugum), QStringLiteral("1"));
        hazirla();
    }
    // Students 1 to 3 of class 9-A, each with a blank roll-call row, in the
    // year file; the archive empty.
    void hazirla()
    {
        // Run before each case, so the archive is emptied too: a student moved there by the last
        // case would otherwise still be in it. The rows that carry his number go before his own
        // row.
        for (db::Database* v : {&yil_, &arsiv_})
            for (const char* t : {"OgrenciDevamsizlik", "OgrenciKonaklik", "OgrenciGenel"})
                v->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}, db::FailOnError);
        const char* adlar[3][2] = {{"Ali", "Yılmaz"}, {"Ayşe", "Demir"}, {"Can", "Çelik"}};
        db::Transaction tx(yil_);
        for (qint64 no = 1; no <= 3; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                         "VALUES (?,?,?,?,'9-A')",
                         {no, 100 + no, QString::fromUtf8(adlar[no - 1][0]), QString::fromUtf8(adlar[no - 1][1])},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
            // Both strings start blank, so a "d" found later can only have come from the screen's
            // save.
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, QString(374, u' '), QString(374, u' ')}, db::FailOnError);
        }
        // Committed before a screen opens, as the other process reads the file through a
        // connection of its own.
        tx.commit();
    }
    QString sabahKodu(qint64 no)
    {
        // kSira counts from 1 and mid from 0, hence the - 1: place 36 is index 35.
        return alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).mid(kSira - 1, 1);
    }
    static void yaz(grid::Grid& g, const QString& metin)
    {
        g.typeText(metin);
        // Lets queued events run, so that a move to the next cell is done before more is typed.
        QCoreApplication::processEvents();
    }
    // The numbers a grid column shows, non-empty ones only.
    static QList<qint64> numaralar(const grid::Grid& g, int sutun)
    {
        QList<qint64> l;
        // Blank rows, such as an entry row still waiting for a number, are passed over; toLongLong
        // would turn them into 0.
        for (int r = 1; r <= g.maxRows(); ++r)
            if (const QString t = g.text(r, sutun).trimmed(); !t.isEmpty()) l << t.toLongLong();
        return l;
    }

    sys::FakeClock saat_;
    // Declared after the clock it installs, so it is destroyed first and the clock outlives its
    // use. The prompter pair below keeps the same order.
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

// One screen, as the table drives it: opened with the students' codes
// typed (not saved), then saved; what it shows of the students afterwards.
struct GidenEkran {
    // Returns nothing because gtest's ASSERT macros need a void function. A failed one leaves this
    // function, not the test that called it.
    std::function<void()> kaydet;           // ASSERTs inside: the save went through
    // Screens without a list report what is left of the student as a number too, so one check fits
    // them all.
    std::function<QList<qint64>()> gosterilen;
    // What counts as unsaved differs by screen: an enabled save button, the unsaved flag, or an
    // open record.
    std::function<bool()> kaydedilmemisVar;
    // Owns the window. The three functions above hold plain pointers to it, so they may be called
    // only while this is set.
    std::shared_ptr<QObject> pencere;
};

}  // namespace gidenogrenci

using namespace gidenogrenci;

// Each screen meets both ways of losing the student: it is opened and typed into, another process
// removes him, then the screen saves. The order matters, as the screen must have loaded him while
// he was still there.
TEST_F(GidenOgrenciEkrani, BaskaKopyaninGonderdigiOgrenciDigerleriniTutmaz)
{
    using Acici = std::function<GidenEkran(GidenOgrenciEkrani&)>;
    struct Durum {
        const char* ekran;
        // False for the screens that edit one student at a time: there the codes of 1 and 3 must
        // stay blank and the box must not speak of other changes.
        bool digerleri;     // the screen holds the codes of students 1 and 3 too
        Acici ac;
    };
    const Durum ekranlar[] = {
        {"Frm_Devam_Gun_Giris", true,
         [](GidenOgrenciEkrani&) {
             auto f = std::make_shared<Frm_Devam_Gun_Giris>();
             f->Command3_Click();
             grid::Grid& g = f->liste();
             // Makes sure that student 2 was really loaded before he is taken away.
             EXPECT_EQ(numaralar(g, Frm_Devam_Gun_Giris::kKonaklik), (QList<qint64>{1, 2, 3}));
             for (int r = 1; r <= 3; ++r) {
                 g.setActiveCell(r, Frm_Devam_Gun_Giris::kKod);
                 yaz(g, QStringLiteral("d"));
             }
             // A plain pointer for the functions; capturing f in each would work too, but the
             // window is already kept by the last member.
             Frm_Devam_Gun_Giris* e = f.get();
             return GidenEkran{[e] { ASSERT_TRUE(e->Cmd_Kayit_Click()); },
                          [e] { return numaralar(e->liste(), Frm_Devam_Gun_Giris::kKonaklik); },
                          [e] { return e->Cmd_Kayit->isEnabled(); }, f};
         }},
        {"Devamsiz_Ogr_giris", true,
         [](GidenOgrenciEkrani&) {
             auto f = std::make_shared<Devamsiz_Ogr_giris>();
             grid::Grid& g = f->ogrenciler();
             for (qint64 no = 1; no <= 3; ++no) {
                 // The grid may already be editing after the step from the previous row; editing
                 // is started only if it is not.
                 if (!g.editMode()) g.beginEdit();
                 g.setEditText(QString::number(no));
                 // Enter (13) ends the number cell; the events run next, so that the "d" lands in
                 // the morning cell.
                 g.key(13, 0, QChar(13));
                 QCoreApplication::processEvents();
                 yaz(g, QStringLiteral("d"));     // morning, then on to noon
                 yaz(g, QStringLiteral(" "));     // noon left blank: the next row
             }
             Devamsiz_Ogr_giris* e = f.get();
             return GidenEkran{[e] { ASSERT_TRUE(e->Kayit_Tus_Click()); },
                          [e] { return numaralar(e->ogrenciler(), Devamsiz_Ogr_giris::kKonaklik); },
                          [e] { return e->Kayit_Tus->isEnabled(); }, f};
         }},
        {"Frm_Devam_Toplu_Ogr_Giris", true,
         [](GidenOgrenciEkrani&) {
             auto f = std::make_shared<Frm_Devam_Toplu_Ogr_Giris>();
             // Chosen before the rows are added, so that the code is set when SatirEkle runs.
             f->CmbDevKodu->setCurrentIndex(1);   // "Devamsız": "d"
             grid::Grid& g = f->vaSpread1();
             for (qint64 no = 1; no <= 3; ++no) {
                 // maxRows is read anew each time: SatirEkle has to leave a fresh last row, or the
                 // next number would overwrite this one.
                 g.setText(g.maxRows(), kTsNo, QString::number(no));
                 f->SatirEkle(g.maxRows());
             }
             Frm_Devam_Toplu_Ogr_Giris* e = f.get();
             return GidenEkran{[e] { ASSERT_TRUE(e->Kaydet()); }, [e] { return numaralar(e->vaSpread1(), kTsNo); },
                          [e] { return e->hasUnsavedChanges(); }, f};
         }},
        {"devamsiz_giris", false,
         [](GidenOgrenciEkrani&) {
             auto f = std::make_shared<devamsiz_giris>();
             f->cmdOgrenciGoster_Click();
             EXPECT_EQ(numaralar(f->liste(), 1), (QList<qint64>{1, 2, 3}));
             // The list was just seen to be 1, 2, 3, so row 2 is the student who will go.
             f->satiraGit(2);
             EXPECT_EQ(f->secilenNumara(), QString::number(kGiden));
             grid::Grid& g = f->izgara();
             // Row 2 is October, and column 1 comes before the days, so day 5 is in column 36 - 31
             // + 1 = 6.
             g.setActiveCell(2, kSira - 31 + 1);    // 5 October
             yaz(g, QStringLiteral("D"));
             // The typed code must have opened the record for change, or the save would have
             // nothing to write.
             EXPECT_TRUE(f->kayitAcik());
             devamsiz_giris* e = f.get();
             return GidenEkran{[e] { ASSERT_TRUE(e->saveChanges()); },
                          [e] {
                              // A number still in the boxes joins the list, so the check for
                              // student 2 covers them as well.
                              QList<qint64> l = numaralar(e->liste(), 1);
                              // The year grid and the boxes show him no more either.
                              if (!e->secilenNumara().isEmpty()) l << e->secilenNumara().toLongLong();
                              // -1 is no student; it marks a code left in the year grid and makes
                              // the exact comparison with 1 and 3 fail.
                              if (!e->izgara().text(2, kSira - 31 + 1).isEmpty()) l << -1;
                              return l;
                          },
                          [e] { return e->hasUnsavedChanges() || e->kayitAcik(); }, f};
         }},
        {"Frm_devamsizform", false,
         [](GidenOgrenciEkrani&) {
             // Opened with the student's details and no list; 102 is his school number, 100 + 2.
             auto f = std::make_shared<Frm_devamsizform>(
                 DevamsizFormGirdileri{kGiden, QStringLiteral("102"), QStringLiteral("Ayşe"), QStringLiteral("Demir")});
             grid::Grid& g = f->izgara();
             g.setActiveCell(2, kSira - 31 + 1);
             yaz(g, QStringLiteral("D"));
             EXPECT_TRUE(f->kayitAcik());
             Frm_devamsizform* e = f.get();
             return GidenEkran{[e] { ASSERT_TRUE(e->saveChanges()); },
                          [e] {
                              // The form is the student's: once he is gone it
                              // shows none of his days and takes no entry.
                              QList<qint64> l;
                              // Either sign, a code left in the cell or a grid that still takes
                              // entries, reports him as shown. An empty list therefore means both
                              // are gone.
                              if (!e->izgara().text(2, kSira - 31 + 1).isEmpty()
                                  || e->izgaraGorunumu()->isEnabled())
                                  l << kGiden;
                              return l;
                          },
                          [e] { return e->hasUnsavedChanges(); }, f};
         }},
    };
    struct Giris {
        const char* ad;
        bool arsive;        // else deleted
    };
    // A moved student still exists in the archive, a deleted one nowhere; the screens must treat
    // both alike.
    const Giris gidisler[] = {{"moved to the archive", true}, {"deleted", false}};

    // Five screens by two ways of going: ten cases.
    for (const Durum& d : ekranlar)
        for (const Giris& gidis : gidisler) {
            // Names the screen and the way he went in each failure message, since all cases share
            // the same lines.
            SCOPED_TRACE(std::string(d.ekran) + ", " + gidis.ad);
            // Must come before the screen opens, which loads its students from these rows.
            hazirla();
            p_.clear();
            GidenEkran ekran = d.ac(*this);
            // Without something unsaved, the save below would pass without testing anything.
            ASSERT_TRUE(ekran.kaydedilmemisVar());
            const QString yol = yil_.path();
            const bool arsive = gidis.arsive;
            // Runs the block in a process of its own while the screen stays open with its typed
            // codes; the result tells whether the student was really taken away.
            ASSERT_TRUE(testsupport::BaskaKopya([&] {
                // First and last number are the same, so the range holds him alone.
                if (arsive)
                    return students::OgrenciArsivTasi(kGiden, kGiden, QStringLiteral("01.10.2026"),
                                                      QStringLiteral("Nakil"))
                        .tasindi;
                // Opens the file by its path, because the test's own connection belongs to the
                // other process.
                db::Database b = db::Database::open(yol);
                // One transaction, so the file never shows him half deleted.
                db::Transaction tx(b);
                b.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {kGiden}, db::FailOnError);
                b.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {kGiden}, db::FailOnError);
                b.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {kGiden}, db::FailOnError);
                tx.commit();
                return true;
            }));
            // Read through the test's own connection: the change made by the other process has to
            // be visible here before the save is tried.
            ASSERT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {kGiden}), 0);

            // Boxes shown while opening and typing are left out of the count, so the next check
            // sees those of the save alone.
            const int once = p_.count();
            ekran.kaydet();
            // One box, naming him.
            ASSERT_EQ(p_.count(), once + 1);
            EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("%1 numaralı öğrenci KONAKLIK.MDB dosyasında kayıtlı "
                                                                 "değil")
                                                      .arg(kGiden)))
                << qPrintable(p_.last().text);
            // Compared both ways: the sentence must be there when other codes were saved and
            // absent when there were none.
            EXPECT_EQ(p_.last().text.contains(QStringLiteral("Diğer değişiklikler kaydedildi.")), d.digerleri)
                << qPrintable(p_.last().text);
            // Not added back, and gone from what the screen shows.
            EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {kGiden}), 0);
            // The number is looked for in what the screen shows now, not after a reload, so a row
            // left standing after the save is caught.
            EXPECT_FALSE(ekran.gosterilen().contains(kGiden));
            // A typed code still waiting for him would send the next save into the same refusal.
            EXPECT_FALSE(ekran.kaydedilmemisVar());
            // The others' codes are stored.
            for (const qint64 no : {qint64(1), qint64(3)})
                EXPECT_EQ(sabahKodu(no), d.digerleri ? QStringLiteral("d") : QStringLiteral(" ")) << no;
            // Here the whole list is compared: looking for student 2 alone would not notice that a
            // neighbour's row went with his.
            if (QByteArray(d.ekran) == "Frm_Devam_Gun_Giris") {
                EXPECT_EQ(ekran.gosterilen(), (QList<qint64>{1, 3}));
            }
            if (QByteArray(d.ekran) == "devamsiz_giris") {
                EXPECT_EQ(ekran.gosterilen(), (QList<qint64>{1, 3}));
            }
            // Drops the window together with the functions that point to it, so that it is gone
            // before the next case rebuilds the tables.
            ekran = {};
        }
}
