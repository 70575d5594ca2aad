// Every page and list that prints an address prints it one way: the form's
// lines of 30 without their padding, joined with single blanks (a full line
// running into the next keeps its blank), an address the imports stored
// whole as it was given, never cut inside a word; and the pages that print
// them pass the page check. A table over the pages, five students: the
// form's padded lines, the form's full lines, an imported whole address,
// the form's text trimmed on its way, and a quarter left empty beside a
// province typed with blanks round it. The table holds every place that
// reads an address column for a page, a list, a letter or an export: the
// documents, the free list with its text file, workbook and print copy,
// both absence letters and the leave lists.
#include "core/AdresMetni.h"
#include "core/Oturum.h"
#include "documents/Jandarma.h"
#include "documents/JandarmaRaporu.h"
#include "documents/KacakOgrenci.h"
#include "documents/KacakOgrenciRaporu.h"
#include "documents/KayitFormu.h"
#include "documents/KayitZarfiRaporu.h"
#include "documents/KimlikBildirimi.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/OgrenciListesi.h"
#include "documents/OgrenciListesiRaporu.h"
#include "documents/YatiliOgrenciKarti.h"
#include "documents/YatiliOgrenciKartiRaporu.h"
#include "documents/YurtKartiRaporu.h"
#include "freelist/ListeSorgusu.h"
#include "freelist/SerbestListeCiktisi.h"
#include "leave/EvciIzinTakibi.h"
#include "leave/IzinFormlari.h"
#include "leave/IzinTakipFormu.h"
#include "letters/EtutMektubuYazici.h"
#include "letters/YurtMektubu.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ZipArsiv.h"
#include "platform/text/Cp1254.h"
#include "students/AdresPaketi.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/support/SayfaMetinleri.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace documentstest {
namespace {

using namespace documents;

// An address as the form stores it: each line padded to 30, the lines joined.
QString Form(const QStringList& satirlar) { return students::AdresPaketle(satirlar); }

// A free list of the boarding number (ordering the rows) and the address
// columns: the guardian's home and work, the father's and the mother's work,
// the student's own and the first home-leave line.
const QStringList kListeAdresleri = {"Ogr_Veli_Ev_Adresi", "Ogr_Veli_Is_Adresi", "Ogr_Baba_Is_Adresi",
                                     "Ogr_Anne_Is_Adresi", "Ogr_Adres", "A_Ogr_Evci_Adres_1"};
// Column 1 of the grid holds the number and the addresses follow in the list's order: the
// guardian's home in 2 and work in 3, the father's in 4, the mother's in 5, the student's own in
// 6, the home-leave line in 7. The checks below read by these numbers, so reordering the list
// means renumbering them. The callers expect the returned text to be empty.
QString serbestListe(db::Database& yil, grid::Grid& g)
{
    QList<freelist::SecilenAlan> alanlar;
    freelist::SecilenAlan no;
    no.adi = no.baslik = no.alan = QStringLiteral("A_Ogr_Konaklik_No");
    no.tipi = QStringLiteral("Tamsayı");
    no.tur = 4;
    no.genislik = 4;
    no.isaretli = true;
    alanlar << no;
    for (const QString& k : kListeAdresleri) {
        freelist::SecilenAlan a;
        a.adi = a.baslik = a.alan = k;
        a.tipi = QStringLiteral("Metin");
        a.tur = 10;
        a.genislik = 90;
        alanlar << a;
    }
    return freelist::ListeAl(yil, alanlar, g);
}

// One student's addresses as stored, and as every page prints them.
struct Adresler {
    // Printed in the failure messages to tell which of the five cases went wrong.
    const char* kim;
    QString veli, ogrenci;  // 90 and 60 characters as the form keeps them, or whole
    QString veliBasilan, ogrenciBasilan;
    // The last three fields have defaults, so a table row may stop after ogrenciBasilan and get
    // Kırıkhan and Hatay. A row that gives its own semt and il must give semtIlBasilan too, since
    // nothing derives it from them.
    QString semt = QStringLiteral("Kırıkhan"), il = QStringLiteral("Hatay");  // as typed
    QString semtIlBasilan = QStringLiteral("Kırıkhan Hatay");
};

// Row i belongs to student 1001 + i. The index is not checked, so callers stay within 0 to 4. The
// table is static, which keeps the returned reference valid after the call.
const Adresler& Durum(int i)
{
    // In the second case "Organize Sanayi Bölgesi 3. Cd." is exactly 30 characters, so no padding
    // follows it and the stored text runs "Cd.Karaağaç"; the blank expected there has to be put
    // back. In the last case the quarter is empty and the province is " Hatay  ", and the two
    // together must print as "Hatay" with no blank left over.
    static const Adresler durumlar[] = {
        {"the form's padded lines", Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}),
         Form({"Gül Sokak No 4", "Yeşil Apartmanı Daire 3"}), "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN",
         "Gül Sokak No 4 Yeşil Apartmanı Daire 3"},
        {"the form's full lines", Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç Sokak No 45", ""}),
         Form({"Cumhuriyet Mahallesi İnönü Cd.", "Gül Apartmanı Daire 4"}),
         "Organize Sanayi Bölgesi 3. Cd. Karaağaç Sokak No 45", "Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Daire 4"},
        {"an imported whole address", QStringLiteral("Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"),
         QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15"),
         "Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan", "Cumhuriyet Mahallesi Atatürk Caddesi No 15"},
        {"the form's lines trimmed", Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}).trimmed(),
         Form({"Gül Sokak No 4", "Yeşil Apartmanı Daire 3"}).trimmed(),
         "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN", "Gül Sokak No 4 Yeşil Apartmanı Daire 3"},
        {"a quarter left empty, the province with blanks", Form({"Hürriyet Mahallesi", "Okul Sokak No 8", ""}),
         Form({"Hürriyet Mahallesi", "Okul Sokak No 8"}), "Hürriyet Mahallesi Okul Sokak No 8",
         "Hürriyet Mahallesi Okul Sokak No 8", QString(), QStringLiteral(" Hatay  "), QStringLiteral("Hatay")},
    };
    return durumlar[i];
}
// Must equal the number of rows in Durum's table, since the loops over the students run up to it
// and index the table directly.
constexpr int kDurumSayisi = 5;

