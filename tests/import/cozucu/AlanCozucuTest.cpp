// The decipher's mechanics with placeholder key material (the real material
// is not part of the program). Fixtures are enciphered here with the inverse
// steps: Base64 encoding over the test alphabets, the inverse block step and
// the inverse substitutions.

#include "import/cozucu/AlanCozucu.h"
#include "import/cozucu/BlokCozucu.h"
#include "import/cozucu/KorumaliAlanlar.h"
#include "platform/db/Database.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/text/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cozucu;

namespace {

// The standard Base64 order. kodla finds a character's place here and takes the character at the
// same place in another alphabet.
const QString kStandart = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

// Alphabet 0 is the standard one and 1 and 2 are its reverse, so a decoder that picked the wrong
// alphabet would give other bytes. Of the five position tables only the second runs backwards,
// which lets the marker test tell method 2 from the rest.
AnahtarMalzemesi yerTutucu()
{
    AnahtarMalzemesi m;
    // The order matters to the tests: 29 capitals, 29 small letters, ten digits, then the blank,
    // 69 characters in all. The key built from left(58) relies on the letters coming first, and
    // selectors and stored key numbers are written as a character's place in this text.
    m.duzAlfabe = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz0123456789 ");
    m.alfabeler.insert(0, kStandart);
    QString ters = kStandart;
    std::reverse(ters.begin(), ters.end());
    m.alfabeler.insert(1, ters);
    m.alfabeler.insert(2, ters);
    // Each table is ten two-digit positions counted from 1, one for each of the ten key digits.
    m.konumTablolari = {QStringLiteral("01020304050607080910"), QStringLiteral("10090807060504030201"),
                        QStringLiteral("01020304050607080910"), QStringLiteral("01020304050607080910"),
                        QStringLiteral("01020304050607080910")};
    m.blok = {0xA5C3F00Fu, 0x3C5A9619u, 4, 7u, 5};
    return m;
}

// Base64 arithmetic over alphabet n of the material, without padding.
QString kodla(const QByteArray& bytes, int alfabe, const AnahtarMalzemesi& m)
{
    // Padding has to go because "=" is not in kStandart: indexOf would give -1, which is no valid
    // index into the alphabet.
    const QString standart = QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals));
    QString s;
    for (QChar c : standart) s += m.alfabeler.value(alfabe).at(kStandart.indexOf(c));
    return s;
}

// The inverse of the block decipher.
QByteArray blokSifrele(const QByteArray& duz, std::uint8_t asama, const BlokSabitleri& s)
{
    // Zeros fill the last block up to four bytes, so deciphering returns them as well; callers
    // compare against padded text or only its left part.
    QByteArray g = duz;
    while (g.size() % 4) g.append('\0');
    QByteArray out(g.size(), '\0');
    for (qsizetype i = 0; i < g.size(); i += 4) {
        std::uint32_t w = 0;
        // The first byte becomes the lowest of the word. The cast to an unsigned byte keeps values
        // from 0x80 up from being sign-extended over the higher bytes.
        for (int b = 0; b < 4; ++b) w |= std::uint32_t(std::uint8_t(g[i + b])) << (8 * b);
        w ^= s.maske1;
        // Only stage 1 rotates and applies the second mask. dondurme must lie between 1 and 31,
        // since 0 would make the right shift 32, which is undefined for a 32-bit word.
        if (asama == 1) w = ((w << s.dondurme) | (w >> (32 - s.dondurme))) ^ s.maske2;
        // The key depends on where the block starts, counted from 1: 1, 5, 9 and so on. Equal
        // blocks therefore differ once enciphered.
        w ^= KonumAnahtariUret(std::uint32_t(i + 1), s);
        for (int b = 0; b < 4; ++b) out[i + b] = char((w >> (8 * b)) & 0xFF);
    }
    return out;
}

// A marker: prefix, optional alphabet selector, the encoded method record,
// optional suffix.
QString isaret(const QByteArray& kayit, const AnahtarMalzemesi& m, int alfabe = 0, const QString& sonek = {})
{
    QString s = QStringLiteral("XY");
    // The selector is "%" and the character at the alphabet's number in the plain alphabet, so
    // alphabet 1 is written "%A". Alphabet 0 is the default and gets no selector.
    if (alfabe) s += u'%' + QString(m.duzAlfabe.at(alfabe - 1));
    return s + kodla(kayit, alfabe, m) + sonek;
}

