#pragma once
// Another copy of the program deletes records and makes them again under
// the same keys, with the same values, in tests of a save: the records look
// as they were loaded, but they are other rows of the file, and a save of
// the loaded ones must tell them apart by the identity it loaded with them.
//
//   ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(yil_.path(), u"Nobet"_s, u"GR_No=?"_s, {101}));

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/BaskaKopya.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// In a forked process: deletes the rows of `tablo` that `kosul` picks and
// stores each again, column for column (a counter column takes a new
// number), in one transaction. True when at least one row was made again.
inline bool BaskaKopyaYenidenYapar(const QString& dosya, const QString& tablo, const QString& kosul,
                                   const db::Params& degerler = {})
{
    return BaskaKopya([&] {
        db::Database v = db::Database::open(dosya);
        db::Transaction tx(v);
        QStringList sutunlar;
        QList<db::Params> satirlar;
        db::Recordset rs = v.query(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(tablo, kosul), degerler);
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (!rs.fieldInfo(i).autoIncrement)
                sutunlar << rs.fieldInfo(i).name;
        for (; !rs.eof(); rs.moveNext()) {
            db::Params satir;
            for (const QString& s : sutunlar)
                satir.push_back(rs.fields(s).value());
            satirlar << satir;
        }
        rs.close();
        if (satirlar.isEmpty())
            return false;
        v.execute(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(tablo, kosul), degerler, db::FailOnError);
        const QString ekle = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                                 .arg(tablo, sutunlar.join(QStringLiteral("], [")),
                                      QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (const db::Params& satir : satirlar)
            v.execute(ekle, satir, db::FailOnError);
        tx.commit();
        return true;
    });
}

}  // namespace testsupport
