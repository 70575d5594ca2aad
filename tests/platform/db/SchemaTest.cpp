// Schema objects and table rebuilds: changes keep data and indexes, failures
// leave the table as it was.

#include "DbTestSupport.h"
#include "platform/db/Internal.h"

using namespace db;
using dbtest::errorOf;

// Lookups of tables, fields and indexes ignore case here. A missing name gives a different number
// by the way it is asked for, and callers may branch on that: 3265 from the schema object, 3078
// from a recordset or query naming an unknown table, 3061 for an unknown column.
TEST(Schema, TableDefsHideTheLayersOwnTables)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    EXPECT_EQ(d.schema().tables(), QStringList{u"OgrenciGenel"_qs});
    EXPECT_TRUE(d.schema().tableExists(u"ogrencigenel"));
    EXPECT_EQ(errorOf([&] { d.schema().table(u"Yok"); }), 3265);
    EXPECT_EQ(errorOf([&] { d.openRecordset(u"Yok"_qs); }), 3078);
    EXPECT_EQ(errorOf([&] { d.query(u"SELECT * FROM Yok"_qs); }), 3078);
    // Jet takes an unknown name in a query for a parameter without a value, so the error is not
    // one about a missing field.
    EXPECT_EQ(errorOf([&] { d.query(u"SELECT Yok FROM OgrenciGenel"_qs); }), 3061);
    EXPECT_TRUE(d.schema().fieldExists(u"OgrenciGenel", u"OGR_ADI"));
    EXPECT_TRUE(d.schema().indexExists(u"OgrenciGenel", u"OGR_KEY_AD"));
    EXPECT_EQ(d.schema().field(u"OgrenciGenel", u"Ogr_Adi").size, 30);
}

// The statement is Jet's own DDL text, so the layer has to turn it into SQLite's and also record
// the types, sizes and index names that the schema object reports afterwards.
TEST(Schema, JetCreateTableTextWithNamedPrimaryKey)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"Startup.mdb"_qs));
    d.execute(u"CREATE TABLE BOLUMLER (LNGOKULNO Long, LNGBOLUMSIRA Long, TXTBOLUMACIKLAMA Text, CONSTRAINT BolumlerNDX PRIMARY KEY (LNGOKULNO, LNGBOLUMSIRA));"_qs);
    const TableDef t = d.schema().table(u"BOLUMLER");
    ASSERT_EQ(t.fields.size(), 3u);
    EXPECT_EQ(t.fields[2].type, DaoType::Text);
    EXPECT_EQ(t.fields[2].size, 255);             // Text without a size
    EXPECT_FALSE(t.fields[2].allowZeroLength);    // Jet default for DDL columns
    // The text has no NOT NULL for LNGOKULNO; the column is required because it belongs to the
    // primary key.
    EXPECT_TRUE(t.fields[0].required);
    ASSERT_NE(t.index(u"bolumlerndx"), nullptr);
    EXPECT_TRUE(t.index(u"BolumlerNDX")->primary);
    // The key (1, 1) is valid, so the empty string in the third column is the one thing that can
    // be refused.
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO BOLUMLER VALUES (1, 1, '')"_qs, {}, FailOnError); }), 3315);
    // An ordinary SQLite table accepts Null in a primary key column that is not the integer row
    // key, so this refusal rests on the rule the layer adds.
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO BOLUMLER VALUES (Null, 1, 'x')"_qs, {}, FailOnError); }), 3314);
    // No FailOnError is passed and the error still comes out. The name differs from the existing
    // table's in case alone and counts as taken.
    EXPECT_EQ(errorOf([&] { d.execute(u"CREATE TABLE bolumler (A Long)"_qs); }), 3010);
    d.execute(u"DROP TABLE BOLUMLER"_qs);
    EXPECT_FALSE(d.schema().tableExists(u"BOLUMLER"));
    // Dropping has to clear the column metadata as well, or rows describing a table that is gone
    // would stay behind.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM __jet_columns WHERE tbl='BOLUMLER'"_qs).asInt(), 0);
}

