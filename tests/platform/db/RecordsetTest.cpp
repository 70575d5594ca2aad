// Recordset behaviour: navigation, Seek, editing, fields and their metadata.

#include "DbTestSupport.h"
#include "platform/db/Internal.h"
#include "platform/text/TurkishText.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <sqlite3.h>

using namespace db;
using dbtest::errorOf;

TEST(Recordset, NavigationFollowsDaoRules)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"SELECT * FROM OgrenciGenel WHERE Ogr_Sinif = '9-A' ORDER BY Ogr_Numarasi"_qs);
    EXPECT_EQ(rs.recordCount(), 3);   // exact without MoveLast
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.fields(u"ogr_adi"_qs).asString(), u"Çağla"_qs);
    rs.moveLast();
    EXPECT_EQ(rs.fields(u"Ogr_Numarasi"_qs).asInt(), 25);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs.fields(0).value(); }), 3021);
    rs.moveFirst();   // after EOF
    EXPECT_EQ(rs.absolutePosition(), 0);
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(errorOf([&] { rs.movePrevious(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs.fields(u"Yok"_qs); }), 3265);
}

TEST(Recordset, EmptyResultIsBofAndEofAndMovesAreNoOps)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    for (RsType t : {RsType::Dynaset, RsType::Snapshot}) {
        Recordset rs = d.openRecordset(u"SELECT * FROM OgrenciGenel WHERE Ogr_Sinif = 'yok'"_qs, t);
        EXPECT_TRUE(rs.bof());
        EXPECT_TRUE(rs.eof());
        EXPECT_EQ(rs.recordCount(), 0);
        EXPECT_EQ(errorOf([&] { rs.moveFirst(); rs.moveLast(); }), 0);
        EXPECT_EQ(rs.absolutePosition(), -1);
    }
}

TEST(Recordset, NullSafeReadsAndDaoTypesOfQueryColumns)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.query(u"SELECT G.Ogr_Adi, G.Ogr_Kayit_Tarihi AS KT, G.Ogr_Yemek, Count(*) AS Sayi, 'x' & Null AS E "
                           u"FROM OgrenciGenel AS G WHERE Ogr_Konaklik_No = ?"_qs, {1});
    EXPECT_TRUE(rs.fields(u"KT"_qs).isNull());
    EXPECT_EQ(rs.fields(u"kt"_qs).asString(), QString());
    EXPECT_EQ(rs.fields(u"KT"_qs).asInt(), 0);
    EXPECT_FALSE(rs.fields(u"Ogr_Yemek"_qs).asBool());
    EXPECT_EQ(rs.fields(u"Ogr_Yemek"_qs).value(), Value(false));   // never Null
    EXPECT_EQ(rs.fields(u"E"_qs).asString(), u"x"_qs);
    EXPECT_EQ(rs.fieldInfo(0).type, DaoType::Text);
    EXPECT_EQ(rs.fieldInfo(0).size, 30);
    EXPECT_EQ(rs.fieldInfo(0).sourceTable, u"OgrenciGenel"_qs);
    EXPECT_EQ(rs.fieldInfo(1).type, DaoType::Date);
    EXPECT_EQ(rs.fieldInfo(2).type, DaoType::Boolean);
    EXPECT_EQ(rs.fieldInfo(3).type, DaoType::Long);
    EXPECT_EQ(rs.fields(u"OgrenciGenel.Ogr_Adi"_qs).asString(), u"Zeynep"_qs);
    // Unnamed expressions get Jet's names.
    Recordset e = d.query("SELECT count(*), Ogr_Adi & '-', 1 + 1 AS Iki FROM OgrenciGenel");
    EXPECT_EQ(e.fieldNames(), (QStringList{u"Expr1000"_qs, u"Expr1001"_qs, u"Iki"_qs}));
}

TEST(Recordset, DuplicateResultNamesGiveTheFirst)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.query(u"SELECT A.Ogr_Adi, B.Ogr_Adi FROM OgrenciGenel A, OgrenciGenel B "
                           u"WHERE A.Ogr_Konaklik_No = 1 AND B.Ogr_Konaklik_No = 2"_qs);
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Zeynep"_qs);
    EXPECT_EQ(rs.fields(1).asString(), u"Ali"_qs);
}

TEST(Recordset, AddNewAppliesDefaultsAndWritesOnlyAssignedFields)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"a.mdb"_qs));
    FieldDef cins = FieldDef::of(u"ODA_CINSIYET"_qs, DaoType::Long);
    cins.defaultValue = Value(0);
    FieldDef turu = FieldDef::text(u"ODA_Turu"_qs, 1);
    turu.defaultValue = Value(u"Y"_qs);
    d.schema().createTable(u"Oda"_qs, {FieldDef::text(u"ODA_Bina_No"_qs, 5), cins, turu, FieldDef::of(u"ODA_Dolu"_qs, DaoType::Boolean)});
    Recordset rs = d.openRecordset(u"Oda"_qs, RsType::Dynaset);
    rs.addNew();
    EXPECT_EQ(rs.editMode(), EditMode::Add);
    EXPECT_EQ(rs.fields(u"ODA_Turu"_qs).asString(), u"Y"_qs);   // reads return the buffer
    rs.fields(u"ODA_Bina_No"_qs) = u"A"_qs;
    rs.update();
    EXPECT_EQ(rs.recordCount(), 1);
    Recordset check = d.query(u"SELECT * FROM Oda"_qs);
    EXPECT_EQ(check.fields(u"ODA_CINSIYET"_qs).asInt(), 0);
    EXPECT_EQ(check.fields(u"ODA_Turu"_qs).asString(), u"Y"_qs);
    EXPECT_EQ(check.fields(u"ODA_Dolu"_qs).value(), Value(false));
}

TEST(Recordset, FailedUpdateKeepsTheBufferAndWritesNothing)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    rs.addNew();
    EXPECT_EQ(errorOf([&] { rs.fields(u"Ogr_Adi"_qs) = QString(31, u'x'); }), 3163);   // too long
    EXPECT_EQ(errorOf([&] { rs.fields(u"Ogr_Numarasi"_qs) = u"abc"_qs; }), 3421);
    rs.fields(u"Ogr_Konaklik_No"_qs) = 1;   // taken
    rs.fields(u"Ogr_Adi"_qs) = u"Yeni"_qs;
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3022);
    EXPECT_EQ(rs.editMode(), EditMode::Add);
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Yeni"_qs);
    rs.fields(u"Ogr_Konaklik_No"_qs) = 99;
    rs.update();
    EXPECT_EQ(d.scalar(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=99"_qs).asString(), u"Yeni"_qs);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 7);
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3020);
}

TEST(Recordset, MoveDuringEditDiscardsTheBuffer)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"SELECT * FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"_qs);
    rs.edit();
    rs.fields(u"Ogr_Adi"_qs) = u"Deşifre"_qs;
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Deşifre"_qs);
    rs.moveNext();
    rs.movePrevious();
    EXPECT_EQ(rs.editMode(), EditMode::None);
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Zeynep"_qs);
    EXPECT_EQ(d.scalar(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs).asString(), u"Zeynep"_qs);
}

