// The dialect shim: Jet text → SQLite text, one row per construct the
// program uses; every result must also prepare on a fixture file.

#include "DbTestSupport.h"
#include "platform/db/JetSql.h"
#include "platform/sys/Clock.h"

using namespace db;
using dbtest::errorOf;

namespace {
// Tests the rewriting of Jet SQL into SQLite SQL, both as text and by its results. The pairs in
// kCases are compared as plain strings in one test, and their Jet halves are run through Database
// in another, so a new pair also needs its tables and columns in that test's fixture. The pairs in
// kMeanings go through answer(), which turns a query's first column, or its error number, into one
// string to compare. Refused constructs are checked by number through errorOf, where 0 stands for
// no error.
struct Case { const char* jet; const char* sqlite; };

// Without a Date/Time column test: the plain rewrite.
const Case kCases[] = {
    {"Delete * From Kullanicilar Where Usr_KullaniciAdi='x'",
     "Delete From Kullanicilar Where Usr_KullaniciAdi='x'"},
    {"UPDATE Oda SET ODA_CINSIYET=0 WHERE ISNULL(ODA_CINSIYET)",
     "UPDATE Oda SET ODA_CINSIYET=0 WHERE ((ODA_CINSIYET) IS NULL)"},
    {"SELECT * FROM OgrenciGenel WHERE NOT ISNULL(Ogr_Numarasi)",
     "SELECT * FROM OgrenciGenel WHERE NOT ((Ogr_Numarasi) IS NULL) ORDER BY rowid"},
    {"SELECT * FROM Gorevli Where Ogr_Adi & ' ' & Ogr_Soyadi = 'Ali Can'",
     "SELECT * FROM Gorevli Where jet_cat(Ogr_Adi, ' ', Ogr_Soyadi) = 'Ali Can' COLLATE TRNOCASE ORDER BY rowid"},
    {"SELECT (G.Ogr_Adi & ' ' & G.Ogr_Soyadi) As AdiSoyadi FROM OgrenciGenel G",
     "SELECT (jet_cat(G.Ogr_Adi, ' ', G.Ogr_Soyadi)) As AdiSoyadi FROM OgrenciGenel G ORDER BY rowid"},
    {"SELECT Trim('' & Ogr_Nufus_Dogum_Tarih) FROM OgrenciGenel",
     "SELECT Trim(jet_cat('', Ogr_Nufus_Dogum_Tarih)) FROM OgrenciGenel ORDER BY rowid"},
    {"SELECT SUM(IIF(ETUTDEVAM.TXTDEVAMSIZLIKTURU='Y',1,0)) AS X FROM ETUTDEVAM",
     "SELECT SUM(IIF(ETUTDEVAM.TXTDEVAMSIZLIKTURU='Y',1,0)) AS X FROM ETUTDEVAM"},
    {"Select * from ODA  order by Oda_bina_no, oda_kat_no, val(oda_oda_no)",
     "Select * from ODA  order by Oda_bina_no, oda_kat_no, val(oda_oda_no)"},
    {"SELECT * FROM OgrenciGenel WHERE Left(Ogr_Adi,1)='Ç'",
     "SELECT * FROM OgrenciGenel WHERE jet_left(Ogr_Adi,1)='Ç' COLLATE TRNOCASE ORDER BY rowid"},
    {"SELECT * FROM Okul LEFT JOIN BOLUMLER ON Okul.Okul_No = BOLUMLER.LNGOKULNO",
     "SELECT * FROM Okul LEFT JOIN BOLUMLER ON Okul.Okul_No = BOLUMLER.LNGOKULNO"},
    {"select * from Okul Where TRIM(UCASE(Okul_Adi))='FEN LİSESİ';",
     "select * from Okul Where TRIM(UCASE(Okul_Adi))='FEN LİSESİ' COLLATE TRNOCASE ORDER BY rowid"},
    {"SELECT * FROM EvciIzinleri WHERE CikisTarihi>=CDate('01.03.2024')",
     "SELECT * FROM EvciIzinleri WHERE CikisTarihi>=CDate('01.03.2024') ORDER BY rowid"},
    {"SELECT * FROM OgrenciGenel WHERE Ogr_Adi LIKE '*ali*'",
     "SELECT * FROM OgrenciGenel WHERE Ogr_Adi LIKE '*ali*' ORDER BY rowid"},
    {"SELECT * FROM T WHERE Y = TRUE AND NAME = FALSE",
     "SELECT * FROM T WHERE Y = -1 AND NAME = 0 ORDER BY rowid"},
    {"SELECT [Ogr_Adi] FROM [OgrenciGenel]", "SELECT \"Ogr_Adi\" FROM \"OgrenciGenel\" ORDER BY rowid"},
    {"INSERT INTO BOLUMLER (LNGOKULNO,LNGBOLUMSIRA,TXTBOLUMACIKLAMA) VALUES (3,1,'FEN')",
     "INSERT INTO BOLUMLER (LNGOKULNO,LNGBOLUMSIRA,TXTBOLUMACIKLAMA) VALUES (3,1,'FEN')"},
    {"UPDATE OgrenciKonaklik SET A_Ogr_Bina_No=NULL,A_Ogr_Kat_No='x' WHERE A_Ogr_Konaklik_No='5'",
     "UPDATE OgrenciKonaklik SET A_Ogr_Bina_No=NULL,A_Ogr_Kat_No='x' WHERE A_Ogr_Konaklik_No='5'"},
    {"Select Count (ogr_numarasi) as Toplam_Ogr From OgrenciGenel",
     "Select Count (ogr_numarasi) as Toplam_Ogr From OgrenciGenel"},
    {"SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel", "SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel ORDER BY 1"},
    {"SELECT DISTINCT OgrenciGenel.Ogr_Sinif AS SINIF From ogrencigenel ORDER BY OgrenciGenel.Ogr_Sinif; ",
     "SELECT DISTINCT OgrenciGenel.Ogr_Sinif AS SINIF From ogrencigenel ORDER BY OgrenciGenel.Ogr_Sinif"},
    {"Select Oda_bina_no from Oda group by Oda_bina_no",
     "Select Oda_bina_no from Oda group by Oda_bina_no ORDER BY Oda_bina_no"},
    {"select ogr_sinif,count(ogr_sinif) as sinifsayi from OgrenciGenel group by Ogr_Sinif HAVING count(*)>1",
     "select ogr_sinif,count(ogr_sinif) as sinifsayi from OgrenciGenel group by Ogr_Sinif HAVING count(*)>1 ORDER BY Ogr_Sinif"},
    {"SELECT * FROM Oda WHERE (((Oda.ODA_Turu)='Y')) GROUP BY Oda.ODA_Bina_No",
     "SELECT * FROM Oda WHERE (((Oda.ODA_Turu)='Y' COLLATE TRNOCASE)) GROUP BY Oda.ODA_Bina_No ORDER BY Oda.ODA_Bina_No"},
    {"SELECT * FROM OgrenciGenel WHERE Ogr_Sinif IN ('9-A','10-B')",
     "SELECT * FROM OgrenciGenel WHERE Ogr_Sinif IN ('9-A','10-B') ORDER BY rowid"},
    {"SELECT * FROM OgrenciGenel Where ogr_sinif between  '9' and '12' ",
     "SELECT * FROM OgrenciGenel Where ogr_sinif between  '9' and '12' ORDER BY rowid"},
    {"SELECT * FROM ETUTDEVAM WHERE 1=1  AND ( LNGOGRNO >= 100 AND LNGOGRNO <= 200)  ORDER BY LNGOGRNO,TXTTARIH ",
     "SELECT * FROM ETUTDEVAM WHERE 1=1  AND ( LNGOGRNO >= 100 AND LNGOGRNO <= 200)  ORDER BY LNGOGRNO,TXTTARIH"},
    {"SELECT * FROM Oda WHERE ODA_Kat_No='1'and ODA_Turu='Y'",
     "SELECT * FROM Oda WHERE ODA_Kat_No='1'and ODA_Turu='Y' ORDER BY rowid"},
    {"SELECT * FROM T WHERE A = 'it''s' AND B = \"x\"",
     "SELECT * FROM T WHERE A = 'it''s' AND B = 'x' ORDER BY rowid"},
    {"SELECT * FROM T WHERE A = 'a & b' AND B = 'Left(x)'",
     "SELECT * FROM T WHERE A = 'a & b' AND B = 'Left(x)' ORDER BY rowid"},
    {"SELECT * FROM T WHERE A = ?", "SELECT * FROM T WHERE A = ? ORDER BY rowid"},
    // A literal against an expression gets the collation; against a bare column it needs none.
    {"SELECT * FROM T WHERE ? = trim(A) OR 'x' = T.A OR A || B = 'y' OR trim(B) BETWEEN 'a' AND 'b'",
     "SELECT * FROM T WHERE ? COLLATE TRNOCASE = trim(A) OR 'x' = T.A OR A || B = 'y' COLLATE TRNOCASE OR trim(B) BETWEEN 'a' COLLATE TRNOCASE AND 'b' COLLATE TRNOCASE ORDER BY rowid"},
    {"SELECT * FROM OgrenciKonaklik , OgrenciGenel where Ogr_Konaklik_No= A_Ogr_Konaklik_No",
     "SELECT * FROM OgrenciKonaklik , OgrenciGenel where Ogr_Konaklik_No= A_Ogr_Konaklik_No"},
};
}  // namespace