TEST(Schema, AddFieldGoesToTheEndAndYesNoStartsFalse)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    d.schema().addField(u"OgrenciGenel", FieldDef::of(u"Tamgunmu"_qs, DaoType::Boolean));
    const TableDef t = d.schema().table(u"OgrenciGenel");
    EXPECT_EQ(t.fields.back().name, u"Tamgunmu"_qs);
    // Positions count from 0, so the last of n fields has position n - 1.
    EXPECT_EQ(t.fields.back().ordinalPosition, int(t.fields.size()) - 1);
    // The fixture's six rows were there before the column. Had they been given Null, the
    // comparison with FALSE would match none of them and the count would be 0 instead of 6.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel WHERE Tamgunmu = FALSE"_qs).asInt(), 6);
    // Another type does not make it another field: the name alone decides, without regard to case.
    EXPECT_EQ(errorOf([&] { d.schema().addField(u"OgrenciGenel", FieldDef::of(u"tamgunmu"_qs, DaoType::Long)); }), 3191);
    // Allow-zero-length asked for a number is ignored.
    FieldDef dbl = FieldDef::of(u"Ucret"_qs, DaoType::Double);
    dbl.allowZeroLength = true;
    d.schema().addField(u"OgrenciGenel", dbl);
    EXPECT_FALSE(d.schema().field(u"OgrenciGenel", u"Ucret").allowZeroLength);
}

// A change of type goes through a rebuild of the table, so whatever hangs on the old table (column
// order, values, indexes and the way text is compared) must be carried over. Each is checked
// separately below.
TEST(Schema, RetypeKeepsValuesPlaceAndIndexes)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    d.schema().alterField(u"OgrenciGenel", u"Ogr_Sinif", FieldDef::text(u"Ogr_Sinif"_qs, 50));
    TableDef t = d.schema().table(u"OgrenciGenel");
    // Place is checked by index: the altered field has to stay fourth and not move to the end.
    EXPECT_EQ(t.fields[3].name, u"Ogr_Sinif"_qs);
    EXPECT_EQ(t.fields[3].size, 50);
    EXPECT_EQ(t.indexes.size(), 3u);
    EXPECT_EQ(d.scalar(u"SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=4"_qs).asString(), u"11-C"_qs);
    Recordset r = d.openRecordset(u"OgrenciGenel"_qs, RsType::Table);
    // Selecting the index by name fails if the rebuild lost it, and the seek then proves that it
    // works: "11-c" must find the stored "11-C", so the rebuilt column still compares text without
    // regard to case.
    r.setIndex(u"ogr_key_Sinif_Numara"_qs);
    EXPECT_TRUE(r.seek(u"=", {u"11-c"_qs}));
    // Long → Text → Long keeps numbers.
    d.schema().alterField(u"OgrenciGenel", u"Ogr_Numarasi", FieldDef::text(u"Ogr_Numarasi"_qs, 10));
    d.schema().alterField(u"OgrenciGenel", u"Ogr_Numarasi", FieldDef::of(u"Ogr_Numarasi"_qs, DaoType::Long));
    // The sum covers the six rows at once; a number lost or changed on the way through text would
    // move it from 89.
    EXPECT_EQ(d.scalar(u"SELECT sum(Ogr_Numarasi) FROM OgrenciGenel"_qs).asInt(), 89);
    // The rebuild's working table must be gone when the change is done, since a leftover would
    // stand in the way of the next rebuild of the same table.
    EXPECT_FALSE(d.schema().tableExists(u"__jet_rebuild_OgrenciGenel"));
}

// Both changes fail on the data and not on the definition: names cannot become numbers, and a name
// such as "Zeynep" (6 letters) does not fit a size of 3. Text is refused, not cut short.
TEST(Schema, FailedConversionLeavesTheTableUnchanged)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    const TableDef before = d.schema().table(u"OgrenciGenel");
    EXPECT_EQ(errorOf([&] { d.schema().alterField(u"OgrenciGenel", u"Ogr_Adi", FieldDef::of(u"Ogr_Adi"_qs, DaoType::Long)); }), 3421);
    EXPECT_EQ(errorOf([&] { d.schema().alterField(u"OgrenciGenel", u"Ogr_Adi", FieldDef::text(u"Ogr_Adi"_qs, 3)); }), 3163);
    const TableDef after = d.schema().table(u"OgrenciGenel");
    ASSERT_EQ(after.fields.size(), before.fields.size());
    // The old type and size must still be reported, which shows that the metadata was put back
    // together with the table.
    EXPECT_EQ(after.fields[1].type, DaoType::Text);
    EXPECT_EQ(after.fields[1].size, 30);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM OgrenciGenel"_qs).asInt(), 6);
    EXPECT_EQ(after.indexes.size(), 3u);
}

