// The layouts of the register-form screens over a filled grid: the register
// page of the 2560 gazette and the landscape register, both envelopes and
// the dormitory card; ticked rows only, photos always from the normal
// year's folder, the captions printing the fields they name.
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/KayitFormu.h"
#include "documents/KayitZarfiRaporu.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/YurtKartiRaporu.h"
#include "students/AdresPaketi.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/ReportMargins.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

QString Metin(const rpt::page::Page& p, const QString& ad)
{
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) return t->lines.join(u' ');
    return QStringLiteral("<yok>");
}

QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u' ');
    return l;
}

int ResimSayisi(const rpt::page::Page& p)
{
    int n = 0;
    for (const auto& item : p.items) n += std::holds_alternative<rpt::page::Image>(item) ? 1 : 0;
    return n;
}

// The right edge of the page's rightmost box.
double EnSagKenar(const rpt::page::Page& p)
{
    double sag = 0;
    for (const auto& item : p.items)
        std::visit(
            [&](const auto& o) {
                if constexpr (requires { o.box; }) sag = std::max(sag, o.box.right());
            },
            item);
    return sag;
}

class KayitRaporlariTest : public BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        kirikhanOkulu(yil_);
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (1, 1, 'Sayısal')", {},
                     db::FailOnError);
        yil_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (1, 1, 'Fen Bilimleri')", {},
                     db::FailOnError);
        const char* adlar[5] = {"Ahmet", "Büşra", "Cemil", "Derya", "Emre"};
        const char* soyadlar[5] = {"Yıldız", "Şahin", "Öztürk", "Çelik", "Güneş"};
        for (int i = 0; i < 5; ++i) {
            QMap<QString, QVariant> d = {
                {"A_Ogr_Okul_No", i == 2 ? 9 : 1},  // Cemil's school row is missing
                {"A_Ogr_Yatak_No", QString::number(i + 1)},
                {"A_Ogr_Kat_No", "1"},
                {"Ogr_Numarasi", 100 + i},
                {"Ogr_BolumNo", 1},
                {"Ogr_AlanNo", 1},
                {"Ogr_Bolumu", "Sayısal"},
                {"Ogr_YabanciDil", "İngilizce"},
                {"Ogr_Baba_Adi", "Mehmet"},
                {"Ogr_Anne_Adi", "Fatma"},
                {"Ogr_Nufus_Baba_Adi", "Mehmet"},
                {"Ogr_Nufus_Ana_Adi", "Fatma"},
                {"Ogr_Nufus_Dogum_Yeri", "Antakya"},
                {"Ogr_Nufus_Dogum_Tarih", "20090512"},
                {"Ogr_Nufus_Ili", "Hatay"},
                {"Ogr_Nufus_Ilce", "Kırıkhan"},
                {"Ogr_Nufus_Mahalle_Koy", "Cumhuriyet"},
                {"Ogr_Nufus_Cilt", "12"},
                {"Ogr_Nufus_Aile_Sira_No", "34"},
                {"Ogr_Nufus_Sira_No", "56"},
                {"Ogr_Nufus_Cuzdan_Seri_No", "K07-481516"},
                {"Ogr_Nufus_Verildigi_Nufus", "Kırıkhan Nüfus Md."},
                {"Ogr_Nufus_Verilis_Nedeni", "Yenileme"},
                {"Ogr_Nufus_Kayit_No", "2342"},
                {"Ogr_Nufus_Veris_Tarihi", "20200110"},
                {"Ogr_Nufus_Kan_grubu", QString::number(i + 1)},
                {"Ogr_Nufus_Medeni_Hali", "B"},
                {"Ogr_Nufus_Cinsiyet", i % 2 ? "K" : "E"},
                {"Ogr_Nufus_Uyrugu", "T.C."},
                {"Ogr_MernisNo", QString::number(10000000000LL + i)},
                {"Ogr_Kayit_Tarih", i == 4 ? "2024x916" : "20240916"},
                {"Ogr_Turu", QString::number(i % 4)},
                {"Ogr_Veli_Adi", "Mehmet"},
                {"Ogr_Veli_Soyadi", soyadlar[i]},
                {"Ogr_Veli_Yakinlik", "Babası"},
                {"Ogr_Veli_Ev_Adresi", "Atatürk Cad. No 12 Kırıkhan"},
                {"Ogr_Veli_Ev_Telefon", "0326 111 22 33"},
                {"Ogr_Adres", "Gül Sokak No 4"},
                {"Ogr_Semt", "Kırıkhan"},
                {"ogr_il", "Hatay"},
                {"Ogr_Adres_PostaKodu", "31440"},
                {"Ogr_Telefon", "0532 000 00 0" + QString::number(i)},
                {"Ogr_Baba_Meslek", "Çiftçi"},
                // Addresses as the form stores them: boxes of 30 characters.
                {"Ogr_Baba_Is_Adresi", i == 0 ? students::AdresPaketle({"Organize Sanayi Bölgesi 3.", "Cadde No 45 Kırıkhan"})
                                              : QStringLiteral("Pazar Yeri")},
                {"Ogr_Baba_IsAdres_PostaKodu", "31441"},
                {"Ogr_Anne_Meslek", "Öğretmen"},
                {"Ogr_Anne_Is_Adresi",
                 i == 0 ? students::AdresPaketle({"Kırıkhan Atatürk İlkokulu", "Öğretmenler Odası Kırıkhan", "Hatay"})
                        : QStringLiteral("")},
                {"Ogr_Geldigi_Okul", "Kırıkhan Ortaokulu"},
                {"Ogr_Geldigi_Tarih", "20240620"},
                {"Ogr_Geldigi_Sayi", "E-123"},
                {"Ogr_Geldigi_Belge", "Öğrenim Belgesi"},
                {"Basari_Don_1", "İyi"},
                {"OdulCeza_Don_1", "Teşekkür"},
            };
            ogrenciEkle(yil_, {1001 + i, adlar[i], soyadlar[i], "10-A", "A", "1", QString::number(101 + i), d});
        }
        // Photos: 1001 in the normal folder spelled in another case, 1003 a
        // file that is no picture, 1002 only in the archive's folder.
        const QFileInfo yil(core::OgrenciFotografYolu(0, false, QString()).chopped(1));
        const QFileInfo fotograf(yil.path());
        const QString kucuk =
            fotograf.path() + QLatin1Char('/') + fotograf.fileName().toLower() + QLatin1Char('/') + yil.fileName();
        EXPECT_TRUE(QDir().mkpath(kucuk));
        QImage foto(40, 50, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        EXPECT_TRUE(foto.save(kucuk + QStringLiteral("/00001001.jpg"), "JPG"));
        QFile bozuk(kucuk + QStringLiteral("/00001003.JPG"));
        EXPECT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("resim degil");
        bozuk.close();
        const QString arsiv = core::OgrenciFotografYolu(0, false, QStringLiteral("A"));
        EXPECT_TRUE(QDir().mkpath(arsiv));
        EXPECT_TRUE(foto.save(arsiv + QStringLiteral("00001002.JPG"), "JPG"));
    }

    void doldur(grid::Grid& g, KayitFormuTuru tur, std::initializer_list<int> isaretli)
    {
        KayitGridiniHazirla(g, tur);
        ASSERT_TRUE(KayitListesiniDoldur(yil_, g, tur));
        ASSERT_EQ(g.maxRows(), 5);
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kKayitTik, QStringLiteral("0"));
        for (int r : isaretli) g.setText(r, kKayitTik, QStringLiteral("1"));
    }

    static void pdf(const rpt::Report& r)
    {
        // Every layout's pages are looked at, in every run; written out
        // only where KONAKLIK_GRAB_DIR names a folder.
        EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_GRAB_DIR", r.name()), "");
    }
};