// The comparison is exact, down to letter case and double blanks. The pairs fix where an order is
// added: a plain one-table SELECT gets ORDER BY rowid, SELECT DISTINCT gets ORDER BY 1, and a
// grouped query is ordered by its group column. Joins, ungrouped totals and queries with their own
// ORDER BY get none, and a closing semicolon is dropped.
TEST(JetSqlShim, GoldenRewrites)
{
    for (const Case& c : kCases) {
        // The table holds Turkish letters such as those in 'FEN LİSESİ', so both halves are
        // decoded as UTF-8. The Jet text is printed to show which pair failed.
        EXPECT_EQ(rewriteJetSql(QString::fromUtf8(c.jet)).sql, QString::fromUtf8(c.sqlite)) << c.jet;
    }
}

// The flag changes only the verb: OR IGNORE goes right after INSERT or UPDATE and the rest of the
// statement stays as it was.
TEST(JetSqlShim, OrIgnoreOnlyWithoutFailOnError)
{
    EXPECT_EQ(rewriteJetSql(u"INSERT INTO T (A) VALUES (1)", ShimOrIgnore).sql, u"INSERT OR IGNORE INTO T (A) VALUES (1)"_qs);
    EXPECT_EQ(rewriteJetSql(u"UPDATE T SET A=1", ShimOrIgnore).sql, u"UPDATE OR IGNORE T SET A=1"_qs);
    // SQLite's DELETE has no OR IGNORE clause, so adding one would make the statement a syntax
    // error.
    EXPECT_EQ(rewriteJetSql(u"DELETE FROM T", ShimOrIgnore).sql, u"DELETE FROM T"_qs);
}