TEST(Schema, RenameMoveAndDropField)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Schema s = d.schema();
    // The new name differs from the existing Ogr_Soyadi in case alone, so it is refused as a
    // duplicate.
    EXPECT_EQ(errorOf([&] { s.renameField(u"OgrenciGenel", u"Ogr_Adi", u"ogr_soyadi"_qs); }), 3191);
    s.renameField(u"OgrenciGenel", u"Ogr_Adi", u"Ogr_Ad"_qs);
    EXPECT_TRUE(s.fieldExists(u"OgrenciGenel", u"Ogr_Ad"));
    // The index keeps its own name while its column list follows the renamed field.
    EXPECT_EQ(s.table(u"OgrenciGenel").index(u"ogr_key_Ad")->fields, QStringList{u"Ogr_Ad"_qs});
    // The size check follows the new name.
    EXPECT_EQ(errorOf([&] { d.execute(u"UPDATE OgrenciGenel SET Ogr_Ad = ?"_qs, {QString(31, u'x')}, FailOnError); }), 3163);

    // The move must change the table itself and not just the recorded positions: SELECT * below
    // lists the field first, and reading by name still finds the right value in the first row.
    s.moveField(u"OgrenciGenel", u"Ogr_Yemek", 0);
    EXPECT_EQ(s.table(u"OgrenciGenel").fields[0].name, u"Ogr_Yemek"_qs);
    Recordset rs = d.query(u"SELECT * FROM OgrenciGenel"_qs);
    EXPECT_EQ(rs.fieldInfo(0).name, u"Ogr_Yemek"_qs);
    EXPECT_EQ(rs.fields(u"Ogr_Ad"_qs).asString(), u"Zeynep"_qs);

    // Ogr_Sinif is part of an index, so it cannot be dropped while that index exists.
    // Ogr_Kayit_Tarihi on the next line goes without an error.
    EXPECT_EQ(errorOf([&] { s.dropField(u"OgrenciGenel", u"Ogr_Sinif"); }), 3280);
    s.dropField(u"OgrenciGenel", u"Ogr_Kayit_Tarihi");
    EXPECT_FALSE(s.fieldExists(u"OgrenciGenel", u"Ogr_Kayit_Tarihi"));
    EXPECT_EQ(errorOf([&] { s.dropField(u"OgrenciGenel", u"Yok"); }), 3265);
}

// Jet index names belong to a table, while SQLite's are shared by the whole file. The layer
// therefore has to keep the Jet name apart from the one SQLite sees, which is why the same name
// can be used on two tables.
TEST(Schema, IndexesByJetName)
{
    testsupport::ScratchDir dir;
    Database d = dbtest::studentDb(dir);
    Schema s = d.schema();
    d.schema().createTable(u"Kurumlar"_qs, {FieldDef::of(u"Kurum_Kodu"_qs, DaoType::Long)});
    // "PrimaryKey" on another table and names with braces or keywords.
    s.createIndex(u"Kurumlar", {u"PrimaryKey"_qs, {u"Kurum_Kodu"_qs}, true});
    s.createIndex(u"OgrenciGenel", {u"{E858FC0B-05DF-11D6-BECF-0080AD777669}"_qs, {u"Ogr_Soyadi"_qs}});
    // The name is an SQL keyword, so it works only if it is quoted wherever it goes into a
    // statement.
    s.createIndex(u"OgrenciGenel", {u"Index"_qs, {u"Ogr_Numarasi"_qs}});
    EXPECT_EQ(errorOf([&] { s.createIndex(u"OgrenciGenel", {u"index"_qs, {u"Ogr_Adi"_qs}}); }), 3284);
    // The fourth member asks for a unique index. Ogr_Sinif holds repeated values, so building it
    // fails with 3022, and the next line checks that no trace of the index is left in the listing.
    EXPECT_EQ(errorOf([&] { s.createIndex(u"OgrenciGenel", {u"U"_qs, {u"Ogr_Sinif"_qs}, false, true}); }), 3022);
    EXPECT_FALSE(s.indexExists(u"OgrenciGenel", u"U"));
    EXPECT_EQ(errorOf([&] { s.createIndex(u"OgrenciGenel", {u"Bad"_qs, {u"Yok"_qs}}); }), 3265);
    s.dropIndex(u"OgrenciGenel", u"{e858fc0b-05df-11d6-becf-0080ad777669}");
    EXPECT_FALSE(s.indexExists(u"OgrenciGenel", u"{E858FC0B-05DF-11D6-BECF-0080AD777669}"));
    // A required index makes its key columns NOT NULL, through a rebuild.
    s.createIndex(u"OgrenciGenel", {u"INX"_qs, {u"Ogr_Sinif"_qs, u"Ogr_Numarasi"_qs}, true, true, true});
    // The requirement shows on the field as well as on the index, so code that looks at the field
    // alone sees it; the update to Null is then refused like that of any required field.
    EXPECT_TRUE(s.field(u"OgrenciGenel", u"Ogr_Sinif").required);
    EXPECT_EQ(errorOf([&] { d.execute(u"UPDATE OgrenciGenel SET Ogr_Sinif = Null"_qs, {}, FailOnError); }), 3314);
    d.execute(u"CREATE UNIQUE INDEX ix2 ON Kurumlar (Kurum_Kodu DESC)"_qs);
    EXPECT_TRUE(s.table(u"Kurumlar").index(u"IX2")->unique);
    // SQLite's DROP INDEX has no ON clause, so this Jet form too must be translated, using the
    // table to find the right index.
    d.execute(u"DROP INDEX ix2 ON Kurumlar"_qs);
    EXPECT_FALSE(s.indexExists(u"Kurumlar", u"ix2"));
}