// Key text of the tests: the plain alphabet backwards, so that character i of
// the key stands for character i of the plain alphabet.
QString anahtar(const AnahtarMalzemesi& m)
{
    QString k = m.duzAlfabe;
    std::reverse(k.begin(), k.end());
    return k;
}

// Enciphers a plain text with a key text (inverse of the key-text substitution).
QString anahtarlaSifrele(const QString& duz, const QString& key, const AnahtarMalzemesi& m)
{
    QString s;
    for (QChar c : duz) {
        const qsizetype p = m.duzAlfabe.indexOf(c);
        // Characters outside the plain alphabet pass unchanged. The key must be at least as long
        // as the alphabet, because it is indexed by the character's place there.
        s += p >= 0 ? key.at(p) : c;
    }
    return s;
}

}  // namespace

TEST(AlanCozucu, Base64DecodeOverTheCiphersAlphabets)
{
    const AnahtarMalzemesi m = yerTutucu();
    struct Case { QString metin; int alfabe; QByteArray beklenen; };
    // Four characters carry three bytes; a rest of three gives two bytes and a rest of two gives
    // one, with or without padding.
    const Case cases[] = {
        {"TWFu", 0, "Man"}, {"TWE", 0, "Ma"}, {"TQ", 0, "M"}, {"TQ==", 0, "M"}, {"", 0, ""},
        {kodla("Kayit", 1, m), 1, "Kayit"}, {"TWFu", 7, ""},  // an alphabet that does not exist yields nothing
    };
    for (const Case& c : cases) EXPECT_EQ(Taban64Coz(c.metin, c.alfabe, m), c.beklenen) << c.metin.toStdString();
}

TEST(AlanCozucu, BlockDecipherRoundTripAndPositions)
{
    const BlokSabitleri s = yerTutucu().blok;
    for (std::uint8_t asama : {0, 1, 2}) {
        // The length is given because the text ends in raw bytes, one of them above 0x7F. Fifteen
        // bytes fill four blocks but for one, hence the single zero expected at the end.
        const QByteArray duz("ANAHTAR METNI\x01\xFE", 15);
        // Stage 2 is enciphered as stage 0 here: only stage 1 has the extra step, and any other
        // value must decipher alike.
        const QByteArray sifreli = blokSifrele(duz, asama == 1 ? 1 : 0, s);
        EXPECT_EQ(M_SIFRECOZ_TEXT(sifreli, asama, s), duz + QByteArray(1, '\0')) << int(asama);
    }
    EXPECT_EQ(M_SIFRELE_TEXT("", 0, s), QByteArray());
    EXPECT_EQ(M_SIFRELE_TEXT("abcde", 0, s).size(), 8);
    // Two equal blocks at different places must not give the same output, which shows that the
    // position enters the cipher.
    const QByteArray iki = M_SIFRELE_TEXT("AAAAAAAA", 0, s);
    EXPECT_NE(iki.left(4), iki.mid(4));
    EXPECT_NE(M_SIFRELE_TEXT("abcd", 1, s), M_SIFRELE_TEXT("abcd", 0, s));
    EXPECT_EQ(M_SIFRELE_TEXT("abcd", 2, s), M_SIFRELE_TEXT("abcd", 0, s));
}