TEST_F(KayitRaporlariTest, KutukSayfasiHerOgrenciyeBirSayfaFotografNormalKlasordenArsivModundaBile)
{
    arsivModu(true);
    grid::Grid g;
    doldur(g, KayitFormuTuru::KutukDefteri, {1, 2, 3, 5});
    auto r = rpt::make<KutukDefteri2560Raporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 4) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metin(p1, "fldOdaNo"), "1001");
    // The captions print the fields they name.
    EXPECT_EQ(Metin(p1, "Field19"), "34");  // " Aile Sıra No"
    EXPECT_EQ(Metin(p1, "Field18"), "56");  // " Sıra No"
    EXPECT_EQ(Metin(p1, "Field13"), "Antakya 12.05.2009");
    EXPECT_EQ(Metin(p1, "Field25"), "A (Rh+)");
    // The admission line names the student's own boarding type.
    EXPECT_EQ(Metin(p1, "Field26"), "16.09.2024 PARASIZ YATILI");
    EXPECT_EQ(Metin(r->pages().page(1), "Field26"), "16.09.2024 PARALI YATILI");
    EXPECT_EQ(Metin(r->pages().page(2), "Field26"), "16.09.2024 BURSLU");
    EXPECT_EQ(Metin(r->pages().page(3), "Field26"), "PARASIZ YATILI");  // a malformed date prints empty
    EXPECT_EQ(Metin(p1, "Blok1_Sinif"), "10-A - 100");
    EXPECT_EQ(Metin(p1, "Blok2_Sinif"), "");
    // The student whose school row is missing prints with an empty school.
    EXPECT_EQ(Metin(r->pages().page(2), "Blok1_Okul"), "");
    // Photo of 1001 from the normal folder; 1002's archive photo is not
    // this register's; 1003's file is no picture.
    EXPECT_EQ(ResimSayisi(p1), 1);
    EXPECT_EQ(ResimSayisi(r->pages().page(1)), 0);
    EXPECT_EQ(ResimSayisi(r->pages().page(2)), 0);
    const QString hata = goldens::check("Act_KutukDefteri2560.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(*r);
}