TEST(JetSqlShim, DateColumnsInTextFunctions)
{
    // Stands in for a look-up of Date/Time columns. It ignores its first argument and compares the
    // bare column name in any case, so N.GR_Tarih below is recognised only if the name arrives
    // without its "N." qualifier.
    auto isDate = [](QStringView, QStringView col) { return col.compare(u"GR_Tarih", Qt::CaseInsensitive) == 0; };
    // The wrapper goes directly around the column, inside trim, so trim works on the date's text.
    // The quoted date then stands against an expression and gets the collation, while GR_Nobet_No,
    // for which isDate is false, stays bare.
    EXPECT_EQ(rewriteJetSql(u"SELECT * FROM Nobet where trim(GR_Tarih)='01.03.2024' and GR_Nobet_No=3", 0, isDate).sql,
              u"SELECT * FROM Nobet where trim(jet_dtext(GR_Tarih))='01.03.2024' COLLATE TRNOCASE and GR_Nobet_No=3 ORDER BY rowid"_qs);
    // The qualifier moves into the wrapper with its column, and the wrapped column becomes an
    // argument of jet_cat.
    EXPECT_EQ(rewriteJetSql(u"SELECT N.GR_Tarih & '-' FROM Nobet N", 0, isDate).sql,
              u"SELECT jet_cat(jet_dtext(N.GR_Tarih), '-') FROM Nobet N ORDER BY rowid"_qs);
}

// No database is opened here, so the refusal has to come from the rewriter itself. That matters
// for texts SQLite would accept, such as VACUUM.
TEST(JetSqlShim, UnsupportedConstructsAre3075)
{
    // The last entry differs from the closing semicolon allowed in kCases: here a second statement
    // follows it. The entry with 'open has a quote that is never closed.
    const char* bad[] = {
        "SELECT TOP 5 * FROM T", "SELECT DISTINCTROW A FROM T", "TRANSFORM Count(A) SELECT B FROM T PIVOT C",
        "SELECT A INTO X FROM T", "SELECT * FROM T IN 'other.mdb'", "PARAMETERS p Long; SELECT * FROM T",
        "UPDATE A INNER JOIN B ON A.x = B.x SET A.y = 1", "VACUUM", "SELECT * FROM T WHERE A = 'open",
        "SELECT 1; DELETE FROM T",
    };
    // A text that is wrongly accepted shows up as 0 against 3075.
    for (const char* sql : bad) EXPECT_EQ(errorOf([&] { rewriteJetSql(QString::fromUtf8(sql)); }), 3075) << sql;
}

