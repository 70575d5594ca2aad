/*
 * Checks that WorkbookAc opens both zipped and binary workbooks, that the cells read back as the
 * expected text, and that unreadable files yield an error number and a reason. Workbooks are
 * mostly made on the spot in a QTemporaryDir, either by a writer or by replacing one member of the
 * zip through libzip; the binary sample comes from the folder named in KONAKLIK_TEST_DATA. Rows
 * and columns passed to hucre count from 1, while libxlsxwriter counts from 0. The rules for
 * numbers, date serials and format codes are tested directly, without a workbook.
 */
#include "import/WorkbookReader.h"
#include "tests/import/OrnekKitap.h"

#include <QDate>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace aktarim;

namespace {

QString KomitliXls()
{
    // With KONAKLIK_TEST_DATA unset the path becomes /data/ornek_ogrenciler.xls from the root, so
    // the variable must be set for the tests that open the binary sample.
    return qEnvironmentVariable("KONAKLIK_TEST_DATA") + QStringLiteral("/data/ornek_ogrenciler.xls");
}

// Both readers answer the same table for the same sheet.
class IkiOkuyucu : public ::testing::TestWithParam<const char*> {
protected:
    QString yol()
    {
        if (QString::fromLatin1(GetParam()) == QLatin1String("xls")) return KomitliXls();
        const QString p = dir.filePath(QStringLiteral("ogrenciler.xlsx"));
        ornek::OrnekKitapYaz(p);
        return p;
    }
    // A member, not a local of yol(), because the folder and the workbook in it are deleted when
    // the object goes; the test opens the file after yol() has returned.
    QTemporaryDir dir;
};

TEST_P(IkiOkuyucu, IlkSayfaninHucreMetinleriBeklenenTablodur)
{
    // Starts at -1 so that the 0 expected below proves WorkbookAc wrote it on success.
    int hata = -1;
    const auto kitap = WorkbookAc(yol(), &hata);
    ASSERT_TRUE(kitap) << "HATA:" << hata;
    EXPECT_EQ(hata, 0);
    for (const ornek::Hucre& h : ornek::BeklenenHucreler())
        EXPECT_EQ(kitap->hucre(h.satir, h.kolon), h.metin) << "satır " << h.satir << " kolon " << h.kolon;
    EXPECT_EQ(kitap->sonSatir(), 10);
}

INSTANTIATE_TEST_SUITE_P(Kitaplar, IkiOkuyucu, ::testing::Values("xlsx", "xls"));

// The kind is told by content: a binary workbook named .xlsx still reads, and
// a zipped one named .xls too.
TEST(WorkbookReader, TuruAdindanDegilIcerigindenAnlasilir)
{
    QTemporaryDir dir;
    const QString xlsAdli = dir.filePath(QStringLiteral("aslinda_xlsx.xls"));
    ornek::OrnekKitapYaz(xlsAdli);
    const QString xlsxAdli = dir.filePath(QStringLiteral("aslinda_xls.xlsx"));
    ASSERT_TRUE(QFile::copy(KomitliXls(), xlsxAdli));
    for (const QString& p : {xlsAdli, xlsxAdli}) {
        int hata = -1;
        const auto kitap = WorkbookAc(p, &hata);
        ASSERT_TRUE(kitap) << p.toStdString();
        EXPECT_EQ(kitap->hucre(2, 4), QStringLiteral("Çağrı Şükrü"));
    }
}

TEST(WorkbookReader, AcilamayanKitaplarHataNumarasiVerir)
{
    QTemporaryDir dir;
    // The file is closed when f goes out of scope at the return, so its bytes are on disk before
    // the path is used.
    auto yaz = [&](const char* ad, const QByteArray& icerik) {
        const QString p = dir.filePath(QString::fromLatin1(ad));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return p;
    };
    QByteArray kesik;
    {
        QFile f(KomitliXls());
        f.open(QIODevice::ReadOnly);
        kesik = f.read(600);  // the compound-file header and little else
    }
    // Two kinds of failure are told apart: no file at the path, and a file that is there but is no
    // readable workbook. The zip case carries the right first four bytes followed by filler, so
    // recognising the signature is not enough to pass. The calls to yaz run while the table is
    // built, before the loop opens anything.
    const struct {
        QString yol;
        int hata;
    } durumlar[] = {
        {dir.filePath(QStringLiteral("yok.xlsx")), kHataDosyaBulunamadi},
        {QString(), kHataDosyaBulunamadi},
        {dir.path(), kHataDosyaBulunamadi},  // a folder is no workbook file
        {yaz("bos.xls", QByteArray()), kHataKitapAcilamadi},
        {yaz("metin.xlsx", "Konaklik No;Adi\n101;Ali\n"), kHataKitapAcilamadi},
        {yaz("zip_ama_kitap_degil.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')), kHataKitapAcilamadi},
        {yaz("kesik.xls", kesik), kHataKitapAcilamadi},
    };
    for (const auto& d : durumlar) {
        // 0 is the success value, so a failure that left the number untouched would show up here.
        int hata = 0;
        EXPECT_FALSE(WorkbookAc(d.yol, &hata)) << d.yol.toStdString();
        EXPECT_EQ(hata, d.hata) << d.yol.toStdString();
    }
}

// The 1904 date system moves every date serial 1462 days on.
TEST(WorkbookReader, Tarih1904BayragiTarihleriKaydirir)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("1904.xlsx"));
    ornek::OrnekKitapYaz(p);
    int err = 0;
    zip_t* z = zip_open(p.toUtf8().constData(), 0, &err);
    ASSERT_TRUE(z);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(z, "xl/workbook.xml", 0, &st), 0);
    zip_file_t* f = zip_fopen(z, "xl/workbook.xml", 0);
    QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
    zip_fread(f, xml.data(), st.size);
    zip_fclose(f);
    // Without this element the replacement below would change nothing and the test would look at
    // an ordinary 1900 workbook.
    ASSERT_TRUE(xml.contains("<workbookPr"));
    xml.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    // The final 0 leaves the buffer with the caller: libzip reads it only in zip_close, so xml
    // must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    ASSERT_GE(zip_file_add(z, "xl/workbook.xml", src, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);