// Relation names are matched exactly, unlike table, field and index names. The relation is made on
// tables that already hold rows, and must both act on the data and vanish fully when dropped.
TEST(Schema, RelationsByExactNameWithCascadeUpdate)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"VOD.mdb"_qs));
    Schema s = d.schema();
    // The unique index is needed: SQLite accepts a foreign key only onto parent columns that are a
    // primary key or unique.
    s.createTable(u"SMSLog"_qs, {FieldDef::text(u"SessionID"_qs, 40)}, {{u"Index"_qs, {u"SessionID"_qs}, false, true}});
    FieldDef id = FieldDef::of(u"KayitID"_qs, DaoType::Long);
    id.autoIncrement = true;
    s.createTable(u"SMSDetay"_qs, {id, FieldDef::text(u"SessionID"_qs, 40), FieldDef::text(u"Mesaj"_qs, 160)});
    d.execute(u"INSERT INTO SMSLog VALUES ('S1')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO SMSDetay (SessionID, Mesaj) VALUES ('S1', 'a')"_qs, {}, FailOnError);
    // KayitID was left out of the insert, so this is the number the counter gave.
    EXPECT_EQ(d.lastInsertId(), 1);
    // The existing SMSDetay row 'S1' has its parent in SMSLog, so the relation can be made. The
    // 256 asks for cascading updates, tried below by changing S1 to S2.
    s.createRelation({u"SMSSession"_qs, u"SMSLog"_qs, u"SMSDetay"_qs, {u"SessionID"_qs}, {u"SessionID"_qs}, 256});
    EXPECT_TRUE(s.relationExists(u"SMSSession"_qs));
    EXPECT_FALSE(s.relationExists(u"smssession"_qs));
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO SMSDetay (SessionID, Mesaj) VALUES ('S9', 'b')"_qs, {}, FailOnError); }), 3201);
    d.execute(u"UPDATE SMSLog SET SessionID='S2'"_qs, {}, FailOnError);
    EXPECT_EQ(d.scalar(u"SELECT SessionID FROM SMSDetay"_qs).asString(), u"S2"_qs);
    EXPECT_EQ(d.scalar(u"SELECT max(KayitID) FROM SMSDetay"_qs).asInt(), 1);   // rows kept through the rebuild
    s.dropRelation(u"SMSSession"_qs);
    EXPECT_TRUE(s.relations().empty());
    EXPECT_EQ(errorOf([&] { s.dropRelation(u"SMSSession"_qs); }), 3265);
    // The same row was refused with 3201 above. That it goes in now proves the constraint left the
    // table and not just the list of relations.
    d.execute(u"INSERT INTO SMSDetay (SessionID, Mesaj) VALUES ('S9', 'b')"_qs, {}, FailOnError);
}

