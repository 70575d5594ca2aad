// The one-day and the per-student roll-call entry screens driven as a user
// would, on the two-file fixture in school year 2026-2027: what a save
// writes (only the listed day-string and slot, only the students listed or
// typed, the right file), the save question before another roll-call or
// date, the write right, dates outside the school year, and the key filter.
// With KONAKLIK_ATTENDANCE_SHOTS set, the screens are saved as pictures.

#include "attendance/GirisRutinleri.h"
#include "attendance/ui/Devamsiz_Ogr_giris.h"
#include "attendance/ui/Frm_Devam_Gun_Giris.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/forms/CalendarBox.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/ImlecCizimi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace attendance;

namespace {

const QString kBos374 = QString(374, u' ');
const QDate kGun(2026, 10, 5);                 // slot 36
const int kSira = core::GunSirasi(10, 5);

QString diziIle(int sira, QChar kod)
{
    QString s = kBos374;
    s[sira - 1] = kod;
    return s;
}

class GunGirisEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        saat_.setToday(kGun);
        core::oturum().TamGun = false;
        yetki(QStringLiteral("D3"), true);
        yetki(QStringLiteral("D1"), true);
        const char* adlar[4][2] = {{"Ali", "Yılmaz"}, {"Ayşe", "Demir"}, {"Can", "Çelik"}, {"Deniz", "Kaya"}};
        for (db::Database* v : {&yil_, &arsiv_})
            for (int i = 0; i < 4; ++i) {
                const qint64 no = i + 1;
                v->execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                           "VALUES (?,?,?,?,'9-A')",
                           {no, 100 + no, QString::fromUtf8(adlar[i][0]), QString::fromUtf8(adlar[i][1])}, db::FailOnError);
                v->execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_EvciDonus) VALUES (?,?)",
                           {no, i == 1 ? QStringLiteral("2") : QString()}, db::FailOnError);
            }
        // Student 1: a morning "R" stored today and a noon string of 372
        // blanks; student 2: no roll-call row; student 3: Null noon string.
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (1,?,?), (3,?,NULL)",
                     {diziIle(kSira, u'R'), QString(372, u' '), diziIle(1, u'd')}, db::FailOnError);
    }
    static void yetki(const QString& dugum, bool var)
    {
        core::oturum().YazmaYetkileri.insert(dugum, var ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QVariant dizi(db::Database& v, qint64 no, const char* kolon)
    {
        return v.scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(QLatin1String(kolon)),
                        {no}).toVariant();
    }
    qint64 satirSayisi(db::Database& v) { return sayi(v, "SELECT Count(*) FROM OgrenciDevamsizlik"); }
    // A key typed into the active cell of a grid, and the keys it posts.
    static void yaz(grid::Grid& g, const QString& metin)
    {
        g.typeText(metin);
        QCoreApplication::processEvents();
    }
    // A number typed into the editor of the active cell.
    static void numara(grid::Grid& g, const QString& metin)
    {
        if (!g.editMode()) g.beginEdit();
        g.setEditText(metin);
    }
    static void enter(grid::Grid& g)
    {
        g.key(13, 0, QChar(13));
        QCoreApplication::processEvents();
    }
    void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_ATTENDANCE_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_ATTENDANCE_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

// --- One day for a list of students ------------------------------------------

TEST_F(GunGirisEkrani, ListingShowsTheStoredCodeOfTheRollCallAndWritesNothing)
{
    Frm_Devam_Gun_Giris f;
    EXPECT_EQ(f.liste().maxRows(), 1);   // nothing listed at opening
    EXPECT_TRUE(f.giristur->isVisibleTo(&f));
    const qint64 satirlar = satirSayisi(yil_);
    f.Command3_Click();
    grid::Grid& g = f.liste();
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(1, Frm_Devam_Gun_Giris::kKod), QStringLiteral("R"));
    EXPECT_EQ(g.text(2, Frm_Devam_Gun_Giris::kKod), QString());
    EXPECT_EQ(g.text(2, Frm_Devam_Gun_Giris::kOkul), QStringLiteral("102"));
    EXPECT_EQ(f.Label12[1]->text(), QStringLiteral("1.0"));   // the year's "R" of student 1
    EXPECT_EQ(f.Label12[3]->text(), QStringLiteral("0.0"));
    EXPECT_EQ(f.lblEvciUyari->text(), kEvciDaimi.toString());
    g.setActiveCell(2, Frm_Devam_Gun_Giris::kKod);
    EXPECT_EQ(f.gosterilenOgrenci(), 2);
    EXPECT_EQ(f.lblEvciUyari->text(), kEvciPazartesi.toString());
    EXPECT_EQ(f.Label12[1]->text(), QStringLiteral("0.0"));
    // Moving onto students without a row or with a Null string creates nothing.
    g.setActiveCell(3, Frm_Devam_Gun_Giris::kKod);
    EXPECT_EQ(satirSayisi(yil_), satirlar);
    EXPECT_TRUE(dizi(yil_, 3, "D_Oglen").isNull());
    EXPECT_FALSE(f.Cmd_Kayit->isEnabled());
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(GunGirisEkrani, SaveWritesTheListedSlotOfTheListedRollCallOnly)
{
    struct Durum {
        const char* ad;
        bool tamGun;
        bool arsiv;
        int tur;              // 1 morning, 2 noon
        const char* yazilan;  // typed into row 2 (student 2, no row yet)
        const char* kolon;    // the day-string written
        QChar beklenen;
    };
    const Durum durumlar[] = {
        {"morning", false, false, 1, "D", "D_Sabah", u'd'},   // lower case in morning-and-noon mode
        {"noon", false, false, 2, "R", "D_Oglen", u'r'},
        {"whole day", true, false, 1, "D", "D_Sabah", u'D'},
        {"archive", false, true, 1, "s", "D_Sabah", u's'},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        core::oturum().TamGun = d.tamGun;
        arsivModu(d.arsiv);
        db::Database& dosya = d.arsiv ? arsiv_ : yil_;
        db::Database& diger = d.arsiv ? yil_ : arsiv_;
        dosya.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=2", {}, db::FailOnError);
        const QVariant digerOnce = dizi(diger, 2, "D_Sabah");
        const QVariant bir = dizi(dosya, 1, "D_Sabah"), birOgle = dizi(dosya, 1, "D_Oglen");

        Frm_Devam_Gun_Giris f;
        if (d.tur == 2) f.GirisTuruSec(2);
        f.Command3_Click();
        grid::Grid& g = f.liste();
        g.setActiveCell(2, Frm_Devam_Gun_Giris::kKod);
        yaz(g, QString::fromLatin1(d.yazilan));
        EXPECT_EQ(g.activeRow(), 3);   // the filter moved down
        EXPECT_TRUE(f.Cmd_Kayit->isEnabled());
        ASSERT_TRUE(f.Cmd_Kayit_Click());
        EXPECT_FALSE(f.Cmd_Kayit->isEnabled());

        const QString yazilan = dizi(dosya, 2, d.kolon).toString();
        EXPECT_EQ(yazilan, diziIle(kSira, d.beklenen));
        const char* obur = QByteArray(d.kolon) == "D_Sabah" ? "D_Oglen" : "D_Sabah";
        EXPECT_EQ(dizi(dosya, 2, obur).toString().trimmed(), QString());
        // The other students were listed but not changed: their rows stay.
        EXPECT_EQ(dizi(dosya, 1, "D_Sabah"), bir);
        EXPECT_EQ(dizi(dosya, 1, "D_Oglen"), birOgle);
        EXPECT_EQ(dizi(diger, 2, "D_Sabah"), digerOnce);
        EXPECT_EQ(p_.count(), 0);
    }
}

TEST_F(GunGirisEkrani, SwitchingRollCallOrDateWithTypedCodesAsksAndSavesUnderWhatWasListed)
{
    struct Durum {
        const char* ad;
        bool tarih;        // switch the date (else the roll-call)
        int cevap;
        bool kaydedilir;
    };
    const Durum durumlar[] = {
        {"roll-call, yes", false, sys::vbYes, true},
        {"roll-call, no", false, sys::vbNo, false},
        {"date, yes", true, sys::vbYes, true},
        {"date, no", true, sys::vbNo, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=4", {}, db::FailOnError);
        p_.clear();
        Frm_Devam_Gun_Giris f;
        f.Command3_Click();
        f.liste().setActiveCell(4, Frm_Devam_Gun_Giris::kKod);
        yaz(f.liste(), QStringLiteral("c"));
        p_.answerMessage(d.cevap);
        if (d.tarih)
            f.Calendar1_Click(kGun.addDays(1));
        else
            f.GirisTuruSec(2);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, kKayitSorMetni.toString());
        EXPECT_EQ(p_.last().title, kKayitSorBasligi.toString());
        EXPECT_EQ(p_.last().buttons, sys::vbYesNo);
        // Saved (or not) under the morning roll-call of the listed day.
        const QVariant sabah = dizi(yil_, 4, "D_Sabah");
        if (d.kaydedilir) {
            EXPECT_EQ(sabah.toString(), diziIle(kSira, u'c'));
        } else {
            EXPECT_TRUE(sabah.isNull());
        }
        EXPECT_EQ(dizi(yil_, 4, "D_Oglen").toString().trimmed(), QString());
        // Then the new choice is listed, with nothing pending.
        EXPECT_EQ(f.yuklenen().oglen, !d.tarih);
        EXPECT_EQ(f.yuklenen().tarih, d.tarih ? kGun.addDays(1) : kGun);
        EXPECT_EQ(f.liste().text(4, Frm_Devam_Gun_Giris::kKod), QString());
        EXPECT_FALSE(f.Cmd_Kayit->isEnabled());
    }
}

TEST_F(GunGirisEkrani, WithoutTheWriteRightNothingIsWrittenAndTheEditsStay)
{
    yetki(QStringLiteral("D3"), false);
    const QVariant once = dizi(yil_, 1, "D_Sabah");
    Frm_Devam_Gun_Giris f;
    f.Command3_Click();
    f.liste().setActiveCell(1, Frm_Devam_Gun_Giris::kKod);
    yaz(f.liste(), QStringLiteral("d"));

    // The button, the question's Yes before another roll-call, and closing.
    EXPECT_FALSE(f.Cmd_Kayit_Click());
    p_.answerMessage(sys::vbYes);
    f.GirisTuruSec(2);
    bool kapandi = false;
    QObject::connect(&f, &QDialog::rejected, [&] { kapandi = true; });
    p_.answerMessage(sys::vbYes);
    f.reject();
    EXPECT_FALSE(kapandi);
    int ret = 0;
    for (const auto& r : p_.records())
        if (r.text == core::kKayitYetkisiYokMetni.toString()) ++ret;
    EXPECT_EQ(ret, 3);
    EXPECT_EQ(dizi(yil_, 1, "D_Sabah"), once);
    EXPECT_EQ(f.GirisTuru(), 1);
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_EQ(f.liste().text(1, Frm_Devam_Gun_Giris::kKod), QStringLiteral("d"));
    EXPECT_TRUE(f.Cmd_Kayit->isEnabled());

    // With the right the same edits are saved.
    yetki(QStringLiteral("D3"), true);
    EXPECT_TRUE(f.Cmd_Kayit_Click());
    EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, u'd'));
}

