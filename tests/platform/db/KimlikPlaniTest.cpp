// A record deleted and made again under its key by a writer that is not this
// build (the previous release on another computer, the sqlite3 shell: plain
// SQLite) is another record to the save plan: the updated copy's edit and
// delete of what it loaded never land on the record made again.

#include "core/KayitPlani.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Internal.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using core::KayitPlani;
using core::KayitSonucu;
using core::PlanKaydi;

// The other computer's program: its own SQLite handle on the shared file.
void baskaProgram(const QString& yol, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    db::detail::registerFunctions(db);
    char* mesaj = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &mesaj), SQLITE_OK) << (mesaj ? mesaj : "");
    sqlite3_free(mesaj);
    sqlite3_close(db);
}

}  // namespace

TEST(KimlikPlani, ARecordMadeAgainByPlainSqliteIsNeverWrittenOrDeleted)
{
    for (const bool sil : {false, true}) {
        SCOPED_TRACE(sil ? "delete" : "edit");
        testsupport::ScratchDir dizin;
        const QString yol = dizin.file(QStringLiteral("KONAKLIK.MDB"));
        db::Database v = db::Database::create(yol);
        v.execute(QStringLiteral("CREATE TABLE Gorevli (G_Sicil_No LONG PRIMARY KEY, G_Adi TEXT(30), G_Tel TEXT(20))"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli', '444')"));
        core::YuklenenDegerler yuklenen{QStringLiteral("Gorevli"), {QStringLiteral("G_Sicil_No")}};
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));

        // The newest record deleted and another made under its number.
        baskaProgram(yol, "DELETE FROM Gorevli WHERE G_Sicil_No=7;"
                          "INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Tel) VALUES (7, 'Başka Kişi', '999');");

        KayitPlani plan;
        if (sil)
            plan.ekle({&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, QStringLiteral("7 sicil numaralı görevli")});
        else
            plan.ekle({&yuklenen, {db::Value(7)}, {{QStringLiteral("G_Adi"), QStringLiteral("Ali Yeni"), QStringLiteral("Adı")}},
                       PlanKaydi::Duzenle, {}, QStringLiteral("7 sicil numaralı görevli")});
        const KayitSonucu s = plan.kaydet(v, [](const QList<core::DegisenAlan>&) { return true; });   // "Evet"
        // Never told saved: the record it loaded is gone (how the clerk is
        // told so is the plan's).
        EXPECT_NE(s.tur, KayitSonucu::Kaydedildi);
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=7")).asString(), "Başka Kişi");
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT G_Tel FROM Gorevli WHERE G_Sicil_No=7")).asString(), "999");
    }
}
