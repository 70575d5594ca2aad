// A walk through the transfer tool as a new user makes it, against the test
// site: a wrong picture code, then the right one; the institution and year;
// the classes (then once more in pre-school mode); the courses from the list
// and from the teachers' page; two classes of students with their photos,
// the first general page naming another student; their grades; two weeks
// of absences of both classes, with excuses, fetched and stored, then sent
// back into an empty attendance page and read back from the site's
// /__state; the warning letters. With KONAKLIK_GEZINTI_KLASORU set to a folder every screen is
// saved there as a picture and what the tool said is printed.

#include "eregister/app/AnaPencere.h"
#include "eregister/app/Menuler.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/screens/dersler/DersEkrani.h"
#include "eregister/screens/devamsizlikaktar/DevamsizlikAktarEkrani.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "eregister/screens/devamsizlikmektubu/DevamsizlikMektubuEkrani.h"
#include "eregister/screens/notlar/NotlarEkrani.h"
#include "eregister/screens/ogrenciler/OgrenciEkrani.h"
#include "eregister/screens/siniflar/SinifEkrani.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/eregister/web/SahipliSorular.h"
#include "tests/support/Bekleme.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>
#include <gtest/gtest.h>

using namespace eregister;

namespace {

using testsupport::kYil;
// Kept without the trailing blank of the page's options; where the page's form is needed the blank
// is added at the point of use.
const QString k1A = QStringLiteral("1. Sınıf / A Şubesi");
const QString k2B = QStringLiteral("2. Sınıf / B Şubesi");

// Empty when the variable is not set, which turns off both the pictures and the printing.
QString klasor() { return qEnvironmentVariable("KONAKLIK_GEZINTI_KLASORU"); }

// Does nothing without a folder or a widget. Pending events are handled before the grab, so that
// the picture shows the latest texts and layout.
void resim(QWidget* w, const char* ad)
{
    if (klasor().isEmpty() || !w) return;
    QCoreApplication::processEvents();
    w->grab().save(klasor() + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
}

// Joins the cells of each row from column ilk on, so tick columns can be left out. A cell without
// an item gives an empty text, which keeps the number of bars the same in each row.
QStringList tabloSatirlari(const QTableWidget* t, int ilk = 0)
{
    QStringList l;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList h;
        for (int c = ilk; c < t->columnCount(); ++c) h << (t->item(r, c) ? t->item(r, c)->text() : QString());
        l << h.join(u'|');
    }
    return l;
}

// Reads the chosen columns of a Grid. Its data rows count from 1 to maxRows, unlike the rows of a
// QTableWidget, which start at 0.
QStringList izgaraSatirlari(QWidget* ekran, const char* ad, const QList<int>& sutunlar)
{
    const grid::Grid& g = *ekran->findChild<grid::GridView*>(QLatin1String(ad))->grid();
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList h;
        for (int c : sutunlar) h << g.text(r, c);
        l << h.join(u'|');
    }
    return l;
}

// Ticks the rows whose text in the given column is in the list and unticks the others. The text is
// trimmed first, because the page's class names can end in a blank. The ASSERT leaves only this
// function; the calling test goes on after a failure.
void tikle(QWidget* ekran, const char* izgara, int sutun, const QStringList& olanlar)
{
    auto* t = ekran->findChild<QTableWidget*>(QLatin1String(izgara));
    ASSERT_NE(t, nullptr) << izgara;
    for (int r = 0; r < t->rowCount(); ++r)
        t->item(r, 0)->setCheckState(olanlar.contains(t->item(r, sutun)->text().trimmed()) ? Qt::Checked
                                                                                          : Qt::Unchecked);
}

// Sets the start first, then the end; both absence screens use these names for their date fields.
void tarihler(QWidget* ekran, QDate bas, QDate bit)
{
    ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bas"))->setDate(bas);
    ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bit"))->setDate(bit);
}