TEST_F(GunGirisEkrani, ADayOutsideTheSchoolYearIsNotListed)
{
    struct Durum {
        QDate gun;
        QString mesaj;
    };
    const QString ay = QStringLiteral("Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..");
    const QString yil = QStringLiteral("Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil");
    const Durum durumlar[] = {{QDate(2025, 10, 5), yil}, {QDate(2026, 7, 1), ay}, {QDate(2027, 10, 5), ay},
                              {QDate(2028, 1, 5), yil}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(qPrintable(d.gun.toString()));
        p_.clear();
        Frm_Devam_Gun_Giris f;
        f.Calendar1_Click(d.gun);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, d.mesaj);
        EXPECT_EQ(f.liste().maxRows(), 0);
        EXPECT_TRUE(f.yuklenen().bos());
    }
}

TEST_F(GunGirisEkrani, CodesAreTypedInTheCodeColumnOnly)
{
    Frm_Devam_Gun_Giris f;
    f.Command3_Click();
    grid::Grid& g = f.liste();
    for (int c = Frm_Devam_Gun_Giris::kKonaklik; c <= Frm_Devam_Gun_Giris::kSoyadi; ++c) {
        g.setActiveCell(2, c);
        const QString once = g.text(2, c);
        yaz(g, QStringLiteral("d "));
        EXPECT_EQ(g.text(2, c), once) << c;
    }
    EXPECT_FALSE(f.Cmd_Kayit->isEnabled());
    // In the code column: codes, lower-cased; "x" and digits dropped; a blank empties.
    g.setActiveCell(2, Frm_Devam_Gun_Giris::kKod);
    yaz(g, QStringLiteral("x7"));
    EXPECT_EQ(g.text(2, Frm_Devam_Gun_Giris::kKod), QString());
    yaz(g, QStringLiteral("I"));
    EXPECT_EQ(g.text(2, Frm_Devam_Gun_Giris::kKod), QStringLiteral("ı"));
    g.setActiveCell(1, Frm_Devam_Gun_Giris::kKod);
    yaz(g, QStringLiteral(" "));
    EXPECT_EQ(g.text(1, Frm_Devam_Gun_Giris::kKod).trimmed(), QString());
    EXPECT_TRUE(f.Cmd_Kayit->isEnabled());
    resim(f, QStringLiteral("Frm_Devam_Gun_Giris"));
    p_.answerMessage(sys::vbNo);
}