// Gives each test five students in the year's database and the helpers that fill a grid, run a
// layout and read back its texts. A test may overwrite the stored addresses first; it then passes
// the matching expectations to herSayfadaBasilan.
class AdresSayfalariTest : public BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        kirikhanOkulu(yil_);
        for (int i = 0; i < kDurumSayisi; ++i) {
            const Adresler& a = Durum(i);
            // The guardian's text goes into four columns: the guardian's home and work, the
            // father's work and the mother's work. One expected text thus serves for all of them,
            // and the pages below can check the columns against each other. The postal codes
            // differ, 31440 for the home and 31441 for the father's work, so that printing the
            // wrong one shows. The home-leave lines carry a trailing blank, an empty middle line
            // and a leading blank.
            const QMap<QString, QVariant> d = {
                {"A_Ogr_Okul_No", 1},
                {"A_Ogr_Yatak_No", QString::number(i + 1)},
                {"Ogr_Numarasi", 100 + i},
                {"Ogr_Turu", "0"},
                {"Ogr_Nufus_Cinsiyet", "E"},
                {"Ogr_Veli_Adi", "Mehmet"},
                {"Ogr_Veli_Soyadi", "Yıldız"},
                {"Ogr_Veli_Ev_Adresi", a.veli},
                {"Ogr_Veli_Is_Adresi", a.veli},
                {"Ogr_Adres", a.ogrenci},
                {"Ogr_Semt", a.semt},
                {"ogr_il", a.il},
                {"Ogr_Adres_PostaKodu", "31440"},
                {"Ogr_Baba_Is_Adresi", a.veli},
                {"Ogr_Baba_IsAdres_PostaKodu", "31441"},
                {"Ogr_Anne_Is_Adresi", a.veli},
                // The home-leave address: three lines typed whole.
                {"A_Ogr_Evci_Adres_1", "Evci Sokak No 3 "},
                {"A_Ogr_Evci_Adres_2", ""},
                {"A_Ogr_Evci_Adres_3", " Kırıkhan"},
            };
            // The numbers run from 1001 to 1005 in table order. The tests turn a row or card index
            // back into a student by adding or subtracting 1001, so a gap or another order would
            // compare one student's page with another's address.
            ogrenciEkle(yil_, {1001 + i, "Ad" + QString::number(i + 1), "Soyad", "10-A", "A", "1", "101", d});
        }
    }

    // The register form's grid with every student ticked and filled.
    void kayitlar(grid::Grid& g, KayitFormuTuru tur)
    {
        KayitGridiniHazirla(g, tur);
        // A failed ASSERT leaves only this helper; the lambda or test that called it carries on
        // with whatever the grid holds.
        ASSERT_TRUE(KayitListesiniDoldur(yil_, g, tur));
        ASSERT_EQ(g.maxRows(), kDurumSayisi);
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kKayitTik, QStringLiteral("1"));
    }

    // The texts a layout printed under `ad`, one a student (a control of
    // several lines joined by blanks), and its page faults.
    static QStringList basilan(const rpt::Report& r, const QString& ad)
    {
        // The texts are strung together over all pages, so a page with two cards adds two entries.
        // The result can be indexed by student only because the pages follow the students' order.
        QStringList l;
        for (int s = 0; s < r.pages().count(); ++s) l << testsupport::metinler(r.pages().page(s), ad);
        return l;
    }
    // A layout made, run and page-checked.
    template <class L, class... A> static std::unique_ptr<L> calistir(A&&... args)
    {
        // The arguments go on to the layout's constructor. A grid passed in belongs to the caller
        // and is kept alive there until the texts have been read.
        auto r = rpt::make<L>(std::forward<A>(args)...);
        r->run();
        sayfalariDenetle(*r, qPrintable(r->name()));
        return r;
    }
    void herSayfadaBasilan(const std::function<const Adresler&(int)>& durum);
    static void sayfalariDenetle(const rpt::Report& r, const char* sayfa)
    {
        // Each of the three helpers gives back a text that is empty when it has nothing to report.
        // They are checked with EXPECT, so a fault found by one does not keep the others from
        // running.
        const QString hata = goldens::layoutFaults(r.name(), r.pages());
        EXPECT_TRUE(hata.isEmpty()) << sayfa << "\n" << qPrintable(hata);
        const QString yakin = testsupport::cizgiyeYakinMetinler(r.pages());
        EXPECT_TRUE(yakin.isEmpty()) << sayfa << "\n" << qPrintable(yakin);
        EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_GRAB_DIR", r.name() + QStringLiteral("_adres")), "");
    }
};