TEST(JetSqlShim, ListParameterExpansion)
{
    // The second argument is the zero-based index of the mark and the third is how many marks
    // replace it. Mark 0 becomes three, and the question mark inside quotes is neither changed nor
    // counted.
    EXPECT_EQ(expandParameter(u"SELECT * FROM T WHERE A IN (?) AND B = '?' AND C = ?", 0, 3),
              u"SELECT * FROM T WHERE A IN (?,?,?) AND B = '?' AND C = ?"_qs);
    // Index 1 picks the second mark and leaves the first alone. Only the placement in the text is
    // checked.
    EXPECT_EQ(expandParameter(u"A IN (?) AND C = ?", 1, 2), u"A IN (?) AND C = ?,?"_qs);
    // An empty list becomes NULL. Nothing equals NULL, so the condition matches no row, and no
    // mark is left waiting for a value.
    EXPECT_EQ(expandParameter(u"A IN (?)", 0, 0), u"A IN (NULL)"_qs);

    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    // The list fills two marks, so 5 must move on to the third. Lower-case '9-a' still finds class
    // 9-A, because the column compares without regard to case.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Sinif IN (?) AND Ogr_Numarasi > ?"_qs,
                       {QStringList{u"9-a"_qs, u"10-B"_qs}, 5})
                  .asInt(),
              3);   // 9-A: 12, 25; 10-B: 7
    // An empty list of numbers gives a count of 0 instead of an error.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (?)"_qs, {QList<int>{}}).asInt(), 0);
}

// The Jet text is passed in, not the expected SQLite text, so the rewriting done inside Database
// is exercised too. The tables start empty: this shows that each statement runs, not which rows it
// finds.
TEST(JetSqlShim, EveryGoldenRewritePreparesOnAFixture)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"f.mdb"_qs));
    // Tables with every column the cases name.
    d.execute(u"CREATE TABLE Kullanicilar (Usr_KullaniciAdi TEXT(20))"_qs);
    // SQLite matches column names in any case, so Oda_bina_no also serves the pair that groups by
    // Oda.ODA_Bina_No.
    d.execute(u"CREATE TABLE Oda (ODA_CINSIYET LONG, Oda_bina_no TEXT(5), oda_kat_no TEXT(5), oda_oda_no TEXT(5), ODA_Turu TEXT(1), ODA_Bina_No2 LONG)"_qs);
    d.execute(u"CREATE TABLE OgrenciGenel (Ogr_Numarasi LONG, Ogr_Adi TEXT(30), Ogr_Soyadi TEXT(30), Ogr_Nufus_Dogum_Tarih TEXT(10), Ogr_Sinif TEXT(10), Ogr_Konaklik_No LONG)"_qs);
    d.execute(u"CREATE TABLE Gorevli (Ogr_Adi TEXT(30), Ogr_Soyadi TEXT(30))"_qs);
    d.execute(u"CREATE TABLE ETUTDEVAM (TXTDEVAMSIZLIKTURU TEXT(1), LNGOGRNO LONG, TXTTARIH TEXT(8))"_qs);
    d.execute(u"CREATE TABLE Okul (Okul_No LONG, Okul_Adi TEXT(50))"_qs);
    d.execute(u"CREATE TABLE BOLUMLER (LNGOKULNO LONG, LNGBOLUMSIRA LONG, TXTBOLUMACIKLAMA TEXT(50))"_qs);
    d.execute(u"CREATE TABLE EvciIzinleri (CikisTarihi DATE)"_qs);
    // Y and NAME are Yes/No columns for the pair whose TRUE and FALSE become -1 and 0.
    d.execute(u"CREATE TABLE T (A TEXT(10), B TEXT(10), Y YESNO, NAME YESNO)"_qs);
    // The A_ prefix keeps A_Ogr_Konaklik_No distinct from the column in OgrenciGenel, so the pair
    // joining both tables can name them without qualifiers.
    d.execute(u"CREATE TABLE OgrenciKonaklik (A_Ogr_Bina_No TEXT(5), A_Ogr_Kat_No TEXT(5), A_Ogr_Konaklik_No LONG)"_qs);
    for (const Case& c : kCases) {
        QString sql = QString::fromUtf8(c.jet);
        Params params;
        // One value is enough because no pair has more than one parameter mark. A pair with two
        // would need this extended.
        if (sql.contains(u'?')) params.push_back(Value(u"x"_qs));
        const int e = errorOf([&] {
            // The pairs mix "Select", "select" and "SELECT", hence the test in any case.
            // Everything else goes through execute.
            if (sql.startsWith(u"select", Qt::CaseInsensitive)) d.query(sql, params);
            else d.execute(sql, params, FailOnError);
        });
        EXPECT_EQ(e, 0) << c.jet;
    }
}