// SMSDetay takes part in two relations, with SMSLog and with Diger. Dropping SMSLog must remove
// the first and leave the second working, so the child table cannot simply be stripped of its
// foreign keys.
TEST(Schema, DroppingAReferencedTableTakesItsRelationsAlong)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"VOD.mdb"_qs));
    Schema s = d.schema();
    s.createTable(u"SMSLog"_qs, {FieldDef::text(u"SessionID"_qs, 40)}, {{u"Index"_qs, {u"SessionID"_qs}, false, true}});
    s.createTable(u"SMSDetay"_qs, {FieldDef::text(u"SessionID"_qs, 40), FieldDef::text(u"Mesaj"_qs, 160)});
    s.createTable(u"SMSOzet"_qs, {FieldDef::text(u"SessionID"_qs, 40)});
    s.createTable(u"Diger"_qs, {FieldDef::text(u"Kod"_qs, 5)}, {{u"PrimaryKey"_qs, {u"Kod"_qs}, true, true, true}});
    d.execute(u"INSERT INTO SMSLog VALUES ('S1')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Diger VALUES ('K')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO SMSDetay VALUES ('S1', 'K')"_qs, {}, FailOnError);
    s.createRelation({u"SMSSession"_qs, u"SMSLog"_qs, u"SMSDetay"_qs, {u"SessionID"_qs}, {u"SessionID"_qs}, 0});
    s.createRelation({u"SMSOzetSession"_qs, u"SMSLog"_qs, u"SMSOzet"_qs, {u"SessionID"_qs}, {u"SessionID"_qs}, 0});
    s.createRelation({u"DigerKod"_qs, u"Diger"_qs, u"SMSDetay"_qs, {u"Kod"_qs}, {u"Mesaj"_qs}, 0});
    // Shows that the constraint is active beforehand; without this, the accepted insert after the
    // drop would prove nothing.
    ASSERT_EQ(errorOf([&] { d.execute(u"INSERT INTO SMSOzet VALUES ('S9')"_qs, {}, FailOnError); }), 3201);

    d.execute(u"DROP TABLE SMSLog"_qs);
    ASSERT_EQ(s.relations().size(), 1u);
    EXPECT_EQ(s.relations().front().name, u"DigerKod"_qs);   // a relation not naming the table stays
    // A foreign key still naming the dropped table would make SQLite fail this insert, since the
    // parent table no longer exists.
    d.execute(u"INSERT INTO SMSOzet VALUES ('S9')"_qs, {}, FailOnError);
    // 'S9' has no parent any more and needs none, while 'K' still has to exist in Diger. The
    // insert of 'yok' below tests that second half.
    d.execute(u"INSERT INTO SMSDetay VALUES ('S9', 'K')"_qs, {}, FailOnError);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM SMSDetay"_qs).asInt(), 2);   // rows kept
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO SMSDetay VALUES ('S9', 'yok')"_qs, {}, FailOnError); }), 3201);

    s.dropTable(u"Diger"_qs);   // the same through the schema object
    EXPECT_TRUE(s.relations().empty());
    d.execute(u"INSERT INTO SMSDetay VALUES ('S9', 'yok')"_qs, {}, FailOnError);
}

// A file without the layer's metadata must still be usable: types are read from the declared SQL
// types until a schema change through the layer writes the metadata down.
TEST(Schema, ForeignFileMetadataFromDeclaredTypes)
{
    testsupport::ScratchDir dir;
    const QString path = dir.file(u"foreign.db"_qs);
    {
        Database d = Database::create(path);
        d.execute(u"CREATE TABLE x (a LONG)"_qs);   // make the file, then strip our metadata below
    }
    // The Database object is already gone, but the engine may keep the file open behind it;
    // closing it here makes the next open start afresh.
    Engine::closeFile(path);
    {
        Database d = Database::open(path);
        // Plain SQLite DDL, as another tool would have written it.
        detail::Connection& c = *d.connection();
        // Passed straight to the connection, so that the layer does not record types for the new
        // table as it would for its own DDL.
        c.exec(u"DROP TABLE __jet_columns; DROP TABLE __jet_indexes; DROP TABLE __jet_relations; DROP TABLE __jet_meta; "
               u"CREATE TABLE OgrenciMAin (Ogr_Numarasi INTEGER, Ogr_Adi VARCHAR(30), Notlar TEXT, Tarih DATETIME);"
               u"CREATE INDEX Ogr_key_Numara ON OgrenciMAin (Ogr_Numarasi)"_qs);
        // The tables were changed underneath the schema object, so the connection must be told
        // before the definition is read.
        c.schemaChanged();
        // The declared types decide: INTEGER becomes Long, VARCHAR(30) becomes Text of size 30,
        // TEXT without a length becomes Memo, and DATETIME becomes Date.
        const TableDef t = d.schema().table(u"ogrencimain");
        EXPECT_EQ(t.fields[0].type, DaoType::Long);
        EXPECT_EQ(t.fields[1].type, DaoType::Text);
        EXPECT_EQ(t.fields[1].size, 30);
        EXPECT_EQ(t.fields[2].type, DaoType::Memo);
        EXPECT_EQ(t.fields[3].type, DaoType::Date);
        EXPECT_NE(t.index(u"Ogr_key_Numara"), nullptr);
        // Adding a column (the import adds Ogr_Dali) writes full metadata.
        d.schema().addField(u"OgrenciMAin", FieldDef::text(u"Ogr_Dali"_qs, 50));
        // The size of a column that was not touched must survive the move from derived to written
        // metadata.
        EXPECT_EQ(d.schema().field(u"OgrenciMAin", u"Ogr_Adi").size, 30);
        EXPECT_EQ(d.schema().field(u"OgrenciMAin", u"Ogr_Dali").size, 50);
    }
}