// Every page that prints an address, each student's as `durum` gives it.
void AdresSayfalariTest::herSayfadaBasilan(const std::function<const Adresler&(int)>& durum)
{
    // Both members are functions: a page is made only when the loop at the end reaches its entry,
    // and the expectation is worked out for whichever set of addresses the test passed in.
    struct Sayfa {
        const char* ad;
        // What the page printed for each student, in order.
        std::function<QStringList()> basilanlar;
        // What each student's address prints as on it.
        std::function<QString(const Adresler&)> beklenen;
    };
    // Shared by the entries that print the guardian's address with nothing added to it. The other
    // entries build their own text from the student's address, the postal code or the quarter and
    // province.
    const auto veli = [](const Adresler& a) { return QString::fromUtf8(a.veliBasilan.toUtf8()); };
    // The lambdas that need a grid make their own, so rows filled for one page cannot reach the
    // next. The database is shared by all of them, so an entry that changes it has to change it
    // back.
    const Sayfa sayfalar[] = {
        {"Act_KayitZarif: İş Adresi, Ev Adresi",
         [&] {
             grid::Grid g;
             kayitlar(g, KayitFormuTuru::KayitZarfi);
             auto r = calistir<KayitZarifRaporu>(g);
             QStringList l;
             const QStringList is = basilan(*r, "Field36"), ev = basilan(*r, "Field37");
             // Work and home address come from the same stored text, so the two fields must agree.
             // If they do not, the entry becomes both texts with "≠" between them, which cannot
             // equal the expected address, and the failure then shows both.
             for (qsizetype i = 0; i < is.size(); ++i) l << (is.at(i) == ev.value(i) ? is.at(i) : is.at(i) + " ≠ " + ev.value(i));
             // Stored as "Evci Sokak No 3 ", "" and " Kırıkhan": the blanks at the ends and the
             // empty middle line must come down to a single blank.
             EXPECT_EQ(basilan(*r, "Field38").value(0), "Evci Sokak No 3 Kırıkhan");
             return l;
         },
         veli},
        {"Act_KayitZarif2560: Ev Adresi",
         [&] {
             grid::Grid g;
             kayitlar(g, KayitFormuTuru::KayitZarfi);
             // Built with true here and with false in ZarfaSigmayanAdresKelimedeVeIsaretleBiter,
             // so the two tests together run the layout both ways.
             auto r = calistir<KayitZarif2560Raporu>(g, true);
             return basilan(*r, "Field37");
         },
         veli},
        {"Act_YurtKarti: Ailesinin Ev Adresi",
         [&] {
             grid::Grid g;
             kayitlar(g, KayitFormuTuru::KayitZarfi);
             auto r = calistir<YurtKartiRaporu>(g);
             // The postal code stands between the address and the quarter. Student 1001 gives "Gül
             // Sokak No 4 Yeşil Apartmanı Daire 3 P.K:31440 Kırıkhan Hatay"; student 1005, who has
             // no quarter, must go from the code straight to "Hatay" with one blank.
             return basilan(*r, "fldEvAdresi");
         },
         [](const Adresler& a) { return a.ogrenciBasilan + QStringLiteral(" P.K:31440 ") + a.semtIlBasilan; }},
        {"Act_YurtKarti: a parent's work address over its two lines",
         [&] {
             grid::Grid g;
             kayitlar(g, KayitFormuTuru::KayitZarfi);
             // Run without the page check, which the entry above has already made on this layout
             // with the same students.
             auto r = rpt::make<YurtKartiRaporu>(g);
             r->run();
             QStringList l;
             const QStringList bir = basilan(*r, "fldBabaIsAdresi1"), iki = basilan(*r, "fldBabaIsAdresi2");
             // Only the joined text is compared, so the test does not fix where the first line
             // ends, but a break inside a word would leave a blank in it and fail. trimmed() drops
             // the joining blank when the second line is empty.
             for (qsizetype i = 0; i < bir.size(); ++i) l << (bir.at(i) + u' ' + iki.value(i)).trimmed();
             return l;
         },
         [](const Adresler& a) { return a.veliBasilan + QStringLiteral(" P.K:31441"); }},
        {"Act_KutukDefteri2560: the guardian's address",
         [&] {
             grid::Grid g;
             kayitlar(g, KayitFormuTuru::KutukDefteri);
             auto r = calistir<KutukDefteri2560Raporu>(g);
             return basilan(*r, "Field27");
         },
         veli},
        {"gendarmerie list: Veli İş Adresi, Veli Ev Adresi",
         [&] {
             grid::Grid g;
             JandarmaGridiniHazirla(g);
             JandarmaOgrencileriniDoldur(yil_, g, QStringLiteral("A"));
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r) {
                 // The list has a column for each of the two addresses; both were stored from one
                 // text, so a column that skipped the joining would differ from its neighbour.
                 EXPECT_EQ(g.text(r, jandarma::VeliIsAdresi), g.text(r, jandarma::VeliEvAdresi));
                 EXPECT_EQ(g.text(r, jandarma::EvciAdresi), "Evci Sokak No 3 Kırıkhan");
                 l << g.text(r, jandarma::VeliEvAdresi);
             }
             return l;
         },
         veli},
        {"gendarmerie page: AİLESİNİN YAŞADIĞI ADRES",
         [&] {
             grid::Grid s;
             // One row of six cells, of which the first five get the student numbers and the last
             // stays empty.
             s.setMaxCols(6);
             s.setMaxRows(1);
             for (int i = 0; i < kDurumSayisi; ++i) s.setText(1, i + 1, QString::number(1001 + i));
             auto r = calistir<JandarmaRaporu>(s, JandarmaGirdisi{QStringList(8, QString()), 1});
             QStringList l;
             // Each address has a control of its own, txtEvAdresi1 to txtEvAdresi5, so it is
             // looked up by slot number and does not depend on the order of the items on the page.
             for (int i = 0; i < kDurumSayisi; ++i) l << basilan(*r, QStringLiteral("txtEvAdresi%1").arg(i + 1));
             return l;
         },
         veli},
        {"student list: Veli Adresi",
         [&] {
             grid::Grid g;
             OgrenciListesiGridiniHazirla(g);
             OgrenciListesiniDoldur(yil_, g, false, false);
             for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, QStringLiteral("1"));
             auto r = calistir<OgrenciListesiRaporu>(g);
             return basilan(*r, "VELIADRESI");
         },
         veli},
        {"boarding card list: Adresi",
         [&] {
             grid::Grid g;
             KartGridiniHazirla(g);
             KartOgrencileriniYukle(yil_, g, QStringLiteral("14.12.2026"));
             QStringList l;
             // Unlike the dormitory card, this list leaves out the postal code: student 1001 gives
             // "Gül Sokak No 4 Yeşil Apartmanı Daire 3 Kırıkhan Hatay".
             for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, kart::Adres);
             return l;
         },
         [](const Adresler& a) { return a.ogrenciBasilan + u' ' + a.semtIlBasilan; }},
        {"identity notification: Adres, Kayıtlı Adres",
         [&] {
             grid::Grid g;
             TopluIzgarasiniKur(g);
             EXPECT_EQ(TopluListeyiDoldur(yil_, g), kDurumSayisi);
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r) {
                 // Columns 10 and 14 are the two addresses named in the entry's title, and both
                 // must hold the student's own.
                 EXPECT_EQ(g.text(r, 10), g.text(r, 14)) << r;
                 l << g.text(r, 10);
                 grid::Grid b;
                 BarinanIzgarasiniKur(b);
                 // The same student is also loaded alone, into a second grid, and must show the
                 // same address as in the list of all. Grid rows count from 1, so row 1 is student
                 // 1001.
                 EXPECT_TRUE(BarinanBilgileriniDoldur(yil_, 1001 + r - 1, b));
                 EXPECT_EQ(b.text(8, 2), g.text(r, 10)) << r;
             }
             return l;
         },
         [](const Adresler& a) { return a.ogrenciBasilan; }},
        {"free list: the guardian's, the father's and the mother's addresses",
         [&] {
             grid::Grid g;
             EXPECT_EQ(serbestListe(yil_, g), QString());
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r) {
                 // The guardian's work, the father's and the mother's address against the
                 // guardian's home address in column 2.
                 for (int c : {3, 4, 5}) EXPECT_EQ(g.text(r, c), g.text(r, 2)) << r << " " << c;
                 // Only the first of the three home-leave columns is in the list, so "Kırıkhan"
                 // from the third does not appear, and the blank stored at the end of the first
                 // must be gone.
                 EXPECT_EQ(g.text(r, 7), "Evci Sokak No 3");
                 l << g.text(r, 2);
             }
             return l;
         },
         veli},
        {"free list: Adres",
         [&] {
             grid::Grid g;
             EXPECT_EQ(serbestListe(yil_, g), QString());
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, 6);
             return l;
         },
         [](const Adresler& a) { return a.ogrenciBasilan; }},
        {"free list's text file",
         [&] {
             grid::Grid g;
             EXPECT_EQ(serbestListe(yil_, g), QString());
             QStringList satirlar = text::fromCp1254(freelist::CsvMetni(g)).split(QStringLiteral("\r\n"));
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r) {
                 const QString satir = satirlar.value(r);
                 // Takes off the first and last quote and splits at the "," between fields:
                 // "1","X","Y" becomes 1, X and Y. Field 1 is then the guardian's home address and
                 // field 4 the mother's work address. This works because the test addresses hold
                 // no quotes themselves.
                 const QStringList alanlar = satir.mid(1, satir.size() - 2).split(QStringLiteral("\",\""));
                 EXPECT_EQ(alanlar.value(4), alanlar.value(1)) << r;
                 l << alanlar.value(1);
             }
             return l;
         },
         veli},
        {"free list's workbook",
         [&] {
             grid::Grid g;
             EXPECT_EQ(serbestListe(yil_, g), QString());
             const QString yol = dir_.path() + QStringLiteral("/Serbest_Rapor.xlsx");
             const QString klasor = dir_.path() + QStringLiteral("/xlsx");
             EXPECT_EQ(freelist::XlsxYaz(g, yol), QString());
             sys::unzipTo(yol, klasor);
             QFile f(klasor + QStringLiteral("/xl/sharedStrings.xml"));
             EXPECT_TRUE(f.open(QIODevice::ReadOnly));
             // The address is looked up as the whole content of a <t> element, so one stored with
             // padding or extra text round it is not found. It is searched for as plain text,
             // which holds as long as the test addresses contain no character that XML escapes,
             // such as "&".
             const QString xml = QString::fromUtf8(f.readAll());
             QStringList l;
             for (int r = 1; r <= g.maxRows(); ++r)
                 l << (xml.contains(QStringLiteral("<t>%1</t>").arg(g.text(r, 2))) ? g.text(r, 2)
                                                                                 : QStringLiteral("(not in the workbook)"));
             QDir(klasor).removeRecursively();
             return l;
         },
         veli},
        {"free list's print copy, its lines joined",
         [&] {
             grid::Grid g, kopya;
             EXPECT_EQ(serbestListe(yil_, g), QString());
             freelist::YaziciKopyasiDoldur(g, kopya);
             QStringList l;
             // The print copy breaks long texts over lines inside the cell. Putting a blank for
             // each break gives the address back only if every break replaced a blank; one inside
             // a word would leave a blank there and fail.
             for (int r = 1; r <= kopya.maxRows(); ++r) l << kopya.text(r, 2).replace(u'\n', u' ');
             return l;
         },
         veli},
        {"study-hall letter: the guardian's address",
         [&] {
             letters::EtutMektupGirdisi girdi;
             girdi.ogretimYili = QStringLiteral("2026-2027");
             girdi.tarihMetni = QStringLiteral("20.01.2027");
             QList<letters::EtutMektupSatiri> satirlar;
             for (int i = 0; i < kDurumSayisi; ++i) satirlar.append({true, 1001 + i, 1});
             const letters::EtutMektuplari m = letters::EtutMektuplariniYaz(yil_, girdi, satirlar);
             QStringList l;
             // Column 24 of the header table holds the guardian's address, here and in the
             // dormitory letter below.
             for (int r = 1; r <= m.baslik.satirSayisi(); ++r) l << m.baslik.metin(r, 24);
             return l;
         },
         veli},
        {"dormitory letter: the guardian's address",
         [&] {
             letters::MektupIstegi istek;
             istek.tarih = QStringLiteral("15.03.2027");
             istek.ogretimYili = QStringLiteral("2026-2027");
             istek.seviyeler = {true, true, true, true};
             std::vector<letters::MektupSatiri> satirlar;
             for (int i = 0; i < kDurumSayisi; ++i) satirlar.push_back({true, 1001 + i, 1});
             // The writer fills two tables; the address is in the first, and the day table is only
             // there because the call takes it.
             letters::MektupTablosu b(letters::kBaslikSutunlari), gunler(letters::kGunSutunlari);
             letters::YurtMektuplariniYaz(yil_, istek, satirlar, b, gunler);
             QStringList l;
             for (int r = 1; r <= b.satirSayisi(); ++r) l << b.metin(r, 24);
             return l;
         },
         veli},
        {"leave petitions: the guardian's address",
         [&] {
             QStringList l;
             for (const leave::IzinSatiri& s : leave::IzinOgrencileri(yil_, leave::IzinListesi::Dilekce, {}))
                 l << s.value(6);
             return l;
         },
         veli},
        {"home-leave tracking: Evci Adresi",
         [&] {
             // The students are set up without this mark, so it is set for this entry alone. It
             // goes back to NULL below because the entries that follow read the same table.
             yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci = '1'", {}, db::FailOnError);
             QStringList l;
             // The column constants count from 1 and the row's values from 0, hence the - 1.
             for (const leave::EvciSatiri& s : leave::EvciOgrencileri(yil_, {}, {}, {}, leave::EvciDurumu::Hepsi))
                 l << s[leave::evci::Adres - 1];
             yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci = NULL", {}, db::FailOnError);
             return l;
         },
         [](const Adresler&) { return QStringLiteral("Evci Sokak No 3 Kırıkhan"); }},
        {"home-leave cards: the three lines",
         [&] {
             QStringList l;
             for (db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM OgrenciKonaklik ORDER BY "
                                                               "A_Ogr_Konaklik_No"));
                  !rs.eof(); rs.moveNext()) {
                 // IzinTakipSatiri takes a record as a map from field name to value, so every
                 // field of the row is copied over under its own name.
                 QVariantMap kayit;
                 for (int i = 0; i < rs.fieldCount(); ++i) kayit.insert(rs.fields(i).name(), rs.fields(i).toVariant());
                 const QStringList s = leave::IzinTakipSatiri(kayit);
                 // These lines stay apart, so they are joined with "|" to make an empty one
                 // visible: the blanks at the ends go, but the empty second line keeps its place,
                 // giving "Evci Sokak No 3||Kırıkhan".
                 l << QStringList{s.value(leave::kItAdres1 - 1), s.value(leave::kItAdres2 - 1),
                                  s.value(leave::kItAdres3 - 1)}
                          .join(u'|');
             }
             return l;
         },
         [](const Adresler&) { return QStringLiteral("Evci Sokak No 3||Kırıkhan"); }},
        {"runaway student letter: Veli Adresi",
         [&] {
             QStringList l;
             // The constant is a grid column. Column 1 of that grid is the tick, so the row's
             // values start at column 2 and the value for column n is at index n - 2.
             for (db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"));
                  !rs.eof(); rs.moveNext())
                 l << KacakOgrenciSatiri(rs).value(kKacakVeliAdresi - 2);
             return l;
         },
         veli},
    };
    for (const Sayfa& s : sayfalar) {
        const QStringList l = s.basilanlar();
        // Checked before the loop because at(i) must not go past the end of the list. A wrong
        // count ends the whole helper, so the entries after it are not run.
        ASSERT_EQ(l.size(), kDurumSayisi) << s.ad << ": " << qPrintable(l.join(u'\n'));
        for (int i = 0; i < kDurumSayisi; ++i)
            EXPECT_EQ(l.at(i), s.beklenen(durum(i))) << s.ad << ", " << durum(i).kim << ": " << qPrintable(l.at(i));
    }
}