// ---- Jet's answers: each expression or query gives what Jet gives, or is
// refused with 3075; never SQLite's own different answer.

namespace {

// The first column of every row, joined with ","; texts quoted, Null as
// "Null", or "HATA n" for an error.
QString answer(Database& d, const QString& sql)
{
    // The opening and the whole walk are inside the try, so an error at a later row discards the
    // cells gathered so far and only the error number is returned.
    try {
        QStringList cells;
        // A query without rows skips the loop and gives an empty string.
        for (Recordset rs = d.query(sql); !rs.eof(); rs.moveNext()) {
            // Further columns are not looked at: "SELECT Round(2.5), Round(-2.5)" yields just 3,
            // which is why Round(-2.5) has an entry of its own.
            const Value v = rs.fields(0).value();
            // Null must be tested first, because asString() gives an empty text for it and the
            // cell would come out blank.
            if (v.isNull()) cells << u"Null"_qs;
            else if (v.kind() == Value::Kind::Text) cells << u'\'' + v.asString() + u'\'';
            else cells << v.asString();
        }
        return cells.join(u',');
    } catch (const Error& e) {
        return u"HATA "_qs + QString::number(e.number());
    }
}

// The expected half is written as answer() formats it, so its quotes count: 5 is a number and 'x3'
// a text.
struct Meaning { const char* jet; const char* expected; };

// Some worked entries: in 'x' & 1 + 2 the sum is made first, giving 'x3'. DateSerial(2024, 13, 0)
// takes month 13 as January 2025 and day 0 as the day before its first, so 31.12.2024.
// DateSerial(24, 2, 30) reads 24 as 2024, whose February has 29 days, so day 30 falls on
// 01.03.2024.
const Meaning kMeanings[] = {
    // "+" joins texts, adds numbers (a numeric text too), keeps Null; "&" binds looser.
    {"SELECT 'ab' + 'cd'", "'abcd'"},
    {"SELECT '2' + 3", "5"},
    {"SELECT 1 + 2 * 3 - 4 + 5", "8"},
    {"SELECT -(2 + 3) + 1", "-4"},
    {"SELECT 'x' & 1 + 2", "'x3'"},
    {"SELECT Null + 'a'", "Null"},
    {"SELECT 'a' + 1", "HATA 3464"},
    {"SELECT A + B FROM M WHERE K = 1", "'ömer ÖMER '"},
    // Null & Null is Null; Null beside a text is "".
    {"SELECT Null & Null", "Null"},
    {"SELECT Null & 'a' & Null", "'a'"},
    // True is -1: IsNull as a value.
    {"SELECT IsNull(Null), IsNull(1)", "-1"},
    {"SELECT K FROM M WHERE IsNull(C) = True ORDER BY K", "2"},
    {"SELECT K FROM M WHERE NOT IsNull(C) ORDER BY K", "1,3"},
    {"SELECT Sum(IIf(IsNull(C), 1, 0)) FROM M", "1"},
    // Jet's own functions over SQLite's namesakes.
    {"SELECT InStr('İSTANBUL', 'tan')", "3"},
    {"SELECT InStr(4, 'abcabc', 'B')", "5"},
    {"SELECT InStr(1, 'abc', 'B', 0)", "0"},
    {"SELECT InStr('abc', Null)", "Null"},
    {"SELECT Round(2.5), Round(-2.5)", "3"},
    {"SELECT Round(-2.5)", "-3"},
    {"SELECT Round(1.005, 2)", "1.01"},
    {"SELECT Round(7)", "7"},
    {"SELECT Format(1234.5, '0.00')", "'1234.50'"},
    {"SELECT Format(D, 'yyyy-mm-dd') FROM M WHERE K = 1", "'2024-03-01'"},
    {"SELECT Format(D) FROM M WHERE K = 1", "'01.03.2024'"},
    {"SELECT Date(), Now()", "45566"},
    {"SELECT Len('çağ'), Len(Null)", "3"},
    {"SELECT Nz(Null, 5)", "5"},
    {"SELECT Nz(C) FROM M WHERE K = 2", "''"},
    {"SELECT Year(D) FROM M WHERE K = 1", "2024"},
    {"SELECT Month(D) & '/' & Day(D) FROM M WHERE K = 1", "'3/1'"},
    {"SELECT Format(DateSerial(2024, 13, 0), 'dd.mm.yyyy')", "'31.12.2024'"},
    {"SELECT Format(DateSerial(24, 2, 30), 'dd.mm.yyyy')", "'01.03.2024'"},
    // Text expressions compare, list, sort and group by the Turkish collation.
    {"SELECT K FROM M WHERE Trim(A) = Trim(B)", "1"},
    {"SELECT K FROM M WHERE Trim(A) = 'ÖMER'", "1"},
    {"SELECT K FROM M WHERE UCase(A) IN ('Ömer', 'çAğLa')", "1,3"},
    {"SELECT A FROM M ORDER BY UCase(A)", "'çağla','ömer','Zeynep'"},
    {"SELECT Count(*) FROM M GROUP BY Trim(C) ORDER BY Trim(C)", "1,2"},
    // A Date column against a quoted date.
    {"SELECT K FROM M WHERE D = '01.03.2024'", "1"},
    {"SELECT K FROM M WHERE '02.03.2024' <= D ORDER BY K", "2,3"},
    {"SELECT K FROM M WHERE M.D BETWEEN '02.03.2024' AND '02.03.2024'", "2"},
    {"SELECT K FROM M WHERE D IN ('01.03.2024', '03.03.2024') ORDER BY K", "1,3"},
    {"SELECT K FROM M WHERE D = 'yarın'", "HATA 3464"},
    // Refused: no Jet meaning here.
    {"SELECT Date('now')", "HATA 3075"},
    {"SELECT Format(1, '0', 2)", "HATA 3075"},
    {"SELECT K FROM M WHERE D = #03/01/2024#", "HATA 3075"},
};

}  // namespace

