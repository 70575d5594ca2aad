/*
 * Replaces the process-wide session for the life of an object and puts the saved copy back
 * afterwards.
 */
#include "tests/support/OturumKapsami.h"

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"

namespace testsupport {

// The copy is taken in the initializer list, before the body overwrites the session.
OturumKapsami::OturumKapsami(const QString& kok, const QString& ogretimYili) : yedek_(core::oturum())
{
    sys::DataRoot::setPath(kok);
    auto& o = core::oturum();
    o.ProgramKlasoru = kok;
    o.KurumKodu = 1;
    o.OgretimYili = ogretimYili;
    o.ArsivTuru = QStringLiteral("N");
}

OturumKapsami::~OturumKapsami()
{
    core::VeriDosyalariniKapat(core::kIkisi);
    db::Engine::closeAll();
    core::oturum() = yedek_;
    sys::DataRoot::setPath(QString());
}

}  // namespace testsupport
