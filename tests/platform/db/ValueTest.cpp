// Values, dates, Val and the conversion rules applied when a field is assigned.

#include "platform/db/Internal.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace db;

// Pins how the value layer converts and stores: dates to and from day counts, typed text to
// numbers and dates, values on their way into a field, engine failures into Jet numbers and user
// text, and the storage behind Str and Value. The table-driven tests walk a local array of rows
// and print the row's text or index, so that a failure names its row. Each test builds its own
// data, so none depends on another having run. Accepted and refused inputs stand side by side,
// because a conversion that becomes more lenient is as much a change as one that gives a wrong
// result.
TEST(DateSerial, MatchesJetEpochAndTimeFraction)
{
    // Day 0 is 30 December 1899, which makes 1 January 1900 day 2.
    EXPECT_EQ(toDateSerial(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toDateSerial(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(toDateSerial(QDate(2024, 3, 1)), 45352.0);
    // The whole part counts days and the fraction is the share of 24 hours: noon adds 0.5, and the
    // .25 below is 06:00.
    EXPECT_DOUBLE_EQ(toDateSerial(QDateTime(QDate(2024, 3, 1), QTime(12, 0))), 45352.5);
    EXPECT_EQ(fromDateSerial(45352.25), QDateTime(QDate(2024, 3, 1), QTime(6, 0)));
    // 86399/86400 has no exact double, so the way back has to land on the same second and not just
    // short of it.
    EXPECT_EQ(fromDateSerial(toDateSerial(QDateTime(QDate(2023, 11, 5), QTime(23, 59, 59)))),
              QDateTime(QDate(2023, 11, 5), QTime(23, 59, 59)));
}

TEST(DateSerial, VbText)
{
    struct Row { double serial; const char* text; };
    // A whole serial shows the date alone and a fraction adds the time. Serial 0 shows only a
    // time, and so does 1/3, which is 28800 seconds of day 0, or 08:00:00.
    const Row rows[] = {
        {45352, "01.03.2024"}, {45352.5, "01.03.2024 12:00:00"}, {0, "00:00:00"}, {1.0 / 3, "08:00:00"},
    };
    for (const Row& r : rows) EXPECT_EQ(dateSerialText(r.serial), QLatin1String(r.text)) << r.serial;
}

TEST(DateText, ParsesDayFirstWithSeparatorsAndTimes)
{
    struct Row { const char* text; bool ok; double serial; };
    // A time alone is a fraction of day 0, a two-digit year 24 means 2024, and outer blanks are
    // ignored. Refused are a day the month lacks, hour 25, trailing letters, a date without its
    // year, and empty text.
    const Row rows[] = {
        {"01.03.2024", true, 45352},   {"1.3.2024", true, 45352},     {"01/03/2024", true, 45352},
        {"01-03-2024", true, 45352},   {"01.03.24", true, 45352},     {"01.03.2024 12:00", true, 45352.5},
        {"12:00", true, 0.5},          {" 01.03.2024 ", true, 45352}, {"08:00:00", true, 1.0 / 3},
        {"31.02.2024", false, 0},      {"2024-03-01x", false, 0},     {"", false, 0},
        {"abc", false, 0},             {"01.03.2024 25:00", false, 0}, {"1.3", false, 0},
    };
    for (const Row& r : rows) {
        double s = -1;
        EXPECT_EQ(parseDateText(QString::fromLatin1(r.text), s), r.ok) << r.text;
        // The serial is compared only for accepted text; what a refused parse leaves in s is not
        // pinned.
        if (r.ok) {
            // 1e-9 of a day is under a tenth of a millisecond, enough slack for thirds and far
            // less than a second.
            EXPECT_NEAR(s, r.serial, 1e-9) << r.text;
        }
    }
}

TEST(VbVal, FollowsVbRules)
{
    struct Row { const char* in; double out; };
    // The number is read from the front and ends at the first character that cannot belong to it,
    // so "12,5" gives 12 whatever the locale. Blanks are skipped even between digits ("1 2" is
    // 12), &O17 is 1*8+7 = 15, and text without a leading number gives 0 rather than an error.
    const Row rows[] = {
        {"10A", 10}, {"X", 0}, {" 12 ", 12}, {"1 2", 12}, {"12,5", 12}, {"1e2", 100},
        {"-3.5", -3.5}, {"&H10", 16}, {"&O17", 15}, {"", 0}, {".5", 0.5},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(vbVal(QString::fromLatin1(r.in)), r.out) << r.in;
}

TEST(VbNumberText, DigitsAndLocaleDecimal)
{
    EXPECT_EQ(vbNumberText(12.5), u"12.5"_qs);
    EXPECT_EQ(vbNumberText(0.5), u"0.5"_qs);
    EXPECT_EQ(vbNumberText(3.0), u"3"_qs);
    // Only the separator follows the locale; without one given, it is the point.
    EXPECT_EQ(vbNumberText(12.5, Locale{u','}), u"12,5"_qs);
}

TEST(ValueReads, NullSafe)
{
    // Reading a null gives the empty or zero value of the type asked for and never throws here.
    const Value null;
    EXPECT_EQ(null.asString(), QString());
    EXPECT_EQ(null.asInt(), 0);
    EXPECT_FALSE(null.asBool());
    EXPECT_FALSE(null.asDate().isValid());
    // True is -1 as in VB, not 1; code that sums or compares booleans as numbers depends on it.
    EXPECT_EQ(Value(true).asInt(), -1);
    EXPECT_EQ(Value(12.5).asInt(), 12);   // half to even
    EXPECT_EQ(Value(13.5).asInt(), 14);
    EXPECT_EQ(Value(u"57"_qs).asInt(), 57);
    EXPECT_EQ(Value(QDate(2024, 3, 1)).asString(), u"01.03.2024"_qs);
}

TEST(FieldSetter, ConvertsOrRefusesAsJet)
{
    using detail::convertForField;
    // Sets just the properties the rows vary. Size stays 0 for types without a length, and the
    // Memo row shows that 0 does not cut its 400 blanks.
    auto field = [](DaoType t, int size = 0, bool azl = false) {
        FieldInfo f;
        f.name = QStringLiteral("F");
        f.type = t;
        f.size = size;
        f.allowZeroLength = azl;
        return f;
    };
    // With error 0 the conversion must succeed and give stored; with another number it must throw
    // that number, and stored is not looked at.
    struct Row { FieldInfo f; Value in; int error; Value stored; };
    // Text over its size gives 3163, and empty text 3315 unless the field allows it; a single
    // blank is not empty. Halves round to even (12.5 to 12, 13.5 to 14). A number out of the
    // type's range gives 6. Text for a number must be one as a whole, blanks aside: "7x" and
    // "&H10", which vbVal reads as 7 and 16, give 3421 here. Null stays null in Text but becomes
    // False in Boolean.
    const Row rows[] = {
        {field(DaoType::Text, 5), Value(u"abcde"_qs), 0, Value(u"abcde"_qs)},
        {field(DaoType::Text, 5), Value(u"abcdef"_qs), 3163, {}},
        {field(DaoType::Text, 2), Value(u"İı"_qs), 0, Value(u"İı"_qs)},           // characters, not bytes
        {field(DaoType::Text, 5), Value(u""_qs), 3315, {}},
        {field(DaoType::Text, 5, true), Value(u""_qs), 0, Value(u""_qs)},
        {field(DaoType::Text, 5), Value(u" "_qs), 0, Value(u" "_qs)},
        {field(DaoType::Text, 5), Value(12.5), 0, Value(u"12.5"_qs)},
        {field(DaoType::Text, 5), Value(1), 0, Value(u"1"_qs)},
        {field(DaoType::Text, 5), Value(), 0, Value()},
        {field(DaoType::Memo), Value(QString(400, u' ')), 0, Value(QString(400, u' '))},
        {field(DaoType::Long), Value(12.5), 0, Value(12)},
        {field(DaoType::Long), Value(13.5), 0, Value(14)},
        {field(DaoType::Long), Value(u" 00 "_qs), 0, Value(0)},
        {field(DaoType::Long), Value(u"7x"_qs), 3421, {}},
        {field(DaoType::Long), Value(u""_qs), 3421, {}},
        {field(DaoType::Long), Value(u"1,000"_qs), 3421, {}},
        {field(DaoType::Long), Value(u"&H10"_qs), 3421, {}},
        {field(DaoType::Byte), Value(256), 6, {}},
        {field(DaoType::Byte), Value(255), 0, Value(255)},
        {field(DaoType::Integer), Value(32768), 6, {}},
        {field(DaoType::Double), Value(u"2.5"_qs), 0, Value(2.5)},
        {field(DaoType::Double), Value(u"7x"_qs), 3421, {}},
        {field(DaoType::Date), Value(u"01.10.2024"_qs), 0, Value(QDate(2024, 10, 1))},
        {field(DaoType::Date), Value(0), 0, Value::fromDateSerial(0)},
        {field(DaoType::Date), Value(u"32.10.2024"_qs), 3421, {}},
        {field(DaoType::Boolean), Value(), 0, Value(false)},
        {field(DaoType::Boolean), Value(5), 0, Value(true)},
        {field(DaoType::Boolean), Value(u"True"_qs), 0, Value(true)},
        {field(DaoType::Boolean), Value(u"0"_qs), 0, Value(false)},
        {field(DaoType::Boolean), Value(u"evet"_qs), 3421, {}},
    };
    int i = 0;
    for (const Row& r : rows) {
        // The row's index, from 0, since the rows carry no name.
        SCOPED_TRACE(i++);
        try {
            const Value v = convertForField(r.f, r.in, Locale{});
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            EXPECT_EQ(r.error, 0);
            EXPECT_EQ(v, r.stored) << v.asString().toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), r.error);
        }
    }
}

TEST(FieldSetter, LocaleDecimalOfTheProgram)
{
    FieldInfo f;
    f.name = QStringLiteral("F");
    f.type = DaoType::Double;
    EXPECT_EQ(detail::convertForField(f, Value(u"2,5"_qs), Locale{u','}), Value(2.5));
    // With a point as decimal sign the comma is refused, not dropped (25) or taken as the end of
    // the number (2).
    EXPECT_THROW(detail::convertForField(f, Value(u"2,5"_qs), Locale{u'.'}), Error);
}

TEST(ErrorMapping, SqliteCodesToJetNumbersAndTheTextTheUserReads)
{
    // The user's text: the Jet number's text, then what it concerns.
    struct Row { int code; const char* message; int number; const char* concerns; };
    // The 19-family codes are SQLite's extended ones: 2067 is 8*256+19. Code 1 is general, so
    // there the message decides. A check named jet3163_G_Adi carries its number up to the first
    // underscore, and the rest, underscores included, is the field. Table and schema prefixes are
    // dropped: "main.Oda Listesi" is shown as "Oda Listesi".
    const Row rows[] = {
        {2067, "UNIQUE constraint failed: T.a, T.b", 3022, " (Alan: a, b)"},   // SQLITE_CONSTRAINT_UNIQUE
        {1555, "UNIQUE constraint failed: T.a", 3022, " (Alan: a)"},           // PRIMARYKEY
        {1299, "NOT NULL constraint failed: T.a", 3314, " (Alan: a)"},
        {787, "FOREIGN KEY constraint failed", 3201, ""},
        {275, "CHECK constraint failed: jet3163_G_Adi", 3163, " (Alan: G_Adi)"},
        {275, "CHECK constraint failed: jet3315_G Adi", 3315, " (Alan: G Adi)"},
        {275, "CHECK constraint failed: jet6_GR_NobetSaati", 6, " (Alan: GR_NobetSaati)"},
        {1, "no such table: X", 3078, " (Tablo: X)"},
        {1, "no such table: main.Oda Listesi", 3078, " (Tablo: Oda Listesi)"},
        {1, "no such column: T.abc", 3061, " (Alan: abc)"},
        {1, "near \"FROM\": syntax error", 3075, ""},
        {1, "no such function: foo", 3075, " (İşlev: foo)"},
        {1, "jet3464: tarih metni okunamadı", 3464, " (tarih metni okunamadı)"},
        {1, "jet5: Mid başlangıcı 1'den küçük olamaz", 5, " (Mid başlangıcı 1'den küçük olamaz)"},
        {5, "database is locked", 3260, nullptr},
        {13, "database or disk is full", 61, " (Dosya: /v/a.mdb)"},
        {26, "file is not a database", 3343, " (Dosya: /v/a.mdb)"},
        {11, "database disk image is malformed", 3343, " (Dosya: /v/a.mdb)"},
        {1, "something else", 3000, " (Dosya: /v/a.mdb)"},
    };
    for (const Row& r : rows) {
        const QString message = QString::fromUtf8(r.message);
        EXPECT_EQ(jetNumberFor(r.code, message), r.number) << r.message;
        // A null concerns skips the text check, while "" demands the number's text with nothing
        // after it.
        if (!r.concerns) continue;   // 3260 names the holder (LockFile)
        const QString base = r.number == 3000 ? u"Beklenmeyen veritabanı hatası."_qs : errorText(r.number);
        EXPECT_EQ(describeFailure(r.number, message, u"/v/a.mdb"_qs), base + QString::fromUtf8(r.concerns)) << r.message;
    }
}

TEST(LikePattern, EscapesTypedWildcards)
{
    // Each wildcard becomes a one-character class. The opening bracket has to be handled in the
    // same pass, or the brackets just added would be escaped again.
    EXPECT_EQ(escapeLike(u"a*b?c#d[e"_qs), u"a[*]b[?]c[#]d[[]e"_qs);
}

// A plain "" argument is UTF-8 of any length: texts that fit the argument's
// buffer are widened in place when ASCII, and a non-ASCII byte anywhere
// (first, in the middle, last, past the buffer) still decodes as UTF-8.
TEST(StrArgument, Utf8TextsOfEveryLengthAndPlace)
{
    // The Str lives only until the end of this expression, so its view is copied into a QString
    // before returning.
    const auto text = [](const char* s) { return Str(s).view().toString(); };
    // QString() equals any empty string, so this does not tell null from empty.
    EXPECT_EQ(text(nullptr), QString());
    EXPECT_EQ(text(""), QString());
    std::vector<std::string> cases;
    // Lengths just below, at and just above 16, 32 and 160, where a block or buffer edge would
    // show.
    for (int n : {1, 7, 15, 16, 17, 31, 32, 33, 159, 160, 161, 400}) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char('A' + i % 26);
        cases.push_back(s);
        cases.push_back(s + "Ç");
        // The letter takes two bytes in UTF-8 and replaces two, so the text keeps its n bytes; the
        // same holds for the one placed at byte 20 below.
        if (n >= 16) cases.push_back("ş" + s.substr(2));
        if (n >= 33) cases.push_back(s.substr(0, 20) + "ğ" + s.substr(22));
    }
    for (const std::string& s : cases) EXPECT_EQ(text(s.c_str()), QString::fromUtf8(s)) << s;
}

// A list parameter shares its items between copies; assigning over it, moving
// it and growing a vector of values keep every copy whole.
TEST(ValueList, CopiesMovesAndAssignmentsKeepTheItems)
{
    const QStringList siniflar{u"9-A"_qs, u"10-B"_qs, u"11-C"_qs};
    Value liste(siniflar);
    Value kopya = liste;
    EXPECT_EQ(kopya.list().size(), 3);
    EXPECT_TRUE(kopya == liste);
    Value metin(u"metin"_qs);
    metin = liste;                       // text → list
    liste = Value(7);                    // list → number: the copies keep the items
    EXPECT_EQ(metin.list().at(1).asString(), u"10-B"_qs);
    EXPECT_EQ(kopya.list().at(2).asString(), u"11-C"_qs);
    metin = metin;                       // self-assignment
    EXPECT_EQ(metin.list().size(), 3);
    Value tasinan = std::move(kopya);
    EXPECT_EQ(tasinan.list().size(), 3);
    EXPECT_TRUE(kopya.list().isEmpty());   // the moved-from value is usable and holds no list
    std::vector<Value> degerler;
    // Without a reserve the vector reallocates as it grows, so lists (odd i) and texts (even i)
    // are both relocated repeatedly. Element 3 holds {3, 4}.
    for (int i = 0; i < 100; ++i) degerler.push_back(i % 2 ? Value(QList<int>{i, i + 1}) : Value(QString::number(i)));
    for (int i = 0; i < 100; ++i) {
        if (i % 2) {
            EXPECT_EQ(degerler[size_t(i)].list().at(1).asInt(), i + 1);
        } else {
            EXPECT_EQ(degerler[size_t(i)].asString(), QString::number(i));
        }
    }
    // By now metin is the last holder of the items: liste became a number, kopya was moved from,
    // and tasinan is emptied here.
    tasinan = Value();
    EXPECT_EQ(metin.list().at(0).asString(), u"9-A"_qs);
}

// A plain "" argument is widened in place when it is ASCII, in groups of
// sixteen and eight bytes: every length, with a Turkish letter at every place.
TEST(StrArgument, EveryLengthAndEveryPlaceOfALetterOutsideAscii)
{
    // 0 to 40 covers no group at all, whole groups of eight and sixteen, and each leftover length
    // between them.
    for (int n = 0; n <= 40; ++n) {
        const std::string ascii = [&] {
            std::string t;
            for (int i = 0; i < n; ++i) t += char('a' + i % 26);
            return t;
        }();
        EXPECT_EQ(Str(ascii.c_str()).view(), QString::fromLatin1(ascii.c_str())) << n;
        for (int at = 0; at < n; ++at) {
            std::string t = ascii;
            // One byte gives way to two, so the letter can straddle a group's edge: at 15 it fills
            // bytes 15 and 16.
            t.replace(size_t(at), 1, "ş");
            EXPECT_EQ(Str(t.c_str()).view(), QString::fromUtf8(t.c_str())) << n << " " << at;
        }
    }
}
