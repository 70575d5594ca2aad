#include "maintenance/GeriYuklemeOturumu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

#include "platform/sys/FileIdentity.h"

#include <QFile>
#include <QFileInfo>

namespace maintenance {

std::unique_ptr<GeriYuklemeOturumu> GeriYuklemeOturumu::Baslat(bool kokDahil, const QString& isAdi, QString* mesaj)
{
    std::unique_ptr<GeriYuklemeOturumu> o(new GeriYuklemeOturumu);
    o->yalniz_ = core::YalnizKullanimAl(kokDahil, isAdi, mesaj);
    if (!o->yalniz_) return nullptr;
    return o;
}

GeriYuklemeOturumu::~GeriYuklemeOturumu() = default;

bool GeriYuklemeOturumu::DosyalariKapat(const QStringList& hedefler, QString* sorunlu)
{
    for (const QString& hedef : hedefler) {
        try {
            db::Engine::closeFile(hedef);
            if (QFileInfo::exists(hedef + QStringLiteral("-journal"))) {
                try {
                    db::Database::open(hedef).close();
                } catch (const db::Error&) {
                    // a damaged file is kept as it is
                }
                db::Engine::closeFile(hedef);
            }
        } catch (const db::Error&) {
            if (sorunlu) *sorunlu = hedef;
            return false;
        }
    }
    return true;
}

sys::PlacingReport GeriYuklemeOturumu::Yerlestir(const QList<sys::PlacingStep>& adimlar, const QJsonObject& not_,
                                                 const std::function<void(int)>& adimda)
{
    for (const sys::PlacingStep& a : adimlar) {
        // Only where inode numbers tell nothing: elsewhere the new file is
        // known by its inode, and keeps the backup's bytes exactly.
        if (sys::identityCalls().inodesStable(QFile::encodeName(a.incoming).constData())
            || db::giveNewGeneration(a.incoming))
            continue;
        sys::PlacingReport r;
        for (const sys::PlacingStep& s : adimlar) r.targets << s.target;
        r.problem = a.incoming;
        return r;
    }
    return sys::placeAllOrNone(core::oturum().ProgramKlasoru, adimlar, core::YerlestirmeKurallari(), not_, adimda);
}

}  // namespace maintenance