TEST(Recordset, EditUpdateAndDeleteThroughADynaset)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"SELECT Ogr_Konaklik_No, Ogr_Adi FROM OgrenciGenel G WHERE Ogr_Sinif='10-B'"_qs);
    ASSERT_TRUE(rs.updatable());
    rs.edit();
    rs.fields(u"Ogr_Adi"_qs) = u"O'Neil"_qs;   // an apostrophe is just a character
    rs.update();
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"O'Neil"_qs);
    EXPECT_EQ(d.scalar(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs, {rs.fields(0).value()}).asString(), u"O'Neil"_qs);
    rs.deleteRecord();
    EXPECT_EQ(errorOf([&] { rs.fields(0).value(); }), 3167);
    rs.moveNext();
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Can"_qs);
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 5);

    Recordset snap = d.query(u"SELECT * FROM OgrenciGenel"_qs);
    EXPECT_EQ(errorOf([&] { snap.edit(); }), 3027);
    Recordset join = d.openRecordset(u"SELECT * FROM OgrenciGenel A, OgrenciGenel B WHERE A.Ogr_Konaklik_No = B.Ogr_Konaklik_No"_qs);
    EXPECT_EQ(errorOf([&] { join.addNew(); }), 3027);
}

TEST(Recordset, UpdateOfARowDeletedElsewhereIs3167)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"SELECT * FROM OgrenciGenel"_qs);
    rs.edit();
    rs.fields(u"Ogr_Adi"_qs) = u"X"_qs;
    d.execute(u"DELETE FROM OgrenciGenel"_qs);
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3167);
}

TEST(Recordset, DeleteOnATableWithoutKey)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"e.mdb"_qs));
    d.execute(u"CREATE TABLE ETUTDEVAM (LNGOGRNO LONG, TXTTARIH TEXT(8))"_qs);
    for (int i = 0; i < 3; ++i) d.execute(u"INSERT INTO ETUTDEVAM VALUES (5, '20240301')"_qs, {}, FailOnError);
    Recordset rs = d.openRecordset(u"ETUTDEVAM"_qs, RsType::Table);
    rs.moveNext();
    rs.deleteRecord();
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM ETUTDEVAM"_qs).asInt(), 2);
    rs.moveFirst();
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) ++n;
    EXPECT_EQ(n, 2);
}

TEST(Seek, IndexNamesAreCaseInsensitiveAndMissingOnesAre3015)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset t = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    EXPECT_EQ(errorOf([&] { t.seek(u"=", {1}); }), 3019);
    EXPECT_EQ(errorOf([&] { t.setIndex(u"Yok"_qs); }), 3015);
    t.setIndex(u"primarykey"_qs);
    EXPECT_EQ(t.index(), u"PrimaryKey"_qs);
    EXPECT_TRUE(t.seek(u"=", {u"5"_qs}));   // text on a Long key
    EXPECT_EQ(t.fields(u"Ogr_Adi"_qs).asString(), u"İnci"_qs);
}

TEST(Seek, OperatorsPartialKeysAndWalks)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset t = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    t.setIndex(u"ogr_key_Sinif_Numara"_qs);
    struct Row { const char* op; QList<Value> keys; bool found; int no; };
    const Row rows[] = {
        {"=", {u"9-a"_qs}, true, 3},           // partial key: first of the class in index order
        {"=", {u"9-A"_qs, 12}, true, 1},
        {"=", {u"9-A"_qs, 13}, false, 0},
        {">=", {u"9-A"_qs, 13}, true, 5},
        {">", {u"9-A"_qs, 12}, true, 5},
        {">", {u"9-A"_qs}, false, 0},          // 9-A is the highest class text
        {"<=", {u"10-B"_qs}, true, 2},         // last of 10-B
        {"<", {u"11-C"_qs}, true, 2},
        {"<", {u"10-B"_qs}, false, 0},
        {">=", {u"0"_qs}, true, 6},
    };
    for (const Row& r : rows) {
        const bool found = t.seek(QString::fromLatin1(r.op), r.keys);
        EXPECT_EQ(found, r.found) << r.op;
        EXPECT_EQ(t.noMatch(), !r.found);
        if (found) {
            EXPECT_EQ(t.fields(u"Ogr_Konaklik_No"_qs).asInt(), r.no) << r.op;
        } else {
            EXPECT_TRUE(t.eof()) << r.op;   // NoMatch also means EOF
        }
    }
    // Seek then walk in index order.
    t.seek(u">=", {u"10-B"_qs});
    QStringList walk;
    for (; !t.eof(); t.moveNext()) walk << t.fields(u"Ogr_Sinif"_qs).asString() + u'/' + t.fields(u"Ogr_Numarasi"_qs).asString();
    EXPECT_EQ(walk, (QStringList{u"10-B/2"_qs, u"10-B/7"_qs, u"11-C/40"_qs, u"9-A/3"_qs, u"9-A/12"_qs, u"9-A/25"_qs}));
    t.moveLast();
    EXPECT_EQ(t.fields(u"Ogr_Numarasi"_qs).asInt(), 25);
}

TEST(Seek, TurkishOrderOnTextIndexAndWrongKeyType)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset t = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    t.setIndex(u"ogr_key_Ad"_qs);
    ASSERT_TRUE(t.seek(u">=", {u"c"_qs}));
    QStringList names;
    for (; !t.eof(); t.moveNext()) names << t.fields(u"Ogr_Adi"_qs).asString();
    EXPECT_EQ(names, (QStringList{u"Can"_qs, u"Çağla"_qs, u"Irmak"_qs, u"İnci"_qs, u"Zeynep"_qs}));
    t.setIndex(u"PrimaryKey"_qs);
    EXPECT_EQ(errorOf([&] { t.seek(u"=", {u"abc"_qs}); }), 3464);
    EXPECT_TRUE(t.noMatch());
}

TEST(Seek, SeesRowsAddedThroughTheSameRecordset)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset t = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    t.setIndex(u"PrimaryKey"_qs);
    t.seek(u"=", {2});
    t.addNew();
    t.fields(u"Ogr_Konaklik_No"_qs) = 50;
    t.fields(u"Ogr_Adi"_qs) = u"Yeni"_qs;
    t.update();
    EXPECT_EQ(t.fields(u"Ogr_Konaklik_No"_qs).asInt(), 2);   // the current row stays
    d.execute(u"UPDATE OgrenciGenel SET Ogr_Adi='Başka' WHERE Ogr_Konaklik_No=2"_qs);
    EXPECT_TRUE(t.seek(u"=", {50}));
    EXPECT_EQ(t.fields(u"Ogr_Adi"_qs).asString(), u"Yeni"_qs);
    EXPECT_TRUE(t.seek(u"=", {2}));
    EXPECT_EQ(t.fields(u"Ogr_Adi"_qs).asString(), u"Başka"_qs);
}