// Another copy of the program stores codes of the listed day between the
// listing and the save. After the save the code column shows what is
// stored: a code kept as the other copy stored it ("Hayır") never stays on
// screen as the clerk typed it, looking saved.
TEST_F(GunGirisEkrani, AfterASaveTheCodeColumnShowsWhatIsStored)
{
    struct Durum {
        const char* ad;
        int cevap;
        QChar bir;      // student 1's code shown and stored afterwards
    };
    const Durum durumlar[] = {
        {"Hayır keeps the other copy's code", sys::vbNo, u's'},
        {"Evet writes the clerk's", sys::vbYes, u'd'},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=1", {diziIle(kSira, u'R')},
                     db::FailOnError);
        yil_.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=4", {}, db::FailOnError);
        p_.clear();
        Frm_Devam_Gun_Giris f;
        f.Command3_Click();
        grid::Grid& g = f.liste();
        g.setActiveCell(1, Frm_Devam_Gun_Giris::kKod);
        yaz(g, QStringLiteral("d"));
        g.setActiveCell(4, Frm_Devam_Gun_Giris::kKod);
        yaz(g, QStringLiteral("g"));
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=1", {diziIle(kSira, u's')},
                      db::FailOnError);
            return true;
        }));
        p_.answerMessage(d.cevap);
        ASSERT_TRUE(f.Cmd_Kayit_Click());
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().title, QStringLiteral("Kayıt Değişmiş"));
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, d.bir));
        EXPECT_EQ(dizi(yil_, 4, "D_Sabah").toString(), diziIle(kSira, u'g'));
        EXPECT_EQ(g.text(1, Frm_Devam_Gun_Giris::kKod), QString(d.bir));
        EXPECT_EQ(g.text(4, Frm_Devam_Gun_Giris::kKod), QStringLiteral("g"));
        EXPECT_FALSE(f.Cmd_Kayit->isEnabled());
    }
}