TEST_F(KayitRaporlariTest, YatayKutukDortBlokBirSayfaDarFormMektupKagidi)
{
    grid::Grid g;
    doldur(g, KayitFormuTuru::KutukDefteri, {1, 2, 3, 4, 5});
    for (bool dar : {false, true}) {
        auto r = rpt::make<KutukDefteriRaporu>(g, dar);
        r->run();
        ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
        EXPECT_EQ(r->pageSettings().paperSize, dar ? rpt::PaperLetter : rpt::PaperA4);
        EXPECT_EQ(r->pageSettings().orientation, rpt::Landscape);
        const auto& p1 = r->pages().page(0);
        EXPECT_EQ(Metin(p1, "fldOda"), "101");
        EXPECT_EQ(Metin(p1, "Field41"), "K07-481516");  // " Cüzdan Seri No"
        EXPECT_EQ(Metin(p1, "Field32"), "16.09.2024");
        EXPECT_EQ(Metin(r->pages().page(1), "Field32"), "");  // "2024x916" is no date
        EXPECT_EQ(ResimSayisi(p1), 1);
        // Every box inside the paper's margins; the narrow form runs with the
        // margins the A4 run stored, which leave it less room than its design.
        const rpt::PageSettings& ps = r->pageSettings();
        EXPECT_LE(EnSagKenar(p1), ps.paperWidth() - ps.rightMargin + 0.5) << (dar ? "Dar Form" : "A4");
        EXPECT_EQ(r->printWidth < 15435, dar);
        pdf(*r);
        if (dar) {
            const QString hata = goldens::check("Act_KutukDefteri_DarForm.txt", r->pages());
            EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        }
    }
    // With its own margins the narrow form keeps its design's size.
    QFile::remove(rpt::marginsFile());
    auto r = rpt::make<KutukDefteriRaporu>(g, true);
    r->run();
    EXPECT_EQ(r->printWidth, 15435);
    EXPECT_LE(EnSagKenar(r->pages().page(0)), r->pageSettings().paperWidth() - 200 + 0.5);
}