// The entries only read, so they don't affect each other and all share the three rows below.
TEST(JetSqlShim, ExpressionsGiveJetsAnswers)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"j.mdb"_qs));
    d.execute(u"CREATE TABLE M (K LONG, A TEXT(10), B TEXT(10), C TEXT(10), D DATE)"_qs);
    // A and B differ in case and outer blanks, so Trim(A) = Trim(B) holds only if the comparison
    // ignores case, Ö included.
    d.execute(u"INSERT INTO M VALUES (1, 'ömer', ' ÖMER ', 'Ali', CDate('01.03.2024'))"_qs, {}, FailOnError);
    // The only row whose C is Null. It makes the IsNull sum 1 and forms the group of one that
    // sorts first in "1,2".
    d.execute(u"INSERT INTO M VALUES (2, 'Zeynep', 'x', Null, CDate('02.03.2024'))"_qs, {}, FailOnError);
    // Trimmed, 'ALİ ' equals the 'Ali' of row 1 under Turkish case rules, where i pairs with İ.
    // Together they are the group of two.
    d.execute(u"INSERT INTO M VALUES (3, 'çağla', 'y', 'ALİ ', CDate('03.03.2024'))"_qs, {}, FailOnError);
    // Fixes today for the Date() entry: 1 October 2024 is day 45566 counted from 30 December 1899.
    // Noon would add .5, so the whole number also shows that Date() drops the time.
    sys::FakeClock clock(QDateTime(QDate(2024, 10, 1), QTime(12, 0)));
    // Declared after the clock it refers to, so it is destroyed first.
    sys::ScopedClock useClock(sys::setClock, clock);
    for (const Meaning& m : kMeanings) {
        const QString sql = QString::fromUtf8(m.jet);
        EXPECT_EQ(answer(d, sql), QString::fromUtf8(m.expected)) << m.jet;
    }
    // A date text bound to a parameter is read as a date too.
    EXPECT_EQ(d.scalar(u"SELECT K FROM M WHERE D = ?"_qs, {u"02.03.2024"_qs}).asInt(), 2);
}