// --- One date, students one by one --------------------------------------------

class OgrGirisEkrani : public GunGirisEkrani {};

TEST_F(OgrGirisEkrani, TypedStudentsAreSavedAtTheChosenDateInTheYearFile)
{
    arsivModu(true);   // this screen works on KONAKLIK.MDB in either mode
    Devamsiz_Ogr_giris f;
    grid::Grid& g = f.ogrenciler();
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kKonaklik);
    numara(g, QStringLiteral("1"));
    enter(g);
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kAdi), QStringLiteral("Ali"));
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSinif), QStringLiteral("9-A"));
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kSabah);
    // The stored morning code of the date is shown; the year grid shows it too.
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("R"));
    EXPECT_EQ(f.takvim().text(2, 6), QStringLiteral("R"));
    EXPECT_EQ(f.takvim().text(1, 32), QStringLiteral("X"));   // 31 September
    EXPECT_EQ(f.Label12[1]->text(), QStringLiteral("1.0"));
    EXPECT_EQ(f.Label12[3]->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label12[7]->text(), QStringLiteral("1.0"));
    yaz(g, QStringLiteral("D"));   // morning, lower-cased, moves to noon
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("d"));
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kOglen);
    EXPECT_EQ(f.GirisTuru(), 2);
    yaz(g, QStringLiteral("r"));   // noon: the row is complete, a new row
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    numara(g, QStringLiteral("2"));
    enter(g);
    EXPECT_EQ(f.lblEvciUyari->text(), kEvciPazartesi.toString());
    yaz(g, QStringLiteral("e"));
    yaz(g, QStringLiteral(" "));
    resim(f, QStringLiteral("Devamsiz_Ogr_giris"));

    ASSERT_TRUE(f.Kayit_Tus_Click());
    EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, u'd'));
    EXPECT_EQ(dizi(yil_, 1, "D_Oglen").toString(), diziIle(kSira, u'r'));
    EXPECT_EQ(dizi(yil_, 2, "D_Sabah").toString(), diziIle(kSira, u'e'));
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 0);
    // After the save: one empty row, no totals, the year grid keeps only "X".
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kKonaklik), QString());
    EXPECT_EQ(f.Label12[0]->text(), QString());
    EXPECT_EQ(f.takvim().text(2, 6), QString());
    EXPECT_EQ(f.takvim().text(1, 32), QStringLiteral("X"));
    EXPECT_FALSE(f.Kayit_Tus->isEnabled());
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(OgrGirisEkrani, RefusedSavesWriteNothingAndKeepTheRows)
{
    struct Durum {
        const char* ad;
        QDate gun;
        bool yetki;
        const char* no;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"last year", QDate(2025, 10, 5), true, "1", QStringLiteral("Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil")},
        {"wrong month", QDate(2026, 8, 20), true, "1",
         QStringLiteral("Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..")},
        {"no right", kGun, false, "1", core::kKayitYetkisiYokMetni.toString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yetki(QStringLiteral("D1"), d.yetki);
        saat_.setToday(d.gun);
        p_.clear();
        const QVariant once = dizi(yil_, 1, "D_Sabah");
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QString::fromLatin1(d.no));
        enter(g);
        yaz(g, QStringLiteral("s"));
        EXPECT_FALSE(f.Kayit_Tus_Click());
        ASSERT_GE(p_.count(), 1);
        EXPECT_EQ(p_.last().text, d.mesaj);
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah"), once);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("s"));
        EXPECT_TRUE(f.Kayit_Tus->isEnabled());
        // The question's Yes before another date is refused alike: the date stays.
        p_.answerMessage(sys::vbYes);
        f.Calendar1_Click(kGun.addDays(3));
        EXPECT_EQ(f.islem_gun->text().toInt(), d.gun.day());
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kKonaklik), QStringLiteral("1"));
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah"), once);
        p_.answerMessage(sys::vbNo);
    }
}