    const auto kitap = WorkbookAc(p, nullptr);
    ASSERT_TRUE(kitap);
    // The stored serial is the same as before; only its starting day moved. 14.09.2026 plus 1462
    // days reads as 15.09.2030.
    EXPECT_EQ(kitap->hucre(2, 17), QDate(2026, 9, 14).addDays(1462).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(kitap->hucre(2, 4), QStringLiteral("Çağrı Şükrü"));
}

TEST(WorkbookReader, HucreMetniKurallari)
{
    // Whole numbers come without a decimal point, fractions are cut to 15 significant digits (a
    // third gives fifteen threes), and a value as large as 1e20 turns to exponent form.
    const struct {
        double deger;
        const char* metin;
    } sayilar[] = {
        {0, "0"}, {-7, "-7"}, {12345678901.0, "12345678901"}, {2.5, "2.5"}, {-0.125, "-0.125"},
        {1.0 / 3.0, "0.333333333333333"}, {1e20, "1E+20"},
    };
    for (const auto& s : sayilar) EXPECT_EQ(SayiMetni(s.deger), QString::fromLatin1(s.metin)) << s.metin;

    // Serial 59 is 28 February and 61 is 1 March because Excel counts a 29 February 1900 that
    // never was. A fraction adds the time, so .5 is 12:00:00, and 0.25 with no whole day gives the
    // time alone. 46279 and 44817 name the same day, 1462 apart.
    const struct {
        double seri;
        bool b1904;
        const char* metin;
    } tarihler[] = {
        {1, false, "01.01.1900"}, {59, false, "28.02.1900"}, {61, false, "01.03.1900"},
        {46279, false, "14.09.2026"}, {46279.5, false, "14.09.2026 12:00:00"}, {0.25, false, "06:00:00"},
        {0, true, "01.01.1904"}, {44817, true, "14.09.2026"},
    };
    for (const auto& t : tarihler) EXPECT_EQ(TarihSeriMetni(t.seri, t.b1904), QString::fromLatin1(t.metin)) << t.seri;

    // An empty code is judged by its number alone. In a code, letters inside brackets or after a
    // backslash do not count: the d of [Red] and of \d0 make no date, while the d mmmm yyyy after
    // [$-41F] does.
    const struct {
        int no;
        const char* kod;
        bool tarih;
    } bicimler[] = {
        {14, "", true}, {22, "", true}, {47, "", true}, {2, "", false}, {49, "", false},
        {164, "dd.mm.yyyy", true}, {165, "[$-41F]d mmmm yyyy;@", true}, {166, "0.00\" gün\"", false},
        {167, "#,##0 [Red]", false}, {168, "\\d0", false}, {169, "General", false},
    };
    for (const auto& b : bicimler) EXPECT_EQ(TarihBicimimi(b.no, QString::fromUtf8(b.kod)), b.tarih) << b.kod;
}

}  // namespace