// SQLite ignores a switch of foreign key enforcement inside a transaction, and dropping a parent
// table deletes its rows first. A rebuild of Ana therefore has to protect the Cocuk rows in some
// other way, and must leave checking as strict as it was.
TEST(Schema, RebuildOfAReferencedTableInsideATransactionKeepsRowsAndRelation)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"YIL.mdb"_qs));
    Schema s = d.schema();
    s.createTable(u"Ana"_qs, {FieldDef::text(u"Kod"_qs, 10), FieldDef::text(u"Ad"_qs, 20)},
                  {{u"PrimaryKey"_qs, {u"Kod"_qs}, true, true, true, false}});
    s.createTable(u"Cocuk"_qs, {FieldDef::of(u"No"_qs, DaoType::Long), FieldDef::text(u"AnaKod"_qs, 10)});
    d.execute(u"INSERT INTO Ana VALUES ('A1', 'bir')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Ana VALUES ('A2', 'iki')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Cocuk VALUES (1, 'A1')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Cocuk VALUES (2, 'A1')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Cocuk VALUES (3, 'A2')"_qs, {}, FailOnError);
    s.createRelation({u"AnaCocuk"_qs, u"Ana"_qs, u"Cocuk"_qs, {u"Kod"_qs}, {u"AnaKod"_qs}, 256});

    // Every kind of rebuild of the primary table, all in one open transaction.
    {
        // The changes build on each other: after them the order is Ad, AnaKodu, Sira, and the
        // relation has to follow the key's new name.
        Transaction tx(d);
        FieldDef ad = FieldDef::text(u"Ad"_qs, 50);
        s.alterField(u"Ana"_qs, u"Ad"_qs, ad);
        s.renameField(u"Ana"_qs, u"Kod"_qs, u"AnaKodu"_qs);
        s.moveField(u"Ana"_qs, u"Ad"_qs, 0);
        s.addField(u"Ana"_qs, FieldDef::of(u"Sira"_qs, DaoType::Long));
        // Still refused at once inside the transaction: an orphan row and a referenced key.
        EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Cocuk VALUES (9, 'YOK')"_qs, {}, FailOnError); }), 3201);
        // A2 is still used by Cocuk row 3. If a rebuild left the checks put off until the commit,
        // this delete and the insert above would pass here and fail too late.
        EXPECT_EQ(errorOf([&] { d.execute(u"DELETE FROM Ana WHERE AnaKodu='A2'"_qs, {}, FailOnError); }), 3201);
        tx.commit();
    }
    EXPECT_EQ(s.field(u"Ana"_qs, u"Ad"_qs).size, 50);
    EXPECT_EQ(s.field(u"Ana"_qs, u"Ad"_qs).ordinalPosition, 0);
    EXPECT_TRUE(s.fieldExists(u"Ana"_qs, u"AnaKodu"_qs));
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Ana"_qs).asInt(), 2);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Cocuk"_qs).asInt(), 3);
    ASSERT_EQ(s.relations().size(), 1u);
    // The relation's parent column was renamed with the field; the child's AnaKod keeps its name.
    EXPECT_EQ(s.relations()[0].fields, QStringList{u"AnaKodu"_qs});
    // The relation still works after the commit: cascade update and refusals.
    d.execute(u"UPDATE Ana SET AnaKodu='B1' WHERE AnaKodu='A1'"_qs, {}, FailOnError);
    // Rows 1 and 2 pointed at A1 and follow it to B1, while row 3 stays with A2, hence 2.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Cocuk WHERE AnaKod='B1'"_qs).asInt(), 2);
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Cocuk VALUES (9, 'YOK')"_qs, {}, FailOnError); }), 3201);

    // A relation the rows already break is refused inside a transaction too,
    // and the rest of the transaction still commits.
    {
        Transaction tx(d);
        d.execute(u"UPDATE Ana SET Ad='x'"_qs, {}, FailOnError);
        s.createTable(u"Ek"_qs, {FieldDef::text(u"AnaKod"_qs, 10)});
        d.execute(u"INSERT INTO Ek VALUES ('YOK')"_qs, {}, FailOnError);
        // 'YOK' has no parent in Ana, so the relation cannot be made. The failure must undo its
        // own work and nothing more: the update, the new table and its row are checked after the
        // commit.
        EXPECT_EQ(errorOf([&] { s.createRelation({u"AnaEk"_qs, u"Ana"_qs, u"Ek"_qs, {u"AnaKodu"_qs}, {u"AnaKod"_qs}, 0}); }), 3201);
        tx.commit();
    }
    EXPECT_FALSE(s.relationExists(u"AnaEk"_qs));
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Ek"_qs).asInt(), 1);
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Ana WHERE Ad='x'"_qs).asInt(), 2);
}