TEST_F(OgrGirisEkrani, AnUnknownNumberIsEmptiedWithAMessage)
{
    Devamsiz_Ogr_giris f;
    grid::Grid& g = f.ogrenciler();
    numara(g, QStringLiteral("77"));
    enter(g);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("77 Numaralı Öğrenci Bulunamadı"));
    EXPECT_EQ(p_.last().title, QStringLiteral("Uyarı"));
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kKonaklik), QString());
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kKonaklik);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=77"), 0);
}

}  // namespace

namespace {

// A code typed for a student is the user's; going back to its cell to look
// at the student's year must not put the stored code over it, in either mode.
TEST_F(OgrGirisEkrani, GoingBackToATypedCodeKeepsIt)
{
    for (const bool tamGun : {true, false}) {
        SCOPED_TRACE(tamGun ? "whole day" : "morning and noon");
        core::oturum().TamGun = tamGun;
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("1"));
        enter(g);
        ASSERT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("R"));   // stored, shown
        yaz(g, QStringLiteral("D"));
        if (!tamGun) yaz(g, QStringLiteral(" "));
        ASSERT_EQ(g.activeRow(), 2);
        const QString yazilan = tamGun ? QStringLiteral("D") : QStringLiteral("d");
        // Back to row 1's code, by the mouse or the arrows, then on again.
        g.setActiveCell(1, Devamsiz_Ogr_giris::kSabah);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), yazilan);
        EXPECT_EQ(f.takvim().text(2, 6), QStringLiteral("R"));   // the year still shows what is stored
        g.setActiveCell(2, Devamsiz_Ogr_giris::kKonaklik);
        g.setActiveCell(1, Devamsiz_Ogr_giris::kSabah);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), yazilan);
        ASSERT_TRUE(f.Kayit_Tus_Click());
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, yazilan.at(0)));
        yil_.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=1", {diziIle(kSira, u'R')},
                     db::FailOnError);
    }
}