// The addresses SetUp stored are the ones Durum describes, so nothing has to be written first.
TEST_F(AdresSayfalariTest, HerSayfaAdresiTekBicimdeBasar) { herSayfadaBasilan(Durum); }

// An address stored whole that fills its column (60 or 90 characters, as
// an import left it) runs on inside a word where the form's lines meet: it
// prints whole, no blank inside a word. The form's lines typed to their
// last character still print with a blank where they meet, and they take
// four lines in the student list's column, its row grown to hold them.
TEST_F(AdresSayfalariTest, SutunuDolduranAdresKelimeIcindeBolunmez)
{
    // Static, so that the lambda at the end can return a reference to a row without capturing the
    // table. In the first case the 30th character falls inside "Caddesi": splitting the text at 30
    // would print "Cad desi". In the last case the 31st character is itself a blank, which must
    // not be doubled where the lines meet.
    static const Adresler durumlar[] = {
        {"an import's whole text filling its columns",
         QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay"),
         QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"),
         "Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay",
         "Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"},
        {"an import's whole text in capitals filling its columns",
         QStringLiteral("KARŞIYAKA YENİ ŞEHİT ÖMER MAHALLESİ İSTASYON CADDESİ GÜNEŞ SİTESİ B BLOK KAT 12 NO 5 HATAY"),
         QStringLiteral("ŞEHİT MÜŞERREF GÜMÜŞ MAH. İSTASYON CAD. ÖZGÜNEŞ SİTESİ NO 12"),
         "KARŞIYAKA YENİ ŞEHİT ÖMER MAHALLESİ İSTASYON CADDESİ GÜNEŞ SİTESİ B BLOK KAT 12 NO 5 HATAY",
         "ŞEHİT MÜŞERREF GÜMÜŞ MAH. İSTASYON CAD. ÖZGÜNEŞ SİTESİ NO 12"},
        {"the form's full boxes",
         Form({"Cumhuriyet Mahallesi İnönü Cd.", "Kırıkhan Organize Sanayi Hatay", "Atatürk Mahallesi Gül Sokak 14"}),
         Form({"Kırıkhan Organize Sanayi Hatay", "Gül Apartmanı Kat 2 Daire 14 B"}),
         "Cumhuriyet Mahallesi İnönü Cd. Kırıkhan Organize Sanayi Hatay Atatürk Mahallesi Gül Sokak 14",
         "Kırıkhan Organize Sanayi Hatay Gül Apartmanı Kat 2 Daire 14 B"},
        {"the form's full boxes in capitals",
         Form({"ATATÜRK MAH. 1234. SOKAK NO 17", "İSMAİL ŞAHİN İŞ MERKEZİ KAT 14", "B BLOK KAT 3 DAİRE 12 KIRIKHAN"}),
         Form({"DAİRE 12 KIRIKHAN/HATAY 31440.", "İSMAİL ŞAHİN İŞ MERKEZİ KAT 14"}),
         "ATATÜRK MAH. 1234. SOKAK NO 17 İSMAİL ŞAHİN İŞ MERKEZİ KAT 14 B BLOK KAT 3 DAİRE 12 KIRIKHAN",
         "DAİRE 12 KIRIKHAN/HATAY 31440. İSMAİL ŞAHİN İŞ MERKEZİ KAT 14"},
        {"an import's whole text meeting the lines at blanks",
         QStringLiteral("Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Kat 2 Daire 14 Kırıkhan Organize Sanayi Hatay"),
         QStringLiteral("Atatürk Mahallesi Gül Sokak 14 Bahçelievler Mah. Çiçek Sk. 8"),
         "Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Kat 2 Daire 14 Kırıkhan Organize Sanayi Hatay",
         "Atatürk Mahallesi Gül Sokak 14 Bahçelievler Mah. Çiçek Sk. 8"},
    };
    // The loop and the page checks index this table up to kDurumSayisi; a row added or dropped
    // stops the build here before it can be read wrongly.
    static_assert(std::size(durumlar) == size_t(kDurumSayisi));
    for (int i = 0; i < kDurumSayisi; ++i) {
        const Adresler& a = durumlar[i];
        // The quarter and province are written as well, because SetUp gave student 1005 an empty
        // quarter and " Hatay  ", while every row here expects the defaults. The home-leave lines
        // keep their values from SetUp, so the fixed checks on "Evci Sokak No 3" still hold.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ?, Ogr_Veli_Is_Adresi = ?, Ogr_Baba_Is_Adresi = ?, "
                     "Ogr_Anne_Is_Adresi = ?, Ogr_Adres = ?, Ogr_Semt = ?, ogr_il = ? WHERE Ogr_Konaklik_No = ?",
                     {a.veli, a.veli, a.veli, a.veli, a.ogrenci, a.semt, a.il, 1001 + i}, db::FailOnError);
    }
    herSayfadaBasilan([](int i) -> const Adresler& { return durumlar[i]; });
}

