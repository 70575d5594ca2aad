/*
 * Opens the log database and brings its layout up to date on the way, so callers get a file ready
 * for use. Missing tables and relations are built from the shared schema description inside one
 * transaction; missing columns are appended after it. Each step tests for what is already there,
 * which makes repeated opening harmless.
 */
#include "sms/VodVeritabani.h"

#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "platform/sys/PathResolver.h"

#include <QFileInfo>

namespace sms {

namespace {

// The name must be one that VodSema() knows, because the lookup's result is dereferenced directly.
const core::sema::Tablo& VodTablosu(const QString& ad)
{
    return *core::sema::VodSema().tablo(ad);
}

}  // namespace

QString VodDbYolu()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/VOD.mdb"));
}

bool SmsTabloVarmi(db::Database& v, const QString& tablo)
{
    const QStringList tablolar = v.schema().tables();
    for (const QString& t : tablolar)
        if (t.compare(tablo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

db::Database SMSdatabaseopen(const QString& yol)
{
    db::Database v = QFileInfo::exists(yol) ? db::Database::open(yol) : db::Database::create(yol);
    {
        // The layout comes whole or not at all.
        db::Transaction tx(v);
        if (!SmsTabloVarmi(v, QStringLiteral("SabitBilgiler")))
            core::sema::TabloOlustur(v, VodTablosu(QStringLiteral("SabitBilgiler")));
        // SMSDetay and the relations are looked at only when SMSLog is absent.
        if (!SmsTabloVarmi(v, QStringLiteral("SMSLog"))) {
            core::sema::TabloOlustur(v, VodTablosu(QStringLiteral("SMSLog")));
            if (!SmsTabloVarmi(v, QStringLiteral("SMSDetay")))
                core::sema::TabloOlustur(v, VodTablosu(QStringLiteral("SMSDetay")));
            // The relations come after the tables, since a relation needs both of its tables.
            for (const core::sema::Iliski& r : core::sema::VodSema().iliskiler)
                if (!v.schema().relationExists(r.ad)) v.schema().createRelation(core::sema::IliskiTanimi(r));
        }
        tx.commit();
    }
    // Runs for old and new files alike; this is how a file whose tables already exist gains later
    // columns.
    for (const core::sema::EkKolon& e : core::sema::VodEkKolonlari())
        core::TabloTanimaAlanEkle(v, e.tablo, e.kolon.ad, e.kolon.tur, e.kolon.boyut, e.kolon.bosMetin);
    return v;
}

db::Database SMSdatabaseopen()
{
    return SMSdatabaseopen(VodDbYolu());
}

}  // namespace sms