// click() runs the connected slots before it returns, so the result can be checked on the next
// line. A disabled button ignores the click.
void tikla(QWidget* ekran, const char* dugme)
{
    auto* d = ekran->findChild<QPushButton*>(QLatin1String(dugme));
    ASSERT_NE(d, nullptr) << dugme;
    d->click();
}

// The students the site's student pages list, with excuses and the
// daily flags of two school weeks (30 Nov - 11 Dec 2026).
QJsonObject aktarimVerisi(bool gunluk)
{
    // Adds the page's blank to the class, so it equals the entry in "subeler" and the class part
    // of the daily keys.
    const auto ogr = [](const char* tc, const char* no, const QString& ad, const QString& soyad, const QString& sube,
                        const QJsonArray& ozurler) {
        return QJsonObject{{"tc", tc}, {"no", no}, {"ad", ad}, {"soyad", soyad}, {"sube", sube + u' '},
                           {"ozurler", ozurler}, {"ozurSayfasi", false}};
    };
    QJsonObject devam;
    // Adds one flag under a key such as "1. Sınıf / A Şubesi |30/11/2026". value() returns a copy,
    // so the day's object is read, extended and put back; that way a second student on the same
    // day does not replace the first.
    const auto gun = [&](const QString& sube, const char* tarih, const char* tc, const char* bayrak) {
        QJsonObject o = devam.value(sube + u' ' + u'|' + QLatin1String(tarih)).toObject();
        o.insert(QLatin1String(tc), QLatin1String(bayrak));
        devam.insert(sube + u' ' + u'|' + QLatin1String(tarih), o);
    };
    // Without the daily flags the same students and classes remain but the attendance page is
    // empty, as the sending step needs it.
    if (gunluk) {
        gun(k1A, "30/11/2026", "10000000146", "T");
        gun(k1A, "02/12/2026", "10000000228", "Y");
        gun(k1A, "04/12/2026", "10000000146", "G");
        gun(k1A, "08/12/2026", "10000000228", "T");
        // This half day falls inside ALİ's report, which starts on 9 December and runs for five
        // days. Both are fetched for the 11th, and the report is what stays stored.
        gun(k1A, "11/12/2026", "10000000146", "Y");
        gun(k2B, "03/12/2026", "10000000300", "T");
        gun(k2B, "10/12/2026", "10000000300", "T");
    }
    // ALİ's report runs to 13 December and is cut at the end of the range. AYŞE's leave covers
    // only 27 and 28 November and lies wholly before it. The student of 2-B has no name, to show
    // that empty names pass through.
    QJsonObject v{{"subeler", QJsonArray{k1A + u' ', k2B + u' '}},
                  {"ogrenciler",
                   QJsonArray{ogr("10000000146", "123", QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), k1A,
                                  QJsonArray{QJsonObject{{"ilk", "09/12/2026"}, {"tur", "RAPORLU/SEVK"}, {"gun", 5}}}),
                              ogr("10000000228", "7", QStringLiteral("AYŞE NUR"), QStringLiteral("O'NEIL"), k1A,
                                  QJsonArray{QJsonObject{{"ilk", "27/11/2026"}, {"tur", "İZİNLİ"}, {"gun", 2}}}),
                              ogr("10000000300", "45", QString(), QString(), k2B, {})}},
                  {"devam", devam},
                  {"yanlisTC", QJsonArray{"10000000228"}}};
    // Grades of 1-A in mathematics.
    const QJsonObject matematik{
        {"ozetHucreleri", QJsonArray{}},
        {"ogrenciler", QJsonArray{QJsonObject{{"no", "123"}, {"ad", "ALİ YILMAZ"},
                                              {"kutular", QJsonObject{{"_txtY1", "85"}, {"_txtY2", "90"}}}},
                                  QJsonObject{{"no", "7"}, {"ad", "AYŞE NUR O'NEIL"},
                                              {"kutular", QJsonObject{{"_txtY1", "70"}}}}}}};
    QJsonObject notlar;
    // Grades are keyed by the class without the blank, unlike the daily absences, and then by the
    // course name.
    notlar.insert(k1A, QJsonObject{{"dersler", QJsonArray{"MATEMATİK"}}, {"notlar", QJsonObject{{"MATEMATİK", matematik}}}});
    v.insert("notlar", notlar);
    // Warning letters: the first band lists both 1-A students, the second ALİ.
    const auto uyari = [&](int bant, const char* tc, const char* no, const QString& ad, const char* toplam) {
        return QJsonObject{{"bant", bant}, {"sube", k1A}, {"no", no}, {"tc", tc}, {"adsoyad", ad}, {"toplam", toplam}};
    };
    // ALİ is in two bands and AYŞE in one with a decimal comma, so three notices make two rows in
    // the letter screen.
    v.insert("uyarilar", QJsonArray{uyari(1, "10000000146", "123", QStringLiteral("ALİ YILMAZ"), "5"),
                                    uyari(1, "10000000228", "7", QStringLiteral("AYŞE NUR O'NEIL"), "3,5"),
                                    uyari(2, "10000000146", "123", QStringLiteral("ALİ YILMAZ"), "10")});
    return v;
}

}  // namespace