// The home-leave address, three lines of 90, can be longer than an
// envelope's line: it ends at a word with "…", at the size the cell allows.
// A guardian's address of the column's 90 characters, stored whole, prints
// whole.
TEST_F(AdresSayfalariTest, ZarfaSigmayanAdresKelimedeVeIsaretleBiter)
{
    const QString uzun = QStringLiteral("Organize Sanayi Bölgesi 3. Cadde Karaağaç İş Merkezi B Blok Kat 2 Daire 14 "
                                        "Kırıkhan Hatay");
    const QString evci = QStringLiteral("Evci Yakını Hasan Yılmaz Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 7 "
                                        "Kırıkhan Hatay");
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ? WHERE Ogr_Konaklik_No = 1003", {uzun}, db::FailOnError);
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci_Adres_1 = ?, A_Ogr_Evci_Adres_2 = ?, A_Ogr_Evci_Adres_3 = ? "
                 "WHERE A_Ogr_Konaklik_No = 1003",
                 {evci, evci, evci}, db::FailOnError);
    // Both envelope layouts get the same data and the same checks.
    for (const bool dar : {true, false}) {
        grid::Grid g;
        kayitlar(g, KayitFormuTuru::KayitZarfi);
        // Held as the base type so that either layout can go through the lines below.
        std::unique_ptr<rpt::Report> r;
        if (dar) r = rpt::make<KayitZarifRaporu>(g);
        else r = rpt::make<KayitZarif2560Raporu>(g, false);
        r->run();
        // One page a student, in order, which is what makes index 2 below student 1003. The count
        // is settled before any text is read by index.
        ASSERT_EQ(r->pages().count(), kDurumSayisi) << qPrintable(r->lastError());
        const char* ad = dar ? "Act_KayitZarif" : "Act_KayitZarif2560";
        sayfalariDenetle(*r, ad);
        EXPECT_EQ(basilan(*r, "Field37").value(2), uzun) << ad;
        // Three lines of 90 characters and two joining blanks make 272, the full text that the
        // shortened one must be the beginning of.
        const QString butun = QStringList{evci, evci, evci}.join(u' ');
        const QString b = basilan(*r, "Field38").value(2);
        ASSERT_TRUE(b.endsWith(QStringLiteral(" …"))) << ad << ": " << qPrintable(b);
        // Takes off the blank and the "…", two characters, leaving the printed part of the
        // address.
        const QString bas = b.chopped(2);
        // Whole words only: what is printed is the address up to a blank.
        EXPECT_TRUE(butun.startsWith(bas) && butun.at(bas.size()) == u' ') << ad << ": " << qPrintable(b);
        // The first home-leave line alone is 90 characters, so an envelope that stopped at its end
        // would fail here.
        EXPECT_GT(bas.size(), 90) << ad << ": " << qPrintable(b);
        // A short address in the same run still prints whole and without the mark.
        EXPECT_EQ(basilan(*r, "Field38").value(0), "Evci Sokak No 3 Kırıkhan") << ad;
    }
}

