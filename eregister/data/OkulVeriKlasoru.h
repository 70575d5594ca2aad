#pragma once
// The school-program data folder the tool writes and the main program's
// import reads: <tool folder>/Startup.mdb, 1/Vtl.mdb, 1/<year>/Ogrenci.Mdb,
// <school code>/<year>/Telnotu.Mdb and 1/fotograf/N/<year>/.
//
// The tool folder is Sadeli/ of the data root (the main program passes its
// data root in KONAKLIK_HOME). Every file is found whatever its letter case;
// a missing database is copied from its template in the tool folder, and a
// missing template is first written from the schema catalogue. New files
// get the spellings above, folders 0700 and files 0600. An existing
// database is never replaced. There is no database password.

#include "platform/db/Database.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace eregister {

// The tool folder for this process's arguments and environment.
QString AracKlasoru(const QStringList& argumanlar,
                    const QProcessEnvironment& ortam = QProcessEnvironment::systemEnvironment());

// A school year as a folder name: "YYYY-YYYY" with the second year the next.
bool DersYiliGecerli(const QString& dersYili);

// The openers. nullopt when a folder, the template or the file could not be
// made or opened (the caller's action then ends quietly), or when the
// school year is not a valid folder name.
std::optional<db::Database> StartupAc(const QString& kok);
std::optional<db::Database> OgrenciVeritabaniAc(const QString& kok, const QString& dersYili);
// Only once the institution page has given a school (and, for the
// warning-letter database, a year).
std::optional<db::Database> VtlVeritabaniAc(const QString& kok, bool okulVar);
std::optional<db::Database> TelnotuAc(const QString& kok, const QString& okulKodu, const QString& dersYili,
                                      bool okulVeYilVar);

// The path of a database below the tool folder (found case-insensitively),
// made from its template when missing; "" when that failed.
QString VeritabaniHazirla(const QString& kok, const QString& goreliYol, const QString& sablonAdi);

}  // namespace eregister