TEST_F(KayitRaporlariTest, ZarfBasligiValilikVeyaKaymakamlikVeAlanlar)
{
    arsivModu(true);
    grid::Grid g;
    doldur(g, KayitFormuTuru::KayitZarfi, {1, 4});
    auto r = rpt::make<KayitZarif2560Raporu>(g, true);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metin(p1, "Baslikx1"), "TC");
    EXPECT_EQ(Metin(p1, "Baslikx2"), "HATAY VALİLİĞİ");
    EXPECT_EQ(Metin(p1, "Baslikx3"), "Kırıkhan Anadolu Lisesi MÜDÜRLÜĞÜ");
    EXPECT_EQ(Metin(p1, "Field13"), "Ahmet Yıldız");
    EXPECT_EQ(Metin(p1, "Field19"), "10000000000");
    EXPECT_EQ(Metin(p1, "Field21"), "ERKEK");
    EXPECT_EQ(Metin(p1, "Field20"), "A(Rh+)");
    EXPECT_EQ(Metin(p1, "FieldYabanciDil"), "İngilizce");
    EXPECT_EQ(Metin(p1, "fld_alanidali"), "Fen Bilimleri");
    EXPECT_EQ(Metin(p1, "Field522"), "Sayısal");
    EXPECT_EQ(Metin(p1, "Label66"), "Kırıkhan Ortaokulu");
    EXPECT_EQ(Metin(r->pages().page(1), "txtOgr_Konaklik_No"), "1004");
    EXPECT_EQ(Metin(r->pages().page(1), "Field21"), "KIZ");
    EXPECT_EQ(ResimSayisi(p1), 1);
    EXPECT_EQ(ResimSayisi(r->pages().page(1)), 0);
    const QString hata = goldens::check("Act_KayitZarif2560.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(*r);

    auto k = rpt::make<KayitZarif2560Raporu>(g, false);
    k->run();
    EXPECT_EQ(Metin(k->pages().page(0), "Baslikx2"), "KIRIKHAN KAYMAKAMLIĞI");
}

TEST_F(KayitRaporlariTest, DarZarfKelimelerNufusDairesiVeOkuduguOkul)
{
    grid::Grid g;
    doldur(g, KayitFormuTuru::KayitZarfi, {2, 3, 4});
    auto r = rpt::make<KayitZarifRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metin(p1, "Baslik"), "Kırıkhan Anadolu Lisesi KONAKLIĞI KAYIT ZARFI");
    EXPECT_EQ(Metin(p1, "Field19"), "BEKAR");
    EXPECT_EQ(Metin(p1, "Field21"), "KIZ");
    EXPECT_EQ(Metin(p1, "Field29"), "Kırıkhan Nüfus Md.");  // " Verildiği Nüfus Dairesi"
    EXPECT_EQ(Metin(p1, "Field33"), "Kırıkhan Anadolu Lisesi");  // " Okuduğu Okul"
    EXPECT_EQ(Metin(p1, "Field27"), "34");
    EXPECT_EQ(Metin(p1, "Field28"), "56");
    EXPECT_EQ(Metin(r->pages().page(1), "Field9"), "");  // school row missing
    EXPECT_EQ(Metin(r->pages().page(1), "Field14"), "Öztürk");
    pdf(*r);
}