TEST(Recordset, SurvivesClosingItsDatabaseHandle)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    d.close();
    EXPECT_FALSE(d.isOpen());
    rs.setIndex(u"PrimaryKey"_qs);
    EXPECT_TRUE(rs.seek(u"=", {4}));
    EXPECT_EQ(rs.fields(u"Ogr_Adi"_qs).asString(), u"Irmak"_qs);
}

// A snapshot opened again on a text whose result is known outlives what made
// it: its handle closed, every file closed, the remembered texts and shapes
// dropped by many other texts and by a change of the table. A requery then
// runs its own text again and sees the table as it is now.
TEST(Recordset, SnapshotOnAKnownTextOutlivesItsHandleAndTheRememberedShapes)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const QString sql = u"SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.query(sql, {4}).fields(u"Ogr_Adi"_qs).asString(), u"Irmak"_qs);
    std::vector<Recordset> tutulan;
    for (int k = 0; k < 3; ++k) tutulan.push_back(d.query(sql, {4}));
    const int genislik = tutulan[0].fieldCount();
    const QString yol = d.path();
    d.close();
    Engine::closeAll();
    {
        Database b = Database::open(yol);
        for (int k = 0; k < 600; ++k)
            EXPECT_EQ(b.query(QStringLiteral("SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=? AND %1=%1").arg(k), {4}).recordCount(), 1);
        b.schema().addField(u"OgrenciGenel"_qs, FieldDef::text(u"Ogr_Yeni"_qs, 10));
        b.execute(u"UPDATE OgrenciGenel SET Ogr_Adi='Deniz' WHERE Ogr_Konaklik_No=4"_qs);
    }
    EXPECT_EQ(tutulan[0].fields(u"Ogr_Adi"_qs).asString(), u"Irmak"_qs);
    EXPECT_EQ(tutulan[1].fieldCount(), genislik);
    tutulan[1].requery();
    EXPECT_EQ(tutulan[1].fields(u"Ogr_Adi"_qs).asString(), u"Deniz"_qs);
    EXPECT_EQ(tutulan[1].fieldCount(), genislik + 1);
    EXPECT_TRUE(tutulan[1].hasField(u"Ogr_Yeni"_qs));
    tutulan[2].requery();
    tutulan[2].requery();
    EXPECT_EQ(tutulan[2].fields(u"Ogr_Adi"_qs).asString(), u"Deniz"_qs);
    EXPECT_EQ(tutulan[2].recordCount(), 1);
    Database c = Database::open(yol);
    EXPECT_EQ(c.query(sql, {4}).fieldCount(), genislik + 1);
}

TEST(Recordset, CopyFieldsByNameAndPosition)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    d.schema().createTable(u"Kopya"_qs, {FieldDef::text(u"Ogr_Adi"_qs, 30), FieldDef::of(u"Ogr_Konaklik_No"_qs, DaoType::Long)});
    Recordset src = d.openRecordset(u"SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"_qs);
    Recordset dst = d.openRecordset(u"Kopya"_qs, RsType::Dynaset, AppendOnly);
    dst.addNew();
    copyFields(src, dst, CopyMode::ByName);
    dst.update();
    EXPECT_EQ(d.scalar(u"SELECT Ogr_Adi & '/' & Ogr_Konaklik_No FROM Kopya"_qs).asString(), u"Çağla/3"_qs);
    dst.addNew();
    dst.fields("Ogr_Adi") = src.fields("Ogr_Soyadi");   // a value copy, not a proxy copy
    EXPECT_EQ(dst.fields("Ogr_Adi").asString(), u"Şahin"_qs);
    dst.cancelUpdate();
    dst.addNew();
    // By position: Ogr_Konaklik_No (3) lands in Ogr_Adi as text, Ogr_Adi into a Long → conversion error.
    EXPECT_EQ(errorOf([&] { copyFields(src, dst, CopyMode::ByPosition); }), 3421);
}

TEST(Recordset, ForwardOnlyStreams)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Recordset rs = d.openRecordset(u"SELECT Ogr_Konaklik_No FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"_qs, RsType::ForwardOnly);
    qint64 sum = 0;
    for (; !rs.eof(); rs.moveNext()) sum += rs.fields(0).asInt();
    EXPECT_EQ(sum, 21);
}

TEST(Recordset, ReadsLikeTheDaoCodeItReplaces)
{
    testsupport::ScratchDir dir;
    Database db = dbtest::studentDb(dir);
    const QString sinif = QStringLiteral("9-A");
    QStringList names;
    {
        Transaction read(db, Transaction::Read);   // one lock for the whole loop
        Recordset rs = db.openRecordset("SELECT * FROM OgrenciGenel WHERE Ogr_Sinif = ? ORDER BY Ogr_Adi", {sinif});
        while (!rs.eof()) {
            names << rs.fields("Ogr_Adi").asString() + " " + rs["ogr_soyadi"].asString();
            rs.moveNext();
        }
        read.commit();
    }
    EXPECT_EQ(names, (QStringList{u"Çağla Şahin"_qs, u"İnci Öztürk"_qs, u"Zeynep Kaya"_qs}));

    Recordset t = db.openRecordset("OgrenciGenel", RsType::Table);
    t.setIndex("PrimaryKey");
    t.seek("=", {4});
    ASSERT_FALSE(t.noMatch());
    t.edit();
    t.fields("Ogr_Sinif") = "12-D";
    t.update();
    EXPECT_EQ(db.scalar("SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?", {4}).asString(), u"12-D"_qs);
    db.execute("UPDATE OgrenciGenel SET Ogr_Sinif = ? WHERE Ogr_Konaklik_No = ?", {sinif, 4}, FailOnError);
    EXPECT_TRUE(db.schema().tableExists("OgrenciGenel"));
}

// A query's shape is kept per text and shared by the recordsets opened on it:
// each type still gets its own rules, an expression typed by its first value
// is typed again each time, and a changed table is seen at once.
TEST(Recordset, OneTextOpenedAgainInEveryTypeAndAfterTheTableChanges)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const QString sql = u"SELECT Ogr_Adi, Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs;
    for (int tur = 0; tur < 2; ++tur) {
        Recordset s = d.query(sql, {1});
        EXPECT_FALSE(s.updatable());
        EXPECT_EQ(s.fields(u"ogr_adi"_qs).asString(), u"Zeynep"_qs);
        Recordset y = d.openRecordset(sql, {2});
        EXPECT_TRUE(y.updatable());
        EXPECT_EQ(y.fields(1).asInt(), 7 + tur);
        y.edit();
        y.fields(u"Ogr_Numarasi"_qs) = 8 + tur;
        y.update();
        EXPECT_EQ(d.scalar(sql, {2}).asString(), u"Ali"_qs);
        EXPECT_EQ(d.openRecordset(sql, RsType::ForwardOnly, 0, {2}).fields(1).asInt(), 8 + tur);
        EXPECT_EQ(d.query(sql, {99}).recordCount(), 0);
    }
    // An untyped expression takes its type from its first value every time.
    const QString ifade = u"SELECT Ogr_Adi, ? AS Deger FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"_qs;
    EXPECT_EQ(d.query(ifade, {u"a"_qs}).fieldInfo(1).type, DaoType::Text);
    EXPECT_EQ(d.query(ifade, {5}).fieldInfo(1).type, DaoType::Long);
    EXPECT_EQ(d.query(ifade, {u"b"_qs}).fieldInfo(1).type, DaoType::Text);
    // A new column appears in the next opening of the same text, though its
    // statement was prepared before.
    d.schema().addField(u"OgrenciGenel"_qs, FieldDef::text(u"Ogr_Yeni"_qs, 10));
    const QString hepsi = u"SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs;
    const int once = d.query(hepsi, {1}).fieldCount();
    d.schema().addField(u"OgrenciGenel"_qs, FieldDef::text(u"Ogr_Daha"_qs, 10));
    EXPECT_EQ(d.query(hepsi, {1}).fieldCount(), once + 1);
    EXPECT_TRUE(d.query(hepsi, {1}).hasField(u"ogr_daha"_qs));
    EXPECT_EQ(d.openRecordset(hepsi, RsType::ForwardOnly, 0, {1}).fieldCount(), once + 1);
}