// Holds the test site, a scratch folder for the tool, its main window and the places where its
// messages are collected. The window can be closed and opened again on the same folder, so what
// one screen saves is there for the next.
class KayitgecirGezintisi : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every box of the walk belongs to a window of the tool.
        EXPECT_TRUE(sahipli_.sahipsizler.isEmpty()) << sahipli_.sahipsizler.join(u'\n').toStdString();
        // The window and the screens it owns go before the database connections are closed, so
        // none of them can still use one.
        pencere_.reset();
        db::Engine::closeAll();
    }
    // Opens the tool as if newly started. The site is signed out first, so the first screen has to
    // ask for the login. A caller that wants the wrong code to be tried again sets sorulan_ back
    // to 0 before.
    void pencereAc(bool anaokulu)
    {
        site_.oturumuKapat();
        AnaPencere::Secenekler s;
        s.aracKlasoru = arac_;
        s.ayarlar.site = site_.site();
        s.anaokulu = anaokulu;
        s.sabitListesi = site_.sabitListesi();
        // The test site's certificate is not from a known authority, so its fingerprint is handed
        // to the window.
        s.guvenilenSertifika = site_.parmakIzi();
        pencere_ = std::make_unique<AnaPencere>(s);
        // Answers each login prompt. The first answer carries a wrong picture code and the later
        // ones the right code, so one sign-in takes two prompts. The function keeps a pointer to
        // the fixture, which outlives the window.
        pencere_->girisSor = [this](const QString&) -> std::optional<GirisBilgileri> {
            // The first attempt mistypes the picture code.
            const QString kod = sorulan_++ == 0 ? QStringLiteral("K7O2") : QString::fromLatin1(testsupport::TestSitesi::kKod);
            return GirisBilgileri{QString::fromLatin1(testsupport::TestSitesi::kKullanici),
                                  QString::fromUtf8(testsupport::TestSitesi::kSifre), kod};
        };
        // Warnings and notices of the window go into one list; what is asked through the prompter
        // is recorded apart, in p_.
        pencere_->uyari = [this](const QString& m) { uyarilar_ << m; };
        pencere_->bilgi = [this](const QString& m) { uyarilar_ << m; };
        // Set before the window is shown and activated, so that it already holds for the first
        // page.
        pencere_->tarayici()->setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
        pencere_->show();
        pencere_->ilkEtkinlestirme();
    }
    // Registers a maker for the menu entry and then chooses the entry, so the screen opens along
    // the tool's own path, sign-in included. The result is null if that path ends before the
    // screen is made. The maker refers to locals of this call, so a later choice of the same entry
    // must again go through here.
    template <class Ekran>
    Ekran* ekranAc(int menu, std::function<Ekran*(AnaPencere&)> kurucu)
    {
        Ekran* e = nullptr;
        pencere_->ekranKaydet(menu, [&](AnaPencere& w) { return e = kurucu(w); });
        pencere_->MenuSecimi(menu);
        return e;
    }
    // What the tool said since the last call (printed when pictures are asked for).
    QStringList mesajlar(const char* nerede)
    {
        // The window's texts come first and the prompter's after them, so the order between the
        // two kinds is not the order in time.
        QStringList out = uyarilar_;
        uyarilar_.clear();
        // The prompter's records are never cleared; gorulen_ marks how many were already given
        // out.
        for (int i = gorulen_; i < p_.count(); ++i) out << p_.records().at(i).text;
        gorulen_ = p_.count();
        if (!klasor().isEmpty())
            for (const QString& m : out) std::printf("%s: %s\n", nerede, qPrintable(m));
        return out;
    }
    // Runs a query and joins the named columns of each row. Values are kept as stored, including
    // the blanks that pad fixed-width text.
    QStringList tablo(db::Database vt, const QString& sql, const QStringList& kolonlar)
    {
        QStringList l;
        for (db::Recordset r = vt.query(sql); !r.eof(); r.moveNext()) {
            QStringList h;
            for (const QString& k : kolonlar) h << r.fields(k).asString();
            l << h.join(u'|');
        }
        return l;
    }

    // The order of the members matters. arac_ is built from dir_, sahipli_ from p_, and use_ makes
    // sahipli_ the prompter in force. They are destroyed in reverse, so use_ goes before the
    // objects it refers to.
    testsupport::TestSitesi site_;
    testsupport::ScratchDir dir_;
    QString arac_ = dir_.path() + QStringLiteral("/Sadeli");
    std::unique_ptr<AnaPencere> pencere_;
    int sorulan_ = 0;
    QStringList uyarilar_;
    int gorulen_ = 0;
    sys::ScriptedPrompter p_;
    testsupport::SahipliSorular sahipli_{p_};
    sys::ScopedPrompter use_{sys::setPrompter, sahipli_};
};

