// jetsql: runs Jet SQL against a database file through the db layer and
// prints the rows as text. Used by developers and by the dialect golden tests.
//
//   jetsql [--create] FILE [SQL ...]      statements from the arguments, else stdin
//
// Input lines: one statement per line; "--" lines are comments (echoed);
// ".rewrite SQL" prints the SQLite text the shim makes of SQL;
// ".tables" lists the tables; ".schema TABLE" prints its fields and indexes.

#include "platform/db/Database.h"
#include "platform/db/JetSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

QString cell(const db::Value& v)
{
    if (v.isNull()) return QStringLiteral("Null");
    if (v.kind() == db::Value::Kind::Text) return u'\'' + v.asString() + u'\'';
    return v.asString();
}

void runLine(db::Database& database, const QString& line, QTextStream& out)
{
    const QString t = line.trimmed();
    if (t.isEmpty()) return;
    if (t.startsWith(QLatin1String("--"))) { out << t << '\n'; return; }
    out << "> " << t << '\n';
    try {
        if (t.startsWith(QLatin1String(".rewrite "))) {
            const db::Rewritten r = db::rewriteJetSql(QStringView(t).mid(9));
            out << "= " << r.sql << '\n';
            return;
        }
        if (t == u".tables") {
            for (const QString& name : database.schema().tables()) out << name << '\n';
            return;
        }
        if (t.startsWith(QLatin1String(".schema "))) {
            const db::TableDef def = database.schema().table(t.mid(8).trimmed());
            for (const db::FieldInfo& f : def.fields) {
                out << f.ordinalPosition << ' ' << f.name << " type=" << int(f.type) << " size=" << f.size
                    << " azl=" << (f.allowZeroLength ? 1 : 0) << " required=" << (f.required ? 1 : 0);
                if (!f.defaultValue.isNull()) out << " default=" << cell(f.defaultValue);
                out << '\n';
            }
            for (const db::IndexDef& ix : def.indexes) {
                out << "index " << ix.name << " (" << ix.fields.join(QStringLiteral(", ")) << ")"
                    << (ix.primary ? " primary" : "") << (ix.unique ? " unique" : "") << (ix.required ? " required" : "") << '\n';
            }
            return;
        }
        const QString head = t.section(u' ', 0, 0).toUpper();
        if (head == u"SELECT") {
            db::Recordset rs = database.query(t);
            out << rs.fieldNames().join(QStringLiteral(" | ")) << '\n';
            for (; !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int i = 0; i < rs.fieldCount(); ++i) cells << cell(rs.fields(i).value());
                out << cells.join(QStringLiteral(" | ")) << '\n';
            }
            out << "(" << rs.recordCount() << " kayıt)\n";
        } else {
            const bool fail = !t.startsWith(QLatin1String("!"));
            const QString sql = fail ? t : t.mid(1);
            const qint64 n = database.execute(sql, {}, fail ? db::FailOnError : 0);
            out << "(" << n << " kayıt etkilendi)\n";
        }
    } catch (const db::Error& e) {
        out << "HATA " << e.number() << ": " << e.description() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool create = false;
    if (!args.isEmpty() && args.first() == u"--create") { create = true; args.removeFirst(); }
    if (args.isEmpty()) {
        err << "Kullanım: jetsql [--create] DOSYA [SQL ...]\n"
               "  Satır başına bir deyim; '!' ile başlayan deyim hata durdurmadan (OR IGNORE) çalışır.\n";
        return 2;
    }
    const QString file = args.takeFirst();
    db::Database database;
    try {
        if (create && !QFileInfo::exists(file)) database = db::Database::create(file);
        else database = db::Database::open(file);
    } catch (const db::Error& e) {
        err << "HATA " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    if (!args.isEmpty()) {
        for (const QString& a : args) runLine(database, a, out);
    } else {
        QTextStream in(stdin);
        QString line;
        while (in.readLineInto(&line)) {
            runLine(database, line, out);
            out.flush();   // a caller reading line by line sees each answer at once
        }
    }
    out.flush();
    return 0;
}
