/*
 * Drives IniOkuYaz, which reads or writes a single INI value depending on its mode argument, and
 * IniDegeriHatasi, which tells beforehand whether a text would survive being written and read
 * back. One result string serves both modes: GET returns the value, WRITE returns an empty string,
 * and bad arguments return an error constant. Since an empty string can also mean a missing key or
 * a failed write, the WRITE tests look at the file or read the value back.
 */
#include "platform/ini/IniOkuYaz.h"

#include "platform/text/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace ini;
using testsupport::readBytes;
using testsupport::ScratchDir;
using testsupport::writeBytes;

namespace {

const QString kLong300 = QString(300, u'x');

// Builds the file as CP1254 bytes. [Genel] appears twice with different values for Anahtar, which
// makes the choice of section visible, and %1 takes kLong300, which is longer than a read returns.
QByteArray fixture()
{
    const QString t = QStringLiteral(
        "; yorum satırı\r\n"
        "[Genel]\r\n"
        "Anahtar=değer\r\n"
        "Bos=\r\n"
        "Hatali=Failed to read\r\n"
        "Uzun=%1\r\n"
        "\r\n"
        "[HASTA SEVK]\r\n"
        "  YETKILI ADI SOYADI =  Ali Veli  \r\n"
        "PARASIZYATILI=1\r\n"
        "Tirnak=\"  tırnaklı  \"\r\n"
        "Tek='x'\r\n"
        "Esit=a=b\r\n"
        "Karisik=\"abc'\r\n"
        "Sil= \r\n"
        "\r\n"
        "[E-Mail Properties]\r\n"
        "UserName=kullanici \r\n"
        "[Genel]\r\n"
        "Anahtar=ikinci\r\n").arg(kLong300);
    return text::toCp1254(t);
}

}  // namespace

TEST(IniOkuYaz, Reads)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("KONAKLIK.INI"));
    writeBytes(path, fixture());

    struct Row { const char* mode; const char16_t* section; const char16_t* key; QString out; };
    // Blanks around a value are dropped but blanks inside its quotes stay, so Ali Veli comes back
    // bare while tırnaklı keeps two on each side. Uzun holds 300 characters and comes back with
    // 254, one less than the buffer.
    const Row rows[] = {
        {"GET", u"Genel", u"Anahtar", QStringLiteral("değer")},          // the first section wins
        {"get", u"genel", u"ANAHTAR", QStringLiteral("değer")},          // mode, section, key in any case
        {"GET", u"Genel", u"Yok", QString()},                            // missing key
        {"GET", u"Yok", u"Anahtar", QString()},                          // missing section
        {"GET", u"Genel", u"Bos", QString()},                            // empty value
        {"GET", u"Genel", u"Hatali", QString()},                         // "Failed…" counts as missing
        {"GET", u"Genel", u"Uzun", kLong300.left(254)},                  // 255-character buffer
        {"GET", u"hasta sevk", u"yetkili adi soyadi", QStringLiteral("Ali Veli")},  // blanks in keys
        {"GET", u"HASTA SEVK", u"Tirnak", QStringLiteral("  tırnaklı  ")},          // one pair of quotes dropped
        {"GET", u"HASTA SEVK", u"Tek", QStringLiteral("x")},
        {"GET", u"HASTA SEVK", u"Esit", QStringLiteral("a=b")},          // "=" inside the value
        {"GET", u"HASTA SEVK", u"Karisik", QStringLiteral("\"abc'")},    // quotes that do not match stay
        {"GET", u"HASTA SEVK", u"Sil", QString()},                       // one blank reads back as ""
        {"GET", u"E-MAIL PROPERTIES", u"USERNAME", QStringLiteral("kullanici")},  // trailing blank dropped, i/I
        {"READ", u"Genel", u"Anahtar", QString()},                       // unknown mode
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IniOkuYaz(QString::fromLatin1(r.mode), path, QString::fromUtf16(r.section),
                            QString::fromUtf16(r.key)),
                  r.out)
            << r.mode << " " << QString::fromUtf16(r.section).toStdString() << " "
            << QString::fromUtf16(r.key).toStdString();
    }
    // A file that does not exist gives the same empty answer as a missing key, not an error text.
    EXPECT_EQ(IniOkuYaz(QStringLiteral("GET"), dir.file(QStringLiteral("yok.ini")), QStringLiteral("Genel"),
                        QStringLiteral("Anahtar")),
              QString());
}

TEST(IniOkuYaz, ArgumentChecksTouchNothing)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("KONAKLIK.INI"));
    const QByteArray before = fixture();
    writeBytes(path, before);
    const QVariant null;
    const QString s = QStringLiteral("Genel");
    const QString k = QStringLiteral("Anahtar");

    struct Row { QVariant mode; QVariant section; QVariant key; QVariant value; QString out; };
    // The checks run in the order mode, section, key, value, and the first to fail decides: WRITE
    // with both section and key empty gives kSecnameHatasi. Null and empty count alike. The value
    // is checked for WRITE, while the GET rows pass null and fail on a name instead. OKU returns
    // an empty string and leaves the file alone even though its other arguments are good.
    const Row rows[] = {
        {QString(), s, k, QStringLiteral("v"), kModeHatasi},
        {null, s, k, QStringLiteral("v"), kModeHatasi},
        {QString(), QString(), QString(), QStringLiteral("v"), kModeHatasi},   // mode is tested first
        {QStringLiteral("WRITE"), QString(), QString(), QStringLiteral("v"), kSecnameHatasi},
        {QStringLiteral("GET"), QString(), QString(), null, kSecnameHatasi},
        {QStringLiteral("GET"), null, k, null, kSecnameHatasi},
        {QStringLiteral("WRITE"), s, QString(), QStringLiteral("v"), kKeynameHatasi},
        {QStringLiteral("GET"), s, null, null, kKeynameHatasi},
        {QStringLiteral("WRITE"), s, k, QString(), kKeyValueHatasi},           // the old value stays
        {QStringLiteral("write"), s, k, null, kKeyValueHatasi},
        {QStringLiteral("OKU"), s, k, QStringLiteral("v"), QString()},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IniOkuYaz(r.mode, path, r.section, r.key, r.value), r.out) << r.out.toStdString();
        // Compared after each row and not once at the end, so a row that writes is caught under
        // its own result.
        EXPECT_EQ(readBytes(path), before) << r.out.toStdString();
    }
}