// An address the imports stored whole, up to the column's 90 characters,
// fills the runaway letter's three lines broken at words where each line is
// full, never inside a word, also one longer than 30 characters (blanks
// left out after the dots), at one size for all three, no smaller than
// 7 pt. The letter passes the page check.
TEST_F(AdresSayfalariTest, KacakMektubundaUzunAdresKelimedeTekBoyutta)
{
    // The first words are "Cumhuriyet.Mah.Atatürk.Cad.No:15/7" with 34 characters and
    // "Organize.Sanayi.Bölgesi.3.Cadde.No:45/B" with 39. Both are longer than a 30-character line
    // of the form, so a break by count would cut them.
    const struct {
        qint64 no;
        QString adres;
    } durumlar[] = {
        {1002, QStringLiteral("Cumhuriyet.Mah.Atatürk.Cad.No:15/7 Gül Apartmanı Kırıkhan/HATAY")},
        {1003, QStringLiteral("Organize.Sanayi.Bölgesi.3.Cadde.No:45/B Karaağaç İş Merkezi Kat 2 Daire 14 Kırıkhan "
                              "Hatay")},
    };
    for (const auto& d : durumlar) {
        // Keeps the test data honest: a text longer than the column's 90 characters could not have
        // come from an import.
        ASSERT_LE(d.adres.size(), 90) << d.no;
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ? WHERE Ogr_Konaklik_No = ?", {d.adres, d.no},
                     db::FailOnError);
    }
    grid::Grid g;
    // The columns are laid out up to the last one the row fills, before any cell is written; the
    // rows are added one by one as the records are read.
    g.setMaxCols(kKacakVeliCep);
    for (db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"));
         !rs.eof(); rs.moveNext()) {
        g.setMaxRows(g.maxRows() + 1);
        g.setText(g.maxRows(), 1, QStringLiteral("1"));
        const QStringList satir = KacakOgrenciSatiri(rs);
        // Column 1 was set to the tick above, so value c goes into column c + 2, the same shift
        // the page table undoes with its - 2.
        for (int c = 0; c < satir.size(); ++c) g.setText(g.maxRows(), c + 2, satir.at(c));
    }
    auto r = rpt::make<KacakOgrenciRaporu>(
        g, KacakMektupBilgileri{"510/", "Kaçak Öğrenci", "Cumhuriyet Savcılığına", "KIRIKHAN"});
    r->run();
    ASSERT_EQ(r->pages().count(), kDurumSayisi) << qPrintable(r->lastError());
    sayfalariDenetle(*r, "Act_kacak_ogrenci");
    for (const auto& d : durumlar) {
        // The records were read in number order and the page count was checked, so page 0 is
        // student 1001 and page 2 is 1003.
        const rpt::page::Page& p = r->pages().page(int(d.no - 1001));
        QStringList satirlar;
        QList<double> boyutlar;
        for (const auto& item : p.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name.startsWith(u"txt_veli_adresi")) {
                // The letter has a separate control for each of the three lines, so none of them
                // may wrap within itself.
                EXPECT_EQ(t->lines.size(), 1) << d.no << " " << qPrintable(t->name);
                EXPECT_FALSE(t->cut || t->split || t->narrowed || t->smallerThan > 0) << d.no;
                satirlar << t->lines.join(u' ');
                boyutlar << t->font.pt;
            }
        // An empty line prints nothing.
        ASSERT_FALSE(satirlar.isEmpty()) << d.no;
        // Counts how many sizes equal the first; if that is all of them, the lines share one size.
        EXPECT_EQ(boyutlar.count(boyutlar.at(0)), boyutlar.size()) << d.no;
        EXPECT_GE(boyutlar.at(0), 7) << d.no;
        // simplified() folds runs of blanks into one, so the spacing at the line ends does not
        // matter, but a line ending inside a word would still leave a blank there and differ from
        // the stored address.
        EXPECT_EQ(satirlar.join(u' ').simplified(), d.adres) << d.no;
    }
}

