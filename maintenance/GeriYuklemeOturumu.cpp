#include "maintenance/GeriYuklemeOturumu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

#include "platform/sys/FileIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace maintenance {

std::unique_ptr<GeriYuklemeOturumu> GeriYuklemeOturumu::Baslat(bool kokDahil, const QString& isAdi, QString* mesaj)
{
    std::unique_ptr<GeriYuklemeOturumu> o(new GeriYuklemeOturumu(isAdi));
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

QString GeriYuklemeOturumu::KilitKaybi() const
{
    return kayip_.isEmpty() ? yalniz_->kayip(isAdi_) : kayip_;
}

sys::PlacingReport GeriYuklemeOturumu::Yerlestir(const QList<sys::PlacingStep>& adimlar, const QJsonObject& not_,
                                                 const std::function<void(int)>& adimda)
{
    kayip_ = yalniz_->kayip(isAdi_);
    if (!kayip_.isEmpty()) {
        sys::PlacingReport r;
        for (const sys::PlacingStep& s : adimlar) r.targets << s.target;
        r.problem = r.targets.value(0);
        return r;
    }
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
    // Each file takes its name only while the files are still this work's
    // alone, and the placing counts as done only when they still were after
    // the last rename and before the note's work: a copy that got in at any
    // point may have written into a file of the placing (an exception here
    // stops the placing and puts it back).
    const auto adim = [&](int n) {
        if (adimda) adimda(n);
        kayip_ = yalniz_->kayip(isAdi_);
        if (!kayip_.isEmpty()) throw std::runtime_error("kullanım kilidi kayboldu");
    };
    return sys::placeAllOrNone(core::oturum().ProgramKlasoru, adimlar, core::YerlestirmeKurallari(), not_, adim);
}

}  // namespace maintenance