// Result names of every length are found in any ASCII case; names that
// differ only in the bit that folds ASCII case but are not ASCII letters
// ('Ç' and 'ç') are still different names. Two texts opened alternately
// each give their own result.
TEST(Recordset, FieldNamesOfEveryLengthInAnyCase)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const QStringList names{u"a"_qs, u"Bc"_qs, u"cDe"_qs, u"DefG"_qs, u"eFgHi"_qs, u"Ogr_Adi_No"_qs, u"Ogr_Kayit_Tarihi_X"_qs};
    QStringList select;
    for (int i = 0; i < names.size(); ++i) select << QStringLiteral("%1 AS %2").arg(i).arg(names[i]);
    select << u"100 AS Çay"_qs << u"101 AS çay"_qs;
    Recordset rs = d.query(u"SELECT "_qs + select.join(u", "_qs));
    for (int i = 0; i < names.size(); ++i) {
        for (const QString& n : {names[i], names[i].toUpper(), names[i].toLower()}) {
            ASSERT_TRUE(rs.hasField(n)) << n.toStdString();
            EXPECT_EQ(rs.fieldOrdinal(n), i) << n.toStdString();
            EXPECT_EQ(rs.fields(n).asInt(), i) << n.toStdString();
        }
    }
    EXPECT_EQ(rs.fields(u"ÇAY"_qs).asInt(), 100);
    EXPECT_EQ(rs.fields(u"çay"_qs).asInt(), 101);
    EXPECT_FALSE(rs.hasField(u"cay"_qs));
    EXPECT_FALSE(rs.hasField(u"Ogr_Adi_N"_qs));
    EXPECT_FALSE(rs.hasField(u"Ogr_Adi_Noo"_qs));
    EXPECT_FALSE(rs.hasField(QString()));
    // The same names as "" literals (UTF-8): ASCII ones are found from their
    // bytes, others as texts.
    for (int i = 0; i < names.size(); ++i) {
        for (const QString& n : {names[i], names[i].toUpper(), names[i].toLower()}) {
            const QByteArray bayt = n.toUtf8();
            ASSERT_TRUE(rs.hasField(bayt.constData())) << bayt.constData();
            EXPECT_EQ(rs.fieldOrdinal(bayt.constData()), i) << bayt.constData();
            EXPECT_EQ(rs.fields(bayt.constData()).asInt(), i) << bayt.constData();
            EXPECT_EQ(rs[bayt.constData()].asInt(), i) << bayt.constData();
        }
    }
    EXPECT_EQ(rs.fields("\xC3\x87""AY").asInt(), 100);   // ÇAY
    EXPECT_EQ(rs.fields("\xC3\xA7""ay").asInt(), 101);   // çay
    for (const char* yok : {"cay", "Ogr_Adi_N", "Ogr_Adi_Noo", "", "Ogr_Adi_No ", "\xC3\x87"}) {
        EXPECT_FALSE(rs.hasField(yok)) << yok;
        EXPECT_EQ(rs.fieldOrdinal(yok), -1) << yok;
        EXPECT_EQ(errorOf([&] { rs.fields(yok); }), 3265) << yok;
    }

    const QString bir = u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs;
    const QString iki = u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No>?"_qs;
    for (int tur = 0; tur < 3; ++tur) {
        EXPECT_EQ(d.query(bir, {2}).recordCount(), 1);
        EXPECT_EQ(d.query(iki, {2}).recordCount(), 4);
    }
}

namespace {
// The texts of the wide fixture: empty, Null, Turkish letters, a 5,000-letter
// note, and two-kilobyte notes that together pass 64 KB.
Value metin(int satir, int sutun)
{
    if ((satir + sutun) % 7 == 0) return QString();
    if ((satir + sutun) % 7 == 1) return {};
    if (sutun == 3 && satir == 10) return QString(5000, u'ş');
    if (sutun == 3 && satir >= 20) return QString(2000, QChar(u'a' + satir % 26)) + QString::number(satir);
    return QStringLiteral("Çağla İğdır Ölçü Şen %1-%2").arg(satir).arg(sutun);
}
}  // namespace