// The card's home address with its postal code, quarter and province
// wraps at words at one size no smaller than 7 pt, its lines clear of the
// cell's rules: two full lines with a long district and province, and the
// longest the columns hold, typed in capitals. The identity card prints the
// same address without the postal code in its two lines' room, at one size.
// A parent's work address is one size over both its lines, also when it
// was imported whole and is long.
TEST_F(AdresSayfalariTest, KartAdresleriTekBoyutlaCizgilerdenUzak)
{
    // In the first case both of the form's lines are exactly 30 characters, so they are stored
    // with no padding between them.
    const struct {
        qint64 no;
        QString adres, postaKodu, semt, il;
        QString basilan;  // on the dormitory card; the identity card leaves out the postal code
        // Begins with the blank before the code, so taking it out of basilan leaves one blank: "Gü
        // P.K:31440 Kırıkhan" becomes "Gü Kırıkhan".
        QString postaKoduMetni;
    } evler[] = {
        {1001, Form({"Cumhuriyet Mahallesi İnönü Cd.", "Gül Apartmanı Kat 2 Daire 4 Gü"}), QStringLiteral("31440"),
         QStringLiteral("Kırıkhan Organize Sanayi Şişli"), QStringLiteral("Hatay Antakya Şahinbey"),
         QStringLiteral("Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Kat 2 Daire 4 Gü P.K:31440 Kırıkhan Organize "
                        "Sanayi Şişli Hatay Antakya Şahinbey"),
         QStringLiteral(" P.K:31440")},
        {1003, Form({"ŞEHİT MÜŞERREF GÜMÜŞ MAH. ÖZ", "GÜNEŞ SİTESİ B BLOK KAT 12 NO"}), QStringLiteral("31440999"),
         QStringLiteral("KIRIKHAN ORGANİZE SANAYİ BÖLGE"), QStringLiteral("HATAY İSKENDERUN BELEN MERKEZ"),
         QStringLiteral("ŞEHİT MÜŞERREF GÜMÜŞ MAH. ÖZ GÜNEŞ SİTESİ B BLOK KAT 12 NO P.K:31440999 KIRIKHAN "
                        "ORGANİZE SANAYİ BÖLGE HATAY İSKENDERUN BELEN MERKEZ"),
         QStringLiteral(" P.K:31440999")},
    };
    for (const auto& e : evler)
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Adres = ?, Ogr_Adres_PostaKodu = ?, Ogr_Semt = ?, ogr_il = ? "
                     "WHERE Ogr_Konaklik_No = ?",
                     {e.adres, e.postaKodu, e.semt, e.il, e.no}, db::FailOnError);
    const QString uzunIs = QStringLiteral("Organize Sanayi Bölgesi 3. Cadde Karaağaç İş Merkezi B Blok Kat 2 Daire 14 "
                                          "Kırıkhan Hatay");
    // Only the address changes; the father's postal code from SetUp, 31441, stays and is expected
    // after it at the end of the test.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Baba_Is_Adresi = ? WHERE Ogr_Konaklik_No = 1002", {uzunIs},
                 db::FailOnError);
    grid::Grid g;
    kayitlar(g, KayitFormuTuru::KayitZarfi);
    auto r = rpt::make<YurtKartiRaporu>(g);
    r->run();
    // Five cards at two a page: two full pages and one with a single card.
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    sayfalariDenetle(*r, "Act_YurtKarti");
    // The cards two a page, in the students' order.
    std::vector<const rpt::page::Text*> ev, bir, iki;
    // The pointers lead into the report's own pages, so r has to stay alive and must not be run
    // again while they are in use.
    for (int s = 0; s < r->pages().count(); ++s)
        for (const auto& item : r->pages().page(s).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                if (t->name == u"fldEvAdresi") ev.push_back(t);
                if (t->name == u"fldBabaIsAdresi1") bir.push_back(t);
                if (t->name == u"fldBabaIsAdresi2") iki.push_back(t);
            }
    // One home address for each student, so that subtracting 1001 from the number gives the right
    // card below.
    ASSERT_EQ(ev.size(), size_t(kDurumSayisi));
    for (const auto& e : evler) {
        const rpt::page::Text& t = *ev.at(size_t(e.no - 1001));
        EXPECT_EQ(t.lines.join(u' '), e.basilan) << e.no;
        EXPECT_GE(t.font.pt, 7) << e.no;
        // The address must fit its cell with none of these marks set on the text.
        EXPECT_FALSE(t.cut || t.split || t.narrowed || t.smallerThan > 0) << e.no;
    }
    // Shows that the first address really wraps; if it fitted on one or two lines, the checks on
    // wrapping would prove little.
    EXPECT_GE(ev.at(0)->lines.size(), 3);

    grid::Grid kg;
    KartGridiniHazirla(kg);
    KartOgrencileriniYukle(yil_, kg, QStringLiteral("14.12.2026"));
    // Every row is ticked before the grid goes to the identity cards, which are expected for all
    // five students.
    for (int r = 1; r <= kg.maxRows(); ++r) kg.setText(r, kart::Tik, QStringLiteral("1"));
    auto kimlik = calistir<YatiliOgrenciKartiRaporu>(kg, QString());
    std::vector<const rpt::page::Text*> kartAdresleri;
    for (int s = 0; s < kimlik->pages().count(); ++s)
        for (const auto& item : kimlik->pages().page(s).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == u"Label17")
                kartAdresleri.push_back(t);
    // Again one text a student, checked before the lookups by index.
    ASSERT_EQ(kartAdresleri.size(), size_t(kDurumSayisi));
    for (const auto& e : evler) {
        const rpt::page::Text& t = *kartAdresleri.at(size_t(e.no - 1001));
        // The stored postal code is unchanged, so the identity card itself has to leave it out.
        EXPECT_EQ(t.lines.join(u' '), QString(e.basilan).remove(e.postaKoduMetni)) << e.no;
        EXPECT_GE(t.font.pt, 7) << e.no;
        EXPECT_FALSE(t.cut || t.split || t.narrowed || t.smallerThan > 0) << e.no;
    }
    // The second card: the long work address whole, at one size.
    ASSERT_GE(bir.size(), 2u);
    ASSERT_GE(iki.size(), 2u);
    EXPECT_EQ(bir.at(1)->lines.join(u' ') + u' ' + iki.at(1)->lines.join(u' '), uzunIs + QStringLiteral(" P.K:31441"));
    // The two lines are separate controls, so equal sizes do not come from sharing one text; the
    // longer part must not end up smaller than the other.
    EXPECT_EQ(bir.at(1)->font.pt, iki.at(1)->font.pt);
    EXPECT_LT(iki.at(1)->font.pt, 8);
}

}  // namespace
}  // namespace documentstest