// Internal tables come from the layer and from SQLite itself, and some appear only after certain
// actions. The setup provokes these first, then checks the listing, the existence test and the
// lookup by name.
TEST(Schema, NoListingShowsTheLayersOwnTables)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"GIZLI.mdb"_qs));
    Schema s = d.schema();
    // Every path that makes or touches the metadata and a rebuild's temporary.
    s.createTable(u"Ana"_qs, {FieldDef::text(u"Kod"_qs, 10)}, {{u"PrimaryKey"_qs, {u"Kod"_qs}, true, true, true, false}});
    FieldDef sayac = FieldDef::of(u"No"_qs, DaoType::Long);
    // A counter field is what makes SQLite create sqlite_sequence once a row is inserted.
    sayac.autoIncrement = true;
    s.createTable(u"Cocuk"_qs, {sayac, FieldDef::text(u"Kod"_qs, 10)});
    s.createRelation({u"R"_qs, u"Ana"_qs, u"Cocuk"_qs, {u"Kod"_qs}, {u"Kod"_qs}, 256});
    s.alterField(u"Cocuk"_qs, u"Kod"_qs, FieldDef::text(u"Kod"_qs, 20));
    d.execute(u"INSERT INTO Ana VALUES ('A')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Cocuk (Kod) VALUES ('A')"_qs, {}, FailOnError);   // sqlite_sequence appears
    d.connection()->exec(u"CREATE TABLE Duz (x INTEGER); ANALYZE"_qs);        // a plain table; sqlite_stat1 appears
    // Duz has no metadata of the layer's and is still listed: tables are hidden for being
    // internal, not for being unknown to the layer.
    EXPECT_EQ(s.tables(), (QStringList{u"Ana"_qs, u"Cocuk"_qs, u"Duz"_qs}));
    // Mixed spellings are tried because table lookups ignore case, and so the hiding has to ignore
    // it too.
    for (const char16_t* internal : {u"__jet_columns", u"__JET_COLUMNS", u"__Jet_Meta", u"__jet_indexes", u"__jet_relations",
                                     u"sqlite_sequence", u"SQLITE_STAT1", u"sqlite_master"}) {
        SCOPED_TRACE(QString::fromUtf16(internal).toStdString());
        EXPECT_FALSE(s.tableExists(QString::fromUtf16(internal)));
        EXPECT_EQ(errorOf([&] { s.table(QString::fromUtf16(internal)); }), 3265);
    }
    // The same after reopening (a fresh schema cache).
    d.close();
    Database again = Database::open(dir.file(u"GIZLI.mdb"_qs));
    EXPECT_EQ(again.schema().tables(), (QStringList{u"Ana"_qs, u"Cocuk"_qs, u"Duz"_qs}));
}