// A text read from the file is kept as its bytes until the field is first
// read; every way to the rows must see the same text as was stored.
TEST(Recordset, TextsReadTheSameByEveryWayToTheRows)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"GENIS.MDB"_qs));
    d.schema().createTable(u"Genis"_qs, {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::text(u"A"_qs, 255),
                                         FieldDef::text(u"B"_qs, 100), FieldDef::memo(u"Notu"_qs),
                                         FieldDef::of(u"Sayi"_qs, DaoType::Long)},
                           {{u"PrimaryKey"_qs, {u"No"_qs}, true, true, true, false}});
    constexpr int kSatir = 60;   // 300 values: more than are kept as bytes
    {
        Transaction tx(d);
        for (int r = 0; r < kSatir; ++r)
            d.execute(u"INSERT INTO Genis VALUES (?,?,?,?,?)"_qs, {r, metin(r, 1), metin(r, 2), metin(r, 3), r * 3}, FailOnError);
        tx.commit();
    }
    const auto satiriDenetle = [](const Recordset& rs, int r, const char* yol) {
        for (int c = 1; c <= 3; ++c) {
            const Value beklenen = metin(r, c);
            const Value& v = rs.fields(c).value();
            ASSERT_EQ(v.kind(), beklenen.kind()) << yol << " satır " << r << " sütun " << c;
            ASSERT_EQ(v.asString(), beklenen.asString()) << yol << " satır " << r << " sütun " << c;
        }
        ASSERT_EQ(rs.fields(u"Sayi"_qs).asInt(), r * 3) << yol;
    };
    for (RsType tur : {RsType::Snapshot, RsType::Dynaset}) {
        Recordset rs = d.openRecordset(u"SELECT * FROM Genis ORDER BY No"_qs, tur);
        ASSERT_EQ(rs.recordCount(), kSatir);
        // Backwards, so the later rows' texts are turned first.
        rs.moveLast();
        for (int r = kSatir - 1; r >= 0; --r, rs.movePrevious()) satiriDenetle(rs, r, "geriye");
        rs.requery();
        for (int r = 0; r < kSatir; ++r, rs.moveNext()) satiriDenetle(rs, r, "yeniden");
        // The search reads through the same cells.
        ASSERT_TRUE(rs.findFirst([](const Recordset& x) { return x.fields(u"Notu"_qs).asString().startsWith(u'ş'); }));
        EXPECT_EQ(rs.fields(0).asInt(), 10);
    }
    // Deleting a row of a dynaset moves the rows after it; editing copies the row.
    Recordset rs = d.openRecordset(u"SELECT * FROM Genis ORDER BY No"_qs);
    rs.move(3);
    rs.deleteRecord();
    rs.moveFirst();
    for (int r = 0; r < kSatir; ++r) {
        if (r == 3) continue;
        satiriDenetle(rs, r, "silmeden sonra");
        rs.moveNext();
    }
    // A fresh dynaset: the row is copied whole before any field was read.
    Recordset duzelt = d.openRecordset(u"SELECT * FROM Genis ORDER BY No"_qs);
    duzelt.move(4);
    duzelt.edit();
    EXPECT_EQ(duzelt.fields(u"A"_qs).asString(), metin(5, 1).asString());
    duzelt.fields(u"B"_qs) = u"Yeni"_qs;
    duzelt.update();
    EXPECT_EQ(duzelt.fields(u"B"_qs).asString(), u"Yeni"_qs);
    EXPECT_EQ(duzelt.fields(u"Notu"_qs).asString(), metin(5, 3).asString());
    // A keyed look-up: one wide row, read field by field in any order.
    Recordset tek = d.query(u"SELECT * FROM Genis WHERE No=?"_qs, {24});
    for (int c = 3; c >= 1; --c) EXPECT_EQ(tek.fields(c).asString(), metin(24, c).asString()) << c;
}

// A table of a key and three texts (two short, one memo), filled with
// metin()'s empty, Null, Turkish and long values over `satir` rows.
Database genisTablo(const QString& yol, int satir)
{
    Database d = Database::create(yol);
    d.schema().createTable(u"Genis"_qs, {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::text(u"A"_qs, 255),
                                         FieldDef::text(u"B"_qs, 100), FieldDef::memo(u"Notu"_qs)},
                           {{u"PrimaryKey"_qs, {u"No"_qs}, true, true, true, false}});
    Transaction tx(d);
    for (int r = 0; r < satir; ++r)
        d.execute(u"INSERT INTO Genis VALUES (?,?,?,?)"_qs, {r, metin(r, 1), metin(r, 2), metin(r, 3)}, FailOnError);
    tx.commit();
    return d;
}

// Look-ups held open and not yet read while others are opened, read and
// dropped keep their own texts (a dropped recordset's blocks are taken by
// the next one); an edit through a held one writes only what it assigns,
// so an empty text stays empty and a Null stays Null.
TEST(Recordset, UnreadLookUpsKeepTheirTextsWhileOthersComeAndGo)
{
    testsupport::ScratchDir dir;
    constexpr int kSatir = 30;
    Database d = genisTablo(dir.file(u"TUTULAN.MDB"_qs), kSatir);
    const QString anahtarla = u"SELECT * FROM Genis WHERE No=?"_qs;
    const auto denetle = [](const Recordset& rs, int r, const char* yol) {
        for (int c = 3; c >= 1; --c) {
            const Value beklenen = metin(r, c);
            const Value& v = rs.fields(c).value();
            ASSERT_EQ(v.kind(), beklenen.kind()) << yol << " satır " << r << " sütun " << c;
            ASSERT_EQ(v.asString(), beklenen.asString()) << yol << " satır " << r << " sütun " << c;
        }
    };
    std::vector<std::pair<Recordset, int>> tutulan;
    for (int r = 0; r < kSatir; ++r) {
        tutulan.push_back({d.openRecordset(anahtarla, r % 2 ? RsType::Snapshot : RsType::Dynaset, 0, {r}), r});
        // Another look-up read at once and dropped, and a wide result dropped unread.
        denetle(d.query(anahtarla, {kSatir - 1 - r}), kSatir - 1 - r, "arada");
        EXPECT_EQ(d.query(u"SELECT * FROM Genis ORDER BY No DESC"_qs).recordCount(), kSatir);
    }
    for (auto it = tutulan.rbegin(); it != tutulan.rend(); ++it) denetle(it->first, it->second, "tutulan");

    // Rows whose B is empty (r = 5) and Null (r = 6), edited through a held
    // dynaset before any of their fields was read.
    for (const int r : {5, 6}) {
        Recordset rs = d.openRecordset(anahtarla, RsType::Dynaset, 0, {r});
        Recordset araya = d.query(anahtarla, {r + 1});
        rs.edit();
        rs.fields(u"Notu"_qs) = u"Düzeltildi"_qs;
        rs.update();
        denetle(araya, r + 1, "düzeltmenin yanında");
        Recordset geri = d.query(anahtarla, {r});
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(geri.fields(c).value().kind(), metin(r, c).kind()) << r << " " << c;
            EXPECT_EQ(geri.fields(c).asString(), metin(r, c).asString()) << r << " " << c;
        }
        EXPECT_EQ(geri.fields(u"Notu"_qs).asString(), u"Düzeltildi"_qs);
    }
}