TEST_F(KayitRaporlariTest, YurtKartiSayfayaIkiKartAdreslerKelimeSinirinda)
{
    grid::Grid g;
    doldur(g, KayitFormuTuru::KayitZarfi, {1, 2, 5});
    auto r = rpt::make<YurtKartiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metin(p1, "fldBaslik"), "Kırıkhan Anadolu Lisesi");
    EXPECT_EQ(Metin(p1, "fldEvAdresi"), "Gül Sokak No 4 P.K:31440 Kırıkhan Hatay");
    EXPECT_EQ(Metin(p1, "fldOkuduguOkul"), "Kırıkhan Anadolu Lisesi Sayısal");
    EXPECT_EQ(Metin(p1, "fldKatNo"), "1");
    EXPECT_EQ(Metin(p1, "fldBabaIsAdresi1"), "Organize Sanayi Bölgesi 3. Cadde");
    EXPECT_EQ(Metin(p1, "fldBabaIsAdresi2"), "No 45 Kırıkhan P.K:31441");
    // The second card's short addresses keep nothing of the first's.
    EXPECT_EQ(Metinler(p1, "fldBabaIsAdresi1").value(1), "Pazar Yeri P.K:31441");
    EXPECT_EQ(Metinler(p1, "fldBabaIsAdresi2").size(), 1);  // empty on the second card
    EXPECT_EQ(Metinler(p1, "fldAnneIsAdresi2").size(), 1);
    EXPECT_EQ(Metin(p1, "fldAnneIsAdresi1"), "Kırıkhan Atatürk İlkokulu");
    EXPECT_EQ(Metin(p1, "fldAnneIsAdresi2"), "Öğretmenler Odası Kırıkhan Hatay");
    EXPECT_EQ(Metin(p1, "fldKanGrubu"), "A(Rh+)");
    EXPECT_EQ(ResimSayisi(p1), 1);  // 1001's photo; 1002 has none in the normal folder
    // The papers' tick boxes of the first card, placed from the papers'
    // frame: 195 twips square, the column's boxes each on the one above,
    // the renewals' three side by side with 105 twips between them.
    auto sekil = [&](const QString& ad) {
        for (const auto& item : p1.items)
            if (const auto* s = std::get_if<rpt::page::Rect>(&item); s && s->name == ad) return s->box;
        ADD_FAILURE() << qPrintable(ad);
        return QRectF();
    };
    const QRectF cerceve = sekil(QStringLiteral("shpEvrak"));
    const QPointF yerler[] = {{10140, 3900}, {9540, 4095}, {9840, 4095}, {10140, 4095},
                              {10140, 4290}, {10140, 4485}, {10140, 4680}};
    for (int i = 0; i < 7; ++i) {
        const QRectF k = sekil(QStringLiteral("shpKutu%1").arg(i + 1));
        EXPECT_NEAR(k.left() - cerceve.left(), yerler[i].x() - 8150, 0.5) << i + 1;
        EXPECT_NEAR(k.top() - cerceve.top(), yerler[i].y() - 3855, 0.5) << i + 1;
        EXPECT_NEAR(k.width(), 195, 0.5) << i + 1;
        EXPECT_NEAR(k.height(), 195, 0.5) << i + 1;
    }
    const QString hata = goldens::check("Act_YurtKarti.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(*r);
}

