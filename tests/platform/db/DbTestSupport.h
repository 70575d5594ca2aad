/*
 * Turns a raised db::Error into a plain number a test can compare, and builds a database of six
 * students in a scratch folder. The table and its three indexes are made first, then the rows go
 * in under one transaction, and the open handle is returned to the caller.
 */
#pragma once
// Small fixture databases for the db layer tests, built in code.

#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace dbtest {

// Runs f and returns the Jet number it raised, 0 when it raised nothing;
// its text in `description` when asked.
template <typename F>
int errorOf(F&& f, QString* description = nullptr)
{
    try {
        // Only db::Error is caught below; an exception of another type passes through to the test.
        f();
    } catch (const db::Error& e) {
        // Written only on an error, so a string the caller reuses keeps its earlier text when f
        // succeeds.
        if (description) *description = e.description();
        return e.number();
    }
    return 0;
}

// A fresh file with the student table the Seek tests need.
inline db::Database studentDb(const testsupport::ScratchDir& dir, const QString& name = QStringLiteral("KONAKLIK.MDB"))
{
    db::Database d = db::Database::create(dir.file(name));
    d.schema().createTable(QStringLiteral("OgrenciGenel"),
                           {db::FieldDef::of(QStringLiteral("Ogr_Konaklik_No"), db::DaoType::Long),
                            db::FieldDef::text(QStringLiteral("Ogr_Adi"), 30),
                            db::FieldDef::text(QStringLiteral("Ogr_Soyadi"), 30),
                            db::FieldDef::text(QStringLiteral("Ogr_Sinif"), 10),
                            db::FieldDef::of(QStringLiteral("Ogr_Numarasi"), db::DaoType::Long),
                            db::FieldDef::of(QStringLiteral("Ogr_Kayit_Tarihi"), db::DaoType::Date),
                            db::FieldDef::of(QStringLiteral("Ogr_Yemek"), db::DaoType::Boolean)},
                           {{QStringLiteral("PrimaryKey"), {QStringLiteral("Ogr_Konaklik_No")}, true, true, true, false},
                            {QStringLiteral("ogr_key_Ad"), {QStringLiteral("Ogr_Adi")}},
                            {QStringLiteral("ogr_key_Sinif_Numara"), {QStringLiteral("Ogr_Sinif"), QStringLiteral("Ogr_Numarasi")}}});
    struct Row { int no; const char16_t* ad; const char16_t* soyad; const char16_t* sinif; int numara; };
    const Row rows[] = {
        {1, u"Zeynep", u"Kaya", u"9-A", 12},   {2, u"Ali", u"Demir", u"10-B", 7},
        {3, u"Çağla", u"Şahin", u"9-A", 3},    {4, u"Irmak", u"Yıldız", u"11-C", 40},
        {5, u"İnci", u"Öztürk", u"9-A", 25},   {6, u"Can", u"Ünal", u"10-B", 2},
    };
    db::Transaction tx(d);
    for (const Row& r : rows) {
        // The values bind by position, so their order must follow the column list;
        // Ogr_Kayit_Tarihi and Ogr_Yemek are given no value.
        d.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Numarasi) VALUES (?,?,?,?,?)",
                  {r.no, QString::fromUtf16(r.ad), QString::fromUtf16(r.soyad), QString::fromUtf16(r.sinif), r.numara},
                  db::FailOnError);
    }
    tx.commit();
    return d;
}

}  // namespace dbtest