// Looking at the other roll-call of the year by its option keeps the codes
// typed and leaves them unsaved: closing then still asks.
TEST_F(OgrGirisEkrani, TheRollCallOptionKeepsTypedCodesUnsaved)
{
    Devamsiz_Ogr_giris f;
    grid::Grid& g = f.ogrenciler();
    numara(g, QStringLiteral("1"));
    enter(g);
    yaz(g, QStringLiteral("D"));   // morning "d", on to the noon cell
    ASSERT_EQ(f.GirisTuru(), 2);
    f.Option2->click();
    EXPECT_EQ(f.GirisTuru(), 1);
    EXPECT_EQ(f.takvim().text(2, 6), QStringLiteral("R"));   // the morning of the year is shown
    EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("d"));
    EXPECT_TRUE(f.Kayit_Tus->isEnabled());
    EXPECT_EQ(p_.count(), 0);
    // Closing asks; Yes stores what was typed.
    p_.answerMessage(sys::vbYes);
    f.reject();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, kKayitSorMetni.toString());
    EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, u'd'));
}

// The save writes the code cells of every numbered row, so the cells show
// what is stored for the date: a code stored at one roll-call only, or for
// a student reached without Enter, is not erased by a save, and a number
// changed in a row does not carry the former student's code over.
TEST_F(OgrGirisEkrani, TheCodeCellsShowWhatTheSaveWillWrite)
{
    yil_.execute("UPDATE OgrenciDevamsizlik SET D_Oglen=? WHERE D_Ogr_Konaklik_No=3", {diziIle(kSira, u'r')},
                 db::FailOnError);
    const QVariant sabah3 = dizi(yil_, 3, "D_Sabah");
    {
        SCOPED_TRACE("morning and noon: a noon code alone");
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("3"));
        enter(g);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kOglen), QStringLiteral("r"));
        yaz(g, QStringLiteral("D"));   // the morning typed; the noon left as shown
        enter(g);
        ASSERT_TRUE(f.Kayit_Tus_Click());
        EXPECT_EQ(dizi(yil_, 3, "D_Oglen").toString(), diziIle(kSira, u'r'));
        EXPECT_EQ(dizi(yil_, 3, "D_Sabah").toString().at(kSira - 1), u'd');
        yil_.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=3", {sabah3.toString()}, db::FailOnError);
    }
    core::oturum().TamGun = true;
    {
        SCOPED_TRACE("whole day: a number reached by the mouse");
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("1"));
        g.setActiveCell(1, Devamsiz_Ogr_giris::kAdi);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("R"));
        ASSERT_TRUE(f.Kayit_Tus_Click());
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, u'R'));
    }
    {
        SCOPED_TRACE("whole day: a number typed and saved at once");
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("1"));
        ASSERT_TRUE(f.Kayit_Tus_Click());
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, u'R'));
    }
    {
        SCOPED_TRACE("whole day: another number typed over a listed one");
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("1"));
        enter(g);
        ASSERT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("R"));
        g.setActiveCell(1, Devamsiz_Ogr_giris::kKonaklik);
        numara(g, QStringLiteral("2"));
        enter(g);
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kAdi), QStringLiteral("Ayşe"));
        EXPECT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QString());
        ASSERT_TRUE(f.Kayit_Tus_Click());
        const QVariant ikinci = dizi(yil_, 2, "D_Sabah");
        EXPECT_TRUE(ikinci.isNull() || ikinci.toString().trimmed().isEmpty()) << ikinci.toString().toStdString();
    }
}

// Another copy stores both roll-calls of a student between the moment his
// codes are shown and the save. The morning code the clerk typed over is
// asked about ("Hayır" keeps the other copy's); the noon cell he left as
// shown is not his change and the other copy's code stays, unasked.
TEST_F(OgrGirisEkrani, ACodeAnotherCopyStoredSinceItWasShownIsAskedAboutOrKept)
{
    struct Durum {
        const char* ad;
        int cevap;
        QChar sabah;
    };
    const Durum durumlar[] = {{"Hayır", sys::vbNo, u's'}, {"Evet", sys::vbYes, u'd'}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=1",
                     {diziIle(kSira, u'R'), QString(372, u' ')}, db::FailOnError);
        p_.clear();
        Devamsiz_Ogr_giris f;
        grid::Grid& g = f.ogrenciler();
        numara(g, QStringLiteral("1"));
        enter(g);
        ASSERT_EQ(g.text(1, Devamsiz_Ogr_giris::kSabah), QStringLiteral("R"));
        yaz(g, QStringLiteral("d"));
        ASSERT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kOglen);
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=1",
                      {diziIle(kSira, u's'), diziIle(kSira, u'n')}, db::FailOnError);
            return true;
        }));
        p_.answerMessage(d.cevap);
        ASSERT_TRUE(f.Kayit_Tus_Click());
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().title, QStringLiteral("Kayıt Değişmiş"));
        EXPECT_TRUE(p_.last().text.contains(QStringLiteral("Sabah"))) << qPrintable(p_.last().text);
        EXPECT_FALSE(p_.last().text.contains(QStringLiteral("Öğlen"))) << qPrintable(p_.last().text);
        EXPECT_EQ(dizi(yil_, 1, "D_Sabah").toString(), diziIle(kSira, d.sabah));
        EXPECT_EQ(dizi(yil_, 1, "D_Oglen").toString().left(372), diziIle(kSira, u'n').left(372));
    }
}

