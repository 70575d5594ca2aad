/*
 * Builds database files from schema descriptions held in memory, and turns the schema of a
 * database back into text. Small converters translate described columns, indexes and relations
 * into the database layer's structures; the table builder collects them, and the database builder
 * applies it to the whole layout inside one transaction. Template writing assembles such a file
 * under a temporary name and renames it once it is closed, so the final name goes to a finished
 * file. The dump sorts what it reads, which makes two dumps comparable.
 */
#include "core/SemaOlusturucu.h"

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

#include <QFileInfo>
#include <algorithm>

namespace core::sema {

// Tur is cast by number, so its values must match those of DaoType; a change in one enum needs the
// same change in the other. Size counts for Metin alone, the empty-text flag for Metin and Not: a
// Not column with boyut 50 and bosMetin set gets size 0 and allowZeroLength true.
db::FieldDef AlanTanimi(const Kolon& k)
{
    db::FieldDef f;
    f.name = k.ad;
    f.type = static_cast<db::DaoType>(static_cast<int>(k.tur));
    f.size = k.tur == Tur::Metin ? k.boyut : 0;
    f.allowZeroLength = (k.tur == Tur::Metin || k.tur == Tur::Not) && k.bosMetin;
    f.required = k.gerekli;
    f.autoIncrement = k.otomatikSayi;
    return f;
}

// A primary index becomes unique and required whatever the other flags say: birincil alone sets
// all three.
db::IndexDef IndeksTanimi(const Indeks& i)
{
    db::IndexDef d;
    d.name = i.ad;
    d.fields = i.kolonlar;
    d.primary = i.birincil;
    d.unique = i.tekil || i.birincil;
    d.required = i.gerekli || i.birincil;
    return d;
}

// Filled by position, so the order must follow the members of RelationDef.
db::RelationDef IliskiTanimi(const Iliski& r)
{
    return {r.ad, r.tablo, r.yabanciTablo, r.kolonlar, r.yabanciKolonlar, r.ozellikler};
}

void TabloOlustur(db::Database& veritabani, const Tablo& tablo)
{
    std::vector<db::FieldDef> alanlar;
    for (const Kolon& k : tablo.kolonlar) alanlar.push_back(AlanTanimi(k));
    std::vector<db::IndexDef> indeksler;
    for (const Indeks& i : tablo.indeksler) indeksler.push_back(IndeksTanimi(i));
    veritabani.schema().createTable(tablo.ad, alanlar, indeksler);
}

db::Database VeritabaniOlustur(const QString& yol, const Veritabani& sema)
{
    db::Database v = db::Database::create(yol);
    db::Transaction tx(v);
    for (const Tablo& t : sema.tablolar) TabloOlustur(v, t);
    // Relations wait until all tables exist, since one may name a table that comes later in the
    // list.
    for (const Iliski& r : sema.iliskiler) v.schema().createRelation(IliskiTanimi(r));
    // An exception in either loop skips the commit and reaches the caller.
    tx.commit();
    return v;
}

bool SablonYaz(const QString& yol, const Veritabani& sema)
{
    if (QFileInfo::exists(yol)) return true;
    // Made under a name of its own, then given the real name unless another
    // process starting at the same moment has written it first (then its
    // file stands and ours goes).
    const QString ayrilan = sys::createOwnerOnlyTempFile(yol);
    // Nothing was reserved, so there is nothing to clean up; the answer is still true if the file
    // has appeared since the first test.
    if (ayrilan.isEmpty()) return QFileInfo::exists(yol);
    // Creating a database fails on an existing file, and the reserved file exists already, so the
    // database takes that name plus .db.
    const QString gecici = ayrilan + QStringLiteral(".db");
    // Shared by the failure and the normal way out. After a successful rename gecici is gone and
    // removing it does nothing, but ayrilan still has to go.
    const auto temizle = [&] {
        db::Engine::closeFile(gecici);
        QFile::remove(gecici);
        QFile::remove(ayrilan);
    };
    try {
        db::Database v = VeritabaniOlustur(gecici, sema);
        // Closing inside the try lets a failure here take the clean-up path too.
        v.close();
    } catch (...) {
        temizle();
        throw;
    }
    db::Engine::closeFile(gecici);
    const bool yerinde = sys::renameNoReplace(gecici, yol);
    temizle();
    return yerinde || QFileInfo::exists(yol);
}

bool OkulProgramiSablonlariniYaz(const QString& klasor)
{
    const QString k = sys::makeFolder(klasor);
    if (k.isEmpty()) return false;
    const std::pair<const char*, const Veritabani*> dosyalar[] = {
        {"Startup.mdx", &OkulStartupSema()}, {"Vtl.mdx", &VtlSema()},       {"Ogrenci.mdb", &OgrenciSema()},
        {"Telnotu.mdx", &TelnotuSema()},     {"Startup.mdb", &OkulStartupSema()},
    };
    bool tamam = true;
    for (const auto& [ad, sema] : dosyalar) {
        try {
            // SablonYaz stands left of && so that it runs for each entry; with tamam first, one
            // failure would skip the files after it.
            tamam = SablonYaz(sys::resolvePath(k + u'/' + QLatin1String(ad)), *sema) && tamam;
        } catch (const db::Error&) {
            tamam = false;
        }
    }
    return tamam;
}

namespace {

QString turAdi(db::DaoType t)
{
    switch (t) {
    case db::DaoType::Boolean: return QStringLiteral("Boolean");
    case db::DaoType::Byte: return QStringLiteral("Byte");
    case db::DaoType::Integer: return QStringLiteral("Integer");
    case db::DaoType::Long: return QStringLiteral("Long");
    case db::DaoType::Currency: return QStringLiteral("Currency");
    case db::DaoType::Single: return QStringLiteral("Single");
    case db::DaoType::Double: return QStringLiteral("Double");
    case db::DaoType::Date: return QStringLiteral("Date");
    case db::DaoType::Text: return QStringLiteral("Text");
    case db::DaoType::Memo: return QStringLiteral("Memo");
    }
    // A type without a case above is dumped as its number, so it still shows when two dumps are
    // compared.
    return QString::number(static_cast<int>(t));
}

}  // namespace

// Columns stay in table order because their order is part of the layout. A required Text column Ad
// of size 50 without other flags gives "  Ad Text(50) REQ".
QString SemaDokumu(const db::Database& veritabani)
{
    const db::Schema s = veritabani.schema();
    QStringList tablolar = s.tables();
    std::sort(tablolar.begin(), tablolar.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString d;
    for (const QString& ad : tablolar) {
        if (ad.startsWith(QStringLiteral("__"))) continue;  // the layer's own bookkeeping
        const db::TableDef t = s.table(ad);
        d += QStringLiteral("TABLE %1\n").arg(t.name);
        for (const db::FieldInfo& f : t.fields) {
            d += QStringLiteral("  %1 %2").arg(f.name, turAdi(f.type));
            if (f.type == db::DaoType::Text) d += QStringLiteral("(%1)").arg(f.size);
            if (f.allowZeroLength) d += QStringLiteral(" ZLA");
            if (f.required) d += QStringLiteral(" REQ");
            if (f.autoIncrement) d += QStringLiteral(" AUTO");
            d += u'\n';
        }
        std::vector<db::IndexDef> indeksler = t.indexes;
        std::sort(indeksler.begin(), indeksler.end(),
                  [](const db::IndexDef& a, const db::IndexDef& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
        for (const db::IndexDef& i : indeksler)
            d += QStringLiteral("  INDEX %1 (%2)%3%4%5\n")
                     .arg(i.name, i.fields.join(u','), i.primary ? QStringLiteral(" P") : QString(),
                          i.unique ? QStringLiteral(" U") : QString(), i.required ? QStringLiteral(" R") : QString());
    }
    std::vector<db::RelationDef> iliskiler = s.relations();
    // This comparison is case-sensitive, unlike the two above: a relation B comes before a.
    std::sort(iliskiler.begin(), iliskiler.end(),
              [](const db::RelationDef& a, const db::RelationDef& b) { return a.name < b.name; });
    for (const db::RelationDef& r : iliskiler)
        d += QStringLiteral("RELATION %1 %2(%3) -> %4(%5) %6\n")
                 .arg(r.name, r.table, r.fields.join(u','), r.foreignTable, r.foreignFields.join(u','))
                 .arg(r.attributes);
    return d;
}

}  // namespace core::sema