TEST(AlanCozucu, MarkerParse)
{
    const AnahtarMalzemesi m = yerTutucu();
    const QString key = anahtar(m);
    // Windows-1254 has one byte for each of these characters, Turkish letters included, so byte
    // and character places agree.
    const QByteArray keyBytes = text::toCp1254(key);

    // Methods 1..5: ten key digits from the method's positions.
    auto k = KorumaIsaretiniCoz(isaret("19876543210", m), m);
    // The first character of the record is the method, and position 1 is the character after it.
    // Reading "9876543210" by positions 1 to 10 gives the digits in that order.
    ASSERT_TRUE(k);
    EXPECT_EQ(k->yontem, 1);
    EXPECT_EQ(k->rakamlar, (AnahtarRakamlari{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    k = KorumaIsaretiniCoz(isaret("21234567890", m), m);  // method 2 reads its positions backwards
    ASSERT_TRUE(k);
    EXPECT_EQ(k->rakamlar, (AnahtarRakamlari{0, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    k = KorumaIsaretiniCoz(isaret("112a", m), m);  // past the end or not a digit: 0
    ASSERT_TRUE(k);
    EXPECT_EQ(k->rakamlar, (AnahtarRakamlari{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Method 6: the key text itself; with an alphabet selector and a suffix.
    k = KorumaIsaretiniCoz(isaret("6" + keyBytes, m, 1, QStringLiteral("_1C")), m);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->yontem, 6);
    EXPECT_EQ(k->anahtarMetni, key);
    // The suffix splits into the digit after the underscore, the extra-pass code, and one
    // character naming the stored key.
    EXPECT_EQ(k->ekGecisKodu, 1);
    EXPECT_EQ(k->sakliAnahtarNo, 3);  // "C" is the third character of the plain alphabet

    // Methods 7 and 8: the key text through the one- and two-stage block cipher.
    for (int y : {7, 8}) {
        // The method digit stays in front of the enciphered key, so it can be read before the
        // block step is chosen. The comparison y == 8 passes 1, the two-stage form, for method 8
        // and 0 for method 7.
        k = KorumaIsaretiniCoz(isaret(QByteArray::number(y) + blokSifrele(keyBytes, y == 8, m.blok), m), m);
        ASSERT_TRUE(k) << y;
        // The 69 key bytes were padded to 72, so three zeros follow the key and only the left part
        // is compared.
        EXPECT_EQ(k->anahtarMetni.left(key.size()), key) << y;
    }

    // Unknown methods.
    for (const QString& bad : {isaret("9123", m), isaret("0123", m), isaret("x123", m), QStringLiteral("XY"),
                               QStringLiteral("XY!!!!")}) {
        // Method characters 9, 0 and x lie outside 1 to 8, a bare prefix holds no record, and
        // "!!!!" is not in the alphabet. Each case must return nothing and also set the flag,
        // which is why it is reset for every marker.
        bool bilinmeyen = false;
        EXPECT_FALSE(KorumaIsaretiniCoz(bad, m, &bilinmeyen)) << bad.toStdString();
        EXPECT_TRUE(bilinmeyen);
    }
}

TEST(AlanCozucu, ProtectedListsAreVerbatim)
{
    struct Case { int set, tur, boy; };
    // A kind with an empty list (0/3 and 0/4) still has a list, unlike 0/5 below, which has none
    // and gives a null pointer.
    for (const Case& c : {Case{0, 0, 21}, Case{0, 1, 77}, Case{0, 2, 19}, Case{0, 3, 0}, Case{0, 4, 0},
                          Case{1, 0, 17}, Case{1, 1, 80}, Case{1, 2, 6}, Case{1, 3, 6}, Case{1, 5, 15}}) {
        ASSERT_TRUE(KorumaliAlanlar(c.set, c.tur)) << c.set << c.tur;
        EXPECT_EQ(KorumaliAlanlar(c.set, c.tur)->size(), c.boy) << c.set << "/" << c.tur;
    }
    EXPECT_EQ(KorumaliAlanlar(0, 5), nullptr);
    // Pointers are compared, so both calls must return the very same list and not an equal copy.
    EXPECT_EQ(KorumaliAlanlar(7, 1), KorumaliAlanlar(1, 1));  // any flag but 0 is the second set
    EXPECT_EQ(KorumaliAlanlar(1, 1)->first(), "Ogr_Diploma_Notu");
    EXPECT_EQ(KorumaliAlanlar(1, 1)->at(72), "Ogr_MernisNo");
    EXPECT_EQ(KorumaliAlanlar(1, 1)->last(), "Ogr_Sehir_Disi_Tel");
    EXPECT_EQ(KorumaliAlanlar(0, 1)->last(), "Ogr_Diploma_Puani");
    // This list names one column twice and must keep doing so, whereas the student list below has
    // no duplicates.
    EXPECT_EQ(KorumaliAlanlar(1, 0)->count("N_Yilsonunotu"), 2);
    // A copy, because removeDuplicates changes the list it is called on.
    QStringList tekil = *KorumaliAlanlar(1, 1);
    EXPECT_EQ(tekil.removeDuplicates(), 0);
    EXPECT_EQ(*EkKorumaliAlanlar(0, 1),
              (QStringList{"Ogr_MernisNo", "Ogr_Nufus_Cilt", "Ogr_Anne_Adi", "Ogr_Nufus_Ana_Adi"}));
    EXPECT_TRUE(EkKorumaliAlanlar(1, 5)->isEmpty());
}

namespace {

// Gives each test a new database, placeholder key material in force and a scripted prompter in
// place of real message boxes. Member order matters: db_ is destroyed before the folder holding
// its file, and kapsam_ and use_ are built from the m_ and p_ declared before them.
class Kayitlar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The version notice is shown once per run, so it has to be reset here; otherwise the
        // number of boxes a test counts would depend on the tests run before it.
        SurumUyarisiniSifirla();
        db_ = db::Database::create(dir_.file("Ogrenci.mdb"));
        db_.execute(QStringLiteral(
            "CREATE TABLE OgrenciMAin (Ogr_Numarasi LONG, Ogr_Diploma_Notu TEXT(50), Ogr_Adres TEXT(60), "
            "Ogr_MernisNo TEXT(20), Ogr_Anne_Adi TEXT(30), Ogr_Nufus_Cilt TEXT(10), Ogr_Fld_Crypt MEMO)"));
        db_.execute(QStringLiteral("CREATE TABLE OgrenciDiger (ogr_diger_adi TEXT(30), ogr_diger_soyadi TEXT(20), "
                                   "ogr_diger_mernisno TEXT(11), Ogr_Fld_Crypt MEMO)"));
        db_.execute(QStringLiteral("CREATE TABLE OgrenciNotlar (N_Som1_Ortalama DOUBLE, N_Som1_Yazili TEXT(12), "
                                   "N_YP_Not LONG, Not_Fld_Crypt MEMO)"));
        db_.execute(QStringLiteral("CREATE TABLE OgrenciDevam (D_Sabah MEMO)"));
    }
    // The returned recordset already stands on the first row, as the decipher works on the current
    // record.
    db::Recordset ilk(const QString& tablo)
    {
        db::Recordset rs = db_.openRecordset(QStringLiteral("SELECT * FROM ") + tablo);
        rs.moveFirst();
        return rs;
    }
    // Leaves exactly one student in the table. A null marker is stored as database Null and not as
    // empty text, which the Null-marker case needs.
    QString ogrenci(const QString& marker, const QString& not_ = QStringLiteral("85 - B"),
                    const QString& adres = QStringLiteral("Adres 12"))
    {
        db_.execute(QStringLiteral("DELETE FROM OgrenciMAin"));
        db_.execute(QStringLiteral("INSERT INTO OgrenciMAin VALUES (7, ?, ?, ?, ?, ?, ?)"),
                    {not_, adres, QStringLiteral("1234"), QStringLiteral("Ayşe"), QStringLiteral("C9"),
                     marker.isNull() ? db::Value() : db::Value(marker)},
                    db::FailOnError);
        return marker;
    }

    testsupport::ScratchDir dir_;
    db::Database db_;
    AnahtarMalzemesi m_ = yerTutucu();
    MalzemeKapsami kapsam_{m_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(Kayitlar, DigitMethodsDecipherOnlyTheFirstStudentColumn)
{
    // key digits 9..0: cipher digit d stands for plain 9 - d
    ogrenci(isaret("19876543210", m_), QStringLiteral("14 - B"), QStringLiteral("Adres 12"));
    // With key digits 9876543210 the digit 1 picks the one at index 1, which is 8, and 4 picks 5,
    // so "14 - B" becomes "85 - B".
    db::Recordset rs = ilk(QStringLiteral("OgrenciMAin"));
    EXPECT_EQ(AlanlariCoz(rs, 1, 1), CozumSonucu::Cozuldu);
    // Deciphering changes the record only in its edit buffer; the caller has to call update() to
    // store it.
    EXPECT_EQ(rs.editMode(), db::EditMode::Edit);
    EXPECT_EQ(rs["Ogr_Diploma_Notu"].asString(), "85 - B");  // digits only; blanks, "-" and letters stay
    // The 12 in the address would have become 87: the digit methods leave student columns after
    // the first alone.
    EXPECT_EQ(rs["Ogr_Adres"].asString(), "Adres 12");
    EXPECT_TRUE(rs["Ogr_Fld_Crypt"].asString().startsWith("RD"));
    // Only the two-character prefix is replaced by "RD"; the rest of the marker, key included,
    // stays as it was.
    EXPECT_EQ(rs["Ogr_Fld_Crypt"].asString().mid(2), isaret("19876543210", m_).mid(2));
}

TEST_F(Kayitlar, NumbersKeepTheirWholePartAndSignNullStaysNull)
{
    struct Case { db::Value sakli; db::Value beklenen; };
    // key digits 9..0 (cipher d -> plain 9 - d); the whole part is not enciphered
    const Case cases[] = {
        {85.876543, 85.123456}, {-85.876543, -85.123456}, {0.999999, 0.0}, {db::Value(), db::Value()},
    };
    for (const Case& c : cases) {
        db_.execute(QStringLiteral("DELETE FROM OgrenciNotlar"));
        db_.execute(QStringLiteral("INSERT INTO OgrenciNotlar VALUES (?, '912', NULL, ?)"),
                    {c.sakli, isaret("19876543210", m_)}, db::FailOnError);
        db::Recordset rs = ilk(QStringLiteral("OgrenciNotlar"));
        ASSERT_EQ(AlanlariCoz(rs, 0, 0), CozumSonucu::Cozuldu);
        // Stores the record and reads it again, so the checks see what the database holds and not
        // the edit buffer.
        rs.update();
        rs = ilk(QStringLiteral("OgrenciNotlar"));
        if (c.beklenen.isNull()) {
            EXPECT_TRUE(rs["N_Som1_Ortalama"].isNull());
        } else {
            EXPECT_NEAR(rs["N_Som1_Ortalama"].asDouble(), c.beklenen.asDouble(), 1e-9) << c.sakli.asDouble();
        }
        // The stored "912" becomes "087": in a text column every digit changes and the leading
        // zero is kept.
        EXPECT_EQ(rs["N_Som1_Yazili"].asString(), "087");
        EXPECT_TRUE(rs["N_YP_Not"].isNull());
    }
}

TEST_F(Kayitlar, KeyTextMethodsOnStudentsGuardiansAndGrades)
{
    const QString key = anahtar(m_);
    const QByteArray keyBytes = text::toCp1254(key);
    // method 6 on an other-guardian record: every listed column, every character
    db_.execute(QStringLiteral("INSERT INTO OgrenciDiger VALUES (?, ?, NULL, ?)"),
                {anahtarlaSifrele(QStringLiteral("Şükrü"), key, m_), anahtarlaSifrele("Öz 2", key, m_),
                 isaret("6" + keyBytes, m_)});
    db::Recordset d = ilk(QStringLiteral("OgrenciDiger"));
    EXPECT_EQ(AlanlariCoz(d, 1, 5), CozumSonucu::Cozuldu);
    EXPECT_EQ(d["ogr_diger_adi"].asString(), QStringLiteral("Şükrü"));
    EXPECT_EQ(d["ogr_diger_soyadi"].asString(), QStringLiteral("Öz 2"));
    EXPECT_TRUE(d["ogr_diger_mernisno"].isNull());

    // methods 7 and 8 on a grade record change digits only: with this key the
    // letters would change under method 6
    QString harfler = m_.duzAlfabe.left(58);
    std::reverse(harfler.begin(), harfler.end());
    const QString key2 = harfler + QStringLiteral("9876543210 ");
    const QByteArray key2Bytes = text::toCp1254(key2);
    for (int y : {7, 8}) {
        // Under this key "45" is stored as "54", followed by a plain "ab". A method that also
        // changed letters would spoil the "ab".
        db_.execute(QStringLiteral("DELETE FROM OgrenciNotlar"));
        db_.execute(QStringLiteral("INSERT INTO OgrenciNotlar VALUES (NULL, ?, NULL, ?)"),
                    {anahtarlaSifrele("45", key2, m_) + QStringLiteral("ab"),
                     isaret(QByteArray::number(y) + blokSifrele(key2Bytes, y == 8, m_.blok), m_)});
        db::Recordset n = ilk(QStringLiteral("OgrenciNotlar"));
        EXPECT_EQ(AlanlariCoz(n, 1, 0), CozumSonucu::Cozuldu) << y;
        EXPECT_EQ(n["N_Som1_Yazili"].asString(), QStringLiteral("45ab")) << y;  // letters of the key stay letters
    }
}

TEST_F(Kayitlar, ExtraPassUsesTheStoredKeyFirst)
{
    const QString key = anahtar(m_);
    // stored key 2 is the plain alphabet rotated by one, written in alphabet 2
    const QString sakli = m_.duzAlfabe.mid(1) + m_.duzAlfabe.left(1);
    m_.sakliAnahtarlar.insert(2, kodla(text::toCp1254(sakli), 2, m_));
    // kapsam_ was built before the stored key was added to m_, so a new scope is opened with the
    // completed material.
    MalzemeKapsami kapsam(m_);
    // Ogr_Anne_Adi is enciphered twice: first with the marker's key, then the stored one
    const QString ic = anahtarlaSifrele(QStringLiteral("Ayşe"), key, m_);
    // The suffix is "_1B": code 1 asks for the extra pass, and B, second in the plain alphabet,
    // names stored key 2.
    ogrenci(isaret("6" + text::toCp1254(key), m_, 0, QStringLiteral("_1") + m_.duzAlfabe.at(1)));
    // The stored key was applied last, so it has to be undone first; the other order would not
    // give the name back.
    db_.execute(QStringLiteral("UPDATE OgrenciMAin SET Ogr_Anne_Adi=?"), {anahtarlaSifrele(ic, sakli, m_)});
    db::Recordset rs = ilk(QStringLiteral("OgrenciMAin"));
    EXPECT_EQ(AlanlariCoz(rs, 1, 1), CozumSonucu::Cozuldu);
    EXPECT_EQ(rs["Ogr_Anne_Adi"].asString(), QStringLiteral("Ayşe"));
}

TEST_F(Kayitlar, RecordsLeftAsTheyAre)
{
    struct Case { const char* ad; QString marker; int set; int tur; CozumSonucu sonuc; bool duzenlemede; };
    // The "no marker column" case passes kind 0, the kind used for grade records, whose marker is
    // Not_Fld_Crypt. The student table has no such column.
    const Case cases[] = {
        {"already plain", QStringLiteral("RD") + isaret("19876543210", m_).mid(2), 1, 1, CozumSonucu::ZatenDuz, true},
        {"Null marker", QString(), 1, 1, CozumSonucu::BosIsaret, true},
        {"extra-pass code 2", isaret("19876543210", m_, 0, QStringLiteral("_2A")), 1, 1, CozumSonucu::Atlandi, true},
        {"kind 5 in set 0", isaret("19876543210", m_), 0, 5, CozumSonucu::Atlandi, true},
        {"kind 4", isaret("19876543210", m_), 1, 4, CozumSonucu::IsaretKolonuYok, false},
        {"unknown kind", isaret("19876543210", m_), 1, 9, CozumSonucu::IsaretKolonuYok, false},
        {"no marker column", isaret("19876543210", m_), 1, 0, CozumSonucu::IsaretKolonuYok, false},
        {"unknown method", isaret("9123", m_), 1, 1, CozumSonucu::BilinmeyenYontem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        ogrenci(c.marker, QStringLiteral("14 - B"));
        db::Recordset rs = ilk(QStringLiteral("OgrenciMAin"));
        EXPECT_EQ(AlanlariCoz(rs, c.set, c.tur), c.sonuc) << c.ad;
        // A record whose marker column exists is left in edit mode even though nothing was
        // changed; one without it never enters edit mode.
        EXPECT_EQ(rs.editMode() == db::EditMode::Edit, c.duzenlemede) << c.ad;
        EXPECT_EQ(rs["Ogr_Diploma_Notu"].asString(), "14 - B") << c.ad;
        // Checked apart from the text below because a null QString equals an empty one, so the
        // text alone could not tell Null from "".
        EXPECT_EQ(rs["Ogr_Fld_Crypt"].isNull(), c.marker.isNull()) << c.ad;
        EXPECT_EQ(rs["Ogr_Fld_Crypt"].asString(), c.marker) << c.ad;
    }
}

TEST_F(Kayitlar, WithoutKeyMaterialTheRecordIsUnreadable)
{
    // Overrides the material that the fixture's kapsam_ put in force, for the length of this test.
    MalzemeKapsami yok(std::nullopt);
    ogrenci(isaret("19876543210", m_), QStringLiteral("14 - B"));
    db::Recordset rs = ilk(QStringLiteral("OgrenciMAin"));
    // Unlike AlanlariCoz in the tests above, this call also tells the user about the failure,
    // hence the single box counted below.
    EXPECT_EQ(KorumaliAlanlariCoz(rs, 1, 1), CozumSonucu::Okunamadi);
    EXPECT_EQ(rs["Ogr_Diploma_Notu"].asString(), "14 - B");
    EXPECT_FALSE(rs["Ogr_Fld_Crypt"].asString().startsWith("RD"));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Öğrenciye ait Notlar okunamamıştır. \r\nLütfen Nerko Bayi'ne başvurunuz. ."));
    EXPECT_EQ(p_.last().icon, sys::vbCritical);
}

TEST_F(Kayitlar, AnUnknownMethodIsReportedOncePerRun)
{
    for (int i = 0; i < 2; ++i) {
        ogrenci(isaret("9123", m_));
        db::Recordset rs = ilk(QStringLiteral("OgrenciMAin"));
        KorumaliAlanlariCoz(rs, 1, 1);
    }
    // The first record brings the version notice and the unreadable notice, the second only the
    // latter: 2 + 1 = 3.
    ASSERT_EQ(p_.count(), 3);
    EXPECT_TRUE(p_.records().at(0).text.startsWith(QStringLiteral("Kullandığınız programın versiyonu")));
    EXPECT_TRUE(p_.records().at(1).text.startsWith(QStringLiteral("Öğrenciye ait Notlar")));
    EXPECT_TRUE(p_.records().at(2).text.startsWith(QStringLiteral("Öğrenciye ait Notlar")));
}

TEST(AnahtarMalzemesi, DataFileIsReadAndIncompleteOnesRefused)
{
    testsupport::ScratchDir dir;
    const QString yol = dir.file("AlanCozucu.anahtar");
    // The Alfabe3 line checks that a value starts right after the first "=": its leading blank and
    // its second "=" belong to it. The "#" line is skipped, and masks may be written in
    // hexadecimal or decimal. One position table and two alphabets are enough for the file to be
    // accepted.
    testsupport::writeBytes(yol, QStringLiteral("# placeholder\nDuzAlfabe=ABÇ\nAlfabe0=%1\nAlfabe3= x=y\n"
                                                "Konum1=01020304050607080910\nAnahtar1=QUJD\nMaske1=0x10\n"
                                                "Maske2=7\nKaydirma=4\nEkleme=9\nDondurme=3\n")
                                     .arg(kStandart)
                                     .toUtf8());
    const auto m = AnahtarDosyasiniOku(yol);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->duzAlfabe, QStringLiteral("ABÇ"));
    EXPECT_EQ(m->alfabeler.value(3), QStringLiteral(" x=y"));
    EXPECT_EQ(m->blok.maske1, 0x10u);
    EXPECT_EQ(m->blok.dondurme, 3);
    EXPECT_EQ(m->sakliAnahtarlar.value(1), "QUJD");
    // A file lacking most of the entries is refused as a whole, just as an absent file is, so no
    // half-filled material is returned.
    testsupport::writeBytes(yol, "DuzAlfabe=AB\nMaske1=1\n");
    EXPECT_FALSE(AnahtarDosyasiniOku(yol));
    EXPECT_FALSE(AnahtarDosyasiniOku(dir.file("yok")));
}
