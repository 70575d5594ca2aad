// TRNOCASE: one table of pairs checked by the comparison, by ORDER BY and by
// a unique index; and the Jet LIKE wildcards.

#include "DbTestSupport.h"
#include "platform/db/Internal.h"
#include "platform/text/TurkishText.h"

using namespace db;
using dbtest::errorOf;

namespace {
// Runs one table of string pairs through text::turkishCompare, SQL comparisons and a unique index,
// then checks column ordering and LIKE. The sign is the expected order of a against b, and 0 also
// means the pair collides as a duplicate key. A new pair must therefore hold in all three places
// and fit the 20-character column.
struct Pair { const char16_t* a; const char16_t* b; int sign; };
// Trailing spaces do not count but leading ones do: MAT equals MAT with two spaces, while a
// leading space sorts before the bare letter. Digits compare as text, so 10 comes before 9.
const Pair kPairs[] = {
    {u"ILIK", u"ılık", 0},   {u"İNCİ", u"inci", 0},   {u"Irmak", u"irmak", -1}, {u"Ç", u"ç", 0},
    {u"Ç", u"c", 1},         {u"Ş", u"S", 1},         {u"Ğ", u"G", 1},          {u"MAT", u"MAT  ", 0},
    {u"Can", u"Cansu", -1},  {u"Cansu", u"Çağla", -1}, {u"Çağla", u"Dilek", -1}, {u"Agah", u"Ağa", -1},
    {u"Irmak", u"İnci", -1}, {u"Oya", u"Ömer", -1},   {u"Ömer", u"Pelin", -1},  {u"Sevgi", u"Şule", -1},
    {u"Şule", u"Tuna", -1},  {u"Uğur", u"Ümit", -1},  {u"Ümit", u"Vedat", -1},  {u"Çağla", u"Zeynep", -1},
    {u"10", u"9", -1},       {u" a", u"a", -1},       {u"", u"   ", 0},
};
int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}  // namespace

TEST(Collation, ComparisonTable)
{
    for (const Pair& p : kPairs) {
        const QString a = QString::fromUtf16(p.a), b = QString::fromUtf16(p.b);
        EXPECT_EQ(sign(text::turkishCompare(a, b)), p.sign) << a.toStdString() << " / " << b.toStdString();
        // Swapping the operands must flip the sign, so each pair is listed in one direction only.
        EXPECT_EQ(sign(text::turkishCompare(b, a)), -p.sign);
    }
}

TEST(Collation, SameTableThroughSqlComparisonsAndUniqueIndex)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"c.mdb"_qs));
    for (const Pair& p : kPairs) {
        const QString a = QString::fromUtf16(p.a), b = QString::fromUtf16(p.b);
        // Literal comparisons get TRNOCASE from the shim.
        const Value lt = d.scalar(u"SELECT iif(? < ?, -1, iif(? = ?, 0, 1))"_qs, {a, b, a, b});
        // The four placeholders take a, b, a, b. Can and Cansu pass the first test and give -1; Ç
        // and c fail both and give 1.
        EXPECT_EQ(lt.asInt(), p.sign) << a.toStdString() << " / " << b.toStdString();
    }
    d.schema().createTable(u"T"_qs, {FieldDef::text(u"A"_qs, 20)}, {{u"U"_qs, {u"A"_qs}, false, true}});
    for (const Pair& p : kPairs) {
        // Strings recur across pairs, such as Cansu, so a row left from the previous round would
        // make the first insert collide.
        d.execute(u"DELETE FROM T"_qs);
        d.execute(u"INSERT INTO T (A) VALUES (?)"_qs, {QString::fromUtf16(p.a)}, FailOnError);
        const int e = errorOf([&] { d.execute(u"INSERT INTO T (A) VALUES (?)"_qs, {QString::fromUtf16(p.b)}, FailOnError); });
        // ILIK then ılık must raise 3022, while Ç then c stores both rows and gives 0.
        EXPECT_EQ(e, p.sign == 0 ? 3022 : 0) << QString::fromUtf16(p.a).toStdString();
    }
}

TEST(Collation, OrderByColumnFollowsTurkishAlphabet)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"c.mdb"_qs));
    d.schema().createTable(u"T"_qs, {FieldDef::text(u"A"_qs, 20)});
    // Plain code point order would put ali after the capitals and Ç after every ASCII letter, so
    // this input tells the two orders apart.
    const QStringList in = {u"Zeynep"_qs, u"Çağla"_qs, u"Can"_qs, u"İnci"_qs, u"Irmak"_qs, u"Ömer"_qs, u"Oya"_qs, u"ali"_qs};
    for (const QString& s : in) d.execute(u"INSERT INTO T (A) VALUES (?)"_qs, {s}, FailOnError);
    QStringList out;
    for (Recordset rs = d.query(u"SELECT A FROM T ORDER BY A"_qs); !rs.eof(); rs.moveNext()) out << rs.fields(0).asString();
    EXPECT_EQ(out, (QStringList{u"ali"_qs, u"Can"_qs, u"Çağla"_qs, u"Irmak"_qs, u"İnci"_qs, u"Oya"_qs, u"Ömer"_qs, u"Zeynep"_qs}));
    // Function results compare with the same rule once the shim adds the collation.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM T WHERE UCase(A) = 'ALİ'"_qs).asInt(), 1);
    // Only Çağla matches; Can does not, because C and Ç are different letters.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM T WHERE Left(A,1)='ç'"_qs).asInt(), 1);
}

TEST(Like, JetWildcardsWithTurkishFold)
{
    struct Row { const char16_t* pattern; const char16_t* text; bool match; };
    // Unlike the comparison, a trailing space counts here, and % and _ are ordinary characters.
    // Kalın fails because ı is not i.
    const Row rows[] = {
        {u"*ali*", u"Aslı", false}, {u"*ali*", u"VALİ", true},  {u"*ali*", u"Kalın", false},
        {u"ILIK", u"ılık", true},    {u"a?c", u"abc", true},     {u"a?c", u"ac", false},
        {u"#-A", u"9-A", true},      {u"#-A", u"X-A", false},    {u"[a-c]x", u"bx", true},
        {u"[!a-c]x", u"bx", false},  {u"a[*]", u"a*", true},     {u"a[*]", u"ab", false},
        {u"100%", u"100%", true},    {u"a_b", u"axb", false},    {u"MAT", u"MAT ", false},
        {u"*", u"", true},           {u"Ç*", u"çağla", true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(detail::jetLike(QString::fromUtf16(r.pattern), QString::fromUtf16(r.text)), r.match)
            << QString::fromUtf16(r.pattern).toStdString() << " ~ " << QString::fromUtf16(r.text).toStdString();
    }
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"c.mdb"_qs));
    EXPECT_EQ(d.scalar(u"SELECT 'VALİ' LIKE '*ali*'"_qs).asInt(), 1);
    // Without escapeLike the pattern would be three wildcards and would match xy as well, which
    // the next check rules out.
    EXPECT_EQ(d.scalar(u"SELECT 'x*y' LIKE ?"_qs, {u"*"_qs + escapeLike(u"*"_qs) + u"*"_qs}).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT 'xy' LIKE ?"_qs, {u"*"_qs + escapeLike(u"*"_qs) + u"*"_qs}).asInt(), 0);
}