// A parent's work address too long for its line goes on under its value,
// never under the caption column, and reads whole over its two lines; five
// cards, three pages.
TEST_F(KayitRaporlariTest, YurtKartiUzunIsAdresiDegerinAltindaSurer)
{
    grid::Grid g;
    doldur(g, KayitFormuTuru::KayitZarfi, {1, 2, 3, 4, 5});
    const QString babaUzun = QStringLiteral("Organize Sanayi Bölgesi 3. Cadde Karaağaç No 45");
    const QString anneUzun = QStringLiteral("İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN");
    g.setText(4, 57, students::AdresPaketle({QStringLiteral("Organize Sanayi Bölgesi 3."), QStringLiteral("Cadde Karaağaç No 45")}));
    g.setText(4, 60, students::AdresPaketle({QStringLiteral("İSMAİL ŞAHİN İŞ MERKEZİ KAT 4"), QStringLiteral("DAİRE 12 KIRIKHAN")}));
    auto r = rpt::make<YurtKartiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    auto kutular = [&](const rpt::page::Page& p, const QString& ad) {
        std::vector<const rpt::page::Text*> l;
        for (const auto& item : p.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l.push_back(t);
        return l;
    };
    int ikinciSatirlar = 0;
    for (int s = 0; s < r->pages().count(); ++s) {
        const auto& p = r->pages().page(s);
        for (const QString& kim : {QStringLiteral("Baba"), QStringLiteral("Anne")}) {
            const auto baslik = kutular(p, QStringLiteral("lbl%1Adres").arg(kim));
            const auto bir = kutular(p, QStringLiteral("fld%1IsAdresi1").arg(kim));
            const auto iki = kutular(p, QStringLiteral("fld%1IsAdresi2").arg(kim));
            ASSERT_FALSE(baslik.empty());
            // An empty second line prints nothing: each one printed stands
            // under the first line of its card.
            for (const rpt::page::Text* t : iki) {
                if (t->lines.join(u' ').isEmpty()) continue;
                ++ikinciSatirlar;
                const rpt::page::Text* ilk = nullptr;
                for (const rpt::page::Text* b : bir)
                    if (std::fabs(t->box.top() - b->box.top() - 265) < 30) ilk = b;
                ASSERT_NE(ilk, nullptr) << qPrintable(kim) << " page " << s + 1;
                EXPECT_NEAR(t->box.left(), ilk->box.left(), 1) << qPrintable(kim) << " page " << s + 1;
                EXPECT_GE(t->box.left(), baslik.front()->box.right() - 1) << qPrintable(kim) << " page " << s + 1;
            }
        }
    }
    EXPECT_GE(ikinciSatirlar, 3);  // the long addresses of the first and fourth cards
    const auto& p2 = r->pages().page(1);
    // The fourth card is the page's second; an empty line prints nothing.
    EXPECT_EQ(Metinler(p2, "fldBabaIsAdresi1").last() + u' ' + Metinler(p2, "fldBabaIsAdresi2").last(),
              babaUzun + QStringLiteral(" P.K:31441"));
    EXPECT_EQ(Metinler(p2, "fldAnneIsAdresi1").last() + u' ' + Metinler(p2, "fldAnneIsAdresi2").last(),
              anneUzun);
    const QString hata = goldens::layoutFaults(r->name(), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(*r);
}

// A work address as the form stores it, three boxes of 30 characters each
// padded with blanks: its words print joined by single blanks, whole, with
// the postal code, whatever its length; a line the rest does not fit on is
// set smaller and wrapped in its box, never cut. Five cards, three pages.
TEST_F(KayitRaporlariTest, YurtKartiIsAdresiKutulariTekBoslukla)
{
    const QStringList otuz = {QStringLiteral("Atatürk Bulvarı No 12"), QString(), QString()};
    const QStringList altmis = {QStringLiteral("Cumhuriyet Mahallesi İnönü Cd."),
                                QStringLiteral("Gül Apartmanı Kat 2 Daire 4 Gü"), QString()};
    const QStringList doksan = {QStringLiteral("Organize Sanayi Bölgesi 3. Cad"),
                                QStringLiteral("Karaağaç İş Merkezi B Blok K 2"),
                                QStringLiteral("Daire 14 Kırıkhan / HATAY ŞÇĞÜ")};
    struct Durum {
        int satir;
        QStringList kutular;
    };
    const Durum durumlar[] = {{1, otuz}, {2, altmis}, {4, doksan}, {5, doksan}};
    grid::Grid g;
    doldur(g, KayitFormuTuru::KayitZarfi, {1, 2, 3, 4, 5});
    for (const Durum& d : durumlar) {
        g.setText(d.satir, 57, students::AdresPaketle(d.kutular));
        g.setText(d.satir, 60, students::AdresPaketle(d.kutular));
    }
    auto r = rpt::make<YurtKartiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    // The cards in print order, two a page: each card's address lines.
    // An empty second line prints nothing: a second line belongs to the
    // first line it stands under.
    QStringList basilan;
    for (int s = 0; s < r->pages().count(); ++s) {
        std::vector<const rpt::page::Text*> bir, iki;
        for (const auto& item : r->pages().page(s).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                if (t->name == u"fldBabaIsAdresi1") bir.push_back(t);
                if (t->name == u"fldBabaIsAdresi2") iki.push_back(t);
            }
        for (const rpt::page::Text* b : bir) {
            QString satir = b->lines.join(u' ');
            for (const rpt::page::Text* t : iki)
                if (t->box.top() > b->box.top() && t->box.top() - b->box.top() < 400) satir += u' ' + t->lines.join(u' ');
            basilan << satir.trimmed();
        }
    }
    ASSERT_EQ(basilan.size(), 5);
    const QStringList beklenen = {
        otuz.join(u' ').simplified() + QStringLiteral(" P.K:31441"),
        altmis.join(u' ').simplified() + QStringLiteral(" P.K:31441"),
        QString(), doksan.join(u' ').simplified() + QStringLiteral(" P.K:31441"),
        doksan.join(u' ').simplified() + QStringLiteral(" P.K:31441")};
    for (int k : {0, 1, 3, 4}) {
        EXPECT_EQ(basilan.at(k), beklenen.at(k)) << k + 1;
        EXPECT_FALSE(basilan.at(k).contains(QStringLiteral("  "))) << k + 1;
    }
    const QString hata = goldens::layoutFaults(r->name(), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(*r);
}

}  // namespace
}  // namespace documentstest