namespace {

// Replaces the first worksheet of the workbook at `yol` with `xml`.
void SayfayiDegistir(const QString& yol, const QByteArray& xml)
{
    // Returns void because the ASSERT macros require it. zip_close runs before the return, so the
    // caller may release xml afterwards.
    int err = 0;
    zip_t* z = zip_open(yol.toUtf8().constData(), 0, &err);
    ASSERT_TRUE(z);
    zip_source_t* src = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    ASSERT_GE(zip_file_add(z, "xl/worksheets/sheet1.xml", src, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

// A workbook whose sheet unpacks to far more than any student list (a few
// hundred KB packed, tens of MB unpacked) is not read: it is refused at
// once, in a sentence naming the file, and not taken whole into memory.
TEST(WorkbookReader, AcilincaDevlesenBolumReddedilir)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("bomba.xlsx"));
    ornek::OrnekKitapYaz(p);
    // An inline string keeps the whole bulk inside sheet1.xml, the part the reason is expected to
    // name.
    QByteArray xml = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
    xml += QByteArray(40 * 1024 * 1024, 'x');
    xml += "</t></is></c></row></sheetData></worksheet>";
    SayfayiDegistir(p, xml);
    xml.clear();
    ASSERT_LT(QFileInfo(p).size(), 1024 * 1024);
    int hata = 0;
    QString neden;
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(WorkbookAc(p, &hata, &neden));
    EXPECT_LT(sure.elapsed(), 2000);
    EXPECT_EQ(hata, kHataKitapAcilamadi);
    EXPECT_TRUE(neden.contains(QStringLiteral("bomba.xlsx"))) << neden.toStdString();
    EXPECT_TRUE(neden.contains(QStringLiteral("sheet1.xml"))) << neden.toStdString();
}

// A real school's list of some thousands of students in many columns
// still reads whole.
TEST(WorkbookReader, BinlerceOgrenciliGercekKitapOkunur)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("okul.xlsx"));
    constexpr int kOgrenci = 6000;
    constexpr int kKolon = 24;
    {
        lxw_workbook* wb = workbook_new(p.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Öğrenciler");
        // Row index 0 stays empty, so the first student stands in sheet row 2.
        for (int r = 1; r <= kOgrenci; ++r) {
            worksheet_write_number(ws, lxw_row_t(r), 0, 1000 + r, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 1, 10000000000.0 + r * 7919.0, nullptr);
            // Row and column are part of each text, so no two of these cells share a string.
            for (int c = 2; c < kKolon; ++c)
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c),
                                       QStringLiteral("Öğrenci %1 bilgi %2 (%3)").arg(r).arg(c).arg((r * 31 + c * 17) % 997)
                                           .toUtf8()
                                           .constData(),
                                       nullptr);
        }
        // The file is written only by this call, which also frees the workbook; wb and ws must not
        // be used after it.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    int hata = -1;
    QString neden;
    const auto kitap = WorkbookAc(p, &hata, &neden);
    ASSERT_TRUE(kitap) << neden.toStdString();
    EXPECT_EQ(kitap->sonSatir(), kOgrenci + 1);
    EXPECT_EQ(kitap->hucre(kOgrenci + 1, 1), QString::number(1000 + kOgrenci));
    // Column 24 for the reader is index 23 for the writer, so the last cell holds "Öğrenci 6000
    // bilgi 23 (949)".
    EXPECT_EQ(kitap->hucre(kOgrenci + 1, kKolon), QStringLiteral("Öğrenci %1 bilgi %2 (%3)")
                                                        .arg(kOgrenci)
                                                        .arg(kKolon - 1)
                                                        .arg((kOgrenci * 31 + (kKolon - 1) * 17) % 997));
}