// Adding a column to a large table should not copy its rows, yet the column needs the same rules
// and defaults a rebuild would give it. One row is written before the columns exist, so that both
// old and new rows can be tested.
TEST(Schema, AddedColumnsKeepTheirRulesAndDefaultsWithoutARebuild)
{
    testsupport::ScratchDir dir;
    Database d = Database::create(dir.file(u"EKLE.mdb"_qs));
    Schema s = d.schema();
    s.createTable(u"Ana"_qs, {FieldDef::text(u"Kod"_qs, 10)}, {{u"PrimaryKey"_qs, {u"Kod"_qs}, true, true, true, false}});
    s.createTable(u"Cocuk"_qs, {FieldDef::text(u"Kod"_qs, 10)});
    s.createRelation({u"R"_qs, u"Ana"_qs, u"Cocuk"_qs, {u"Kod"_qs}, {u"Kod"_qs}, 256});
    d.execute(u"INSERT INTO Ana VALUES ('A')"_qs, {}, FailOnError);
    d.execute(u"INSERT INTO Cocuk VALUES ('A')"_qs, {}, FailOnError);
    // The root page is where SQLite keeps the table's tree. A rebuild fills a second table while
    // the first still exists, so the page would change; an unchanged number shows that the table
    // was extended in place.
    const auto rootpage = [&] { return d.scalar(u"SELECT rootpage FROM sqlite_master WHERE name='Cocuk'"_qs).asInt(); };
    const qint64 page = rootpage();
    {
        Transaction tx(d);
        FieldDef sayi = FieldDef::of(u"Sayi"_qs, DaoType::Byte);
        sayi.defaultValue = Value(7);
        s.addField(u"Cocuk"_qs, sayi);
        s.addField(u"Cocuk"_qs, FieldDef::text(u"Ad"_qs, 3, false));
        s.addField(u"Cocuk"_qs, FieldDef::of(u"Var"_qs, DaoType::Boolean));
        FieldDef kotu = FieldDef::of(u"Kotu"_qs, DaoType::Byte);
        kotu.defaultValue = Value(300);   // breaks its own rule: refused as before
        // 300 does not fit a Byte, so the default would break the column's own rule in every row.
        // Just some error is expected, not a certain number, and the three columns added before it
        // must still be committed.
        EXPECT_NE(errorOf([&] { s.addField(u"Cocuk"_qs, kotu); }), 0);
        tx.commit();
    }
    EXPECT_EQ(rootpage(), page);   // the rows were not copied
    EXPECT_FALSE(s.fieldExists(u"Cocuk"_qs, u"Kotu"_qs));
    // Kod is 0, Sayi 1 and Ad 2; the refused field leaves no gap or entry.
    EXPECT_EQ(s.field(u"Cocuk"_qs, u"Ad"_qs).ordinalPosition, 2);
    // This row was written before the columns were added: it reads the default 7 for Sayi, 0 for
    // the Yes/No field without a default, and Null for the text.
    EXPECT_EQ(d.scalar(u"SELECT Sayi FROM Cocuk"_qs).asInt(), 7);
    EXPECT_EQ(d.scalar(u"SELECT Var FROM Cocuk"_qs).asInt(), 0);
    EXPECT_TRUE(d.scalar(u"SELECT Ad FROM Cocuk"_qs).isNull());
    // The column rules and the relation hold for new rows.
    EXPECT_EQ(errorOf([&] { d.execute(u"UPDATE Cocuk SET Sayi=300"_qs, {}, FailOnError); }), 6);
    // 'uzun' has 4 letters against a size of 3; 'abc' below fits exactly and is accepted.
    EXPECT_EQ(errorOf([&] { d.execute(u"UPDATE Cocuk SET Ad='uzun'"_qs, {}, FailOnError); }), 3163);
    EXPECT_EQ(errorOf([&] { d.execute(u"INSERT INTO Cocuk (Kod) VALUES ('YOK')"_qs, {}, FailOnError); }), 3201);
    d.execute(u"INSERT INTO Cocuk (Kod, Ad) VALUES ('A', 'abc')"_qs, {}, FailOnError);
    // Two rows hold 7: the old one through the column's default, and the new one because its
    // insert left Sayi out. The refused update to 300 changed neither.
    EXPECT_EQ(d.scalar(u"SELECT count(*) FROM Cocuk WHERE Sayi=7"_qs).asInt(), 2);
    // SQLite's integrity check also tests rows against NOT NULL and CHECK rules, so it would
    // report an old row that does not satisfy the rules of an added column.
    EXPECT_EQ(d.scalar(u"SELECT integrity_check FROM pragma_integrity_check"_qs).asString(), u"ok"_qs);
}