TEST(IniOkuYaz, WriteKeepsEverythingElse)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("KONAKLIK.INI"));
    // The file starts with bare LF ends and blanks around the "=" of x. After the writes below it
    // has CR LF throughout, and x keeps its lower-case name but loses those blanks.
    writeBytes(path, QByteArray("; not\n[A]\nx = 1 \n\n[B]\ny=2\n"));

    // The trailing blank of this value reaches the file, yet the GET near the end returns the text
    // without it, because reading drops blanks around a value.
    EXPECT_EQ(IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("a"), QStringLiteral("X"),
                        QStringLiteral("yeni değer ")),
              QString());
    EXPECT_EQ(IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("A"), QStringLiteral("ŞUBE ADI"),
                        QStringLiteral("Şişli")),
              QString());
    // The value may be a number: 2.5 is stored as its text. Section C does not exist yet, so this
    // call creates it at the end of the file.
    EXPECT_EQ(IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("C"), QStringLiteral("z"), 2.5), QString());
    // A single blank gets past the check that refuses an empty value, so it can blank out a key:
    // the file holds "bos= " and a GET gives an empty string.
    EXPECT_EQ(IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("C"), QStringLiteral("bos"), QStringLiteral(" ")),
              QString());

    const QByteArray expected = text::toCp1254(QStringLiteral(
        "; not\r\n[A]\r\nx=yeni değer \r\nŞUBE ADI=Şişli\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nz=2.5\r\nbos= \r\n"));
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("A"), QStringLiteral("x")), u"yeni değer"_qs);
    EXPECT_EQ(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("a"), QStringLiteral("şube adı")), u"Şişli"_qs);
    EXPECT_EQ(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("C"), QStringLiteral("bos")), QString());
}

TEST(IniOkuYaz, WriteToAMissingFolderFailsSilently)
{
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("yok/KONAKLIK.INI"));
    // A successful WRITE returns the same empty string, so the result does not tell a caller that
    // this one failed; the path that still does not exist does.
    EXPECT_EQ(IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("A"), QStringLiteral("x"),
                        QStringLiteral("1")),
              QString());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("A"), QStringLiteral("x")), QString());
}

// The shared check of typed texts: a text it accepts comes back from the
// file exactly as typed; every text it refuses would have come back
// different (cut, or with "?"), and the message names the box.
TEST(IniDegeriHatasi, AcceptedTextsComeBackAsTypedRefusedOnesWouldNot)
{
    struct Case {
        const char* what;
        QString value;
        const char* messageStart;   // nullptr: accepted
    } cases[] = {
        {"Turkish letters", QStringLiteral("Şükrü Çağlayan Ğİıöü"), nullptr},
        {"254 characters", QString(254, u'a'), nullptr},
        {"empty", QString(), nullptr},
        {"euro sign and punctuation", QStringLiteral("Müdür € %50 \"x\" ; = [a]"), nullptr},
        {"line break", QStringLiteral("Ali\nVeli"), "\"Mutemet\" kutusundaki metin birden çok satırdan oluşuyor"},
        {"CR LF", QStringLiteral("Ali\r\nVeli"), "\"Mutemet\" kutusundaki metin birden çok satırdan oluşuyor"},
        {"lone CR", QStringLiteral("Ali\rVeli"), "\"Mutemet\" kutusundaki metin birden çok satırdan oluşuyor"},
        {"255 characters", QString(255, u'a'),
         "\"Mutemet\" kutusundaki metin 255 karakter; en çok 254 karakter saklanabilir."},
        {"emoji", QStringLiteral("Ali 😀 Veli"), "\"Mutemet\" kutusundaki \"😀\" karakteri saklanamaz."},
        {"Cyrillic", QStringLiteral("Алексей"), "\"Mutemet\" kutusundaki \"А\" karakteri saklanamaz."},
    };
    ScratchDir dir;
    const QString path = dir.file(QStringLiteral("Bordro.Ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = IniDegeriHatasi(c.value, QStringLiteral(" Mutemet "));
        if (c.messageStart) {
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.messageStart))) << message.toStdString();
        } else {
            EXPECT_EQ(message, QString());
        }
        if (c.value.isEmpty())
            continue;   // the shared writer keeps an empty value out
        IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("Bordro"), QStringLiteral("Mutemet"), c.value);
        const QString back = IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("Bordro"), QStringLiteral("Mutemet"));
        // Tests both directions: an accepted text must come back equal, a refused one must not.
        // For 255 letters the GET returns 254, so back differs from the value and the message must
        // not be empty.
        EXPECT_EQ(back == c.value, message.isEmpty()) << back.toStdString();
    }
    // A writer that puts a mark before the text has that much less room.
    EXPECT_EQ(IniDegeriHatasi(QString(254, u'a'), QStringLiteral("1. Onay"), 253),
              QStringLiteral("\"1. Onay\" kutusundaki metin 254 karakter; en çok 253 karakter saklanabilir. "
                             "Metni kısaltınız."));
}