// A text is the same however often and in whatever order its field is read
// (as a value, as text, through a copy of the recordset, after a requery or
// a move away and back), and a text read stays the caller's own after the
// recordset is gone and its blocks serve the next ones.
TEST(Recordset, TextReadsInAnyOrderGiveTheStoredText)
{
    testsupport::ScratchDir dir;
    constexpr int kSatir = 21;
    Database d = genisTablo(dir.file(u"OKUMA.MDB"_qs), kSatir);
    enum Okuma { Metin, Deger, Kopya, Yeniden, GidipDon };
    const std::vector<std::vector<Okuma>> siralar = {
        {Metin, Metin, Deger, Metin},   {Metin, Deger, Metin},  {Deger, Metin, Metin},
        {Metin, Kopya, Metin, Deger},   {Metin, Yeniden, Metin, Metin, Deger},
        {Metin, GidipDon, Metin, Deger}, {Kopya, Metin, Metin}, {Metin, Metin, Metin, Metin},
    };
    std::vector<QString> alinan;   // texts taken, checked again after their recordsets are gone
    std::vector<QString> beklenenler;
    // Inside a transaction a snapshot's first row is read from its statement.
    for (bool islemde : {false, true})
    for (RsType tur : {RsType::Snapshot, RsType::Dynaset}) {
        std::optional<Transaction> tx;
        if (islemde) tx.emplace(d, Transaction::Read);
        for (size_t si = 0; si < siralar.size(); ++si) {
            for (int r = 0; r < kSatir; ++r) {
                Recordset rs = d.openRecordset(u"SELECT * FROM Genis WHERE No=? OR No=?"_qs, tur, 0, {r, (r + 1) % kSatir});
                ASSERT_EQ(rs.recordCount(), 2);
                if (rs.fields(0).asInt() != r) rs.moveNext();
                for (int c = 1; c <= 3; ++c) {
                    const Value beklenen = metin(r, c);
                    const auto yer = [&] {
                        return QStringLiteral("işlemde %1 tür %2 sıra %3 satır %4 sütun %5").arg(islemde).arg(int(tur)).arg(si).arg(r).arg(c).toStdString();
                    };
                    for (Okuma o : siralar[si]) {
                        switch (o) {
                        case Metin: {
                            const QString t = rs.fields(c).asString();
                            ASSERT_EQ(t, beklenen.asString()) << yer();
                            alinan.push_back(t);
                            beklenenler.push_back(beklenen.asString());
                            break;
                        }
                        case Deger:
                            ASSERT_EQ(rs.fields(c).value().kind(), beklenen.kind()) << yer();
                            ASSERT_EQ(rs.fields(c).value().asString(), beklenen.asString()) << yer();
                            break;
                        case Kopya: {
                            const Recordset kopya = rs;
                            ASSERT_EQ(kopya.fields(c).asString(), beklenen.asString()) << yer();
                            break;
                        }
                        case Yeniden:
                            rs.requery();
                            if (rs.fields(0).asInt() != r) rs.moveNext();
                            break;
                        case GidipDon: {
                            const qint64 at = rs.absolutePosition();
                            rs.moveFirst();
                            rs.moveLast();
                            rs.move(at - rs.absolutePosition());
                            ASSERT_EQ(rs.fields(0).asInt(), r) << yer();
                            break;
                        }
                        }
                    }
                }
                // Others open and drop between, reusing the blocks this one gives back.
                EXPECT_EQ(d.query(u"SELECT * FROM Genis WHERE No=?"_qs, {(r + 5) % kSatir}).fields(u"Notu"_qs).asString(),
                          metin((r + 5) % kSatir, 3).asString());
            }
        }
    }
    ASSERT_EQ(alinan.size(), beklenenler.size());
    for (size_t i = 0; i < alinan.size(); ++i) ASSERT_EQ(alinan[i], beklenenler[i]) << i;
    // While an edit is pending the buffer is read; after the update the new text.
    Recordset rs = d.openRecordset(u"SELECT * FROM Genis WHERE No=?"_qs, {2});
    rs.edit();
    rs.fields(u"A"_qs) = u"Düzeltme"_qs;
    EXPECT_EQ(rs.fields(u"A"_qs).asString(), u"Düzeltme"_qs);
    EXPECT_EQ(rs.fields(u"B"_qs).asString(), metin(2, 2).asString());
    rs.update();
    EXPECT_EQ(rs.fields(u"A"_qs).asString(), u"Düzeltme"_qs);
    rs.close();
    EXPECT_EQ(errorOf([&] { rs.fields(1).asString(); }), 3000);
}

// Texts are decoded from the file's bytes by the layer itself when short:
// every sequence (ASCII, Turkish letters, longer characters, bytes that are
// not UTF-8) at every place around the eight-byte groups and the length
// where Qt's decoder takes over gives what Qt's decoder gives.
TEST(Recordset, TextBytesDecodeAsQtDecodes)
{
    const QByteArray parcalar[] = {
        "\xC5\x9F",           // ş
        "\xC4\xB0",           // İ
        "\xE2\x82\xAC",       // €
        "\xF0\x9F\x98\x80",   // a character outside the 16-bit range
        "\xC0\x80",           // an overlong zero
        "\x80",               // a continuation byte alone
        "\xC5",               // a lead byte without its continuation
        "\xC5\x41",           // a lead byte before ASCII
        "\xFF",
        "\xEF\xBB\xBF",       // a byte-order mark
        QByteArray("\0", 1),
    };
    int denenen = 0;
    for (int uzunluk = 0; uzunluk <= 70; ++uzunluk) {
        const QByteArray duz(uzunluk, 'k');
        ASSERT_EQ(detail::textOfBytes(duz.constData(), duz.size()), QString::fromUtf8(duz)) << uzunluk;
        for (const QByteArray& parca : parcalar) {
            for (int yer = 0; yer <= uzunluk; ++yer) {
                const QByteArray b = duz.left(yer) + parca + duz.mid(yer);
                const QString t = detail::textOfBytes(b.constData(), b.size());
                const QString q = QString::fromUtf8(b);
                ASSERT_EQ(t, q) << b.toHex().toStdString();
                ASSERT_EQ(t.size(), q.size()) << b.toHex().toStdString();
                ++denenen;
            }
        }
    }
    EXPECT_GT(denenen, 20000);
    const char bos[] = "";
    EXPECT_EQ(detail::textOfBytes(bos, 0).isNull(), QString::fromUtf8(bos, 0).isNull());
}

// Recordsets of every width opened one after another, some dropped at once
// and some kept while others open, each read whole: the blocks a dropped
// one gives back serve the next only where they fit.
TEST(Recordset, RecordsetsOfEveryWidthOneAfterAnother)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const auto sorgu = [](int genislik, int taban) {
        QStringList s;
        for (int c = 0; c < genislik; ++c) s << QStringLiteral("%1 AS s%2, 'x%1' AS m%2").arg(taban + c).arg(c);
        return u"SELECT "_qs + s.join(u", "_qs);
    };
    const auto denetle = [](const Recordset& rs, int genislik, int taban) {
        ASSERT_EQ(rs.fieldCount(), 2 * genislik);
        for (int c = 0; c < genislik; ++c) {
            ASSERT_EQ(rs.fields(2 * c).asInt(), taban + c) << genislik;
            ASSERT_EQ(rs.fields(2 * c + 1).asString(), QStringLiteral("x%1").arg(taban + c)) << genislik;
        }
    };
    const int genislikler[] = {1, 40, 2, 3, 60, 1, 20, 200, 5, 90, 4, 300, 1};
    std::vector<std::pair<Recordset, std::pair<int, int>>> tutulan;
    int taban = 0;
    for (int tur = 0; tur < 3; ++tur) {
        for (int g : genislikler) {
            taban += 1000;
            Recordset rs = d.query(sorgu(g, taban));
            denetle(rs, g, taban);
            if ((taban / 1000) % 3 == 0) tutulan.push_back({rs, {g, taban}});
            // A keyed look-up between them, dropped at once.
            EXPECT_EQ(d.query(u"SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"_qs, {3}).fields(0).asString(), u"Çağla"_qs);
        }
    }
    for (const auto& [rs, gt] : tutulan) denetle(rs, gt.first, gt.second);
}