// One long test, because each step builds on what the one before stored: classes before courses
// and students, students before grades and absences, stored absences before sending. A screen that
// fails to open ends the walk through ASSERT_NE.
TEST_F(KayitgecirGezintisi, GirisSiniflarDerslerOgrencilerNotlarDevamsizlikVeMektuplar)
{
    // The test site is not ready where openssl is missing, and no later step can run without it.
    if (!site_.hazir()) GTEST_SKIP() << "openssl yok";

    // --- Pre-school first: its classes come from their own page.
    pencereAc(true);
    resim(pencere_.get(), "01_AnaPencere_anaokulu_giris");
    {
        auto* e = ekranAc<SinifEkrani>(menu::Siniflar, [](AnaPencere& w) { return new SinifEkrani(w); });
        // The text after << is evaluated only on failure, so in a good run this does not use up
        // the messages checked further down.
        ASSERT_NE(e, nullptr) << qPrintable(mesajlar("anaokulu").join(u'\n'));
        EXPECT_EQ(sorulan_, 2) << "a wrong code, then the right one";
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadSinif", {2}), (QStringList{"AS-A", "A4-"}));
        resim(e, "02_SinifEkrani_anaokulu");
        e->close();
    }
    const QStringList girisMesajlari = mesajlar("anaokulu giris");
    // The rejected code is the only thing the tool may have said so far.
    EXPECT_EQ(girisMesajlari, QStringList{EokulOturumu::BasarisizGirisMesaji()});
    // The first window has to be gone before the next is made: assigning a new one directly would
    // build it while the old one was still open.
    pencere_.reset();

    // --- The school: signed in once more (a wrong code again, then right).
    sorulan_ = 0;
    pencereAc(false);
    {
        auto* e = ekranAc<SinifEkrani>(menu::Siniflar, [](AnaPencere& w) { return new SinifEkrani(w); });
        ASSERT_NE(e, nullptr) << qPrintable(mesajlar("siniflar").join(u'\n'));
        // The year read from the site names the photo and database folders used further down.
        EXPECT_EQ(pencere_->DersYili(), kYil);
        EXPECT_EQ(pencere_->findChild<QComboBox*>(QStringLiteral("OkulCombo"))->currentText(),
                  QStringLiteral("DENEME ORTAOKULU"));
        resim(pencere_.get(), "03_AnaPencere_kurum_yil");
        // Column 2 holds the short codes made from the site's class names; the later steps pick
        // classes by 1-A and 2-B.
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadSinif", {2}), (QStringList{"1-A", "2-B", "AS-B", "C", "I5-A"}));
        resim(e, "04_SinifEkrani");
        // Stores the classes in the tool's database, from which the later screens list them.
        e->Kaydet();
        e->close();
    }
    // Takes the messages out and drops them, so that a later exact comparison sees only its own
    // step.
    mesajlar("siniflar");

    // --- Courses from the course list, then from the teachers' page.
    {
        auto* e = ekranAc<DersEkrani>(menu::Dersler,
                                      [](AnaPencere& w) { return new DersEkrani(w, DersEkrani::Tur::DersListesi); });
        ASSERT_NE(e, nullptr);
        auto& g = *e->findChild<grid::GridView*>(QStringLiteral("vaSpreadSiniflar"))->grid();
        // In this grid a tick is the text "1" in column 1; all classes are chosen here.
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, QStringLiteral("1"));
        e->DersleriAl();
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadSinif", {2}).size(), 6);
        resim(e, "05_DersEkrani_liste");
        e->Kaydet();
        e->close();
    }
    mesajlar("dersler");
    {
        auto* e = ekranAc<DersEkrani>(
            menu::DersOgretmenleri, [](AnaPencere& w) { return new DersEkrani(w, DersEkrani::Tur::DersOgretmenleri); });
        ASSERT_NE(e, nullptr);
        // Only row 2 is ticked, the class 2-B, and both rows of the result name it.
        e->findChild<grid::GridView*>(QStringLiteral("vaSpreadSiniflar"))->grid()->setText(2, 1, QStringLiteral("1"));
        e->DersleriAl2();
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadSinif", {2, 3}), (QStringList{"2-B|201", "2-B|202"}));
        resim(e, "06_DersEkrani_ogretmenler");
        // Closed without saving, so the teachers' courses are checked in the grid only.
        e->close();
    }
    mesajlar("ders ogretmenleri");

    // --- Two classes of students with photos; the first general page names
    // another student and is read again.
    {
        auto* e = ekranAc<OgrenciEkrani>(menu::Ogrenciler, [](AnaPencere& w) { return new OgrenciEkrani(w); });
        ASSERT_NE(e, nullptr);
        auto& siniflar = *e->findChild<grid::GridView*>(QStringLiteral("vaSpreadSiniflar"))->grid();
        siniflar.click(1, 0);
        siniflar.click(1, 0);  // every class ticked
        e->OgrencileriListele();
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadOgrenciler", {3, 4}).size(), 3);
        // Each box adds one part of the student's data to the fetch, the photo among them.
        for (const char* k : {"chkFoto", "chkGenel", "chkNufus", "chkVeli", "chkAnne", "chkBaba"})
            e->findChild<QCheckBox*>(QLatin1String(k))->setChecked(true);
        // Has to be set before the fetch, because it changes what the site answers for the first
        // general page.
        site_.ogrenciSayfaHatalari(true, false);
        e->OgrenciBilgileriniAl();
        // The exact list shows that the wrong page was read again without a word to the user.
        EXPECT_EQ(mesajlar("ogrenciler"), QStringList{"Aktarım tamamlandı. Lütfen kaydetmeyi unutmayınız."});
        // The third student comes without a name; the row must be kept with empty cells and not be
        // dropped.
        EXPECT_EQ(izgaraSatirlari(e, "vaSpreadOgrenciler", {3, 4, 5, 6, 7}),
                  (QStringList{"10000000146|123|ALİ|YILMAZ|1-A", "10000000228|7|AYŞE NUR|O'NEIL|1-A",
                               "10000000300|45|||2-B"}));
        resim(e, "07_OgrenciEkrani");
        e->Kaydet();
        EXPECT_EQ(mesajlar("ogrenci kaydet"), QStringList{"Öğrenci bilgileri başarıyla kaydedildi."});
        e->close();
    }
    const QString fotoKlasoru = arac_ + QStringLiteral("/1/fotograf/N/") + kYil;
    // Photos are named by the student number padded to eight digits: 123 is 00000123.bmp. QImage
    // is null for a missing file and for one that is no bitmap, so one check covers both.
    for (int no : {123, 7, 45})
        EXPECT_FALSE(QImage(fotoKlasoru + QStringLiteral("/%1.bmp").arg(no, 8, 10, QChar(u'0')), "BMP").isNull()) << no;

    // Replaces the site's data only now, after the student pages have been read.
    site_.aktarimVerisi(aktarimVerisi(true));

    // --- Grades of 1-A.
    {
        auto* e = ekranAc<NotlarEkrani>(menu::Notlar, [](AnaPencere& w) { return new NotlarEkrani(w); });
        ASSERT_NE(e, nullptr) << qPrintable(mesajlar("notlar").join(u'\n'));
        // This grid lists the page's class texts in column 1, not the short codes, so the long
        // name is matched.
        tikle(e, "vaSpreadSiniflar", 1, {k1A});
        tikla(e, "CmdAktar");
        // The first two columns are left out; one row is expected for each of the two graded
        // students.
        EXPECT_EQ(tabloSatirlari(e->findChild<QTableWidget*>(QStringLiteral("spNotlarOgrenci")), 2).size(), 2);
        resim(e, "08_NotlarEkrani");
        tikla(e, "kaydetCmd");
        e->close();
    }
    mesajlar("notlar");
    auto ogrVt = OgrenciVeritabaniAc(arac_, kYil);
    ASSERT_TRUE(ogrVt);
    // The course code is stored padded to five characters, hence the two blanks after MAT.
    EXPECT_EQ(tablo(*ogrVt, "SELECT * FROM OgrenciNotlar ORDER BY N_Ogr_Numarasi", {"N_Ogr_Numarasi", "N_Derskodu"}),
              (QStringList{"7|MAT  ", "123|MAT  "}));

    // --- Two weeks of absences with excuses, fetched and stored.
    const QDate bas(2026, 11, 30), bit(2026, 12, 11);
    {
        auto* e = ekranAc<DevamsizlikAlEkrani>(menu::DevamsizlikAl, [](AnaPencere& w) { return new DevamsizlikAlEkrani(w); });
        ASSERT_NE(e, nullptr);
        // Here column 1 holds the short codes of the tool's own classes.
        tikle(e, "vaSpreadSiniflar", 1, {"1-A", "2-B"});
        tarihler(e, bas, bit);
        e->findChild<QCheckBox*>(QStringLiteral("Check_ozurlu"))->setChecked(true);
        tikla(e, "CmdAktar");
        const QStringList satirlar = tabloSatirlari(e->findChild<QTableWidget*>(QStringLiteral("vaSpreadDevamsizlik")));
        if (!klasor().isEmpty())
            for (const QString& s : satirlar) std::printf("devamsizlik: %s\n", qPrintable(s));
        // Five daily rows of 1-A; ALİ's report from 9 Dec clipped to 9-11 Dec;
        // AYŞE's two days of leave from 27 Nov end before the range; then
        // the two days of the second class, 2-B.
        EXPECT_EQ(satirlar.size(), 5 + 3 + 2) << qPrintable(satirlar.join(u'\n'));
        // Rows 0 to 4 are the daily ones of 1-A, so index 5 is the first excuse. The excuses of a
        // class come before the daily rows of the next class.
        EXPECT_EQ(satirlar.value(5), QStringLiteral("1-A|123|10000000146|ALİ|YILMAZ|09.12.2026|RAPORLU/SEVK"));
        // After five daily rows and three report days the second class starts at index 8, with its
        // empty names kept.
        EXPECT_EQ(satirlar.mid(8), (QStringList{"2-B|45|10000000300|||03.12.2026|TAM GÜN",
                                                "2-B|45|10000000300|||10.12.2026|TAM GÜN"}));
        resim(e, "09_DevamsizlikAlEkrani");
        tikla(e, "kaydetCmd");
        e->close();
    }
    // mesajlar also takes the fetch's own text, so only the last message is compared.
    EXPECT_EQ(mesajlar("devamsizlik al").last(), QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."));

    // --- Sent back into an empty attendance page; the site's saved state read back.
    site_.aktarimVerisi(aktarimVerisi(false));
    {
        auto* e = ekranAc<DevamsizlikAktarEkrani>(menu::DevamsizlikAktar,
                                                  [](AnaPencere& w) { return new DevamsizlikAktarEkrani(w); });
        ASSERT_NE(e, nullptr);
        // On the send screen the short code is in column 2, after the page's class text.
        tikle(e, "spDevamSinif", 2, {"1-A", "2-B"});
        tarihler(e, bas, bit);
        // This button fills the grid from the stored days; nothing goes to the site until
        // kaydetCmd is clicked.
        tikla(e, "CmdAktar");
        resim(e, "10_DevamsizlikAktarEkrani");
        tikla(e, "kaydetCmd");
        resim(e, "11_DevamsizlikAktarEkrani_gonderildi");
        e->close();
    }
    mesajlar("devamsizlik aktar");
    // What the attendance page's saves stored (the data GET /__state serves):
    // the fetched days of both classes again; the report days (11 Dec's
    // half day gave way to the report) go out as rows without a flag.
    const QJsonObject durum = site_.kaydedilenDevam();
    if (!klasor().isEmpty())
        std::printf("__state: %s\n", QJsonDocument(durum).toJson(QJsonDocument::Compact).constData());
    const QString s1A = k1A + QStringLiteral(" |");
    // The whole object is compared, so a day too many fails just as a missing one does. The flags
    // equal the fetched ones, T, Y and G, although they were stored as the tool's own letters in
    // between.
    EXPECT_EQ(durum, (QJsonObject{{s1A + "30/11/2026", QJsonObject{{"10000000146", "T"}}},
                                  {s1A + "02/12/2026", QJsonObject{{"10000000228", "Y"}}},
                                  {s1A + "04/12/2026", QJsonObject{{"10000000146", "G"}}},
                                  {s1A + "08/12/2026", QJsonObject{{"10000000228", "T"}}},
                                  {s1A + "09/12/2026", QJsonObject{{"10000000146", ""}}},
                                  {s1A + "10/12/2026", QJsonObject{{"10000000146", ""}}},
                                  {s1A + "11/12/2026", QJsonObject{{"10000000146", ""}}},
                                  {k2B + " |03/12/2026", QJsonObject{{"10000000300", "T"}}},
                                  {k2B + " |10/12/2026", QJsonObject{{"10000000300", "T"}}}}));

    // --- Warning letters.
    {
        auto* e = ekranAc<DevamsizlikMektubuEkrani>(menu::DevamsizlikMektup,
                                                    [](AnaPencere& w) { return new DevamsizlikMektubuEkrani(w); });
        ASSERT_NE(e, nullptr);
        tikla(e, "CmdAktar");
        // ALİ's two bands share one row, so three notices give two.
        EXPECT_EQ(tabloSatirlari(e->findChild<QTableWidget*>(QStringLiteral("vaSpread"))).size(), 2);
        resim(e, "12_DevamsizlikMektubuEkrani");
        tikla(e, "kaydetCmd");
        e->close();
    }
    EXPECT_EQ(mesajlar("mektup").last(), QStringLiteral("Devamsızlık Mektubu bilgileri başarıyla kaydedildi."));
    auto tel = TelnotuAc(arac_, QStringLiteral("1"), kYil, true);
    ASSERT_TRUE(tel);
    // A row count of two shows that the save, too, keeps one record per student and not one per
    // notice.
    EXPECT_EQ(tel->scalar("SELECT COUNT(*) FROM DevamsizlikUyarilari").asInt(), 2);
}