// A save that showed a box (a question, a sentence) brings the screen back
// active on its fresh, empty list: the cursor is at the number of row 1,
// where the clerk types the next student, not in a code cell of a row
// without a student, where digits are dropped.
TEST_F(OgrGirisEkrani, AfterASaveWithABoxTheCursorIsAtTheNumberOfRowOne)
{
    Devamsiz_Ogr_giris f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    grid::Grid& g = f.ogrenciler();
    numara(g, QStringLiteral("1"));
    enter(g);
    yaz(g, QStringLiteral("d"));
    ASSERT_TRUE(f.Kayit_Tus_Click());
    // The box closes and the screen is active again.
    QEvent etkin(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&f, &etkin);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kKonaklik);
    // Back from the picker on a row with a student: at its code.
    numara(g, QStringLiteral("2"));
    enter(g);
    g.setActiveCell(1, Devamsiz_Ogr_giris::kKonaklik);
    QCoreApplication::sendEvent(&f, &etkin);
    EXPECT_EQ(g.activeCol(), Devamsiz_Ogr_giris::kSabah);
}

// Escape in the number cell, where the screen opens, is its key for the
// student list (as F10 is); Alt+K there, and Escape from any other box,
// close the screen, asking nothing when nothing was typed.
TEST_F(OgrGirisEkrani, EscapeInTheNumberCellOpensTheListAltKAndEscapeElsewhereClose)
{
    const struct {
        const char* ad;
        bool numarada;
        Qt::Key tus;
        Qt::KeyboardModifiers degistirici;
        bool listeAcilir;
    } durumlar[] = {
        {"Escape in the number cell", true, Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+K in the number cell", true, Qt::Key_K, Qt::AltModifier, false},
        {"Escape on the calendar", false, Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Devamsiz_Ogr_giris f;
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QCoreApplication::processEvents();
        ASSERT_EQ(f.ogrenciler().activeCol(), Devamsiz_Ogr_giris::kKonaklik);
        if (!d.numarada)
            f.Calendar1->setFocus(Qt::OtherFocusReason);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak && odak->window() == &f);
        bool listeAcildi = false;
        QTimer liste;
        QObject::connect(&liste, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<common::Frm_Ogr_Lst_Formu*>(QApplication::activeModalWidget())) {
                listeAcildi = true;
                w->done(QDialog::Rejected);
            }
        });
        liste.start(5);
        QTest::keyClick(odak, d.tus, d.degistirici);
        QCoreApplication::processEvents();
        liste.stop();
        EXPECT_EQ(listeAcildi, d.listeAcilir);
        EXPECT_EQ(f.isVisible(), d.listeAcilir);
        EXPECT_EQ(p_.count(), 0);
    }
}

}  // namespace

// The per-student roll-call screen shows its students and the year of the
// one chosen in two grids: after it opens, and as the clerk moves between
// them by click, Enter and Tab, exactly the grid that takes the keys draws
// a caret (read from what the grids draw), also with a student typed in.
TEST_F(OgrGirisEkrani, OneCaretIsDrawnInTheGridThatTakesTheKeys)
{
    Devamsiz_Ogr_giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_GE(testsupport::gorunenIzgaralar(&f).size(), 2u);
    EXPECT_EQ(testsupport::imlecYuruyusu(&f).join(u'\n').toStdString(), "");
    grid::Grid& g = f.ogrenciler();
    numara(g, QStringLiteral("1"));
    enter(g);
    EXPECT_EQ(testsupport::imlecYuruyusu(&f).join(u'\n').toStdString(), "");
}
