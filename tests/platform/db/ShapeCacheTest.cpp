// What a connection remembers of its file (tables, result shapes, plans)
// holds while its shape epoch stands: the cache on its own, and a
// connection's epoch when another program changes rows, changes the
// schema, or puts another file under the name.

#include "DbTestSupport.h"
#include "platform/db/Internal.h"
#include "platform/db/ShapeCache.h"
#include "tests/support/Bekleme.h"

#include <QProcess>
#include <memory>

using namespace db;
using dbtest::errorOf;

// Entries hold until the epoch moves on; then the cache hands out nothing,
// not even what was put just before the move, and fills again for the new
// epoch. A full cache empties before it takes another entry.
TEST(ShapeCache, HoldsItsEntriesOnlyInTheEpochTheyWerePutIn)
{
    detail::ShapeEpoch epoch;
    detail::ShapeCache<QString, int, detail::SqlTextHash, detail::SqlTextEqual> cache(epoch, 3);
    detail::EpochValue<int> value(epoch);
    detail::EpochValue<int> unbound;

    EXPECT_EQ(cache.find(u"a"_qs), nullptr);
    EXPECT_EQ(value.get(), nullptr);
    cache.put(u"a"_qs, 1);
    cache.put(u"b"_qs, 2);
    value.set(7);
    ASSERT_NE(cache.find(QStringView(u"a")), nullptr);   // found by a view, no copy of the text
    EXPECT_EQ(*cache.find(u"a"_qs), 1);
    EXPECT_EQ(*value.get(), 7);
    EXPECT_EQ(cache.size(), 2u);

    epoch.advance();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(value.get(), nullptr);
    EXPECT_EQ(cache.find(u"a"_qs), nullptr);
    EXPECT_EQ(cache.find(u"b"_qs), nullptr);
    EXPECT_FALSE(cache.renew());   // emptied at its first use in the epoch, once

    cache.put(u"b"_qs, 3);
    value.set(8);
    EXPECT_EQ(*cache.find(u"b"_qs), 3);
    EXPECT_EQ(cache.find(u"a"_qs), nullptr);
    EXPECT_EQ(*value.get(), 8);

    epoch.advance();
    cache.put(u"c"_qs, 4);         // put first in the new epoch: nothing of before comes along
    EXPECT_EQ(cache.find(u"b"_qs), nullptr);
    EXPECT_EQ(cache.size(), 1u);

    cache.put(u"d"_qs, 5);
    cache.put(u"e"_qs, 6);
    EXPECT_EQ(cache.size(), 3u);
    cache.put(u"f"_qs, 7);         // over the limit: emptied first
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*cache.find(u"f"_qs), 7);

    EXPECT_EQ(unbound.get(), nullptr);
}

namespace {

Database abTable(const QString& path, int extraColumn)
{
    Database d = Database::create(path);
    std::vector<FieldDef> fields{FieldDef::of(u"A"_qs, DaoType::Long), FieldDef::text(u"B"_qs, 10)};
    if (extraColumn) fields.push_back(FieldDef::text(u"Z"_qs, 10));
    d.schema().createTable(u"T"_qs, fields, {{u"PrimaryKey"_qs, {u"A"_qs}, true, true, true, false}});
    d.execute(u"INSERT INTO T (A, B) VALUES (1, 'b1')"_qs, {}, FailOnError);
    return d;
}

void runElsewhere(const QString& program, const QStringList& args)
{
    QProcess other;
    other.start(program, args);
    ASSERT_TRUE(other.waitForFinished(testsupport::kBaskaSurecBeklemesiMs));
    const QByteArray said = other.readAll() + other.readAllStandardError();
    ASSERT_EQ(other.exitCode(), 0) << said.toStdString();
    ASSERT_FALSE(said.contains("HATA")) << said.toStdString();
}

}  // namespace

// This process has read table T (its metadata and a query's shape are
// remembered); then another program runs. What it did decides whether the
// remembered knowledge still holds once this process uses the file again
// (a handle opened, a query run): rows added leave it standing; a column
// added by the other program, or another file renamed over the name, moves
// the epoch on, and the table is looked at anew.
TEST(ShapeCache, AConnectionsKnowledgeOfItsFileIsStaleAfterASchemaChangeOrAReplacementElsewhere)
{
    testsupport::ScratchDir dir;
    struct Case {
        const char* ad;
        std::function<void(const QString& path)> baskasi;   // what the other program does
        bool eskidi;
        qsizetype alanlar;                                   // of T afterwards
    };
    const std::vector<Case> cases = {
        {"satır eklendi",
         [](const QString& path) { runElsewhere(QStringLiteral(JETSQL_BIN), {path, u"INSERT INTO T (A, B) VALUES (2, 'b2')"_qs}); },
         false, 2},
        {"alan eklendi",
         [](const QString& path) { runElsewhere(QStringLiteral(JETSQL_BIN), {path, u"ALTER TABLE T ADD COLUMN D TEXT(10)"_qs}); },
         true, 3},
        {"dosya değiştirildi",
         [&](const QString& path) {
             const QString yeni = dir.file(u"YENI.MDB"_qs);
             Database y = abTable(yeni, 1);
             y.close();
             Engine::closeFile(yeni);
             runElsewhere(QStringLiteral("mv"), {yeni, path});
         },
         true, 3},
    };
    int no = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        const QString path = dir.file(QStringLiteral("BILGI%1.MDB").arg(no++));
        Database d = abTable(path, 0);
        const QString metin = u"SELECT * FROM T WHERE A=?"_qs;
        EXPECT_EQ(d.query(metin, {1}).fieldCount(), 2);
        std::shared_ptr<detail::Connection> conn = d.connection();
        const std::shared_ptr<const detail::TableMeta> once = conn->table(u"T"_qs);
        const quint64 epoch = conn->shapeEpoch();
        EXPECT_EQ(conn->table(u"t"_qs), once);   // remembered, by its name in any case
        d.close();

        c.baskasi(path);

        Database sonra = Database::open(path);
        EXPECT_EQ(sonra.connection(), conn);
        Recordset rs = sonra.query(metin, {1});
        EXPECT_EQ(rs.fieldCount(), c.alanlar);
        EXPECT_EQ(rs.fields(u"B"_qs).asString(), u"b1"_qs);
        EXPECT_EQ(conn->shapeEpoch() != epoch, c.eskidi);
        const std::shared_ptr<const detail::TableMeta> simdi = conn->table(u"T"_qs);
        ASSERT_NE(simdi, nullptr);
        EXPECT_EQ(simdi == once, !c.eskidi);
        EXPECT_EQ(qsizetype(simdi->fields.size()), c.alanlar);
        sonra.close();
        Engine::closeAll();
    }
}