// A table's name, with blanks around it or in brackets (also with a blank
// inside), opens the table; a SQL text opens as a query.
TEST(Recordset, TableNamesAndQueryTextsToldApart)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    d.schema().createTable(u"Oda Listesi"_qs, {FieldDef::of(u"No"_qs, DaoType::Long)});
    d.execute(u"INSERT INTO [Oda Listesi] VALUES (1)"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO [Oda Listesi] VALUES (2)"_qs, {}, FailOnError);
    struct Durum {
        const char16_t* kaynak;
        qint64 satir;
        bool tablo;
    };
    const Durum durumlar[] = {
        {u"OgrenciGenel", 6, true},
        {u"  OgrenciGenel  ", 6, true},
        {u"OgrenciGenel ", 6, true},
        {u"[OgrenciGenel]", 6, true},
        {u"[Oda Listesi]", 2, true},
        {u" [Oda Listesi] ", 2, true},
        {u"SELECT * FROM OgrenciGenel WHERE Ogr_Sinif='9-A'", 3, false},
        {u"SELECT*FROM OgrenciGenel", 6, false},
        {u"  SELECT * FROM [Oda Listesi]", 2, false},
    };
    for (const Durum& dm : durumlar) {
        const QString k = QString::fromUtf16(dm.kaynak);
        for (RsType tur : {RsType::Dynaset, RsType::Snapshot})
            EXPECT_EQ(d.openRecordset(k, tur).recordCount(), dm.satir) << k.toStdString();
        if (dm.tablo) EXPECT_EQ(d.openRecordset(k, RsType::Table).recordCount(), dm.satir) << k.toStdString();
        else EXPECT_EQ(errorOf([&] { d.openRecordset(k, RsType::Table); }), err::TableNotFound) << k.toStdString();
    }
    EXPECT_NE(errorOf([&] { d.openRecordset(u"Oda Listesi"_qs); }), 0);
}

// Texts bound as parameters, of every kind of character and around the
// length up to which the layer converts them itself: stored as given, read
// back whole, and found again by the same parameter (also in another case).
TEST(Recordset, TextParametersStoredAndFoundWhole)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"METIN.MDB"_qs));
    d.schema().createTable(u"Metin"_qs, {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::memo(u"M"_qs)});
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString metinler[] = {
        QString(),
        u"Ali"_qs,
        u"Çağla İğdır ŞÜÖ ışığı"_qs,
        u"fiyat 5 € ve ✓"_qs,
        u"gülen "_qs + emoji + u" yüz"_qs,
        QString(127, QChar(0x20AC)),
        QString(128, QChar(0x20AC)),
        QString(129, QChar(0x20AC)),
        QString(128, u'ğ'),
        QString(400, u'a'),
        u"iki"_qs + QChar(0) + u"parça"_qs,
    };
    int no = 0;
    for (const QString& m : metinler) {
        d.execute(u"INSERT INTO Metin VALUES (?,?)"_qs, {++no, m}, FailOnError);
        Recordset rs = d.query(u"SELECT No, M FROM Metin WHERE M=?"_qs, {m});
        ASSERT_EQ(rs.recordCount(), 1) << no;
        EXPECT_EQ(rs.fields(0).asInt(), no);
        EXPECT_EQ(rs.fields(1).asString(), m) << no;
        EXPECT_EQ(d.query(u"SELECT No FROM Metin WHERE M=?"_qs, {text::turkishUpper(m)}).fields(0).asInt(), no) << no;
    }
}

namespace {
// The table of the waiting-row tests: a key, a group shared by several rows,
// and a value of every kind the layer reads (Turkish text, memo, date,
// Yes/No, a fraction), with empty and Null ones among them.
constexpr int kKayit = 9;
Value kayitDegeri(int no, int sutun)
{
    switch (sutun) {
    case 0: return no;
    case 1: return no % 3;   // Grup
    case 2: return no == 4 ? Value(QString()) : Value(QStringLiteral("Çağrı Öğüt %1").arg(no));
    case 3: return no % 4 == 0 ? Value() : Value(QString(no * 700, QChar(u'ş')) + QString::number(no));
    case 4: return no == 5 ? Value() : Value(QDateTime(QDate(2026, 9, no + 1), QTime(8, no)));
    case 5: return no % 2 == 0;
    default: return no + 0.25;
    }
}
constexpr int kKayitSutun = 7;

Database kayitTablosu(const QString& yol)
{
    Database d = Database::create(yol);
    d.schema().createTable(u"Kayit"_qs, {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::of(u"Grup"_qs, DaoType::Long),
                                         FieldDef::text(u"Ad"_qs, 40), FieldDef::memo(u"Notu"_qs),
                                         FieldDef::of(u"Tarih"_qs, DaoType::Date), FieldDef::of(u"Evet"_qs, DaoType::Boolean),
                                         FieldDef::of(u"Tutar"_qs, DaoType::Double)},
                           {{u"PrimaryKey"_qs, {u"No"_qs}, true, true, true, false}});
    Transaction tx(d);
    for (int no = 0; no < kKayit; ++no) {
        Params satir;
        for (int c = 0; c < kKayitSutun; ++c) satir.push_back(kayitDegeri(no, c));
        d.execute(u"INSERT INTO Kayit VALUES (?,?,?,?,?,?,?)"_qs, satir, FailOnError);
    }
    tx.commit();
    return d;
}

// Every row of rs from where it stands is the fixture's row of the next
// number in `beklenen`, field by field, and then the recordset ends.
void kayitlariDenetle(Recordset& rs, const std::vector<int>& beklenen, const std::string& yer)
{
    ASSERT_EQ(rs.recordCount(), qint64(beklenen.size())) << yer;
    for (int no : beklenen) {
        ASSERT_FALSE(rs.eof()) << yer;
        for (int c = kKayitSutun - 1; c >= 0; --c) {
            const Value b = kayitDegeri(no, c);
            ASSERT_EQ(rs.fields(c).value().kind(), b.kind()) << yer << " no " << no << " sütun " << c;
            ASSERT_EQ(rs.fields(c).asString(), b.asString()) << yer << " no " << no << " sütun " << c;
        }
        rs.moveNext();
    }
    ASSERT_TRUE(rs.eof()) << yer;
}
}  // namespace

// Inside a transaction a query's first row waits on its statement and is
// read field by field; the rest is read when it is needed or before anything
// else runs on the file. Whatever runs meanwhile (changes to its rows, new
// matching rows, the same text with other keys, changes to the table, the
// end of the transaction, a closed handle, a statement on the bare
// connection), the recordset holds what the query gave when it was opened.
TEST(Recordset, RowsWaitingOnTheirStatementAreTheRowsOfTheOpening)
{
    testsupport::ScratchDir dir;
    struct Ara {
        const char* ad;
        std::function<void(Database&, std::optional<Transaction>&)> yap;
    };
    const std::vector<Ara> aralar = {
        {"hiçbiri", [](Database&, std::optional<Transaction>&) {}},
        {"satırları değiştiren UPDATE",
         [](Database& d, auto&) { d.execute(u"UPDATE Kayit SET Ad='değişti', Notu=NULL, Tutar=0 WHERE Grup=1"_qs, {}, FailOnError); }},
        {"eşleşen yeni satır",
         [](Database& d, auto&) { d.execute(u"INSERT INTO Kayit (No, Grup, Ad) VALUES (50, 1, 'yeni')"_qs, {}, FailOnError); }},
        {"satırları silen DELETE", [](Database& d, auto&) { d.execute(u"DELETE FROM Kayit WHERE Grup=1 OR No=4"_qs, {}, FailOnError); }},
        {"aynı metin başka anahtarla",
         [](Database& d, auto&) {
             Recordset diger = d.query(u"SELECT * FROM Kayit WHERE Grup=? ORDER BY No"_qs, {2});
             kayitlariDenetle(diger, {2, 5, 8}, "aynı metin");
             Recordset tek = d.query(u"SELECT * FROM Kayit WHERE No=?"_qs, {7});
             kayitlariDenetle(tek, {7}, "aynı metin");
         }},
        {"tabloya dizin ve alan",
         [](Database& d, auto&) {
             d.execute(u"CREATE INDEX ix_Ad ON Kayit (Ad)"_qs, {}, FailOnError);
             d.schema().addField(u"Kayit"_qs, FieldDef::text(u"Ek"_qs, 10));
         }},
        {"işlemin sonu", [](Database&, std::optional<Transaction>& tx) { tx->commit(); }},
        {"geri alınan değişiklik",
         [](Database& d, std::optional<Transaction>& tx) {
             d.execute(u"UPDATE Kayit SET Ad='geri' WHERE Grup=1"_qs, {}, FailOnError);
             tx->rollback();
         }},
        {"kapanan bağlantı", [](Database& d, std::optional<Transaction>& tx) { tx.reset(); d.close(); Engine::closeAll(); }},
        {"çıplak bağlantıda bir komut",
         [](Database& d, auto&) {
             ASSERT_EQ(sqlite3_exec(d.connection()->handle(), "UPDATE Kayit SET Ad='çıplak' WHERE Grup=1", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         }},
        {"tek değer", [](Database& d, auto&) { EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Kayit WHERE Grup=1"_qs).asInt(), 3); }},
    };
    struct Sorgu {
        QString metin;
        Params anahtar;
        std::vector<int> satirlar;
    };
    const std::vector<Sorgu> sorgular = {{u"SELECT * FROM Kayit WHERE No=?"_qs, {3}, {3}},
                                         {u"SELECT * FROM Kayit WHERE Grup=? ORDER BY No"_qs, {1}, {1, 4, 7}}};
    int dosya = 0;
    for (const Ara& ara : aralar) {
        for (const Sorgu& s : sorgular) {
            for (int okunan : {0, 1, kKayitSutun}) {
                const std::string yer = std::string(ara.ad) + " / " + s.metin.toStdString() + " / önce okunan " + std::to_string(okunan);
                Database d = kayitTablosu(dir.file(QStringLiteral("BEKLEYEN%1.MDB").arg(dosya++)));
                {
                    Recordset ilk = d.query(s.metin, s.anahtar);   // outside a transaction: read whole
                    kayitlariDenetle(ilk, s.satirlar, yer + " (ilk açılış)");
                }
                std::optional<Transaction> tx(std::in_place, d, Transaction::Read);
                Recordset rs = d.query(s.metin, s.anahtar);
                ASSERT_EQ(d.connection()->pendingRows != nullptr, true) << yer;
                // Fields read before, one of them held by reference across.
                for (int c = 0; c < okunan; ++c)
                    ASSERT_EQ(rs.fields(c).asString(), kayitDegeri(s.satirlar[0], c).asString()) << yer;
                const Value& tutulan = rs.fields(u"Notu"_qs).value();
                ASSERT_FALSE(rs.eof()) << yer;
                ara.yap(d, tx);
                ASSERT_EQ(tutulan.asString(), kayitDegeri(s.satirlar[0], 3).asString()) << yer;
                kayitlariDenetle(rs, s.satirlar, yer);
                rs.moveFirst();
                EXPECT_EQ(rs.fields(u"Ad"_qs).asString(), kayitDegeri(s.satirlar[0], 2).asString()) << yer;
            }
        }
    }
}

// A look-up left waiting and dropped, closed or opened again with other
// keys leaves the connection and its statement free for the next one.
TEST(Recordset, WaitingRowsLetTheirStatementGo)
{
    testsupport::ScratchDir dir;
    Database d = kayitTablosu(dir.file(u"BIRAKAN.MDB"_qs));
    const QString anahtarla = u"SELECT * FROM Kayit WHERE No=?"_qs;
    Transaction tx(d, Transaction::Read);
    for (int tur = 0; tur < 3 * kKayit; ++tur) {
        const int no = tur % kKayit;
        Recordset rs = d.query(anahtarla, {no});
        switch (tur % 3) {
        case 0: break;   // dropped unread
        case 1: rs.close(); break;
        case 2: EXPECT_EQ(rs.fields(u"Ad"_qs).asString(), kayitDegeri(no, 2).asString()); break;
        }
        EXPECT_EQ(rs.isOpen(), tur % 3 != 1);
    }
    // Held ones: each next opening finishes the one before.
    std::vector<Recordset> tutulan;
    for (int no = 0; no < kKayit; ++no) tutulan.push_back(d.query(anahtarla, {no}));
    for (int no = kKayit - 1; no >= 0; --no) kayitlariDenetle(tutulan[size_t(no)], {no}, "tutulan " + std::to_string(no));
    tx.commit();
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Kayit"_qs).asInt(), kKayit);
}

// An error while the rest of the rows is read (here an interrupted step) is
// raised by the recordset's next use, not by the other statement that had
// it finish, which runs as usual.
TEST(Recordset, AnErrorFinishingWaitingRowsComesFromTheirRecordset)
{
    testsupport::ScratchDir dir;
    for (bool kendisi : {true, false}) {
        Database d = kayitTablosu(dir.file(kendisi ? u"HATA1.MDB"_qs : u"HATA2.MDB"_qs));
        const QString metin = u"SELECT * FROM Kayit WHERE Grup=? ORDER BY No"_qs;
        EXPECT_EQ(d.query(metin, {1}).recordCount(), 3);
        sqlite3* h = d.connection()->handle();
        Transaction tx(d, Transaction::Read);
        Recordset rs = d.query(metin, {1});
        ASSERT_NE(d.connection()->pendingRows, nullptr);
        EXPECT_EQ(rs.fields(u"No"_qs).asInt(), 1);
        int kesilen = 0;
        sqlite3_progress_handler(h, 1, [](void* p) { return (*static_cast<int*>(p))++ == 0 ? 1 : 0; }, &kesilen);
        if (!kendisi) {
            d.execute(u"UPDATE Kayit SET Ad='sonra' WHERE No=2"_qs, {}, FailOnError);
            EXPECT_EQ(d.scalar(u"SELECT Ad FROM Kayit WHERE No=2"_qs).asString(), u"sonra"_qs);
        }
        EXPECT_NE(errorOf([&] { rs.recordCount(); }), 0) << kendisi;
        EXPECT_NE(errorOf([&] { rs.fields(u"Ad"_qs).asString(); }), 0) << kendisi;
        EXPECT_EQ(kesilen > 0, true);
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
        EXPECT_EQ(d.query(metin, {1}).recordCount(), 3);
        tx.commit();
    }
}
